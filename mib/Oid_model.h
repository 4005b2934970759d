/*
 * Declares the main model's descriptor tables, grouped by feature. They cover the family arc
 * 1.3.6.1.4.1.32473.11.70.8.2, the enterprise feature arcs under 1.3.6.1.4.1.32473.12 and standard
 * mib-2 arcs under 1.3.6.1.2.1. Each array of unknown bound is defined in a source file such as
 * Oid_model_dhcp.cpp, which includes this header so that its constexpr definitions keep external
 * linkage. Callers cannot use sizeof on these arrays and walk each one to its null-oid record
 * instead. The inline constexpr OID string has a single definition shared by every file that
 * includes the header, so repeated inclusion does not create duplicate symbols.
 */
#pragma once
// Descriptor tables of Oid_model (the main model file: the family arc
// 1.3.6.1.4.1.32473.11.70.8.2 and many feature arcs).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// "Log State" of the ERPS global settings: the agent's MIB has not yet given its
// sub-identifier, so the object is kept at a placeholder next to its group.
inline constexpr char ErpsLogStateOid[] = "1.3.6.1.4.1.32473.12.78.1.3";

// Stacking, units and front-panel objects
extern const DescriptorRecord StpVersion[];  // 1.3.6.1.4.1.32473.12.15.1
// RmonGlobalState's base is the family's 1.2 scalar arc, the same base used by
// SpanningTreeGlobalState and VlanTrunkState further down. WebTcpPort and TelnetTcpPort instead
// give full object OIDs, .1.2.13 and .1.2.14, inside that arc.
extern const DescriptorRecord RmonGlobalState[];  // 1.3.6.1.4.1.32473.11.70.8.2.1.2
// PortInformationTable, SinglePortInformation and PortLinkStatus share the base .3.1.1, and
// PortControlTable and SinglePortConfiguration share .3.2.1, so a base alone does not tell a
// lookup which descriptor table it needs.
extern const DescriptorRecord PortInformationTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.3.1.1
extern const DescriptorRecord SinglePortInformation[];  // 1.3.6.1.4.1.32473.11.70.8.2.3.1.1
extern const DescriptorRecord PortLinkStatus[];  // 1.3.6.1.4.1.32473.11.70.8.2.3.1.1
extern const DescriptorRecord PortControlTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.3.2.1
extern const DescriptorRecord SinglePortConfiguration[];  // 1.3.6.1.4.1.32473.11.70.8.2.3.2.1

// Ports and interfaces
extern const DescriptorRecord CableDiagnosticsTable[];  // 1.3.6.1.4.1.32473.12.58.1.1.1
extern const DescriptorRecord TuldPortTable[];  // 1.3.6.1.4.1.32473.12.87.1.1.1
// IfXTable's base is the mib-2 root 1.3.6.1.2.1 itself, not an entry arc like most tables in this
// header.
extern const DescriptorRecord IfXTable[];  // 1.3.6.1.2.1
extern const DescriptorRecord StormControlGlobalSettings[];  // 1.3.6.1.4.1.32473.12.25.1
extern const DescriptorRecord StormControlTable[];  // 1.3.6.1.4.1.32473.12.25.3.1.1
extern const DescriptorRecord LoopbackDetectionGlobalSettings[];  // 1.3.6.1.4.1.32473.11.70.8.2.20.1
extern const DescriptorRecord LoopbackDetectionPortTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.20.2.1.1
extern const DescriptorRecord PortAutoNegotiationTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.3.8.1
extern const DescriptorRecord PortDropCounterTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.3.9.1
extern const DescriptorRecord BandwidthControlTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.6.1.1
extern const DescriptorRecord SchedulingTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.6.2.1
extern const DescriptorRecord Dot1pUserPriorityTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.6.3.1
extern const DescriptorRecord Dot1pDefaultPriorityTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.6.4.1
extern const DescriptorRecord CoSBandwidthControlTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.6.7.1
// HolPreventionState and JumboFrameControl use the parent arcs .6 and .3 as their bases, the same
// arcs that hold the bandwidth, scheduling and port tables above.
extern const DescriptorRecord HolPreventionState[];  // 1.3.6.1.4.1.32473.11.70.8.2.6
extern const DescriptorRecord JumboFrameControl[];  // 1.3.6.1.4.1.32473.11.70.8.2.3
extern const DescriptorRecord PortTrunkTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.9.3.1
extern const DescriptorRecord LacpPortTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.9.5.1
extern const DescriptorRecord TrunkBasicInformation[];  // 1.3.6.1.4.1.32473.11.70.8.2.9
extern const DescriptorRecord MirrorGroupTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.10.5.1
extern const DescriptorRecord TrafficSegmentationTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.14.1.1
extern const DescriptorRecord PortSecurityTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.7.1.1
extern const DescriptorRecord PortSecurityDeleteControl[];  // 1.3.6.1.4.1.32473.11.70.8.2.7.2
// The Dot3 declarations split the standard EtherLike arc 1.3.6.1.2.1.10.7. Dot3ControlTable and
// Dot3PauseTable both use the arc itself as base, while their counter tables use the .9.1 and
// .10.1 entry arcs.
extern const DescriptorRecord Dot3ControlTable[];  // 1.3.6.1.2.1.10.7
extern const DescriptorRecord Dot3ControlCounters[];  // 1.3.6.1.2.1.10.7.9.1
extern const DescriptorRecord Dot3PauseTable[];  // 1.3.6.1.2.1.10.7
extern const DescriptorRecord Dot3PauseCounters[];  // 1.3.6.1.2.1.10.7.10.1
extern const DescriptorRecord Dot3StatisticsTable[];  // 1.3.6.1.2.1.10.7.2.1
extern const DescriptorRecord RspanGlobalState[];  // 1.3.6.1.4.1.32473.12.68.1
extern const DescriptorRecord RspanInformation[];  // 1.3.6.1.4.1.32473.12.68.2
extern const DescriptorRecord RspanTable[];  // 1.3.6.1.4.1.32473.12.68.3.1.1

