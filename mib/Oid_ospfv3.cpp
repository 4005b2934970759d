// OSPFv3.
#include "mib/Oid_ospfv3.h"

#include "mib/CatalogueRecords.h"

namespace {

// Admin status is the only global column that uses EnabledDisabledRecords. The other yes/no global
// columns wrap TruthValueRecords.
QvOptionList Ospfv3GlobalSettingsAdminStatusOptions(EnabledDisabledRecords, 1, false);
// Each TruthValue column gets its own QvOptionList, all built on the shared TruthValueRecords with
// the same arguments. Six global columns and five table columns follow this pattern.
QvOptionList Ospfv3GlobalSettingsAreaBorderRouterStatusOptions(TruthValueRecords, 1, false);
QvOptionList Ospfv3GlobalSettingsAsBorderRouterStatusOptions(TruthValueRecords, 1, false);
QvOptionList Ospfv3GlobalSettingsDemandExtensionsOptions(TruthValueRecords, 1, false);
// Restart support values run from 1 to 3 and serve global column 15, which is read-write.
const OptionListRecord Ospfv3GlobalSettingsRestartSupportRecords[] = {
    {1, "none"}, {2, "plannedOnly"}, {3, "plannedAndUnplanned"}, {},
};
QvOptionList Ospfv3GlobalSettingsRestartSupportOptions(Ospfv3GlobalSettingsRestartSupportRecords, 1, false);

QvOptionList Ospfv3GlobalSettingsRestartStrictLsaCheckingOptions(TruthValueRecords, 1, false);
// Restart status values run from 1 to 3 for global column 18, which is read-only.
const OptionListRecord Ospfv3GlobalSettingsRestartStatusRecords[] = {
    {1, "notRestarting"}, {2, "plannedRestart"}, {3, "unplannedRestart"}, {},
};
QvOptionList Ospfv3GlobalSettingsRestartStatusOptions(Ospfv3GlobalSettingsRestartStatusRecords, 1, false);

// Exit reason values run from 1 to 5 without gaps, for read-only global column 20.
const OptionListRecord Ospfv3GlobalSettingsRestartExitReasonRecords[] = {
    {1, "none"}, {2, "inProgress"}, {3, "completed"}, {4, "timedOut"}, {5, "topologyChanged"}, {},
};
QvOptionList Ospfv3GlobalSettingsRestartExitReasonOptions(Ospfv3GlobalSettingsRestartExitReasonRecords, 1, false);

QvOptionList Ospfv3GlobalSettingsNotificationEnableOptions(TruthValueRecords, 1, false);
QvOptionList Ospfv3GlobalSettingsStubRouterSupportOptions(TruthValueRecords, 1, false);
// Stub router advertisement has two values for read-write column 23. The stub router support
// column beside it, 22, is read-only.
const OptionListRecord Ospfv3GlobalSettingsStubRouterAdvertisementRecords[] = {
    {1, "doNotAdvertise"}, {2, "advertise"}, {},
};
QvOptionList Ospfv3GlobalSettingsStubRouterAdvertisementOptions(Ospfv3GlobalSettingsStubRouterAdvertisementRecords, 1, false);

// Import-as-extern values run from 1 to 3 for column 2 of the area table.
const OptionListRecord Ospfv3AreaTableImportAsExternRecords[] = {
    {1, "importExternal"}, {2, "importNoExternal"}, {3, "importNssa"}, {},
};
QvOptionList Ospfv3AreaTableImportAsExternOptions(Ospfv3AreaTableImportAsExternRecords, 1, false);

// Two summary values for column 8 of the area table.
const OptionListRecord Ospfv3AreaTableSummaryRecords[] = {
    {1, "noAreaSummary"}, {2, "sendAreaSummary"}, {},
};
QvOptionList Ospfv3AreaTableSummaryOptions(Ospfv3AreaTableSummaryRecords, 1, false);

// This is one of four separate row status wrappers around RowStatusRecords in this file. The area,
// interface, virtual interface and area aggregate tables each have their own.
QvOptionList Ospfv3AreaTableRowStatusOptions(RowStatusRecords, 1, false);
// Three TypeKnown lists, for the AS, area and link LSDB tables. A fourth, for the virtual link
// LSDB table, is defined at the end of this namespace.
QvOptionList Ospfv3AsLsdbTableTypeKnownOptions(TruthValueRecords, 1, false);
QvOptionList Ospfv3AreaLsdbTableTypeKnownOptions(TruthValueRecords, 1, false);
QvOptionList Ospfv3LinkLsdbTableTypeKnownOptions(TruthValueRecords, 1, false);
// Interface type values are 1, 2, 3 and 5, with 4 left out. Entries are found by value, so the gap
// carries no meaning by position and must not be filled by renumbering.
const OptionListRecord Ospfv3InterfaceTableTypeRecords[] = {
    {1, "broadcast"}, {2, "nbma"}, {3, "pointToPoint"}, {5, "pointToMultipoint"}, {},
};
QvOptionList Ospfv3InterfaceTableTypeOptions(Ospfv3InterfaceTableTypeRecords, 1, false);

// Interface admin status uses the same EnabledDisabledRecords as the global admin status.
QvOptionList Ospfv3InterfaceTableAdminStatusOptions(EnabledDisabledRecords, 1, false);
// Interface state runs from 1 to 8 without gaps, for read-only column 12 of the interface table.
const OptionListRecord Ospfv3InterfaceTableStateRecords[] = {
    {1, "down"}, {2, "loopback"}, {3, "waiting"}, {4, "pointToPoint"}, {5, "designatedRouter"},
    {6, "backupDesignatedRouter"}, {7, "otherDesignatedRouter"}, {8, "standby"}, {},
};
QvOptionList Ospfv3InterfaceTableStateOptions(Ospfv3InterfaceTableStateRecords, 1, false);

QvOptionList Ospfv3InterfaceTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList Ospfv3InterfaceTableDemandOptions(TruthValueRecords, 1, false);
// Virtual interface state keeps only values 1 and 4 from the interface state set, with the same
// labels for those two values.
const OptionListRecord Ospfv3VirtualInterfaceTableStateRecords[] = {
    {1, "down"}, {4, "pointToPoint"}, {},
};
QvOptionList Ospfv3VirtualInterfaceTableStateOptions(Ospfv3VirtualInterfaceTableStateRecords, 1, false);

QvOptionList Ospfv3VirtualInterfaceTableRowStatusOptions(RowStatusRecords, 1, false);
// Neighbor address type wraps the shared InetAddressTypeRecords. The Address column next to it is
// SYN_DISPLAYSTR, whereas the aggregate table's Prefix uses SYN_INETADDRESS.
QvOptionList Ospfv3NeighborTableAddressTypeOptions(InetAddressTypeRecords, 1, false);
// Neighbor states run from 1 to 8. The virtual neighbor list below repeats the same eight pairs in
// a separate array, so an edit to one does not reach the other.
const OptionListRecord Ospfv3NeighborTableStateRecords[] = {
    {1, "down"}, {2, "attempt"}, {3, "init"}, {4, "twoWay"}, {5, "exchangeStart"}, {6, "exchange"},
    {7, "loading"}, {8, "full"}, {},
};
QvOptionList Ospfv3NeighborTableStateOptions(Ospfv3NeighborTableStateRecords, 1, false);

// The virtual neighbor table gets its own wrapper over the same InetAddressTypeRecords.
QvOptionList Ospfv3VirtualNeighborTableAddressTypeOptions(InetAddressTypeRecords, 1, false);
const OptionListRecord Ospfv3VirtualNeighborTableStateRecords[] = {
    {1, "down"}, {2, "attempt"}, {3, "init"}, {4, "twoWay"}, {5, "exchangeStart"}, {6, "exchange"},
    {7, "loading"}, {8, "full"}, {},
};
QvOptionList Ospfv3VirtualNeighborTableStateOptions(Ospfv3VirtualNeighborTableStateRecords, 1, false);

// A single-entry list for the aggregate table's not-accessible LSDB type index column.
const OptionListRecord Ospfv3AreaAggregateTableAreaLsdbTypeRecords[] = {
    {8195, "interAreaPrefixLsa"}, {},
};
QvOptionList Ospfv3AreaAggregateTableAreaLsdbTypeOptions(Ospfv3AreaAggregateTableAreaLsdbTypeRecords, 1, false);

// Prefix type holds only value 2. It is a local list, separate from the shared
// InetAddressTypeRecords that the neighbor tables use.
const OptionListRecord Ospfv3AreaAggregateTablePrefixTypeRecords[] = {
    {2, "ipv6"}, {},
};
QvOptionList Ospfv3AreaAggregateTablePrefixTypeOptions(Ospfv3AreaAggregateTablePrefixTypeRecords, 1, false);

QvOptionList Ospfv3AreaAggregateTableRowStatusOptions(RowStatusRecords, 1, false);
// The same two pairs as the range table's Effect list in Oid_ospf.cpp, but kept in a separate
// array here.
const OptionListRecord Ospfv3AreaAggregateTableEffectRecords[] = {
    {1, "advertiseMatching"}, {2, "doNotAdvertiseMatching"}, {},
};
QvOptionList Ospfv3AreaAggregateTableEffectOptions(Ospfv3AreaAggregateTableEffectRecords, 1, false);

// TypeKnown list for column 10 of the virtual link LSDB table.
QvOptionList Ospfv3VirtualLinkLsdbTableTypeKnownOptions(TruthValueRecords, 1, false);

}  // namespace

