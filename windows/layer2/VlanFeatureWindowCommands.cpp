#include "windows/layer2/Layer2WindowGroups.h"

// 802.1p, static filtering, forwarding, protocol VLAN and double VLAN windows.
std::vector<MenuCommand> VlanFeatureWindowCommands()
{
    return {
    };
}
