#pragma once

#include "catalog/core_finder.h"
#include "catalog/core_ring.h"
#include "catalog/ferrite_material.h"
#include "windows/catalog_listing.h"

#include <optional>
#include <string>
#include <vector>

namespace ostrelta {

// The tables of the catalogue dialogs, one row for each entry, numbers
// written with `separator`; the source of each row is its note. The
// ferrites and the candidates come in the order given, the rings by size
// (the listing's entries lead back to the catalogue's order). With a
// permeability `mu` the rings' table has a column of AL.
TCatalog_listing Material_table(const std::vector<TFerrite_material>& materials, const std::string& separator);
TCatalog_listing Core_table(const std::vector<TCore_ring>& cores, const std::string& separator,
                            std::optional<double> mu = std::nullopt);
TCatalog_listing Candidate_table(const std::vector<TCore_candidate>& candidates, const std::string& separator);

}  // namespace ostrelta
