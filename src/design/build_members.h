#pragma once

#include "build/build_setup.h"
#include "design/saved_design.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace ostrelta {

// The members that format version 2 adds at the top of a design file:
//   "core_name": "T 40/24/16", "material_name": "N87"   (each only when named)
//   "build": {"material": "N87" or null for "as typed", "ambient_C": 40,
//             "enamel_grade": 2, "temperature_limit_C": 100,
//             "surface_cm2": null or the cooling surface of a core given by its areas,
//             "outputs": [{"rectifier": "bridge" | "centre-tap", "diode_drop_V": 0.7}, ... one per output]}
// Every member of "build" may be left out and then has its default.
inline constexpr std::array<std::string_view, 3> Build_member_keys{"build", "core_name", "material_name"};

// The bounds a setting must keep, the same as the command line's.
inline constexpr double Lowest_setup_temperature_C = -60;
inline constexpr double Highest_setup_temperature_C = 250;
inline constexpr double Highest_diode_drop_V = 10;
inline constexpr double Largest_surface_cm2 = 1e6;

// Adds the members to a design file's document.
void Add_build_members(nlohmann::ordered_json& document, const TBuild_setup& setup, const TPart_names& parts);

// Reads the members from the text of a design file, which is known to be
// one JSON object; or says what is wrong and on which line.
std::optional<std::string> Read_build_members(std::string_view text, TBuild_setup& setup, TPart_names& parts);

}  // namespace ostrelta
