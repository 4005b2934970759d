/*
 * Turns the command line, a per-device INI file and registry values into the SNMP session's
 * device, scope and security settings, and mirrors each applied value into a StartupSettings text.
 * CommandLineReader::Run feeds the parameters in order to ApplyParameter. ApplyParameter handles
 * "/I" on its own, but before matching any other switch it rereads the per-device file of the
 * current AgentAddress, so file values and switches overwrite each other parameter by parameter.
 * CheckSnmpV3Security judges a finished QvSNMPSecurity and rejects SNMPv3 combinations that USM
 * refuses. The remaining free functions find the per-device directory and the help path in the
 * registry and load the message tables found under a base path.
 */
#include "app/StartUp.h"

#include <climits>
#include <cstdint>
#include <filesystem>
#include <utility>

#include "platform/Paths.h"
#include "platform/Registry.h"
#include "snmp/MessageTables.h"
#include "snmp/QvSNMPSession.h"
#include "snmplib/SnmpV3.h"

std::vector<std::string> StartupParameters;

namespace {

const char* const HelpPathKey = "\\SOFTWARE\\Torvale\\Modules\\HelpPath";
// Used only as the name of the value that ReadHelpPath reads under HelpPathKey, and passed to
// ReadString unchanged.
const char* const HelpPathValue = "1.3.6.1.4.1.32473.11.70.8";
// PerDeviceDirectory reads "Path" under ExePathKey and then under MibFileKey; when both open, the
// second one's path replaces the first.
const char* const ExePathKey = "\\SOFTWARE\\Torvale\\Meridash5.1\\ExePath";
const char* const MibFileKey = "\\SOFTWARE\\Torvale\\Meridash5.1\\MibFile";
// Appended to ExePath's "Path" as it stands; its trailing backslash lets PerDeviceFilePath add the
// address without a separator of its own.
const char* const DeviceFolderFromExe = "..\\Conf\\MBF\\";
// Every key of the per-device file is read from this one INI section.
const char* const DeviceSection = "Program Information";
constexpr std::size_t HelpFileNameLength = 12;

// Switches in the order they are tested; the second group only for SNMPv3.
const char CommonSwitches[] = {'R', 'W', 'v'};
// Within each group the first letter found wins, so a parameter holding both "/t" and "/c" applies
// only "/t". Letters are case-sensitive, so "/A" and "/a", and "/P" and "/p", are different
// switches.
const char V3Switches[] = {'t', 'c', 'd', 'm', 'l', 'n', 'A', 'P', 'a', 'p'};

// Finds "/" + letter in the parameter; the value is the rest after it.
bool FindSwitch(const std::string& parameter, char letter, std::string& value)
{
    // The match may start anywhere in the parameter: "x/R" also finds "/R", at offset 1.
    const std::string sw{'/', letter};
    const auto at = parameter.find(sw);
    if (at == std::string::npos)
        return false;
    // The value is empty when the switch ends the parameter, as in "/c"; several cases of
    // ApplySwitch treat empty text specially.
    value = parameter.substr(at + sw.size());
    return true;
}

std::uint16_t PortOf(const std::string& text)
{
    // StrToInt throws EConvertError on text that is no number. The cast keeps only the low 16
    // bits, so 65536 + 161 arrives as port 161.
    return static_cast<std::uint16_t>(StrToInt(text));
}

// The security levels of the SNMP library.
constexpr int NoAuthNoPriv = 1;
// Level 2 (authNoPriv) lies between these two and has no constant: CheckSnmpV3Security tests the
// two ends and names level 3 only.
constexpr int AuthPriv = 3;

// USM derives no key from a shorter pass phrase.
constexpr std::size_t MinPassPhraseLength = 8;

// The numbers of the per-device file, each read with its key's bounds.
struct FileNumber {
    // key is the INI key name; lowest and highest are inclusive bounds that readNumber tests on
    // the 64-bit parsed value before narrowing it to int.
    const char* key;
    std::int64_t lowest;
    std::int64_t highest;
};
// The 1 to 65535 bounds let the port's cast to uint16 keep the value exactly.
constexpr FileNumber AgentPortKey{"AgentPort", 1, 65535};
// These bounds only guarantee that readNumber's cast to int keeps the value; the version is then
// narrowed again, to uint8.
constexpr FileNumber VersionKey{"Version", INT32_MIN, INT32_MAX};
constexpr FileNumber SecurityModelKey{"SecurityModel", INT32_MIN, INT32_MAX};
// Stored one less than their codes.
constexpr FileNumber SecurityLevelKey{"SecurityLevel", 0, 2};
// After readCode adds one, AuthProtocol 1 or 2 in the file becomes code 2 or 3, and PrivProtocol 1
// becomes 2, the codes CheckSnmpV3Security accepts; a 0 is skipped and leaves the code as it was.
constexpr FileNumber AuthProtocolKey{"AuthProtocol", 0, 2};
constexpr FileNumber PrivProtocolKey{"PrivProtocol", 0, 1};

struct MessageFile {
    // Holds the address of a global table pointer, so one array can name all seven tables;
    // LoadMessageFiles passes *table, the pointer variable, to LoadMessageTable.
    const MessageTable** table;
    const char* name;
};

}  // namespace

