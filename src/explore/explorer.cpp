#include "explore/explorer.h"

#include "build/build_check.h"
#include "build/build_report.h"
#include "calc/design_calculation.h"
#include "catalog/core_finder.h"
#include "catalog/core_loss.h"
#include "explore/explore_ranking.h"
#include "input/core_entry_rules.h"
#include "input/field_reading.h"
#include "input/field_schema.h"
#include "input/input_field.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <thread>
#include <variant>

namespace ostrelta {

namespace {

const std::string& Text_of(const TDesign& design, TInput_field field)
{
    return design.texts[static_cast<std::size_t>(Field_index(field))];
}

std::string& Text_of(TDesign& design, TInput_field field)
{
    return design.texts[static_cast<std::size_t>(Field_index(field))];
}

// The fields a combination sets: the ring's, the ferrite's and the frequency.
constexpr std::array<TInput_field, 9> Combination_fields{
    TInput_field::B_sat,    TInput_field::mu_eff,   TInput_field::F_kHz,  TInput_field::D_outer, TInput_field::d_inner,
    TInput_field::h_height, TInput_field::S_window, TInput_field::S_core, TInput_field::l_mean};

bool Set_by_combination(TInput_field field)
{
    return std::find(Combination_fields.begin(), Combination_fields.end(), field) != Combination_fields.end();
}

// Reads the fields given into `input`; false when one of them is rejected.
template <std::size_t N>
bool Read_into(TDesign_input& input, const TDesign& design, const std::array<TInput_field, N>& fields)
{
    for (const TInput_field field : fields) {
        const TField_reading reading = Read_field(field, Text_of(design, field), design.separator);
        if (!std::holds_alternative<float>(reading)) {
            return false;
        }
        Field_slot(input, field) = std::get<float>(reading);
    }
    return true;
}

// A ring's six core values as read, and how they describe the core.
struct TRing_fields {
    float D = 0, d = 0, h = 0, S_window = 0, S_core = 0, l_mean = 0;
    TCore_entry_mode mode = TCore_entry_mode::Toroidal;
};

// The design's fields read once, part by part: the fields every combination
// shares, and each ring's, ferrite's and frequency's. Each field is read
// alone (Read_field) and the core's six values are judged by themselves
// (Judge_core_dimensions), so a combination's input put together from its
// parts is the one that reading all its field texts gives; a combination
// with a part rejected is rejected.
struct TRead_parts {
    std::optional<TDesign_input> shared;
    std::vector<std::optional<float>> frequencies;
    std::vector<std::optional<std::array<float, 2>>> materials;  // Bнас, µ
    std::vector<std::optional<TRing_fields>> rings;

