#include "windows/system/SystemWindowGroups.h"

// System log servers and log saving, current time, summer time, time ranges, trusted hosts and ping windows.
std::vector<MenuCommand> SystemWindowCommands()
{
    return {
    };
}
