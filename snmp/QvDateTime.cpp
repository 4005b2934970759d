/*
 * Builds the packed eleven-byte date and time from the local clock, from its text form or from raw
 * bytes, and turns it back into text or bytes. Text is read by ScanFields against up to three
 * formats in turn: positive zone, negative zone, then no zone. The year swap is left to the
 * caller, which applies it around Bytes and FromBytes.
 */
#include "snmp/QvDateTime.h"

#include <cstdio>
#include <cstdint>
#include <cstring>
#include <ctime>

QvDateTime::QvDateTime()
{
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    year = static_cast<std::uint16_t>(local.tm_year + 1900);
    month = static_cast<std::uint8_t>(local.tm_mon + 1);
    day = static_cast<std::uint8_t>(local.tm_mday);
    hour = static_cast<std::uint8_t>(local.tm_hour);
    minutes = static_cast<std::uint8_t>(local.tm_min);
    seconds = static_cast<std::uint8_t>(local.tm_sec);
    deciSeconds = 0;
    utcDirection = '+';
    utcHours = 0;
    utcMinutes = 0;
}

namespace {

// sscanf-like reading of "%d" fields and literal characters, without the
// undefined behaviour of sscanf on numbers beyond int: a number wraps.
// Returns the number of fields read before the first mismatch.
int ScanFields(const char* s, const char* format, std::int64_t* fields)
{
    int count = 0;
    for (const char* f = format; *f != '\0'; ++f) {
        if (f[0] == '%' && f[1] == 'd') {
            // A field takes optional blanks, one sign and at least one digit. Unsigned arithmetic
            // lets a long number wrap instead of overflowing, and a minus negates it modulo 2^64.
            ++f;
            while (*s == ' ' || *s == '\t' || *s == '\n' || *s == '\r')
                ++s;
            bool negative = *s == '-';
            if (*s == '-' || *s == '+')
                ++s;
            if (*s < '0' || *s > '9')
                return count;
            std::uint64_t value = 0;
            for (; *s >= '0' && *s <= '9'; ++s)
                value = value * 10 + static_cast<unsigned>(*s - '0');
            fields[count++] = static_cast<std::int64_t>(negative ? 0 - value : value);
        } else if (*s == *f) {
            ++s;
        } else {
            return count;
        }
    }
    return count;
}

} // namespace

QvDateTime::QvDateTime(const std::string& text)
{
    std::int64_t f[9] = {};
    const char* s = text.c_str();
    utcDirection = '+';
    // A text with a negative zone reads only seven fields under the first format, because its "-"
    // fails the literal "+". It is then read by the second format.
    if (ScanFields(s, "%d-%d-%d,%d:%d:%d.%d,+%d:%d", f) != 9) {
        std::int64_t g[9] = {};
        if (ScanFields(s, "%d-%d-%d,%d:%d:%d.%d,-%d:%d", g) == 9) {
            std::memcpy(f, g, sizeof f);
            utcDirection = '-';
        } else {
            // The last try starts from zeros so that nothing from the earlier tries remains;
            // fields past the first mismatch stay 0.
            std::memset(f, 0, sizeof f);
            ScanFields(s, "%d-%d-%d,%d:%d:%d.%d", f);
        }
    }
    // Each field is cut to its type, so a month of 300 is stored as 44.
    year = static_cast<std::uint16_t>(f[0]);
    month = static_cast<std::uint8_t>(f[1]);
    day = static_cast<std::uint8_t>(f[2]);
    hour = static_cast<std::uint8_t>(f[3]);
    minutes = static_cast<std::uint8_t>(f[4]);
    seconds = static_cast<std::uint8_t>(f[5]);
    deciSeconds = static_cast<std::uint8_t>(f[6]);
    utcHours = static_cast<std::uint8_t>(f[7]);
    utcMinutes = static_cast<std::uint8_t>(f[8]);
}

std::string QvDateTime::ToText() const
{
    char buffer[96];
    // The zone is written only when it is not zero and its direction is a sign, which bytes given
    // to FromBytes need not hold.
    if ((utcHours != 0 || utcMinutes != 0) && (utcDirection == '+' || utcDirection == '-'))
        std::snprintf(buffer, sizeof buffer, "%d-%d-%d,%d:%d:%d.%d,%c%d:%d", year, month, day, hour,
                      minutes, seconds, deciSeconds, utcDirection, utcHours, utcMinutes);
    else
        std::snprintf(buffer, sizeof buffer, "%d-%d-%d,%d:%d:%d.%d", year, month, day, hour,
                      minutes, seconds, deciSeconds);
    return buffer;
}

void QvDateTime::SwapYearBytes()
{
    year = static_cast<std::uint16_t>((year >> 8) | (year << 8));
}

std::string QvDateTime::Bytes() const
{
    return std::string(reinterpret_cast<const char*>(this), sizeof *this);
}

QvDateTime QvDateTime::FromBytes(const unsigned char* bytes, std::size_t count)
{
    // Starting from the empty text gives all fields 0 and direction '+'. The memcpy below then
    // overwrites all eleven bytes: short input is padded with zeros, and bytes past the eleventh
    // are ignored.
    QvDateTime value(std::string{});
    unsigned char raw[sizeof(QvDateTime)] = {};
    if (bytes != nullptr)
        std::memcpy(raw, bytes, count < sizeof raw ? count : sizeof raw);
    std::memcpy(&value, raw, sizeof raw);
    return value;
}
