// The report of a design, as HTML and as Markdown: well-formed and
// self-contained, with the converter, its schematic, the fields as typed and
// every result row, message and caption a window shows, all escaped.

#include "base/base_texts.h"
#include "base/markup_escape.h"
#include "build/build_check.h"
#include "calc/calc_texts.h"
#include "design/base64.h"
#include "design/design_texts.h"
#include "design/report_content.h"
#include "design/report_file.h"
#include "design/report_html.h"
#include "design/report_markdown.h"
#include "design/schematic.h"
#include "design/shown_rows.h"
#include "input/input_texts.h"
#include "sample_designs.h"
#include "shared/process_runner.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace ostrelta::testing {
namespace {

const TReport_facts Facts{"2024-05-17", "9.8.7", {}};

// The texts of a page's cells, paragraphs and headings, once a strict XML
// parser has found the page well-formed and self-contained; nothing when it
// has not (the reason is added as a failure).
std::optional<std::vector<std::string>> Checked_page_texts(const std::string& page, int drawings = 1)
{
    const TTemporary_folder folder;
    const auto path = folder / "report.html";
    Write_bytes(path, page);
    const TProcess_result checked = Run_process(
        OSTRELTA_PYTHON, {OSTRELTA_CHECK_REPORT_HTML, path.string(), "--drawings", std::to_string(drawings)});
    if (checked.exit_status != 0) {
        ADD_FAILURE() << "the page fails the check: " << checked.out << checked.err;
        return std::nullopt;
    }
    const std::string& output = checked.out;
    return nlohmann::json::parse(output).get<std::vector<std::string>>();
}

bool Holds(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The lines of every text, for the paragraphs that hold several.
std::vector<std::string> Lines(const std::vector<std::string>& texts)
{
    std::vector<std::string> lines;
    for (const std::string& text : texts) {
        std::size_t start = 0;
        for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
            lines.push_back(text.substr(start, end - start));
        }
        lines.push_back(text.substr(start));
    }
    return lines;
}

TDesign_text Converter_name(TConverter_topology topology)
{
    switch (topology) {
    case TConverter_topology::Bridge: return TDesign_text::Converter_full_bridge;
    case TConverter_topology::With_average_conclusion: return TDesign_text::Converter_centre_tapped;
    case TConverter_topology::Bridge_floor: break;
    }
    return TDesign_text::Converter_half_bridge;
}

// The fields a report shows: the electrical ones, the loads and the core
// fields of the design's core entry mode.
std::vector<TInput_field> Shown_fields(const TDesign& design)
{
    std::vector<TInput_field> fields;
    for (int i = 0; i < Field_index(TInput_field::D_outer); ++i) {
        fields.push_back(Field_at(i));
    }
    const auto& core = design.core_entry_mode == TCore_entry_mode::Toroidal ? Toroid_fields : Core_parameter_fields;
    fields.insert(fields.end(), core.begin(), core.end());
    return fields;
}

// Every message of the report, in the order raised.
std::vector<std::string> Messages(const TDesign_report& report)
{
    std::vector<std::string> messages;
    if (report.status == TReport_status::Rejected) {
        messages.push_back(report.rejection);
    }
    if (report.status == TReport_status::Silent) {
        messages.emplace_back(Design_text(TDesign_text::Silent_end));
    }
    if (report.outcome) {
        for (const TCalculation_message warning : report.outcome->warnings) {
            messages.emplace_back(Message_text(warning));
        }
        if (report.outcome->error) {
            messages.emplace_back(Message_text(*report.outcome->error));
        }
    }
    return messages;
}

std::size_t Position(const std::vector<std::string>& texts, const std::string& text)
{
    return static_cast<std::size_t>(std::find(texts.begin(), texts.end(), text) - texts.begin());
}

using TReport_case = std::tuple<TSample_design, TConverter_topology>;

class Report : public ::testing::TestWithParam<TReport_case> {
protected:
    void SetUp() override
    {
        design = std::get<0>(GetParam()).design;
        design.topology = std::get<1>(GetParam());
        report = Evaluate_design(design);
    }

