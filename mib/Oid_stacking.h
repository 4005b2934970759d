#pragma once
// Descriptor tables of Oid_stacking (stacking, units, front-panel LEDs and the SNMP counters).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Stacking, units and front-panel objects
extern const DescriptorRecord PowerTable[];  // 1.3.6.1.4.1.32473.12.11.1.6.1
extern const DescriptorRecord FanTable[];  // 1.3.6.1.4.1.32473.12.11.1.7.1
extern const DescriptorRecord EquipmentBasicInformation[];  // 1.3.6.1.4.1.32473.12.11.1
extern const DescriptorRecord UnitInformation[];  // 1.3.6.1.4.1.32473.12.11.1.9
extern const DescriptorRecord StackingMode[];  // 1.3.6.1.4.1.32473.12.11.1
extern const DescriptorRecord UnitTable[];  // 1.3.6.1.4.1.32473.12.11.1.9.4.1
extern const DescriptorRecord MainWindowUnitTable[];  // 1.3.6.1.4.1.32473.12.11.1.9.4.1
// The records of MainWindowUnitTable by name. In the unit list the first is
// a row's caption and record k its sub-item k - 1 (UnitListSubItem).
enum MainWindowUnitRecord {
    muID,
    muMacAddress,
    muStartPort,
    muPortRange,
    muLedStatus,
    muCurrentMode,
    muVersion,
    muModuleName,
    muExistState,
    MainWindowUnitRecordCount
};
constexpr int UnitListSubItem(MainWindowUnitRecord record) { return int(record) - 1; }
extern const DescriptorRecord SwitchFrontPanelLedStatus[];  // 1.3.6.1.4.1.32473.11.70.8.2.1.1
extern const DescriptorRecord UnitFrontPanelLedStatus[];  // 1.3.6.1.4.1.32473.12.11.1.9.4.1
extern const DescriptorRecord SnmpCounters[];  // 1.3.6.1.2.1.11
