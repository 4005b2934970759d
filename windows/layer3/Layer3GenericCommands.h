#pragma once
// The Layer 3 menu's commands that open the generic configuration window or
// start the MIB browser, in groups by menu; Layer3Commands() joins them with
// the purpose-built windows' openers.
#include <vector>

#include "shell/MenuCommand.h"

// Layer 3 device settings, MD5 keys, IP management and the IPv6 static
// route tunnel and neighbour cache delete action.
std::vector<MenuCommand> IpManagementGenericCommands();
// DHCP relay, local relay and DHCPv6 relay; DHCP and DHCPv6 server; DHCP
// server screening, DNS relay and DNS resolver.
std::vector<MenuCommand> DhcpDnsGenericCommands();
// OSPF, OSPFv3, BGP4, RIP, VRRP, CIDR, route preference, PIM and IGMP v3,
// and the MIB browser's routing pages.
std::vector<MenuCommand> RoutingGenericCommands();
