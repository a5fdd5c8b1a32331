// ostrelta-calc in Russian and in English: the language the locale or --lang
// chooses, the words that change with it, and what does not change: JSON
// keys, identifiers and statuses, numbers and the decimal separator.

#include "shared/has_cyrillic.h"
#include "shared/process_runner.h"

#include "base/language.h"
#include "calc/calc_texts.h"
#include "catalog/catalog.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/design_defaults.h"
#include "design/temporary_folder.h"
#include "evaluation/evaluate_design.h"
#include "input/field_schema.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <regex>
#include <set>
#include <span>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace ostrelta::testing {
namespace {

using json = nlohmann::json;

constexpr auto Russian = TLanguage::Russian;
constexpr auto English = TLanguage::English;

// A text as the program gives it in `language`.
std::string In_language(TLanguage language, const std::function<std::string()>& text)
{
    const TLanguage saved = Current_language();
    Set_language(language);
    std::string result = text();
    Set_language(saved);
    return result;
}

std::string Cli_text_in(TLanguage language, TCli_text id)
{
    return In_language(language, [id] { return std::string(Cli_text(id)); });
}

// What ostrelta-calc writes on standard error for a mistake on the command line.
std::string Usage_message(TLanguage language, TCli_text id, const std::string& detail)
{
    return "ostrelta-calc: " + Cli_text_in(language, id) + ": " + detail + "\n" +
           Cli_text_in(language, TCli_text::Usage_hint) + "\n";
}

// The worked example with a frequency above the limit: the fields are rejected.
const std::vector<std::string> Rejected_frequency{"--example", "--separator", ".", "F_kHz=501"};

std::string Frequency_rejection(TLanguage language)
{
    return In_language(language, [] {
        TDesign_defaults defaults;
        defaults.example = true;
        defaults.assignments = {{TInput_field::F_kHz, "501"}};
        return Evaluate_design(defaults.Request(".")).rejection;
    });
}

TProcess_result Calc(std::vector<std::string> arguments, const std::vector<std::string>& extra_arguments,
                     std::vector<std::string> environment, const std::string& input = {})
{
    arguments.insert(arguments.end(), extra_arguments.begin(), extra_arguments.end());
    environment.push_back("LOCPATH=" + std::string(OSTRELTA_TEST_LOCALES));
    return Run_process(OSTRELTA_CALC_PATH, arguments, input, environment);
}

// The first line of `text` with a Cyrillic letter; empty when none has one.
std::string First_cyrillic_line(const std::string& text)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (Has_cyrillic(line)) {
            return line;
        }
    }
    return {};
}

// ---- Which language ---------------------------------------------------------

struct TChoice_case {
    const char* name;
    std::vector<std::string> environment;  // "NAME" alone unsets NAME
    std::vector<std::string> arguments;    // after those of each run
    TLanguage language;
    friend void PrintTo(const TChoice_case& c, std::ostream* os) { *os << c.name; }
};

class LanguageChoice : public ::testing::TestWithParam<TChoice_case> {};

