// Tables of Oid_usm by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_usm.h"

void RegisterOidUsm(CatalogueRegistry& registry)
{
    const char* const file = "Oid_usm";
    registry.Add("USM Statistics", file, UsmStatistics,
                 {{SVT_SV, 0, "menu SNMP v3 > User-based Security Model > Statistics"}});
    registry.Add("USM User Table", file, UsmUserTable,
                 {{MVT_UMV, 2, "menu SNMP v3 > User-based Security Model > User Table"}});
}
