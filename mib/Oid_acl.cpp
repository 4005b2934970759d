// Access control lists and CPU interface filtering.
#include "mib/Oid_acl.h"

#include "mib/CatalogueRecords.h"

namespace {

// The option lists below have internal linkage, so other files reach them only through the options
// pointers stored in the tables further down. A constexpr table may hold their addresses because
// the address of an object with static storage is a constant expression. The lists themselves are
// built during this file's dynamic initialisation, and another file's static initialisers have no
// ordering against that. Every list here passes the same 1 and false after its record array, so
// the lists differ only in which records they read.
QvOptionList AclEthernetMaskTableUseVlanOptions(EnabledDisabledRecords, 1, false);
// A local enumeration for one column: values 1 to 4 in order, closed by the empty record. The list
// built from it receives the array's address with no length, so the {} entry is the only sign of
// where the values stop.
const OptionListRecord AclEthernetMaskTableMacAddressMaskStateRecords[] = {
    {1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}, {},
};
// Reads the array above. CpuFilterEthernetMaskTableMacAddressMaskStateRecords holds the same four
// values in a separate array, so editing one leaves the CPU-filter column unchanged.
QvOptionList AclEthernetMaskTableMacAddressMaskStateOptions(AclEthernetMaskTableMacAddressMaskStateRecords, 1, false);

// Distinct QvOptionList objects may read one shared record array, as these two do with
// EnabledDisabledRecords. Each column still gets its own list and so its own address, even when
// the values match.
QvOptionList AclEthernetMaskTableUse8021pOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclEthernetMaskTableUseEthernetTypeOptions(EnabledDisabledRecords, 1, false);
// The owner record in AclEthernetMaskTable is ACC_READONLY and still points to the list after this
// one, so lists are attached to read-only columns as well as writable ones.
QvOptionList AclEthernetMaskTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList AclEthernetMaskTableOwnerOptions(FilterOwnerRecords, 1, false);
QvOptionList AclIpMaskTableUseVlanOptions(EnabledDisabledRecords, 1, false);
// Same shape as the MAC mask states, for IPv4 addresses: 1 is other, and 2 to 4 pick destination,
// source or both.
const OptionListRecord AclIpMaskTableAddressMaskStateRecords[] = {
    {1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}, {},
};
QvOptionList AclIpMaskTableAddressMaskStateOptions(AclIpMaskTableAddressMaskStateRecords, 1, false);

QvOptionList AclIpMaskTableUseDscpOptions(EnabledDisabledRecords, 1, false);
// The mask's Use Protocol Type column reads IpProtocolRecords, the same shared array behind
// AclIpRuleTableProtocolOptions and both CPU-filter IPv4 protocol lists.
QvOptionList AclIpMaskTableUseProtocolTypeOptions(IpProtocolRecords, 1, false);
// ICMP matching choices 1 to 4: none, type, code, or type and code together.
// CpuFilterIpMaskTableIcmpOptionRecords repeats them as a separate array.
const OptionListRecord AclIpMaskTableIcmpOptionRecords[] = {
    {1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}, {},
};
QvOptionList AclIpMaskTableIcmpOptionOptions(AclIpMaskTableIcmpOptionRecords, 1, false);

// EnableDisableRecords here, not the EnabledDisabledRecords used by the Use columns. The two names
// are separate shared arrays, so swapping one for the other moves the column to a different array.
QvOptionList AclIpMaskTableIgmpOptionOptions(EnableDisableRecords, 1, false);
// The TCP and UDP option columns both read AddressMaskRecords, each through its own list; the IPv6
// and CPU-filter mask tables repeat this pairing.
QvOptionList AclIpMaskTableTcpOptionOptions(AddressMaskRecords, 1, false);
QvOptionList AclIpMaskTableUdpOptionOptions(AddressMaskRecords, 1, false);
// The TCP flag bit and protocol ID option columns, like IGMP above, read EnableDisableRecords.
QvOptionList AclIpMaskTableTcpFlagBitOptions(EnableDisableRecords, 1, false);
QvOptionList AclIpMaskTableProtocolIdOptionOptions(EnableDisableRecords, 1, false);
// The row status and owner lists of the IPv4 mask table read the same RowStatusRecords and
// FilterOwnerRecords arrays as the Ethernet mask table's lists.
QvOptionList AclIpMaskTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList AclIpMaskTableOwnerOptions(FilterOwnerRecords, 1, false);
// The lists for AclEthernetRuleTable start here. The two priority columns read
// EnabledDisabledRecords.
QvOptionList AclEthernetRuleTableEnablePriorityOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclEthernetRuleTableReplacePriorityOptions(EnabledDisabledRecords, 1, false);
// The permit columns of the Ethernet, IPv4, IPv6 and packet-content ACL rule tables read
// DenyPermitMirrorRecords. The user-defined, CPU-filter and IP-MAC binding permit columns use
// DenyPermitRecords instead.
QvOptionList AclEthernetRuleTablePermitRuleOptions(DenyPermitMirrorRecords, 1, false);
QvOptionList AclEthernetRuleTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList AclEthernetRuleTableRuleOwnerOptions(FilterOwnerRecords, 1, false);
// Serves the Replace DSCP State record, which sits near the end of AclEthernetRuleTable rather
// than at its column position.
QvOptionList AclEthernetRuleTableReplaceDscpStateOptions(EnabledDisabledRecords, 1, false);
// The IPv4 rule Protocol column's list. The record that points here is ACC_READONLY.
QvOptionList AclIpRuleTableProtocolOptions(IpProtocolRecords, 1, false);
// In the rule table the ICMP and IGMP columns read EnabledDisabledRecords, whereas the mask
// table's ICMP and IGMP options use a local 1-to-4 array and EnableDisableRecords.
QvOptionList AclIpRuleTableIcmpOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclIpRuleTableIgmpOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclIpRuleTableEnablePriorityOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclIpRuleTableReplacePriorityOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclIpRuleTableEnableReplaceDscpOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclIpRuleTablePermitOptions(DenyPermitMirrorRecords, 1, false);
// The rule row status and owner lists read the same shared arrays as the mask tables' lists, one
// object per column.
QvOptionList AclIpRuleTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList AclIpRuleTableOwnerOptions(FilterOwnerRecords, 1, false);
// The lists for AclUserDefinedRuleTable, which has no owner column and so no owner list.
QvOptionList AclUserDefinedRuleTableEnablePriorityOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclUserDefinedRuleTableReplacePriorityOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclUserDefinedRuleTableEnableReplaceDscpOptions(EnabledDisabledRecords, 1, false);
// DenyPermitRecords: unlike the other ACL rule tables, the user-defined permit column is built
// without the mirror array.
QvOptionList AclUserDefinedRuleTablePermitOptions(DenyPermitRecords, 1, false);
QvOptionList AclUserDefinedRuleTableRowStatusOptions(RowStatusRecords, 1, false);
// The IPv6 mask Mask Class and Flow Label columns read EnableDisableRecords.
QvOptionList AclIpv6MaskTableMaskClassOptions(EnableDisableRecords, 1, false);
QvOptionList AclIpv6MaskTableFlowLabelOptions(EnableDisableRecords, 1, false);
// The IPv6 address mask states, again 1 for other and 2 to 4 for destination, source or both.
// CpuFilterIpv6MaskTableMaskStateRecords is a separate copy.
const OptionListRecord AclIpv6MaskTableIpAddressMaskStateRecords[] = {
    {1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}, {4, "dst-src-ipv6-addr"}, {},
};
QvOptionList AclIpv6MaskTableIpAddressMaskStateOptions(AclIpv6MaskTableIpAddressMaskStateRecords, 1, false);

QvOptionList AclIpv6MaskTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList AclIpv6MaskTableOwnerOptions(FilterOwnerRecords, 1, false);
// Protocol choices for the IPv6 mask: 1 none, 2 tcp, 3 udp. AclIpv6RuleTableProtocolRecords
// repeats these three values as its own array, so the two columns drift apart if only one is
// edited.
const OptionListRecord AclIpv6MaskTableUseProtocolTypeRecords[] = {
    {1, "none"}, {2, "tcp"}, {3, "udp"}, {},
};
QvOptionList AclIpv6MaskTableUseProtocolTypeOptions(AclIpv6MaskTableUseProtocolTypeRecords, 1, false);

// As for IPv4, the IPv6 TCP and UDP option columns both read AddressMaskRecords.
QvOptionList AclIpv6MaskTableTcpOptionOptions(AddressMaskRecords, 1, false);
QvOptionList AclIpv6MaskTableUdpOptionOptions(AddressMaskRecords, 1, false);
// The lists for AclIpv6RuleTable. Its permit column reads DenyPermitMirrorRecords like the other
// ACL rule tables.
QvOptionList AclIpv6RuleTableEnablePriorityOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclIpv6RuleTableReplacePriorityOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclIpv6RuleTablePermitOptions(DenyPermitMirrorRecords, 1, false);
QvOptionList AclIpv6RuleTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList AclIpv6RuleTableOwnerOptions(FilterOwnerRecords, 1, false);
// The rule-side copy of the IPv6 protocol values, bound only to the Protocol record of
// AclIpv6RuleTable.
const OptionListRecord AclIpv6RuleTableProtocolRecords[] = {
    {1, "none"}, {2, "tcp"}, {3, "udp"}, {},
};
QvOptionList AclIpv6RuleTableProtocolOptions(AclIpv6RuleTableProtocolRecords, 1, false);

// The CPU-filter lists begin here. The global state list serves the single scalar record in
// CpuFilterGlobalSettings.
QvOptionList CpuFilterGlobalSettingsGlobalStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList CpuFilterEthernetMaskTableUseVlanOptions(EnabledDisabledRecords, 1, false);
// A copy of the ACL Ethernet MAC mask states, kept as its own array for the CPU-filter Ethernet
// mask table.
const OptionListRecord CpuFilterEthernetMaskTableMacAddressMaskStateRecords[] = {
    {1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"}, {4, "dst-src-mac-addr"}, {},
};
QvOptionList CpuFilterEthernetMaskTableMacAddressMaskStateOptions(CpuFilterEthernetMaskTableMacAddressMaskStateRecords, 1, false);

// The CPU-filter Ethernet mask has no 802.1p list, matching the absence of column 6 in its table.
QvOptionList CpuFilterEthernetMaskTableUseEthernetTypeOptions(EnabledDisabledRecords, 1, false);
QvOptionList CpuFilterEthernetMaskTableRowStatusOptions(RowStatusRecords, 1, false);
// Three records point to this one list: the permit columns of the CPU-filter Ethernet, IPv4 and
// packet-content rule tables. A change to it reaches all three. The CPU-filter IPv6 rule table has
// its own permit list.
QvOptionList CpuFilterRulePermitOptions(DenyPermitRecords, 1, false);
QvOptionList CpuFilterEthernetRuleTableRowStatusOptions(RowStatusRecords, 1, false);
// The CPU-filter IPv4 mask lists mirror the ACL IPv4 mask lists column for column, up to the TCP
// flag bit. There is no owner list and no protocol ID option list.
QvOptionList CpuFilterIpMaskTableUseVlanOptions(EnabledDisabledRecords, 1, false);
// A separate copy of the IPv4 address mask states.
const OptionListRecord CpuFilterIpMaskTableIpAddressMaskStateRecords[] = {
    {1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"}, {4, "dst-src-ip-addr"}, {},
};
QvOptionList CpuFilterIpMaskTableIpAddressMaskStateOptions(CpuFilterIpMaskTableIpAddressMaskStateRecords, 1, false);

QvOptionList CpuFilterIpMaskTableUseDscpOptions(EnabledDisabledRecords, 1, false);
QvOptionList CpuFilterIpMaskTableUseProtocolTypeOptions(IpProtocolRecords, 1, false);
// A separate copy of the ICMP option values 1 to 4.
const OptionListRecord CpuFilterIpMaskTableIcmpOptionRecords[] = {
    {1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}, {},
};
QvOptionList CpuFilterIpMaskTableIcmpOptionOptions(CpuFilterIpMaskTableIcmpOptionRecords, 1, false);

QvOptionList CpuFilterIpMaskTableIgmpOptionOptions(EnableDisableRecords, 1, false);
QvOptionList CpuFilterIpMaskTableTcpOptionOptions(AddressMaskRecords, 1, false);
QvOptionList CpuFilterIpMaskTableUdpOptionOptions(AddressMaskRecords, 1, false);
QvOptionList CpuFilterIpMaskTableTcpFlagBitOptions(EnableDisableRecords, 1, false);
QvOptionList CpuFilterIpMaskTableRowStatusOptions(RowStatusRecords, 1, false);
// The CPU-filter IPv4 rule Protocol list reads IpProtocolRecords. Its record is ACC_READONLY, as
// in the ACL IPv4 rule table.
QvOptionList CpuFilterIpRuleTableProtocolOptions(IpProtocolRecords, 1, false);
QvOptionList CpuFilterIpRuleTableRowStatusOptions(RowStatusRecords, 1, false);
// The row status lists for the two CPU-filter packet content tables, one per table.
QvOptionList CpuFilterPacketContentMaskTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList CpuFilterPacketContentRuleTableRowStatusOptions(RowStatusRecords, 1, false);
// Both delete-all lists read NoneStartRecords. One serves the ACL mask scalar and one the
// CPU-filter mask scalar.
QvOptionList AclDeleteAllMasksDeleteAllStateOptions(NoneStartRecords, 1, false);
QvOptionList CpuFilterDeleteAllMasksDeleteAllStateOptions(NoneStartRecords, 1, false);
// The IP-MAC binding lists: every record that points to one of these three is ACC_READONLY.
QvOptionList IpMacBindingEthernetMaskTableEthernetTypeOptions(EnabledDisabledRecords, 1, false);
QvOptionList IpMacBindingEthernetRuleTablePermitOptions(DenyPermitRecords, 1, false);
QvOptionList IpMacBindingIpRuleTablePermitOptions(DenyPermitRecords, 1, false);
// The CPU-filter IPv6 mask Class and Flow Label columns read EnableDisableRecords, as in the ACL
// IPv6 mask table.
QvOptionList CpuFilterIpv6MaskTableClassOptions(EnableDisableRecords, 1, false);
QvOptionList CpuFilterIpv6MaskTableFlowLabelOptions(EnableDisableRecords, 1, false);
// A separate copy of the IPv6 address mask states for the CPU-filter IPv6 mask.
const OptionListRecord CpuFilterIpv6MaskTableMaskStateRecords[] = {
    {1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}, {4, "dst-src-ipv6-addr"}, {},
};
QvOptionList CpuFilterIpv6MaskTableMaskStateOptions(CpuFilterIpv6MaskTableMaskStateRecords, 1, false);

QvOptionList CpuFilterIpv6MaskTableRowStatusOptions(RowStatusRecords, 1, false);
// The CPU-filter IPv6 rule permit list reads DenyPermitRecords and is not shared with the other
// CPU-filter rule tables.
QvOptionList CpuFilterIpv6RuleTablePermitOptions(DenyPermitRecords, 1, false);
QvOptionList CpuFilterIpv6RuleTableRowStatusOptions(RowStatusRecords, 1, false);
// Four chunk state lists, one per chunk column of AclPacketContentMaskTable, all over
// EnabledDisabledRecords. A fifth chunk would need its own list.
QvOptionList AclPacketContentMaskTableChunk1StateOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclPacketContentMaskTableChunk2StateOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclPacketContentMaskTableChunk3StateOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclPacketContentMaskTableChunk4StateOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclPacketContentMaskTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList AclPacketContentMaskTableOwnerOptions(FilterOwnerRecords, 1, false);
// The packet-content rule lists follow the Ethernet rule pattern: two priority lists, a permit
// list over DenyPermitMirrorRecords, row status, owner and a replace DSCP state list.
QvOptionList AclPacketContentRuleTableEnablePriorityOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclPacketContentRuleTableReplacePriorityOptions(EnabledDisabledRecords, 1, false);
QvOptionList AclPacketContentRuleTablePermitOptions(DenyPermitMirrorRecords, 1, false);
QvOptionList AclPacketContentRuleTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList AclPacketContentRuleTableOwnerOptions(FilterOwnerRecords, 1, false);
QvOptionList AclPacketContentRuleTableReplaceDscpStateOptions(EnabledDisabledRecords, 1, false);
// The per-rule counter switch, read by the State column of AclCounterTable.
QvOptionList AclCounterTableStateOptions(EnabledDisabledRecords, 1, false);
// Meter modes: 1 other, 2 tr-tcm, 3 sr-tcm. AclFlowMeterTable carries separate Tr TCM and Sr TCM
// column groups, and each has its own state lists.
const OptionListRecord AclFlowMeterTableModeRecords[] = {
    {1, "other"}, {2, "tr-tcm"}, {3, "sr-tcm"}, {},
};
QvOptionList AclFlowMeterTableModeOptions(AclFlowMeterTableModeRecords, 1, false);

// Conform actions stop at 3. Unlike the exceed and violate arrays, they have no 4 drop entry.
const OptionListRecord AclFlowMeterTableTrTcmConformStateRecords[] = {
    {1, "other"}, {2, "permit"}, {3, "replace-dscp"}, {},
};
QvOptionList AclFlowMeterTableTrTcmConformStateOptions(AclFlowMeterTableTrTcmConformStateRecords, 1, false);

// Each meter outcome has a counter-state list over EnabledDisabledRecords next to its action list.
QvOptionList AclFlowMeterTableTrTcmConformCounterStateOptions(EnabledDisabledRecords, 1, false);
// Exceed actions add 4 drop to the three conform values. The violate and Sr TCM arrays below hold
// the same values as separate arrays.
const OptionListRecord AclFlowMeterTableTrTcmExceedStateRecords[] = {
    {1, "other"}, {2, "permit"}, {3, "replace-dscp"}, {4, "drop"}, {},
};
QvOptionList AclFlowMeterTableTrTcmExceedStateOptions(AclFlowMeterTableTrTcmExceedStateRecords, 1, false);

QvOptionList AclFlowMeterTableTrTcmExceedCounterStateOptions(EnabledDisabledRecords, 1, false);
// The Tr TCM violate actions, with the same four values as exceed.
const OptionListRecord AclFlowMeterTableTrTcmViolateStateRecords[] = {
    {1, "other"}, {2, "permit"}, {3, "replace-dscp"}, {4, "drop"}, {},
};
QvOptionList AclFlowMeterTableTrTcmViolateStateOptions(AclFlowMeterTableTrTcmViolateStateRecords, 1, false);

QvOptionList AclFlowMeterTableTrTcmViolateCounterStateOptions(EnabledDisabledRecords, 1, false);
// The Sr TCM conform actions, three values without drop, as for Tr TCM.
const OptionListRecord AclFlowMeterTableSrTcmConformStateRecords[] = {
    {1, "other"}, {2, "permit"}, {3, "replace-dscp"}, {},
};
QvOptionList AclFlowMeterTableSrTcmConformStateOptions(AclFlowMeterTableSrTcmConformStateRecords, 1, false);

QvOptionList AclFlowMeterTableSrTcmConformCounterStateOptions(EnabledDisabledRecords, 1, false);
// The Sr TCM exceed actions, four values with drop.
const OptionListRecord AclFlowMeterTableSrTcmExceedStateRecords[] = {
    {1, "other"}, {2, "permit"}, {3, "replace-dscp"}, {4, "drop"}, {},
};
QvOptionList AclFlowMeterTableSrTcmExceedStateOptions(AclFlowMeterTableSrTcmExceedStateRecords, 1, false);

QvOptionList AclFlowMeterTableSrTcmExceedCounterStateOptions(EnabledDisabledRecords, 1, false);
// The Sr TCM violate actions, four values with drop.
const OptionListRecord AclFlowMeterTableSrTcmViolateStateRecords[] = {
    {1, "other"}, {2, "permit"}, {3, "replace-dscp"}, {4, "drop"}, {},
};
QvOptionList AclFlowMeterTableSrTcmViolateStateOptions(AclFlowMeterTableSrTcmViolateStateRecords, 1, false);

QvOptionList AclFlowMeterTableSrTcmViolateCounterStateOptions(EnabledDisabledRecords, 1, false);
// The row status list of the flow meter entry, the last list built in this file.
QvOptionList AclFlowMeterTableRowStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// The columns of the ACL Ethernet mask entry. Each OID is the entry prefix followed by a column
// number 1 to 10. Column 1 is the ACC_NOTACCESS index that names a row. Records are built with
// Var, so only oid, label, syntax, access and options are set; a column without a list gets
// nullptr.
constexpr DescriptorRecord AclEthernetMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.1", "Mask ID ", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.2", "Use VLAN", SYN_INTEGER, ACC_READWRITE, &AclEthernetMaskTableUseVlanOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.3", "MAC Address Mask State", SYN_INTEGER, ACC_READWRITE, &AclEthernetMaskTableMacAddressMaskStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.4", "MAC Address Mask Sourcc", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.5", "MAC Address Mask Destination", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.6", "Use 802.1p", SYN_INTEGER, ACC_READWRITE, &AclEthernetMaskTableUse8021pOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.7", "Use Ethernet Type", SYN_INTEGER, ACC_READWRITE, &AclEthernetMaskTableUseEthernetTypeOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.8", "Row Status", SYN_INTEGER, ACC_READWRITE, &AclEthernetMaskTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.9", "Owner", SYN_INTEGER, ACC_READONLY, &AclEthernetMaskTableOwnerOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.1.1.10", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY),
    {},
};
// A compile-time check that {} is the last record and the only one with zero syntax and access.
// Here N is 11: indices 0 to 9 must each have a nonzero syntax or access, and index 10 must be {}.
// A lost {} or a record placed after it fails the build.
static_assert(EndsAtItsNullRecord(AclEthernetMaskTable));

// The IPv4 mask entry, columns 1 to 22 with no gaps. The port masks at 12 and 13 and the protocol
// ID mask at 18 are octet strings. Columns 20 to 22 are read-only.
constexpr DescriptorRecord AclIpMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.2", "Use VLAN", SYN_INTEGER, ACC_READWRITE, &AclIpMaskTableUseVlanOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.3", "Address Mask State", SYN_INTEGER, ACC_READWRITE, &AclIpMaskTableAddressMaskStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.4", "Source IP Address Mask", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.5", "Destination IP Address Mask", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.6", "Use DSCP", SYN_INTEGER, ACC_READWRITE, &AclIpMaskTableUseDscpOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.7", "Use Protocol Type", SYN_INTEGER, ACC_READWRITE, &AclIpMaskTableUseProtocolTypeOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.8", "ICMP Option", SYN_INTEGER, ACC_READWRITE, &AclIpMaskTableIcmpOptionOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.9", "IGMP Option", SYN_INTEGER, ACC_READWRITE, &AclIpMaskTableIgmpOptionOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.10", "TCP Option", SYN_INTEGER, ACC_READWRITE, &AclIpMaskTableTcpOptionOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.11", "UDP Option", SYN_INTEGER, ACC_READWRITE, &AclIpMaskTableUdpOptionOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.12", "TCP or UDP Source Port Mask", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.13", "TCP or UDP Destination Port Mask", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.14", "TCP Flag Bit", SYN_INTEGER, ACC_READWRITE, &AclIpMaskTableTcpFlagBitOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.15", "TCP Flag Bit Mask", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.16", "Protocol ID Option", SYN_INTEGER, ACC_READWRITE, &AclIpMaskTableProtocolIdOptionOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.17", "Protocol ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.18", "Protocol ID Mask", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.19", "Row Status", SYN_INTEGER, ACC_READWRITE, &AclIpMaskTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.20", "Owner", SYN_INTEGER, ACC_READONLY, &AclIpMaskTableOwnerOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.21", "Source MAC Address Mask", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.2.2.1.22", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY),
    {},
};
// N is 23 here, so the loop checks indices 0 to 21 and {} must sit at index 22.
static_assert(EndsAtItsNullRecord(AclIpMaskTable));