// The help, a mistake on the command line and a rejected field, each whole
// in the language chosen. --lang comes after the options it applies to: it
// is read before them.
TEST_P(LanguageChoice, HelpMistakeAndRejectionComeInIt)
{
    const TChoice_case& c = GetParam();

    const TProcess_result help = Calc({"--help"}, c.arguments, c.environment);
    EXPECT_EQ(help.exit_status, 0);
    EXPECT_EQ(help.out, Cli_text_in(c.language, TCli_text::Help));
    EXPECT_EQ(help.err, "");

    const TProcess_result mistake = Calc({"--topology", "flyback"}, c.arguments, c.environment);
    EXPECT_EQ(mistake.exit_status, 64);
    EXPECT_EQ(mistake.out, "");
    EXPECT_EQ(mistake.err, Usage_message(c.language, TCli_text::Unknown_topology, "flyback"));

    const TProcess_result rejected = Calc(Rejected_frequency, c.arguments, c.environment);
    EXPECT_EQ(rejected.exit_status, 2);
    EXPECT_EQ(rejected.out, Frequency_rejection(c.language) + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(TChoice_case{"EnglishLang", {"LANG=en_US.UTF-8"}, {}, English},
                      TChoice_case{"RussianLang", {"LANG=ru_RU.UTF-8"}, {}, Russian},
                      TChoice_case{"CLang", {"LANG=C.UTF-8"}, {}, Russian},
                      TChoice_case{"NoLocaleAtAll", {"LANG"}, {}, Russian},
                      TChoice_case{"LcAllCOverEnglishLang", {"LC_ALL=C", "LANG=en_US.UTF-8"}, {}, Russian},
                      TChoice_case{"EnglishLcMessages", {"LC_MESSAGES=en_US.UTF-8"}, {}, English},
                      TChoice_case{"EnglishOptionUnderRussian", {"LANG=ru_RU.UTF-8"}, {"--lang", "en"}, English},
                      TChoice_case{"RussianOptionUnderEnglish", {"LC_ALL=en_US.UTF-8"}, {"--lang=ru"}, Russian},
                      TChoice_case{"LastOptionCounts", {"LANG=C.UTF-8"}, {"--lang", "ru", "--lang", "en"}, English}),
    [](const auto& info) { return std::string(info.param.name); });

struct TLang_mistake_case {
    const char* name;
    std::vector<std::string> environment;
    std::vector<std::string> arguments;
    TLanguage language;  // the locale's, in which the mistake is told
    TCli_text text;
    std::string detail;
    friend void PrintTo(const TLang_mistake_case& c, std::ostream* os) { *os << c.name; }
};

class LangMistake : public ::testing::TestWithParam<TLang_mistake_case> {};

// A language other than ru and en stops the run before anything else, even
// --help, in the locale's language.
TEST_P(LangMistake, IsAUsageErrorInTheLocalesLanguage)
{
    const TLang_mistake_case& c = GetParam();
    const TProcess_result run = Calc(c.arguments, {}, c.environment);
    EXPECT_EQ(run.exit_status, 64);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, Usage_message(c.language, c.text, c.detail));
}

