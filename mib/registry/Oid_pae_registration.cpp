// Tables of Oid_pae by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_pae.h"

// Adds nine Oid_pae tables to the caller's registry. Each Add gets a display name, the shared file
// label, the matching identifier and a braced list of one or more entries.
void RegisterOidPae(CatalogueRegistry& registry)
{
    const char* const file = "Oid_pae";
    // This list holds two entries for one table because the global state is reached from the
    // start-up main window and from the 802.1X menu. Each place keeps its own entry.
    registry.Add("802.1X Global State", file, Dot1xGlobalState,
                 {{SVT_SV, 0, "the main window at start-up"}, {SVT_SV, 0, "menu Security > 802.1X > Global Settings"}});
    registry.Add("802.1X Port Table", file, Dot1xPortTable,
                 {{MVT_UMV, 1, "menu Security > 802.1X > Port Table"}});
    registry.Add("802.1X Port Configuration Table", file, Dot1xPortConfigurationTable,
                 {{MVT_UMV, 1, "menu Security > 802.1X > Port Configuration"}});
    registry.Add("802.1X Port Statistics Table", file, Dot1xPortStatisticsTable,
                 {{MVT_FMV, 1, "menu Security > 802.1X > Port Statistics"}});
    registry.Add("802.1X Port Diagnostics Table", file, Dot1xPortDiagnosticsTable,
                 {{MVT_UMV, 1, "menu Security > 802.1X > Port Diagnostics"}});
    registry.Add("802.1X Port Session Statistics Table", file, Dot1xPortSessionStatisticsTable,
                 {{MVT_FMV, 1, "menu Security > 802.1X > Port Session Statistics"}});
    // These three registrations all name TGuestVlanForm, so one form opens the settings, the name
    // and the delete. If that form is renamed, all three strings must change.
    registry.Add("Guest VLAN Settings", file, GuestVlanSettings,
                 {{SVT_SV, 0, "TGuestVlanForm"}});
    registry.Add("Guest VLAN Name", file, GuestVlanName,
                 {{SVT_SV, 0, "TGuestVlanForm"}});
    registry.Add("Guest VLAN Delete", file, GuestVlanDelete,
                 {{SVT_SV, 0, "TGuestVlanForm"}});
}
