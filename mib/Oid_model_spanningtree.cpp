// Spanning tree and Layer 2 control tables of Oid_model (the main model file: the family arc
// 1.3.6.1.4.1.32473.11.70.8.2 and many feature arcs).
#include "mib/Oid_model.h"

#include "mib/CatalogueRecords.h"

namespace {

// Defines the option lists and descriptor tables that describe spanning tree, MSTP, ERPS, BPDU
// protection, BPDU tunnelling, forwarding database and Layer 2 control objects for Oid_model. The
// option lists in the anonymous namespace give enumerated integer fields their value labels. Some
// are built over shared record tables from CatalogueRecords.h, and others over local
// OptionListRecord arrays closed by an empty record. Each DescriptorRecord table holds one Var
// entry per object, giving its OID, label, syntax, access and, for enumerated integers, the
// address of its option list, and it ends with an empty record. A static_assert after every table
// checks that closing record at compile time. Because the tables take the option lists' addresses,
// each list must be defined above the table that names it.
QvOptionList SpanningTreeBridgeSettingsStpVersionOptions(StpVersionRecords, 1, false);
// Built over the shared DisabledEnabledRecords, while other fields in this file use
// EnabledDisabledRecords. The choice is made per field and has to match the integer values that
// field carries.
QvOptionList SpanningTreeBridgeSettingsForwardingBpduOptions(DisabledEnabledRecords, 1, false);
QvOptionList SpanningTreeBridgeSettingsStpLbdOptions(DisabledEnabledRecords, 1, false);
// Each entry pairs an integer value with its label, and the empty record ends the list. A new
// value must go before the {} or it lies past the end.
const OptionListRecord SpanningTreeBridgeSettingsNniBpduAddressRecords[] = {
    {1, "dot1d"}, {2, "dot1ad"}, {},
};
QvOptionList SpanningTreeBridgeSettingsNniBpduAddressOptions(SpanningTreeBridgeSettingsNniBpduAddressRecords, 1, false);

// The Bridge Information table gets its own version list over the same StpVersionRecords. Its
// Forward BPDU, LBD and NNI BPDU Address fields point at the Settings lists instead.
QvOptionList SpanningTreeBridgeInformationVersionOptions(StpVersionRecords, 1, false);
// Values here start at 0, where most local lists start at 1. In this list 0 is a real value
// (cist), not an absent one.
const OptionListRecord MstpInstanceTableTypeRecords[] = {
    {0, "cist"}, {1, "msti"}, {},
};
QvOptionList MstpInstanceTableTypeOptions(MstpInstanceTableTypeRecords, 1, false);

QvOptionList MstpInstanceTableStatusOptions(EnabledDisabledRecords, 1, false);
QvOptionList MstpInstanceTableRowStatusOptions(RowStatusRecords, 1, false);
// Eight port states, numbered 1 to 8. Any value outside 1..8 has no entry in this list.
const OptionListRecord MstpPortStateTableStatusRecords[] = {
    {1, "other"}, {2, "disabled"}, {3, "discarding"}, {4, "learning"}, {5, "forwarding"},
    {6, "broken"}, {7, "no-stp-enabled"}, {8, "err-disabled"}, {},
};
QvOptionList MstpPortStateTableStatusOptions(MstpPortStateTableStatusRecords, 1, false);

// Roles are numbered from 0, so 0 names a real role here.
const OptionListRecord MstpPortStateTableRoleRecords[] = {
    {0, "disable"}, {1, "alternate"}, {2, "backup"}, {3, "root"}, {4, "desinated"}, {5, "master"},
    {6, "nonstp"}, {7, "loopback"}, {},
};
QvOptionList MstpPortStateTableRoleOptions(MstpPortStateTableRoleRecords, 1, false);

QvOptionList NlbFdbTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList ErpsGlobalSettingsAdminStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList ErpsGlobalSettingsTrapStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList ErpsGlobalSettingsLogStateOptions(EnabledDisabledRecords, 1, false);
// Only the West Port State column uses this list.
const OptionListRecord ErpsVlanTableWestPortStateRecords[] = {
    {1, "fowarding"}, {2, "blocking"}, {3, "signalfail"}, {4, "signalfailblocked"}, {},
};
QvOptionList ErpsVlanTableWestPortStateOptions(ErpsVlanTableWestPortStateRecords, 1, false);

// Holds the same four values as the West list but is a separate array, so either can change
// without touching the other.
const OptionListRecord ErpsVlanTablePortStateRecords[] = {
    {1, "fowarding"}, {2, "blocking"}, {3, "signalfail"}, {4, "signalfailblocked"}, {},
};
QvOptionList ErpsVlanTablePortStateOptions(ErpsVlanTablePortStateRecords, 1, false);

// Used by the writable RPL Port column. The values 1, 2 and 3 choose none, west or east.
const OptionListRecord ErpsVlanTableRplPortRecords[] = {
    {1, "none"}, {2, "west"}, {3, "east"}, {},
};
QvOptionList ErpsVlanTableRplPortOptions(ErpsVlanTableRplPortRecords, 1, false);

QvOptionList ErpsVlanTableRplOwnerOptions(EnabledDisabledRecords, 1, false);
// Four ring states, 1 to 4. They label the read-only Ring State column.
const OptionListRecord ErpsVlanTableRingStateRecords[] = {
    {1, "begin"}, {2, "init"}, {3, "idle"}, {4, "protection"}, {},
};
QvOptionList ErpsVlanTableRingStateOptions(ErpsVlanTableRingStateRecords, 1, false);

QvOptionList ErpsVlanTableRingAdminStateOptions(EnabledDisabledRecords, 1, false);
// Labels the read-only RPL Owner Operation Status column, which is kept apart from the writable
// RPL Owner enable list built over EnabledDisabledRecords.
const OptionListRecord ErpsVlanTableRplOwnerOperationStatusRecords[] = {
    {1, "active"}, {2, "inactive"}, {3, "disabled"}, {},
};
QvOptionList ErpsVlanTableRplOwnerOperationStatusOptions(ErpsVlanTableRplOwnerOperationStatusRecords, 1, false);

QvOptionList ErpsVlanTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList BpduProtectionGlobalSettingsAdministrationStateOptions(EnabledDisabledRecords, 1, false);
// Trap and log modes share the same four values (1 none through 4 both) but are kept as separate
// arrays, so each can be changed on its own.
const OptionListRecord BpduProtectionGlobalSettingsTrapModeRecords[] = {
    {1, "none"}, {2, "attackDetected"}, {3, "attackCleared"}, {4, "both"}, {},
};
QvOptionList BpduProtectionGlobalSettingsTrapModeOptions(BpduProtectionGlobalSettingsTrapModeRecords, 1, false);

const OptionListRecord BpduProtectionGlobalSettingsLogModeRecords[] = {
    {1, "none"}, {2, "attackDetected"}, {3, "attackCleared"}, {4, "both"}, {},
};
QvOptionList BpduProtectionGlobalSettingsLogModeOptions(BpduProtectionGlobalSettingsLogModeRecords, 1, false);

QvOptionList BpduProtectionPortTableStateOptions(EnabledDisabledRecords, 1, false);
// Port actions 1 to 3 for the writable Mode column of the BPDU protection port table.
const OptionListRecord BpduProtectionPortTableModeRecords[] = {
    {1, "drop"}, {2, "block"}, {3, "shutdown"}, {},
};
QvOptionList BpduProtectionPortTableModeOptions(BpduProtectionPortTableModeRecords, 1, false);

const OptionListRecord BpduProtectionPortTableStatusRecords[] = {
    {1, "normal"}, {2, "underAttack"}, {},
};
QvOptionList BpduProtectionPortTableStatusOptions(BpduProtectionPortTableStatusRecords, 1, false);

// Status values 1 to 5 for the read-only Status column of the unicast forwarding table.
const OptionListRecord UnicastForwardingTableStatusRecords[] = {
    {1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}, {},
};
QvOptionList UnicastForwardingTableStatusOptions(UnicastForwardingTableStatusRecords, 1, false);

// Six port states, 1 to 6, for the STP port table's read-only Status column. The MSTP port list
// above adds values 7 and 8 that this list lacks.
const OptionListRecord StpPortTableStatusRecords[] = {
    {1, "disabled"}, {2, "blocking"}, {3, "listening"}, {4, "learning"}, {5, "forwarding"},
    {6, "broken"}, {},
};
QvOptionList StpPortTableStatusOptions(StpPortTableStatusRecords, 1, false);

QvOptionList StpPortTableStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList Layer2ControlSettingsIgmpSnoopingOptions(DisabledEnabledRecords, 1, false);
QvOptionList Layer2ControlSettingsIgmpSnoopingMcstRtOnlyOptions(DisabledEnabledRecords, 1, false);
QvOptionList Layer2ControlSettingsRmonStateOptions(DisabledEnabledRecords, 1, false);
// Two values, 1 normal and 2 active, for the writable Clean All Statistic Counter field.
const OptionListRecord Layer2ControlSettingsCleanAllStatisticCounterRecords[] = {
    {1, "normal"}, {2, "active"}, {},
};
QvOptionList Layer2ControlSettingsCleanAllStatisticCounterOptions(Layer2ControlSettingsCleanAllStatisticCounterRecords, 1, false);

QvOptionList Layer2ControlSettingsMacNotifyStateOptions(DisabledEnabledRecords, 1, false);
QvOptionList Layer2ControlSettingsWebStateOptions(DisabledEnabledRecords, 1, false);
QvOptionList Layer2ControlSettingsTelnetStateOptions(DisabledEnabledRecords, 1, false);
QvOptionList Layer2ControlSettingsIpAutoConfigurationOptions(EnabledDisabledRecords, 1, false);
QvOptionList Layer2ControlSettingsCliPagingStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList Layer2ControlSettingsLldpStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList Layer2ControlSettingsLldpForwardMessageStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList Layer2ControlSettingsPortStateOptions(DisabledEnabledRecords, 1, false);
// This is the only option list for the Spanning Tree Algorithm field, which sits in its own
// descriptor table further down.
QvOptionList SpanningTreeGlobalStateSpanningTreeAlgorithmOptions(DisabledEnabledRecords, 1, false);
QvOptionList BpduTunnelingGlobalStateOptions(EnabledDisabledRecords, 1, false);
// Port types 1 to 3 for the writable Port Type column of the BPDU tunnelling port table.
const OptionListRecord BpduTunnelingPortTablePortTypeRecords[] = {
    {1, "none"}, {2, "tunnel"}, {3, "uplink"}, {},
};
QvOptionList BpduTunnelingPortTablePortTypeOptions(BpduTunnelingPortTablePortTypeRecords, 1, false);

QvOptionList BpduTunnelingPortTableStpStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList BpduTunnelingPortTableGvrpStateOptions(EnabledDisabledRecords, 1, false);

}  // namespace

