#include "windows/system/SystemWindowGroups.h"

// Dot3 control and pause, RMON probe, equipment and agent windows.
std::vector<MenuCommand> MonitoringWindowCommands()
{
    return {
    };
}
