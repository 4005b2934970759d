// IP interfaces and routes tables of Oid_layer3 (Layer 3: IP interfaces, routes, relays and
// routing protocols).
#include "mib/Oid_layer3.h"

#include "mib/CatalogueRecords.h"

namespace {

// Encapsulation method values are sparse: 1 other, 2 direct, 11 sixToFour and 13 isatap. Each
// record carries its own integer, so 11 is paired with sixToFour even though it is the third
// entry, not the eleventh. Every QvOptionList in this anonymous namespace wraps one terminated
// record array and is pointed to by a descriptor record below, and none of them is visible outside
// this source file.
const OptionListRecord IpTunnelInterfaceTableEncapsMethodRecords[] = {
    {1, "other"}, {2, "direct"}, {11, "sixToFour"}, {13, "isatap"}, {},
};
QvOptionList IpTunnelInterfaceTableEncapsMethodOptions(IpTunnelInterfaceTableEncapsMethodRecords, 1, false);

// Only ipv4 (1) is listed for the tunnel address type, whereas the DHCPv6 server address type list
// also has ipv6, ipv4z and ipv6z.
const OptionListRecord IpTunnelInterfaceTableAddressTypeRecords[] = {
    {1, "ipv4"}, {},
};
QvOptionList IpTunnelInterfaceTableAddressTypeOptions(IpTunnelInterfaceTableAddressTypeRecords, 1, false);

const OptionListRecord IpTunnelInterfaceConfigureTableAddressTypeRecords[] = {
    {1, "ipv4"}, {},
};
QvOptionList IpTunnelInterfaceConfigureTableAddressTypeOptions(IpTunnelInterfaceConfigureTableAddressTypeRecords, 1, false);

// The configure table has its own copies of the address type and encapsulation method arrays, with
// the same contents as the interface table's copies. Changing one pair does not change the other.
const OptionListRecord IpTunnelInterfaceConfigureTableEncapsMethodRecords[] = {
    {1, "other"}, {2, "direct"}, {11, "sixToFour"}, {13, "isatap"}, {},
};
QvOptionList IpTunnelInterfaceConfigureTableEncapsMethodOptions(IpTunnelInterfaceConfigureTableEncapsMethodRecords, 1, false);

QvOptionList IpTunnelInterfaceConfigureTableStatusOptions(RowStatusRecords, 1, false);
QvOptionList LoopbackIpControlTableAdminStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList LoopbackIpControlTableRowStatusOptions(RowStatusRecords, 1, false);
// The six ECMP switches, including the overall State, each get a separate QvOptionList over
// EnabledDisabledRecords.
QvOptionList EcmpSettingsIpDestinationOptions(EnabledDisabledRecords, 1, false);
QvOptionList EcmpSettingsIpSourceOptions(EnabledDisabledRecords, 1, false);
QvOptionList EcmpSettingsCrcLowOptions(EnabledDisabledRecords, 1, false);
QvOptionList EcmpSettingsCrcHighOptions(EnabledDisabledRecords, 1, false);
QvOptionList EcmpSettingsTcpUdpPortOptions(EnabledDisabledRecords, 1, false);
QvOptionList EcmpSettingsStateOptions(EnabledDisabledRecords, 1, false);
// The Layer 3 global protocol switches use OtherDisabledEnabledRecords, while
// AllInterfaceStateOptions uses OtherEnabledDisabledRecords. These are distinct record sets, so do
// not assume their integer-to-label pairs match.
QvOptionList Layer3DeviceGlobalSettingsRipStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList Layer3DeviceGlobalSettingsOspfStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList Layer3DeviceGlobalSettingsDvmrpStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList Layer3DeviceGlobalSettingsPimStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList Layer3DeviceGlobalSettingsVrrpStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList Layer3DeviceGlobalSettingsVrrpPingStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList Layer3DeviceGlobalSettingsDhcpAutoConfigurationStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList AllInterfaceStateOptions(OtherEnabledDisabledRecords, 1, false);
QvOptionList Ipv6ControlTableRaStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList Ipv6ControlTableRaManagedFlagOptions(EnabledDisabledRecords, 1, false);
QvOptionList Ipv6ControlTableRaOtherConfigurationFlagOptions(EnabledDisabledRecords, 1, false);
QvOptionList Ipv6AddressControlTableOnLinkFlagOptions(EnabledDisabledRecords, 1, false);
QvOptionList Ipv6AddressControlTableAutonomousFlagOptions(EnabledDisabledRecords, 1, false);
// The State column of an IPv6 address row takes the shared RowStatusRecords set. Address Type gets
// the local manual/dhcpv6/stateless list just below.
QvOptionList Ipv6AddressControlTableStateOptions(RowStatusRecords, 1, false);
const OptionListRecord Ipv6AddressControlTableAddressTypeRecords[] = {
    {1, "manual"}, {2, "dhcpv6"}, {3, "stateless"}, {},
};
QvOptionList Ipv6AddressControlTableAddressTypeOptions(Ipv6AddressControlTableAddressTypeRecords, 1, false);

// Secondary is labelled through TruthValueRecords, not through an enabled/disabled set.
QvOptionList IpInterfaceTableSecondaryOptions(TruthValueRecords, 1, false);
// Mode values skip 2: 1 other, 3 bootp and 4 dhcp, so a value of 2 has no label here.
const OptionListRecord IpInterfaceTableModeRecords[] = {
    {1, "other"}, {3, "bootp"}, {4, "dhcp"}, {},
};
QvOptionList IpInterfaceTableModeOptions(IpInterfaceTableModeRecords, 1, false);

QvOptionList IpInterfaceTableAdministrationStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList IpInterfaceTableStateOptions(RowStatusRecords, 1, false);
QvOptionList IpInterfaceTableProxyArpOptions(EnabledDisabledRecords, 1, false);
QvOptionList IpInterfaceTableLocalProxyArpOptions(EnabledDisabledRecords, 1, false);
QvOptionList IpInterfaceTableIpv6LinkLocalAutoStateOptions(OtherEnabledDisabledRecords, 1, false);
QvOptionList IpInterfaceTableDhcpv6ClientStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList IpInterfaceTableDirectedBroadcastStateOptions(EnabledDisabledRecords, 1, false);
const OptionListRecord IpForwardingTableTypeRecords[] = {
    {1, "other"}, {2, "static"}, {3, "dynamic"}, {},
};
QvOptionList IpForwardingTableTypeOptions(IpForwardingTableTypeRecords, 1, false);

// The IPv4 and IPv6 static route tables each own a primary/backup/none array with identical
// contents.
const OptionListRecord IpStaticRouteTableBackupStateRecords[] = {
    {1, "primary"}, {2, "backup"}, {3, "none"}, {},
};
QvOptionList IpStaticRouteTableBackupStateOptions(IpStaticRouteTableBackupStateRecords, 1, false);

// Static route Status uses its own four-value list that starts at 2 (invalid, valid, active,
// inActive), not RowStatusRecords. The multicast static route Status on the next line does use
// RowStatusRecords.
const OptionListRecord IpStaticRouteTableStatusRecords[] = {
    {2, "invalid"}, {3, "valid"}, {4, "active"}, {5, "inActive"}, {},
};
QvOptionList IpStaticRouteTableStatusOptions(IpStaticRouteTableStatusRecords, 1, false);

QvOptionList IpMulticastStaticRouteTableStatusOptions(RowStatusRecords, 1, false);
// Both address-type columns of CidrRouteTable share InetAddressTypeRecords through two separate
// QvOptionList objects.
QvOptionList CidrRouteTableDestinationTypeOptions(InetAddressTypeRecords, 1, false);
QvOptionList CidrRouteTableNextHopTypeOptions(InetAddressTypeRecords, 1, false);
// Protocol values run from 1 to 17 without gaps. For example, a route whose Protocol column reads
// 13 is labelled ospf, and one reading 8 is labelled rip.
const OptionListRecord CidrRouteTableProtocolRecords[] = {
    {1, "other"}, {2, "local"}, {3, "netmgmt"}, {4, "icmp"}, {5, "egp"}, {6, "ggp"}, {7, "hello"},
    {8, "rip"}, {9, "isIs"}, {10, "esIs"}, {11, "ciscoIgrp"}, {12, "bbnSpfIgp"}, {13, "ospf"},
    {14, "bgp"}, {15, "idpr"}, {16, "ciscoEigrp"}, {17, "dvmrp"}, {},
};
QvOptionList CidrRouteTableProtocolOptions(CidrRouteTableProtocolRecords, 1, false);

QvOptionList CidrRouteTableStatusOptions(RowStatusRecords, 1, false);
QvOptionList Ipv6StaticRouteTableRowStatusOptions(RowStatusRecords, 1, false);
const OptionListRecord Ipv6StaticRouteTableBackupStateRecords[] = {
    {1, "primary"}, {2, "backup"}, {3, "none"}, {},
};
QvOptionList Ipv6StaticRouteTableBackupStateOptions(Ipv6StaticRouteTableBackupStateRecords, 1, false);

QvOptionList Ipv6TunnelRouteTableRowStatusOptions(RowStatusRecords, 1, false);
// Reach State is a read-only column, so this list only labels values read from a row; 6 is paired
// with static.
const OptionListRecord Ipv6NeighborCacheTableReachStateRecords[] = {
    {1, "incomplete"}, {2, "reachable"}, {3, "stale"}, {4, "delay"}, {5, "probe"}, {6, "static"},
    {},
};
QvOptionList Ipv6NeighborCacheTableReachStateOptions(Ipv6NeighborCacheTableReachStateRecords, 1, false);

QvOptionList Ipv6NeighborCacheTableRouteStatusOptions(RowStatusRecords, 1, false);
// This list labels the single scalar of Ipv6NeighborCacheDeleteAction. Unlike the camel-case
// labels elsewhere, its labels contain hyphens.
const OptionListRecord Ipv6NeighborCacheDeleteActionRecords[] = {
    {1, "all"}, {2, "static-all"}, {3, "dynamic-all"}, {4, "other"}, {},
};
QvOptionList Ipv6NeighborCacheDeleteActionOptions(Ipv6NeighborCacheDeleteActionRecords, 1, false);

}  // namespace

