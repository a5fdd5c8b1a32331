#pragma once

#include "calc/core_entry_mode.h"

#include <optional>
#include <string_view>

namespace ostrelta {

// The names of the core entry modes in design files and machine-readable
// output: "toroidal" (the ring dimensions) and "manual" (window area,
// cross-section and path length typed).
std::string_view Core_entry_mode_name(TCore_entry_mode mode);
std::optional<TCore_entry_mode> Core_entry_mode_from_name(std::string_view name);

}  // namespace ostrelta
