#pragma once
// Descriptor tables of Oid_pingtrace (ping and traceroute, MSTP port state).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Spanning tree and Layer 2 control
extern const DescriptorRecord MstpPortTable[];  // 1.3.6.1.4.1.32473.12.15.2.4.1

// System, time, files and monitoring
extern const DescriptorRecord PingMaxConcurrentRequests[];  // 1.3.6.1.2.1.80.1
extern const DescriptorRecord PingControlTable[];  // 1.3.6.1.2.1.80.1.2.1
extern const DescriptorRecord PingResultsTable[];  // 1.3.6.1.2.1.80.1.3.1
extern const DescriptorRecord TraceRouteMaxConcurrentRequests[];  // 1.3.6.1.2.1.81.1
extern const DescriptorRecord TraceRouteControlTable[];  // 1.3.6.1.2.1.81.1.2.1
extern const DescriptorRecord TraceRouteResultsTable[];  // 1.3.6.1.2.1.81.1.3.1
extern const DescriptorRecord TraceRouteHopsTable[];  // 1.3.6.1.2.1.81.1.5.1
