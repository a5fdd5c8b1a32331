#pragma once

#include "explore/explorer.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ostrelta {

// The positions, in `candidates`, of the Pareto front on core volume and
// total loss, both to be small: the candidates that no other beats on one
// and equals or beats on the other. Equal points are on it together or not
// at all. In rising order of position.
std::vector<std::size_t> Pareto_front(std::span<const TExplore_candidate> candidates);

// Sets `pareto` of every candidate: on the front or not.
void Mark_pareto_front(std::span<TExplore_candidate> candidates);

// What candidates are ranked by: the smallest core, the least total loss,
// the coolest, the most efficient first.
enum class TRank_key {
    Volume,
    Total_loss,
    Temperature,
    Efficiency,
};

// The key's keyword on the command line and in machine-readable output
// ("volume", "loss", "temperature", "efficiency"), and back.
std::string_view Rank_key_keyword(TRank_key key);
std::optional<TRank_key> Rank_key_of_keyword(std::string_view keyword);

// The positions of the candidates, best first by the key; candidates equal
// on it keep their order.
std::vector<std::size_t> Ranked(std::span<const TExplore_candidate> candidates, TRank_key key);

}  // namespace ostrelta
