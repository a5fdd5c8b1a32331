#pragma once

#include "catalog/core_ring.h"
#include "catalog/ferrite_material.h"
#include "evaluation/design.h"
#include "evaluation/evaluate_design.h"

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

namespace ostrelta {

// The design with the ring's dimensions in the toroid fields, written with
// the design's separator, zeros in the other core description, and the
// toroidal entry chosen.
TDesign With_core(const TDesign& design, const TCore_ring& ring);

// The design with the ferrite's saturation flux density at 100 °C and its
// initial permeability in their fields, written with the design's separator;
// a value the catalogue does not give leaves its field as it was.
TDesign With_material(const TDesign& design, const TFerrite_material& material);

// What one ring makes of the design.
enum class TRing_verdict {
    Candidate,                // wound as calculated; warnings may have been raised
    Rejected,                 // a field or the ring's dimensions were rejected with a message
    Calculation_error,        // the calculation ended with one of its errors
    Output_below_one_turn,    // an output in use gets fewer than one turn ("Менее 1")
    Primary_below_two_turns,  // the primary gets fewer than two turns
};

// One ring and the design's one evaluation on it.
struct TRing_trial {
    const TCore_ring* core = nullptr;  // the ring, in the catalogue given
    TDesign design;                    // the design as calculated on this ring
    TDesign_report report;
    TRing_verdict verdict = TRing_verdict::Rejected;
};

// The verdict on a design's report: a report without error is a candidate
// unless an output in use or the primary would get too few turns to wind.
TRing_verdict Verdict_of(const TDesign_report& report);

// Runs the design on every ring, with the material's values when one is
// given or the fields as typed, smallest volume first (equal volumes in
// catalogue order), and hands each ring's trial to `visit` as soon as it is
// made: whoever visits keeps what it needs, so the search holds one trial at
// a time whatever the size of the catalogue.
void Try_cores(const TDesign& design, const std::vector<TCore_ring>& rings, const TFerrite_material* material,
               const std::function<void(TRing_trial&&)>& visit);

// One ring on which the design works.
struct TCore_candidate {
    TCore_ring core;
    TDesign design;         // the design as calculated on this ring
    TDesign_report report;  // status Ok; warnings may have been raised
};

// What the finder found: the candidates, smallest volume first; how many
// rings each verdict took; and, when every ring rejected the design, the
// rejection of the first (then the fields other than the ring's are at
// fault, and the rejection says which).
struct TCore_search {
    std::vector<TCore_candidate> candidates;
    std::array<std::size_t, 5> verdict_counts{};
    std::optional<TDesign_report> rejected_on_every_ring;

    std::size_t Count(TRing_verdict verdict) const { return verdict_counts[static_cast<std::size_t>(verdict)]; }

    // Counts a trial's verdict, and keeps its report (moved out of the
    // trial) while every ring so far has rejected the design. The
    // candidates are left to the caller: a search that writes them as they
    // come keeps none.
    void Tally(TRing_trial& trial);
};

// Try_cores, keeping the candidates.
TCore_search Find_cores(const TDesign& design, const std::vector<TCore_ring>& rings,
                        const TFerrite_material* material = nullptr);

}  // namespace ostrelta
