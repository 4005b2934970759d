// DHCP and DNS services tables of Oid_model (the main model file: the family arc
// 1.3.6.1.4.1.32473.11.70.8.2 and many feature arcs).
#include "mib/Oid_model.h"

#include "mib/CatalogueRecords.h"

namespace {

// The LocalRelay columns draw on OtherDisabledEnabledRecords, while the DHCP-filter and
// packet-filter columns below draw on EnabledDisabledRecords. These are two distinct record lists,
// so the list is chosen per column.
QvOptionList LocalRelayGlobalStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList LocalRelayVlanTableStateOptions(OtherDisabledEnabledRecords, 1, false);
// Status takes its choices from RowStatusRecords, and Ports is the only other writable column. A
// permit row is keyed by server IP and client MAC, both of which are not-accessible.
QvOptionList DhcpServerFilterPermitTableStatusOptions(RowStatusRecords, 1, false);
QvOptionList DhcpServerFilterPortTableDhcpPortStateOptions(EnabledDisabledRecords, 1, false);
// Each record pairs a raw value with its label, so a read of 2 from the suppress-duration scalar
// is shown as "duration_5min". Values outside 1 to 3 have no record.
const OptionListRecord DhcpServerFilterLogSettingsDhcpServerIllegalServerLogSuppressDurationRecords[] = {
    {1, "duration_1min"}, {2, "duration_5min"}, {3, "duration_30min"}, {},
};
QvOptionList DhcpServerFilterLogSettingsDhcpServerIllegalServerLogSuppressDurationOptions(DhcpServerFilterLogSettingsDhcpServerIllegalServerLogSuppressDurationRecords, 1, false);

QvOptionList DhcpServerFilterLogSettingsDhcpServerTrapLogStateOptions(EnabledDisabledRecords, 1, false);
// Each enabled/disabled column below gets its own QvOptionList, including the six protocol columns
// of one table, and all of them are built from the same EnabledDisabledRecords.
QvOptionList FilterNetBIOSTableStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList FilterExtensiveNetBIOSTableStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList FilterLayer3ControlPacketTableRipStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList FilterLayer3ControlPacketTableOspfStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList FilterLayer3ControlPacketTableVrrpStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList FilterLayer3ControlPacketTablePimStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList FilterLayer3ControlPacketTableDvmrpStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList FilterLayer3ControlPacketTableQueryStateOptions(EnabledDisabledRecords, 1, false);

}  // namespace

// These constexpr definitions come after the include of Oid_model.h, whose extern declarations
// give them external linkage. Without that earlier declaration, a const array at namespace scope
// would have internal linkage and the references from other files would not link.
constexpr DescriptorRecord LocalRelayGlobalState[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.24.1", "State", SYN_INTEGER, ACC_READWRITE, &LocalRelayGlobalStateOptions),
    {},
};
// The static_assert fails the build if EndsAtItsNullRecord rejects this table, so a missing
// terminator shows up at compile time.
static_assert(EndsAtItsNullRecord(LocalRelayGlobalState));

constexpr DescriptorRecord LocalRelayVlanTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.24.2.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.24.2.1.2", "State      ", SYN_INTEGER, ACC_READWRITE, &LocalRelayVlanTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(LocalRelayVlanTable));

constexpr DescriptorRecord DhcpServerFilterPermitTable[] = {
    Var("1.3.6.1.4.1.32473.12.37.1.1.1.1", "Server IP", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.37.1.1.1.2", "Client MAC", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.37.1.1.1.3", "Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.37.1.1.1.4", "Status", SYN_INTEGER, ACC_READWRITE, &DhcpServerFilterPermitTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpServerFilterPermitTable));

constexpr DescriptorRecord DhcpServerFilterPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.37.1.2.1.1", "DHCP Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.37.1.2.1.2", "DHCP Port State", SYN_INTEGER, ACC_READWRITE, &DhcpServerFilterPortTableDhcpPortStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpServerFilterPortTable));

constexpr DescriptorRecord DhcpServerFilterLogSettings[] = {
    Var("1.3.6.1.4.1.32473.12.37.1.3", "DHCP Server Illegal Server Log Suppress Duration", SYN_INTEGER, ACC_READWRITE, &DhcpServerFilterLogSettingsDhcpServerIllegalServerLogSuppressDurationOptions),
    Var("1.3.6.1.4.1.32473.12.37.1.4", "DHCP Server Trap Log State", SYN_INTEGER, ACC_READWRITE, &DhcpServerFilterLogSettingsDhcpServerTrapLogStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpServerFilterLogSettings));

constexpr DescriptorRecord FilterNetBIOSTable[] = {
    Var("1.3.6.1.4.1.32473.12.37.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.37.2.1.1.2", "State", SYN_INTEGER, ACC_READWRITE, &FilterNetBIOSTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(FilterNetBIOSTable));

constexpr DescriptorRecord FilterExtensiveNetBIOSTable[] = {
    Var("1.3.6.1.4.1.32473.12.37.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.37.3.1.1.2", "State", SYN_INTEGER, ACC_READWRITE, &FilterExtensiveNetBIOSTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(FilterExtensiveNetBIOSTable));

// Each row holds six writable protocol states, keyed by the not-accessible Index column, and each
// state maps its raw values through its own option list.
constexpr DescriptorRecord FilterLayer3ControlPacketTable[] = {
    Var("1.3.6.1.4.1.32473.12.37.4.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.37.4.1.1.2", "RIP State", SYN_INTEGER, ACC_READWRITE, &FilterLayer3ControlPacketTableRipStateOptions),
    Var("1.3.6.1.4.1.32473.12.37.4.1.1.3", "OSPF State", SYN_INTEGER, ACC_READWRITE, &FilterLayer3ControlPacketTableOspfStateOptions),
    Var("1.3.6.1.4.1.32473.12.37.4.1.1.4", "VRRP State", SYN_INTEGER, ACC_READWRITE, &FilterLayer3ControlPacketTableVrrpStateOptions),
    Var("1.3.6.1.4.1.32473.12.37.4.1.1.5", "PIM State", SYN_INTEGER, ACC_READWRITE, &FilterLayer3ControlPacketTablePimStateOptions),
    Var("1.3.6.1.4.1.32473.12.37.4.1.1.6", "DVMRP State", SYN_INTEGER, ACC_READWRITE, &FilterLayer3ControlPacketTableDvmrpStateOptions),
    Var("1.3.6.1.4.1.32473.12.37.4.1.1.7", "Query State", SYN_INTEGER, ACC_READWRITE, &FilterLayer3ControlPacketTableQueryStateOptions),
    {},
};
// This compile-time check covers the widest table in the file, so adding a column must keep the
// empty record last.
static_assert(EndsAtItsNullRecord(FilterLayer3ControlPacketTable));
