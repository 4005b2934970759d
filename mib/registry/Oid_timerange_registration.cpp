// Tables of Oid_timerange by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_timerange.h"

void RegisterOidTimerange(CatalogueRegistry& registry)
{
    const char* const file = "Oid_timerange";
    registry.Add("Time Range Table", file, TimeRangeTable,
                 {{MVT_UMV, 1, "TTimeRangeForm"}});
}
