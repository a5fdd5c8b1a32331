#include "catalog/row_reader.h"

#include "base/utf8_text.h"
#include "catalog/name_matching.h"
#include "catalog/trimmed.h"
#include "input/field_schema.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <variant>

namespace ostrelta {

namespace {

// How much of a field a message quotes.
constexpr std::size_t Quoted_characters = 40;

bool Has_control_character(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    });
}

// A bound of the field schema as a message quotes it: the shortest digits
// that read back to the float, without an exponent (1000000, not 1e+06).
std::string Limit_text(float limit)
{
    std::array<char, 64> digits{};
    const auto [end, error] =
        std::to_chars(digits.data(), digits.data() + digits.size(), limit, std::chars_format::fixed);
    return error == std::errc() ? std::string(digits.data(), end) : std::string();
}

}  // namespace

TRow_reader::TRow_reader(const TCatalog_table& table, const TCsv_record& row) : table_(table), row_(row)
{
    if (row.fault) {
        fault_ = Fault_text(row);
    } else if (row.fields.size() < table.column_count) {
        Fail(Catalog_text_with(TCatalog_text::Too_few_fields, std::to_string(row.fields.size()),
                               std::to_string(table.column_count)));
    } else if (row.fields.size() > table.column_count) {
        Fail(Catalog_text_with(TCatalog_text::Too_many_fields, std::to_string(row.fields.size()),
                               std::to_string(table.column_count)));
    }
}

void TRow_reader::Fail(std::string reason)
{
    if (!fault_) {
        fault_ = std::move(reason);
    }
}

void TRow_reader::Fail(TCatalog_text id, std::string_view column, std::string_view field)
{
    Fail(Catalog_text_with(id, column, Shortened(field, Quoted_characters)));
}

std::string_view TRow_reader::Field(std::string_view column) const
{
    const std::optional<std::size_t> at = table_.Column(column);
    if (fault_ || !at || *at >= row_.fields.size()) {
        return {};
    }
    return Trimmed(row_.fields[*at]);
}

std::string TRow_reader::Text(std::string_view column)
{
    const std::string_view field = Field(column);
    if (Has_control_character(field)) {
        Fail(TCatalog_text::Control_character, column);
        return {};
    }
    return std::string(field);
}

std::string TRow_reader::Name(std::string_view column)
{
    std::string text = Text(column);
    if (Name_key(text).empty()) {
        Fail(TCatalog_text::Empty_field, column);
    }
    return text;
}

TCatalog_number TRow_reader::Positive(std::string_view column)
{
    const std::string_view field = Field(column);
    if (fault_) {
        return {};
    }
    if (field.empty()) {
        Fail(TCatalog_text::Empty_field, column);
        return {};
    }
    auto read = Read_catalog_number(field);
    if (const auto* reason = std::get_if<TCatalog_text>(&read)) {
        Fail(*reason, column, field);
        return {};
    }
    TCatalog_number number = std::get<TCatalog_number>(std::move(read));
    if (!(number.value > 0)) {
        Fail(TCatalog_text::Not_positive, column, field);
        return {};
    }
    return number;
}

double TRow_reader::Read_real(std::string_view column, bool positive)
{
    const std::string_view field = Field(column);
    if (fault_) {
        return 0;
    }
    if (field.empty()) {
        Fail(TCatalog_text::Empty_field, column);
        return 0;
    }
    const auto read = Read_catalog_real(field);
    if (const auto* reason = std::get_if<TCatalog_text>(&read)) {
        Fail(*reason, column, field);
        return 0;
    }
    const double value = std::get<double>(read);
    if (positive && !(value > 0)) {
        Fail(TCatalog_text::Not_positive, column, field);
        return 0;
    }
    return value;
}

double TRow_reader::Real(std::string_view column)
{
    return Read_real(column, false);
}

double TRow_reader::Positive_real(std::string_view column)
{
    return Read_real(column, true);
}

std::optional<TCatalog_number> TRow_reader::Optional_positive(std::string_view column)
{
    if (Field(column).empty()) {
        return std::nullopt;
    }
    return Positive(column);
}

TCatalog_number TRow_reader::Field_value(std::string_view column, TInput_field field)
{
    TCatalog_number number = Positive(column);
    if (fault_) {
        return number;
    }
    // Zero and below are refused above; these are the bounds the field
    // itself sets, with the same comparisons as the reading of a typed value.
    const TField_row& schema = Field_row(field);
    if (schema.upper && number.value > schema.upper->limit) {
        Fail(Catalog_text_with(TCatalog_text::Above_field_limit, column, Shortened(number.text, Quoted_characters),
                               Limit_text(schema.upper->limit)));
    } else if (schema.lower && number.value < schema.lower->limit) {
        Fail(Catalog_text_with(TCatalog_text::Below_field_limit, column, Shortened(number.text, Quoted_characters),
                               Limit_text(schema.lower->limit)));
    }
    return number;
}

std::optional<TCatalog_number> TRow_reader::Optional_field_value(std::string_view column, TInput_field field)
{
    if (Field(column).empty()) {
        return std::nullopt;
    }
    return Field_value(column, field);
}

}  // namespace ostrelta
