#pragma once
// Descriptor tables of Oid_probe (RMON probe configuration).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// System, time, files and monitoring
extern const DescriptorRecord ProbeBasicInformation[];  // 1.3.6.1.2.1.16.19
extern const DescriptorRecord ProbeNetConfigurationTable[];  // 1.3.6.1.2.1.16.19.11.1
extern const DescriptorRecord ProbeDefaultGateway[];  // 1.3.6.1.2.1.16.19
