/*
 * Declares every LLDP descriptor table that Oid_lldp.cpp defines. Because these extern
 * declarations come before the definitions, the constexpr arrays get external linkage and other
 * files can reach them. Each comment gives the OID branch under which that table's columns lie.
 * The tables are declared with unknown bound, so callers can find the end only by walking to the
 * null-oid record.
 */
#pragma once
// Descriptor tables of Oid_lldp (LLDP and its extensions).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// LLDP
extern const DescriptorRecord LldpDot1PortVlanConfigurationTable[];  // 1.0.8802.1.1.2.1.5.32962.1.1.1.1
// Each Dot1 configuration table's base ends in .1.1.N.1, where N is 1 to 4 in declaration order.
extern const DescriptorRecord LldpDot1VlanNameConfigurationTable[];  // 1.0.8802.1.1.2.1.5.32962.1.1.2.1
extern const DescriptorRecord LldpDot1ProtocolVlanConfigurationTable[];  // 1.0.8802.1.1.2.1.5.32962.1.1.3.1
extern const DescriptorRecord LldpDot1ProtocolConfigurationTable[];  // 1.0.8802.1.1.2.1.5.32962.1.1.4.1
// The Dot1 local tables are under .1.2.N.1, and the remote tables after them are under .1.3.N.1.
extern const DescriptorRecord LldpDot1LocalDataTable[];  // 1.0.8802.1.1.2.1.5.32962.1.2.1.1
extern const DescriptorRecord LldpDot1LocalProtocolVlanTable[];  // 1.0.8802.1.1.2.1.5.32962.1.2.2.1
extern const DescriptorRecord LldpDot1LocalVlanNameTable[];  // 1.0.8802.1.1.2.1.5.32962.1.2.3.1
extern const DescriptorRecord LldpDot1LocalProtocolTable[];  // 1.0.8802.1.1.2.1.5.32962.1.2.4.1
extern const DescriptorRecord LldpDot1RemoteDataTable[];  // 1.0.8802.1.1.2.1.5.32962.1.3.1.1
extern const DescriptorRecord LldpDot1RemoteProtocolVlanTable[];  // 1.0.8802.1.1.2.1.5.32962.1.3.2.1
extern const DescriptorRecord LldpDot1RemoteVlanNameTable[];  // 1.0.8802.1.1.2.1.5.32962.1.3.3.1
extern const DescriptorRecord LldpDot1RemoteProtocolTable[];  // 1.0.8802.1.1.2.1.5.32962.1.3.4.1
// The Dot3 tables use the 4623 branch and follow the same .1.1, .1.2 and .1.3 split into
// configuration, local and remote.
extern const DescriptorRecord LldpDot3PortConfigurationTable[];  // 1.0.8802.1.1.2.1.5.4623.1.1.1.1
extern const DescriptorRecord LldpDot3LocalPortTable[];  // 1.0.8802.1.1.2.1.5.4623.1.2.1.1
extern const DescriptorRecord LldpDot3LocalPowerTable[];  // 1.0.8802.1.1.2.1.5.4623.1.2.2.1
extern const DescriptorRecord LldpDot3LocalLinkAggregationTable[];  // 1.0.8802.1.1.2.1.5.4623.1.2.3.1
extern const DescriptorRecord LldpDot3LocalMaxFrameSizeTable[];  // 1.0.8802.1.1.2.1.5.4623.1.2.4.1
extern const DescriptorRecord LldpDot3RemotePortTable[];  // 1.0.8802.1.1.2.1.5.4623.1.3.1.1
extern const DescriptorRecord LldpDot3RemotePowerTable[];  // 1.0.8802.1.1.2.1.5.4623.1.3.2.1
extern const DescriptorRecord LldpDot3RemoteLinkAggregationTable[];  // 1.0.8802.1.1.2.1.5.4623.1.3.3.1
extern const DescriptorRecord LldpDot3RemoteMaxFrameSizeTable[];  // 1.0.8802.1.1.2.1.5.4623.1.3.4.1
// This base is the scalar group's parent, not an entry OID. Its members are .1 to .5 below it, and
// the port and management address configuration tables sit deeper on the same branch.
extern const DescriptorRecord LldpConfigurationInformation[];  // 1.0.8802.1.1.2.1.1
extern const DescriptorRecord LldpPortConfigurationTable[];  // 1.0.8802.1.1.2.1.1.6.1
extern const DescriptorRecord LldpManagementAddressConfigurationTable[];  // 1.0.8802.1.1.2.1.1.7.1
extern const DescriptorRecord LldpStatisticsInformation[];  // 1.0.8802.1.1.2.1.2
extern const DescriptorRecord LldpTxPortStatisticsTable[];  // 1.0.8802.1.1.2.1.2.6.1
extern const DescriptorRecord LldpRxPortStatisticsTable[];  // 1.0.8802.1.1.2.1.2.7.1
// This base covers the local system scalars .1 to .6. The local port and management address tables
// listed next are at .7.1 and .8.1 under it.
extern const DescriptorRecord LldpLocalSystemData[];  // 1.0.8802.1.1.2.1.3
extern const DescriptorRecord LldpLocalPortTable[];  // 1.0.8802.1.1.2.1.3.7.1
extern const DescriptorRecord LldpLocalManagementAddressTable[];  // 1.0.8802.1.1.2.1.3.8.1
// The four remote tables share the .4 branch, numbered 1 to 4 in the order declared here.
extern const DescriptorRecord LldpRemoteSystemTable[];  // 1.0.8802.1.1.2.1.4.1.1
extern const DescriptorRecord LldpRemoteManagementAddressTable[];  // 1.0.8802.1.1.2.1.4.2.1
extern const DescriptorRecord LldpRemoteUnknownTlvTable[];  // 1.0.8802.1.1.2.1.4.3.1
extern const DescriptorRecord LldpRemoteOrganizationalInformationTable[];  // 1.0.8802.1.1.2.1.4.4.1