// Ten read-write scalars, sub-identifiers 2 through 11 under 1.3.6.1.4.1.32473.12.15.1. The
// bracketed ranges are only part of the label text. For example, "Max Age[600-4000]" passes no
// minimum or maximum to Var, so nothing in this record limits the value.
constexpr DescriptorRecord SpanningTreeBridgeSettings[] = {
    Var("1.3.6.1.4.1.32473.12.15.1.2", "STP Version", SYN_INTEGER, ACC_READWRITE, &SpanningTreeBridgeSettingsStpVersionOptions),
    Var("1.3.6.1.4.1.32473.12.15.1.3", "Max Age[600-4000]", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.1.4", "Hello Time[100-1000]", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.1.5", "Forward Delay[400-3000]", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.1.6", "Max Hops[1-20]", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.1.7", "TX Hold Count[1-10]", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.1.8", "Forwarding BPDU", SYN_INTEGER, ACC_READWRITE, &SpanningTreeBridgeSettingsForwardingBpduOptions),
    Var("1.3.6.1.4.1.32473.12.15.1.9", "STP LBD", SYN_INTEGER, ACC_READWRITE, &SpanningTreeBridgeSettingsStpLbdOptions),
    Var("1.3.6.1.4.1.32473.12.15.1.10", "STP LBD Recover Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.1.11", "NNI BPDU Address", SYN_INTEGER, ACC_READWRITE, &SpanningTreeBridgeSettingsNniBpduAddressOptions),
    {},
};
// Compilation fails if the table's last element is not the null record, for example if the {} line
// above is deleted.
static_assert(EndsAtItsNullRecord(SpanningTreeBridgeSettings));

// Points at the same OIDs as SpanningTreeBridgeSettings, with shorter labels that carry no
// bracketed ranges. It leaves out Hello Time (.4), so it has nine entries against the Settings
// table's ten.
constexpr DescriptorRecord SpanningTreeBridgeInformation[] = {
    Var("1.3.6.1.4.1.32473.12.15.1.2", "Version", SYN_INTEGER, ACC_READWRITE, &SpanningTreeBridgeInformationVersionOptions),
    Var("1.3.6.1.4.1.32473.12.15.1.3", "Max Age", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.1.5", "Forward Delay", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.1.6", "Max Hops", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.1.7", "TX Hold Count", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.1.8", "Forward BPDU", SYN_INTEGER, ACC_READWRITE, &SpanningTreeBridgeSettingsForwardingBpduOptions),
    Var("1.3.6.1.4.1.32473.12.15.1.9", "LBD", SYN_INTEGER, ACC_READWRITE, &SpanningTreeBridgeSettingsStpLbdOptions),
    Var("1.3.6.1.4.1.32473.12.15.1.10", "LBD Recover Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.1.11", "NNI BPDU Address", SYN_INTEGER, ACC_READWRITE, &SpanningTreeBridgeSettingsNniBpduAddressOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SpanningTreeBridgeInformation));

// Two writable scalars under 1.3.6.1.4.1.32473.12.15.2: a display-string name and an integer
// revision level.
constexpr DescriptorRecord MstpConfigurationIdentification[] = {
    Var("1.3.6.1.4.1.32473.12.15.2.1", "Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.2", "Revision Level", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(MstpConfigurationIdentification));

// One row per MSTP instance. Instance ID, the only not-accessible column, is the row index.
// Columns 2 to 9 each cover 64 VLANs by their labels, so VLAN n falls in column 2 + (n-1)/64. For
// VLAN 100, that is 2 + 99/64 = 3, the [65-128] column. Columns 10 to 23 are read-only state apart
// from Priority, and Row Status is the last column, 24.
constexpr DescriptorRecord MstpInstanceTable[] = {
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.1", "Instance ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.2", "VLAN Range [1-64]", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.3", "VLAN Range [65-128]", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.4", "VLAN Range [129-192]", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.5", "VLAN Range [193-256]", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.6", "VLAN Range [257-320]", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.7", "VLAN Range [321-384]", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.8", "VLAN Range [385-448]", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.9", "VLAN Range [449-512]", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.10", "Type", SYN_INTEGER, ACC_READONLY, &MstpInstanceTableTypeOptions),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.11", "Status", SYN_INTEGER, ACC_READONLY, &MstpInstanceTableStatusOptions),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.12", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.13", "Designated Root Bridge", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.14", "External Root Cost", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.15", "Regional Root Bridge", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.16", "Internal Root Cost", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.17", "Designated Bridge", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.18", "Root Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.19", "Max Age", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.20", "Forward Delay", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.21", "Last Topology Change", SYN_TIMETICKS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.22", "Top Changes Count", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.23", "Remain Hops", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.15.2.3.1.24", "Row Status", SYN_INTEGER, ACC_READWRITE, &MstpInstanceTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MstpInstanceTable));

