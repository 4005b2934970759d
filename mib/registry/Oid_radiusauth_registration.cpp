// Tables of Oid_radiusauth by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_radiusauth.h"

void RegisterOidRadiusauth(CatalogueRegistry& registry)
{
    const char* const file = "Oid_radiusauth";
    registry.Add("RADIUS Authentication Client Information", file, RadiusAuthenticationClientInformation,
                 {{SVT_SV, 0, "menu Security > RADIUS Management > Authentication Information"}});
    registry.Add("RADIUS Authentication Server Table", file, RadiusAuthenticationServerTable,
                 {{MVT_FMV, 1, "menu Security > RADIUS Management > Authentication Table"}});
}
