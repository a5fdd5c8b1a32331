// ostrelta-calc --explore, through its process: the JSON output equal to
// what the explorer computes, the options that choose the ferrites, the
// frequencies, the order and the front, and their mistakes.

#include "shared/language_scope.h"
#include "shared/process_runner.h"

#include "catalog/shipped_catalog.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/explore_output.h"
#include "design/temporary_folder.h"
#include "explore/explore_ranking.h"
#include "explore/explorer.h"
#include "input/field_texts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace ostrelta::testing {
namespace {

using json = nlohmann::json;

TProcess_result Calc(const std::vector<std::string>& arguments)
{
    return Run_process(OSTRELTA_CALC_PATH, arguments, {}, {"LC_ALL=C", "XDG_DATA_HOME=/nonexistent"});
}

json Explore_json(const std::vector<std::string>& arguments)
{
    const TProcess_result run = Calc(arguments);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    return json::parse(run.out);
}

TExplore_request Example_request()
{
    TExplore_request request;
    request.design.texts = Example_field_texts(".");
    request.rings = Shipped_catalog().cores;
    request.materials = Materials_with_loss_data(Shipped_catalog());
    return request;
}

void Expect_same(const json& output, const TExplore_request& request, const TExplore_result& result,
                 const std::vector<std::size_t>& listed)
{
    const json& candidates = output.at("candidates");
    ASSERT_EQ(candidates.size(), listed.size());
    json pareto = json::array();
    for (std::size_t i = 0; i < listed.size(); ++i) {
        const TExplore_candidate& c = result.candidates[listed[i]];
        const json& shown = candidates[i];
        EXPECT_EQ(shown.at("ring"), request.rings[c.at.ring].name) << i;
        EXPECT_EQ(shown.at("material"), request.materials[c.at.material].name) << i;
        EXPECT_EQ(shown.at("volume_cm3").get<double>(), c.volume_cm3) << i;
        EXPECT_EQ(shown.at("core_loss_W").get<double>(), c.core_loss_W) << i;
        EXPECT_EQ(shown.at("copper_loss_W").get<double>(), c.copper_loss_W) << i;
        EXPECT_EQ(shown.at("total_loss_W").get<double>(), c.total_loss_W) << i;
        EXPECT_EQ(shown.at("temperature_C").get<double>(), c.temperature_C) << i;
        EXPECT_EQ(shown.at("efficiency_pct").get<double>(), c.efficiency_pct) << i;
        EXPECT_EQ(shown.at("w1").get<float>(), c.w1) << i;
        EXPECT_EQ(shown.at("windings").at(0).at("turns"), c.turns[0]) << i;
        EXPECT_EQ(shown.at("pareto"), c.pareto) << i;
        if (c.pareto) {
            pareto.push_back(i);
        }
    }
    EXPECT_EQ(output.at("pareto"), pareto);
    const json& rejected = output.at("rejected");
    EXPECT_EQ(rejected.size(), Explore_verdict_count - 1);
    for (std::size_t i = 1; i < Explore_verdict_count; ++i) {
        const auto verdict = static_cast<TExplore_verdict>(i);
        EXPECT_EQ(rejected.at(std::string(Explore_verdict_keyword(verdict))), result.tally.Count(verdict));
    }
}

TEST(ExploreOption, JsonEqualsTheExplorersResult)
{
    const TExplore_request request = Example_request();
    const TExplore_result result = Explore(request);
    ASSERT_FALSE(result.candidates.empty());
    Expect_same(Explore_json({"--example", "--explore", "--json"}), request, result,
                Listed_candidates(result, TRank_key::Volume, false));
    Expect_same(Explore_json({"--example", "--explore", "--json", "--rank", "loss", "--pareto-only"}), request, result,
                Listed_candidates(result, TRank_key::Total_loss, true));
}

// Two ferrites, two frequencies (with a point, written into F with the
// design's comma) and a temperature limit of the build setup.
TEST(ExploreOption, FerritesFrequenciesAndLimitAsGiven)
{
    TExplore_request request = Example_request();
    request.design.separator = ",";
    request.design.texts = Example_field_texts(",");
    request.materials = {*Shipped_catalog().Material("N87"), *Shipped_catalog().Material("3C95")};
    request.frequencies_kHz = {"45", "62,5"};
    request.setup.temperature_limit_C = 80;
    const TExplore_result result = Explore(request);
    const json output =
        Explore_json({"--example", "--separator", ",", "--explore", "--materials-set", "N87,3C95", "--frequencies",
                      "45,62.5", "--limit-C", "80", "--rank", "temperature", "--json"});
    Expect_same(output, request, result, Listed_candidates(result, TRank_key::Temperature, false));
    EXPECT_EQ(result.tally.combinations, 2 * 2 * request.rings.size());
    for (const json& candidate : output.at("candidates")) {
        EXPECT_LE(candidate.at("temperature_C").get<double>(), 80);
    }
}

// A design file keeps the window's build setup; --explore on it checks every
// pair with that setup, and the setup options given with it change only what
// they name.
TEST(ExploreOption, AnOpenedFilesSetupIsTheRunsWithTheOptionsLaidOver)
{
    const TTemporary_folder folder;
    const std::string file = folder / "warm.ostrelta";
    ASSERT_EQ(Calc({"--example", "--ambient", "60", "--limit-C", "80", "--save", file}).exit_status, 0);
    const std::vector<std::string> two_ferrites{"--explore", "--materials-set", "N87,3C95", "--json"};
    const auto with = [&two_ferrites](std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), two_ferrites.begin(), two_ferrites.end());
        return Explore_json(arguments);
    };
    const json opened = with({"--design", file});
    EXPECT_EQ(opened, with({"--example", "--ambient", "60", "--limit-C", "80"}));
    EXPECT_NE(opened, with({"--example"})) << "the file's setup takes part";
    EXPECT_EQ(with({"--design", file, "--limit-C", "100"}), with({"--example", "--ambient", "60"}));
}

