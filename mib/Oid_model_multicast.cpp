// Multicast and snooping tables of Oid_model (the main model file: the family arc
// 1.3.6.1.4.1.32473.11.70.8.2 and many feature arcs).
#include "mib/Oid_model.h"

#include "mib/CatalogueRecords.h"

namespace {

// Option records pair an integer value with the label shown for it. The trailing {} record closes
// each list, so a new value must go before it, never after.
const OptionListRecord IgmpSnoopingDataDrivenLearningGroupTableClearGroupRecords[] = {
    {1, "other"}, {2, "clear"}, {},
};
// These option lists are mutable objects in an unnamed namespace. The constexpr descriptor arrays
// below can still take their addresses, because objects of static storage duration have constant
// addresses.
QvOptionList IgmpSnoopingDataDrivenLearningGroupTableClearGroupOptions(IgmpSnoopingDataDrivenLearningGroupTableClearGroupRecords, 1, false);

// This list and several below build on shared record sets such as RowStatusRecords from
// CatalogueRecords.h instead of local arrays. Changing one of those sets changes every column
// whose list is built from it.
QvOptionList IgmpSnoopingStaticGroupTableRowStatusOptions(RowStatusRecords, 1, false);
// Mode values run 1 to 3 with no gap. The list is attached only to the Mode column of
// MulticastFilterPortTable.
const OptionListRecord MulticastFilterPortTableModeRecords[] = {
    {1, "forward-all-groups"}, {2, "forward-unregistered-groups"},
    {3, "filter-unregistered-groups"}, {},
};
QvOptionList MulticastFilterPortTableModeOptions(MulticastFilterPortTableModeRecords, 1, false);

// This list starts at 0 for none, unlike the 1-based lists around it, so a raw 0 read from the
// Access column still has a label.
const OptionListRecord LimitedMulticastProfileTableAccessRecords[] = {
    {0, "none"}, {1, "permit"}, {2, "deny"}, {},
};
QvOptionList LimitedMulticastProfileTableAccessOptions(LimitedMulticastProfileTableAccessRecords, 1, false);

QvOptionList LimitedMulticastProfileTableStateOptions(OtherDisabledEnabledRecords, 1, false);
// Values 2 to 4 name add, delete and deleteAll, and 1 is other. The multicast-VLAN range list
// below uses none for 1, so the two are separate arrays even though values 2 to 4 match.
const OptionListRecord LimitedMulticastProfileTableRangeNameStateRecords[] = {
    {1, "other"}, {2, "add"}, {3, "delete"}, {4, "deleteAll"}, {},
};
QvOptionList LimitedMulticastProfileTableRangeNameStateOptions(LimitedMulticastProfileTableRangeNameStateRecords, 1, false);

QvOptionList LimitedMulticastRangeTableStateOptions(RowStatusRecords, 1, false);
const OptionListRecord IgmpSnoopingMulticastVlanTableRangeStateRecords[] = {
    {1, "none"}, {2, "add"}, {3, "delete"}, {4, "deleteAll"}, {},
};
QvOptionList IgmpSnoopingMulticastVlanTableRangeStateOptions(IgmpSnoopingMulticastVlanTableRangeStateRecords, 1, false);

QvOptionList IgmpSnoopingMulticastVlanTableVlanStateOptions(DisabledEnabledRecords, 1, false);
QvOptionList IgmpSnoopingMulticastVlanTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList IgmpSnoopingMulticastVlanTableReplacePriorityOptions(TruthValueRecords, 1, false);
QvOptionList IgmpSnoopingControlTableQueryStateOptions(DisabledEnabledRecords, 1, false);
// Current and control states both start at 2, which leaves 1 without a record. A raw 1 read from
// these columns finds no label in either list.
const OptionListRecord IgmpSnoopingControlTableCurrentStateRecords[] = {
    {2, "querier"}, {3, "non-querier"}, {},
};
QvOptionList IgmpSnoopingControlTableCurrentStateOptions(IgmpSnoopingControlTableCurrentStateRecords, 1, false);

const OptionListRecord IgmpSnoopingControlTableControlStateRecords[] = {
    {2, "disable"}, {3, "enable"}, {},
};
QvOptionList IgmpSnoopingControlTableControlStateOptions(IgmpSnoopingControlTableControlStateRecords, 1, false);

// The records are identical to the control-state records above but form a separate array, so the
// Fast Leave column's labels can change without touching Control State.
const OptionListRecord IgmpSnoopingControlTableFastLeaveStateRecords[] = {
    {2, "disable"}, {3, "enable"}, {},
};
QvOptionList IgmpSnoopingControlTableFastLeaveStateOptions(IgmpSnoopingControlTableFastLeaveStateRecords, 1, false);

// Report suppression reuses EnabledDisabledRecords, while query state above uses
// DisabledEnabledRecords. The two shared sets are distinct arrays, and the one chosen decides
// which labels each column shows.
QvOptionList IgmpSnoopingControlTableReportSuppressionOptions(EnabledDisabledRecords, 1, false);

}  // namespace