// A rule entry indexed by two not-accessible columns, Mask ID then Access ID. The records are not
// in OID order: after column 10 come 13 to 18, then 25, and only then 11 and 12. A walk from the
// first record therefore meets the Replace DSCP columns last. Columns 19 to 24 have no record.
constexpr DescriptorRecord AclEthernetRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.1", "Mask ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.3", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.4", "Source MAC Address", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.5", "Destination MAC Address", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.6", "802.1p", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.7", "Ethernet Type", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.8", "Enable Priority", SYN_INTEGER, ACC_READWRITE, &AclEthernetRuleTableEnablePriorityOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.9", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.10", "Replace Priority", SYN_INTEGER, ACC_READWRITE, &AclEthernetRuleTableReplacePriorityOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.13", "Permit Rule", SYN_INTEGER, ACC_READWRITE, &AclEthernetRuleTablePermitRuleOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.14", "Rule Port", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.15", "Rule RX Rate", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.16", "Row Status", SYN_INTEGER, ACC_READWRITE, &AclEthernetRuleTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.17", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.18", "Rule Owner", SYN_INTEGER, ACC_READONLY, &AclEthernetRuleTableRuleOwnerOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.25", "Mirror Group ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.11", "Replace DSCP State", SYN_INTEGER, ACC_READWRITE, &AclEthernetRuleTableReplaceDscpStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.1.1.12", "Replace DSCP Value", SYN_INTEGER, ACC_READWRITE),
    {},
};
// The check counts records, not OIDs, so the out-of-order columns and the gaps do not affect it.
static_assert(EndsAtItsNullRecord(AclEthernetRuleTable));

