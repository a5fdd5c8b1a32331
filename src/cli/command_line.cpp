/*
 * Turns the calculator's argument list into a TCommand_line. Bare FIELD=value words become design
 * assignments, and each word starting with "--" sets the design, the build setup or the explorer's
 * options, or chooses one action. Parse_command_line reads left to right, taking an option's value
 * after '=' or from the next argument. It returns at once on --help or --version, and otherwise
 * checks the finished command for conflicting options. Language_option scans the same list for
 * --lang alone, skipping option values the same way. After parsing, Start_from_design,
 * Take_from_catalog, Build_setup_over and Explore_materials merge a design file and catalogue
 * entries into the command.
 */
#include "cli/command_line.h"

#include "base/utf8_text.h"
#include "catalog/catalog_number.h"
#include "cli/cli_texts.h"
#include "design/topology_names.h"
#include "explore/explorer.h"
#include "input/input_field.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <limits>
#include <optional>
#include <system_error>

namespace ostrelta {

namespace {

// The detail is what was typed on the command line, shown so that it cannot
// break the message's line.
TUsage_error Usage_error(TCli_text text, std::string_view detail)
{
    // Only the typed detail is cut to 200 characters; the localized text before the colon is kept
    // whole.
    constexpr std::size_t Detail_characters = 200;
    return {std::string(Cli_text(text)) + ": " + Shortened(detail, Detail_characters)};
}

// An argument split at its first '='. The value is empty (no optional) when no '=' was typed, and
// an empty string for "--name=".
struct TOption {
    std::string name;
    std::optional<std::string> value;  // given as --name=value
};

TOption Split_option(const std::string& argument)
{
    // Only the first '=' splits, so "--diode-drop=2=0.7" gives the name "--diode-drop" and the
    // value "2=0.7", which Take_build_option splits again.
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) {
        return {argument, std::nullopt};
    }
    return {argument.substr(0, equals), argument.substr(equals + 1)};
}

// How many values follow the option: --core-loss takes four, the first of
// which may be given as --core-loss=NAME.
std::size_t Value_count(const std::string& option)
{
    // Any option not listed here, such as --json, --build or --pareto-only, takes no value, and
    // writing it with "=value" is reported as an unknown option.
    constexpr std::array<std::string_view, 16> With_value{
        "--topology", "--separator", "--design",      "--save",         "--report",    "--core",
        "--material", "--lang",      "--ambient",     "--grade",        "--rectifier", "--diode-drop",
        "--limit-C",  "--rank",      "--frequencies", "--materials-set"};
    // The first of the four may come after '='; the other three are always the following
    // arguments.
    if (option == "--core-loss") {
        return 4;
    }
    return std::find(With_value.begin(), With_value.end(), option) != With_value.end() ? 1 : 0;
}

// The number of a --core-loss value, with a decimal point or comma; nothing
// for a text that is no finite number, or a number not above `floor` (not
// below it when `floor_allowed`).
std::optional<double> Query_number(const std::string& text, double floor, bool floor_allowed)
{
    const auto read = Read_catalog_real(text);
    if (!std::holds_alternative<double>(read)) {
        return std::nullopt;
    }
    const double value = std::get<double>(read);
    // With floor 0: for the frequency (floor not allowed) "0" is refused and "0.1" accepted; for
    // the flux density (floor allowed) "0" is accepted.
    if (value < floor || (value == floor && !floor_allowed)) {
        return std::nullopt;
    }
    return value;
}

// The point of --core-loss NAME F_kHz B_mT T_C: F above zero, B not below
// zero, T any number.
std::variant<TCore_loss_query, TUsage_error> Core_loss_query(const std::vector<std::string>& values)
{
    // The caller always passes exactly four values. The texts are kept as typed alongside the
    // numbers filled in below.
    TCore_loss_query query{values[0], values[1], values[2], values[3]};
    constexpr double Lowest = -std::numeric_limits<double>::infinity();
    const std::optional<double> f_kHz = Query_number(query.f_kHz_text, 0, false);
    const std::optional<double> B_mT = Query_number(query.B_mT_text, 0, true);
    const std::optional<double> T_C = Query_number(query.T_C_text, Lowest, false);
    // The checks run in argument order, so when several values are bad only the first, frequency
    // before flux density before temperature, is reported.
    if (!f_kHz) {
        return Usage_error(TCli_text::Core_loss_frequency, query.f_kHz_text);
    }
    if (!B_mT) {
        return Usage_error(TCli_text::Core_loss_flux_density, query.B_mT_text);
    }
    if (!T_C) {
        return Usage_error(TCli_text::Core_loss_temperature_value, query.T_C_text);
    }
    query.f_kHz = *f_kHz;
    query.B_mT = *B_mT;
    query.T_C = *T_C;
    return query;
}

// A number of the build setup between `lowest` and `highest`, with a point
// or a comma.
std::optional<double> Setup_number(const std::string& text, double lowest, double highest)
{
    const auto read = Read_catalog_real(text);
    if (!std::holds_alternative<double>(read)) {
        return std::nullopt;
    }
    const double value = std::get<double>(read);
    // Written as a negated range test so that a NaN, which fails every comparison, is refused as
    // well.
    if (!(value >= lowest && value <= highest)) {
        return std::nullopt;
    }
    return value;
}

// --ambient, --grade, --rectifier K=bridge|centre-tap, --diode-drop V (every
// output) or K=V (one), --limit-C: a setting of the build check.
std::optional<TUsage_error> Take_build_option(TBuild_setup& setup, const std::string& name, const std::string& value)
{
    // The message shows the option and its value together, e.g. "--ambient=abc".
    const auto bad_number = [&] { return Usage_error(TCli_text::Build_bad_number, name + "=" + value); };
    if (name == "--ambient" || name == "--limit-C") {
        // Both temperatures share the inclusive range -60 to 250 °C, and the conditional below
        // picks which field receives it.
        const std::optional<double> T_C = Setup_number(value, -60, 250);
        if (!T_C) {
            return bad_number();
        }
        (name == "--ambient" ? setup.ambient_C : setup.temperature_limit_C) = *T_C;
        return std::nullopt;
    }
    if (name == "--grade") {
        // Only the exact texts "1" and "2" are accepted; "01" or " 2" are refused.
        if (value != "1" && value != "2") {
            return Usage_error(TCli_text::Build_bad_grade, value);
        }
        setup.grade = value == "1" ? TEnamel_grade::Grade_1 : TEnamel_grade::Grade_2;
        return std::nullopt;
    }
    // K=... names output K, from 1; --diode-drop without it sets every output.
    const std::size_t equals = value.find('=');
    std::optional<std::size_t> output;
    if (equals != std::string::npos) {
        const std::string number = value.substr(0, equals);
        // The output number must be one digit from 1 to Output_count. "2=0.7" gives index 1;
        // "0=0.7" or "12=0.7" are refused, with the rectifier message for --rectifier and the
        // number message otherwise.
        if (number.size() != 1 || number[0] < '1' || number[0] > '0' + Output_count) {
            return name == "--rectifier" ? Usage_error(TCli_text::Build_bad_rectifier, value) : bad_number();
        }
        output = static_cast<std::size_t>(number[0] - '1');
    }
    const std::string setting = equals == std::string::npos ? value : value.substr(equals + 1);
    if (name == "--rectifier") {
        // --rectifier needs an output number: "bridge" alone is refused, while "1=bridge" sets the
        // output at index 0.
        if (!output || (setting != "bridge" && setting != "centre-tap")) {
            return Usage_error(TCli_text::Build_bad_rectifier, value);
        }
        setup.outputs[*output].rectifier = setting == "bridge" ? TRectifier::Bridge : TRectifier::Centre_tap;
        return std::nullopt;
    }
    // A diode drop must lie between 0 and 10 V inclusive.
    const std::optional<double> drop = Setup_number(setting, 0, 10);
    if (!drop) {
        return bad_number();
    }
    // "--diode-drop 0.7" names no output and sets every entry; "--diode-drop 2=0.45" sets only the
    // entry at index 1.
    for (std::size_t k = 0; k < setup.outputs.size(); ++k) {
        if (!output || *output == k) {
            setup.outputs[k].diode_drop_V = *drop;
        }
    }
    return std::nullopt;
}

// The items of a list separated by commas; none when an item is empty.
std::optional<std::vector<std::string>> Comma_list(const std::string& text)
{
    // "a,b" gives {a, b}; "", "a,", ",a" and "a,,b" each contain an empty item and give nothing.
    std::vector<std::string> items;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        std::string item = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        if (item.empty()) {
            return std::nullopt;
        }
        items.push_back(std::move(item));
        if (comma == std::string::npos) {
            return items;
        }
        start = comma + 1;
    }
}

