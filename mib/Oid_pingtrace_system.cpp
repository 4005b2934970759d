// System, time, files and monitoring tables of Oid_pingtrace (ping and traceroute, MSTP port
// state).
#include "mib/Oid_pingtrace.h"

#include "mib/CatalogueRecords.h"

namespace {

// Target address types are 1 "ipv4", 2 "ipv6" and 16 "dns". Because of the gap from 2 to 16, array
// position is not the value: the third record carries 16.
const OptionListRecord PingControlTableTargetAddressTypeRecords[] = {
    {1, "ipv4"}, {2, "ipv6"}, {16, "dns"}, {},
};
QvOptionList PingControlTableTargetAddressTypeOptions(PingControlTableTargetAddressTypeRecords, 1, false);

// Ping Admin Status uses the shared EnabledDisabledRecords, as both Operation Status columns and
// the trace-route Admin Status do.
QvOptionList PingControlTableAdminStatusOptions(EnabledDisabledRecords, 1, false);
// Storage type values start at 2, so no record exists for 1. The trace-route list below repeats
// these four pairs.
const OptionListRecord PingControlTableStorageTypeRecords[] = {
    {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}, {},
};
QvOptionList PingControlTableStorageTypeOptions(PingControlTableStorageTypeRecords, 1, false);

// Source address lists carry only ipv4 and ipv6, without the 16 "dns" entry of the target list.
const OptionListRecord PingControlTableSourceAddressTypeRecords[] = {
    {1, "ipv4"}, {2, "ipv6"}, {},
};
QvOptionList PingControlTableSourceAddressTypeOptions(PingControlTableSourceAddressTypeRecords, 1, false);

QvOptionList PingControlTableByPassRouteTableOptions(TruthValueRecords, 1, false);
// Ping and trace-route Row Status use CreateDestroyRecords, not the RowStatusRecords used by the
// PIM tables.
QvOptionList PingControlTableRowStatusOptions(CreateDestroyRecords, 1, false);
QvOptionList PingResultsTableOperationStatusOptions(EnabledDisabledRecords, 1, false);
// Result address types repeat the control values 1, 2 and 16, but with upper-case "IPv4" and
// "IPv6" labels.
const OptionListRecord PingResultsTableIpTargetAddressTypeRecords[] = {
    {1, "IPv4"}, {2, "IPv6"}, {16, "dns"}, {},
};
QvOptionList PingResultsTableIpTargetAddressTypeOptions(PingResultsTableIpTargetAddressTypeRecords, 1, false);

// Same three pairs as the ping target list, kept as a separate array for the trace-route control
// table.
const OptionListRecord TraceRouteControlTableTargetAddressTypeRecords[] = {
    {1, "ipv4"}, {2, "ipv6"}, {16, "dns"}, {},
};
QvOptionList TraceRouteControlTableTargetAddressTypeOptions(TraceRouteControlTableTargetAddressTypeRecords, 1, false);

QvOptionList TraceRouteControlTableByPassRouteTableOptions(TruthValueRecords, 1, false);
const OptionListRecord TraceRouteControlTableSourceAddressTypeRecords[] = {
    {1, "ipv4"}, {2, "ipv6"}, {},
};
QvOptionList TraceRouteControlTableSourceAddressTypeOptions(TraceRouteControlTableSourceAddressTypeRecords, 1, false);

// Don't Fragment and Create Hops Entries share TruthValueRecords with By Pass Route Table, each
// through its own QvOptionList.
QvOptionList TraceRouteControlTableDonTFragmentOptions(TruthValueRecords, 1, false);
const OptionListRecord TraceRouteControlTableStorageTypeRecords[] = {
    {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}, {},
};
QvOptionList TraceRouteControlTableStorageTypeOptions(TraceRouteControlTableStorageTypeRecords, 1, false);

QvOptionList TraceRouteControlTableAdminStatusOptions(EnabledDisabledRecords, 1, false);
QvOptionList TraceRouteControlTableCreateHopsEntriesOptions(TruthValueRecords, 1, false);
QvOptionList TraceRouteControlTableRowStatusOptions(CreateDestroyRecords, 1, false);
QvOptionList TraceRouteResultsTableOperationStatusOptions(EnabledDisabledRecords, 1, false);
const OptionListRecord TraceRouteResultsTableIpTargetAddressTypeRecords[] = {
    {1, "IPv4"}, {2, "IPv6"}, {16, "dns"}, {},
};
QvOptionList TraceRouteResultsTableIpTargetAddressTypeOptions(TraceRouteResultsTableIpTargetAddressTypeRecords, 1, false);

// The hops list puts 0 "unknown" in front of the result values, giving four entries: 0, 1, 2 and
// 16.
const OptionListRecord TraceRouteHopsTableIpTargetAddressTypeRecords[] = {
    {0, "unknown"}, {1, "IPv4"}, {2, "IPv6"}, {16, "dns"}, {},
};
QvOptionList TraceRouteHopsTableIpTargetAddressTypeOptions(TraceRouteHopsTableIpTargetAddressTypeRecords, 1, false);

}  // namespace

