// Tables of Oid_doublevlan by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_doublevlan.h"

void RegisterOidDoublevlan(CatalogueRegistry& registry)
{
    const char* const file = "Oid_doublevlan";
    registry.Add("Double VLAN Global State", file, DoubleVlanGlobalState,
                 {{SVT_SV, 0, "TDoubleVLANForm"}, {SVT_SV, 0, "TDVStateForm"}});
    registry.Add("Double VLAN Table", file, DoubleVlanTable,
                 {{MVT_UMV, 1, "TDoubleVLANForm"}});
}
