// VLANs and the bridge MIBs tables of Oid_model (the main model file: the family arc
// 1.3.6.1.4.1.32473.11.70.8.2 and many feature arcs).
#include "mib/Oid_model.h"

#include "mib/CatalogueRecords.h"

namespace {

// Each QvOptionList here wraps a record array with the same two further arguments, 1 and false.
// Every one sits in this unnamed namespace, so it has internal linkage and static storage, and the
// constexpr descriptor tables below can take its address as a constant.
QvOptionList VlanTrunkTableStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList VlanTrunkStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList PvidAutoAssignmentStateOptions(EnabledDisabledRecords, 1, false);
// Value-to-label pairs for the template frame type index column. The list ends at the
// value-initialized {} record, in the same way the descriptor tables end, so any new pair must go
// before it.
const OptionListRecord ProtocolVlanGroupTableTemplateFrameTypeRecords[] = {
    {1, "ethernet"}, {2, "rfc1042"}, {3, "llcOther"}, {},
};
QvOptionList ProtocolVlanGroupTableTemplateFrameTypeOptions(ProtocolVlanGroupTableTemplateFrameTypeRecords, 1, false);

// The two protocol VLAN row status columns use the shared CreateDestroyRecords. The other five row
// status lists in this file wrap RowStatusRecords.
QvOptionList ProtocolVlanGroupTableRowStatusOptions(CreateDestroyRecords, 1, false);
QvOptionList ProtocolVlanPortTableRowStatusOptions(CreateDestroyRecords, 1, false);
// Unlike the other local lists, these VLAN type values start at 0 and run from 0 to 5 without
// gaps, so 0 is a real, labelled value here. The column that uses this list is read-only, so the
// labels only describe values read back.
const OptionListRecord VlanInformationTableVlanTypeRecords[] = {
    {0, "invalid-vlan-type"}, {1, "static-1q-vlan"}, {2, "dynamic-vlan"}, {3, "port-base-vlan"},
    {4, "protocolvlan"}, {5, "double-vlan"}, {},
};
QvOptionList VlanInformationTableVlanTypeOptions(VlanInformationTableVlanTypeRecords, 1, false);

// Advertisement state draws on OtherDisabledEnabledRecords, a shared list distinct from the
// EnabledDisabledRecords behind the other enable-style columns in this file.
QvOptionList VlanInformationTableAdvertisementStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList QInQGlobalStateOptions(EnabledDisabledRecords, 1, false);
// QInQ port role has two values, 1 and 2. It is attached to the read-write Role column of
// QInQPortTable.
const OptionListRecord QInQPortTableRoleRecords[] = {
    {1, "nni"}, {2, "uni"}, {},
};
QvOptionList QInQPortTableRoleOptions(QInQPortTableRoleRecords, 1, false);

QvOptionList QInQPortTableMissDropOptions(EnabledDisabledRecords, 1, false);
QvOptionList QInQPortTableUseInnerPriorityOptions(EnabledDisabledRecords, 1, false);
QvOptionList QInQPortRuleTablePortRuleRowStatusOptions(RowStatusRecords, 1, false);
// The SVID operation pairs match the SPVID operation pairs below, but they are a separate array.
// Each table's column points at its own list, so editing one leaves the other unchanged.
const OptionListRecord VlanTranslationTableSvidOperationRecords[] = {
    {1, "add"}, {2, "replace"}, {},
};
QvOptionList VlanTranslationTableSvidOperationOptions(VlanTranslationTableSvidOperationRecords, 1, false);

QvOptionList VlanTranslationTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList QInQProfileTableRowStatusOptions(RowStatusRecords, 1, false);
const OptionListRecord QInQRuleTableSpvidOperationRecords[] = {
    {1, "add"}, {2, "replace"}, {},
};
QvOptionList QInQRuleTableSpvidOperationOptions(QInQRuleTableSpvidOperationRecords, 1, false);

QvOptionList QInQRuleTableRowStatusOptions(RowStatusRecords, 1, false);
// The MAC-based VLAN type runs from 1 to 6 without gaps. The column it serves is read-only, while
// the table's Status column is the writable one.
const OptionListRecord StaticMacBasedVlanTableTypeRecords[] = {
    {1, "static"}, {2, "mac-based-access-control"}, {3, "ieee8021x"}, {4, "wac"}, {5, "jwac"},
    {6, "multiple-authentication"}, {},
};
QvOptionList StaticMacBasedVlanTableTypeOptions(StaticMacBasedVlanTableTypeRecords, 1, false);

QvOptionList StaticMacBasedVlanTableStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// Per-port trunk table. Port is marked not-accessible, which is how SNMP marks an index column, so
// each row is addressed by port and only State can be written.
constexpr DescriptorRecord VlanTrunkTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.6.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.6.1.2", "State", SYN_INTEGER, ACC_READWRITE, &VlanTrunkTableStateOptions),
    {},
};
// The table is constexpr, so this check runs at compile time: if EndsAtItsNullRecord returns false
// for the table, the build stops here. The same check follows every descriptor table in these
// files.
static_assert(EndsAtItsNullRecord(VlanTrunkTable));

