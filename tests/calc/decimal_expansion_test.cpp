// The 18-digit expansion of a float, formed with integers where the float's
// binary exponent allows, against the correctly rounded digits of the
// standard library's conversion.

#include "calc/decimal_expansion.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace ostrelta {
namespace {

// d.ddd…e±x with 17 digits after the point, read back into digits and exponent.
TDecimal_expansion Expansion_from_text(float value)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                                       std::chars_format::scientific, Expansion_digits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    TDecimal_expansion expansion;
    std::size_t count = 0;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            expansion.digits[count++] = c;
        }
    }
    int exponent = 0;
    const std::string_view exponent_text = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
    std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);
    expansion.exponent = exponent + 1;
    return expansion;
}

// The expansion against the conversion's digits and exponent.
::testing::AssertionResult Same_as_text(float value)
{
    const TDecimal_expansion expected = Expansion_from_text(value);
    const TDecimal_expansion expansion = Decimal_expansion(value);
    const std::string digits(expansion.digits.begin(), expansion.digits.end());
    const std::string expected_digits(expected.digits.begin(), expected.digits.end());
    if (digits == expected_digits && expansion.exponent == expected.exponent) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << std::hexfloat << value << ": 0." << digits << "e" << expansion.exponent
                                         << " instead of 0." << expected_digits << "e" << expected.exponent;
}

TEST(DecimalExpansion, IsTheCorrectlyRoundedEighteenDigitsOfEveryBinade)
{
    std::mt19937 random(4242);
    for (std::uint32_t biased = 1; biased < 255; ++biased) {
        for (int i = 0; i < 2000; ++i) {
            const std::uint32_t fraction = random() & 0x007F'FFFF;
            const auto value = std::bit_cast<float>(biased << 23 | (i < 4 ? (0x007F'FFFFU >> i) : fraction));
            ASSERT_TRUE(Same_as_text(value));
        }
    }
}

// Exact ties at the eighteenth digit are rounded to even, as the conversion does.
TEST(DecimalExpansion, RoundsTiesToEven)
{
    for (const float value : {0x1p-20f, 0x1p-30f, 0x1.8p-40f, 0.5f, 0x1p-64f, 0x1.000002p-10f, 1e-12f, 4.5e-13f}) {
        EXPECT_TRUE(Same_as_text(value));
    }
}

// A power of ten opens a new decimal exponent inside a binade: the values on
// either side of it, and it itself where a float holds it exactly.
TEST(DecimalExpansion, TakesTheExponentOnEitherSideOfAPowerOfTen)
{
    for (const float power : {1e-12f, 1e-11f, 1e-10f, 1e-9f, 1e-8f, 1e-7f, 1e-6f, 1e-5f, 1e-4f, 1e-3f, 1e-2f, 1e-1f,
                              1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f}) {
        for (const float value : {std::nextafter(power, 0.0f), power, std::nextafter(power, 1e30f)}) {
            EXPECT_TRUE(Same_as_text(value));
        }
    }
}

}  // namespace
}  // namespace ostrelta
