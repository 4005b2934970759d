#pragma once
// Text helpers shared by the registry file and the profile reader, both of
// which read "[section]" and "name=value" lines as Windows does.
#include <string>
#include <strings.h>

namespace platform::initext {

inline std::string Trim(const std::string& s) {
    const char* ws = " \t\r\n";
    auto b = s.find_first_not_of(ws);
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(ws);
    return s.substr(b, e - b + 1);
}

// Names compare without regard to case.
inline bool SameText(const std::string& a, const std::string& b) {
    return a.size() == b.size() && strncasecmp(a.c_str(), b.c_str(), a.size()) == 0;
}

}  // namespace platform::initext
