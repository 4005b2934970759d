// Tables of Oid_acl by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_acl.h"

// Each name goes through Add, which throws std::logic_error on a name already registered. Tables()
// keeps the order of these calls.
void RegisterOidAcl(CatalogueRegistry& registry)
{
    const char* const file = "Oid_acl";
    // In this file every table whose name ends in Mask Table is opened with one key, and every one
    // ending in Rule Table with two.
    registry.Add("ACL Ethernet Mask Table", file, AclEthernetMaskTable,
                 {{MVT_UMV, 1, "TEthernetMaskInformationForm"}});
    registry.Add("ACL IP Mask Table", file, AclIpMaskTable,
                 {{MVT_UMV, 1, "TIPMaskInformationForm"}});
    registry.Add("ACL Ethernet Rule Table", file, AclEthernetRuleTable,
                 {{MVT_UMV, 2, "TEthernetInformationRuleForm"}});
    registry.Add("ACL IP Rule Table", file, AclIpRuleTable,
                 {{MVT_UMV, 2, "TIPRuleForm"}});
    registry.Add("ACL User Defined Rule Table", file, AclUserDefinedRuleTable,
                 {{MVT_UMV, 2, "TUserDefinedInformationRuleForm"}});
    registry.Add("ACL IPv6 Mask Table", file, AclIpv6MaskTable,
                 {{MVT_UMV, 1, "TIPv6ProfileForm"}});
    registry.Add("ACL IPv6 Rule Table", file, AclIpv6RuleTable,
                 {{MVT_UMV, 2, "TIpv6RuleForm"}});
    // Opener strings starting with menu give a path whose levels are separated by ">". The other
    // openers name a form.
    registry.Add("CPU Filter Global Settings", file, CpuFilterGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 2 > CPU Interface Filtering > Global Settings"}});
    registry.Add("CPU Filter Ethernet Mask Table", file, CpuFilterEthernetMaskTable,
                 {{MVT_UMV, 1, "menu Layer 2 > CPU Interface Filtering > Ethernet Mask (CPU Interface Filtering)"}});
    registry.Add("CPU Filter Ethernet Rule Table", file, CpuFilterEthernetRuleTable,
                 {{MVT_UMV, 2, "menu Layer 2 > CPU Interface Filtering > Ethernet Rule (CPU Interface Filtering)"}});
    registry.Add("CPU Filter IP Mask Table", file, CpuFilterIpMaskTable,
                 {{MVT_UMV, 1, "menu Layer 2 > CPU Interface Filtering > IP Mask (CPU Interface Filtering)"}});
    registry.Add("CPU Filter IP Rule Table", file, CpuFilterIpRuleTable,
                 {{MVT_UMV, 2, "menu Layer 2 > CPU Interface Filtering > IP Rule (CPU Interface Filtering)"}});
    registry.Add("CPU Filter Packet Content Mask Table", file, CpuFilterPacketContentMaskTable,
                 {{MVT_UMV, 1, "menu Layer 2 > CPU Interface Filtering > Packet Content Mask (CPU Interface Filtering)"}});
    registry.Add("CPU Filter Packet Content Rule Table", file, CpuFilterPacketContentRuleTable,
                 {{MVT_UMV, 2, "menu Layer 2 > CPU Interface Filtering > Packet Content Rule (CPU Interface Filtering)"}});
    // The two delete-all entries are scalars, each opened from its own menu command with SVT_SV
    // and no keys.
    registry.Add("ACL Delete All Masks", file, AclDeleteAllMasks,
                 {{SVT_SV, 0, "menu Layer 2 > ACL > Delete All Mask"}});
    registry.Add("CPU Filter Delete All Masks", file, CpuFilterDeleteAllMasks,
                 {{SVT_SV, 0, "menu Layer 2 > CPU Interface Filtering > Delete All Mask"}});
    // The IP-MAC binding tables follow the same pattern, one key for masks and two for rules, but
    // they are opened from forms rather than menu paths.
    registry.Add("IP-MAC Binding Ethernet Mask Table", file, IpMacBindingEthernetMaskTable,
                 {{MVT_UMV, 1, "TIBPACLEtherMaskForm"}});
    registry.Add("IP-MAC Binding IP Mask Table", file, IpMacBindingIpMaskTable,
                 {{MVT_UMV, 1, "TIBPIPMaskForm"}});
    registry.Add("IP-MAC Binding Ethernet Rule Table", file, IpMacBindingEthernetRuleTable,
                 {{MVT_UMV, 2, "TIBPEtherRuleForm"}});
    registry.Add("IP-MAC Binding IP Rule Table", file, IpMacBindingIpRuleTable,
                 {{MVT_UMV, 2, "TIBPIPRuleForm"}});
    registry.Add("CPU Filter IPv6 Mask Table", file, CpuFilterIpv6MaskTable,
                 {{MVT_UMV, 1, "menu Layer 2 > CPU Interface Filtering > IPv6 Mask (CPU Interface Filtering)"}});
    registry.Add("CPU Filter IPv6 Rule Table", file, CpuFilterIpv6RuleTable,
                 {{MVT_UMV, 2, "menu Layer 2 > CPU Interface Filtering > IPv6 Rule (CPU Interface Filtering)"}});
    // Two forms open this table, both with MVT_UMV and one key. Find still returns the single
    // entry, whose openings vector holds both.
    registry.Add("ACL Packet Content Mask Table", file, AclPacketContentMaskTable,
                 {{MVT_UMV, 1, "TPktContentMaskForm"}, {MVT_UMV, 1, "TUserMaskInfoForm"}});
    registry.Add("ACL Packet Content Rule Table", file, AclPacketContentRuleTable,
                 {{MVT_UMV, 2, "TPktContentRuleForm"}});
    registry.Add("ACL Global Information", file, AclGlobalInformation,
                 {{SVT_SV, 0, "menu Layer 2 > ACL > Global Information"}});
    // The counter and flow meter tables are opened with two keys, although their names are neither
    // mask nor rule.
    registry.Add("ACL Counter Table", file, AclCounterTable,
                 {{MVT_UMV, 2, "menu Layer 2 > ACL > Counter Table"}});
    registry.Add("ACL Flow Meter Table", file, AclFlowMeterTable,
                 {{MVT_UMV, 2, "menu Layer 2 > ACL > Flow Meter Table"}});
    // The flow meter information scalar is separate from the flow meter table above. It is opened
    // with SVT_SV and no keys.
    registry.Add("ACL Flow Meter Information", file, AclFlowMeterInformation,
                 {{SVT_SV, 0, "menu Layer 2 > ACL > Flow Meter Information"}});
}
