// Ports and interfaces tables of Oid_model (the main model file: the family arc
// 1.3.6.1.4.1.32473.11.70.8.2 and many feature arcs).
#include "mib/Oid_model.h"

#include "mib/CatalogueRecords.h"

namespace {

// The cable-diagnostic lists start at 0, not 1, so raw values 0 to 2 each get a label. The
// trailing {} still closes the list.
const OptionListRecord CableDiagnosticsTableTypeRecords[] = {
    {0, "fastEthernet"}, {1, "gigaEthernet"}, {2, "other"}, {},
};
// Every QvOptionList in this file takes the same trailing arguments, 1 and false. Only the record
// array differs from one list to the next.
QvOptionList CableDiagnosticsTableTypeOptions(CableDiagnosticsTableTypeRecords, 1, false);

const OptionListRecord CableDiagnosticsTableLinkStatusRecords[] = {
    {0, "link-down"}, {1, "link-up"}, {2, "other"}, {},
};
QvOptionList CableDiagnosticsTableLinkStatusOptions(CableDiagnosticsTableLinkStatusRecords, 1, false);

// Pair status values run 0 to 8 and include count and no-cable. The four pair lists hold identical
// records but are separate arrays, so each pair column points at its own QvOptionList.
const OptionListRecord CableDiagnosticsTablePair1StatusRecords[] = {
    {0, "ok"}, {1, "open"}, {2, "short"}, {3, "open-short"}, {4, "crosstalk"}, {5, "unknown"},
    {6, "count"}, {7, "no-cable"}, {8, "other"}, {},
};
QvOptionList CableDiagnosticsTablePair1StatusOptions(CableDiagnosticsTablePair1StatusRecords, 1, false);

// These are the same nine records as Pair1. A label change must be repeated in all four pair
// arrays to keep the columns alike.
const OptionListRecord CableDiagnosticsTablePair2StatusRecords[] = {
    {0, "ok"}, {1, "open"}, {2, "short"}, {3, "open-short"}, {4, "crosstalk"}, {5, "unknown"},
    {6, "count"}, {7, "no-cable"}, {8, "other"}, {},
};
QvOptionList CableDiagnosticsTablePair2StatusOptions(CableDiagnosticsTablePair2StatusRecords, 1, false);

const OptionListRecord CableDiagnosticsTablePair3StatusRecords[] = {
    {0, "ok"}, {1, "open"}, {2, "short"}, {3, "open-short"}, {4, "crosstalk"}, {5, "unknown"},
    {6, "count"}, {7, "no-cable"}, {8, "other"}, {},
};
QvOptionList CableDiagnosticsTablePair3StatusOptions(CableDiagnosticsTablePair3StatusRecords, 1, false);

// This is the last of the four identical pair-status arrays. Pair4 Status in CableDiagnosticsTable
// reads its labels from here.
const OptionListRecord CableDiagnosticsTablePair4StatusRecords[] = {
    {0, "ok"}, {1, "open"}, {2, "short"}, {3, "open-short"}, {4, "crosstalk"}, {5, "unknown"},
    {6, "count"}, {7, "no-cable"}, {8, "other"}, {},
};
QvOptionList CableDiagnosticsTablePair4StatusOptions(CableDiagnosticsTablePair4StatusRecords, 1, false);

// Action is the only writable diagnostic column. Its list runs 1 to 3, so unlike the read-only
// lists above it has no 0 entry.
const OptionListRecord CableDiagnosticsTableActionRecords[] = {
    {1, "action"}, {2, "processing"}, {3, "other"}, {},
};
QvOptionList CableDiagnosticsTableActionOptions(CableDiagnosticsTableActionRecords, 1, false);

// The TULD admin state reuses EnabledDisabledRecords. The same shared set also backs the link trap
// state, loopback detection, auto-negotiation and RSPAN lists in this file.
QvOptionList TuldPortTableAdminStateOptions(EnabledDisabledRecords, 1, false);
// Operation status uses 1 for operational and 2 for non-operational, and is attached to a
// read-only column.
const OptionListRecord TuldPortTableOperationStatusRecords[] = {
    {1, "operational"}, {2, "non-operational"}, {},
};
QvOptionList TuldPortTableOperationStatusOptions(TuldPortTableOperationStatusRecords, 1, false);

const OptionListRecord TuldPortTableModeRecords[] = {
    {1, "shutdown"}, {2, "normal"}, {},
};
QvOptionList TuldPortTableModeOptions(TuldPortTableModeRecords, 1, false);

// Link status has five values with no gap. It is attached to the read-only Link Status column of
// TuldPortTable.
const OptionListRecord TuldPortTableLinkStatusRecords[] = {
    {1, "unknown"}, {2, "bidirectional"}, {3, "tx-fault"}, {4, "rx-fault"}, {5, "link-down"}, {},
};
QvOptionList TuldPortTableLinkStatusOptions(TuldPortTableLinkStatusRecords, 1, false);

QvOptionList IfXTableLinkUpDownTrapStateOptions(EnabledDisabledRecords, 1, false);
// Only value 2 has a label here. A promiscuous-mode value of 1 finds no record in this list.
const OptionListRecord IfXTablePromiscuousModeRecords[] = {
    {2, "false"}, {},
};
QvOptionList IfXTablePromiscuousModeOptions(IfXTablePromiscuousModeRecords, 1, false);

// Connector Present is read-only and is labelled through the shared TruthValueRecords.
QvOptionList IfXTableConnectorPresentOptions(TruthValueRecords, 1, false);
// Trap control values run 1 to 4, from none through both, and the choice is held in one
// SYN_INTEGER column.
const OptionListRecord StormControlGlobalSettingsTrapControlRecords[] = {
    {1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}, {},
};
QvOptionList StormControlGlobalSettingsTrapControlOptions(StormControlGlobalSettingsTrapControlRecords, 1, false);

// Broadcast, multicast and unicast status each get their own identical disabled/enabled record
// array, one per column of StormControlTable.
const OptionListRecord StormControlTableBroadcastStatusRecords[] = {
    {1, "disabled"}, {2, "enabled"}, {},
};
QvOptionList StormControlTableBroadcastStatusOptions(StormControlTableBroadcastStatusRecords, 1, false);

const OptionListRecord StormControlTableMulticastStatusRecords[] = {
    {1, "disabled"}, {2, "enabled"}, {},
};
QvOptionList StormControlTableMulticastStatusOptions(StormControlTableMulticastStatusRecords, 1, false);

const OptionListRecord StormControlTableUnicastStatusRecords[] = {
    {1, "disabled"}, {2, "enabled"}, {},
};
QvOptionList StormControlTableUnicastStatusOptions(StormControlTableUnicastStatusRecords, 1, false);

// The action is 1 for shutdown and 2 for drop. Shutdown Forever below uses 1 for yes and 2 for no
// on a read-only column.
const OptionListRecord StormControlTableActionStatusRecords[] = {
    {1, "shutdown"}, {2, "drop"}, {},
};
QvOptionList StormControlTableActionStatusOptions(StormControlTableActionStatusRecords, 1, false);

const OptionListRecord StormControlTableShutdownForeverRecords[] = {
    {1, "yes"}, {2, "no"}, {},
};
QvOptionList StormControlTableShutdownForeverOptions(StormControlTableShutdownForeverRecords, 1, false);

QvOptionList LoopbackDetectionGlobalSettingsAdministrationStateOptions(EnabledDisabledRecords, 1, false);
// The mode is vlan-based (1) or port-based (2). It is written through the global settings, not per
// port.
const OptionListRecord LoopbackDetectionGlobalSettingsModeRecords[] = {
    {1, "vlan-based"}, {2, "port-based"}, {},
};
QvOptionList LoopbackDetectionGlobalSettingsModeOptions(LoopbackDetectionGlobalSettingsModeRecords, 1, false);

// Loop trap labels use underscores, such as loop_detected, and are kept exactly as written, since
// they are shown text.
const OptionListRecord LoopbackDetectionGlobalSettingsTrapModeRecords[] = {
    {1, "none"}, {2, "loop_detected"}, {3, "loop_cleared"}, {4, "both"}, {},
};
QvOptionList LoopbackDetectionGlobalSettingsTrapModeOptions(LoopbackDetectionGlobalSettingsTrapModeRecords, 1, false);

QvOptionList LoopbackDetectionPortTableStateOptions(EnabledDisabledRecords, 1, false);
// Status runs 1 to 4, with 4 as none and 3 as error. The port table shows it read-only beside the
// writable State.
const OptionListRecord LoopbackDetectionPortTableStatusRecords[] = {
    {1, "normal"}, {2, "loop"}, {3, "error"}, {4, "none"}, {},
};
QvOptionList LoopbackDetectionPortTableStatusOptions(LoopbackDetectionPortTableStatusRecords, 1, false);

QvOptionList PortAutoNegotiationTableAdministrationStatusOptions(EnabledDisabledRecords, 1, false);
// Mechanism has no value 2: the records jump from 1 strict to 3 weightfair. The
// effective-mechanism list below repeats the same two values in its own array.
const OptionListRecord SchedulingTableMechanismRecords[] = {
    {1, "strict"}, {3, "weightfair"}, {},
};
QvOptionList SchedulingTableMechanismOptions(SchedulingTableMechanismRecords, 1, false);

const OptionListRecord SchedulingTableMechanismEffectiveRecords[] = {
    {1, "strict"}, {3, "weightfair"}, {},
};
QvOptionList SchedulingTableMechanismEffectiveOptions(SchedulingTableMechanismEffectiveRecords, 1, false);

// HOL prevention uses DisabledEnabledRecords, while jumbo frame control on the next line uses
// OtherDisabledEnabledRecords. These are two different shared sets with their own values.
QvOptionList HolPreventionStateHolPreventionControlOptions(DisabledEnabledRecords, 1, false);
QvOptionList JumboFrameControlJumboFrameOptions(OtherDisabledEnabledRecords, 1, false);
const OptionListRecord PortTrunkTableTrunkTypeRecords[] = {
    {2, "static"}, {3, "lacp"}, {},
};
QvOptionList PortTrunkTableTrunkTypeOptions(PortTrunkTableTrunkTypeRecords, 1, false);

// Trunk state mixes enable and disable (1 and 2) with the row-creation values 4 to 6, and skips 3.
const OptionListRecord PortTrunkTableTrunkStateRecords[] = {
    {1, "enable"}, {2, "disable"}, {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}, {},
};
QvOptionList PortTrunkTableTrunkStateOptions(PortTrunkTableTrunkStateRecords, 1, false);

const OptionListRecord LacpPortTablePortStateRecords[] = {
    {1, "active"}, {2, "passive"}, {},
};
QvOptionList LacpPortTablePortStateOptions(LacpPortTablePortStateRecords, 1, false);

// Algorithm values start at 2 and run to 7, pairing MAC or IP with source, destination or both.
const OptionListRecord TrunkBasicInformationAlgorithmRecords[] = {
    {2, "mac-source"}, {3, "mac-destination"}, {4, "mac-source-dest"}, {5, "ip-source"},
    {6, "ip-destination"}, {7, "ip-source-dest"}, {},
};
QvOptionList TrunkBasicInformationAlgorithmOptions(TrunkBasicInformationAlgorithmRecords, 1, false);

// Mirror groups take Row Status from RowStatusRecords and State from OtherDisabledEnabledRecords,
// which are two different shared sets.
QvOptionList MirrorGroupTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList MirrorGroupTableStateOptions(OtherDisabledEnabledRecords, 1, false);
// The security mode is 1 to 4 with no gap. Values 2 to 4 say when learned addresses are kept or
// dropped.
const OptionListRecord PortSecurityTableSecurityModeRecords[] = {
    {1, "other"}, {2, "permanent"}, {3, "deleteOnTimeout"}, {4, "deleteOnReset"}, {},
};
QvOptionList PortSecurityTableSecurityModeOptions(PortSecurityTableSecurityModeRecords, 1, false);

// Port security admin state uses 2 for enable and 3 for disable, so it needs its own records and
// cannot use a 1-based enable/disable set.
const OptionListRecord PortSecurityTableAdministrationStateRecords[] = {
    {2, "enable"}, {3, "disable"}, {},
};
QvOptionList PortSecurityTableAdministrationStateOptions(PortSecurityTableAdministrationStateRecords, 1, false);

// Delete Activity takes its labels from the shared NoneStartRecords.
QvOptionList PortSecurityDeleteControlDeleteActivityOptions(NoneStartRecords, 1, false);
// The writable admin mode lists only 1 and 4, while the read-only operation mode below lists all
// of 1 to 4. Transmit-only and receive-only can be read as an operating state but are not offered
// for writing.
const OptionListRecord Dot3PauseTableAdminModeRecords[] = {
    {1, "disabled"}, {4, "enabledXmitAndRcv"}, {},
};
QvOptionList Dot3PauseTableAdminModeOptions(Dot3PauseTableAdminModeRecords, 1, false);

const OptionListRecord Dot3PauseTableOperationModeRecords[] = {
    {1, "disabled"}, {2, "enabledXmit"}, {3, "enabledRcv"}, {4, "enabledXmitAndRcv"}, {},
};
QvOptionList Dot3PauseTableOperationModeOptions(Dot3PauseTableOperationModeRecords, 1, false);

// Duplex status runs 1 to 3, from unknown to fullDuplex, for the read-only Duplex Status column.
const OptionListRecord Dot3StatisticsTableDuplexStatusRecords[] = {
    {1, "unknown"}, {2, "halfDuplex"}, {3, "fullDuplex"}, {},
};
QvOptionList Dot3StatisticsTableDuplexStatusOptions(Dot3StatisticsTableDuplexStatusRecords, 1, false);

// The RSPAN global state uses EnabledDisabledRecords, and RSPAN rows take Row Status from
// RowStatusRecords.
QvOptionList RspanGlobalStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList RspanTableRowStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// Index is the only not-accessible column. The four status and four length columns follow one
// pattern per pair, and only Action, at column 12, is writable.
constexpr DescriptorRecord CableDiagnosticsTable[] = {
    Var("1.3.6.1.4.1.32473.12.58.1.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.58.1.1.1.2", "Type", SYN_INTEGER, ACC_READONLY, &CableDiagnosticsTableTypeOptions),
    Var("1.3.6.1.4.1.32473.12.58.1.1.1.3", "Link Status", SYN_INTEGER, ACC_READONLY, &CableDiagnosticsTableLinkStatusOptions),
    Var("1.3.6.1.4.1.32473.12.58.1.1.1.4", "Pair1 Status", SYN_INTEGER, ACC_READONLY, &CableDiagnosticsTablePair1StatusOptions),
    Var("1.3.6.1.4.1.32473.12.58.1.1.1.5", "Pair2 Status", SYN_INTEGER, ACC_READONLY, &CableDiagnosticsTablePair2StatusOptions),
    Var("1.3.6.1.4.1.32473.12.58.1.1.1.6", "Pair3 Status", SYN_INTEGER, ACC_READONLY, &CableDiagnosticsTablePair3StatusOptions),
    Var("1.3.6.1.4.1.32473.12.58.1.1.1.7", "Pair4 Status", SYN_INTEGER, ACC_READONLY, &CableDiagnosticsTablePair4StatusOptions),
    Var("1.3.6.1.4.1.32473.12.58.1.1.1.8", "Pair1 Length", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.58.1.1.1.9", "Pair2 Length", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.58.1.1.1.10", "Pair3 Length", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.58.1.1.1.11", "Pair4 Length", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.58.1.1.1.12", "Action", SYN_INTEGER, ACC_READWRITE, &CableDiagnosticsTableActionOptions),
    {},
};
// This static_assert, like each one in this file, fails the build if EndsAtItsNullRecord returns
// false for the array just above it.
static_assert(EndsAtItsNullRecord(CableDiagnosticsTable));

// Port keys the rows. Discovery Time is a plain writable integer with no option list.
constexpr DescriptorRecord TuldPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.87.1.1.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.87.1.1.1.2", "Admin State", SYN_INTEGER, ACC_READWRITE, &TuldPortTableAdminStateOptions),
    Var("1.3.6.1.4.1.32473.12.87.1.1.1.3", "Operation Status", SYN_INTEGER, ACC_READONLY, &TuldPortTableOperationStatusOptions),
    Var("1.3.6.1.4.1.32473.12.87.1.1.1.4", "Mode", SYN_INTEGER, ACC_READWRITE, &TuldPortTableModeOptions),
    Var("1.3.6.1.4.1.32473.12.87.1.1.1.5", "Discovery Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.87.1.1.1.6", "Link Status", SYN_INTEGER, ACC_READONLY, &TuldPortTableLinkStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(TuldPortTable));

// The index column is ifIndex from ifTable (1.3.6.1.2.1.2.2.1.1), while every other column sits
// under ifXTable (1.3.6.1.2.1.31.1.1.1). The IF-MIB indexes ifXTable by that same ifIndex.
constexpr DescriptorRecord IfXTable[] = {
    Var("1.3.6.1.2.1.2.2.1.1", "Interface Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.31.1.1.1.1", "Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.2", "Multicast Packets Received", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.3", "Broadcast Packets Received", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.4", "Multicast Packets Send", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.5", "Broadcast Packets Send", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.6", "High Capability Octets Received", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.7", "High Capability Unicast Packets Received", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.8", "High Capability Multicast Packets Received", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.9", "High Capability Broadcast Packets Received", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.10", "High Capability Octets Send", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.11", "High Capability Unicast Packets Send", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.12", "High Capability Multicast Packets Send", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.13", "High Capability Broadcast Packets Send", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.14", "Link Up/Down Trap State", SYN_INTEGER, ACC_READWRITE, &IfXTableLinkUpDownTrapStateOptions),
    Var("1.3.6.1.2.1.31.1.1.1.15", "High Speed", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode", SYN_INTEGER, ACC_READONLY, &IfXTablePromiscuousModeOptions),
    Var("1.3.6.1.2.1.31.1.1.1.17", "Connector Present", SYN_INTEGER, ACC_READONLY, &IfXTableConnectorPresentOptions),
    Var("1.3.6.1.2.1.31.1.1.1.18", "Alias", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.2.1.31.1.1.1.19", "Discontinuity Time Count", SYN_TIMETICKS, ACC_READONLY),
    {},
};
// The trap state and Alias are the only writable columns of IfXTable.
static_assert(EndsAtItsNullRecord(IfXTable));

// These are scalars of the storm-control arc with no index column. Column 3 is absent, and Recover
// is a writable bit string.
constexpr DescriptorRecord StormControlGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.25.1.1", "Recover", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.25.1.2", "Trap Control", SYN_INTEGER, ACC_READWRITE, &StormControlGlobalSettingsTrapControlOptions),
    Var("1.3.6.1.4.1.32473.12.25.1.4", "Auto Recover Time", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(StormControlGlobalSettings));

// Index keys the rows. Threshold, Count Down and Time Interval are plain writable integers, and
// Shutdown Forever is the only read-only column.
constexpr DescriptorRecord StormControlTable[] = {
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.2", "Threshold", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.3", "Broadcast Status", SYN_INTEGER, ACC_READWRITE, &StormControlTableBroadcastStatusOptions),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.4", "Multicast Status", SYN_INTEGER, ACC_READWRITE, &StormControlTableMulticastStatusOptions),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.5", "Unicast Status", SYN_INTEGER, ACC_READWRITE, &StormControlTableUnicastStatusOptions),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.6", "Action Status", SYN_INTEGER, ACC_READWRITE, &StormControlTableActionStatusOptions),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.7", "Count Down", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.8", "Time Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.25.3.1.1.9", "Shutdown Forever", SYN_INTEGER, ACC_READONLY, &StormControlTableShutdownForeverOptions),
    {},
};
static_assert(EndsAtItsNullRecord(StormControlTable));