// The first record's oid is a two-space string, which is neither a dotted OID nor null, so the
// table continues past it. The numbered columns then go .1, .2, .3 and jump to .8, .9, .10.
constexpr DescriptorRecord IpTunnelInterfaceTable[] = {
    Var("  ", "IF Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.10.131.1.1.1.1.1", "Local Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.2.1.10.131.1.1.1.1.2", "Remote Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.2.1.10.131.1.1.1.1.3", "Encaps Method", SYN_INTEGER, ACC_READONLY, &IpTunnelInterfaceTableEncapsMethodOptions),
    Var("1.3.6.1.2.1.10.131.1.1.1.1.8", "Address Type", SYN_INTEGER, ACC_READWRITE, &IpTunnelInterfaceTableAddressTypeOptions),
    Var("1.3.6.1.2.1.10.131.1.1.1.1.9", "Local Inet Address", SYN_INETADDRESS, ACC_READWRITE),
    Var("1.3.6.1.2.1.10.131.1.1.1.1.10", "Remote Inet Address", SYN_OCTETSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(IpTunnelInterfaceTable));

// Columns .1 to .5 are ACC_NOTACCESS, IF Index at .6 is read-only, and Status at .7 is the only
// read-write column, labelled through RowStatusRecords.
constexpr DescriptorRecord IpTunnelInterfaceConfigureTable[] = {
    Var("1.3.6.1.2.1.10.131.1.1.3.1.1", "Address Type", SYN_INTEGER, ACC_NOTACCESS, &IpTunnelInterfaceConfigureTableAddressTypeOptions),
    Var("1.3.6.1.2.1.10.131.1.1.3.1.2", "Local Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.10.131.1.1.3.1.3", "Remote Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.10.131.1.1.3.1.4", "Encaps Method", SYN_INTEGER, ACC_NOTACCESS, &IpTunnelInterfaceConfigureTableEncapsMethodOptions),
    Var("1.3.6.1.2.1.10.131.1.1.3.1.5", "ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.10.131.1.1.3.1.6", "IF Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.131.1.1.3.1.7", "Status", SYN_INTEGER, ACC_READWRITE, &IpTunnelInterfaceConfigureTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpTunnelInterfaceConfigureTable));

// The columns are the base ending .2.1.8.1 plus .1 to .6 in order. Interface Name is ACC_NOTACCESS
// and Index is read-only.
constexpr DescriptorRecord LoopbackIpControlTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.8.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.8.1.2", "Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.8.1.3", "IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.8.1.4", "IP Subnet Mask", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.8.1.5", "Admin State", SYN_INTEGER, ACC_READWRITE, &LoopbackIpControlTableAdminStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.8.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &LoopbackIpControlTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(LoopbackIpControlTable));

