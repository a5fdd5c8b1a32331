#pragma once

#include "catalog/core_finder.h"

#include <optional>
#include <ostream>
#include <vector>

namespace ostrelta {

// The rings on which the design works, smallest first, as a table: name,
// D × d × h, the overall power and its margin over the used power, w1, d1
// and its standard wire, and the numbers of the warnings raised; then the
// warnings by number, each once. No ring at all is said in a line; a design
// rejected on every ring is written as the report of its rejection, which
// is returned. The table is measured on one run over the rings and written
// on a second, so that it holds one ring at a time however long the
// catalogue is.
std::optional<TDesign_report> Write_core_search(std::ostream& out, const TDesign& design,
                                                const std::vector<TCore_ring>& rings);

// The same as {"candidates": [{"core", "fields", "report"}, ...]}, with
// "rejection" after the list for a design rejected on every ring (then
// returned): the ring as --cores lists it, the texts of D_outer, d_inner
// and h_height the design was calculated with, and the design's report as
// --json gives it; indented by 2. Each ring is written as it is found.
std::optional<TDesign_report> Write_json_core_search(std::ostream& out, const TDesign& design,
                                                     const std::vector<TCore_ring>& rings);

}  // namespace ostrelta