// Rows are indexed by two not-accessible columns, port Index and Instance ID, so one port has a
// separate row for each instance. Internal Path Cost and Priority are the only writable columns.
constexpr DescriptorRecord MstpPortStateTable[] = {
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.2", "Instance ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.3", "Designated Bridge", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.4", "Internal Path Cost", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.5", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.6", "Status", SYN_INTEGER, ACC_READONLY, &MstpPortStateTableStatusOptions),
    Var("1.3.6.1.4.1.32473.12.15.2.5.1.7", "Role", SYN_INTEGER, ACC_READONLY, &MstpPortStateTableRoleOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MstpPortStateTable));

// Rows are indexed by a VLAN (as a gauge) and a MAC address, both not accessible. Egress Ports is
// a writable bit string, and Row Status is column 4.
constexpr DescriptorRecord NlbFdbTable[] = {
    Var("1.3.6.1.4.1.32473.12.77.3.2.1.1", "VLAN Index", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.77.3.2.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.77.3.2.1.3", "Egress Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.77.3.2.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &NlbFdbTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(NlbFdbTable));

// Three writable enable fields. Log State takes its OID from the named constant ErpsLogStateOid
// rather than a literal, so its value is set wherever that constant is defined.
constexpr DescriptorRecord ErpsGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.78.1.1", "Admin State", SYN_INTEGER, ACC_READWRITE, &ErpsGlobalSettingsAdminStateOptions),
    Var("1.3.6.1.4.1.32473.12.78.1.2", "Trap State", SYN_INTEGER, ACC_READWRITE, &ErpsGlobalSettingsTrapStateOptions),
    Var(ErpsLogStateOid, "Log State", SYN_INTEGER, ACC_READWRITE, &ErpsGlobalSettingsLogStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ErpsGlobalSettings));