// Twenty-five scalar records under .191.1.1, with sub-identifiers 1 to 25 and no gaps. None is
// not-accessible, so there is no index part. Router ID, intervals and bandwidth are gauges, LSA
// origination and receipt are counters, and the two time columns are timeticks.
constexpr DescriptorRecord Ospfv3GlobalSettings[] = {
    Var("1.3.6.1.2.1.191.1.1.1", "Router ID", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.1.2", "Admin Status", SYN_INTEGER, ACC_READWRITE, &Ospfv3GlobalSettingsAdminStatusOptions),
    Var("1.3.6.1.2.1.191.1.1.3", "Version Number", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.1.4", "Area Border Router Status", SYN_INTEGER, ACC_READONLY, &Ospfv3GlobalSettingsAreaBorderRouterStatusOptions),
    Var("1.3.6.1.2.1.191.1.1.5", "AS Border Router Status", SYN_INTEGER, ACC_READWRITE, &Ospfv3GlobalSettingsAsBorderRouterStatusOptions),
    Var("1.3.6.1.2.1.191.1.1.6", "AS Scope LSA Count", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.1.7", "AS Scope LSA Checksum ", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.1.8", "Originate New LSAS", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.1.9", "RX New LSAS", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.1.10", "External LSA Count", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.1.11", "External Area LSDB Limit", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.1.12", "Exit Overflow Interval", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.1.13", "Demand Extensions", SYN_INTEGER, ACC_READWRITE, &Ospfv3GlobalSettingsDemandExtensionsOptions),
    Var("1.3.6.1.2.1.191.1.1.14", "Reference Bandwidth", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.1.15", "Restart Support", SYN_INTEGER, ACC_READWRITE, &Ospfv3GlobalSettingsRestartSupportOptions),
    Var("1.3.6.1.2.1.191.1.1.16", "Restart Interval", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.1.17", "Restart Strict LSA Checking", SYN_INTEGER, ACC_READWRITE, &Ospfv3GlobalSettingsRestartStrictLsaCheckingOptions),
    Var("1.3.6.1.2.1.191.1.1.18", "Restart Status", SYN_INTEGER, ACC_READONLY, &Ospfv3GlobalSettingsRestartStatusOptions),
    Var("1.3.6.1.2.1.191.1.1.19", "Restart Age", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.1.20", "Restart Exit Reason", SYN_INTEGER, ACC_READONLY, &Ospfv3GlobalSettingsRestartExitReasonOptions),
    Var("1.3.6.1.2.1.191.1.1.21", "Notification Enable", SYN_INTEGER, ACC_READWRITE, &Ospfv3GlobalSettingsNotificationEnableOptions),
    Var("1.3.6.1.2.1.191.1.1.22", "Stub Router Support", SYN_INTEGER, ACC_READONLY, &Ospfv3GlobalSettingsStubRouterSupportOptions),
    Var("1.3.6.1.2.1.191.1.1.23", "Stub Router Advertisement", SYN_INTEGER, ACC_READWRITE, &Ospfv3GlobalSettingsStubRouterAdvertisementOptions),
    Var("1.3.6.1.2.1.191.1.1.24", "Discontinuity Time", SYN_TIMETICKS, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.1.25", "Restart Time", SYN_TIMETICKS, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Ospfv3GlobalSettings));

// The area table is indexed by ID, a not-accessible gauge. Row Status is writable alongside Import
// As Extern, Summary and Stub Metric, and the counts and checksums are read-only.
constexpr DescriptorRecord Ospfv3AreaTable[] = {
    Var("1.3.6.1.2.1.191.1.2.1.1", "ID ", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.2.1.2", "Import As Extern", SYN_INTEGER, ACC_READWRITE, &Ospfv3AreaTableImportAsExternOptions),
    Var("1.3.6.1.2.1.191.1.2.1.3", "SPF Runs", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.2.1.4", "Border Router Count", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.2.1.5", "AS Border RouterCount", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.2.1.6", "Scope LSA Count", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.2.1.7", "Scope LSA Checksum", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.2.1.8", "Summary", SYN_INTEGER, ACC_READWRITE, &Ospfv3AreaTableSummaryOptions),
    Var("1.3.6.1.2.1.191.1.2.1.9", "Row Status", SYN_INTEGER, ACC_READWRITE, &Ospfv3AreaTableRowStatusOptions),
    Var("1.3.6.1.2.1.191.1.2.1.10", "Stub Metric", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(Ospfv3AreaTable));

// Three index columns: Type, Router ID and LS ID. Advertisement is a read-only octet string, and
// Type Known is the truth-value column.
constexpr DescriptorRecord Ospfv3AsLsdbTable[] = {
    Var("1.3.6.1.2.1.191.1.3.1.1", "Type", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.3.1.2", "Router ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.3.1.3", "LS ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.3.1.4", "Sequence", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.3.1.5", "Age", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.3.1.6", "Checksum", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.3.1.7", "Advertisement", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.3.1.8", "Type Known", SYN_INTEGER, ACC_READONLY, &Ospfv3AsLsdbTableTypeKnownOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Ospfv3AsLsdbTable));

// The same columns as the AS LSDB table, with Area ID prepended as the first index. Every later
// sub-identifier therefore shifts by one; for example, Sequence is .4 there and .5 here.
constexpr DescriptorRecord Ospfv3AreaLsdbTable[] = {
    Var("1.3.6.1.2.1.191.1.4.1.1", "Area ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.4.1.2", "Type", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.4.1.3", "Router ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.4.1.4", "LS ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.4.1.5", "Sequence", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.4.1.6", "Age", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.4.1.7", "Checksum", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.4.1.8", "Advertisement", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.4.1.9", "Type Known", SYN_INTEGER, ACC_READONLY, &Ospfv3AreaLsdbTableTypeKnownOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Ospfv3AreaLsdbTable));

// Index and Instance ID are prepended to the LSDB key, giving five index columns. The value
// columns shift by two from the AS LSDB table, so Sequence is at .6.
constexpr DescriptorRecord Ospfv3LinkLsdbTable[] = {
    Var("1.3.6.1.2.1.191.1.5.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.5.1.2", "Instance ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.5.1.3", "Type", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.5.1.4", "Router ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.5.1.5", "LS ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.5.1.6", "Sequence", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.5.1.7", "Age", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.5.1.8", "Checksum", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.5.1.9", "Advertisement", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.5.1.10", "Type Known", SYN_INTEGER, ACC_READONLY, &Ospfv3LinkLsdbTableTypeKnownOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Ospfv3LinkLsdbTable));

// Indexed by Index and Instance ID across twenty columns. Area ID is writable here, and Hello
// Interval is SYN_INTEGER while the other interval columns are gauges.
constexpr DescriptorRecord Ospfv3InterfaceTable[] = {
    Var("1.3.6.1.2.1.191.1.7.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.7.1.2", "Instance ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.7.1.3", "Area ID", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.7.1.4", "Type", SYN_INTEGER, ACC_READWRITE, &Ospfv3InterfaceTableTypeOptions),
    Var("1.3.6.1.2.1.191.1.7.1.5", "Admin Status", SYN_INTEGER, ACC_READWRITE, &Ospfv3InterfaceTableAdminStatusOptions),
    Var("1.3.6.1.2.1.191.1.7.1.6", "Rtr Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.7.1.7", "Transit Delay", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.7.1.8", "Retransmission Interval", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.7.1.9", "Hello Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.7.1.10", "Rtr Dead Interval", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.7.1.11", "Poll Interval", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.7.1.12", "State", SYN_INTEGER, ACC_READONLY, &Ospfv3InterfaceTableStateOptions),
    Var("1.3.6.1.2.1.191.1.7.1.13", "Designated Router", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.7.1.14", "Backup Designated Router", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.7.1.15", "Events", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.7.1.16", "Row Status", SYN_INTEGER, ACC_READWRITE, &Ospfv3InterfaceTableRowStatusOptions),
    Var("1.3.6.1.2.1.191.1.7.1.17", "Demand", SYN_INTEGER, ACC_READWRITE, &Ospfv3InterfaceTableDemandOptions),
    Var("1.3.6.1.2.1.191.1.7.1.18", "Metric Value", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.7.1.19", "Link Scope LSA Count", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.7.1.20", "Link LSA Checksum", SYN_GAUGE, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Ospfv3InterfaceTable));

// Indexed by Area ID and Neighbor. Index and Instance ID are read-only value columns here rather
// than index columns.
constexpr DescriptorRecord Ospfv3VirtualInterfaceTable[] = {
    Var("1.3.6.1.2.1.191.1.8.1.1", "Area ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.8.1.2", "Neighbor", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.8.1.3", "Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.8.1.4", "Instance  ID", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.8.1.5", "Transit Delay", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.8.1.6", "Retransmission Interval", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.8.1.7", "Hello Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.8.1.8", "Rtr Dead Interval", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.2.1.191.1.8.1.9", "State", SYN_INTEGER, ACC_READONLY, &Ospfv3VirtualInterfaceTableStateOptions),
    Var("1.3.6.1.2.1.191.1.8.1.10", "Events", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.8.1.11", "Row Status", SYN_INTEGER, ACC_READWRITE, &Ospfv3VirtualInterfaceTableRowStatusOptions),
    Var("1.3.6.1.2.1.191.1.8.1.12", "Link Scope LSA Count", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.8.1.13", "Link LSA Checksum", SYN_GAUGE, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Ospfv3VirtualInterfaceTable));

// Index, Instance ID and Rtr ID form the index. Sub-identifier 11 has no record, so Interface ID
// sits at .12.
constexpr DescriptorRecord Ospfv3NeighborTable[] = {
    Var("1.3.6.1.2.1.191.1.9.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.9.1.2", "Instance ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.9.1.3", "Rtr ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.9.1.4", "AddressType", SYN_INTEGER, ACC_READONLY, &Ospfv3NeighborTableAddressTypeOptions),
    Var("1.3.6.1.2.1.191.1.9.1.5", "Address", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.9.1.6", "Options", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.9.1.7", "Priority", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.9.1.8", "State", SYN_INTEGER, ACC_READONLY, &Ospfv3NeighborTableStateOptions),
    Var("1.3.6.1.2.1.191.1.9.1.9", "Events", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.9.1.10", "Retransmission Queue Length", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.9.1.12", "Interface ID", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Ospfv3NeighborTable));

// Area and Rtr ID form the index. Like the neighbor table, it has no record at .11 and ends with
// Interface ID at .12.
constexpr DescriptorRecord Ospfv3VirtualNeighborTable[] = {
    Var("1.3.6.1.2.1.191.1.11.1.1", "Area", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.11.1.2", "Rtr ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.11.1.3", "Interface Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.11.1.4", "Interface Id", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.11.1.5", "Address Type", SYN_INTEGER, ACC_READONLY, &Ospfv3VirtualNeighborTableAddressTypeOptions),
    Var("1.3.6.1.2.1.191.1.11.1.6", "Address", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.11.1.7", "Options", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.11.1.8", "State", SYN_INTEGER, ACC_READONLY, &Ospfv3VirtualNeighborTableStateOptions),
    Var("1.3.6.1.2.1.191.1.11.1.9", "Events", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.11.1.10", "Retransmission Queue Length", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.11.1.12", "Interface ID", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Ospfv3VirtualNeighborTable));

// Five index columns: area, LSDB type, prefix type, prefix and prefix length. Only Row Status and
// Effect are writable.
constexpr DescriptorRecord Ospfv3AreaAggregateTable[] = {
    Var("1.3.6.1.2.1.191.1.12.1.1", "Area ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.12.1.2", "Area LSDB Type", SYN_INTEGER, ACC_NOTACCESS, &Ospfv3AreaAggregateTableAreaLsdbTypeOptions),
    Var("1.3.6.1.2.1.191.1.12.1.3", "Prefix Type", SYN_INTEGER, ACC_NOTACCESS, &Ospfv3AreaAggregateTablePrefixTypeOptions),
    Var("1.3.6.1.2.1.191.1.12.1.4", "Prefix", SYN_INETADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.12.1.5", "Prefix Length", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.12.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &Ospfv3AreaAggregateTableRowStatusOptions),
    Var("1.3.6.1.2.1.191.1.12.1.7", "Effect", SYN_INTEGER, ACC_READWRITE, &Ospfv3AreaAggregateTableEffectOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Ospfv3AreaAggregateTable));

// Five index columns: interface area, interface neighbor, type, router ID and LSID. The value
// columns match those of the other LSDB tables, ending with Type Known at .10.
constexpr DescriptorRecord Ospfv3VirtualLinkLsdbTable[] = {
    Var("1.3.6.1.2.1.191.1.13.1.1", "Interface Area ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.13.1.2", "Interface Neighbor", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.13.1.3", "Type", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.13.1.4", "Router ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.13.1.5", "LSID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.191.1.13.1.6", "Sequence", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.13.1.7", "Age", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.13.1.8", "Checksum", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.13.1.9", "Advertisement", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.191.1.13.1.10", "Type Known", SYN_INTEGER, ACC_READONLY, &Ospfv3VirtualLinkLsdbTableTypeKnownOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Ospfv3VirtualLinkLsdbTable));
