// Routing protocols tables of Oid_layer3 (Layer 3: IP interfaces, routes, relays and routing
// protocols).
#include "mib/Oid_layer3.h"

#include "mib/CatalogueRecords.h"

namespace {

// Value-to-label pairs for the peer State column, numbered 1 to 6 in BGP state-machine order from
// idle to established. The empty record {} closes the list, so any new pair goes before it, as in
// every list in this file.
const OptionListRecord Bgp4PeerTableStateRecords[] = {
    {1, "idle"}, {2, "connect"}, {3, "active"}, {4, "opensent"}, {5, "openconfirm"},
    {6, "established"}, {},
};
// Every QvOptionList in this file takes the same two trailing arguments, 1 and false. It sits at
// namespace scope so the constexpr descriptor tables further down can take its address as a
// constant.
QvOptionList Bgp4PeerTableStateOptions(Bgp4PeerTableStateRecords, 1, false);

// Admin Status is the only read-write column of Bgp4PeerTable that points to an option list. The
// other writable peer columns are plain integers, so these two pairs are the only named choices
// for a peer row.
const OptionListRecord Bgp4PeerTableAdminStatusRecords[] = {
    {1, "stop"}, {2, "start"}, {},
};
QvOptionList Bgp4PeerTableAdminStatusOptions(Bgp4PeerTableAdminStatusRecords, 1, false);

// Origin labels for Bgp4PathAttributeTable. This list and the two after it are attached to
// read-only columns of that table.
const OptionListRecord Bgp4PathAttributeTableOriginRecords[] = {
    {1, "igp"}, {2, "egp"}, {3, "incomplete"}, {},
};
QvOptionList Bgp4PathAttributeTableOriginOptions(Bgp4PathAttributeTableOriginRecords, 1, false);

// The two choices are numbered 1 and 2, not 0 and 1, matching the layout of the Best Route list
// below.
const OptionListRecord Bgp4PathAttributeTableAtomicAggregateRecords[] = {
    {1, "lessSpecificRouteNotSelected"}, {2, "lessSpecificRouteSelected"}, {},
};
QvOptionList Bgp4PathAttributeTableAtomicAggregateOptions(Bgp4PathAttributeTableAtomicAggregateRecords, 1, false);

// Best Route is stored as an integer with 1 for false and 2 for true. A reading of 2 therefore
// maps to the label true, and 0 matches no record.
const OptionListRecord Bgp4PathAttributeTableBestRouteRecords[] = {
    {1, "false"}, {2, "true"}, {},
};
QvOptionList Bgp4PathAttributeTableBestRouteOptions(Bgp4PathAttributeTableBestRouteRecords, 1, false);

// The RIPng global state reuses the shared EnabledDisabledRecords. Each column still gets its own
// QvOptionList object: RipngInterfaceTableStateOptions below wraps the same records in a separate
// object.
QvOptionList RipngGlobalSettingsGlobalStateOptions(EnabledDisabledRecords, 1, false);
// Split-horizon method choices, numbered 1 to 3 with no gaps, for the read-write Method scalar of
// RipngGlobalSettings.
const OptionListRecord RipngGlobalSettingsMethodRecords[] = {
    {1, "no-split-horizon"}, {2, "split-horizon"}, {3, "poison-reverse"}, {},
};
QvOptionList RipngGlobalSettingsMethodOptions(RipngGlobalSettingsMethodRecords, 1, false);

QvOptionList RipngInterfaceTableStateOptions(EnabledDisabledRecords, 1, false);
// MD5 key Status uses the shared RowStatusRecords. So do the Status columns of the route
// redistribution, OSPF virtual interface and OSPF area tables, and the RIPv2 status table's Row
// Status. Changing those shared records changes all of them together.
QvOptionList OspfMd5KeyTableStatusOptions(RowStatusRecords, 1, false);
// Source protocols start at 2, so 1 has no label here. A value outside 2 to 6 matches no record in
// this list.
const OptionListRecord RouteRedistributionTableSourceProtocolRecords[] = {
    {2, "rip"}, {3, "ospf"}, {4, "static"}, {5, "local"}, {6, "bgp"}, {},
};
QvOptionList RouteRedistributionTableSourceProtocolOptions(RouteRedistributionTableSourceProtocolRecords, 1, false);

// Destination protocols keep the source list's numbers for rip, ospf and bgp and leave out static
// and local. So 3 means ospf in both lists, and 4 or 5 has no label as a destination.
const OptionListRecord RouteRedistributionTableDestinationProtocolRecords[] = {
    {2, "rip"}, {3, "ospf"}, {6, "bgp"}, {},
};
QvOptionList RouteRedistributionTableDestinationProtocolOptions(RouteRedistributionTableDestinationProtocolRecords, 1, false);

// Redistribution route types numbered 1 to 10 without gaps. One list covers the OSPF
// type-1/type-2, internal/external, inter-area and extType choices together.
const OptionListRecord RouteRedistributionTableTypeRecords[] = {
    {1, "other"}, {2, "all"}, {3, "type-1"}, {4, "type-2"}, {5, "internal"}, {6, "external"},
    {7, "inter-E1"}, {8, "inter-E2"}, {9, "extType1"}, {10, "extType2"}, {},
};
QvOptionList RouteRedistributionTableTypeOptions(RouteRedistributionTableTypeRecords, 1, false);

QvOptionList RouteRedistributionTableStatusOptions(RowStatusRecords, 1, false);
// Interface types skip 4, so 5 maps to pointToMultipoint and a value of 4 matches no record in
// this list.
const OptionListRecord OspfInterfaceTableTypeRecords[] = {
    {1, "broadcast"}, {2, "nbma"}, {3, "pointToPoint"}, {5, "pointToMultipoint"}, {},
};
QvOptionList OspfInterfaceTableTypeOptions(OspfInterfaceTableTypeRecords, 1, false);

// The shared enabled/disabled records back Administration State, the read-write switch of each
// OSPF interface row.
QvOptionList OspfInterfaceTableAdministrationStateOptions(EnabledDisabledRecords, 1, false);
// Interface states 1 to 7. The values 1 (down) and 4 (pointToPoint) reappear with the same numbers
// in OspfVirtualInterfaceTableStateRecords, so the two lists agree on those values.
const OptionListRecord OspfInterfaceTableStateRecords[] = {
    {1, "down"}, {2, "loopback"}, {3, "waiting"}, {4, "pointToPoint"}, {5, "designatedRouter"},
    {6, "backupDesignatedRouter"}, {7, "otherDesignatedRouter"}, {},
};
QvOptionList OspfInterfaceTableStateOptions(OspfInterfaceTableStateRecords, 1, false);

// Multicast forwarding modes 1 to 3 for a read-only column of OspfInterfaceTable.
const OptionListRecord OspfInterfaceTableMulticastForwardingRecords[] = {
    {1, "blocked"}, {2, "multicast"}, {3, "unicast"}, {},
};
QvOptionList OspfInterfaceTableMulticastForwardingOptions(OspfInterfaceTableMulticastForwardingRecords, 1, false);

// Demand uses the shared TruthValueRecords, while Passive Mode on the next line uses
// OtherDisabledEnabledRecords. Both are columns of OspfInterfaceTable, one read-only and one
// read-write.
QvOptionList OspfInterfaceTableDemandOptions(TruthValueRecords, 1, false);
QvOptionList OspfInterfaceTablePassiveModeOptions(OtherDisabledEnabledRecords, 1, false);
// Virtual interfaces keep only two of the interface state numbers. A value of 4 reads as
// pointToPoint here, just as in OspfInterfaceTableStateRecords.
const OptionListRecord OspfVirtualInterfaceTableStateRecords[] = {
    {1, "down"}, {4, "pointToPoint"}, {},
};
QvOptionList OspfVirtualInterfaceTableStateOptions(OspfVirtualInterfaceTableStateRecords, 1, false);

QvOptionList OspfVirtualInterfaceTableStatusOptions(RowStatusRecords, 1, false);
// Host rows use CreateDestroyRecords instead of RowStatusRecords for their Status column, and VRRP
// Row Status does the same further down.
QvOptionList OspfHostTableStatusOptions(CreateDestroyRecords, 1, false);
// Area types numbered 1 to 3. The Summary State and Translation State lists after this one hold
// identical pairs but are separate arrays, so editing one leaves the other unchanged.
const OptionListRecord OspfAreaTableTypeRecords[] = {
    {1, "normal"}, {2, "stub"}, {3, "nssa"}, {},
};
QvOptionList OspfAreaTableTypeOptions(OspfAreaTableTypeRecords, 1, false);

const OptionListRecord OspfAreaTableSummaryStateRecords[] = {
    {1, "none"}, {2, "disabled"}, {3, "enabled"}, {},
};
QvOptionList OspfAreaTableSummaryStateOptions(OspfAreaTableSummaryStateRecords, 1, false);

const OptionListRecord OspfAreaTableTranslationStateRecords[] = {
    {1, "none"}, {2, "disabled"}, {3, "enabled"}, {},
};
QvOptionList OspfAreaTableTranslationStateOptions(OspfAreaTableTranslationStateRecords, 1, false);

QvOptionList OspfAreaTableStatusOptions(RowStatusRecords, 1, false);
// Link-state types 1 to 7 for the Type column of the database table. The external table's list
// below keeps only 5 and 7, with the same labels.
const OptionListRecord OspfLinkStateDatabaseTableTypeRecords[] = {
    {1, "routerLink"}, {2, "networkLink"}, {3, "summaryLink"}, {4, "asSummaryLink"},
    {5, "asExternalLink"}, {6, "multicastLink"}, {7, "nssaExternalLink"}, {},
};
QvOptionList OspfLinkStateDatabaseTableTypeOptions(OspfLinkStateDatabaseTableTypeRecords, 1, false);

const OptionListRecord OspfExternalLinkStateDatabaseTableTypeRecords[] = {
    {5, "asExternalLink"}, {7, "nssaExternalLink"}, {},
};
QvOptionList OspfExternalLinkStateDatabaseTableTypeOptions(OspfExternalLinkStateDatabaseTableTypeRecords, 1, false);

// Metric type starts at 0, so a zero value gets the label unrecognized instead of matching no
// record. The values 1 and 2 map to type-1 and type-2.
const OptionListRecord OspfExternalLinkStateDatabaseTableMetricTypeRecords[] = {
    {0, "unrecognized"}, {1, "type-1"}, {2, "type-2"}, {},
};
QvOptionList OspfExternalLinkStateDatabaseTableMetricTypeOptions(OspfExternalLinkStateDatabaseTableMetricTypeRecords, 1, false);

// VRRP states 1 to 3 for the read-only State column of VrrpOperationTable.
const OptionListRecord VrrpOperationTableStateRecords[] = {
    {1, "initialize"}, {2, "backup"}, {3, "master"}, {},
};
QvOptionList VrrpOperationTableStateOptions(VrrpOperationTableStateRecords, 1, false);

// Here 1 is up and 2 is down. This column carries its own pair instead of pointing to the shared
// enabled/disabled records.
const OptionListRecord VrrpOperationTableAdministrationStateRecords[] = {
    {1, "up"}, {2, "down"}, {},
};
QvOptionList VrrpOperationTableAdministrationStateOptions(VrrpOperationTableAdministrationStateRecords, 1, false);

// Check Critical IP State numbers from 0: other is 0, disabled is 1 and enabled is 2.
const OptionListRecord VrrpOperationTableCheckCriticalIpStateRecords[] = {
    {0, "other"}, {1, "disabled"}, {2, "enabled"}, {},
};
QvOptionList VrrpOperationTableCheckCriticalIpStateOptions(VrrpOperationTableCheckCriticalIpStateRecords, 1, false);

// Authentication types for a VRRP row, numbered 1 to 3. The table pairs this column with a
// read-write Authentication Key display string.
const OptionListRecord VrrpOperationTableAuthenticationTypeRecords[] = {
    {1, "noAuthentication"}, {2, "simpleTextPassword"}, {3, "ipAuthenticationHeader"}, {},
};
QvOptionList VrrpOperationTableAuthenticationTypeOptions(VrrpOperationTableAuthenticationTypeRecords, 1, false);

// VRRP Preempt Mode draws on the shared TruthValueRecords, and Row Status on the next line on
// CreateDestroyRecords.
QvOptionList VrrpOperationTablePreemptModeOptions(TruthValueRecords, 1, false);
QvOptionList VrrpOperationTableRowStatusOptions(CreateDestroyRecords, 1, false);
// The Row Status column that uses this list is read-only in Rip2InterfaceStatusTable.
QvOptionList Rip2InterfaceStatusTableRowStatusOptions(RowStatusRecords, 1, false);
// RIPv2 authentication choices. The labels are capitalised words with spaces, unlike the
// camel-case labels in the lists around them.
const OptionListRecord Rip2InterfaceConfigurationTableAuthenticationTypeRecords[] = {
    {1, "None"}, {2, "Simple Password"}, {},
};
QvOptionList Rip2InterfaceConfigurationTableAuthenticationTypeOptions(Rip2InterfaceConfigurationTableAuthenticationTypeRecords, 1, false);

// Send modes 1 to 4. Accepted RIP Version, the next list, also runs 1 to 4 with its own meanings:
// 4 means ripVersion2 when sending but the do-not-receive choice when accepting.
const OptionListRecord Rip2InterfaceConfigurationTableInterfaceSendRecords[] = {
    {1, "doNotSend"}, {2, "ripVersion1"}, {3, "rip1Compatible"}, {4, "ripVersion2"}, {},
};
QvOptionList Rip2InterfaceConfigurationTableInterfaceSendOptions(Rip2InterfaceConfigurationTableInterfaceSendRecords, 1, false);

const OptionListRecord Rip2InterfaceConfigurationTableAcceptedRipVersionRecords[] = {
    {1, "rip1"}, {2, "rip2"}, {3, "rip1OrRip2"}, {4, "doNotRecieve"}, {},
};
QvOptionList Rip2InterfaceConfigurationTableAcceptedRipVersionOptions(Rip2InterfaceConfigurationTableAcceptedRipVersionRecords, 1, false);

// Configuration status uses the standard SNMP RowStatus numbers for the four actions it lists and
// leaves out 3 and 5. So createAndGo stays 4 and destroy stays 6 rather than being renumbered 3
// and 4.
const OptionListRecord Rip2InterfaceConfigurationTableIfConfigurationStatusRecords[] = {
    {1, "active"}, {2, "notInService"}, {4, "createAndGo"}, {6, "destroy"}, {},
};
QvOptionList Rip2InterfaceConfigurationTableIfConfigurationStatusOptions(Rip2InterfaceConfigurationTableIfConfigurationStatusRecords, 1, false);

}  // namespace

