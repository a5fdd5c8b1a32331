// The command-line calculator's readers, called directly: the arguments, the
// names of the catalogue, the lines of a batch and the batch loop itself.

#include "cli/batch_mode.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/report_date.h"
#include "design/design_texts.h"
#include "evaluation/evaluate_design.h"
#include "input/field_texts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cctype>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ostrelta::testing {
namespace {

// Builds the message a test expects: the fixed text for the given code and, only when a detail is
// passed, ": " and the detail. Problem(Unknown_option, "--x") gives the text followed by ": --x",
// while Problem(Design_with_example) gives the bare text with no colon.
std::string Problem(TCli_text text, const std::string& detail = {})
{
    std::string message(Cli_text(text));
    if (!detail.empty()) {
        message += ": " + detail;
    }
    return message;
}

// ---- Arguments --------------------------------------------------------------

struct TArguments_case {
    // One row of the argument table: the name that labels the generated test, the argv words
    // without the program name, and what the parsed TCommand_line must hold afterwards.
    const char* name;
    std::vector<std::string> arguments;
    TCli_action action;
    bool json;
    TConverter_topology topology;
    std::string separator;
    bool example;
    std::vector<std::pair<TInput_field, std::string>> assignments;
    // Lets googletest print a failing parameter by its case name instead of dumping the struct's
    // bytes.
    friend void PrintTo(const TArguments_case& c, std::ostream* os) { *os << c.name; }
};

// Parameterised fixture; each TArguments_case below becomes its own test named after the case.
class CommandLine : public ::testing::TestWithParam<TArguments_case> {};

TEST_P(CommandLine, ReadsTheArguments)
{
    const TArguments_case& c = GetParam();
    // The second argument is the separator a command line gets when it gives none; the "Nothing"
    // case expects "," back for that reason.
    const auto parsed = Parse_command_line(c.arguments, ",");
    // The streamed message is evaluated only when the assertion fails, so std::get reads the
    // TUsage_error alternative and prints the parser's complaint.
    ASSERT_TRUE(std::holds_alternative<TCommand_line>(parsed)) << std::get<TUsage_error>(parsed).message;
    const TCommand_line& command = std::get<TCommand_line>(parsed);
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.json, c.json);
    EXPECT_EQ(command.design.topology, c.topology);
    EXPECT_EQ(command.design.separator, c.separator);
    EXPECT_EQ(command.design.example, c.example);
    // Assignments are compared as an ordered list of pairs, so order and repeats both count.
    EXPECT_EQ(command.design.assignments, c.assignments);
}

// Short names for the table; Half is the topology expected whenever no --topology is given.
constexpr auto Half = TConverter_topology::Bridge_floor;
constexpr auto Calculate = TCli_action::Calculate;

