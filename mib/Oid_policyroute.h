#pragma once
// Descriptor tables of Oid_policyroute (policy routes).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// IP interfaces and routes
extern const DescriptorRecord PolicyRouteTable[];  // 1.3.6.1.4.1.32473.12.32.3.1.1
