/*
 * Builds the LLDP menu's command list. GenericCommand rows describe a window as data for the
 * generic window: title, MIB table, item type, key count, shape and per-column formats.
 * WindowCommand rows open a purpose-built form by its click handler and class name. LldpTable
 * fills in the Table shape for the read-mostly rows, and the rows stand in groups under comments
 * naming their menu path.
 */
#include "mib/Oid_lldp.h"
#include "windows/layer2/LLDPConfigProtocolForm.h"
#include "windows/layer2/LLDPConfigProtocolVLANForm.h"
#include "windows/layer2/LLDPConfigVLANNameForm.h"
#include "windows/layer2/LLDPDot3PortConfigForm.h"
#include "windows/layer2/LLDPLocSysDataForm.h"
#include "windows/layer2/LLDPPortConfigForm.h"
#include "windows/layer2/LLDPRemoteForm.h"
#include "windows/layer2/Layer2WindowGroups.h"
#include "windows/layer2/LldpRemoteOrgInfoRequest2Edits.h"

namespace {

// A read-mostly LLDP table: no Add, no Delete; Edit stays.
GenericWindow LldpTable(const char* title, MibDefinitionTable table, std::uint8_t itemType, int keyCount,
                        std::vector<GenericFormat> formats = {})
{
    // Designated initializers leave every other GenericWindow member, makeBinder included, at its
    // default, and they must appear in the struct's declaration order. The formats vector is moved
    // into the result.
    return {.title = title, .table = table, .itemType = itemType, .keyCount = keyCount,
            .shape = GenericShape::Table, .formats = std::move(formats)};
}

}  // namespace

