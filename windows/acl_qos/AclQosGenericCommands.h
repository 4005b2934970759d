#pragma once
#include <vector>

#include "shell/MenuCommand.h"

// The generic windows of "Layer 2 " > "ACL" (global information, delete
// all, counters, flow meters), "QoS " and "CPU Interface Filtering".
const std::vector<MenuCommand>& AclQosGenericCommands();