// Columns 1 to 28 in order, then 35, with 29 to 34 absent. The Type and Code records at 27 and 28
// are plain integers without lists, unlike the ICMP and IGMP columns at 8 and 9.
constexpr DescriptorRecord AclIpRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.3", "Rule VLAN", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.4", "Source IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.5", "Destination IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.6", "DSCP", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.7", "Protocol", SYN_INTEGER, ACC_READONLY, &AclIpRuleTableProtocolOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.8", "ICMP", SYN_INTEGER, ACC_READWRITE, &AclIpRuleTableIcmpOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.9", "IGMP", SYN_INTEGER, ACC_READWRITE, &AclIpRuleTableIgmpOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.10", "Source Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.11", "Destination Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.12", "Flag Bits", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.13", "Protocol ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.14", "User Mask", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.15", "Enable Priority", SYN_INTEGER, ACC_READWRITE, &AclIpRuleTableEnablePriorityOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.16", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.17", "Replace Priority", SYN_INTEGER, ACC_READWRITE, &AclIpRuleTableReplacePriorityOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.18", "Enable Replace DSCP", SYN_INTEGER, ACC_READWRITE, &AclIpRuleTableEnableReplaceDscpOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.19", "Replace DSCP", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.20", "Permit", SYN_INTEGER, ACC_READWRITE, &AclIpRuleTablePermitOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.21", "Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.22", "RX Rate", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.23", "Row Status", SYN_INTEGER, ACC_READWRITE, &AclIpRuleTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.24", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.25", "Source MAC Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.26", "Owner", SYN_INTEGER, ACC_READONLY, &AclIpRuleTableOwnerOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.27", "Type", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.28", "Code", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.2.1.35", "Mirror Group ID", SYN_INTEGER, ACC_READWRITE),
    {},
};
// With 29 records and {}, N is 30 and the end record must be at index 29.
static_assert(EndsAtItsNullRecord(AclIpRuleTable));

