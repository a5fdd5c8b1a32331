// ostrelta-calc: the design calculation of T2 from the command line, for one
// design or a stream of them, from field texts or a design file, with the
// design and a report written to files on request; and the catalogue of
// rings and ferrites: listed, taken into a design, or searched for the rings
// a design works on.

#include "base/file_error.h"
#include "base/language.h"
#include "base/utf8_text.h"
#include "catalog/catalog.h"
#include "catalog/core_finder.h"
#include "catalog/report_wires.h"
#include "cli/batch_mode.h"
#include "cli/build_output.h"
#include "cli/catalog_listing.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/core_loss_report.h"
#include "cli/core_search.h"
#include "cli/design_defaults.h"
#include "cli/exit_status.h"
#include "cli/explore_output.h"
#include "cli/json_report.h"
#include "cli/plain_report.h"
#include "cli/report_date.h"
#include "design/design_file.h"
#include "design/report_file.h"
#include "design/separator_swap.h"
#include "evaluation/evaluate_design.h"
#include "explore/explorer.h"
#include "input/locale_separator.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

// The reason the first write to standard output failed, taken while it is
// fresh: whatever runs afterwards may change errno.
int output_error = 0;

// Flushes standard output; false, with the reason kept, when it cannot be written.
bool Output_flushed()
{
    if (std::cout.flush()) {
        return true;
    }
    if (output_error == 0) {
        output_error = errno != 0 ? errno : EIO;
    }
    return false;
}

// Prints a file's message; the exit status follows from where it came.
void Complain(const ostrelta::TFile_error& error)
{
    std::cerr << "ostrelta-calc: " << error.message << '\n';
}

// Tells a mistake on the command line and where to read how to write it.
int Usage_mistake(const ostrelta::TUsage_error& error)
{
    std::cerr << "ostrelta-calc: " << error.message << '\n'
              << ostrelta::Cli_text(ostrelta::TCli_text::Usage_hint) << '\n';
    return ostrelta::Usage_exit_status;
}

ostrelta::TReport_facts Facts(const ostrelta::TDesign_report& report)
{
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");  // NOLINT(concurrency-mt-unsafe): read before any thread
    ostrelta::TReport_facts facts{ostrelta::Report_date(epoch != nullptr ? epoch : ""), OSTRELTA_VERSION, {}};
    if (report.status == ostrelta::TReport_status::Ok && report.outcome) {
        facts.standard_wires = ostrelta::Report_standard_wires(report.outcome->results);
    }
    return facts;
}

// Whether an assignment on the command line types over one of the fields.
bool Assigned(const ostrelta::TCommand_line& command, std::initializer_list<ostrelta::TInput_field> fields)
{
    for (const auto& [field, text] : command.design.assignments) {
        if (std::find(fields.begin(), fields.end(), field) != fields.end()) {
            return true;
        }
    }
    return false;
}

// The build setup of this run: an opened file's with the setup options laid
// over it, else the options' alone; --material names the ferrite.
ostrelta::TBuild_setup Run_setup(const ostrelta::TCommand_line& command,
                                 const std::optional<ostrelta::TSaved_design>& opened)
{
    ostrelta::TBuild_setup setup = opened ? ostrelta::Build_setup_over(command, opened->build) : command.build_setup;
    if (command.design.material) {
        setup.material = command.design.material->name;
    }
    return setup;
}

