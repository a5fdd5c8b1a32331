#pragma once

#include "build/build_report.h"
#include "evaluation/evaluate_design.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelta {

class TJson_writer;

// JSON objects whose keys keep the order written and whose numbers are floats,
// so that a result is written with the shortest digits that read back to it.
using TReport_json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

// The report as one JSON object: status, core_entry_mode, rejection,
// warnings, error, the computed results (each number written so that it reads
// back to the identical float), and for a run without error the result texts,
// the inductance caption and the standard wires: "standard_wire" holds, for
// "d1" and for "d2_N" of each output N in use, {"iec_mm", "awg", "awg_mm"}
// (the IEC 60317 diameter and the AWG gauge at or above the one calculated,
// the gauge null where none fits) or null where no standard wire is thick
// enough. For documents that hold reports among other things.
TReport_json Json_report(const TDesign_report& report);

// The text of that object appended to `out` as it is written, without
// building the document: on one line, or indented by `indent` spaces a level.
// Byte for byte Json_text(Json_report(report), indent), at a fraction of the
// cost: a batch writes one for every line it reads.
void Write_json_report(std::string& out, const TDesign_report& report, int indent = -1);

// The same object written by `writer` as the next value of its document.
void Write_json_report(TJson_writer& writer, const TDesign_report& report);

// A JSON value written by `writer` as the next value of its document, the
// text byte for byte what Json_text gives for it (whole numbers within the
// range of std::int64_t, as every document of the program holds).
void Write_json_value(TJson_writer& writer, const TReport_json& value);

// The answer, on one line, to a batch line that could not be read as a
// design: {"status": "invalid", "message": ...}.
void Write_json_invalid(std::string& out, std::string_view message);

// Write_json_report with the build check's "build" object after the
// standard wires, its warnings written with `separator`.
void Write_json_report(std::string& out, const TDesign_report& report, int indent, const TBuild_report& build,
                       std::string_view separator);

// The text of a JSON object, on one line or indented; a byte sequence that is
// not UTF-8 is replaced rather than failing the output.
std::string Json_text(const TReport_json& object, int indent = -1);

}  // namespace ostrelta
