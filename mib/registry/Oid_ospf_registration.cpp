// Tables of Oid_ospf by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_ospf.h"

void RegisterOidOspf(CatalogueRegistry& registry)
{
    const char* const file = "Oid_ospf";
    registry.Add("OSPF Area Stub Metric Table", file, OspfAreaStubMetricTable,
                 {{MVT_UMV, 2, "menu Layer 3 > OSPF > Area Information"}});
    registry.Add("OSPF Area Range Table", file, OspfAreaRangeTable,
                 {{MVT_UMV, 4, "menu Layer 3 > OSPF > Area Information"}});
}
