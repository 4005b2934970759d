// System, time, files and monitoring tables of Oid_model (the main model file: the family arc
// 1.3.6.1.4.1.32473.11.70.8.2 and many feature arcs).
#include "mib/Oid_model.h"

#include "mib/CatalogueRecords.h"

namespace {

// Defines the option lists and null-terminated descriptor arrays for agent information,
// utilization, gratuitous ARP, trusted hosts, file transfer and file system, severity, IP, device,
// alarm, ping, system log, source interface and FDB/ARP clearing objects. Each option list either
// wraps a local code/label record array ending in `{}` or is built over a shared record array from
// the included catalogue header. Each descriptor array lists Var(OID, label, syntax, access,
// optional option list) entries, ends in `{}`, and is followed by a static_assert through
// EndsAtItsNullRecord. Several arrays fill each other's gaps in OID suffixes, so neighbouring
// arrays describe sibling subtrees of one arc.
const OptionListRecord MibCapabilitiesTableTypeRecords[] = {
    {1, "other"}, {2, "standard"}, {3, "proprietary"}, {4, "experiment"}, {},
};
QvOptionList MibCapabilitiesTableTypeOptions(MibCapabilitiesTableTypeRecords, 1, false);

// Codes 1 to 4 with no gap. The column that uses this list is read-only in AgentBasicInformation.
const OptionListRecord AgentBasicInformationProtocolCapabilityRecords[] = {
    {1, "other"}, {2, "snmp-ip"}, {3, "snmp-ipx"}, {4, "snmp-ip-ipx"}, {},
};
QvOptionList AgentBasicInformationProtocolCapabilityOptions(AgentBasicInformationProtocolCapabilityRecords, 1, false);

// Codes 1 to 3 for a read-only status column.
const OptionListRecord AgentBasicInformationConsoleStatusRecords[] = {
    {1, "other"}, {2, "in-use"}, {3, "not-in-use"}, {},
};
QvOptionList AgentBasicInformationConsoleStatusOptions(AgentBasicInformationConsoleStatusRecords, 1, false);

// Codes 1 to 4 for a read-only status column.
const OptionListRecord AgentBasicInformationDeviceConfigurationStatusRecords[] = {
    {1, "other"}, {2, "proceeding"}, {3, "completed"}, {4, "failed"}, {},
};
QvOptionList AgentBasicInformationDeviceConfigurationStatusOptions(AgentBasicInformationDeviceConfigurationStatusRecords, 1, false);

// Ten status codes, 1 to 10, with none missing. They are shown only through the read-only Firmware
// Download Status column.
const OptionListRecord AgentBasicInformationFirmwareDownloadStatusRecords[] = {
    {1, "other"}, {2, "in-process"}, {3, "invalid-file"}, {4, "violation"}, {5, "file-not-found"},
    {6, "disk-full"}, {7, "complete"}, {8, "time-out"}, {9, "not-format"}, {10, "memory-full"}, {},
};
QvOptionList AgentBasicInformationFirmwareDownloadStatusOptions(AgentBasicInformationFirmwareDownloadStatusRecords, 1, false);

// Starts at 0, unlike most lists here, which start at 1 or higher. Here 0 is a listed code.
const OptionListRecord AgentBasicInformationDualImageStatusRecords[] = {
    {0, "not-supported"}, {1, "supported"}, {},
};
QvOptionList AgentBasicInformationDualImageStatusOptions(AgentBasicInformationDualImageStatusRecords, 1, false);

// Five list objects, one per column, are built over EnabledDisabledRecords. The alarm, log-state,
// and host-state lists further down use DisabledEnabledRecords instead, which is a separate shared
// array. Pick between the two by what the catalogue header holds, not by the column's name.
QvOptionList GratuitousArpSettingsSendOnIpifStatusUpStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList GratuitousArpSettingsSendOnDuplicateIpDetectedStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList GratuitousArpSettingsLearningStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList GratuitousArpInterfaceTableTrapStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList GratuitousArpInterfaceTableLogStateOptions(EnabledDisabledRecords, 1, false);
// The trusted host row status is built over CreateDestroyRecords. The system log host and source
// interface tables use RowStatusRecords.
QvOptionList TrustedHostTableRowStatusOptions(CreateDestroyRecords, 1, false);
// The delete-all action is built over NoneStartRecords. The clear-log, clear-FDB and clear-ARP
// actions use OtherStartRecords instead.
QvOptionList DeleteAllTrustedHostsDeleteStateOptions(NoneStartRecords, 1, false);
// Only codes 3 and 4 are named. The System Reset State column that uses this list is writable.
const OptionListRecord AgentBasicConfigurationSystemResetStateRecords[] = {
    {3, "warm-start"}, {4, "no-reset"}, {},
};
QvOptionList AgentBasicConfigurationSystemResetStateOptions(AgentBasicConfigurationSystemResetStateRecords, 1, false);

// Codes 2 to 4. The column that uses this list is marked ACC_READONLY in AgentBasicConfiguration,
// although the other entries there are writable.
const OptionListRecord AgentBasicConfigurationRs232PortConfigurationRecords[] = {
    {2, "console"}, {3, "out-of-band"}, {4, "notAvail"}, {},
};
QvOptionList AgentBasicConfigurationRs232PortConfigurationOptions(AgentBasicConfigurationRs232PortConfigurationRecords, 1, false);

QvOptionList AgentBasicConfigurationCommandLoggingStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList AgentBasicConfigurationBroadcastPingReplyStateOptions(EnabledDisabledRecords, 1, false);
// The save control, the supported files table and the file system table each read
// DriveLetterRecords through their own list object.
QvOptionList ConfigurationSaveControlDriverIdOptions(DriveLetterRecords, 1, false);
// Codes 1 to 4, where 'all' is its own code.
const OptionListRecord ConfigurationSaveControlSaveConfigurationRecords[] = {
    {1, "other"}, {2, "cfg"}, {3, "log"}, {4, "all"}, {},
};
QvOptionList ConfigurationSaveControlSaveConfigurationOptions(ConfigurationSaveControlSaveConfigurationRecords, 1, false);

// The transfer type, load type and file control lists all start at 2, and none of them names code
// 1.
const OptionListRecord AgentFileTableFileTransferTypeRecords[] = {
    {2, "network-load"}, {3, "out-of-band-load"}, {},
};
QvOptionList AgentFileTableFileTransferTypeOptions(AgentFileTableFileTransferTypeRecords, 1, false);

const OptionListRecord AgentFileTableFileLoadTypeRecords[] = {
    {2, "upload"}, {3, "download"}, {},
};
QvOptionList AgentFileTableFileLoadTypeOptions(AgentFileTableFileLoadTypeRecords, 1, false);

// Codes 2 to 5 for the writable File Control column.
const OptionListRecord AgentFileTableFileControlRecords[] = {
    {2, "inactive"}, {3, "start"}, {4, "delete"}, {5, "config-as-bootup-fw"}, {},
};
QvOptionList AgentFileTableFileControlOptions(AgentFileTableFileControlRecords, 1, false);

// The file table's increment and the file system table's boot-up image and increment use
// TruthValueRecords. The file system load type uses the shared LoadTypeRecords rather than
// AgentFileTableFileLoadTypeRecords.
QvOptionList AgentFileTableFileIncrementOptions(TruthValueRecords, 1, false);
QvOptionList SupportedConfigurationFilesTableDriverIdOptions(DriveLetterRecords, 1, false);
QvOptionList AgentFileSystemTableDeviceDriverIdOptions(DriveLetterRecords, 1, false);
QvOptionList AgentFileSystemTableLoadTypeOptions(LoadTypeRecords, 1, false);
QvOptionList AgentFileSystemTableBootUpImageOptions(TruthValueRecords, 1, false);
// Only codes 2 and 3. The file table's control list also has these two codes, plus delete and
// config-as-bootup-fw.
const OptionListRecord AgentFileSystemTableControlRecords[] = {
    {2, "inactive"}, {3, "start"}, {},
};
QvOptionList AgentFileSystemTableControlOptions(AgentFileSystemTableControlRecords, 1, false);

QvOptionList AgentFileSystemTableIncrementOptions(TruthValueRecords, 1, false);
// Eight levels numbered 0 to 7, with 'critical' at 0 and 'debug' at 7. The log control list below
// holds the same pairs in a separate array.
const OptionListRecord SeverityControlTrapControlRecords[] = {
    {0, "critical"}, {1, "warning"}, {2, "information"}, {3, "emergency"}, {4, "alert"},
    {5, "error"}, {6, "notice"}, {7, "debug"}, {},
};
QvOptionList SeverityControlTrapControlOptions(SeverityControlTrapControlRecords, 1, false);

// Same pairs as the trap control array, kept apart so each SeverityControl column has its own
// list.
const OptionListRecord SeverityControlLogControlRecords[] = {
    {0, "critical"}, {1, "warning"}, {2, "information"}, {3, "emergency"}, {4, "alert"},
    {5, "error"}, {6, "notice"}, {7, "debug"}, {},
};
QvOptionList SeverityControlLogControlOptions(SeverityControlLogControlRecords, 1, false);

// Codes 2 to 4. Here 'disabled' is code 2 in a local array rather than coming from a shared
// enabled/disabled array.
const OptionListRecord IpProtocolConfigurationGetIpRecords[] = {
    {2, "disabled"}, {3, "bootp"}, {4, "dhcp"}, {},
};
QvOptionList IpProtocolConfigurationGetIpOptions(IpProtocolConfigurationGetIpRecords, 1, false);

QvOptionList AlarmControlNewRootOptions(DisabledEnabledRecords, 1, false);
QvOptionList AlarmControlTopologyChangeOptions(DisabledEnabledRecords, 1, false);
QvOptionList AlarmControlLinkChangeOptions(DisabledEnabledRecords, 1, false);
// Codes 0 and 1 for the writable ping Control column. The read-only Status column uses a separate
// 0/1 list.
const OptionListRecord PingTestControlRecords[] = {
    {0, "stop"}, {1, "active"}, {},
};
QvOptionList PingTestControlOptions(PingTestControlRecords, 1, false);

const OptionListRecord PingTestStatusRecords[] = {
    {0, "finish"}, {1, "proceeding"}, {},
};
QvOptionList PingTestStatusOptions(PingTestStatusRecords, 1, false);

QvOptionList SystemLogGlobalStateLogControlStateOptions(DisabledEnabledRecords, 1, false);
// Three save methods. LogSaveControl pairs this list with a plain-integer Time Interval column.
const OptionListRecord LogSaveControlMethodRecords[] = {
    {1, "time-interval"}, {2, "on-demand"}, {3, "log-trigger"}, {},
};
QvOptionList LogSaveControlMethodOptions(LogSaveControlMethodRecords, 1, false);

QvOptionList ClearLogOptions(OtherStartRecords, 1, false);
QvOptionList ClearDangerousLogStateOptions(OtherStartRecords, 1, false);
// Options attached to the host table's index column, naming index values 1 to 4.
const OptionListRecord SystemLogHostTableIndexRecords[] = {
    {1, "swSysLogServerIndex-1"}, {2, "swSysLogServerIndex-2"}, {3, "swSysLogServerIndex-3"},
    {4, "swSysLogServerIndex-4"}, {},
};
QvOptionList SystemLogHostTableIndexOptions(SystemLogHostTableIndexRecords, 1, false);

// Facilities local0 to local7, numbered 0 to 7, so each code equals the digit in its label.
const OptionListRecord SystemLogHostTableFacilityRecords[] = {
    {0, "local0"}, {1, "local1"}, {2, "local2"}, {3, "local3"}, {4, "local4"}, {5, "local5"},
    {6, "local6"}, {7, "local7"}, {},
};
QvOptionList SystemLogHostTableFacilityOptions(SystemLogHostTableFacilityRecords, 1, false);

// Uses different numbering from the SeverityControl lists, so the two cannot share an array. For
// example, 6 reads as 'critical' here but as 'notice' in SeverityControl. 'all' at 1 has no
// counterpart there.
const OptionListRecord SystemLogHostTableSeverityRecords[] = {
    {1, "all"}, {2, "warning"}, {3, "informational"}, {4, "emergency"}, {5, "alert"},
    {6, "critical"}, {7, "error"}, {8, "notice"}, {9, "debug"}, {},
};
QvOptionList SystemLogHostTableSeverityOptions(SystemLogHostTableSeverityRecords, 1, false);

QvOptionList SystemLogHostTableStateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SystemLogHostTableRowStatusOptions(RowStatusRecords, 1, false);
// Values of the source interface table's Type index: 1 is trap and 2 is syslog.
const OptionListRecord SourceIpInterfaceTableTypeRecords[] = {
    {1, "trap"}, {2, "syslog"}, {},
};
QvOptionList SourceIpInterfaceTableTypeOptions(SourceIpInterfaceTableTypeRecords, 1, false);

QvOptionList SourceIpInterfaceTableRowStatusOptions(RowStatusRecords, 1, false);
// Four separate action lists, one for each clear object, all built over OtherStartRecords.
QvOptionList ClearAllFdbStateOptions(OtherStartRecords, 1, false);
QvOptionList ClearFdbByPortActionOptions(OtherStartRecords, 1, false);
QvOptionList ClearFdbByVlanActionOptions(OtherStartRecords, 1, false);
QvOptionList ClearAllArpStateOptions(OtherStartRecords, 1, false);

}  // namespace

