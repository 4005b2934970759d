#include "windows/security/SecurityWindowGroups.h"

// AAC method lists, server hosts and groups, SSL, SSH and Cordon engine windows.
std::vector<MenuCommand> AacWindowCommands()
{
    return {
    };
}
