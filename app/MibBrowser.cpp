// The MIB browser's command line, started without a shell.
#include "app/MibBrowser.h"

#include "platform/Process.h"

std::string MibBrowserProgram(const std::string& page) {
    const std::size_t underscore = page.find('_');
    // A page without "_" gives an empty program.
    if (underscore == std::string::npos || page.size() < 2) return "";
    // For example, "/TRmon_History" has "_" at 6, so substr(2, 4) gives "Rmon". A "_" at position
    // 2 or earlier gives length 0 and so an empty name.
    return page.substr(2, underscore > 2 ? underscore - 2 : 0);
}

std::vector<std::string> MibBrowserArguments(const MibBrowserSettings& s, const std::string& page) {
    std::vector<std::string> args{"/I" + s.agentAddress};
    // Only exactly "3" selects the v3 parts, and then no communities are passed. Every other
    // version passes only the two communities. Each part is its switch directly followed by the
    // value, such as "/t" and the port text.
    if (s.version == "3") {
        const std::pair<const char*, const std::string*> parts[] = {
            {"/t", &s.port},          {"/v", &s.version},        {"/d", &s.contextEngineID},
            {"/m", &s.securityModel}, {"/n", &s.securityName},   {"/l", &s.securityLevel},
            {"/a", &s.authProtocol},  {"/p", &s.privProtocol},   {"/A", &s.authPassword},
            {"/P", &s.privPassword},  {"/c", &s.contextName},
        };
        for (const auto& [switchText, value] : parts) args.push_back(switchText + *value);
    } else {
        args.push_back("/R" + s.readCommunity);
        args.push_back("/W" + s.writeCommunity);
    }
    args.push_back(page);
    return args;
}

std::string MibBrowserCommandLine(const MibBrowserSettings& settings, const std::string& page) {
    std::string line = MibBrowserProgram(page);
    // The program comes first even when it is empty, so the line then starts with a blank.
    for (const std::string& part : MibBrowserArguments(settings, page)) line += " " + part;
    return line;
}

bool StartMibBrowser(const MibBrowserSettings& settings, const std::string& page) {
    const std::string program = MibBrowserProgram(page);
    if (program.empty()) return false;
    // Only a result greater than zero counts as started.
    return platform::StartProgram(program, MibBrowserArguments(settings, page)) > 0;
}
