// Tables of Oid_pingtrace by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_pingtrace.h"

// Adds eight tables to the caller's registry under the Oid_pingtrace label. There is one MSTP
// entry, then the Ping entries, then the Trace Route entries, each with a single-entry list.
void RegisterOidPingtrace(CatalogueRegistry& registry)
{
    const char* const file = "Oid_pingtrace";
    // It is registered first and under the Oid_pingtrace label, but it is opened from
    // TMSTPPortStateForm and not from the Agent Management menu.
    registry.Add("MSTP Port Table", file, MstpPortTable,
                 {{MVT_UMV, 1, "TMSTPPortStateForm"}});
    // Both max-concurrent-requests values use SVT_SV with 0. The control and results tables use
    // MVT_UMV with 2.
    registry.Add("Ping Max Concurrent Requests", file, PingMaxConcurrentRequests,
                 {{SVT_SV, 0, "menu Configuration > Agent Management > Ping > Max Concurrent Requests"}});
    registry.Add("Ping Control Table", file, PingControlTable,
                 {{MVT_UMV, 2, "menu Configuration > Agent Management > Ping > Control Table"}});
    registry.Add("Ping Results Table", file, PingResultsTable,
                 {{MVT_UMV, 2, "menu Configuration > Agent Management > Ping > Ping Results Table"}});
    registry.Add("Trace Route Max Concurrent Requests", file, TraceRouteMaxConcurrentRequests,
                 {{SVT_SV, 0, "menu Configuration > Agent Management > Trace Route > Max Concurrent Requests"}});
    registry.Add("Trace Route Control Table", file, TraceRouteControlTable,
                 {{MVT_UMV, 2, "menu Configuration > Agent Management > Trace Route > Control Table"}});
    registry.Add("Trace Route Results Table", file, TraceRouteResultsTable,
                 {{MVT_UMV, 2, "menu Configuration > Agent Management > Trace Route > Results Table"}});
    // Hops Table carries 3, one more than the other Trace Route tables.
    registry.Add("Trace Route Hops Table", file, TraceRouteHopsTable,
                 {{MVT_UMV, 3, "menu Configuration > Agent Management > Trace Route > Hops Table"}});
}