// What a saved design keeps besides its fields: the opened file's build
// setup, or this run's when --build or a setup option is given; and the names
// of the parts the opened file, --core and --material picked, each while the
// fields it filled hold what it put there.
ostrelta::TSaved_design Saved(const ostrelta::TCommand_line& command, const ostrelta::TDesign& design,
                              const std::optional<ostrelta::TSaved_design>& opened)
{
    using ostrelta::TInput_field;
    ostrelta::TSaved_design saved{design, {}, {}};
    if (opened) {
        saved.build = opened->build;
        const ostrelta::TDesign as_opened = ostrelta::With_separator(design, opened->design.separator);
        const auto same = [&](std::initializer_list<TInput_field> fields) {
            for (const TInput_field field : fields) {
                const auto at = static_cast<std::size_t>(ostrelta::Field_index(field));
                if (as_opened.texts[at] != opened->design.texts[at]) {
                    return false;
                }
            }
            return true;
        };
        if (same({TInput_field::D_outer, TInput_field::d_inner, TInput_field::h_height})) {
            saved.parts.core = opened->parts.core;
        }
        if (same({TInput_field::B_sat, TInput_field::mu_eff})) {
            saved.parts.material = opened->parts.material;
        }
    }
    // --core and --material fill the fields after the opened file; an
    // assignment after them types over.
    if (command.design.core &&
        !Assigned(command, {TInput_field::D_outer, TInput_field::d_inner, TInput_field::h_height})) {
        saved.parts.core = command.design.core->name;
    }
    if (command.design.material && !Assigned(command, {TInput_field::B_sat, TInput_field::mu_eff})) {
        saved.parts.material = command.design.material->name;
    }
    if (command.build || command.build_setup_given) {
        saved.build = Run_setup(command, opened);
    }
    return saved;
}

// Writes the files asked for; false when one of them could not be written.
// The report names the parts the saved design would name and, with --build,
// holds the build check.
bool Write_files(const ostrelta::TCommand_line& command, const ostrelta::TDesign& design,
                 const ostrelta::TDesign_report& report, const std::optional<ostrelta::TSaved_design>& opened,
                 const std::optional<ostrelta::TReport_build>& build)
{
    bool written = true;
    const ostrelta::TSaved_design saved = Saved(command, design, opened);
    if (command.save_file) {
        if (const auto error = ostrelta::Write_design_file(*command.save_file, saved)) {
            Complain(*error);
            written = false;
        }
    }
    if (command.report) {
        ostrelta::TReport_facts facts = Facts(report);
        facts.parts = saved.parts;
        facts.build = build;
        const auto error =
            ostrelta::Write_report_file(command.report->path, command.report->format, design, report, facts);
        if (error) {
            Complain(*error);
            written = false;
        }
    }
    return written;
}

int Calculate(const ostrelta::TCommand_line& command, const ostrelta::TCatalog& catalog,
              const std::optional<ostrelta::TSaved_design>& opened)
{
    const ostrelta::TDesign request = command.design.Request(command.design.separator);
    const ostrelta::TDesign_report report = ostrelta::Evaluate_design(request);
    std::optional<ostrelta::TReport_build> build;
    if (command.build) {
        const ostrelta::TBuild_setup setup = Run_setup(command, opened);
        const ostrelta::TFerrite_material* material = command.design.material ? &*command.design.material : nullptr;
        if (!material && setup.material) {
            // The ferrite an opened file's setup names; one the catalogue no
            // longer has leaves Bнас to the field and the core loss unknown.
            material = catalog.Material(*setup.material);
            if (!material) {
                std::cerr << "ostrelta-calc: "
                          << ostrelta::Cli_text_with(ostrelta::TCli_text::Build_unknown_material,
                                                     ostrelta::Shortened(*setup.material, 64))
                          << '\n';
            }
        }
        build = ostrelta::TReport_build{ostrelta::Build_of(request, report, setup, material), setup};
    }
    if (command.json) {
        std::string text;
        if (build) {
            ostrelta::Write_json_report(text, report, 2, build->report, request.separator);
        } else {
            ostrelta::Write_json_report(text, report, 2);
        }
        std::cout << text << '\n';
    } else {
        ostrelta::Write_plain_report(std::cout, report);
        if (report.status == ostrelta::TReport_status::Silent) {
            std::cerr << ostrelta::Cli_text(ostrelta::TCli_text::Silent_end) << '\n';
        }
        if (build) {
            ostrelta::Write_plain_build(std::cout, build->report, request.separator);
        }
    }
    Output_flushed();
    const bool written = Write_files(command, ostrelta::Design_as_calculated(request, report), report, opened, build);
    return std::cout && written ? ostrelta::Exit_status(report) : ostrelta::Io_exit_status;
}