    TDesign design;
    TDesign_report report;
};

TEST_P(Report, HtmlIsWellFormedSelfContainedAndHoldsWhatTheWindowShows)
{
    const std::string page = Report_html(design, report, Facts);
    const auto texts = Checked_page_texts(page);
    ASSERT_TRUE(texts.has_value());
    const std::vector<std::string> lines = Lines(*texts);

    EXPECT_TRUE(Holds(*texts, std::string(Design_text(TDesign_text::Report_title))));
    EXPECT_TRUE(Holds(lines, Design_text_with(TDesign_text::Report_date, Facts.date)));
    EXPECT_TRUE(Holds(lines, Design_text_with(TDesign_text::Report_program, Facts.program_version)));
    EXPECT_TRUE(Holds(*texts, std::string(Design_text(Converter_name(design.topology)))));
    EXPECT_NE(page.find(Schematic_svg(design.topology)), std::string::npos) << "the schematic inline";

    // The inputs and the results, each in its own part of the page.
    const std::size_t inputs_at = Position(*texts, std::string(Design_text(TDesign_text::Inputs_heading)));
    const std::size_t results_at = Position(*texts, std::string(Design_text(TDesign_text::Results_heading)));
    ASSERT_LT(inputs_at, results_at);
    ASSERT_LT(results_at, texts->size());
    const std::vector<std::string> inputs(texts->begin() + static_cast<std::ptrdiff_t>(inputs_at),
                                          texts->begin() + static_cast<std::ptrdiff_t>(results_at));
    const std::vector<std::string> results(texts->begin() + static_cast<std::ptrdiff_t>(results_at), texts->end());

    const TDesign_text mode_text =
        design.core_entry_mode == TCore_entry_mode::Toroidal ? TDesign_text::Core_toroidal : TDesign_text::Core_manual;
    EXPECT_TRUE(Holds(Lines(inputs), Design_text_with(TDesign_text::Core_entry_mode_label, Design_text(mode_text))));
    const std::vector<TInput_field> fields = Shown_fields(design);
    for (int i = 0; i < Field_count; ++i) {
        const TInput_field field = Field_at(i);
        const bool shown = std::find(fields.begin(), fields.end(), field) != fields.end();
        const std::size_t at = Position(inputs, std::string(Field_title(field)));
        ASSERT_EQ(at < inputs.size(), shown) << Field_name(field);
        if (shown) {
            ASSERT_LT(at + 1, inputs.size());
            EXPECT_EQ(inputs[at + 1], design.texts[static_cast<std::size_t>(i)]) << Field_name(field);
        }
    }

    // The messages in the order raised.
    std::size_t last = 0;
    for (const std::string& message : Messages(report)) {
        const std::size_t at = Position(results, message);
        ASSERT_LT(at, results.size()) << message;
        EXPECT_GE(at, last) << message;
        last = at;
    }

    // Every shown row: its caption, then its values, each in a cell after it.
    const std::vector<TShown_row> rows = Shown_rows(report);
    for (const TShown_row& row : rows) {
        const std::size_t at = Position(results, row.caption);
        ASSERT_LT(at, results.size()) << row.caption;
        for (std::size_t v = 0; v < row.values.size(); ++v) {
            const std::size_t value_at = row.row_spec->per_output ? at + 2 * (v + 1) : at + 1;
            ASSERT_LT(value_at, results.size());
            EXPECT_EQ(results[value_at], row.values[v]) << row.caption << " " << v;
        }
    }
    // Nothing a window would not show: no core rows for a core given by its
    // parameters, and no column of an output not in use.
    for (const TResult_row_spec& row_spec : Result_rows) {
        const bool row_shown =
            std::any_of(rows.begin(), rows.end(), [&](const auto& r) { return r.row_spec == &row_spec; });
        if (!row_shown) {
            EXPECT_FALSE(Holds(results, std::string(Calc_text(row_spec.caption)))) << row_spec.key;
        }
    }
    if (report.status == TReport_status::Ok) {
        const TResult_row_spec& turns = Result_rows[static_cast<std::size_t>(TResult_row::w2)];
        for (int k = 0; k < Output_count; ++k) {
            EXPECT_EQ(Holds(results, std::string(Calc_text(Output_caption(turns, k)))),
                      report.outcome->results.output_active[static_cast<std::size_t>(k)])
                << "output " << k + 1;
        }
    }
}

TEST_P(Report, MarkdownHoldsWhatTheWindowShows)
{
    const std::string markdown = Report_markdown(design, report, Facts);
    EXPECT_NE(markdown.find("# " + Markdown_escaped(Design_text(TDesign_text::Report_title)) + "\n"),
              std::string::npos);
    EXPECT_NE(markdown.find(Markdown_escaped(Design_text(Converter_name(design.topology)))), std::string::npos);
    EXPECT_NE(markdown.find("(data:image/svg+xml;base64," + Base64(Schematic_svg(design.topology)) + ")"),
              std::string::npos);
    EXPECT_NE(markdown.find(Facts.date), std::string::npos);
    EXPECT_NE(markdown.find(Facts.program_version), std::string::npos);
    for (const TInput_field field : Shown_fields(design)) {
        const std::string line = "| " + Markdown_escaped(Field_title(field)) + " | " +
                                 Markdown_escaped(design.texts[static_cast<std::size_t>(Field_index(field))]) + " |\n";
        EXPECT_NE(markdown.find(line), std::string::npos) << line;
    }
    for (const std::string& message : Messages(report)) {
        EXPECT_NE(markdown.find("\n" + Markdown_escaped(message) + "\n"), std::string::npos) << message;
    }
    for (const TShown_row& row : Shown_rows(report)) {
        EXPECT_NE(markdown.find(Markdown_escaped(row.caption)), std::string::npos) << row.caption;
        for (const std::string& value : row.values) {
            EXPECT_NE(markdown.find(" | " + Markdown_escaped(value) + " |\n"), std::string::npos) << value;
        }
    }
    // Every line of a table has its two cells.
    std::size_t start = 0;
    for (std::size_t end; (end = markdown.find('\n', start)) != std::string::npos; start = end + 1) {
        const std::string line = markdown.substr(start, end - start);
        if (line.rfind("| ", 0) == 0) {
            std::size_t cells = 0;
            for (std::size_t i = 0; i < line.size(); ++i) {
                cells += line[i] == '|' && (i == 0 || line[i - 1] != '\\') ? 1 : 0;
            }
            EXPECT_EQ(cells, 3u) << line;
        }
    }
}

std::string Report_case_name(const ::testing::TestParamInfo<TReport_case>& info)
{
    const char* topologies[] = {"HalfBridge", "FullBridge", "CentreTapped"};
    return std::string(std::get<0>(info.param).name) + topologies[static_cast<int>(std::get<1>(info.param))];
}

INSTANTIATE_TEST_SUITE_P(Designs, Report,
                         ::testing::Combine(::testing::ValuesIn(Sample_designs()),
                                            ::testing::Values(TConverter_topology::Bridge_floor,
                                                              TConverter_topology::Bridge,
                                                              TConverter_topology::With_average_conclusion)),
                         Report_case_name);

// ---- The build check's section ---------------------------------------------

TEST(BuildSection, HtmlIsWellFormedWithBothDrawings)
{
    const TDesign design = Example_design();
    const TDesign_report report = Evaluate_design(design);
    const auto built = Build_design_of(design, report);
    ASSERT_TRUE(built);
    TReport_facts facts = Facts;
    facts.build = TReport_build{Build_check(*built, TBuild_setup{}, nullptr), TBuild_setup{}};
    facts.parts.core = "T 40/24/16 <&>";
    const auto texts = Checked_page_texts(Report_html(design, report, facts), 2);
    ASSERT_TRUE(texts.has_value());
    EXPECT_TRUE(Holds(*texts, std::string(Design_text(TDesign_text::Build_heading))));
    EXPECT_TRUE(Holds(Lines(*texts), "Кольцо T 40/24/16 <&>"));
}

// ---- Standard wires ---------------------------------------------------------

// d1 takes a wire with a gauge; output 1 one without a gauge; output 3's
// wire is given but the output is not in use; output 4 has none.
TReport_facts Facts_with_wires()
{
    TReport_facts facts = Facts;
    TReport_standard_wires wires;
    wires.d1 = TReport_wire{0.71f, "21"};
    wires.d2 = {TReport_wire{1.12f, std::nullopt}, TReport_wire{0.6f, "22"}, TReport_wire{0.5f, "24"}, std::nullopt,
                TReport_wire{0.355f, "27"}};
    facts.standard_wires = wires;
    return facts;
}

// A design whose third output is not in use.
TDesign Design_without_output_3()
{
    return Example_design({{TInput_field::U_load3, "0"}});
}

std::vector<std::pair<std::string, std::string>> Expected_wire_lines()
{
    const auto secondary = [](const char* output) {
        return Design_text_with(TDesign_text::Standard_wire_secondary, output);
    };
    return {{std::string(Design_text(TDesign_text::Standard_wire_primary)),
             Design_text_with(TDesign_text::Standard_wire_iec_and_awg, "0,71", "21")},
            {secondary("1"), Design_text_with(TDesign_text::Standard_wire_iec_only, "1,12")},
            {secondary("2"), Design_text_with(TDesign_text::Standard_wire_iec_and_awg, "0,6", "22")},
            {secondary("4"), std::string(Design_text(TDesign_text::Standard_wire_none))},
            {secondary("5"), Design_text_with(TDesign_text::Standard_wire_iec_and_awg, "0,355", "27")}};
}

TEST(StandardWires, ListD1AndTheOutputsInUseWithTheDesignsSeparator)
{
    const TDesign design = Design_without_output_3();
    const TReport_content content = Report_content(design, Evaluate_design(design), Facts_with_wires());
    std::vector<std::pair<std::string, std::string>> lines;
    for (const TReport_line& line : content.standard_wires) {
        ASSERT_TRUE(line.value.has_value());
        EXPECT_FALSE(line.of_output);
        lines.emplace_back(line.caption, *line.value);
    }
    EXPECT_EQ(lines, Expected_wire_lines());
    EXPECT_EQ(lines.front().second, "0,71 мм по IEC 60317, AWG 21");
}

TEST(StandardWires, HtmlHasTheSectionAfterTheResults)
{
    const TDesign design = Design_without_output_3();
    const TDesign_report report = Evaluate_design(design);
    const auto texts = Checked_page_texts(Report_html(design, report, Facts_with_wires()));
    ASSERT_TRUE(texts.has_value());
    const std::size_t heading = Position(*texts, std::string(Design_text(TDesign_text::Standard_wires_heading)));
    const std::vector<TShown_row> rows = Shown_rows(report);
    EXPECT_LT(Position(*texts, rows.back().caption), heading);
    std::vector<std::string> expected{std::string(Design_text(TDesign_text::Winding_column)),
                                      std::string(Design_text(TDesign_text::Standard_wire_column))};
    for (const auto& [caption, value] : Expected_wire_lines()) {
        expected.push_back(caption);
        expected.push_back(value);
    }
    ASSERT_LT(heading, texts->size());
    EXPECT_EQ(std::vector<std::string>(texts->begin() + static_cast<std::ptrdiff_t>(heading) + 1, texts->end()),
              expected);
}

TEST(StandardWires, MarkdownHasTheSectionLast)
{
    const TDesign design = Design_without_output_3();
    std::string expected = "## " + Markdown_escaped(Design_text(TDesign_text::Standard_wires_heading)) + "\n\n| " +
                           Markdown_escaped(Design_text(TDesign_text::Winding_column)) + " | " +
                           Markdown_escaped(Design_text(TDesign_text::Standard_wire_column)) + " |\n| --- | --- |\n";
    for (const auto& [caption, value] : Expected_wire_lines()) {
        expected += "| " + Markdown_escaped(caption) + " | " + Markdown_escaped(value) + " |\n";
    }
    const std::string markdown = Report_markdown(design, Evaluate_design(design), Facts_with_wires());
    ASSERT_GE(markdown.size(), expected.size());
    EXPECT_EQ(markdown.substr(markdown.size() - expected.size()), expected);
}

struct TNo_wires_case {
    const char* name;
    TDesign design;
    TReport_facts facts;
    friend void PrintTo(const TNo_wires_case& c, std::ostream* os) { *os << c.name; }
};

class NoStandardWires : public ::testing::TestWithParam<TNo_wires_case> {};

// Without the wires given, or for a run that did not end without error, the
// report is what it was before the section existed.
TEST_P(NoStandardWires, LeaveTheSectionOut)
{
    const TDesign& design = GetParam().design;
    const TDesign_report report = Evaluate_design(design);
    EXPECT_TRUE(Report_content(design, report, GetParam().facts).standard_wires.empty());
    const std::string heading(Design_text(TDesign_text::Standard_wires_heading));
    EXPECT_EQ(Report_html(design, report, GetParam().facts).find(heading), std::string::npos);
    EXPECT_EQ(Report_markdown(design, report, GetParam().facts).find(heading), std::string::npos);
    EXPECT_EQ(Report_html(design, report, GetParam().facts), Report_html(design, report, Facts));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NoStandardWires,
    ::testing::Values(TNo_wires_case{"NotGiven", Example_design(), Facts},
                      TNo_wires_case{"CalculationError",
                                     Example_design({{TInput_field::U_load1, "100"}, {TInput_field::I_load1, "60"}}),
                                     Facts_with_wires()},
                      TNo_wires_case{"Rejected", Example_design({{TInput_field::F_kHz, "501"}}), Facts_with_wires()},
                      TNo_wires_case{"BothCoreDescriptions", Example_design({{TInput_field::S_window, "5"}}),
                                     Facts_with_wires()}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Texts that mean something to HTML or Markdown --------------------------

// Typed texts and facts full of markup: the page still parses and shows them
// as they are (what XML cannot hold as U+FFFD), and every Markdown table
// line keeps its two cells.
TEST(ReportEscaping, TypedMarkupIsShownAsText)
{
    TDesign design = Example_design();
    const std::string markup = "<b>&amp; \"'|`*_[x](y) ~ \\ </td></tr>";
    design.texts[static_cast<std::size_t>(Field_index(TInput_field::U_supply))] = markup;
    design.texts[static_cast<std::size_t>(Field_index(TInput_field::B_sat))] = "a\x01"
                                                                               "b\xFF"
                                                                               "c\r\nd";
    const TReport_facts facts{"<script>alert(1)</script>", "1 & 2", {}};
    const TDesign_report report = Evaluate_design(design);

    const auto texts = Checked_page_texts(Report_html(design, report, facts));
    ASSERT_TRUE(texts.has_value());
    EXPECT_TRUE(Holds(*texts, markup));
    EXPECT_TRUE(Holds(*texts, "a\uFFFD"
                              "b\uFFFD"
                              "c\nd"));  // XML reads a carriage return and line feed as one
    EXPECT_TRUE(Holds(Lines(*texts), Design_text_with(TDesign_text::Report_date, facts.date)));
    EXPECT_TRUE(Holds(*texts, report.rejection));

    const std::string markdown = Report_markdown(design, report, facts);
    EXPECT_NE(markdown.find("| \\<b\\>\\&amp; \"'\\|\\`\\*\\_\\[x\\](y) \\~ \\\\ \\</td\\>\\</tr\\> |\n"),
              std::string::npos);
    EXPECT_NE(markdown.find("| a\uFFFD"
                            "b\uFFFD"
                            "c<br>d |\n"),
              std::string::npos);
    EXPECT_EQ(markdown.find("<script>"), std::string::npos);
}

struct TEscape_case {
    const char* name;
    std::string text;
    std::string html;
    std::string markdown;
    friend void PrintTo(const TEscape_case& c, std::ostream* os) { *os << c.name; }
};

class Escape : public ::testing::TestWithParam<TEscape_case> {};

TEST_P(Escape, MakesTheTextSafe)
{
    EXPECT_EQ(Html_escaped(GetParam().text), GetParam().html);
    EXPECT_EQ(Markdown_escaped(GetParam().text), GetParam().markdown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Escape,
    ::testing::Values(TEscape_case{"Plain", "Pгаб, Вт 0,38", "Pгаб, Вт 0,38", "Pгаб, Вт 0,38"},
                      TEscape_case{"Markup", "<a href=\"x\">&'", "&lt;a href=&quot;x&quot;&gt;&amp;&#39;",
                                   "\\<a href=\"x\"\\>\\&'"},
                      TEscape_case{"TableCell", "1|2", "1|2", "1\\|2"},
                      TEscape_case{"Emphasis", "*_`~[]\\", "*_`~[]\\", "\\*\\_\\`\\~\\[\\]\\\\"},
                      TEscape_case{"LineBreaks", "a\nb\r\nc\rd", "a\nb\r\nc\rd", "a<br>b<br>c<br>d"},
                      TEscape_case{"ControlCharacter", std::string("a\0b\x1F", 4), "a\uFFFDb\uFFFD", "a\uFFFDb\uFFFD"},
                      TEscape_case{"NotUtf8", "a\xC3", "a\uFFFD", "a\uFFFD"},
                      TEscape_case{"Noncharacter", "\uFFFE", "\uFFFD", "\uFFFD"},
                      TEscape_case{"Tab", "a\tb", "a\tb", "a\tb"}),
    [](const auto& info) { return std::string(info.param.name); });

// The schematic travels in a Markdown report as a data address.
TEST(Base64, GivesTheStandardEncoding)
{
    // RFC 4648, section 10, and every byte value.
    const std::vector<std::pair<std::string, std::string>> vectors{{"", ""},
                                                                   {"f", "Zg=="},
                                                                   {"fo", "Zm8="},
                                                                   {"foo", "Zm9v"},
                                                                   {"foob", "Zm9vYg=="},
                                                                   {"fooba", "Zm9vYmE="},
                                                                   {"foobar", "Zm9vYmFy"},
                                                                   {std::string("\xFF\xFE\x00", 3), "//4A"}};
    for (const auto& [bytes, encoded] : vectors) {
        EXPECT_EQ(Base64(bytes), encoded) << bytes;
    }
}

// ---- Report files -----------------------------------------------------------

struct TFormat_case {
    const char* name;
    const char* path;
    std::optional<TReport_format> format;
    friend void PrintTo(const TFormat_case& c, std::ostream* os) { *os << c.name; }
};

class ReportFormat : public ::testing::TestWithParam<TFormat_case> {};

TEST_P(ReportFormat, FollowsTheExtension)
{
    EXPECT_EQ(Report_format_of(GetParam().path), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReportFormat,
                         ::testing::Values(TFormat_case{"Html", "a/report.html", TReport_format::Html},
                                           TFormat_case{"Htm", "report.htm", TReport_format::Html},
                                           TFormat_case{"UpperCase", "REPORT.HTML", TReport_format::Html},
                                           TFormat_case{"Markdown", "report.md", TReport_format::Markdown},
                                           TFormat_case{"Pdf", "report.pdf", std::nullopt},
                                           TFormat_case{"NoExtension", "report", std::nullopt},
                                           TFormat_case{"HiddenFileNamedMd", ".md", std::nullopt}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportFile, IsWrittenInItsFormat)
{
    const TTemporary_folder folder;
    const TDesign design = Example_design();
    const TDesign_report report = Evaluate_design(design);
    for (const auto& [name, format] : {std::pair{"r.html", TReport_format::Html}, {"r.md", TReport_format::Markdown}}) {
        ASSERT_EQ(Write_report_file(folder / name, format, design, report, Facts), std::nullopt);
        EXPECT_EQ(Read_bytes(folder / name), Report_text(format, design, report, Facts));
    }
    EXPECT_EQ(Read_bytes(folder / "r.html"), Report_html(design, report, Facts));
    EXPECT_EQ(Read_bytes(folder / "r.md"), Report_markdown(design, report, Facts));
}

TEST(ReportFile, FailedWriteNamesTheFile)
{
    const TDesign design = Example_design();
    const auto error = Write_report_file("/dev/full", TReport_format::Html, design, Evaluate_design(design), Facts);
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(
        error->message,
        File_error(Base_text(TBase_text::Write_failed), "/dev/full", Base_text(TBase_text::Is_special_file)).message);
}

}  // namespace
}  // namespace ostrelta::testing
