#pragma once
// Descriptor tables of Oid_webauth (web authentication).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Port access control and authentication
extern const DescriptorRecord WebAuthenticationGlobalSettings[];  // 1.3.6.1.4.1.32473.12.27.1
extern const DescriptorRecord WebAuthenticationPortTable[];  // 1.3.6.1.4.1.32473.12.27.3.1.1
extern const DescriptorRecord WebAuthenticationUserTable[];  // 1.3.6.1.4.1.32473.12.27.3.2.1
extern const DescriptorRecord WebAuthenticationStateTable[];  // 1.3.6.1.4.1.32473.12.27.2.2.1