constexpr DescriptorRecord AclUserDefinedRuleTable[] = {
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.4", "OffSet 0to15", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.5", "OffSet 16to31", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.6", "OffSet 32to47", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.7", "OffSet 48to63", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.8", "OffSet 64to79", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.9", "Enable Priority", SYN_INTEGER, ACC_READWRITE, &AclUserDefinedRuleTableEnablePriorityOptions),
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.10", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.11", "Replace Priority", SYN_INTEGER, ACC_READWRITE, &AclUserDefinedRuleTableReplacePriorityOptions),
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.12", "Enable Replace DSCP", SYN_INTEGER, ACC_READWRITE, &AclUserDefinedRuleTableEnableReplaceDscpOptions),
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.13", "Replace DSCP", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.14", "Permit", SYN_INTEGER, ACC_READWRITE, &AclUserDefinedRuleTablePermitOptions),
    Var("1.3.6.1.4.1.32473.11.5.2.3.1.15", "Row Status", SYN_INTEGER, ACC_READWRITE, &AclUserDefinedRuleTableRowStatusOptions),
    {},
};
// Checks the user-defined table like the rest, regardless of its different OID branch.
static_assert(EndsAtItsNullRecord(AclUserDefinedRuleTable));

// The IPv6 mask entry. Column 10 has no record, so 9 is followed directly by 11. Source and
// destination masks use SYN_IPV6ADDRESS.
constexpr DescriptorRecord AclIpv6MaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.2", "Mask Class", SYN_INTEGER, ACC_READWRITE, &AclIpv6MaskTableMaskClassOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.3", "Flow label", SYN_INTEGER, ACC_READWRITE, &AclIpv6MaskTableFlowLabelOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.4", "IP Address Mask State", SYN_INTEGER, ACC_READWRITE, &AclIpv6MaskTableIpAddressMaskStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.5", "Source IPv6 Mask", SYN_IPV6ADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.6", "Destination IPv6 Mask", SYN_IPV6ADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &AclIpv6MaskTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.8", "Owner", SYN_INTEGER, ACC_READONLY, &AclIpv6MaskTableOwnerOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.9", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.11", "Use Protocol Type", SYN_INTEGER, ACC_READWRITE, &AclIpv6MaskTableUseProtocolTypeOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.12", "TCP Option", SYN_INTEGER, ACC_READWRITE, &AclIpv6MaskTableTcpOptionOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.13", "UDP Option", SYN_INTEGER, ACC_READWRITE, &AclIpv6MaskTableUdpOptionOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.14", "Source Port Mask", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.4.1.15", "Destination Port Mask", SYN_OCTETSTR, ACC_READWRITE),
    {},
};
// Holds only when the fourteen records are followed by {} at index 14.
static_assert(EndsAtItsNullRecord(AclIpv6MaskTable));

