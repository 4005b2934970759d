#include "windows/acl_qos/AclQosWindowGroups.h"

// ACL Ethernet and IPv6 profile and rule windows.
std::vector<MenuCommand> AclEthernetIpv6WindowCommands()
{
    return {
    };
}
