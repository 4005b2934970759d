// Tables of Oid_mldsnooping by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_mldsnooping.h"

// Adds the six MLD snooping entries to the registry, each with one window entry; only the global
// settings pass SVT_SV with 0.
void RegisterOidMldsnooping(CatalogueRegistry& registry)
{
    const char* const file = "Oid_mldsnooping";
    registry.Add("MLD Snooping Global Settings", file, MldSnoopingGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 2 > MLD Snooping > Global Settings"}});
    registry.Add("MLD Snooping Control Table", file, MldSnoopingControlTable,
                 {{MVT_UMV, 1, "menu Layer 2 > MLD Snooping > Control Table"}});
    // The router port, group and data driven learning group tables name form classes; the group
    // and forwarding tables carry 3 with MVT_FMV, and the data driven table carries 2 with
    // MVT_UMV.
    registry.Add("MLD Snooping Router Port Table", file, MldSnoopingRouterPortTable,
                 {{MVT_FMV, 1, "TMLD_SnoopingRouterPortsForm"}});
    registry.Add("MLD Snooping Group Table", file, MldSnoopingGroupTable,
                 {{MVT_FMV, 3, "TMLD_SnoopingGroupForm"}});
    registry.Add("MLD Snooping Forwarding Table", file, MldSnoopingForwardingTable,
                 {{MVT_FMV, 3, "menu Layer 2 > MLD Snooping > Forwarding Table"}});
    registry.Add("MLD Snooping Data Driven Learning Group Table", file, MldSnoopingDataDrivenLearningGroupTable,
                 {{MVT_UMV, 2, "TMLDSnoopingDataDrivenLearingGroupForm"}});
}
