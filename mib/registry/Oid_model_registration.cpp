// Tables of Oid_model by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_model.h"

// Adds the largest group of entries, spanning ports, QoS, spanning tree, VLAN, IGMP snooping, DHCP
// filters, agent management and system log, one Add call per table; a few calls pass two window
// entries instead of one.
void RegisterOidModel(CatalogueRegistry& registry)
{
    // Every call below passes this same pointer, so all entries from this function carry the one
    // tag Oid_model.
    const char* const file = "Oid_model";
    // The braced list holds two entries here, so this table is registered with two windows, the
    // main window at start-up and TMSTPPortStateForm, both with SVT_SV and 0; free descriptions
    // such as the first go in the same field as menu paths and form classes.
    registry.Add("STP Version", file, StpVersion,
                 {{SVT_SV, 0, "the main window at start-up"}, {SVT_SV, 0, "TMSTPPortStateForm"}});
    // RMON global state also lists two entries and repeats the start-up main window text used for
    // STP Version above; each call has its own literal, so renaming that text means editing both.
    registry.Add("RMON Global State", file, RmonGlobalState,
                 {{SVT_SV, 0, "the main window at start-up"}, {SVT_SV, 0, "menu RMON > Global Settings"}});
    registry.Add("Port Information Table", file, PortInformationTable,
                 {{MVT_FMV, 2, "menu Layer 2 > Port Management > Port Information Table"}});
    // MVT_SV appears only in this function and always with 0, on entries reached from a port popup
    // command, every front panel or the dot3 forms; the SVT_SV entries likewise carry 0 in every
    // call shown.
    registry.Add("Single Port Information", file, SinglePortInformation,
                 {{MVT_SV, 0, "the port popup command Port Information"}});
    // The text every front panel names no single window, yet it is passed in the same field as the
    // menu paths and form class names.
    registry.Add("Port Link Status", file, PortLinkStatus,
                 {{MVT_SV, 0, "every front panel"}});
    // The port information and port control tables both use MVT_FMV with 2 under Port Management,
    // and each is paired with a single-port MVT_SV entry reached from the port popup.
    registry.Add("Port Control Table", file, PortControlTable,
                 {{MVT_FMV, 2, "menu Layer 2 > Port Management > Port Control Table"}});
    registry.Add("Single Port Configuration", file, SinglePortConfiguration,
                 {{MVT_SV, 0, "the port popup command Port Configuration"}});
    registry.Add("Cable Diagnostics Table", file, CableDiagnosticsTable,
                 {{MVT_FMV, 1, "menu Layer 2 > Port Management > Port Cable Diagnostics"}});
    registry.Add("TULD Port Table", file, TuldPortTable,
                 {{MVT_UMV, 1, "menu Layer 2 > TULD Settings"}});
    registry.Add("IfX Table", file, IfXTable,
                 {{MVT_UMV, 1, "menu Configuration > IF-MIB > IfX Table"}});
    // Storm control global settings are reached through a form class, while the storm control
    // table below uses the Traffic Storm Management menu.
    registry.Add("Storm Control Global Settings", file, StormControlGlobalSettings,
                 {{SVT_SV, 0, "TPacketStormControlForm"}});
    registry.Add("Storm Control Table", file, StormControlTable,
                 {{MVT_UMV, 1, "menu Layer 2 > Traffic Storm Management > Control Table"}});
    registry.Add("Loopback Detection Global Settings", file, LoopbackDetectionGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 2 > Loopback Detection > Global Settings"}});
    registry.Add("Loopback Detection Port Table", file, LoopbackDetectionPortTable,
                 {{MVT_UMV, 1, "menu Layer 2 > Loopback Detection > Port Management"}});
    registry.Add("Port Auto Negotiation Table", file, PortAutoNegotiationTable,
                 {{MVT_FMV, 1, "menu Layer 2 > Port Management > Port Auto Negotiation Information Table"}});
    registry.Add("Port Drop Counter Table", file, PortDropCounterTable,
                 {{MVT_FMV, 1, "menu Layer 2 > Port Management > Port Drop Counter Table"}});
    registry.Add("Bandwidth Control Table", file, BandwidthControlTable,
                 {{MVT_FMV, 1, "menu Layer 2 > QoS > Bandwidth Control Table"}});
    // Within the QoS entries the scheduling table is the only MVT_FMV table carrying 2; the
    // bandwidth control table and both 802.1p tables carry 1.
    registry.Add("Scheduling Table", file, SchedulingTable,
                 {{MVT_FMV, 2, "menu Layer 2 > QoS > Scheduling Table"}});
    registry.Add("802.1p User Priority Table", file, Dot1pUserPriorityTable,
                 {{MVT_FMV, 1, "menu Layer 2 > QoS > 802.1p User Priority Table"}});
    registry.Add("802.1p Default Priority Table", file, Dot1pDefaultPriorityTable,
                 {{MVT_FMV, 1, "menu Layer 2 > QoS > 802.1p Default Priority Table"}});
    // The CoS bandwidth control table uses MVT_UMV with 2 and a form class, unlike the MVT_FMV QoS
    // tables above it.
    registry.Add("CoS Bandwidth Control Table", file, CoSBandwidthControlTable,
                 {{MVT_UMV, 2, "TCoSBrandwidthctrlForm"}});
    registry.Add("HOL Prevention State", file, HolPreventionState,
                 {{SVT_SV, 0, "menu Layer 2 > QoS > HOL Prevention Settings"}});
    registry.Add("Jumbo Frame Control", file, JumboFrameControl,
                 {{SVT_SV, 0, "menu Layer 2 > Port Management > Jumbo Frame Control"}});
    // The port trunk table is reached through a form class, while the LACP port table and trunk
    // basic information use Port Management menu paths.
    registry.Add("Port Trunk Table", file, PortTrunkTable,
                 {{MVT_UMV, 1, "TPortTrunkForm"}});
    registry.Add("LACP Port Table", file, LacpPortTable,
                 {{MVT_UMV, 1, "menu Layer 2 > Port Management > LACP Port Table"}});
    registry.Add("Trunk Basic Information", file, TrunkBasicInformation,
                 {{SVT_SV, 0, "menu Layer 2 > Port Management > Trunk Basic Information"}});
    registry.Add("Mirror Group Table", file, MirrorGroupTable,
                 {{MVT_UMV, 1, "TMirrorGroupForm"}});
    registry.Add("Traffic Segmentation Table", file, TrafficSegmentationTable,
                 {{MVT_UMV, 1, "TTrafficSegmentationForm"}});
    registry.Add("Port Security Table", file, PortSecurityTable,
                 {{MVT_UMV, 1, "menu Layer 2 > Port Management > Port Security Management > Port Security Table"}});
    registry.Add("Port Security Delete Control", file, PortSecurityDeleteControl,
                 {{SVT_SV, 0, "TPrtSecDelCtrlForm"}});
    // The dot3 control and pause pairs each put an MVT_FMV table and an MVT_SV counters entry on
    // the same form class, so each of those forms is listed twice with different constants.
    registry.Add("Dot3 Control Table", file, Dot3ControlTable,
                 {{MVT_FMV, 1, "Tdot3ControlForm"}});
    registry.Add("Dot3 Control Counters", file, Dot3ControlCounters,
                 {{MVT_SV, 0, "Tdot3ControlForm"}});
    registry.Add("Dot3 Pause Table", file, Dot3PauseTable,
                 {{MVT_FMV, 1, "Tdot3PauseForm"}});
    registry.Add("Dot3 Pause Counters", file, Dot3PauseCounters,
                 {{MVT_SV, 0, "Tdot3PauseForm"}});
    registry.Add("Dot3 Statistics Table", file, Dot3StatisticsTable,
                 {{MVT_FMV, 1, "menu Configuration > EtherLike-MIB > Dot3 Statistics Table"}});
    registry.Add("RSPAN Global State", file, RspanGlobalState,
                 {{SVT_SV, 0, "menu Layer 2 > RSPAN > Global Settings"}});
    registry.Add("RSPAN Information", file, RspanInformation,
                 {{SVT_SV, 0, "menu Layer 2 > RSPAN > Information"}});
    registry.Add("RSPAN Table", file, RspanTable,
                 {{MVT_UMV, 1, "TRSPANForm"}});
    // The bridge settings and bridge information entries share TSTP_Info, which is also the second
    // window of Spanning Tree Global State further down.
    registry.Add("Spanning Tree Bridge Settings", file, SpanningTreeBridgeSettings,
                 {{SVT_SV, 0, "TSTP_Info"}});
    registry.Add("Spanning Tree Bridge Information", file, SpanningTreeBridgeInformation,
                 {{SVT_SV, 0, "TSTP_Info"}});
    registry.Add("MSTP Configuration Identification", file, MstpConfigurationIdentification,
                 {{SVT_SV, 0, "menu Bridge > Spanning Tree > MSTP Configuration Identification"}});
    registry.Add("MSTP Instance Table", file, MstpInstanceTable,
                 {{MVT_UMV, 1, "menu Bridge > Spanning Tree > MSTP Instance Control"}});
    // The MSTP port state table carries 2 while the instance table above carries 1, both with
    // MVT_UMV under the Spanning Tree menu.
    registry.Add("MSTP Port State Table", file, MstpPortStateTable,
                 {{MVT_UMV, 2, "menu Bridge > Spanning Tree > MSTP Port State Information"}});
    registry.Add("NLB FDB Table", file, NlbFdbTable,
                 {{MVT_UMV, 2, "TNLBUnicastFDBForm"}});
    registry.Add("ERPS Global Settings", file, ErpsGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 2 > ERPS > Global Settings"}});
    registry.Add("ERPS VLAN Table", file, ErpsVlanTable,
                 {{MVT_UMV, 1, "menu Layer 2 > ERPS > VLAN Table"}});
    registry.Add("BPDU Protection Global Settings", file, BpduProtectionGlobalSettings,
                 {{SVT_SV, 0, "menu Security > BPDU Protection > Global Settings"}});
    registry.Add("BPDU Protection Port Table", file, BpduProtectionPortTable,
                 {{MVT_UMV, 1, "menu Security > BPDU Protection > Port Table"}});
    registry.Add("Unicast Forwarding Table", file, UnicastForwardingTable,
                 {{MVT_FMV, 2, "menu VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information"}});
    registry.Add("STP Port Table", file, StpPortTable,
                 {{MVT_FMV, 1, "menu Bridge > Spanning Tree > STP Port Table"}});
    registry.Add("802.1D Bridge Information", file, Dot1dBridgeInformation,
                 {{SVT_SV, 0, "menu Bridge > 802.1D > Information"}});
    // Three SVT_SV entries, layer 2 control settings, the web TCP port and the telnet TCP port,
    // name the same form class TLayer2ControlForm.
    registry.Add("Layer 2 Control Settings", file, Layer2ControlSettings,
                 {{SVT_SV, 0, "TLayer2ControlForm"}});
    registry.Add("Web TCP Port", file, WebTcpPort,
                 {{SVT_SV, 0, "TLayer2ControlForm"}});
    registry.Add("Telnet TCP Port", file, TelnetTcpPort,
                 {{SVT_SV, 0, "TLayer2ControlForm"}});
    // Two entries again, TSpanningTreeAlgorithmForm and TSTP_Info, both with SVT_SV and 0, so this
    // global state is listed under both forms.
    registry.Add("Spanning Tree Global State", file, SpanningTreeGlobalState,
                 {{SVT_SV, 0, "TSpanningTreeAlgorithmForm"}, {SVT_SV, 0, "TSTP_Info"}});
    registry.Add("BPDU Tunneling Global State", file, BpduTunnelingGlobalState,
                 {{SVT_SV, 0, "menu Layer 2 > BPDU Tunneling Settings > Global Settings"}});
    registry.Add("BPDU Tunneling Information", file, BpduTunnelingInformation,
                 {{SVT_SV, 0, "menu Layer 2 > BPDU Tunneling Settings > Information"}});
    registry.Add("BPDU Tunneling Port Table", file, BpduTunnelingPortTable,
                 {{MVT_UMV, 1, "menu Layer 2 > BPDU Tunneling Settings > Port Table"}});
    // The VLAN trunk table and VLAN trunk state share the text menu VLAN > VLAN Trunk, one with
    // MVT_UMV and 1 and the other with SVT_SV and 0.
    registry.Add("VLAN Trunk Table", file, VlanTrunkTable,
                 {{MVT_UMV, 1, "menu VLAN > VLAN Trunk"}});
    registry.Add("VLAN Trunk State", file, VlanTrunkState,
                 {{SVT_SV, 0, "menu VLAN > VLAN Trunk"}});
    registry.Add("PVID Auto Assignment State", file, PvidAutoAssignmentState,
                 {{SVT_SV, 0, "menu VLAN > VLAN Management > PVID Auto Assignment State"}});
    registry.Add("Protocol VLAN Group Table", file, ProtocolVlanGroupTable,
                 {{MVT_UMV, 2, "TProtocolVLANGroupForm"}});
    registry.Add("Protocol VLAN Port Table", file, ProtocolVlanPortTable,
                 {{MVT_UMV, 2, "menu VLAN > Protocol VLAN > Port Table"}});
    registry.Add("VLAN Information Table", file, VlanInformationTable,
                 {{MVT_UMV, 1, "TVlanForm"}});
    // Two entries: the Q-in-Q global settings path and the Q-in-Q port table path; the second is
    // the same text that the Q-in-Q Port Table entry passes on the next call.
    registry.Add("Q-in-Q Global State", file, QInQGlobalState,
                 {{SVT_SV, 0, "menu VLAN > Q-in-Q > Global Settings"}, {SVT_SV, 0, "menu VLAN > Q-in-Q > Port Table"}});
    registry.Add("Q-in-Q Port Table", file, QInQPortTable,
                 {{MVT_UMV, 1, "menu VLAN > Q-in-Q > Port Table"}});
    // The port rule, VLAN translation and rule tables carry 2, while the port and profile tables
    // carry 1, all with MVT_UMV.
    registry.Add("Q-in-Q Port Rule Table", file, QInQPortRuleTable,
                 {{MVT_UMV, 2, "menu VLAN > Q-in-Q > Q-in-Q Port Rule Table"}});
    registry.Add("VLAN Translation Table", file, VlanTranslationTable,
                 {{MVT_UMV, 2, "menu VLAN > Q-in-Q > VLAN Translation Table"}});
    registry.Add("Q-in-Q Profile Table", file, QInQProfileTable,
                 {{MVT_UMV, 1, "menu VLAN > Q-in-Q > Q-in-Q Profile Table"}});
    registry.Add("Q-in-Q Rule Table", file, QInQRuleTable,
                 {{MVT_UMV, 2, "menu VLAN > Q-in-Q > Q-in-Q Rule Table"}});
    registry.Add("Static MAC-based VLAN Table", file, StaticMacBasedVlanTable,
                 {{MVT_UMV, 2, "menu VLAN > Static MAC-based VLAN"}});
    // The IGMP snooping group and forwarding tables use MVT_FMV with 3 and both name form classes;
    // the data driven and static group tables that follow use MVT_UMV with 2.
    registry.Add("IGMP Snooping Group Table", file, IgmpSnoopingGroupTable,
                 {{MVT_FMV, 3, "TIGMPSnoopingGroupForm"}});
    registry.Add("IGMP Snooping Data Driven Learning Group Table", file, IgmpSnoopingDataDrivenLearningGroupTable,
                 {{MVT_UMV, 2, "TIGMPSnoopingDataDrivenLearingGroupForm"}});
    registry.Add("IGMP Snooping Static Group Table", file, IgmpSnoopingStaticGroupTable,
                 {{MVT_UMV, 2, "TIGMPSnoopingStaticGroupForm"}});
    registry.Add("IGMP Snooping Global Settings", file, IgmpSnoopingGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 2 > IGMP Snooping > Global Settings"}});
    registry.Add("IGMP Snooping Forwarding Table", file, IgmpSnoopingForwardingTable,
                 {{MVT_FMV, 3, "TIGMPForwordingForm"}});
    registry.Add("Multicast Filter Port Table", file, MulticastFilterPortTable,
                 {{MVT_UMV, 1, "menu Layer 2 > Multicast Filter"}});
    registry.Add("Limited Multicast Profile Table", file, LimitedMulticastProfileTable,
                 {{MVT_UMV, 1, "menu Layer 2 > IP Limited Multicast Management > Limited Multicast Table"}});
    // Among the limited multicast entries only the port table uses MVT_FMV, with 2, under the
    // Address Table path; the profile and range tables use MVT_UMV with 1.
    registry.Add("Limited Multicast Port Table", file, LimitedMulticastPortTable,
                 {{MVT_FMV, 2, "menu Layer 2 > IP Limited Multicast Management > Address Table"}});
    registry.Add("Limited Multicast Range Table", file, LimitedMulticastRangeTable,
                 {{MVT_UMV, 1, "menu Layer 2 > IP Limited Multicast Management > Multicast Range Table"}});
    registry.Add("IGMP Snooping Multicast VLAN Table", file, IgmpSnoopingMulticastVlanTable,
                 {{MVT_UMV, 1, "TISMVLANForm"}});
    registry.Add("IGMP Snooping Multicast VLAN Group Table", file, IgmpSnoopingMulticastVlanGroupTable,
                 {{MVT_FMV, 2, "menu Layer 2 > IGMP Snooping > Multicast VLAN Group Table"}});
    registry.Add("IGMP Snooping Control Table", file, IgmpSnoopingControlTable,
                 {{MVT_UMV, 1, "menu Layer 2 > IGMP Snooping > Control Table"}});
    registry.Add("IGMP Snooping Query Table", file, IgmpSnoopingQueryTable,
                 {{MVT_UMV, 1, "menu Layer 2 > IGMP Snooping > Query Information"}});
    registry.Add("IGMP Snooping Router Port Table", file, IgmpSnoopingRouterPortTable,
                 {{MVT_FMV, 1, "TIGMPRouterPortsForm"}});
    registry.Add("IGMP Snooping Information Table", file, IgmpSnoopingInformationTable,
                 {{MVT_FMV, 2, "menu Layer 2 > IGMP Snooping > IGMP Snooping Information"}});
    // The local relay and DHCP server filter entries give menu Layer 3 paths even though they are
    // registered here, and Oid_layer3 registration names the same DHCP Management menu for its
    // relay entries.
    registry.Add("Local Relay Global State", file, LocalRelayGlobalState,
                 {{SVT_SV, 0, "menu Layer 3 > DHCP Management > Local Relay Management > Global Settings"}});
    registry.Add("Local Relay VLAN Table", file, LocalRelayVlanTable,
                 {{MVT_UMV, 1, "menu Layer 3 > DHCP Management > Local Relay Management > VLAN Table"}});
    // The permit table is the only DHCP server filter entry carrying 2 and the only one naming a
    // form class.
    registry.Add("DHCP Server Filter Permit Table", file, DhcpServerFilterPermitTable,
                 {{MVT_UMV, 2, "TFilterDHCPPermitForm"}});
    registry.Add("DHCP Server Filter Port Table", file, DhcpServerFilterPortTable,
                 {{MVT_UMV, 1, "menu Layer 3 > DHCP Server Filter > Port Table"}});
    registry.Add("DHCP Server Filter Log Settings", file, DhcpServerFilterLogSettings,
                 {{SVT_SV, 0, "menu Layer 3 > DHCP Server Filter > Log Management"}});
    registry.Add("Filter NetBIOS Table", file, FilterNetBIOSTable,
                 {{MVT_UMV, 1, "menu Layer 3 > DHCP Server Filter > Filter NetBIOS Table"}});
    registry.Add("Filter Extensive NetBIOS Table", file, FilterExtensiveNetBIOSTable,
                 {{MVT_UMV, 1, "menu Layer 3 > DHCP Server Filter > Filter Extensive NetBIOS Table"}});
    registry.Add("Filter Layer 3 Control Packet Table", file, FilterLayer3ControlPacketTable,
                 {{MVT_UMV, 1, "menu Layer 3 > DHCP Server Filter > Filter Layer3 Control Packet Table"}});
    registry.Add("ARP Spoofing Prevention Table", file, ArpSpoofingPreventionTable,
                 {{MVT_UMV, 2, "TARPSpoofingPreventMgmtForm"}});
    // The MIB capabilities, port, DRAM and flash utilization tables all use MVT_FMV with 1 under
    // Agent Management; basic information between them passes SVT_SV with 0.
    registry.Add("MIB Capabilities Table", file, MibCapabilitiesTable,
                 {{MVT_FMV, 1, "menu Configuration > Agent Management > MIB Capabilities"}});
    registry.Add("Agent Basic Information", file, AgentBasicInformation,
                 {{SVT_SV, 0, "menu Configuration > Agent Management > Basic Information"}});
    registry.Add("Port Utilization Table", file, PortUtilizationTable,
                 {{MVT_FMV, 1, "menu Configuration > Agent Management > Port Utilization"}});
    registry.Add("DRAM Utilization Table", file, DramUtilizationTable,
                 {{MVT_FMV, 1, "menu Configuration > Agent Management > DRAM Utilization"}});
    registry.Add("Flash Utilization Table", file, FlashUtilizationTable,
                 {{MVT_FMV, 1, "menu Configuration > Agent Management > Flash Utilization"}});
    registry.Add("Gratuitous ARP Settings", file, GratuitousArpSettings,
                 {{SVT_SV, 0, "menu Configuration > Agent Management > Gratuitous ARP Management > Gratuitous ARP Management Information"}});
    registry.Add("Gratuitous ARP Interface Table", file, GratuitousArpInterfaceTable,
                 {{MVT_UMV, 1, "menu Configuration > Agent Management > Gratuitous ARP Management > Gratuitous ARP Management Table"}});
    // The trusted host table is reached through THostTableForm, while deleting all trusted hosts
    // has its own SVT_SV entry with a menu path.
    registry.Add("Trusted Host Table", file, TrustedHostTable,
                 {{MVT_UMV, 1, "THostTableForm"}});
    registry.Add("Delete All Trusted Hosts", file, DeleteAllTrustedHosts,
                 {{SVT_SV, 0, "menu Configuration > Agent Management > Trusted Host Management > Delete All Trusted Hosts"}});
    registry.Add("Agent Basic Configuration", file, AgentBasicConfiguration,
                 {{SVT_SV, 0, "menu Configuration > Agent Management > Basic Configuration"}});
    registry.Add("Configuration Save Control", file, ConfigurationSaveControl,
                 {{SVT_SV, 0, "menu Configuration > Agent Management > File System Management > Save Control"}});
    registry.Add("Agent File Table", file, AgentFileTable,
                 {{MVT_UMV, 1, "menu Configuration > Agent Management > File Table"}});
    registry.Add("Supported Configuration Files Table", file, SupportedConfigurationFilesTable,
                 {{MVT_UMV, 1, "menu Configuration > Agent Management > File System Management > Supported Configuration Files"}});
    registry.Add("Agent File System Table", file, AgentFileSystemTable,
                 {{MVT_UMV, 1, "menu Configuration > Agent Management > File System Management > File System Table"}});
    registry.Add("Severity Control", file, SeverityControl,
                 {{SVT_SV, 0, "menu Configuration > Agent Management > Severity Control Management"}});
    registry.Add("IP Protocol Configuration", file, IpProtocolConfiguration,
                 {{SVT_SV, 0, "menu Configuration > Agent Management > IP Protocol Configuration"}});
    registry.Add("CPU Utilization", file, CpuUtilization,
                 {{SVT_SV, 0, "menu Configuration > Agent Management > CPU Utilization"}});
    registry.Add("Device Information", file, DeviceInformation,
                 {{SVT_SV, 0, "menu Configuration > Device Management > Device Information"}});
    // The device module table uses MVT_FMV with 2; the other Device Management entries, device
    // information and alarm control, pass SVT_SV with 0.
    registry.Add("Device Module Table", file, DeviceModuleTable,
                 {{MVT_FMV, 2, "menu Configuration > Device Management > Device Module Information"}});
    registry.Add("Alarm Control", file, AlarmControl,
                 {{SVT_SV, 0, "menu Configuration > Device Management > Alarm Control"}});
    registry.Add("Ping Test", file, PingTest,
                 {{SVT_SV, 0, "menu Configuration > Agent Management > Ping Test"}});
    registry.Add("System Log Global State", file, SystemLogGlobalState,
                 {{SVT_SV, 0, "menu Configuration > System Log > Global Settings"}});
    // Log save control and the system log host table are reached through form classes, while the
    // global state and the two clear log actions use System Log menu paths.
    registry.Add("Log Save Control", file, LogSaveControl,
                 {{SVT_SV, 0, "TLogSaveControlForm"}});
    registry.Add("Clear Log", file, ClearLog,
                 {{SVT_SV, 0, "menu Configuration > System Log > Clear Settings > Clear Log"}});
    registry.Add("Clear Dangerous Log", file, ClearDangerousLog,
                 {{SVT_SV, 0, "menu Configuration > System Log > Clear Settings > Clear Dangerous Log"}});
    registry.Add("System Log Host Table", file, SystemLogHostTable,
                 {{MVT_UMV, 1, "TSystemLogHostForm"}});
    registry.Add("Source IP Interface Table", file, SourceIpInterfaceTable,
                 {{MVT_UMV, 1, "menu Configuration > Source IP Interface Settings"}});
    // Clearing all FDB entries passes SVT_SV with 0, while clearing by port or by VLAN below
    // passes MVT_UMV with 1.
    registry.Add("Clear All FDB", file, ClearAllFdb,
                 {{SVT_SV, 0, "menu Configuration > Agent Management > Clear FDB > Clear All FDB"}});
    registry.Add("Clear FDB By Port", file, ClearFdbByPort,
                 {{MVT_UMV, 1, "menu Configuration > Agent Management > Clear FDB > Clear FDB By Port"}});
    registry.Add("Clear FDB By VLAN", file, ClearFdbByVlan,
                 {{MVT_UMV, 1, "menu Configuration > Agent Management > Clear FDB > Clear FDB By VLAN ID"}});
    // Clearing all ARP entries passes SVT_SV with 0, the same as clearing all FDB entries above.
    registry.Add("Clear All ARP", file, ClearAllArp,
                 {{SVT_SV, 0, "menu Configuration > Agent Management > Clear All ARP"}});
}
