/*
 * Builds the menu commands for the IGMP and MLD snooping windows, the data-driven learning
 * windows, the multicast VLAN window and the mirror group window. Each entry gives a menu item's
 * name, the name of its click handler, the handler itself and a form class name, so one list
 * carries what the menu needs to reach each window. The included headers bring those handlers into
 * scope.
 */
#include "windows/layer2/IGMPForwordingForm.h"
#include "windows/layer2/IGMPRouterPortsForm.h"
#include "windows/layer2/IGMPSnoopingDataDrivenLearingGroupForm.h"
#include "windows/layer2/IGMPSnoopingGroupForm.h"
#include "windows/layer2/IGMPSnoopingStaticGroupForm.h"
#include "windows/layer2/ISMVLANForm.h"
#include "windows/layer2/Layer2WindowGroups.h"
#include "windows/layer2/MLDSnoopingDataDrivenLearingGroupForm.h"
#include "windows/layer2/MLD_SnoopingGroupForm.h"
#include "windows/layer2/MLD_SnoopingRouterPortsForm.h"
#include "windows/layer2/MirrorGroupForm.h"

// IGMP and MLD snooping groups and router ports, data-driven learning, multicast VLAN and mirror group windows.
std::vector<MenuCommand> SnoopingWindowCommands() {
    // IGMP entries come first, then MLD, then the mirror group. The MLD items carry no protocol
    // prefix, so their names differ from the IGMP ones only by wording or by the trailing number,
    // as with DataDrivenLearningGroupTable1 and DataDrivenLearningGroupTable2.
    return {
        WindowCommand("StaticGroupGroup1", "StaticGroupGroup1Click", StaticGroupGroup1Click,
                      "TIGMPSnoopingStaticGroupForm"),
        WindowCommand("IGMPRouterPorts1", "IGMPRouterPorts1Click", IGMPRouterPorts1Click, "TIGMPRouterPortsForm"),
        WindowCommand("IGMPSnoopingGroupTable1", "IGMPSnoopingGroupTable1Click", IGMPSnoopingGroupTable1Click,
                      "TIGMPSnoopingGroupForm"),
        WindowCommand("IGMPForwardingTable1", "IGMPForwardingTable1Click", IGMPForwardingTable1Click,
                      "TIGMPForwordingForm"),
        WindowCommand("DataDrivenLearningGroupTable1", "DataDrivenLearningGroupTable1Click",
                      DataDrivenLearningGroupTable1Click, "TIGMPSnoopingDataDrivenLearingGroupForm"),
        WindowCommand("IGMPMulticastVLAN1", "IGMPMulticastVLAN1Click", IGMPMulticastVLAN1Click, "TISMVLANForm"),
        WindowCommand("RouterPorts1", "RouterPorts1Click", RouterPorts1Click, "TMLD_SnoopingRouterPortsForm"),
        WindowCommand("SnoopingGroupInformation1", "SnoopingGroupInformation1Click", SnoopingGroupInformation1Click,
                      "TMLD_SnoopingGroupForm"),
        WindowCommand("DataDrivenLearningGroupTable2", "DataDrivenLearningGroupTable2Click",
                      DataDrivenLearningGroupTable2Click, "TMLDSnoopingDataDrivenLearingGroupForm"),
        WindowCommand("MirrorGroupTable1", "MirrorGroupTable1Click", MirrorGroupTable1Click, "TMirrorGroupForm"),
    };
}
