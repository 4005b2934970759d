#pragma once
// Descriptor tables of Oid_ospf (OSPFv2 areas).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Routing protocols
extern const DescriptorRecord OspfAreaStubMetricTable[];  // 1.3.6.1.2.1.14.3.1
extern const DescriptorRecord OspfAreaRangeTable[];  // 1.3.6.1.2.1.14.14.1