// --materials-set, --frequencies, --rank and --pareto-only: what --explore
// tries and how it lists what it finds.
std::optional<TUsage_error> Take_explore_option(TExplore_options& options, const std::string& name,
                                                const std::optional<std::string>& value)
{
    // --pareto-only takes no value, so it is handled before *value is read; the other three always
    // arrive with one because Value_count gives them one.
    if (name == "--pareto-only") {
        options.pareto_only = true;
        return std::nullopt;
    }
    if (name == "--rank") {
        const std::optional<TRank_key> key = Rank_key_of_keyword(*value);
        if (!key) {
            return Usage_error(TCli_text::Explore_bad_rank, *value);
        }
        options.rank = *key;
        return std::nullopt;
    }
    // The list is split once here and serves both --materials-set and --frequencies.
    const std::optional<std::vector<std::string>> items = Comma_list(*value);
    if (name == "--materials-set") {
        if (!items) {
            return Usage_error(TCli_text::Explore_bad_materials, *value);
        }
        // A set of just "all" clears the list, and Explore_materials then takes every material
        // with loss data.
        if (*value == "all") {
            options.materials.reset();
        } else {
            options.materials = *items;
        }
        return std::nullopt;
    }
    if (!items) {
        return Usage_error(TCli_text::Explore_bad_frequencies, *value);
    }
    // A later --frequencies replaces the list of an earlier one rather than adding to it.
    options.frequencies_kHz.clear();
    for (const std::string& item : *items) {
        // Digits and a decimal point: a comma separates the frequencies.
        const std::optional<double> f_kHz = Setup_number(item, 0, std::numeric_limits<double>::max());
        // The comma already split the items, so only digits and '.' are allowed in each; "1e3" and
        // "-5" are refused, and "0" reads as a number but fails the test above zero.
        if (item.find_first_not_of("0123456789.") != std::string::npos || !f_kHz || !(*f_kHz > 0)) {
            return Usage_error(TCli_text::Explore_bad_frequencies, *value);
        }
        // Frequencies are kept as typed texts, not as the numbers read.
        options.frequencies_kHz.push_back(item);
    }
    return std::nullopt;
}

