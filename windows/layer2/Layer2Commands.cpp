#include "windows/layer2/Layer2Commands.h"

const std::vector<MenuCommand>& Layer2Commands()
{
    static const std::vector<MenuCommand> table = {
    };
    return table;
}
