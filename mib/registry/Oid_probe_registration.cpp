// Tables of Oid_probe by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_probe.h"

void RegisterOidProbe(CatalogueRegistry& registry)
{
    const char* const file = "Oid_probe";
    registry.Add("Probe Basic Information", file, ProbeBasicInformation,
                 {{SVT_SV, 0, "TProbeBasicInformationForm"}});
    registry.Add("Probe Net Configuration Table", file, ProbeNetConfigurationTable,
                 {{MVT_FMV, 0, "menu RMON > Probe Configuration > Net Configuration"}});
    registry.Add("Probe Default Gateway", file, ProbeDefaultGateway,
                 {{SVT_SV, 0, "menu RMON > Probe Configuration > Net Default Gateway"}});
}
