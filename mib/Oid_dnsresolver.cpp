// DNS resolver.
#include "mib/Oid_dnsresolver.h"

#include "mib/CatalogueRecords.h"

namespace {

// State uses EnabledDisabledRecords, the same shared array the DHCPv6 global state uses, through
// its own list object.
QvOptionList DnsResolverGlobalSettingsStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList DnsResolverStaticNameServerTableRowStatusOptions(RowStatusRecords, 1, false);
// Priority labels map 1 to primary and 2 to secondary, so a Priority value of 2 is shown as
// secondary. The array ends with {} in the same way the descriptor tables do.
const OptionListRecord DnsResolverStaticNameServerTablePriorityRecords[] = {
    {1, "primary"}, {2, "secondary"}, {},
};
QvOptionList DnsResolverStaticNameServerTablePriorityOptions(DnsResolverStaticNameServerTablePriorityRecords, 1, false);

// This array holds the same two pairs as the static table's array but is a separate array with a
// separate list, so editing one leaves the other unchanged.
const OptionListRecord DnsResolverDynamicNameServerTablePriorityRecords[] = {
    {1, "primary"}, {2, "secondary"}, {},
};
QvOptionList DnsResolverDynamicNameServerTablePriorityOptions(DnsResolverDynamicNameServerTablePriorityRecords, 1, false);

QvOptionList DnsResolverStaticHostTableRowStatusOptions(RowStatusRecords, 1, false);
// Clear Control draws on OtherStartRecords and is the only writable column in the dynamic host
// table.
QvOptionList DnsResolverDynamicHostTableClearControlOptions(OtherStartRecords, 1, false);

}  // namespace

// Time Out has no option list, so its value is handled as a plain integer.
constexpr DescriptorRecord DnsResolverGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.85.1.1", "State", SYN_INTEGER, ACC_READWRITE, &DnsResolverGlobalSettingsStateOptions),
    Var("1.3.6.1.4.1.32473.12.85.1.2", "Time Out", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(DnsResolverGlobalSettings));

// RowStatus sits at column .2, ahead of the data columns, unlike the DHCPv6 tables, which put
// State at .100.
constexpr DescriptorRecord DnsResolverStaticNameServerTable[] = {
    Var("1.3.6.1.4.1.32473.12.85.1.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.85.1.3.1.1.2", "RowStatus", SYN_INTEGER, ACC_READWRITE, &DnsResolverStaticNameServerTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.85.1.3.1.1.3", "IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.85.1.3.1.1.4", "Priority", SYN_INTEGER, ACC_READWRITE, &DnsResolverStaticNameServerTablePriorityOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DnsResolverStaticNameServerTable));

// Apart from its not-accessible index, every column here is read-only. Priority is decoded with
// the same 1/2 values as the static table.
constexpr DescriptorRecord DnsResolverDynamicNameServerTable[] = {
    Var("1.3.6.1.4.1.32473.12.85.1.3.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.85.1.3.2.1.2", "IP Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.85.1.3.2.1.3", "Priority", SYN_INTEGER, ACC_READONLY, &DnsResolverDynamicNameServerTablePriorityOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DnsResolverDynamicNameServerTable));

constexpr DescriptorRecord DnsResolverStaticHostTable[] = {
    Var("1.3.6.1.4.1.32473.12.85.1.4.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.85.1.4.1.1.2", "RowStatus", SYN_INTEGER, ACC_READWRITE, &DnsResolverStaticHostTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.85.1.4.1.1.3", "Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.85.1.4.1.1.4", "IP Address", SYN_IPADDRESS, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(DnsResolverStaticHostTable));

constexpr DescriptorRecord DnsResolverDynamicHostTable[] = {
    Var("1.3.6.1.4.1.32473.12.85.1.4.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.85.1.4.2.1.2", "Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.85.1.4.2.1.3", "IP Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.85.1.4.2.1.4", "TTL", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.85.1.4.2.1.5", "Clear Control", SYN_INTEGER, ACC_READWRITE, &DnsResolverDynamicHostTableClearControlOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DnsResolverDynamicHostTable));
