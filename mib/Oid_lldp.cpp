// LLDP and its extensions.
#include "mib/Oid_lldp.h"

#include "mib/CatalogueRecords.h"

namespace {

// Each truth-valued column gets its own QvOptionList object, even though many of them are built
// from the same TruthValueRecords array with the same arguments. These objects sit in the
// anonymous namespace, so they have internal linkage and are reachable from outside only through
// the addresses stored in the descriptor tables below. Because they have static storage duration,
// taking their address is a constant expression, which is what lets the constexpr tables hold
// those pointers.
QvOptionList LldpDot1PortVlanConfigurationTableTxEnabledOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot1VlanNameConfigurationTableVlanNameTxOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot1ProtocolVlanConfigurationTableProtocolVlanTxOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot1ProtocolConfigurationTableProtocolTxOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot1LocalProtocolVlanTableSupportedOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot1LocalProtocolVlanTableEnabledOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot1RemoteProtocolVlanTableVlanSupportedOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot1RemoteProtocolVlanTableVlanEnabledOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot3LocalPortTablePortAutoNegotiationSupportedOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot3LocalPortTablePortAutoNegotiationEnabledOptions(TruthValueRecords, 1, false);
// Each record pairs an integer value with its label, and the array ends with a value-initialized
// {} record. Both the local and the remote power tables use the labels 1 and 2, but each has its
// own array and its own option list.
const OptionListRecord LldpDot3LocalPowerTablePowerPortClassRecords[] = {
    {1, "pClassPSE"}, {2, "pClassPD"}, {},
};
QvOptionList LldpDot3LocalPowerTablePowerPortClassOptions(LldpDot3LocalPowerTablePowerPortClassRecords, 1, false);

QvOptionList LldpDot3LocalPowerTablePowerMdiSupportedOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot3LocalPowerTablePowerMdiEnabledOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot3LocalPowerTablePowerPairControlableOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot3RemotePortTablePortAutoNegotiationSupportedOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot3RemotePortTablePortAutoNegotiationEnabledOptions(TruthValueRecords, 1, false);
const OptionListRecord LldpDot3RemotePowerTablePowerPortClassRecords[] = {
    {1, "pClassPSE"}, {2, "pClassPD"}, {},
};
QvOptionList LldpDot3RemotePowerTablePowerPortClassOptions(LldpDot3RemotePowerTablePowerPortClassRecords, 1, false);

QvOptionList LldpDot3RemotePowerTablePowerMdiSupportedOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot3RemotePowerTablePowerMdiEnabledOptions(TruthValueRecords, 1, false);
QvOptionList LldpDot3RemotePowerTablePowerPairControlableOptions(TruthValueRecords, 1, false);
// The four administration states take values 1 to 4, with no entry for 0. This is the only
// enumerated list in the file that belongs to a read-write column, Administration Status in
// LldpPortConfigurationTable.
const OptionListRecord LldpPortConfigurationTableAdministrationStatusRecords[] = {
    {1, "txOnly"}, {2, "rxOnly"}, {3, "txAndrx"}, {4, "disabled"}, {},
};
QvOptionList LldpPortConfigurationTableAdministrationStatusOptions(LldpPortConfigurationTableAdministrationStatusRecords, 1, false);

QvOptionList LldpPortConfigurationTableNotificationEnableOptions(TruthValueRecords, 1, false);
const OptionListRecord LldpLocalSystemDataChassisIdSubtypeRecords[] = {
    {1, "chassisComponent"}, {2, "interfaceAlias"}, {3, "portComponent"}, {4, "macAddress"},
    {5, "networkAddress"}, {6, "interfaceName"}, {7, "local"}, {},
};
QvOptionList LldpLocalSystemDataChassisIdSubtypeOptions(LldpLocalSystemDataChassisIdSubtypeRecords, 1, false);

// The port ID subtypes run from 1 to 7; agentCircuitId appears only in this list and its remote
// copy, not among the chassis subtypes.
const OptionListRecord LldpLocalPortTableIdSubtypeRecords[] = {
    {1, "interfaceAlias"}, {2, "portComponent"}, {3, "macAddress"}, {4, "networkAddress"},
    {5, "interfaceName"}, {6, "agentCircuitId"}, {7, "local"}, {},
};
QvOptionList LldpLocalPortTableIdSubtypeOptions(LldpLocalPortTableIdSubtypeRecords, 1, false);

// The management address subtypes start at 0 and run contiguously to 25, then jump to 65535. A
// value from 26 to 65534 therefore has no label in this list.
const OptionListRecord LldpLocalManagementAddressTableSubtypeRecords[] = {
    {0, "other"}, {1, "IPv4"}, {2, "IPv6"}, {3, "nsap"}, {4, "hdlc"}, {5, "bbn1822"},
    {6, "all802"}, {7, "e163"}, {8, "e164"}, {9, "f69"}, {10, "x121"}, {11, "ipx"},
    {12, "appleTalk"}, {13, "decnetIV"}, {14, "banyanVines"}, {15, "e164withNsap"}, {16, "dns"},
    {17, "distinguishedName"}, {18, "asNumber"}, {19, "xtpOverIPv4"}, {20, "xtpOverIPv6"},
    {21, "xtpNativeModeXTP"}, {22, "fibreChannelWWPN"}, {23, "fibreChannelWWNN"}, {24, "gwid"},
    {25, "afi"}, {65535, "reserved"}, {},
};
// This list is attached to the Subtype index column of LldpLocalManagementAddressTable, which is
// ACC_NOTACCESS. So the labels apply to an index component, not to a readable value.
QvOptionList LldpLocalManagementAddressTableSubtypeOptions(LldpLocalManagementAddressTableSubtypeRecords, 1, false);

const OptionListRecord LldpLocalManagementAddressTableIfSubtypeRecords[] = {
    {1, "unknown"}, {2, "ifIndex"}, {3, "systemPortNumber"}, {},
};
QvOptionList LldpLocalManagementAddressTableIfSubtypeOptions(LldpLocalManagementAddressTableIfSubtypeRecords, 1, false);

const OptionListRecord LldpRemoteSystemTableChassisIdSubtypeRecords[] = {
    {1, "chassisComponent"}, {2, "interfaceAlias"}, {3, "portComponent"}, {4, "macAddress"},
    {5, "networkAddress"}, {6, "interfaceName"}, {7, "local"}, {},
};
QvOptionList LldpRemoteSystemTableChassisIdSubtypeOptions(LldpRemoteSystemTableChassisIdSubtypeRecords, 1, false);

const OptionListRecord LldpRemoteSystemTablePortIdSubtypeRecords[] = {
    {1, "interfaceAlias"}, {2, "portComponent"}, {3, "macAddress"}, {4, "networkAddress"},
    {5, "interfaceName"}, {6, "agentCircuitId"}, {7, "local"}, {},
};
QvOptionList LldpRemoteSystemTablePortIdSubtypeOptions(LldpRemoteSystemTablePortIdSubtypeRecords, 1, false);

const OptionListRecord LldpRemoteManagementAddressTableSubtypeRecords[] = {
    {0, "other"}, {1, "IPv4"}, {2, "IPv6"}, {3, "nsap"}, {4, "hdlc"}, {5, "bbn1822"},
    {6, "all802"}, {7, "e163"}, {8, "e164"}, {9, "f69"}, {10, "x121"}, {11, "ipx"},
    {12, "appleTalk"}, {13, "decnetIV"}, {14, "banyanVines"}, {15, "e164withNsap"}, {16, "dns"},
    {17, "distinguishedName"}, {18, "asNumber"}, {19, "xtpOverIpv4"}, {20, "xtpOverIpv6"},
    {21, "xtpNativeModeXTP"}, {22, "fibreChannelWWPN"}, {23, "fibreChannelWWNN"}, {24, "gwid"},
    {25, "afi"}, {65535, "reserved"}, {},
};
// This list is attached to the ACC_NOTACCESS Subtype index column of
// LldpRemoteManagementAddressTable.
QvOptionList LldpRemoteManagementAddressTableSubtypeOptions(LldpRemoteManagementAddressTableSubtypeRecords, 1, false);

const OptionListRecord LldpRemoteManagementAddressTableIfSubtypeRecords[] = {
    {1, "unknown"}, {2, "ifIndex"}, {3, "systemPortNumber"}, {},
};
QvOptionList LldpRemoteManagementAddressTableIfSubtypeOptions(LldpRemoteManagementAddressTableIfSubtypeRecords, 1, false);

}  // namespace

