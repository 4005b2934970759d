// Tables of Oid_subnetvlan by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_subnetvlan.h"

void RegisterOidSubnetvlan(CatalogueRegistry& registry)
{
    const char* const file = "Oid_subnetvlan";
    registry.Add("Subnet VLAN Table", file, SubnetVlanTable,
                 {{MVT_UMV, 2, "menu VLAN > Subnet VLAN > VLAN Table"}});
    registry.Add("Subnet VLAN Precedence Table", file, SubnetVlanPrecedenceTable,
                 {{MVT_FMV, 1, "menu VLAN > Subnet VLAN > Precedence Table"}});
    registry.Add("Subnet VLAN IPv6 Table", file, SubnetVlanIpv6Table,
                 {{MVT_UMV, 2, "menu VLAN > Subnet VLAN > IPv6 Table"}});
}