    std::optional<TValidated_design> Input(const TExplore_position& at) const
    {
        const auto& f = frequencies[at.frequency];
        const auto& m = materials[at.material];
        const auto& r = rings[at.ring];
        if (!shared || !f || !m || !r) {
            return std::nullopt;
        }
        TValidated_design design{*shared, r->mode};
        TDesign_input& input = design.input;
        input.F_kHz = *f;
        input.B_sat = (*m)[0];
        input.mu_eff = (*m)[1];
        input.D_outer = r->D;
        input.d_inner = r->d;
        input.h_height = r->h;
        input.S_window = r->S_window;
        input.S_core = r->S_core;
        input.l_mean = r->l_mean;
        return design;
    }
};

TRead_parts Read_parts(const TExplore_request& request)
{
    const TDesign& design = request.design;
    TRead_parts parts;
    TDesign_input shared;
    bool accepted = true;
    for (int i = 0; i < Field_count && accepted; ++i) {
        const TInput_field field = Field_at(i);
        if (!Set_by_combination(field)) {
            accepted = Read_into(shared, design, std::array{field});
        }
    }
    if (accepted) {
        parts.shared = shared;
    }
    for (std::size_t i = 0; i < request.Frequency_count(); ++i) {
        TDesign at = design;
        if (!request.frequencies_kHz.empty()) {
            Text_of(at, TInput_field::F_kHz) = request.frequencies_kHz[i];
        }
        TDesign_input input;
        parts.frequencies.push_back(
            Read_into(input, at, std::array{TInput_field::F_kHz}) ? std::optional<float>(input.F_kHz) : std::nullopt);
    }
    for (const TFerrite_material& material : request.materials) {
        TDesign_input input;
        const bool read =
            Read_into(input, With_material(design, material), std::array{TInput_field::B_sat, TInput_field::mu_eff});
        parts.materials.push_back(read ? std::optional(std::array{input.B_sat, input.mu_eff}) : std::nullopt);
    }
    for (const TCore_ring& ring : request.rings) {
        TDesign_input input;
        std::optional<TRing_fields> fields;
        const TDesign at = With_core(design, ring);
        if (Read_into(input, at, Toroid_fields) && Read_into(input, at, Core_parameter_fields)) {
            const TCore_decision decision = Judge_core_dimensions(input);
            if (const auto* mode = std::get_if<TCore_entry_mode>(&decision)) {
                fields = TRing_fields{input.D_outer, input.d_inner, input.h_height, input.S_window,
                                      input.S_core,  input.l_mean,  *mode};
            }
        }
        parts.rings.push_back(fields);
    }
    return parts;
}

TExplore_position Position_of(const TExplore_request& request, std::size_t index)
{
    const std::size_t materials = request.materials.size();
    const std::size_t rings = request.rings.size();
    TExplore_position at;
    at.index = index;
    at.material = static_cast<std::uint32_t>(index % materials);
    at.ring = static_cast<std::uint32_t>(index / materials % rings);
    at.frequency = static_cast<std::uint32_t>(index / materials / rings);
    return at;
}

bool Raised(const TBuild_report& build, TBuild_text text)
{
    return std::any_of(build.warnings.begin(), build.warnings.end(),
                       [text](const TBuild_warning& warning) { return warning.text == text; });
}

// The verdict of the build check on a design that winds as calculated; the
// thresholds are the check's own warnings (the temperature limit of the
// setup, the ±5 % of an output).
TExplore_verdict Build_verdict(const TBuild_report& build)
{
    if (!build.checked) {
        return TExplore_verdict::Calculation_error;
    }
    if (Raised(build, TBuild_text::No_standard_wire)) {
        return TExplore_verdict::No_standard_wire;
    }
    if (!build.fits) {
        return TExplore_verdict::Does_not_fit;
    }
    if (build.runaway) {
        return TExplore_verdict::Runaway;
    }
    if (!build.core_loss_W || !build.copper_loss_W || !build.temperature_C || !build.efficiency_pct) {
        return TExplore_verdict::Loss_unknown_at_temperature;
    }
    if (Raised(build, TBuild_text::Temperature_above_limit)) {
        return TExplore_verdict::Too_hot;
    }
    if (Raised(build, TBuild_text::Output_deviation)) {
        return TExplore_verdict::Output_deviation;
    }
    return TExplore_verdict::Candidate;
}

TExplore_verdict Verdict_of_calculation(TRing_verdict verdict)
{
    switch (verdict) {
    case TRing_verdict::Candidate: return TExplore_verdict::Candidate;
    case TRing_verdict::Rejected: return TExplore_verdict::Rejected;
    case TRing_verdict::Calculation_error: return TExplore_verdict::Calculation_error;
    case TRing_verdict::Output_below_one_turn: return TExplore_verdict::Output_below_one_turn;
    case TRing_verdict::Primary_below_two_turns: return TExplore_verdict::Primary_below_two_turns;
    }
    return TExplore_verdict::Calculation_error;
}

void Fill_figures(TExplore_candidate& c, const TCalculation_outcome& outcome, const TBuild_report& build)
{
    const TDesign_results& r = outcome.results;
    c.f_Hz = r.f_Hz;
    c.volume_cm3 = build.core_volume_cm3;
    c.power_margin_pct = (static_cast<double>(r.P_overall) / r.P_used - 1) * 100;
    c.w1 = r.w1;
    for (const TWinding_build& winding : build.windings) {
        const std::size_t slot = winding.id.primary ? 0 : static_cast<std::size_t>(winding.id.output) + 1;
        c.turns[slot] = winding.turns;
        c.wire_mm[slot] = static_cast<float>(winding.wire_mm);
    }
    for (std::size_t k = 0; k < Output_count; ++k) {
        c.deviation_pct[k] = build.outputs[k] ? static_cast<float>(build.outputs[k]->as_built.deviation_pct)
                                              : std::numeric_limits<float>::quiet_NaN();
    }
    c.remaining_hole_mm = build.remaining_hole_mm;
    c.copper_fill = build.copper_fill;
    c.core_loss_W = *build.core_loss_W;
    c.copper_loss_W = *build.copper_loss_W;
    c.total_loss_W = c.core_loss_W + c.copper_loss_W;
    c.temperature_C = *build.temperature_C;
    c.efficiency_pct = *build.efficiency_pct;
    for (const TCalculation_message message : outcome.warnings) {
        c.calculation_warnings |= 1U << static_cast<unsigned>(message);
    }
    for (const TBuild_warning& warning : build.warnings) {
        c.build_warnings |= 1U << static_cast<unsigned>(warning.text);
    }
}

// Everything a run reads but never changes, shared by its threads.
struct TRun_data {
    const TExplore_request& request;
    TRead_parts parts;
    std::vector<TBuild_setup> setups;  // by ferrite
};

TExplore_trial Try(const TRun_data& data, const TExplore_position& at)
{
    TExplore_trial trial;
    trial.candidate.at = at;
    const std::optional<TValidated_design> input = data.parts.Input(at);
    if (!input) {
        trial.verdict = TExplore_verdict::Rejected;
        return trial;
    }
    const TDesign& design = data.request.design;
    TDesign_report report;
    report.accepted = input;
    report.outcome = Run_design_calculation(input->input, design.topology, input->mode);
    report.status = report.outcome->error ? TReport_status::Error : TReport_status::Ok;
    trial.verdict = Verdict_of_calculation(Verdict_of(report));
    if (trial.verdict != TExplore_verdict::Candidate) {
        return trial;
    }
    const TFerrite_material& material = data.request.materials[at.material];
    if (Loss_range_for(material, report.outcome->results.f_Hz) == nullptr) {
        trial.verdict = TExplore_verdict::No_loss_data;
        return trial;
    }
    const std::optional<TBuild_design> built = Build_design_of(design, report);
    const TBuild_report build = Build_check(*built, data.setups[at.material], &material);
    trial.verdict = Build_verdict(build);
    if (Has_figures(trial.verdict)) {
        Fill_figures(trial.candidate, *report.outcome, build);
    }
    return trial;
}

// The trials of one ring at one frequency, or nothing when the run was
// cancelled before they were all made.
std::optional<std::vector<TExplore_trial>> Try_ring(const TRun_data& data, std::size_t item,
                                                    const std::atomic<bool>* cancel)
{
    const std::size_t materials = data.request.materials.size();
    std::vector<TExplore_trial> trials;
    trials.reserve(materials);
    for (std::size_t m = 0; m < materials; ++m) {
        if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
            return std::nullopt;
        }
        trials.push_back(Try(data, Position_of(data.request, item * materials + m)));
    }
    return trials;
}

// Hands the finished rings to the sink in order: each ring's trials wait
// until every ring before it has been handed over.
class TIn_order {
public:
    TIn_order(const TExplore_control& control, TExplore_tally& tally, std::size_t items)
        : control_(control), tally_(tally), finished_(items)
    {}

