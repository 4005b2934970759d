#pragma once
// Reading Windows profile (INI) files: sections and keys match without regard
// to case, LF and CR LF files both read, a missing file or section reads as
// a missing key.
#include <cstddef>
#include <string>

namespace platform {

// Stores into `out` the value of `key` in `section` of `fileName`, or
// `defaultValue` when the key is missing, cut to bufferSize - 1 characters;
// returns the number of characters stored. The value is trimmed of blanks
// and of one pair of enclosing quotes; the default is trimmed of trailing blanks.
std::size_t GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::string& out,
                                    std::size_t bufferSize, const std::string& fileName);

}  // namespace platform
