#include "catalog/material_row.h"

#include <array>
#include <charconv>

namespace ostrelta {

namespace {

constexpr std::array<std::string_view, 4> Columns{"name", "B_sat_100C_T", "mu_initial", "source"};

constexpr std::array<std::string_view, 10> Range_columns{"name", "f_min_Hz", "f_max_Hz", "k",   "alpha",
                                                         "beta", "ct0",      "ct1",      "ct2", "source"};

// Where the exponents of a ferrite's Steinmetz fit lie (exclusive): wider
// than every fit of the MAS data set's power ferrites except PC200's
// beta = 4.83, which was held against TDK's table.
constexpr double Alpha_low = 0.5;
constexpr double Alpha_high = 3.5;
constexpr double Beta_low = 1.0;
constexpr double Beta_high = 4.0;

// How a message shows a number.
enum class TShown { Shortest, Ten_digits, Whole };

std::string Number_text(double value, TShown shown)
{
    std::array<char, 32> digits{};
    char* const first = digits.data();
    char* const last = digits.data() + digits.size();
    const std::to_chars_result written =
        shown == TShown::Whole        ? std::to_chars(first, last, value, std::chars_format::fixed, 0)
        : shown == TShown::Ten_digits ? std::to_chars(first, last, value, std::chars_format::general, 10)
                                      : std::to_chars(first, last, value);
    return written.ec == std::errc() ? std::string(first, written.ptr) : std::string();
}

}  // namespace

std::span<const std::string_view> Material_columns(bool source_required)
{
    return std::span(Columns).first(source_required ? Columns.size() : Columns.size() - 1);
}

TFerrite_material Material_of_row(TRow_reader& row, const std::optional<std::string>& default_source)
{
    TFerrite_material material;
    material.maker = row.Text("maker");
    material.name = row.Name("name");
    if (const std::optional<TCatalog_number> at_25C = row.Optional_positive("B_sat_25C_T")) {
        material.B_sat_25C = at_25C->value;
    }
    // The two values that fill calculation fields (With_material).
    std::optional<TCatalog_number> saturation = row.Optional_field_value("B_sat_100C_T", TInput_field::B_sat);
    std::optional<TCatalog_number> permeability = row.Optional_field_value("mu_initial", TInput_field::mu_eff);
    if (const std::optional<TCatalog_number> curie = row.Optional_positive("curie_C")) {
        material.curie_C = curie->value;
    }
    const std::string status = row.Text("loss_data");
    if (!status.empty()) {
        const std::optional<TLoss_data> known = Loss_data_of_keyword(status);
        if (!known || *known == TLoss_data::None) {
            row.Fail(Catalog_text_with(TCatalog_text::Unknown_loss_data, status));
        } else {
            material.loss_data = *known;
        }
    }
    if (!saturation && !permeability) {
        row.Fail(std::string(Catalog_text(TCatalog_text::Nothing_to_fill)));
    }
    material.source = default_source ? row.Text("source") : row.Name("source");
    if (material.source.empty() && default_source) {
        material.source = *default_source;
    }
    if (saturation) {
        material.B_sat = saturation->value;
        material.B_sat_text = std::move(saturation->text);
    }
    if (permeability) {
        material.mu_initial = permeability->value;
        material.mu_initial_text = std::move(permeability->text);
    }
    return material;
}

std::span<const std::string_view> Loss_range_columns(bool source_required)
{
    return std::span(Range_columns).first(source_required ? Range_columns.size() : Range_columns.size() - 1);
}

TSteinmetz_range Loss_range_of_row(TRow_reader& row, bool screen_exponents, std::string& name)
{
    name = row.Name("name");
    TSteinmetz_range range;
    range.f_min_Hz = row.Positive_real("f_min_Hz");
    range.f_max_Hz = row.Positive_real("f_max_Hz");
    range.k = row.Positive_real("k");
    range.alpha = row.Real("alpha");
    range.beta = row.Real("beta");
    range.ct0 = row.Real("ct0");
    range.ct1 = row.Real("ct1");
    range.ct2 = row.Real("ct2");
    if (screen_exponents) {
        row.Text("source");
    } else {
        row.Name("source");
    }
    if (row.Fault()) {
        return range;
    }
    if (!(range.f_min_Hz < range.f_max_Hz)) {
        row.Fail(Catalog_text_with(TCatalog_text::Frequencies_not_rising,
                                   Number_text(range.f_min_Hz, TShown::Ten_digits),
                                   Number_text(range.f_max_Hz, TShown::Ten_digits)));
    } else if (screen_exponents && !(range.alpha > Alpha_low && range.alpha < Alpha_high)) {
        row.Fail(Catalog_text_with(TCatalog_text::Alpha_out_of_band, Number_text(range.alpha, TShown::Shortest)));
    } else if (screen_exponents && !(range.beta > Beta_low && range.beta < Beta_high)) {
        row.Fail(Catalog_text_with(TCatalog_text::Beta_out_of_band, Number_text(range.beta, TShown::Shortest)));
    } else {
        const double coolest = Coolest_factor_temperature(range);
        if (!(Temperature_factor(range, coolest) > 0)) {
            row.Fail(
                Catalog_text_with(TCatalog_text::Temperature_factor_not_positive, Number_text(coolest, TShown::Whole)));
        }
    }
    return range;
}

}  // namespace ostrelta
