#pragma once
// The command line of the management suite's MIB browser programs.
//
// The program is started with one argument per part of the command line
// (never through a shell), so a community or password with a blank stays
// one argument and nothing in a setting can add a command.
#include <string>
#include <vector>

struct MibBrowserSettings {
    std::string agentAddress;
    std::string readCommunity;
    std::string writeCommunity;
    std::string version;  // the per-device file's "Version": "3" picks the SNMPv3 form
    std::string port;
    std::string contextEngineID;
    std::string securityModel;
    std::string securityName;
    std::string securityLevel;
    std::string authProtocol;
    std::string privProtocol;
    std::string authPassword;
    std::string privPassword;
    std::string contextName;
};

// The program of a page ("/TRmon_History" -> "Rmon"): from its third
// character up to its first "_"; empty when it has no "_".
std::string MibBrowserProgram(const std::string& page);
// The parts after the program name, each value appended unchanged.
std::vector<std::string> MibBrowserArguments(const MibBrowserSettings& settings, const std::string& page);
// Program and parts joined by single blanks (the text form of the command).
std::string MibBrowserCommandLine(const MibBrowserSettings& settings, const std::string& page);
// Starts the program found by name (program folder, then PATH); false when
// it could not be started.
bool StartMibBrowser(const MibBrowserSettings& settings, const std::string& page);
