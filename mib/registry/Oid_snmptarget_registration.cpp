// Tables of Oid_snmptarget by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_snmptarget.h"

// Adds eight Oid_snmptarget tables to the caller's registry, spread over three SNMP v3 submenus:
// Target MIB, Community and Notifications.
void RegisterOidSnmptarget(CatalogueRegistry& registry)
{
    const char* const file = "Oid_snmptarget";
    // General Information is the lone SVT_SV entry and carries 0, and every table after it is
    // MVT_UMV.
    registry.Add("SNMP Target General Information", file, SnmpTargetGeneralInformation,
                 {{SVT_SV, 0, "menu SNMP v3 > SNMP Target MIB > General Information"}});
    registry.Add("SNMP Target Address Table", file, SnmpTargetAddressTable,
                 {{MVT_UMV, 1, "menu SNMP v3 > SNMP Target MIB > Target Address Table"}});
    registry.Add("SNMP Target Parameters Table", file, SnmpTargetParametersTable,
                 {{MVT_UMV, 1, "menu SNMP v3 > SNMP Target MIB > Target Parameters"}});
    // Both Community tables are registered under the Oid_snmptarget label, because the shared file
    // constant is passed to every Add here.
    registry.Add("SNMP Community Table", file, SnmpCommunityTable,
                 {{MVT_UMV, 1, "menu SNMP v3 > Community > Community String Table"}});
    registry.Add("SNMP Community Target Address Table", file, SnmpCommunityTargetAddressTable,
                 {{MVT_UMV, 1, "menu SNMP v3 > Community > Target Address Table"}});
    registry.Add("SNMP Notify Table", file, SnmpNotifyTable,
                 {{MVT_UMV, 1, "menu SNMP v3 > Notifications > Notify Table"}});
    registry.Add("SNMP Notify Filter Profile Table", file, SnmpNotifyFilterProfileTable,
                 {{MVT_UMV, 1, "menu SNMP v3 > Notifications > Filter Profile Table"}});
    // Filter Table carries 2, the only entry in this function above 1.
    registry.Add("SNMP Notify Filter Table", file, SnmpNotifyFilterTable,
                 {{MVT_UMV, 2, "menu SNMP v3 > Notifications > Filter Table"}});
}