// Only references to the caller's settings and session structs are kept, so those objects must
// outlive the reader; deviceDirectory is taken by value and moved in.
CommandLineReader::CommandLineReader(std::string deviceDirectory, StartupSettings& settings, QvSNMPDevice& device,
                                     QvSNMPScope& scope, QvSNMPSecurity& security)
    : directory(std::move(deviceDirectory)), settings(settings), device(device), scope(scope), security(security)
{
}

void CommandLineReader::Run(const std::vector<std::string>& parameters)
{
    for (const std::string& parameter : parameters)
        ApplyParameter(parameter);
}

void CommandLineReader::ApplyParameter(const std::string& parameter)
{
    std::string value;
    // "/I" is tested before the file is read, so it changes which per-device file the following
    // parameters read. A parameter holding "/I" applies nothing else.
    if (FindSwitch(parameter, 'I', value)) {
        ApplySwitch('I', value);
        return;
    }
    // Runs even for a parameter that holds no known switch. When the file throws EBadSettings,
    // this parameter's switch is never applied.
    ReadPerDeviceFile();
    for (char letter : CommonSwitches) {
        if (FindSwitch(parameter, letter, value)) {
            ApplySwitch(letter, value);
            return;
        }
    }
    // VersionText is set only from the file, and "/v" sets only security.version, so either source
    // saying 3 opens the SNMPv3 switches. Without that, those switches are ignored and no error is
    // raised.
    if (settings.VersionText != "3" && security.version != 3)
        return;
    for (char letter : V3Switches) {
        if (FindSwitch(parameter, letter, value)) {
            ApplySwitch(letter, value);
            return;
        }
    }
}

void CommandLineReader::ApplySwitch(char letter, const std::string& value)
{
    switch (letter) {
    case 'I':
        settings.AgentAddress = value;
        device.host = value;
        break;
    case 'R':
        // The text is assigned first, and the same string is then copied into the session field.
        security.readCommunity = settings.ReadCommunityText = value;
        break;
    case 'W':
        security.writeCommunity = settings.WriteCommunityText = value;
        break;
    case 'v':
        // Only the session field changes, keeping the low 8 bits of the number; VersionText stays
        // as the file left it.
        security.version = static_cast<std::uint8_t>(StrToInt(value));
        break;
    case 't':
        device.port = PortOf(value);
        // PortText is formatted from the narrowed port, so the text matches the port actually
        // used.
        settings.PortText = IntToStr(device.port);
        break;
    case 'c':
        scope.contextName = value;
        // An empty "/c" clears the session's context name but keeps the earlier text.
        if (!value.empty())
            settings.ContextNameText = value;
        break;
    case 'd':
        scope.contextEngineID = settings.ContextEngineIDText = value;
        break;
    case 'm':
        security.securityModel = StrToInt(value);
        // The text is rebuilt from the parsed number, so "/m03" yields "3".
        settings.SecurityModelText = IntToStr(security.securityModel);
        break;
    case 'l':
        security.securityLevel = StrToInt(value);
        // Level 0 is stored in the session but leaves the text untouched; for version 3,
        // CheckSnmpV3Security then refuses it.
        if (security.securityLevel != 0)
            settings.SecurityLevelText = IntToStr(security.securityLevel);
        break;
    case 'n':
        security.securityName = settings.SecurityNameText = value;
        break;
    case 'A':
        security.authPassword = value;
        // An empty value clears the session's password but keeps the earlier text; "/P" below
        // works the same way.
        if (!value.empty())
            settings.AuthPasswordText = value;
        break;
    case 'P':
        security.privPassword = value;
        if (!value.empty())
            settings.PrivPasswordText = value;
        break;
    case 'a':
        security.authProtocol = StrToInt(value);
        // A code of 0 updates only the session, as the level does; "/p" below works the same way.
        if (security.authProtocol != 0)
            settings.AuthProtocolText = IntToStr(security.authProtocol);
        break;
    case 'p':
        security.privProtocol = StrToInt(value);
        if (security.privProtocol != 0)
            settings.PrivProtocolText = IntToStr(security.privProtocol);
        break;
    }
}

