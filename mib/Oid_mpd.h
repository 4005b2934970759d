#pragma once
// Descriptor tables of Oid_mpd (SNMP message processing statistics).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// SNMP engine, targets, users and views
extern const DescriptorRecord SnmpMessageProcessingStatistics[];  // 1.3.6.1.6.3.11.2.1
