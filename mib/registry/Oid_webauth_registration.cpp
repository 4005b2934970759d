// Tables of Oid_webauth by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_webauth.h"

// Adds one scalar group and three tables of web authentication, each with one menu path under
// Security > Web Authentication.
void RegisterOidWebauth(CatalogueRegistry& registry)
{
    // Recorded with every entry below as the defining file.
    const char* const file = "Oid_webauth";
    registry.Add("Web Authentication Global Settings", file, WebAuthenticationGlobalSettings,
                 {{SVT_SV, 0, "menu Security > Web Authentication > Global Settings"}});
    registry.Add("Web Authentication Port Table", file, WebAuthenticationPortTable,
                 {{MVT_FMV, 1, "menu Security > Web Authentication > Port Table"}});
    registry.Add("Web Authentication User Table", file, WebAuthenticationUserTable,
                 {{MVT_FMV, 1, "menu Security > Web Authentication > User Table"}});
    // This is the only entry in this function opened with MVT_UMV, with 3 as its number; the other
    // tables use MVT_FMV with 1.
    registry.Add("Web Authentication State Table", file, WebAuthenticationStateTable,
                 {{MVT_UMV, 3, "menu Security > Web Authentication > State Table"}});
}
