// The text form of TimeTicks: "0:00:05.00", "1 day 0:00:00.00",
// "2 days, 0:00:00.01", printed and read back.
#include "snmplib/TimeTicks.h"

#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// Ticks per unit, in hundredths of a second: a day is 24 × 3600 × 100 = 8640000.
constexpr std::uint64_t kPerDay = 8640000;
constexpr std::uint64_t kPerHour = 360000;
constexpr std::uint64_t kPerMinute = 6000;
constexpr std::uint64_t kPerSecond = 100;

// A signed decimal after optional blanks, up to the first other character;
// 0 without digits. Kept modulo 2^64, which is all the modulo-2^32 total needs.
std::uint64_t NumberAt(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    std::uint64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10 + static_cast<unsigned>(text[i] - '0');
    // Negation is modulo 2^64, so "-5" alone gives 2^64 − 5, which the final 32-bit cast turns
    // into 4294967291.
    return negative ? 0 - value : value;
}

// When `separator` occurs: the number before it, and `rest` goes on after it.
bool TakeBefore(std::string& rest, const std::string& separator, std::uint64_t& number)
{
    std::size_t at = rest.find(separator);
    if (at == std::string::npos)
        return false;
    number = NumberAt(rest.substr(0, at));
    // The separator is consumed too, so the next search starts after it.
    rest.erase(0, at + separator.size());
    return true;
}

std::uint32_t ParseTicks(const std::string& text)
{
    std::string rest = text;
    std::uint64_t total = 0;
    std::uint64_t n = 0;
    // "days" is tried first so that the plural's s is consumed with it, and a following comma is
    // skipped next. For example, "2 days, 0:00:00.01" gives 2 days, 0 hours and 0 minutes, and
    // "00.01" gives 1, for a total of 17280001.
    if (TakeBefore(rest, "days", n) || TakeBefore(rest, "day", n))
        total += n * kPerDay;
    std::size_t comma = rest.find(',');
    if (comma != std::string::npos)
        rest.erase(0, comma + 1);
    if (TakeBefore(rest, ":", n))
        total += n * kPerHour;
    if (TakeBefore(rest, ":", n))
        total += n * kPerMinute;
    // Seconds and hundredths count only when a dot is present, and the digits after the dot are
    // taken as hundredths just as written.
    std::size_t dot = rest.find('.');
    if (dot != std::string::npos)
        total += NumberAt(rest.substr(0, dot)) * kPerSecond + NumberAt(rest.substr(dot + 1));
    return static_cast<std::uint32_t>(total);
}

} // namespace

TimeTicks::TimeTicks(const std::string& text) : SnmpUInt32(ParseTicks(text)) {}

TimeTicks& TimeTicks::operator=(const std::string& text)
{
    setNumber(ParseTicks(text));
    return *this;
}

const char* TimeTicks::get_printable() const
{
    // Example: 8640500 splits into 1 day, 0 hours, 0 minutes and 5 seconds, so the singular form
    // "1 day 0:00:05.00" is chosen. The 32-bit range reaches at most 497 days, well within the
    // buffer.
    const unsigned long t = static_cast<unsigned long>(*this);
    const unsigned long days = t / kPerDay;
    const unsigned long hours = t % kPerDay / kPerHour;
    const unsigned long minutes = t % kPerHour / kPerMinute;
    const unsigned long seconds = t % kPerMinute / kPerSecond;
    const unsigned long hundredths = t % kPerSecond;
    char buffer[64];
    if (days == 0)
        std::snprintf(buffer, sizeof buffer, "%lu:%02lu:%02lu.%02lu", hours, minutes, seconds, hundredths);
    else if (days == 1)
        std::snprintf(buffer, sizeof buffer, "1 day %lu:%02lu:%02lu.%02lu", hours, minutes, seconds, hundredths);
    else
        std::snprintf(buffer, sizeof buffer, "%lu days, %lu:%02lu:%02lu.%02lu", days, hours, minutes, seconds,
                      hundredths);
    // The text lives in the mutable print_, so the pointer stays valid until the next call or
    // until the object is destroyed.
    print_ = buffer;
    return print_.c_str();
}
