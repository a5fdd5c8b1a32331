// ostrelta-calc with the catalogue, through its process: the rings and
// ferrites listed, taken into a design or searched for the rings a design
// works on, the user's catalogue files, and the standard wires of the JSON
// output and of the reports.

#include "shared/process_runner.h"

#include "base/text_pattern.h"
#include "catalog/catalog.h"
#include "cli/cli_texts.h"
#include "design/design_file.h"
#include "design/design_texts.h"
#include "design/temporary_folder.h"
#include "evaluation/evaluate_design.h"
#include "input/field_texts.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace ostrelta::testing {
namespace {

using json = nlohmann::json;

// Splits on newlines, as std::getline does. A final newline adds no empty last line, so "a\nb\n"
// gives two lines and empty text gives none. An empty line in the middle is kept, which the plain
// search table relies on for its blank separator line.
std::vector<std::string> Lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The user's catalogue files, written by each test as it needs them: the
// runs never see the catalogue of whoever runs the tests.
class Catalogue : public ::testing::Test {
protected:
    // Runs the built program with the arguments, with input on standard input. LC_ALL=C keeps the
    // locale fixed, and XDG_DATA_HOME points at this test's own temporary folder, so the user
    // catalogue is looked for under folder/ostrelta.
    TProcess_result Calc(const std::vector<std::string>& arguments, const std::string& input = {}) const
    {
        return Run_process(OSTRELTA_CALC_PATH, arguments, input,
                           {"LC_ALL=C", "XDG_DATA_HOME=" + folder.path().string()});
    }

    // The same path is used to write a user file and to compare against the "source" and warning
    // texts the program prints, so the two cannot drift apart.
    std::filesystem::path User_file(const std::string& name) const { return folder / "ostrelta" / name; }

    void Write_user_file(const std::string& name, const std::string& text) const
    {
        // The folder starts empty, so the ostrelta subfolder must exist before the first write;
        // create_directories does nothing when it is already there.
        std::filesystem::create_directories(folder / "ostrelta");
        Write_bytes(User_file(name), text);
    }

    // The worked example's ring and ferrite under names of their own.
    void Write_example_ring_and_ferrite() const
    {
        // The first line is the header the catalogue reads; the one row has the worked example's
        // ring sizes (40, 25, 11 mm) under a Cyrillic name with the × sign.
        Write_user_file("cores.csv", "name,outer_diameter_mm,inner_diameter_mm,height_mm\nК40×25×11,40,25,11\n");
        Write_user_file("materials.csv", "name,B_sat_100C_T,mu_initial\n2000НМ,0.38,2000\n");
    }

    // gtest builds a new fixture for each test, so every test gets its own empty folder and no
    // user file leaks from one test to the next.
    TTemporary_folder folder;
};

// ---- Listing ----------------------------------------------------------------

struct TListing_case {
    // Shown as the test's name: the instantiation's name generator returns it, and PrintTo prints
    // it instead of the struct's bytes.
    const char* name;
    const char* option;
    // Called on each JSON row to check the fields that only that kind of row carries.
    void (*check)(const json& row);
    friend void PrintTo(const TListing_case& c, std::ostream* os) { *os << c.name; }
};

void Check_ring(const json& ring)
{
    // A ring must have a positive inner diameter, an outer diameter above it, a positive height
    // and an aliases array, even an empty one.
    EXPECT_GT(ring.at("d_inner").get<float>(), 0) << ring;
    EXPECT_GT(ring.at("D_outer").get<float>(), ring.at("d_inner").get<float>()) << ring;
    EXPECT_GT(ring.at("h_height").get<float>(), 0) << ring;
    EXPECT_TRUE(ring.at("aliases").is_array()) << ring;
}

// A value the catalogue does not give is null, never zero.
void Check_ferrite(const json& ferrite)
{
    // Each of the four optional values must be null or strictly positive, so a zero in the output
    // fails.
    EXPECT_TRUE(ferrite.at("maker").is_string()) << ferrite;
    for (const char* key : {"B_sat", "B_sat_25C", "mu_eff", "curie_C"}) {
        EXPECT_TRUE(ferrite.at(key).is_null() || ferrite.at(key).get<float>() > 0) << key << ": " << ferrite;
    }
    // A ferrite must carry at least one of B_sat and mu_eff, since a row with neither would fill
    // nothing in a design.
    EXPECT_TRUE(ferrite.at("B_sat").is_number() || ferrite.at("mu_eff").is_number()) << ferrite;
    const std::string status = ferrite.at("loss_data");
    EXPECT_TRUE(status == "checked" || status == "unchecked" || status == "disputed" || status == "none") << ferrite;
    // The two sides are booleans: "checked" and "unchecked" ferrites must list ranges, while
    // "disputed" and "none" must list none.
    EXPECT_EQ(ferrite.at("loss_ranges").empty(), status == "disputed" || status == "none") << ferrite;
    for (const json& range : ferrite.at("loss_ranges")) {
        // Every range must span a non-empty band of frequencies and have a positive coefficient k.
        EXPECT_LT(range.at("f_min_Hz").get<double>(), range.at("f_max_Hz").get<double>()) << range;
        EXPECT_GT(range.at("k").get<double>(), 0) << range;
    }
}

// Listing tests take the user-file helpers from Catalogue and the option and row check from the
// parameter.
class Listing : public Catalogue, public ::testing::WithParamInterface<TListing_case> {};

// The plain table holds the rows of the JSON list in the same order, one a line.
TEST_P(Listing, PlainAndJsonHoldEveryRowWithNameAndSource)
{
    // No user file is written, so only the shipped rows are listed, and the run must print nothing
    // on standard error.
    const TProcess_result as_json = Calc({GetParam().option, "--json"});
    ASSERT_EQ(as_json.exit_status, 0) << as_json.err;
    EXPECT_TRUE(as_json.err.empty()) << as_json.err;
    const json rows = json::parse(as_json.out);
    ASSERT_TRUE(rows.is_array());
    ASSERT_FALSE(rows.empty());
    for (const json& row : rows) {
        EXPECT_FALSE(row.at("name").get<std::string>().empty()) << row;
        EXPECT_FALSE(row.at("source").get<std::string>().empty()) << row;
        GetParam().check(row);
    }

    const TProcess_result plain = Calc({GetParam().option});
    ASSERT_EQ(plain.exit_status, 0);
    const std::vector<std::string> lines = Lines_of(plain.out);
    // One header line and then exactly one line per JSON row.
    ASSERT_EQ(lines.size(), rows.size() + 1);
    // rfind(x, 0) == 0 is the "starts with" test: the header begins with the name column's title.
    EXPECT_EQ(lines[0].rfind(Cli_text(TCli_text::Name_column), 0), 0u) << lines[0];
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string name = rows[i]["name"];
        // Row i of the table must begin with the name of row i of the JSON list followed by two
        // spaces, which fixes both the order and the column gap.
        EXPECT_EQ(lines[i + 1].rfind(name + "  ", 0), 0u) << lines[i + 1];
        EXPECT_NE(lines[i + 1].find(rows[i]["source"].get<std::string>()), std::string::npos) << lines[i + 1];
    }
}

