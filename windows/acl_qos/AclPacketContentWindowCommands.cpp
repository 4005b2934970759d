#include "windows/acl_qos/AclQosWindowGroups.h"

// ACL packet content and payload profile and rule windows.
std::vector<MenuCommand> AclPacketContentWindowCommands()
{
    return {
    };
}