// Lists the catalogue's rings or ferrites.
int List(const ostrelta::TCommand_line& command, const ostrelta::TCatalog& catalog)
{
    const bool cores = command.action == ostrelta::TCli_action::List_cores;
    if (command.json) {
        const auto list = cores ? ostrelta::Json_cores(catalog.cores) : ostrelta::Json_materials(catalog.materials);
        std::cout << ostrelta::Json_text(list, 2) << '\n';
    } else if (cores) {
        ostrelta::Write_cores(std::cout, catalog.cores, command.design.separator);
    } else {
        ostrelta::Write_materials(std::cout, catalog.materials, command.design.separator);
    }
    return Output_flushed() ? 0 : ostrelta::Io_exit_status;
}

// Tells a catalogue ferrite's core loss density at the point asked for; an
// unknown density is an answer too and ends with 0.
int Core_loss(const ostrelta::TCommand_line& command, const ostrelta::TCatalog& catalog)
{
    const ostrelta::TCore_loss_query& query = *command.core_loss;
    const ostrelta::TFerrite_material* material = catalog.Material(query.material_name);
    if (material == nullptr) {
        return Usage_mistake(ostrelta::Unknown_material(query.material_name, catalog));
    }
    if (command.json) {
        std::cout << ostrelta::Json_text(ostrelta::Json_core_loss(*material, query), 2) << '\n';
    } else {
        ostrelta::Write_core_loss(std::cout, *material, query, command.design.separator);
    }
    return std::cout.flush() ? 0 : ostrelta::Io_exit_status;
}

// The rings on which the design works. Finding none is an answer too and
// ends with 0; a design rejected on every ring ends as a rejected design.
int Find_core(const ostrelta::TCommand_line& command, const ostrelta::TCatalog& catalog)
{
    const ostrelta::TDesign request = command.design.Request(command.design.separator);
    const std::optional<ostrelta::TDesign_report> rejected =
        command.json ? ostrelta::Write_json_core_search(std::cout, request, catalog.cores)
                     : ostrelta::Write_core_search(std::cout, request, catalog.cores);
    if (!Output_flushed()) {
        return ostrelta::Io_exit_status;
    }
    return rejected ? ostrelta::Exit_status(*rejected) : 0;
}

// The design over every ring of the catalogue in every ferrite of the set,
// checked as built with the run's setup (each pair with its own ferrite).
// Finding no candidate is an answer too and ends with 0; a design rejected on
// every pair ends as a rejected design.
int Explore(const ostrelta::TCommand_line& command, const ostrelta::TCatalog& catalog,
            const std::optional<ostrelta::TSaved_design>& opened)
{
    auto materials = ostrelta::Explore_materials(command.explore, catalog);
    if (const auto* error = std::get_if<ostrelta::TUsage_error>(&materials)) {
        return Usage_mistake(*error);
    }
    ostrelta::TExplore_request request;
    request.design = command.design.Request(command.design.separator);
    request.setup = Run_setup(command, opened);
    request.rings = catalog.cores;
    request.materials = std::get<std::vector<ostrelta::TFerrite_material>>(std::move(materials));
    for (const std::string& f_kHz : command.explore.frequencies_kHz) {
        request.frequencies_kHz.push_back(ostrelta::With_decimal_separator(f_kHz, request.design.separator));
    }
    const ostrelta::TExplore_result result = ostrelta::Explore(request);
    const std::vector<std::size_t> listed =
        ostrelta::Listed_candidates(result, command.explore.rank, command.explore.pareto_only);
    std::optional<ostrelta::TDesign_report> rejected;
    if (result.tally.rejection) {
        rejected = ostrelta::Evaluate_design(ostrelta::Explore_design(request, {}));
    }
    if (command.json) {
        ostrelta::Write_explore_json(std::cout, request, result, listed);
    } else if (rejected) {
        ostrelta::Write_plain_report(std::cout, *rejected);
    } else {
        ostrelta::Write_explore_table(std::cout, request, result, listed);
    }
    if (!Output_flushed()) {
        return ostrelta::Io_exit_status;
    }
    return rejected ? ostrelta::Exit_status(*rejected) : 0;
}

}  // namespace