// Scalar BGP objects. OID 1.3.6.1.2.1.15.3 is absent here because that subtree holds the entries
// of Bgp4PeerTable below.
constexpr DescriptorRecord Bgp4GlobalInformation[] = {
    Var("1.3.6.1.2.1.15.1", "Version", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.15.2", "Local Autonomous System Number", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.4", "Identifier", SYN_IPADDRESS, ACC_READONLY),
    {},
};
// Evaluated at compile time on the constexpr array, and a failing EndsAtItsNullRecord check stops
// the build. The trailing {} must stay last whenever entries are added to any table in this file.
static_assert(EndsAtItsNullRecord(Bgp4GlobalInformation));

// Peer table columns. Remote Address (.7) is the not-accessible entry and is placed first, ahead
// of .1, so the array order here does not follow OID order.
constexpr DescriptorRecord Bgp4PeerTable[] = {
    Var("1.3.6.1.2.1.15.3.1.7", "Remote Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.15.3.1.1", "Identifier", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.2", "State", SYN_INTEGER, ACC_READONLY, &Bgp4PeerTableStateOptions),
    Var("1.3.6.1.2.1.15.3.1.3", "Admin Status", SYN_INTEGER, ACC_READWRITE, &Bgp4PeerTableAdminStatusOptions),
    Var("1.3.6.1.2.1.15.3.1.4", "Negotiated Version", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.5", "Local Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.6", "Local Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.8", "Remote Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.9", "Remote Autonomous System Number", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.10", "In Updates", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.11", "Out Updates", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.12", "In Total Messages", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.13", "Out Total Messages", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.14", "Last Error", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.15", "FSM Established Transitions", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.16", "FSM Established Time", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.17", "Connect Retry Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.15.3.1.18", "Hold Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.19", "Keep Alive", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.3.1.20", "Hold Time Configured", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.15.3.1.21", "Keep Alive Configured", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.15.3.1.22", "Min AS Origination Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.15.3.1.23", "Min Route Advertisement Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.15.3.1.24", "In Update Elapsed Time", SYN_GAUGE, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Bgp4PeerTable));

// Path attribute columns begin with three not-accessible entries, listed .3, .2, .1 in reverse OID
// order, ahead of the readable columns from .4 on.
constexpr DescriptorRecord Bgp4PathAttributeTable[] = {
    Var("1.3.6.1.2.1.15.6.1.3", "IP Address Prefix", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.15.6.1.2", "IP Address Prefix Length", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.15.6.1.1", "Peer", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.15.6.1.4", "Origin", SYN_INTEGER, ACC_READONLY, &Bgp4PathAttributeTableOriginOptions),
    Var("1.3.6.1.2.1.15.6.1.5", "AS Path Segment", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.15.6.1.6", "Next Hop", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.2.1.15.6.1.7", "Multiple Exit Discriminate", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.6.1.8", "Local Preference", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.6.1.9", "Atomic Aggregate", SYN_INTEGER, ACC_READONLY, &Bgp4PathAttributeTableAtomicAggregateOptions),
    Var("1.3.6.1.2.1.15.6.1.10", "Aggregator AS", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.6.1.11", "Aggregator Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.2.1.15.6.1.12", "Calculate Local Preference", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.15.6.1.13", "Best Route", SYN_INTEGER, ACC_READONLY, &Bgp4PathAttributeTableBestRouteOptions),
    Var("1.3.6.1.2.1.15.6.1.14", "Unknown Path", SYN_OCTETSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Bgp4PathAttributeTable));

// RIPng scalars. The two enumerated settings point at their option lists, the three timers are
// plain integers, and all five are read-write.
constexpr DescriptorRecord RipngGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.83.1", "Global State", SYN_INTEGER, ACC_READWRITE, &RipngGlobalSettingsGlobalStateOptions),
    Var("1.3.6.1.4.1.32473.12.83.2", "Method", SYN_INTEGER, ACC_READWRITE, &RipngGlobalSettingsMethodOptions),
    Var("1.3.6.1.4.1.32473.12.83.3", "Update Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.83.4", "Expire Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.83.5", "Garbage Collection Time", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(RipngGlobalSettings));

// RIPng per-interface columns, led by the not-accessible Name display string and followed by a
// read-write State and Metric.
constexpr DescriptorRecord RipngInterfaceTable[] = {
    Var("1.3.6.1.4.1.32473.12.83.6.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.83.6.1.2", "State     ", SYN_INTEGER, ACC_READWRITE, &RipngInterfaceTableStateOptions),
    Var("1.3.6.1.4.1.32473.12.83.6.1.3", "Metric", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(RipngInterfaceTable));

// MD5 key rows are led by the not-accessible Key ID. The Key itself is a read-write display
// string, and Status points at the row-status options.
constexpr DescriptorRecord OspfMd5KeyTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.4.1.1", "Key ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.4.1.2", "Key", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.4.1.3", "Status", SYN_INTEGER, ACC_READWRITE, &OspfMd5KeyTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(OspfMd5KeyTable));

// Both protocol columns are not-accessible yet still carry option lists, so their numbers map to
// labels such as 3 to ospf. Metric is a gauge rather than an integer.
constexpr DescriptorRecord RouteRedistributionTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.5.1.1", "Source Protocol", SYN_INTEGER, ACC_NOTACCESS, &RouteRedistributionTableSourceProtocolOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.5.1.2", "Destination Protocol", SYN_INTEGER, ACC_NOTACCESS, &RouteRedistributionTableDestinationProtocolOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.5.1.3", "Type", SYN_INTEGER, ACC_READWRITE, &RouteRedistributionTableTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.5.1.4", "Metric", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.5.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &RouteRedistributionTableStatusOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.5.1.6", "Map Name", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(RouteRedistributionTable));

// OSPF interface columns .1 to .21 and then .23, with no entry for .22. The not-accessible IP
// Address and Address Less IF lead the array.
constexpr DescriptorRecord OspfInterfaceTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.2", "Address Less IF", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.3", "Area ID", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.4", "Type", SYN_INTEGER, ACC_READONLY, &OspfInterfaceTableTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.5", "Administration State", SYN_INTEGER, ACC_READWRITE, &OspfInterfaceTableAdministrationStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.6", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.7", "Transit Delay", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.8", "Retransmit Interval", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.9", "Hello Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.10", "Dead Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.11", "Poll Interval", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.12", "State", SYN_INTEGER, ACC_READONLY, &OspfInterfaceTableStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.13", "Designated Router", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.14", "Backup Designated Router", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.15", "Events", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.16", "Multicast Forwarding", SYN_INTEGER, ACC_READONLY, &OspfInterfaceTableMulticastForwardingOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.17", "Demand", SYN_INTEGER, ACC_READONLY, &OspfInterfaceTableDemandOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.18", "Authentication Type", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.19", "Authentication Key", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.20", "Authentication Key ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.21", "Passive Mode", SYN_INTEGER, ACC_READWRITE, &OspfInterfaceTablePassiveModeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.8.1.23", "Metric", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(OspfInterfaceTable));

// Virtual link columns are led by the not-accessible Area ID and Neighbor addresses. State and
// Events are the only read-only entries; the rest are read-write.
constexpr DescriptorRecord OspfVirtualInterfaceTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.7.1.1", "Area ID", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.7.1.2", "Neighbor", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.7.1.3", "Transit Delay", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.7.1.4", "Retransmit Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.7.1.5", "Hello Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.7.1.6", "Retransmit Dead Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.7.1.7", "State", SYN_INTEGER, ACC_READONLY, &OspfVirtualInterfaceTableStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.7.1.8", "Events", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.7.1.9", "Authentication Type", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.7.1.10", "Authentication Key", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.7.1.11", "Authentication Key ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.7.1.12", "Status", SYN_INTEGER, ACC_READWRITE, &OspfVirtualInterfaceTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(OspfVirtualInterfaceTable));