void CommandLineReader::ReadPerDeviceFile()
{
    // The address known at this moment picks the file, so an "/I" in an earlier parameter decides
    // it; an address holding a path separator yields "" and nothing is read.
    const std::string path = PerDeviceFilePath(directory, settings.AgentAddress);
    if (path.empty())
        return;
    const std::string hostPath = platform::HostPath(path);
    std::error_code error;
    // With the error_code overload, a missing or unreadable path counts as "no file": the method
    // returns and every current value is kept.
    if (!std::filesystem::is_regular_file(hostPath, error))
        return;

    QvIni ini(hostPath);
    // A key that the file lacks reads as an empty string.
    const auto read = [&](const char* key) { return ini.ReadString(DeviceSection, key, ""); };
    // A number the file lacks or holds out of its key's bounds ends the
    // start with the file, the key and the value named.
    const auto readNumber = [&](const FileNumber& number) {
        const std::string text = read(number.key);
        // The error_code overload of absolute returns an empty path instead of throwing, so the
        // message can still be built.
        const std::string where = "\"" + std::filesystem::absolute(hostPath, error).string() + "\": " + number.key;
        if (text.empty())
            throw EBadSettings(where + " is missing or empty");
        std::int64_t value = 0;
        if (!TryStrToInt64(text, value))
            throw EBadSettings(where + " \"" + text + "\" is not a valid integer value");
        if (value < number.lowest || value > number.highest)
            throw EBadSettings(where + " " + text + " is outside " + IntToStr(number.lowest) + " to " +
                               IntToStr(number.highest));
        // Every FileNumber's bounds lie within int32, so this cast keeps the value.
        return static_cast<int>(value);
    };
    // The file keeps the level and the protocols one less than their codes;
    // "0" there leaves the default in force.
    const auto readCode = [&](const FileNumber& number, int& code, std::string& text) {
        // Only the exact text "0" is skipped; a missing key reads as "" and reaches readNumber,
        // which throws. Example: SecurityLevel "2" gives code 3 and the text "3".
        if (read(number.key) == "0")
            return;
        code = readNumber(number) + 1;
        text = IntToStr(code);
    };

    // The keys are read in this fixed order and the first bad number throws, so fields set before
    // it keep their new values and later ones keep the old.
    device.port = static_cast<std::uint16_t>(readNumber(AgentPortKey));
    settings.PortText = IntToStr(device.port);

    // The raw text is stored before readNumber checks it, so VersionText changes even when that
    // check throws; ApplyParameter compares this text with "3".
    settings.VersionText = read(VersionKey.key);
    security.version = static_cast<std::uint8_t>(readNumber(VersionKey));

    // An empty ContextName keeps the earlier context, whereas ContextEngineID and SecurityName
    // below are overwritten even with empty text.
    if (std::string name = read("ContextName"); !name.empty())
        scope.contextName = settings.ContextNameText = name;
    scope.contextEngineID = settings.ContextEngineIDText = read("ContextEngineID");

    security.securityModel = readNumber(SecurityModelKey);
    settings.SecurityModelText = IntToStr(security.securityModel);

    readCode(SecurityLevelKey, security.securityLevel, settings.SecurityLevelText);
    security.securityName = settings.SecurityNameText = read("SecurityName");
    readCode(AuthProtocolKey, security.authProtocol, settings.AuthProtocolText);
    readCode(PrivProtocolKey, security.privProtocol, settings.PrivProtocolText);

    // Empty passwords in the file leave the ones set by earlier switches.
    if (std::string password = read("AuthPassword"); !password.empty())
        security.authPassword = settings.AuthPasswordText = password;
    if (std::string password = read("PrivPassword"); !password.empty())
        security.privPassword = settings.PrivPasswordText = password;
}

