// Single IP management.
#include "mib/Oid_singleip.h"

#include "mib/CatalogueRecords.h"

namespace {

// Describes single IP management. It holds read-only scalars for this switch, read-write global
// settings, and member, candidate, group and neighbor tables. One trap scalar sits on a separate
// branch at 1.3.6.1.4.1.32473.12.8.6. Only the member switch table has a Row Status column. The
// candidate, group and neighbor tables are read-only apart from their leading ACC_NOTACCESS
// columns. Option lists come from two local role arrays plus the shared DisabledEnabledRecords and
// RowStatusRecords.
QvOptionList SingleIpGlobalSettingsStatusOptions(DisabledEnabledRecords, 1, false);
// Three role codes, 1 to 3. The neighbor table uses its own list with the same codes under
// different labels.
const OptionListRecord SingleIpGlobalSettingsRoleRecords[] = {
    {1, "cs"}, {2, "cas"}, {3, "ms"}, {},
};
QvOptionList SingleIpGlobalSettingsRoleOptions(SingleIpGlobalSettingsRoleRecords, 1, false);

QvOptionList SingleIpMemberSwitchTableRowStatusOptions(RowStatusRecords, 1, false);
const OptionListRecord SingleIpNeighborSwitchTableRoleRecords[] = {
    {1, "commander"}, {2, "candidate"}, {3, "member"}, {},
};
QvOptionList SingleIpNeighborSwitchTableRoleOptions(SingleIpNeighborSwitchTableRoleRecords, 1, false);

}  // namespace

// All three scalars are read-only display strings. The Capability and Platform labels recur as
// columns in the member, candidate and group tables.
constexpr DescriptorRecord SingleIpInformation[] = {
    Var("1.3.6.1.4.1.32473.12.8.1.1.1", "Version", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.1.2", "Capability", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.1.3", "Platform", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(SingleIpInformation));

// Status uses DisabledEnabledRecords, a different shared array from the EnabledDisabledRecords
// used in the sFlow and protocol VLAN files. The bounds 100-255 and 30-90 appear only in the label
// text, and no Var argument carries a range.
constexpr DescriptorRecord SingleIpGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.8.1.2.1", "Status", SYN_INTEGER, ACC_READWRITE, &SingleIpGlobalSettingsStatusOptions),
    Var("1.3.6.1.4.1.32473.12.8.1.2.2", "Role", SYN_INTEGER, ACC_READWRITE, &SingleIpGlobalSettingsRoleOptions),
    Var("1.3.6.1.4.1.32473.12.8.1.2.3", "Hold Time[100-255]", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.8.1.2.4", "Time Interval[30-90]", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(SingleIpGlobalSettings));

// Led by ID at .1, which is ACC_NOTACCESS. Hold Time is read-only here, and Candidate Source,
// Password and Row Status are the writable columns.
constexpr DescriptorRecord SingleIpMemberSwitchTable[] = {
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.1", "ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.2", "Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.3", "MAC Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.4", "Firmware Verion", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.5", "Capability", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.6", "Platform", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.7", "Hold Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.8", "Candidate Source", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.9", "Password", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.8.1.3.1.10", "Row Status", SYN_INTEGER, ACC_READWRITE, &SingleIpMemberSwitchTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SingleIpMemberSwitchTable));

// Uses the same column layout as the member table up to Hold Time at .7, but has no writable
// columns and no Row Status.
constexpr DescriptorRecord SingleIpCandidateSwitchTable[] = {
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.1", "CaS ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.2", "Device Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.3", "MAC Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.4", "Firmware Version", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.5", "Capability", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.6", "Platform", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.4.1.7", "Hold Time", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(SingleIpCandidateSwitchTable));

// The leading ACC_NOTACCESS column is a MAC address (SYN_MACADDRESS), not an integer.
constexpr DescriptorRecord SingleIpGroupInformationTable[] = {
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.1", "Group MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.2", "Group Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.3", "Device Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.4", "Member Count", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.5", "Firmware Version", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.6", "Capability", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.7", "Platform", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.8.1.5.1.8", "Hold Time", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(SingleIpGroupInformationTable));

// Both leading columns, Received Port and MAC Address, are ACC_NOTACCESS. Role is read-only and
// uses the commander/candidate/member list.
constexpr DescriptorRecord SingleIpNeighborSwitchTable[] = {
    Var("1.3.6.1.4.1.32473.12.8.1.6.1.1", "Received Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.8.1.6.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.8.1.6.1.3", "Role", SYN_INTEGER, ACC_READONLY, &SingleIpNeighborSwitchTableRoleOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SingleIpNeighborSwitchTable));

constexpr DescriptorRecord SingleIpTrapSetting[] = {
    Var("1.3.6.1.4.1.32473.12.8.6.1.1", "MS Trap Message", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(SingleIpTrapSetting));
