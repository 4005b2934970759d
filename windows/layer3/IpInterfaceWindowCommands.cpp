/*
 * Lists the menu commands that open four layer 3 windows, pairing each menu item and handler name
 * with the function run on click and the name of the form class it shows.
 */
#include "windows/layer3/Layer3WindowGroups.h"

#include "windows/layer3/ARPIPV6ControlForm.h"
#include "windows/layer3/IpCtrlForm.h"
#include "windows/layer3/IpStaticRouteForm.h"
#include "windows/layer3/Ipv6StaticRouteForm.h"

// IP interfaces, IPv4 and IPv6 static routes and the IPv6 neighbour cache.
std::vector<MenuCommand> IpInterfaceWindowCommands()
{
    return {
        WindowCommand("IPControlTable1", "IPControlTable1Click", IPControlTable1Click, "TIpCtrlForm"),
        WindowCommand("IPStaticRoutingtable1", "IPStaticRoutingtable1Click", IPStaticRoutingtable1Click,
                      "TIpStaticRouteForm"),
        WindowCommand("IPv6StaticRoute1", "IPv6StaticRoute1Click", IPv6StaticRoute1Click, "TIpv6StaticRouteForm"),
        WindowCommand("ARPControlIPv61", "ARPControlIPv61Click", ARPControlIPv61Click, "TARPIPV6ControlForm"),
    };
}
