#pragma once
// The purpose-built windows' openers of this area, one group per menu
// family; the area's command table joins them with its generic rows.
#include <vector>

#include "shell/MenuCommand.h"

std::vector<MenuCommand> AclIpv4WindowCommands();
std::vector<MenuCommand> AclEthernetIpv6WindowCommands();
std::vector<MenuCommand> AclPacketContentWindowCommands();
std::vector<MenuCommand> QosBindingWindowCommands();
