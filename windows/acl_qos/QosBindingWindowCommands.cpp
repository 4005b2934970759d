#include "windows/acl_qos/AclQosWindowGroups.h"

// IP-MAC binding ACL lists, CoS bandwidth, QoS and CPU interface filtering windows.
std::vector<MenuCommand> QosBindingWindowCommands()
{
    return {
    };
}
