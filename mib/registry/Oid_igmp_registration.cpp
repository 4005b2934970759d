// Tables of Oid_igmp by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_igmp.h"

// Adds the four IGMP v3 tables to the registry with one window entry each; the interface and check
// subscriber tables pass MVT_UMV with 1, while the cache and source list tables pass MVT_FMV with
// 2 and 3.
void RegisterOidIgmp(CatalogueRegistry& registry)
{
    const char* const file = "Oid_igmp";
    registry.Add("IGMP v3 Interface Table", file, IgmpV3InterfaceTable,
                 {{MVT_UMV, 1, "menu Layer 3 > IGMP v3 > Interface Table"}});
    registry.Add("IGMP v3 Cache Table", file, IgmpV3CacheTable,
                 {{MVT_FMV, 2, "menu Layer 3 > IGMP v3 > Cache Table"}});
    registry.Add("IGMP v3 Source List Table", file, IgmpV3SourceListTable,
                 {{MVT_FMV, 3, "menu Layer 3 > IGMP v3 > Source List Table"}});
    registry.Add("IGMP v3 Check Subscriber Source Table", file, IgmpV3CheckSubscriberSourceTable,
                 {{MVT_UMV, 1, "menu Layer 3 > IGMP v3 > Check Subscriber Source"}});
}
