#include "catalog/core_row.h"

#include "base/utf8_text.h"
#include "calc/core_parameters.h"
#include "catalog/name_matching.h"
#include "catalog/trimmed.h"

#include <array>

namespace ostrelta {

namespace {

constexpr std::array<std::string_view, 5> Columns{"name", "outer_diameter_mm", "inner_diameter_mm", "height_mm",
                                                  "source"};

// The aliases of a field: separated by ";", without spaces around them, those of spaces alone left out.
std::vector<std::string> Aliases(std::string_view field)
{
    std::vector<std::string> aliases;
    while (true) {
        const std::size_t end = field.find(';');
        const std::string_view alias = Trimmed(field.substr(0, end));
        if (!Name_key(alias).empty()) {
            aliases.emplace_back(alias);
        }
        if (end == std::string_view::npos) {
            return aliases;
        }
        field.remove_prefix(end + 1);
    }
}

// Whether the calculation can work with the ring: its window area,
// cross-section and mean path length, as the calculation derives them, must
// neither leave the float range nor come to zero; else every design on the
// ring would end in an error.
void Check_ring_parameters(const TCatalog_number& outer, const TCatalog_number& inner, const TCatalog_number& height,
                           TRow_reader& row)
{
    TDesign_input input{};
    input.D_outer = outer.value;
    input.d_inner = inner.value;
    input.h_height = height.value;
    const TCore_parameters parameters = Core_parameters(input, TCore_entry_mode::Toroidal);
    if (!parameters.beyond_range && !parameters.vanishing) {
        return;
    }
    constexpr std::size_t quoted = 40;
    row.Fail(Catalog_text_with(
        parameters.beyond_range ? TCatalog_text::Ring_beyond_range : TCatalog_text::Ring_vanishes,
        Shortened(outer.text, quoted), Shortened(inner.text, quoted), Shortened(height.text, quoted)));
}

}  // namespace

std::span<const std::string_view> Core_columns(bool source_required)
{
    return std::span(Columns).first(source_required ? Columns.size() : Columns.size() - 1);
}

TCore_ring Core_of_row(TRow_reader& row, const std::optional<std::string>& default_source)
{
    TCore_ring ring;
    ring.name = row.Name("name");
    ring.aliases = Aliases(row.Text("aliases"));
    TCatalog_number outer = row.Field_value("outer_diameter_mm", TInput_field::D_outer);
    TCatalog_number inner = row.Field_value("inner_diameter_mm", TInput_field::d_inner);
    TCatalog_number height = row.Field_value("height_mm", TInput_field::h_height);
    ring.source = default_source ? row.Text("source") : row.Name("source");
    if (ring.source.empty() && default_source) {
        ring.source = *default_source;
    }
    if (!row.Fault() && !(inner.value < outer.value)) {
        row.Fail(Catalog_text_with(TCatalog_text::Inner_not_below_outer, outer.text, inner.text));
    }
    if (!row.Fault()) {
        Check_ring_parameters(outer, inner, height, row);
    }
    ring.D_outer = outer.value;
    ring.d_inner = inner.value;
    ring.h_height = height.value;
    ring.D_outer_text = std::move(outer.text);
    ring.d_inner_text = std::move(inner.text);
    ring.h_height_text = std::move(height.text);
    return ring;
}

}  // namespace ostrelta
