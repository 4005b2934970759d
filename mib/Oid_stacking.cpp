// Stacking, units, front-panel LEDs and the SNMP counters.
#include "mib/Oid_stacking.h"

#include "mib/CatalogueRecords.h"

namespace {

// Power status codes start at 0 with "other", where most option lists in these files start at 1;
// like every record array here, the list ends with an empty record.
const OptionListRecord PowerTableStatusRecords[] = {
    {0, "other"}, {1, "lowVoltage"}, {2, "overCurrent"}, {3, "working"}, {4, "fail"},
    {5, "connect"}, {6, "disconnect"}, {},
};
// Integer-valued option lists pass 1 as the second constructor argument, while the OID-keyed lists
// of the user security tables pass 2; each QvOptionList here wraps one record array and is handed
// by address to a Var record below.
QvOptionList PowerTableStatusOptions(PowerTableStatusRecords, 1, false);

// Fan status shares the 0-based "other" code with the power list but has only working and fail
// after it.
const OptionListRecord FanTableStatusRecords[] = {
    {0, "other"}, {1, "working"}, {2, "fail"}, {},
};
QvOptionList FanTableStatusOptions(FanTableStatusRecords, 1, false);

// Mode and Force Master Role use separate record arrays with the same three values, so editing one
// array leaves the other list unchanged.
const OptionListRecord EquipmentBasicInformationModeRecords[] = {
    {1, "enabled"}, {2, "disabled"}, {3, "other"}, {},
};
QvOptionList EquipmentBasicInformationModeOptions(EquipmentBasicInformationModeRecords, 1, false);

const OptionListRecord EquipmentBasicInformationTopologyRecords[] = {
    {1, "stand-alone"}, {2, "duplex-chain"}, {3, "duplex-ring"}, {4, "star"}, {5, "unstable"}, {},
};
QvOptionList EquipmentBasicInformationTopologyOptions(EquipmentBasicInformationTopologyRecords, 1, false);

const OptionListRecord EquipmentBasicInformationForceMasterRoleRecords[] = {
    {1, "enabled"}, {2, "disabled"}, {3, "other"}, {},
};
QvOptionList EquipmentBasicInformationForceMasterRoleOptions(EquipmentBasicInformationForceMasterRoleRecords, 1, false);

// One QvOptionList serves the Current Mode column of both UnitTable and MainWindowUnitTable, so
// both show the same labels for codes 1 to 6.
const OptionListRecord UnitTableCurrentModeRecords[] = {
    {1, "other"}, {2, "auto"}, {3, "stand-alone"}, {4, "master"}, {5, "slave"},
    {6, "backup-master"}, {},
};
QvOptionList UnitTableCurrentModeOptions(UnitTableCurrentModeRecords, 1, false);

const OptionListRecord UnitTableUserSetStateRecords[] = {
    {1, "other"}, {2, "auto"}, {3, "user"}, {},
};
QvOptionList UnitTableUserSetStateOptions(UnitTableUserSetStateRecords, 1, false);

const OptionListRecord UnitTableExistStateRecords[] = {
    {1, "exist"}, {2, "no-exist"}, {},
};
QvOptionList UnitTableExistStateOptions(UnitTableExistStateRecords, 1, false);

// Codes 1 to 12 are shown as box numbers and 13 as "auto", so code 13 is not shown as a thirteenth
// box.
const OptionListRecord UnitTableBoxIdRecords[] = {
    {1, "box-1"}, {2, "box-2"}, {3, "box-3"}, {4, "box-4"}, {5, "box-5"}, {6, "box-6"},
    {7, "box-7"}, {8, "box-8"}, {9, "box-9"}, {10, "box-10"}, {11, "box-11"}, {12, "box-12"},
    {13, "auto"}, {},
};
QvOptionList UnitTableBoxIdOptions(UnitTableBoxIdRecords, 1, false);

// Uses the shared EnabledDisabledRecords from CatalogueRecords.h rather than a local record array.
QvOptionList SnmpCountersSnmpEnableAuthenticationTrapsOptions(EnabledDisabledRecords, 1, false);

}  // namespace

