#pragma once
// Descriptor tables of Oid_usm (user-based security model).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// SNMP engine, targets, users and views
extern const DescriptorRecord UsmStatistics[];  // 1.3.6.1.6.3.15.1.1
extern const DescriptorRecord UsmUserTable[];  // 1.3.6.1.6.3.15.1.2.2.1