// A single-record table holding one read-only gauge at .80.1.1. TraceRouteMaxConcurrentRequests
// has the same shape at .81.1.1.
constexpr DescriptorRecord PingMaxConcurrentRequests[] = {
    Var("1.3.6.1.2.1.80.1.1", "Max Concurrent Requests", SYN_GAUGE, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(PingMaxConcurrentRequests));

// Owner Index and Test Name are ACC_NOTACCESS SYN_DISPLAYSTR columns at .1 and .2. Columns .3 to
// .23 follow in order, ending with Row Status.
constexpr DescriptorRecord PingControlTable[] = {
    Var("1.3.6.1.2.1.80.1.2.1.1", "Owner Index", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.80.1.2.1.2", "Test Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.80.1.2.1.3", "Target Address Type", SYN_INTEGER, ACC_READWRITE, &PingControlTableTargetAddressTypeOptions),
    Var("1.3.6.1.2.1.80.1.2.1.4", "Target Address", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.80.1.2.1.5", "Data Size", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.80.1.2.1.6", "Time Out", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.80.1.2.1.7", "Probe Count", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.80.1.2.1.8", "Admin Status", SYN_INTEGER, ACC_READWRITE, &PingControlTableAdminStatusOptions),
    Var("1.3.6.1.2.1.80.1.2.1.9", "Data Fill", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.2.1.10", "Frequency", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.2.1.11", "Max Rows", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.2.1.12", "Storage Type", SYN_INTEGER, ACC_READONLY, &PingControlTableStorageTypeOptions),
    Var("1.3.6.1.2.1.80.1.2.1.13", "Trap Generation", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.2.1.14", "Trap Probe Failure Filter", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.2.1.15", "Trap Test Failure Filter", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.2.1.16", "Type", SYN_OBJECTID, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.2.1.17", "Descriptive Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.80.1.2.1.18", "Source Address Type", SYN_INTEGER, ACC_READWRITE, &PingControlTableSourceAddressTypeOptions),
    Var("1.3.6.1.2.1.80.1.2.1.19", "Source Address", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.80.1.2.1.20", "IF Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.2.1.21", "By Pass Route Table", SYN_INTEGER, ACC_READONLY, &PingControlTableByPassRouteTableOptions),
    Var("1.3.6.1.2.1.80.1.2.1.22", "DS Field", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.2.1.23", "Row Status", SYN_INTEGER, ACC_READWRITE, &PingControlTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PingControlTable));

// The first two records have an oid of a single space rather than null, so they do not end the
// table. Their labels and syntax match the first two PingControlTable columns. The result columns
// proper start at .1 under 1.3.6.1.2.1.80.1.3.1.
constexpr DescriptorRecord PingResultsTable[] = {
    Var(" ", "Owner Index", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var(" ", "Test Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.80.1.3.1.1", "Operation Status", SYN_INTEGER, ACC_READONLY, &PingResultsTableOperationStatusOptions),
    Var("1.3.6.1.2.1.80.1.3.1.2", "IP Target Address Type", SYN_INTEGER, ACC_READONLY, &PingResultsTableIpTargetAddressTypeOptions),
    Var("1.3.6.1.2.1.80.1.3.1.3", "IP Target Address", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.3.1.4", "Min Rtt", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.3.1.5", "Max Rtt", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.3.1.6", "Average Rtt", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.3.1.7", "Probe Responses", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.3.1.8", "Sent Probes", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.80.1.3.1.9", "Rtt Sum Of Squares", SYN_GAUGE, ACC_READONLY),
    {},
};
// Compile-time end check; it passes only while the {} record stays last.
static_assert(EndsAtItsNullRecord(PingResultsTable));

// A single read-only gauge, mirroring PingMaxConcurrentRequests under the .81 branch.
constexpr DescriptorRecord TraceRouteMaxConcurrentRequests[] = {
    Var("1.3.6.1.2.1.81.1.1", "Max Concurrent Requests", SYN_GAUGE, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(TraceRouteMaxConcurrentRequests));

// Twenty-seven columns in order under 1.3.6.1.2.1.81.1.2.1. The two ACC_NOTACCESS string columns
// come first and Row Status is last at .27. Admin Status, Create Hops Entries and Row Status are
// writable and have option lists.
constexpr DescriptorRecord TraceRouteControlTable[] = {
    Var("1.3.6.1.2.1.81.1.2.1.1", "Owner Index", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.81.1.2.1.2", "Test Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.81.1.2.1.3", "Target Address Type", SYN_INTEGER, ACC_READWRITE, &TraceRouteControlTableTargetAddressTypeOptions),
    Var("1.3.6.1.2.1.81.1.2.1.4", "Target Address", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.81.1.2.1.5", "By Pass Route Table", SYN_INTEGER, ACC_READONLY, &TraceRouteControlTableByPassRouteTableOptions),
    Var("1.3.6.1.2.1.81.1.2.1.6", "Data Size", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.2.1.7", "Time Out", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.81.1.2.1.8", "Probes Per Hop", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.81.1.2.1.9", "Port", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.81.1.2.1.10", "Max TTL", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.81.1.2.1.11", "DS Field", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.2.1.12", "Source Address Type", SYN_INTEGER, ACC_READONLY, &TraceRouteControlTableSourceAddressTypeOptions),
    Var("1.3.6.1.2.1.81.1.2.1.13", "Source Address", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.2.1.14", "IF Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.2.1.15", "Misc Options", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.2.1.16", "Max Failures", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.2.1.17", "Don't Fragment", SYN_INTEGER, ACC_READONLY, &TraceRouteControlTableDonTFragmentOptions),
    Var("1.3.6.1.2.1.81.1.2.1.18", "Initial TTL", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.2.1.19", "Frequency", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.2.1.20", "Storage Type", SYN_INTEGER, ACC_READONLY, &TraceRouteControlTableStorageTypeOptions),
    Var("1.3.6.1.2.1.81.1.2.1.21", "Admin Status", SYN_INTEGER, ACC_READWRITE, &TraceRouteControlTableAdminStatusOptions),
    Var("1.3.6.1.2.1.81.1.2.1.22", "Descriptive Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.81.1.2.1.23", "Max Rows", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.2.1.24", "Trap Generation", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.2.1.25", "Create Hops Entries", SYN_INTEGER, ACC_READWRITE, &TraceRouteControlTableCreateHopsEntriesOptions),
    Var("1.3.6.1.2.1.81.1.2.1.26", "Type", SYN_OBJECTID, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.2.1.27", "Row Status", SYN_INTEGER, ACC_READWRITE, &TraceRouteControlTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(TraceRouteControlTable));

// Opens with the same two single-space-oid records as PingResultsTable, followed by results
// columns .1 to .7.
constexpr DescriptorRecord TraceRouteResultsTable[] = {
    Var(" ", "Owner Index", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var(" ", "Test Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.81.1.3.1.1", "Operation Status", SYN_INTEGER, ACC_READONLY, &TraceRouteResultsTableOperationStatusOptions),
    Var("1.3.6.1.2.1.81.1.3.1.2", "Current Hop Count", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.3.1.3", "Current Probe Count", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.3.1.4", "IP Target Address Type", SYN_INTEGER, ACC_READONLY, &TraceRouteResultsTableIpTargetAddressTypeOptions),
    Var("1.3.6.1.2.1.81.1.3.1.5", "IP Target Address", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.3.1.6", "Test Attempts", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.3.1.7", "Test Successes", SYN_GAUGE, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(TraceRouteResultsTable));

// Hop Index at .5.1.1 is a third ACC_NOTACCESS record after the two single-space-oid records. The
// address type column uses the four-value list that includes 0 "unknown".
constexpr DescriptorRecord TraceRouteHopsTable[] = {
    Var(" ", "Owner Index", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var(" ", "Test Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.81.1.5.1.1", "Hop Index", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.81.1.5.1.2", "IP Target Address Type", SYN_INTEGER, ACC_READONLY, &TraceRouteHopsTableIpTargetAddressTypeOptions),
    Var("1.3.6.1.2.1.81.1.5.1.3", "IP Target Address", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.5.1.4", "Min Rtt", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.5.1.5", "Max Rtt", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.5.1.6", "Average Rtt", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.5.1.7", "Rtt Sum Of Squares", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.5.1.8", "Sent Probes", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.81.1.5.1.9", "Probe Responses", SYN_GAUGE, ACC_READONLY),
    {},
};
// Compile-time end check for the hops table, the last table in this file.
static_assert(EndsAtItsNullRecord(TraceRouteHopsTable));
