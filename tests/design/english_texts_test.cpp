// The design layer in English: the messages about design files and the
// words of the report.

#include "design/design_document.h"
#include "design/design_file.h"
#include "design/design_texts.h"
#include "design/report_html.h"
#include "design/report_markdown.h"
#include "evaluation/evaluate_design.h"
#include "input/in_english.h"
#include "sample_designs.h"
#include "temporary_folder.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <variant>

namespace ostrelta::testing {
namespace {

TEST(DesignInEnglish, NoTextHoldsRussianLetters)
{
    const TIn_english english;
    for (int i = 0; i < static_cast<int>(TDesign_text::Text_count); ++i) {
        const auto id = static_cast<TDesign_text>(i);
        EXPECT_FALSE(Has_cyrillic(Design_text(id))) << "text " << i << ": " << Design_text(id);
    }
}

// The message of a design file that was refused; empty, with a failure,
// when the file was read.
std::string Refusal(const std::variant<TDesign, TFile_error>& read)
{
    if (const auto* error = std::get_if<TFile_error>(&read)) {
        return error->message;
    }
    ADD_FAILURE() << "the design was read";
    return {};
}

// The worked example as a design file, with `from` replaced by `to`.
std::string Example_document(std::string_view from, std::string_view to)
{
    std::string text = Design_document_text(Example_design());
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        ADD_FAILURE() << "no " << from << " in the design file";
        return text;
    }
    return text.replace(at, from.size(), to);
}

struct TDocument_case {
    const char* name;
    std::string text;
    std::string_view message;

    friend void PrintTo(const TDocument_case& c, std::ostream* os) { *os << c.name; }
};

class DocumentInEnglish : public ::testing::TestWithParam<TDocument_case> {};

TEST_P(DocumentInEnglish, IsRefusedWithTheEnglishMessage)
{
    const TIn_english english;
    EXPECT_EQ(Refusal(Read_design_document(GetParam().text, "t2.ostrelta")), GetParam().message);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentInEnglish,
    ::testing::Values(
        TDocument_case{"Empty", "", "Could not open the design file \"t2.ostrelta\": the file is empty."},
        TDocument_case{"NotJson", "{\n  \"format\" ostrelta\n}",
                       "Could not open the design file \"t2.ostrelta\": this is not JSON text (line 2, column 12)."},
        TDocument_case{"UnknownConverter", Example_document("\"half-bridge\"", "\"forward\""),
                       "Could not open the design file \"t2.ostrelta\": unknown converter type \"forward\" (allowed: half-bridge, full-bridge, centre-tapped)."},
        TDocument_case{"NewerVersion", Example_document("\"version\": 2", "\"version\": 7"),
                       "Could not open the design file \"t2.ostrelta\": the file was written by a newer version of the program: its format version is 7, while this program reads version 2."}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST(DesignInEnglish, MissingFileIsNamedInEnglishQuotes)
{
    const TTemporary_folder folder;
    const auto path = folder / "t2.ostrelta";
    {
        const TIn_english english;
        EXPECT_EQ(Refusal(Read_design_file(path)),
                  "Could not open the design file \"" + path.string() + "\": the file does not exist.");
        EXPECT_EQ(Write_design_file(folder / "none" / "t2.ostrelta", Example_design())->message,
                  "Could not write the file \"" + (folder / "none" / "t2.ostrelta").string() +
                      "\": there is no such folder.");
    }
    EXPECT_EQ(Refusal(Read_design_file(path)),
              "Не удалось открыть файл расчёта «" + path.string() + "»: файл не найден.");
}

TReport_facts Facts_with_wires()
{
    TReport_standard_wires wires;
    wires.d1 = TReport_wire{0.71f, "21"};
    wires.d2 = {TReport_wire{1.12f, std::nullopt}, TReport_wire{0.6f, "22"}, std::nullopt, std::nullopt, std::nullopt};
    return {"2024-05-17", "9.8.7", wires};
}

class ReportInEnglish : public ::testing::TestWithParam<TSample_design> {};

// Every way a design can end: the headings, captions, messages, the standard
// wires and the schematic all come in English. The samples' field texts are
// numbers.
TEST_P(ReportInEnglish, HasNoRussianWords)
{
    const TIn_english english;
    const TDesign& design = GetParam().design;
    const TDesign_report report = Evaluate_design(design);

    const std::string page = Report_html(design, report, Facts_with_wires());
    EXPECT_NE(page.find("lang=\"en\" xml:lang=\"en\""), std::string::npos);
    EXPECT_NE(page.find("<h1>Transformer T2 calculation report</h1>"), std::string::npos);
    // The inline schematic too: its labels come in English.
    EXPECT_FALSE(Has_cyrillic(page)) << page;

    const std::string markdown = Report_markdown(design, report, Facts_with_wires());
    EXPECT_NE(markdown.find("# Transformer T2 calculation report\n"), std::string::npos);
    EXPECT_FALSE(Has_cyrillic(markdown)) << markdown;
}

INSTANTIATE_TEST_SUITE_P(Samples, ReportInEnglish, ::testing::ValuesIn(Sample_designs()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DesignInEnglish, ReportNamesTheWiresAndTheLanguage)
{
    const TDesign design = Example_design();
    const TDesign_report report = Evaluate_design(design);
    {
        const TIn_english english;
        const std::string page = Report_html(design, report, Facts_with_wires());
        EXPECT_NE(page.find("<td class=\"caption\">Primary, d1-1</td><td class=\"text\">0,71 mm per IEC 60317, AWG "
                            "21</td>"),
                  std::string::npos)
            << page;
        EXPECT_NE(page.find("<td class=\"caption\">Secondary 1, d2-1</td><td class=\"text\">1,12 mm per IEC 60317, no "
                            "AWG size</td>"),
                  std::string::npos)
            << page;
        EXPECT_NE(page.find("<td class=\"caption\">Secondary 3, d2-3</td><td class=\"text\">none</td>"),
                  std::string::npos)
            << page;
    }
    EXPECT_NE(Report_html(design, report, Facts_with_wires()).find("lang=\"ru\" xml:lang=\"ru\""), std::string::npos);
}

}  // namespace
}  // namespace ostrelta::testing
