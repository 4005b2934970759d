/*
 * Builds the menu command list for the Layer 2 port-feature windows. Each GenericCommand pairs a
 * menu item name and its handler name with either a table description or a prebuilt DDM window
 * description. A table description gives the title, MIB table, item type, key count, shape and
 * height. Each WindowCommand instead takes the handler function that opens a dedicated form, plus
 * the name of that form's class. The function keeps no state and returns a fresh vector on each
 * call.
 */
#include "mib/Oid_model.h"
#include "windows/layer2/DDMWindows.h"
#include "windows/layer2/Layer2WindowGroups.h"
#include "windows/layer2/NLBUnicastFDBForm.h"
#include "windows/layer2/PacketStormControlForm.h"
#include "windows/layer2/PrtSecDelCtrlForm.h"
#include "windows/layer2/RSPANForm.h"
#include "windows/layer2/TrafficSegmentationForm.h"

// RSPAN, traffic segmentation, traffic storm, port security, NLB multicast FDB and DDM windows.
std::vector<MenuCommand> PortFeatureWindowCommands() {
    // Entries are grouped by menu path. The two table-shaped entries read MVT_UMV rows with one
    // key and a scaled height of 450, while the RSPAN windows use SVT_SV and leave the other
    // fields at their defaults. Traffic Storm has both the dedicated global-settings form and a
    // generic control table.
    return {
        // Layer 2 > Port Management > Port Security Management
        GenericCommand("PortSecurityTable1", "PortSecurityTable1Click",
                       {.title = "Port Security Table: ",
                        .table = PortSecurityTable,
                        .itemType = MVT_UMV,
                        .keyCount = 1,
                        .shape = GenericShape::Table,
                        .height = Scaled(450)}),
        WindowCommand("PortSercurityDelete1", "PortSercurityDelete1Click", PortSercurityDelete1Click,
                      "TPrtSecDelCtrlForm"),

        // Layer 2 > Port Management > DDM Mangement
        GenericCommand("ControlTable6", "ControlTable6Click", DDMSettingsWindow),
        GenericCommand("StatusTable2", "StatusTable2Click", DDMStatusWindow),
        GenericCommand("ThresholdManagementTable2", "ThresholdManagementTable2Click", DDMThresholdWindow),
        GenericCommand("PortManagementTable4", "PortManagementTable4Click", DDMPortWindow),

        // Layer 2 > RSPAN
        GenericCommand("RSPANStateSettings1", "RSPANStateSettings1Click",
                       {.title = "RSPAN Global Settings: ", .table = RspanGlobalState, .itemType = SVT_SV}),
        GenericCommand("RSPANInformation1", "RSPANInformation1Click",
                       {.title = "RSPAN Information: ", .table = RspanInformation, .itemType = SVT_SV}),
        WindowCommand("RSPANTable1", "RSPANTable1Click", RSPANTable1Click, "TRSPANForm"),

        // Layer 2 > Traffic Storm Management
        WindowCommand("PacketStormControl1", "PacketStormControl1Click", PacketStormControl1Click,
                      "TPacketStormControlForm"),
        GenericCommand("PacketStormControlTable1", "PacketStormControlTable1Click",
                       {.title = "Traffic Storm Management Control Table: ",
                        .table = StormControlTable,
                        .itemType = MVT_UMV,
                        .keyCount = 1,
                        .shape = GenericShape::Table,
                        .height = Scaled(450)}),

        // Layer 2
        WindowCommand("TrafficSegmentationTable1", "TrafficSegmentationTable1Click", TrafficSegmentationTable1Click,
                      "TTrafficSegmentationForm"),
        WindowCommand("MulticastFdbTable1", "MulticastFdbTable1Click", MulticastFdbTable1Click, "TNLBUnicastFDBForm"),
    };
}
