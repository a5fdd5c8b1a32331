#pragma once

#include <array>
#include <cstdint>

namespace ostrelta {

inline constexpr int Expansion_digits = 18;

// 10^0 to 10^18: the bounds of the 18 digits held as one integer, and the
// places they are rounded at.
inline constexpr auto Decimal_powers = [] {
    std::array<std::uint64_t, Expansion_digits + 1> powers{};
    std::uint64_t power = 1;
    for (std::uint64_t& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// A float's magnitude as 0.d1 d2 ... d18 * 10^exponent, the 18 significant
// digits rounded to nearest (ties to even) from the exact binary value, and
// held as one integer d1 d2 ... d18, from 10^17 to 10^18 - 1.
struct TDecimal_significand {
    std::uint64_t digits = 0;
    int exponent = 0;
};

// The same digits as characters.
struct TDecimal_expansion {
    std::array<char, Expansion_digits> digits{};  // '0' to '9', most significant first
    int exponent = 0;
};

// For a finite, non-zero value.
TDecimal_significand Decimal_significand(float value);
TDecimal_expansion Decimal_expansion(float value);

}  // namespace ostrelta
