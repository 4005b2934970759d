/*
 * Lenient, locale-free conversions between texts and numbers: readers that take only the leading
 * number of a text, dotted-number split and join, and wrapping or clamping casts from double.
 * Integers go through LeadingInteger, which LeadingUint32 reduces to 32 bits. Floating-point
 * numbers are measured by FloatSpan and handed to std::from_chars by ReadFloat, which
 * LeadingDouble and LeadingCounter64 share. No function keeps state.
 */
#include "snmp/NumberTexts.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t SkipBlanks(std::string_view text, std::size_t i = 0)
{
    while (i < text.size() && IsBlank(text[i]))
        ++i;
    return i;
}

// Length of the decimal floating-point number that starts at `begin`
// ([sign] digits [. digits] [e [sign] digits]); 0 when no digit is there.
std::size_t FloatSpan(std::string_view text, std::size_t begin)
{
    std::size_t i = begin;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) {
        ++i;
        ++digits;
    }
    // A dot is taken only when a digit stands on at least one side: "5." and ".5" both span 2, but
    // a lone "." leaves digits at 0 and the span at 0.
    if (i < text.size() && text[i] == '.') {
        std::size_t j = i + 1;
        std::size_t fraction = 0;
        while (j < text.size() && IsDigit(text[j])) {
            ++j;
            ++fraction;
        }
        if (digits + fraction > 0) {
            i = j;
            digits += fraction;
        }
    }
    if (digits == 0)
        return 0;
    // The exponent is consumed only when a digit follows the e and its sign, so "1e" and "1e+"
    // span just 1.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            i = j;
        }
    }
    return i - begin;
}

// from_chars takes no '+' sign.
template <typename T>
T ReadFloat(std::string_view text)
{
    // Leading blanks are skipped and not counted in the span: "  -2.5e3x" gives begin 2, length 6
    // and the value -2500.
    std::size_t begin = SkipBlanks(text);
    std::size_t length = FloatSpan(text, begin);
    if (length == 0)
        return 0;
    std::string_view number = text.substr(begin, length);
    bool negative = false;
    if (number.front() == '+' || number.front() == '-') {
        negative = number.front() == '-';
        number.remove_prefix(1);
    }
    T value = 0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // An out-of-range result is taken as infinity before the sign is applied, so "-1e999" reads as
    // negative infinity.
    if (result.ec == std::errc::result_out_of_range)
        value = std::numeric_limits<T>::infinity();
    return negative ? -value : value;
}

} // namespace

std::int64_t LeadingInteger(std::string_view text)
{
    std::size_t i = SkipBlanks(text);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate as a negative number so that the minimum is reachable.
    constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
    std::int64_t value = 0;
    bool saturated = false;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        int digit = text[i] - '0';
        // The overflow test runs before value * 10 - digit. With digit 8 the bound is
        // -922337203685477580, which still reaches the minimum exactly. With digit 9 the same
        // value lies below -922337203685477579 and saturates. After that the remaining digits are
        // only skipped.
        if (saturated || value < (kMin + digit) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 - digit;
    }
    if (saturated)
        return negative ? kMin : std::numeric_limits<std::int64_t>::max();
    if (negative)
        return value;
    // A positive text of exactly 2^63, "9223372036854775808", accumulates to the minimum and is
    // returned as the maximum.
    return value == kMin ? std::numeric_limits<std::int64_t>::max() : -value;
}

std::uint32_t LeadingUint32(std::string_view text)
{
    // Going through uint64 keeps the low 32 bits: "-1" gives 4294967295, "4294967297" gives 1, and
    // a saturated maximum gives 4294967295.
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(LeadingInteger(text)));
}

double LeadingDouble(std::string_view text)
{
    return ReadFloat<double>(text);
}

std::uint64_t LeadingCounter64(std::string_view text)
{
    long double value = ReadFloat<long double>(text);
    if (std::isnan(value) || value <= 0)
        return 0;
    if (value >= 18446744073709551615.0L)
        return std::numeric_limits<std::uint64_t>::max();
    return static_cast<std::uint64_t>(value);
}

std::vector<std::uint32_t> ParseDottedNumbers(std::string_view text, std::size_t limit)
{
    std::vector<std::uint32_t> numbers;
    std::size_t start = 0;
    while (start <= text.size() && numbers.size() < limit) {
        std::size_t dot = text.find('.', start);
        std::string_view part = text.substr(start, dot == std::string_view::npos ? std::string_view::npos
                                                                                  : dot - start);
        // Every empty part is skipped, not only a leading one: "1..2." gives {1, 2}.
        if (!part.empty()) {
            std::uint64_t value = 0;
            for (char c : part) {
                if (!IsDigit(c))
                    break;
                // Digits are read up to the first other character and masked to 32 bits at each
                // step, so "12a" gives 12, "x" gives 0 and "4294967296" gives 0.
                value = (value * 10 + static_cast<unsigned>(c - '0')) & 0xFFFFFFFFull;
            }
            numbers.push_back(static_cast<std::uint32_t>(value));
        }
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    return numbers;
}

std::string JoinDotted(const std::vector<std::uint32_t>& numbers)
{
    std::string text;
    for (std::uint32_t n : numbers) {
        if (!text.empty())
            text += '.';
        text += std::to_string(n);
    }
    return text;
}

std::uint32_t DoubleToUint32Wrap(double value)
{
    if (!std::isfinite(value))
        return 0;
    // fmod keeps the sign of its first operand, so negatives are shifted up: -1.5 truncates to -1,
    // fmod gives -1, and adding 2^32 gives 4294967295.
    double cut = std::fmod(std::trunc(value), 4294967296.0);
    if (cut < 0)
        cut += 4294967296.0;
    return static_cast<std::uint32_t>(cut);
}

std::int64_t DoubleToInt64Clamp(double value)
{
    if (std::isnan(value))
        return 0;
    // 9223372036854775807.0 rounds to 2^63 as a double, so these two tests leave the cast only
    // values strictly inside the int64 range.
    if (value >= 9223372036854775807.0)
        return std::numeric_limits<std::int64_t>::max();
    if (value <= -9223372036854775808.0)
        return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::uint64_t DoubleBits(double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

double DoubleFromBits(std::uint64_t bits)
{
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}
