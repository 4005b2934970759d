/*
 * Converts integers, ASCII texts, doubles and date-times to and from strings, raising
 * EConvertError where a text or a date is invalid. TryStrToInt64 does all integer parsing; the
 * raising, defaulting and int-narrowing variants only wrap it. A TDateTime is a day count from 30
 * December 1899 built on a civil-calendar day number: EncodeDate and EncodeTime validate and
 * encode, ComposeDateTime joins the two parts, and SplitDateTime takes a value apart for
 * DecodeDate, DecodeTime and FormatDateTime. StrToDateTime reads back, with a small cursor struct,
 * the "/" and ":" forms that FormatDateTime writes.
 */
#include "vcl/SysUtils.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <limits>

Exception::Exception(const std::string& message, int helpContext)
    : Message(message), HelpContext(helpContext) {}

// ---------------------------------------------------------------- integers

std::string IntToStr(std::int64_t value) {
    return std::to_string(value);
}

// On failure value is left untouched. Blanks (bytes up to ' '), then one sign, then "$" or
// "0x"/"0X" for hexadecimal, then digits only, with nothing allowed after them: "-$FF" gives -255,
// "12 " fails on the trailing blank.
bool TryStrToInt64(const std::string& text, std::int64_t& value) {
    std::size_t i = 0;
    while (i < text.size() && static_cast<unsigned char>(text[i]) <= ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    unsigned base = 10;
    if (i < text.size() && text[i] == '$') {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // Fails when no digit follows the prefix part, as for "", "  -", "$" or "0x".
    if (i == text.size()) return false;
    // Magnitude up to 2^63 so that the most negative value still parses.
    const std::uint64_t limit = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) +
                                (negative ? 1u : 0u);
    std::uint64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        unsigned digit;
        if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
        else if (base == 16 && c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
        else if (base == 16 && c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
        else return false;
        // Tests magnitude * base + digit > limit without overflowing: with the negative limit of
        // 2^63, "-9223372036854775808" passes, while the same digits without the sign fail on the
        // last digit.
        if (magnitude > (limit - digit) / base) return false;
        magnitude = magnitude * base + digit;
    }
    // The unsigned negation wraps, so a magnitude of 2^63 turns into the most negative int64
    // instead of overflowing a signed negation.
    value = negative ? static_cast<std::int64_t>(0 - magnitude) : static_cast<std::int64_t>(magnitude);
    return true;
}

namespace {

// Declared noreturn so StrToInt64 and StrToInt need no value after the call.
[[noreturn]] void RaiseNotInteger(const std::string& text) {
    throw EConvertError("'" + text + "' is not a valid integer value");
}

}  // namespace

std::int64_t StrToInt64(const std::string& text) {
    std::int64_t value;
    if (!TryStrToInt64(text, value)) RaiseNotInteger(text);
    return value;
}

std::int64_t StrToInt64Def(const std::string& text, std::int64_t defaultValue) {
    std::int64_t value;
    return TryStrToInt64(text, value) ? value : defaultValue;
}

// Text that fits int64 but not int, such as "3000000000", raises the same "not a valid integer"
// message.
int StrToInt(const std::string& text) {
    const std::int64_t value = StrToInt64(text);
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        RaiseNotInteger(text);
    return static_cast<int>(value);
}

// Both unparsable text and values outside int yield defaultValue; nothing is raised.
int StrToIntDef(const std::string& text, int defaultValue) {
    std::int64_t value;
    if (!TryStrToInt64(text, value) || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return defaultValue;
    return static_cast<int>(value);
}

// ------------------------------------------------------------------- texts

std::string UpperCase(const std::string& text) {
    std::string result = text;
    for (char& c : result)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return result;
}

std::string LowerCase(const std::string& text) {
    std::string result = text;
    for (char& c : result)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return result;
}

int AnsiCompareStr(const std::string& a, const std::string& b) {
    // std::string::compare orders by byte value; the result is reduced to exactly -1, 0 or 1.
    return a.compare(b) < 0 ? -1 : (a == b ? 0 : 1);
}

int AnsiCompareText(const std::string& a, const std::string& b) {
    // Only ASCII letters are folded, through LowerCase; other bytes compare by value.
    return AnsiCompareStr(LowerCase(a), LowerCase(b));
}

bool SameText(const std::string& a, const std::string& b) {
    // LowerCase keeps the length, so the size test is only a quick exit and does not change the
    // result.
    return a.size() == b.size() && AnsiCompareText(a, b) == 0;
}

namespace {

bool IsBlank(char c) {
    // The unsigned cast keeps bytes of 0x80 and above from counting as blanks; every control
    // character up to ' ' does.
    return static_cast<unsigned char>(c) <= ' ';
}

}  // namespace

std::string TrimLeft(const std::string& text) {
    std::size_t first = 0;
    while (first < text.size() && IsBlank(text[first])) ++first;
    return text.substr(first);
}

std::string TrimRight(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1])) --end;
    return text.substr(0, end);
}

