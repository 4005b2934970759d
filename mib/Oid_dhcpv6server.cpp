// DHCPv6 server.
#include "mib/Oid_dhcpv6server.h"

#include "mib/CatalogueRecords.h"

namespace {

// Each option list in this namespace wraps a record array from CatalogueRecords.h and is reached
// only through the pointer that a Var record below stores as its last argument. The anonymous
// namespace gives these objects internal linkage, so other files reach them only through the
// tables.
QvOptionList Dhcpv6ServerGlobalSettingsStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList Dhcpv6ServerControlTableControlStateOptions(EnabledDisabledRecords, 1, false);
// The pool, DNS server address, manual binding and excluded address tables each get their own
// RowStatus list object rather than sharing one. All four wrap the same RowStatusRecords array.
QvOptionList Dhcpv6ServerPoolTableStateOptions(RowStatusRecords, 1, false);
QvOptionList Dhcpv6ServerDnsServerAddressTableStatusOptions(RowStatusRecords, 1, false);
QvOptionList Dhcpv6ServerManualBindingTableStateOptions(RowStatusRecords, 1, false);
QvOptionList Dhcpv6ServerExcludedAddressTableStateOptions(RowStatusRecords, 1, false);
// Clear State is the only writable column of the binding table; every other column there is either
// not-accessible or read-only.
QvOptionList Dhcpv6ServerBindingTableClearStateOptions(NoneStartRecords, 1, false);

}  // namespace

// The header's extern declaration gives this constexpr array external linkage, so other files can
// use it by name even though a namespace-scope const would otherwise be internal. The trailing {}
// is the record with a null oid that ends the table.
constexpr DescriptorRecord Dhcpv6ServerGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.90.1.1.1", "State", SYN_INTEGER, ACC_READWRITE, &Dhcpv6ServerGlobalSettingsStateOptions),
    {},
};
// The build fails if EndsAtItsNullRecord rejects the table, so dropping or misplacing the trailing
// {} is caught at compile time rather than when the table is walked.
static_assert(EndsAtItsNullRecord(Dhcpv6ServerGlobalSettings));

// Interface Name is not-accessible, so Control State is the only column a manager can read or
// write in each row.
constexpr DescriptorRecord Dhcpv6ServerControlTable[] = {
    Var("1.3.6.1.4.1.32473.12.90.1.1.2.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.90.1.1.2.1.2", "Control State", SYN_INTEGER, ACC_READWRITE, &Dhcpv6ServerControlTableControlStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dhcpv6ServerControlTable));

// Column numbers run from .1 to .7 and then jump to .100 for State. The End label holds two spaces
// and is stored exactly as written. Both lifetimes are gauges and have no option list.
constexpr DescriptorRecord Dhcpv6ServerPoolTable[] = {
    Var("1.3.6.1.4.1.32473.12.90.1.2.1.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.90.1.2.1.1.2", "Begin Address", SYN_IPV6ADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.90.1.2.1.1.3", "End  Address", SYN_IPV6ADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.90.1.2.1.1.4", "Address Prefix Length", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.90.1.2.1.1.5", "Domain Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.90.1.2.1.1.6", "Preferred Lifetime", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.90.1.2.1.1.7", "Valid Lifetime", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.90.1.2.1.1.100", "State", SYN_INTEGER, ACC_READWRITE, &Dhcpv6ServerPoolTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dhcpv6ServerPoolTable));

// The Pool Name record's oid is a single-space string, which is a non-null pointer, so it does not
// end the table; only the trailing {} does. The manual binding, excluded address and binding
// tables below start the same way.
constexpr DescriptorRecord Dhcpv6ServerDnsServerAddressTable[] = {
    Var(" ", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.90.1.2.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.90.1.2.2.1.2", "Address", SYN_IPV6ADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.90.1.2.2.1.100", "Status", SYN_INTEGER, ACC_READWRITE, &Dhcpv6ServerDnsServerAddressTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dhcpv6ServerDnsServerAddressTable));

// The IPv6 Address key is not-accessible; DUID and State are the row's writable columns.
constexpr DescriptorRecord Dhcpv6ServerManualBindingTable[] = {
    Var(" ", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.90.1.3.1.1", "IPv6 Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.90.1.3.1.2", "DUID", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.90.1.3.1.100", "State", SYN_INTEGER, ACC_READWRITE, &Dhcpv6ServerManualBindingTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dhcpv6ServerManualBindingTable));

// Both range ends are not-accessible, so State is the only column a manager can set in a row.
constexpr DescriptorRecord Dhcpv6ServerExcludedAddressTable[] = {
    Var(" ", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.90.1.4.1.1", "Begin Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.90.1.4.1.2", "End Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.90.1.4.1.100", "State", SYN_INTEGER, ACC_READWRITE, &Dhcpv6ServerExcludedAddressTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dhcpv6ServerExcludedAddressTable));

constexpr DescriptorRecord Dhcpv6ServerBindingTable[] = {
    Var(" ", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.90.1.5.1.1", "IPv6 Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.90.1.5.1.2", "DUID", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.90.1.5.1.3", "Preferred Lifetime", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.90.1.5.1.4", "Valid Lifetime", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.90.1.5.1.5", "Clear State", SYN_INTEGER, ACC_READWRITE, &Dhcpv6ServerBindingTableClearStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dhcpv6ServerBindingTable));