// The cases cover both "--opt value" and "--opt=value" spellings. After --help the parser stops,
// so the unknown --frobnicate that follows it is not an error. Assignments split at the first '='
// only, as "l_mean=a=b" shows, and an empty value or a repeated field is kept in argument order.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLine,
    ::testing::Values(
        TArguments_case{"Nothing", {}, Calculate, false, Half, ",", false, {}},
        TArguments_case{"TopologyApart",
                        {"--topology", "full-bridge"},
                        Calculate,
                        false,
                        TConverter_topology::Bridge,
                        ",",
                        false,
                        {}},
        TArguments_case{"TopologyJoined",
                        {"--topology=centre-tapped"},
                        Calculate,
                        false,
                        TConverter_topology::With_average_conclusion,
                        ",",
                        false,
                        {}},
        TArguments_case{
            "SeparatorOfSeveralBytes", {"--separator", "\u066B"}, Calculate, false, Half, "\u066B", false, {}},
        TArguments_case{"ExampleAsJson", {"--example", "--json"}, Calculate, true, Half, ",", true, {}},
        TArguments_case{"Batch", {"--batch", "--separator=."}, TCli_action::Batch, false, Half, ".", false, {}},
        TArguments_case{
            "HelpStopsTheReading", {"--help", "--frobnicate"}, TCli_action::Help, false, Half, ",", false, {}},
        TArguments_case{"Version", {"--version"}, TCli_action::Version, false, Half, ",", false, {}},
        TArguments_case{"AssignmentsInOrder",
                        {"U_supply=310", "B_sat=0,38", "U_supply=", "l_mean=a=b"},
                        Calculate,
                        false,
                        Half,
                        ",",
                        false,
                        {{TInput_field::U_supply, "310"},
                         {TInput_field::B_sat, "0,38"},
                         {TInput_field::U_supply, ""},
                         {TInput_field::l_mean, "a=b"}}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- File options -----------------------------------------------------------

struct TFile_options_case {
    // One row for the file options: the expected design, save and report paths, where nullopt
    // means the option was absent.
    const char* name;
    std::vector<std::string> arguments;
    std::optional<std::string> design_file;
    std::optional<std::string> save_file;
    std::optional<std::string> report_path;
    // Checked only when a report path is expected; rows without a report still fill it with Html.
    TReport_format report_format;
    // True only when --topology or --separator was written explicitly, which lets those options
    // override a design file that is loaded later.
    bool topology_given;
    bool separator_given;
    friend void PrintTo(const TFile_options_case& c, std::ostream* os) { *os << c.name; }
};

class FileOptions : public ::testing::TestWithParam<TFile_options_case> {};

TEST_P(FileOptions, AreRead)
{
    const TFile_options_case& c = GetParam();
    const auto parsed = Parse_command_line(c.arguments, ",");
    ASSERT_TRUE(std::holds_alternative<TCommand_line>(parsed)) << std::get<TUsage_error>(parsed).message;
    const TCommand_line& command = std::get<TCommand_line>(parsed);
    EXPECT_EQ(command.design_file, c.design_file);
    EXPECT_EQ(command.save_file, c.save_file);
    // Presence is asserted before the optional is dereferenced below; a mismatch ends the test
    // here.
    ASSERT_EQ(command.report.has_value(), c.report_path.has_value());
    if (command.report) {
        EXPECT_EQ(command.report->path, *c.report_path);
        EXPECT_EQ(command.report->format, c.report_format);
    }
    EXPECT_EQ(command.topology_given, c.topology_given);
    EXPECT_EQ(command.separator_given, c.separator_given);
}

// Aliases for the expected report formats, chosen by the report path's extension.
constexpr auto Html = TReport_format::Html;
constexpr auto Markdown = TReport_format::Markdown;

// A joined value keeps its spaces, as "a b.ostrelta" shows. The report format follows the
// extension without regard to case, so "R.HTM" counts as HTML. The same path may be both loaded
// and saved (AllAtOnce), and --design is accepted in batch mode.
INSTANTIATE_TEST_SUITE_P(
    Cases, FileOptions,
    ::testing::Values(
        TFile_options_case{"None", {}, std::nullopt, std::nullopt, std::nullopt, Html, false, false},
        TFile_options_case{
            "DesignApart", {"--design", "a.ostrelta"}, "a.ostrelta", std::nullopt, std::nullopt, Html, false, false},
        TFile_options_case{
            "DesignJoined", {"--design=a b.ostrelta"}, "a b.ostrelta", std::nullopt, std::nullopt, Html, false, false},
        TFile_options_case{"DesignWithOverrides",
                           {"--design", "a.ostrelta", "--topology", "full-bridge", "--separator", ".", "F_kHz=60"},
                           "a.ostrelta",
                           std::nullopt,
                           std::nullopt,
                           Html,
                           true,
                           true},
        TFile_options_case{"Save",
                           {"--example", "--save", "b.ostrelta"},
                           std::nullopt,
                           "b.ostrelta",
                           std::nullopt,
                           Html,
                           false,
                           false},
        TFile_options_case{
            "ReportHtml", {"--report", "r.html"}, std::nullopt, std::nullopt, "r.html", Html, false, false},
        TFile_options_case{"ReportHtm", {"--report=R.HTM"}, std::nullopt, std::nullopt, "R.HTM", Html, false, false},
        TFile_options_case{
            "ReportMarkdown", {"--report", "r.md"}, std::nullopt, std::nullopt, "r.md", Markdown, false, false},
        TFile_options_case{"AllAtOnce",
                           {"--design", "a.ostrelta", "--save", "a.ostrelta", "--report", "a.md", "--json"},
                           "a.ostrelta",
                           "a.ostrelta",
                           "a.md",
                           Markdown,
                           false,
                           false},
        TFile_options_case{"BatchWithDesign",
                           {"--batch", "--design", "a.ostrelta"},
                           "a.ostrelta",
                           std::nullopt,
                           std::nullopt,
                           Html,
                           false,
                           false}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of rejected command lines, each paired with the exact usage message the parser must
// give.
struct TUsage_case {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
    friend void PrintTo(const TUsage_case& c, std::ostream* os) { *os << c.name; }
};

class CommandLineMistake : public ::testing::TestWithParam<TUsage_case> {};

TEST_P(CommandLineMistake, IsNamedWithWhatWasWrong)
{
    // Every row must fail with a TUsage_error; none may produce a TCommand_line.
    const auto parsed = Parse_command_line(GetParam().arguments, ",");
    ASSERT_TRUE(std::holds_alternative<TUsage_error>(parsed));
    EXPECT_EQ(std::get<TUsage_error>(parsed).message, GetParam().message);
}

// A flag given a value counts as an unknown option. Field names are matched case-sensitively. The
// empty separator still gets ": " because the parser writes the empty value after the colon, while
// Problem omits it. A report aimed at the saved design is caught even through "./sub/../x.md", and
// the message names the first spelling. In Options_conflict, when one option is an action and the
// other is a plain option, the action comes first, as in "--find-core, --core". Between two
// actions, the order of appearance is kept. --core-loss takes four values: a material, then a
// frequency, a flux density and a temperature, each checked separately.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineMistake,
    ::testing::Values(
        TUsage_case{"UnknownOption", {"--frobnicate"}, Problem(TCli_text::Unknown_option, "--frobnicate")},
        TUsage_case{"ValueOnAFlag", {"--json=yes"}, Problem(TCli_text::Unknown_option, "--json=yes")},
        TUsage_case{
            "MissingValue", {"--example", "--topology"}, Problem(TCli_text::Missing_option_value, "--topology")},
        TUsage_case{"UnknownTopology", {"--topology", "flyback"}, Problem(TCli_text::Unknown_topology, "flyback")},
        TUsage_case{"DigitAsSeparator", {"--separator=5"}, Problem(TCli_text::Unsuitable_separator, "5")},
        TUsage_case{"LetterEAsSeparator", {"--separator", "e"}, Problem(TCli_text::Unsuitable_separator, "e")},
        TUsage_case{"EmptySeparator", {"--separator="}, Problem(TCli_text::Unsuitable_separator) + ": "},
        TUsage_case{"NotAnAssignment", {"310"}, Problem(TCli_text::Not_an_assignment, "310")},
        TUsage_case{"UnknownField", {"V_supply=310"}, Problem(TCli_text::Unknown_field, "V_supply")},
        TUsage_case{"FieldNameIsCaseSensitive", {"u_supply=310"}, Problem(TCli_text::Unknown_field, "u_supply")},
        TUsage_case{"MissingDesignFile", {"--design"}, Problem(TCli_text::Missing_option_value, "--design")},
        TUsage_case{"MissingSaveFile", {"--example", "--save"}, Problem(TCli_text::Missing_option_value, "--save")},
        TUsage_case{"MissingReportFile", {"--report"}, Problem(TCli_text::Missing_option_value, "--report")},
        TUsage_case{"ReportOfAnotherKind", {"--report", "r.pdf"}, Problem(TCli_text::Report_extension, "r.pdf")},
        TUsage_case{
            "SaveTwice", {"--save", "a.ostrelta", "--save", "b.ostrelta"}, Problem(TCli_text::Option_twice, "--save")},
        TUsage_case{
            "ReportTwice", {"--report", "a.html", "--report=b.md"}, Problem(TCli_text::Option_twice, "--report")},
        TUsage_case{"ReportOverTheSavedDesign",
                    {"--save", "x.md", "--report", "x.md"},
                    Problem(TCli_text::Same_file_twice, "x.md")},
        TUsage_case{"ReportOverTheSavedDesignByAnotherPath",
                    {"--save", "x.md", "--report", "./sub/../x.md"},
                    Problem(TCli_text::Same_file_twice, "x.md")},
        TUsage_case{"ReportWithoutExtension", {"--report=report"}, Problem(TCli_text::Report_extension, "report")},
        TUsage_case{"DesignWithExample",
                    {"--example", "--design", "a.ostrelta"},
                    std::string(Cli_text(TCli_text::Design_with_example))},
        TUsage_case{"SaveInBatch", {"--batch", "--save", "a.ostrelta"}, Problem(TCli_text::Not_in_batch, "--save")},
        TUsage_case{"ReportInBatch", {"--report", "a.md", "--batch"}, Problem(TCli_text::Not_in_batch, "--report")},
        TUsage_case{"MissingCore", {"--example", "--core"}, Problem(TCli_text::Missing_option_value, "--core")},
        TUsage_case{"MissingMaterial", {"--material"}, Problem(TCli_text::Missing_option_value, "--material")},
        TUsage_case{"ValueOnCores", {"--cores=all"}, Problem(TCli_text::Unknown_option, "--cores=all")},
        TUsage_case{
            "TwoListings", {"--cores", "--materials"}, Problem(TCli_text::Options_conflict, "--cores, --materials")},
        TUsage_case{
            "SearchInBatch", {"--batch", "--find-core"}, Problem(TCli_text::Options_conflict, "--batch, --find-core")},
        TUsage_case{
            "ListingInBatch", {"--materials", "--batch"}, Problem(TCli_text::Options_conflict, "--materials, --batch")},
        TUsage_case{"SearchOnAGivenRing",
                    {"--core", "T 40/24/16", "--find-core"},
                    Problem(TCli_text::Options_conflict, "--find-core, --core")},
        TUsage_case{"SearchSaved",
                    {"--find-core", "--save", "a.ostrelta"},
                    Problem(TCli_text::Options_conflict, "--find-core, --save")},
        TUsage_case{"ListingReported",
                    {"--report", "a.md", "--cores"},
                    Problem(TCli_text::Options_conflict, "--cores, --report")},
        TUsage_case{"CoreLossWithoutAllValues",
                    {"--core-loss", "N87", "100", "200"},
                    Problem(TCli_text::Missing_option_value, "--core-loss")},
        TUsage_case{"CoreLossAtZeroFrequency",
                    {"--core-loss", "N87", "0", "200", "100"},
                    Problem(TCli_text::Core_loss_frequency, "0")},
        TUsage_case{"CoreLossFrequencyNotANumber",
                    {"--core-loss", "N87", "100k", "200", "100"},
                    Problem(TCli_text::Core_loss_frequency, "100k")},
        TUsage_case{"CoreLossNegativeFluxDensity",
                    {"--core-loss", "N87", "100", "-1", "100"},
                    Problem(TCli_text::Core_loss_flux_density, "-1")},
        TUsage_case{"CoreLossInfiniteTemperature",
                    {"--core-loss", "N87", "100", "200", "inf"},
                    Problem(TCli_text::Core_loss_temperature_value, "inf")},
        TUsage_case{"CoreLossSaved",
                    {"--core-loss", "N87", "100", "200", "100", "--save", "a.ostrelta"},
                    Problem(TCli_text::Options_conflict, "--core-loss, --save")},
        TUsage_case{"CoreLossAndListing",
                    {"--core-loss", "N87", "100", "200", "100", "--materials"},
                    Problem(TCli_text::Options_conflict, "--core-loss, --materials")}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The report's date --------------------------------------------------------

struct TDate_case {
    // One row for the report date: the text given as the moment, and the date expected from it.
    const char* name;
    std::string source_date_epoch;
    // When empty, the row only checks the shape of the fallback date, since its value depends on
    // the current day.
    std::string date;  // empty: today's, whatever it is
    friend void PrintTo(const TDate_case& c, std::ostream* os) { *os << c.name; }
};

class ReportDate : public ::testing::TestWithParam<TDate_case> {};

TEST_P(ReportDate, IsTodayUnlessAMomentIsGiven)
{
    // The text is read as a count of seconds from the Unix epoch, as the "0" row shows.
    const std::string date = Report_date(GetParam().source_date_epoch);
    if (!GetParam().date.empty()) {
        EXPECT_EQ(date, GetParam().date);
        return;
    }
    // Fallback dates must be year-month-day with zero padding: ten characters, dashes at positions
    // 4 and 7, digits everywhere else.
    ASSERT_EQ(date.size(), 10u) << date;
    for (std::size_t i = 0; i < date.size(); ++i) {
        // The cast to unsigned char is needed because std::isdigit is undefined for negative
        // values, which a plain char can hold.
        EXPECT_TRUE(i == 4 || i == 7 ? date[i] == '-' : std::isdigit(static_cast<unsigned char>(date[i]))) << date;
    }
}

// Empty, non-numeric, negative and trailing-text inputs all fall back to today's date rather than
// failing.
INSTANTIATE_TEST_SUITE_P(Cases, ReportDate,
                         ::testing::Values(TDate_case{"Given", "1715950000", "2024-05-17"},
                                           TDate_case{"TheEpoch", "0", "1970-01-01"},
                                           TDate_case{"LastSecondOfADay", "1716076799", "2024-05-18"},
                                           TDate_case{"NotSet", "", ""}, TDate_case{"NotANumber", "soon", ""},
                                           TDate_case{"Negative", "-5", ""},
                                           TDate_case{"TrailingText", "1715950000s", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- A design file as the start ---------------------------------------------

// A design as read from a file: the worked example typed with a comma in a
// full bridge, with the core given by its parameters.
TDesign Opened_design()
{
    // Every field is set explicitly, so a test can tell the file's values apart from the command
    // line's defaults.
    TDesign design;
    design.topology = TConverter_topology::Bridge;
    design.separator = ",";
    design.core_entry_mode = TCore_entry_mode::Manual;
    // The texts are written with a comma, matching the separator stored just above; tests that
    // change the separator compare against Example_field_texts with the new one.
    design.texts = Example_field_texts(",");
    return design;
}

// Parses with a separator no case writes and no file stores. That way a result showing "," or "."
// proves the separator came from the file or from --separator.
TCommand_line Command(const std::vector<std::string>& arguments)
{
    auto parsed = Parse_command_line(arguments, "\u066B");
    if (!std::holds_alternative<TCommand_line>(parsed)) {
        // A usage error becomes an exception, which googletest reports as a failure of the test
        // that called this helper.
        throw std::logic_error(std::get<TUsage_error>(parsed).message);
    }
    TCommand_line command = std::get<TCommand_line>(std::move(parsed));
    // The file is merged only after parsing. This order is why explicit --topology, --separator
    // and assignments can still win over it.
    Start_from_design(command, Opened_design());
    return command;
}

TEST(DesignFileStart, TakesEverythingFromTheFile)
{
    const TCommand_line command = Command({"--design", "a.ostrelta"});
    // Request builds the design that would be calculated. Here it must equal the file in every
    // respect, because the command line gave nothing else.
    const TDesign request = command.design.Request(command.design.separator);
    EXPECT_EQ(request.topology, TConverter_topology::Bridge);
    EXPECT_EQ(request.separator, ",");
    EXPECT_EQ(request.core_entry_mode, TCore_entry_mode::Manual);
    // The texts match the file's comma spelling, not a version rewritten with the fallback
    // separator passed to Command.
    EXPECT_EQ(request.texts, Opened_design().texts);
}

TEST(DesignFileStart, TheCommandLineOverridesConverterSeparatorAndFields)
{
    // Topology, separator and one field are all overridden on top of the loaded file.
    const TCommand_line command =
        Command({"--design", "a.ostrelta", "--topology", "centre-tapped", "--separator", ".", "B_sat=0.4"});
    const TDesign request = command.design.Request(command.design.separator);
    EXPECT_EQ(request.topology, TConverter_topology::With_average_conclusion);
    EXPECT_EQ(request.separator, ".");
    EXPECT_EQ(request.core_entry_mode, TCore_entry_mode::Manual);
    // The file's texts converted to the new separator, then the assignment.
    TField_texts expected = Example_field_texts(".");
    // Field_index maps a field to its slot in TField_texts; the cast turns it into an array
    // subscript.
    expected[static_cast<std::size_t>(Field_index(TInput_field::B_sat))] = "0.4";
    EXPECT_EQ(request.texts, expected);
}

TEST(DesignFileStart, ABatchLineGetsTheFilesTextsWithItsSeparator)
{
    // In batch mode the file and the F_kHz assignment become the defaults for every line.
    const TCommand_line command = Command({"--batch", "--design", "a.ostrelta", "F_kHz=60"});
    // The line switches the separator and sets one field. Its own values are applied last, after
    // the file's texts have been rewritten with the line's separator and the command-line
    // assignment applied.
    const auto read = Parse_batch_line(R"({"separator": "\u066B", "fields": {"U_supply": "300"}})", command.design);
    ASSERT_TRUE(std::holds_alternative<TDesign>(read));
    const TDesign& design = std::get<TDesign>(read);
    EXPECT_EQ(design.topology, TConverter_topology::Bridge);
    EXPECT_EQ(design.separator, "\u066B");
    TField_texts expected = Example_field_texts("\u066B");
    // The command-line assignment survives into the line's design unless the line sets that field
    // itself.
    expected[static_cast<std::size_t>(Field_index(TInput_field::F_kHz))] = "60";
    expected[static_cast<std::size_t>(Field_index(TInput_field::U_supply))] = "300";
    EXPECT_EQ(design.texts, expected);
}

// What is saved or reported carries the core entry mode the calculation used.
TEST(DesignFileStart, SavedCoreEntryModeIsTheCalculatedOne)
{
    // The core entry mode is Manual here, but the texts are the example's toroid values, so a
    // successful calculation reports a different mode.
    TDesign design = Opened_design();  // manual, but its texts describe a toroid
    const TDesign_report report = Evaluate_design(design);
    ASSERT_TRUE(report.accepted.has_value());
    // Design_as_calculated takes the mode from the accepted report, which here is Toroidal.
    EXPECT_EQ(Design_as_calculated(design, report).core_entry_mode, TCore_entry_mode::Toroidal);
    // A design that was not accepted keeps its own.
    design.texts[0] = "x";
    EXPECT_EQ(Design_as_calculated(design, Evaluate_design(design)).core_entry_mode, TCore_entry_mode::Manual);
}

// ---- Catalogue options ------------------------------------------------------

struct TCatalog_options_case {
    // One row for catalogue options: the action chosen, the names to look up, and whether the
    // catalogue must be loaded at all.
    const char* name;
    std::vector<std::string> arguments;
    TCli_action action;
    std::optional<std::string> core_name;
    std::optional<std::string> material_name;
    bool json;
    // Compared with Uses_catalog(), which is true for a core or material name and for the listing,
    // search and core-loss actions.
    bool uses_catalog;
    friend void PrintTo(const TCatalog_options_case& c, std::ostream* os) { *os << c.name; }
};

class CatalogOptions : public ::testing::TestWithParam<TCatalog_options_case> {};

TEST_P(CatalogOptions, AreRead)
{
    const TCatalog_options_case& c = GetParam();
    const auto parsed = Parse_command_line(c.arguments, ",");
    ASSERT_TRUE(std::holds_alternative<TCommand_line>(parsed)) << std::get<TUsage_error>(parsed).message;
    const TCommand_line& command = std::get<TCommand_line>(parsed);
    EXPECT_EQ(command.action, c.action);
    EXPECT_EQ(command.core_name, c.core_name);
    EXPECT_EQ(command.material_name, c.material_name);
    EXPECT_EQ(command.json, c.json);
    EXPECT_EQ(command.Uses_catalog(), c.uses_catalog);
}

// Core names may contain non-ASCII text and joined values. Naming the same action twice is not a
// conflict. A ring may be fixed for a whole batch, and --core-loss accepts a negative temperature.
INSTANTIATE_TEST_SUITE_P(
    Cases, CatalogOptions,
    ::testing::Values(
        TCatalog_options_case{
            "NoCatalogue", {"--example", "--json"}, Calculate, std::nullopt, std::nullopt, true, false},
        TCatalog_options_case{"Core", {"--core", "T 40/24/16"}, Calculate, "T 40/24/16", std::nullopt, false, true},
        TCatalog_options_case{"CoreJoined", {"--core=К40×25×11"}, Calculate, "К40×25×11", std::nullopt, false, true},
        TCatalog_options_case{
            "Material", {"--material", "N87", "B_sat=0,3"}, Calculate, std::nullopt, "N87", false, true},
        TCatalog_options_case{"Cores", {"--cores"}, TCli_action::List_cores, std::nullopt, std::nullopt, false, true},
        TCatalog_options_case{"MaterialsAsJson",
                              {"--json", "--materials"},
                              TCli_action::List_materials,
                              std::nullopt,
                              std::nullopt,
                              true,
                              true},
        TCatalog_options_case{"SearchWithMaterial",
                              {"--example", "--find-core", "--material=N87", "--json"},
                              TCli_action::Find_core,
                              std::nullopt,
                              "N87",
                              true,
                              true},
        TCatalog_options_case{"SameActionTwice",
                              {"--cores", "--cores"},
                              TCli_action::List_cores,
                              std::nullopt,
                              std::nullopt,
                              false,
                              true},
        TCatalog_options_case{"CoreLoss",
                              {"--core-loss", "N87", "100", "200", "-20", "--json"},
                              TCli_action::Core_loss,
                              std::nullopt,
                              std::nullopt,
                              true,
                              true},
        TCatalog_options_case{"BatchOnARing",
                              {"--batch", "--core", "T 40/24/16"},
                              TCli_action::Batch,
                              "T 40/24/16",
                              std::nullopt,
                              false,
                              true}),
    [](const auto& info) { return std::string(info.param.name); });

// A catalogue of two rings and a ferrite, as the loader gives it.
TCatalog Small_catalog()
{
    // The first ring lists "R 40/25/11" as a second name, which the lookup below finds from "r
    // 40/25/11". The numbers appear both as values and as the texts copied into the design.
    TCatalog catalog;
    catalog.cores.push_back({"К40×25×11", {"R 40/25/11"}, 40, 25, 11, "40", "25", "11", "test"});
    catalog.cores.push_back({"К20×12×6", {}, 20, 12, 6, "20", "12", "6", "test"});
    // The material's B_sat text "0.38" is what TakeFromCatalog writes into the design; the other
    // positions are left empty or at their defaults.
    catalog.materials.push_back(
        {"2000НМ", "", 0.38f, std::nullopt, 2000, "0.38", "2000", "test", std::nullopt, TLoss_data::None, {}});
    return catalog;
}

// Like Command, but without a design file: the result carries only what the arguments give, with
// "," as the fallback separator.
TCommand_line Parsed(const std::vector<std::string>& arguments)
{
    auto parsed = Parse_command_line(arguments, ",");
    if (!std::holds_alternative<TCommand_line>(parsed)) {
        throw std::logic_error(std::get<TUsage_error>(parsed).message);
    }
    return std::get<TCommand_line>(std::move(parsed));
}

// Reads one field's text by its slot, for short assertions.
std::string Text_of(const TDesign& design, TInput_field field)
{
    return design.texts[static_cast<std::size_t>(Field_index(field))];
}

// The assignments win over the catalogue, and the catalogue over the file.
TEST(TakeFromCatalog, RingAndFerriteGoBetweenTheFileAndTheAssignments)
{
    // Both names are written in a case different from the catalogue: the Latin alias in lower case
    // and the Cyrillic material name in lower case. Both are still found.
    TCommand_line command = Parsed({"--design", "a.ostrelta", "--core", "r 40/25/11", "--material", "2000нм",
                                    "--separator", ".", "h_height=7.5", "mu_eff=1500"});
    // The file goes in first, so the catalogue values below overwrite it.
    Start_from_design(command, Opened_design());
    // nullopt means both names were found and applied to command.design.
    ASSERT_EQ(Take_from_catalog(command, Small_catalog()), std::nullopt);
    const TDesign request = command.design.Request(command.design.separator);
    EXPECT_EQ(request.core_entry_mode, TCore_entry_mode::Toroidal);
    // D_outer and d_inner come from the ring; h_height is the command line's "7.5", because
    // assignments win over the catalogue.
    EXPECT_EQ(Text_of(request, TInput_field::D_outer), "40");
    EXPECT_EQ(Text_of(request, TInput_field::d_inner), "25");
    EXPECT_EQ(Text_of(request, TInput_field::h_height), "7.5");
    // Once a ring is taken, every field in Core_parameter_fields reads "0" instead of the file's
    // values.
    for (const TInput_field field : Core_parameter_fields) {
        EXPECT_EQ(Text_of(request, field), "0") << Field_name(field);
    }
    // The material's saturation text is taken as written in the catalogue, while mu_eff is the
    // command line's assignment.
    EXPECT_EQ(Text_of(request, TInput_field::B_sat), "0.38");
    EXPECT_EQ(Text_of(request, TInput_field::mu_eff), "1500");
    // The rest is the file's, with the command line's separator.
    EXPECT_EQ(Text_of(request, TInput_field::U_rise_pct), Text_of(Opened_design(), TInput_field::U_rise_pct));
    // A field neither the catalogue nor the assignments touch stays as in the file, written with
    // the "." separator from the command line.
    EXPECT_EQ(Text_of(request, TInput_field::I_load4), "0.5");
}

TEST(TakeFromCatalog, ABatchLineTypesOverTheRing)
{
    // The ring applies to every batch line, on top of the example texts.
    TCommand_line command = Parsed({"--batch", "--example", "--core", "К20×12×6"});
    ASSERT_EQ(Take_from_catalog(command, Small_catalog()), std::nullopt);
    // The line's d_inner overrides the ring's, while the ring's D_outer stays.
    const auto read = Parse_batch_line(R"({"separator": ".", "fields": {"d_inner": "10"}})", command.design);
    ASSERT_TRUE(std::holds_alternative<TDesign>(read));
    EXPECT_EQ(Text_of(std::get<TDesign>(read), TInput_field::D_outer), "20");
    EXPECT_EQ(Text_of(std::get<TDesign>(read), TInput_field::d_inner), "10");
}

struct TUnknown_name_case {
    const char* name;
    std::vector<std::string> arguments;
    std::string message;
    friend void PrintTo(const TUnknown_name_case& c, std::ostream* os) { *os << c.name; }
};

class UnknownCatalogName : public ::testing::TestWithParam<TUnknown_name_case> {};

// An unknown name is not a usage error at parse time; it appears only when the catalogue is
// consulted.
TEST_P(UnknownCatalogName, IsAMistakeNamingTheNearestNames)
{
    TCommand_line command = Parsed(GetParam().arguments);
    const auto error = Take_from_catalog(command, Small_catalog());
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, GetParam().message);
}

// The nearest names follow the unknown name after "; ". The core case lists both rings, the closer
// one first. In the second row the ring is found, so only the material is reported.
INSTANTIATE_TEST_SUITE_P(Cases, UnknownCatalogName,
                         ::testing::Values(TUnknown_name_case{"Core",
                                                              {"--core", "К40×25×12"},
                                                              Problem(TCli_text::Unknown_core, "К40×25×12") + "; " +
                                                                  Problem(TCli_text::Nearest_names,
                                                                          "К40×25×11, К20×12×6")},
                                           TUnknown_name_case{"MaterialAfterAKnownRing",
                                                              {"--core", "К20×12×6", "--material", "3000НМ"},
                                                              Problem(TCli_text::Unknown_material, "3000НМ") + "; " +
                                                                  Problem(TCli_text::Nearest_names, "2000НМ")}),
                         [](const auto& info) { return std::string(info.param.name); });

// With nothing to suggest, the message has no "; " and no nearest-names part.
TEST(TakeFromCatalog, AnEmptyCatalogueHasNoNearestNames)
{
    TCommand_line command = Parsed({"--material", "N87"});
    const auto error = Take_from_catalog(command, TCatalog{});
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->message, Problem(TCli_text::Unknown_material, "N87"));
}

// ---- Batch lines ------------------------------------------------------------

TDesign_defaults Defaults()
{
    // Stands for what the command line passes to every batch line: a comma separator and F_kHz=50.
    // Topology stays at its default.
    TDesign_defaults defaults;
    defaults.separator = ",";
    defaults.assignments = {{TInput_field::F_kHz, "50"}};
    return defaults;
}

TEST(BatchLine, WhatALineLeavesOutComesFromTheCommandLine)
{
    // An empty object takes everything from the defaults, including the default topology
    // Bridge_floor.
    const auto read = Parse_batch_line("{}", Defaults());
    ASSERT_TRUE(std::holds_alternative<TDesign>(read));
    const TDesign& design = std::get<TDesign>(read);
    EXPECT_EQ(design.topology, TConverter_topology::Bridge_floor);
    EXPECT_EQ(design.separator, ",");
    // Without example, the base is Initial_field_texts, with the command-line assignment on top.
    TField_texts expected = Initial_field_texts();
    expected[static_cast<std::size_t>(Field_index(TInput_field::F_kHz))] = "50";
    EXPECT_EQ(design.texts, expected);
}

TEST(BatchLine, SetsTopologySeparatorAndFields)
{
    TDesign_defaults defaults = Defaults();
    defaults.example = true;
    // Surrounding spaces around the object are accepted, and the keys may come in any order.
    const auto read = Parse_batch_line(
        R"( {"fields": {"U_supply": "312"}, "topology": "centre-tapped", "separator": "."} )", defaults);
    ASSERT_TRUE(std::holds_alternative<TDesign>(read));
    const TDesign& design = std::get<TDesign>(read);
    EXPECT_EQ(design.topology, TConverter_topology::With_average_conclusion);
    EXPECT_EQ(design.separator, ".");
    // The example's fractions are written with the line's separator; the
    // command line's assignment and then the line's fields apply on top.
    TField_texts expected = Example_field_texts(".");
    expected[static_cast<std::size_t>(Field_index(TInput_field::F_kHz))] = "50";
    expected[static_cast<std::size_t>(Field_index(TInput_field::U_supply))] = "312";
    EXPECT_EQ(design.texts, expected);
}

// One row of malformed batch lines, with the message expected in the TInvalid_line answer.
struct TBad_line_case {
    const char* name;
    std::string line;
    std::string problem;
    friend void PrintTo(const TBad_line_case& c, std::ostream* os) { *os << c.name; }
};

// A key written twice in one object.
std::string Twice(std::string_view key)
{
    // Duplicate keys produce the same message used for design files, built from the design texts
    // rather than the CLI texts.
    return Design_text_with(TDesign_text::Duplicate_key, key);
}

class BadBatchLine : public ::testing::TestWithParam<TBad_line_case> {};

TEST_P(BadBatchLine, IsAnsweredWithWhatIsWrong)
{
    // Every row must yield TInvalid_line, never a design and never an exception.
    const auto read = Parse_batch_line(GetParam().line, Defaults());
    ASSERT_TRUE(std::holds_alternative<TInvalid_line>(read));
    EXPECT_EQ(std::get<TInvalid_line>(read).message, GetParam().problem);
}

// An empty line and two objects on one line are both not JSON, and any top-level value other than
// an object is refused. Each key's value type is checked, and null does not count as text. A key
// written as a JSON escape is compared after decoding, so it repeats F_kHz. A duplicate is
// reported even when the JSON breaks later in the line. A NUL byte anywhere, even after a complete
// object, gets its own message.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadBatchLine,
    ::testing::Values(
        TBad_line_case{"Empty", "", Problem(TCli_text::Line_not_json)},
        TBad_line_case{"NotJson", "{not json", Problem(TCli_text::Line_not_json)},
        TBad_line_case{"TwoObjects", "{} {}", Problem(TCli_text::Line_not_json)},
        TBad_line_case{"Array", R"(["U_supply", "310"])", Problem(TCli_text::Line_not_object)},
        TBad_line_case{"Number", "42", Problem(TCli_text::Line_not_object)},
        TBad_line_case{"Text", R"("310")", Problem(TCli_text::Line_not_object)},
        TBad_line_case{"UnknownKey", R"({"colour": "red"})", Problem(TCli_text::Unknown_line_key, "colour")},
        TBad_line_case{"TopologyNumber", R"({"topology": 2})", Problem(TCli_text::Topology_not_text)},
        TBad_line_case{"TopologyArray", R"({"topology": ["full-bridge"]})", Problem(TCli_text::Topology_not_text)},
        TBad_line_case{"TopologyNull", R"({"topology": null})", Problem(TCli_text::Topology_not_text)},
        TBad_line_case{"SeparatorBoolean", R"({"separator": true})", Problem(TCli_text::Separator_not_text)},
        TBad_line_case{"SeparatorObject", R"({"separator": {}})", Problem(TCli_text::Separator_not_text)},
        TBad_line_case{"FieldsText", R"({"fields": "U_supply=310"})", Problem(TCli_text::Fields_not_object)},
        TBad_line_case{"FieldsArray", R"({"fields": [{"U_supply": "310"}]})", Problem(TCli_text::Fields_not_object)},
        TBad_line_case{"UnknownField", R"({"fields": {"V_supply": "310"}})",
                       Problem(TCli_text::Unknown_field, "V_supply")},
        TBad_line_case{"FieldNumber", R"({"fields": {"U_supply": 310}})",
                       Problem(TCli_text::Field_text_not_text, "U_supply")},
        TBad_line_case{"FieldArray", R"({"fields": {"B_sat": ["0,38"]}})",
                       Problem(TCli_text::Field_text_not_text, "B_sat")},
        TBad_line_case{"FieldObject", R"({"fields": {"B_sat": {}}})", Problem(TCli_text::Field_text_not_text, "B_sat")},
        TBad_line_case{"UnknownTopology", R"({"topology": "flyback"})",
                       Problem(TCli_text::Unknown_topology, "flyback")},
        TBad_line_case{"UnsuitableSeparator", R"({"separator": " "})", Problem(TCli_text::Unsuitable_separator, " ")},
        TBad_line_case{"TopologyTwice", R"({"topology": "full-bridge", "topology": "half-bridge"})", Twice("topology")},
        TBad_line_case{"FieldTwice", R"({"fields":{"F_kHz":"20","F_kHz":"50"}})", Twice("F_kHz")},
        TBad_line_case{"FieldTwiceOnceEscaped", R"({"fields":{"F_kHz":"20","F_k\u0048z":"50"}})", Twice("F_kHz")},
        TBad_line_case{"FieldTwiceBesideCyrillic", R"({"fields":{"U_supply":"310 В","U_supply":"50"}})",
                       Twice("U_supply")},
        TBad_line_case{"TwoFieldsObjects", R"({"fields": {"F_kHz": "20"}, "fields": {"U_supply": "310"}})",
                       Twice("fields")},
        TBad_line_case{"TwiceBeforeBrokenJson", R"({"separator": ".", "separator": "." ,,)", Twice("separator")},
        TBad_line_case{"NulInsideAText", std::string(R"({"fields": {"F_kHz": "2)") + '\0' + R"(0"}})",
                       Problem(TCli_text::Batch_line_nul)},
        TBad_line_case{"NulAfterTheObject", std::string(R"({"fields": {}})") + '\0',
                       Problem(TCli_text::Batch_line_nul)}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The batch loop ---------------------------------------------------------

TEST(BatchRun, ABadTopologyOrSeparatorSpoilsOnlyItsOwnLine)
{
    // Lines are evaluated from the example, so a well-formed line yields a full answer.
    TDesign_defaults defaults = Defaults();
    defaults.example = true;
    std::istringstream in("{}\n"
                          R"({"topology": "flyback"})"
                          "\n"
                          R"({"separator": "7"})"
                          "\n"
                          R"({"topology": "full-bridge"})"
                          "\n");
    std::ostringstream out;
    // Invalid lines do not change the exit status; the loop answers each one and goes on.
    EXPECT_EQ(Run_batch(in, out, defaults), 0);

    // Each answer is one JSON object on its own line, in input order, so answer i belongs to input
    // line i.
    std::vector<nlohmann::json> answers;
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        answers.push_back(nlohmann::json::parse(line));
    }
    ASSERT_EQ(answers.size(), 4u);
    EXPECT_EQ(answers[0]["status"], "ok");
    EXPECT_EQ(answers[1]["status"], "invalid");
    EXPECT_EQ(answers[1]["message"], Problem(TCli_text::Unknown_topology, "flyback"));
    EXPECT_EQ(answers[2]["status"], "invalid");
    EXPECT_EQ(answers[2]["message"], Problem(TCli_text::Unsuitable_separator, "7"));
    EXPECT_EQ(answers[3]["status"], "ok");
    // The last line keeps the command line's comma separator, so the result text uses a comma.
    EXPECT_EQ(answers[3]["texts"]["U1"], "370,4");
}

TEST(BatchRun, AFailedWriteEndsWithStatus74)
{
    std::istringstream in("{}\n{}\n");
    // A stream with no buffer has badbit set, so every output to it fails.
    std::ostream out(nullptr);  // every write fails
    // The loop must notice the failed write and return 74 instead of 0.
    EXPECT_EQ(Run_batch(in, out, Defaults()), 74);
}

}  // namespace
}  // namespace ostrelta::testing
