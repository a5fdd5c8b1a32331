#pragma once

#include "base/language.h"
#include "build/build_setup.h"
#include "catalog/catalog.h"
#include "cli/core_loss_report.h"
#include "cli/design_defaults.h"
#include "design/report_file.h"
#include "evaluation/design.h"
#include "explore/explore_ranking.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace ostrelta {

enum class TCli_action {
    Calculate,  // one design from the command line
    Batch,      // designs from standard input, one per line
    Help,
    Version,
    List_cores,      // --cores: the rings of the catalogue
    List_materials,  // --materials: the ferrites of the catalogue
    Find_core,       // --find-core: the rings on which the design works
    Core_loss,       // --core-loss: a ferrite's core loss density at one point
    Explore,         // --explore: the design over every ring × ferrite (× frequency), checked as built
};

// What --explore tries and how it lists the candidates.
struct TExplore_options {
    // --materials-set NAME,…: the ferrites, in the order named; none ("all"):
    // every ferrite of the catalogue with loss data.
    std::optional<std::vector<std::string>> materials;
    // --frequencies: the texts of F in kHz, with a decimal point; none: the
    // design's own frequency.
    std::vector<std::string> frequencies_kHz;
    TRank_key rank = TRank_key::Volume;  // --rank
    bool pareto_only = false;            // --pareto-only
};

// Where --report writes and in which format.
struct TReport_target {
    std::string path;
    TReport_format format = TReport_format::Html;
};

struct TCommand_line {
    TCli_action action = TCli_action::Calculate;
    bool json = false;
    // The design of a single calculation; in batch mode, the defaults of every line.
    TDesign_defaults design;
    // --design: the design file to start from. What the command line says
    // itself (--topology, --separator, the assignments) applies on top.
    std::optional<std::string> design_file;
    bool topology_given = false;
    bool separator_given = false;
    std::optional<std::string> save_file;  // --save
    std::optional<TReport_target> report;  // --report
    // --core and --material: names in the catalogue, whose values
    // Take_from_catalog puts in the design once the catalogue is read.
    std::optional<std::string> core_name;
    std::optional<std::string> material_name;
    std::optional<TCore_loss_query> core_loss;  // --core-loss
    // --build: the build check after the calculation, with the setup that
    // --ambient, --grade, --rectifier, --diode-drop and --limit-C give
    // (the ferrite is --material's, or the typed fields').
    bool build = false;
    TBuild_setup build_setup;
    bool build_setup_given = false;
    // Those options as given, in order, to be laid over an opened design
    // file's setup (each already checked).
    std::vector<std::pair<std::string, std::string>> build_options;
    TExplore_options explore;
    // The first option that only --explore takes, when one was given.
    std::optional<std::string> explore_option;
    // --lang: the language of every text the run writes; none leaves it to
    // the locale.
    std::optional<TLanguage> language;

    // Whether the run reads the catalogue: it lists it, searches it, takes
    // a ring or a ferrite from it or tells a ferrite's core loss.
    bool Uses_catalog() const;
};

struct TUsage_error {
    std::string message;
};

// Reads the arguments (without the program name). The locale's decimal
// separator is the default separator.
std::variant<TCommand_line, TUsage_error> Parse_command_line(const std::vector<std::string>& arguments,
                                                             const std::string& locale_separator);

// The language --lang names, read ahead of the other arguments so that
// their mistakes are told in it; none without --lang, the last one when it
// is given twice. Values of other options are skipped as Parse_command_line
// skips them.
std::variant<std::optional<TLanguage>, TUsage_error> Language_option(const std::vector<std::string>& arguments);

// Starts the command's design from the design read from --design's file:
// its field texts and core entry mode, and its converter and separator
// unless the command line named them (the texts are then converted to the
// command line's separator).
void Start_from_design(TCommand_line& command, const TDesign& design);

// An opened design file's build setup with this run's --ambient, --grade,
// --rectifier, --diode-drop and --limit-C laid over it, in their order.
TBuild_setup Build_setup_over(const TCommand_line& command, const TBuild_setup& opened);

// Looks up the ring and the ferrite named by --core and --material and gives
// them to the design, which then takes their values over the design file's
// and under the field assignments. A name the catalogue does not hold is a
// mistake on the command line whose message lists the nearest names.
std::optional<TUsage_error> Take_from_catalog(TCommand_line& command, const TCatalog& catalog);

// The ferrites --materials-set names, in the catalogue, or every ferrite
// with loss data; the mistake of a name the catalogue does not hold.
std::variant<std::vector<TFerrite_material>, TUsage_error> Explore_materials(const TExplore_options& options,
                                                                             const TCatalog& catalog);

// The mistake of naming a ferrite the catalogue does not hold, with the
// nearest names.
TUsage_error Unknown_material(const std::string& name, const TCatalog& catalog);

// What --material left out, for standard error: the field of a value the
// catalogue does not give for the ferrite keeps its text. Nothing when every
// value was filled in or no ferrite was taken.
std::optional<std::string> Material_note(const TCommand_line& command);

}  // namespace ostrelta
