#pragma once
// Descriptor tables of Oid_protocolvlan (protocol VLAN).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// VLANs and the bridge MIBs
extern const DescriptorRecord ProtocolVlanTable[];  // 1.3.6.1.4.1.32473.12.16.1.1.1