// One row per ring VLAN, indexed by the not-accessible VLAN ID. The protection VLAN range columns
// 16 to 23 each cover 64 VLANs, so VLAN n falls in column 16 + (n-1)/64. For VLAN 200, that is 16
// + 199/64 = 19, labelled 193-256. Row Status jumps to sub-identifier 100 rather than following on
// at 24.
constexpr DescriptorRecord ErpsVlanTable[] = {
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.2", "West Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.3", "West Port State", SYN_INTEGER, ACC_READONLY, &ErpsVlanTableWestPortStateOptions),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.4", "East Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.5", "Port State", SYN_INTEGER, ACC_READONLY, &ErpsVlanTablePortStateOptions),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.6", "RPL Port", SYN_INTEGER, ACC_READWRITE, &ErpsVlanTableRplPortOptions),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.7", "RPL Owner", SYN_INTEGER, ACC_READWRITE, &ErpsVlanTableRplOwnerOptions),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.8", "Protection VLAN", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.9", "Ring MEL", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.10", "Holdoff Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.11", "Guard Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.12", "WTR Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.13", "Ring State", SYN_INTEGER, ACC_READONLY, &ErpsVlanTableRingStateOptions),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.14", "Ring AdminState", SYN_INTEGER, ACC_READWRITE, &ErpsVlanTableRingAdminStateOptions),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.15", "RPL Owner Operation Status", SYN_INTEGER, ACC_READONLY, &ErpsVlanTableRplOwnerOperationStatusOptions),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.16", "Protection VLAN Range List 1-64", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.17", "Protection VLAN Range List 65-128", SYN_BITLIST, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.18", "Protection VLAN Range List 129-192", SYN_BITLIST, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.19", "Protection VLAN Range List 193-256", SYN_BITLIST, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.20", "Protection VLAN Range List 257-320", SYN_BITLIST, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.21", "Protection VLAN Range List 321-384", SYN_BITLIST, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.22", "Protection VLAN Range List 385-448", SYN_BITLIST, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.23", "Protection VLAN Range List 449-512", SYN_BITLIST, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.78.3.1.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &ErpsVlanTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ErpsVlanTable));