// All six ECMP scalars are read-write integers with an enabled/disabled list; State is the sixth,
// at .15.6.
constexpr DescriptorRecord EcmpSettings[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.15.1", "IP Destination", SYN_INTEGER, ACC_READWRITE, &EcmpSettingsIpDestinationOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.15.2", "IP Source", SYN_INTEGER, ACC_READWRITE, &EcmpSettingsIpSourceOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.15.3", "CRC Low", SYN_INTEGER, ACC_READWRITE, &EcmpSettingsCrcLowOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.15.4", "CRC High", SYN_INTEGER, ACC_READWRITE, &EcmpSettingsCrcHighOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.15.5", "TCP/UDP Port", SYN_INTEGER, ACC_READWRITE, &EcmpSettingsTcpUdpPortOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.15.6", "State", SYN_INTEGER, ACC_READWRITE, &EcmpSettingsStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(EcmpSettings));

// The scalars run from .1.1.1 to .1.1.7 in order, and each has its own option list over
// OtherDisabledEnabledRecords.
constexpr DescriptorRecord Layer3DeviceGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.1.1.1", "RIP State", SYN_INTEGER, ACC_READWRITE, &Layer3DeviceGlobalSettingsRipStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.1.1.2", "OSPF State", SYN_INTEGER, ACC_READWRITE, &Layer3DeviceGlobalSettingsOspfStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.1.1.3", "DVMRP State", SYN_INTEGER, ACC_READWRITE, &Layer3DeviceGlobalSettingsDvmrpStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.1.1.4", "PIM State", SYN_INTEGER, ACC_READWRITE, &Layer3DeviceGlobalSettingsPimStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.1.1.5", "VRRP State", SYN_INTEGER, ACC_READWRITE, &Layer3DeviceGlobalSettingsVrrpStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.1.1.6", "VRRP Ping State", SYN_INTEGER, ACC_READWRITE, &Layer3DeviceGlobalSettingsVrrpPingStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.1.1.7", "DHCP Auto Configuration State", SYN_INTEGER, ACC_READWRITE, &Layer3DeviceGlobalSettingsDhcpAutoConfigurationStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Layer3DeviceGlobalSettings));

