// Tables of Oid_policyroute by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_policyroute.h"

void RegisterOidPolicyroute(CatalogueRegistry& registry)
{
    const char* const file = "Oid_policyroute";
    registry.Add("Policy Route Table", file, PolicyRouteTable,
                 {{MVT_UMV, 1, "TPolicyRouteForm"}});
}
