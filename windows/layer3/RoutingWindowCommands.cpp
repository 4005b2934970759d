/*
 * Gathers the menu commands that open the layer 3 routing windows. Each entry ties a menu item's
 * name and its click handler's name to the handler itself and to the class name of the form that
 * handler shows.
 */
#include "windows/layer3/DvmrpInterfaceForm.h"
#include "windows/layer3/ECMPManagementForm.h"
#include "windows/layer3/Layer3WindowGroups.h"
#include "windows/layer3/PIMmgmtInform.h"
#include "windows/layer3/PolicyRouteForm.h"
#include "windows/layer3/RouteRedistributForm.h"

// Route redistribution, policy route, PIM-SM register timers, DVMRP interfaces and OSPF ECMP hash windows.
std::vector<MenuCommand> RoutingWindowCommands() {
    // There are five entries, kept in the order written here; the fourth argument of each is the
    // form class its handler opens.
    return {
        WindowCommand("RouteRedistributionTable1", "RouteRedistributionTable1Click", RouteRedistributionTable1Click,
                      "TRouteRedistributForm"),
        WindowCommand("PolicyRoute1", "PolicyRoute1Click", PolicyRoute1Click, "TPolicyRouteForm"),
        WindowCommand("PIMInformation1", "PIMInformation1Click", PIMInformation1Click, "TPIMmgmtInform"),
        WindowCommand("DVMRPInterface1", "DVMRPInterface1Click", DVMRPInterface1Click, "TDvmrpInterfaceForm"),
        WindowCommand("OSPFECMPManagement1", "OSPFECMPManagement1Click", OSPFECMPManagement1Click,
                      "TECMPManagementForm"),
    };
}
