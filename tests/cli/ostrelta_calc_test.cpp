// ostrelta-calc through its process: plain rows, JSON, batch lines, exit
// statuses and decimal separators.

#include "shared/process_runner.h"

#include "base/file_error.h"
#include "calc/calc_texts.h"
#include "calc/calculation_message.h"
#include "calc/result_rows.h"
#include "catalog/report_wires.h"
#include "cli/cli_texts.h"
#include "design/design_document.h"
#include "design/design_file.h"
#include "design/design_texts.h"
#include "design/report_html.h"
#include "design/report_markdown.h"
#include "design/topology_names.h"
#include "input/field_texts.h"
#include "shared/worked_example.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <stdlib.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace ostrelta::testing {
namespace {

using json = nlohmann::json;

// Runs the ostrelta-calc binary as a child process and checks what it prints and how it ends, with
// the expected text built from the library's own tables of captions, messages and worked examples
// rather than written out by hand. Calc starts the binary under LC_ALL=C unless another
// environment is given. Lines_of splits its output, and Example_lines renders the plain rows a
// worked example should produce. Most suites are parameterised tables whose name field becomes the
// test's name. The DesignFiles fixture gives each test its own temporary folder for design files,
// saved copies and reports, and removes it afterwards.
TProcess_result Calc(const std::vector<std::string>& arguments, const std::string& input = {},
                     const std::vector<std::string>& environment = {"LC_ALL=C"})
{
    return Run_process(OSTRELTA_CALC_PATH, arguments, input, environment);
}

// getline drops each '\n', and a final line without a break still counts, so "a\nb\n" and "a\nb"
// both give two lines; empty text gives no lines.
std::vector<std::string> Lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The expected plain line of a one-value row: the caption, a tab, then the value.
std::string Row(TCalc_text caption, const std::string& value)
{
    return std::string(Calc_text(caption)) + "\t" + value;
}

// Floats are compared by their bit patterns, so a number printed and read back must match to the
// last bit, not just within a tolerance.
std::uint32_t Bits(float value)
{
    return std::bit_cast<std::uint32_t>(value);
}

// The warning, then every row of the worked example, caption and values
// separated by tabs.
std::vector<std::string> Example_lines(TConverter_topology topology)
{
    std::vector<std::string> lines{std::string(Message_text(TCalculation_message::Triangular_current_high))};
    const TExample_texts& example = Worked_example_of(topology);
    for (const TResult_row_spec& row_spec : Result_rows) {
        std::string line(Calc_text(row_spec.caption));
        // Each value of the row gets its own tab-led column, so a per-output row has one column
        // per output and a single-value row has one.
        for (const std::string& value : example.Row(row_spec.row)) {
            line += "\t" + value;
        }
        lines.push_back(line);
    }
    return lines;
}

// Parameterised by each worked example; its topology picks the --topology name and the expected
// rows.
class PlainExample : public ::testing::TestWithParam<TExample_texts> {};

TEST_P(PlainExample, ShowsTheWarningThenEveryRow)
{
    // The comma is given because the C locale alone would print points (see LocaleSeparator),
    // while the worked example's texts are compared as they stand.
    const TProcess_result run =
        Calc({"--example", "--separator", ",", "--topology", std::string(Topology_name(GetParam().topology))});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(Lines_of(run.out), Example_lines(GetParam().topology));
}

INSTANTIATE_TEST_SUITE_P(AllConverters, PlainExample, ::testing::ValuesIn(Worked_example),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlainOutput, ManualCoreAndInactiveOutputsLeaveTheirColumnsOut)
{
    // Zeroing the ring's three sizes and giving S_window, S_core and l_mean describes the core by
    // its parameters; U_load3=0 and I_load5=0 switch two of the five outputs off.
    const TProcess_result run = Calc({"--example", "D_outer=0", "d_inner=0", "h_height=0", "S_window=2", "S_core=1",
                                      "l_mean=5", "U_load3=0", "I_load5=0"});
    EXPECT_EQ(run.exit_status, 0);
    const std::vector<std::string> lines = Lines_of(run.out);
    // One warning, then thirteen rows: no core rows for a core given by its parameters.
    ASSERT_EQ(lines.size(), 1u + 13u);
    EXPECT_EQ(lines[0], Message_text(TCalculation_message::Triangular_current_high));
    // The last line is the d2 row, whose caption comes before the first tab.
    EXPECT_EQ(lines[13].substr(0, lines[13].find('\t')), Calc_text(TCalc_text::Row_d2));
    // Three tabs means three values: five outputs less the two switched off.
    EXPECT_EQ(std::count(lines[13].begin(), lines[13].end(), '\t'), 3);
}

// ---- Separators -------------------------------------------------------------

TEST(Separator, CommaTextIsRefusedWhereThePointIsUsed)
{
    // Under the point separator "0,38" is not a number, so the input is refused with status 2 and
    // the message goes to standard output.
    const TProcess_result run = Calc({"--example", "--separator", ".", "B_sat=0,38"});
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_NE(run.out.find("введены нечисловые данные"), std::string::npos);
}

class LocaleSeparator : public ::testing::TestWithParam<std::pair<const char*, const char*>> {};

TEST_P(LocaleSeparator, DefaultsToTheLocales)
{
    // OSTRELTA_TEST_LOCALES is a folder of compiled locales handed to the process as LOCPATH; the
    // C locale is built in, so it is never skipped.
    const std::string locales = OSTRELTA_TEST_LOCALES;
    const auto [locale, p_used] = GetParam();
    if (std::string(locale) != "C" && !std::filesystem::exists(locales + "/" + locale)) {
        GTEST_SKIP() << locale << " is not compiled";
    }
    // The captions stay Russian, as this process gives them, whatever
    // language the locale speaks.
    const TProcess_result run = Run_process(OSTRELTA_CALC_PATH, {"--example", "--lang", "ru"}, {},
                                            {"LOCPATH=" + locales, "LC_ALL=" + std::string(locale)});
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_EQ(Lines_of(run.out)[2], Row(TCalc_text::Row_P_used, p_used));
}

// Only ru_RU prints a comma by default; en_US and C print a point.
INSTANTIATE_TEST_SUITE_P(Locales, LocaleSeparator,
                         ::testing::Values(std::pair{"ru_RU.UTF-8", "203,8"}, std::pair{"en_US.UTF-8", "203.8"},
                                           std::pair{"C", "203.8"}));

// ---- JSON -------------------------------------------------------------------

TEST(JsonOutput, ExampleNumbersReadBackToTheIdenticalFloats)
{
    // No --topology, so the default is used; the texts below are checked against the Bridge_floor
    // example.
    const TProcess_result run = Calc({"--example", "--json", "--separator", ","});
    EXPECT_EQ(run.exit_status, 0);
    const json object = json::parse(run.out);
    EXPECT_EQ(object["status"], "ok");
    EXPECT_EQ(object["core_entry_mode"], "toroidal");
    EXPECT_TRUE(object["rejection"].is_null());
    EXPECT_TRUE(object["error"].is_null());
    ASSERT_EQ(object["warnings"].size(), 1u);
    EXPECT_EQ(object["warnings"][0]["id"], "Triangular_current_high");
    EXPECT_EQ(object["warnings"][0]["text"], Message_text(TCalculation_message::Triangular_current_high));

    const json& results = object["results"];
    // Each of these exact floats must survive the trip through the JSON text unchanged.
    EXPECT_EQ(Bits(results["efficiency"].get<float>()), Bits(0.98119229f));
    EXPECT_EQ(Bits(results["S_core"].get<float>()), Bits(0.82499999f));
    EXPECT_EQ(Bits(results["P_overall"].get<float>()), Bits(386.73294f));
    EXPECT_EQ(Bits(results["L1"].get<float>()), Bits(0.0044966307f));
    EXPECT_EQ(Bits(results["d2"][4].get<float>()), Bits(0.32863355f));
    // The worked example has all five outputs active.
    EXPECT_EQ(results["output_active"], json::array({true, true, true, true, true}));
    // The results object holds exactly 24 keys; a new or lost key fails here.
    EXPECT_EQ(results.size(), 24u);

    const TExample_texts& example = Worked_example_of(TConverter_topology::Bridge_floor);
    // The texts object holds one key per result row.
    ASSERT_EQ(object["texts"].size(), Result_rows.size());
    for (const TResult_row_spec& row_spec : Result_rows) {
        const json& text = object["texts"][std::string(row_spec.key)];
        // Per-output rows are already arrays; a single-value row is a scalar, wrapped into a
        // one-element array so it compares with example.Row, which always gives a list.
        EXPECT_EQ(row_spec.per_output ? text : json::array({text}), json(example.Row(row_spec.row))) << row_spec.key;
    }
    EXPECT_EQ(object["L1_caption"], Calc_text(TCalc_text::L1_caption_mH));
}

TEST(JsonOutput, ErrorKeepsTheResultsOfTheStagesRun)
{
    const TProcess_result run =
        Calc({"--example", "--json", "U_load1=100", "I_load1=60", "U_load2=0", "U_load3=0", "U_load4=0", "U_load5=0"});
    EXPECT_EQ(run.exit_status, 1);
    const json object = json::parse(run.out);
    EXPECT_EQ(object["status"], "error");
    // The failure comes after the overall power is found but before U1, so results hold P_overall
    // and not U1, and no texts are given at all.
    EXPECT_EQ(object["error"]["id"], "Overall_below_used");
    EXPECT_TRUE(object["results"].contains("P_overall"));
    EXPECT_FALSE(object["results"].contains("U1"));
    EXPECT_FALSE(object.contains("texts"));
}

TEST(JsonOutput, RejectionHasNoResults)
{
    // With neither --example nor any field the input is refused before any stage runs: status 2,
    // and core_entry_mode and results are null.
    const TProcess_result run = Calc({"--json"});
    EXPECT_EQ(run.exit_status, 2);
    const json object = json::parse(run.out);
    EXPECT_EQ(object["status"], "rejected");
    EXPECT_TRUE(object["core_entry_mode"].is_null());
    EXPECT_NE(object["rejection"].get<std::string>().find("Постоянное напряжение"), std::string::npos);
    EXPECT_TRUE(object["results"].is_null());
}

// ---- Exit statuses ----------------------------------------------------------

struct TExit_case {
    const char* name;
    std::vector<std::string> arguments;
    int exit_status;
    bool writes_stdout;
    bool writes_stderr;
    // Printing only the name keeps gtest's failure messages short.
    friend void PrintTo(const TExit_case& c, std::ostream* os) { *os << c.name; }
};

class ExitStatus : public ::testing::TestWithParam<TExit_case> {};

TEST_P(ExitStatus, TellsHowTheDesignEnded)
{
    const TExit_case& c = GetParam();
    const TProcess_result run = Calc(c.arguments);
    EXPECT_EQ(run.exit_status, c.exit_status);
    // Only whether a stream was written is checked, not what it holds.
    EXPECT_EQ(!run.out.empty(), c.writes_stdout) << run.out;
    EXPECT_EQ(!run.err.empty(), c.writes_stderr) << run.err;
}

// Refused fields (empty, too big) answer on standard output with status 2; two core descriptions
// at once end with 2 on standard error only; usage mistakes end with 64 on standard error.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExitStatus,
    ::testing::Values(TExit_case{"Results", {"--example"}, 0, true, false},
                      TExit_case{"CalculationError", {"--example", "I_load1=60", "U_load1=100"}, 1, true, false},
                      TExit_case{"EmptyField", {"--example", "U_supply="}, 2, true, false},
                      TExit_case{"FieldTooBig", {"--example", "F_kHz=501"}, 2, true, false},
                      TExit_case{"BothCoreDescriptions", {"--example", "S_window=5"}, 2, false, true},
                      TExit_case{"UnknownOption", {"--frobnicate"}, 64, false, true},
                      TExit_case{"UnknownTopology", {"--topology", "flyback"}, 64, false, true},
                      TExit_case{"MissingTopology", {"--topology"}, 64, false, true},
                      TExit_case{"UnknownField", {"V_supply=310"}, 64, false, true},
                      TExit_case{"NotAnAssignment", {"310"}, 64, false, true},
                      TExit_case{"DigitAsSeparator", {"--separator", "5"}, 64, false, true},
                      TExit_case{"Help", {"--help"}, 0, true, false},
                      TExit_case{"Version", {"--version"}, 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Failed writes ----------------------------------------------------------

struct TFull_disk_case {
    const char* name;
    // Spliced unquoted into the shell command, so spaces split it into several arguments.
    std::string arguments;  // for the shell, after the program
    std::string input;
    friend void PrintTo(const TFull_disk_case& c, std::ostream* os) { *os << c.name; }
};

class FullDisk : public ::testing::TestWithParam<TFull_disk_case> {};

// Standard output goes to /dev/full, where every write fails: one line on
// standard error says so, with the reason, and the status is 74.
TEST_P(FullDisk, EndsWithStatus74AndSaysWhy)
{
    // $0 is bound to the binary's path; exec makes the shell's status the program's own, and
    // /dev/full makes every write to standard output fail with ENOSPC.
    const TProcess_result run =
        Run_process("/bin/sh", {"-c", "exec \"$0\" " + GetParam().arguments + " > /dev/full", OSTRELTA_CALC_PATH},
                    GetParam().input, {"LC_ALL=C"});
    EXPECT_EQ(run.exit_status, 74);
    // The message is the program's name, the output-failed text and the system's reason for
    // ENOSPC, on one line.
    EXPECT_EQ(run.err, "ostrelta-calc: " + std::string(Cli_text(TCli_text::Output_failed)) + ": " +
                           System_reason(ENOSPC, true) + "\n");
}

// One case for each kind of output: plain, JSON, rejection, help, version, batch answers, the core
// and material lists and the core search.
INSTANTIATE_TEST_SUITE_P(Cases, FullDisk,
                         ::testing::Values(TFull_disk_case{"Plain", "--example", ""},
                                           TFull_disk_case{"Json", "--example --json", ""},
                                           TFull_disk_case{"Rejected", "U_supply=", ""},
                                           TFull_disk_case{"Help", "--help", ""},
                                           TFull_disk_case{"Version", "--version", ""},
                                           TFull_disk_case{"Batch", "--batch --example", "{}\n{}\n"},
                                           TFull_disk_case{"Cores", "--cores", ""},
                                           TFull_disk_case{"MaterialsAsJson", "--materials --json", ""},
                                           TFull_disk_case{"FindCore", "--example --find-core", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Batch ------------------------------------------------------------------

TEST(BatchMode, AnswersEveryLineInOrderAndGoesOnAfterAMalformedOne)
{
    // Five lines: a valid one, broken JSON, a full bridge whose comma text matches its own comma
    // separator, a number where a string is expected, and a second core description beside the
    // example's ring.
    const std::string input = R"({"fields": {"U_supply": "310"}})"
                              "\n"
                              "{not json\n"
                              R"({"topology": "full-bridge", "separator": ",", "fields": {"B_sat": "0,38"}})"
                              "\n"
                              R"({"fields": {"U_supply": 310}})"
                              "\n"
                              R"({"fields": {"S_window": "5"}})"
                              "\n";
    const TProcess_result run = Calc({"--example", "--batch"}, input);
    // A batch ends with 0 even when some of its lines are invalid.
    EXPECT_EQ(run.exit_status, 0);
    const std::vector<std::string> lines = Lines_of(run.out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(json::parse(lines[0])["status"], "ok");
    EXPECT_EQ(json::parse(lines[1])["status"], "invalid");
    EXPECT_FALSE(json::parse(lines[1])["message"].get<std::string>().empty());
    const json full_bridge = json::parse(lines[2]);
    EXPECT_EQ(full_bridge["status"], "ok");
    // The line's full-bridge topology and comma separator give the Bridge example's U1 text, as if
    // typed on the command line.
    EXPECT_EQ(full_bridge["texts"]["U1"], Worked_example_of(TConverter_topology::Bridge).Row(TResult_row::U1)[0]);
    EXPECT_EQ(json::parse(lines[3])["status"], "invalid");
    // The same conflict that writes only to standard error outside a batch answers here with the
    // status silent.
    EXPECT_EQ(json::parse(lines[4])["status"], "silent");
}

// A line over 1 MiB is answered as too long and skipped without being kept,
// a NUL inside a line is refused, and the lines around them are answered.
TEST(BatchMode, ALineTooLongOrHoldingANulIsAnsweredAndSkipped)
{
    const std::string ok = R"({"fields": {"U_supply": "310"}})";
    std::string input = ok + "\n";
    // The field's value alone is 2^20 + 10 = 1048586 digits, so the line is over the limit however
    // the rest is counted.
    input += "{\"fields\": {\"U_supply\": \"" + std::string((std::size_t{1} << 20) + 10, '3') + "\"}}\n";
    // The NUL sits inside an otherwise valid line, so the refusal comes from the NUL itself.
    input += ok + std::string(1, '\0') + " junk\n";
    input += ok;  // the last line, without a line break
    const TProcess_result run = Calc({"--example", "--batch"}, input);
    EXPECT_EQ(run.exit_status, 0);
    const std::vector<std::string> lines = Lines_of(run.out);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(json::parse(lines[0])["status"], "ok");
    EXPECT_EQ(json::parse(lines[1])["message"], Cli_text(TCli_text::Batch_line_too_long));
    EXPECT_EQ(json::parse(lines[2])["message"], Cli_text(TCli_text::Batch_line_nul));
    EXPECT_EQ(json::parse(lines[3])["status"], "ok");
}

// A line of exactly 1 MiB is read; one byte more is too long.
TEST(BatchMode, TheLimitIsOneMebibyte)
{
    // The head lacks its closing brace; line_of adds padding spaces and the brace.
    const std::string head = R"({"fields": {"U_supply": "310"}, "topology": "half-bridge")";
    const auto line_of = [&head](std::size_t size) {
        std::string line = head;
        // size - head.size() - 1 spaces leave room for the brace, so the line is exactly size
        // bytes before its '\n'.
        line.append(size - head.size() - 1, ' ');
        return line + "}";
    };
    const TProcess_result run = Calc({"--example", "--batch"},
                                     line_of(std::size_t{1} << 20) + "\n" + line_of((std::size_t{1} << 20) + 1) + "\n");
    const std::vector<std::string> lines = Lines_of(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(json::parse(lines[0])["status"], "ok");
    EXPECT_EQ(json::parse(lines[1])["message"], Cli_text(TCli_text::Batch_line_too_long));
}

TEST(BatchMode, EmptyInputGivesNoAnswer)
{
    // No input line means no answer and no error, even without --example.
    const TProcess_result run = Calc({"--batch"}, "");
    EXPECT_EQ(run.exit_status, 0);
    EXPECT_TRUE(run.out.empty());
}

TEST(BatchMode, AnswersALineBeforeTheNextIsWritten)
{
    // The second line is sent only after the first answer is read, so this fails if the program
    // holds answers back until more input or end of input.
    TLine_dialogue dialogue(OSTRELTA_CALC_PATH, {"--batch", "--example"});
    dialogue.Send_line("{}");
    const std::string first = dialogue.Receive_line(10000);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(json::parse(first)["status"], "ok");
    // 1000 kHz is over the limit (501 is already refused), so this line is rejected while the
    // dialogue goes on.
    dialogue.Send_line(R"({"fields": {"F_kHz": "1000"}})");
    const std::string second = dialogue.Receive_line(10000);
    ASSERT_FALSE(second.empty());
    EXPECT_EQ(json::parse(second)["status"], "rejected");
    // Finish ends the input and gives the exit status.
    EXPECT_EQ(dialogue.Finish(), 0);
}

// ---- Design files and reports -----------------------------------------------

// A folder of the test's own, removed afterwards.
class DesignFiles : public ::testing::Test {
protected:
    DesignFiles()
    {
        // mkdtemp replaces the six X's in place, which is why the path is kept in a writable
        // std::string.
        std::string pattern = std::filesystem::temp_directory_path() / "ostrelta-calc-XXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            // A test without its own folder would write elsewhere, so the fixture fails at once.
            throw std::runtime_error("mkdtemp");
        }
        folder = pattern;
    }
    ~DesignFiles() override { std::filesystem::remove_all(folder); }

    std::string Path(const std::string& name) const { return (folder / name).string(); }

    static std::string Read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Write(const std::string& path, const std::string& bytes)
    {
        // The temporary stream writes and closes at the end of the statement.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // A design file of the worked example typed with a comma, in a full bridge.
    std::string Example_file()
    {
        TDesign design;
        design.topology = TConverter_topology::Bridge;
        design.separator = ",";
        design.texts = Example_field_texts(",");
        const std::string path = Path("example.ostrelta");
        // nullopt means the file was written without error.
        EXPECT_EQ(Write_design_file(path, design), std::nullopt);
        return path;
    }

    std::filesystem::path folder;
};

// The file holds the example's texts, so opening it must print exactly what --example with the
// full bridge prints.
TEST_F(DesignFiles, DesignGivesWhatTheSameFieldsOnTheCommandLineGive)
{
    const std::string file = Example_file();
    const TProcess_result opened = Calc({"--design", file});
    EXPECT_EQ(opened.exit_status, 0);
    EXPECT_EQ(Lines_of(opened.out), Example_lines(TConverter_topology::Bridge));
    EXPECT_TRUE(opened.err.empty()) << opened.err;
}

TEST_F(DesignFiles, CommandLineOverridesTheFile)
{
    const std::string file = Example_file();
    // The file's topology, separator and F_kHz are all overridden; the result must equal the same
    // overrides typed over --example.
    const TProcess_result opened =
        Calc({"--design", file, "--topology", "centre-tapped", "--separator", ".", "F_kHz=60", "--json"});
    const TProcess_result typed =
        Calc({"--example", "--topology", "centre-tapped", "--separator", ".", "F_kHz=60", "--json"});
    EXPECT_EQ(opened.exit_status, typed.exit_status);
    EXPECT_EQ(opened.out, typed.out);
    // The file's comma texts were read with the point.
    EXPECT_EQ(json::parse(opened.out)["status"], "ok");
    EXPECT_NE(json::parse(opened.out)["texts"]["P_used"].get<std::string>().find('.'), std::string::npos);
}

TEST_F(DesignFiles, SavedDesignOpensToTheSameOutput)
{
    const std::string file = Path("saved.ostrelta");
    // A manual core: the ring's sizes zeroed and the window, section and mean length given, with
    // one supply voltage changed.
    const std::vector<std::string> fields{"U_supply=300", "D_outer=0", "d_inner=0", "h_height=0",
                                          "S_window=2",   "S_core=1",  "l_mean=5"};
    std::vector<std::string> arguments{"--example", "--separator", ",", "--topology", "full-bridge", "--save", file};
    arguments.insert(arguments.end(), fields.begin(), fields.end());
    const TProcess_result saving = Calc(arguments);
    EXPECT_EQ(saving.exit_status, 0);
    EXPECT_FALSE(saving.out.empty());

    const TProcess_result opened = Calc({"--design", file});
    // Opening the saved file reproduces the run that saved it, status and output alike.
    EXPECT_EQ(opened.exit_status, saving.exit_status);
    EXPECT_EQ(opened.out, saving.out);

    // Read_design_file gives either the design or a TFile_error holding the message.
    const auto read = Read_design_file(file);
    ASSERT_TRUE(std::holds_alternative<TDesign>(read)) << std::get<TFile_error>(read).message;
    const TDesign& design = std::get<TDesign>(read);
    EXPECT_EQ(design.topology, TConverter_topology::Bridge);
    EXPECT_EQ(design.separator, ",");
    // The core is given by its parameters, and so the file says.
    EXPECT_EQ(design.core_entry_mode, TCore_entry_mode::Manual);
    EXPECT_EQ(design.texts[static_cast<std::size_t>(Field_index(TInput_field::U_supply))], "300");
    // Untyped fields keep the example's comma texts, matching the saved comma separator.
    EXPECT_EQ(design.texts[static_cast<std::size_t>(Field_index(TInput_field::B_sat))], "0,38");
}

TEST_F(DesignFiles, SavingOverTheOpenedFileKeepsTheOverrides)
{
    const std::string file = Example_file();
    // The file is opened and then saved over in one run, with a new separator and one field
    // changed.
    EXPECT_EQ(Calc({"--design", file, "--save", file, "--separator", ".", "F_kHz=60"}).exit_status, 0);
    const auto read = Read_design_file(file);
    ASSERT_TRUE(std::holds_alternative<TDesign>(read));
    EXPECT_EQ(std::get<TDesign>(read).separator, ".");
    // The saved texts are the example written with the point, F_kHz excepted, so changing the
    // separator rewrites every text in the new form.
    EXPECT_EQ(std::get<TDesign>(read).texts, [] {
        TField_texts texts = Example_field_texts(".");
        texts[static_cast<std::size_t>(Field_index(TInput_field::F_kHz))] = "60";
        return texts;
    }());
}

// Saving keeps what the opened file holds besides the fields: its build
// setup unless the command line sets one, and the parts' names while their
// fields are as the file had them.
TEST_F(DesignFiles, SavingKeepsTheBuildSetupAndTheNamesThatStillHold)
{
    const std::string file = Path("named.ostrelta");
    // A saved design carries the parts' names and a build setup besides the fields.
    TSaved_design named;
    named.design.separator = ",";
    named.design.texts = Example_field_texts(",");
    named.parts = {"T 40/24/16", "N87"};
    named.build.ambient_C = 55;
    named.build.outputs[1].rectifier = TRectifier::Centre_tap;
    ASSERT_EQ(Write_design_file(file, named), std::nullopt);
    // Opens the file, saves a copy with the given extra arguments and reads it back; a failed read
    // gives an empty design, so the checks after it fail rather than crash.
    const auto saved_by = [&](std::vector<std::string> arguments) {
        const std::string copy = Path("copy.ostrelta");
        arguments.insert(arguments.begin(), {"--design", file, "--save", copy});
        EXPECT_EQ(Calc(arguments).exit_status, 0);
        const auto read = Read_saved_design_file(copy);
        EXPECT_TRUE(std::holds_alternative<TSaved_design>(read));
        return std::holds_alternative<TSaved_design>(read) ? std::get<TSaved_design>(read) : TSaved_design{};
    };
    const TSaved_design same = saved_by({});
    EXPECT_EQ(same.build, named.build);
    EXPECT_EQ(same.parts, named.parts);
    // Another separator is no change of a field.
    EXPECT_EQ(saved_by({"--separator", "."}).parts, named.parts);
    // A ring typed over drops the ring's name alone.
    const TSaved_design other_ring = saved_by({"D_outer=41"});
    // D_outer belongs to the ring, so only the core's name goes; the material's name stays.
    EXPECT_EQ(other_ring.parts.core, std::nullopt);
    EXPECT_EQ(other_ring.parts.material, named.parts.material);
    // Options of the build check replace the file's setup.
    EXPECT_EQ(saved_by({"--ambient", "25"}).build.ambient_C, 25);
}

// The report file is the library's report of the design, byte for byte, with
// the date fixed by SOURCE_DATE_EPOCH (2024-05-17), this build's version and
// the standard wires of the catalogue.
TEST_F(DesignFiles, ReportOfEachKind)
{
    const std::string file = Example_file();
    const auto read = Read_design_file(file);
    ASSERT_TRUE(std::holds_alternative<TDesign>(read));
    const TDesign& design = std::get<TDesign>(read);
    const TDesign_report report = Evaluate_design(design);
    // The facts are built as the program should build them, with the wires chosen from this
    // design's results.
    const TReport_facts facts{"2024-05-17", OSTRELTA_TEST_VERSION, Report_standard_wires(report.outcome->results)};
    // "report.HTM" checks that the extension is recognised whatever its case.
    for (const auto& [name, expected] : {std::pair{"report.html", Report_html(design, report, facts)},
                                         std::pair{"report.HTM", Report_html(design, report, facts)},
                                         std::pair{"report.md", Report_markdown(design, report, facts)}}) {
        SCOPED_TRACE(name);
        const TProcess_result run =
            Calc({"--design", file, "--report", Path(name)}, {}, {"LC_ALL=C", "SOURCE_DATE_EPOCH=1715950000"});
        EXPECT_EQ(run.exit_status, 0);
        // Writing a report does not change what is printed.
        EXPECT_EQ(Lines_of(run.out), Example_lines(TConverter_topology::Bridge));
        EXPECT_EQ(Read(Path(name)), expected);
    }
}

TEST_F(DesignFiles, ReportOfARejectedDesignIsWrittenToo)
{
    // No fields, so the design is rejected with status 2, and the report is still written, holding
    // the rejection heading.
    const TProcess_result run = Calc({"--report", Path("r.md")});
    EXPECT_EQ(run.exit_status, 2);
    EXPECT_NE(Read(Path("r.md")).find(std::string(Design_text(TDesign_text::Rejection_heading))), std::string::npos);
}

TEST_F(DesignFiles, ReportOfAnotherKindIsAUsageMistake)
{
    // An unknown report extension is a usage mistake: status 64, nothing printed and no file
    // created.
    const TProcess_result run = Calc({"--example", "--report", Path("r.pdf")});
    EXPECT_EQ(run.exit_status, 64);
    EXPECT_TRUE(run.out.empty());
    EXPECT_FALSE(std::filesystem::exists(Path("r.pdf")));
}

struct TBad_file_case {
    const char* name;
    // Ignored when missing is set.
    std::string contents;  // written to the file; none: the file is missing
    bool missing;
    friend void PrintTo(const TBad_file_case& c, std::ostream* os) { *os << c.name; }
};

class BadDesignFile : public DesignFiles, public ::testing::WithParamInterface<TBad_file_case> {};

// The message is the library's, naming the file, on standard error only.
TEST_P(BadDesignFile, EndsWithStatus2AndItsMessage)
{
    // The file name holds a space, and the message must still name it whole.
    const std::string file = Path("bad file.ostrelta");
    if (!GetParam().missing) {
        Write(file, GetParam().contents);
    }
    // The library reads the same file first, giving the exact message the program must print.
    const auto read = Read_design_file(file);
    ASSERT_TRUE(std::holds_alternative<TFile_error>(read));
    // Both plain and batch runs must fail on the file before answering any input line.
    for (const auto& arguments :
         {std::vector<std::string>{"--design", file}, std::vector<std::string>{"--batch", "--design", file}}) {
        const TProcess_result run = Calc(arguments, "{}\n");
        EXPECT_EQ(run.exit_status, 2);
        EXPECT_TRUE(run.out.empty()) << run.out;
        EXPECT_EQ(run.err, "ostrelta-calc: " + std::get<TFile_error>(read).message + "\n");
        EXPECT_NE(run.err.find(file), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadDesignFile,
    ::testing::Values(TBad_file_case{"Missing", "", true}, TBad_file_case{"NotJson", "U_supply=310\n", false},
                      TBad_file_case{"Truncated", R"({"format": "ostrelta-design", "vers)", false},
                      TBad_file_case{"NewerVersion", R"({"format": "ostrelta-design", "version": 7})", false},
                      TBad_file_case{"AnotherFormat", R"({"format": "spreadsheet"})", false}),
    [](const auto& info) { return std::string(info.param.name); });

struct TFailed_write_case {
    const char* name;
    std::string option;
    // A path, or "folder/" for a missing folder in the test's folder; the
    // extension follows. None of them creates a file, even for root.
    std::string target;
    std::string extension;
    friend void PrintTo(const TFailed_write_case& c, std::ostream* os) { *os << c.name; }
};

class FailedWrite : public DesignFiles, public ::testing::WithParamInterface<TFailed_write_case> {};

// The outcome is still printed; the message names the file.
TEST_P(FailedWrite, EndsWithStatus74)
{
    // "folder/" becomes a file under a folder that does not exist inside the test's folder; any
    // other target is used as given, with the extension appended.
    const std::string target = GetParam().target == "folder/" ? Path("missing/x" + GetParam().extension)
                                                              : GetParam().target + GetParam().extension;
    const TProcess_result run = Calc({"--example", "--separator", ",", GetParam().option, target});
    EXPECT_EQ(run.exit_status, 74);
    // The results are printed in full before the write fails.
    EXPECT_EQ(Lines_of(run.out), Example_lines(TConverter_topology::Bridge_floor));
    // The path appears in the message between guillemets.
    EXPECT_NE(run.err.find("«" + target + "»"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FailedWrite,
    ::testing::Values(TFailed_write_case{"SaveToDevice", "--save", "/dev/full", ""},
                      TFailed_write_case{"SaveUnderMissingFolder", "--save", "folder/", ".ostrelta"},
                      TFailed_write_case{"SaveUnderADevice", "--save", "/dev/full/x", ".ostrelta"},
                      TFailed_write_case{"ReportUnderADevice", "--report", "/dev/full/r", ".html"},
                      TFailed_write_case{"ReportUnderMissingFolder", "--report", "folder/", ".md"}),
    [](const auto& info) { return std::string(info.param.name); });

// Writing stops halfway (the shell's file size limit, which binds root as
// well): the earlier file is left byte for byte and nothing beside it.
TEST_F(DesignFiles, FailedSaveLeavesTheEarlierFile)
{
    const std::string file = Path("kept.ostrelta");
    const std::string earlier = "earlier contents\n";
    Write(file, earlier);
    // ulimit -f 1 caps the file size, and trap '' XFSZ ignores the signal, so the write fails with
    // an error instead of killing the process; $1 is bound to the file's path.
    const TProcess_result run = Run_process(
        "/bin/sh", {"-c", "trap '' XFSZ; ulimit -f 1; exec \"$0\" --example --save \"$1\"", OSTRELTA_CALC_PATH, file},
        {}, {"LC_ALL=C"});
    EXPECT_EQ(run.exit_status, 74);
    EXPECT_NE(run.err.find(file), std::string::npos) << run.err;
    EXPECT_EQ(Read(file), earlier);
    // One entry in the folder: the earlier file, with no partly written file left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(DesignFiles, BatchTakesTheFileAsTheDefaultsOfEveryLine)
{
    const std::string file = Example_file();
    // An empty line, a line changing the separator and one field, and a line changing only the
    // topology.
    const std::string input = "{}\n"
                              R"({"separator": ".", "fields": {"F_kHz": "60"}})"
                              "\n"
                              R"({"topology": "half-bridge"})"
                              "\n";
    const TProcess_result run = Calc({"--batch", "--design", file}, input);
    EXPECT_EQ(run.exit_status, 0);
    const std::vector<std::string> lines = Lines_of(run.out);
    ASSERT_EQ(lines.size(), 3u);
    // An empty line takes everything from the file, giving the Bridge example.
    EXPECT_EQ(json::parse(lines[0])["texts"]["U1"],
              Worked_example_of(TConverter_topology::Bridge).Row(TResult_row::U1)[0]);
    const TProcess_result typed =
        Calc({"--example", "--json", "--topology", "full-bridge", "--separator", ".", "F_kHz=60"});
    // The second line must answer exactly as the same settings typed on the command line.
    EXPECT_EQ(json::parse(lines[1]), json::parse(typed.out));
    // half-bridge gives the Bridge_floor example while the file's fields stay.
    EXPECT_EQ(json::parse(lines[2])["texts"]["U1"],
              Worked_example_of(TConverter_topology::Bridge_floor).Row(TResult_row::U1)[0]);
}

}  // namespace
}  // namespace ostrelta::testing