// The global loopback settings are scalars under arc 20.1, with no index column. Interval and
// Recover Time are plain integers.
constexpr DescriptorRecord LoopbackDetectionGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.20.1.1", "Administration State", SYN_INTEGER, ACC_READWRITE, &LoopbackDetectionGlobalSettingsAdministrationStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.20.1.2", "Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.20.1.3", "Recover Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.20.1.4", "Mode", SYN_INTEGER, ACC_READWRITE, &LoopbackDetectionGlobalSettingsModeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.20.1.5", "Trap Mode", SYN_INTEGER, ACC_READWRITE, &LoopbackDetectionGlobalSettingsTrapModeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(LoopbackDetectionGlobalSettings));

// The port table's OIDs have one more arc (20.2.1.1.x) than those of the global settings. VLAN is
// a read-only string.
constexpr DescriptorRecord LoopbackDetectionPortTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.20.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.20.2.1.1.2", "State", SYN_INTEGER, ACC_READWRITE, &LoopbackDetectionPortTableStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.20.2.1.1.3", "VLAN", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.20.2.1.1.4", "Status", SYN_INTEGER, ACC_READONLY, &LoopbackDetectionPortTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(LoopbackDetectionPortTable));

// Administration Status is read-only here even though it has an option list. The three capability
// columns are read-only bit strings.
constexpr DescriptorRecord PortAutoNegotiationTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.8.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.8.1.2", "Administration Status", SYN_INTEGER, ACC_READONLY, &PortAutoNegotiationTableAdministrationStatusOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.8.1.3", "Capability Bits", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.8.1.4", "Capability Advertised Bits", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.8.1.5", "Capability Received Bits", SYN_BITSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(PortAutoNegotiationTable));

