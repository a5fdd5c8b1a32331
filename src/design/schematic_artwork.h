#pragma once

#include <string_view>

namespace ostrelta::schematic_artwork {

// The bytes of src/app/pictures/*.svg, written into a source file at build
// time by embed_schematics.cmake.
extern const std::string_view Half_bridge;
extern const std::string_view Full_bridge;
extern const std::string_view Centre_tapped;

}  // namespace ostrelta::schematic_artwork
