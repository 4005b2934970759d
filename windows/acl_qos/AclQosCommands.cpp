#include "windows/acl_qos/AclQosCommands.h"

const std::vector<MenuCommand>& AclQosCommands()
{
    static const std::vector<MenuCommand> table = {
    };
    return table;
}