// Whether two paths name one file: the same path once links and dots are
// resolved, or, for files that exist, the same file.
bool Same_file(const std::filesystem::path& first, const std::filesystem::path& second)
{
    std::error_code error;
    // equivalent is true only for two existing paths to one file; its error is ignored, and the
    // lexical comparison below decides otherwise.
    if (std::filesystem::equivalent(first, second, error)) {
        return true;
    }
    const auto resolved = [&error](const std::filesystem::path& path) {
        // Normalising removes dots first, then weakly_canonical resolves links in the part of the
        // path that exists, so a file not yet written still compares by its resolved folder.
        return std::filesystem::weakly_canonical(std::filesystem::absolute(path, error).lexically_normal(), error);
    };
    const std::filesystem::path first_resolved = resolved(first);
    const std::filesystem::path second_resolved = resolved(second);
    return !error && first_resolved == second_resolved;
}

TUsage_error Options_conflict(std::string_view first, std::string_view second)
{
    // The message names both options, e.g. "--cores, --save".
    return Usage_error(TCli_text::Options_conflict, std::string(first) + ", " + std::string(second));
}

// The language --lang's value names: ru or en.
std::variant<TLanguage, TUsage_error> Language_named(const std::string& code)
{
    // Which codes are accepted is decided by Language_from_code.
    if (const std::optional<TLanguage> language = Language_from_code(code)) {
        return *language;
    }
    return Usage_error(TCli_text::Unknown_language, code);
}

