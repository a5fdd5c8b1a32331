// ostrelta-calc: the design calculation of T2 from the command line, for one
// design or a stream of them, from field texts or a design file, with the
// design and a report written to files on request.

#include "cli/batch_mode.h"
#include "cli/cli_texts.h"
#include "cli/command_line.h"
#include "cli/design_defaults.h"
#include "cli/exit_status.h"
#include "cli/json_report.h"
#include "cli/plain_report.h"
#include "cli/report_date.h"
#include "design/design_file.h"
#include "design/design_report.h"
#include "design/report_file.h"
#include "input/locale_separator.h"

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

namespace {

// Prints a file's message; the exit status follows from where it came.
void Complain(const ostrelta::TFile_error& error)
{
    std::cerr << "ostrelta-calc: " << error.message << '\n';
}

ostrelta::TReport_facts Facts()
{
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");  // NOLINT(concurrency-mt-unsafe): read before any thread
    return {ostrelta::Report_date(epoch != nullptr ? epoch : ""), OSTRELTA_VERSION};
}

// Writes the files asked for; false when one of them could not be written.
bool Write_files(const ostrelta::TCommand_line& command, const ostrelta::TDesign& design,
                 const ostrelta::TDesign_report& report)
{
    bool written = true;
    if (command.save_file) {
        if (const auto error = ostrelta::Write_design_file(*command.save_file, design)) {
            Complain(*error);
            written = false;
        }
    }
    if (command.report) {
        const auto error =
            ostrelta::Write_report_file(command.report->path, command.report->format, design, report, Facts());
        if (error) {
            Complain(*error);
            written = false;
        }
    }
    return written;
}

int Calculate(const ostrelta::TCommand_line& command)
{
    const ostrelta::TDesign request = command.design.Request(command.design.separator);
    const ostrelta::TDesign_report report = ostrelta::Evaluate_design(request);
    if (command.json) {
        std::cout << ostrelta::Json_text(ostrelta::Json_report(report), 2) << '\n';
    } else {
        ostrelta::Write_plain_report(std::cout, report);
        if (report.status == ostrelta::TReport_status::Silent) {
            std::cerr << ostrelta::Cli_text(ostrelta::TCli_text::Silent_end) << '\n';
        }
    }
    std::cout.flush();
    const bool written = Write_files(command, ostrelta::Design_as_calculated(request, report), report);
    return std::cout && written ? ostrelta::Exit_status(report) : ostrelta::Io_exit_status;
}

}  // namespace

// Every variant is tested before it is taken and no stream throws, so only a
// failed allocation can leave main; std::terminate reporting it is enough.
int main(int argc, char** argv)  // NOLINT(bugprone-exception-escape)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    auto parsed = ostrelta::Parse_command_line(arguments, ostrelta::Locale_decimal_separator());
    if (const auto* error = std::get_if<ostrelta::TUsage_error>(&parsed)) {
        std::cerr << "ostrelta-calc: " << error->message << '\n'
                  << ostrelta::Cli_text(ostrelta::TCli_text::Usage_hint) << '\n';
        return ostrelta::Usage_exit_status;
    }
    auto& command = std::get<ostrelta::TCommand_line>(parsed);
    switch (command.action) {
    case ostrelta::TCli_action::Help:
        std::cout << ostrelta::Cli_text(ostrelta::TCli_text::Help);
        return std::cout.flush() ? 0 : ostrelta::Io_exit_status;
    case ostrelta::TCli_action::Version:
        std::cout << "ostrelta-calc " OSTRELTA_VERSION "\n";
        return std::cout.flush() ? 0 : ostrelta::Io_exit_status;
    case ostrelta::TCli_action::Batch:
    case ostrelta::TCli_action::Calculate: break;
    }
    if (command.design_file) {
        auto opened = ostrelta::Read_design_file(*command.design_file);
        if (const auto* error = std::get_if<ostrelta::TFile_error>(&opened)) {
            Complain(*error);
            return ostrelta::Bad_design_file_exit_status;
        }
        ostrelta::Start_from_design(command, std::get<ostrelta::TDesign>(opened));
    }
    if (command.action == ostrelta::TCli_action::Batch) {
        return ostrelta::Run_batch(std::cin, std::cout, command.design);
    }
    return Calculate(command);
}