// The drop counters are 32-bit SYN_COUNTER values, unlike the Counter64 columns of IfXTable.
constexpr DescriptorRecord PortDropCounterTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.9.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.9.1.2", "Buffer Full Drops", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.9.1.3", "ACL Drops", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.9.1.4", "Multicast Drops", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.9.1.5", "VLAN Ingress Drops", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(PortDropCounterTable));

// RX and TX rate are writable, while the RADIUS rates beside them are read-only integers.
constexpr DescriptorRecord BandwidthControlTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.1.1.2", "RX Rate", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.1.1.3", "TX Rate", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.1.1.4", "RADIUS RX Rate", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.1.1.5", "RADIUS TX Rate", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(BandwidthControlTable));

// Two index columns, Port and Class ID, key each row. The Mechanism Effective label keeps its
// trailing space.
constexpr DescriptorRecord SchedulingTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.2.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.2.1.2", "Class ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.2.1.3", "Max Packets", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.2.1.4", "Mechanism", SYN_INTEGER, ACC_READWRITE, &SchedulingTableMechanismOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.2.1.5", "Mechanism Effective ", SYN_INTEGER, ACC_READONLY, &SchedulingTableMechanismEffectiveOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SchedulingTable));

// The Class label keeps its leading space as written. Each priority index maps to one writable
// class number.
constexpr DescriptorRecord Dot1pUserPriorityTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.3.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.3.1.2", " Class", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(Dot1pUserPriorityTable));