// A single-record table holding one scalar under .1.2.22 of the family arc, separate from the
// per-port trunk table at .9.6.1.
constexpr DescriptorRecord VlanTrunkState[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.22", "State", SYN_INTEGER, ACC_READWRITE, &VlanTrunkStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(VlanTrunkState));

// Scalar under .17.2 of the family arc, next to the VLAN information table at .17.1.
constexpr DescriptorRecord PvidAutoAssignmentState[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.17.2", "State", SYN_INTEGER, ACC_READWRITE, &PvidAutoAssignmentStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PvidAutoAssignmentState));

// Rows are indexed by two not-accessible columns, frame type and protocol value, and only the
// frame type carries an option list. Group ID and Row Status are the writable columns.
constexpr DescriptorRecord ProtocolVlanGroupTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.18.1.1.1", "Template Frame Type", SYN_INTEGER, ACC_NOTACCESS, &ProtocolVlanGroupTableTemplateFrameTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.18.1.1.2", "Template Protocol Value", SYN_OCTETSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.18.1.1.3", "Group ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.18.1.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &ProtocolVlanGroupTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ProtocolVlanGroupTable));

// Port and Group ID form the index. The sub-identifiers run 1, 2, 3, 5 with no column 4; each
// record carries its full OID, so nothing here is derived from array position.
constexpr DescriptorRecord ProtocolVlanPortTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.18.2.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.18.2.1.2", "Group ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.18.2.1.3", "Group VLAN ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.18.2.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &ProtocolVlanPortTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ProtocolVlanPortTable));

// VLAN Index is the only index column. Every other column is read-only except Advertisement State,
// and the seven port-set columns are held as SYN_BITSTR.
constexpr DescriptorRecord VlanInformationTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.17.1.1.1", "VLAN Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.17.1.1.2", "VLAN Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.17.1.1.3", "VLAN Type", SYN_INTEGER, ACC_READONLY, &VlanInformationTableVlanTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.17.1.1.4", "Member Ports", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.17.1.1.5", "Static Ports", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.17.1.1.6", "Static Tagged Ports", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.17.1.1.7", "Static Untagged Ports", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.17.1.1.8", "Forbidden Ports", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.17.1.1.9", "Current Tagged Ports", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.17.1.1.10", "Current Untagged Ports", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.17.1.1.11", "Advertisement State", SYN_INTEGER, ACC_READWRITE, &VlanInformationTableAdvertisementStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(VlanInformationTable));