// The IPv6 rule entry: columns 1 to 15, then 20 to 22 and 29. Class is a plain integer and
// Flowlabel an octet string, while the IPv6 mask table attaches lists to both.
constexpr DescriptorRecord AclIpv6RuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.3", "Class", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.4", "Flowlabel", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.5", "Source IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.6", "Destination IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.7", "Enable Priority", SYN_INTEGER, ACC_READWRITE, &AclIpv6RuleTableEnablePriorityOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.8", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.9", "Replace Priority", SYN_INTEGER, ACC_READWRITE, &AclIpv6RuleTableReplacePriorityOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.10", "Permit", SYN_INTEGER, ACC_READWRITE, &AclIpv6RuleTablePermitOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.11", "Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.12", "RX Rate", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.13", "Row Status", SYN_INTEGER, ACC_READWRITE, &AclIpv6RuleTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.14", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.15", "Owner", SYN_INTEGER, ACC_READONLY, &AclIpv6RuleTableOwnerOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.20", "Protocol", SYN_INTEGER, ACC_READWRITE, &AclIpv6RuleTableProtocolOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.21", "Source Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.22", "Destination Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.4.1.29", "Mirror Group ID", SYN_INTEGER, ACC_READWRITE),
    {},
};
// N is 20, with {} required at index 19.
static_assert(EndsAtItsNullRecord(AclIpv6RuleTable));

