// Tables of Oid_vacm by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_vacm.h"

// Adds the three VACM tables under their display names, each with this file's name and one way to
// open it, all through menu paths under the same SNMP v3 submenu.
void RegisterOidVacm(CatalogueRegistry& registry)
{
    // Passed to every Add call below as the defining file.
    const char* const file = "Oid_vacm";
    registry.Add("VACM Security Group Table", file, VacmSecurityGroupTable,
                 {{MVT_UMV, 2, "menu SNMP v3 > View-based Access Control Mode > Security Group Table"}});
    registry.Add("VACM Access Table", file, VacmAccessTable,
                 {{MVT_UMV, 4, "menu SNMP v3 > View-based Access Control Mode > Access Table"}});
    registry.Add("VACM View Tree Family Table", file, VacmViewTreeFamilyTable,
                 {{MVT_UMV, 2, "menu SNMP v3 > View-based Access Control Mode > View MIB Tree Family Table"}});
}
