#pragma once
// Where the program learns its switch and credentials at start: the command
// line, the per-device settings file that the management suite keeps for
// each switch, and the registry keys of the suite. Nothing here is written
// back.
#include <string>
#include <vector>

#include "vcl/SysUtils.h"

struct QvSNMPDevice;
struct QvSNMPScope;
struct QvSNMPSecurity;

// Raised after "No parameter input" was shown: the start ends quietly.
class EStartupEnded : public Exception {
public:
    using Exception::Exception;
};

// Settings the program cannot work with: a per-device file with a key
// missing or out of range, or SNMPv3 credentials that USM refuses. The
// message says which file, key and value, or what is wrong.
class EBadSettings : public Exception {
public:
    using Exception::Exception;
};

// The program's parameters, first to last (the entry point fills them).
extern std::vector<std::string> StartupParameters;

// The agent address and the texts passed on to the MIB browser.
struct StartupSettings {
    std::string AgentAddress;
    std::string ReadCommunityText;
    std::string WriteCommunityText;
    std::string PortText;
    std::string VersionText;
    std::string SecurityNameText;
    std::string AuthPasswordText;
    std::string PrivPasswordText;
    std::string AuthProtocolText;
    std::string PrivProtocolText;
    std::string ContextEngineIDText;
    std::string SecurityLevelText;
    std::string ContextNameText;
    std::string SecurityModelText;
};

// Applies the command line to the session defaults and the texts. Before
// every parameter but an "/I" one the per-device file of the address known
// at that moment is read again, so its values override earlier switches.
// A bad number of a switch raises EConvertError; a per-device file with a
// key missing, not a number or out of range raises EBadSettings.
class CommandLineReader {
public:
    CommandLineReader(std::string deviceDirectory, StartupSettings& settings, QvSNMPDevice& device,
                      QvSNMPScope& scope, QvSNMPSecurity& security);

    void Run(const std::vector<std::string>& parameters);
    void ApplyParameter(const std::string& parameter);
    void ReadPerDeviceFile();

private:
    void ApplySwitch(char letter, const std::string& value);

    std::string directory;
    StartupSettings& settings;
    QvSNMPDevice& device;
    QvSNMPScope& scope;
    QvSNMPSecurity& security;
};

// SNMPv3 settings as the session will use them (version 3 only): a level
// of 1 to 3, the protocols that level needs, and pass phrases of at least
// the 8 characters USM needs. Raises EBadSettings saying what is wrong.
void CheckSnmpV3Security(const QvSNMPSecurity& security);

// The per-device file of an address: directory + address + ".cfg" (Windows
// form). Empty when the address holds a path separator, which would leave
// the directory.
std::string PerDeviceFilePath(const std::string& directory, const std::string& address);

// The help-path value less its file name (last 12 characters).
std::string HelpPathBase(const std::string& helpPath);

// Opens the help-path key (created when missing) and reads its value;
// keyOpened tells whether the fixed menu profile applies. Errors are ignored.
std::string ReadHelpPath(bool& keyOpened);

// The suite's per-device directory: ExePath's "Path" + "..\Conf\MBF\",
// replaced by MibFile's "Path" when that key opens.
std::string PerDeviceDirectory();

// The seven message files under base, in their order.
void LoadMessageFiles(const std::string& base);