INSTANTIATE_TEST_SUITE_P(Cases, LangMistake,
                         ::testing::Values(TLang_mistake_case{"GermanUnderEnglish",
                                                              {"LANG=en_US.UTF-8"},
                                                              {"--help", "--lang", "de"},
                                                              English,
                                                              TCli_text::Unknown_language,
                                                              "de"},
                                           TLang_mistake_case{"GermanUnderRussian",
                                                              {"LANG=ru_RU.UTF-8"},
                                                              {"--example", "--lang=de"},
                                                              Russian,
                                                              TCli_text::Unknown_language,
                                                              "de"},
                                           TLang_mistake_case{"CapitalLetters",
                                                              {"LANG=C.UTF-8"},
                                                              {"--lang", "EN"},
                                                              Russian,
                                                              TCli_text::Unknown_language,
                                                              "EN"},
                                           TLang_mistake_case{"NoValue",
                                                              {"LANG=en_US.UTF-8"},
                                                              {"--example", "--lang"},
                                                              English,
                                                              TCli_text::Missing_option_value,
                                                              "--lang"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The message names the languages there are.
TEST(LangMistake, ListsTheLanguages)
{
    for (const TLanguage language : {Russian, English}) {
        const std::string text = Cli_text_in(language, TCli_text::Unknown_language);
        EXPECT_NE(text.find("ru"), std::string::npos) << text;
        EXPECT_NE(text.find("en"), std::string::npos) << text;
    }
}

// ---- The option among the others --------------------------------------------

struct TLanguage_option_case {
    const char* name;
    std::vector<std::string> arguments;
    std::optional<TLanguage> language;  // none: no --lang
    friend void PrintTo(const TLanguage_option_case& c, std::ostream* os) { *os << c.name; }
};

class LanguageOption : public ::testing::TestWithParam<TLanguage_option_case> {};

// Read ahead of the rest, --lang is found where the full reading would find
// it, whatever mistakes the other arguments hold.
TEST_P(LanguageOption, IsFoundWhereTheArgumentsPutIt)
{
    const auto read = Language_option(GetParam().arguments);
    ASSERT_TRUE(std::holds_alternative<std::optional<TLanguage>>(read)) << std::get<TUsage_error>(read).message;
    EXPECT_EQ(std::get<std::optional<TLanguage>>(read), GetParam().language);

    const auto parsed = Parse_command_line(GetParam().arguments, ".");
    if (const auto* command = std::get_if<TCommand_line>(&parsed)) {
        EXPECT_EQ(command->language, GetParam().language);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOption,
    ::testing::Values(TLanguage_option_case{"None", {"--example", "U_supply=310"}, std::nullopt},
                      TLanguage_option_case{"Apart", {"--example", "--lang", "en"}, English},
                      TLanguage_option_case{"Joined", {"--lang=ru", "--json"}, Russian},
                      TLanguage_option_case{"AfterAMistake", {"--frobnicate", "--lang", "en"}, English},
                      TLanguage_option_case{"FileNamedLikeTheOption", {"--save", "--lang", "--json"}, std::nullopt},
                      TLanguage_option_case{"AssignmentLikeTheOption", {"U_supply=--lang", "en"}, std::nullopt},
                      TLanguage_option_case{"OptionWithoutItsValueBefore", {"--design", "--lang", "en"}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- No Russian in English --------------------------------------------------

struct TEnglish_case {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;
    friend void PrintTo(const TEnglish_case& c, std::ostream* os) { *os << c.name; }
};

// The user's catalogue holds a ring and a ferrite with Cyrillic names, as the
// rings of Russian catalogues are named, and a bad row that raises a warning.
class EnglishOutput : public ::testing::TestWithParam<TEnglish_case> {
protected:
    EnglishOutput()
    {
        std::filesystem::create_directories(folder / "ostrelta");
        Write_bytes(folder / "ostrelta" / "cores.csv", "name,outer_diameter_mm,inner_diameter_mm,height_mm\n"
                                                       "К40×25×11,40,25,11\n"
                                                       "T 12/5/5,12,five,5\n");
        Write_bytes(folder / "ostrelta" / "materials.csv", "name,B_sat_100C_T,mu_initial\n2000НМ,0.38,2000\n");
    }

    TProcess_result English_run(const std::vector<std::string>& arguments, const std::string& input = {}) const
    {
        return Calc(arguments, {"--lang", "en"}, {"LANG=ru_RU.UTF-8", "XDG_DATA_HOME=" + folder.path().string()},
                    input);
    }

    // The names, makers and sources of the catalogue, longest first: proper
    // names, which no language changes.
    std::vector<std::string> Proper_names() const
    {
        std::vector<std::string> names;
        for (const json& ring : json::parse(English_run({"--cores", "--json"}).out)) {
            names.push_back(ring.at("name"));
            names.push_back(ring.at("source"));
            for (const json& alias : ring.at("aliases")) {
                names.push_back(alias);
            }
        }
        for (const json& ferrite : json::parse(English_run({"--materials", "--json"}).out)) {
            names.push_back(ferrite.at("name"));
            names.push_back(ferrite.at("maker"));
            names.push_back(ferrite.at("source"));
        }
        std::erase(names, std::string());
        std::sort(names.begin(), names.end(),
                  [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        return names;
    }

    TTemporary_folder folder;
};

// Standard output and standard error together, with the catalogue's proper
// names taken out, hold no Cyrillic letter.
TEST_P(EnglishOutput, HasNoCyrillicButTheCataloguesNames)
{
    const TProcess_result run = English_run(GetParam().arguments, GetParam().input);
    std::string text = run.out + run.err;
    ASSERT_FALSE(text.empty());
    for (const std::string& name : Proper_names()) {
        for (std::size_t at = text.find(name); at != std::string::npos; at = text.find(name, at)) {
            text.erase(at, name.size());
        }
    }
    EXPECT_EQ(First_cyrillic_line(text), "") << run.out << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnglishOutput,
    ::testing::Values(
        TEnglish_case{"Help", {"--help"}, ""}, TEnglish_case{"Example", {"--example"}, ""},
        TEnglish_case{"RejectedField", {"--example", "F_kHz=501"}, ""},
        TEnglish_case{"FieldNotANumber", {"--example", "B_sat=0.3x"}, ""},
        TEnglish_case{"EmptyField", {"--example", "U_supply="}, ""},
        TEnglish_case{"CalculationError", {"--example", "I_load1=60", "U_load1=100"}, ""},
        TEnglish_case{"BothCoreDescriptions", {"--example", "S_window=5"}, ""},
        TEnglish_case{"ExampleOnARing", {"--example", "--core", "К40×25×11", "--material", "2000НМ"}, ""},
        TEnglish_case{"Cores", {"--cores"}, ""}, TEnglish_case{"Materials", {"--materials"}, ""},
        TEnglish_case{"CoreLoss", {"--core-loss", "N87", "100", "200", "100"}, ""},
        TEnglish_case{"UnknownCoreLoss", {"--core-loss", "PC200", "2000", "30", "100"}, ""},
        TEnglish_case{"FindCore", {"--example", "--find-core"}, ""},
        TEnglish_case{"FindCoreWithoutARing", {"--example", "--find-core", "U_load1=15000", "I_load1=5000"}, ""},
        TEnglish_case{"FindCoreRejected", {"--find-core"}, ""},
        TEnglish_case{"UnknownRing", {"--example", "--core", "K40x25x12"}, ""},
        TEnglish_case{"UnknownOption", {"--frobnicate"}, ""},
        TEnglish_case{"BatchLines",
                      {"--example", "--batch"},
                      "{}\n{not json\n[1]\n{\"fields\": {\"F_kHz\": \"501\"}}\n{\"fields\": {\"U_supply\": 3}}\n"
                      "{\"separator\": \"5\"}\n{\"topology\": \"flyback\"}\n{\"size\": 1}\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- What the language leaves alone -----------------------------------------

// The members of the JSON output that are words: messages and captions.
bool Is_words(const std::string& key)
{
    return key == "text" || key == "rejection" || key == "message" || key == "L1_caption";
}

// A result text with a letter is words too ("Below 1"): numbers have none.
bool Has_letter(const std::string& text)
{
    return std::any_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// `value` with the words blanked out, and the words in the order met.
json Without_words(const json& value, std::vector<std::string>& words, bool result_texts = false)
{
    if (value.is_string() && result_texts && Has_letter(value)) {
        words.push_back(value);
        return "";
    }
    if (value.is_array()) {
        json list = json::array();
        for (const json& item : value) {
            list.push_back(Without_words(item, words, result_texts));
        }
        return list;
    }
    if (!value.is_object()) {
        return value;
    }
    json object = json::object();
    for (const auto& [key, member] : value.items()) {
        if (Is_words(key) && member.is_string()) {
            words.push_back(member);
            object[key] = "";
        } else {
            object[key] = Without_words(member, words, result_texts || key == "texts");
        }
    }
    return object;
}

// The JSON objects of an output: one, or one a line.
std::vector<json> Answers(const std::string& out, bool one_a_line)
{
    if (!one_a_line) {
        return {json::parse(out)};
    }
    std::vector<json> answers;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        answers.push_back(json::parse(line));
    }
    return answers;
}

struct TSame_json_case {
    const char* name;
    std::vector<std::string> arguments;
    std::string input;  // for --batch: one JSON answer a line
    friend void PrintTo(const TSame_json_case& c, std::ostream* os) { *os << c.name; }
};

class SameJson : public ::testing::TestWithParam<TSame_json_case> {};

// Russian and English runs give the same JSON, keys, identifiers, statuses,
// numbers and result texts alike, but for the words, which are English in
// the English run.
TEST_P(SameJson, ButForTheWords)
{
    const TSame_json_case& c = GetParam();
    // No user's catalogue: the folder is empty.
    const TTemporary_folder data;
    const std::string data_home = "XDG_DATA_HOME=" + data.path().string();
    const TProcess_result russian = Calc(c.arguments, {}, {"LANG=C.UTF-8", data_home}, c.input);
    const TProcess_result english = Calc(c.arguments, {}, {"LANG=en_US.UTF-8", data_home}, c.input);
    EXPECT_EQ(russian.exit_status, english.exit_status);
    const std::vector<json> russian_answers = Answers(russian.out, !c.input.empty());
    const std::vector<json> english_answers = Answers(english.out, !c.input.empty());
    ASSERT_EQ(russian_answers.size(), english_answers.size());
    std::vector<std::string> russian_words;
    std::vector<std::string> english_words;
    for (std::size_t i = 0; i < russian_answers.size(); ++i) {
        EXPECT_EQ(Without_words(russian_answers[i], russian_words), Without_words(english_answers[i], english_words));
    }
    ASSERT_EQ(russian_words.size(), english_words.size());
    for (std::size_t i = 0; i < russian_words.size(); ++i) {
        EXPECT_NE(russian_words[i], english_words[i]);
        EXPECT_NE(First_cyrillic_line(russian_words[i]), "") << russian_words[i];
        EXPECT_EQ(First_cyrillic_line(english_words[i]), "") << english_words[i];
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SameJson,
    ::testing::Values(
        TSame_json_case{"Example", {"--example", "--json"}, ""}, TSame_json_case{"Rejected", {"--json"}, ""},
        TSame_json_case{"CalculationError", {"--example", "--json", "I_load1=60", "U_load1=100"}, ""},
        TSame_json_case{"BothCoreDescriptions", {"--example", "--json", "S_window=5"}, ""},
        TSame_json_case{"Cores", {"--cores", "--json"}, ""},
        TSame_json_case{"Materials", {"--materials", "--json"}, ""},
        TSame_json_case{"FindCore", {"--example", "--find-core", "--json"}, ""},
        TSame_json_case{"FindCoreRejected", {"--find-core", "--json"}, ""},
        TSame_json_case{"Batch",
                        {"--example", "--batch"},
                        "{}\n{not json\n{\"fields\": {\"F_kHz\": \"501\"}}\n{\"fields\": {\"U_supply\": 3}}\n"
                        "{\"topology\": \"full-bridge\", \"fields\": {\"I_load1\": \"60\", \"U_load1\": \"100\"}}\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Decimal separator ------------------------------------------------------

struct TSeparator_case {
    const char* name;
    const char* locale;
    const char* language;
    const char* p_used;
    friend void PrintTo(const TSeparator_case& c, std::ostream* os) { *os << c.name; }
};

class SeparatorAndLanguage : public ::testing::TestWithParam<TSeparator_case> {};

// --lang changes the words; the numbers keep the locale's separator.
TEST_P(SeparatorAndLanguage, AreChosenApart)
{
    const TSeparator_case& c = GetParam();
    if (!std::filesystem::exists(std::string(OSTRELTA_TEST_LOCALES) + "/" + c.locale)) {
        GTEST_SKIP() << c.locale << " is not compiled";
    }
    const TProcess_result run = Calc({"--example", "--lang", c.language}, {}, {"LANG=" + std::string(c.locale)});
    EXPECT_EQ(run.exit_status, 0);
    const TLanguage language = *Language_from_code(c.language);
    const std::string caption = In_language(language, [] { return std::string(Calc_text(TCalc_text::Row_P_used)); });
    EXPECT_NE(run.out.find("\n" + caption + "\t" + c.p_used + "\n"), std::string::npos) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, SeparatorAndLanguage,
                         ::testing::Values(TSeparator_case{"EnglishUnderRussian", "ru_RU.UTF-8", "en", "203,8"},
                                           TSeparator_case{"RussianUnderEnglish", "en_US.UTF-8", "ru", "203.8"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- The two helps ----------------------------------------------------------

// Both helps name the same options and the same fields.
std::string Text_of_file(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The help in both languages, the manual page and the README state the
// limit the program applies.
TEST(Help, StatesTheSizeLimitOfAUserCatalogueFileAsTheManualAndReadmeDo)
{
    const std::string mebibytes = std::to_string(User_catalog_file_limit >> 20U);
    EXPECT_NE(Cli_text_in(Russian, TCli_text::Help).find("Файл больше " + mebibytes + " МиБ не читается"),
              std::string::npos);
    EXPECT_NE(Cli_text_in(English, TCli_text::Help).find("A file larger than\n" + mebibytes + " MiB"),
              std::string::npos);
    const std::filesystem::path source = OSTRELTA_TEST_SOURCE_DIR;
    EXPECT_NE(
        Text_of_file(source / "packaging" / "ostrelta-calc.1.in").find("A file larger than " + mebibytes + " MiB"),
        std::string::npos);
    EXPECT_NE(Text_of_file(source / "README.md").find("may be at most\n" + mebibytes + " MiB"), std::string::npos);
}

TEST(Help, BothLanguagesNameTheSameOptionsAndFields)
{
    const auto names = [](const std::string& help) {
        static const std::regex name(R"((?:^|[^\w-])(--[a-z][a-z-]*|[A-Za-z]+_[A-Za-z0-9_]+))");
        std::set<std::string> found;
        for (auto it = std::sregex_iterator(help.begin(), help.end(), name); it != std::sregex_iterator(); ++it) {
            found.insert((*it)[1]);
        }
        return found;
    };
    const std::set<std::string> russian = names(Cli_text_in(Russian, TCli_text::Help));
    EXPECT_TRUE(russian.contains("--lang"));
    EXPECT_TRUE(russian.contains("U_rise_pct"));
    EXPECT_EQ(names(Cli_text_in(English, TCli_text::Help)), russian);
}

// Each help lists the fields of the field schema, in field order, and quotes
// the initial text of each field that does not start at "0" beside its name.
TEST(Help, ListsTheFieldsOfTheSchema)
{
    const std::span<const TField_row, Field_count> schema = Field_schema();
    std::vector<std::string> keys;
    for (const TField_row& row : schema) {
        keys.emplace_back(row.key);
    }
    for (const TLanguage language : {Russian, English}) {
        const std::string help = Cli_text_in(language, TCli_text::Help);
        // The list: the indented lines that begin with the first field.
        const std::size_t list = help.find("\n  " + keys.front() + " ");
        ASSERT_NE(list, std::string::npos) << help;
        std::vector<std::string> listed;
        std::istringstream lines(help.substr(list + 1));
        for (std::string line; std::getline(lines, line) && line.starts_with("  ");) {
            std::istringstream words(line);
            for (std::string word; words >> word;) {
                listed.push_back(word);
            }
        }
        EXPECT_EQ(listed, keys);
        for (const TField_row& row : schema) {
            if (row.initial == "0") {
                continue;
            }
            const std::size_t quoted = help.find("\"" + std::string(row.initial) + "\"");
            ASSERT_NE(quoted, std::string::npos) << row.key;
            const std::size_t from = quoted < 30 ? 0 : quoted - 30;
            EXPECT_NE(help.substr(from, 60).find(row.key), std::string::npos) << row.key;
        }
    }
}

}  // namespace
}  // namespace ostrelta::testing