// Two cases, one for --cores checked with Check_ring and one for --materials checked with
// Check_ferrite; the lambda names them Cores and Materials.
INSTANTIATE_TEST_SUITE_P(Cases, Listing,
                         ::testing::Values(TListing_case{"Cores", "--cores", Check_ring},
                                           TListing_case{"Materials", "--materials", Check_ferrite}),
                         [](const auto& info) { return std::string(info.param.name); });

// The user's rows follow the shipped ones; the file is their source.
TEST_F(Catalogue, UserRowsAreListedAfterTheShippedOnes)
{
    // Both user files are written before any run, so each listing below includes the user's row.
    Write_example_ring_and_ferrite();
    const json rings = json::parse(Calc({"--cores", "--json"}).out);
    ASSERT_FALSE(rings.empty());
    // EXPECT_EQ compares whole JSON objects, so the user's ring must carry exactly these keys and
    // values, with an empty aliases list, and no key besides them and "source".
    json expected =
        json::parse(R"({"name": "К40×25×11", "D_outer": 40, "d_inner": 25, "h_height": 11, "aliases": []})");
    // A user row's source is the full path of the file it came from.
    expected["source"] = User_file("cores.csv").string();
    EXPECT_EQ(rings.back(), expected);
    const json ferrites = json::parse(Calc({"--materials", "--json"}).out);
    // The user's ferrite is appended last. A count other than 61 means the shipped list changed or
    // the user's row was not read.
    ASSERT_EQ(ferrites.size(), 61U);  // the 60 shipped ones and the user's
    EXPECT_EQ(ferrites.back()["name"], "2000НМ");
    // No material_losses.csv is written, so the user's ferrite has no loss data ("none") and no
    // ranges. Its file gives no Curie point or 25 °C saturation, so both are null.
    EXPECT_EQ(ferrites.back()["loss_data"], "none");
    EXPECT_TRUE(ferrites.back()["curie_C"].is_null());
    EXPECT_TRUE(ferrites.back()["B_sat_25C"].is_null());

    // In the plain table the sizes are written with the separator asked for.
    const std::vector<std::string> lines = Lines_of(Calc({"--cores", "--separator", ","}).out);
    ASSERT_FALSE(lines.empty());
    // The sizes are whole numbers, so with "," as the separator they still read "40 × 25 × 11" in
    // the last line, which is the user's row.
    EXPECT_NE(lines.back().find("40 × 25 × 11"), std::string::npos) << lines.back();
}

// ---- A ring or a ferrite taken into the design ------------------------------

struct TSame_design_case {
    // Arguments that take the ring or ferrite from the catalogue.
    const char* name;
    std::vector<std::string> from_catalogue;
    // Arguments that type the same values as fields; both runs must print the same bytes.
    std::vector<std::string> typed;
    friend void PrintTo(const TSame_design_case& c, std::ostream* os) { *os << c.name; }
};

class FromCatalogue : public Catalogue, public ::testing::WithParamInterface<TSame_design_case> {};

TEST_P(FromCatalogue, GivesWhatTheSameFieldsTypedByHandGive)
{
    Write_example_ring_and_ferrite();
    // GetParam returns a const reference, so the argument lists are copied before --json is added
    // to each.
    std::vector<std::string> from_catalogue = GetParam().from_catalogue;
    std::vector<std::string> typed = GetParam().typed;
    from_catalogue.emplace_back("--json");
    typed.emplace_back("--json");
    const TProcess_result taken = Calc(from_catalogue);
    const TProcess_result by_hand = Calc(typed);
    EXPECT_EQ(taken.exit_status, 0) << taken.err;
    EXPECT_TRUE(taken.err.empty()) << taken.err;
    // The run taken from the catalogue must succeed with status "ok" and no warning, so the
    // comparison below is not between two equal errors.
    EXPECT_EQ(json::parse(taken.out)["status"], "ok");
    // Comparing the whole standard output proves the catalogue only fills the fields and changes
    // nothing else in the report.
    EXPECT_EQ(taken.out, by_hand.out);
}

