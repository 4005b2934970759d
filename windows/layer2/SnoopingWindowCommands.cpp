#include "windows/layer2/Layer2WindowGroups.h"

// IGMP and MLD snooping groups and router ports, data-driven learning, multicast VLAN and mirror group windows.
std::vector<MenuCommand> SnoopingWindowCommands()
{
    return {
    };
}
