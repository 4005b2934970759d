// Protocol VLAN.
#include "mib/Oid_protocolvlan.h"

#include "mib/CatalogueRecords.h"

namespace {

// Describes the protocol VLAN table, whose leading VLAN ID column is the only ACC_NOTACCESS one.
// Four columns take option lists. Protocol type and encapsulation use local lists, Advertisement
// uses the shared EnabledDisabledRecords, and Row Status uses RowStatusRecords. Every record array
// and the table end in an empty record.
const OptionListRecord ProtocolVlanTableProtocolTypeRecords[] = {
    {0, "dot1q-vlan"}, {1, "protocol-ip"}, {2, "protocol-rarp"}, {3, "protocol-ipx803dot3"},
    {4, "protocol-ipx802dot2"}, {5, "protocol-ipxSnap"}, {6, "protocol-ipxEthernet2"},
    {7, "protocol-appleTalk"}, {8, "protocol-decLat"}, {9, "protocol-sna802dot2"},
    {10, "protocol-snaEthernet2"}, {11, "protocol-netBios"}, {12, "protocol-xns"},
    {13, "protocol-vines"}, {14, "protocol-ipV6"}, {15, "protocol-arp"},
    {16, "protocol-userDefined"}, {},
};
// Values run from 0 to 16, so 0 has a label here. The encapsulation list below starts at 1.
QvOptionList ProtocolVlanTableProtocolTypeOptions(ProtocolVlanTableProtocolTypeRecords, 1, false);

QvOptionList ProtocolVlanTableAdvertisementOptions(EnabledDisabledRecords, 1, false);
const OptionListRecord ProtocolVlanTableEncapTypeRecords[] = {
    {1, "ethernet"}, {2, "llc"}, {3, "snap"}, {4, "all"}, {},
};
QvOptionList ProtocolVlanTableEncapTypeOptions(ProtocolVlanTableEncapTypeRecords, 1, false);

QvOptionList ProtocolVlanTableRowStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// Every column after VLAN ID is read-write. User Defined Protocol is one of the two integer
// columns that carry no option list.
constexpr DescriptorRecord ProtocolVlanTable[] = {
    Var("1.3.6.1.4.1.32473.12.16.1.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.16.1.1.1.2", "Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.16.1.1.1.3", "Protocol Type", SYN_INTEGER, ACC_READWRITE, &ProtocolVlanTableProtocolTypeOptions),
    Var("1.3.6.1.4.1.32473.12.16.1.1.1.4", "Advertisement", SYN_INTEGER, ACC_READWRITE, &ProtocolVlanTableAdvertisementOptions),
    Var("1.3.6.1.4.1.32473.12.16.1.1.1.5", "User Defined Protocol", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.16.1.1.1.6", "Encap Type", SYN_INTEGER, ACC_READWRITE, &ProtocolVlanTableEncapTypeOptions),
    Var("1.3.6.1.4.1.32473.12.16.1.1.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &ProtocolVlanTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ProtocolVlanTable));
