#pragma once
// Lenient readers of the numbers inside value texts. A value text that is
// not a number reads as 0 (or as what its leading part gives); nothing here
// raises and nothing depends on the C locale.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Leading signed decimal integer after optional blanks; stops at the first
// other character; 0 without digits. Saturates at the 64-bit limits.
std::int64_t LeadingInteger(std::string_view text);

// The same, taken modulo 2^32 (a negative number wraps: -1 gives 0xFFFFFFFF).
std::uint32_t LeadingUint32(std::string_view text);

// Leading decimal floating-point number after optional blanks:
// [sign] digits [. digits] [e [sign] digits]; 0 when there is none.
double LeadingDouble(std::string_view text);

// Leading decimal number read with extended precision and made an unsigned
// 64-bit counter (negative gives 0, too large the maximum).
std::uint64_t LeadingCounter64(std::string_view text);

// The numbers of a dotted text such as "1.3.6.1" or "10.0.0.1", each taken
// modulo 2^32; an empty part (a leading dot) is skipped, a part that is no
// number reads 0. At most `limit` numbers are read.
std::vector<std::uint32_t> ParseDottedNumbers(std::string_view text, std::size_t limit = 128);

// Numbers joined by dots; "" for none.
std::string JoinDotted(const std::vector<std::uint32_t>& numbers);

// Double to 32-bit parts without undefined behaviour: the value cut toward
// zero, then taken modulo 2^32 (NaN gives 0).
std::uint32_t DoubleToUint32Wrap(double value);
// Cut toward zero and kept within the 64-bit range (NaN gives 0).
std::int64_t DoubleToInt64Clamp(double value);

// The raw bits of a double and back (for index keys and octet images).
std::uint64_t DoubleBits(double value);
double DoubleFromBits(std::uint64_t bits);
