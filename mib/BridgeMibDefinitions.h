/*
 * Declares the constant descriptor tables of the bridge and VLAN objects so that other files can
 * reference them. Each is an extern array of unknown bound, so its length is not visible here.
 * Because of that, EndsAtItsNullRecord or sizeof cannot be applied through these declarations, and
 * a reader must walk each table to its null-oid end record. The OID after each line is only the
 * prefix its records start from.
 */
#pragma once
// Descriptor tables of BridgeMibDefinitions (BRIDGE-MIB and Q-BRIDGE-MIB).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// VLANs and the bridge MIBs
extern const DescriptorRecord BridgeHighCapacityPortTable[];  // 1.3.6.1.2.1.17.4
extern const DescriptorRecord BridgePortOverflowTable[];  // 1.3.6.1.2.1.17.4
extern const DescriptorRecord BridgePortCapabilityTable[];  // 1.3.6.1.2.1.17
extern const DescriptorRecord Dot1pDeviceCapabilities[];  // 1.3.6.1.2.1.17.6.1.1
// Same prefix as the line above: two declarations may start at one OID, so the prefix alone does
// not tell the tables apart.
extern const DescriptorRecord Dot1pTrafficClassesEnabled[];  // 1.3.6.1.2.1.17.6.1.1
extern const DescriptorRecord DefaultUserPriorityTable[];  // 1.3.6.1.2.1.17
extern const DescriptorRecord RegeneratedUserPriorityTable[];  // 1.3.6.1.2.1.17
extern const DescriptorRecord UserPriorityTable[];  // 1.3.6.1.2.1.17
extern const DescriptorRecord PortOutboundAccessPriorityTable[];  // 1.3.6.1.2.1.17
extern const DescriptorRecord GarpPortTable[];  // 1.3.6.1.2.1.17
extern const DescriptorRecord Dot1qBasicInformation[];  // 1.3.6.1.2.1.17.7.1.1
// This prefix is much deeper than the bare 1.3.6.1.2.1.17 given for several tables here, so the
// comments differ in how much of each record's OID they state.
extern const DescriptorRecord FilteringDatabaseTable[];  // 1.3.6.1.2.1.17.7.1.2.1.1
extern const DescriptorRecord MulticastFilteringInformationTable[];  // 1.3.6.1.2.1.17.7.1
extern const DescriptorRecord MulticastForwardingTable[];  // 1.3.6.1.2.1.17.7.1
extern const DescriptorRecord VlanCurrentTable[];  // 1.3.6.1.2.1.17.7.1.4.2.1
extern const DescriptorRecord VlanStaticTable[];  // 1.3.6.1.2.1.17.7.1.4
extern const DescriptorRecord VlanPortTable[];  // 1.3.6.1.2.1.17
extern const DescriptorRecord VlanNumberDeletes[];  // 1.3.6.1.2.1.17.7.1.4
extern const DescriptorRecord NextFreeLocalVlanIndex[];  // 1.3.6.1.2.1.17.7.1.4
extern const DescriptorRecord MulticastStaticTable[];  // 1.3.6.1.2.1.17.7.1
extern const DescriptorRecord UnicastStaticTable[];  // 1.3.6.1.2.1.17.7.1
