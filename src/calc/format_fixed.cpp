#include "calc/format_fixed.h"

#include "calc/decimal_expansion.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace ostrelta {

namespace {

// A value rounded for display: 0.d1 d2 ... dn * 10^exponent, no digits for 0.
// Held in place: a text is built from it some twenty times a run.
struct TDecimal {
    std::array<char, Expansion_digits + 1> digits{};  // significant digits, most significant first
    int count = 0;
    int exponent = 0;

    std::string_view Digits() const { return {digits.data(), static_cast<std::size_t>(count)}; }
};

std::uint64_t Power_of_ten(int exponent)
{
    return Decimal_powers[static_cast<std::size_t>(exponent)];
}

// Keeps `count` significant digits of the 18-digit expansion, rounding half
// up on the first dropped one. Written into the caller's value: a copy of
// digits just written, whole, would wait for each of their stores.
void Round_to(const TDecimal_significand& expansion, int count, TDecimal& rounded)
{
    if (count <= 0) {
        // No digit is kept: the value becomes 0, or one unit of the last kept place.
        if (count == 0 && expansion.digits >= 5 * Power_of_ten(Expansion_digits - 1)) {
            rounded.digits[0] = '1';
            rounded.count = 1;
        }
        rounded.exponent = expansion.exponent - count + 1;
        return;
    }
    rounded.count = std::min(count, Expansion_digits);
    rounded.exponent = expansion.exponent;
    std::uint64_t kept = expansion.digits;
    if (rounded.count < Expansion_digits) {
        const std::uint64_t dropped_place = Power_of_ten(Expansion_digits - rounded.count);
        const bool round_up = kept % dropped_place >= dropped_place / 2;
        kept /= dropped_place;
        if (round_up && ++kept == Power_of_ten(rounded.count)) {
            // All nines: 1 followed by the zeros, one place up.
            kept = Power_of_ten(rounded.count - 1);
            ++rounded.exponent;
        }
    }
    std::to_chars(rounded.digits.data(), rounded.digits.data() + rounded.digits.size(), kept);
}

void Append_exponent_form(std::string& text, const TDecimal& decimal, std::string_view separator)
{
    const std::size_t last = decimal.Digits().find_last_not_of('0');
    const std::string_view digits = decimal.Digits().substr(0, last == std::string_view::npos ? 1 : last + 1);
    text += digits.front();
    if (digits.size() > 1) {
        text += separator;
        text += digits.substr(1);
    }
    text += 'E';
    char exponent[12];
    text.append(exponent, std::to_chars(exponent, exponent + sizeof exponent, decimal.exponent - 1).ptr);
}

}  // namespace

std::string Format_fixed(float value, int precision, int decimals, std::string_view separator)
{
    // One string, returned from every path, is built where the caller receives it.
    std::string text;
    if (!std::isfinite(value)) {
        // Never reached by the results of a run without error, which are all finite.
        text = std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
        return text;
    }
    TDecimal kept;
    if (value != 0) {
        const TDecimal_significand expansion = Decimal_significand(value);
        Round_to(expansion, std::min(precision, expansion.exponent + decimals), kept);
    }
    if (kept.count == 0) {
        // Nothing kept: a plain zero, without sign.
        kept.exponent = 0;
    }
    const bool negative = std::signbit(value) && kept.count > 0;
    if (kept.exponent > precision) {
        if (negative) {
            text += '-';
        }
        Append_exponent_form(text, kept, separator);
        return text;
    }
    // Fixed point, written in place into a text of its final length.
    const int integer_places = std::max(kept.exponent, 1);
    const std::size_t decimal_part = decimals > 0 ? separator.size() + static_cast<std::size_t>(decimals) : 0;
    text.resize((negative ? 1 : 0) + static_cast<std::size_t>(integer_places) + decimal_part);
    char* out = text.data();
    if (negative) {
        *out++ = '-';
    }
    // The digits at the places first to last − 1 counted from the first kept
    // digit (negative before it): the kept digits, with zeros around them.
    const auto write_places = [&out, &kept](int first, int last) {
        const int before = std::clamp(0 - first, 0, last - first);
        out = std::fill_n(out, before, '0');
        first += before;
        const int from_kept = std::clamp(kept.count - first, 0, last - first);
        if (from_kept > 0) {
            out = std::copy_n(kept.digits.data() + first, from_kept, out);
        }
        out = std::fill_n(out, last - first - from_kept, '0');
    };
    if (kept.exponent <= 0) {
        *out++ = '0';
    } else {
        write_places(0, kept.exponent);
    }
    if (decimals > 0) {
        out = std::copy(separator.begin(), separator.end(), out);
        write_places(kept.exponent, kept.exponent + decimals);
    }
    return text;
}

}  // namespace ostrelta
