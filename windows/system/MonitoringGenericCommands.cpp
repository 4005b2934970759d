/*
 * Builds the one command table for the monitoring menus, pairing each menu item name and its click
 * handler name with what the click opens. GenericCommand entries open a generic window over one
 * MIB group, set up through designated initializers. BrowserCommand entries open a MIB browser
 * page by its path, and EmptyCommand entries do nothing when clicked. The table lives in a
 * function-local static, so it is built on the first call and every later call returns the same
 * vector. Only the RMON global settings entry hooks its window's close, to bring the RMON menus up
 * to date.
 */
#include "windows/system/MonitoringGenericCommands.h"

#include "mib/Oid_filesystem.h"
#include "mib/Oid_model.h"
#include "mib/Oid_mpd.h"
#include "mib/Oid_pingtrace.h"
#include "mib/Oid_probe.h"
#include "mib/Oid_sflow.h"
#include "mib/Oid_singleip.h"
#include "mib/Oid_snmpengine.h"
#include "mib/Oid_snmptarget.h"
#include "mib/Oid_stacking.h"
#include "mib/Oid_usm.h"
#include "mib/Oid_vacm.h"
#include "shell/AppContext.h"

namespace {

// These are the row-status values a table window writes to make a row and to remove it. Every
// entry here that names an add or delete column pairs it with these two texts. Each such entry
// also names the same column for adding and for deleting.
constexpr const char* kCreate = "createAndGo";
constexpr const char* kDestroy = "destroy";

// The RMON global settings window has released its requests when it closes;
// the RMON menu items then follow the state the user may just have written.
void RmonSettingsClose()
{
    // UpdateRmonMenus is an optional hook on the application context. When nothing has set it,
    // closing the settings window leaves the menus as they are.
    if (App.UpdateRmonMenus) App.UpdateRmonMenus();
}

}  // namespace

