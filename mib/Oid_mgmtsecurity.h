/*
 * Declares, with external linkage, the descriptor tables for the management-security MIB objects.
 * Each table is an array of DescriptorRecord whose records and closing null record are set where
 * the array is defined. The arrays are declared without a bound, so code that includes this header
 * cannot use sizeof on them and must walk each one until it reaches the record whose oid is null.
 * The trailing OID comments are documentation only, since nothing in the code reads them.
 */
#pragma once
// Descriptor tables of Oid_mgmtsecurity (management security: SSH, SSL, AAA, CPU protection,
// IP-MAC-port binding, web-based access).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Management security
extern const DescriptorRecord SshGlobalSettings[];  // 1.3.6.1.4.1.32473.12.6.1
extern const DescriptorRecord SshDiffieHellmanAlgorithm[];  // 1.3.6.1.4.1.32473.12.6.3
// SshDiffieHellmanAlgorithm and SshAlgorithmSettings have the same base OID, 12.6.3, which is also
// the parent arc of the .3.2, .3.3 and .3.5 tables below, so a base OID alone does not identify a
// single table.
extern const DescriptorRecord SshAlgorithmSettings[];  // 1.3.6.1.4.1.32473.12.6.3
extern const DescriptorRecord SshUserControlTable[];  // 1.3.6.1.4.1.32473.12.6.4.1.1
extern const DescriptorRecord SshAuthenticationMethodSettings[];  // 1.3.6.1.4.1.32473.12.6.3.2
extern const DescriptorRecord SshHmacAlgorithm[];  // 1.3.6.1.4.1.32473.12.6.3.3
extern const DescriptorRecord SshPublicKeyAlgorithm[];  // 1.3.6.1.4.1.32473.12.6.3.5
extern const DescriptorRecord SslGlobalSettings[];  // 1.3.6.1.4.1.32473.12.7.1
extern const DescriptorRecord SslCertificateFile[];  // 1.3.6.1.4.1.32473.12.7.2
extern const DescriptorRecord AacGlobalSettings[];  // 1.3.6.1.4.1.32473.12.5.1
extern const DescriptorRecord AacInformation[];  // 1.3.6.1.4.1.32473.12.5
extern const DescriptorRecord LoginMethodListTable[];  // 1.3.6.1.4.1.32473.12.5.3.1
extern const DescriptorRecord AacLoginInformation[];  // 1.3.6.1.4.1.32473.12.5.7
extern const DescriptorRecord AacServerGroupTable[];  // 1.3.6.1.4.1.32473.12.5.9.1
extern const DescriptorRecord EnableMethodListTable[];  // 1.3.6.1.4.1.32473.12.5.4.1
extern const DescriptorRecord AacServerInformationTable[];  // 1.3.6.1.4.1.32473.12.5.10.1
extern const DescriptorRecord AacServerControlTable[];  // 1.3.6.1.4.1.32473.12.5.12.1
extern const DescriptorRecord CordonEngineGlobalSettings[];  // 1.3.6.1.4.1.32473.12.19.1
extern const DescriptorRecord CordonEngineThresholds[];  // 1.3.6.1.4.1.32473.12.19.2
extern const DescriptorRecord ArpStormControl[];  // 1.3.6.1.4.1.32473.12.19.3
extern const DescriptorRecord IpMacPortBindingGlobalSettings[];  // 1.3.6.1.4.1.32473.12.23.1
extern const DescriptorRecord IpMacPortBindingPortTable[];  // 1.3.6.1.4.1.32473.12.23.3.2.1
extern const DescriptorRecord IpMacPortBindingTable[];  // 1.3.6.1.4.1.32473.12.23.4.1.1
extern const DescriptorRecord IpMacPortBindingBlockedTable[];  // 1.3.6.1.4.1.32473.12.23.4.2.1
extern const DescriptorRecord IpMacPortBindingDhcpSnoopingTable[];  // 1.3.6.1.4.1.32473.12.23.4.3.1
extern const DescriptorRecord IpMacPortBindingAllPorts[];  // 1.3.6.1.4.1.32473.12.23.3
extern const DescriptorRecord IpMacPortBindingIpv6Table[];  // 1.3.6.1.4.1.32473.12.23.4.4.1
extern const DescriptorRecord IpMacPortBindingIpv6DhcpSnoopingTable[];  // 1.3.6.1.4.1.32473.12.23.4.5.1
extern const DescriptorRecord IpMacPortBindingNdSnoopingTable[];  // 1.3.6.1.4.1.32473.12.23.4.6.1
extern const DescriptorRecord JwacGlobalSettings[];  // 1.3.6.1.4.1.32473.12.39.1
extern const DescriptorRecord JwacUpdateServerTable[];  // 1.3.6.1.4.1.32473.12.39.1.19.1
extern const DescriptorRecord JwacPortTable[];  // 1.3.6.1.4.1.32473.12.39.3.1.1
extern const DescriptorRecord JwacHostTable[];  // 1.3.6.1.4.1.32473.12.39.4.1.1
extern const DescriptorRecord JwacPageElementTable[];  // 1.3.6.1.4.1.32473.12.39.4.2.1
extern const DescriptorRecord JwacUserTable[];  // 1.3.6.1.4.1.32473.12.39.4.3.1
