#include "cli/catalog_listing.h"

#include "base/utf8_text.h"
#include "cli/cli_texts.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace ostrelta {

namespace {

using json = TReport_json;

// The width of a text in characters; a byte that is not well-formed UTF-8
// counts as one.
std::size_t Width(std::string_view text)
{
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size(); ++width) {
        const std::optional<TUtf8_char> c = Decode_utf8(text, at);
        at += c ? c->length : 1;
    }
    return width;
}

// A float with the fewest digits that read back to it.
std::string Shortest_text(float value)
{
    std::array<char, 32> digits{};
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    return error == std::errc() ? std::string(digits.data(), end) : std::string();
}

json Json_text_list(const std::vector<std::string>& texts)
{
    json list = json::array();
    for (const std::string& text : texts) {
        list.push_back(text);
    }
    return list;
}

// A value of the catalogue written with the separator, or a dash where the catalogue gives none.
std::string Value_text(std::string_view text, std::string_view separator)
{
    return text.empty() ? std::string(Cli_text(TCli_text::Not_given)) : With_decimal_separator(text, separator);
}

std::string Optional_text(const std::optional<float>& value, std::string_view separator)
{
    return Value_text(value ? Shortest_text(*value) : std::string(), separator);
}

json Json_optional(const std::optional<float>& value)
{
    return value ? json(*value) : json(nullptr);
}

std::string Size_text(const TCore_ring& ring, std::string_view separator)
{
    return With_decimal_separator(ring.D_outer_text, separator) + " × " +
           With_decimal_separator(ring.d_inner_text, separator) + " × " +
           With_decimal_separator(ring.h_height_text, separator);
}

}  // namespace

std::string_view Loss_data_text(TLoss_data status)
{
    switch (status) {
    case TLoss_data::Checked: return Cli_text(TCli_text::Loss_data_checked);
    case TLoss_data::Unchecked: return Cli_text(TCli_text::Loss_data_unchecked);
    case TLoss_data::Disputed: return Cli_text(TCli_text::Loss_data_disputed);
    case TLoss_data::None: break;
    }
    return Cli_text(TCli_text::Loss_data_none);
}

json Json_loss_range(const TSteinmetz_range& range)
{
    json object = json::object();
    object["f_min_Hz"] = range.f_min_Hz;
    object["f_max_Hz"] = range.f_max_Hz;
    object["k"] = range.k;
    object["alpha"] = range.alpha;
    object["beta"] = range.beta;
    object["ct0"] = range.ct0;
    object["ct1"] = range.ct1;
    object["ct2"] = range.ct2;
    return object;
}

void TColumn_widths::Measure(const std::vector<std::string>& row)
{
    widths_.resize(std::max(widths_.size(), row.size()));
    for (std::size_t column = 0; column < row.size(); ++column) {
        widths_[column] = std::max(widths_[column], Width(row[column]));
    }
}

void TColumn_widths::Write(std::ostream& out, const std::vector<std::string>& row) const
{
    std::string line;
    for (std::size_t column = 0; column < row.size(); ++column) {
        line += row[column];
        if (column + 1 < row.size()) {
            const std::size_t width = column < widths_.size() ? widths_[column] : 0;
            line.append(std::max(width, Width(row[column])) - Width(row[column]) + 2, ' ');
        }
    }
    out << line << '\n';
}

void Write_columns(std::ostream& out, const std::vector<std::vector<std::string>>& rows)
{
    TColumn_widths widths;
    for (const auto& row : rows) {
        widths.Measure(row);
    }
    for (const auto& row : rows) {
        widths.Write(out, row);
    }
}

std::string With_decimal_separator(std::string_view text, std::string_view separator)
{
    std::string result;
    result.reserve(text.size() + separator.size());
    for (const char c : text) {
        if (c == '.') {
            result += separator;
        } else {
            result += c;
        }
    }
    return result;
}

void Write_cores(std::ostream& out, const std::vector<TCore_ring>& rings, std::string_view separator)
{
    std::vector<std::vector<std::string>> rows{{std::string(Cli_text(TCli_text::Name_column)),
                                                std::string(Cli_text(TCli_text::Size_column)),
                                                std::string(Cli_text(TCli_text::Source_column))}};
    for (const TCore_ring& ring : rings) {
        rows.push_back({ring.name, Size_text(ring, separator), ring.source});
    }
    Write_columns(out, rows);
}

void Write_materials(std::ostream& out, const std::vector<TFerrite_material>& materials, std::string_view separator)
{
    std::vector<std::string> heading;
    for (const TCli_text column : {TCli_text::Name_column, TCli_text::Maker_column, TCli_text::B_sat_column,
                                   TCli_text::B_sat_25C_column, TCli_text::Permeability_column, TCli_text::Curie_column,
                                   TCli_text::Loss_data_column, TCli_text::Source_column}) {
        heading.emplace_back(Cli_text(column));
    }
    std::vector<std::vector<std::string>> rows{heading};
    for (const TFerrite_material& material : materials) {
        rows.push_back({material.name, material.maker, Value_text(material.B_sat_text, separator),
                        Optional_text(material.B_sat_25C, separator), Value_text(material.mu_initial_text, separator),
                        Optional_text(material.curie_C, separator), std::string(Loss_data_text(material.loss_data)),
                        material.source});
    }
    Write_columns(out, rows);
}

json Json_core(const TCore_ring& ring)
{
    json object = json::object();
    object["name"] = ring.name;
    object["D_outer"] = ring.D_outer;
    object["d_inner"] = ring.d_inner;
    object["h_height"] = ring.h_height;
    object["source"] = ring.source;
    object["aliases"] = Json_text_list(ring.aliases);
    return object;
}

json Json_cores(const std::vector<TCore_ring>& rings)
{
    json list = json::array();
    for (const TCore_ring& ring : rings) {
        list.push_back(Json_core(ring));
    }
    return list;
}

json Json_materials(const std::vector<TFerrite_material>& materials)
{
    json list = json::array();
    for (const TFerrite_material& material : materials) {
        json object = json::object();
        object["name"] = material.name;
        object["maker"] = material.maker;
        object["B_sat"] = material.Has_B_sat() ? json(material.B_sat) : json(nullptr);
        object["B_sat_25C"] = Json_optional(material.B_sat_25C);
        object["mu_eff"] = material.Has_mu_initial() ? json(material.mu_initial) : json(nullptr);
        object["curie_C"] = Json_optional(material.curie_C);
        object["source"] = material.source;
        object["loss_data"] = std::string(Loss_data_keyword(material.loss_data));
        json ranges = json::array();
        for (const TSteinmetz_range& range : material.loss_ranges) {
            ranges.push_back(Json_loss_range(range));
        }
        object["loss_ranges"] = std::move(ranges);
        list.push_back(std::move(object));
    }
    return list;
}

}  // namespace ostrelta
