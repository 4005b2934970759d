#pragma once
// The five offset groups that the payload profile and rule windows share:
// their ranges as the windows word them, their length, and what counts as
// a pattern (at most two groups may carry one).
#include <string>

constexpr int PayloadGroupCount = 5;
// Hexadecimal digits of a group: 16 octets.
constexpr int PayloadGroupDigits = 32;

// "[0 to 15]", "[16 to 31]" ... "[64 to 79]".
const std::string& PayloadGroupRange(int group);
// Neither empty nor 32 zeros.
bool CarriesPattern(const std::string& groupText);