std::string Trim(const std::string& text) {
    return TrimLeft(TrimRight(text));
}

// ----------------------------------------------------------------- numbers

std::string FloatToStr(double value) {
    // NaN and infinities are caught first because to_chars would write them in its own lowercase
    // spelling.
    if (std::isnan(value)) return "NAN";
    if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
    // Also catches -0.0, which prints as "0".
    if (value == 0) return "0";
    constexpr int precision = 15;
    // Rounded digits and decimal exponent, free of the locale.
    char buffer[64];
    // Scientific form with 14 fraction digits gives 15 significant digits, e.g. 0.1 becomes
    // "1.00000000000000e-01"; 64 bytes hold any double in that form.
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1);
    const std::string scientific(buffer, result.ptr);
    const std::size_t e = scientific.find('e');
    const bool negative = scientific[0] == '-';
    std::string digits;
    for (std::size_t i = negative ? 1 : 0; i < e; ++i)
        if (scientific[i] != '.') digits += scientific[i];
    // stoi accepts the "+03" or "-01" exponent as written.
    const int exponent = std::stoi(scientific.substr(e + 1));
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = negative ? "-" : "";
    // Plain form only for exponents -5 to 14: 1.5e-7 gives "1.5E-7", 1e15 gives "1E15".
    if (exponent >= precision || exponent < -5) {
        text += digits[0];
        if (digits.size() > 1) text += "." + digits.substr(1);
        text += "E" + std::to_string(exponent);
    } else if (exponent < 0) {
        // 0.1 has digits "1" and exponent -1: no zeros are inserted, giving "0.1"; exponent -3
        // would insert two.
        text += "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        // 4094 has digits "4094" and exponent 3, so four whole digits and no fraction; 25000 pads
        // "25" with three zeros.
        const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() <= whole) {
            text += digits + std::string(whole - digits.size(), '0');
        } else {
            text += digits.substr(0, whole) + "." + digits.substr(whole);
        }
    }
    return text;
}

// -------------------------------------------------------------- date, time

namespace {

constexpr double msPerDay = 86400000.0;

// Days from 1 March of year 0 style civil calendar arithmetic.
std::int64_t DaysFromCivil(int y, unsigned m, unsigned d) {
    // Counting years from March puts the leap day at the end of a year, so month lengths before it
    // never depend on the year.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of a year beginning in March: March is month 0 and January month 10, e.g. March 1 gives
    // 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // The offset makes 1 January 1970 day 0; only differences to epochDays matter here.
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& y, unsigned& m, unsigned& d) {
    // Inverse of DaysFromCivil: moves back to the March-based count, then peels off 400-year eras,
    // years, and months.
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp < 10 ? mp + 3 : mp - 9;
    y = static_cast<int>(yoe + era * 400) + (m <= 2);
}

// Subtracted from every civil day number so that TDateTime 0 is 30 December 1899.
const std::int64_t epochDays = DaysFromCivil(1899, 12, 30);

bool IsLeapYear(int y) {
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && IsLeapYear(y) ? 29 : days[m - 1];
}

bool TryEncodeDate(int y, int m, int d, TDateTime& value) {
    // EncodeDate(1900, 1, 1) gives 2: 31 December 1899 is 1 and the next day is 2.
    if (y < 1 || y > 9999 || m < 1 || m > 12 || d < 1 || d > DaysInMonth(y, m)) return false;
    value = static_cast<double>(DaysFromCivil(y, static_cast<unsigned>(m), static_cast<unsigned>(d)) - epochDays);
    return true;
}

bool TryEncodeTime(int h, int n, int s, int ms, TDateTime& value) {
    if (h < 0 || h > 23 || n < 0 || n > 59 || s < 0 || s > 59 || ms < 0 || ms > 999) return false;
    // 12:00:00.000 gives 43200000 / 86400000 = 0.5.
    value = ((h * 3600.0 + n * 60.0 + s) * 1000.0 + ms) / msPerDay;
    return true;
}

// Before 30 Dec 1899 the day number is negative but the time still counts
// forward within the day.
TDateTime ComposeDateTime(TDateTime date, TDateTime time) {
    // Day -1 (29 December 1899) at 06:00 gives -1 - 0.25 = -1.25.
    return date < 0 ? date - time : date + time;
}

// The civil day number since the epoch and the milliseconds of its day.
void SplitDateTime(TDateTime value, std::int64_t& day, std::int64_t& ms) {
    // trunc rounds toward zero, so -1.25 gives day -1 and 21600000 ms from its absolute fraction.
    day = static_cast<std::int64_t>(std::trunc(value));
    ms = std::llround(std::fabs(value - static_cast<double>(day)) * msPerDay);
    // Rounding to whole milliseconds can reach a full day, e.g. a fraction of 0.9999999999; that
    // is carried into the day count.
    if (ms >= static_cast<std::int64_t>(msPerDay)) {
        ms -= static_cast<std::int64_t>(msPerDay);
        ++day;
    }
}

}  // namespace

