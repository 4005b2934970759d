#pragma once
// Descriptor tables of Oid_timerange (time ranges).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// System, time, files and monitoring
extern const DescriptorRecord TimeRangeTable[];  // 1.3.6.1.4.1.32473.12.50.3.1.1
