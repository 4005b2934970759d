#pragma once
// Descriptor tables of Oid_radiusauth (RADIUS authentication client).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Port access control and authentication
extern const DescriptorRecord RadiusAuthenticationClientInformation[];  // 1.3.6.1.2.1.67.1.2.1.1
extern const DescriptorRecord RadiusAuthenticationServerTable[];  // 1.3.6.1.2.1.67.1.2.1.1.3.1
