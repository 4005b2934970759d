/*
 * Builds the routing menu's commands as data. Each GenericCommand pairs a menu item and its click
 * handler's name with a GenericWindow description over one table or group from the MIB headers: an
 * editor, a table, a row table, or pages of these. Each BrowserCommand opens a path instead.
 * Windows needing more than a helper's arguments are built first, then adjusted field by field:
 * column formats, masked columns, hidden buttons, flags and sizes. RoutingGenericCommands joins
 * the four groups in a fixed order, each keeping its own order: OSPF, OSPFv3, BGP/RIP/VRRP/CIDR,
 * then multicast.
 */
#include "windows/layer3/Layer3GenericCommands.h"

#include "mib/Oid_igmp.h"
#include "mib/Oid_layer3.h"
#include "mib/Oid_ospf.h"
#include "mib/Oid_ospfv3.h"
#include "mib/Oid_pim.h"
#include "mib/Oid_vrrp.h"
#include "windows/layer3/GenericRows.h"

using namespace layer3rows;

namespace {

// Adds a width and a height to layer3rows::Pages. The inner call is qualified because, inside this
// namespace, unqualified lookup finds this four-argument overload first and stops there.
GenericWindow Pages(const char* title, std::vector<GenericPage> pages, GenericSize width, GenericSize height)
{
    return WithHeight(WithWidth(layer3rows::Pages(title, std::move(pages)), width), height);
}

std::vector<MenuCommand> OspfCommands()
{
    // Shared by interface columns 8, 9 and 10 and by virtual interface column 4, so one edit here
    // changes all four.
    constexpr const char* kHello = "%i{n1x65535l5}";
    GenericWindow interfaces =
        WithHeight(Table("OSPF Interface Table:", OspfInterfaceTable, MVT_UMV, 2), GrownBy(-50));
    // Each pair is a column index and the format that column's value is shown and entered with.
    interfaces.formats = {{5, "%i{n0x255l3}"}, {8, kHello}, {9, kHello}, {10, kHello}};
    interfaces.masked = {18};  // "Authentication Key": shown masked, read and written as text
    GenericWindow virtualInterfaces = RowTable("OSPF Virtual Interface Table: ", OspfVirtualInterfaceTable, MVT_UMV, 2, 11);
    virtualInterfaces.formats = {{0, "%s{l16}"},          {1, "%s{l16}"},   {2, "%i{n0x3600l4}"},
                                 {3, "%i{n0x3600l4}"},    {4, kHello},      {5, "%i{n0x2147483647l10}"},
                                 {9, "%s{l256}"},         {10, "%i{n0x255l3}"}};
    virtualInterfaces.masked = {9};

    // BrowserCommand entries open a path rather than a generic window. The area pages pass {} for
    // their width and fix only the height, while the LSDB pages fix both.
    return {
        BrowserCommand("OSPFGeneral1", "OSPFGeneral1Click", "/TLayer3_OSPF"),
        GenericCommand("AreaInfo1", "AreaInfo1Click",
                       Pages("OSPF Area Information: ",
                             {RowPage("Area Table", OspfAreaTable, 1, 5),
                              TablePage("Stub Area Table", OspfAreaStubMetricTable, MVT_UMV, 2),
                              RowPage("Area Aggregate Table", OspfAreaRangeTable, 4, 4)},
                             {}, Fixed(450))),
        GenericCommand("LsdbInfo1", "LsdbInfo1Click",
                       Pages("OSPF Link State Database Information: ",
                             {TablePage("Link State Database Message", OspfLinkStateDatabaseTable, MVT_FMV, 4),
                              TablePage("Extended Message", OspfExternalLinkStateDatabaseTable, MVT_FMV, 3)},
                             Fixed(600), Fixed(400))),
        BrowserCommand("NeighborInfo1", "NeighborInfo1Click", "/TLayer3_Neighbor"),
        GenericCommand("InterfaceTable1", "InterfaceTable1Click", interfaces),
        GenericCommand("InterfaceInfo1", "InterfaceInfo1Click", virtualInterfaces),
        GenericCommand("HostTable1", "HostTable1Click", RowTable("OSPF Host Table: ", OspfHostTable, MVT_UMV, 2, 4)),
    };
}

std::vector<MenuCommand> Ospfv3Commands()
{
    // One scaled height shared by the six OSPFv3 tables wrapped in WithHeight. The other entries
    // keep their helpers' size.
    const GenericSize tall = Scaled(450);
    return {
        GenericCommand("GlobalSettings8", "GlobalSettings8Click",
                       Editor("OSPFv3 Global Settings: ", Ospfv3GlobalSettings)),
        GenericCommand("AeraTable1", "AeraTable1Click",
                       RowTable("OSPFv3 Area Table: ", Ospfv3AreaTable, MVT_UMV, 1, 8)),
        GenericCommand("ASLSDBTable1", "ASLSDBTable1Click",
                       WithHeight(Table("OSPFv3 AS-LSDB Table: ", Ospfv3AsLsdbTable, MVT_FMV, 3), tall)),
        GenericCommand("AeraLSDBTable1", "AeraLSDBTable1Click",
                       WithHeight(Table("OSPFv3 Area LSDB Table: ", Ospfv3AreaLsdbTable, MVT_FMV, 4), tall)),
        // Five keys: the LS ID is part of the row's instance.
        GenericCommand("LinkLSDBTable1", "LinkLSDBTable1Click",
                       WithHeight(Table("OSPFv3 Link LSDB Table: ", Ospfv3LinkLsdbTable, MVT_FMV, 5), tall)),
        GenericCommand("InterfaceTable3", "InterfaceTable3Click",
                       Table("OSPFv3 Interface Table: ", Ospfv3InterfaceTable, MVT_UMV, 2)),
        GenericCommand("ViutualInterfaceTable1", "ViutualInterfaceTable1Click",
                       RowTable("OSPFv3 Virtual Interface Table: ", Ospfv3VirtualInterfaceTable, MVT_UMV, 2, 10)),
        GenericCommand("NeighborTable1", "NeighborTable1Click",
                       WithHeight(Table("OSPFv3 Neighbor Table: ", Ospfv3NeighborTable, MVT_FMV, 3), tall)),
        GenericCommand("ViutualNeighborTable1", "ViutualNeighborTable1Click",
                       WithHeight(Table("OSPFv3 Virtual Neighbor Table: ", Ospfv3VirtualNeighborTable, MVT_FMV, 2),
                                  tall)),
        GenericCommand("AeraAggregateTable1", "AeraAggregateTable1Click",
                       RowTable("OSPFv3 Area Aggregate Table: ", Ospfv3AreaAggregateTable, MVT_UMV, 5, 5)),
        GenericCommand("VirtualLinkLSDBTable1", "VirtualLinkLSDBTable1Click",
                       WithHeight(Table("OSPFv3 Virtual Link LSDB Table: ", Ospfv3VirtualLinkLsdbTable, MVT_FMV, 5),
                                  tall)),
    };
}

std::vector<MenuCommand> BgpRipVrrpCidrCommands()
{
    // In this file, only the CIDR route table sets showStop. It shares clearDoubleClick with the
    // VRRP address table.
    GenericWindow cidrRoutes = Table("CIDR Route Table: ", CidrRouteTable, MVT_FMV, 6);
    cidrRoutes.showStop = true;
    cidrRoutes.clearDoubleClick = true;
    GenericWindow vrrpOperation = RowTable("VRRP Operation: ", VrrpOperationTable, MVT_UMV, 2, 15);
    vrrpOperation.masked = {10};  // "Authentication Key": shown masked, read and written as text
    // Its status is named, but the window only reads.
    GenericWindow vrrpAddresses =
        RowTable("VRRP Virtual Route Address Table: ", VrrpAssociatedAddressTable, MVT_FMV, 3, 3);
    // The flags combine with |, and together they remove every writing button.
    vrrpAddresses.hiddenButtons = gbEdit | gbAdd | gbDelete;
    vrrpAddresses.clearDoubleClick = true;
    // Built as a page rather than a window: it gets its mask here and then becomes the third of
    // the RIP2 pages.
    GenericPage rip2Configuration = TablePage("Routing Configuration", Rip2InterfaceConfigurationTable, MVT_UMV, 1);
    rip2Configuration.masked = {2};  // "Authentication Key": shown masked, read and written as text

    // In this group only the RIP2 pages fix both width and height. The RIPng pages pass {} for the
    // width, and the BGP tables get a scaled height.
    return {
        GenericCommand("RoutePreferenceTable1", "RoutePreferenceTable1Click",
                       Editor("Route Preference: ", RoutePreference)),
        GenericCommand("Information5", "Information5Click", Editor("CIDR Information: ", CidrInformation)),
        GenericCommand("CIDRRFC20961", "CIDRRFC20961Click", cidrRoutes),
        GenericCommand("RIPng1", "RIPng1Click",
                       Pages("RIPng Settings: ",
                             {EditorPage("Global Settings", RipngGlobalSettings),
                              TablePage("Interface Table", RipngInterfaceTable, MVT_UMV, 1)},
                             {}, Fixed(250))),
        GenericCommand("RIP2RFC17241", "RIP2RFC17241Click",
                       Pages("RIP2: ",
                             {EditorPage("Global Information", Rip2GlobalCounters),
                              TablePage("Routing Information", Rip2InterfaceStatusTable, MVT_FMV, 1),
                              rip2Configuration},
                             Fixed(500), Fixed(500))),
        GenericCommand("VRRPControl1", "VRRPControl1Click", Editor("VRRP Global Settings: ", VrrpGlobalSettings)),
        GenericCommand("VRRPOperation1", "VRRPOperation1Click", vrrpOperation),
        GenericCommand("VirtualRouteAddress1", "VirtualRouteAddress1Click", vrrpAddresses),
        GenericCommand("VRRPErrorStatistics1", "VRRPErrorStatistics1Click",
                       Editor("VRRP Error Statistics Table: ", VrrpErrorStatistics)),
        GenericCommand("VirtualRouteStatistics1", "VirtualRouteStatistics1Click",
                       Table("VRRP Virtual Router Statistics Table: ", VrrpRouterStatisticsTable, MVT_FMV, 2)),
        GenericCommand("GlobalInformation1", "GlobalInformation1Click",
                       Editor("BGP4 Global Information: ", Bgp4GlobalInformation)),
        GenericCommand("Peer1", "Peer1Click",
                       WithHeight(Table("BGP4 Peer Table: ", Bgp4PeerTable, MVT_FMV, 1), Scaled(450))),
        GenericCommand("PathAttributeTable1", "PathAttributeTable1Click",
                       WithHeight(Table("BGP4 Path Attribute Table: ", Bgp4PathAttributeTable, MVT_FMV, 3),
                                  Scaled(450))),
    };
}

std::vector<MenuCommand> MulticastRoutingCommands()
{
    // The height given to the four PIM windows that are wrapped in WithHeight.
    const GenericSize tall = Scaled(450);
    // Its status is named, but rows change through Edit only.
    GenericWindow igmpInterfaces = RowTable("IGMP v3 Interface Table: ", IgmpV3InterfaceTable, MVT_UMV, 1, 3);
    // Unlike the VRRP address table, Edit stays visible here.
    igmpInterfaces.hiddenButtons = gbAdd | gbDelete;

    // AddDeleteOnly wraps three PIM row tables. Where a height is set too, AddDeleteOnly is
    // applied first and WithHeight wraps the result.
    return {
        BrowserCommand("IpMroute1", "IpMroute1Click", "/TLayer3_IPM"),
        BrowserCommand("DVMRP1", "DVMRP1Click", "/TLayer3_DVMRP"),
        BrowserCommand("PIMInfo1", "PIMInfo1Click", "/TLayer3_PIM"),
        BrowserCommand("RendezvousPointsInfo1", "RendezvousPointsInfo1Click", "/TLayer3_RendezvousPoints"),
        GenericCommand("PIMSMManagement1", "PIMSMManagement1Click", Editor("PIM SM Global State: ", PimGlobalState)),
        GenericCommand("PIMCbsrInformation1", "PIMCbsrInformation1Click",
                       Editor("PIM C_BSR Information Management: ", PimCandidateBsrInformation)),
        GenericCommand("PIMCbsrTable1", "PIMCbsrTable1Click",
                       WithHeight(Table("PIM C_BSR Table: ", PimCandidateBsrTable, MVT_UMV, 1), tall)),
        GenericCommand("PIMCandidateRPManagement1", "PIMCandidateRPManagement1Click",
                       Editor("PIM Candidate RP  Management: ", PimCandidateRpManagement)),
        GenericCommand("PIMCandidateRPTable1", "PIMCandidateRPTable1Click",
                       AddDeleteOnly(RowTable("PIM Candidate RP Table:", PimCandidateRpTable, MVT_UMV, 2, 3))),
        GenericCommand("PIMStpManagement1", "PIMStpManagement1Click",
                       Editor("PIM SPT Management: ", PimSptManagement)),
        GenericCommand("PIMRegisterChecksumIncludingDataTable1", "PIMRegisterChecksumIncludingDataTable1Click",
                       WithHeight(AddDeleteOnly(RowTable("PIM Register Checksum Including Data Information: ",
                                                         PimRegisterChecksumTable, MVT_FMV, 1, 1)),
                                  tall)),
        GenericCommand("PIMInformationTable1", "PIMInformationTable1Click",
                       WithHeight(Table("PIM Information Table: ", PimInformationTable, MVT_UMV, 1), tall)),
        GenericCommand("PIMStaticRPTable1", "PIMStaticRPTable1Click",
                       WithHeight(AddDeleteOnly(RowTable("PIM Static RP Table Information: ", PimStaticRpTable,
                                                         MVT_UMV, 3, 3)),
                                  tall)),
        GenericCommand("InterfaceTable2", "InterfaceTable2Click", igmpInterfaces),
        GenericCommand("CacheTable1", "CacheTable1Click",
                       Table("IGMP v3 Cache Table: ", IgmpV3CacheTable, MVT_FMV, 2)),
        GenericCommand("SourceListTable1", "SourceListTable1Click",
                       Table("IGMP v3 Source List Table: ", IgmpV3SourceListTable, MVT_FMV, 3)),
        GenericCommand("CheckSubscriberSource1", "CheckSubscriberSource1Click",
                       Table("IGMP v3 Check Subscriber Source Table: ", IgmpV3CheckSubscriberSourceTable, MVT_UMV,
                             1)),
    };
}

}  // namespace

std::vector<MenuCommand> RoutingGenericCommands()
{
    std::vector<MenuCommand> rows;
    // Each group function returns a new vector. The range-for keeps that temporary alive through
    // the inner loop, so its rows can be moved out one by one.
    for (auto group : {OspfCommands, Ospfv3Commands, BgpRipVrrpCidrCommands, MulticastRoutingCommands})
        for (MenuCommand& row : group()) rows.push_back(std::move(row));
    return rows;
}
