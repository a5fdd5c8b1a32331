// Design files of format version 2: the build setup and the names of the
// parts picked are written and read back whole; a version 1 file opens with
// the default setup and no names; a bad value among them is refused with
// one message naming the file, the member and its line.

#include "design/design_document.h"
#include "design/design_file.h"
#include "design/design_texts.h"
#include "design/same_design.h"
#include "sample_designs.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace ostrelta::testing {
namespace {

// Every expected error message is built from this name, so it must match the name given to the
// in-memory readers.
constexpr std::string_view File_name = "t2.ostrelta";

// Sets the material, a negative fractional ambient, a grade, a limit and two outputs, so that a
// reader which dropped any of them would fail the equality checks. Output 1 gets the only 0.45 V
// drop, so a search for that drop finds output 1; output 4 keeps a zero drop.
TBuild_setup Custom_setup()
{
    TBuild_setup setup;
    setup.material = "N87";
    setup.ambient_C = -12.5;
    setup.grade = TEnamel_grade::Grade_1;
    setup.temperature_limit_C = 125;
    setup.outputs[1] = {TRectifier::Centre_tap, 0.45};
    setup.outputs[4] = {TRectifier::Bridge, 0};
    return setup;
}

// PrintTo prints only the case name, so a failure names the case and not the bytes of the whole
// design.
struct TSaved_case {
    const char* name;
    TSaved_design saved;
    friend void PrintTo(const TSaved_case& c, std::ostream* os) { *os << c.name; }
};

class SavedDesignRoundTrip : public ::testing::TestWithParam<TSaved_case> {};

// Writes to a real file whose name is not ASCII and reads it back. It then compares the design,
// the build setup, the part names and the regenerated text.
TEST_P(SavedDesignRoundTrip, ReadsBackTheSetupAndTheNames)
{
    const TSaved_design& saved = GetParam().saved;
    const TTemporary_folder folder;
    const auto path = folder / "проект.ostrelta";
    // A written file yields nullopt; asserting here stops the test before it reads a file that was
    // never written.
    ASSERT_EQ(Write_design_file(path, saved), std::nullopt);
    const auto read = Read_saved_design_file(path);
    // The message is streamed only when the assertion fails, that is when read holds the
    // TFile_error.
    ASSERT_TRUE(std::holds_alternative<TSaved_design>(read)) << std::get<TFile_error>(read).message;
    const TSaved_design& opened = std::get<TSaved_design>(read);
    EXPECT_TRUE(Is_same_design(opened.design, saved.design));
    EXPECT_EQ(opened.build, saved.build);
    EXPECT_EQ(opened.parts, saved.parts);
    // Also requires the text written from the opened design to match the text written from the
    // saved one.
    EXPECT_EQ(Design_document_text(opened), Design_document_text(saved));
}

// Ambient 250 and limit -60 sit just inside the bounds that the bad cases refuse at 251 and -61,
// so this case pins the accepted edges. It also sets a surface, which the other cases leave unset.
TSaved_design Manual_with_surface()
{
    // The two empty braces give the default build setup and no part names.
    TSaved_design saved{Example_design(Manual_core_texts, TCore_entry_mode::Manual), {}, {}};
    saved.build.surface_cm2 = 41.25;
    saved.build.ambient_C = 250;
    saved.build.temperature_limit_C = -60;
    saved.build.outputs[0].diode_drop_V = 10;
    return saved;
}

// Each case name becomes the test name, so each name must be unique and a valid identifier. The
// named cases cover a ring name with no material name and names that contain non-ASCII signs.
INSTANTIATE_TEST_SUITE_P(
    Cases, SavedDesignRoundTrip,
    ::testing::Values(TSaved_case{"Defaults", {Example_design(), {}, {}}},
                      TSaved_case{"CustomSetup", {Example_design(), Custom_setup(), {}}},
                      TSaved_case{"RingNamed", {Example_design(), {}, {"T 40/24/16", std::nullopt}}},
                      TSaved_case{"BothNamed", {Example_design(), Custom_setup(), {"R 40 × 24 × 16 «эпкос»", "N87"}}},
                      TSaved_case{"ManualWithSurfaceAndBounds", Manual_with_surface()}),
    [](const auto& info) { return std::string(info.param.name); });

// A plain design is written as a saved design with the default setup and empty names. Empty names
// are left out rather than written as null.
TEST(SavedDesign, APlainDesignIsWrittenWithTheDefaultSetupAndNoNames)
{
    const std::string text = Design_document_text(Example_design());
    EXPECT_EQ(text, Design_document_text(TSaved_design{Example_design(), {}, {}}));
    // The search depends on the exact layout: two spaces before top-level members, four inside
    // "build", and the ambient written as 40.0 with a decimal.
    EXPECT_NE(text.find("\"build\": {\n    \"material\": null,\n    \"ambient_C\": 40.0,"), std::string::npos) << text;
    EXPECT_EQ(text.find("core_name"), std::string::npos);
}

// The example as version 1 wrote it: no build setup, no names.
std::string Version_1_text()
{
    // With no names written, "build" directly follows the design's own members, so everything from
    // the comma before it is the version 2 addition.
    std::string text = Design_document_text(Example_design());
    const std::size_t build = text.find(",\n  \"build\"");
    // Closes the object that the cut left open.
    text = text.substr(0, build) + "\n}\n";
    // Replaces the 12 characters of "version": 2 with the same length text for version 1.
    text.replace(text.find("\"version\": 2"), 12, "\"version\": 1");
    return text;
}

TEST(SavedDesign, AVersion1FileOpensUnchangedWithTheDefaults)
{
    // Reads from text rather than from a file; the file name only enters the messages.
    const auto read = Read_saved_design_document(Version_1_text(), File_name);
    ASSERT_TRUE(std::holds_alternative<TSaved_design>(read)) << std::get<TFile_error>(read).message;
    const TSaved_design& opened = std::get<TSaved_design>(read);
    EXPECT_TRUE(Is_same_design(opened.design, Example_design()));
    EXPECT_EQ(opened.build, TBuild_setup{});
    EXPECT_EQ(opened.parts, TPart_names{});
}

// Only ambient_C and material_name are given. Every other setting must equal a default
// TBuild_setup, and the core name stays absent.
TEST(SavedDesign, LeftOutSettingsKeepTheirDefaults)
{
    std::string text = Version_1_text();
    // rfind finds the object's final closing brace. The text still says version 1, yet the added
    // members are read.
    text.replace(text.rfind("\n}"), 2, ",\n  \"build\": {\"ambient_C\": 25},\n  \"material_name\": \"3C90\"\n}");
    const auto read = Read_saved_design_document(text, File_name);
    ASSERT_TRUE(std::holds_alternative<TSaved_design>(read)) << std::get<TFile_error>(read).message;
    TBuild_setup expected;
    expected.ambient_C = 25;
    EXPECT_EQ(std::get<TSaved_design>(read).build, expected);
    EXPECT_EQ(std::get<TSaved_design>(read).parts.material, "3C90");
}

// ---- Bad values ---------------------------------------------------------------

struct TBad_member_case {
    const char* name;
    // Only the first match is replaced, so the piece must be unique enough to hit the intended
    // member.
    std::string from;  // a piece of the written example with a custom setup
    std::string to;
    // Filled with the member and then the line by Design_text_with.
    TDesign_text reason;
    // The path the reader reports, such as "build.outputs[1].rectifier", or a bare key for a
    // duplicate.
    std::string member;
    // The 1-based line in the edited text. A case that moves a member, as BuildNotObject moves
    // "build" above "material_name", expects the member's new line.
    int line;
    friend void PrintTo(const TBad_member_case& c, std::ostream* os) { *os << c.name; }
};

class BadBuildMember : public ::testing::TestWithParam<TBad_member_case> {};

TEST_P(BadBuildMember, IsRefusedWithTheMemberAndItsLine)
{
    const TBad_member_case& c = GetParam();
    // The custom setup and both names make every line listed in the comment below exist at its
    // stated number.
    std::string text = Design_document_text(TSaved_design{Example_design(), Custom_setup(), {"T 40/24/16", "N87"}});
    const std::size_t at = text.find(c.from);
    // A piece that is not found would otherwise make replace throw.
    ASSERT_NE(at, std::string::npos) << c.from << "\n" << text;
    text.replace(at, c.from.size(), c.to);
    const auto read = Read_saved_design_document(text, File_name);
    ASSERT_TRUE(std::holds_alternative<TFile_error>(read)) << c.name;
    const std::string reason = Design_text_with(c.reason, c.member, std::to_string(c.line));
    // The whole message must match: the open-failed text, the file name and the reason.
    EXPECT_EQ(std::get<TFile_error>(read).message,
              File_error(Design_text(TDesign_text::Open_failed), File_name, reason).message);
    // The plain reader refuses the same file alike.
    EXPECT_TRUE(std::holds_alternative<TFile_error>(Read_design_document(text, File_name)));
}

// The example's lines: 1 "{", 2-6 format to separator, 7 "fields" to 29 "},",
// 30 core_name, 31 material_name, 32 "build": {, 33 material, 34 ambient_C,
// 35 enamel_grade, 36 temperature_limit_C, 37 surface_cm2, 38 "outputs": [,
// 39 {, 40 rectifier, 41 diode_drop_V, 42 }, 43 { (the second output),
// 44 rectifier, 45 diode_drop_V ... A key twice in "build" itself is found
// with the other keys written twice, without a line.
// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBuildMember,
    ::testing::Values(
        TBad_member_case{"CoreNameNotText", "\"core_name\": \"T 40/24/16\"", "\"core_name\": 40", TDesign_text::Part_name_bad, "core_name", 30},
        TBad_member_case{"MaterialNameEmpty", "\"material_name\": \"N87\"", "\"material_name\": \"\"", TDesign_text::Part_name_bad, "material_name", 31},
        TBad_member_case{"BuildNotObject", "\"material_name\": \"N87\",\n  \"build\": {", "\"build\": 7,\n  \"material_name\": {", TDesign_text::Build_not_object, "build", 31},
        TBad_member_case{"UnknownSetting", "\"ambient_C\": -12.5", "\"ambient\": -12.5", TDesign_text::Build_unknown_key, "build.ambient", 34},
        TBad_member_case{"SettingTwice", "\"ambient_C\": -12.5", "\"ambient_C\": -12.5, \"ambient_C\": 20", TDesign_text::Duplicate_key, "ambient_C", 34},
        TBad_member_case{"OutputSettingTwice", "\"diode_drop_V\": 0.45", "\"diode_drop_V\": 0.45, \"diode_drop_V\": 1", TDesign_text::Build_duplicate_key, "diode_drop_V", 45},
        TBad_member_case{"MaterialNumber", "\"material\": \"N87\"", "\"material\": 87", TDesign_text::Build_material_bad, "build.material", 33},
        TBad_member_case{"AmbientTooHot", "\"ambient_C\": -12.5", "\"ambient_C\": 251", TDesign_text::Build_temperature_bad, "build.ambient_C", 34},
        TBad_member_case{"AmbientText", "\"ambient_C\": -12.5", "\"ambient_C\": \"20\"", TDesign_text::Build_temperature_bad, "build.ambient_C", 34},
        TBad_member_case{"LimitTooCold", "\"temperature_limit_C\": 125.0", "\"temperature_limit_C\": -61", TDesign_text::Build_temperature_bad, "build.temperature_limit_C", 36},
        TBad_member_case{"GradeThree", "\"enamel_grade\": 1", "\"enamel_grade\": 3", TDesign_text::Build_grade_bad, "build.enamel_grade", 35},
        TBad_member_case{"GradeFraction", "\"enamel_grade\": 1", "\"enamel_grade\": 1.5", TDesign_text::Build_grade_bad, "build.enamel_grade", 35},
        TBad_member_case{"SurfaceZero", "\"surface_cm2\": null", "\"surface_cm2\": 0", TDesign_text::Build_surface_bad, "build.surface_cm2", 37},
        TBad_member_case{"OutputsShort", "\"outputs\": [\n      {", "\"outputs\": [\n      {}, {}, {}, {}, {}, {", TDesign_text::Build_outputs_bad, "build.outputs", 38},
        TBad_member_case{"OutputNotObject", "\"outputs\": [\n      {\n        \"rectifier\": \"bridge\",\n        \"diode_drop_V\": 0.7\n      },", "\"outputs\": [\n      7,", TDesign_text::Build_not_object, "build.outputs[0]", 39},
        TBad_member_case{"UnknownRectifier", "\"rectifier\": \"centre-tap\"", "\"rectifier\": \"half-wave\"", TDesign_text::Build_rectifier_bad, "build.outputs[1].rectifier", 44},
        TBad_member_case{"NegativeDrop", "\"diode_drop_V\": 0.45", "\"diode_drop_V\": -0.1", TDesign_text::Build_drop_bad, "build.outputs[1].diode_drop_V", 45},
        TBad_member_case{"UnknownOutputSetting", "\"diode_drop_V\": 0.45", "\"diode_drop\": 0.45", TDesign_text::Build_unknown_key, "build.outputs[1].diode_drop", 45}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace ostrelta::testing