    void Finished(std::size_t item, std::vector<TExplore_trial>&& trials)
    {
        const std::lock_guard lock(mutex_);
        finished_[item] = std::move(trials);
        while (next_ < finished_.size() && finished_[next_]) {
            Hand_over(next_);
            ++next_;
        }
    }

    // After a cancelled run: the rings finished beyond the first one missing.
    void Hand_over_the_rest()
    {
        const std::lock_guard lock(mutex_);
        for (; next_ < finished_.size(); ++next_) {
            if (finished_[next_]) {
                Hand_over(next_);
            }
        }
    }

private:
    void Hand_over(std::size_t item)
    {
        std::vector<TExplore_trial>& trials = *finished_[item];
        for (const TExplore_trial& trial : trials) {
            ++tally_.verdicts[static_cast<std::size_t>(trial.verdict)];
        }
        tally_.done += trials.size();
        if (control_.sink) {
            control_.sink(trials);
        }
        if (control_.progress) {
            control_.progress(tally_.done, tally_.combinations);
        }
        finished_[item].reset();
    }

    const TExplore_control& control_;
    TExplore_tally& tally_;
    std::mutex mutex_;
    std::vector<std::optional<std::vector<TExplore_trial>>> finished_;
    std::size_t next_ = 0;
};

}  // namespace

