// Tables of Oid_protocolvlan by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_protocolvlan.h"

void RegisterOidProtocolvlan(CatalogueRegistry& registry)
{
    const char* const file = "Oid_protocolvlan";
    registry.Add("Protocol VLAN Table", file, ProtocolVlanTable,
                 {{MVT_UMV, 1, "TProtocolVlanForm"}});
}