// Default Priority is writable, and RADIUS Priority beside it is read-only.
constexpr DescriptorRecord Dot1pDefaultPriorityTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.4.1.1", "Priority Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.4.1.2", "Default Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.4.1.3", "RADIUS Priority", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Dot1pDefaultPriorityTable));

// Rows are keyed by Port plus Class ID, and each row carries a writable minimum and maximum rate.
constexpr DescriptorRecord CoSBandwidthControlTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.7.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.7.1.2", "Class ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.7.1.3", "Min Rate", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.7.1.4", "Max Rate", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(CoSBandwidthControlTable));

// This is a single scalar under arc 6.6 with no index column, labelled through
// DisabledEnabledRecords.
constexpr DescriptorRecord HolPreventionState[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.6.6", "HOL Prevention Control", SYN_INTEGER, ACC_READWRITE, &HolPreventionStateHolPreventionControlOptions),
    {},
};
static_assert(EndsAtItsNullRecord(HolPreventionState));

// Jumbo Frame is writable, while Max Size beside it is read-only. Both are scalars under arc 3.
constexpr DescriptorRecord JumboFrameControl[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.3", "Jumbo Frame", SYN_INTEGER, ACC_READWRITE, &JumboFrameControlJumboFrameOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.4", "Max Size", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(JumboFrameControl));

