// The Pareto front on (core volume, total loss) and the rankings of the
// candidates, held against a brute-force comparison of every pair.

#include "explore/explore_ranking.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <vector>

namespace ostrelta::testing {
namespace {

TExplore_candidate Point(double volume, double loss, double temperature = 0, double efficiency = 0)
{
    TExplore_candidate candidate;
    candidate.volume_cm3 = volume;
    candidate.total_loss_W = loss;
    candidate.temperature_C = temperature;
    candidate.efficiency_pct = efficiency;
    return candidate;
}

bool Dominates(const TExplore_candidate& a, const TExplore_candidate& b)
{
    return a.volume_cm3 <= b.volume_cm3 && a.total_loss_W <= b.total_loss_W &&
           (a.volume_cm3 < b.volume_cm3 || a.total_loss_W < b.total_loss_W);
}

// Every candidate that no other dominates, by comparing every pair.
std::vector<std::size_t> Brute_force_front(const std::vector<TExplore_candidate>& candidates)
{
    std::vector<std::size_t> front;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const bool dominated = std::any_of(candidates.begin(), candidates.end(), [&](const TExplore_candidate& other) {
            return Dominates(other, candidates[i]);
        });
        if (!dominated) {
            front.push_back(i);
        }
    }
    return front;
}

// A random set: `levels` distinct values on each axis, so that small levels
// give many ties of volume, of loss and of both.
std::vector<TExplore_candidate> Random_set(unsigned seed, std::size_t size, int levels)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> level(1, levels);
    std::vector<TExplore_candidate> candidates;
    for (std::size_t i = 0; i < size; ++i) {
        candidates.push_back(Point(level(random) * 0.37, level(random) * 1.9, level(random), level(random)));
    }
    return candidates;
}

struct TRandom_case {
    unsigned seed;
    std::size_t size;
    int levels;
};

class ParetoFront : public ::testing::TestWithParam<TRandom_case> {};

TEST_P(ParetoFront, IsTheBruteForceFront)
{
    const TRandom_case& c = GetParam();
    std::vector<TExplore_candidate> candidates = Random_set(c.seed, c.size, c.levels);
    const std::vector<std::size_t> front = Pareto_front(candidates);
    EXPECT_EQ(front, Brute_force_front(candidates));

    Mark_pareto_front(candidates);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        EXPECT_EQ(candidates[i].pareto, std::binary_search(front.begin(), front.end(), i)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ParetoFront,
                         ::testing::Values(TRandom_case{1, 0, 5}, TRandom_case{2, 1, 5}, TRandom_case{3, 7, 2},
                                           TRandom_case{4, 40, 3}, TRandom_case{5, 200, 8}, TRandom_case{6, 500, 40},
                                           TRandom_case{7, 1000, 1000}, TRandom_case{8, 300, 1}));

TEST(ParetoFrontTies, EqualPointsShareTheirPlaceAndAnEqualLossAtASmallerVolumeWins)
{
    const std::vector<TExplore_candidate> candidates{Point(2, 5), Point(1, 5), Point(1, 5),
                                                     Point(3, 1), Point(3, 1), Point(3, 2)};
    EXPECT_EQ(Pareto_front(candidates), (std::vector<std::size_t>{1, 2, 3, 4}));
}

struct TRank_case {
    TRank_key key;
    const char* keyword;
};

class Ranking : public ::testing::TestWithParam<TRank_case> {};

// Best first by the key; equal keys keep the candidates' order.
TEST_P(Ranking, IsSortedAndStable)
{
    const TRank_case& c = GetParam();
    const std::vector<TExplore_candidate> candidates = Random_set(11, 400, 6);
    const auto key = [&](std::size_t i) {
        const TExplore_candidate& x = candidates[i];
        switch (c.key) {
        case TRank_key::Volume: return x.volume_cm3;
        case TRank_key::Total_loss: return x.total_loss_W;
        case TRank_key::Temperature: return x.temperature_C;
        case TRank_key::Efficiency: return -x.efficiency_pct;
        }
        return 0.0;
    };
    const std::vector<std::size_t> order = Ranked(candidates, c.key);
    ASSERT_EQ(order.size(), candidates.size());
    for (std::size_t i = 1; i < order.size(); ++i) {
        ASSERT_LE(key(order[i - 1]), key(order[i])) << i;
        if (key(order[i - 1]) == key(order[i])) {
            EXPECT_LT(order[i - 1], order[i]) << i;
        }
    }
    EXPECT_EQ(Rank_key_keyword(c.key), c.keyword);
    EXPECT_EQ(Rank_key_of_keyword(c.keyword), c.key);
}

INSTANTIATE_TEST_SUITE_P(Keys, Ranking,
                         ::testing::Values(TRank_case{TRank_key::Volume, "volume"},
                                           TRank_case{TRank_key::Total_loss, "loss"},
                                           TRank_case{TRank_key::Temperature, "temperature"},
                                           TRank_case{TRank_key::Efficiency, "efficiency"}));

TEST(RankingKeyword, UnknownKeywordIsNone)
{
    EXPECT_FALSE(Rank_key_of_keyword("Volume"));
    EXPECT_FALSE(Rank_key_of_keyword(""));
}

}  // namespace
}  // namespace ostrelta::testing