// The combinations of options that cannot work together, once all are read.
// `action_option` is the option that chose an action other than a single
// calculation.
std::optional<TUsage_error> Conflict(const TCommand_line& command, std::string_view action_option)
{
    const bool lists = command.action == TCli_action::List_cores || command.action == TCli_action::List_materials ||
                       command.action == TCli_action::Core_loss;
    const bool searches = command.action == TCli_action::Find_core || command.action == TCli_action::Explore;
    // Each check returns at the first conflict found, so their order decides which message is
    // shown when several apply.
    if (lists || searches) {
        if (command.save_file) {
            return Options_conflict(action_option, "--save");
        }
        if (command.report) {
            return Options_conflict(action_option, "--report");
        }
    }
    // The build check follows a single calculation, and the explorer makes
    // it of every combination with the setup given.
    if (command.build && command.action != TCli_action::Calculate && command.action != TCli_action::Explore) {
        return Options_conflict(action_option, "--build");
    }
    // The searches put every ring of the catalogue in the design in turn; the
    // explorer every ferrite of its set too.
    if (searches && command.core_name) {
        return Options_conflict(action_option, "--core");
    }
    // The explorer takes its ferrites from --materials-set, so a single --material is refused.
    if (command.action == TCli_action::Explore && command.material_name) {
        return Options_conflict(action_option, "--material");
    }
    // explore_option holds the first explorer option given, which the message names.
    if (command.explore_option && command.action != TCli_action::Explore) {
        return Usage_error(TCli_text::Explore_only, *command.explore_option);
    }
    // An example and a design file would both supply the starting design.
    if (command.design_file && command.design.example) {
        return TUsage_error{std::string(Cli_text(TCli_text::Design_with_example))};
    }
    // A report written over the design file just saved would lose the design.
    if (command.save_file && command.report && Same_file(*command.save_file, command.report->path)) {
        return Usage_error(TCli_text::Same_file_twice, *command.save_file);
    }
    // Batch is neither a listing nor a search, so its refusal of --save and --report is checked
    // here.
    if (command.action == TCli_action::Batch && command.save_file) {
        return Usage_error(TCli_text::Not_in_batch, "--save");
    }
    if (command.action == TCli_action::Batch && command.report) {
        return Usage_error(TCli_text::Not_in_batch, "--report");
    }
    return std::nullopt;
}

// The message for a name the catalogue does not hold, with the names nearest
// to it when there are any.
TUsage_error Unknown_name(TCli_text text, const std::string& name, const std::vector<std::string>& nearest)
{
    // With nearest names {"R10", "R12"} the message ends "; " plus the Nearest_names text, ": R10,
    // R12".
    TUsage_error error = Usage_error(text, name);
    if (!nearest.empty()) {
        error.message += "; ";
        error.message += Cli_text(TCli_text::Nearest_names);
        error.message += ": ";
        for (std::size_t i = 0; i < nearest.size(); ++i) {
            error.message += i == 0 ? "" : ", ";
            error.message += nearest[i];
        }
    }
    return error;
}

}  // namespace

