// Super VLAN.
#include "mib/Oid_supervlan.h"

#include "mib/CatalogueRecords.h"

namespace {

// The status columns of the super VLAN and sub VLAN tables use the shared active/inactive records,
// and the row-status columns use RowStatusRecords; each column still gets its own QvOptionList.
QvOptionList SuperVlanTableStatusOptions(ActiveInactiveRecords, 1, false);
QvOptionList SuperVlanTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList SuperVlanSubVlanTableStatusOptions(ActiveInactiveRecords, 1, false);
QvOptionList SubVlanIpRangeTableRowStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// Membership is spread over eight octet strings, columns 4 to 11, each covering 64 VLAN IDs, for
// VLANs 1 to 512 in all: VLAN 100 falls in "Sub VLAN List 65-128", column 5. Row Status is column
// 100, not 13.
constexpr DescriptorRecord SuperVlanTable[] = {
    Var("1.3.6.1.4.1.32473.12.91.1.1.1.1", "VLAN ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.91.1.1.1.2", "IP Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.91.1.1.1.3", "IP Address Mask", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.91.1.1.1.4", "Sub VLAN List 1-64", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.91.1.1.1.5", "Sub VLAN List 65-128", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.91.1.1.1.6", "Sub VLAN List 129-192", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.91.1.1.1.7", "Sub VLAN List 193-256", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.91.1.1.1.8", "Sub VLAN List 257-320", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.91.1.1.1.9", "Sub VLAN List 321-384", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.91.1.1.1.10", "Sub VLAN List 385-448", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.91.1.1.1.11", "Sub VLAN List 449-512", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.91.1.1.1.12", "Status", SYN_INTEGER, ACC_READONLY, &SuperVlanTableStatusOptions),
    Var("1.3.6.1.4.1.32473.12.91.1.1.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &SuperVlanTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SuperVlanTable));

// Sub VLAN IDs here, like the VLAN IDs in SuperVlanTable, are declared gauge rather than integer.
constexpr DescriptorRecord SuperVlanSubVlanTable[] = {
    Var("1.3.6.1.4.1.32473.12.91.1.2.1.1", "Sub VLAN ID", SYN_GAUGE, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.91.1.2.1.2", "Status", SYN_INTEGER, ACC_READONLY, &SuperVlanSubVlanTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SuperVlanSubVlanTable));

constexpr DescriptorRecord SubVlanIpRangeTable[] = {
    Var(" ", "Sub VLAN", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.91.1.3.1.1", "IP Address Range From", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.91.1.3.1.2", "IP Address Range To", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.91.1.3.1.100", "Row Status", SYN_INTEGER, ACC_READWRITE, &SubVlanIpRangeTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SubVlanIpRangeTable));
