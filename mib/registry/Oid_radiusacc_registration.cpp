// Tables of Oid_radiusacc by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_radiusacc.h"

void RegisterOidRadiusacc(CatalogueRegistry& registry)
{
    const char* const file = "Oid_radiusacc";
    registry.Add("RADIUS Accounting Client Information", file, RadiusAccountingClientInformation,
                 {{SVT_SV, 0, "menu Security > RADIUS Management > Accounting Control > Basic Information"}});
    registry.Add("RADIUS Accounting Server Table", file, RadiusAccountingServerTable,
                 {{MVT_FMV, 1, "menu Security > RADIUS Management > Accounting Control > Server Table"}});
}
