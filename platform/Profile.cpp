/*
 * Reads one value from an INI file by scanning it line by line on each call. FindKey returns the
 * first matching key in a matching section, and GetPrivateProfileString falls back to the default
 * and cuts the result to the caller's buffer size.
 */
#include "platform/Profile.h"

#include <fstream>

#include "platform/IniText.h"
#include "platform/Paths.h"

namespace platform {

namespace {

using initext::SameText;
using initext::Trim;

bool FindKey(const std::string& section, const std::string& key, const std::string& fileName,
             std::string& value) {
    std::ifstream in(HostPath(fileName), std::ios::binary);
    if (!in) return false;
    std::string line;
    bool inSection = false;
    const std::string wantSection = Trim(section);
    const std::string wantKey = Trim(key);
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::string t = Trim(line);
        if (t.empty() || t[0] == ';') continue;
        // Every header resets inSection, so a section named twice is searched in both places; a
        // header without "]" ends the current section.
        if (t.front() == '[') {
            auto close = t.find(']');
            inSection = close != std::string::npos && SameText(Trim(t.substr(1, close - 1)), wantSection);
            continue;
        }
        if (!inSection) continue;
        auto eq = t.find('=');
        if (eq == std::string::npos) continue;
        if (!SameText(Trim(t.substr(0, eq)), wantKey)) continue;
        std::string v = Trim(t.substr(eq + 1));
        // One pair of enclosing quotes is removed, as Windows does.
        if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
            v = v.substr(1, v.size() - 2);
        value = v;
        return true;
    }
    return false;
}

}  // namespace

std::size_t GetPrivateProfileString(const std::string& section, const std::string& key,
                                    const std::string& defaultValue, std::string& out,
                                    std::size_t bufferSize, const std::string& fileName) {
    std::string v;
    if (!FindKey(section, key, fileName, v)) {
        v = defaultValue;
        // Only spaces are trimmed from the default, not tabs; an all-space default becomes empty.
        auto e = v.find_last_not_of(' ');
        v.erase(e == std::string::npos ? 0 : e + 1);
    }
    if (bufferSize == 0) {
        out.clear();
        return 0;
    }
    // One place is kept back: bufferSize 5 turns "hello world" into "hell" and returns 4.
    if (v.size() > bufferSize - 1) v.resize(bufferSize - 1);
    out = v;
    return v.size();
}

}  // namespace platform
