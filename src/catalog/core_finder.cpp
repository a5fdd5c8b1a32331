#include "catalog/core_finder.h"

#include <algorithm>
#include <numeric>
#include <string_view>

namespace ostrelta {

namespace {

// A catalogue number (written with a point) as the design writes numbers.
std::string With_separator(std::string_view text, std::string_view separator)
{
    std::string written;
    written.reserve(text.size() + separator.size());
    for (const char c : text) {
        if (c == '.') {
            written += separator;
        } else {
            written += c;
        }
    }
    return written;
}

std::string& Field(TDesign& design, TInput_field field)
{
    return design.texts[static_cast<std::size_t>(Field_index(field))];
}

}  // namespace

TDesign With_core(const TDesign& design, const TCore_ring& ring)
{
    TDesign result = design;
    Field(result, TInput_field::D_outer) = With_separator(ring.D_outer_text, design.separator);
    Field(result, TInput_field::d_inner) = With_separator(ring.d_inner_text, design.separator);
    Field(result, TInput_field::h_height) = With_separator(ring.h_height_text, design.separator);
    // The other description of the core as a window opens it.
    const TField_texts initial = Initial_field_texts();
    for (const TInput_field field : Core_parameter_fields) {
        Field(result, field) = initial[static_cast<std::size_t>(Field_index(field))];
    }
    result.core_entry_mode = TCore_entry_mode::Toroidal;
    return result;
}

TDesign With_material(const TDesign& design, const TFerrite_material& material)
{
    TDesign result = design;
    if (material.Has_B_sat()) {
        Field(result, TInput_field::B_sat) = With_separator(material.B_sat_text, design.separator);
    }
    if (material.Has_mu_initial()) {
        Field(result, TInput_field::mu_eff) = With_separator(material.mu_initial_text, design.separator);
    }
    return result;
}

TRing_verdict Verdict_of(const TDesign_report& report)
{
    switch (report.status) {
    case TReport_status::Ok: break;
    case TReport_status::Error: return TRing_verdict::Calculation_error;
    case TReport_status::Rejected:
    case TReport_status::Silent: return TRing_verdict::Rejected;
    }
    const TDesign_results& results = report.outcome->results;
    for (std::size_t k = 0; k < results.w2.size(); ++k) {
        if (results.output_active[k] && results.w2[k] < 1) {
            return TRing_verdict::Output_below_one_turn;
        }
    }
    if (results.w1 < 2) {
        return TRing_verdict::Primary_below_two_turns;
    }
    return TRing_verdict::Candidate;
}

void Try_cores(const TDesign& design, const std::vector<TCore_ring>& rings, const TFerrite_material* material,
               const std::function<void(TRing_trial&&)>& visit)
{
    std::vector<const TCore_ring*> by_volume;
    by_volume.reserve(rings.size());
    for (const TCore_ring& ring : rings) {
        by_volume.push_back(&ring);
    }
    std::stable_sort(by_volume.begin(), by_volume.end(),
                     [](const TCore_ring* a, const TCore_ring* b) { return a->Volume() < b->Volume(); });

    const TDesign base = material != nullptr ? With_material(design, *material) : design;
    for (const TCore_ring* ring : by_volume) {
        TRing_trial trial{ring, With_core(base, *ring), {}, TRing_verdict::Rejected};
        trial.report = Evaluate_design(trial.design);
        trial.verdict = Verdict_of(trial.report);
        visit(std::move(trial));
    }
}

void TCore_search::Tally(TRing_trial& trial)
{
    const bool rejected_so_far = verdict_counts[static_cast<std::size_t>(TRing_verdict::Rejected)] ==
                                 std::accumulate(verdict_counts.begin(), verdict_counts.end(), std::size_t{0});
    ++verdict_counts[static_cast<std::size_t>(trial.verdict)];
    if (trial.verdict != TRing_verdict::Rejected) {
        rejected_on_every_ring.reset();
    } else if (rejected_so_far && !rejected_on_every_ring) {
        rejected_on_every_ring = std::move(trial.report);
    }
}

TCore_search Find_cores(const TDesign& design, const std::vector<TCore_ring>& rings, const TFerrite_material* material)
{
    TCore_search search;
    Try_cores(design, rings, material, [&search](TRing_trial&& trial) {
        if (trial.verdict == TRing_verdict::Candidate) {
            search.candidates.push_back({*trial.core, std::move(trial.design), std::move(trial.report)});
        }
        search.Tally(trial);
    });
    return search;
}

}  // namespace ostrelta
