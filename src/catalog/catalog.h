#pragma once

#include "catalog/catalog_problem.h"
#include "catalog/core_ring.h"
#include "catalog/ferrite_material.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrelta {

// The rings and ferrites the program knows: the shipped rows, then the user's.
struct TCatalog {
    std::vector<TCore_ring> cores;
    std::vector<TFerrite_material> materials;
    std::vector<TCatalog_problem> problems;  // what was skipped in the files, in order

    // The ring or ferrite with that name or alias. Case, Latin and Cyrillic
    // look-alikes (K/К, x/х/×), a decimal comma or point and spaces do not
    // matter (Name_key). Nothing for a name without a character.
    const TCore_ring* Core(std::string_view name) const;
    const TFerrite_material* Material(std::string_view name) const;

    // Up to `count` names nearest to a name that was not found, nearest first
    // by edit distance (an alias counts for its ring), ties in catalogue order.
    std::vector<std::string> Nearest_core_names(std::string_view name, std::size_t count = 5) const;
    std::vector<std::string> Nearest_material_names(std::string_view name, std::size_t count = 5) const;
};

// The largest user catalogue file that is read, in bytes: 4 MiB (the
// shipped files are a few dozen KiB).
inline constexpr std::size_t User_catalog_file_limit = std::size_t{4} << 20U;

// The folder of the user's catalogue: $XDG_DATA_HOME/ostrelta, or
// $HOME/.local/share/ostrelta when XDG_DATA_HOME is unset, empty or not an
// absolute path; an empty path when HOME is not an absolute path either.
std::filesystem::path User_catalog_folder();

// The shipped catalogue with the rows of cores.csv, materials.csv and
// material_losses.csv (the Steinmetz ranges of the user's own ferrites) from
// the user's folder added (none when user_folder is nothing or an empty path). A
// missing user file or folder is not a problem; a malformed row is reported
// and skipped, and so is a file that cannot be read.
TCatalog Load_catalog(const std::optional<std::filesystem::path>& user_folder = User_catalog_folder());

}  // namespace ostrelta
