// ostrelta-calc --build, through its process: the build check's object in
// the JSON output and its section in the plain one, equal to what the build
// layer computes, and the setup's options with their mistakes.

#include "shared/language_scope.h"
#include "shared/process_runner.h"

#include "build/build_check.h"
#include "catalog/catalog.h"
#include "catalog/shipped_catalog.h"
#include "cli/cli_texts.h"
#include "design/temporary_folder.h"
#include "evaluation/evaluate_design.h"
#include "input/field_texts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace ostrelta::testing {
namespace {

using json = nlohmann::json;

TProcess_result Calc(const std::vector<std::string>& arguments)
{
    return Run_process(OSTRELTA_CALC_PATH, arguments, {}, {"LC_ALL=C", "XDG_DATA_HOME=/nonexistent"});
}

json Build_object(const std::vector<std::string>& arguments)
{
    const TProcess_result run = Calc(arguments);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    return json::parse(run.out).at("build");
}

// The worked example in N87, as the window would have it.
TDesign Example_in_N87()
{
    TDesign design;
    design.texts = Example_field_texts(".");
    const TFerrite_material* n87 = Shipped_catalog().Material("N87");
    EXPECT_NE(n87, nullptr);
    design.texts[static_cast<std::size_t>(Field_index(TInput_field::B_sat))] = n87->B_sat_text;
    design.texts[static_cast<std::size_t>(Field_index(TInput_field::mu_eff))] = n87->mu_initial_text;
    return design;
}

TEST(BuildOption, TheJsonObjectHoldsTheBuildLayersFigures)
{
    const json build = Build_object({"--example", "--material", "N87", "--build", "--json"});
    for (const char* key :
         {"fits", "remaining_hole_mm", "copper_fill", "windings", "outputs", "core_loss_W", "copper_loss_W",
          "surface_cm2", "temperature_C", "temperature_rise_K", "converged", "efficiency_pct", "warnings"}) {
        EXPECT_TRUE(build.contains(key)) << key;
    }
    for (const char* key : {"name", "turns", "wire_mm", "wire_overall_mm", "layers", "turns_per_layer", "length_m",
                            "R_dc_20C_ohm", "I_rms_A", "R_ac_factor", "loss_W"}) {
        EXPECT_TRUE(build["windings"][0].contains(key)) << key;
    }
    for (const char* key : {"U_nominal_supply_V", "U_raised_supply_V", "deviation_pct", "best_turns"}) {
        EXPECT_TRUE(build["outputs"][0].contains(key)) << key;
    }

    const TDesign design = Example_in_N87();
    const TDesign_report report = Evaluate_design(design);
    TBuild_setup setup;
    setup.material = "N87";
    const TBuild_report expected =
        Build_check(*Build_design_of(design, report), setup, Shipped_catalog().Material("N87"));
    EXPECT_EQ(build["fits"], expected.fits);
    EXPECT_EQ(build["windings"].size(), expected.windings.size());
    EXPECT_EQ(build["core_loss_W"].get<double>(), *expected.core_loss_W);
    EXPECT_EQ(build["copper_loss_W"].get<double>(), *expected.copper_loss_W);
    EXPECT_EQ(build["temperature_C"].get<double>(), *expected.temperature_C);
    EXPECT_EQ(build["efficiency_pct"].get<double>(), *expected.efficiency_pct);
    EXPECT_EQ(build["warnings"].size(), expected.warnings.size());
}

TEST(BuildOption, WithoutAFerriteTheCoreLossIsUnknownNotZero)
{
    const json build = Build_object({"--example", "--build", "--json"});
    EXPECT_TRUE(build["checked"].get<bool>());
    EXPECT_TRUE(build["core_loss_W"].is_null());
    EXPECT_TRUE(build["efficiency_pct"].is_null());
    EXPECT_GT(build["copper_loss_W"].get<double>(), 0);
}

TEST(BuildOption, AWarmerAmbientGivesAWarmerTransformer)
{
    const json usual = Build_object({"--example", "--material", "N87", "--build", "--json"});
    const json warmer = Build_object({"--example", "--material", "N87", "--ambient", "60", "--json"});
    EXPECT_GT(warmer["temperature_C"].get<double>(), usual["temperature_C"].get<double>() + 15);
}

// A design file keeps the window's build setup; --build on it checks with
// that setup, and the setup options given with it change only what they name.
TEST(BuildOption, AnOpenedFilesSetupIsTheRunsWithTheOptionsLaidOver)
{
    const TTemporary_folder folder;
    const std::string file = folder / "warm.ostrelta";
    ASSERT_EQ(Calc({"--example", "--material", "N87", "--ambient", "60", "--grade", "1", "--save", file}).exit_status,
              0);
    const json saved_setup =
        Build_object({"--example", "--material", "N87", "--ambient", "60", "--grade", "1", "--json"});
    const json opened = Build_object({"--design", file, "--build", "--json"});
    EXPECT_EQ(opened, saved_setup);
    EXPECT_TRUE(opened["core_loss_W"].is_number()) << "the file's ferrite takes part";

    // --grade 2 alone: the ambient of 60 °C and the ferrite stay the file's.
    const json grade_2 = Build_object({"--design", file, "--grade", "2", "--json"});
    EXPECT_EQ(grade_2, Build_object({"--example", "--material", "N87", "--ambient", "60", "--json"}));
}

TEST(BuildOption, AFerriteTheCatalogueLacksIsSaidAndItsLossUnknown)
{
    const TTemporary_folder folder;
    const std::string file = folder / "gone.ostrelta";
    ASSERT_EQ(Calc({"--example", "--material", "N87", "--build", "--save", file}).exit_status, 0);
    std::string text;
    {
        std::ifstream in(file);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::string named = "\"material\": \"N87\"";
    const std::size_t at = text.find(named);
    ASSERT_NE(at, std::string::npos) << text;
    text.replace(at, named.size(), "\"material\": \"Ferrite\\u0007X\"");
    std::ofstream(file, std::ios::trunc) << text;

    const TProcess_result run = Calc({"--design", file, "--build", "--json"});
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_NE(run.err.find("\\u0007"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\a'), std::string::npos) << "no control character reaches the message";
    EXPECT_TRUE(json::parse(run.out).at("build").at("core_loss_W").is_null());
}

// --core and --material name their parts in the saved file and the report
// while no assignment types over the fields they filled; --build puts the
// build check's section into the report.
struct TParts_case {
    const char* name;
    std::vector<std::string> arguments;
    const char* core;      // nullptr: not named
    const char* material;  // nullptr: not named
    friend void PrintTo(const TParts_case& c, std::ostream* os) { *os << c.name; }
};

class PickedParts : public ::testing::TestWithParam<TParts_case> {};

TEST_P(PickedParts, AreNamedInTheFileAndTheReport)
{
    const TParts_case& c = GetParam();
    const TTemporary_folder folder;
    const std::string file = folder / "parts.ostrelta";
    const std::string report = folder / "parts.md";
    std::vector<std::string> arguments = {"--lang", "en", "--example", "--save", file, "--report", report};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const TProcess_result run = Calc(arguments);
    ASSERT_EQ(run.exit_status, 0) << run.err;

    std::ifstream saved_in(file);
    const json saved = json::parse(saved_in);
    std::ifstream report_in(report);
    const std::string markdown(std::istreambuf_iterator<char>(report_in), {});
    if (c.core != nullptr) {
        EXPECT_EQ(saved.value("core_name", ""), c.core);
        EXPECT_NE(markdown.find(std::string("Ring ") + c.core), std::string::npos) << markdown;
    } else {
        EXPECT_FALSE(saved.contains("core_name"));
        EXPECT_EQ(markdown.find("Ring "), std::string::npos) << markdown;
    }
    if (c.material != nullptr) {
        EXPECT_EQ(saved.value("material_name", ""), c.material);
    } else {
        EXPECT_FALSE(saved.contains("material_name"));
    }
    const bool with_build = std::find(c.arguments.begin(), c.arguments.end(), "--build") != c.arguments.end();
    EXPECT_EQ(markdown.find("Build, losses and heat") != std::string::npos, with_build) << markdown;
}

INSTANTIATE_TEST_SUITE_P(
    Cli, PickedParts,
    ::testing::Values(
        TParts_case{"ring_and_ferrite", {"--core", "T 40/24/16", "--material", "N87"}, "T 40/24/16", "N87"},
        TParts_case{"with_build", {"--core", "T 40/24/16", "--material", "N87", "--build"}, "T 40/24/16", "N87"},
        TParts_case{"height_typed_over", {"--core", "T 40/24/16", "--material", "N87", "h_height=20"}, nullptr, "N87"},
        TParts_case{
            "mu_typed_over", {"--core", "T 40/24/16", "--material", "N87", "mu_eff=3000"}, "T 40/24/16", nullptr},
        TParts_case{"none", {}, nullptr, nullptr}),
    [](const ::testing::TestParamInfo<TParts_case>& info) { return std::string(info.param.name); });

TEST(BuildOption, ADesignEndingInAnErrorIsNotChecked)
{
    const TProcess_result run = Calc({"--example", "F_kHz=20", "--build", "--json"});
    EXPECT_FALSE(json::parse(run.out).at("build").at("checked").get<bool>());
}

TEST(BuildOption, ThePlainOutputEndsWithTheSection)
{
    const TProcess_result run = Calc({"--example", "--material", "N87", "--build", "--lang", "en"});
    EXPECT_EQ(run.exit_status, 0) << run.err;
    const TLanguage_scope english(TLanguage::English);
    EXPECT_NE(run.out.find(std::string(Cli_text(TCli_text::Build_heading))), std::string::npos);
    EXPECT_NE(run.out.find(std::string(Cli_text(TCli_text::Build_temperature))), std::string::npos);
}

struct TSetup_mistake_case {
    const char* name;
    std::vector<std::string> arguments;
};

class BuildSetupMistake : public ::testing::TestWithParam<TSetup_mistake_case> {};

TEST_P(BuildSetupMistake, IsAUsageError)
{
    std::vector<std::string> arguments{"--example"};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const TProcess_result run = Calc(arguments);
    EXPECT_EQ(run.exit_status, 64);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find("ostrelta-calc"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Cases, BuildSetupMistake,
                         ::testing::Values(TSetup_mistake_case{"GradeThree", {"--grade", "3"}},
                                           TSetup_mistake_case{"NoSuchOutput", {"--rectifier", "6=bridge"}},
                                           TSetup_mistake_case{"UnknownRectifier", {"--rectifier", "1=half-wave"}},
                                           TSetup_mistake_case{"RectifierWithoutOutput", {"--rectifier", "bridge"}},
                                           TSetup_mistake_case{"AmbientNotANumber", {"--ambient", "warm"}},
                                           TSetup_mistake_case{"AmbientBeyondReason", {"--ambient", "1e9"}},
                                           TSetup_mistake_case{"NegativeDiodeDrop", {"--diode-drop", "-0.7"}},
                                           TSetup_mistake_case{"LimitNotANumber", {"--limit-C", "nan"}},
                                           TSetup_mistake_case{"BuildWithBatch", {"--build", "--batch"}},
                                           TSetup_mistake_case{"BuildWithFinder", {"--build", "--find-core"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrelta::testing
