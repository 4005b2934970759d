// Tables of Oid_vrrp by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_vrrp.h"

// Adds two VRRP scalar groups, opened with SVT_SV and 0, and two tables, opened with MVT_FMV and a
// nonzero number; each has one Layer 3 > VRRP menu path.
void RegisterOidVrrp(CatalogueRegistry& registry)
{
    // Shared by all four Add calls as the source file of the entries.
    const char* const file = "Oid_vrrp";
    registry.Add("VRRP Global Settings", file, VrrpGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 3 > VRRP > Global Settings"}});
    // The menu path's wording differs from the display name; the two strings are passed
    // separately.
    registry.Add("VRRP Associated Address Table", file, VrrpAssociatedAddressTable,
                 {{MVT_FMV, 3, "menu Layer 3 > VRRP > Virtual Route Address"}});
    registry.Add("VRRP Error Statistics", file, VrrpErrorStatistics,
                 {{SVT_SV, 0, "menu Layer 3 > VRRP > Error Statistics"}});
    registry.Add("VRRP Router Statistics Table", file, VrrpRouterStatisticsTable,
                 {{MVT_FMV, 2, "menu Layer 3 > VRRP > Virtual Route Statistics"}});
}
