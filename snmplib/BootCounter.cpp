// The SNMPv3 engine-boots file: one line per local engine ID, the ID written
// two characters a byte ('@' + high nibble, '@' + low nibble), a blank and
// the decimal count; lines beginning '#' are comments.
#include "snmplib/SnmpV3.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace {
// IDs longer than this are refused by both functions before the file is opened.
constexpr unsigned long MaxEngineIdLength = 32;

// Each byte becomes two characters, so byte 0x80 gives 'H' (64 + 8) then '@' (64 + 0), and a
// 32-byte ID gives 64 characters.
std::string encodeEngineId(const OctetStr& id)
{
    std::string text;
    for (unsigned long i = 0; i < id.len(); ++i) {
        text += static_cast<char>(64 + (id[i] >> 4));
        text += static_cast<char>(64 + (id[i] & 0x0F));
    }
    return text;
}

// The count of a line "<encoded id> <count>" when it is this engine's line.
bool countOfLine(const std::string& line, const std::string& encodedId, unsigned int& boots)
{
    if (line.empty() || line[0] == '#')
        return false;
    const size_t blank = line.find(' ');
    // The text before the first blank must equal the whole encoded ID, so an ID that is a prefix
    // of another never matches. A count that is not a number reads as 0.
    if (blank == std::string::npos || line.compare(0, blank, encodedId) != 0)
        return false;
    boots = static_cast<unsigned int>(std::strtoul(line.c_str() + blank + 1, nullptr, 10));
    return true;
}

bool isReadOnlyFile(const std::string& fileName)
{
    struct stat st {};
    return stat(fileName.c_str(), &st) == 0 && (st.st_mode & 0222) == 0;
}
}  // namespace

// Only the first matching line counts. boots stays 0 on every result but Ok.
int getBootCounter(const std::string& fileName, const OctetStr& engineId, unsigned int& boots)
{
    boots = 0;
    if (engineId.len() > MaxEngineIdLength)
        return BootCounterResult::EngineIdTooLong;
    std::ifstream in(fileName);
    if (!in)
        return BootCounterResult::FileOpenError;
    const std::string encoded = encodeEngineId(engineId);
    std::string line;
    while (std::getline(in, line)) {
        // A trailing carriage return is dropped so that files with CRLF line ends still match.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (countOfLine(line, encoded, boots))
            return BootCounterResult::Ok;
    }
    return BootCounterResult::NoLineForEngine;
}

int saveBootCounter(const std::string& fileName, const OctetStr& engineId, unsigned int boots)
{
    if (engineId.len() > MaxEngineIdLength)
        return BootCounterResult::EngineIdTooLong;
    // A read-only counter file is not replaced behind its owner's back.
    if (isReadOnlyFile(fileName))
        return BootCounterResult::ReplaceError;

    const std::string encoded = encodeEngineId(engineId);
    const std::string ownLine = encoded + " " + std::to_string(boots);
    std::vector<std::string> lines;
    bool replaced = false;
    {
        // A missing file reads as empty, so the first save creates it with the single line.
        std::ifstream in(fileName);
        std::string line;
        unsigned int ignored = 0;
        while (in && std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Other lines, comments included, are kept in order. Only the first line for this
            // engine is replaced, and any later ones are dropped.
            if (countOfLine(line, encoded, ignored)) {
                if (replaced)
                    continue;  // keep one line per engine
                line = ownLine;
                replaced = true;
            }
            lines.push_back(line);
        }
    }
    if (!replaced)
        lines.push_back(ownLine);

    // Everything is written to a side file first, so a failed write leaves the old counter file as
    // it was.
    const std::string tmpName = fileName + ".tmp";
    std::ofstream out(tmpName, std::ios::trunc);
    if (!out)
        return BootCounterResult::FileOpenError;
    for (const std::string& line : lines)
        out << line << '\n';
    out.close();
    if (!out) {
        std::remove(tmpName.c_str());
        return BootCounterResult::ReplaceError;
    }
    // The old file is removed before the rename. If the rename then fails, the side file is
    // removed as well and neither file is left.
    std::remove(fileName.c_str());
    if (std::rename(tmpName.c_str(), fileName.c_str()) != 0) {
        std::remove(tmpName.c_str());
        return BootCounterResult::ReplaceError;
    }
    return BootCounterResult::Ok;
}
