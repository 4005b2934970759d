#pragma once
// The text forms that carry every value between the agent and the windows:
// octet strings as plain upper-case hex, time ticks as "1 day 0:00:00.00",
// IPv4 addresses dotted, doubles with 15 significant digits, date-time
// numbers as "yyyy/mm/dd hh:nn:ss". Shared by the reply and set
// conversions, the row-index codec, the octet images and the expressions.
#include <cstdint>
#include <string>

inline constexpr const char* kNullValueText = "(NULL)";
inline constexpr const char* kNotDoneValueText = "(NOTDONE)";

// The hex text of bytes, and the bytes a hex text stands for
// (OctetStr::get_printable_hex and OctetStr::from_hex_string).
std::string HexText(const std::string& bytes);
std::string HexBytes(const std::string& hexText);

// TimeTicks texts both ways.
std::string TimeTicksText(std::uint32_t hundredths);
std::uint32_t TimeTicksHundredths(const std::string& text);

// A double in the general form with 15 significant digits.
std::string GeneralNumberText(double value);

// A date-time number (days since 30 December 1899) as "yyyy/mm/dd hh:nn:ss";
// a number outside the years 1 to 9999 (or not finite) gives its general
// decimal text instead.
std::string DateTimeNumberText(double days);
// The date-time number of a text in the user's date and time formats;
// raises the class library's conversion error for a text that is no date.
double DateTimeNumberOf(const std::string& text);

// Four bytes as "a.b.c.d".
std::string DottedQuad(const unsigned char* bytes);
// A strict dotted IPv4 address: four decimal numbers 0 to 255; `bytes`
// is left alone when the text is none.
bool ParseDottedQuad(const std::string& text, unsigned char bytes[4]);
