/*
 * Builds, once, the table of Layer 2 menu commands that the menu tree looks up by handler name.
 * Most rows are declared inline: dedicated windows, placeholder commands, browser paths and
 * descriptions of generic SNMP windows. Five group functions then append their own rows after
 * them. Layer2Commands returns the same constant table on every call, so only the first call pays
 * for the build and later callers share one vector.
 */
#include "windows/layer2/Layer2Commands.h"

#include "mib/BridgeMibDefinitions.h"
#include "mib/Oid_mldsnooping.h"
#include "mib/Oid_model.h"
#include "mib/Oid_subnetvlan.h"
#include "mib/Oid_supervlan.h"
#include "snmp/Validators.h"
#include "windows/layer2/Layer2WindowGroups.h"
#include "windows/layer2/QinQPortTable.h"
#include "windows/layer2/VLanCurrentTableForm.h"
#include "windows/layer2/VLanGeneralInfoForm.h"
#include "windows/layer2/VLanPortInfomationForm.h"
#include "windows/layer2/VlanForm.h"
#include "windows/layer2/VlanStaticForm.h"

// One row a command; the menu tree finds each by its handler name.
namespace {

// Rows keep the order written here: inline rows first, then group rows, in the order the groups
// are listed. No row is checked against another, so a repeated handler name is simply appended.
// Every row that sets addVar also sets delVar to the same object, with "createAndGo" and "destroy"
// as its texts, and each such row reads its table as MVT_UMV. Six rows hide Edit with gbEdit; four
// of them also set clearDoubleClick, while PrecedenceTable2 and IPv6Table1 do not.
std::vector<MenuCommand> BuildTable()
{
    // Six WindowCommand rows pair a handler with a window class name; QinQPortTable1 is the one
    // that uses OpenQinQPortTable with "TConfigForm". Eleven EmptyCommand rows carry only a name
    // and a handler, and four BrowserCommand rows carry a path. GenericCommand rows give a title,
    // table and item type. SVT_SV rows set no keyCount, table rows set one from 1 to 3, and
    // PortTable2 and PortOverFlow1 omit it. Each formats entry gives an object index, a format
    // string and sometimes a validator. VLANTrunk1 uses pages instead of a table of its own.
    std::vector<MenuCommand> table = {
        // ---- 802.1Q VLAN windows ----
        WindowCommand("StaticForm1", "StaticForm1Click", StaticForm1Click, "TVlanStaticForm"),
        WindowCommand("CurrentForm1", "CurrentForm1Click", CurrentForm1Click, "TVLanCurrentTableForm"),
        WindowCommand("BasicConfigure", "BasicConfigureClick", BasicConfigureClick, "TVLanGeneralInfoForm"),
        WindowCommand("PortsInfo1", "PortsInfo1Click", PortsInfo1Click, "TVLanPortInfomationForm"),
        WindowCommand("VLANTable1", "VLANTable1Click", VLANTable1Click, "TVlanForm"),
        // ---- end of 802.1Q VLAN windows ----

        // ---- Bridge, VLAN, snooping, multicast and Q-in-Q generic windows ----
        // Bridge
        EmptyCommand("Bridge1", "Bridge1Click"),
        GenericCommand("Information1", "Information1Click",
                       {.title = "Bridge 802.1D Information: ", .table = Dot1dBridgeInformation, .itemType = SVT_SV}),
        BrowserCommand("PortTable1", "PortTable1Click", "/TBridge_Port"),
        BrowserCommand("ForwardingTable1", "ForwardingTable1Click", "/TBridge_Forwarding"),
        BrowserCommand("StaticTable1", "StaticTable1Click", "/TBridge_StaticFilter"),
        BrowserCommand("PortCounters1", "PortCounters1Click", "/TBridge_TpPortInfo"),

        // VLAN > 802.1p
        GenericCommand("DefaultUserPrioritiesofEachPort1", "DefaultUserPrioritiesofEachPort1Click",
                       {.title = "802.1p Default User Priorities Of Each Port: ", .table = DefaultUserPriorityTable,
                        .itemType = MVT_FMV, .keyCount = 1, .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("RegeneratedUserPriorities1", "RegeneratedUserPriorities1Click",
                       {.title = "Regenerated User Priorities: ", .table = RegeneratedUserPriorityTable,
                        .itemType = MVT_FMV, .keyCount = 2, .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("PortOutboundAccessPriorities1", "PortOutboundAccessPriorities1Click",
                       {.title = "Port Outbound Access Priorities: ", .table = PortOutboundAccessPriorityTable,
                        .itemType = MVT_FMV, .keyCount = 2, .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("GVRP1", "GVRP1Click",
                       {.title = "802.1p GARP Table: ", .table = GarpPortTable, .itemType = MVT_FMV, .keyCount = 1,
                        .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("PortCapbility1", "PortCapbility1Click",
                       {.title = "802.1p Port Capability Table: ", .table = BridgePortCapabilityTable,
                        .itemType = MVT_FMV, .keyCount = 1, .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("PortTable2", "PortTable2Click",
                       {.title = "High Capacity Port Table: ", .table = BridgeHighCapacityPortTable,
                        .itemType = MVT_FMV, .shape = GenericShape::Table, .keepInConfigForm = true}),
        GenericCommand("PortOverFlow1", "PortOverFlow1Click",
                       {.title = "High Capacity Port Overflow Table: ", .table = BridgePortOverflowTable,
                        .itemType = MVT_FMV, .shape = GenericShape::Table, .keepInConfigForm = true}),

        // VLAN > 802.1Q > Forwarding/Filtering
        GenericCommand("UnicastForwardingInformation1", "UnicastForwardingInformation1Click",
                       {.title = "802.1Q Unicast Forwarding Information Table: ", .table = UnicastForwardingTable,
                        .itemType = MVT_FMV, .keyCount = 2, .shape = GenericShape::Table, .height = Scaled(450)}),
        EmptyCommand("ForwardUnregisteredInformation1", "ForwardUnregisteredInformation1Click"),
        GenericCommand("Databaseinformation1", "Databaseinformation1Click",
                       {.title = "802.1Q Filtering Database Table: ", .table = FilteringDatabaseTable,
                        .itemType = MVT_FMV, .keyCount = 1, .shape = GenericShape::Table, .keepInConfigForm = true}),
        GenericCommand("FilteringInformation1", "FilteringInformation1Click",
                       {.title = "Filtering Information: ", .table = MulticastFilteringInformationTable,
                        .itemType = MVT_FMV, .keyCount = 2, .shape = GenericShape::Table, .keepInConfigForm = true}),

        // VLAN management, MAC-based, subnet and super VLANs, VLAN trunk
        GenericCommand("PVIDAutoAssignment1", "PVIDAutoAssignment1Click",
                       {.title = "VLAN Management PVID Auto Assignment State: ", .table = PvidAutoAssignmentState,
                        .itemType = SVT_SV}),
        GenericCommand("MACBasedVLAN1", "MACBasedVLAN1Click",
                       {.title = "Static MAC-based VLAN Table: ", .table = StaticMacBasedVlanTable,
                        .itemType = MVT_UMV, .keyCount = 2, .shape = GenericShape::Table, .addVar = 3,
                        .addText = "createAndGo", .delVar = 3, .delText = "destroy", .hiddenButtons = gbEdit,
                        .clearDoubleClick = true}),
        GenericCommand("PrecedenceTable1", "PrecedenceTable1Click",
                       {.title = "Subnet VLAN Precedence Table: ", .table = SubnetVlanPrecedenceTable,
                        .itemType = MVT_FMV, .keyCount = 1, .shape = GenericShape::Table}),
        // Edit hidden, but a double click still opens the edit dialog.
        GenericCommand("PrecedenceTable2", "PrecedenceTable2Click",
                       {.title = "Subnet VLAN Table: ", .table = SubnetVlanTable, .itemType = MVT_UMV,
                        .keyCount = 2, .shape = GenericShape::Table, .addVar = 4, .addText = "createAndGo",
                        .delVar = 4, .delText = "destroy",
                        .formats = {{0, "%s{I}"}, {1, "%s{Z}", IsSubnetMask}, {2, "%i{n1x4094l4}"},
                                    {3, "%i{n0x7l1}"}},
                        .hiddenButtons = gbEdit, .keepInConfigForm = true}),
        GenericCommand("IPv6Table1", "IPv6Table1Click",
                       {.title = "Subnet VLAN IPv6 Table: ", .table = SubnetVlanIpv6Table, .itemType = MVT_UMV,
                        .keyCount = 2, .shape = GenericShape::Table, .addVar = 4, .addText = "createAndGo",
                        .delVar = 4, .delText = "destroy",
                        .formats = {{0, "%s{Z}", IsIPv6HexAddress}, {2, "%i{n1x4094l4}"}, {3, "%i{n0x7l1}"}},
                        .hiddenButtons = gbEdit, .keepInConfigForm = true}),
        GenericCommand("SuperVLANTable1", "SuperVLANTable1Click",
                       {.title = "Super VLAN Table: ", .table = SuperVlanTable, .itemType = MVT_UMV, .keyCount = 1,
                        .shape = GenericShape::Table, .addVar = 12, .addText = "createAndGo", .delVar = 12,
                        .delText = "destroy", .keepInConfigForm = true}),
        GenericCommand("SubVLANTable1", "SubVLANTable1Click",
                       {.title = "Super VLAN Sub VLAN Table: ", .table = SuperVlanSubVlanTable, .itemType = MVT_FMV,
                        .keyCount = 1, .shape = GenericShape::Table}),
        GenericCommand("SubVLANIPRangeTable1", "SubVLANIPRangeTable1Click",
                       {.title = "Super VLAN Sub VLAN IP Range Table: ", .table = SubVlanIpRangeTable,
                        .itemType = MVT_UMV, .keyCount = 3, .shape = GenericShape::Table, .addVar = 3,
                        .addText = "createAndGo", .delVar = 3, .delText = "destroy", .hiddenButtons = gbEdit,
                        .clearDoubleClick = true, .keepInConfigForm = true}),
        GenericCommand("VLANTrunk1", "VLANTrunk1Click",
                       {.title = "VLAN Trunk Settings: ", .shape = GenericShape::Pages,
                        .pages = {{.caption = "Global Settings", .table = VlanTrunkState, .itemType = SVT_SV},
                                  {.caption = "VLAN Trunk Table", .table = VlanTrunkTable, .itemType = MVT_UMV,
                                   .keyCount = 1, .shape = GenericShape::Table}}}),

        // Layer 2 > BPDU tunneling, loopback detection, ERPS, TULD
        GenericCommand("BPDUTunnelControl1", "BPDUTunnelControl1Click",
                       {.title = "BPDU Tunneling Global Settings : ", .table = BpduTunnelingGlobalState,
                        .itemType = SVT_SV}),
        GenericCommand("BPDUTunnelInformation1", "BPDUTunnelInformation1Click",
                       {.title = "BPDU Tunneling Information : ", .table = BpduTunnelingInformation,
                        .itemType = SVT_SV}),
        GenericCommand("BPDUTunnelingPortTable1", "BPDUTunnelingPortTable1Click",
                       {.title = "BPDU Tunneling Port Table: ", .table = BpduTunnelingPortTable, .itemType = MVT_UMV,
                        .keyCount = 1, .shape = GenericShape::Table}),
        GenericCommand("LoopDetectControl1", "LoopDetectControl1Click",
                       {.title = "Loopback Detection Global Settings: ", .table = LoopbackDetectionGlobalSettings,
                        .itemType = SVT_SV}),
        GenericCommand("LoopDetectPortManagement1", "LoopDetectPortManagement1Click",
                       {.title = "Loopback Detection Port Management Table: ", .table = LoopbackDetectionPortTable,
                        .itemType = MVT_UMV, .keyCount = 1, .shape = GenericShape::Table}),
        // The caption spells it EPRS.
        GenericCommand("GlobalSettings4", "GlobalSettings4Click",
                       {.title = "EPRS Global Settings: ", .table = ErpsGlobalSettings, .itemType = SVT_SV,
                        .height = GrownBy(20)}),
        GenericCommand("VLANTable3", "VLANTable3Click",
                       {.title = "ERPS VLAN Table: ", .table = ErpsVlanTable, .itemType = MVT_UMV, .keyCount = 1,
                        .shape = GenericShape::Table, .addVar = 23, .addText = "createAndGo", .delVar = 23,
                        .delText = "destroy", .keepInConfigForm = true}),
        GenericCommand("UnidirectionalLinkDetectionSettings1", "UnidirectionalLinkDetectionSettings1Click",
                       {.title = "TULD Settings: ", .table = TuldPortTable, .itemType = MVT_UMV, .keyCount = 1,
                        .shape = GenericShape::Table}),

        // Layer 2 > IGMP and MLD snooping
        GenericCommand("IGMPGeneral1", "IGMPGeneral1Click",
                       {.title = "IGMP Snooping Global Settings: ", .table = IgmpSnoopingGlobalSettings,
                        .itemType = SVT_SV}),
        GenericCommand("IGMPControlTable1", "IGMPControlTable1Click",
                       {.title = "IGMP Snooping Control Table: ", .table = IgmpSnoopingControlTable,
                        .itemType = MVT_UMV, .keyCount = 1, .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("IGMPQuery1", "IGMPQuery1Click",
                       {.title = "IGMP Snooping Query Information: ", .table = IgmpSnoopingQueryTable,
                        .itemType = MVT_UMV, .keyCount = 1, .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("IGMPInformation1", "IGMPInformation1Click",
                       {.title = "IGMP Snooping Information: ", .table = IgmpSnoopingInformationTable,
                        .itemType = MVT_FMV, .keyCount = 2, .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("IGMPMulticastVLANGroup1", "IGMPMulticastVLANGroup1Click",
                       {.title = "IGMP Snooping Multicast VLAN Group: ", .table = IgmpSnoopingMulticastVlanGroupTable,
                        .itemType = MVT_FMV, .keyCount = 2, .shape = GenericShape::Table, .width = GrownBy(100),
                        .height = Scaled(450)}),
        GenericCommand("SnoopingManagement1", "SnoopingManagement1Click",
                       {.title = "MLD Snooping Global Settings: ", .table = MldSnoopingGlobalSettings,
                        .itemType = SVT_SV}),
        GenericCommand("SnoopingControl1", "SnoopingControl1Click",
                       {.title = "MLD Snooping Control Table: ", .table = MldSnoopingControlTable,
                        .itemType = MVT_UMV, .keyCount = 1, .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("MLDSnoopingForwardingTable1", "MLDSnoopingForwardingTable1Click",
                       {.title = "MLD Snooping Forwarding Table: ", .table = MldSnoopingForwardingTable,
                        .itemType = MVT_FMV, .keyCount = 3, .shape = GenericShape::Table}),

        // Layer 2 > multicast filter, IP limited multicast, IP multicast VLAN replication
        GenericCommand("MulticastFilter1", "MulticastFilter1Click",
                       {.title = "Multicast Filter Table: ", .table = MulticastFilterPortTable, .itemType = MVT_UMV,
                        .keyCount = 1, .shape = GenericShape::Table, .editWidth = 180, .editLayout = 2,
                        .height = Scaled(450)}),
        GenericCommand("LimitedMulticastTable1", "LimitedMulticastTable1Click",
                       {.title = "IP Limited Multicast Table: ", .table = LimitedMulticastProfileTable,
                        .itemType = MVT_UMV, .keyCount = 1, .shape = GenericShape::Table, .height = Scaled(450)}),
        GenericCommand("LimitedMulticastAddressTable1", "LimitedMulticastAddressTable1Click",
                       {.title = "IP Limited Multicast Address Table: ", .table = LimitedMulticastPortTable,
                        .itemType = MVT_FMV, .keyCount = 2, .shape = GenericShape::Table, .height = Fixed(450)}),
        GenericCommand("MulticastRangeTable1", "MulticastRangeTable1Click",
                       {.title = "IP Limited Multicast Range Table: ", .table = LimitedMulticastRangeTable,
                        .itemType = MVT_UMV, .keyCount = 1, .shape = GenericShape::Table, .addVar = 3,
                        .addText = "createAndGo", .delVar = 3, .delText = "destroy", .hiddenButtons = gbEdit,
                        .clearDoubleClick = true}),
        EmptyCommand("IpLimitedMulticast11", "IpLimitedMulticast11Click"),
        EmptyCommand("GlobalSettings6", "GlobalSettings6Click"),
        EmptyCommand("EntryTable1", "EntryTable1Click"),
        EmptyCommand("SourceTable1", "SourceTable1Click"),
        EmptyCommand("DestinationTable1", "DestinationTable1Click"),

        // VLAN > Q-in-Q
        GenericCommand("QinQGlobalSettings1", "QinQGlobalSettings1Click",
                       {.title = "Q-in-Q Global Settings: ", .table = QInQGlobalState, .itemType = SVT_SV}),
        WindowCommand("QinQPortTable1", "QinQPortTable1Click", OpenQinQPortTable, "TConfigForm"),
        GenericCommand("QinQPortRuleTable1", "QinQPortRuleTable1Click",
                       {.title = "Q-in-Q Port Rule Table: ", .table = QInQPortRuleTable, .itemType = MVT_UMV,
                        .keyCount = 2, .shape = GenericShape::Table, .addVar = 2, .addText = "createAndGo",
                        .delVar = 2, .delText = "destroy"}),
        GenericCommand("VLANTranslateTable1", "VLANTranslateTable1Click",
                       {.title = "Q-in-Q VLAN Translation Table: ", .table = VlanTranslationTable,
                        .itemType = MVT_UMV, .keyCount = 2, .shape = GenericShape::Table, .addVar = 5,
                        .addText = "createAndGo", .delVar = 5, .delText = "destroy", .hiddenButtons = gbEdit,
                        .clearDoubleClick = true}),
        GenericCommand("QinQProfileTable1", "QinQProfileTable1Click",
                       {.title = "Q-in-Q Profile Table: ", .table = QInQProfileTable, .itemType = MVT_UMV,
                        .keyCount = 1, .shape = GenericShape::Table, .addVar = 1, .addText = "createAndGo",
                        .delVar = 1, .delText = "destroy"}),
        GenericCommand("QinQRuleTable1", "QinQRuleTable1Click",
                       {.title = "Q-in-Q Rule Table: ", .table = QInQRuleTable, .itemType = MVT_UMV, .keyCount = 2,
                        .shape = GenericShape::Table, .addVar = 19, .addText = "createAndGo", .delVar = 19,
                        .delText = "destroy"}),

        // Layer 2 > PoE
        EmptyCommand("SystemControl1", "SystemControl1Click"),
        EmptyCommand("Systeminformation1", "Systeminformation1Click"),
        EmptyCommand("PortControl2", "PortControl2Click"),
        EmptyCommand("Portinformation4", "Portinformation4Click"),
        // ---- end of Bridge, VLAN, snooping, multicast and Q-in-Q generic windows ----
    };
    // Every group is a function of the same type, which lets auto deduce one element type for the
    // braced list. Rows are moved, not copied, out of what each call returns. The range-for keeps
    // a returned temporary alive until its inner loop ends.
    for (auto group : {VlanFeatureWindowCommands, BridgeControlWindowCommands, SnoopingWindowCommands,
                       PortFeatureWindowCommands, LldpWindowCommands})
        for (MenuCommand& row : group()) table.push_back(std::move(row));
    // Returning the local vector moves or elides it, so no row is copied here.
    return table;
}

}  // namespace

// Every caller gets a reference to the same constant vector. The reference stays valid until
// program exit, and no caller can change the table.
const std::vector<MenuCommand>& Layer2Commands()
{
    // Built on the first call only. C++11 makes this initialization thread-safe, and if BuildTable
    // throws, the next call tries again.
    static const std::vector<MenuCommand> table = BuildTable();
    return table;
}
