#pragma once

#include "build/build_texts.h"

#include <cstddef>
#include <string_view>

namespace ostrelta {

// What the explorer makes of one ring, ferrite and frequency: a candidate,
// or the first reason, in this order, that it is not one.
enum class TExplore_verdict {
    Candidate,                    // winds, stays under the temperature limit, every output within ±5 %
    Rejected,                     // a field or the ring's dimensions were rejected
    Calculation_error,            // the calculation ended with one of its errors
    Output_below_one_turn,        // an output in use gets fewer than one turn ("Менее 1")
    Primary_below_two_turns,      // the primary gets fewer than two turns
    No_loss_data,                 // the ferrite has no loss data at the frequency
    No_standard_wire,             // a winding's wire is beyond the table of standard wires
    Does_not_fit,                 // the windings cannot be laid in the ring's hole
    Runaway,                      // thermal runaway: no steady temperature
    Loss_unknown_at_temperature,  // the loss data do not hold at the temperature reached
    Too_hot,                      // above the temperature limit
    Output_deviation,             // an output more than 5 % from its typed voltage
    // Not a verdict: the number of verdicts above; it stays last.
    Verdict_count,
};

inline constexpr std::size_t Explore_verdict_count = static_cast<std::size_t>(TExplore_verdict::Verdict_count);

// The verdict's keyword in machine-readable output ("does_not_fit").
std::string_view Explore_verdict_keyword(TExplore_verdict verdict);

// The verdict for a person, in the current language.
std::string_view Explore_verdict_text(TExplore_verdict verdict);

// The keyword of a warning of the build check in the explorer's
// machine-readable output ("output_deviation").
std::string_view Build_warning_keyword(TBuild_text text);

}  // namespace ostrelta
