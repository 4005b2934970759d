#pragma once
// Descriptor tables of Oid_singleip (single IP management).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// System, time, files and monitoring
extern const DescriptorRecord SingleIpInformation[];  // 1.3.6.1.4.1.32473.12.8.1.1
extern const DescriptorRecord SingleIpGlobalSettings[];  // 1.3.6.1.4.1.32473.12.8.1.2
extern const DescriptorRecord SingleIpMemberSwitchTable[];  // 1.3.6.1.4.1.32473.12.8.1.3.1
extern const DescriptorRecord SingleIpCandidateSwitchTable[];  // 1.3.6.1.4.1.32473.12.8.1.4.1
extern const DescriptorRecord SingleIpGroupInformationTable[];  // 1.3.6.1.4.1.32473.12.8.1.5.1
extern const DescriptorRecord SingleIpNeighborSwitchTable[];  // 1.3.6.1.4.1.32473.12.8.1.6.1
extern const DescriptorRecord SingleIpTrapSetting[];  // 1.3.6.1.4.1.32473.12.8.6.1