// Each descriptor gives a column's OID, label, SNMP syntax, access and optional option list. The
// ACC_NOTACCESS columns (VLAN ID, Address and Source Address) form the row index, and the two
// port-map columns are the readable data.
constexpr DescriptorRecord IgmpSnoopingGroupTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.11.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.11.1.2", "Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.11.1.3", "Source Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.11.1.4", "Include Member Ports", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.11.1.5", "Exclude Port Map", SYN_BITSTR, ACC_READONLY),
    {},
};
// The static_assert runs at compile time and fails the build whenever EndsAtItsNullRecord returns
// false for this array. Dropping the closing {} is caught here, not at run time.
static_assert(EndsAtItsNullRecord(IgmpSnoopingGroupTable));

// Clear Group sits at column 100, far past column 3. The gap exists only in the OID; the array
// keeps the two entries adjacent.
constexpr DescriptorRecord IgmpSnoopingDataDrivenLearningGroupTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.20.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.20.1.2", "Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.20.1.3", "Router Ports", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.20.1.100", "Clear Group", SYN_INTEGER, ACC_READWRITE, &IgmpSnoopingDataDrivenLearningGroupTableClearGroupOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpSnoopingDataDrivenLearningGroupTable));

// Member Ports and Row Status are the only writable columns, so static groups are changed through
// them. Row Status is decoded through the shared RowStatusRecords.
constexpr DescriptorRecord IgmpSnoopingStaticGroupTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.16.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.16.1.2", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.16.1.3", "Member Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.16.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &IgmpSnoopingStaticGroupTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpSnoopingStaticGroupTable));

// These are scalars with no index column: two read-only values directly under arc 11, closed by
// the same null record.
constexpr DescriptorRecord IgmpSnoopingGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.1", "Supported VLAN", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.2", "IP Group Number Per VLAN", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpSnoopingGlobalSettings));

// The array lists column 3 (Group Address) before column 2 (Source IP). Anything that walks this
// array in order meets them in that order, not in OID order.
constexpr DescriptorRecord IgmpSnoopingForwardingTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.8.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.8.1.3", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.8.1.2", "Source IP", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.8.1.4", "Port Member", SYN_BITSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpSnoopingForwardingTable));

// The table has only the VLAN ID index and one writable Mode column, whose values 1 to 3 come from
// MulticastFilterPortTableModeOptions. The Mode label is kept with its trailing spaces.
constexpr DescriptorRecord MulticastFilterPortTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.2.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.2.1.1.2", "Mode            ", SYN_INTEGER, ACC_READWRITE, &MulticastFilterPortTableModeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MulticastFilterPortTable));

// Columns 2, 3 and 6 are absent. Range Name is a writable string beside Range Name State, whose
// values 2 to 4 are add, delete and deleteAll.
constexpr DescriptorRecord LimitedMulticastProfileTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.15.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.15.1.1.4", "Access", SYN_INTEGER, ACC_READWRITE, &LimitedMulticastProfileTableAccessOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.15.1.1.5", "State", SYN_INTEGER, ACC_READWRITE, &LimitedMulticastProfileTableStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.15.1.1.7", "Range Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.15.1.1.8", "Range Name State", SYN_INTEGER, ACC_READWRITE, &LimitedMulticastProfileTableRangeNameStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(LimitedMulticastProfileTable));

// Two index columns key each row: the Port number and the Range Name string. The Head and Tail
// labels carry their leading and trailing spaces as written.
constexpr DescriptorRecord LimitedMulticastPortTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.15.2.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.15.2.1.2", "Range Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.15.2.1.3", " Head    ", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.15.2.1.4", " Tail    ", SYN_IPADDRESS, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(LimitedMulticastPortTable));