// A scalar group rather than a table: its OID has no entry or column arcs, and the array holds one
// record plus {}.
constexpr DescriptorRecord CpuFilterGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.9.1.1", "Global State", SYN_INTEGER, ACC_READWRITE, &CpuFilterGlobalSettingsGlobalStateOptions),
    {},
};
// With N equal to 2 the loop looks only at index 0, and index 1 must be {}.
static_assert(EndsAtItsNullRecord(CpuFilterGlobalSettings));

// Lacks column 6, which AclEthernetMaskTable fills with Use 802.1p, so 5 is followed by 7. There
// is no owner or unused-entries column.
constexpr DescriptorRecord CpuFilterEthernetMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.2", "Use VLAN", SYN_INTEGER, ACC_READWRITE, &CpuFilterEthernetMaskTableUseVlanOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.3", "MAC Address Mask State", SYN_INTEGER, ACC_READWRITE, &CpuFilterEthernetMaskTableMacAddressMaskStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.4", "Source MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.5", "Destination MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.7", "Use Ethernet Type", SYN_INTEGER, ACC_READWRITE, &CpuFilterEthernetMaskTableUseEthernetTypeOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.1.1.8", "Row Status", SYN_INTEGER, ACC_READWRITE, &CpuFilterEthernetMaskTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(CpuFilterEthernetMaskTable));

// Column 6 is absent here too. The Permit record shares CpuFilterRulePermitOptions with the IPv4
// and packet-content rule tables.
constexpr DescriptorRecord CpuFilterEthernetRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.3", "VLAN", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.4", "Rule Source MAC Address", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.5", "Rule Destination MAC Address", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.7", "Ethernet Type", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.8", "Permit", SYN_INTEGER, ACC_READWRITE, &CpuFilterRulePermitOptions),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.9", "Port", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.10", "Row Status", SYN_INTEGER, ACC_READWRITE, &CpuFilterEthernetRuleTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.9.5.1.1.11", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
// N is 11, with {} at index 10.
static_assert(EndsAtItsNullRecord(CpuFilterEthernetRuleTable));

// Column 16 has no record. Protocol ID Mask at 17 is an integer here, where AclIpMaskTable gives
// its protocol ID mask an octet-string syntax at column 18.
constexpr DescriptorRecord CpuFilterIpMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.2", "Use VLAN", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpMaskTableUseVlanOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.3", "IP Address Mask State", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpMaskTableIpAddressMaskStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.4", "IP Address Mask Source", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.5", "IP Address Mask Destination", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.6", "Use DSCP", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpMaskTableUseDscpOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.7", "Use Protocol Type", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpMaskTableUseProtocolTypeOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.8", "ICMP Option", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpMaskTableIcmpOptionOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.9", "IGMP Option", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpMaskTableIgmpOptionOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.10", "TCP Option", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpMaskTableTcpOptionOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.11", "UDP Option", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpMaskTableUdpOptionOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.12", "TCP or UDP Srouce Port Mask", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.13", "TCP or UDP Destination Port Mask", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.14", "TCP Flag Bit", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpMaskTableTcpFlagBitOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.15", "TCP Flag Bit Mask", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.17", "Protocol ID Mask", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.18", "User Mask", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.2.1.19", "Row Status", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpMaskTableRowStatusOptions),
    {},
};
// N is 19, with {} at index 18.
static_assert(EndsAtItsNullRecord(CpuFilterIpMaskTable));

