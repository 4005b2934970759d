#pragma once
// Descriptor tables of Oid_dhcpv6server (DHCPv6 server).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// DHCP and DNS services
extern const DescriptorRecord Dhcpv6ServerGlobalSettings[];  // 1.3.6.1.4.1.32473.12.90.1.1
extern const DescriptorRecord Dhcpv6ServerControlTable[];  // 1.3.6.1.4.1.32473.12.90.1.1.2.1
extern const DescriptorRecord Dhcpv6ServerPoolTable[];  // 1.3.6.1.4.1.32473.12.90.1.2.1.1
extern const DescriptorRecord Dhcpv6ServerDnsServerAddressTable[];  // 1.3.6.1.4.1.32473.12.90.1.2.2.1
extern const DescriptorRecord Dhcpv6ServerManualBindingTable[];  // 1.3.6.1.4.1.32473.12.90.1.3.1
extern const DescriptorRecord Dhcpv6ServerExcludedAddressTable[];  // 1.3.6.1.4.1.32473.12.90.1.4.1
extern const DescriptorRecord Dhcpv6ServerBindingTable[];  // 1.3.6.1.4.1.32473.12.90.1.5.1