// Index is ACC_READONLY, not ACC_NOTACCESS as in most tables here, and column 2 is absent.
constexpr DescriptorRecord PortTrunkTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.3.1.1", "Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.3.1.3", "Master Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.3.1.4", "Member Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.3.1.5", "Flooding Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.3.1.6", "Trunk Type", SYN_INTEGER, ACC_READWRITE, &PortTrunkTableTrunkTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.3.1.7", "Trunk State", SYN_INTEGER, ACC_READWRITE, &PortTrunkTableTrunkStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.3.1.8", "Active Ports", SYN_BITSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(PortTrunkTable));

constexpr DescriptorRecord LacpPortTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.5.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.5.1.2", "Port State", SYN_INTEGER, ACC_READWRITE, &LacpPortTablePortStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(LacpPortTable));

// These scalars skip 9.3 because that arc holds PortTrunkTable, and LacpPortTable uses 9.5. Only
// Algorithm is writable.
constexpr DescriptorRecord TrunkBasicInformation[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.1", "Max Supported Entries", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.2", "Current Entries Number", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.9.4", "Algorithm", SYN_INTEGER, ACC_READWRITE, &TrunkBasicInformationAlgorithmOptions),
    {},
};
static_assert(EndsAtItsNullRecord(TrunkBasicInformation));

