#pragma once
// The purpose-built windows' openers of this area, one group per menu
// family; the area's command table joins them with its generic rows.
#include <vector>

#include "shell/MenuCommand.h"

std::vector<MenuCommand> AacWindowCommands();
std::vector<MenuCommand> PortAccessWindowCommands();
std::vector<MenuCommand> IpMacBindingWindowCommands();
