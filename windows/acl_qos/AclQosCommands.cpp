/*
 * Builds the ACL and QoS command table by concatenating the purpose-built window groups and then
 * the generic rows, and hands out one shared reference to it.
 */
#include "windows/acl_qos/AclQosCommands.h"

#include "windows/acl_qos/AclQosGenericCommands.h"
#include "windows/acl_qos/AclQosWindowGroups.h"

namespace {

void Append(std::vector<MenuCommand>& table, const std::vector<MenuCommand>& rows)
{
    table.insert(table.end(), rows.begin(), rows.end());
}

std::vector<MenuCommand> BuildTable()
{
    std::vector<MenuCommand> table;
    // The table keeps this order: IPv4, Ethernet and IPv6, packet content, QoS binding, then the
    // generic rows.
    Append(table, AclIpv4WindowCommands());
    Append(table, AclEthernetIpv6WindowCommands());
    Append(table, AclPacketContentWindowCommands());
    Append(table, QosBindingWindowCommands());
    Append(table, AclQosGenericCommands());
    return table;
}

}  // namespace

// One row a command; the menu tree finds each by its handler name.
const std::vector<MenuCommand>& AclQosCommands()
{
    // Built on the first call only; later calls return the same vector.
    static const std::vector<MenuCommand> table = BuildTable();
    return table;
}