// The Igress and Engress labels are shown text and are kept exactly as written. Group ID indexes
// the rows.
constexpr DescriptorRecord MirrorGroupTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.10.5.1.1", "Group ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.10.5.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &MirrorGroupTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.10.5.1.3", "State", SYN_INTEGER, ACC_READWRITE, &MirrorGroupTableStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.10.5.1.4", "Target Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.10.5.1.5", "Igress Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.10.5.1.6", "Engress Ports", SYN_BITSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(MirrorGroupTable));

// Port is ACC_READONLY rather than not-accessible, and Forward Ports is a writable bit string.
constexpr DescriptorRecord TrafficSegmentationTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.14.1.1.1", "Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.14.1.1.2", "Forward Ports", SYN_BITSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(TrafficSegmentationTable));

constexpr DescriptorRecord PortSecurityTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.7.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.7.1.1.2", "Max Learn Address", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.7.1.1.3", "Security Mode", SYN_INTEGER, ACC_READWRITE, &PortSecurityTableSecurityModeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.7.1.1.4", "Administration State", SYN_INTEGER, ACC_READWRITE, &PortSecurityTableAdministrationStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PortSecurityTable));

// These scalars under arc 7.2 hold three writable fields, the VLAN name, port and MAC address.
// Delete Activity uses the shared NoneStartRecords.
constexpr DescriptorRecord PortSecurityDeleteControl[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.7.2.1", "Delete VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.7.2.2", "Delete Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.7.2.3", "Delete MAC Address", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.2.7.2.4", "Delete Activity", SYN_INTEGER, ACC_READWRITE, &PortSecurityDeleteControlDeleteActivityOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PortSecurityDeleteControl));