// Type and Code sit at columns 8 and 9 here, where the ACL IPv4 rule table puts its ICMP and IGMP
// lists. Permit points to the shared CPU-filter permit list.
constexpr DescriptorRecord CpuFilterIpRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.3", "VLAN", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.4", "Source IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.5", "Destination IP address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.6", "DSCP", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.7", "Protocol", SYN_INTEGER, ACC_READONLY, &CpuFilterIpRuleTableProtocolOptions),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.8", "Type", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.9", "Code", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.10", "Source Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.11", "Destination Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.12", "Flag Bits", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.13", "Protocol ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.14", "User Mask", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.15", "Permit", SYN_INTEGER, ACC_READWRITE, &CpuFilterRulePermitOptions),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.16", "Port", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.17", "Row Status", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpRuleTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.9.5.2.1.18", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
// N is 19, with {} at index 18.
static_assert(EndsAtItsNullRecord(CpuFilterIpRuleTable));

// Five offset masks as octet strings in columns 2 to 6. Their labels cover the 0 to 79 range in
// steps of 16, and row status is at column 7.
constexpr DescriptorRecord CpuFilterPacketContentMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.2", "Packet Content Offset Mask (0-15)", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.3", "Packet Content Offset Mask (16-31)", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.4", "Packet Content Offset Mask (32-47)", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.5", "Packet Content Offset Mask (48-63)", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.6", "Packet Content Offset Mask (64-79)", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.3.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &CpuFilterPacketContentMaskTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(CpuFilterPacketContentMaskTable));

// Indexed by Profile ID and Access ID, then five offset strings at columns 3 to 7. Permit again
// uses the shared CPU-filter permit list.
constexpr DescriptorRecord CpuFilterPacketContentRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.3", "Offset (0-15)", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.4", "Payload Offset (16-31)", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.5", "Payload Offset (32-47)", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.6", "Payload Offset (48-63)", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.7", "Payload Offset (64-79)", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.8", "Permit", SYN_INTEGER, ACC_READWRITE, &CpuFilterRulePermitOptions),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.9", "Port", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.10", "Row Status", SYN_INTEGER, ACC_READWRITE, &CpuFilterPacketContentRuleTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.9.5.3.1.11", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
// N is 12, with {} at index 11.
static_assert(EndsAtItsNullRecord(CpuFilterPacketContentRuleTable));

// A scalar with one writable record over NoneStartRecords.
constexpr DescriptorRecord AclDeleteAllMasks[] = {
    Var("1.3.6.1.4.1.32473.12.9.2.5", "Delete All State", SYN_INTEGER, ACC_READWRITE, &AclDeleteAllMasksDeleteAllStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(AclDeleteAllMasks));

// The CPU-filter counterpart of the scalar above, with its own list over the same array.
constexpr DescriptorRecord CpuFilterDeleteAllMasks[] = {
    Var("1.3.6.1.4.1.32473.12.9.4.5", "Delete All State", SYN_INTEGER, ACC_READWRITE, &CpuFilterDeleteAllMasksDeleteAllStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(CpuFilterDeleteAllMasks));

// The IP-MAC binding tables start here. This mask entry has one read-only column after its index.
constexpr DescriptorRecord IpMacBindingEthernetMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.2.6.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.2.6.1.2", "Ethernet Type", SYN_INTEGER, ACC_READONLY, &IpMacBindingEthernetMaskTableEthernetTypeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpMacBindingEthernetMaskTable));

// Both mask columns are read-only, with MAC and IPv4 address syntax.
constexpr DescriptorRecord IpMacBindingIpMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.2.7.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.2.7.1.2", "Source MAC Address Mask", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.2.7.1.3", "Source IP Address Mask", SYN_IPADDRESS, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(IpMacBindingIpMaskTable));

// Rule Type is a read-only octet string. Permit and Port are read-only too.
constexpr DescriptorRecord IpMacBindingEthernetRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.3.5.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.5.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.5.1.3", "Rule Type", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.3.5.1.4", "Permit", SYN_INTEGER, ACC_READONLY, &IpMacBindingEthernetRuleTablePermitOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.5.1.5", "Port", SYN_BITSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(IpMacBindingEthernetRuleTable));

// IP Address is the only writable column among the four IP-MAC binding tables.
constexpr DescriptorRecord IpMacBindingIpRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.3.6.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.6.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.6.1.3", "MAC Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.3.6.1.4", "IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.6.1.5", "Permit", SYN_INTEGER, ACC_READONLY, &IpMacBindingIpRuleTablePermitOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.6.1.6", "Port", SYN_BITSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(IpMacBindingIpRuleTable));

// The CPU-filter IPv6 mask, columns 1 to 7 in order, with no owner or protocol columns.
constexpr DescriptorRecord CpuFilterIpv6MaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.2", "Class", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpv6MaskTableClassOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.3", "Flow Label", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpv6MaskTableFlowLabelOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.4", "Mask State", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpv6MaskTableMaskStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.5", "Source IPv6 Mask", SYN_IPV6ADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.6", "Destination IPv6 Mask", SYN_IPV6ADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.4.4.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpv6MaskTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(CpuFilterIpv6MaskTable));

// Row Status comes at column 8 before Port at 9, the reverse of the CPU-filter Ethernet and
// packet-content rule tables.
constexpr DescriptorRecord CpuFilterIpv6RuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.3", "Class", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.4", "Flowlabel", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.5", "Source IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.6", "Destination IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.7", "Permit", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpv6RuleTablePermitOptions),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.8", "Row Status", SYN_INTEGER, ACC_READWRITE, &CpuFilterIpv6RuleTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.9", "Port", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.5.4.1.10", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(CpuFilterIpv6RuleTable));

