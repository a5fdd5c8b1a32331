#pragma once

#include <optional>
#include <string>

namespace ostrelta {

// One line of a report's table: a caption and a text. A result line without
// a value heads the lines of a row of outputs that follow it, which are
// marked as lines of an output.
struct TReport_line {
    std::string caption;
    std::optional<std::string> value;
    bool of_output = false;
};

}  // namespace ostrelta
