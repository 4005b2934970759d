#pragma once
// Digital diagnostics of optical transceivers: the tables of the DDM arc,
// which the catalogue does not hold, and the four generic windows over them
// (trap and log settings, measured values, thresholds, per-port state).
#include "shell/GenericWindow.h"
#include "snmp/MibTypes.h"

enum DDMSettingsColumn { ddmTrapState, ddmLogState, DDMSettingsColumnCount };
enum DDMStatusColumn { dsPort, dsTemperature, dsVoltage, dsBiasCurrent, dsTxPower, dsRxPower, DDMStatusColumnCount };
enum DDMThresholdColumn {
    dtPort,
    dtType,
    dtHighAlarm,
    dtLowAlarm,
    dtHighWarning,
    dtLowWarning,
    DDMThresholdColumnCount
};
enum DDMPortColumn { dpPort, dpDDMState, dpPortShutdown, DDMPortColumnCount };

extern const DescriptorRecord DDMSettingsMibTable[];
extern const DescriptorRecord DDMStatusMibTable[];
extern const DescriptorRecord DDMThresholdMibTable[];
extern const DescriptorRecord DDMPortMibTable[];

// The windows as the menu commands give them.
extern const GenericWindow DDMSettingsWindow;
extern const GenericWindow DDMStatusWindow;
extern const GenericWindow DDMThresholdWindow;
extern const GenericWindow DDMPortWindow;

// Port Management > DDM Mangement: each builds its window, shows it modally
// and frees it (the agent address and the scale are the main window's).
void ShowDDMSettings();
void ShowDDMStatusTable();
void ShowDDMThresholdTable();
void ShowDDMPortTable();
