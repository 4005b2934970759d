#include "app/StartUp.h"

#include <cstdint>
#include <filesystem>
#include <utility>

#include "platform/Paths.h"
#include "platform/Registry.h"
#include "snmp/MessageTables.h"
#include "snmp/QvSNMPSession.h"

std::vector<std::string> StartupParameters;

namespace {

const char* const HelpPathKey = "\\SOFTWARE\\Torvale\\Modules\\HelpPath";
const char* const HelpPathValue = "1.3.6.1.4.1.32473.11.70.8";
const char* const ExePathKey = "\\SOFTWARE\\Torvale\\Meridash5.1\\ExePath";
const char* const MibFileKey = "\\SOFTWARE\\Torvale\\Meridash5.1\\MibFile";
const char* const DeviceFolderFromExe = "..\\Conf\\MBF\\";
const char* const DeviceSection = "Program Information";
constexpr std::size_t HelpFileNameLength = 12;

// Switches in the order they are tested; the second group only for SNMPv3.
const char CommonSwitches[] = {'R', 'W', 'v'};
const char V3Switches[] = {'t', 'c', 'd', 'm', 'l', 'n', 'A', 'P', 'a', 'p'};

// Finds "/" + letter in the parameter; the value is the rest after it.
bool FindSwitch(const std::string& parameter, char letter, std::string& value)
{
    const std::string sw{'/', letter};
    const auto at = parameter.find(sw);
    if (at == std::string::npos)
        return false;
    value = parameter.substr(at + sw.size());
    return true;
}

std::uint16_t PortOf(const std::string& text)
{
    return static_cast<std::uint16_t>(StrToInt(text));
}

struct MessageFile {
    const MessageTable** table;
    const char* name;
};

}  // namespace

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
    if (FindSwitch(parameter, 'I', value)) {
        ApplySwitch('I', value);
        return;
    }
    ReadPerDeviceFile();
    for (char letter : CommonSwitches) {
        if (FindSwitch(parameter, letter, value)) {
            ApplySwitch(letter, value);
            return;
        }
    }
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
        security.readCommunity = settings.ReadCommunityText = value;
        break;
    case 'W':
        security.writeCommunity = settings.WriteCommunityText = value;
        break;
    case 'v':
        security.version = static_cast<std::uint8_t>(StrToInt(value));
        break;
    case 't':
        device.port = PortOf(value);
        settings.PortText = IntToStr(device.port);
        break;
    case 'c':
        scope.contextName = value;
        if (!value.empty())
            settings.ContextNameText = value;
        break;
    case 'd':
        scope.contextEngineID = settings.ContextEngineIDText = value;
        break;
    case 'm':
        security.securityModel = StrToInt(value);
        settings.SecurityModelText = IntToStr(security.securityModel);
        break;
    case 'l':
        security.securityLevel = StrToInt(value);
        if (security.securityLevel != 0)
            settings.SecurityLevelText = IntToStr(security.securityLevel);
        break;
    case 'n':
        security.securityName = settings.SecurityNameText = value;
        break;
    case 'A':
        security.authPassword = value;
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
    const std::string path = PerDeviceFilePath(directory, settings.AgentAddress);
    if (path.empty())
        return;
    const std::string hostPath = platform::HostPath(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(hostPath, error))
        return;

    QvIni ini(hostPath);
    const auto read = [&](const char* key) { return ini.ReadString(DeviceSection, key, ""); };
    // The file keeps the level and the protocols one less than their codes;
    // "0" there leaves the default in force.
    const auto readCode = [&](const char* key, int& code, std::string& text) {
        const std::string stored = read(key);
        if (stored == "0")
            return;
        code = StrToInt(stored) + 1;
        text = IntToStr(code);
    };

    device.port = PortOf(read("AgentPort"));
    settings.PortText = IntToStr(device.port);

    settings.VersionText = read("Version");
    security.version = static_cast<std::uint8_t>(StrToInt(settings.VersionText));

    if (std::string name = read("ContextName"); !name.empty())
        scope.contextName = settings.ContextNameText = name;
    scope.contextEngineID = settings.ContextEngineIDText = read("ContextEngineID");

    security.securityModel = StrToInt(read("SecurityModel"));
    settings.SecurityModelText = IntToStr(security.securityModel);

    readCode("SecurityLevel", security.securityLevel, settings.SecurityLevelText);
    security.securityName = settings.SecurityNameText = read("SecurityName");
    readCode("AuthProtocol", security.authProtocol, settings.AuthProtocolText);
    readCode("PrivProtocol", security.privProtocol, settings.PrivProtocolText);

    if (std::string password = read("AuthPassword"); !password.empty())
        security.authPassword = settings.AuthPasswordText = password;
    if (std::string password = read("PrivPassword"); !password.empty())
        security.privPassword = settings.PrivPasswordText = password;
}

std::string PerDeviceFilePath(const std::string& directory, const std::string& address)
{
    if (address.find_first_of("/\\") != std::string::npos)
        return "";
    return directory + address + ".cfg";
}

std::string HelpPathBase(const std::string& helpPath)
{
    if (helpPath.size() <= HelpFileNameLength)
        return "";
    return helpPath.substr(0, helpPath.size() - HelpFileNameLength);
}

std::string ReadHelpPath(bool& keyOpened)
{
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
        directory = registry.ReadString("Path") + DeviceFolderFromExe;
        registry.CloseKey();
    }
    if (registry.OpenKey(MibFileKey, false))
        directory = registry.ReadString("Path");
    return directory;
}

void LoadMessageFiles(const std::string& base)
{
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
