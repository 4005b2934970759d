#include "windows/security/SecurityCommands.h"

const std::vector<MenuCommand>& SecurityCommands()
{
    static const std::vector<MenuCommand> table = {
    };
    return table;
}