// LLDP windows: the generic tables of the LLDP menu and its purpose-built windows.
std::vector<MenuCommand> LldpWindowCommands()
{
    // Each title is a literal joined at compile time to its ": " suffix, so "LLDP TX port Table "
    // ": " becomes "LLDP TX port Table : ". Key counts run from 0 for the statistics scalars to 6
    // for the organizational information table, and the remote tables take 3 to 5. The
    // organizational information row is written out in full because LldpTable has no parameter for
    // its binder factory. The Configuration row is an Editor of scalars with five formatted
    // columns.
    return {
        // "LLDP" > "Configuration"
        GenericCommand("Configuration3", "Configuration3Click",
                       {.title = "LLDP basic Configuration: ", .table = LldpConfigurationInformation,
                        .itemType = SVT_SV, .shape = GenericShape::Editor,
                        .formats = {{0, "%i{n5x32768l5}"},
                                    {1, "%i{n2x10l2}"},
                                    {2, "%i{n1x10l2}"},
                                    {3, "%i{n1x8192l4}"},
                                    {4, "%i{n5x3600l4}"}}}),
        GenericCommand("ConfigAddress2", "ConfigAddress2Click",
                       LldpTable("LLDP Management Address Table: ", LldpManagementAddressConfigurationTable, MVT_UMV,
                                 2, {{0, "%i{n0x512l3}"}})),
        WindowCommand("PortConfig2", "PortConfig2Click", PortConfig2Click, "TLLDPPortConfigForm"),

        // "LLDP" > "Statistics": the scalars show as the table's one row.
        GenericCommand("Statistics3", "Statistics3Click",
                       LldpTable("LLDP Static Information " ": ", LldpStatisticsInformation, SVT_SV, 0)),
        GenericCommand("TxPortTable2", "TxPortTable2Click",
                       LldpTable("LLDP TX port Table " ": ", LldpTxPortStatisticsTable, MVT_FMV, 1)),
        GenericCommand("RxPortTable2", "RxPortTable2Click",
                       LldpTable("LLDP RX port Table " ": ", LldpRxPortStatisticsTable, MVT_FMV, 1)),

        // "LLDP" > "Local System  Data"
        WindowCommand("SystemData1", "SystemData1Click", SystemData1Click, "TLLDPLocSysDataForm"),
        GenericCommand("LocalPortTable2", "LocalPortTable2Click",
                       LldpTable("LLDP Local System Data Port Table" ": ", LldpLocalPortTable, MVT_FMV, 1)),
        GenericCommand("ManagermentAddressTable1", "ManagermentAddressTable1Click",
                       LldpTable("LLDP Local System Data Management Address Table" ": ",
                                 LldpLocalManagementAddressTable, MVT_FMV, 2)),

        // "LLDP" > "Remote System  Data"
        WindowCommand("RemoteTAble1", "RemoteTAble1Click", RemoteTAble1Click, "TLLDPRemoteForm"),
        GenericCommand("MangermentAddressTable1", "MangermentAddressTable1Click",
                       LldpTable("LLDP Remote System Data Managerment Address Table" ": ",
                                 LldpRemoteManagementAddressTable, MVT_FMV, 5)),
        GenericCommand("UnknownTLVTable1", "UnknownTLVTable1Click",
                       LldpTable("LLDP Remote System Data Unknown TLV Table" ": ", LldpRemoteUnknownTlvTable,
                                 MVT_FMV, 4)),
        // All six keys: the three-octet OUI is read by the window's own binder.
        GenericCommand("OrgDefineInfoTable1", "OrgDefineInfoTable1Click",
                       {.title = "Remote Organization Information Table" ": ",
                        .table = LldpRemoteOrganizationalInformationTable, .itemType = MVT_FMV, .keyCount = 6,
                        .shape = GenericShape::Table, .makeBinder = LldpRemoteOrgInfoRequest2Edits::Make}),

        // "LLDP" > "LLDP Dot1" > "Configuration"
        GenericCommand("PortVlan1", "PortVlan1Click",
                       LldpTable("LLDP Dot1 Configuration Port VLAN Table: ", LldpDot1PortVlanConfigurationTable,
                                 MVT_UMV, 1)),
        WindowCommand("VLanName1", "VLanName1Click", VLanName1Click, "TLLDPConfigVLANNameForm"),
        WindowCommand("PotocolVlan1", "PotocolVlan1Click", PotocolVlan1Click, "TLLDPConfigProtocolVLANForm"),
        WindowCommand("Protocol1", "Protocol1Click", Protocol1Click, "TLLDPConfigProtocolForm"),
        // "LLDP" > "LLDP Dot1" > "Local Data"
        GenericCommand("LocalDataIndex1", "LocalDataIndex1Click",
                       LldpTable("LLDP Dot1 Local Data Table" ": ", LldpDot1LocalDataTable, MVT_FMV, 1)),
        GenericCommand("VlanName2", "VlanName2Click",
                       LldpTable("LLDP Dot1 Local Data VLAN Name Table" ": ", LldpDot1LocalVlanNameTable, MVT_FMV,
                                 2)),
        GenericCommand("ProtocolVlan2", "ProtocolVlan2Click",
                       LldpTable("LLDP Dot1 Local Data Protocol VLAN Table" ": ", LldpDot1LocalProtocolVlanTable,
                                 MVT_FMV, 2)),
        GenericCommand("Protocol2", "Protocol2Click",
                       LldpTable("LLDP Dot1 Local Data Protocol Table" ": ", LldpDot1LocalProtocolTable, MVT_FMV,
                                 2)),
        // "LLDP" > "LLDP Dot1" > "Remote Data"
        GenericCommand("RemoteDataIndex1", "RemoteDataIndex1Click",
                       LldpTable("LLDP Dot1 Remote Data Table " ": ", LldpDot1RemoteDataTable, MVT_FMV, 3)),
        GenericCommand("VlanName3", "VlanName3Click",
                       LldpTable("LLDP Dot1 Remote Data VLAN Name Table" ": ", LldpDot1RemoteVlanNameTable,
                                 MVT_FMV, 4)),
        GenericCommand("ProtocolVlan3", "ProtocolVlan3Click",
                       LldpTable("LLDP Dot1 Remote Data Protocol VLAN Table" ": ", LldpDot1RemoteProtocolVlanTable,
                                 MVT_FMV, 4)),
        GenericCommand("Protocol3", "Protocol3Click",
                       LldpTable("LLDP Dot1 Remote Data Protocol Table" ": ", LldpDot1RemoteProtocolTable, MVT_FMV,
                                 4)),

        // "LLDP" > "LLDP Dot3"
        WindowCommand("PortConfigTable1", "PortConfigTable1Click", PortConfigTable1Click, "TLLDPDot3PortConfigForm"),
        // "LLDP" > "LLDP Dot3" > "Local Data"
        GenericCommand("PortTable3", "PortTable3Click",
                       LldpTable("LLDP Dot3 Local Data Port Table" ": ", LldpDot3LocalPortTable, MVT_FMV, 1)),
        GenericCommand("PowerTable2", "PowerTable2Click",
                       LldpTable("Local Power Table" ": ", LldpDot3LocalPowerTable, MVT_FMV, 1)),
        GenericCommand("LInkAggregationTable1", "LInkAggregationTable1Click",
                       LldpTable("LLDP Dot3 Local Data Link Aggregation Table" ": ",
                                 LldpDot3LocalLinkAggregationTable, MVT_FMV, 1)),
        GenericCommand("MaxSizeTabel1", "MaxSizeTabel1Click",
                       LldpTable("LLDP Dot3 Local Data Max Frame Size Table" ": ", LldpDot3LocalMaxFrameSizeTable,
                                 MVT_FMV, 1)),
        // "LLDP" > "LLDP Dot3" > "Remote Data"
        GenericCommand("PortTable4", "PortTable4Click",
                       LldpTable("LLDP Dot3 Remote Data Port Table" ": ", LldpDot3RemotePortTable, MVT_FMV, 3)),
        GenericCommand("PowerTable3", "PowerTable3Click",
                       LldpTable("LLDP Dot3 Remote Data Power Table" ": ", LldpDot3RemotePowerTable, MVT_FMV, 3)),
        GenericCommand("LinkAggregationTable2", "LinkAggregationTable2Click",
                       LldpTable("LLDP Dot3 Remote Data Link Aggregation Table" ": ",
                                 LldpDot3RemoteLinkAggregationTable, MVT_FMV, 3)),
        GenericCommand("MaxFrameSizeTable1", "MaxFrameSizeTable1Click",
                       LldpTable("LLDP Dot3 Remote Data Max Frame Size Table" ": ", LldpDot3RemoteMaxFrameSizeTable,
                                 MVT_FMV, 3)),
    };
}
