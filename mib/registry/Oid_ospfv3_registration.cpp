// Tables of Oid_ospfv3 by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_ospfv3.h"

// Adds eleven Oid_ospfv3 tables to the registry the caller passes in, with one Add call per table
// and nothing returned, so calling it twice repeats every call below.
void RegisterOidOspfv3(CatalogueRegistry& registry)
{
    // One label is passed to every Add below, so changing it here relabels all eleven tables at
    // once.
    const char* const file = "Oid_ospfv3";
    // This is the only SVT_SV entry in this function and it carries 0, while each MVT entry after
    // it carries a number from 1 to 5.
    registry.Add("OSPFv3 Global Settings", file, Ospfv3GlobalSettings,
                 {{SVT_SV, 0, "menu Layer 3 > OSPFv3 > Global Settings"}});
    registry.Add("OSPFv3 Area Table", file, Ospfv3AreaTable,
                 {{MVT_UMV, 1, "menu Layer 3 > OSPFv3 > Area Table"}});
    // The four LSDB tables and the two neighbor tables use MVT_FMV, and the area, interface and
    // aggregate tables use MVT_UMV.
    registry.Add("OSPFv3 AS-LSDB Table", file, Ospfv3AsLsdbTable,
                 {{MVT_FMV, 3, "menu Layer 3 > OSPFv3 > AS-LSDB Table"}});
    registry.Add("OSPFv3 Area LSDB Table", file, Ospfv3AreaLsdbTable,
                 {{MVT_FMV, 4, "menu Layer 3 > OSPFv3 > Area LSDB Table"}});
    registry.Add("OSPFv3 Link LSDB Table", file, Ospfv3LinkLsdbTable,
                 {{MVT_FMV, 5, "menu Layer 3 > OSPFv3 > Link LSDB Table"}});
    // Interface Table and Virtual Interface Table have the same kind and number, MVT_UMV with 2,
    // and differ only in name, identifier and menu item.
    registry.Add("OSPFv3 Interface Table", file, Ospfv3InterfaceTable,
                 {{MVT_UMV, 2, "menu Layer 3 > OSPFv3 > Interface Table"}});
    registry.Add("OSPFv3 Virtual Interface Table", file, Ospfv3VirtualInterfaceTable,
                 {{MVT_UMV, 2, "menu Layer 3 > OSPFv3 > Virtual Interface Table"}});
    registry.Add("OSPFv3 Neighbor Table", file, Ospfv3NeighborTable,
                 {{MVT_FMV, 3, "menu Layer 3 > OSPFv3 > Neighbor Table"}});
    registry.Add("OSPFv3 Virtual Neighbor Table", file, Ospfv3VirtualNeighborTable,
                 {{MVT_FMV, 2, "menu Layer 3 > OSPFv3 > Virtual Neighbor Table"}});
    registry.Add("OSPFv3 Area Aggregate Table", file, Ospfv3AreaAggregateTable,
                 {{MVT_UMV, 5, "menu Layer 3 > OSPFv3 > Area Aggregate Table"}});
    registry.Add("OSPFv3 Virtual Link LSDB Table", file, Ospfv3VirtualLinkLsdbTable,
                 {{MVT_FMV, 5, "menu Layer 3 > OSPFv3 > Virtual Link LSDB Table"}});
}