TEST(ExploreOption, PlainTableListsTheCandidatesAndTheReasons)
{
    const TProcess_result run = Calc({"--lang", "en", "--example", "--explore", "--pareto-only"});
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_NE(run.out.find("Pareto"), std::string::npos);
    EXPECT_NE(run.out.find("Pairs checked: 24248"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("an output is more than 5 % off: "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("calculation error: "), std::string::npos) << run.out;
}

TEST(ExploreOption, InputRejectedOnEveryPairEndsAsRejected)
{
    const TProcess_result run = Calc({"--example", "--explore", "--json", "U_supply=1"});
    EXPECT_EQ(run.exit_status, 2) << run.err;
    const json output = json::parse(run.out);
    EXPECT_TRUE(output.at("candidates").empty());
    EXPECT_FALSE(output.at("rejection").get<std::string>().empty());
}

struct TMistake_case {
    std::vector<std::string> arguments;
    TCli_text text;
};

class ExploreMistake : public ::testing::TestWithParam<TMistake_case> {};

TEST_P(ExploreMistake, IsAUsageErrorWithItsMessage)
{
    const TMistake_case& c = GetParam();
    std::vector<std::string> arguments{"--lang", "en"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const TProcess_result run = Calc(arguments);
    EXPECT_EQ(run.exit_status, 64);
    EXPECT_TRUE(run.out.empty()) << run.out;
    const TLanguage_scope english(TLanguage::English);
    EXPECT_EQ(run.err.rfind("ostrelta-calc: " + std::string(Cli_text(c.text)), 0), 0U) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Options, ExploreMistake,
    ::testing::Values(TMistake_case{{"--explore", "--rank", "size"}, TCli_text::Explore_bad_rank},
                      TMistake_case{{"--explore", "--frequencies", "50,,100"}, TCli_text::Explore_bad_frequencies},
                      TMistake_case{{"--explore", "--frequencies", "0"}, TCli_text::Explore_bad_frequencies},
                      TMistake_case{{"--explore", "--frequencies", "1e3"}, TCli_text::Explore_bad_frequencies},
                      TMistake_case{{"--explore", "--materials-set", "N87,"}, TCli_text::Explore_bad_materials},
                      TMistake_case{{"--explore", "--materials-set", "N88x"}, TCli_text::Unknown_material},
                      TMistake_case{{"--pareto-only"}, TCli_text::Explore_only},
                      TMistake_case{{"--find-core", "--rank", "loss"}, TCli_text::Explore_only},
                      TMistake_case{{"--explore", "--find-core"}, TCli_text::Options_conflict},
                      TMistake_case{{"--explore", "--batch"}, TCli_text::Options_conflict},
                      TMistake_case{{"--explore", "--core", "T 40/24/16"}, TCli_text::Options_conflict},
                      TMistake_case{{"--explore", "--material", "N87"}, TCli_text::Options_conflict},
                      TMistake_case{{"--explore", "--save", "x.ostrelta"}, TCli_text::Options_conflict}));

// An unknown ferrite of the set is named, with the nearest names.
TEST(ExploreMistakeText, NamesTheUnknownFerrite)
{
    const TProcess_result unknown = Calc({"--lang", "en", "--explore", "--materials-set", "N87,N88x"});
    EXPECT_EQ(unknown.exit_status, 64);
    EXPECT_NE(unknown.err.find("N88x; "), std::string::npos) << unknown.err;
}

TEST(ExploreOption, BuildSetupOptionsGoWithIt)
{
    const auto parsed = Parse_command_line({"--explore", "--ambient", "25", "--limit-C", "90"}, ".");
    ASSERT_TRUE(std::holds_alternative<TCommand_line>(parsed));
    const TCommand_line& command = std::get<TCommand_line>(parsed);
    EXPECT_EQ(command.action, TCli_action::Explore);
    EXPECT_EQ(command.build_setup.ambient_C, 25);
    EXPECT_EQ(command.build_setup.temperature_limit_C, 90);
    EXPECT_FALSE(command.explore.materials);
    const auto all = Parse_command_line({"--explore", "--materials-set", "N87", "--materials-set", "all"}, ".");
    ASSERT_TRUE(std::holds_alternative<TCommand_line>(all));
    EXPECT_FALSE(std::get<TCommand_line>(all).explore.materials);
}

}  // namespace
}  // namespace ostrelta::testing
