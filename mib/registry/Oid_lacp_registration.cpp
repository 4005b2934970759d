// Tables of Oid_lacp by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_lacp.h"

void RegisterOidLacp(CatalogueRegistry& registry)
{
    const char* const file = "Oid_lacp";
    registry.Add("802.3ad Aggregator Table", file, Dot3adAggregatorTable,
                 {{MVT_FMV, 1, "menu Layer 2 > 802.3ad > Aggregator Table"}});
    registry.Add("802.3ad Aggregator Port List", file, Dot3adAggregatorPortList,
                 {{MVT_FMV, 1, "menu Layer 2 > 802.3ad > Aggregator Port List"}});
    registry.Add("802.3ad Aggregator Port Table", file, Dot3adAggregatorPortTable,
                 {{MVT_FMV, 1, "TAggregatorPortTableForm"}});
}
