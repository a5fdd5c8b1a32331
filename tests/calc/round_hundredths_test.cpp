// Rounding a current to whole hundredths, half up. The value times 100 is
// stored as a float first and that float is what gets rounded, so a value a
// hair below a half can round up, and where the float can no longer hold the
// halves (from 2^23 hundredths on) the store alone decides.

#include "calc/primary_winding.h"
#include "test_support.h"

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <string>

namespace ostrelta::testing {
namespace {

struct TRounding_case {
    const char* name;
    ext value;
    std::optional<float> expected;  // nothing: the value times 100 does not fit a float

    friend void PrintTo(const TRounding_case& c, std::ostream* os) { *os << c.name; }
};

class RoundHundredths : public ::testing::TestWithParam<TRounding_case> {};

TEST_P(RoundHundredths, RoundsTheStoredHundredfoldHalfUp)
{
    const TRounding_case& c = GetParam();
    const std::optional<float> rounded = Round_hundredths(c.value);
    ASSERT_EQ(rounded.has_value(), c.expected.has_value());
    if (c.expected) {
        EXPECT_SAME_FLOAT(*rounded, *c.expected);
    }
}

// The float next to x, towards `to`.
ext Next(float x, float to)
{
    return std::nextafter(x, to);
}

constexpr float Inf = std::numeric_limits<float>::infinity();

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Values, RoundHundredths,
    ::testing::Values(
        TRounding_case{"Zero", 0.0L, 0.0f},
        // -0 + 0.5 is +0.5, so the sign of a negative zero is not kept.
        TRounding_case{"NegativeZeroGivesPositiveZero", -0.0L, 0.0f},
        // 12.5 and 37.5 exactly; the neighbours store as the floats just
        // below and just above the half.
        TRounding_case{"EighthIsAHalfAndRoundsUp", 0.125f, 0.13f},
        TRounding_case{"FloatBelowAnEighth", Next(0.125f, 0), 0.12f},
        TRounding_case{"FloatAboveAnEighth", Next(0.125f, 1), 0.13f},
        TRounding_case{"ThreeEighthsRoundUp", 0.375f, 0.38f},
        TRounding_case{"FloatBelowThreeEighths", Next(0.375f, 0), 0.37f},
        TRounding_case{"FloatAboveThreeEighths", Next(0.375f, 1), 0.38f},
        // 1.005f is 1.00499999523…: times 100 it lies within half a float
        // step of 100.5 and is stored as 100.5, which rounds up. The float
        // below it stores as 100.499985.
        TRounding_case{"FloatBelowAHalfStoredAsTheHalf", 1.005f, 1.01f},
        TRounding_case{"NextFloatDownRoundsDown", Next(1.005f, 0), 1.0f},
        TRounding_case{"NextFloatUpRoundsUp", Next(1.005f, 2), 1.01f},
        TRounding_case{"FloatBelowAHalfStoredAsTheHalfAgain", 2.675f, 2.68f},
        TRounding_case{"NextFloatDownFromIt", Next(2.675f, 0), 2.67f},
        TRounding_case{"HalfOfTheFirstHundredth", 0.005f, 0.01f},
        // Half up is towards +infinity for negative values too.
        TRounding_case{"NegativeHalfRoundsTowardsZero", -0.125f, -0.12f},
        TRounding_case{"FloatBelowANegativeHalf", Next(-0.125f, -1), -0.13f},
        TRounding_case{"FloatAboveANegativeHalf", Next(-0.125f, 0), -0.12f},
        TRounding_case{"NegativeHalfOfTheFirstHundredthGivesPositiveZero", -0.005f, 0.0f},
        TRounding_case{"NegativeBeyondTheHalfOfTheFirstHundredth", -0.006f, -0.01f},
        // The sum of two rounded currents, as the peak current is formed.
        TRounding_case{"SumOfTwoRoundedCurrents", static_cast<ext>(1.11f) + 0.11f, 1.22f},
        // 8388607.5 is the last half below 2^23 that a float holds.
        TRounding_case{"LastHalfTheFloatHolds", 83886.075L, 83886.08f},
        // From 2^23 on the float steps by 1: storing 8388608.5 and 8388609.5
        // ties to even, down for the one and up for the other.
        TRounding_case{"HalfBeyondTwoToTheTwentyThirdStoredDown", 83886.085L, 83886.08f},
        TRounding_case{"HalfBeyondTwoToTheTwentyThirdStoredUp", 83886.095L, 83886.1f},
        // From 2^24 on the float steps by 2: 16777217 hundredths store as 16777216.
        TRounding_case{"OddHundredthsBeyondTwoToTheTwentyFourth", 167772.17L, 167772.16f},
        // Times 100 it is stored as the largest float.
        TRounding_case{"LargestFloatHundredfold", 3.4028234e36L, 3.4028235e36f},
        TRounding_case{"NegativeLargestFloatHundredfold", -3.4028234e36L, -3.4028235e36f},
        TRounding_case{"HundredfoldBeyondTheFloatRange", 3.4028236e36L, std::nullopt},
        TRounding_case{"NegativeHundredfoldBeyondTheFloatRange", -3.4028236e36L, std::nullopt},
        TRounding_case{"Infinity", Inf, std::nullopt},
        TRounding_case{"NotANumber", std::numeric_limits<ext>::quiet_NaN(), std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

}  // namespace
}  // namespace ostrelta::testing
