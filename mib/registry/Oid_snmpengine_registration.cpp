// Tables of Oid_snmpengine by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_snmpengine.h"

void RegisterOidSnmpengine(CatalogueRegistry& registry)
{
    const char* const file = "Oid_snmpengine";
    registry.Add("SNMP Engine", file, SnmpEngine,
                 {{SVT_SV, 0, "menu SNMP v3 > SNMP Engine"}});
}
