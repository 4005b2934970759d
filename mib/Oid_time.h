#pragma once
// Descriptor tables of Oid_time (time, SNTP and summer time).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// System, time, files and monitoring
extern const DescriptorRecord CurrentTime[];  // 1.3.6.1.4.1.32473.12.10
extern const DescriptorRecord SystemTime[];  // 1.3.6.1.4.1.32473.12.10.10
extern const DescriptorRecord SummerTime[];  // 1.3.6.1.4.1.32473.12.10.12
extern const DescriptorRecord NetworkTime[];  // 1.3.6.1.4.1.32473.12.10.11
