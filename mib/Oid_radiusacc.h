#pragma once
// Descriptor tables of Oid_radiusacc (RADIUS accounting client).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Port access control and authentication
extern const DescriptorRecord RadiusAccountingClientInformation[];  // 1.3.6.1.2.1.67.2.2.1.1
extern const DescriptorRecord RadiusAccountingServerTable[];  // 1.3.6.1.2.1.67.2.2.1.1.3.1
