#include "windows/system/SystemCommands.h"

const std::vector<MenuCommand>& SystemCommands()
{
    static const std::vector<MenuCommand> table = {
    };
    return table;
}
