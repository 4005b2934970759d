// Subnet VLAN.
#include "mib/Oid_subnetvlan.h"

#include "mib/CatalogueRecords.h"

namespace {

// Shares RowStatusRecords from CatalogueRecords.h; the IPv6 table builds its own QvOptionList over
// the same records rather than reusing this one.
QvOptionList SubnetVlanTableRowStatusOptions(RowStatusRecords, 1, false);
// The two codes of the Classification column in SubnetVlanPrecedenceTable, 1 for MAC-based and 2
// for subnet-based.
const OptionListRecord SubnetVlanPrecedenceTableClassificationRecords[] = {
    {1, "macBased"}, {2, "subnetBased"}, {},
};
QvOptionList SubnetVlanPrecedenceTableClassificationOptions(SubnetVlanPrecedenceTableClassificationRecords, 1, false);

QvOptionList SubnetVlanIpv6TableRowStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// Address and mask are not accessible; VLAN ID, Priority and Row Status are the writable columns
// of each row.
constexpr DescriptorRecord SubnetVlanTable[] = {
    Var("1.3.6.1.4.1.32473.12.75.3.2.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.75.3.2.1.2", "IP Mask", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.75.3.2.1.3", "VLAN ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.75.3.2.1.4", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.75.3.2.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &SubnetVlanTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SubnetVlanTable));

// One writable column per port, shown through the two-code classification list.
constexpr DescriptorRecord SubnetVlanPrecedenceTable[] = {
    Var("1.3.6.1.4.1.32473.12.75.3.1.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.75.3.1.1.2", "Classification", SYN_INTEGER, ACC_READWRITE, &SubnetVlanPrecedenceTableClassificationOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SubnetVlanPrecedenceTable));

// Mirrors SubnetVlanTable column for column, with an IPv6 address and prefix length in place of
// the IPv4 address and mask.
constexpr DescriptorRecord SubnetVlanIpv6Table[] = {
    Var("1.3.6.1.4.1.32473.12.75.3.3.1.1", "Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.75.3.3.1.2", "Prefix Length", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.75.3.3.1.3", "VLAN ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.75.3.3.1.4", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.75.3.3.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &SubnetVlanIpv6TableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SubnetVlanIpv6Table));
