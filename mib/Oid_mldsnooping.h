#pragma once
// Descriptor tables of Oid_mldsnooping (MLD snooping).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Multicast and snooping
extern const DescriptorRecord MldSnoopingGlobalSettings[];  // 1.3.6.1.4.1.32473.12.34
extern const DescriptorRecord MldSnoopingControlTable[];  // 1.3.6.1.4.1.32473.12.34.3.2.1
extern const DescriptorRecord MldSnoopingRouterPortTable[];  // 1.3.6.1.4.1.32473.12.34.3.4.1
extern const DescriptorRecord MldSnoopingGroupTable[];  // 1.3.6.1.4.1.32473.12.34.3.5.1
extern const DescriptorRecord MldSnoopingForwardingTable[];  // 1.3.6.1.4.1.32473.12.34.3.7.1
extern const DescriptorRecord MldSnoopingDataDrivenLearningGroupTable[];  // 1.3.6.1.4.1.32473.12.34.3.8.1