// These definitions are constexpr and therefore const, and a const object at namespace scope would
// normally have internal linkage. They get external linkage only because Oid_lldp.h, included
// first, already declared each of them extern. Removing or reordering that include would hide the
// tables from other translation units. In this table, the index column uses " " as its oid, while
// the TX Enabled column carries its full OID.
constexpr DescriptorRecord LldpDot1PortVlanConfigurationTable[] = {
    Var(" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.1.1.1.1", "TX Enabled", SYN_INTEGER, ACC_READWRITE, &LldpDot1PortVlanConfigurationTableTxEnabledOptions),
    {},
};
// If EndsAtItsNullRecord returns false for the table, static_assert stops the build, so a table
// whose closing {} record is removed cannot compile.
static_assert(EndsAtItsNullRecord(LldpDot1PortVlanConfigurationTable));

// The VLAN name configuration rows are indexed by two " " columns, Port Number then VLAN ID, ahead
// of the single read-write column.
constexpr DescriptorRecord LldpDot1VlanNameConfigurationTable[] = {
    Var(" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.1.2.1.1", "VLAN Name TX", SYN_INTEGER, ACC_READWRITE, &LldpDot1VlanNameConfigurationTableVlanNameTxOptions),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot1VlanNameConfigurationTable));

// This table has the same two-index shape as the VLAN name configuration table. Its read-write
// column sits at sub-identifier .1.1.3.1.1, under the same prefix.
constexpr DescriptorRecord LldpDot1ProtocolVlanConfigurationTable[] = {
    Var(" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.1.3.1.1", "Protocol VLAN TX", SYN_INTEGER, ACC_READWRITE, &LldpDot1ProtocolVlanConfigurationTableProtocolVlanTxOptions),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot1ProtocolVlanConfigurationTable));