// Dot3ControlTable and Dot3PauseTable take their index from dot3StatsIndex, the first column of
// the dot3 statistics table. The EtherLike-MIB indexes both tables by it, so the same OID appears
// in three arrays here.
constexpr DescriptorRecord Dot3ControlTable[] = {
    Var("1.3.6.1.2.1.10.7.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.10.7.9.1.1", "Function Supported", SYN_BITSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Dot3ControlTable));

// This counter is kept in its own array with no index column, although its OID is column 2 of the
// same entry as Function Supported.
constexpr DescriptorRecord Dot3ControlCounters[] = {
    Var("1.3.6.1.2.1.10.7.9.1.2", "Received Unknown Opcode", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Dot3ControlCounters));

constexpr DescriptorRecord Dot3PauseTable[] = {
    Var("1.3.6.1.2.1.10.7.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.10.7.10.1.1", "Admin Mode", SYN_INTEGER, ACC_READWRITE, &Dot3PauseTableAdminModeOptions),
    Var("1.3.6.1.2.1.10.7.10.1.2", "Operation Mode", SYN_INTEGER, ACC_READONLY, &Dot3PauseTableOperationModeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dot3PauseTable));

// The pause counters are split out the same way, as columns 3 and 4 of the pause entry, with no
// index column.
constexpr DescriptorRecord Dot3PauseCounters[] = {
    Var("1.3.6.1.2.1.10.7.10.1.3", "In Pause Frames", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Dot3PauseCounters));

