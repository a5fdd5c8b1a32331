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

}  // namespace ostrelta
