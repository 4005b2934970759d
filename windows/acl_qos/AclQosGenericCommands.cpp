/*
 * Defines the ACL and QoS rows that need no purpose-built form: each GenericCommand ties a menu
 * item and its handler name to a GenericWindow built with the aclqosrows shorthands. Editor gives
 * scalar editors, Table plain tables, RowTable adds Add and Delete through a row-status record,
 * and FilterTable also attaches per-column value formats taken from the constants below. The
 * vector is built once and returned by reference.
 */
#include "windows/acl_qos/AclQosGenericCommands.h"

#include "mib/Oid_acl.h"
#include "mib/Oid_model.h"
#include "windows/acl_qos/AclQosGenericRows.h"

using namespace aclqosrows;

namespace {

// Value formats of the CPU interface filtering rows.
constexpr const char* kProfileId = "%i{n1x5l1}";
// Sits at column 1 of every rule table (the ones with two keys), right after kProfileId at column
// 0.
constexpr const char* kAccessId = "%i{n1x100l3}";
// Used at columns 3 and 4 of both the Ethernet mask and the Ethernet rule tables; changing it
// changes both.
constexpr const char* kMac = "%s{l12}";
// Used at column 5 of the Ethernet rule table and columns 11 and 12 of the IP mask table.
constexpr const char* kText4 = "%s{l4}";
// Used at column 16 of the IP mask, column 13 of the IP rule and column 3 of the IPv6 rule table.
constexpr const char* kText8 = "%s{l8}";
// The most shared format: Ethernet rule column 9, packet content mask columns 1 to 5, packet
// content rule columns 2 to 6, and columns 4 and 5 of both IPv6 tables.
constexpr const char* kText32 = "%s{l32}";
// Used at IP mask column 15, IP rule columns 7, 8 and 12, and IPv6 rule column 2.
constexpr const char* kByte = "%i{n0x255l3}";
// Used at IP mask column 14 and IP rule columns 5 and 11.
constexpr const char* kSixBits = "%i{n0x63l2}";
// Used only at IP rule columns 9 and 10.
constexpr const char* kL4Port = "%i{n0x65535l5}";

}  // namespace

