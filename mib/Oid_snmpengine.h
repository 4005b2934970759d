#pragma once
// Descriptor tables of Oid_snmpengine (SNMP engine).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// SNMP engine, targets, users and views
extern const DescriptorRecord SnmpEngine[];  // 1.3.6.1.6.3.10.2.1
