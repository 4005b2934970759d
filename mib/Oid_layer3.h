/*
 * Declares the Layer 3 descriptor tables as extern arrays of DescriptorRecord with no bound,
 * grouped by subject, so that code including this header can reach each table by name. Because the
 * bound is left open, an includer cannot take sizeof of a table and has to find its end at the
 * record whose oid is null. Each definition closes with an empty {} record for this purpose.
 * Definitions that include this header see this extern declaration first. That is what gives their
 * constexpr arrays external linkage instead of the internal linkage a namespace-scope const would
 * otherwise get.
 */
#pragma once
// Descriptor tables of Oid_layer3 (Layer 3: IP interfaces, routes, relays and routing
// protocols).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Multicast and snooping
extern const DescriptorRecord DvmrpInterfaceTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.12.1

// IP interfaces and routes
extern const DescriptorRecord IpTunnelInterfaceTable[];  // 1.3.6.1.2.1.10.131.1.1.1.1
extern const DescriptorRecord IpTunnelInterfaceConfigureTable[];  // 1.3.6.1.2.1.10.131.1.1.3.1
extern const DescriptorRecord LoopbackIpControlTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.2.1.8.1
// EcmpSettings is a scalar group, not a table. Its base has no trailing entry arc, and each
// record's OID is the base plus one arc; for example, IP Destination is the base .15 followed by
// .1.
extern const DescriptorRecord EcmpSettings[];  // 1.3.6.1.4.1.32473.11.70.8.3.15
extern const DescriptorRecord Layer3DeviceGlobalSettings[];  // 1.3.6.1.4.1.32473.11.70.8.3.1.1
// The base of AllInterfaceState, ending in .3.2.1, is also the prefix of the IP interface, IPv6,
// IPv6 address and loopback table bases (.2.1.3.1, .2.1.4.1, .2.1.5.1, .2.1.8.1). Its single
// record sits beside them at .2.1.7.
extern const DescriptorRecord AllInterfaceState[];  // 1.3.6.1.4.1.32473.11.70.8.3.2.1
extern const DescriptorRecord Ipv6ControlTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.2.1.4.1
extern const DescriptorRecord Ipv6AddressControlTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.2.1.5.1
extern const DescriptorRecord IpInterfaceTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1
extern const DescriptorRecord IpForwardingTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.2.2.1.1
// The base of ArpAgingTime, ending in .3.2, is a prefix of the forwarding and static route bases.
// Its single record at .2.4 falls between the forwarding table at .2.2 and static routes at .2.5.
extern const DescriptorRecord ArpAgingTime[];  // 1.3.6.1.4.1.32473.11.70.8.3.2
extern const DescriptorRecord IpStaticRouteTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.2.5.1
extern const DescriptorRecord IpMulticastStaticRouteTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.2.6.1.1
extern const DescriptorRecord CidrInformation[];  // 1.3.6.1.2.1.4.24
extern const DescriptorRecord CidrRouteTable[];  // 1.3.6.1.2.1.4.24.7.1
extern const DescriptorRecord Ipv6StaticRouteTable[];  // 1.3.6.1.4.1.32473.12.26.3.1.1
extern const DescriptorRecord Ipv6TunnelRouteTable[];  // 1.3.6.1.4.1.32473.12.26.3.2.1
extern const DescriptorRecord Ipv6NeighborCacheTable[];  // 1.3.6.1.4.1.32473.12.26.4.1.1
// The delete action's base, ending in .26.4, is the parent of the neighbor cache table base
// .26.4.1.1. Its own record is .26.4.2.
extern const DescriptorRecord Ipv6NeighborCacheDeleteAction[];  // 1.3.6.1.4.1.32473.12.26.4

// Routing protocols
extern const DescriptorRecord Bgp4GlobalInformation[];  // 1.3.6.1.2.1.15
extern const DescriptorRecord Bgp4PeerTable[];  // 1.3.6.1.2.1.15.3.1
extern const DescriptorRecord Bgp4PathAttributeTable[];  // 1.3.6.1.2.1.15.6.1
extern const DescriptorRecord RipngGlobalSettings[];  // 1.3.6.1.4.1.32473.12.83
extern const DescriptorRecord RipngInterfaceTable[];  // 1.3.6.1.4.1.32473.12.83.6.1
extern const DescriptorRecord OspfMd5KeyTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.4.1
extern const DescriptorRecord RouteRedistributionTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.5.1
extern const DescriptorRecord OspfInterfaceTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.8.1
extern const DescriptorRecord OspfVirtualInterfaceTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.7.1
extern const DescriptorRecord OspfHostTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.6.1
extern const DescriptorRecord OspfAreaTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.10.1
extern const DescriptorRecord RoutePreference[];  // 1.3.6.1.4.1.32473.11.70.8.3.9
extern const DescriptorRecord OspfLinkStateDatabaseTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.13.1.1
extern const DescriptorRecord OspfExternalLinkStateDatabaseTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.13.2.1
extern const DescriptorRecord VrrpOperationTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.14.1.1
extern const DescriptorRecord Rip2GlobalCounters[];  // 1.3.6.1.2.1.23.1
extern const DescriptorRecord Rip2InterfaceStatusTable[];  // 1.3.6.1.2.1.23.2.1
extern const DescriptorRecord Rip2InterfaceConfigurationTable[];  // 1.3.6.1.2.1.23.3.1

// DHCP and DNS services
extern const DescriptorRecord Dhcpv6RelayGlobalSettings[];  // 1.3.6.1.4.1.32473.12.84.1
// The server address table base .84.1.4.1 and the interface state base .84.1.3.1 lie under the
// DHCPv6 global settings base .84.1, whose own scalars use .84.1.1 and .84.1.2.
extern const DescriptorRecord Dhcpv6RelayServerAddressTable[];  // 1.3.6.1.4.1.32473.12.84.1.4.1
extern const DescriptorRecord Dhcpv6RelayInterfaceStateTable[];  // 1.3.6.1.4.1.32473.12.84.1.3.1
extern const DescriptorRecord DhcpRelayGlobalSettings[];  // 1.3.6.1.4.1.32473.11.70.8.3.3.1
extern const DescriptorRecord DhcpRelayServerTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.3.1.4.1
extern const DescriptorRecord DhcpRelayOption60Settings[];  // 1.3.6.1.4.1.32473.11.70.8.3.3.1.8
extern const DescriptorRecord DhcpRelayOption60DefaultRelayTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.3.1.8.3.1
extern const DescriptorRecord DhcpRelayOption60StringTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.3.1.8.4.1
extern const DescriptorRecord DhcpRelayOption61Settings[];  // 1.3.6.1.4.1.32473.11.70.8.3.3.1.9
extern const DescriptorRecord DhcpRelayOption61ClientTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.3.1.9.4.1
extern const DescriptorRecord DnsRelayGlobalSettings[];  // 1.3.6.1.4.1.32473.11.70.8.3.3.2
extern const DescriptorRecord DnsRelayStaticTable[];  // 1.3.6.1.4.1.32473.11.70.8.3.3.2.6.1
