#pragma once
// Descriptor tables of Oid_dhcpserver (DHCP server).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// DHCP and DNS services
extern const DescriptorRecord DhcpServerGlobalSettings[];  // 1.3.6.1.4.1.32473.12.38.1
extern const DescriptorRecord DhcpServerExcludedAddressTable[];  // 1.3.6.1.4.1.32473.12.38.3.1.1
extern const DescriptorRecord DhcpPoolTable[];  // 1.3.6.1.4.1.32473.12.38.3.2.1.1
extern const DescriptorRecord DhcpServerDnsServerAddressTable[];  // 1.3.6.1.4.1.32473.12.38.3.2.2.1
extern const DescriptorRecord DhcpServerNetBIOSNameServerTable[];  // 1.3.6.1.4.1.32473.12.38.3.2.3.1
extern const DescriptorRecord DhcpServerDefaultRouterTable[];  // 1.3.6.1.4.1.32473.12.38.3.2.4.1
extern const DescriptorRecord DhcpServerManualBindingTable[];  // 1.3.6.1.4.1.32473.12.38.3.3.1
extern const DescriptorRecord DhcpServerDynamicBindingTable[];  // 1.3.6.1.4.1.32473.12.38.3.4.1
