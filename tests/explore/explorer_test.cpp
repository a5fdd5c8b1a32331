// The explorer over rings × ferrites × frequencies: each combination is what
// the design evaluated from its texts and checked as built gives; the runs
// are ordered, parallel and cancellable; the user's rings take part.

#include "build/build_check.h"
#include "catalog/catalog.h"
#include "catalog/core_finder.h"
#include "catalog/core_loss.h"
#include "catalog/shipped_catalog.h"
#include "design/temporary_folder.h"
#include "evaluation/evaluate_design.h"
#include "explore/explore_ranking.h"
#include "explore/explorer.h"
#include "input/field_texts.h"
#include "input/input_field.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>

namespace ostrelta::testing {
namespace {

std::string& Text_of(TDesign& design, TInput_field field)
{
    return design.texts[static_cast<std::size_t>(Field_index(field))];
}

// The worked example's electrical fields over the shipped rings and every
// ferrite with loss data.
TExplore_request Example_request(const TCatalog& catalog = Shipped_catalog())
{
    TExplore_request request;
    request.design.texts = Example_field_texts(".");
    request.rings = catalog.cores;
    request.materials = Materials_with_loss_data(catalog);
    return request;
}

const TFerrite_material& Material(const TCatalog& catalog, const char* name)
{
    const TFerrite_material* material = catalog.Material(name);
    if (material == nullptr) {
        throw std::logic_error(name);
    }
    return *material;
}

bool Raised(const TBuild_report& build, TBuild_text text)
{
    return std::any_of(build.warnings.begin(), build.warnings.end(),
                       [text](const TBuild_warning& warning) { return warning.text == text; });
}

// Every figure of a candidate, bit for bit.
void Expect_same_figures(const TExplore_candidate& a, const TExplore_candidate& b)
{
    EXPECT_EQ(a.at.index, b.at.index);
    EXPECT_EQ(0, std::memcmp(&a.f_Hz, &b.f_Hz, sizeof a.f_Hz));
    EXPECT_EQ(a.volume_cm3, b.volume_cm3);
    EXPECT_EQ(a.power_margin_pct, b.power_margin_pct);
    EXPECT_EQ(a.w1, b.w1);
    EXPECT_EQ(a.turns, b.turns);
    EXPECT_EQ(a.wire_mm, b.wire_mm);
    EXPECT_EQ(0, std::memcmp(a.deviation_pct.data(), b.deviation_pct.data(), sizeof a.deviation_pct));
    EXPECT_EQ(a.remaining_hole_mm, b.remaining_hole_mm);
    EXPECT_EQ(a.core_loss_W, b.core_loss_W);
    EXPECT_EQ(a.copper_loss_W, b.copper_loss_W);
    EXPECT_EQ(a.temperature_C, b.temperature_C);
    EXPECT_EQ(a.efficiency_pct, b.efficiency_pct);
    EXPECT_EQ(a.calculation_warnings, b.calculation_warnings);
    EXPECT_EQ(a.build_warnings, b.build_warnings);
    EXPECT_EQ(a.pareto, b.pareto);
}

// The explorer reads each ring's, ferrite's and frequency's fields once and
// puts a combination's input together from them; the calculation and the
// build check then run on it. Held here against the way a window checks one
// design: every field text read and the whole design evaluated, then the
// build check. Every combination of the worked example over the shipped
// catalogue, at two frequencies and with a field rejected for some rings,
// must come out the same, the candidates' figures bit for bit.
TEST(Explorer, EveryCombinationIsTheDesignEvaluatedFromItsTexts)
{
    TExplore_request request = Example_request();
    request.frequencies_kHz = {"50", "100", "0"};
    std::vector<TExplore_trial> trials;
    const TExplore_tally tally = Explore_each(request, {0,
                                                        nullptr,
                                                        [&](std::span<const TExplore_trial> batch) {
                                                            trials.insert(trials.end(), batch.begin(), batch.end());
                                                        },
                                                        {}});
    ASSERT_EQ(trials.size(), request.Combination_count());
    EXPECT_EQ(tally.done, trials.size());
    EXPECT_FALSE(tally.cancelled);

    std::size_t candidates = 0;
    std::size_t with_figures = 0;
    for (std::size_t i = 0; i < trials.size(); ++i) {
        const TExplore_trial& trial = trials[i];
        ASSERT_EQ(trial.candidate.at.index, i);
        const TDesign design = Explore_design(request, trial.candidate.at);
        const TDesign_report report = Evaluate_design(design);
        const TRing_verdict calculation = Verdict_of(report);
        switch (trial.verdict) {
        case TExplore_verdict::Rejected: EXPECT_EQ(calculation, TRing_verdict::Rejected) << i; continue;
        case TExplore_verdict::Calculation_error:
            EXPECT_EQ(calculation, TRing_verdict::Calculation_error) << i;
            continue;
        case TExplore_verdict::Output_below_one_turn:
            EXPECT_EQ(calculation, TRing_verdict::Output_below_one_turn) << i;
            continue;
        case TExplore_verdict::Primary_below_two_turns:
            EXPECT_EQ(calculation, TRing_verdict::Primary_below_two_turns) << i;
            continue;
        default: ASSERT_EQ(calculation, TRing_verdict::Candidate) << i;
        }
        const TFerrite_material& material = request.materials[trial.candidate.at.material];
        const TDesign_results& results = report.outcome->results;
        if (trial.verdict == TExplore_verdict::No_loss_data) {
            EXPECT_EQ(Loss_range_for(material, results.f_Hz), nullptr) << i;
            continue;
        }
        const TBuild_report build =
            Build_check(*Build_design_of(design, report), Explore_setup(request, trial.candidate.at), &material);
        switch (trial.verdict) {
        case TExplore_verdict::No_standard_wire: EXPECT_TRUE(Raised(build, TBuild_text::No_standard_wire)) << i; break;
        case TExplore_verdict::Does_not_fit: EXPECT_FALSE(build.fits) << i; break;
        case TExplore_verdict::Runaway: EXPECT_TRUE(build.runaway) << i; break;
        case TExplore_verdict::Too_hot: EXPECT_GT(*build.temperature_C, request.setup.temperature_limit_C) << i; break;
        case TExplore_verdict::Output_deviation: EXPECT_TRUE(Raised(build, TBuild_text::Output_deviation)) << i; break;
        case TExplore_verdict::Loss_unknown_at_temperature: EXPECT_FALSE(build.core_loss_W) << i; break;
        case TExplore_verdict::Candidate: {
            ++candidates;
            EXPECT_LE(*build.temperature_C, request.setup.temperature_limit_C) << i;
            for (const float deviation : trial.candidate.deviation_pct) {
                EXPECT_TRUE(std::isnan(deviation) || std::abs(deviation) <= 5) << i;
            }
            break;
        }
        default: ADD_FAILURE() << "verdict " << static_cast<int>(trial.verdict) << " at " << i;
        }
        if (Has_figures(trial.verdict)) {
            ++with_figures;
            ASSERT_TRUE(build.fits && !build.runaway && build.core_loss_W && build.temperature_C) << i;
            const TExplore_candidate& c = trial.candidate;
            EXPECT_EQ(0, std::memcmp(&c.f_Hz, &results.f_Hz, sizeof c.f_Hz)) << i;
            EXPECT_EQ(0, std::memcmp(&c.w1, &results.w1, sizeof c.w1)) << i;
            EXPECT_EQ(c.volume_cm3, build.core_volume_cm3) << i;
            EXPECT_EQ(c.core_loss_W, *build.core_loss_W) << i;
            EXPECT_EQ(c.copper_loss_W, *build.copper_loss_W) << i;
            EXPECT_EQ(c.temperature_C, *build.temperature_C) << i;
            EXPECT_EQ(c.efficiency_pct, *build.efficiency_pct) << i;
            EXPECT_EQ(c.remaining_hole_mm, build.remaining_hole_mm) << i;
            EXPECT_EQ(c.turns[0], build.windings.front().turns) << i;
            EXPECT_EQ(c.wire_mm[0], static_cast<float>(build.windings.front().wire_mm)) << i;
        }
    }
    EXPECT_GT(candidates, 0U);
    EXPECT_GT(with_figures, candidates);
    // "0" kHz is below the field's bounds: every ring at it is rejected.
    EXPECT_EQ(tally.Count(TExplore_verdict::Rejected), request.rings.size() * request.materials.size());
    EXPECT_FALSE(tally.rejection);
}

// The worked example's own ring, 40 × 25 × 11 mm, taken from the user's
// catalogue, in N87 at 50 kHz: about 78 °C in the build check, and its
// outputs behind bridges fall more than 5 % short of the typed voltages
// (output 1 gives 46.7 V of 50 V), so it is not a candidate but carries its
// figures. At 45 kHz in 3C95 it is a candidate.
TEST(Explorer, UserRingTakesPart)
{
    TTemporary_folder folder;
    Write_bytes(folder / "cores.csv", "name,outer_diameter_mm,inner_diameter_mm,height_mm\n"
                                      "My ring,40,25,11\n");
    const TCatalog catalog = Load_catalog(folder.path());
    ASSERT_EQ(catalog.cores.back().name, "My ring");
    TExplore_request request = Example_request(catalog);
    request.frequencies_kHz = {"50", "45"};
    std::vector<TExplore_trial> mine;
    const auto ring = static_cast<std::uint32_t>(catalog.cores.size() - 1);
    const TExplore_result result = Explore(request, {0,
                                                     nullptr,
                                                     [&](std::span<const TExplore_trial> batch) {
                                                         if (batch.front().candidate.at.ring == ring) {
                                                             mine.insert(mine.end(), batch.begin(), batch.end());
                                                         }
                                                     },
                                                     {}});
    ASSERT_EQ(mine.size(), 2 * request.materials.size());
    const auto n87 = std::find_if(mine.begin(), mine.end(), [&](const TExplore_trial& trial) {
        return request.materials[trial.candidate.at.material].name == "N87";
    });
    ASSERT_NE(n87, mine.end());
    EXPECT_EQ(n87->verdict, TExplore_verdict::Output_deviation);
    const TExplore_candidate& figures = n87->candidate;
    EXPECT_NEAR(figures.temperature_C, 78, 1.5);
    EXPECT_FLOAT_EQ(figures.f_Hz, 50000);
    EXPECT_NEAR(figures.volume_cm3, 0.825 * 10.210, 0.01);  // Sc · lср of the results
    EXPECT_EQ(figures.turns[0], std::lround(figures.w1));   // N87: Bнас 0.39 T, µ 2200
    EXPECT_NEAR(figures.deviation_pct[0], -6.6, 0.05);
    EXPECT_NEAR(figures.total_loss_W, figures.core_loss_W + figures.copper_loss_W, 1e-12);
    const TDesign design = Explore_design(request, figures.at);
    EXPECT_EQ(design.texts[static_cast<std::size_t>(Field_index(TInput_field::D_outer))], "40");
    EXPECT_EQ(design.texts[static_cast<std::size_t>(Field_index(TInput_field::mu_eff))],
              Material(catalog, "N87").mu_initial_text);
    EXPECT_TRUE(std::any_of(result.candidates.begin(), result.candidates.end(), [&](const TExplore_candidate& c) {
        return c.at.ring == ring && c.at.frequency == 1 && request.materials[c.at.material].name == "3C95";
    }));
}

// The worked example over the shipped catalogue gives candidates that are
// sensible: a few dozen or more, none hotter than the limit, the front
// among them falling in loss as the volume grows.
TEST(Explorer, WorkedExampleOverTheShippedCatalogue)
{
    const TExplore_result result = Explore(Example_request());
    ASSERT_GT(result.candidates.size(), 20U);
    std::vector<TExplore_candidate> front;
    for (const TExplore_candidate& c : result.candidates) {
        EXPECT_LE(c.temperature_C, 100);
        EXPECT_GT(c.efficiency_pct, 90);
        EXPECT_LT(c.efficiency_pct, 100);
        EXPECT_GT(c.core_loss_W, 0);
        EXPECT_GT(c.copper_loss_W, 0);
        EXPECT_GE(c.remaining_hole_mm, 0);
        if (c.pareto) {
            front.push_back(c);
        }
    }
    ASSERT_FALSE(front.empty());
    std::sort(front.begin(), front.end(), [](const auto& a, const auto& b) { return a.volume_cm3 < b.volume_cm3; });
    for (std::size_t i = 1; i < front.size(); ++i) {
        EXPECT_LE(front[i].total_loss_W, front[i - 1].total_loss_W);
    }
    std::size_t counted = 0;
    for (const std::size_t count : result.tally.verdicts) {
        counted += count;
    }
    EXPECT_EQ(counted, result.tally.combinations);
    EXPECT_EQ(result.tally.Count(TExplore_verdict::Candidate), result.candidates.size());
    EXPECT_GT(result.tally.Count(TExplore_verdict::Output_deviation), 0U);
    EXPECT_GT(result.tally.Count(TExplore_verdict::Output_below_one_turn), 0U);
    EXPECT_GT(result.tally.Count(TExplore_verdict::Calculation_error), 0U);
}

// The same request on one thread and on four gives the same trials in the
// same order, handed over in rising order.
TEST(Explorer, ThreadsDoNotChangeTheResult)
{
    TExplore_request request = Example_request();
    request.rings.resize(150);
    const TExplore_result one = Explore(request, {1, nullptr, {}, {}});
    std::size_t last = 0;
    bool first = true;
    const TExplore_result four = Explore(request, {4,
                                                   nullptr,
                                                   [&](std::span<const TExplore_trial> batch) {
                                                       for (const TExplore_trial& trial : batch) {
                                                           EXPECT_TRUE(first || trial.candidate.at.index == last + 1);
                                                           last = trial.candidate.at.index;
                                                           first = false;
                                                       }
                                                   },
                                                   {}});
    EXPECT_EQ(last + 1, request.Combination_count());
    ASSERT_EQ(one.candidates.size(), four.candidates.size());
    for (std::size_t i = 0; i < one.candidates.size(); ++i) {
        Expect_same_figures(one.candidates[i], four.candidates[i]);
    }
    EXPECT_EQ(one.tally.verdicts, four.tally.verdicts);
}

// Cancelled from another thread part way: the run returns within 50 ms of
// the flag, and what it kept agrees with itself: the trials handed over
// are those counted, the candidates those among them, the front theirs.
TEST(Explorer, CancelledRunStopsQuicklyAndStaysConsistent)
{
    TExplore_request request = Example_request();
    request.frequencies_kHz = {"25", "50", "100", "200"};
    std::atomic<bool> cancel{false};
    std::mutex seen_mutex;
    std::vector<TExplore_trial> seen;
    std::size_t progress_calls = 0;
    std::chrono::steady_clock::time_point cancelled_at;
    std::thread canceller;
    TExplore_control control{0, &cancel,
                             [&](std::span<const TExplore_trial> batch) {
                                 const std::lock_guard lock(seen_mutex);
                                 seen.insert(seen.end(), batch.begin(), batch.end());
                             },
                             [&](std::size_t done, std::size_t total) {
                                 ++progress_calls;
                                 EXPECT_EQ(total, request.Combination_count());
                                 if (done >= 2000 && !canceller.joinable()) {
                                     canceller = std::thread([&] {
                                         cancelled_at = std::chrono::steady_clock::now();
                                         cancel = true;
                                     });
                                 }
                             }};
    const TExplore_result result = Explore(request, control);
    const auto returned = std::chrono::steady_clock::now();
    ASSERT_TRUE(canceller.joinable());
    canceller.join();

    EXPECT_TRUE(result.tally.cancelled);
    EXPECT_LT(returned - cancelled_at, std::chrono::milliseconds(50));
    EXPECT_LT(result.tally.done, result.tally.combinations);
    EXPECT_EQ(result.tally.done, seen.size());
    EXPECT_GT(progress_calls, 0U);
    std::size_t counted = 0;
    for (const std::size_t count : result.tally.verdicts) {
        counted += count;
    }
    EXPECT_EQ(counted, seen.size());
    std::vector<TExplore_candidate> kept;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        if (i > 0) {
            EXPECT_LT(seen[i - 1].candidate.at.index, seen[i].candidate.at.index);
        }
        if (seen[i].verdict == TExplore_verdict::Candidate) {
            kept.push_back(seen[i].candidate);
        }
    }
    ASSERT_EQ(kept.size(), result.candidates.size());
    Mark_pareto_front(kept);
    for (std::size_t i = 0; i < kept.size(); ++i) {
        Expect_same_figures(kept[i], result.candidates[i]);
    }
    // Each ring is handed over whole: every ferrite of it or none.
    EXPECT_EQ(seen.size() % request.materials.size(), 0U);
}

// A flag set before the run: nothing is tried.
TEST(Explorer, CancelledBeforeItStartsTriesNothing)
{
    const std::atomic<bool> cancel{true};
    const TExplore_result result = Explore(Example_request(), {0, &cancel, {}, {}});
    EXPECT_TRUE(result.tally.cancelled);
    EXPECT_EQ(result.tally.done, 0U);
    EXPECT_TRUE(result.candidates.empty());
}

// A field that no ring or ferrite sets is rejected: every combination is,
// and the tally keeps the message the design shows.
TEST(Explorer, FieldRejectedOnEveryRingKeepsTheMessage)
{
    TExplore_request request = Example_request();
    request.rings.resize(10);
    Text_of(request.design, TInput_field::U_supply) = "1";
    const TExplore_result result = Explore(request);
    EXPECT_EQ(result.tally.Count(TExplore_verdict::Rejected), result.tally.combinations);
    ASSERT_TRUE(result.tally.rejection);
    EXPECT_EQ(*result.tally.rejection, Evaluate_design(Explore_design(request, {})).rejection);
    EXPECT_FALSE(result.tally.rejection->empty());
}

// A ferrite without loss data at the design's frequency is no candidate on
// any ring that the calculation accepts.
TEST(Explorer, FerriteWithoutLossDataIsNoCandidate)
{
    TExplore_request request = Example_request();
    const TCatalog& catalog = Shipped_catalog();
    const auto without =
        std::find_if(catalog.materials.begin(), catalog.materials.end(),
                     [](const TFerrite_material& m) { return m.loss_ranges.empty() && m.Has_B_sat(); });
    ASSERT_NE(without, catalog.materials.end());
    request.materials = {*without};
    const TExplore_result result = Explore(request);
    EXPECT_TRUE(result.candidates.empty());
    EXPECT_GT(result.tally.Count(TExplore_verdict::No_loss_data), 0U);
}

TEST(Explorer, EmptyRequestDoesNothing)
{
    TExplore_request request = Example_request();
    request.rings.clear();
    bool called = false;
    const TExplore_result result = Explore(request, {0, nullptr, [&](auto) { called = true; }, {}});
    EXPECT_EQ(result.tally.combinations, 0U);
    EXPECT_FALSE(called);
}

TEST(ExploreTexts, EveryVerdictHasAKeywordAndTexts)
{
    for (std::size_t i = 0; i < Explore_verdict_count; ++i) {
        const auto verdict = static_cast<TExplore_verdict>(i);
        EXPECT_FALSE(Explore_verdict_keyword(verdict).empty());
        EXPECT_FALSE(Explore_verdict_text(verdict).empty());
    }
    EXPECT_EQ(Explore_verdict_keyword(TExplore_verdict::Does_not_fit), "does_not_fit");
}

}  // namespace
}  // namespace ostrelta::testing