std::variant<TCommand_line, TUsage_error> Parse_command_line(const std::vector<std::string>& arguments,
                                                             const std::string& locale_separator)
{
    TCommand_line command;
    // The locale's separator is the default; --separator, or Start_from_design for an opened
    // design, replaces it.
    command.design.separator = locale_separator;
    // The option that chose the action, when it is not a single calculation;
    // a second such option is a mistake.
    std::string action_option;
    // Repeating the same action option, e.g. --cores twice, is allowed; a different one, e.g.
    // --cores then --find-core, is an error naming both.
    const auto choose_action = [&](TCli_action action, const std::string& option) -> std::optional<TUsage_error> {
        if (!action_option.empty() && action_option != option) {
            return Options_conflict(action_option, option);
        }
        command.action = action;
        action_option = option;
        return std::nullopt;
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A word not starting with "--" must be FIELD=value, split at its first '=' so the value
        // may hold '='; assignments are kept in the order given.
        if (argument.rfind("--", 0) != 0) {
            const std::size_t equals = argument.find('=');
            if (equals == std::string::npos) {
                return Usage_error(TCli_text::Not_an_assignment, argument);
            }
            const auto field = Field_from_name(std::string_view(argument).substr(0, equals));
            if (!field) {
                return Usage_error(TCli_text::Unknown_field, argument.substr(0, equals));
            }
            command.design.assignments.emplace_back(*field, argument.substr(equals + 1));
            continue;
        }
        TOption option = Split_option(argument);
        const std::size_t value_count = Value_count(option.name);
        if (value_count > 0 && !option.value) {
            if (i + 1 == arguments.size()) {
                return Usage_error(TCli_text::Missing_option_value, option.name);
            }
            // The next argument is taken even if it starts with "--": "--design --json" reads
            // "--json" as the design file name.
            option.value = arguments[++i];
        }
        // An option that takes no value, or an unknown one, written with '=' (e.g. "--json=1") is
        // reported as unknown here.
        if (value_count == 0 && option.value) {
            return Usage_error(TCli_text::Unknown_option, argument);
        }
        if (option.name == "--core-loss") {
            // Both "--core-loss N87 100 200 25" and "--core-loss=N87 100 200 25" collect the same
            // four values.
            std::vector<std::string> values{*option.value};
            while (values.size() < value_count) {
                if (i + 1 == arguments.size()) {
                    return Usage_error(TCli_text::Missing_option_value, option.name);
                }
                values.push_back(arguments[++i]);
            }
            auto query = Core_loss_query(values);
            if (auto* error = std::get_if<TUsage_error>(&query)) {
                return std::move(*error);
            }
            // The numbers are checked before the action is chosen, so a bad number is reported
            // ahead of a conflict.
            if (auto conflict = choose_action(TCli_action::Core_loss, option.name)) {
                return std::move(*conflict);
            }
            command.core_loss = std::get<TCore_loss_query>(std::move(query));
        } else if (option.name == "--topology") {
            const auto topology = Topology_from_name(*option.value);
            if (!topology) {
                return Usage_error(TCli_text::Unknown_topology, *option.value);
            }
            command.design.topology = *topology;
            command.topology_given = true;
        } else if (option.name == "--separator") {
            if (!Is_suitable_separator(*option.value)) {
                return Usage_error(TCli_text::Unsuitable_separator, *option.value);
            }
            command.design.separator = *option.value;
            command.separator_given = true;
        } else if (option.name == "--design") {
            command.design_file = *option.value;
        } else if (option.name == "--save") {
            // --save and --report may be given once each; a repeated --design or --core simply
            // keeps the last value.
            if (command.save_file) {
                return Usage_error(TCli_text::Option_twice, option.name);
            }
            command.save_file = *option.value;
        } else if (option.name == "--report") {
            if (command.report) {
                return Usage_error(TCli_text::Option_twice, option.name);
            }
            // The report's format comes from its path; a path whose format Report_format_of does
            // not recognise gets the Report_extension message.
            const std::optional<TReport_format> format = Report_format_of(*option.value);
            if (!format) {
                return Usage_error(TCli_text::Report_extension, *option.value);
            }
            command.report = TReport_target{*option.value, *format};
        } else if (option.name == "--example") {
            command.design.example = true;
        } else if (option.name == "--json") {
            command.json = true;
        } else if (option.name == "--build") {
            command.build = true;
        } else if (option.name == "--ambient" || option.name == "--grade" || option.name == "--rectifier" ||
                   option.name == "--diode-drop" || option.name == "--limit-C") {
            // Each build option is checked now against the command's own setup and also recorded
            // in order, so Build_setup_over can replay it over a setup opened from a design file;
            // any of them also turns on the build check.
            if (auto error = Take_build_option(command.build_setup, option.name, *option.value)) {
                return std::move(*error);
            }
            command.build_options.emplace_back(option.name, *option.value);
            command.build_setup_given = true;
            command.build = true;
        } else if (option.name == "--materials-set" || option.name == "--frequencies" || option.name == "--rank" ||
                   option.name == "--pareto-only") {
            if (auto error = Take_explore_option(command.explore, option.name, option.value)) {
                return std::move(*error);
            }
            // Only the first explorer option is remembered, for Conflict's message.
            if (!command.explore_option) {
                command.explore_option = option.name;
            }
        } else if (option.name == "--core") {
            command.core_name = *option.value;
        } else if (option.name == "--material") {
            command.material_name = *option.value;
        } else if (option.name == "--batch" || option.name == "--cores" || option.name == "--materials" ||
                   option.name == "--find-core" || option.name == "--explore") {
            // --find-core is the only name that reaches the final branch.
            const TCli_action action = option.name == "--batch"       ? TCli_action::Batch
                                       : option.name == "--cores"     ? TCli_action::List_cores
                                       : option.name == "--materials" ? TCli_action::List_materials
                                       : option.name == "--explore"   ? TCli_action::Explore
                                                                      : TCli_action::Find_core;
            if (auto conflict = choose_action(action, option.name)) {
                return std::move(*conflict);
            }
        } else if (option.name == "--lang") {
            auto language = Language_named(*option.value);
            if (auto* error = std::get_if<TUsage_error>(&language)) {
                return std::move(*error);
            }
            command.language = std::get<TLanguage>(language);
        } else if (option.name == "--help") {
            // --help and --version set the action directly and return at once: later arguments are
            // not read and no conflict check runs.
            command.action = TCli_action::Help;
            return command;
        } else if (option.name == "--version") {
            command.action = TCli_action::Version;
            return command;
        } else {
            return Usage_error(TCli_text::Unknown_option, argument);
        }
    }
    // Conflicts can only be judged once every argument has been read.
    if (auto conflict = Conflict(command, action_option)) {
        return std::move(*conflict);
    }
    return command;
}

