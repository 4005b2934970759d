#include "windows/layer2/Layer2Commands.h"

// One row a command; the menu tree finds each by its handler name.
const std::vector<MenuCommand>& Layer2Commands()
{
    static const std::vector<MenuCommand> table = {
        // ---- 802.1Q VLAN windows ----
        // ---- end of 802.1Q VLAN windows ----

        // ---- Bridge, VLAN, snooping, multicast and Q-in-Q generic windows ----
        // ---- end of Bridge, VLAN, snooping, multicast and Q-in-Q generic windows ----
    };
    return table;
}