// The group holds one scalar at .2.1.7, so there is a single record before the terminator.
constexpr DescriptorRecord AllInterfaceState[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.7", "State", SYN_INTEGER, ACC_READWRITE, &AllInterfaceStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(AllInterfaceState));

// Column .4 is skipped: the records go from Retrans Timer at .4.1.3 to RA State at .4.1.5. The two
// timer columns, Retrans Timer and RA Retrans Time, are SYN_GAUGE, while the other numeric columns
// are SYN_INTEGER.
constexpr DescriptorRecord Ipv6ControlTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.4.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.4.1.2", "Max Reassmbly Size", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.4.1.3", "Retrans Timer", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.4.1.5", "RA State", SYN_INTEGER, ACC_READWRITE, &Ipv6ControlTableRaStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.4.1.6", "RA Min Router Advertisement Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.4.1.7", "RA Max Router Advertisement Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.4.1.8", "RA Life Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.4.1.9", "RA Reachable Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.4.1.10", "RA Retrans Time", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.4.1.11", "RA Hop Limit", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.4.1.12", "RA Managed Flag", SYN_INTEGER, ACC_READWRITE, &Ipv6ControlTableRaManagedFlagOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.4.1.13", "RA Other Configuration Flag", SYN_INTEGER, ACC_READWRITE, &Ipv6ControlTableRaOtherConfigurationFlagOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Ipv6ControlTable));

// Three ACC_NOTACCESS columns (Interface Name, Ipv6 Address, Prefix Length) come first. Address
// Type at .9 is read-only, and the rest are read-write.
constexpr DescriptorRecord Ipv6AddressControlTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.5.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.5.1.2", "Ipv6 Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.5.1.3", "Prefix Length", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.5.1.4", "Preferred Life Time", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.5.1.5", "Valid Life Time", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.5.1.6", "On Link Flag", SYN_INTEGER, ACC_READWRITE, &Ipv6AddressControlTableOnLinkFlagOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.5.1.7", "Autonomous Flag", SYN_INTEGER, ACC_READWRITE, &Ipv6AddressControlTableAutonomousFlagOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.5.1.8", "State", SYN_INTEGER, ACC_READWRITE, &Ipv6AddressControlTableStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.5.1.9", "Address Type", SYN_INTEGER, ACC_READONLY, &Ipv6AddressControlTableAddressTypeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Ipv6AddressControlTable));

// Array order differs from OID order: after .16 come .6, .18, .17, .20, .21 and .19, and .10 to
// .13 are absent. Walking this array by position reaches Proxy ARP as the twelfth record, even
// though its last arc is 6.
constexpr DescriptorRecord IpInterfaceTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.1", "InterfaceName", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.2", "Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.3", "IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.4", "IP Subnet Mask", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.5", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.7", "Secondary", SYN_INTEGER, ACC_READWRITE, &IpInterfaceTableSecondaryOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.8", "Mode", SYN_INTEGER, ACC_READWRITE, &IpInterfaceTableModeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.9", "Administration State", SYN_INTEGER, ACC_READWRITE, &IpInterfaceTableAdministrationStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.14", "IPv6 LinkLocal Address", SYN_IPV6ADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.15", "IPv6 LinkLocal Prefix Length", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.16", "State", SYN_INTEGER, ACC_READWRITE, &IpInterfaceTableStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.6", "Proxy ARP", SYN_INTEGER, ACC_READWRITE, &IpInterfaceTableProxyArpOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.18", "Local Proxy ARP", SYN_INTEGER, ACC_READWRITE, &IpInterfaceTableLocalProxyArpOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.17", "IPv6 LinkLocal Auto State", SYN_INTEGER, ACC_READWRITE, &IpInterfaceTableIpv6LinkLocalAutoStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.20", "DHCPv6 Client State", SYN_INTEGER, ACC_READWRITE, &IpInterfaceTableDhcpv6ClientStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.21", "Directed Broadcast State", SYN_INTEGER, ACC_READWRITE, &IpInterfaceTableDirectedBroadcastStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.19", "IP Interface MTU", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(IpInterfaceTable));

// Only IP Address is ACC_NOTACCESS. The other three columns are read-only, so no column in this
// table is writable.
constexpr DescriptorRecord IpForwardingTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.2.1.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.2.1.1.2", "IP Subnet Mask", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.2.1.1.3", "Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.2.1.1.4", "Type", SYN_INTEGER, ACC_READONLY, &IpForwardingTableTypeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpForwardingTable));