// Reads only --lang and reports no other mistake; the last --lang wins, and nothing is returned
// when none is given.
std::variant<std::optional<TLanguage>, TUsage_error> Language_option(const std::vector<std::string>& arguments)
{
    std::optional<TLanguage> chosen;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].rfind("--", 0) != 0) {
            continue;
        }
        TOption option = Split_option(arguments[i]);
        std::size_t following = Value_count(option.name);
        // An attached value uses up one of the values, and otherwise the next argument is taken as
        // one, so "--design --lang" treats "--lang" as a file name.
        if (following > 0 && option.value) {
            --following;
        } else if (following > 0 && i + 1 < arguments.size()) {
            option.value = arguments[++i];
            --following;
        }
        if (option.name != "--lang") {
            // Skips the values left over: for "--core-loss N87 100 200 25 --lang en", N87 was
            // taken above and i moves past 100, 200 and 25. The cap keeps i from passing the end.
            i = std::min(i + following, arguments.size());
            continue;
        }
        // --lang as the last argument has no value to read.
        if (!option.value) {
            return Usage_error(TCli_text::Missing_option_value, option.name);
        }
        auto language = Language_named(*option.value);
        if (auto* error = std::get_if<TUsage_error>(&language)) {
            return std::move(*error);
        }
        chosen = std::get<TLanguage>(language);
    }
    return chosen;
}

