#include "windows/layer3/Layer3WindowGroups.h"

// IP interfaces, IPv4 and IPv6 static routes and the IPv6 neighbour cache.
std::vector<MenuCommand> IpInterfaceWindowCommands()
{
    return {
    };
}