// Spanning tree and Layer 2 control
extern const DescriptorRecord SpanningTreeBridgeSettings[];  // 1.3.6.1.4.1.32473.12.15.1
// SpanningTreeBridgeSettings, SpanningTreeBridgeInformation and StpVersion (declared in the first
// group) all have base 12.15.1, so the group a declaration sits in does not follow its OID.
extern const DescriptorRecord SpanningTreeBridgeInformation[];  // 1.3.6.1.4.1.32473.12.15.1
extern const DescriptorRecord MstpConfigurationIdentification[];  // 1.3.6.1.4.1.32473.12.15.2
extern const DescriptorRecord MstpInstanceTable[];  // 1.3.6.1.4.1.32473.12.15.2.3.1
extern const DescriptorRecord MstpPortStateTable[];  // 1.3.6.1.4.1.32473.12.15.2.5.1
extern const DescriptorRecord NlbFdbTable[];  // 1.3.6.1.4.1.32473.12.77.3.2.1
extern const DescriptorRecord ErpsGlobalSettings[];  // 1.3.6.1.4.1.32473.12.78.1
extern const DescriptorRecord ErpsVlanTable[];  // 1.3.6.1.4.1.32473.12.78.3.1.1
extern const DescriptorRecord BpduProtectionGlobalSettings[];  // 1.3.6.1.4.1.32473.12.76.1
extern const DescriptorRecord BpduProtectionPortTable[];  // 1.3.6.1.4.1.32473.12.76.3.1.1
// UnicastForwardingTable, StpPortTable and Dot1dBridgeInformation use standard bridge arcs under
// 1.3.6.1.2.1.17 rather than the enterprise arcs of their neighbours.
extern const DescriptorRecord UnicastForwardingTable[];  // 1.3.6.1.2.1.17.7.1.2
extern const DescriptorRecord StpPortTable[];  // 1.3.6.1.2.1.17.2.15.1
extern const DescriptorRecord Dot1dBridgeInformation[];  // 1.3.6.1.2.1.17
extern const DescriptorRecord Layer2ControlSettings[];  // 1.3.6.1.4.1.32473.11.70.8.2
extern const DescriptorRecord WebTcpPort[];  // 1.3.6.1.4.1.32473.11.70.8.2.1.2.13
extern const DescriptorRecord TelnetTcpPort[];  // 1.3.6.1.4.1.32473.11.70.8.2.1.2.14
extern const DescriptorRecord SpanningTreeGlobalState[];  // 1.3.6.1.4.1.32473.11.70.8.2.1.2
extern const DescriptorRecord BpduTunnelingGlobalState[];  // 1.3.6.1.4.1.32473.12.60.1
extern const DescriptorRecord BpduTunnelingInformation[];  // 1.3.6.1.4.1.32473.12.60.2
extern const DescriptorRecord BpduTunnelingPortTable[];  // 1.3.6.1.4.1.32473.12.60.3.1.1

