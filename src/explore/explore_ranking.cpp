#include "explore/explore_ranking.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace ostrelta {

std::vector<std::size_t> Pareto_front(std::span<const TExplore_candidate> candidates)
{
    // By rising volume, equal volumes by rising loss: a candidate is on the
    // front when its loss is the least of its volume and below every loss of
    // a smaller volume. A tie of both figures with the least of the volume
    // shares its place; an equal loss at a smaller volume beats it.
    std::vector<std::size_t> order(candidates.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const TExplore_candidate& x = candidates[a];
        const TExplore_candidate& y = candidates[b];
        if (x.volume_cm3 != y.volume_cm3) {
            return x.volume_cm3 < y.volume_cm3;
        }
        return x.total_loss_W < y.total_loss_W;
    });
    std::vector<std::size_t> front;
    bool any_before = false;
    double least_before = 0;  // the least loss of every smaller volume
    for (std::size_t i = 0; i < order.size();) {
        const double volume = candidates[order[i]].volume_cm3;
        const double least = candidates[order[i]].total_loss_W;
        std::size_t end = i;
        while (end < order.size() && candidates[order[end]].volume_cm3 == volume) {
            if (candidates[order[end]].total_loss_W == least && (!any_before || least < least_before)) {
                front.push_back(order[end]);
            }
            ++end;
        }
        if (!any_before || least < least_before) {
            least_before = least;
            any_before = true;
        }
        i = end;
    }
    std::sort(front.begin(), front.end());
    return front;
}

void Mark_pareto_front(std::span<TExplore_candidate> candidates)
{
    for (TExplore_candidate& candidate : candidates) {
        candidate.pareto = false;
    }
    for (const std::size_t position : Pareto_front(candidates)) {
        candidates[position].pareto = true;
    }
}

namespace {

constexpr std::array<std::string_view, 4> Rank_keywords{"volume", "loss", "temperature", "efficiency"};

}  // namespace

std::string_view Rank_key_keyword(TRank_key key)
{
    return Rank_keywords[static_cast<std::size_t>(key)];
}

std::optional<TRank_key> Rank_key_of_keyword(std::string_view keyword)
{
    for (std::size_t i = 0; i < Rank_keywords.size(); ++i) {
        if (Rank_keywords[i] == keyword) {
            return static_cast<TRank_key>(i);
        }
    }
    return std::nullopt;
}

std::vector<std::size_t> Ranked(std::span<const TExplore_candidate> candidates, TRank_key key)
{
    const auto better = [key](const TExplore_candidate& x, const TExplore_candidate& y) {
        switch (key) {
        case TRank_key::Volume: return x.volume_cm3 < y.volume_cm3;
        case TRank_key::Total_loss: return x.total_loss_W < y.total_loss_W;
        case TRank_key::Temperature: return x.temperature_C < y.temperature_C;
        case TRank_key::Efficiency: return x.efficiency_pct > y.efficiency_pct;
        }
        return false;
    };
    std::vector<std::size_t> order(candidates.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return better(candidates[a], candidates[b]); });
    return order;
}

}  // namespace ostrelta