void CheckSnmpV3Security(const QvSNMPSecurity& security)
{
    // Other versions pass without any check.
    if (security.version != 3)
        return;
    const int level = security.securityLevel;
    if (level < NoAuthNoPriv || level > AuthPriv)
        throw EBadSettings("SNMPv3 security level " + IntToStr(level) +
                           " is none of 1 (noAuthNoPriv), 2 (authNoPriv) and 3 (authPriv)");
    // noAuthNoPriv needs no protocols and no pass phrases.
    if (level == NoAuthNoPriv)
        return;
    // Example: level 2 with authentication protocol 1 throws here. Level 2 never reaches the
    // privacy check below.
    if (security.authProtocol != SnmpAuthProtocol::HmacMd5 && security.authProtocol != SnmpAuthProtocol::HmacSha)
        throw EBadSettings("SNMPv3 security level " + IntToStr(level) +
                           " needs authentication protocol 2 (HMAC-MD5) or 3 (HMAC-SHA), not " +
                           IntToStr(security.authProtocol));
    if (level == AuthPriv && security.privProtocol != SnmpPrivProtocol::Des)
        throw EBadSettings("SNMPv3 security level 3 needs privacy protocol 2 (DES), not " +
                           IntToStr(security.privProtocol));
    // size() counts bytes, so the minimum is 8 bytes of the string.
    const auto checkLength = [](const std::string& passPhrase, const char* use) {
        if (passPhrase.size() < MinPassPhraseLength)
            throw EBadSettings(std::string("SNMPv3 ") + use + " pass phrase shorter than the 8 characters USM needs");
    };
    checkLength(security.authPassword, "authentication");
    if (level == AuthPriv)
        checkLength(security.privPassword, "privacy");
}

// Both kinds of path separator are refused, so an address such as "..\x" cannot point outside the
// directory. The directory is joined without adding a separator.
std::string PerDeviceFilePath(const std::string& directory, const std::string& address)
{
    if (address.find_first_of("/\\") != std::string::npos)
        return "";
    return directory + address + ".cfg";
}

std::string HelpPathBase(const std::string& helpPath)
{
    // Example: "X:\docs\helpfile.chm" is 20 characters long and yields "X:\docs\"; a path of 12
    // characters or fewer yields "".
    if (helpPath.size() <= HelpFileNameLength)
        return "";
    return helpPath.substr(0, helpPath.size() - HelpFileNameLength);
}

std::string ReadHelpPath(bool& keyOpened)
{
    // Cleared first, so it is false when OpenKey fails or throws. If ReadString throws after the
    // key has opened, keyOpened stays true and the returned text is empty.
    keyOpened = false;
    std::string text;
    try {
        platform::Registry registry;
        if (registry.OpenKey(HelpPathKey, true)) {
            keyOpened = true;
            text = registry.ReadString(HelpPathValue);
        }
    } catch (...) {
        // The help path only adds the message files and the menu profile.
    }
    return text;
}

std::string PerDeviceDirectory()
{
    std::string directory;
    platform::Registry registry;
    if (registry.OpenKey(ExePathKey, false)) {
        // The first key is closed before the same Registry object opens the second.
        directory = registry.ReadString("Path") + DeviceFolderFromExe;
        registry.CloseKey();
    }
    if (registry.OpenKey(MibFileKey, false))
        directory = registry.ReadString("Path");
    // Empty when neither key opens.
    return directory;
}

void LoadMessageFiles(const std::string& base)
{
    // Names are appended to base without a separator, so base must end in one; the tables load in
    // this order.
    const MessageFile files[] = {
        {&CommonMessages, "errmsg\\common.err"},
        {&SnmpMessages, "errmsg\\snmp.err"},
        {&SnmpV3Messages, "errmsg\\snmpv3.err"},
        {&SnmpUsmMessages, "errmsg\\snmpusm.err"},
        {&SnmpClassMessages, "errmsg\\snmpclass.err"},
        {&QvSnmpMessages, "errmsg\\qvsnmp.err"},
        {&StatusTemplates, "errmsg\\snmp.msg"},
    };
    for (const MessageFile& file : files)
        LoadMessageTable(*file.table, base + file.name);
}
