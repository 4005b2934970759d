#include "windows/acl_qos/AclQosWindowGroups.h"

// ACL IPv4 profile and rule windows.
std::vector<MenuCommand> AclIpv4WindowCommands()
{
    return {
    };
}
