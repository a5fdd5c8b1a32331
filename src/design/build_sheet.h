#pragma once

#include "build/build_report.h"
#include "build/build_setup.h"
#include "calc/design_input.h"
#include "design/report_line.h"
#include "design/saved_design.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelta {

// A group of the build check's results under its heading.
struct TSheet_group {
    std::string heading;
    std::vector<TReport_line> lines;
};

// What the build check found, in words, as the report and the build window
// show it: the conditions, the results in groups (the winding, the outputs
// as wound, the losses, the heat and efficiency), the warnings, the note on
// the estimates' uncertainty and the drawing of the wound ring. A figure
// that is an estimate is written "≈ value (±uncertainty %)".
struct TBuild_sheet {
    std::string heading;
    bool checked = false;
    std::string not_checked;  // said instead of the rest when not checked
    std::string setup_line;
    std::vector<TSheet_group> groups;
    std::string warnings_heading;
    std::vector<std::string> warnings;
    std::string estimate_note;
    std::string drawing_svg;  // empty unless the windings were laid on a ring
    std::string drawing_caption;
};

// The sheet of a build report made with `setup` for the design whose
// inputs were read as `input` (the ring's dimensions in toroidal mode, the
// outputs' voltages). Numbers use the separator given.
TBuild_sheet Build_sheet(const TBuild_report& report, const TBuild_setup& setup, const TDesign_input& input,
                         std::string_view separator);

// The parts picked from the catalogue, as a report and a status bar name
// them ("Кольцо T 40/24/16, феррит N87"); empty when none is named.
std::string Parts_line(const TPart_names& parts);

}  // namespace ostrelta
