#pragma once
// Descriptor tables of Oid_lacp (802.3ad link aggregation).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Ports and interfaces
extern const DescriptorRecord Dot3adAggregatorTable[];  // 1.3.6.1.4.1.32473.12.4.1.1.1.1
extern const DescriptorRecord Dot3adAggregatorPortList[];  // 1.3.6.1.4.1.32473.12.4.1.1
extern const DescriptorRecord Dot3adAggregatorPortTable[];  // 1.3.6.1.4.1.32473.12.4.1.2.1.1
