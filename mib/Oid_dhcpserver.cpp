// DHCP server.
#include "mib/Oid_dhcpserver.h"

#include "mib/CatalogueRecords.h"

namespace {

// Option lists pair each integer value of a column with its name and are reached only through the
// pointer a Var entry below is given; being in the unnamed namespace, they are private to this
// file.
QvOptionList DhcpServerGlobalSettingsStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList DhcpServerExcludedAddressTableStatusOptions(CreateDestroyRecords, 1, false);
// Like the descriptor tables, each record array defined here ends with an empty {} record, and its
// values run from 1 with no gaps.
const OptionListRecord DhcpPoolTableNetBIOSNodeTypeRecords[] = {
    {1, "broadcast"}, {2, "peer_to_peer"}, {3, "mixed"}, {4, "hybid"}, {},
};
QvOptionList DhcpPoolTableNetBIOSNodeTypeOptions(DhcpPoolTableNetBIOSNodeTypeRecords, 1, false);

const OptionListRecord DhcpPoolTableLeaseStateRecords[] = {
    {1, "predefined"}, {2, "infinite"}, {},
};
QvOptionList DhcpPoolTableLeaseStateOptions(DhcpPoolTableLeaseStateRecords, 1, false);

// The pool, DNS server, NetBIOS name server and default router tables all build their Status lists
// on RowStatusRecords, while the excluded address and manual binding tables use
// CreateDestroyRecords.
QvOptionList DhcpPoolTableStatusOptions(RowStatusRecords, 1, false);
QvOptionList DhcpServerDnsServerAddressTableAddressStatusOptions(RowStatusRecords, 1, false);
QvOptionList DhcpServerNetBIOSNameServerTableStatusOptions(RowStatusRecords, 1, false);
QvOptionList DhcpServerDefaultRouterTableStatusOptions(RowStatusRecords, 1, false);
// The manual and dynamic binding Type lists both use values 1 and 2 but are separate arrays with
// their own names, so a change to one does not reach the other.
const OptionListRecord DhcpServerManualBindingTableTypeRecords[] = {
    {1, "Ethernet"}, {2, "IEEE802"}, {},
};
QvOptionList DhcpServerManualBindingTableTypeOptions(DhcpServerManualBindingTableTypeRecords, 1, false);

QvOptionList DhcpServerManualBindingTableStatusOptions(CreateDestroyRecords, 1, false);
const OptionListRecord DhcpServerDynamicBindingTableTypeRecords[] = {
    {1, "ethernet"}, {2, "iee802"}, {},
};
QvOptionList DhcpServerDynamicBindingTableTypeOptions(DhcpServerDynamicBindingTableTypeRecords, 1, false);

// These values are the readings of the dynamic binding Status column, distinct from the
// CreateDestroyRecords used by manual binding Status.
const OptionListRecord DhcpServerDynamicBindingTableStatusRecords[] = {
    {1, "manual"}, {2, "automatic"}, {},
};
QvOptionList DhcpServerDynamicBindingTableStatusOptions(DhcpServerDynamicBindingTableStatusRecords, 1, false);

// Clear State uses NoneStartRecords; it backs the one writable column of the otherwise read-only
// dynamic binding table.
QvOptionList DhcpServerDynamicBindingTableClearStateOptions(NoneStartRecords, 1, false);

}  // namespace

// The ranges in the ping labels exist only as text; Var is given no bounds here, so editing a
// range means editing the label.
constexpr DescriptorRecord DhcpServerGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.38.1.1", "State", SYN_INTEGER, ACC_READWRITE, &DhcpServerGlobalSettingsStateOptions),
    Var("1.3.6.1.4.1.32473.12.38.1.2", "Ping Packet Number (2-10)", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.38.1.3", "Ping Time Out (500-2000 millisecond)", SYN_INTEGER, ACC_READWRITE),
    {},
};
// static_assert is evaluated during compilation, so a table that fails EndsAtItsNullRecord stops
// the build; keep one after every table and keep the {} entry last.
static_assert(EndsAtItsNullRecord(DhcpServerGlobalSettings));

// Begin and End Address are ACC_NOTACCESS, the access SMI gives to index columns, so Status is the
// only writable column and rows are created and removed through CreateDestroyRecords values.
constexpr DescriptorRecord DhcpServerExcludedAddressTable[] = {
    Var("1.3.6.1.4.1.32473.12.38.3.1.1.1", "Begin Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.38.3.1.1.2", "End Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.38.3.1.1.3", "Status", SYN_INTEGER, ACC_READWRITE, &DhcpServerExcludedAddressTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpServerExcludedAddressTable));