TDateTime EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day) {
    TDateTime value;
    if (!TryEncodeDate(year, month, day, value)) throw EConvertError("Invalid argument to date encode");
    return value;
}

TDateTime EncodeTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                     std::uint16_t millisecond) {
    TDateTime value;
    if (!TryEncodeTime(hour, minute, second, millisecond, value))
        throw EConvertError("Invalid argument to time encode");
    return value;
}

void DecodeDate(TDateTime value, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day) {
    std::int64_t days, ms;
    SplitDateTime(value, days, ms);
    int y;
    unsigned m, d;
    // Adding epochDays back turns the TDateTime day into the calendar's own day number.
    CivilFromDays(days + epochDays, y, m, d);
    year = static_cast<std::uint16_t>(y);
    month = static_cast<std::uint16_t>(m);
    day = static_cast<std::uint16_t>(d);
}

void DecodeTime(TDateTime value, std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
                std::uint16_t& millisecond) {
    std::int64_t days, ms;
    SplitDateTime(value, days, ms);
    // ms is below one day, so hour stays in 0 to 23.
    hour = static_cast<std::uint16_t>(ms / 3600000);
    minute = static_cast<std::uint16_t>(ms / 60000 % 60);
    second = static_cast<std::uint16_t>(ms / 1000 % 60);
    millisecond = static_cast<std::uint16_t>(ms % 1000);
}

TDateTime Now() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // tm_sec can be 60 in a leap second, which EncodeTime rejects, so it is capped at 59.
    return ComposeDateTime(EncodeDate(static_cast<std::uint16_t>(local.tm_year + 1900),
                                      static_cast<std::uint16_t>(local.tm_mon + 1),
                                      static_cast<std::uint16_t>(local.tm_mday)),
                           EncodeTime(static_cast<std::uint16_t>(local.tm_hour),
                                      static_cast<std::uint16_t>(local.tm_min),
                                      static_cast<std::uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec),
                                      static_cast<std::uint16_t>(now.tv_nsec / 1000000)));
}

namespace {

std::string Padded(int value, int width) {
    std::string text = std::to_string(value);
    // Only pads; a value longer than width is kept whole.
    if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), '0');
    return text;
}

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

