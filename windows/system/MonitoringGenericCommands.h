#pragma once
#include <vector>

#include "shell/MenuCommand.h"

// The generic windows, MIB browser pages and empty items of the RMON,
// SNMP v3, agent management, single IP, sFlow, file system, RCP, statistics,
// device and equipment menus.
const std::vector<MenuCommand>& MonitoringGenericCommands();