// True when the action or the options given need the catalogue to be loaded.
bool TCommand_line::Uses_catalog() const
{
    // An opened design file's build setup may name a ferrite of the catalogue.
    return action == TCli_action::List_cores || action == TCli_action::List_materials ||
           action == TCli_action::Find_core || action == TCli_action::Core_loss || action == TCli_action::Explore ||
           core_name.has_value() || material_name.has_value() || (build && design_file.has_value());
}

TBuild_setup Build_setup_over(const TCommand_line& command, const TBuild_setup& opened)
{
    // Replayed in command-line order over the opened setup, so the command line overrides the file
    // and a later option overrides an earlier one: a file ambient of 25 with --ambient 40 gives
    // 40.
    TBuild_setup setup = opened;
    for (const auto& [name, value] : command.build_options) {
        // Each was taken once while the command line was read.
        static_cast<void>(Take_build_option(setup, name, value));
    }
    return setup;
}

void Start_from_design(TCommand_line& command, const TDesign& design)
{
    // The opened design is kept whole; its topology and separator replace the command's only where
    // the command line did not give them.
    command.design.opened = design;
    if (!command.topology_given) {
        command.design.topology = design.topology;
    }
    if (!command.separator_given) {
        command.design.separator = design.separator;
    }
}

std::optional<TUsage_error> Take_from_catalog(TCommand_line& command, const TCatalog& catalog)
{
    // The core is looked up before the material, so with two bad names only the core is reported,
    // and a found core is already set when the material is refused.
    if (command.core_name) {
        const TCore_ring* ring = catalog.Core(*command.core_name);
        if (ring == nullptr) {
            return Unknown_name(TCli_text::Unknown_core, *command.core_name,
                                catalog.Nearest_core_names(*command.core_name));
        }
        command.design.core = *ring;
    }
    if (command.material_name) {
        const TFerrite_material* material = catalog.Material(*command.material_name);
        if (material == nullptr) {
            return Unknown_material(*command.material_name, catalog);
        }
        command.design.material = *material;
    }
    return std::nullopt;
}

std::variant<std::vector<TFerrite_material>, TUsage_error> Explore_materials(const TExplore_options& options,
                                                                             const TCatalog& catalog)
{
    // With no set, or after "all", every material with loss data is tried.
    if (!options.materials) {
        return Materials_with_loss_data(catalog);
    }
    std::vector<TFerrite_material> materials;
    // Names keep the order given, duplicates included, and the first unknown name ends the search
    // with its message.
    for (const std::string& name : *options.materials) {
        const TFerrite_material* material = catalog.Material(name);
        if (material == nullptr) {
            return Unknown_material(name, catalog);
        }
        materials.push_back(*material);
    }
    return materials;
}

TUsage_error Unknown_material(const std::string& name, const TCatalog& catalog)
{
    return Unknown_name(TCli_text::Unknown_material, name, catalog.Nearest_material_names(name));
}

std::optional<std::string> Material_note(const TCommand_line& command)
{
    const std::optional<TFerrite_material>& material = command.design.material;
    // A note is made only for a chosen material lacking B_sat or initial permeability; when it
    // lacks both, the missing-B_sat text is used.
    if (!material || (material->Has_B_sat() && material->Has_mu_initial())) {
        return std::nullopt;
    }
    return Cli_text_with(material->Has_B_sat() ? TCli_text::Material_without_mu : TCli_text::Material_without_B_sat,
                         material->name);
}

}  // namespace ostrelta
