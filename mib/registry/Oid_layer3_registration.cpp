// Tables of Oid_layer3 by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_layer3.h"

// Each Add call passes a display name, the shared file tag, the table symbol from Oid_layer3.h,
// and a braced list holding one entry made of a constant, a number and the window text.
void RegisterOidLayer3(CatalogueRegistry& registry)
{
    // One pointer to one literal is reused by every call below, so all entries from this function
    // carry the same file tag, and that tag can be changed in one place.
    const char* const file = "Oid_layer3";
    // The window text here is a form class name rather than a menu path; this function mixes both
    // styles, and Add receives them in the same string field.
    registry.Add("DVMRP Interface Table", file, DvmrpInterfaceTable,
                 {{MVT_UMV, 1, "TDvmrpInterfaceForm"}});
    registry.Add("IP Tunnel Interface Table", file, IpTunnelInterfaceTable,
                 {{MVT_UMV, 1, "menu Layer 3 > IP Management > IP Tunnel > Interface Table"}});
    // This entry carries 5, the largest number passed with MVT_UMV in this function, while the IP
    // tunnel interface table on the line above carries 1 under the same menu prefix.
    registry.Add("IP Tunnel Interface Configure Table", file, IpTunnelInterfaceConfigureTable,
                 {{MVT_UMV, 5, "menu Layer 3 > IP Management > IP Tunnel > Interface Configure Table"}});
    registry.Add("Loopback IP Control Table", file, LoopbackIpControlTable,
                 {{MVT_UMV, 1, "menu Layer 3 > IP Management > Loopback IP Control Table"}});
    // In this function every SVT_SV entry carries 0, as this one does; the nonzero numbers appear
    // only with MVT_UMV and MVT_FMV.
    registry.Add("ECMP Settings", file, EcmpSettings,
                 {{SVT_SV, 0, "TECMPManagementForm"}});
    registry.Add("Layer 3 Device Global Settings", file, Layer3DeviceGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 3 > Layer 3 Device Global Settings"}});
    registry.Add("All Interface State", file, AllInterfaceState,
                 {{SVT_SV, 0, "menu Layer 3 > IP Management > All Interface State"}});
    registry.Add("IPv6 Control Table", file, Ipv6ControlTable,
                 {{MVT_UMV, 1, "menu Layer 3 > IP Management > IPv6 Control Table"}});
    registry.Add("IPv6 Address Control Table", file, Ipv6AddressControlTable,
                 {{MVT_UMV, 3, "menu Layer 3 > IP Management > IPv6 Address Control"}});
    registry.Add("IP Interface Table", file, IpInterfaceTable,
                 {{MVT_UMV, 1, "TIpCtrlForm"}});
    registry.Add("IP Forwarding Table", file, IpForwardingTable,
                 {{MVT_FMV, 1, "menu Layer 3 > IP Management > IP Forwarding Table"}});
    registry.Add("ARP Aging Time", file, ArpAgingTime,
                 {{SVT_SV, 0, "menu Layer 3 > IP Management > ARP Aging Time"}});
    registry.Add("IP Static Route Table", file, IpStaticRouteTable,
                 {{MVT_UMV, 3, "TIpStaticRouteForm"}});
    registry.Add("IP Multicast Static Route Table", file, IpMulticastStaticRouteTable,
                 {{MVT_UMV, 2, "menu Layer 3 > IP Management > IP Multicast Static Route Table"}});
    registry.Add("CIDR Information", file, CidrInformation,
                 {{SVT_SV, 0, "menu Layer 3 > CIDR > Information"}});
    // 6 is the largest number passed in any of these registrations; the CIDR information entry
    // just above uses the same menu prefix with SVT_SV and 0.
    registry.Add("CIDR Route Table", file, CidrRouteTable,
                 {{MVT_FMV, 6, "menu Layer 3 > CIDR > Route Table"}});
    registry.Add("IPv6 Static Route Table", file, Ipv6StaticRouteTable,
                 {{MVT_UMV, 4, "TIpv6StaticRouteForm"}});
    registry.Add("IPv6 Tunnel Route Table", file, Ipv6TunnelRouteTable,
                 {{MVT_UMV, 3, "menu Layer 3 > IPv6 Static Route Management > Tunnel Table"}});
    registry.Add("IPv6 Neighbor Cache Table", file, Ipv6NeighborCacheTable,
                 {{MVT_UMV, 3, "TARPIPV6ControlForm"}});
    registry.Add("IPv6 Neighbor Cache Delete Action", file, Ipv6NeighborCacheDeleteAction,
                 {{SVT_SV, 0, "menu Layer 3 > IPv6 Static Route Management > Neighbor Cache Delete Action"}});
    registry.Add("BGP4 Global Information", file, Bgp4GlobalInformation,
                 {{SVT_SV, 0, "menu Layer 3 > BGP4 > Global Information"}});
    registry.Add("BGP4 Peer Table", file, Bgp4PeerTable,
                 {{MVT_FMV, 1, "menu Layer 3 > BGP4 > Peer Table"}});
    registry.Add("BGP4 Path Attribute Table", file, Bgp4PathAttributeTable,
                 {{MVT_FMV, 3, "menu Layer 3 > BGP4 > Path Attribute Table"}});
    // RIPng global settings and the RIPng interface table pass the identical text menu Layer 3 >
    // RIPng, so one window path is listed for two tables that use different constants.
    registry.Add("RIPng Global Settings", file, RipngGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 3 > RIPng"}});
    registry.Add("RIPng Interface Table", file, RipngInterfaceTable,
                 {{MVT_UMV, 1, "menu Layer 3 > RIPng"}});
    registry.Add("OSPF MD5 Key Table", file, OspfMd5KeyTable,
                 {{MVT_UMV, 1, "menu Layer 3 > MD5 Information"}});
    registry.Add("Route Redistribution Table", file, RouteRedistributionTable,
                 {{MVT_UMV, 2, "TRouteRedistributForm"}});
    registry.Add("OSPF Interface Table", file, OspfInterfaceTable,
                 {{MVT_UMV, 2, "menu Layer 3 > OSPF > Interface Table"}});
    registry.Add("OSPF Virtual Interface Table", file, OspfVirtualInterfaceTable,
                 {{MVT_UMV, 2, "menu Layer 3 > OSPF > Virtual Interface Table"}});
    registry.Add("OSPF Host Table", file, OspfHostTable,
                 {{MVT_UMV, 2, "menu Layer 3 > OSPF > Host Table"}});
    registry.Add("OSPF Area Table", file, OspfAreaTable,
                 {{MVT_UMV, 1, "menu Layer 3 > OSPF > Area Information"}});
    registry.Add("Route Preference", file, RoutePreference,
                 {{SVT_SV, 0, "menu Layer 3 > Route Preference"}});
    // The link state database table and the external one below share one window text but differ in
    // number, 4 here and 3 for the external table.
    registry.Add("OSPF Link State Database Table", file, OspfLinkStateDatabaseTable,
                 {{MVT_FMV, 4, "menu Layer 3 > OSPF > Link State Database Information"}});
    registry.Add("OSPF External Link State Database Table", file, OspfExternalLinkStateDatabaseTable,
                 {{MVT_FMV, 3, "menu Layer 3 > OSPF > Link State Database Information"}});
    registry.Add("VRRP Operation Table", file, VrrpOperationTable,
                 {{MVT_UMV, 2, "menu Layer 3 > VRRP > Operation"}});
    // The three RIP2 entries share one menu text yet use all three constants found in this
    // function: SVT_SV with 0, MVT_FMV with 1 and MVT_UMV with 1.
    registry.Add("RIP2 Global Counters", file, Rip2GlobalCounters,
                 {{SVT_SV, 0, "menu Layer 3 > RIP2 (RFC1724)"}});
    registry.Add("RIP2 Interface Status Table", file, Rip2InterfaceStatusTable,
                 {{MVT_FMV, 1, "menu Layer 3 > RIP2 (RFC1724)"}});
    registry.Add("RIP2 Interface Configuration Table", file, Rip2InterfaceConfigurationTable,
                 {{MVT_UMV, 1, "menu Layer 3 > RIP2 (RFC1724)"}});
    // The three DHCPv6 relay entries share the text menu Layer 3 > DHCPv6 Relay, passing SVT_SV
    // with 0, then MVT_UMV with 3, then MVT_UMV with 1.
    registry.Add("DHCPv6 Relay Global Settings", file, Dhcpv6RelayGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 3 > DHCPv6 Relay"}});
    registry.Add("DHCPv6 Relay Server Address Table", file, Dhcpv6RelayServerAddressTable,
                 {{MVT_UMV, 3, "menu Layer 3 > DHCPv6 Relay"}});
    registry.Add("DHCPv6 Relay Interface State Table", file, Dhcpv6RelayInterfaceStateTable,
                 {{MVT_UMV, 1, "menu Layer 3 > DHCPv6 Relay"}});
    registry.Add("DHCP Relay Global Settings", file, DhcpRelayGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 3 > DHCP Management > Relay Management > Global Settings"}});
    // Among the DHCP relay entries only this server table names a form class and uses MVT_FMV; the
    // others give menu paths under Relay Management, a prefix that the local relay entries in
    // Oid_model registration also use.
    registry.Add("DHCP Relay Server Table", file, DhcpRelayServerTable,
                 {{MVT_FMV, 2, "TBOOTCtrlTableForm"}});
    // The Option 60 settings, default relay table and string table repeat one Option60 Settings
    // path, and the two Option 61 entries share theirs; each copy is its own literal, so renaming
    // that menu means editing every one.
    registry.Add("DHCP Relay Option 60 Settings", file, DhcpRelayOption60Settings,
                 {{SVT_SV, 0, "menu Layer 3 > DHCP Management > Relay Management > Option60 Settings"}});
    registry.Add("DHCP Relay Option 60 Default Relay Table", file, DhcpRelayOption60DefaultRelayTable,
                 {{MVT_UMV, 1, "menu Layer 3 > DHCP Management > Relay Management > Option60 Settings"}});
    registry.Add("DHCP Relay Option 60 String Table", file, DhcpRelayOption60StringTable,
                 {{MVT_UMV, 2, "menu Layer 3 > DHCP Management > Relay Management > Option60 Settings"}});
    registry.Add("DHCP Relay Option 61 Settings", file, DhcpRelayOption61Settings,
                 {{SVT_SV, 0, "menu Layer 3 > DHCP Management > Relay Management > Option61 Settings"}});
    registry.Add("DHCP Relay Option 61 Client Table", file, DhcpRelayOption61ClientTable,
                 {{MVT_UMV, 2, "menu Layer 3 > DHCP Management > Relay Management > Option61 Settings"}});
    registry.Add("DNS Relay Global Settings", file, DnsRelayGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 3 > DNS Relay > Global Settings"}});
    // The DNS relay static table names a form class and carries 2, while the DNS relay global
    // settings above use a menu path with SVT_SV and 0.
    registry.Add("DNS Relay Static Table", file, DnsRelayStaticTable,
                 {{MVT_UMV, 2, "TDNSCtrlForm"}});
}
