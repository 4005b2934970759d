#pragma once
// Descriptor tables of Oid_vacm (view-based access control).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// SNMP engine, targets, users and views
extern const DescriptorRecord VacmSecurityGroupTable[];  // 1.3.6.1.6.3.16.1.2.1
extern const DescriptorRecord VacmAccessTable[];  // 1.3.6.1.6.3.16.1
extern const DescriptorRecord VacmViewTreeFamilyTable[];  // 1.3.6.1.6.3.16.1.5.2.1