// Four chunks, each a state, value and offset triple at columns 2-4, 5-7, 8-10 and 11-13. Adding a
// chunk means three records here and one more state list above.
constexpr DescriptorRecord AclPacketContentMaskTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.2", "Chunk1 State", SYN_INTEGER, ACC_READWRITE, &AclPacketContentMaskTableChunk1StateOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.3", "Chunk1 Value", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.4", "Chunk1 Offset", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.5", "Chunk2 State", SYN_INTEGER, ACC_READWRITE, &AclPacketContentMaskTableChunk2StateOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.6", "Chunk2 Value", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.7", "Chunk2 Offset", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.8", "Chunk3 State", SYN_INTEGER, ACC_READWRITE, &AclPacketContentMaskTableChunk3StateOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.9", "Chunk3 Value", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.10", "Chunk3 Offset", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.11", "Chunk4 State", SYN_INTEGER, ACC_READWRITE, &AclPacketContentMaskTableChunk4StateOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.12", "Chunk4 Value", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.13", "Chunk4 Offset", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.14", "Row Status", SYN_INTEGER, ACC_READWRITE, &AclPacketContentMaskTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.15", "Owner", SYN_INTEGER, ACC_READONLY, &AclPacketContentMaskTableOwnerOptions),
    Var("1.3.6.1.4.1.32473.12.9.2.8.1.16", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY),
    {},
};
// N is 17, with {} at index 16.
static_assert(EndsAtItsNullRecord(AclPacketContentMaskTable));

// The records are out of OID order: 14 and 15, the Replace DSCP pair, follow 22. Each chunk value
// is read-only while its chunk string is writable.
constexpr DescriptorRecord AclPacketContentRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.3", "Chunk1 Value", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.4", "Chunk1", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.5", "Chunk2 Value", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.6", "Chunk2", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.7", "Chunk3 Value", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.8", "Chunk3", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.9", "Chunk4 Value", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.10", "Chunk4", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.11", "Enable Priority", SYN_INTEGER, ACC_READWRITE, &AclPacketContentRuleTableEnablePriorityOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.12", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.13", "Replace Priority", SYN_INTEGER, ACC_READWRITE, &AclPacketContentRuleTableReplacePriorityOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.16", "Permit", SYN_INTEGER, ACC_READWRITE, &AclPacketContentRuleTablePermitOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.17", "Rule Port", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.18", "Row Status", SYN_INTEGER, ACC_READWRITE, &AclPacketContentRuleTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.19", "Owner", SYN_INTEGER, ACC_READONLY, &AclPacketContentRuleTableOwnerOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.20", "RX Rate", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.21", "Time Range Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.22", "Mirror Group ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.14", "Replace DSCP State", SYN_INTEGER, ACC_READWRITE, &AclPacketContentRuleTableReplaceDscpStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.7.1.15", "Replace DSCP Value", SYN_INTEGER, ACC_READWRITE),
    {},
};
// Holds whatever the OID order, since only the record positions are checked.
static_assert(EndsAtItsNullRecord(AclPacketContentRuleTable));

// A scalar group of two read-only integers, each OID a single arc below 12.9.1.
constexpr DescriptorRecord AclGlobalInformation[] = {
    Var("1.3.6.1.4.1.32473.12.9.1.2", "Used Rule Entries", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.1.3", "Unused Rule Entries", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(AclGlobalInformation));

// The counter entry: one writable state column and four read-only SYN_COUNTER64 counters.
constexpr DescriptorRecord AclCounterTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.3.8.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.8.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.3.8.1.3", "State", SYN_INTEGER, ACC_READWRITE, &AclCounterTableStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.3.8.1.4", "Total Counter", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.3.8.1.5", "Green Counter", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.3.8.1.6", "Yellow Counter", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.9.3.8.1.7", "Red Counter", SYN_COUNTER64, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(AclCounterTable));

// The flow meter entry. Columns 3 to 6, 12 and 25 have no record. The Tr TCM group runs from 8 to
// 21 and the Sr TCM group from 22 to 34. Each outcome in both groups has an action, a replace DSCP
// value and a counter state.
constexpr DescriptorRecord AclFlowMeterTable[] = {
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.7", "Mode", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableModeOptions),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.8", "Tr TCM CIR", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.9", "Tr TCM CBS", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.10", "Tr TCM PIR", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.11", "Tr TCM PBS", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.13", "Tr TCM Conform State", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableTrTcmConformStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.14", "Tr TCM Conform Replace DSCP", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.15", "Tr TCM Conform Counter State", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableTrTcmConformCounterStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.16", "Tr TCM Exceed State", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableTrTcmExceedStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.17", "Tr TCM Exceed Replace DSCP", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.18", "Tr TCM Exceed Counter State", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableTrTcmExceedCounterStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.19", "Tr TCM Violate State", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableTrTcmViolateStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.20", "Tr TCM Violate Replace DSCP", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.21", "Tr TCM Violate Counter State", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableTrTcmViolateCounterStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.22", "Sr TCM CIR", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.23", "Sr TCM CBS", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.24", "Sr TCM EBS", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.26", "Sr TCM Conform State", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableSrTcmConformStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.27", "Sr TCM Conform Replace DDCP", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.28", "Sr TCM Conform Counter State", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableSrTcmConformCounterStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.29", "Sr TCM Exceed State", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableSrTcmExceedStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.30", "Sr TCM Exceed Replace DSCP", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.31", "Sr TCM Exceed Counter State", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableSrTcmExceedCounterStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.32", "Sr TCM Violate State", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableSrTcmViolateStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.33", "Sr TCM Violate Replace DSCP", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.34", "Sr TCM Violate Counter State", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableSrTcmViolateCounterStateOptions),
    Var("1.3.6.1.4.1.32473.12.9.6.1.1.35", "Row Status", SYN_INTEGER, ACC_READWRITE, &AclFlowMeterTableRowStatusOptions),
    {},
};
// N is 31, with {} required at index 30.
static_assert(EndsAtItsNullRecord(AclFlowMeterTable));

// A scalar group holding one read-only integer.
constexpr DescriptorRecord AclFlowMeterInformation[] = {
    Var("1.3.6.1.4.1.32473.12.9.6.2", "Number Of Entry In Use", SYN_INTEGER, ACC_READONLY),
    {},
};
// As with the other one-record groups, the loop checks index 0 and {} must be at index 1.
static_assert(EndsAtItsNullRecord(AclFlowMeterInformation));