namespace {

// Everything the command line asks for; its exit status.
int Run(const std::vector<std::string>& arguments)
{
    // Every text comes in one language, chosen before the first is written:
    // the locale's, unless --lang names another.
    ostrelta::Set_language(ostrelta::Language_of_environment());
    const auto language = ostrelta::Language_option(arguments);
    if (const auto* error = std::get_if<ostrelta::TUsage_error>(&language)) {
        return Usage_mistake(*error);
    }
    if (const auto& chosen = std::get<std::optional<ostrelta::TLanguage>>(language)) {
        ostrelta::Set_language(*chosen);
    }
    auto parsed = ostrelta::Parse_command_line(arguments, ostrelta::Locale_decimal_separator());
    if (const auto* error = std::get_if<ostrelta::TUsage_error>(&parsed)) {
        return Usage_mistake(*error);
    }
    auto& command = std::get<ostrelta::TCommand_line>(parsed);
    switch (command.action) {
    case ostrelta::TCli_action::Help:
        std::cout << ostrelta::Cli_text(ostrelta::TCli_text::Help);
        return Output_flushed() ? 0 : ostrelta::Io_exit_status;
    case ostrelta::TCli_action::Version:
        std::cout << "ostrelta-calc " OSTRELTA_VERSION "\n";
        return Output_flushed() ? 0 : ostrelta::Io_exit_status;
    case ostrelta::TCli_action::Batch:
    case ostrelta::TCli_action::Calculate:
    case ostrelta::TCli_action::List_cores:
    case ostrelta::TCli_action::List_materials:
    case ostrelta::TCli_action::Core_loss:
    case ostrelta::TCli_action::Explore:
    case ostrelta::TCli_action::Find_core: break;
    }
    // The catalogue is read only when the run needs it: its warnings go to
    // standard error and never stop the run.
    ostrelta::TCatalog catalog;
    if (command.Uses_catalog()) {
        catalog = ostrelta::Load_catalog();
        for (const ostrelta::TCatalog_problem& problem : catalog.problems) {
            std::cerr << "ostrelta-calc: " << ostrelta::Cli_text(ostrelta::TCli_text::Catalog_warning) << ": "
                      << problem.Message() << '\n';
        }
        if (const auto error = ostrelta::Take_from_catalog(command, catalog)) {
            return Usage_mistake(*error);
        }
        if (const std::optional<std::string> note = ostrelta::Material_note(command)) {
            std::cerr << "ostrelta-calc: " << *note << '\n';
        }
    }
    if (command.action == ostrelta::TCli_action::Core_loss) {
        return Core_loss(command, catalog);
    }
    if (command.action == ostrelta::TCli_action::List_cores ||
        command.action == ostrelta::TCli_action::List_materials) {
        return List(command, catalog);
    }
    std::optional<ostrelta::TSaved_design> opened;
    if (command.design_file) {
        auto read = ostrelta::Read_saved_design_file(*command.design_file);
        if (const auto* error = std::get_if<ostrelta::TFile_error>(&read)) {
            Complain(*error);
            return ostrelta::Bad_design_file_exit_status;
        }
        opened = std::get<ostrelta::TSaved_design>(std::move(read));
        ostrelta::Start_from_design(command, opened->design);
    }
    if (command.action == ostrelta::TCli_action::Batch) {
        return ostrelta::Run_batch(std::cin, std::cout, command.design);
    }
    if (command.action == ostrelta::TCli_action::Find_core) {
        return Find_core(command, catalog);
    }
    if (command.action == ostrelta::TCli_action::Explore) {
        return Explore(command, catalog, opened);
    }
    return Calculate(command, catalog, opened);
}

}  // namespace

// Every variant is tested before it is taken and no stream throws, so only a
// failed allocation can leave main; std::terminate reporting it is enough.
int main(int argc, char** argv)  // NOLINT(bugprone-exception-escape)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    errno = 0;
    const int status = Run(arguments);
    if (!std::cout || !Output_flushed()) {
        // One line that says why the output is missing or cut short.
        const int error = output_error != 0 ? output_error : (errno != 0 ? errno : EIO);
        std::cerr << "ostrelta-calc: " << ostrelta::Cli_text(ostrelta::TCli_text::Output_failed) << ": "
                  << ostrelta::System_reason(error, true) << '\n';
        return ostrelta::Io_exit_status;
    }
    return status;
}