// Each Var gives an OID, a caption, a syntax, an access level and optionally an option list; the
// empty record at the end is the null-oid terminator that the static_assert below checks.
constexpr DescriptorRecord PowerTable[] = {
    Var("1.3.6.1.4.1.32473.12.11.1.6.1.1", "Unit Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.6.1.2", "ID", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.6.1.3", "Status", SYN_INTEGER, ACC_READONLY, &PowerTableStatusOptions),
    {},
};
// The check runs at compile time on the constexpr table, so a table that fails it stops the build.
static_assert(EndsAtItsNullRecord(PowerTable));

// Here the two index columns are not accessible and only Status is read, while PowerTable lists
// its Unit Index and ID as read-only.
constexpr DescriptorRecord FanTable[] = {
    Var("1.3.6.1.4.1.32473.12.11.1.7.1.1", "Unit Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.11.1.7.1.2", "ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.11.1.7.1.3", "Status", SYN_INTEGER, ACC_READONLY, &FanTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(FanTable));

// Topology sits at 1.9.5, inside the unit-information subtree rather than directly under this
// table's base OID, so the records are not in OID order and one table's OIDs need not share a
// single prefix.
constexpr DescriptorRecord EquipmentBasicInformation[] = {
    Var("1.3.6.1.4.1.32473.12.11.1.1", "Capacity", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.2", "Mode", SYN_INTEGER, ACC_READWRITE, &EquipmentBasicInformationModeOptions),
    Var("1.3.6.1.4.1.32473.12.11.1.9.5", "Topology", SYN_INTEGER, ACC_READONLY, &EquipmentBasicInformationTopologyOptions),
    Var("1.3.6.1.4.1.32473.12.11.1.3", "Force Master Role", SYN_INTEGER, ACC_READWRITE, &EquipmentBasicInformationForceMasterRoleOptions),
    {},
};
static_assert(EndsAtItsNullRecord(EquipmentBasicInformation));

// Three scalars under 1.9; the per-unit rows are in UnitTable at 1.9.4.1.
constexpr DescriptorRecord UnitInformation[] = {
    Var("1.3.6.1.4.1.32473.12.11.1.9.1", "Stacking Version", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.2", "Max Supported Units", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.3", "Number Of Unit", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(UnitInformation));

// Repeats EquipmentBasicInformation's Mode record with the same OID and the same option list, so
// both tables address the same object.
constexpr DescriptorRecord StackingMode[] = {
    Var("1.3.6.1.4.1.32473.12.11.1.2", "Mode", SYN_INTEGER, ACC_READWRITE, &EquipmentBasicInformationModeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(StackingMode));

// Column numbers skip 5 and 6; the LED status in column 5 is carried by MainWindowUnitTable and
// UnitFrontPanelLedStatus instead, and column 6 appears in neither unit table.
constexpr DescriptorRecord UnitTable[] = {
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.1", "Management ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.2", "MAC Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.3", "Start Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.4", "Port Range", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.7", "Current Mode", SYN_INTEGER, ACC_READONLY, &UnitTableCurrentModeOptions),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.8", "Version", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.9", "Module Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.10", "Prom Version", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.11", "Firmware Version", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.12", "Hardware Version", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.13", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.14", "User Set State", SYN_INTEGER, ACC_READONLY, &UnitTableUserSetStateOptions),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.15", "Exist State", SYN_INTEGER, ACC_READONLY, &UnitTableExistStateOptions),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.16", "Box ID", SYN_INTEGER, ACC_READWRITE, &UnitTableBoxIdOptions),
    {},
};
static_assert(EndsAtItsNullRecord(UnitTable));

// Record order is fixed by MainWindowUnitRecord in the header: record 0 is a row's caption and
// record k fills sub-item k - 1, so muLedStatus, record 4, lands in sub-item 3. Adding, removing
// or moving a record needs the same change to that enum.
constexpr DescriptorRecord MainWindowUnitTable[] = {
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.1", "ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.2", "MAC Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.3", "Start Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.4", "Port Range", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.5", "Front Panel Led Status", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.7", "Current Mode", SYN_INTEGER, ACC_READONLY, &UnitTableCurrentModeOptions),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.8", "Version", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.9", "Module Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.15", "Exist State", SYN_INTEGER, ACC_READONLY, &UnitTableExistStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MainWindowUnitTable));
// Ties the number of records to MainWindowUnitRecordCount, nine (muID 0 through muExistState 8),
// so the table and the enum cannot differ in length without breaking the build.
static_assert(HasRecordCount(MainWindowUnitTable, MainWindowUnitRecordCount));

// This OID lies under 11.70 rather than the stacking subtree 12.11 used by the other tables in
// this file.
constexpr DescriptorRecord SwitchFrontPanelLedStatus[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.1.6", "Management Front Panel Led Status", SYN_OCTETSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(SwitchFrontPanelLedStatus));

// Same column OID as the Front Panel Led Status record of MainWindowUnitTable, but declared with
// display-string syntax instead of octet string.
constexpr DescriptorRecord UnitFrontPanelLedStatus[] = {
    Var("1.3.6.1.4.1.32473.12.11.1.9.4.1.5", "Management Front Panel Led Status", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(UnitFrontPanelLedStatus));

// Sub-identifiers 7 and 23 are skipped, so a record's position differs from its last OID arc: SNMP
// In Too Bigs at .8 is record 6. Every record is a read-only counter except the last, a read-write
// integer with enabled/disabled options.
constexpr DescriptorRecord SnmpCounters[] = {
    Var("1.3.6.1.2.1.11.1", "SNMP In Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.2", "SNMP Out Packets", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.3", "SNMP In Bad Versions", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.4", "SNMP In Bad Community Names", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.5", "SNMP In Bad Community Uses", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.6", "SNMP In ASN Parse Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.8", "SNMP In Too Bigs", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.9", "SNMP In No Such Names", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.10", "SNMP In Bad Values", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.11", "SNMP In ReadOnlys", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.12", "SNMP In General Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.13", "SNMP In Total Request Vars", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.14", "SNMP In Total Set Vars", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.15", "SNMP In Get Requests", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.16", "SNMP In Get Nexts", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.17", "SNMP In Set Requests", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.18", "SNMP In Get Responses", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.19", "SNMP In Traps", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.20", "SNMP Out Too Bigs", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.21", "SNMP Out No Such Names", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.22", "SNMP Out Bad Values", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.24", "SNMP Out General Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.25", "SNMP Out Get Requests", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.26", "SNMP Out Get Nexts", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.27", "SNMP Out Set Requests", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.28", "SNMP Out Get Responses", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.29", "SNMP Out Traps", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.11.30", "snmp Enable Authentication Traps", SYN_INTEGER, ACC_READWRITE, &SnmpCountersSnmpEnableAuthenticationTrapsOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SnmpCounters));
