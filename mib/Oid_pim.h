#pragma once
// Descriptor tables of Oid_pim (PIM).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Multicast and snooping
extern const DescriptorRecord PimGlobalState[];  // 1.3.6.1.4.1.32473.12.52.1
extern const DescriptorRecord PimTimers[];  // 1.3.6.1.4.1.32473.12.52.2
extern const DescriptorRecord PimInformationTable[];  // 1.3.6.1.4.1.32473.12.52.2.3.1
extern const DescriptorRecord PimCandidateBsrInformation[];  // 1.3.6.1.4.1.32473.12.52.3.1
extern const DescriptorRecord PimCandidateBsrTable[];  // 1.3.6.1.4.1.32473.12.52.3.1.3.1
extern const DescriptorRecord PimCandidateRpManagement[];  // 1.3.6.1.4.1.32473.12.52.3.2
extern const DescriptorRecord PimCandidateRpTable[];  // 1.3.6.1.4.1.32473.12.52.3.2.4.1
extern const DescriptorRecord PimSptManagement[];  // 1.3.6.1.4.1.32473.12.52.3.4
extern const DescriptorRecord PimRegisterChecksumTable[];  // 1.3.6.1.4.1.32473.12.52.3.5.1
extern const DescriptorRecord PimStaticRpTable[];  // 1.3.6.1.4.1.32473.12.52.3.6.1
