#pragma once
// Descriptor tables of Oid_dnsresolver (DNS resolver).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// DHCP and DNS services
extern const DescriptorRecord DnsResolverGlobalSettings[];  // 1.3.6.1.4.1.32473.12.85.1
extern const DescriptorRecord DnsResolverStaticNameServerTable[];  // 1.3.6.1.4.1.32473.12.85.1.3.1.1
extern const DescriptorRecord DnsResolverDynamicNameServerTable[];  // 1.3.6.1.4.1.32473.12.85.1.3.2.1
extern const DescriptorRecord DnsResolverStaticHostTable[];  // 1.3.6.1.4.1.32473.12.85.1.4.1.1
extern const DescriptorRecord DnsResolverDynamicHostTable[];  // 1.3.6.1.4.1.32473.12.85.1.4.2.1
