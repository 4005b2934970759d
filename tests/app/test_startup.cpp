// Where the program takes its switch and credentials from: the command line,
// the per-device file read again before every parameter, the help path and
// the suite's per-device directory in the registry.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/Registry.h"
#include "app/StartUp.h"
#include "snmp/QvSNMPSession.h"
#include "test_support.h"
#include "vcl/SysUtils.h"

namespace {

// A version 3 file with authentication and privacy on port 1161. The cases read its SecurityLevel
// 2 as 3 and its protocol codes 1 as 2, because the file stores each code one less than its value.
const char* const SecureFile =
    "[Program Information]\nAgentPort=1161\nVersion=3\nSecurityModel=3\nSecurityLevel=2\n"
    "SecurityName=admin\nAuthProtocol=1\nPrivProtocol=1\nAuthPassword=authpass\nPrivPassword=privpass\n";
// All codes are 0, and there is no SecurityName and no pass phrase. The case using it shows that a
// 0 in the file leaves the security at its default of 1 and leaves the texts empty.
const char* const ZeroCodesFile =
    "[Program Information]\nAgentPort=161\nVersion=3\nSecurityModel=3\nSecurityLevel=0\n"
    "AuthProtocol=0\nPrivProtocol=0\n";
// Port 1234 marks this file as the one read. It is written as ".cfg", the name the path has while
// the address is still empty, and again under suite/Conf/MBF.
const char* const EmptyAddressFile =
    "[Program Information]\nAgentPort=1234\nVersion=1\nSecurityModel=1\nSecurityLevel=0\n"
    "AuthProtocol=0\nPrivProtocol=0\n";

struct Outcome {
    StartupSettings settings;
    QvSNMPDevice device{"127.0.0.1", 161};
    QvSNMPScope scope;
    QvSNMPSecurity security{0, "public", "private", 1, 1, "", "", "", 1, 1};
};

// Turns a case's field name into the string form of that member, using IntToStr for numbers, so
// every expectation is a string. An unknown name makes at() throw std::out_of_range, which fails
// the test instead of skipping the check.
std::string Field(const Outcome& o, const std::string& name)
{
    const std::map<std::string, std::function<std::string()>> fields = {
        {"host", [&] { return o.device.host; }},
        {"port", [&] { return IntToStr(o.device.port); }},
        {"version", [&] { return IntToStr(o.security.version); }},
        {"readCommunity", [&] { return o.security.readCommunity; }},
        {"writeCommunity", [&] { return o.security.writeCommunity; }},
        {"contextName", [&] { return o.scope.contextName; }},
        {"securityModel", [&] { return IntToStr(o.security.securityModel); }},
        {"securityLevel", [&] { return IntToStr(o.security.securityLevel); }},
        {"securityName", [&] { return o.security.securityName; }},
        {"authProtocol", [&] { return IntToStr(o.security.authProtocol); }},
        {"privProtocol", [&] { return IntToStr(o.security.privProtocol); }},
        {"authPassword", [&] { return o.security.authPassword; }},
        {"AgentAddress", [&] { return o.settings.AgentAddress; }},
        {"ReadCommunityText", [&] { return o.settings.ReadCommunityText; }},
        {"PortText", [&] { return o.settings.PortText; }},
        {"VersionText", [&] { return o.settings.VersionText; }},
        {"ContextNameText", [&] { return o.settings.ContextNameText; }},
        {"SecurityLevelText", [&] { return o.settings.SecurityLevelText; }},
        {"AuthProtocolText", [&] { return o.settings.AuthProtocolText; }},
        {"PrivProtocolText", [&] { return o.settings.PrivProtocolText; }},
        {"AuthPasswordText", [&] { return o.settings.AuthPasswordText; }},
    };
    return fields.at(name)();
}

// The files are written into the working folder before the read. The parameters are passed to Run
// in order, and each expected pair is checked after all of them have run. When conversionError is
// set, only the EConvertError is checked.
struct CommandLineCase {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // name in the working folder, contents
    std::vector<std::string> parameters;
    std::vector<std::pair<std::string, std::string>> expected;  // field, value
    bool conversionError = false;
};

// Each case pins one rule of the reader. In "port keeps its low 16 bits", 65537 is 65536 + 1, so
// the port becomes 1. In "value is the rest of the parameter", /Rab/Wcd gives the read community
// "ab/Wcd" and leaves the write community unchanged. The file cases depend on the order of
// parameters, because the file is read again as each parameter is taken.
const CommandLineCase CommandLineCases[] = {
    {"plain address", {}, {"/I10.0.0.5"}, {{"AgentAddress", "10.0.0.5"}, {"host", "10.0.0.5"}}},
    {"switch anywhere in the parameter", {}, {"x/I10.0.0.5"}, {{"AgentAddress", "10.0.0.5"}}},
    {"empty address", {}, {"/I"}, {{"AgentAddress", ""}, {"host", ""}}},
    {"/I is tested first", {}, {"/Rab/Icd"}, {{"AgentAddress", "cd"}, {"readCommunity", "public"}}},
    {"value is the rest of the parameter", {}, {"/Rab/Wcd"},
     {{"readCommunity", "ab/Wcd"}, {"ReadCommunityText", "ab/Wcd"}, {"writeCommunity", "private"}}},
    {"/R is tested before /W", {}, {"/Wx/Ry"}, {{"readCommunity", "y"}, {"writeCommunity", "private"}}},
    {"/v opens the SNMPv3 switches", {}, {"/v3", "/t1161"}, {{"port", "1161"}, {"PortText", "1161"}}},
    {"SNMPv3 switch ignored below version 3", {}, {"/t1161"}, {{"port", "161"}, {"PortText", ""}}},
    {"/v leaves VersionText", {}, {"/v3"}, {{"version", "3"}, {"VersionText", ""}}},
    {"port keeps its low 16 bits", {}, {"/v3", "/t65537"}, {{"port", "1"}, {"PortText", "1"}}},
    {"protocol 0 keeps its text", {}, {"/v3", "/a0", "/p0", "/l0"},
     {{"authProtocol", "0"}, {"AuthProtocolText", ""}, {"privProtocol", "0"}, {"PrivProtocolText", ""},
      {"securityLevel", "0"}, {"SecurityLevelText", ""}}},
    {"protocol codes as given", {}, {"/v3", "/a2", "/p2", "/l3"},
     {{"authProtocol", "2"}, {"AuthProtocolText", "2"}, {"privProtocol", "2"}, {"PrivProtocolText", "2"},
      {"securityLevel", "3"}, {"SecurityLevelText", "3"}}},
    {"empty context name keeps its text", {}, {"/v3", "/cabc", "/c"},
     {{"contextName", ""}, {"ContextNameText", "abc"}}},
    {"file read again overrides an earlier switch", {{"10.0.0.5.cfg", SecureFile}},
     {"/I10.0.0.5", "/t2000", "/Rabc"}, {{"port", "1161"}, {"readCommunity", "abc"}}},
    {"switch after the last reading survives", {{"10.0.0.5.cfg", SecureFile}},
     {"/I10.0.0.5", "/Rabc", "/t2000"}, {{"port", "2000"}, {"PortText", "2000"}}},
    {"file's version opens the SNMPv3 switches", {{"10.0.0.5.cfg", SecureFile}},
     {"/I10.0.0.5", "/Rabc", "/nbob"},
     {{"securityName", "bob"}, {"VersionText", "3"}, {"version", "3"}, {"securityModel", "3"}}},
    {"file stores codes one less", {{"10.0.0.5.cfg", SecureFile}}, {"/I10.0.0.5", "/Rabc"},
     {{"securityLevel", "3"}, {"SecurityLevelText", "3"}, {"authProtocol", "2"}, {"AuthProtocolText", "2"},
      {"privProtocol", "2"}, {"PrivProtocolText", "2"}, {"authPassword", "authpass"},
      {"AuthPasswordText", "authpass"}}},
    {"file's 0 codes keep the defaults", {{"10.0.0.5.cfg", ZeroCodesFile}}, {"/I10.0.0.5", "/Rabc"},
     {{"securityLevel", "1"}, {"SecurityLevelText", ""}, {"authProtocol", "1"}, {"AuthProtocolText", ""},
      {"privProtocol", "1"}, {"PrivProtocolText", ""}}},
    {"the /I parameter alone reads no file", {{"10.0.0.5.cfg", SecureFile}}, {"/Rabc", "/I10.0.0.5"},
     {{"port", "161"}, {"version", "0"}}},
    {"before /I the file is \".cfg\"", {{".cfg", EmptyAddressFile}}, {"/Rabc", "/I10.0.0.5"},
     {{"port", "1234"}, {"version", "1"}, {"AgentAddress", "10.0.0.5"}}},
    {"address with a slash has no file", {{"sub/10.0.0.5.cfg", SecureFile}}, {"/Isub/10.0.0.5", "/Rabc"},
     {{"port", "161"}, {"version", "0"}, {"AgentAddress", "sub/10.0.0.5"}}},
    {"address with a backslash has no file", {{"sub/10.0.0.5.cfg", SecureFile}}, {"/Isub\\10.0.0.5", "/Rabc"},
     {{"port", "161"}, {"version", "0"}}},
    {"bad number of a switch", {}, {"/vx"}, {}, true},
    {"empty number of a switch", {}, {"/v3", "/t"}, {}, true},
};

// Removing the case's files and the sub folder keeps a file written for one case from being read
// by a later one.
class CommandLine : public ::testing::TestWithParam<CommandLineCase> {
protected:
    void TearDown() override
    {
        for (const auto& [name, contents] : GetParam().files)
            std::filesystem::remove(name);
        std::filesystem::remove_all("sub");
    }
};

TEST_P(CommandLine, SettingsAfterAllParameters)
{
    const CommandLineCase& c = GetParam();
    for (const auto& [name, contents] : c.files) {
        // "10.0.0.5.cfg" has an empty parent, so "." is passed and nothing new is made.
        // "sub/10.0.0.5.cfg" makes the sub folder first.
        std::filesystem::create_directories(std::filesystem::path(name).parent_path().empty()
                                                ? "."
                                                : std::filesystem::path(name).parent_path());
        std::ofstream(name) << contents;
    }
    Outcome o;
    // An empty directory means the per-device file is looked for in the working folder, as the
    // address followed by ".cfg".
    CommandLineReader reader("", o.settings, o.device, o.scope, o.security);
    if (c.conversionError) {
        EXPECT_THROW(reader.Run(c.parameters), EConvertError);
        return;
    }
    reader.Run(c.parameters);
    for (const auto& [field, value] : c.expected)
        EXPECT_EQ(Field(o, field), value) << field;
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLine, ::testing::ValuesIn(CommandLineCases),
                         [](const auto& info) {
                             std::string name;
                             for (char ch : std::string(info.param.what))
                                 name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

// A per-device file the program cannot work with ends the start with a
// message that names the file, the key and the value, or what USM refuses.
TEST(PerDeviceFile, BadSettingsEndTheStartWithTheirMessage)
{
    const std::string v3 = "Version=3\nSecurityModel=3\nSecurityName=admin\n";
    // Level 2 with both protocols 1 in the file, the base for the two pass phrase length cases.
    const std::string authPriv = v3 + "SecurityLevel=2\nAuthProtocol=1\nPrivProtocol=1\n";
    struct Case {
        std::string settings;  // the keys of the file after [Program Information]
        std::string message;   // after the quoted path of the file, where it names one
    };
    // The missing-key cases each supply all keys before the one named, which shows the order of
    // the checks: AgentPort, Version, SecurityModel, SecurityLevel, AuthProtocol, then
    // PrivProtocol. The range cases use the file's own values: level 0 to 2, AuthProtocol 0 to 2,
    // PrivProtocol 0 to 1. The USM messages give the code one more, so a file level of 1 appears
    // as level 2.
    const Case cases[] = {
        {"Version=1\nSecurityModel=1\n", ": AgentPort is missing or empty"},
        {"AgentPort=161\nSecurityModel=1\n", ": Version is missing or empty"},
        {"AgentPort=161\nVersion=1\n", ": SecurityModel is missing or empty"},
        {"AgentPort=161\nVersion=1\nSecurityModel=1\n", ": SecurityLevel is missing or empty"},
        {"AgentPort=161\nVersion=1\nSecurityModel=1\nSecurityLevel=0\n", ": AuthProtocol is missing or empty"},
        {"AgentPort=161\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\n",
         ": PrivProtocol is missing or empty"},
        {"AgentPort=16x\n", ": AgentPort \"16x\" is not a valid integer value"},
        {"AgentPort=70000\n", ": AgentPort 70000 is outside 1 to 65535"},
        {"AgentPort=-5\n", ": AgentPort -5 is outside 1 to 65535"},
        {"AgentPort=0\n", ": AgentPort 0 is outside 1 to 65535"},
        {"AgentPort=161\n" + v3 + "SecurityLevel=5\n", ": SecurityLevel 5 is outside 0 to 2"},
        {"AgentPort=161\n" + v3 + "SecurityLevel=1\nAuthProtocol=3\n", ": AuthProtocol 3 is outside 0 to 2"},
        {"AgentPort=161\n" + v3 + "SecurityLevel=1\nAuthProtocol=0\nPrivProtocol=-1\n",
         ": PrivProtocol -1 is outside 0 to 1"},
        {"AgentPort=161\n" + authPriv + "AuthPassword=short\nPrivPassword=privpass\n",
         "SNMPv3 authentication pass phrase shorter than the 8 characters USM needs"},
        {"AgentPort=161\n" + authPriv + "AuthPassword=authpass\nPrivPassword=1234567\n",
         "SNMPv3 privacy pass phrase shorter than the 8 characters USM needs"},
        {"AgentPort=161\n" + v3 + "SecurityLevel=1\nAuthProtocol=0\nPrivProtocol=0\nAuthPassword=authpass\n",
         "SNMPv3 security level 2 needs authentication protocol 2 (HMAC-MD5) or 3 (HMAC-SHA), not 1"},
        {"AgentPort=161\n" + v3 + "SecurityLevel=2\nAuthProtocol=1\nPrivProtocol=0\nAuthPassword=authpass\n",
         "SNMPv3 security level 3 needs privacy protocol 2 (DES), not 1"},
    };
    // The expected quoted path lies under kvxtest::tempDir(), which the test takes to be the
    // working folder the relative file is written into.
    const std::string path = kvxtest::tempDir() + "/10.0.0.5.cfg";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        std::ofstream("10.0.0.5.cfg") << "[Program Information]\n" << c.settings;
        Outcome o;
        // The text stays when neither step throws, so a case that should have failed shows
        // "(accepted)" in its failure.
        std::string message = "(accepted)";
        try {
            CommandLineReader("", o.settings, o.device, o.scope, o.security).Run({"/I10.0.0.5", "/Rabc"});
            // This runs only after Run succeeded. The pass phrase and protocol cases pass the file
            // checks and are refused here.
            CheckSnmpV3Security(o.security);
        } catch (const EBadSettings& error) {
            message = error.Message;
        }
        // A message starting with ':' follows the quoted path, giving for example
        // "\"<tempDir>/10.0.0.5.cfg\": AgentPort is missing or empty". The USM messages are
        // compared as they stand.
        EXPECT_EQ(message, c.message[0] == ':' ? "\"" + path + "\"" + c.message : c.message);
    }
    std::filesystem::remove("10.0.0.5.cfg");
}

// The level on the command line counts the same; level 1 needs no keys.
TEST(PerDeviceFile, SnmpV3SettingsAreCheckedAsTheSessionUsesThem)
{
    QvSNMPSecurity security{3, "public", "private", 3, 0, "admin", "authpass", "privpass", 2, 2};
    // Each later step changes only a few fields of the state before it.
    EXPECT_THROW(CheckSnmpV3Security(security), EBadSettings);
    security.securityLevel = 1;
    security.authProtocol = 0;
    security.authPassword = "";
    // Level 1 with auth protocol 0 and an empty pass phrase is accepted.
    EXPECT_NO_THROW(CheckSnmpV3Security(security));
    security.securityLevel = 3;
    security.authProtocol = 3;
    security.authPassword = "authpass";
    EXPECT_NO_THROW(CheckSnmpV3Security(security));
    security.version = 1;
    security.securityLevel = 0;
    // With version 1, even level 0 is accepted.
    EXPECT_NO_THROW(CheckSnmpV3Security(security));
}

TEST(PerDeviceFile, PathJoinsDirectoryAddressAndSuffix)
{
    // The directory, the address and ".cfg" are joined as they stand, without resolving "..". An
    // empty address gives ".cfg". An address containing a slash or a backslash gives "", the case
    // where no file is read.
    EXPECT_EQ(PerDeviceFilePath("", "10.0.0.5"), "10.0.0.5.cfg");
    EXPECT_EQ(PerDeviceFilePath("D:\\Suite\\bin\\..\\Conf\\MBF\\", "10.0.0.5"),
              "D:\\Suite\\bin\\..\\Conf\\MBF\\10.0.0.5.cfg");
    EXPECT_EQ(PerDeviceFilePath("..\\Conf\\MBF\\", ""), "..\\Conf\\MBF\\.cfg");
    EXPECT_EQ(PerDeviceFilePath("", "..\\..\\etc\\x"), "");
    EXPECT_EQ(PerDeviceFilePath("", "/etc/x"), "");
}

TEST(HelpPath, BaseDropsTheLastTwelveCharacters)
{
    // "kvx2000r.hlp" is exactly 12 characters, so only the directory part remains. A name of
    // exactly 12 characters and an empty string both give "".
    EXPECT_EQ(HelpPathBase("D:\\Modules\\kvx2000r.hlp"), "D:\\Modules\\");
    EXPECT_EQ(HelpPathBase("kvx2000r.hlp"), "");
    EXPECT_EQ(HelpPathBase(""), "");
}

// The registry file of this test program, written by hand.
class RegistryKeys : public ::testing::Test {
protected:
    // Removing the file after each test keeps keys written in one test out of the next. The first
    // check of PerDeviceDirectoryFromTheSuiteKeys relies on no file being there.
    void TearDown() override { std::filesystem::remove(platform::RegistryFilePath()); }
    static void Write(const std::string& text) { std::ofstream(platform::RegistryFilePath()) << text; }
};

TEST_F(RegistryKeys, HelpPathKeyIsCreatedWhenMissing)
{
    bool opened = false;
    // A missing key still counts as opened and gives an empty path. The key is created, so OpenKey
    // with creation turned off finds it afterwards.
    EXPECT_EQ(ReadHelpPath(opened), "");
    EXPECT_TRUE(opened);
    platform::Registry registry;
    EXPECT_TRUE(registry.OpenKey("\\SOFTWARE\\Torvale\\Modules\\HelpPath", false));
}

TEST_F(RegistryKeys, HelpPathValueIsRead)
{
    Write("[\\SOFTWARE\\Torvale\\Modules\\HelpPath]\n1.3.6.1.4.1.32473.11.70.8=D:\\Modules\\kvx2000r.hlp\n");
    bool opened = false;
    EXPECT_EQ(ReadHelpPath(opened), "D:\\Modules\\kvx2000r.hlp");
    EXPECT_TRUE(opened);
}

TEST_F(RegistryKeys, PerDeviceDirectoryFromTheSuiteKeys)
{
    // No suite keys at all give an empty directory.
    EXPECT_EQ(PerDeviceDirectory(), "");

    Write("[\\SOFTWARE\\Torvale\\Meridash5.1\\ExePath]\nPath=D:\\Suite\\bin\\\n");
    // The ExePath value gets "..\\Conf\\MBF\\" appended as text.
    EXPECT_EQ(PerDeviceDirectory(), "D:\\Suite\\bin\\..\\Conf\\MBF\\");

    Write("[\\SOFTWARE\\Torvale\\Meridash5.1\\ExePath]\n");
    // An ExePath key without a Path value gives the relative "..\\Conf\\MBF\\".
    EXPECT_EQ(PerDeviceDirectory(), "..\\Conf\\MBF\\");

    Write("[\\SOFTWARE\\Torvale\\Meridash5.1\\ExePath]\nPath=D:\\Suite\\bin\\\n"
          "[\\SOFTWARE\\Torvale\\Meridash5.1\\MibFile]\nPath=E:\\Devices\\\n");
    // A MibFile Path is used as it stands and takes precedence over ExePath.
    EXPECT_EQ(PerDeviceDirectory(), "E:\\Devices\\");
}

TEST_F(RegistryKeys, PerDeviceFileFoundThroughTheDirectory)
{
    // The directory keeps its Windows form; the host path maps it.
    std::filesystem::create_directories("suite/Conf/MBF");
    std::filesystem::create_directories("suite/bin");
    std::ofstream("suite/Conf/MBF/10.0.0.5.cfg") << EmptyAddressFile;
    // The directory is in Windows form, tempDir + "\\suite\\bin\\..\\Conf\\MBF\\". The file sits
    // at suite/Conf/MBF, so reading port 1234 shows that the backslashes and the ".." were mapped
    // to the host path.
    Write("[\\SOFTWARE\\Torvale\\Meridash5.1\\ExePath]\nPath=" + kvxtest::tempDir() + "\\suite\\bin\\\n");

    Outcome o;
    // An empty "/R" still counts as a parameter after "/I", so the file is read again once the
    // address is known.
    CommandLineReader(PerDeviceDirectory(), o.settings, o.device, o.scope, o.security).Run({"/I10.0.0.5", "/R"});
    EXPECT_EQ(o.device.port, 1234);
    std::filesystem::remove_all("suite");
}

}  // namespace