// ArpAgingTime is a one-scalar group at .2.4, holding a read-write integer with no option list.
constexpr DescriptorRecord ArpAgingTime[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.4", "Aging Time", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(ArpAgingTime));

// Next Hop (.4) comes before Backup State (.3) in the array, which keeps the three ACC_NOTACCESS
// records (Destination, Mask, Next Hop) together at the front. Route Interface Name at .8 is
// read-only.
constexpr DescriptorRecord IpStaticRouteTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.5.1.1", "Route Destination", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.5.1.2", "Route Mask", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.5.1.4", "Next Hop", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.5.1.3", "Backup State", SYN_INTEGER, ACC_READWRITE, &IpStaticRouteTableBackupStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.5.1.5", "Metric", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.5.1.6", "Status", SYN_INTEGER, ACC_READWRITE, &IpStaticRouteTableStatusOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.5.1.7", "Weight", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.5.1.8", "Route Interface Name", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(IpStaticRouteTable));

// Address and mask are ACC_NOTACCESS. RPF Address and Status are read-write.
constexpr DescriptorRecord IpMulticastStaticRouteTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.6.1.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.6.1.1.2", "IP Mask", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.6.1.1.3", "RPF Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.2.6.1.1.4", "Status", SYN_INTEGER, ACC_READWRITE, &IpMulticastStaticRouteTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpMulticastStaticRouteTable));

