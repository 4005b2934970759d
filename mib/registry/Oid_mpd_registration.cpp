// Tables of Oid_mpd by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_mpd.h"

void RegisterOidMpd(CatalogueRegistry& registry)
{
    const char* const file = "Oid_mpd";
    registry.Add("SNMP Message Processing Statistics", file, SnmpMessageProcessingStatistics,
                 {{SVT_SV, 0, "menu SNMP v3 > Message Processing And Dispatching"}});
}
