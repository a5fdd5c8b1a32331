#include "input/str_to_float.h"

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <new>
#include <string>

namespace ostrelta {

namespace {

// The "C" locale for strtold_l, so that the conversion never depends on the
// locale the process runs under. Made once: making a locale costs more than
// a conversion.
class TC_numeric_locale {
public:
    TC_numeric_locale() : handle_(newlocale(LC_ALL_MASK, "C", locale_t{}))
    {
        if (handle_ == locale_t{}) {
            throw std::bad_alloc();
        }
    }
    ~TC_numeric_locale() { freelocale(handle_); }
    TC_numeric_locale(const TC_numeric_locale&) = delete;
    TC_numeric_locale& operator=(const TC_numeric_locale&) = delete;

    locale_t handle() const { return handle_; }

private:
    locale_t handle_;
};

locale_t C_numeric_locale()
{
    static const TC_numeric_locale locale;
    return locale.handle();
}

bool Is_digit(char c)
{
    return c >= '0' && c <= '9';
}

// Reads the text on from `pos`, one grammar element at a time.
class TNumber_scanner {
public:
    explicit TNumber_scanner(std::string_view text) : text_(text) {}

    void Skip_spaces()
    {
        while (pos_ < text_.size() && text_[pos_] == ' ') {
            ++pos_;
        }
    }
    // The run of digits at the position.
    std::string_view Take_digits()
    {
        const std::size_t start = pos_;
        while (pos_ < text_.size() && Is_digit(text_[pos_])) {
            ++pos_;
        }
        return text_.substr(start, pos_ - start);
    }
    bool Take(char c)
    {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }
    bool Take(std::string_view word)
    {
        // The first byte is tried alone: most texts hold no separator where
        // this is asked.
        if (!word.empty() && pos_ < text_.size() && text_[pos_] == word[0] && text_.substr(pos_).starts_with(word)) {
            pos_ += word.size();
            return true;
        }
        return false;
    }
    bool At_end() const { return pos_ == text_.size(); }

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The parts of an accepted number text: its value is
// (-)whole.fraction × 10^((-)exponent), an empty exponent being 0.
struct TNumber_parts {
    bool negative = false;
    std::string_view whole;
    std::string_view fraction;
    bool exponent_negative = false;
    std::string_view exponent;
};

// The parts of the text, if the grammar accepts it.
std::optional<TNumber_parts> Number_parts(std::string_view text, std::string_view separator)
{
    TNumber_scanner scan(text);
    TNumber_parts parts;
    scan.Skip_spaces();
    if (scan.Take('-')) {
        parts.negative = true;
    } else {
        scan.Take('+');
    }
    parts.whole = scan.Take_digits();
    const bool has_separator = scan.Take(separator);
    if (has_separator) {
        parts.fraction = scan.Take_digits();
    }
    if (parts.whole.empty() && parts.fraction.empty() && !has_separator) {
        return std::nullopt;
    }
    if (scan.Take('E') || scan.Take('e')) {
        if (scan.Take('-')) {
            parts.exponent_negative = true;
        } else {
            scan.Take('+');
        }
        parts.exponent = scan.Take_digits();
    }
    scan.Skip_spaces();
    if (!scan.At_end()) {
        return std::nullopt;
    }
    return parts;
}

// The powers of ten that long double holds exactly: 10^k = 2^k * 5^k, and
// 5^27 still fits the 64-bit significand of the x87 format.
constexpr std::array<long double, 28> Exact_powers_of_ten{
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L, 1e11L, 1e12L, 1e13L,
    1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L, 1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L,
};

// The value of the number without the C library, where one rounding gives
// it: with at most 19 significant digits the digits make an integer
// m < 2^64, exact in long double, and with a decimal exponent k, |k| <= 27,
// 10^|k| is exact too, so m * 10^k or m / 10^-k is one correctly rounded
// operation, the same value strtold_l gives (W. D. Clinger, "How to read
// floating point numbers accurately", PLDI 1990, the "fast path"). Anything
// else is left to strtold_l.
std::optional<long double> Exact_in_one_rounding(const TNumber_parts& parts)
{
    if constexpr (std::numeric_limits<long double>::digits != 64 || std::numeric_limits<long double>::radix != 2) {
        return std::nullopt;
    }
    std::uint64_t mantissa = 0;
    int significant = 0;
    const auto take = [&mantissa, &significant](std::string_view digits) {
        for (const char c : digits) {
            const auto digit = static_cast<std::uint64_t>(c - '0');
            if (mantissa == 0 && digit == 0) {
                continue;
            }
            if (++significant > 19) {
                return false;
            }
            mantissa = mantissa * 10 + digit;
        }
        return true;
    };
    if (!take(parts.whole) || !take(parts.fraction)) {
        return std::nullopt;
    }
    if (mantissa == 0) {
        return parts.negative ? -0.0L : 0.0L;
    }
    int exponent = 0;
    for (const char c : parts.exponent) {
        exponent = exponent * 10 + (c - '0');
        if (exponent > 100000) {
            return std::nullopt;
        }
    }
    const int scale = (parts.exponent_negative ? -exponent : exponent) - static_cast<int>(parts.fraction.size());
    if (scale < -27 || scale > 27) {
        return std::nullopt;
    }
    const auto m = static_cast<long double>(mantissa);
    const long double value = scale >= 0 ? m * Exact_powers_of_ten[static_cast<std::size_t>(scale)]
                                         : m / Exact_powers_of_ten[static_cast<std::size_t>(-scale)];
    return parts.negative ? -value : value;
}

// The value of the number by the C library, correctly rounded.
std::optional<long double> Converted_by_c_library(const TNumber_parts& parts)
{
    // The number is rewritten in the C library's own form: sign, a leading
    // 0 (so that a bare separator reads as zero), the digits with a point,
    // and the exponent only when it has digits.
    std::string canonical;
    canonical.reserve(parts.whole.size() + parts.fraction.size() + parts.exponent.size() + 5);
    if (parts.negative) {
        canonical += '-';
    }
    canonical += '0';
    canonical += parts.whole;
    canonical += '.';
    canonical += parts.fraction;
    if (!parts.exponent.empty()) {
        canonical += parts.exponent_negative ? "e-" : "e";
        canonical += parts.exponent;
    }
    errno = 0;
    const long double value = strtold_l(canonical.c_str(), nullptr, C_numeric_locale());
    if (errno == ERANGE && std::isinf(value)) {
        return std::nullopt;
    }
    // An underflow (ERANGE with a finite result) keeps the correctly rounded
    // subnormal or zero that strtold_l returns.
    return value;
}

}  // namespace

std::optional<long double> StrToFloat(std::string_view text, std::string_view separator)
{
    const std::optional<TNumber_parts> parts = Number_parts(text, separator);
    if (!parts) {
        return std::nullopt;
    }
    if (const std::optional<long double> exact = Exact_in_one_rounding(*parts)) {
        return exact;
    }
    return Converted_by_c_library(*parts);
}

}  // namespace ostrelta