// The second index here is Protocol Index rather than VLAN ID. The read-write column is at
// .1.1.4.1.1.
constexpr DescriptorRecord LldpDot1ProtocolConfigurationTable[] = {
    Var(" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "Protocol Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.1.4.1.1", "Protocol TX", SYN_INTEGER, ACC_READWRITE, &LldpDot1ProtocolConfigurationTableProtocolTxOptions),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot1ProtocolConfigurationTable));

// This is the only Dot1 local table with a single readable column and no option list. Port VLAN ID
// is read as a plain integer.
constexpr DescriptorRecord LldpDot1LocalDataTable[] = {
    Var(" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.2.1.1.1", "Port VLAN ID", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot1LocalDataTable));

// Unlike the configuration tables, the VLAN ID index here has its own OID (.1.2.2.1.1) but is
// still ACC_NOTACCESS. The two read-only truth-value columns follow it at .2 and .3.
constexpr DescriptorRecord LldpDot1LocalProtocolVlanTable[] = {
    Var(" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.2.2.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.2.2.1.2", "Supported", SYN_INTEGER, ACC_READONLY, &LldpDot1LocalProtocolVlanTableSupportedOptions),
    Var("1.0.8802.1.1.2.1.5.32962.1.2.2.1.3", "Enabled", SYN_INTEGER, ACC_READONLY, &LldpDot1LocalProtocolVlanTableEnabledOptions),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot1LocalProtocolVlanTable));

// VLAN ID is again an index with its own OID. The name column uses SYN_DISPLAYSTR rather than an
// integer syntax.
constexpr DescriptorRecord LldpDot1LocalVlanNameTable[] = {
    Var(" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.2.3.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.2.3.1.2", "VLAN Name", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot1LocalVlanNameTable));

// Protocol ID is typed SYN_OCTETSTR, the only octet-string column among the Dot1 local tables.
constexpr DescriptorRecord LldpDot1LocalProtocolTable[] = {
    Var(" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.2.4.1.1", "Protocol Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.2.4.1.2", "Protocol ID", SYN_OCTETSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot1LocalProtocolTable));

// Every Dot1 remote table starts with the same three " " index columns: Time Mark (SYN_TIMETICKS),
// Local Port Number and Index. Its own columns follow after them.
constexpr DescriptorRecord LldpDot1RemoteDataTable[] = {
    Var(" ", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS),
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.3.1.1.1", "Port VLAN ID", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot1RemoteDataTable));

constexpr DescriptorRecord LldpDot1RemoteProtocolVlanTable[] = {
    Var(" ", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS),
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.3.2.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.3.2.1.2", "VLAN Supported", SYN_INTEGER, ACC_READONLY, &LldpDot1RemoteProtocolVlanTableVlanSupportedOptions),
    Var("1.0.8802.1.1.2.1.5.32962.1.3.2.1.3", "VLAN Enabled", SYN_INTEGER, ACC_READONLY, &LldpDot1RemoteProtocolVlanTableVlanEnabledOptions),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot1RemoteProtocolVlanTable));

// This table mirrors LldpDot1LocalVlanNameTable, preceded by the three remote indexes.
constexpr DescriptorRecord LldpDot1RemoteVlanNameTable[] = {
    Var(" ", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS),
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.3.3.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.3.3.1.2", "VLAN Name", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot1RemoteVlanNameTable));

// This table mirrors LldpDot1LocalProtocolTable, preceded by the three remote indexes. Protocol
// Index is the fourth index.
constexpr DescriptorRecord LldpDot1RemoteProtocolTable[] = {
    Var(" ", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS),
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.3.4.1.1", "Protocol Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.32962.1.3.4.1.2", "Protocol ID", SYN_OCTETSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot1RemoteProtocolTable));

// The Dot3 tables sit under the 4623 branch of the same prefix the Dot1 tables use with 32962.
// TLVs TX Enable here is a read-write octet string without an option list.
constexpr DescriptorRecord LldpDot3PortConfigurationTable[] = {
    Var(" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.4623.1.1.1.1.1", "TLVs TX Enable", SYN_OCTETSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot3PortConfigurationTable));

// The local Dot3 port rows use a single " " index labelled Local Port Number, not Port Number as
// in the configuration table. The two auto-negotiation truth columns come before the capability
// octet string and the MAU type integer.
constexpr DescriptorRecord LldpDot3LocalPortTable[] = {
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.4623.1.2.1.1.1", "Port Auto-negotiation Supported", SYN_INTEGER, ACC_READONLY, &LldpDot3LocalPortTablePortAutoNegotiationSupportedOptions),
    Var("1.0.8802.1.1.2.1.5.4623.1.2.1.1.2", "Port Auto-negotiation Enabled", SYN_INTEGER, ACC_READONLY, &LldpDot3LocalPortTablePortAutoNegotiationEnabledOptions),
    Var("1.0.8802.1.1.2.1.5.4623.1.2.1.1.3", "Port Auto-negotiation Advertised Capability", SYN_OCTETSTR, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.5.4623.1.2.1.1.4", "Port Operational MAU Type", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot3LocalPortTable));

constexpr DescriptorRecord LldpDot3LocalPowerTable[] = {
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.4623.1.2.2.1.1", "Power Port Class", SYN_INTEGER, ACC_READONLY, &LldpDot3LocalPowerTablePowerPortClassOptions),
    Var("1.0.8802.1.1.2.1.5.4623.1.2.2.1.2", "Power MDI Supported", SYN_INTEGER, ACC_READONLY, &LldpDot3LocalPowerTablePowerMdiSupportedOptions),
    Var("1.0.8802.1.1.2.1.5.4623.1.2.2.1.3", "Power MDI Enabled", SYN_INTEGER, ACC_READONLY, &LldpDot3LocalPowerTablePowerMdiEnabledOptions),
    Var("1.0.8802.1.1.2.1.5.4623.1.2.2.1.4", "Power Pair Controlable", SYN_INTEGER, ACC_READONLY, &LldpDot3LocalPowerTablePowerPairControlableOptions),
    Var("1.0.8802.1.1.2.1.5.4623.1.2.2.1.5", "Power Pairs", SYN_INTEGER, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.5.4623.1.2.2.1.6", "Power Class", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot3LocalPowerTable));

// Link Aggregation Status is an octet string and Port ID an integer. Neither has an option list.
constexpr DescriptorRecord LldpDot3LocalLinkAggregationTable[] = {
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.4623.1.2.3.1.1", "Link Aggregation Status", SYN_OCTETSTR, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.5.4623.1.2.3.1.2", "Link Aggregation Port ID", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot3LocalLinkAggregationTable));

// This is a single readable column under one local port index.
constexpr DescriptorRecord LldpDot3LocalMaxFrameSizeTable[] = {
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.4623.1.2.4.1.1", "Max Frame Size", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot3LocalMaxFrameSizeTable));

// The remote Dot3 port table repeats LldpDot3LocalPortTable column for column under .1.3.1.1,
// after the three shared remote indexes.
constexpr DescriptorRecord LldpDot3RemotePortTable[] = {
    Var(" ", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS),
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.4623.1.3.1.1.1", "Port Auto-negotiation Supported", SYN_INTEGER, ACC_READONLY, &LldpDot3RemotePortTablePortAutoNegotiationSupportedOptions),
    Var("1.0.8802.1.1.2.1.5.4623.1.3.1.1.2", "Port Auto-negotiation Enabled", SYN_INTEGER, ACC_READONLY, &LldpDot3RemotePortTablePortAutoNegotiationEnabledOptions),
    Var("1.0.8802.1.1.2.1.5.4623.1.3.1.1.3", "Port Auto-negotiation Advertised Capability", SYN_OCTETSTR, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.5.4623.1.3.1.1.4", "Port Operational MAU Type", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot3RemotePortTable));

constexpr DescriptorRecord LldpDot3RemotePowerTable[] = {
    Var(" ", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS),
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.4623.1.3.2.1.1", "Power Port Class", SYN_INTEGER, ACC_READONLY, &LldpDot3RemotePowerTablePowerPortClassOptions),
    Var("1.0.8802.1.1.2.1.5.4623.1.3.2.1.2", "Power MDI Supported", SYN_INTEGER, ACC_READONLY, &LldpDot3RemotePowerTablePowerMdiSupportedOptions),
    Var("1.0.8802.1.1.2.1.5.4623.1.3.2.1.3", "Power MDI Enabled", SYN_INTEGER, ACC_READONLY, &LldpDot3RemotePowerTablePowerMdiEnabledOptions),
    Var("1.0.8802.1.1.2.1.5.4623.1.3.2.1.4", "Power Pair Controlable", SYN_INTEGER, ACC_READONLY, &LldpDot3RemotePowerTablePowerPairControlableOptions),
    Var("1.0.8802.1.1.2.1.5.4623.1.3.2.1.5", "Power Pairs", SYN_INTEGER, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.5.4623.1.3.2.1.6", "Power Class", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot3RemotePowerTable));

// The remote link aggregation table mirrors the local one under .1.3.3.1.
constexpr DescriptorRecord LldpDot3RemoteLinkAggregationTable[] = {
    Var(" ", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS),
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.4623.1.3.3.1.1", "Link Aggregation Status", SYN_OCTETSTR, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.5.4623.1.3.3.1.2", "Link Aggregation Port ID", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot3RemoteLinkAggregationTable));

// The label here says Remote Max Frame Size, whereas the local table's column is labelled just Max
// Frame Size.
constexpr DescriptorRecord LldpDot3RemoteMaxFrameSizeTable[] = {
    Var(" ", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS),
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.5.4623.1.3.4.1.1", "Remote Max Frame Size", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpDot3RemoteMaxFrameSizeTable));

// This is a group of five read-write scalars directly under .1.1, with no index column. The port
// configuration table that follows continues the same branch at .1.1.6.
constexpr DescriptorRecord LldpConfigurationInformation[] = {
    Var("1.0.8802.1.1.2.1.1.1", "Message TX Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.0.8802.1.1.2.1.1.2", "Message TX Hold Multiplier", SYN_INTEGER, ACC_READWRITE),
    Var("1.0.8802.1.1.2.1.1.3", "Re-Initialization Delay", SYN_INTEGER, ACC_READWRITE),
    Var("1.0.8802.1.1.2.1.1.4", "TX Delay", SYN_INTEGER, ACC_READWRITE),
    Var("1.0.8802.1.1.2.1.1.5", "Notification Interval", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(LldpConfigurationInformation));

constexpr DescriptorRecord LldpPortConfigurationTable[] = {
    Var("1.0.8802.1.1.2.1.1.6.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.1.6.1.2", "Administration Status", SYN_INTEGER, ACC_READWRITE, &LldpPortConfigurationTableAdministrationStatusOptions),
    Var("1.0.8802.1.1.2.1.1.6.1.3", "Notification Enable", SYN_INTEGER, ACC_READWRITE, &LldpPortConfigurationTableNotificationEnableOptions),
    Var("1.0.8802.1.1.2.1.1.6.1.4", "TLVs TX Enable", SYN_OCTETSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(LldpPortConfigurationTable));

// Two " " index columns, a subtype integer and an address octet string, identify each row. The
// single read-write column is an octet string.
constexpr DescriptorRecord LldpManagementAddressConfigurationTable[] = {
    Var(" ", "Management Address Subtype", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "Management Address", SYN_OCTETSTR, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.1.7.1.1", "Configuration Management Address Ports TX Enable", SYN_OCTETSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(LldpManagementAddressConfigurationTable));

// The last-change time is SYN_TIMETICKS. The four tallies that follow are typed SYN_GAUGE, not
// SYN_COUNTER as in the per-port statistics tables.
constexpr DescriptorRecord LldpStatisticsInformation[] = {
    Var("1.0.8802.1.1.2.1.2.1", "Last Change Time", SYN_TIMETICKS, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.2.2", "Inserts", SYN_GAUGE, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.2.3", "Deletes", SYN_GAUGE, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.2.4", "Drops", SYN_GAUGE, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.2.5", "Ageouts", SYN_GAUGE, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpStatisticsInformation));

// The index column here has a full OID. Total Frames is the only counter in the table.
constexpr DescriptorRecord LldpTxPortStatisticsTable[] = {
    Var("1.0.8802.1.1.2.1.2.6.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.2.6.1.2", "Total Frames", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpTxPortStatisticsTable));

// Five of the six readable columns are SYN_COUNTER, but Port Ageouts Total at .7 is SYN_GAUGE. The
// index column is labelled just Number.
constexpr DescriptorRecord LldpRxPortStatisticsTable[] = {
    Var("1.0.8802.1.1.2.1.2.7.1.1", "Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.2.7.1.2", "Frames Discarded Total", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.2.7.1.3", "Frames Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.2.7.1.4", "Frames Total", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.2.7.1.5", "TLVs Discarded Total", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.2.7.1.6", "Port TLVs Unrecognized Total", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.2.7.1.7", "Port Ageouts Total", SYN_GAUGE, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpRxPortStatisticsTable));

// This group has no index column. Chassis ID is typed SYN_MACADDRESS here, while the remote system
// table types its Chassis ID as SYN_DISPLAYSTR.
constexpr DescriptorRecord LldpLocalSystemData[] = {
    Var("1.0.8802.1.1.2.1.3.1", "Chassis ID Subtype", SYN_INTEGER, ACC_READONLY, &LldpLocalSystemDataChassisIdSubtypeOptions),
    Var("1.0.8802.1.1.2.1.3.2", "Chassis ID", SYN_MACADDRESS, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.3.3", "System Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.3.4", "System Description", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.3.5", "System Capabilities Supported", SYN_OCTETSTR, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.3.6", "System Capabilities Enabled", SYN_OCTETSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpLocalSystemData));

// Port ID is typed SYN_MACADDRESS, whichever subtype the ID Subtype column reports.
constexpr DescriptorRecord LldpLocalPortTable[] = {
    Var("1.0.8802.1.1.2.1.3.7.1.1", "Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.3.7.1.2", "ID Subtype", SYN_INTEGER, ACC_READONLY, &LldpLocalPortTableIdSubtypeOptions),
    Var("1.0.8802.1.1.2.1.3.7.1.3", "ID", SYN_MACADDRESS, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.3.7.1.4", "Description", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpLocalPortTable));

// Both index columns, Subtype and Address, have full OIDs and are ACC_NOTACCESS. Length, If
// Subtype, If ID and the SYN_OBJECTID column are readable.
constexpr DescriptorRecord LldpLocalManagementAddressTable[] = {
    Var("1.0.8802.1.1.2.1.3.8.1.1", "Subtype", SYN_INTEGER, ACC_NOTACCESS, &LldpLocalManagementAddressTableSubtypeOptions),
    Var("1.0.8802.1.1.2.1.3.8.1.2", "Address", SYN_OCTETSTR, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.3.8.1.3", "Length", SYN_INTEGER, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.3.8.1.4", "If Subtype", SYN_INTEGER, ACC_READONLY, &LldpLocalManagementAddressTableIfSubtypeOptions),
    Var("1.0.8802.1.1.2.1.3.8.1.5", "If ID", SYN_INTEGER, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.3.8.1.6", "OID", SYN_OBJECTID, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpLocalManagementAddressTable));

// This is the only remote table whose three leading indexes (Time Mark, Local Port Number, Index)
// carry real OIDs, at .4.1.1.1 to .3. The Dot1, Dot3 and other remote tables give the same three
// columns " ". The chassis and port ID values are SYN_DISPLAYSTR.
constexpr DescriptorRecord LldpRemoteSystemTable[] = {
    Var("1.0.8802.1.1.2.1.4.1.1.1", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.4.1.1.2", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.4.1.1.3", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.4.1.1.4", "Chassis ID Subtype", SYN_INTEGER, ACC_READONLY, &LldpRemoteSystemTableChassisIdSubtypeOptions),
    Var("1.0.8802.1.1.2.1.4.1.1.5", "Chassis ID", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.4.1.1.6", "Port ID Subtype", SYN_INTEGER, ACC_READONLY, &LldpRemoteSystemTablePortIdSubtypeOptions),
    Var("1.0.8802.1.1.2.1.4.1.1.7", "Port ID", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.4.1.1.8", "Port Description", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.4.1.1.9", "System Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.4.1.1.10", "System Description", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.4.1.1.11", "System Capabilities Supported", SYN_OCTETSTR, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.4.1.1.12", "System Capabilities Enabled", SYN_OCTETSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpRemoteSystemTable));

// The remote management address rows use the three " " remote indexes plus Subtype and Address,
// which have OIDs. Unlike the local table, this one has no Length column, so If Subtype is at .3.
constexpr DescriptorRecord LldpRemoteManagementAddressTable[] = {
    Var(" ", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS),
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.4.2.1.1", "Subtype", SYN_INTEGER, ACC_NOTACCESS, &LldpRemoteManagementAddressTableSubtypeOptions),
    Var("1.0.8802.1.1.2.1.4.2.1.2", "Address", SYN_OCTETSTR, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.4.2.1.3", "If Subtype", SYN_INTEGER, ACC_READONLY, &LldpRemoteManagementAddressTableIfSubtypeOptions),
    Var("1.0.8802.1.1.2.1.4.2.1.4", "If ID", SYN_INTEGER, ACC_READONLY),
    Var("1.0.8802.1.1.2.1.4.2.1.5", "OID", SYN_OBJECTID, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpRemoteManagementAddressTable));

// Type is a fourth index with its own OID. Information is the only readable column.
constexpr DescriptorRecord LldpRemoteUnknownTlvTable[] = {
    Var(" ", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS),
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.4.3.1.1", "Type", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.4.3.1.2", "Information", SYN_OCTETSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LldpRemoteUnknownTlvTable));

// Two columns share the label "Index": the third remote index with oid " ", and the organizational
// index at .4.4.1.3. Label text alone cannot tell them apart.
constexpr DescriptorRecord LldpRemoteOrganizationalInformationTable[] = {
    Var(" ", "Time Mark", SYN_TIMETICKS, ACC_NOTACCESS),
    Var(" ", "Local Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var(" ", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.4.4.1.1", "OUI", SYN_OCTETSTR, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.4.4.1.2", "Subtype", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.4.4.1.3", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.2.1.4.4.1.4", "Information", SYN_OCTETSTR, ACC_READONLY),
    {},
};
// This is the last of the LLDP tables. Like every table above, it must keep its {} record last for
// this check to pass.
static_assert(EndsAtItsNullRecord(LldpRemoteOrganizationalInformationTable));