// ByAlias uses the --core=NAME form and a lower-case alias. ShippedFerrite writes n87 in lower
// case. ExampleRingWithLatinLetters matches the user's Cyrillic row with a Latin k and x, and
// since that ring has the example's own sizes it must equal a plain --example. AssignmentsWin puts
// h_height=7.5 before --example and mu_eff=1500 after --material, and both typed values must still
// win over the catalogue. CommaSeparator shows the ferrite's B_sat written as 0,39.
INSTANTIATE_TEST_SUITE_P(
    Cases, FromCatalogue,
    ::testing::Values(
        TSame_design_case{"ShippedRing",
                          {"--example", "--core", "T 40/24/16"},
                          {"--example", "D_outer=40", "d_inner=24", "h_height=16"}},
        TSame_design_case{
            "ByAlias", {"--example", "--core=r 40/24/16"}, {"--example", "D_outer=40", "d_inner=24", "h_height=16"}},
        TSame_design_case{
            "ShippedFerrite", {"--example", "--material", "n87"}, {"--example", "B_sat=0.39", "mu_eff=2200"}},
        TSame_design_case{"ExampleRingWithLatinLetters", {"--example", "--core", "k40x25x11"}, {"--example"}},
        TSame_design_case{"AssignmentsWin",
                          {"h_height=7.5", "--example", "--core", "К40×25×11", "--material", "2000нм", "mu_eff=1500"},
                          {"--example", "h_height=7.5", "mu_eff=1500"}},
        TSame_design_case{"CommaSeparator",
                          {"--example", "--separator", ",", "--material", "N87"},
                          {"--example", "--separator", ",", "B_sat=0,39", "mu_eff=2200"}}),
    [](const auto& info) { return std::string(info.param.name); });

// The ring takes the place of a design file's manual core.
TEST_F(Catalogue, RingReplacesTheManualCoreOfADesignFile)
{
    // The design is stored in manual core mode with zero ring sizes and non-zero window area, core
    // area and mean length. A ring from the catalogue must switch it to toroidal and clear those
    // manual fields.
    TDesign design;
    design.core_entry_mode = TCore_entry_mode::Manual;
    design.texts = Example_field_texts(".");
    for (const auto& [field, text] : {std::pair{TInput_field::D_outer, "0"},
                                      {TInput_field::d_inner, "0"},
                                      {TInput_field::h_height, "0"},
                                      {TInput_field::S_window, "2"},
                                      {TInput_field::S_core, "1"},
                                      {TInput_field::l_mean, "5"}}) {
        // Field_index maps a field to its position in the texts array of the design.
        design.texts[static_cast<std::size_t>(Field_index(field))] = text;
    }
    const std::string file = (folder / "manual.ostrelta").string();
    // Write_design_file returns no error text on success.
    ASSERT_EQ(Write_design_file(file, design), std::nullopt);
    const TProcess_result taken = Calc({"--design", file, "--core", "T 40/24/16", "--json"});
    // The typed run sets the ring sizes and zeroes the three manual fields by hand, which is what
    // --core must amount to.
    const TProcess_result typed = Calc(
        {"--design", file, "D_outer=40", "d_inner=24", "h_height=16", "S_window=0", "S_core=0", "l_mean=0", "--json"});
    EXPECT_EQ(taken.exit_status, 0);
    EXPECT_EQ(json::parse(taken.out)["core_entry_mode"], "toroidal");
    EXPECT_EQ(taken.out, typed.out);
}

// A manual core typed beside the ring is typed over it: both descriptions
// are then filled, and nothing is calculated.
TEST_F(Catalogue, ManualCoreTypedBesideARingEndsWithoutCalculation)
{
    // S_window belongs to the manual description, so the design then has both a ring and a manual
    // core. Exit status 2 is the one the rejection cases below also expect.
    EXPECT_EQ(Calc({"--example", "--core", "T 40/24/16", "S_window=2"}).exit_status, 2);
}

struct TUnknown_case {
    const char* name;
    std::vector<std::string> arguments;
    TCli_text problem;
    // Checked as a substring of the message, so the list of nearest names may hold others as well.
    std::string nearest;  // one of the names the message must offer
    friend void PrintTo(const TUnknown_case& c, std::ostream* os) { *os << c.name; }
};

class UnknownName : public Catalogue, public ::testing::WithParamInterface<TUnknown_case> {};

