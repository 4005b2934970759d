/*
 * Declares the descriptor tables for access control list, CPU interface filter and IP-MAC binding
 * objects, each defined elsewhere and placed by the base OID in its trailing comment. Mask tables
 * sit under 12.9.2 and 12.9.4, rule tables under 12.9.3 and 12.9.5, and flow meters under 12.9.6,
 * so a new table's OID belongs beside others of its kind.
 */
#pragma once
// Descriptor tables of Oid_acl (access control lists and CPU interface filtering).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// Access control lists and CPU interface filtering
extern const DescriptorRecord AclEthernetMaskTable[];  // 1.3.6.1.4.1.32473.12.9.2.1.1
extern const DescriptorRecord AclIpMaskTable[];  // 1.3.6.1.4.1.32473.12.9.2.2.1
extern const DescriptorRecord AclEthernetRuleTable[];  // 1.3.6.1.4.1.32473.12.9.3.1.1
extern const DescriptorRecord AclIpRuleTable[];  // 1.3.6.1.4.1.32473.12.9.3.2.1
// Unlike its neighbours, this table's base OID lies under 11.5 rather than 12.9.
extern const DescriptorRecord AclUserDefinedRuleTable[];  // 1.3.6.1.4.1.32473.11.5.2.3.1
extern const DescriptorRecord AclIpv6MaskTable[];  // 1.3.6.1.4.1.32473.12.9.2.4.1
extern const DescriptorRecord AclIpv6RuleTable[];  // 1.3.6.1.4.1.32473.12.9.3.4.1
// Shares its base OID 12.9.1 with AclGlobalInformation, so both tables describe objects in the
// same subtree.
extern const DescriptorRecord CpuFilterGlobalSettings[];  // 1.3.6.1.4.1.32473.12.9.1
extern const DescriptorRecord CpuFilterEthernetMaskTable[];  // 1.3.6.1.4.1.32473.12.9.4.1.1
extern const DescriptorRecord CpuFilterEthernetRuleTable[];  // 1.3.6.1.4.1.32473.12.9.5.1.1
extern const DescriptorRecord CpuFilterIpMaskTable[];  // 1.3.6.1.4.1.32473.12.9.4.2.1
extern const DescriptorRecord CpuFilterIpRuleTable[];  // 1.3.6.1.4.1.32473.12.9.5.2.1
extern const DescriptorRecord CpuFilterPacketContentMaskTable[];  // 1.3.6.1.4.1.32473.12.9.4.3.1
extern const DescriptorRecord CpuFilterPacketContentRuleTable[];  // 1.3.6.1.4.1.32473.12.9.5.3.1
// Its base 12.9.2 is the parent of every ACL and IP-MAC binding mask table base listed here, for
// example 12.9.2.1.1 for Ethernet masks and 12.9.2.7.1 for IP-MAC binding IP masks.
extern const DescriptorRecord AclDeleteAllMasks[];  // 1.3.6.1.4.1.32473.12.9.2
// Its base 12.9.4 is the parent of the four CPU filter mask table bases, from 12.9.4.1.1 to
// 12.9.4.4.1.
extern const DescriptorRecord CpuFilterDeleteAllMasks[];  // 1.3.6.1.4.1.32473.12.9.4
extern const DescriptorRecord IpMacBindingEthernetMaskTable[];  // 1.3.6.1.4.1.32473.12.9.2.6.1
extern const DescriptorRecord IpMacBindingIpMaskTable[];  // 1.3.6.1.4.1.32473.12.9.2.7.1
extern const DescriptorRecord IpMacBindingEthernetRuleTable[];  // 1.3.6.1.4.1.32473.12.9.3.5.1
extern const DescriptorRecord IpMacBindingIpRuleTable[];  // 1.3.6.1.4.1.32473.12.9.3.6.1
extern const DescriptorRecord CpuFilterIpv6MaskTable[];  // 1.3.6.1.4.1.32473.12.9.4.4.1
extern const DescriptorRecord CpuFilterIpv6RuleTable[];  // 1.3.6.1.4.1.32473.12.9.5.4.1
extern const DescriptorRecord AclPacketContentMaskTable[];  // 1.3.6.1.4.1.32473.12.9.2.8.1
extern const DescriptorRecord AclPacketContentRuleTable[];  // 1.3.6.1.4.1.32473.12.9.3.7.1
extern const DescriptorRecord AclGlobalInformation[];  // 1.3.6.1.4.1.32473.12.9.1
extern const DescriptorRecord AclCounterTable[];  // 1.3.6.1.4.1.32473.12.9.3.8.1
extern const DescriptorRecord AclFlowMeterTable[];  // 1.3.6.1.4.1.32473.12.9.6.1.1
// Its base 12.9.6 is the parent of AclFlowMeterTable's base 12.9.6.1.1.
extern const DescriptorRecord AclFlowMeterInformation[];  // 1.3.6.1.4.1.32473.12.9.6
