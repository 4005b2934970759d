#pragma once
// Descriptor tables of Oid_ospfv3 (OSPFv3).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Routing protocols
extern const DescriptorRecord Ospfv3GlobalSettings[];  // 1.3.6.1.2.1.191.1.1
extern const DescriptorRecord Ospfv3AreaTable[];  // 1.3.6.1.2.1.191.1.2.1
extern const DescriptorRecord Ospfv3AsLsdbTable[];  // 1.3.6.1.2.1.191.1.3.1
extern const DescriptorRecord Ospfv3AreaLsdbTable[];  // 1.3.6.1.2.1.191.1.4.1
extern const DescriptorRecord Ospfv3LinkLsdbTable[];  // 1.3.6.1.2.1.191.1.5.1
extern const DescriptorRecord Ospfv3InterfaceTable[];  // 1.3.6.1.2.1.191.1.7.1
extern const DescriptorRecord Ospfv3VirtualInterfaceTable[];  // 1.3.6.1.2.1.191.1.8.1
extern const DescriptorRecord Ospfv3NeighborTable[];  // 1.3.6.1.2.1.191.1.9.1
extern const DescriptorRecord Ospfv3VirtualNeighborTable[];  // 1.3.6.1.2.1.191.1.11.1
extern const DescriptorRecord Ospfv3AreaAggregateTable[];  // 1.3.6.1.2.1.191.1.12.1
extern const DescriptorRecord Ospfv3VirtualLinkLsdbTable[];  // 1.3.6.1.2.1.191.1.13.1