// Columns .1 to .4 of entries under ...12.1.1.2.1. Unlike every other table in this file, its
// Index column is ACC_READONLY rather than ACC_NOTACCESS.
constexpr DescriptorRecord MibCapabilitiesTable[] = {
    Var("1.3.6.1.4.1.32473.12.1.1.2.1.1", "Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.1.2.1.2", "Description", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.1.2.1.3", "Version", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.1.2.1.4", "Type", SYN_INTEGER, ACC_READONLY, &MibCapabilitiesTableTypeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MibCapabilitiesTable));

// Read-only scalars under ...12.1.1. The skipped suffixes .2, .6, .8, .9 and .10 are the MIB
// capabilities, CPU, port, DRAM and flash utilization subtrees described by other arrays in this
// file.
constexpr DescriptorRecord AgentBasicInformation[] = {
    Var("1.3.6.1.4.1.32473.12.1.1.1", "Protocol Capability", SYN_INTEGER, ACC_READONLY, &AgentBasicInformationProtocolCapabilityOptions),
    Var("1.3.6.1.4.1.32473.12.1.1.3", "Console Status", SYN_INTEGER, ACC_READONLY, &AgentBasicInformationConsoleStatusOptions),
    Var("1.3.6.1.4.1.32473.12.1.1.4", "Device Configuration Status", SYN_INTEGER, ACC_READONLY, &AgentBasicInformationDeviceConfigurationStatusOptions),
    Var("1.3.6.1.4.1.32473.12.1.1.5", "Firmware Download Status", SYN_INTEGER, ACC_READONLY, &AgentBasicInformationFirmwareDownloadStatusOptions),
    Var("1.3.6.1.4.1.32473.12.1.1.7", "Dual Image Status", SYN_INTEGER, ACC_READONLY, &AgentBasicInformationDualImageStatusOptions),
    Var("1.3.6.1.4.1.32473.12.1.1.12", "Serial Number", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(AgentBasicInformation));

// Rows are keyed by a not-accessible Index. TX, RX and Util are read-only integers without option
// lists.
constexpr DescriptorRecord PortUtilizationTable[] = {
    Var("1.3.6.1.4.1.32473.12.1.1.8.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.1.1.8.1.2", "TX", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.1.8.1.3", "RX", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.1.8.1.4", "Util", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(PortUtilizationTable));

// The DRAM table and the flash table have the same shape: a not-accessible Unit ID followed by
// total, used and utilization integers, at ...12.1.1.9 and ...12.1.1.10.
constexpr DescriptorRecord DramUtilizationTable[] = {
    Var("1.3.6.1.4.1.32473.12.1.1.9.1.1", "Unit ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.1.1.9.1.2", "Total DRAM", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.1.9.1.3", "Used DRAM", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.1.9.1.4", "Utilization", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(DramUtilizationTable));

constexpr DescriptorRecord FlashUtilizationTable[] = {
    Var("1.3.6.1.4.1.32473.12.1.1.10.1.1", "Unit ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.1.1.10.1.2", "Total FLASH", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.1.10.1.3", "Used FLASH", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.1.10.1.4", "Utilization", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(FlashUtilizationTable));

// Settings at ...12.1.2.12.2.1 to .3. The interface table at ...12.1.2.12.2.4 and ClearAllArp at
// ...12.1.2.12.1 sit in the same ...12.1.2.12 arc.
constexpr DescriptorRecord GratuitousArpSettings[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.12.2.1", "Send On IPIF Status Up State", SYN_INTEGER, ACC_READWRITE, &GratuitousArpSettingsSendOnIpifStatusUpStateOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.12.2.2", "Send On Duplicate IP Detected State", SYN_INTEGER, ACC_READWRITE, &GratuitousArpSettingsSendOnDuplicateIpDetectedStateOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.12.2.3", "Learning State", SYN_INTEGER, ACC_READWRITE, &GratuitousArpSettingsLearningStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(GratuitousArpSettings));

// Keyed by a SYN_DISPLAYSTR interface name, the only string index column in this file. The send
// interval is a plain writable integer.
constexpr DescriptorRecord GratuitousArpInterfaceTable[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.12.2.4.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.1.2.12.2.4.1.2", "Periodical Send Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.12.2.4.1.3", "Trap State", SYN_INTEGER, ACC_READWRITE, &GratuitousArpInterfaceTableTrapStateOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.12.2.4.1.4", "Log State", SYN_INTEGER, ACC_READWRITE, &GratuitousArpInterfaceTableLogStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(GratuitousArpInterfaceTable));

// Row status is column .3, between IP address (.2) and subnet mask (.4), so column order does not
// follow the order of fields in a host entry.
constexpr DescriptorRecord TrustedHostTable[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.10.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.1.2.10.1.1.2", "IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.10.1.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &TrustedHostTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.10.1.1.4", "Subnet Mask", SYN_IPADDRESS, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(TrustedHostTable));

// One writable action scalar at ...12.1.2.10.2, beside the trusted host table at ...12.1.2.10.1.
constexpr DescriptorRecord DeleteAllTrustedHosts[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.10.2", "Delete State", SYN_INTEGER, ACC_READWRITE, &DeleteAllTrustedHostsDeleteStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DeleteAllTrustedHosts));

constexpr DescriptorRecord AgentBasicConfiguration[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.3", "System Reset State", SYN_INTEGER, ACC_READWRITE, &AgentBasicConfigurationSystemResetStateOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.4", "Rs232 Port Configuration", SYN_INTEGER, ACC_READONLY, &AgentBasicConfigurationRs232PortConfigurationOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.26", "Command Logging State", SYN_INTEGER, ACC_READWRITE, &AgentBasicConfigurationCommandLoggingStateOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.27", "Broadcast Ping Reply State", SYN_INTEGER, ACC_READWRITE, &AgentBasicConfigurationBroadcastPingReplyStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(AgentBasicConfiguration));

// Starts at .18.2. Suffix .18.1 is AgentFileSystemTable's subtree and .18.5 is the supported
// configuration files table.
constexpr DescriptorRecord ConfigurationSaveControl[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.18.2", "Driver ID", SYN_INTEGER, ACC_READWRITE, &ConfigurationSaveControlDriverIdOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.18.3", "File Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.18.4", "Save Configuration", SYN_INTEGER, ACC_READWRITE, &ConfigurationSaveControlSaveConfigurationOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ConfigurationSaveControl));

// Columns .1 to .12 and then .16; .13 to .15 are not described. Unit ID is SYN_OCTETSTR here,
// while every other column named Unit ID in this file is SYN_INTEGER.
constexpr DescriptorRecord AgentFileTable[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.2", "Description", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.3", "File Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.4", "File Transfer Type", SYN_INTEGER, ACC_READWRITE, &AgentFileTableFileTransferTypeOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.5", "File", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.6", "File Locate ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.7", "File Load Type", SYN_INTEGER, ACC_READWRITE, &AgentFileTableFileLoadTypeOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.8", "File Control", SYN_INTEGER, ACC_READWRITE, &AgentFileTableFileControlOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.9", "File Increment", SYN_INTEGER, ACC_READWRITE, &AgentFileTableFileIncrementOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.10", "Multiple Image Control ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.11", "Unit ID", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.12", "File IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.1.1.16", "Domain Name", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(AgentFileTable));

// Keyed by a not-accessible integer Unit ID. The boot image and configuration names are writable
// strings.
constexpr DescriptorRecord SupportedConfigurationFilesTable[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.18.5.1.1", "Unit ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.1.2.18.5.1.2", "Driver ID", SYN_INTEGER, ACC_READWRITE, &SupportedConfigurationFilesTableDriverIdOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.18.5.1.3", "Boot Image", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.18.5.1.4", "Boot Configuration", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.18.5.1.5", "Active Configuration", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(SupportedConfigurationFilesTable));

// Column .11 is skipped. Like AgentFileTable, it carries IPv4 and IPv6 server addresses and a
// domain name, and its Control Unit ID is SYN_OCTETSTR.
constexpr DescriptorRecord AgentFileSystemTable[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.2", "Description", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.3", "Server Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.4", "Server IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.5", "Server File Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.6", "Device Driver ID", SYN_INTEGER, ACC_READWRITE, &AgentFileSystemTableDeviceDriverIdOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.7", "Device File Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.8", "Load Type", SYN_INTEGER, ACC_READWRITE, &AgentFileSystemTableLoadTypeOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.9", "Control Unit ID", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.10", "Boot Up Image", SYN_INTEGER, ACC_READWRITE, &AgentFileSystemTableBootUpImageOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.12", "Control", SYN_INTEGER, ACC_READWRITE, &AgentFileSystemTableControlOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.13", "Interface Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.14", "Increment", SYN_INTEGER, ACC_READWRITE, &AgentFileSystemTableIncrementOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.18.1.1.15", "Domain Name", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(AgentFileSystemTable));

// Trap control and log control each point to their own list, although both lists hold the same
// eight codes.
constexpr DescriptorRecord SeverityControl[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.9.1", "Trap Control", SYN_INTEGER, ACC_READWRITE, &SeverityControlTrapControlOptions),
    Var("1.3.6.1.4.1.32473.12.1.2.9.2", "Log Control", SYN_INTEGER, ACC_READWRITE, &SeverityControlLogControlOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SeverityControl));

// Suffix .1 is a read-only count and .3 is writable; .2 is not described.
constexpr DescriptorRecord IpProtocolConfiguration[] = {
    Var("1.3.6.1.4.1.32473.12.1.3.1", "Number Of Interface", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.3.3", "Get IP", SYN_INTEGER, ACC_READWRITE, &IpProtocolConfigurationGetIpOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpProtocolConfiguration));

// Three read-only CPU utilization integers, one per averaging window.
constexpr DescriptorRecord CpuUtilization[] = {
    Var("1.3.6.1.4.1.32473.12.1.1.6.1", "Utilization In 5 seconds", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.1.6.2", "Utilization In 1 minute", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.1.6.3", "Utilization In 5 minutes", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(CpuUtilization));

// Scalars .1, .2, .4 and .5 in the family arc ...8.2.1.1. Suffix .3 is DeviceModuleTable's
// subtree.
constexpr DescriptorRecord DeviceInformation[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.1.1", "Total Number Of Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.1.2", "Number Of Port In Use", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.1.4", "Boot Prom Version", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.1.5", "Firmware Version", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(DeviceInformation));

// Each row starts with two not-accessible columns, Unit ID and Module ID, followed by four
// read-only strings.
constexpr DescriptorRecord DeviceModuleTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.1.3.1.1", "Unit ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.1.3.1.2", "Module ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.1.3.1.3", "Module Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.1.3.1.4", "Reversion", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.1.3.1.5", "Serial", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.1.3.1.6", "Description", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(DeviceModuleTable));

// Sits in the family arc at ...8.2.1.3. Each toggle points to its own list built over
// DisabledEnabledRecords.
constexpr DescriptorRecord AlarmControl[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.3.1", "New Root", SYN_INTEGER, ACC_READWRITE, &AlarmControlNewRootOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.3.2", "Topology Change", SYN_INTEGER, ACC_READWRITE, &AlarmControlTopologyChangeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.3.3", "Link Change", SYN_INTEGER, ACC_READWRITE, &AlarmControlLinkChangeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(AlarmControl));

// The target address, repetition and control are writable. Status and the success and fail counts
// are read-only, and status uses its own 0-based list.
constexpr DescriptorRecord PingTest[] = {
    Var("1.3.6.1.4.1.32473.12.1.4.1", "IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.4.2", "Repetition", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.1.4.3", "Control", SYN_INTEGER, ACC_READWRITE, &PingTestControlOptions),
    Var("1.3.6.1.4.1.32473.12.1.4.4", "Status", SYN_INTEGER, ACC_READONLY, &PingTestStatusOptions),
    Var("1.3.6.1.4.1.32473.12.1.4.5", "Success Count", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.1.4.6", "Fail Count", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(PingTest));

// Log objects sit under the ...12.12 arc: .1 is this global state, .2 the host table, .3 save
// control and .4 the clear actions.
constexpr DescriptorRecord SystemLogGlobalState[] = {
    Var("1.3.6.1.4.1.32473.12.12.1", "Log Control State", SYN_INTEGER, ACC_READWRITE, &SystemLogGlobalStateLogControlStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SystemLogGlobalState));

constexpr DescriptorRecord LogSaveControl[] = {
    Var("1.3.6.1.4.1.32473.12.12.3.1", "Method", SYN_INTEGER, ACC_READWRITE, &LogSaveControlMethodOptions),
    Var("1.3.6.1.4.1.32473.12.12.3.2", "Time Interval", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(LogSaveControl));

constexpr DescriptorRecord ClearLog[] = {
    Var("1.3.6.1.4.1.32473.12.12.4.1", "Clear Log", SYN_INTEGER, ACC_READWRITE, &ClearLogOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ClearLog));

// Two writable scalars under ...12.12.4.2: a Unit ID integer without options and a State action
// over OtherStartRecords.
constexpr DescriptorRecord ClearDangerousLog[] = {
    Var("1.3.6.1.4.1.32473.12.12.4.2.1", "Unit ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.12.4.2.2", "State", SYN_INTEGER, ACC_READWRITE, &ClearDangerousLogStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ClearDangerousLog));

// The index column carries the four-value index list, and row status comes last at .7.
constexpr DescriptorRecord SystemLogHostTable[] = {
    Var("1.3.6.1.4.1.32473.12.12.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS, &SystemLogHostTableIndexOptions),
    Var("1.3.6.1.4.1.32473.12.12.2.1.2", "IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.12.2.1.3", "Facility", SYN_INTEGER, ACC_READWRITE, &SystemLogHostTableFacilityOptions),
    Var("1.3.6.1.4.1.32473.12.12.2.1.4", "Severity", SYN_INTEGER, ACC_READWRITE, &SystemLogHostTableSeverityOptions),
    Var("1.3.6.1.4.1.32473.12.12.2.1.5", "UDP Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.12.2.1.6", "State", SYN_INTEGER, ACC_READWRITE, &SystemLogHostTableStateOptions),
    Var("1.3.6.1.4.1.32473.12.12.2.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &SystemLogHostTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SystemLogHostTable));

// The index column Type carries options, and row status at .2 comes before the name and address
// columns.
constexpr DescriptorRecord SourceIpInterfaceTable[] = {
    Var("1.3.6.1.4.1.32473.12.81.3.1.1.1", "Type", SYN_INTEGER, ACC_NOTACCESS, &SourceIpInterfaceTableTypeOptions),
    Var("1.3.6.1.4.1.32473.12.81.3.1.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &SourceIpInterfaceTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.81.3.1.1.3", "Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.81.3.1.1.4", "IPv4 Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.81.3.1.1.5", "IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(SourceIpInterfaceTable));

// FDB clearing sits under ...12.1.2.11: .1 is this clear-all scalar, and .2 and .3 are tables
// keyed by port index and VLAN ID.
constexpr DescriptorRecord ClearAllFdb[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.11.1", "State", SYN_INTEGER, ACC_READWRITE, &ClearAllFdbStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ClearAllFdb));

// Each row pairs a not-accessible port index with a writable action.
constexpr DescriptorRecord ClearFdbByPort[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.11.2.1.1", "Port Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.1.2.11.2.1.2", "Action", SYN_INTEGER, ACC_READWRITE, &ClearFdbByPortActionOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ClearFdbByPort));

// Each row pairs a not-accessible VLAN ID with a writable action.
constexpr DescriptorRecord ClearFdbByVlan[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.11.3.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.1.2.11.3.1.2", "Action", SYN_INTEGER, ACC_READWRITE, &ClearFdbByVlanActionOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ClearFdbByVlan));

// A single writable action at ...12.1.2.12.1, in the same arc as the gratuitous ARP settings.
constexpr DescriptorRecord ClearAllArp[] = {
    Var("1.3.6.1.4.1.32473.12.1.2.12.1", "State", SYN_INTEGER, ACC_READWRITE, &ClearAllArpStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ClearAllArp));
