#pragma once

#include "build/build_report.h"
#include "build/build_setup.h"
#include "catalog/report_wires.h"
#include "design/saved_design.h"

#include <optional>
#include <string>

namespace ostrelta {

// The build check of the design and the setup it was made with.
struct TReport_build {
    TBuild_report report;
    TBuild_setup setup;
};

// What a report says that the design layer cannot know: when it was made,
// by which version of the program, which standard wires fit the calculated
// diameters (no such section when they are not given), the build check (no
// such section without it) and the parts picked from the catalogue. All are
// shown as given.
struct TReport_facts {
    std::string date;             // e.g. "2024-05-17"
    std::string program_version;  // e.g. "0.1.0"
    std::optional<TReport_standard_wires> standard_wires;
    std::optional<TReport_build> build = std::nullopt;
    TPart_names parts = {};
};

}  // namespace ostrelta
