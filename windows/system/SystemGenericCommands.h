#pragma once
#include <vector>

#include "shell/MenuCommand.h"

// The generic windows of the system log, time management, trusted host and
// ping test items.
const std::vector<MenuCommand>& SystemGenericCommands();
