#pragma once

#include "base/file_error.h"
#include "design/saved_design.h"
#include "evaluation/design.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace ostrelta {

// A design file (".ostrelta") is UTF-8 JSON:
//   {"format": "ostrelta-design", "version": 1, "topology": "half-bridge",
//    "core_entry_mode": "toroidal", "separator": ",",
//    "fields": {"U_supply": "310", ... every one of the 21 fields},
//    "build": {...}, "core_name": "...", "material_name": "..."}
// The field texts are kept exactly as typed, with the separator they were
// typed with; With_separator converts them for another locale. Version 2
// added the build setup and the names of the parts picked from the
// catalogue (build_members.h); a version 1 file has neither and opens with
// the default setup and no names.
inline constexpr std::string_view Design_file_format = "ostrelta-design";
inline constexpr int Design_file_version = 2;
// No design file comes near this size; anything larger is refused unread.
inline constexpr std::size_t Design_file_size_limit = std::size_t{1} << 20U;

// Why a design cannot be written as a file, if it cannot: a field text that
// is not UTF-8, an unsuitable separator, an unknown converter or core entry
// mode.
std::optional<std::string> Design_document_problem(const TDesign& design);

// The text of the design file, indented, ending with a newline. The design
// must have no problem (Design_document_problem); otherwise the bytes that
// are not UTF-8 are written as U+FFFD.
std::string Design_document_text(const TDesign& design);
// The same with the build setup and the parts' names (the plain design
// above is written with the default setup and no names).
std::string Design_document_text(const TSaved_design& saved);

// Reads the text of a design file. `file_name` names the file in the
// message; the message says what is wrong: the text is larger than the
// limit, empty, not UTF-8, not JSON or cut short, not an object, another
// format or a newer version, a key missing, unknown or written twice, a
// value of the wrong kind, an unknown converter or core entry mode, or an
// unsuitable separator.
std::variant<TDesign, TFile_error> Read_design_document(std::string_view text, std::string_view file_name);
// The same with the build setup and the parts' names; a bad value among
// them is refused with the member's name and line.
std::variant<TSaved_design, TFile_error> Read_saved_design_document(std::string_view text, std::string_view file_name);

}  // namespace ostrelta
