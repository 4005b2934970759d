#pragma once
// The text checks that purpose-built windows run on typed addresses and
// hexadecimal texts before a write. A failed check shows its message once
// with ShowMessage and returns false; none of them moves the focus.
#include <cstdint>
#include <string>

// A write whose rows are all unchecked sends nothing and says this.
inline constexpr const char* kNothingChecked = "Please check at least one item.";

// A dotted IPv4 address: four parts of one to three digits, each 1 to 255,
// or 0 written as a single digit ("010" passes, "00" fails).
bool CheckIPv4Text(const std::string& text, const std::string& message);
// The same check with a second message, shown instead when the first fault
// the walk meets is a dot followed by anything but a digit (the end of the
// text included): at each dot its successor is tested before the finished part.
bool CheckIPv4Text(const std::string& text, const std::string& message, const std::string& dotMessage);
// Exactly twelve hexadecimal digits, no separators; else "Invalid MAC address".
bool CheckMacText(const std::string& text);
// Exactly `length` hexadecimal digits.
bool CheckHexText(const std::string& text, int length, const std::string& message);
// At most `length` hexadecimal digits of either case; the empty text passes.
// Shows nothing: the caller words the fault.
bool CheckHexTextUpTo(const std::string& text, int length);
// A whole decimal number from `min` to `max`: digits only, not empty. Else
// the range message the edits' own check shows (" Please enter a number
// between 1 and 30!"), so a field the binder would send as 0 never goes out.
bool CheckNumberText(const std::string& text, long long min, long long max);
// The value of the leading hexadecimal digits, in unsigned 32-bit arithmetic
// (digits past the eighth push the high ones out); 0 when there are none.
std::uint32_t HexTextToInt(const std::string& text);
