// MLD snooping.
#include "mib/Oid_mldsnooping.h"

#include "mib/CatalogueRecords.h"

namespace {

// Each choice column gets its own QvOptionList built from a record list, and these two are
// separate objects even though both use the shared OtherDisabledEnabledRecords. Because they sit
// in an unnamed namespace, only this file can name them, and the tables below reach them only
// through their addresses.
QvOptionList MldSnoopingGlobalSettingsGlobalStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList MldSnoopingGlobalSettingsMulticastRouterOnlyOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList MldSnoopingControlTableQueryStateOptions(OtherDisabledEnabledRecords, 1, false);
// Each record pairs a raw integer with the label shown for it, so a read of 2 from Current State
// is shown as "querier". The empty record closes the list and stays last.
const OptionListRecord MldSnoopingControlTableCurrentStateRecords[] = {
    {1, "other"}, {2, "querier"}, {3, "non-querier"}, {},
};
QvOptionList MldSnoopingControlTableCurrentStateOptions(MldSnoopingControlTableCurrentStateRecords, 1, false);

const OptionListRecord MldSnoopingControlTableControlStateRecords[] = {
    {1, "other"}, {2, "disable"}, {3, "enable"}, {},
};
QvOptionList MldSnoopingControlTableControlStateOptions(MldSnoopingControlTableControlStateRecords, 1, false);

const OptionListRecord MldSnoopingControlTableFastDoneStateRecords[] = {
    {1, "other"}, {2, "disable"}, {3, "enable"}, {},
};
QvOptionList MldSnoopingControlTableFastDoneStateOptions(MldSnoopingControlTableFastDoneStateRecords, 1, false);

const OptionListRecord MldSnoopingControlTableVersionRecords[] = {
    {1, "version-1"}, {2, "version-2"}, {},
};
QvOptionList MldSnoopingControlTableVersionOptions(MldSnoopingControlTableVersionRecords, 1, false);

const OptionListRecord MldSnoopingDataDrivenLearningGroupTableClearGroupRecords[] = {
    {1, "other"}, {2, "clear"}, {},
};
QvOptionList MldSnoopingDataDrivenLearningGroupTableClearGroupOptions(MldSnoopingDataDrivenLearningGroupTableClearGroupRecords, 1, false);

}  // namespace

// This file includes Oid_mldsnooping.h, whose extern declaration gives this constexpr array
// external linkage. A const array at namespace scope with no earlier extern declaration would get
// internal linkage, and references from other files would not link. The address of a static option
// list is a constant expression, so a table can be constexpr and still point at option lists that
// are not.
constexpr DescriptorRecord MldSnoopingGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.34.1.1", "Global State", SYN_INTEGER, ACC_READWRITE, &MldSnoopingGlobalSettingsGlobalStateOptions),
    Var("1.3.6.1.4.1.32473.12.34.1.2", "Multicast Router Only", SYN_INTEGER, ACC_READWRITE, &MldSnoopingGlobalSettingsMulticastRouterOnlyOptions),
    Var("1.3.6.1.4.1.32473.12.34.3.1", "Max Supported VLAN", SYN_INTEGER, ACC_READONLY),
    {},
};
// The static_assert stops the build if EndsAtItsNullRecord returns false for this table, so a
// broken terminator is caught at compile time instead of at run time.
static_assert(EndsAtItsNullRecord(MldSnoopingGlobalSettings));

constexpr DescriptorRecord MldSnoopingControlTable[] = {
    Var("1.3.6.1.4.1.32473.12.34.3.2.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.34.3.2.1.2", "Query Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.34.3.2.1.3", "Max Response Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.34.3.2.1.4", "Robustness", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.34.3.2.1.5", "Last Member Query Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.34.3.2.1.6", "Host Timeout", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.34.3.2.1.7", "Route Timeout", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.34.3.2.1.8", "Done Timer", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.34.3.2.1.9", "Query State", SYN_INTEGER, ACC_READWRITE, &MldSnoopingControlTableQueryStateOptions),
    Var("1.3.6.1.4.1.32473.12.34.3.2.1.10", "Current State", SYN_INTEGER, ACC_READONLY, &MldSnoopingControlTableCurrentStateOptions),
    Var("1.3.6.1.4.1.32473.12.34.3.2.1.11", "Control State", SYN_INTEGER, ACC_READWRITE, &MldSnoopingControlTableControlStateOptions),
    Var("1.3.6.1.4.1.32473.12.34.3.2.1.12", "Fast Done State", SYN_INTEGER, ACC_READWRITE, &MldSnoopingControlTableFastDoneStateOptions),
    Var("1.3.6.1.4.1.32473.12.34.3.2.1.13", "Version", SYN_INTEGER, ACC_READWRITE, &MldSnoopingControlTableVersionOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MldSnoopingControlTable));

constexpr DescriptorRecord MldSnoopingRouterPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.34.3.4.1.1", "Router Ports VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.34.3.4.1.2", "Router Static Port List", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.34.3.4.1.3", "Dynamic Port List", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.34.3.4.1.4", "Router Forbidden Port List", SYN_BITSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(MldSnoopingRouterPortTable));

constexpr DescriptorRecord MldSnoopingGroupTable[] = {
    Var("1.3.6.1.4.1.32473.12.34.3.5.1.1", "Group VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.34.3.5.1.2", "Group Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.34.3.5.1.3", "Source Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.34.3.5.1.4", "Include Member Ports", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.34.3.5.1.5", "Exclude Member Ports", SYN_BITSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(MldSnoopingGroupTable));

constexpr DescriptorRecord MldSnoopingForwardingTable[] = {
    Var("1.3.6.1.4.1.32473.12.34.3.7.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.34.3.7.1.2", "Source IP Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.34.3.7.1.3", "Multicast Group IP Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.34.3.7.1.4", "Forwarding Listen Port", SYN_BITSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(MldSnoopingForwardingTable));

constexpr DescriptorRecord MldSnoopingDataDrivenLearningGroupTable[] = {
    Var("1.3.6.1.4.1.32473.12.34.3.8.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.34.3.8.1.2", "Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.34.3.8.1.3", "Router Ports", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.34.3.8.1.100", "Clear Group", SYN_INTEGER, ACC_READWRITE, &MldSnoopingDataDrivenLearningGroupTableClearGroupOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MldSnoopingDataDrivenLearningGroupTable));
