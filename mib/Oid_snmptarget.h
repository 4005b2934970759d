#pragma once
// Descriptor tables of Oid_snmptarget (SNMP targets, notifications and communities).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// SNMP engine, targets, users and views
extern const DescriptorRecord SnmpTargetGeneralInformation[];  // 1.3.6.1.6.3.12.1
extern const DescriptorRecord SnmpTargetAddressTable[];  // 1.3.6.1.6.3.12.1.2.1
extern const DescriptorRecord SnmpTargetParametersTable[];  // 1.3.6.1.6.3.12.1.3.1
extern const DescriptorRecord SnmpCommunityTable[];  // 1.3.6.1.6.3.18.1.1.1
extern const DescriptorRecord SnmpCommunityTargetAddressTable[];  // 1.3.6.1.6.3
extern const DescriptorRecord SnmpNotifyTable[];  // 1.3.6.1.6.3.13.1.1.1
extern const DescriptorRecord SnmpNotifyFilterProfileTable[];  // 1.3.6.1.6.3
extern const DescriptorRecord SnmpNotifyFilterTable[];  // 1.3.6.1.6.3.13.1