// VLANs and the bridge MIBs
extern const DescriptorRecord VlanTrunkTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.9.6.1
extern const DescriptorRecord VlanTrunkState[];  // 1.3.6.1.4.1.32473.11.70.8.2.1.2
extern const DescriptorRecord PvidAutoAssignmentState[];  // 1.3.6.1.4.1.32473.11.70.8.2.17
extern const DescriptorRecord ProtocolVlanGroupTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.18.1.1
extern const DescriptorRecord ProtocolVlanPortTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.18.2.1
extern const DescriptorRecord VlanInformationTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.17.1.1
extern const DescriptorRecord QInQGlobalState[];  // 1.3.6.1.4.1.32473.12.57.1
// QInQGlobalState sits at 12.57.1. The port, port-rule and translation tables live under .57.3,
// and the profile and rule tables under .57.4.
extern const DescriptorRecord QInQPortTable[];  // 1.3.6.1.4.1.32473.12.57.3.1.1
extern const DescriptorRecord QInQPortRuleTable[];  // 1.3.6.1.4.1.32473.12.57.3.2.1
extern const DescriptorRecord VlanTranslationTable[];  // 1.3.6.1.4.1.32473.12.57.3.3.1
extern const DescriptorRecord QInQProfileTable[];  // 1.3.6.1.4.1.32473.12.57.4.1.1
extern const DescriptorRecord QInQRuleTable[];  // 1.3.6.1.4.1.32473.12.57.4.2.1
extern const DescriptorRecord StaticMacBasedVlanTable[];  // 1.3.6.1.4.1.32473.12.56.3.2.1

// Multicast and snooping
extern const DescriptorRecord IgmpSnoopingGroupTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.11.11.1
extern const DescriptorRecord IgmpSnoopingDataDrivenLearningGroupTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.11.20.1
extern const DescriptorRecord IgmpSnoopingStaticGroupTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.11.16.1
extern const DescriptorRecord IgmpSnoopingGlobalSettings[];  // 1.3.6.1.4.1.32473.11.70.8.2.11
extern const DescriptorRecord IgmpSnoopingForwardingTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.11.8.1
extern const DescriptorRecord MulticastFilterPortTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.2.1.1
extern const DescriptorRecord LimitedMulticastProfileTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.15.1.1
extern const DescriptorRecord LimitedMulticastPortTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.15.2.1
extern const DescriptorRecord LimitedMulticastRangeTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.19.1.1
extern const DescriptorRecord IgmpSnoopingMulticastVlanTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.11.7.1
extern const DescriptorRecord IgmpSnoopingMulticastVlanGroupTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.11.9.1
extern const DescriptorRecord IgmpSnoopingControlTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.11.3.1
extern const DescriptorRecord IgmpSnoopingQueryTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.11.4.1
extern const DescriptorRecord IgmpSnoopingRouterPortTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.11.6.1
extern const DescriptorRecord IgmpSnoopingInformationTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.11.5.1

// DHCP and DNS services
extern const DescriptorRecord LocalRelayGlobalState[];  // 1.3.6.1.4.1.32473.11.70.8.2.24
extern const DescriptorRecord LocalRelayVlanTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.24.2.1
extern const DescriptorRecord DhcpServerFilterPermitTable[];  // 1.3.6.1.4.1.32473.12.37.1.1.1
extern const DescriptorRecord DhcpServerFilterPortTable[];  // 1.3.6.1.4.1.32473.12.37.1.2.1
// DhcpServerFilterLogSettings has base 12.37.1, the parent of both the permit table at .1.1.1 and
// the port table at .1.2.1.
extern const DescriptorRecord DhcpServerFilterLogSettings[];  // 1.3.6.1.4.1.32473.12.37.1
extern const DescriptorRecord FilterNetBIOSTable[];  // 1.3.6.1.4.1.32473.12.37.2.1.1
extern const DescriptorRecord FilterExtensiveNetBIOSTable[];  // 1.3.6.1.4.1.32473.12.37.3.1.1
extern const DescriptorRecord FilterLayer3ControlPacketTable[];  // 1.3.6.1.4.1.32473.12.37.4.1.1

// Port access control and authentication
extern const DescriptorRecord ArpSpoofingPreventionTable[];  // 1.3.6.1.4.1.32473.12.62.3.1.1