// Two read-only scalars sit at .24.6 and .24.8: Number is SYN_GAUGE and Discards is SYN_COUNTER.
// The arc .24.7 between them is the base of CidrRouteTable.
constexpr DescriptorRecord CidrInformation[] = {
    Var("1.3.6.1.2.1.4.24.6", "Number", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.4.24.8", "Discards", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(CidrInformation));

// The first six columns are ACC_NOTACCESS, and after them only columns 7, 9, 12 and 17 are
// described, all read-only; Status is labelled through RowStatusRecords. Example: the OID of
// Protocol is the base 1.3.6.1.2.1.4.24.7.1 plus .9.
constexpr DescriptorRecord CidrRouteTable[] = {
    Var("1.3.6.1.2.1.4.24.7.1.1", "Destination Type", SYN_INTEGER, ACC_NOTACCESS, &CidrRouteTableDestinationTypeOptions),
    Var("1.3.6.1.2.1.4.24.7.1.2", "Address", SYN_INETADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.4.24.7.1.3", "Prefix Length", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.4.24.7.1.4", "Policy", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.4.24.7.1.5", "Next Hop Type", SYN_INTEGER, ACC_NOTACCESS, &CidrRouteTableNextHopTypeOptions),
    Var("1.3.6.1.2.1.4.24.7.1.6", "Next Hop", SYN_INETADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.4.24.7.1.7", "Interface Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.4.24.7.1.9", "Protocol", SYN_INTEGER, ACC_READONLY, &CidrRouteTableProtocolOptions),
    Var("1.3.6.1.2.1.4.24.7.1.12", "Metric", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.4.24.7.1.17", "Status", SYN_INTEGER, ACC_READONLY, &CidrRouteTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(CidrRouteTable));

// Column .6 has no record, and Protocol at .7 is a display string, not an integer with a list.
// Destination, Prefix Length and Interface Name are ACC_NOTACCESS.
constexpr DescriptorRecord Ipv6StaticRouteTable[] = {
    Var("1.3.6.1.4.1.32473.12.26.3.1.1.1", "Destination", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.26.3.1.1.2", "Prefix Length", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.26.3.1.1.3", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.26.3.1.1.4", "Next Hop", SYN_IPV6ADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.26.3.1.1.5", "Metric", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.26.3.1.1.7", "Protocol", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.26.3.1.1.8", "Row Status", SYN_INTEGER, ACC_READWRITE, &Ipv6StaticRouteTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.26.3.1.1.9", "Backup State", SYN_INTEGER, ACC_READWRITE, &Ipv6StaticRouteTableBackupStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Ipv6StaticRouteTable));

// The two leading records carry a single-space oid instead of a dotted OID. They are not null, so
// they do not end the table. Row Status sits at column .100, not next to Interface Name at .1.
constexpr DescriptorRecord Ipv6TunnelRouteTable[] = {
    Var(" ", "Destination", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var(" ", "Prefix Length", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.26.3.2.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.26.3.2.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &Ipv6TunnelRouteTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Ipv6TunnelRouteTable));

// The two ACC_NOTACCESS columns are the IPv6 and MAC addresses. Reach State is read-only, and
// Route Status is the only read-write column.
constexpr DescriptorRecord Ipv6NeighborCacheTable[] = {
    Var("1.3.6.1.4.1.32473.12.26.4.1.1.1", "IPv6 Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.26.4.1.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.26.4.1.1.3", "Interface Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.26.4.1.1.4", "Reach State", SYN_INTEGER, ACC_READONLY, &Ipv6NeighborCacheTableReachStateOptions),
    Var("1.3.6.1.4.1.32473.12.26.4.1.1.5", "Route Status", SYN_INTEGER, ACC_READWRITE, &Ipv6NeighborCacheTableRouteStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Ipv6NeighborCacheTable));

// This is one read-write scalar at .26.4.2, labelled from the delete action list above; for
// example, a value of 3 reads as dynamic-all.
constexpr DescriptorRecord Ipv6NeighborCacheDeleteAction[] = {
    Var("1.3.6.1.4.1.32473.12.26.4.2", "Delete Action", SYN_INTEGER, ACC_READWRITE, &Ipv6NeighborCacheDeleteActionOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Ipv6NeighborCacheDeleteAction));
