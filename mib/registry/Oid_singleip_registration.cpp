// Tables of Oid_singleip by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_singleip.h"

// Adds seven Oid_singleip tables to the caller's registry, each opened from one item of the Single
// IP menu.
void RegisterOidSingleip(CatalogueRegistry& registry)
{
    const char* const file = "Oid_singleip";
    registry.Add("Single IP Information", file, SingleIpInformation,
                 {{SVT_SV, 0, "menu Single IP > Information"}});
    registry.Add("Single IP Global Settings", file, SingleIpGlobalSettings,
                 {{SVT_SV, 0, "menu Single IP > Global Settings"}});
    // Member Switch is the only MVT_UMV entry here. The candidate, group and neighbor tables after
    // it use MVT_FMV.
    registry.Add("Single IP Member Switch Table", file, SingleIpMemberSwitchTable,
                 {{MVT_UMV, 1, "menu Single IP > Member Switch"}});
    registry.Add("Single IP Candidate Switch Table", file, SingleIpCandidateSwitchTable,
                 {{MVT_FMV, 1, "menu Single IP > Candidate Switch"}});
    registry.Add("Single IP Group Information Table", file, SingleIpGroupInformationTable,
                 {{MVT_FMV, 1, "menu Single IP > Group Information"}});
    // Neighbor Switch alone carries 2, and the other Single IP tables carry 1.
    registry.Add("Single IP Neighbor Switch Table", file, SingleIpNeighborSwitchTable,
                 {{MVT_FMV, 2, "menu Single IP > Neighbor Switch"}});
    // The registered name says Trap Setting, but the menu item says MS Trap Message, so the two
    // strings must be edited separately.
    registry.Add("Single IP Trap Setting", file, SingleIpTrapSetting,
                 {{SVT_SV, 0, "menu Single IP > MS Trap Message"}});
}