// Four writable globals. Recovery Time is a plain integer with no option list.
constexpr DescriptorRecord BpduProtectionGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.76.1.1", "Administration State", SYN_INTEGER, ACC_READWRITE, &BpduProtectionGlobalSettingsAdministrationStateOptions),
    Var("1.3.6.1.4.1.32473.12.76.1.2", "Recovery Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.76.1.3", "Trap Mode", SYN_INTEGER, ACC_READWRITE, &BpduProtectionGlobalSettingsTrapModeOptions),
    Var("1.3.6.1.4.1.32473.12.76.1.4", "Log Mode", SYN_INTEGER, ACC_READWRITE, &BpduProtectionGlobalSettingsLogModeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(BpduProtectionGlobalSettings));

// Rows are indexed by a not-accessible port Index. State and Mode are writable, while Status is
// read-only and reports normal or underAttack.
constexpr DescriptorRecord BpduProtectionPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.76.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.76.3.1.1.2", "State ", SYN_INTEGER, ACC_READWRITE, &BpduProtectionPortTableStateOptions),
    Var("1.3.6.1.4.1.32473.12.76.3.1.1.3", "Mode ", SYN_INTEGER, ACC_READWRITE, &BpduProtectionPortTableModeOptions),
    Var("1.3.6.1.4.1.32473.12.76.3.1.1.4", "Status  ", SYN_INTEGER, ACC_READONLY, &BpduProtectionPortTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(BpduProtectionPortTable));

