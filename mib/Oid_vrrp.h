#pragma once
// Descriptor tables of Oid_vrrp (VRRP).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Routing protocols
extern const DescriptorRecord VrrpGlobalSettings[];  // 1.3.6.1.2.1.68.1
extern const DescriptorRecord VrrpAssociatedAddressTable[];  // 1.3.6.1.2.1
extern const DescriptorRecord VrrpErrorStatistics[];  // 1.3.6.1.2.1.68.2
extern const DescriptorRecord VrrpRouterStatisticsTable[];  // 1.3.6.1.2.1
