/*
 * Supplies the Layer 2 menu's commands as a list that is built afresh on each call. Some entries
 * name hand-built windows together with their click handlers and form classes. Others describe a
 * generic window by its MIB table, item type, key count and layout options, and one names a
 * command with no window. ReadStpVersionFirst is the only local function; it is attached as
 * readFirst to the spanning tree port table's entry. The group comments show which menu each run
 * of entries belongs to.
 */
#include "mib/Oid_lacp.h"
#include "mib/Oid_model.h"
#include "shell/AppContext.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "windows/layer2/AggregatorPortTableForm.h"
#include "windows/layer2/Layer2ControlForm.h"
#include "windows/layer2/Layer2WindowGroups.h"
#include "windows/layer2/MSTPPortStateForm.h"
#include "windows/layer2/PortTrunkForm.h"
#include "windows/layer2/STP_Info.h"
#include "windows/layer2/SpanningTreeAlgorithmForm.h"

namespace {

// The STP port table refreshes the main window's STP version first; a
// failed read is reported and the window opens all the same.
void ReadStpVersionFirst() {
    // The main window's STP version binder, taken from App; if it is null, nothing is read and the
    // port table opens unchanged.
    QvSNMPRequest2Edits* version = App.StpVersionRequest;
    if (!version) return;
    std::string failure;
    // A Get that returns false leaves its reason in LastReport.message, and one that throws gives
    // the exception text. Both end up in failure; on success failure stays empty and the status
    // panel keeps its text.
    try {
        if (!version->Get()) failure = version->Request.LastReport.message;
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // Written only when App has a first status panel; a failure is shown there and not passed on,
    // since the function returns normally.
    if (!failure.empty())
        if (TStatusPanel* panel = App.StatusPanel0()) panel->SetText(failure);
}

}  // namespace

// Layer 2 device settings, spanning tree, port trunk, aggregator and port management windows.
std::vector<MenuCommand> BridgeControlWindowCommands() {
    // Each WindowCommand gives a menu item name, its handler's name, the handler and the form
    // class, spelled as they stand, such as AggreatorPortTable1. Each GenericCommand gives the
    // item, the handler name and a window description. Tables use MVT_UMV or MVT_FMV with a key
    // count, while single-value windows use SVT_SV without one. The MSTP instance entry creates
    // and removes rows by writing column 23 with "createAndGo" and "destroy". Heights are either
    // grown by a step or scaled from a designed value.
    return {
        WindowCommand("DeviceControl1", "DeviceControl1Click", DeviceControl1Click, "TLayer2ControlForm"),
        WindowCommand("SpanningTreeAlgorithm1", "SpanningTreeAlgorithm1Click", SpanningTreeAlgorithm1Click,
                      "TSpanningTreeAlgorithmForm"),
        WindowCommand("Information2", "Information2Click", Information2Click, "TSTP_Info"),
        WindowCommand("PortStateInformation1", "PortStateInformation1Click", PortStateInformation1Click,
                      "TMSTPPortStateForm"),
        WindowCommand("PortTrunk2", "PortTrunk2Click", PortTrunk2Click, "TPortTrunkForm"),
        WindowCommand("AggreatorPortTable1", "AggreatorPortTable1Click", AggreatorPortTable1Click,
                      "TAggregatorPortTableForm"),

        // Bridge > Spanning Tree
        GenericCommand("ConfigurationIdentification1", "ConfigurationIdentification1Click",
                       {.title = "MSTP Configuration Identification: ",
                        .table = MstpConfigurationIdentification,
                        .itemType = SVT_SV,
                        .height = GrownBy(20)}),
        GenericCommand("InstanceInformation1", "InstanceInformation1Click",
                       {.title = "MSTP Instance Control: ",
                        .table = MstpInstanceTable,
                        .itemType = MVT_UMV,
                        .keyCount = 1,
                        .shape = GenericShape::Table,
                        .addVar = 23,
                        .addText = "createAndGo",
                        .delVar = 23,
                        .delText = "destroy"}),
        GenericCommand("PortMSTPInformation1", "PortMSTPInformation1Click",
                       {.title = "MSTP Port State Information: ",
                        .table = MstpPortStateTable,
                        .itemType = MVT_UMV,
                        .keyCount = 2,
                        .shape = GenericShape::Table}),
        GenericCommand("PortTable", "PortTableClick",
                       {.title = "Spanning Tree Port Table: ",
                        .table = StpPortTable,
                        .itemType = MVT_FMV,
                        .keyCount = 1,
                        .shape = GenericShape::Table,
                        .readFirst = ReadStpVersionFirst}),

        // Layer 2 > Port Management
        GenericCommand("JumboFrameCtrl1", "JumboFrameCtrl1Click",
                       {.title = "Jumbo Frame Control: ", .table = JumboFrameControl, .itemType = SVT_SV}),
        GenericCommand("PortInformation1", "PortInformation1Click",
                       {.title = "Port Information Table: ",
                        .table = PortInformationTable,
                        .itemType = MVT_FMV,
                        .keyCount = 2,
                        .shape = GenericShape::Table,
                        .editLayout = 2,
                        .editWidthGrowth = 50,
                        .height = Scaled(450)}),
        // The caption has no blank before the address.
        GenericCommand("PortControl1", "PortControl1Click",
                       {.title = "Port Control Table:",
                        .table = PortControlTable,
                        .itemType = MVT_FMV,
                        .keyCount = 2,
                        .shape = GenericShape::Table,
                        .editLayout = 2,
                        .editWidthGrowth = 82,
                        .height = Scaled(450)}),
        GenericCommand("PortAutoNegInformationTable1", "PortAutoNegInformationTable1Click",
                       {.title = "Port Auto Negotiation Information Table: ",
                        .table = PortAutoNegotiationTable,
                        .itemType = MVT_FMV,
                        .keyCount = 1,
                        .shape = GenericShape::Table}),
        GenericCommand("PortDropCounterTable1", "PortDropCounterTable1Click",
                       {.title = "Port Drop Counter Table: ",
                        .table = PortDropCounterTable,
                        .itemType = MVT_FMV,
                        .keyCount = 1,
                        .shape = GenericShape::Table}),
        // A cable test takes seconds: 8 s instead of the session's time-out.
        GenericCommand("PortCableDiagnostics1", "PortCableDiagnostics1Click",
                       {.title = "Port Cable Diagnostics Table: ",
                        .table = CableDiagnosticsTable,
                        .itemType = MVT_FMV,
                        .keyCount = 1,
                        .shape = GenericShape::Table,
                        .timeout = 800}),
        GenericCommand("TrunkBasicInformation1", "TrunkBasicInformation1Click",
                       {.title = "Trunk Information: ", .table = TrunkBasicInformation, .itemType = SVT_SV}),
        GenericCommand("LACPPortTable1", "LACPPortTable1Click",
                       {.title = "LACP Port Table: ",
                        .table = LacpPortTable,
                        .itemType = MVT_UMV,
                        .keyCount = 1,
                        .shape = GenericShape::Table}),
        EmptyCommand("PortMirrorTable1", "PortMirrorTable1Click"),

        // Layer 2 > 802.3ad
        GenericCommand("AggregatorTable1", "AggregatorTable1Click",
                       {.title = "802.3ad Aggregator Table: ",
                        .table = Dot3adAggregatorTable,
                        .itemType = MVT_FMV,
                        .keyCount = 1,
                        .shape = GenericShape::Table}),
        GenericCommand("AggregatorPortList1", "AggregatorPortList1Click",
                       {.title = "802.3ad Aggregator Port List Table: ",
                        .table = Dot3adAggregatorPortList,
                        .itemType = MVT_FMV,
                        .keyCount = 1,
                        .shape = GenericShape::Table,
                        .height = Scaled(450)}),
    };
}
