/*
 * Checks that the profile reader behaves like the Windows function of the same name. Values are
 * trimmed, one pair of quotes is removed, section and key match without regard to case, the result
 * is cut to the buffer, and a missing file, section or key yields the default. Each test writes
 * its files into the current folder and reads them back through GetPrivateProfileString.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Profile.h"

namespace {

std::string WriteFile(const std::string& name, const std::string& text) {
    // Binary mode keeps CRLF endings as written, so the reader itself must drop the carriage
    // returns.
    std::ofstream(name, std::ios::binary) << text;
    return name;
}

struct ProfileCase {
    const char* what;
    const char* file;
    const char* section;
    const char* key;
    const char* def;
    const char* expected;
};

TEST(Profile, ReadsValuesAsWindowsDoes) {
    const std::string lf =
        "; comment\n[Program Information]\nAgentPort =  161  \nVersion=3\nEmpty=\n"
        "Quoted=\"a b\"\n[Other]\nAgentPort=999\n";
    const std::string crlf = "[Program Information]\r\nAgentPort=162\r\nSecurityName=admin\r\n";
    WriteFile("lf.cfg", lf);
    WriteFile("crlf.cfg", crlf);
    const ProfileCase cases[] = {
        {"blanks around the value go", "lf.cfg", "Program Information", "AgentPort", "", "161"},
        {"section and key without regard to case", "lf.cfg", "PROGRAM information", "agentport", "", "161"},
        {"the key of another section is not taken", "lf.cfg", "Other", "Version", "dflt", "dflt"},
        {"missing key gives the default less trailing blanks", "lf.cfg", "Program Information", "Nope", "x  ", "x"},
        {"empty value is stored empty", "lf.cfg", "Program Information", "Empty", "dflt", ""},
        {"one pair of quotes goes", "lf.cfg", "Program Information", "Quoted", "", "a b"},
        {"CR LF lines", "crlf.cfg", "Program Information", "SecurityName", "", "admin"},
        {"missing file reads as a missing key", "nofile.cfg", "Program Information", "AgentPort", "7", "7"},
        {"missing section reads as a missing key", "lf.cfg", "Nowhere", "AgentPort", "", ""},
    };
    for (const auto& c : cases) {
        std::string out = "junk";
        // out starts as "junk" so each case proves the reader replaces it entirely; the count must
        // equal the stored length.
        size_t n = platform::GetPrivateProfileString(c.section, c.key, c.def, out, 4096, c.file);
        EXPECT_EQ(out, c.expected) << c.what;
        EXPECT_EQ(n, std::string(c.expected).size()) << c.what;
    }
}

TEST(Profile, CutsToTheBuffer) {
    WriteFile("long.cfg", "[S]\nK=" + std::string(5000, 'a') + "\n");
    std::string out;
    // A 4096 buffer keeps at most 4095 characters, leaving room for the terminator the Windows
    // function writes, and the count reports the kept length.
    EXPECT_EQ(platform::GetPrivateProfileString("S", "K", "", out, 4096, "long.cfg"), 4095u);
    EXPECT_EQ(out, std::string(4095, 'a'));
}

TEST(Profile, OpensWindowsPaths) {
    std::filesystem::create_directories("sub");
    WriteFile("sub/dev.cfg", "[S]\nK=v\n");
    std::string out;
    // The backslash must become the host separator before the file is opened.
    platform::GetPrivateProfileString("S", "K", "", out, 4096, "sub\\dev.cfg");
    EXPECT_EQ(out, "v");
}

}  // namespace
