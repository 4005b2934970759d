#pragma once
// Descriptor tables of Oid_igmp (IGMP (router side)).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Multicast and snooping
extern const DescriptorRecord IgmpV3InterfaceTable[];  // 1.3.6.1.4.1.32473.12.18.1.4.1
extern const DescriptorRecord IgmpV3CacheTable[];  // 1.3.6.1.4.1.32473.12.18.1.6.1
extern const DescriptorRecord IgmpV3SourceListTable[];  // 1.3.6.1.4.1.32473.12.18.1.10.1
extern const DescriptorRecord IgmpV3CheckSubscriberSourceTable[];  // 1.3.6.1.4.1.32473.12.18.1.11.1