// Host rows are led by the not-accessible IP Address and TOS. Metric and Area ID are read-write,
// and Status draws on CreateDestroyRecords.
constexpr DescriptorRecord OspfHostTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.6.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.6.1.2", "TOS", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.6.1.3", "Metric", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.6.1.4", "Area ID", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.6.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &OspfHostTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(OspfHostTable));

// Area rows are led by the not-accessible ID, and all five other columns are read-write. Three of
// them point at their own option lists, and Status points at the shared row-status list.
constexpr DescriptorRecord OspfAreaTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.10.1.1", "ID", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.10.1.2", "Type", SYN_INTEGER, ACC_READWRITE, &OspfAreaTableTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.10.1.3", "Summary State", SYN_INTEGER, ACC_READWRITE, &OspfAreaTableSummaryStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.10.1.4", "Metric", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.10.1.5", "Translation State", SYN_INTEGER, ACC_READWRITE, &OspfAreaTableTranslationStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.10.1.6", "Status", SYN_INTEGER, ACC_READWRITE, &OspfAreaTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(OspfAreaTable));

// Route preference scalars are listed as .1, .3, .4, .2 and then .5 to .10, not in OID order.
// Local is the only read-only entry.
constexpr DescriptorRecord RoutePreference[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.9.1", "RIP", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.9.3", "Static", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.9.4", "Local", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.9.2", "OSPF Intra", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.9.5", "OSPF Inter", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.9.6", "OSPF ExtT1", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.9.7", "OSPF ExtT2", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.9.8", "Default", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.9.9", "EBGP", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.9.10", "IBGP", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(RoutePreference));

