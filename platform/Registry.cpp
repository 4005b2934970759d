/*
 * Keeps registry keys as sections of one text file. OpenKey checks that the file can be written,
 * adds a missing section by rewriting the whole file through a temporary copy, and remembers the
 * key. ReadString and ValueExists reread the file on each call and scan only the lines of that
 * key's section. No contents are cached, so edits made by other processes between calls are seen.
 */
#include "platform/Registry.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>
#include <vector>

#include "platform/IniText.h"

namespace platform {

namespace {

using initext::SameText;
using initext::Trim;

// Key paths compare without the leading and trailing separators.
std::string NormaliseKey(const std::string& key) {
    std::string k = Trim(key);
    while (!k.empty() && k.front() == '\\') k.erase(k.begin());
    while (!k.empty() && k.back() == '\\') k.pop_back();
    return k;
}

std::vector<std::string> ReadLines(const std::string& path) {
    std::vector<std::string> lines;
    // A missing or unreadable file yields no lines, which callers treat as an empty registry.
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The section header's key, or nothing when the line is not a header.
bool SectionKey(const std::string& line, std::string& key) {
    std::string t = Trim(line);
    if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
    key = NormaliseKey(t.substr(1, t.size() - 2));
    return true;
}

// Index of the header line of `key`, or -1.
long FindSection(const std::vector<std::string>& lines, const std::string& key) {
    std::string k;
    for (size_t i = 0; i < lines.size(); ++i)
        if (SectionKey(lines[i], k) && SameText(k, key)) return static_cast<long>(i);
    return -1;
}

bool CanWriteFile(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::exists(path, ec)) return access(path.c_str(), W_OK) == 0;
    fs::path dir = fs::path(path).parent_path();
    if (dir.empty()) dir = ".";
    // The folder may not exist yet: look for the nearest one that does.
    while (!fs::exists(dir, ec) && dir.has_parent_path() && dir != dir.parent_path())
        dir = dir.parent_path();
    return access(dir.c_str(), W_OK) == 0;
}

bool WriteAtomically(const std::string& path, const std::vector<std::string>& lines) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path dir = fs::path(path).parent_path();
    // Errors from creating folders surface when the temporary file below cannot be opened.
    if (!dir.empty()) fs::create_directories(dir, ec);
    std::string tmp = path + ".tmp";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        for (const auto& l : lines) out << l << '\n';
        // The flush makes write errors show in the stream state before the rename replaces the old
        // file.
        out.flush();
        if (!out) return false;
    }
    // rename replaces the file in one step, so readers see either the old or the new contents; on
    // failure the temporary copy is removed and the old file stays.
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::string RegistryFilePath() {
    // A non-empty KVX_REGISTRY wins; empty variables count as unset.
    if (const char* p = std::getenv("KVX_REGISTRY"); p && *p) return p;
    std::string base;
    if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x)
        base = x;
    else if (const char* h = std::getenv("HOME"); h && *h)
        base = std::string(h) + "/.config";
    else
        base = ".config";
    return base + "/kvx2024g/registry";
}

bool Registry::OpenKey(const std::string& key, bool canCreate) {
    // The previous key is closed first, so any failure below leaves the object with no key open.
    CloseKey();
    const std::string path = RegistryFilePath();
    const std::string k = NormaliseKey(key);
    // Read and write access is asked for: a file we cannot write refuses it.
    if (!CanWriteFile(path)) return false;
    std::vector<std::string> lines = ReadLines(path);
    if (FindSection(lines, k) < 0) {
        if (!canCreate) return false;
        // A blank line separates the new section from a non-blank last line.
        if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
        lines.push_back("[\\" + k + "]");
        if (!WriteAtomically(path, lines)) return false;
    }
    key_ = k;
    open_ = true;
    return true;
}

void Registry::CloseKey() {
    open_ = false;
    key_.clear();
}

namespace {
bool FindValue(const std::string& key, const std::string& name, std::string* value) {
    std::vector<std::string> lines = ReadLines(RegistryFilePath());
    long i = FindSection(lines, key);
    if (i < 0) return false;
    std::string dummy;
    for (size_t j = static_cast<size_t>(i) + 1; j < lines.size(); ++j) {
        if (SectionKey(lines[j], dummy)) break;
        const std::string& l = lines[j];
        auto eq = l.find('=');
        if (eq == std::string::npos) continue;
        std::string n = Trim(l.substr(0, eq));
        // Names starting with ";" or "#" are comment lines and never match.
        if (n.empty() || n[0] == ';' || n[0] == '#') continue;
        if (SameText(n, name)) {
            // The value is the raw text after the first "=", untrimmed: "Port = 161" gives " 161".
            if (value) *value = l.substr(eq + 1);
            return true;
        }
    }
    return false;
}
}  // namespace

std::string Registry::ReadString(const std::string& name) const {
    std::string v;
    // ReadString cannot tell a missing value from an empty one; ValueExists can.
    if (open_ && FindValue(key_, name, &v)) return v;
    return {};
}

bool Registry::ValueExists(const std::string& name) const {
    return open_ && FindValue(key_, name, nullptr);
}

}  // namespace platform
