// Tables of Oid_supervlan by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_supervlan.h"

void RegisterOidSupervlan(CatalogueRegistry& registry)
{
    const char* const file = "Oid_supervlan";
    registry.Add("Super VLAN Table", file, SuperVlanTable,
                 {{MVT_UMV, 1, "menu VLAN > Super VLAN > Super VLAN Table"}});
    registry.Add("Super VLAN Sub VLAN Table", file, SuperVlanSubVlanTable,
                 {{MVT_FMV, 1, "menu VLAN > Super VLAN > Sub VLAN Table"}});
    registry.Add("Sub VLAN IP Range Table", file, SubVlanIpRangeTable,
                 {{MVT_UMV, 3, "menu VLAN > Super VLAN > Sub VLAN IP Range Table"}});
}