// Link-state database OIDs sit one level deeper, under 13.1.1, than the other tables of this
// branch. Area ID, Type and Link State ID are the three leading not-accessible entries.
constexpr DescriptorRecord OspfLinkStateDatabaseTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.1.1.1", "Area ID", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.1.1.2", "Type", SYN_INTEGER, ACC_NOTACCESS, &OspfLinkStateDatabaseTableTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.1.1.3", "Link State ID", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.1.1.4", "Router ID", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.1.1.5", "Metric", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.1.1.6", "Sequence No", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.1.1.7", "Age", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.1.1.8", "Checksum", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(OspfLinkStateDatabaseTable));

// External database entries live under 13.2.1. Type, Link State ID and Router ID lead as
// not-accessible, and Route Tag is held as a display string.
constexpr DescriptorRecord OspfExternalLinkStateDatabaseTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.2.1.1", "Type", SYN_INTEGER, ACC_NOTACCESS, &OspfExternalLinkStateDatabaseTableTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.2.1.2", "Link State ID", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.2.1.3", "Router ID", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.2.1.4", "Metric", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.2.1.5", "Metric Type", SYN_INTEGER, ACC_READONLY, &OspfExternalLinkStateDatabaseTableMetricTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.2.1.6", "Sequence No", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.2.1.7", "Age", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.2.1.8", "Checksum", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.2.1.9", "Forwarding Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.13.2.1.10", "Route Tag", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(OspfExternalLinkStateDatabaseTable));

