#include "calc/decimal_expansion.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace ostrelta {

namespace {

// Scientific form with 17 digits after the point, d.ddd...e±xx: exact,
// correctly rounded (half to even), and independent of the C locale.
TDecimal_significand Significand_from_text(float value)
{
    char buffer[64];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(static_cast<double>(value)),
                                       std::chars_format::scientific, Expansion_digits - 1);
    const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
    TDecimal_significand significand;
    const std::size_t e = text.find('e');
    for (char c : text.substr(0, e)) {
        if (c != '.') {
            significand.digits = significand.digits * 10 + static_cast<std::uint64_t>(c - '0');
        }
    }
    std::string_view exponent_text = text.substr(e + 1);
    if (!exponent_text.empty() && exponent_text.front() == '+') {
        exponent_text.remove_prefix(1);
    }
    int exponent = 0;
    std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);
    significand.exponent = exponent + 1;
    return significand;
}

using TWide = unsigned __int128;

constexpr std::uint64_t Lowest_18_digit = Decimal_powers[Expansion_digits - 1];
constexpr std::uint64_t Past_18_digits = Decimal_powers[Expansion_digits];

constexpr std::uint32_t Lowest_significand = 0x0080'0000;  // 2^23
constexpr std::uint32_t Past_significand = 0x0100'0000;    // 2^24
constexpr int Widest_shift = 64;

constexpr TWide Power_of_ten(int exponent)
{
    TWide power = 1;
    for (int i = 0; i < exponent; ++i) {
        power *= 10;
    }
    return power;
}

// 10^0 to 10^31: with a significand below 2^24 the product stays below 2^128.
constexpr auto Powers_of_ten = [] {
    std::array<TWide, 32> powers{};
    for (int i = 0; i < 32; ++i) {
        powers[static_cast<std::size_t>(i)] = Power_of_ten(i);
    }
    return powers;
}();

// The least significand m with m · 2^-s ≥ 10^q, which may lie past 2^24.
constexpr TWide Least_significand_reaching(int s, int q)
{
    if (q >= 0) {
        return Power_of_ten(q) << s;
    }
    const TWide numerator = TWide{1} << s;
    const TWide divisor = Power_of_ten(-q);
    return numerator / divisor + (numerator % divisor != 0 ? 1 : 0);
}

// The decimal exponent of every value m · 2^-s of one binade: the binade
// spans a factor of two, so it holds at most one power of ten, and the
// values from `threshold` on have exponent `upper`, those below it one less.
struct TBinade_exponent {
    int upper = 0;
    std::uint32_t threshold = 0;
};

constexpr auto Binade_exponents = [] {
    std::array<TBinade_exponent, Widest_shift + 1> binades{};
    for (int s = 1; s <= Widest_shift; ++s) {
        // The largest q with 10^q ≤ (2^24 − 1) · 2^-s; values are below 2^23.
        int q = 7;
        while (Least_significand_reaching(s, q) >= Past_significand) {
            --q;
        }
        const TWide least = Least_significand_reaching(s, q);
        binades[static_cast<std::size_t>(s)] = {
            q + 1, static_cast<std::uint32_t>(least < Lowest_significand ? Lowest_significand : least)};
    }
    return binades;
}();

// m · 10^k / 2^s rounded half to even, for 1 ≤ s ≤ 64.
std::uint64_t Scaled(std::uint32_t m, int k, int s)
{
    const TWide product = m * Powers_of_ten[static_cast<std::size_t>(k)];
    auto quotient = static_cast<std::uint64_t>(product >> s);
    const TWide remainder = product & ((TWide{1} << s) - 1);
    const TWide half = TWide{1} << (s - 1);
    if (remainder > half || (remainder == half && quotient % 2 == 1)) {
        ++quotient;
    }
    return quotient;
}

// For value = m · 2^-s with 1 ≤ s ≤ 64 and a 24-bit m.
TDecimal_significand Significand_from_integers(std::uint32_t m, int s)
{
    // The decimal exponent p with 10^(p-1) ≤ value < 10^p, read from the
    // binade's table; the 18 digits are value · 10^(18 - p), rounded. A value
    // just below a power of ten may round up to it: then p is one more.
    const TBinade_exponent& binade = Binade_exponents[static_cast<std::size_t>(s)];
    int p = m >= binade.threshold ? binade.upper : binade.upper - 1;
    std::uint64_t digits = 0;
    for (;;) {
        digits = Scaled(m, Expansion_digits - p, s);
        if (digits >= Past_18_digits) {
            ++p;
        } else if (digits < Lowest_18_digit) {
            --p;
        } else {
            break;
        }
    }
    return {digits, p};
}

}  // namespace

TDecimal_significand Decimal_significand(float value)
{
    // value = m · 2^e with a 24-bit significand m.
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(value) & 0x7FFF'FFFF;
    const int biased = static_cast<int>(bits >> 23);
    const int e = biased - 150;
    // The exact product m · 10^k fits 128 bits for binary exponents from
    // -64 (values from about 5e-13) to -1; from 2^0 on (values of 2^23 and
    // more) and below, the general conversion is used.
    if (biased == 0 || e < -Widest_shift || e > -1) {
        return Significand_from_text(value);
    }
    return Significand_from_integers((bits & 0x007F'FFFF) | Lowest_significand, -e);
}

TDecimal_expansion Decimal_expansion(float value)
{
    const TDecimal_significand significand = Decimal_significand(value);
    TDecimal_expansion expansion;
    std::to_chars(expansion.digits.data(), expansion.digits.data() + expansion.digits.size(), significand.digits);
    expansion.exponent = significand.exponent;
    return expansion;
}

}  // namespace ostrelta
