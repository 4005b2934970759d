#include "windows/layer2/Layer2WindowGroups.h"

// LLDP windows.
std::vector<MenuCommand> LldpWindowCommands()
{
    return {
    };
}
