#pragma once
// Descriptor tables of Oid_subnetvlan (subnet VLAN).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// VLANs and the bridge MIBs
extern const DescriptorRecord SubnetVlanTable[];  // 1.3.6.1.4.1.32473.12.75.3.2.1
extern const DescriptorRecord SubnetVlanPrecedenceTable[];  // 1.3.6.1.4.1.32473.12.75.3.1.1
extern const DescriptorRecord SubnetVlanIpv6Table[];  // 1.3.6.1.4.1.32473.12.75.3.3.1
