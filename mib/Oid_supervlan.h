#pragma once
// Descriptor tables of Oid_supervlan (super VLAN).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// VLANs and the bridge MIBs
extern const DescriptorRecord SuperVlanTable[];  // 1.3.6.1.4.1.32473.12.91.1.1.1
extern const DescriptorRecord SuperVlanSubVlanTable[];  // 1.3.6.1.4.1.32473.12.91.1.2.1
extern const DescriptorRecord SubVlanIpRangeTable[];  // 1.3.6.1.4.1.32473.12.91.1.3.1