// The QInQ tables sit under 1.3.6.1.4.1.32473.12.57, not under the family arc, although they are
// defined in this file.
constexpr DescriptorRecord QInQGlobalState[] = {
    Var("1.3.6.1.4.1.32473.12.57.1.1", "State", SYN_INTEGER, ACC_READWRITE, &QInQGlobalStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(QInQGlobalState));

// Indexed by Index. TPID is a writable octet string, and Role, Miss Drop and Use Inner Priority
// each carry their own option list.
constexpr DescriptorRecord QInQPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.57.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.57.3.1.1.2", "Role", SYN_INTEGER, ACC_READWRITE, &QInQPortTableRoleOptions),
    Var("1.3.6.1.4.1.32473.12.57.3.1.1.3", "Miss Drop", SYN_INTEGER, ACC_READWRITE, &QInQPortTableMissDropOptions),
    Var("1.3.6.1.4.1.32473.12.57.3.1.1.4", "TPID", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.3.1.1.5", "Use Inner Priority", SYN_INTEGER, ACC_READWRITE, &QInQPortTableUseInnerPriorityOptions),
    {},
};
static_assert(EndsAtItsNullRecord(QInQPortTable));

// Two index columns, Port Rule Index and Profile ID. Row Status is the only accessible column, so
// a row holds nothing beyond its index pair and its status.
constexpr DescriptorRecord QInQPortRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.57.3.2.1.1", "Port Rule Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.57.3.2.1.2", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.57.3.2.1.3", "Port Rule Row Status", SYN_INTEGER, ACC_READWRITE, &QInQPortRuleTablePortRuleRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(QInQPortRuleTable));

// Indexed by Index and CVID. SVID, SVID Operation, Priority and Row Status are all read-write.
constexpr DescriptorRecord VlanTranslationTable[] = {
    Var("1.3.6.1.4.1.32473.12.57.3.3.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.57.3.3.1.2", "CVID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.57.3.3.1.3", "SVID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.3.3.1.4", "SVID Operation", SYN_INTEGER, ACC_READWRITE, &VlanTranslationTableSvidOperationOptions),
    Var("1.3.6.1.4.1.32473.12.57.3.3.1.5", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.3.3.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &VlanTranslationTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(VlanTranslationTable));

// Profile ID is the only index and Row Status the only other column. QInQRuleTable below is
// indexed by Profile ID and Access ID.
constexpr DescriptorRecord QInQProfileTable[] = {
    Var("1.3.6.1.4.1.32473.12.57.4.1.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.57.4.1.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &QInQProfileTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(QInQProfileTable));

// Twenty columns: Profile ID and Access ID form the index, and the other eighteen are read-write.
// Each MAC or IPv4 classifier column is followed by a mask column of the same syntax, and the two
// VLAN ID columns are held as SYN_DISPLAYSTR.
constexpr DescriptorRecord QInQRuleTable[] = {
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.1", "Profile ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.2", "Access ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.3", "Classify Source MAC Address", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.4", "Classify Source MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.5", "Classify Destination MAC Address", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.6", "Classify Destination MAC Address Mask", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.7", "Source IPv4 Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.8", "Source IPv4 Address Mask", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.9", "Destination IPv4 Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.10", "Destination IPv4 Address Mask", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.11", "Inner VLAN ID", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.12", "Outer VLAN ID", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.13", "802.1p", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.14", "IP Protocol", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.15", "Source Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.16", "Destination Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.17", "SPVID Operation", SYN_INTEGER, ACC_READWRITE, &QInQRuleTableSpvidOperationOptions),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.18", "SPVID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.19", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.57.4.2.1.20", "Row Status", SYN_INTEGER, ACC_READWRITE, &QInQRuleTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(QInQRuleTable));

// Under 1.3.6.1.4.1.32473.12.56 and indexed by MAC Address plus VLAN ID.
constexpr DescriptorRecord StaticMacBasedVlanTable[] = {
    Var("1.3.6.1.4.1.32473.12.56.3.2.1.1", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.56.3.2.1.2", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.56.3.2.1.3", "Type", SYN_INTEGER, ACC_READONLY, &StaticMacBasedVlanTableTypeOptions),
    Var("1.3.6.1.4.1.32473.12.56.3.2.1.4", "Status", SYN_INTEGER, ACC_READWRITE, &StaticMacBasedVlanTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(StaticMacBasedVlanTable));