// Uses OIDs under the standard bridge subtree 1.3.6.1.2.1.17 rather than the private arc. FDB ID
// sits under …7.1.2.1.1, while the MAC, port and status columns sit under …7.1.2.2.1. The two
// not-accessible entries, FDB ID and MAC, form the index.
constexpr DescriptorRecord UnicastForwardingTable[] = {
    Var("1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.2.2.1.1", "FDB MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.7.1.2.2.1.2", "Port Number", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", SYN_INTEGER, ACC_READONLY, &UnicastForwardingTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(UnicastForwardingTable));

// Ten columns under 1.3.6.1.2.1.17.2.15.1, with the not-accessible Port as index. Designated Root,
// Bridge and Port are typed SYN_DISPLAYSTR. Forward Transitions is a counter.
constexpr DescriptorRecord StpPortTable[] = {
    Var("1.3.6.1.2.1.17.2.15.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.17.2.15.1.2", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.17.2.15.1.3", "Status        ", SYN_INTEGER, ACC_READONLY, &StpPortTableStatusOptions),
    Var("1.3.6.1.2.1.17.2.15.1.4", "State  ", SYN_INTEGER, ACC_READWRITE, &StpPortTableStateOptions),
    Var("1.3.6.1.2.1.17.2.15.1.5", "Path Cost", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.17.2.15.1.6", "Designated Root", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.17.2.15.1.7", "Designated Cost", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.2.15.1.8", "Designated Bridge", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.17.2.15.1.9", "Designated Port", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.17.2.15.1.10", "Forward Transitions", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(StpPortTable));

// Gathers three scalars from different bridge subtrees, .1.2 and .4.1/.4.2, into one table. Only
// Aging Time is writable, and its bracketed range is label text only.
constexpr DescriptorRecord Dot1dBridgeInformation[] = {
    Var("1.3.6.1.2.1.17.1.2", "Number of Ports", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.4.1", "Learned Entry Discards", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.17.4.2", "Aging Time[10-1000000]", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(Dot1dBridgeInformation));

// Most fields sit under 1.3.6.1.4.1.32473.11.70.8.2.1.2, from .2 to .19 with gaps. Web State and
// Telnet State use the .13.1 and .14.1 leaves, whose sibling port numbers are in WebTcpPort and
// TelnetTcpPort. Port State is the only entry outside that branch, at .2.10.4.
constexpr DescriptorRecord Layer2ControlSettings[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.2", "IGMP Snooping", SYN_INTEGER, ACC_READWRITE, &Layer2ControlSettingsIgmpSnoopingOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.3", "IGMP Snooping MCST RT Only", SYN_INTEGER, ACC_READWRITE, &Layer2ControlSettingsIgmpSnoopingMcstRtOnlyOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.4", "RMON State", SYN_INTEGER, ACC_READWRITE, &Layer2ControlSettingsRmonStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.5", "Clean All Statistic Counter", SYN_INTEGER, ACC_READWRITE, &Layer2ControlSettingsCleanAllStatisticCounterOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.6", "VLAN ID Of FDB TBL", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.7", "Management VLAN ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.8", "MAC Notify State", SYN_INTEGER, ACC_READWRITE, &Layer2ControlSettingsMacNotifyStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.9", "MAC Notify History Size", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.10", "MAC Notify Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.13.1", "Web State", SYN_INTEGER, ACC_READWRITE, &Layer2ControlSettingsWebStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.14.1", "Telnet State", SYN_INTEGER, ACC_READWRITE, &Layer2ControlSettingsTelnetStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.15", "IP Auto Configuration", SYN_INTEGER, ACC_READWRITE, &Layer2ControlSettingsIpAutoConfigurationOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.17", "CLI Paging State", SYN_INTEGER, ACC_READWRITE, &Layer2ControlSettingsCliPagingStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.18", "LLDP State", SYN_INTEGER, ACC_READWRITE, &Layer2ControlSettingsLldpStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.19", "LLDP Forward Message State", SYN_INTEGER, ACC_READWRITE, &Layer2ControlSettingsLldpForwardMessageStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.10.4", "Port State", SYN_INTEGER, ACC_READWRITE, &Layer2ControlSettingsPortStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Layer2ControlSettings));

// Holds the .13.2 sibling of Web State as a one-entry table of its own, kept out of
// Layer2ControlSettings.
constexpr DescriptorRecord WebTcpPort[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.13.2", "Web TCP Port", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(WebTcpPort));

// Holds the .14.2 sibling of Telnet State as a one-entry table, matching the layout of WebTcpPort.
constexpr DescriptorRecord TelnetTcpPort[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.14.2", "Telnet TCP Port", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(TelnetTcpPort));

// Its OID, .1.2.1, sits just before Layer2ControlSettings' first entry, .1.2.2, but it is kept as
// its own one-entry table.
constexpr DescriptorRecord SpanningTreeGlobalState[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.1", "Spanning Tree Algorithm", SYN_INTEGER, ACC_READWRITE, &SpanningTreeGlobalStateSpanningTreeAlgorithmOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SpanningTreeGlobalState));

// A single writable enable field at 1.3.6.1.4.1.32473.12.60.1.1.
constexpr DescriptorRecord BpduTunnelingGlobalState[] = {
    Var("1.3.6.1.4.1.32473.12.60.1.1", "State", SYN_INTEGER, ACC_READWRITE, &BpduTunnelingGlobalStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(BpduTunnelingGlobalState));

// Two read-only MAC-address scalars, one for STP and one for GVRP.
constexpr DescriptorRecord BpduTunnelingInformation[] = {
    Var("1.3.6.1.4.1.32473.12.60.2.1", "STP Multicast Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.60.2.2", "GVRP Multicast Address", SYN_MACADDRESS, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(BpduTunnelingInformation));

// Rows are indexed by a not-accessible port Index. Port Type takes its own list, while the STP and
// GVRP state columns each have a separate list built over EnabledDisabledRecords.
constexpr DescriptorRecord BpduTunnelingPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.60.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.60.3.1.1.2", "Port Type", SYN_INTEGER, ACC_READWRITE, &BpduTunnelingPortTablePortTypeOptions),
    Var("1.3.6.1.4.1.32473.12.60.3.1.1.3", "STP State", SYN_INTEGER, ACC_READWRITE, &BpduTunnelingPortTableStpStateOptions),
    Var("1.3.6.1.4.1.32473.12.60.3.1.1.4", "GVRP State", SYN_INTEGER, ACC_READWRITE, &BpduTunnelingPortTableGvrpStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(BpduTunnelingPortTable));
