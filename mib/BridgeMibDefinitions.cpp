// BRIDGE-MIB and Q-BRIDGE-MIB.
#include "mib/BridgeMibDefinitions.h"

#include "mib/CatalogueRecords.h"

namespace {

// Option lists sit at namespace scope so the descriptor rows below can point at them with &. Lists
// for TruthValue and for enabled or disabled values reuse shared record sets, and every list is
// built with the same 1 and false.
QvOptionList Dot1pTrafficClassesEnabledOptions(TruthValueRecords, 1, false);
QvOptionList Dot1qBasicInformationGvrpStatusOptions(EnabledDisabledRecords, 1, false);
// Each record pairs a value with its display text, and the empty record {} ends the array.
const OptionListRecord VlanCurrentTableVlanStatusRecords[] = {
    {1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}, {},
};
QvOptionList VlanCurrentTableVlanStatusOptions(VlanCurrentTableVlanStatusRecords, 1, false);

// Values 1 to 6 follow the RowStatus numbering of SMIv2.
const OptionListRecord VlanStaticTableStatusRecords[] = {
    {1, "Active"}, {2, "NotInService"}, {3, "NotReady"}, {4, "CreateAndGo"}, {5, "CreateAndWait"},
    {6, "Destroy"}, {},
};
QvOptionList VlanStaticTableStatusOptions(VlanStaticTableStatusRecords, 1, false);

const OptionListRecord VlanPortTableAcceptableFrameTypesRecords[] = {
    {1, "admitAll"}, {2, "admitOnlyVLANTagged"}, {},
};
QvOptionList VlanPortTableAcceptableFrameTypesOptions(VlanPortTableAcceptableFrameTypesRecords, 1, false);

// Ingress filtering is a TruthValue, so it shares the records of Traffic Classes Enabled, but in a
// list of its own.
QvOptionList VlanPortTableIngressFilteringOptions(TruthValueRecords, 1, false);
QvOptionList VlanPortTableGvrpStatusOptions(EnabledDisabledRecords, 1, false);
// Attached below to the Next Free Local VLAN Index row.
const OptionListRecord NextFreeLocalVlanIndexRecords[] = {
    {1, "independent"}, {2, "shared"}, {},
};
QvOptionList NextFreeLocalVlanIndexOptions(NextFreeLocalVlanIndexRecords, 1, false);

// Holds the same five pairs as the unicast records below; each static table's Status row gets its
// own array and list.
const OptionListRecord MulticastStaticTableStatusRecords[] = {
    {1, "other"}, {2, "invalid"}, {3, "permanent"}, {4, "deleteOnReset"}, {5, "deleteOnTimeout"},
    {},
};
QvOptionList MulticastStaticTableStatusOptions(MulticastStaticTableStatusRecords, 1, false);

const OptionListRecord UnicastStaticTableStatusRecords[] = {
    {1, "other"}, {2, "invalid"}, {3, "permanent"}, {4, "deleteOnReset"}, {5, "deleteOnTimeout"},
    {},
};
QvOptionList UnicastStaticTableStatusOptions(UnicastStaticTableStatusRecords, 1, false);

}  // namespace