// clang-format off
const std::vector<MenuCommand>& MonitoringGenericCommands()
{
    // Every entry that sets keyCount also sets GenericShape::Table, though the probe net
    // configuration entry sets the shape without a key count. Only table-shaped entries that name
    // addVar and delVar offer making and removing rows. The masked, mayStayEmpty and formats
    // options give column numbers within the entry's own group. hiddenButtons and clearDoubleClick
    // appear on the member switch entry alone, and switchToV2c appears only on the IfX entry. Two
    // entries share the title "Target Address Table: " while reading different tables, so the
    // title alone does not tell their windows apart.
    static const std::vector<MenuCommand> table = {
        // ---- "RMON" ----
        GenericCommand("RMONSetting1", "RMONSetting1Click",
            {.title = "RMON Global Settings: ", .table = RmonGlobalState, .afterClose = RmonSettingsClose}),
        BrowserCommand("Statistics1", "Statistics1Click", "/TRmon_Statistics"),
        BrowserCommand("History1", "History1Click", "/TRmon_History"),
        BrowserCommand("AlarmEvent1", "AlarmEvent1Click", "/TRmon_AlarmEvent"),
        GenericCommand("NetConfiguration1", "NetConfiguration1Click",
            {.title = "RMON Probe Net Configuration Table: ", .table = ProbeNetConfigurationTable,
             .itemType = MVT_FMV, .shape = GenericShape::Table}),
        GenericCommand("NetDefaultGateway1", "NetDefaultGateway1Click",
            {.title = "RMON Probe Net Default Gateway Settings: ", .table = ProbeDefaultGateway}),

        // ---- "SNMP v3" (the menu is enabled under SNMPv3 only) ----
        GenericCommand("snmpEngine1", "snmpEngine1Click",
            {.title = "SNMP Engine: ", .table = SnmpEngine, .editWidthGrowth = 30}),
        GenericCommand("MessageProcessingandDispatching1", "MessageProcessingandDispatching1Click",
            {.title = "Message Processing And Dispatching: ", .table = SnmpMessageProcessingStatistics}),
        GenericCommand("GeneralInformation1", "GeneralInformation1Click",
            {.title = "General Information: ", .table = SnmpTargetGeneralInformation}),
        GenericCommand("CommunityTargetAddressTable", "CommunityTargetAddressTableClick",
            {.title = "Target Address Table: ", .table = SnmpTargetAddressTable, .itemType = MVT_UMV, .keyCount = 1,
             .shape = GenericShape::Table, .addVar = 8, .addText = kCreate, .delVar = 8, .delText = kDestroy,
             .formats = {{4, "%i{n0x255l3}"}}}),
        GenericCommand("TargetParameters1", "TargetParameters1Click",
            {.title = "Target Parameters: ", .table = SnmpTargetParametersTable, .itemType = MVT_UMV, .keyCount = 1,
             .shape = GenericShape::Table, .addVar = 6, .addText = kCreate, .delVar = 6, .delText = kDestroy}),
        GenericCommand("Statistics2", "Statistics2Click", {.title = "Statistics: ", .table = UsmStatistics}),
        // The four key-change columns are keys: shown masked, read and
        // written unchanged.
        GenericCommand("UserTable1", "UserTable1Click",
            {.title = "User Table: ", .table = UsmUserTable, .itemType = MVT_UMV, .keyCount = 2,
             .shape = GenericShape::Table, .addVar = 12, .addText = kCreate, .delVar = 12, .delText = kDestroy,
             .masked = {5, 6, 8, 9}}),
        GenericCommand("SecurityTable1", "SecurityTable1Click",
            {.title = "Security Group Table: ", .table = VacmSecurityGroupTable, .itemType = MVT_UMV, .keyCount = 2,
             .shape = GenericShape::Table, .addVar = 4, .addText = kCreate, .delVar = 4, .delText = kDestroy}),
        GenericCommand("AccessTable1", "AccessTable1Click",
            {.title = "Access Table: ", .table = VacmAccessTable, .itemType = MVT_UMV, .keyCount = 4,
             .shape = GenericShape::Table, .addVar = 9, .addText = kCreate, .delVar = 9, .delText = kDestroy}),
        GenericCommand("ViewTable1", "ViewTable1Click",
            {.title = "View MIB Tree Family Table: ", .table = VacmViewTreeFamilyTable, .itemType = MVT_UMV,
             .keyCount = 2, .shape = GenericShape::Table, .addVar = 5, .addText = kCreate, .delVar = 5,
             .delText = kDestroy}),
        GenericCommand("NotifyTable1", "NotifyTable1Click",
            {.title = "Notify Table: ", .table = SnmpNotifyTable, .itemType = MVT_UMV, .keyCount = 1,
             .shape = GenericShape::Table, .addVar = 4, .addText = kCreate, .delVar = 4, .delText = kDestroy}),
        GenericCommand("NotifyFilterProfileTale1", "NotifyFilterProfileTale1Click",
            {.title = "Notify Filter Profile Table: ", .table = SnmpNotifyFilterProfileTable, .itemType = MVT_UMV,
             .keyCount = 1, .shape = GenericShape::Table, .addVar = 3, .addText = kCreate, .delVar = 3,
             .delText = kDestroy, .height = Scaled(450)}),
        GenericCommand("NotifyFilterEntryTable1", "NotifyFilterEntryTable1Click",
            {.title = "Notify Filter Table: ", .table = SnmpNotifyFilterTable, .itemType = MVT_UMV, .keyCount = 2,
             .shape = GenericShape::Table, .addVar = 5, .addText = kCreate, .delVar = 5, .delText = kDestroy}),
        // "Name" is the community string itself: masked like a password.
        GenericCommand("CommunityStringTable1", "CommunityStringTable1Click",
            {.title = "SNMP Community Table: ", .table = SnmpCommunityTable, .itemType = MVT_UMV, .keyCount = 1,
             .shape = GenericShape::Table, .addVar = 7, .addText = kCreate, .delVar = 7, .delText = kDestroy,
             .masked = {1}}),
        GenericCommand("TargetAddressTable1", "TargetAddressTable1Click",
            {.title = "Target Address Table: ", .table = SnmpCommunityTargetAddressTable, .itemType = MVT_UMV,
             .keyCount = 1, .shape = GenericShape::Table}),

        // ---- "Configuration" > "Device Management" ----
        BrowserCommand("Information3", "Information3Click", "/TMIB_Info"),
        GenericCommand("DeviceInformation1", "DeviceInformation1Click",
            {.title = "Device Information: ", .table = DeviceInformation}),
        GenericCommand("AlarmControl1", "AlarmControl1Click", {.title = "Alarm Control: ", .table = AlarmControl}),
        GenericCommand("DevicemoduleInformation1", "DevicemoduleInformation1Click",
            {.title = "Device Module Information: ", .table = DeviceModuleTable, .itemType = MVT_FMV, .keyCount = 2,
             .shape = GenericShape::Table, .height = Scaled(450)}),

        // ---- "Configuration" > "Equipment Management" ----
        GenericCommand("UnitTable1", "UnitTable1Click",
            {.title = "Unit Table: ", .table = UnitTable, .itemType = MVT_FMV, .keyCount = 1,
             .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("PowerTable1", "PowerTable1Click",
            {.title = "Power Table: ", .table = PowerTable, .itemType = MVT_FMV, .keyCount = 1,
             .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("FanTable1", "FanTable1Click",
            {.title = "Fan Table: ", .table = FanTable, .itemType = MVT_FMV, .keyCount = 2,
             .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("Unitinformation1", "Unitinformation1Click",
            {.title = "Unit Information: ", .table = UnitInformation}),

        // ---- "Configuration" > "Agent Management" ----
        GenericCommand("BasicInfo1", "BasicInfo1Click",
            {.title = "Basic Information: ", .table = AgentBasicInformation}),
        GenericCommand("MibCapabilities1", "MibCapabilities1Click",
            {.title = "MIB Capabilities: ", .table = MibCapabilitiesTable, .itemType = MVT_FMV, .keyCount = 1,
             .shape = GenericShape::Table, .width = GrownBy(100), .height = Scaled(450)}),
        GenericCommand("BasicConfigure1", "BasicConfigure1Click",
            {.title = "Basic Configuration: ", .table = AgentBasicConfiguration}),
        GenericCommand("AgentSuportedUpdateFiles1", "AgentSuportedUpdateFiles1Click",
            {.title = "Agent File Table: ", .table = AgentFileTable, .itemType = MVT_UMV, .keyCount = 1,
             .shape = GenericShape::Table, .mayStayEmpty = {12}}),
        GenericCommand("CpuUtilization1", "CpuUtilization1Click",
            {.title = "CPU Utilization Table: ", .table = CpuUtilization}),
        GenericCommand("PortUlitization1", "PortUlitization1Click",
            {.title = "Port Utilization Table: ", .table = PortUtilizationTable, .itemType = MVT_FMV, .keyCount = 1,
             .shape = GenericShape::Table, .height = Fixed(450)}),
        GenericCommand("DRAMUili1", "DRAMUili1Click",
            {.title = "DRAM Utilization Table: ", .table = DramUtilizationTable, .itemType = MVT_FMV, .keyCount = 1,
             .shape = GenericShape::Table, .height = Fixed(300)}),
        GenericCommand("FLASHUtilization1", "FLASHUtilization1Click",
            {.title = "Flash Utilization Table: ", .table = FlashUtilizationTable, .itemType = MVT_FMV, .keyCount = 1,
             .shape = GenericShape::Table, .height = Fixed(300)}),
        GenericCommand("IPProtoConfigure1", "IPProtoConfigure1Click",
            {.title = "IP Protocol Configuration: ", .table = IpProtocolConfiguration}),
        // Multiple image and configuration management: the items do nothing.
        EmptyCommand("GeneralInformation3", "GeneralInformation3Click"),
        EmptyCommand("MultipleImageControl1", "MultipleImageControl1Click"),
        EmptyCommand("GeneralInformation2", "GeneralInformation2Click"),
        EmptyCommand("MultipleConfigInformation1", "MultipleConfigInformation1Click"),
        EmptyCommand("MultipleConfigControl1", "MultipleConfigControl1Click"),
        GenericCommand("SeverityControlManagement1", "SeverityControlManagement1Click",
            {.title = "Severity Control Management: ", .table = SeverityControl}),
        GenericCommand("AgentSupportedConfigFiles1", "AgentSupportedConfigFiles1Click",
            {.title = "Agent Files System Supported Configuration Files: ", .table = SupportedConfigurationFilesTable,
             .itemType = MVT_UMV, .keyCount = 1, .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("AgnetFileSytemSaveControl1", "AgnetFileSytemSaveControl1Click",
            {.title = "Agent Files System Save Control: ", .table = ConfigurationSaveControl, .timeout = 500}),
        GenericCommand("AgentFileSysstemTable1", "AgentFileSysstemTable1Click",
            {.title = "Agent File System Table: ", .table = AgentFileSystemTable, .itemType = MVT_UMV, .keyCount = 1,
             .shape = GenericShape::Table, .mayStayEmpty = {13}}),
        GenericCommand("MaxConcurrentRequests3", "MaxConcurrentRequests3Click",
            {.title = "Ping Max Concurrent Requests: ", .table = PingMaxConcurrentRequests}),
        GenericCommand("PingControlTable2", "PingControlTable2Click",
            {.title = "Ping Control Table: ", .table = PingControlTable, .itemType = MVT_UMV, .keyCount = 2,
             .shape = GenericShape::Table, .addVar = 22, .addText = kCreate, .delVar = 22, .delText = kDestroy}),
        GenericCommand("PingResultsTable2", "PingResultsTable2Click",
            {.title = "Ping Results Table: ", .table = PingResultsTable, .itemType = MVT_UMV, .keyCount = 2,
             .shape = GenericShape::Table}),
        GenericCommand("MaxConcurrentRequests4", "MaxConcurrentRequests4Click",
            {.title = "Trace Route Max Concurrent Requests: ", .table = TraceRouteMaxConcurrentRequests}),
        GenericCommand("ControlTable1", "ControlTable1Click",
            {.title = "Trace Route Control Table: ", .table = TraceRouteControlTable, .itemType = MVT_UMV,
             .keyCount = 2, .shape = GenericShape::Table, .addVar = 26, .addText = kCreate, .delVar = 26,
             .delText = kDestroy}),
        GenericCommand("ResultsTable2", "ResultsTable2Click",
            {.title = "Trace Route Results Table: ", .table = TraceRouteResultsTable, .itemType = MVT_UMV,
             .keyCount = 2, .shape = GenericShape::Table}),
        GenericCommand("HopsTable1", "HopsTable1Click",
            {.title = "Trace Route Hops Table: ", .table = TraceRouteHopsTable, .itemType = MVT_UMV, .keyCount = 3,
             .shape = GenericShape::Table}),
        GenericCommand("ARPManagementInfomation1", "ARPManagementInfomation1Click",
            {.title = "Gratuitous ARP Management Information: ", .table = GratuitousArpSettings}),
        GenericCommand("ARPTable2", "ARPTable2Click",
            {.title = "Gratuitous ARP Management Table: ", .table = GratuitousArpInterfaceTable, .itemType = MVT_UMV,
             .keyCount = 1, .shape = GenericShape::Table}),
        GenericCommand("ARPClearAllState1", "ARPClearAllState1Click",
            {.title = "Clear All ARP State: ", .table = ClearAllArp}),
        GenericCommand("FDBClearAllState1", "FDBClearAllState1Click",
            {.title = "Clear All FDB: ", .table = ClearAllFdb}),
        GenericCommand("ClearFDBByPort1", "ClearFDBByPort1Click",
            {.title = "Clear FDB By Port: ", .table = ClearFdbByPort, .itemType = MVT_UMV, .keyCount = 1,
             .shape = GenericShape::Table}),
        GenericCommand("ClearFDBByVLAN1", "ClearFDBByVLAN1Click",
            {.title = "Clear FDB By VLAN ID: ", .table = ClearFdbByVlan, .itemType = MVT_UMV, .keyCount = 1,
             .shape = GenericShape::Table}),

        // ---- "Configuration" > "Source IP Interface Settings" ----
        GenericCommand("SourceIPIF1", "SourceIPIF1Click",
            {.title = "Source IP Interface Settings: ", .table = SourceIpInterfaceTable, .itemType = MVT_UMV,
             .keyCount = 1, .shape = GenericShape::Table, .addVar = 1, .addText = kCreate, .delVar = 1,
             .delText = kDestroy}),

        // ---- "Single IP" ----
        GenericCommand("SingleIPControl1", "SingleIPControl1Click",
            {.title = "Single IP Global Settings: ", .table = SingleIpGlobalSettings,
             .formats = {{2, "%i{n100x255l3}"}, {3, "%i{n30x90l2}"}}}),
        GenericCommand("MyInformation1", "MyInformation1Click",
            {.title = "Single IP Information: ", .table = SingleIpInformation}),
        // Members are added and removed, never changed in place: no Edit.
        GenericCommand("MemberSwitch1", "MemberSwitch1Click",
            {.title = "Single IP Member Switch: ", .table = SingleIpMemberSwitchTable, .itemType = MVT_UMV,
             .keyCount = 1, .shape = GenericShape::Table, .addVar = 9, .addText = kCreate, .delVar = 9,
             .delText = kDestroy, .formats = {{8, "%s{l16}"}}, .masked = {8}, .hiddenButtons = gbEdit,
             .clearDoubleClick = true}),
        GenericCommand("CandidateSwitch1", "CandidateSwitch1Click",
            {.title = "Single IP Candidate Switch: ", .table = SingleIpCandidateSwitchTable, .itemType = MVT_FMV,
             .keyCount = 1, .shape = GenericShape::Table}),
        GenericCommand("GroupInformation1", "GroupInformation1Click",
            {.title = "Single IP Group Information: ", .table = SingleIpGroupInformationTable, .itemType = MVT_FMV,
             .keyCount = 1, .shape = GenericShape::Table}),
        GenericCommand("NeighborSwitch1", "NeighborSwitch1Click",
            {.title = "Single IP Neighbor Switch: ", .table = SingleIpNeighborSwitchTable, .itemType = MVT_FMV,
             .keyCount = 2, .shape = GenericShape::Table}),
        GenericCommand("MSTrapMessage1", "MSTrapMessage1Click",
            {.title = "MS Trap Message: ", .table = SingleIpTrapSetting}),

        // ---- "sFlow" ----
        GenericCommand("GeneralInformation4", "GeneralInformation4Click",
            {.title = "sFlow General Information: ", .table = SFlowGeneralInformation}),
        GenericCommand("SFLOWReceiver1", "SFLOWReceiver1Click",
            {.title = "sFlow Receiver: ", .table = SFlowReceiverTable, .itemType = MVT_UMV, .keyCount = 2,
             .shape = GenericShape::Table, .addVar = 6, .addText = kCreate, .delVar = 6, .delText = kDestroy}),
        GenericCommand("SFLOWSampler1", "SFLOWSampler1Click",
            {.title = "sFlow Flow Sampler: ", .table = SFlowFlowSamplerTable, .itemType = MVT_UMV, .keyCount = 2,
             .shape = GenericShape::Table, .addVar = 4, .addText = kCreate, .delVar = 4, .delText = kDestroy}),
        GenericCommand("CounterPoller1", "CounterPoller1Click",
            {.title = "sFlow Counter Poller: ", .table = SFlowCounterPollerTable, .itemType = MVT_UMV, .keyCount = 2,
             .shape = GenericShape::Table, .addVar = 3, .addText = kCreate, .delVar = 3, .delText = kDestroy}),

        // ---- "Configuration" > "File System" ----
        GenericCommand("MediaInformation1", "MediaInformation1Click",
            {.title = "File System Drive Information: ", .table = DriveInformationTable, .itemType = MVT_FMV,
             .keyCount = 1, .shape = GenericShape::Table}),
        GenericCommand("DriveChangeControl1", "DriveChangeControl1Click",
            {.title = "File System Drive Change Control: ", .table = DriveChangeControl}),
        GenericCommand("DriveInfoStack1", "DriveInfoStack1Click",
            {.title = "File System Drive Information Stack: ", .table = StackDriveInformationTable,
             .itemType = MVT_FMV, .keyCount = 2, .shape = GenericShape::Table, .width = GrownBy(100),
             .height = Scaled(450)}),
        GenericCommand("DirectoryInformation1", "DirectoryInformation1Click",
            {.title = "File System Directory Information: ", .table = DirectoryInformationTable, .itemType = MVT_FMV,
             .keyCount = 1, .shape = GenericShape::Table}),
        GenericCommand("FileRename1", "FileRename1Click",
            {.title = "File System File Rename: ", .table = FileRename}),
        GenericCommand("FileDelete1", "FileDelete1Click",
            {.title = "File System Delete File: ", .table = FileDelete, .timeout = 700}),
        GenericCommand("FSCopyControl1", "FSCopyControl1Click",
            {.title = "File System Copy Control: ", .table = FileCopyControl, .timeout = 500}),

        // ---- "Configuration" > "RCP" ----
        GenericCommand("FileTable1", "FileTable1Click",
            {.title = "RCP File Table: ", .table = RcpFileTable, .itemType = MVT_UMV, .keyCount = 1,
             .shape = GenericShape::Table, .mayStayEmpty = {3, 5}, .timeout = 1000}),
        GenericCommand("FileSystemTable1", "FileSystemTable1Click",
            {.title = "RCP File System Table: ", .table = RcpFileSystemTable, .itemType = MVT_UMV, .keyCount = 1,
             .shape = GenericShape::Table, .mayStayEmpty = {3, 5}, .timeout = 1000}),
        GenericCommand("ServerConfigurationTable1", "ServerConfigurationTable1Click",
            {.title = "RCP Server Configuration Table: ", .table = RcpServerTable, .itemType = MVT_FMV, .keyCount = 1,
             .shape = GenericShape::Table, .mayStayEmpty = {3, 2}, .timeout = 600}),

        // ---- "Configuration" > "IF-MIB", "MIB II", "EtherLike-MIB" ----
        BrowserCommand("GeneralTable1", "GeneralTable1Click", "/TIFMib_LastChangeTable"),
        // Read with SNMPv2c when the session speaks SNMPv1: its columns are
        // 64-bit counters.
        GenericCommand("IFXTable1", "IFXTable1Click",
            {.title = "IfX Table: ", .table = IfXTable, .itemType = MVT_UMV, .keyCount = 1,
             .shape = GenericShape::Table, .height = Fixed(450), .switchToV2c = true}),
        BrowserCommand("IfTable1", "IfTable1Click", "/TMIB_IFTable"),
        BrowserCommand("IFCounter1", "IFCounter1Click", "/TMIB_IFCounters"),
        BrowserCommand("IPTable1", "IPTable1Click", "/TMIB_IPTable"),
        BrowserCommand("IPCounters1", "IPCounters1Click", "/TMIB_IPCounters"),
        BrowserCommand("IPRouting1", "IPRouting1Click", "/TMIB_IPRouting"),
        BrowserCommand("IPAddressTable1", "IPAddressTable1Click", "/TMIB_IPAddress"),
        BrowserCommand("ICMPCounters1", "ICMPCounters1Click", "/TMIB_ICMPCounters"),
        BrowserCommand("UDPCounters1", "UDPCounters1Click", "/TMIB_UDPCounters"),
        GenericCommand("SNMPCounters1", "SNMPCounters1Click", {.title = "SNMP Counters: ", .table = SnmpCounters}),
        BrowserCommand("ARPTable1", "ARPTable1Click", "/TMIB_ARP"),
        GenericCommand("dot3Statistics1", "dot3Statistics1Click",
            {.title = "Dot3 Statistics Table: ", .table = Dot3StatisticsTable, .itemType = MVT_FMV, .keyCount = 1,
             .shape = GenericShape::Table}),
    };
    // A reference to the static is returned, so it stays valid for the rest of the program and all
    // callers share the one vector unless they copy it.
    return table;
}
// clang-format on
