#pragma once
// The purpose-built windows' openers of this area, one group per menu
// family; the area's command table joins them with its generic rows.
#include <vector>

#include "shell/MenuCommand.h"

std::vector<MenuCommand> VlanFeatureWindowCommands();
std::vector<MenuCommand> BridgeControlWindowCommands();
std::vector<MenuCommand> SnoopingWindowCommands();
std::vector<MenuCommand> PortFeatureWindowCommands();
std::vector<MenuCommand> LldpWindowCommands();
