#include "windows/layer3/Layer3Commands.h"

const std::vector<MenuCommand>& Layer3Commands()
{
    static const std::vector<MenuCommand> table = {
    };
    return table;
}
