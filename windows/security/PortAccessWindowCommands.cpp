#include "windows/security/SecurityWindowGroups.h"

// 802.1X, RADIUS, MAC-based access, guest VLAN, web authentication, JWAC and compound authentication windows.
std::vector<MenuCommand> PortAccessWindowCommands()
{
    return {
    };
}