// Columns 12, 14 and 15 are absent. Ether ChipSet is an object identifier, and Duplex Status is
// the only column with an option list.
constexpr DescriptorRecord Dot3StatisticsTable[] = {
    Var("1.3.6.1.2.1.10.7.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.10.7.2.1.2", "Alignment Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.3", "FCS Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.4", "Single Collision Frames", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.5", "Multiple Collision Frames", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.6", "SQE Test Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.7", "Deferred Transmissions", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.8", "Late Collisions", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.9", "Excessive Collisions", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.10", "Internal MAC Transmit Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.11", "Carrier Sense Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.13", "Frame Too Longs", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.16", "Internal MAC Receive Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.17", "Ether ChipSet", SYN_OBJECTID, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.18", "Symbol Errors", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.2.1.10.7.2.1.19", "Duplex Status", SYN_INTEGER, ACC_READONLY, &Dot3StatisticsTableDuplexStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dot3StatisticsTable));

constexpr DescriptorRecord RspanGlobalState[] = {
    Var("1.3.6.1.4.1.32473.12.68.1.1", "State", SYN_INTEGER, ACC_READWRITE, &RspanGlobalStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(RspanGlobalState));

// These two read-only scalars give the RSPAN entry limit and the current count.
constexpr DescriptorRecord RspanInformation[] = {
    Var("1.3.6.1.4.1.32473.12.68.2.1", "Max Supported Entry", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.68.2.2", "Current Number of Entries", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(RspanInformation));

// VLAN ID keys the rows. The three port bit strings, Row Status and Mirror Group ID are all
// writable.
constexpr DescriptorRecord RspanTable[] = {
    Var("1.3.6.1.4.1.32473.12.68.3.1.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.68.3.1.1.2", "Source Ingress", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.68.3.1.1.3", "Source Egress", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.68.3.1.1.4", "Redirect", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.68.3.1.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &RspanTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.68.3.1.1.6", "Mirror Group ID", SYN_INTEGER, ACC_READWRITE),
    {},
};
// This is the last compile-time check in the file and guards RspanTable's closing null record.
static_assert(EndsAtItsNullRecord(RspanTable));
