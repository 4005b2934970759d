#include "windows/security/SecurityWindowGroups.h"

// IP-MAC-port binding and ARP spoofing prevention windows.
std::vector<MenuCommand> IpMacBindingWindowCommands()
{
    return {
    };
}
