#pragma once

#include "calc/design_input.h"

#include <array>
#include <limits>
#include <string_view>
#include <vector>

namespace ostrelta {

// Everything one run computes. A field that the run did not reach (because an
// error ended it first) keeps its quiet NaN, so "computed" is "not NaN": no
// stage ever stores a NaN.
struct TDesign_results {
    static constexpr float Not_computed = std::numeric_limits<float>::quiet_NaN();

    float P_load = Not_computed;  // W
    std::array<bool, Output_count> output_active{};
    float U_supply_max = Not_computed;     // V
    float efficiency = Not_computed;       // fraction
    float efficiency_pct = Not_computed;   // %
    float f_Hz = Not_computed;             // Hz
    float P_used = Not_computed;           // W
    float S_window = Not_computed;         // cm²
    float S_core = Not_computed;           // cm²
    float l_mean = Not_computed;           // cm
    float B_work = Not_computed;           // T
    float P_trial = Not_computed;          // W
    float current_density = Not_computed;  // A/mm²
    float P_overall = Not_computed;        // W
    float U1 = Not_computed;               // V
    float w1 = Not_computed;               // turns, fractional
    float L1 = Not_computed;               // H
    float L1_mH = Not_computed;            // mH
    float I1_rect = Not_computed;          // A, whole hundredths
    float I1_tri = Not_computed;           // A, whole hundredths
    float I1_max = Not_computed;           // A, whole hundredths
    float d1 = Not_computed;               // mm
    std::array<float, Output_count> w2{Not_computed, Not_computed, Not_computed, Not_computed, Not_computed};
    std::array<float, Output_count> d2{Not_computed, Not_computed, Not_computed, Not_computed, Not_computed};
};

// One stored quantity of the record and its name in machine-readable output:
// a single value (`value`) or one per output (`values`).
struct TStored_result {
    std::string_view key;
    float TDesign_results::*value;
    std::array<float, Output_count> TDesign_results::*values;
};

// Every stored quantity of the record, in the order of the record (the
// output_active flags apart, which are not a quantity).
inline constexpr std::array<TStored_result, 23> Stored_results{{
    {"P_load", &TDesign_results::P_load, nullptr},
    {"U_supply_max", &TDesign_results::U_supply_max, nullptr},
    {"efficiency", &TDesign_results::efficiency, nullptr},
    {"efficiency_pct", &TDesign_results::efficiency_pct, nullptr},
    {"f_Hz", &TDesign_results::f_Hz, nullptr},
    {"P_used", &TDesign_results::P_used, nullptr},
    {"S_window", &TDesign_results::S_window, nullptr},
    {"S_core", &TDesign_results::S_core, nullptr},
    {"l_mean", &TDesign_results::l_mean, nullptr},
    {"B_work", &TDesign_results::B_work, nullptr},
    {"P_trial", &TDesign_results::P_trial, nullptr},
    {"current_density", &TDesign_results::current_density, nullptr},
    {"P_overall", &TDesign_results::P_overall, nullptr},
    {"U1", &TDesign_results::U1, nullptr},
    {"w1", &TDesign_results::w1, nullptr},
    {"L1", &TDesign_results::L1, nullptr},
    {"L1_mH", &TDesign_results::L1_mH, nullptr},
    {"I1_rect", &TDesign_results::I1_rect, nullptr},
    {"I1_tri", &TDesign_results::I1_tri, nullptr},
    {"I1_max", &TDesign_results::I1_max, nullptr},
    {"d1", &TDesign_results::d1, nullptr},
    {"w2", nullptr, &TDesign_results::w2},
    {"d2", nullptr, &TDesign_results::d2},
}};

// Every stored quantity of a record, those of the outputs one by one.
inline std::vector<float> Stored_values(const TDesign_results& results)
{
    std::vector<float> values;
    values.reserve(Stored_results.size() + 2 * static_cast<std::size_t>(Output_count - 1));
    for (const TStored_result& stored : Stored_results) {
        if (stored.value != nullptr) {
            values.push_back(results.*stored.value);
        } else {
            const auto& outputs = results.*stored.values;
            values.insert(values.end(), outputs.begin(), outputs.end());
        }
    }
    return values;
}

}  // namespace ostrelta