TEST_P(UnknownName, IsAUsageMistakeOfferingTheNearestNames)
{
    // Standard input holds one empty batch line so the batch case has something to read. Exit
    // status 64 must still come from the unknown name and nothing may reach standard output.
    const TProcess_result run = Calc(GetParam().arguments, "{}\n");
    EXPECT_EQ(run.exit_status, 64);
    EXPECT_TRUE(run.out.empty()) << run.out;
    const std::vector<std::string> lines = Lines_of(run.err);
    // The message and the usage hint must be the only two lines on standard error.
    ASSERT_EQ(lines.size(), 2u) << run.err;
    // The first line begins with the program's prefix and the text for the kind of unknown name,
    // and must also hold the nearest-names label followed by ": ".
    EXPECT_EQ(lines[0].rfind("ostrelta-calc: " + std::string(Cli_text(GetParam().problem)), 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find(std::string(Cli_text(TCli_text::Nearest_names)) + ": "), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(GetParam().nearest), std::string::npos) << lines[0];
    EXPECT_EQ(lines[1], Cli_text(TCli_text::Usage_hint));
}

// Each case misspells a name slightly, such as "T 40/24/17" for the shipped "T 40/24/16" or "N
// 87x" for "N87". The cases cover a design, the core-loss command, a ring search and a batch run,
// so every way the catalogue is reached must report an unknown name the same way.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnknownName,
    ::testing::Values(
        TUnknown_case{"Ring", {"--example", "--core", "T 40/24/17"}, TCli_text::Unknown_core, "T 40/24/16"},
        TUnknown_case{"Ferrite", {"--material", "N89"}, TCli_text::Unknown_material, "N87"},
        TUnknown_case{
            "FerriteOfACoreLoss", {"--core-loss", "N 87x", "100", "200", "100"}, TCli_text::Unknown_material, "N87"},
        TUnknown_case{"FerriteOfASearch",
                      {"--example", "--find-core", "--material", "N 87x"},
                      TCli_text::Unknown_material,
                      "N87"},
        TUnknown_case{"RingOfABatch", {"--batch", "--core", "T 40/24/15"}, TCli_text::Unknown_core, "T 40/24/16"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- A ferrite without a value ------------------------------------------------

// DMEGC DMR95 has no initial permeability in the catalogue: only B_sat is
// filled, and a note says so; 3F3 has no saturation flux density.
struct TPartial_ferrite_case {
    // The ferrite's catalogue name, which is also filled into the note.
    const char* name;
    const char* material;
    // The fields the ferrite can fill, typed by hand; the output must equal what they give.
    std::vector<std::string> typed;
    // The note printed on standard error, naming the value the ferrite lacks.
    TCli_text note;
    friend void PrintTo(const TPartial_ferrite_case& c, std::ostream* os) { *os << c.name; }
};

class PartialFerrite : public Catalogue, public ::testing::WithParamInterface<TPartial_ferrite_case> {};

TEST_P(PartialFerrite, FillsOnlyWhatIsKnownAndSaysSo)
{
    const TPartial_ferrite_case& c = GetParam();
    const TProcess_result taken = Calc({"--example", "--material", c.material, "--json"});
    std::vector<std::string> typed = c.typed;
    typed.emplace_back("--json");
    // Standard output must match the typed fields, so the missing value is left as the example has
    // it and not set to zero.
    EXPECT_EQ(taken.out, Calc(typed).out);
    // Standard error must be exactly one line: the note, with the material's name filled in.
    EXPECT_EQ(taken.err, "ostrelta-calc: " + Cli_text_with(c.note, c.material) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, PartialFerrite,
                         ::testing::Values(TPartial_ferrite_case{"WithoutPermeability",
                                                                 "DMR95",
                                                                 {"--example", "B_sat=0.419"},
                                                                 TCli_text::Material_without_mu},
                                           TPartial_ferrite_case{"WithoutSaturation",
                                                                 "3F3",
                                                                 {"--example", "mu_eff=2000"},
                                                                 TCli_text::Material_without_B_sat}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Core loss ---------------------------------------------------------------

struct TCore_loss_case {
    // The label shown for each case.
    const char* name;
    // The core-loss command's four arguments are material, kHz, mT and °C, as the JSON test below
    // reads them back.
    std::vector<std::string> arguments;
    std::vector<std::string> lines;  // what is printed, with "." as the separator
    friend void PrintTo(const TCore_loss_case& c, std::ostream* os) { *os << c.name; }
};

// Fills the placeholders of a program text with the given values, in order.
std::string Filled(TCli_text id, std::initializer_list<std::string_view> values)
{
    return Filled_in(Cli_text(id), values);
}

class CoreLoss : public Catalogue, public ::testing::WithParamInterface<TCore_loss_case> {};

TEST_P(CoreLoss, IsPrintedOrUnknownWithItsReason)
{
    // Every case exits 0 with nothing on standard error: an unknown loss is an answer, not an
    // error.
    const TProcess_result run = Calc(GetParam().arguments);
    EXPECT_EQ(run.exit_status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    EXPECT_EQ(Lines_of(run.out), GetParam().lines);
}

// N87 at 100 kHz, 200 mT and 100 °C: 388.1 kW/m³ from its range up to 100 kHz.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoreLoss,
    ::testing::Values(
        TCore_loss_case{"Checked",
                        {"--core-loss", "N87", "100", "200", "100"},
                        {Filled(TCli_text::Core_loss_result, {"N87", "100", "200", "100", "388.1"}),
                         Cli_text_with(TCli_text::Core_loss_estimate, Cli_text(TCli_text::Loss_data_checked))}},
        TCore_loss_case{"CommaSeparator",
                        {"--separator", ",", "--core-loss=n87", "100", "200,0", "100"},
                        {Filled(TCli_text::Core_loss_result, {"N87", "100", "200,0", "100", "388,1"}),
                         Cli_text_with(TCli_text::Core_loss_estimate, Cli_text(TCli_text::Loss_data_checked))}},
        TCore_loss_case{"Disputed",
                        {"--core-loss", "3C90", "100", "100", "100"},
                        {Filled(TCli_text::Core_loss_unknown, {"3C90", "100", "100", "100"}),
                         Cli_text_with(TCli_text::Core_loss_no_data, Cli_text(TCli_text::Loss_data_disputed))}},
        TCore_loss_case{"AboveTheRanges",
                        {"--core-loss", "PC200", "2000", "30", "100"},
                        {Filled(TCli_text::Core_loss_unknown, {"PC200", "2000", "30", "100"}),
                         Cli_text_with(TCli_text::Core_loss_no_range, "0.001–1000")}},
        TCore_loss_case{"TooHot",
                        {"--core-loss", "N87", "100", "200", "160"},
                        {Filled(TCli_text::Core_loss_unknown, {"N87", "100", "200", "160"}),
                         std::string(Cli_text(TCli_text::Core_loss_temperature))}}),
    [](const auto& info) { return std::string(info.param.name); });

// Each field of the result is checked on its own, so a renamed or missing key fails here.
TEST_F(Catalogue, CoreLossAsJson)
{
    const TProcess_result run = Calc({"--core-loss", "N87", "100", "200", "100", "--json"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const json result = json::parse(run.out);
    EXPECT_EQ(result["material"], "N87");
    EXPECT_EQ(result["f_kHz"], 100.0);
    EXPECT_EQ(result["B_mT"], 200.0);
    EXPECT_EQ(result["T_C"], 100.0);
    // The loss is compared within 0.05 kW/m³, which allows for the rounding of 388.1.
    EXPECT_NEAR(result["Pv_kW_m3"].get<double>(), 388.1, 0.05);
    EXPECT_EQ(result["loss_data"], "checked");
    // 100 kHz equals the range's f_max_Hz of 1e5, so a frequency at a range's upper end is still
    // inside it.
    EXPECT_EQ(result["range"]["f_min_Hz"], 1.0);
    EXPECT_EQ(result["range"]["f_max_Hz"], 1e5);

    // N27 is a disputed ferrite, so both the value and the range used are null, not zero.
    const json unknown = json::parse(Calc({"--core-loss", "N27", "25", "200", "100", "--json"}).out);
    EXPECT_TRUE(unknown["Pv_kW_m3"].is_null());
    EXPECT_TRUE(unknown["range"].is_null());
    EXPECT_EQ(unknown["loss_data"], "disputed");
}

// The ranges of a user's ferrite are used; a bad one is a warning.
TEST_F(Catalogue, CoreLossOfAUsersFerrite)
{
    // The losses file uses the same name as the user's ferrite, which links its rows to that
    // ferrite.
    Write_user_file("materials.csv", "name,B_sat_100C_T,mu_initial\nMine,0.4,2000\n");
    Write_user_file("material_losses.csv", "name,f_min_Hz,f_max_Hz,k,alpha,beta,ct0,ct1,ct2\n"
                                           "Mine,1,1e6,1,1,2,1,0,0\n"
                                           "Mine,1e6,2e6,1,1,5,1,0,0\n");
    // 100 kHz lies only in the first row's range, whose value is the one expected, so the single
    // warning below must come from the second row.
    const TProcess_result run = Calc({"--core-loss", "Mine", "100", "100", "25", "--json"});
    ASSERT_EQ(run.exit_status, 0);
    // 1 · 1e5 · 0.1² W/m³ = 1 kW/m³.
    EXPECT_NEAR(json::parse(run.out)["Pv_kW_m3"].get<double>(), 1.0, 1e-12);
    // Loss data from a user's file is reported as "unchecked".
    EXPECT_EQ(json::parse(run.out)["loss_data"], "unchecked");
    const std::vector<std::string> warnings = Lines_of(run.err);
    ASSERT_EQ(warnings.size(), 1U) << run.err;
    // The warning must name the losses file by its full path.
    EXPECT_NE(warnings[0].find(User_file("material_losses.csv").string()), std::string::npos) << warnings[0];
}

// ---- The user's catalogue files ---------------------------------------------

// A bad row is skipped with one warning naming the file and the line; the
// good rows are used and the run succeeds.
TEST_F(Catalogue, BadUserRowIsAWarningThatDoesNotStopTheRun)
{
    Write_user_file("cores.csv", "name,outer_diameter_mm,inner_diameter_mm,height_mm\n"
                                 "К40×25×11,40,25,11\n"
                                 "Ж10,10,20,5\n");
    // The catalogue is loaded in the test itself to build the exact warning the program must
    // print, prefix and label included.
    const TCatalog catalog = Load_catalog(folder / "ostrelta");
    ASSERT_EQ(catalog.problems.size(), 1u);
    const std::string warning = "ostrelta-calc: " + std::string(Cli_text(TCli_text::Catalog_warning)) + ": " +
                                catalog.problems[0].Message() + "\n";
    EXPECT_NE(warning.find(User_file("cores.csv").string()), std::string::npos) << warning;
    // The warning must contain the bad row's line number, 3.
    EXPECT_NE(warning.find('3'), std::string::npos) << warning;

    const TProcess_result listed = Calc({"--cores", "--json"});
    EXPECT_EQ(listed.exit_status, 0);
    // Both the listing and the design below must print that one warning and nothing else on
    // standard error, and still use the good row.
    EXPECT_EQ(listed.err, warning);
    EXPECT_EQ(json::parse(listed.out).back()["name"], "К40×25×11");

    const TProcess_result calculated = Calc({"--example", "--core", "К40×25×11", "--json"});
    EXPECT_EQ(calculated.exit_status, 0);
    EXPECT_EQ(calculated.err, warning);
    EXPECT_EQ(json::parse(calculated.out)["status"], "ok");

    // A run that does not use the catalogue does not read it.
    const TProcess_result without = Calc({"--example"});
    EXPECT_EQ(without.exit_status, 0);
    EXPECT_TRUE(without.err.empty()) << without.err;
}

// ---- The search for a ring --------------------------------------------------

double Volume(const json& ring)
{
    // Sizes come from JSON, and the product is π/4 times the ring's volume. The constant does not
    // change the order, so it is left out. For 40, 25 and 11: (1600 − 625) · 11 = 10725.
    const double D = ring["D_outer"].get<float>();
    const double d = ring["d_inner"].get<float>();
    return (D * D - d * d) * ring["h_height"].get<float>();
}

// The worked example's electrical fields, and its ring among the user's rows.
TEST_F(Catalogue, SearchFindsRingsSmallestFirstEachAsItsOwnDesign)
{
    Write_example_ring_and_ferrite();
    const TProcess_result run = Calc({"--example", "--find-core", "--json"});
    ASSERT_EQ(run.exit_status, 0) << run.err;
    const json found = json::parse(run.out);
    // The JSON answer holds the key "candidates" and nothing else.
    ASSERT_EQ(found.size(), 1u);
    const json& candidates = found.at("candidates");
    // More than one ring must work for the example, so the order check below has pairs to compare.
    ASSERT_GT(candidates.size(), 1u);

    // Each ring's report is the one the design gives on that ring alone: a
    // batch line with the ring's fields for each.
    std::string lines;
    std::set<std::string> names;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const json& candidate = candidates[i];
        EXPECT_EQ(candidate["report"]["status"], "ok");
        // set::insert returns false for a name already seen, so each ring appears once.
        EXPECT_TRUE(names.insert(candidate["core"]["name"].get<std::string>()).second);
        if (i > 0) {
            // The rings must come in non-decreasing order of volume.
            EXPECT_LE(Volume(candidates[i - 1]["core"]), Volume(candidate["core"])) << candidate["core"];
        }
        // Each ring's own fields are the three ring sizes. They are wrapped as one batch input
        // line per ring.
        ASSERT_EQ(candidate["fields"].size(), 3u);
        lines += json{{"fields", candidate["fields"]}}.dump() + "\n";
    }
    // The batch gives one answer line per input line, in order, so answer i is the report of ring
    // i on its own.
    const std::vector<std::string> answers = Lines_of(Calc({"--example", "--batch"}, lines).out);
    ASSERT_EQ(answers.size(), candidates.size());
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        EXPECT_EQ(json::parse(answers[i]), candidates[i]["report"]) << candidates[i]["core"]["name"];
    }

    // The worked example's own ring is found, with the example's report.
    const auto example = std::find_if(candidates.begin(), candidates.end(),
                                      [](const json& c) { return c["core"]["name"] == "К40×25×11"; });
    ASSERT_NE(example, candidates.end());
    // The fields are the texts the ring fills, so they are JSON strings, not numbers.
    EXPECT_EQ((*example)["fields"], json::parse(R"({"D_outer": "40", "d_inner": "25", "h_height": "11"})"));
    // The search's report for the example's own ring must equal a plain --example run byte for
    // byte.
    EXPECT_EQ((*example)["report"], json::parse(Calc({"--example", "--json"}).out));
}

// The table lists the same rings in the same order; each ring's numbered
// warnings are those of its report, spelled out under the table.
TEST_F(Catalogue, PlainSearchIsATableOfTheSameRingsWithTheirWarnings)
{
    // The JSON search gives the rings and reports that the plain table is checked against.
    const json candidates = json::parse(Calc({"--example", "--find-core", "--json"}).out)["candidates"];
    const TProcess_result run = Calc({"--example", "--find-core"});
    EXPECT_EQ(run.exit_status, 0);
    const std::vector<std::string> lines = Lines_of(run.out);
    ASSERT_GT(lines.size(), candidates.size() + 2);
    EXPECT_EQ(lines[0].rfind(Cli_text(TCli_text::Name_column), 0), 0u);
    EXPECT_TRUE(lines[candidates.size() + 1].empty());
    EXPECT_EQ(lines[candidates.size() + 2], Cli_text(TCli_text::Search_warnings_heading));
    std::vector<std::string> legend;
    // Legend lines must be numbered from 1 without gaps ("1. ", "2. ", …). Each entry's text is
    // kept without its number.
    for (std::size_t at = candidates.size() + 3; at < lines.size(); ++at) {
        const std::string number = std::to_string(legend.size() + 1) + ". ";
        ASSERT_EQ(lines[at].rfind(number, 0), 0u) << lines[at];
        legend.push_back(lines[at].substr(number.size()));
    }
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const std::string& line = lines[i + 1];
        const json& candidate = candidates[i];
        EXPECT_EQ(line.rfind(candidate["core"]["name"].get<std::string>() + "  ", 0), 0u) << line;
        // The w1 text of the ring's report must appear as a column, set off by two spaces on each
        // side.
        EXPECT_NE(line.find("  " + candidate["report"]["texts"]["w1"].get<std::string>() + "  "), std::string::npos)
            << line;
        std::vector<std::string> expected;
        for (const json& warning : candidate["report"]["warnings"]) {
            expected.push_back(warning["text"]);
        }
        std::vector<std::string> shown;
        if (expected.empty()) {
            // The text after the last double space is the warnings column. A ring with no warnings
            // shows the not-given text there.
            EXPECT_EQ(line.substr(line.rfind("  ") + 2), Cli_text(TCli_text::Not_given)) << line;
        } else {
            // Otherwise the column is a comma-separated list of legend numbers. For example, "1,3"
            // stands for legend entries 0 and 2, which must equal the report's warnings in the
            // same order.
            std::istringstream numbers(line.substr(line.rfind("  ") + 2));
            for (std::string number; std::getline(numbers, number, ',');) {
                const std::size_t n = std::stoul(number);
                ASSERT_GE(n, 1u);
                ASSERT_LE(n, legend.size());
                shown.push_back(legend[n - 1]);
            }
        }
        EXPECT_EQ(shown, expected) << line;
    }
}

TEST_F(Catalogue, SearchTakesTheFerriteOfTheCatalogue)
{
    // The example's electrical fields are searched with N87 named and then with its two values
    // typed. Both outputs must be identical and not empty.
    const TProcess_result by_name = Calc({"--example", "--find-core", "--material", "N87", "--json"});
    const TProcess_result typed = Calc({"--example", "--find-core", "B_sat=0.39", "mu_eff=2200", "--json"});
    EXPECT_EQ(by_name.exit_status, 0);
    EXPECT_FALSE(json::parse(by_name.out)["candidates"].empty());
    EXPECT_EQ(by_name.out, typed.out);
}

struct TNo_ring_case {
    const char* name;
    // Fields added after --example --find-core.
    std::vector<std::string> fields;
    int exit_status;
    // The whole plain standard output expected.
    std::string plain;  // the whole plain output
    friend void PrintTo(const TNo_ring_case& c, std::ostream* os) { *os << c.name; }
};

class NoRing : public Catalogue, public ::testing::WithParamInterface<TNo_ring_case> {};

// No ring at all is an answer, and exits 0; fields that are rejected on any
// ring are reported as for a single design.
TEST_P(NoRing, IsSaidPlainlyAndAsAnEmptyList)
{
    std::vector<std::string> arguments{"--example", "--find-core"};
    // The case's fields are added after --find-core, so they are typed over the example.
    arguments.insert(arguments.end(), GetParam().fields.begin(), GetParam().fields.end());
    const TProcess_result plain = Calc(arguments);
    EXPECT_EQ(plain.exit_status, GetParam().exit_status);
    EXPECT_EQ(plain.out, GetParam().plain);

    arguments.emplace_back("--json");
    const TProcess_result as_json = Calc(arguments);
    EXPECT_EQ(as_json.exit_status, GetParam().exit_status);
    const json object = json::parse(as_json.out);
    // Both the plain and the JSON run end with an empty candidates list, even when the fields are
    // rejected.
    EXPECT_EQ(object.at("candidates"), json::array());
    if (GetParam().exit_status == 0) {
        // When nothing is wrong, "candidates" is the only key.
        EXPECT_EQ(object.size(), 1u);
    } else {
        // A rejection adds a "rejection" key whose text, plus a newline, is the whole plain
        // output.
        EXPECT_EQ(object.at("rejection").get<std::string>() + "\n", GetParam().plain);
    }
}

// TooMuchPower asks 15000 and 5000 of output 1, which no ring gives, yet exits 0. In
// RejectedSupply, the expected text is computed in the test with Evaluate_design on the example
// whose first field text is set to "x", the text U_supply=x types.
INSTANTIATE_TEST_SUITE_P(Cases, NoRing,
                         ::testing::Values(TNo_ring_case{"TooMuchPower",
                                                         {"U_load1=15000", "I_load1=5000"},
                                                         0,
                                                         std::string(Cli_text(TCli_text::No_ring_works)) + "\n"},
                                           TNo_ring_case{"RejectedSupply",
                                                         {"U_supply=x"},
                                                         2,
                                                         [] {
                                                             TDesign design;
                                                             design.texts = Example_field_texts(".");
                                                             design.texts[0] = "x";
                                                             return Evaluate_design(design).rejection + "\n";
                                                         }()}),
                         [](const auto& info) { return std::string(info.param.name); });

// The sanitizers reserve far more address space than any limit below.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Sanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif
#else
constexpr bool Sanitized = false;
#endif

// The parameter is an extra argument, empty for the plain output and "--json" for the JSON one.
class LongSearch : public Catalogue, public ::testing::WithParamInterface<const char*> {};

// The search writes each ring as it is found and keeps none: 20,000 rings on
// which the worked example works fit in an address space of 150 MB, which
// 7 KB a ring kept for the table (20 KB for the JSON) would overrun. The
// output itself is checked by the tests above.
TEST_P(LongSearch, HoldsOneRingAtATime)
{
    // Under a sanitizer the limit below would fail at start-up, so the test is skipped.
    if (Sanitized) {
        GTEST_SKIP() << "the sanitizers reserve more address space than the limit";
    }
    // Every row has the example's sizes (40, 25, 11), so all 20,000 rings work and all are written
    // out.
    std::string rows = "name,outer_diameter_mm,inner_diameter_mm,height_mm\n";
    for (int i = 0; i < 20000; ++i) {
        rows += "r" + std::to_string(i) + ",40,25,11\n";
    }
    Write_user_file("cores.csv", rows);
    // The shell sets the address-space limit to 150000 KiB and then execs the program, named by
    // $0, with the remaining arguments in $@. The limit thus applies to the program itself, and
    // its output is discarded.
    std::vector<std::string> arguments{"-c", "ulimit -v 150000 && exec \"$0\" \"$@\" >/dev/null", OSTRELTA_CALC_PATH,
                                       "--example", "--find-core"};
    // An empty parameter adds no argument, so the plain table is written.
    if (*GetParam() != '\0') {
        arguments.emplace_back(GetParam());
    }
    const TProcess_result run =
        Run_process("/bin/sh", arguments, {}, {"LC_ALL=C", "XDG_DATA_HOME=" + folder.path().string()});
    EXPECT_EQ(run.exit_status, 0) << run.err;
}

// The names Plain and Json come from whether the parameter is empty.
INSTANTIATE_TEST_SUITE_P(Outputs, LongSearch, ::testing::Values("", "--json"),
                         [](const auto& info) { return *info.param == '\0' ? "Plain" : "Json"; });

// ---- Standard wires ---------------------------------------------------------

struct TWire_case {
    const char* name;
    // Field assignments added to the worked example.
    std::vector<std::string> fields;  // over the worked example
    // Exit status expected of the run.
    int exit_status;
    // The keys of "standard_wire" in order, and those that hold null; none:
    // the key is absent.
    std::optional<std::vector<std::string>> keys;
    std::vector<std::string> null_keys;
    friend void PrintTo(const TWire_case& c, std::ostream* os) { *os << c.name; }
};

class StandardWire : public Catalogue, public ::testing::WithParamInterface<TWire_case> {};

// A wire at or above each diameter: d1 and the d2 of every output in use,
// the key last of all; none after an error or a rejection.
TEST_P(StandardWire, IsGivenForEveryWireOfARunWithoutError)
{
    std::vector<std::string> arguments{"--example", "--json"};
    arguments.insert(arguments.end(), GetParam().fields.begin(), GetParam().fields.end());
    const TProcess_result run = Calc(arguments);
    EXPECT_EQ(run.exit_status, GetParam().exit_status);
    // ordered_json keeps the keys in output order, so key order can be checked.
    const nlohmann::ordered_json object = nlohmann::ordered_json::parse(run.out);
    if (!GetParam().keys) {
        EXPECT_FALSE(object.contains("standard_wire"));
        return;
    }
    ASSERT_FALSE(object.empty());
    // standard_wire must be the last key of the whole report.
    EXPECT_EQ(std::prev(object.end()).key(), "standard_wire");
    const auto& wires = object["standard_wire"];
    std::vector<std::string> keys;
    for (const auto& [key, wire] : wires.items()) {
        keys.push_back(key);
        // A key listed as null is one for which no standard wire is thick enough.
        const bool none =
            std::find(GetParam().null_keys.begin(), GetParam().null_keys.end(), key) != GetParam().null_keys.end();
        ASSERT_EQ(wire.is_null(), none) << key;
        if (none) {
            continue;
        }
        // The key "d1" reads results.d1. A key "d2_N" reads element N − 1 of results.d2: "d2_3"
        // gives index 2.
        const float diameter = key == "d1" ? object["results"]["d1"].get<float>()
                                           : object["results"]["d2"][std::stoi(key.substr(3)) - 1].get<float>();
        // The IEC wire must be at least the computed diameter and less than 1.15 times it. The AWG
        // wire must be an integer gauge whose diameter is also at least as large.
        EXPECT_GE(wire["iec_mm"].get<float>(), diameter) << key;
        EXPECT_LT(wire["iec_mm"].get<float>(), diameter * 1.15f) << key;
        ASSERT_TRUE(wire["awg"].is_number_integer()) << key;
        EXPECT_GE(wire["awg_mm"].get<float>(), diameter) << key;
    }
    EXPECT_EQ(keys, *GetParam().keys);
}

// OutputsNotInUse zeroes U_load3 and I_load5, so d2_3 and d2_5 drop out. ThickerThanAnyWire asks
// 100 of output 1, so d2_1 is kept but null. CalculationError exits 1 and Rejected exits 2, and
// neither carries the key.
INSTANTIATE_TEST_SUITE_P(
    Cases, StandardWire,
    ::testing::Values(
        TWire_case{"WorkedExample", {}, 0, std::vector<std::string>{"d1", "d2_1", "d2_2", "d2_3", "d2_4", "d2_5"}, {}},
        TWire_case{"OutputsNotInUse",
                   {"U_load3=0", "I_load5=0"},
                   0,
                   std::vector<std::string>{"d1", "d2_1", "d2_2", "d2_4"},
                   {}},
        TWire_case{"ThickerThanAnyWire",
                   {"U_load1=1", "I_load1=100"},
                   0,
                   std::vector<std::string>{"d1", "d2_1", "d2_2", "d2_3", "d2_4", "d2_5"},
                   {"d2_1"}},
        TWire_case{"CalculationError", {"U_load1=100", "I_load1=60"}, 1, std::nullopt, {}},
        TWire_case{"Rejected", {"F_kHz=1000"}, 2, std::nullopt, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Catalogue, WorkedExamplePrimaryWire)
{
    const json wire = json::parse(Calc({"--example", "--json"}).out)["standard_wire"]["d1"];
    // The value parsed as float must equal 0.71f exactly, so the number must be written as 0.71.
    EXPECT_EQ(wire["iec_mm"].get<float>(), 0.71f);
    EXPECT_EQ(wire["awg"], 21);
}

TEST_F(Catalogue, BatchAnswersCarryTheStandardWires)
{
    // The first batch line changes nothing from the example. The second empties U_supply.
    const std::vector<std::string> answers = Lines_of(Calc({"--example", "--batch"}, "{}\n"
                                                                                     R"({"fields": {"U_supply": ""}})"
                                                                                     "\n")
                                                          .out);
    ASSERT_EQ(answers.size(), 2u);
    // An answer that succeeds carries the same standard wires as the single run.
    EXPECT_EQ(json::parse(answers[0])["standard_wire"],
              json::parse(Calc({"--example", "--json"}).out)["standard_wire"]);
    // The answer for the empty supply carries no standard_wire key.
    EXPECT_FALSE(json::parse(answers[1]).contains("standard_wire"));
}

// The report lists the standard wires after the results: d1 of the worked
// example takes 0.71 mm, AWG 21.
TEST_F(Catalogue, ReportListsTheStandardWires)
{
    // Both report formats are checked the same way, and SCOPED_TRACE names the one that fails.
    for (const char* name : {"r.md", "r.html"}) {
        SCOPED_TRACE(name);
        const std::string path = (folder / name).string();
        ASSERT_EQ(Calc({"--example", "--report", path}).exit_status, 0);
        const std::string report = Read_bytes(path);
        // The wires heading must come after the results heading.
        const std::size_t results = report.find(std::string(Design_text(TDesign_text::Results_heading)));
        const std::size_t wires = report.find(std::string(Design_text(TDesign_text::Standard_wires_heading)));
        ASSERT_NE(wires, std::string::npos);
        EXPECT_LT(results, wires);
        // The primary entry, its 0.71 mm and AWG 21 value, and the entry for secondary 1 are each
        // searched from the position before them, so they must appear in that order.
        const std::size_t primary = report.find(std::string(Design_text(TDesign_text::Standard_wire_primary)), wires);
        const std::size_t value =
            report.find(Design_text_with(TDesign_text::Standard_wire_iec_and_awg, "0.71", "21"), primary);
        const std::size_t secondary =
            report.find(Design_text_with(TDesign_text::Standard_wire_secondary, "1"), primary);
        ASSERT_NE(secondary, std::string::npos);
        EXPECT_LT(primary, value);
        EXPECT_LT(value, secondary);
    }
}

}  // namespace
}  // namespace ostrelta::testing
