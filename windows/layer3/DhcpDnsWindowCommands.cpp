#include "windows/layer3/Layer3WindowGroups.h"

// DHCP server pools, DHCP/BOOTP relay, DNS relay and DHCP server screening windows.
std::vector<MenuCommand> DhcpDnsWindowCommands()
{
    return {
    };
}
