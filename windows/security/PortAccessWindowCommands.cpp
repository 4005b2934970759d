/*
 * Lists the menu commands that open the port-access security windows.
 */
#include "windows/security/SecurityWindowGroups.h"

#include "windows/security/DiagnosticsInformationForm.h"
#include "windows/security/GuestVlanForm.h"
#include "windows/security/MBAControlForm.h"
#include "windows/security/MacStatisticTableForm.h"
#include "windows/security/MultpAuthGuestVlanForm.h"

// 802.1X, RADIUS, MAC-based access, guest VLAN, web authentication, JWAC and compound authentication windows.
std::vector<MenuCommand> PortAccessWindowCommands()
{
    // Each entry names a menu item and its click handler, gives the handler itself and names the
    // class of the window it opens. The entries are returned in this order.
    return {
        WindowCommand("MBAControl1", "MBAControl1Click", MBAControl1Click, "TMBAControlForm"),
        WindowCommand("GuestVLAN1", "GuestVLAN1Click", GuestVLAN1Click, "TGuestVlanForm"),
        WindowCommand("GuestVLANTable1", "GuestVLANTable1Click", GuestVLANTable1Click, "TMultpAuthGuestVlanForm"),
        WindowCommand("DiagnosticsInformation1", "DiagnosticsInformation1Click", DiagnosticsInformation1Click,
                      "TDiagnosticsInformationForm"),
        WindowCommand("StatisticTable1", "StatisticTable1Click", StatisticTable1Click, "TMacStatisticTableForm"),
    };
}