// VRRP rows are led by IF Index and Virtual ID. Virtual MAC Address uses SYN_MACADDRESS and the up
// time uses SYN_TIMETICKS; no other entry in this file uses either syntax.
constexpr DescriptorRecord VrrpOperationTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.1", "IF Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.2", "Virtual ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.3", "Virtual MAC Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.4", "State", SYN_INTEGER, ACC_READONLY, &VrrpOperationTableStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.5", "Administration State", SYN_INTEGER, ACC_READWRITE, &VrrpOperationTableAdministrationStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.6", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.7", "Master IP Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.8", "Critical IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.9", "Check Critical IP State", SYN_INTEGER, ACC_READWRITE, &VrrpOperationTableCheckCriticalIpStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.10", "Authentication Type", SYN_INTEGER, ACC_READWRITE, &VrrpOperationTableAuthenticationTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.11", "Authentication Key", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.12", "Advertisement Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.13", "Preempt Mode", SYN_INTEGER, ACC_READWRITE, &VrrpOperationTablePreemptModeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.14", "Virtual Router Up Time", SYN_TIMETICKS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.15", "Virtual IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.14.1.1.16", "Row Status", SYN_INTEGER, ACC_READWRITE, &VrrpOperationTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(VrrpOperationTable));

// RIPv2 global objects under 1.3.6.1.2.1.23.1, both read-only counters.
constexpr DescriptorRecord Rip2GlobalCounters[] = {
    Var("1.3.6.1.2.1.23.1.1", "Route Changes", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.23.1.2", "Queries", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Rip2GlobalCounters));

// As in the configuration table below, IP Address is read-only rather than not-accessible. Every
// column of this table is read-only, including Row Status.
constexpr DescriptorRecord Rip2InterfaceStatusTable[] = {
    Var("1.3.6.1.2.1.23.2.1.1", "IP Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.2.1.23.2.1.2", "Received Bad Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.23.2.1.3", "Received Bad Routes", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.23.2.1.4", "Sent Updates", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.23.2.1.5", "Row Status", SYN_INTEGER, ACC_READONLY, &Rip2InterfaceStatusTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Rip2InterfaceStatusTable));

// The configuration columns skip .2. IP Address, IF Configuration Default Metric and Interface
// Source Address are read-only, and the other five are read-write.
constexpr DescriptorRecord Rip2InterfaceConfigurationTable[] = {
    Var("1.3.6.1.2.1.23.3.1.1", "IP Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.2.1.23.3.1.3", "Authentication Type", SYN_INTEGER, ACC_READWRITE, &Rip2InterfaceConfigurationTableAuthenticationTypeOptions),
    Var("1.3.6.1.2.1.23.3.1.4", "Authentication Key", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.23.3.1.5", "Interface Send", SYN_INTEGER, ACC_READWRITE, &Rip2InterfaceConfigurationTableInterfaceSendOptions),
    Var("1.3.6.1.2.1.23.3.1.6", "Accepted RIP Version", SYN_INTEGER, ACC_READWRITE, &Rip2InterfaceConfigurationTableAcceptedRipVersionOptions),
    Var("1.3.6.1.2.1.23.3.1.7", "IF Configuration Default Metric", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.23.3.1.8", "IF Configuration Status", SYN_INTEGER, ACC_READWRITE, &Rip2InterfaceConfigurationTableIfConfigurationStatusOptions),
    Var("1.3.6.1.2.1.23.3.1.9", "Interface Source Address", SYN_IPADDRESS, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Rip2InterfaceConfigurationTable));
