#pragma once
// Exceptions, text, number and date-time helpers of the class library.
// Plain C++ (no Qt): the SNMP layer and the tests use it without a GUI.
#include <cstdint>
#include <exception>
#include <string>

// Base of every error the program raises on purpose. HelpContext carries
// the unified error code where one applies (0 otherwise).
class Exception : public std::exception {
public:
    explicit Exception(const std::string& message, int helpContext = 0);
    const char* what() const noexcept override { return Message.c_str(); }

    std::string Message;
    int HelpContext;
};

// A text that is not a number or date of the expected form.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// An index outside a list.
class EListError : public Exception {
public:
    using Exception::Exception;
};

// Integers. StrToInt accepts leading blanks, an optional sign and decimal
// digits, or a "$"/"0x" hexadecimal form; anything else (or a value outside
// the type) raises EConvertError "'abc' is not a valid integer value".
std::string IntToStr(std::int64_t value);
int StrToInt(const std::string& text);
int StrToIntDef(const std::string& text, int defaultValue);
std::int64_t StrToInt64(const std::string& text);
std::int64_t StrToInt64Def(const std::string& text, std::int64_t defaultValue);
// Parses like StrToInt64 without raising; false when the text is no integer.
bool TryStrToInt64(const std::string& text, std::int64_t& value);

// Letter case of ASCII letters only; other bytes are kept.
std::string UpperCase(const std::string& text);
std::string LowerCase(const std::string& text);
// <0, 0, >0 like strcmp; AnsiCompareText ignores letter case.
int AnsiCompareText(const std::string& a, const std::string& b);
int AnsiCompareStr(const std::string& a, const std::string& b);
bool SameText(const std::string& a, const std::string& b);

// Remove blanks and control characters (every byte up to ' ').
std::string Trim(const std::string& text);
std::string TrimLeft(const std::string& text);
std::string TrimRight(const std::string& text);

// General form with 15 significant digits and '.' whatever the locale:
// 1, 0.1, 4094, 1.5E-7, 1E15, 3.14159265358979, INF, -INF, NAN.
std::string FloatToStr(double value);

// Days since 30 December 1899; the fraction is the time of day.
using TDateTime = double;

// Raise EConvertError for a date or time that does not exist.
TDateTime EncodeDate(std::uint16_t year, std::uint16_t month, std::uint16_t day);
TDateTime EncodeTime(std::uint16_t hour, std::uint16_t minute, std::uint16_t second,
                     std::uint16_t millisecond);
void DecodeDate(TDateTime value, std::uint16_t& year, std::uint16_t& month, std::uint16_t& day);
void DecodeTime(TDateTime value, std::uint16_t& hour, std::uint16_t& minute,
                std::uint16_t& second, std::uint16_t& millisecond);
// The current local date and time.
TDateTime Now();

// Letters: yyyy yy m mm d dd h hh n nn s ss z zzz (m after h or hh means
// minutes); text in '...' or "..." and every other character are copied.
// Separators are written as given ("/" and ":"), whatever the locale, so
// that StrToDateTime reads the text back.
std::string FormatDateTime(const std::string& format, TDateTime value);
// Reads "yyyy/mm/dd", "yyyy/mm/dd hh:nn[:ss[.zzz]]" or "hh:nn[:ss[.zzz]]"
// ("-" or "." also separate the date), with surrounding blanks; anything
// else raises EConvertError "'x' is not a valid date and time".
TDateTime StrToDateTime(const std::string& text);