// System, time, files and monitoring
extern const DescriptorRecord MibCapabilitiesTable[];  // 1.3.6.1.4.1.32473.12.1.1.2.1
// AgentBasicInformation at 12.1.1 is the parent of the capabilities, utilization and CPU
// declarations nearby. AgentBasicConfiguration at 12.1.2 is the parent of the file, severity,
// trusted-host, ARP and clear declarations.
extern const DescriptorRecord AgentBasicInformation[];  // 1.3.6.1.4.1.32473.12.1.1
extern const DescriptorRecord PortUtilizationTable[];  // 1.3.6.1.4.1.32473.12.1.1.8.1
extern const DescriptorRecord DramUtilizationTable[];  // 1.3.6.1.4.1.32473.12.1.1.9.1
extern const DescriptorRecord FlashUtilizationTable[];  // 1.3.6.1.4.1.32473.12.1.1.10.1
extern const DescriptorRecord GratuitousArpSettings[];  // 1.3.6.1.4.1.32473.12.1.2.12.2
extern const DescriptorRecord GratuitousArpInterfaceTable[];  // 1.3.6.1.4.1.32473.12.1.2.12.2.4.1
extern const DescriptorRecord TrustedHostTable[];  // 1.3.6.1.4.1.32473.12.1.2.10.1.1
// DeleteAllTrustedHosts at .1.2.10 is the parent arc of TrustedHostTable at .10.1.1 just above.
extern const DescriptorRecord DeleteAllTrustedHosts[];  // 1.3.6.1.4.1.32473.12.1.2.10
extern const DescriptorRecord AgentBasicConfiguration[];  // 1.3.6.1.4.1.32473.12.1.2
// ConfigurationSaveControl at .1.2.18 is the parent of both SupportedConfigurationFilesTable at
// .18.5.1 and AgentFileSystemTable at .18.1.1.
extern const DescriptorRecord ConfigurationSaveControl[];  // 1.3.6.1.4.1.32473.12.1.2.18
extern const DescriptorRecord AgentFileTable[];  // 1.3.6.1.4.1.32473.12.1.2.1.1
extern const DescriptorRecord SupportedConfigurationFilesTable[];  // 1.3.6.1.4.1.32473.12.1.2.18.5.1
extern const DescriptorRecord AgentFileSystemTable[];  // 1.3.6.1.4.1.32473.12.1.2.18.1.1
extern const DescriptorRecord SeverityControl[];  // 1.3.6.1.4.1.32473.12.1.2.9
extern const DescriptorRecord IpProtocolConfiguration[];  // 1.3.6.1.4.1.32473.12.1.3
extern const DescriptorRecord CpuUtilization[];  // 1.3.6.1.4.1.32473.12.1.1.6
extern const DescriptorRecord DeviceInformation[];  // 1.3.6.1.4.1.32473.11.70.8.2.1.1
// DeviceModuleTable at .1.1.3.1 lies under DeviceInformation's base .1.1, and AlarmControl uses
// the sibling arc .1.3.
extern const DescriptorRecord DeviceModuleTable[];  // 1.3.6.1.4.1.32473.11.70.8.2.1.1.3.1
extern const DescriptorRecord AlarmControl[];  // 1.3.6.1.4.1.32473.11.70.8.2.1.3
extern const DescriptorRecord PingTest[];  // 1.3.6.1.4.1.32473.12.1.4
extern const DescriptorRecord SystemLogGlobalState[];  // 1.3.6.1.4.1.32473.12.12
extern const DescriptorRecord LogSaveControl[];  // 1.3.6.1.4.1.32473.12.12.3
// ClearLog at 12.12.4 is the parent of ClearDangerousLog at 12.12.4.2. SystemLogGlobalState's
// base, 12.12, is the parent of both and of the host table at 12.12.2.1.
extern const DescriptorRecord ClearLog[];  // 1.3.6.1.4.1.32473.12.12.4
extern const DescriptorRecord ClearDangerousLog[];  // 1.3.6.1.4.1.32473.12.12.4.2
extern const DescriptorRecord SystemLogHostTable[];  // 1.3.6.1.4.1.32473.12.12.2.1
extern const DescriptorRecord SourceIpInterfaceTable[];  // 1.3.6.1.4.1.32473.12.81.3.1.1
extern const DescriptorRecord ClearAllFdb[];  // 1.3.6.1.4.1.32473.12.1.2.11
extern const DescriptorRecord ClearFdbByPort[];  // 1.3.6.1.4.1.32473.12.1.2.11.2.1
extern const DescriptorRecord ClearFdbByVlan[];  // 1.3.6.1.4.1.32473.12.1.2.11.3.1
extern const DescriptorRecord ClearAllArp[];  // 1.3.6.1.4.1.32473.12.1.2.12
