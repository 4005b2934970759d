#pragma once
// Descriptor tables of Oid_sflow (sFlow).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// System, time, files and monitoring
extern const DescriptorRecord SFlowGeneralInformation[];  // 1.3.6.1.4.1.32473.12.36.1
extern const DescriptorRecord SFlowReceiverTable[];  // 1.3.6.1.4.1.32473.12.36.1.4.1
extern const DescriptorRecord SFlowFlowSamplerTable[];  // 1.3.6.1.4.1.32473.12.36.1.5.1
extern const DescriptorRecord SFlowCounterPollerTable[];  // 1.3.6.1.4.1.32473.12.36.1.6.1
