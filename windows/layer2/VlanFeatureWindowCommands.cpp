/*
 * Collects the menu commands that link each menu item's name and handler name to the function that
 * opens its window and to the form class it shows. Every entry but one is a WindowCommand with its
 * own form. The protocol VLAN port table instead gets a GenericCommand, a table window described
 * entirely by its options.
 */
#include "mib/Oid_model.h"
#include "windows/layer2/DVStateForm.h"
#include "windows/layer2/DoubleVLANForm.h"
#include "windows/layer2/Layer2WindowGroups.h"
#include "windows/layer2/MulticastFilterInformationForm.h"
#include "windows/layer2/MulticastForwardingInformationForm.h"
#include "windows/layer2/PBridgeConfigForm.h"
#include "windows/layer2/ProtocolVLANGroupForm.h"
#include "windows/layer2/ProtocolVlanForm.h"
#include "windows/layer2/TpGroupDestinationForwardedForm.h"
#include "windows/layer2/UnicastFilterInformationForm.h"
#include "windows/layer2/UserPrioritiesForm.h"

// 802.1p, static filtering, forwarding, protocol VLAN and double VLAN windows.
std::vector<MenuCommand> VlanFeatureWindowCommands() {
    // Entries are grouped by menu. Each handler name is the item name with a Click suffix, and the
    // last WindowCommand argument names the form class. In ProtocolVLANPort1, addVar and delVar
    // both point at object 3, so adding a row writes createAndGo there and deleting writes destroy
    // there; gbEdit hides the edit button.
    return {
        // VLAN > 802.1p
        WindowCommand("BasicConfigure2", "BasicConfigure2Click", BasicConfigure2Click, "TPBridgeConfigForm"),
        WindowCommand("UserPrioritiesToTrafficClass", "UserPrioritiesToTrafficClassClick",
                      UserPrioritiesToTrafficClassClick, "TUserPrioritiesForm"),
        // VLAN > 802.1Q > Static Filtering
        WindowCommand("UnicastInformation1", "UnicastInformation1Click", UnicastInformation1Click,
                      "TUnicastFilterInformationForm"),
        WindowCommand("MulticastInformation1", "MulticastInformation1Click", MulticastInformation1Click,
                      "TMulticastFilterInformationForm"),
        // VLAN > 802.1Q > Forwarding/Filtering (both items hidden)
        WindowCommand("MulticastForwardingInformation1", "MulticastForwardingInformation1Click",
                      MulticastForwardingInformation1Click, "TMulticastForwardingInformationForm"),
        WindowCommand("TpGroupDestinationForwarded1", "TpGroupDestinationForwarded1Click",
                      TpGroupDestinationForwarded1Click, "TTpGroupDestinationForwardedForm"),
        // VLAN > Protocol VLAN
        WindowCommand("ProtocolVLAN1", "ProtocolVLAN1Click", ProtocolVLAN1Click, "TProtocolVlanForm"),
        WindowCommand("ProtocolVLANGroup1", "ProtocolVLANGroup1Click", ProtocolVLANGroup1Click,
                      "TProtocolVLANGroupForm"),
        GenericCommand("ProtocolVLANPort1", "ProtocolVLANPort1Click",
                       {.title = "Protocol VLAN Port Table: ",
                        .table = ProtocolVlanPortTable,
                        .itemType = MVT_UMV,
                        .keyCount = 2,
                        .shape = GenericShape::Table,
                        .addVar = 3,
                        .addText = "createAndGo",
                        .delVar = 3,
                        .delText = "destroy",
                        .hiddenButtons = gbEdit,
                        .clearDoubleClick = true}),
        // VLAN > Double VLAN
        WindowCommand("GlobalState1", "GlobalState1Click", GlobalState1Click, "TDVStateForm"),
        WindowCommand("DoubleVlanControlTable1", "DoubleVlanControlTable1Click", DoubleVlanControlTable1Click,
                      "TDoubleVLANForm"),
    };
}