// Name is the pool's not-accessible key; the other DHCP server tables below repeat it as their
// first Pool Name column.
constexpr DescriptorRecord DhcpPoolTable[] = {
    Var("1.3.6.1.4.1.32473.12.38.3.2.1.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.38.3.2.1.1.2", "Network Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.38.3.2.1.1.3", "Network Address Mask", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.38.3.2.1.1.4", "Domain Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.38.3.2.1.1.5", "NetBIOS Node Type", SYN_INTEGER, ACC_READWRITE, &DhcpPoolTableNetBIOSNodeTypeOptions),
    Var("1.3.6.1.4.1.32473.12.38.3.2.1.1.6", "Lease State", SYN_INTEGER, ACC_READWRITE, &DhcpPoolTableLeaseStateOptions),
    Var("1.3.6.1.4.1.32473.12.38.3.2.1.1.7", "Lease Day", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.38.3.2.1.1.8", "Lease Hour", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.38.3.2.1.1.9", "Lease Minute", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.38.3.2.1.1.10", "Boot File", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.38.3.2.1.1.11", "Next Server", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.38.3.2.1.1.12", "Status", SYN_INTEGER, ACC_READWRITE, &DhcpPoolTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpPoolTable));

// Rows are keyed by Pool Name plus Address Index, which lets one pool hold several DNS server
// addresses.
constexpr DescriptorRecord DhcpServerDnsServerAddressTable[] = {
    Var("1.3.6.1.4.1.32473.12.38.3.2.2.1.1", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.38.3.2.2.1.2", "Address Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.38.3.2.2.1.3", "Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.38.3.2.2.1.4", "Address Status", SYN_INTEGER, ACC_READWRITE, &DhcpServerDnsServerAddressTableAddressStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpServerDnsServerAddressTable));

// Same layout as the DNS server table: pool name and index as keys, then the address and its
// RowStatus-based Status.
constexpr DescriptorRecord DhcpServerNetBIOSNameServerTable[] = {
    Var("1.3.6.1.4.1.32473.12.38.3.2.3.1.1", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.38.3.2.3.1.2", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.38.3.2.3.1.3", "Address ", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.38.3.2.3.1.4", "Status", SYN_INTEGER, ACC_READWRITE, &DhcpServerNetBIOSNameServerTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpServerNetBIOSNameServerTable));

// Same layout again for default routers; a new column would take the next sub-identifier, 5, in a
// Var placed before the closing {}.
constexpr DescriptorRecord DhcpServerDefaultRouterTable[] = {
    Var("1.3.6.1.4.1.32473.12.38.3.2.4.1.1", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.38.3.2.4.1.2", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.38.3.2.4.1.3", "Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.38.3.2.4.1.4", "Status", SYN_INTEGER, ACC_READWRITE, &DhcpServerDefaultRouterTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpServerDefaultRouterTable));

// Keyed by Pool Name and IP Address; the hardware address, its Type and Status are the writable
// columns.
constexpr DescriptorRecord DhcpServerManualBindingTable[] = {
    Var("1.3.6.1.4.1.32473.12.38.3.3.1.1", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.38.3.3.1.2", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.38.3.3.1.3", "Hardware Address", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.38.3.3.1.4", "Type", SYN_INTEGER, ACC_READWRITE, &DhcpServerManualBindingTableTypeOptions),
    Var("1.3.6.1.4.1.32473.12.38.3.3.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &DhcpServerManualBindingTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpServerManualBindingTable));

// Every column is read-only except Clear State, so a manager can read these bindings but can act
// on them only through that one column.
constexpr DescriptorRecord DhcpServerDynamicBindingTable[] = {
    Var("1.3.6.1.4.1.32473.12.38.3.4.1.1", "Pool Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.38.3.4.1.2", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.38.3.4.1.3", "Hardware Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.38.3.4.1.4", "Type", SYN_INTEGER, ACC_READONLY, &DhcpServerDynamicBindingTableTypeOptions),
    Var("1.3.6.1.4.1.32473.12.38.3.4.1.5", "Status", SYN_INTEGER, ACC_READONLY, &DhcpServerDynamicBindingTableStatusOptions),
    Var("1.3.6.1.4.1.32473.12.38.3.4.1.6", "Life Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.38.3.4.1.7", "Clear State", SYN_INTEGER, ACC_READWRITE, &DhcpServerDynamicBindingTableClearStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpServerDynamicBindingTable));
