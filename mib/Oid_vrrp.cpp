// VRRP.
#include "mib/Oid_vrrp.h"

#include "mib/CatalogueRecords.h"

namespace {

// The Row Status column below uses this list, built from the shared RowStatusRecords, so the
// values 1 to 6 read as active through destroy. The list sits at namespace scope because the
// constexpr table keeps its address, and only an object with static storage duration has a
// constant address.
QvOptionList VrrpAssociatedAddressTableRowStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// The empty {} after the last Var is the null-oid record that ends the table. The static_assert
// after each table fails the build unless EndsAtItsNullRecord accepts that table.
constexpr DescriptorRecord VrrpGlobalSettings[] = {
    Var("1.3.6.1.2.1.68.1.1", "VRRP Node Version", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(VrrpGlobalSettings));

// IF Index and Operation VRID are not-accessible index columns taken from the interfaces table and
// the VRRP operations table. Because they lie outside 68.1.4, the only prefix all four columns
// share is 1.3.6.1.2.1, which is the base OID the header gives.
constexpr DescriptorRecord VrrpAssociatedAddressTable[] = {
    Var("1.3.6.1.2.1.2.2.1.1", "IF Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.68.1.3.1.1", "Operation VRID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.68.1.4.1.1", "Associated IP Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.68.1.4.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &VrrpAssociatedAddressTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(VrrpAssociatedAddressTable));

constexpr DescriptorRecord VrrpErrorStatistics[] = {
    Var("1.3.6.1.2.1.68.2.1", "Checksum Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.68.2.2", "Version Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.68.2.3", "VRID Errors", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(VrrpErrorStatistics));

// This table uses the same two borrowed index columns, followed by twelve read-only counters
// numbered 68.2.4.1.1 to .12 in order.
constexpr DescriptorRecord VrrpRouterStatisticsTable[] = {
    Var("1.3.6.1.2.1.2.2.1.1", "IF Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.68.1.3.1.1", "VRID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.68.2.4.1.1", "Become Master Time", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.68.2.4.1.2", "Advertisement Received", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.68.2.4.1.3", "Advertisement Interval Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.68.2.4.1.4", "Authentication Failures", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.68.2.4.1.5", "IP TTL Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.68.2.4.1.6", "Priority Zero Packets Received", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.68.2.4.1.7", "Priority Zero Packets Sent", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.68.2.4.1.8", "Invalid Type Packets Received", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.68.2.4.1.9", "Address List Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.68.2.4.1.10", "Invalid Authentication Type", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.68.2.4.1.11", "Authentication Type Mismatch", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.68.2.4.1.12", "Packet Length Errors", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(VrrpRouterStatisticsTable));
