#pragma once

#include "base/file_error.h"
#include "design/saved_design.h"
#include "evaluation/design.h"

#include <filesystem>
#include <optional>
#include <variant>

namespace ostrelta {

// Opens a design file (design_document.h describes the format). A file that
// cannot be read or does not hold a design gives one message that names the
// file and what is wrong; nothing else is touched. A folder, a named pipe or
// a device is refused without being opened for reading, and a file over
// Design_file_size_limit without being read. The texts come with the
// separator they were typed with; a window that reads texts with its
// locale's separator opens With_separator(design, Locale_decimal_separator()).
std::variant<TDesign, TFile_error> Read_design_file(const std::filesystem::path& path);
// The same with the build setup and the names of the parts picked.
std::variant<TSaved_design, TFile_error> Read_saved_design_file(const std::filesystem::path& path);

// Saves the design as a design file, atomically: the file at `path` is
// either replaced whole or, on a failure, left as it was.
std::optional<TFile_error> Write_design_file(const std::filesystem::path& path, const TDesign& design);
// The same with the build setup and the names of the parts picked.
std::optional<TFile_error> Write_design_file(const std::filesystem::path& path, const TSaved_design& saved);

}  // namespace ostrelta
