/*
 * Lists the menu commands for the IPv4 and IPv6 binding windows and the ARP spoofing prevention
 * window. Each entry joins a menu item's name, its handler's name, the handler itself and a window
 * class's name.
 */
#include "windows/security/SecurityWindowGroups.h"

#include "windows/security/ARPSpoofingPreventMgmtForm.h"
#include "windows/security/IPMACBindingForm.h"
#include "windows/security/IPMACBindingIPv6Form.h"

// IP-MAC-port binding and ARP spoofing prevention windows.
std::vector<MenuCommand> IpMacBindingWindowCommands()
{
    return {
        WindowCommand("BindingTable1", "BindingTable1Click", BindingTable1Click, "TIPMACBindingForm"),
        WindowCommand("IPv6Table2", "IPv6Table2Click", IPv6Table2Click, "TIPMACBindingIPv6Form"),
        WindowCommand("ARPSpoofingPrevention1", "ARPSpoofingPrevention1Click", ARPSpoofingPrevention1Click,
                      "TARPSpoofingPreventMgmtForm"),
    };
}
