/*
 * Lists the menu commands for the four DHCP and DNS windows that have their own form classes
 * instead of a generic description.
 */
#include "windows/layer3/BOOTCtrlTableForm.h"
#include "windows/layer3/DHCPPoolForm.h"
#include "windows/layer3/DNSCtrlForm.h"
#include "windows/layer3/FilterDHCPPermitForm.h"
#include "windows/layer3/Layer3WindowGroups.h"

// DHCP server pools, DHCP/BOOTP relay, DNS relay and DHCP server screening windows.
std::vector<MenuCommand> DhcpDnsWindowCommands() {
    // Each entry gives the menu item name, its handler's name, the handler itself and the name of
    // the form class it shows.
    return {
        WindowCommand("DHCPServerPoolTable1", "DHCPServerPoolTable1Click", DHCPServerPoolTable1Click, "TDHCPPoolForm"),
        WindowCommand("BOOTPCtrlTable1", "BOOTPCtrlTable1Click", BOOTPCtrlTable1Click, "TBOOTCtrlTableForm"),
        WindowCommand("DNSCtrlTable1", "DNSCtrlTable1Click", DNSCtrlTable1Click, "TDNSCtrlForm"),
        WindowCommand("FilterDHCPPermitTable1", "FilterDHCPPermitTable1Click", FilterDHCPPermitTable1Click,
                      "TFilterDHCPPermitForm"),
    };
}
