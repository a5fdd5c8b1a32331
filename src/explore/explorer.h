#pragma once

#include "build/build_setup.h"
#include "calc/design_input.h"
#include "catalog/catalog.h"
#include "catalog/core_ring.h"
#include "catalog/ferrite_material.h"
#include "evaluation/design.h"
#include "explore/explore_texts.h"

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace ostrelta {

// What to explore: one design's electrical fields over every combination of
// the rings, the ferrites and the frequencies given. Each combination is the
// design as the finder and the catalogue make it (the ring's D, d and h, the
// ferrite's Bнас and µ where the catalogue gives them, the frequency's text
// in the field F), calculated and then checked as built with the setup and
// the ferrite's loss data.
struct TExplore_request {
    TDesign design;
    TBuild_setup setup;  // its material is each ferrite's in turn
    std::vector<TCore_ring> rings;
    std::vector<TFerrite_material> materials;
    // Texts of the field F (kHz), written with the design's separator; none:
    // the design's own frequency alone.
    std::vector<std::string> frequencies_kHz;

    std::size_t Frequency_count() const { return frequencies_kHz.empty() ? 1 : frequencies_kHz.size(); }
    std::size_t Combination_count() const { return Frequency_count() * rings.size() * materials.size(); }
};

// Where a combination stands in the request: its number counts materials
// fastest, then rings, then frequencies.
struct TExplore_position {
    std::size_t index = 0;  // (frequency · rings + ring) · materials + material
    std::uint32_t ring = 0;
    std::uint32_t material = 0;
    std::uint32_t frequency = 0;
};

// The figures of a combination that is a candidate: small, so that every
// candidate of a whole catalogue can be kept. Slot 0 of the windings is the
// primary, slot k + 1 output k's (0 turns and no wire where none is wound).
struct TExplore_candidate {
    TExplore_position at;
    float f_Hz = 0;
    double volume_cm3 = 0;                            // Sc · lср
    double power_margin_pct = 0;                      // of the overall power over the used power
    float w1 = 0;                                     // the primary's calculated turns
    std::array<int, 1 + Output_count> turns{};        // whole turns as wound (of each half of two)
    std::array<float, 1 + Output_count> wire_mm{};    // IEC 60317 nominal conductor diameter
    std::array<float, Output_count> deviation_pct{};  // at the raised supply; NaN for an output without load
    double remaining_hole_mm = 0;
    double copper_fill = 0;  // of the hole, fraction
    double core_loss_W = 0;
    double copper_loss_W = 0;
    double total_loss_W = 0;
    double temperature_C = 0;
    double efficiency_pct = 0;
    std::uint32_t calculation_warnings = 0;  // bit k: TCalculation_message k was raised
    std::uint32_t build_warnings = 0;        // bit k: a warning of TBuild_text k was raised
    bool pareto = false;                     // on the front of (volume, total loss) among the candidates
};

// One combination tried: its verdict, and its figures when it is a
// candidate or misses only on the temperature limit or an output's voltage
// (the build check reached a temperature with every loss known); only its
// position otherwise.
struct TExplore_trial {
    TExplore_verdict verdict = TExplore_verdict::Rejected;
    TExplore_candidate candidate;
};

// Whether a trial with that verdict carries its figures.
bool Has_figures(TExplore_verdict verdict);

// How a run goes: on how many threads (0: the machine's cores), whether it
// is to stop, whom it tells.
struct TExplore_control {
    unsigned threads = 0;
    // Checked before every combination: once set, the run stops within one
    // combination per thread and keeps what it has finished.
    const std::atomic<bool>* cancel = nullptr;
    // The trials of one ring at one frequency (every ferrite, in order),
    // handed over in the order of their numbers, one call at a time, from
    // whichever thread finished them. A cancelled run hands over the rings
    // it finished, still in order, and leaves out the one it stopped in.
    std::function<void(std::span<const TExplore_trial>)> sink;
    // Combinations handed over so far, of all; called after each sink call.
    std::function<void(std::size_t done, std::size_t total)> progress;
};

// What a run handed over, counted.
struct TExplore_tally {
    std::size_t combinations = 0;  // of the request
    std::size_t done = 0;          // tried and handed over
    std::array<std::size_t, Explore_verdict_count> verdicts{};
    bool cancelled = false;
    // When every combination tried was rejected: the message of the first,
    // as the design calculated on that ring would show it (the fields other
    // than the ring's, the ferrite's and the frequency's are then at fault).
    std::optional<std::string> rejection;

    std::size_t Count(TExplore_verdict verdict) const { return verdicts[static_cast<std::size_t>(verdict)]; }
};

// Runs every combination of the request, handing the trials to the sink as
// they are finished; the tally of what it handed over.
TExplore_tally Explore_each(const TExplore_request& request, const TExplore_control& control);

// The candidates of a run, in the order of their numbers, with the Pareto
// front marked, and the tally.
struct TExplore_result {
    std::vector<TExplore_candidate> candidates;
    TExplore_tally tally;
};

// Explore_each, keeping the candidates. The control's sink, if any, is
// called too.
TExplore_result Explore(const TExplore_request& request, const TExplore_control& control = {});

// The design of a combination, as it is calculated: the ring's dimensions,
// the ferrite's values and the frequency in their fields. With it a front end
// can show a candidate's full report or take it over.
TDesign Explore_design(const TExplore_request& request, const TExplore_position& at);

// The build setup of a combination: the request's, with the ferrite's name.
TBuild_setup Explore_setup(const TExplore_request& request, const TExplore_position& at);

// The ferrites of the catalogue whose core loss is known at some frequency,
// in catalogue order.
std::vector<TFerrite_material> Materials_with_loss_data(const TCatalog& catalog);

}  // namespace ostrelta
