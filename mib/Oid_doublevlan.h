#pragma once
// Descriptor tables of Oid_doublevlan (double VLAN).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// VLANs and the bridge MIBs
extern const DescriptorRecord DoubleVlanGlobalState[];  // 1.3.6.1.4.1.32473.12.28.1
extern const DescriptorRecord DoubleVlanTable[];  // 1.3.6.1.4.1.32473.12.28.3.1.1
