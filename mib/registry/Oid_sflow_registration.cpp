// Tables of Oid_sflow by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_sflow.h"

// Adds four Oid_sflow tables to the caller's registry, each opened from one item of the sFlow
// menu.
void RegisterOidSflow(CatalogueRegistry& registry)
{
    const char* const file = "Oid_sflow";
    registry.Add("sFlow General Information", file, SFlowGeneralInformation,
                 {{SVT_SV, 0, "menu sFlow > General Information"}});
    // Receiver, flow sampler and counter poller all use MVT_UMV with 2, and only General
    // Information uses SVT_SV with 0.
    registry.Add("sFlow Receiver Table", file, SFlowReceiverTable,
                 {{MVT_UMV, 2, "menu sFlow > Receiver"}});
    registry.Add("sFlow Flow Sampler Table", file, SFlowFlowSamplerTable,
                 {{MVT_UMV, 2, "menu sFlow > Flow Sampler"}});
    registry.Add("sFlow Counter Poller Table", file, SFlowCounterPollerTable,
                 {{MVT_UMV, 2, "menu sFlow > Counter Poller"}});
}
