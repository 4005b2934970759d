#include "windows/layer2/Layer2WindowGroups.h"

// RSPAN, traffic segmentation, traffic storm, port security, NLB multicast FDB and DDM windows.
std::vector<MenuCommand> PortFeatureWindowCommands()
{
    return {
    };
}
