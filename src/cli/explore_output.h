#pragma once

#include "explore/explore_ranking.h"
#include "explore/explorer.h"

#include <cstddef>
#include <ostream>
#include <vector>

namespace ostrelta {

// The positions of the candidates to list, best first by the key; those on
// the Pareto front alone when asked.
std::vector<std::size_t> Listed_candidates(const TExplore_result& result, TRank_key key, bool pareto_only);

// The explorer's result as one JSON object, written as it goes:
// {"candidates": [...], "rejected": {"reason": count, ...}, "pareto": [...]}.
// A candidate gives its ring (name and D, d, h in mm), ferrite, frequency,
// core volume, overall power margin, w1, windings (turns, wire, an output's
// deviation), remaining hole, copper fill, losses, temperature, efficiency,
// warnings (keywords) and whether it is on the front; "pareto" holds the
// positions in "candidates" of those on the front. When every combination
// was rejected, "rejection" holds the message.
void Write_explore_json(std::ostream& out, const TExplore_request& request, const TExplore_result& result,
                        const std::vector<std::size_t>& listed);

// The same as a table, one candidate a line, then how many combinations
// were checked and how many failed for each reason.
void Write_explore_table(std::ostream& out, const TExplore_request& request, const TExplore_result& result,
                         const std::vector<std::size_t>& listed);

}  // namespace ostrelta
