#pragma once
#include <vector>

#include "shell/MenuCommand.h"

// This area's menu commands, one row each.
const std::vector<MenuCommand>& Layer2Commands();