// Unlike the window groups, which return fresh vectors, this returns a reference to one static
// table.
const std::vector<MenuCommand>& AclQosGenericCommands()
{
    // QOSControl1 sets only title, table and a height grown by 20. ACLCourter1 is a two-key
    // MVT_UMV table with no Add or Delete, unlike the other MVT_UMV rows. ACLFolwMeterTable1
    // creates and destroys rows through record 28. Each CPU filtering row gives FilterTable its
    // key count and status record, e.g. the IP mask uses 1 key and status 17. Only the Ethernet
    // mask table is wrapped in WithoutEdit. The IP mask and IP rule tables give columns 3 and 4
    // formats written inline rather than as constants.
    static const std::vector<MenuCommand> table = {
        // "Layer 2 " > "QoS "
        GenericCommand("QOSControl1", "QOSControl1Click",
                       {.title = "QoS HOL Prevention Settings: ", .table = HolPreventionState, .height = GrownBy(20)}),
        GenericCommand("BandwidthControlTable1", "BandwidthControlTable1Click",
                       Table("QoS Bandwidth Control Table: ", BandwidthControlTable, MVT_FMV, 1)),
        GenericCommand("SchedulingTable1", "SchedulingTable1Click",
                       Table("QoS Scheduling Table: ", SchedulingTable, MVT_FMV, 2)),
        GenericCommand("N8021pUserPriorityTable1", "N8021pUserPriorityTable1Click",
                       Table("QoS 802.1p User Priority Table: ", Dot1pUserPriorityTable, MVT_FMV, 1)),
        GenericCommand("N8021pDefaultPriorityTable1", "N8021pDefaultPriorityTable1Click",
                       Table("QoS 802.1p Default Priority Table: ", Dot1pDefaultPriorityTable, MVT_FMV, 1)),

        // "Layer 2 " > "ACL"
        GenericCommand("ACLControl1", "ACLControl1Click", Editor("ACL Global Information: ", AclGlobalInformation)),
        GenericCommand("ACLMaskDeleteALL1", "ACLMaskDeleteALL1Click",
                       Editor("ACL Delete All Mask: ", AclDeleteAllMasks)),
        // 64-bit counters: an SNMPv1 session reads them with v2c.
        GenericCommand("ACLCourter1", "ACLCourter1Click",
                       {.title = "ACL Counter Table: ", .table = AclCounterTable, .itemType = MVT_UMV, .keyCount = 2,
                        .shape = GenericShape::Table, .switchToV2c = true}),
        GenericCommand("ACLFlowMeter1", "ACLFlowMeter1Click",
                       Editor("ACL Flow Meter Information: ", AclFlowMeterInformation)),
        GenericCommand("ACLFolwMeterTable1", "ACLFolwMeterTable1Click",
                       RowTable("ACL Flow Meter Table: ", AclFlowMeterTable, MVT_UMV, 2, 28)),

        // "Layer 2 " > "CPU Interface Filtering"
        GenericCommand("CPUFilterControl1", "CPUFilterControl1Click",
                       Editor("CPU Interface Filtering Global Settings: ", CpuFilterGlobalSettings)),
        GenericCommand("CPUACLMaskDeleteAll1", "CPUACLMaskDeleteAll1Click",
                       Editor("CPU Interface Filtering Delete All Mask: ", CpuFilterDeleteAllMasks)),
        // A profile is added or deleted, never edited.
        GenericCommand("EthernetMaskCPUFilter1", "EthernetMaskCPUFilter1Click",
                       WithoutEdit(FilterTable("Ethernet Mask (CPU Interface Filtering): ",
                                               CpuFilterEthernetMaskTable, 1, 6,
                                               {{0, kProfileId}, {3, kMac}, {4, kMac}}))),
        GenericCommand("EthernetRuleCPUFilter1", "EthernetRuleCPUFilter1Click",
                       FilterTable("Ethernet Rule (CPU Interface Filtering): ", CpuFilterEthernetRuleTable, 2, 8,
                                   {{0, kProfileId}, {1, kAccessId}, {3, kMac}, {4, kMac}, {5, kText4},
                                    {9, kText32}})),
        GenericCommand("IPMaskCPUFilter1", "IPMaskCPUFilter1Click",
                       FilterTable("IP Mask (CPU Interface Filtering): ", CpuFilterIpMaskTable, 1, 17,
                                   {{0, kProfileId}, {3, "%s{I}"}, {4, "%s{I}"}, {11, kText4}, {12, kText4},
                                    {14, kSixBits}, {15, kByte}, {16, kText8}})),
        GenericCommand("IPRuleCPUFilter1", "IPRuleCPUFilter1Click",
                       FilterTable("IP Rule (CPU Interface Filtering): ", CpuFilterIpRuleTable, 2, 16,
                                   {{0, kProfileId}, {1, kAccessId}, {3, "%s{l16}"}, {4, "%s{l16}"},
                                    {5, kSixBits}, {7, kByte}, {8, kByte}, {9, kL4Port}, {10, kL4Port},
                                    {11, kSixBits}, {12, kByte}, {13, kText8}})),
        GenericCommand("PacketContentMaskCPUFilter1", "PacketContentMaskCPUFilter1Click",
                       FilterTable("Packet Content Mask (CPU Interface Filtering): ",
                                   CpuFilterPacketContentMaskTable, 1, 6,
                                   {{0, kProfileId}, {1, kText32}, {2, kText32}, {3, kText32}, {4, kText32},
                                    {5, kText32}})),
        GenericCommand("PacketContentRuleCPUFilter1", "PacketContentRuleCPUFilter1Click",
                       FilterTable("Packet Content Rule (CPU Interface Filtering): ",
                                   CpuFilterPacketContentRuleTable, 2, 9,
                                   {{0, kProfileId}, {1, kAccessId}, {2, kText32}, {3, kText32}, {4, kText32},
                                    {5, kText32}, {6, kText32}})),
        GenericCommand("IPv6Mask1", "IPv6Mask1Click",
                       FilterTable("IPv6 Mask (CPU Interface Filtering): ", CpuFilterIpv6MaskTable, 1, 6,
                                   {{0, kProfileId}, {4, kText32}, {5, kText32}})),
        GenericCommand("IPv6Rule2", "IPv6Rule2Click",
                       FilterTable("IPv6 Rule (CPU Interface Filtering): ", CpuFilterIpv6RuleTable, 2, 7,
                                   {{0, kProfileId}, {1, kAccessId}, {2, kByte}, {3, kText8}, {4, kText32},
                                    {5, kText32}})),
    };
    // The reference points into a function-local static, so callers may keep it.
    return table;
}
