// The report's section of the build check: the conditions, the groups of
// results with the estimates marked, the warnings, the drawing of the wound
// ring, and the parts picked named with the inputs.

#include "shared/count_pieces.h"

#include "base/markup_escape.h"
#include "build/build_check.h"
#include "catalog/shipped_catalog.h"
#include "design/build_sheet.h"
#include "design/design_texts.h"
#include "design/report_content.h"
#include "design/report_html.h"
#include "design/report_markdown.h"
#include "sample_designs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace ostrelta::testing {
namespace {

// Copies the text into a std::string so it can be compared with and joined to strings.
std::string Text(TDesign_text id)
{
    return std::string(Design_text(id));
}

// The worked example in N87, its build check and the facts that carry it.
struct TChecked_example {
    // The design is declared before the report, so it is initialised first and the report's
    // default initialiser can evaluate it.
    TDesign design = Example_design();
    TDesign_report report = Evaluate_design(design);
    TBuild_setup setup;
    TReport_facts facts{"2024-05-17", "9.8.7", {}};

    // Passing a null material leaves the setup's material unset and gives no ferrite to the check.
    // The frequency is written into the design's text before it is evaluated again.
    explicit TChecked_example(const char* material = "N87", const char* F_kHz = "50")
    {
        design.texts[static_cast<std::size_t>(Field_index(TInput_field::F_kHz))] = F_kHz;
        // Without this the report would still reflect the frequency text from before the change.
        report = Evaluate_design(design);
        if (material != nullptr) {
            setup.material = material;
        }
        const TFerrite_material* ferrite = material ? Shipped_catalog().Material(material) : nullptr;
        const auto built = Build_design_of(design, report);
        EXPECT_TRUE(built.has_value());
        facts.build = TReport_build{Build_check(*built, setup, ferrite), setup};
        // The part names are the same whatever material is passed.
        facts.parts = {"К40×25×11", "N87"};
    }
};

// Returns the first group whose heading matches, or nullptr; callers assert on it before
// dereferencing.
const TSheet_group* Group(const TBuild_sheet& sheet, TDesign_text heading)
{
    const auto found = std::find_if(sheet.groups.begin(), sheet.groups.end(),
                                    [&](const TSheet_group& group) { return group.heading == Text(heading); });
    return found == sheet.groups.end() ? nullptr : &*found;
}

// A line with no value yields an empty string, while a missing caption yields "(none)", so tests
// can tell a blank line from an absent one.
std::string Value(const TSheet_group& group, const std::string& caption)
{
    for (const TReport_line& line : group.lines) {
        if (line.caption == caption) {
            return line.value.value_or("");
        }
    }
    return "(none)";
}

TEST(BuildSheet, GroupsTheResultsAndMarksTheEstimates)
{
    const TChecked_example example;
    const TBuild_report& build = example.facts.build->report;
    const TBuild_sheet sheet =
        Build_sheet(build, example.setup, example.report.accepted->input, example.design.separator);
    ASSERT_TRUE(sheet.checked);
    // The four groups are ring, outputs, losses and heat, in whatever order the sheet gives them.
    ASSERT_EQ(sheet.groups.size(), 4u);
    const TSheet_group* ring = Group(sheet, TDesign_text::Build_group_ring);
    const TSheet_group* outputs = Group(sheet, TDesign_text::Build_group_outputs);
    const TSheet_group* losses = Group(sheet, TDesign_text::Build_group_losses);
    const TSheet_group* heat = Group(sheet, TDesign_text::Build_group_heat);
    ASSERT_TRUE(ring && outputs && losses && heat);
    EXPECT_EQ(Value(*ring, Text(TDesign_text::Build_fits)), Text(TDesign_text::Build_yes));
    EXPECT_EQ(Value(*ring, Text(TDesign_text::Build_remaining_hole)),
              Build_number_text(build.remaining_hole_mm, 2, ","));
    // One line per winding in each of the winding's and the losses' groups,
    // one per loaded output.
    EXPECT_EQ(ring->lines.size(), 3 + build.windings.size());
    EXPECT_EQ(outputs->lines.size(), 5u);
    EXPECT_EQ(losses->lines.size(), 3 + build.windings.size());
    // The core loss and the rise are estimates with their uncertainty.
    EXPECT_EQ(Value(*losses, Text(TDesign_text::Build_core_loss)),
              Design_text_with(TDesign_text::Build_estimate, Build_number_text(*build.core_loss_W, 2, ","), "30"));
    EXPECT_EQ(
        Value(*heat, Text(TDesign_text::Build_rise)),
        Design_text_with(TDesign_text::Build_estimate, Build_number_text(*build.temperature_rise_K, 1, ","), "25"));
    // The resulting temperature carries only the "≈ " mark and one decimal, not the estimate text.
    EXPECT_EQ(Value(*heat, Text(TDesign_text::Build_temperature)),
              "≈ " + Build_number_text(*build.temperature_C, 1, ","));
    EXPECT_EQ(sheet.warnings.size(), build.warnings.size());
    EXPECT_FALSE(sheet.estimate_note.empty());
    EXPECT_TRUE(sheet.drawing_svg.starts_with("<svg"));
}

TEST(BuildSheet, AsTypedTheCoreLossIsUnknownAndNoEstimate)
{
    // With no material the check has no loss data, so the loss shows as unknown and the setup line
    // says the material was typed.
    const TChecked_example example(nullptr);
    const TBuild_sheet sheet = Build_sheet(example.facts.build->report, example.setup, example.report.accepted->input,
                                           example.design.separator);
    const TSheet_group* losses = Group(sheet, TDesign_text::Build_group_losses);
    ASSERT_TRUE(losses);
    EXPECT_EQ(Value(*losses, Text(TDesign_text::Build_core_loss)), Text(TDesign_text::Build_unknown));
    EXPECT_NE(sheet.setup_line.find(Text(TDesign_text::Build_material_typed)), std::string::npos);
}

TEST(BuildSheet, ManualModeHasNoDrawingAndNoHole)
{
    TDesign design = Example_design(Manual_core_texts, TCore_entry_mode::Manual);
    const TDesign_report report = Evaluate_design(design);
    const auto built = Build_design_of(design, report);
    ASSERT_TRUE(built);
    const TBuild_setup setup;
    const TBuild_sheet sheet =
        Build_sheet(Build_check(*built, setup, nullptr), setup, report.accepted->input, design.separator);
    // In manual mode the sheet has a windings group instead of a ring group; it keeps the window
    // fill but has no remaining hole.
    const TSheet_group* windings = Group(sheet, TDesign_text::Build_group_windings);
    ASSERT_TRUE(windings);
    EXPECT_EQ(Value(*windings, Text(TDesign_text::Build_remaining_hole)), "(none)");
    EXPECT_NE(Value(*windings, Text(TDesign_text::Build_window_fill)), "(none)");
    EXPECT_TRUE(sheet.drawing_svg.empty());
}

struct TParts_case {
    TPart_names parts;
    std::string line;
};

TEST(PartsLine, NamesWhatWasPicked)
{
    // Either name may be missing; with both missing the line is empty.
    const TParts_case cases[] = {
        {{"T 40/24/16", "N87"}, "Кольцо T 40/24/16, феррит N87"},
        {{"T 40/24/16", std::nullopt}, "Кольцо T 40/24/16"},
        {{std::nullopt, "N87"}, "Феррит N87"},
        {{}, ""},
    };
    for (const TParts_case& c : cases) {
        EXPECT_EQ(Parts_line(c.parts), c.line);
    }
}

TEST(BuildReport, HtmlHasTheSectionLastWithTheRingDrawn)
{
    const TChecked_example example;
    const std::string html = Report_html(example.design, example.report, example.facts);
    // Two drawings in all, one of them the wound ring inside the build section.
    EXPECT_EQ(Count(html, "<svg"), 2u);
    const std::size_t section = html.find("<h2>" + Html_escaped(Text(TDesign_text::Build_heading)) + "</h2>");
    ASSERT_NE(section, std::string::npos);
    // The section must come after the results heading.
    EXPECT_GT(section, html.find(Html_escaped(Text(TDesign_text::Results_heading))));
    EXPECT_NE(html.find("<figure class=\"ring\">", section), std::string::npos);
    for (TDesign_text group : {TDesign_text::Build_group_ring, TDesign_text::Build_group_outputs,
                               TDesign_text::Build_group_losses, TDesign_text::Build_group_heat}) {
        EXPECT_NE(html.find("<h3>" + Html_escaped(Text(group)) + "</h3>", section), std::string::npos);
    }
    // The parts picked are named with the inputs, before the section.
    const std::size_t parts = html.find(Html_escaped(Parts_line(example.facts.parts)));
    // A parts line that was not found gives npos, which fails this comparison.
    EXPECT_LT(parts, section);
}

TEST(BuildReport, MarkdownHasTheSectionWithTheDrawingInline)
{
    const TChecked_example example;
    const std::string markdown = Report_markdown(example.design, example.report, example.facts);
    const std::size_t section = markdown.find("## " + Markdown_escaped(Text(TDesign_text::Build_heading)));
    ASSERT_NE(section, std::string::npos);
    // Markdown embeds both drawings inline as base64 SVG data rather than as separate files.
    EXPECT_EQ(Count(markdown, "](data:image/svg+xml;base64,"), 2u);
    EXPECT_NE(markdown.find("### " + Markdown_escaped(Text(TDesign_text::Build_group_heat)), section),
              std::string::npos);
    EXPECT_NE(markdown.find(Markdown_escaped(Parts_line(example.facts.parts))), std::string::npos);
}

TEST(BuildReport, NoSectionWithoutTheCheckOrWithoutResults)
{
    TChecked_example example;
    const std::string heading = Html_escaped(Text(TDesign_text::Build_heading));
    TReport_facts without = example.facts;
    // Without the build check the facts keep the parts but produce no section.
    without.build.reset();
    EXPECT_EQ(Report_html(example.design, example.report, without).find(heading), std::string::npos);
    // A design the calculation refuses has no results to build.
    TDesign refused = example.design;
    // An unparsable first input makes the calculation refuse the design, so there are no results
    // even though the facts still hold a check.
    refused.texts[0] = "x";
    EXPECT_EQ(Report_html(refused, Evaluate_design(refused), example.facts).find(heading), std::string::npos);
}

}  // namespace
}  // namespace ostrelta::testing