// Each descriptor table lists its columns as Var(OID, label, syntax, access), with an optional
// option list, and ends with the null record {}. The static_assert after each table fails the
// build unless EndsAtItsNullRecord returns true for it.
constexpr DescriptorRecord BridgeHighCapacityPortTable[] = {
    Var("1.3.6.1.2.1.17.4.4.1.1", " Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.4.5.1.1", "HC Port In Frames", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.4.5.1.2", "HC Port Out Frames", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.4.5.1.3", "HC Port In Discards", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(BridgeHighCapacityPortTable));

constexpr DescriptorRecord BridgePortOverflowTable[] = {
    Var("1.3.6.1.2.1.17.4.4.1.1", " Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.4.6.1.1", "In Overflow Frames", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.4.6.1.2", "Out Overflow Frames", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.4.6.1.3", "In Overflow Discards", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(BridgePortOverflowTable));

// The index row here is 17.1.4.1.1, marked ACC_NOTACCESS. The priority tables and GarpPortTable
// below start with the same OID, though GarpPortTable marks it ACC_READONLY.
constexpr DescriptorRecord BridgePortCapabilityTable[] = {
    Var("1.3.6.1.2.1.17.1.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.6.1.1.4.1.1", "Capabilities", SYN_BITSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(BridgePortCapabilityTable));

// Single-row descriptors such as this one each cover one scalar object.
constexpr DescriptorRecord Dot1pDeviceCapabilities[] = {
    Var("1.3.6.1.2.1.17.6.1.1.1", "Device Capabilities", SYN_BITSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Dot1pDeviceCapabilities));

// The value is shown through the TruthValue option list.
constexpr DescriptorRecord Dot1pTrafficClassesEnabled[] = {
    Var("1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", SYN_INTEGER, ACC_READONLY, &Dot1pTrafficClassesEnabledOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dot1pTrafficClassesEnabled));

constexpr DescriptorRecord DefaultUserPriorityTable[] = {
    Var("1.3.6.1.2.1.17.1.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.17.6.1.2.1.1.2", "Port Number Traffic Classes", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(DefaultUserPriorityTable));

// Two index rows, port number and user priority, come before the one writable column.
constexpr DescriptorRecord RegeneratedUserPriorityTable[] = {
    Var("1.3.6.1.2.1.17.1.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.6.1.2.2.1.1", "User Priority", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(RegeneratedUserPriorityTable));

constexpr DescriptorRecord UserPriorityTable[] = {
    Var("1.3.6.1.2.1.17.1.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.6.1.2.3.1.1", "Traffic Class Priority", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.6.1.2.3.1.2", "Mapped Traffic Class", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(UserPriorityTable));

// The second index row reuses the OID of RegeneratedUserPriorityTable's writable column, marked
// ACC_NOTACCESS here.
constexpr DescriptorRecord PortOutboundAccessPriorityTable[] = {
    Var("1.3.6.1.2.1.17.1.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.6.1.2.2.1.2", "Regenerated User Priority", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.6.1.2.4.1.1", "Port Outbound Access Priority", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(PortOutboundAccessPriorityTable));

constexpr DescriptorRecord GarpPortTable[] = {
    Var("1.3.6.1.2.1.17.1.4.1.1", "Port Number", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.6.1.3.1.1.1", "Join Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.6.1.3.1.1.2", "Leave Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.6.1.3.1.1.3", "Leave All Time", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(GarpPortTable));

// GVRP Status is the only writable row in this group, and it decodes through the enabled or
// disabled list.
constexpr DescriptorRecord Dot1qBasicInformation[] = {
    Var("1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.7.1.1.2", "Max VLAN ID", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.7.1.1.3", "Max Supported VLANs", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.17.7.1.1.4", "Current Number Of VLANs", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.17.7.1.1.5", "GVRP Status", SYN_INTEGER, ACC_READWRITE, &Dot1qBasicInformationGvrpStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dot1qBasicInformation));

// FDB ID is the index, held as SYN_GAUGE like the VLAN indexes below.
constexpr DescriptorRecord FilteringDatabaseTable[] = {
    Var("1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.2.1.1.2", "FDB Dynamic Count", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(FilteringDatabaseTable));

// The VLAN ID row reuses the OID that VlanCurrentTable lists as VLAN Index, and the group address
// follows as a second index.
constexpr DescriptorRecord MulticastFilteringInformationTable[] = {
    Var("1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.2.3.1.1", "Group Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.2.3.1.2", "Egress Ports", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.17.7.1.2.3.1.3", "GMRP Learnt Ports", SYN_OCTETSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(MulticastFilteringInformationTable));

// Port sets here are SYN_BITSTR, while MulticastFilteringInformationTable gives its port sets as
// SYN_OCTETSTR.
constexpr DescriptorRecord MulticastForwardingTable[] = {
    Var("1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.2.4.1.1", "All Ports", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.17.7.1.2.4.1.2", "Static Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.17.7.1.2.4.1.3", "Forbidden Ports", SYN_BITSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(MulticastForwardingTable));

// The time mark and the VLAN index form a two-part index; every other column is read-only, and
// VLAN Status decodes through its own option list.
constexpr DescriptorRecord VlanCurrentTable[] = {
    Var("1.3.6.1.2.1.17.7.1.4.2.1.1", "VLAN Time Mark", SYN_TIMETICKS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN Index", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.4.2.1.3", "FDB ID", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.17.7.1.4.2.1.4", "Current Egress Ports", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.17.7.1.4.2.1.5", "Current Untagged Ports", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.17.7.1.4.2.1.6", "VLAN Status", SYN_INTEGER, ACC_READONLY, &VlanCurrentTableVlanStatusOptions),
    Var("1.3.6.1.2.1.17.7.1.4.2.1.7", "Creation Time", SYN_TIMETICKS, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(VlanCurrentTable));

// The VLAN ID is the only index row here. Name, port sets and Status are writable, and Status
// decodes through the RowStatus list.
constexpr DescriptorRecord VlanStaticTable[] = {
    Var("1.3.6.1.2.1.17.7.1.4.2.1.2", "VLAN ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.4.3.1.1", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.17.7.1.4.3.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &VlanStaticTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(VlanStaticTable));

// Port number is the index and is marked ACC_READONLY; three writable INTEGER columns each take an
// option list.
constexpr DescriptorRecord VlanPortTable[] = {
    Var("1.3.6.1.2.1.17.1.4.1.1", "Port Number", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.7.1.4.5.1.1", "Port VLAN ID", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", SYN_INTEGER, ACC_READWRITE, &VlanPortTableAcceptableFrameTypesOptions),
    Var("1.3.6.1.2.1.17.7.1.4.5.1.3", "Ingress Filtering", SYN_INTEGER, ACC_READWRITE, &VlanPortTableIngressFilteringOptions),
    Var("1.3.6.1.2.1.17.7.1.4.5.1.4", "GVRP Status", SYN_INTEGER, ACC_READWRITE, &VlanPortTableGvrpStatusOptions),
    Var("1.3.6.1.2.1.17.7.1.4.5.1.5", "GVRP Failed Registrations", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.7.1.4.5.1.6", "GVRP Last PDU Origin", SYN_MACADDRESS, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(VlanPortTable));

constexpr DescriptorRecord VlanNumberDeletes[] = {
    Var("1.3.6.1.2.1.17.7.1.4.1", "VLAN Number Deletes", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(VlanNumberDeletes));

// A scalar that decodes through the independent or shared list.
constexpr DescriptorRecord NextFreeLocalVlanIndex[] = {
    Var("1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", SYN_INTEGER, ACC_READONLY, &NextFreeLocalVlanIndexOptions),
    {},
};
static_assert(EndsAtItsNullRecord(NextFreeLocalVlanIndex));

// Three index rows, FDB index, MAC address and receive port, come before the writable egress ports
// and Status. The first of them shares its OID with FilteringDatabaseTable's FDB ID row.
constexpr DescriptorRecord MulticastStaticTable[] = {
    Var("1.3.6.1.2.1.17.7.1.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.3.2.1.1", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.3.2.1.2", "Receive Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.3.2.1.3", "Egress Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.17.7.1.3.2.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &MulticastStaticTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MulticastStaticTable));

// Follows the same index pattern as MulticastStaticTable, with the same first index OID; Status
// uses the unicast copy of the five status pairs.
constexpr DescriptorRecord UnicastStaticTable[] = {
    Var("1.3.6.1.2.1.17.7.1.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.3.1.1.1", "Unicast Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.3.1.1.2", "Receive Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.3.1.1.3", "Ports Unicast Allowed To GoTo", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.17.7.1.3.1.1.4", "Status", SYN_INTEGER, ACC_READWRITE, &UnicastStaticTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(UnicastStaticTable));
