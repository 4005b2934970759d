/*
 * Defines the DDM MIB tables as descriptor records, the four generic windows over them, and one
 * function to open each window. Each table ends in an empty record and is checked at compile time
 * against its column count enum from DDMWindows.h, so a column added to a table must also be added
 * to its enum. The settings and threshold windows get their own binder factories, and the status
 * and port windows use the default binder. Option lists give the enumerated columns their display
 * texts.
 */
#include "windows/layer2/DDMWindows.h"

#include "mib/CatalogueRecords.h"
#include "vcl/Controls.h"
#include "windows/layer2/DDMSettingsRequest.h"
#include "windows/layer2/NewRequest2EditsForDDMThreshold.h"

namespace {

// Value-to-text pairs for the threshold Type key; the trailing {} ends the list.
const OptionListRecord DDMThresholdTypeRecords[] = {
    {1, "Temperature"}, {2, "Voltage"}, {3, "Bias"}, {4, "TX Power"}, {5, "RX Power"}, {},
};
const OptionListRecord DDMPortShutdownRecords[] = {
    {1, "alarm"}, {2, "warning"}, {3, "none"}, {4, "other"}, {},
};

// Built before the main window exists and gone at exit, like the catalogue's.
QvOptionList DDMTrapStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList DDMLogStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList DDMThresholdTypeOptions(DDMThresholdTypeRecords, 1, false);
QvOptionList DDMPortStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList DDMPortShutdownOptions(DDMPortShutdownRecords, 1, false);

// The generic window hands over its owner as a TComponent; the dynamic_cast yields null when that
// owner is no TWinControl, and that value goes to the binder as it is.
QvSNMPRequest2Edits* MakeSettingsBinder(TComponent* owner) {
    return new DDMSettingsRequest(dynamic_cast<TWinControl*>(owner));
}

// Same cast, here for the threshold table's binder.
QvSNMPRequest2Edits* MakeThresholdBinder(TComponent* owner) {
    return new NewRequest2EditsForDDMThreshold(dynamic_cast<TWinControl*>(owner));
}

}  // namespace

// Two read-write values, trap state and log state, both shown through the enabled/disabled list.
constexpr DescriptorRecord DDMSettingsMibTable[] = {
    Var("1.3.6.1.4.1.32473.12.72.1.1", "Trap State", SYN_INTEGER, ACC_READWRITE, &DDMTrapStateOptions),
    Var("1.3.6.1.4.1.32473.12.72.1.2", "Log State", SYN_INTEGER, ACC_READWRITE, &DDMLogStateOptions),
    {},
};
// The build fails if the empty terminator is missing or if the record count before it differs from
// DDMSettingsColumnCount; here there are 2 records against a count of 2.
static_assert(EndsAtItsNullRecord(DDMSettingsMibTable));
static_assert(HasRecordCount(DDMSettingsMibTable, DDMSettingsColumnCount));

// A port key that is not accessible, followed by five read-only display strings: 6 records,
// matching DDMStatusColumnCount.
constexpr DescriptorRecord DDMStatusMibTable[] = {
    Var("1.3.6.1.4.1.32473.12.72.2.1.1.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.72.2.1.1.1.2", "Temperature", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.72.2.1.1.1.3", "Voltage", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.72.2.1.1.1.4", "Bias Current", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.72.2.1.1.1.5", "TX Power", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.72.2.1.1.1.6", "RX Power", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(DDMStatusMibTable));
static_assert(HasRecordCount(DDMStatusMibTable, DDMStatusColumnCount));

// The port key has no column of its own (a single blank): it comes from
// the row's instance, port then type.
constexpr DescriptorRecord DDMThresholdMibTable[] = {
    Var(" ", "Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.72.3.1.1.1.1", "Type", SYN_INTEGER, ACC_NOTACCESS, &DDMThresholdTypeOptions),
    Var("1.3.6.1.4.1.32473.12.72.3.1.1.1.2", "High Alarm", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.72.3.1.1.1.3", "Low Alarm", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.72.3.1.1.1.4", "High Warning", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.72.3.1.1.1.5", "Low Warning", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
// 6 records (Port, Type and the four bounds) against DDMThresholdColumnCount.
static_assert(EndsAtItsNullRecord(DDMThresholdMibTable));
static_assert(HasRecordCount(DDMThresholdMibTable, DDMThresholdColumnCount));

// The key has a blank OID, as in the threshold table; DDM State and Port Shutdown are the two
// read-write columns, each with its option texts.
constexpr DescriptorRecord DDMPortMibTable[] = {
    Var(" ", "Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.72.3.2.2.1.1", "DDM State", SYN_INTEGER, ACC_READWRITE, &DDMPortStateOptions),
    Var("1.3.6.1.4.1.32473.12.72.3.2.2.1.2", "Port Shutdown", SYN_INTEGER, ACC_READWRITE, &DDMPortShutdownOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DDMPortMibTable));
static_assert(HasRecordCount(DDMPortMibTable, DDMPortColumnCount));

// The settings are walked as a list without keys (not read as scalars);
// DDMSettingsRequest writes them where the walk found them.
const GenericWindow DDMSettingsWindow{
    .title = "DDM Settings: ",
    .table = DDMSettingsMibTable,
    .itemType = MVT_FMV,
    .keyCount = 0,
    .shape = GenericShape::Editor,
    .makeBinder = MakeSettingsBinder,
};
// One key, the port, read with MVT_FMV like the settings but shown as a table.
const GenericWindow DDMStatusWindow{
    .title = "DDM Status Table: ",
    .table = DDMStatusMibTable,
    .itemType = MVT_FMV,
    .keyCount = 1,
    .shape = GenericShape::Table,
    .height = Scaled(450),
};
// MVT_UMV with two keys, matching the two leading records (port, then type); makeBinder puts the
// threshold binder in place of the default one.
const GenericWindow DDMThresholdWindow{
    .title = "DDM Threshold Management Table: ",
    .table = DDMThresholdMibTable,
    .itemType = MVT_UMV,
    .keyCount = 2,
    .shape = GenericShape::Table,
    .height = Scaled(450),
    .makeBinder = MakeThresholdBinder,
};
// Shaped like the threshold window, but with one key and the default binder.
const GenericWindow DDMPortWindow{
    .title = "DDM Port Management Table: ",
    .table = DDMPortMibTable,
    .itemType = MVT_UMV,
    .keyCount = 1,
    .shape = GenericShape::Table,
    .height = Scaled(450),
};

// The descriptors are globals, so every call opens the window from the same settings.
void ShowDDMSettings() {
    OpenGenericWindow(DDMSettingsWindow);
}

void ShowDDMStatusTable() {
    OpenGenericWindow(DDMStatusWindow);
}

void ShowDDMThresholdTable() {
    OpenGenericWindow(DDMThresholdWindow);
}

void ShowDDMPortTable() {
    OpenGenericWindow(DDMPortWindow);
}