// The range's Name string is the index. Head and Tail are writable addresses, and State takes its
// values from the shared RowStatusRecords.
constexpr DescriptorRecord LimitedMulticastRangeTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.19.1.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.19.1.1.2", "Head", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.19.1.1.3", "Tail", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.19.1.1.4", "State", SYN_INTEGER, ACC_READWRITE, &LimitedMulticastRangeTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(LimitedMulticastRangeTable));

// After the VLAN ID index come twelve writable columns. Four of them take option lists from four
// different sources: local range records, DisabledEnabledRecords, RowStatusRecords and
// TruthValueRecords. Remap Priority stays a plain integer.
constexpr DescriptorRecord IgmpSnoopingMulticastVlanTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.7.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.7.1.2", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.7.1.3", "Source Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.7.1.4", "Member Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.7.1.5", "Replace Source IP", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.7.1.6", "Range Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.7.1.7", "Range State", SYN_INTEGER, ACC_READWRITE, &IgmpSnoopingMulticastVlanTableRangeStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.7.1.8", "VLAN State", SYN_INTEGER, ACC_READWRITE, &IgmpSnoopingMulticastVlanTableVlanStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.7.1.9", "Row Status", SYN_INTEGER, ACC_READWRITE, &IgmpSnoopingMulticastVlanTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.7.1.10", "Untag Source Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.7.1.11", "Remap Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.7.1.12", "Replace Priority", SYN_INTEGER, ACC_READWRITE, &IgmpSnoopingMulticastVlanTableReplacePriorityOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.7.1.13", "Tag Member Ports", SYN_BITSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpSnoopingMulticastVlanTable));

// Rows are keyed by VLAN ID plus Range Name, and each row's Head and Tail are read-only addresses.
constexpr DescriptorRecord IgmpSnoopingMulticastVlanGroupTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.9.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.9.1.2", "Range Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.9.1.3", "Head", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.9.1.4", "Tail", SYN_IPADDRESS, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpSnoopingMulticastVlanGroupTable));

// Column 14 is absent, so Report Suppression at column 15 directly follows Query Version. Current
// State is read-only but still carries an option list that maps 2 and 3 to querier and
// non-querier.
constexpr DescriptorRecord IgmpSnoopingControlTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.2", "Query Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.3", "Max Response Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.4", "Robustness", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.5", "Last Member Query Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.6", "Host Timeout", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.7", "Route Timeout", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.8", "Leave Timer", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.9", "Query State", SYN_INTEGER, ACC_READWRITE, &IgmpSnoopingControlTableQueryStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.10", "Current State", SYN_INTEGER, ACC_READONLY, &IgmpSnoopingControlTableCurrentStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.11", "Control State", SYN_INTEGER, ACC_READWRITE, &IgmpSnoopingControlTableControlStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.12", "Fast Leave State", SYN_INTEGER, ACC_READWRITE, &IgmpSnoopingControlTableFastLeaveStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.13", "Query Version", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.3.1.15", "Report Suppression", SYN_INTEGER, ACC_READWRITE, &IgmpSnoopingControlTableReportSuppressionOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpSnoopingControlTable));

// Both counts are read-only integers, with no option list, keyed by VLAN ID.
constexpr DescriptorRecord IgmpSnoopingQueryTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.4.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.4.1.2", "Query Count", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.4.1.3", "Send Query Count", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpSnoopingQueryTable));

// The static and forbidden port lists are writable bit strings, while the dynamic list beside them
// is read-only.
constexpr DescriptorRecord IgmpSnoopingRouterPortTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.6.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.6.1.2", "Static Port List", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.6.1.3", "Dynamic Port List", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.6.1.4", "Forbidden Port List", SYN_BITSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpSnoopingRouterPortTable));

// Rows are keyed by VLAN ID plus Group IP Address. The MAC address, port map and report count are
// all read-only.
constexpr DescriptorRecord IgmpSnoopingInformationTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.5.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.5.1.2", "Group IP Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.5.1.3", "MAC Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.5.1.4", "Port Map", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.11.5.1.5", "IP Group Report Count", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpSnoopingInformationTable));
