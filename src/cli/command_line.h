#pragma once

#include "cli/design_defaults.h"
#include "design/design.h"
#include "design/report_file.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace ostrelta {

enum class TCli_action {
    Calculate,  // one design from the command line
    Batch,      // designs from standard input, one per line
    Help,
    Version,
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
};

struct TUsage_error {
    std::string message;
};

// Reads the arguments (without the program name). The locale's decimal
// separator is the default separator.
std::variant<TCommand_line, TUsage_error> Parse_command_line(const std::vector<std::string>& arguments,
                                                             const std::string& locale_separator);

// Starts the command's design from the design read from --design's file:
// its field texts and core entry mode, and its converter and separator
// unless the command line named them (the texts are then converted to the
// command line's separator).
void Start_from_design(TCommand_line& command, const TDesign& design);

}  // namespace ostrelta
