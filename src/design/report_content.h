#pragma once

#include "design/build_sheet.h"
#include "design/report_facts.h"
#include "design/report_line.h"
#include "evaluation/design.h"
#include "evaluation/evaluate_design.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelta {

// A heading and the messages under it (a heading may be empty).
struct TReport_notice {
    std::string heading;
    std::vector<std::string> texts;
};

// What a report says, before it is written as HTML or Markdown. Texts are
// plain; each format escapes them itself.
struct TReport_content {
    std::string_view language;  // the texts' language code: "ru" or "en"
    std::string title;
    std::string date_line;
    std::string program_line;
    std::string converter;       // the converter's name
    std::string_view schematic;  // an SVG document
    std::string schematic_caption;
    std::string inputs_heading;
    std::string core_entry_mode_line;
    std::string parts_line;  // the parts picked from the catalogue; empty when none is named
    std::string separator_line;
    std::string field_column;
    std::string typed_column;
    // The five electrical fields, the loads, and the core fields of the
    // design's core entry mode: the field's title (with its unit) and the
    // text exactly as typed.
    std::vector<TReport_line> fields;
    std::string results_heading;
    // In the order raised: the warnings, then the error; or the rejection;
    // or the end without a calculation.
    std::vector<TReport_notice> notices;
    std::string quantity_column;
    std::string value_column;
    // The rows a window shows (Shown_rows): a single value on its line; a
    // row of outputs as a heading line with the row's caption, then one line
    // for each output in use, captioned with that output's caption.
    std::vector<TReport_line> results;
    // For a run without error whose facts give the standard wires: d1, then
    // the d2 of each output in use, each with its IEC 60317 diameter and AWG
    // gauge, or "нет". Empty otherwise, and the report has no such section.
    std::string standard_wires_heading;
    std::string winding_column;
    std::string standard_wire_column;
    std::vector<TReport_line> standard_wires;
    // The build check's section, when the facts give its report and the
    // design has results.
    std::optional<TBuild_sheet> build;
};

TReport_content Report_content(const TDesign& design, const TDesign_report& report, const TReport_facts& facts);

}  // namespace ostrelta
