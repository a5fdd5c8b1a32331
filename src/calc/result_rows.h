#pragma once

#include "calc/calc_texts.h"
#include "calc/design_input.h"
#include "calc/design_results.h"

#include <array>
#include <string_view>

namespace ostrelta {

// The rows of the results, in the order they are shown.
enum class TResult_row {
    P_load,
    P_used,
    P_overall,
    efficiency_pct,
    U1,
    I1_max,
    I1_rect,
    I1_tri,
    w1,
    L1,
    d1,
    w2,
    d2,
    S_window,
    S_core,
    l_mean,
};

inline constexpr int Result_row_count = 16;

// Everything about one row of the results: what it is called, where its value
// is kept, how its text is written and when it is shown.
struct TResult_row_spec {
    TResult_row row;
    std::string_view key;  // its name in machine-readable output: "P_load"
    // Its caption. The inductance row names its unit, which a run decides
    // (TResult_texts::L1_caption); before any run it reads in millihenries.
    TCalc_text caption;
    // A row of five columns, one per output, instead of a single value; the
    // captions of the columns are this one and the four after it.
    bool per_output;
    TCalc_text first_output_caption;
    // Shown only when the core was given as a toroid (its derived values).
    bool toroid_only;
    // Where the value is stored: `value` for a single value, `values` for a
    // row of five.
    float TDesign_results::*value;
    std::array<float, Output_count> TDesign_results::*values;
    // The text: at most `precision` significant digits and exactly
    // `decimals` after the separator (the inductance and turns rows have
    // further rules of their own, in Result_texts).
    int precision;
    int decimals;
};

inline constexpr std::array<TResult_row_spec, Result_row_count> Result_rows{{
    // clang-format off
    {TResult_row::P_load, "P_load", TCalc_text::Row_P_load, false, {}, false, &TDesign_results::P_load, nullptr, 10, 1},
    {TResult_row::P_used, "P_used", TCalc_text::Row_P_used, false, {}, false, &TDesign_results::P_used, nullptr, 10, 1},
    {TResult_row::P_overall, "P_overall", TCalc_text::Row_P_overall, false, {}, false, &TDesign_results::P_overall, nullptr, 10, 0},
    {TResult_row::efficiency_pct, "efficiency_pct", TCalc_text::Row_efficiency_pct, false, {}, false, &TDesign_results::efficiency_pct, nullptr, 6, 1},
    {TResult_row::U1, "U1", TCalc_text::Row_U1, false, {}, false, &TDesign_results::U1, nullptr, 4, 1},
    {TResult_row::I1_max, "I1_max", TCalc_text::Row_I1_max, false, {}, false, &TDesign_results::I1_max, nullptr, 10, 2},
    {TResult_row::I1_rect, "I1_rect", TCalc_text::Row_I1_rect, false, {}, false, &TDesign_results::I1_rect, nullptr, 10, 2},
    {TResult_row::I1_tri, "I1_tri", TCalc_text::Row_I1_tri, false, {}, false, &TDesign_results::I1_tri, nullptr, 10, 2},
    {TResult_row::w1, "w1", TCalc_text::Row_w1, false, {}, false, &TDesign_results::w1, nullptr, 7, 0},
    {TResult_row::L1, "L1", TCalc_text::L1_caption_mH, false, {}, false, &TDesign_results::L1_mH, nullptr, 12, 3},
    {TResult_row::d1, "d1", TCalc_text::Row_d1, false, {}, false, &TDesign_results::d1, nullptr, 7, 2},
    {TResult_row::w2, "w2", TCalc_text::Row_w2, true, TCalc_text::Output_turns_1, false, nullptr, &TDesign_results::w2, 15, 0},
    {TResult_row::d2, "d2", TCalc_text::Row_d2, true, TCalc_text::Output_wire_1, false, nullptr, &TDesign_results::d2, 8, 2},
    {TResult_row::S_window, "S_window", TCalc_text::Row_S_window, false, {}, true, &TDesign_results::S_window, nullptr, 9, 3},
    {TResult_row::S_core, "S_core", TCalc_text::Row_S_core, false, {}, true, &TDesign_results::S_core, nullptr, 9, 3},
    {TResult_row::l_mean, "l_mean", TCalc_text::Row_l_mean, false, {}, true, &TDesign_results::l_mean, nullptr, 9, 3},
    // clang-format on
}};

// The caption of output `output` (0 to 4) of a row of five columns.
constexpr TCalc_text Output_caption(const TResult_row_spec& row_spec, int output)
{
    return static_cast<TCalc_text>(static_cast<int>(row_spec.first_output_caption) + output);
}

namespace result_rows_checks {

constexpr bool Rows_in_order()
{
    for (std::size_t i = 0; i < Result_rows.size(); ++i) {
        const TResult_row_spec& row_spec = Result_rows[i];
        if (static_cast<std::size_t>(row_spec.row) != i || (row_spec.value == nullptr) != row_spec.per_output ||
            (row_spec.values == nullptr) == row_spec.per_output) {
            return false;
        }
    }
    return true;
}

static_assert(Rows_in_order(), "each row stands at its own index and has exactly one kind of value");
static_assert(static_cast<int>(TCalc_text::Output_turns_5) - static_cast<int>(TCalc_text::Output_turns_1) == 4 &&
                  static_cast<int>(TCalc_text::Output_wire_5) - static_cast<int>(TCalc_text::Output_wire_1) == 4,
              "the captions of the five columns follow each other");

}  // namespace result_rows_checks

}  // namespace ostrelta
