#include "explore/explore_texts.h"

#include "base/language.h"
#include "base/text_table.h"

namespace ostrelta {

namespace {

using V = TExplore_verdict;

// clang-format off
constexpr auto Keywords = Text_table<V, std::string_view, Explore_verdict_count>({
    {V::Candidate, "candidate"},
    {V::Rejected, "rejected"},
    {V::Calculation_error, "calculation_error"},
    {V::Output_below_one_turn, "output_below_one_turn"},
    {V::Primary_below_two_turns, "primary_below_two_turns"},
    {V::No_loss_data, "no_loss_data"},
    {V::No_standard_wire, "no_standard_wire"},
    {V::Does_not_fit, "does_not_fit"},
    {V::Runaway, "thermal_runaway"},
    {V::Loss_unknown_at_temperature, "loss_unknown_at_temperature"},
    {V::Too_hot, "too_hot"},
    {V::Output_deviation, "output_deviation"},
});

// The verdicts in Russian, the program's own language.
constexpr auto Russian_texts = Text_table<V, std::string_view, Explore_verdict_count>({
    {V::Candidate, "кандидат"},
    {V::Rejected, "поля или размеры кольца отклонены"},
    {V::Calculation_error, "ошибка расчёта"},
    {V::Output_below_one_turn, "у выхода «Менее 1» витка"},
    {V::Primary_below_two_turns, "у первичной обмотки меньше двух витков"},
    {V::No_loss_data, "нет данных о потерях феррита на этой частоте"},
    {V::No_standard_wire, "нет стандартного провода"},
    {V::Does_not_fit, "обмотки не помещаются"},
    {V::Runaway, "тепловой разгон"},
    {V::Loss_unknown_at_temperature, "данные о потерях неприменимы при достигнутой температуре"},
    {V::Too_hot, "выше допустимой температуры"},
    {V::Output_deviation, "выход отклоняется больше чем на 5 %"},
});

// The same in English.
constexpr auto English_texts = Text_table<V, std::string_view, Explore_verdict_count>({
    {V::Candidate, "candidate"},
    {V::Rejected, "fields or ring dimensions rejected"},
    {V::Calculation_error, "calculation error"},
    {V::Output_below_one_turn, "an output gets \"less than 1\" turn"},
    {V::Primary_below_two_turns, "the primary gets fewer than two turns"},
    {V::No_loss_data, "no loss data for the ferrite at this frequency"},
    {V::No_standard_wire, "no standard wire"},
    {V::Does_not_fit, "the windings do not fit"},
    {V::Runaway, "thermal runaway"},
    {V::Loss_unknown_at_temperature, "loss data do not hold at the temperature reached"},
    {V::Too_hot, "above the temperature limit"},
    {V::Output_deviation, "an output is more than 5 % off"},
});

// The build check's texts by keyword; the names of the windings are never
// raised as warnings but have their keywords too.
constexpr auto Build_keywords = Text_table<TBuild_text>({
    {TBuild_text::Primary_winding, "primary_winding"},
    {TBuild_text::Output_winding, "output_winding"},
    {TBuild_text::Does_not_fit, "does_not_fit"},
    {TBuild_text::No_standard_wire, "no_standard_wire"},
    {TBuild_text::Overall_diameter_estimated, "overall_diameter_estimated"},
    {TBuild_text::Window_fill_high, "window_fill_high"},
    {TBuild_text::Lengths_estimated, "lengths_estimated"},
    {TBuild_text::Output_deviation, "output_deviation"},
    {TBuild_text::Output_below_one_turn, "output_below_one_turn"},
    {TBuild_text::Core_loss_unknown_typed, "core_loss_unknown_typed"},
    {TBuild_text::Core_loss_unknown_frequency, "core_loss_unknown_frequency"},
    {TBuild_text::Core_loss_unknown_temperature, "core_loss_unknown_temperature"},
    {TBuild_text::Above_saturation, "above_saturation"},
    {TBuild_text::Temperature_above_limit, "temperature_above_limit"},
    {TBuild_text::Thermal_runaway, "thermal_runaway"},
    {TBuild_text::Surface_unknown, "surface_unknown"},
});
// clang-format on

}  // namespace

std::string_view Explore_verdict_keyword(TExplore_verdict verdict)
{
    return Keywords[static_cast<std::size_t>(verdict)];
}

std::string_view Explore_verdict_text(TExplore_verdict verdict)
{
    const auto at = static_cast<std::size_t>(verdict);
    return In_current_language(Russian_texts[at], English_texts[at]);
}

std::string_view Build_warning_keyword(TBuild_text text)
{
    return Build_keywords[static_cast<std::size_t>(text)];
}

}  // namespace ostrelta
