// Tables of Oid_time by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_time.h"

void RegisterOidTime(CatalogueRegistry& registry)
{
    const char* const file = "Oid_time";
    registry.Add("Current Time", file, CurrentTime,
                 {{SVT_SV, 0, "TCurrentTimeForm"}});
    registry.Add("System Time", file, SystemTime,
                 {{SVT_SV, 0, "menu Configuration > Time Management > System Time"}});
    registry.Add("Summer Time", file, SummerTime,
                 {{SVT_SV, 0, "TSummerTimeForm"}});
    registry.Add("Network Time", file, NetworkTime,
                 {{SVT_SV, 0, "menu Configuration > Time Management > Network Time"}});
}
