#include "windows/layer3/Layer3WindowGroups.h"

// Route redistribution, policy route, PIM-SM register timers, DVMRP interfaces and OSPF ECMP hash windows.
std::vector<MenuCommand> RoutingWindowCommands()
{
    return {
    };
}
