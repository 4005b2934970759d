#pragma once
// Descriptor tables of Oid_pae (802.1X port access entity and guest VLAN).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Stacking, units and front-panel objects
extern const DescriptorRecord Dot1xGlobalState[];  // 1.0.8802.1.1.1.1.1

// Port access control and authentication
extern const DescriptorRecord Dot1xPortTable[];  // 1.0.8802.1.1.1.1.1.2.1
extern const DescriptorRecord Dot1xPortConfigurationTable[];  // 1.0.8802.1.1.1.1
extern const DescriptorRecord Dot1xPortStatisticsTable[];  // 1.0.8802.1.1.1.1
extern const DescriptorRecord Dot1xPortDiagnosticsTable[];  // 1.0.8802.1.1.1.1
extern const DescriptorRecord Dot1xPortSessionStatisticsTable[];  // 1.0.8802.1.1.1.1
extern const DescriptorRecord GuestVlanSettings[];  // 1.3.6.1.4.1.32473.12.30.1
extern const DescriptorRecord GuestVlanName[];  // 1.3.6.1.4.1.32473.12.30.1
extern const DescriptorRecord GuestVlanDelete[];  // 1.3.6.1.4.1.32473.12.30.1