TExplore_tally Explore_each(const TExplore_request& request, const TExplore_control& control)
{
    TExplore_tally tally;
    tally.combinations = request.Combination_count();
    if (tally.combinations == 0) {
        return tally;
    }
    TRun_data data{request, Read_parts(request), {}};
    data.setups.reserve(request.materials.size());
    for (const TFerrite_material& material : request.materials) {
        TBuild_setup setup = request.setup;
        setup.material = material.name;
        data.setups.push_back(std::move(setup));
    }

    const std::size_t items = request.Frequency_count() * request.rings.size();
    TIn_order in_order(control, tally, items);
    std::atomic<std::size_t> next_item{0};
    std::atomic<bool> stopped{false};
    const auto work = [&] {
        while (true) {
            const std::size_t item = next_item.fetch_add(1, std::memory_order_relaxed);
            if (item >= items) {
                return;
            }
            std::optional<std::vector<TExplore_trial>> trials = Try_ring(data, item, control.cancel);
            if (!trials) {
                stopped.store(true, std::memory_order_relaxed);
                return;
            }
            in_order.Finished(item, std::move(*trials));
        }
    };
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    const std::size_t thread_count = std::min<std::size_t>(control.threads != 0 ? control.threads : cores, items);
    std::vector<std::jthread> threads;
    threads.reserve(thread_count - 1);
    for (std::size_t i = 1; i < thread_count; ++i) {
        threads.emplace_back(work);
    }
    work();
    for (std::jthread& thread : threads) {
        thread.join();
    }
    if (stopped.load()) {
        tally.cancelled = true;
        in_order.Hand_over_the_rest();
    }
    if (tally.done > 0 && tally.Count(TExplore_verdict::Rejected) == tally.done) {
        tally.rejection = Evaluate_design(Explore_design(request, Position_of(request, 0))).rejection;
    }
    return tally;
}

TExplore_result Explore(const TExplore_request& request, const TExplore_control& control)
{
    TExplore_result result;
    TExplore_control collecting = control;
    collecting.sink = [&result, &control](std::span<const TExplore_trial> trials) {
        for (const TExplore_trial& trial : trials) {
            if (trial.verdict == TExplore_verdict::Candidate) {
                result.candidates.push_back(trial.candidate);
            }
        }
        if (control.sink) {
            control.sink(trials);
        }
    };
    result.tally = Explore_each(request, collecting);
    Mark_pareto_front(result.candidates);
    return result;
}

bool Has_figures(TExplore_verdict verdict)
{
    return verdict == TExplore_verdict::Candidate || verdict == TExplore_verdict::Too_hot ||
           verdict == TExplore_verdict::Output_deviation;
}

TDesign Explore_design(const TExplore_request& request, const TExplore_position& at)
{
    TDesign design = With_material(With_core(request.design, request.rings[at.ring]), request.materials[at.material]);
    if (!request.frequencies_kHz.empty()) {
        Text_of(design, TInput_field::F_kHz) = request.frequencies_kHz[at.frequency];
    }
    return design;
}

TBuild_setup Explore_setup(const TExplore_request& request, const TExplore_position& at)
{
    TBuild_setup setup = request.setup;
    setup.material = request.materials[at.material].name;
    return setup;
}

std::vector<TFerrite_material> Materials_with_loss_data(const TCatalog& catalog)
{
    std::vector<TFerrite_material> materials;
    for (const TFerrite_material& material : catalog.materials) {
        if (!material.loss_ranges.empty()) {
            materials.push_back(material);
        }
    }
    return materials;
}

}  // namespace ostrelta