std::string FormatDateTime(const std::string& format, TDateTime value) {
    static const char* const monthNames[] = {"January", "February", "March",     "April",
                                             "May",     "June",     "July",      "August",
                                             "September", "October", "November", "December"};
    std::uint16_t y, mo, d, h, n, s, ms;
    DecodeDate(value, y, mo, d);
    DecodeTime(value, h, n, s, ms);

    std::string out;
    bool afterHour = false;  // "m" right after an hour means minutes
    std::size_t i = 0;
    while (i < format.size()) {
        const char c = Lower(format[i]);
        // The text between matching quotes is copied without the quotes; an unclosed quote copies
        // the rest of the format.
        if (format[i] == '\'' || format[i] == '"') {
            const std::size_t close = format.find(format[i], i + 1);
            const std::size_t end = close == std::string::npos ? format.size() : close;
            out += format.substr(i + 1, end - i - 1);
            i = end == format.size() ? end : end + 1;
            continue;
        }
        // A run is a stretch of the same letter in either case, so "YYyy" is one run of four.
        std::size_t run = 1;
        while (i + run < format.size() && Lower(format[i + run]) == c) ++run;
        switch (c) {
        case 'y':
            // One or two y give the year modulo 100 in two digits; three or more give four digits.
            out += run <= 2 ? Padded(y % 100, 2) : Padded(y, 4);
            break;
        case 'm':
            // "hh:mm" prints minutes because the ':' between them leaves afterHour set.
            if (afterHour) {
                out += Padded(n, run >= 2 ? 2 : 1);
            } else if (run <= 2) {
                out += Padded(mo, static_cast<int>(run));
            } else {
                const std::string name = monthNames[mo - 1];
                // "mmm" gives the first three letters of the month name, four or more the whole
                // name.
                out += run == 3 ? name.substr(0, 3) : name;
            }
            break;
        case 'd':
        case 'h':
        case 'n':
        case 's': {
            const int field = c == 'd' ? d : c == 'h' ? h : c == 'n' ? n : s;
            // Runs longer than two still print two digits.
            out += Padded(field, run >= 2 ? 2 : 1);
            break;
        }
        case 'z':
            out += Padded(ms, run >= 3 ? 3 : 1);
            break;
        default:
            out += format.substr(i, run);
            break;
        }
        // Any letter, even one copied unchanged, resets afterHour unless it is h; non-letters keep
        // it.
        if (c >= 'a' && c <= 'z') afterHour = c == 'h';
        i += run;
    }
    return out;
}

namespace {

// A small cursor over the text of StrToDateTime.
struct DateTimeReader {
    const std::string& text;
    std::size_t pos = 0;

    // Reads at most maxDigits digits; false when none is there, with value then 0.
    bool Number(int& value, std::size_t maxDigits) {
        const std::size_t start = pos;
        value = 0;
        while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9')
            value = value * 10 + (text[pos++] - '0');
        return pos > start;
    }
    bool Char(char c) {
        if (pos < text.size() && text[pos] == c) {
            ++pos;
            return true;
        }
        return false;
    }
    bool DateSeparator(char& sep) {
        if (pos < text.size() && (text[pos] == '/' || text[pos] == '-' || text[pos] == '.')) {
            sep = text[pos++];
            return true;
        }
        return false;
    }
    void Blanks() {
        while (pos < text.size() && IsBlank(text[pos])) ++pos;
    }
    bool AtEnd() const { return pos == text.size(); }

    // hh:nn[:ss[.zzz]]
    bool Time(TDateTime& value) {
        int h, n, s = 0, ms = 0;
        if (!Number(h, 2) || !Char(':') || !Number(n, 2)) return false;
        if (Char(':')) {
            if (!Number(s, 2)) return false;
            if (Char('.')) {
                const std::size_t start = pos;
                if (!Number(ms, 3)) return false;
                // Scales a short fraction to milliseconds: ".5" gives 500, ".05" gives 50.
                for (std::size_t digits = pos - start; digits < 3; ++digits) ms *= 10;
            }
        }
        // Range checks come from TryEncodeTime, so "24:00" or "12:60" fail.
        return TryEncodeTime(h, n, s, ms, value);
    }
    // yyyy/mm/dd with one separator used twice
    bool Date(TDateTime& value) {
        int y, m, d;
        char sep, sep2;
        const std::size_t yearStart = pos;
        // The year needs exactly four digits, and the second separator must equal the first, so a
        // date mixing "/" and "-" fails.
        if (!Number(y, 4) || pos - yearStart != 4 || !DateSeparator(sep) || !Number(m, 2) || !DateSeparator(sep2) || sep2 != sep ||
            !Number(d, 2))
            return false;
        return TryEncodeDate(y, m, d, value);
    }
};

}  // namespace

TDateTime StrToDateTime(const std::string& text) {
    const std::string trimmed = Trim(text);
    // A separate reader keeps a failed time-only attempt from moving the date reader's position.
    DateTimeReader timeOnly{trimmed};
    TDateTime time = 0;
    if (timeOnly.Time(time) && timeOnly.AtEnd()) return time;

    DateTimeReader reader{trimmed};
    TDateTime date = 0;
    bool ok = reader.Date(date);
    // After a date, only at least one blank and then a complete time may follow.
    if (ok && !reader.AtEnd()) {
        const std::size_t beforeBlanks = reader.pos;
        reader.Blanks();
        ok = reader.pos > beforeBlanks && reader.Time(time) && reader.AtEnd();
    }
    // The message quotes the text as given, blanks included.
    if (!ok) throw EConvertError("'" + text + "' is not a valid date and time");
    return ComposeDateTime(date, time);
}
