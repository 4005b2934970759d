// The Layer 3 menu's generic windows and MIB-browser items: every command
// opened as its menu item opens it, checked against what the window must
// show (caption, shape, tables, keys, buttons, double click, value formats,
// masked keys, sizes at 96 and 120 pixels per inch), and rows added and
// deleted on the simulated switch.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/MainMenu.h"
#include "mib/Oid_dhcpserver.h"
#include "mib/Oid_dhcpv6server.h"
#include "mib/Oid_dnsresolver.h"
#include "mib/Oid_igmp.h"
#include "mib/Oid_layer3.h"
#include "mib/Oid_model.h"
#include "mib/Oid_ospf.h"
#include "mib/Oid_ospfv3.h"
#include "mib/Oid_pim.h"
#include "mib/Oid_vrrp.h"
#include "shell/AppContext.h"
#include "shell/ConfigForm.h"
#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "shell/ListViewPanel.h"
#include "shell/MenuCommand.h"
#include "shell/SNMPListViewPanel.h"
#include "snmp/QvEditConstraint.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/layer3/Layer3Commands.h"

namespace {

using windowtest::OnNextModalForm;

// OID prefix that RowCases joins with a column and index suffix, giving the exact objects that
// AgentValue reads from the simulated switch.
constexpr const char* kPrivate = "1.3.6.1.4.1.32473.";
// Longer prefix under kPrivate, used only for the MD5 row's status object and its key cell.
constexpr const char* kFamily = "1.3.6.1.4.1.32473.11.70.8.";

// ---- what each window must be, from the menu's design ----

// One editor or table of a window (a page of a page window).
struct PanelCase {
    // Records read until the first one whose oid is null, as RecordCount counts them; the panel's
    // request must hold exactly these records.
    MibDefinitionTable table;
    // Compared with the request's itemType. SVT_SV marks a scalars editor, and for it the window
    // test expects no TSNMPListViewPanel; any other value expects one.
    std::uint8_t itemType;
    // Leading records that form the row index; compared with the request's keyCount, and
    // HasWritableColumn starts its search just after them.
    int keys;
    // Expected in both AddVar and DelVar of the list view. With a value of 0 or more, Add and
    // Delete must be visible unless kNoAddDelete is set.
    int status = -1;  // RowStatus record of Add and Delete; -1: none
};

// A size after the window is built: none, pixels, pixels × scale, or the
// built size grown by pixels × scale.
struct SizeCase {
    // Expected interprets this: 0 keeps the built size, 'F' gives value, 'S' gives trunc(value ×
    // scale), 'G' gives the built size + trunc(value × scale).
    char kind = 0;  // 0, 'F', 'S', 'G'
    // Pixels at a scale of 1.0; negative values shrink a 'G' size.
    int value = 0;
};
// Fixed size, checked unchanged at both scales.
constexpr SizeCase Px(int v) { return {'F', v}; }
// Size scaled from value; TimesScale(450) must give 450 at 1.0 and 562 at 1.25.
constexpr SizeCase TimesScale(int v) { return {'S', v}; }
// Growth over the built size; GrowsBy(100) must add 100 at 1.0 and 125 at 1.25.
constexpr SizeCase GrowsBy(int v) { return {'G', v}; }

// On a page window an extra applies to its tables with Add and Delete.
enum Extra : unsigned {
    // Bit flags, combined with | in WindowCase::extras and tested with &.
    kNoEdit = 1,          // Edit hidden
    kNoDoubleClick = 2,   // a double click opens nothing
    kStop = 4,            // Stop shown
    // The test checks that the ConfigForm global equals the open window exactly when this bit is
    // set.
    kConfigForm = 8,      // kept in ConfigForm while open
    kNoAddDelete = 16,    // Add and Delete hidden although a status is named
};

// What one menu command's window must be; GenericCases lists one per generic handler, and the
// window and size tests walk them all.
struct WindowCase {
    // Looked up in Layer3Commands by Find; also the key of the menu-tree row.
    const char* handler;
    const char* title;
    // Mapped to FormType 1, 2 or 3 in that order.
    char shape;  // 'E' editor, 'T' table, 'P' pages
    // In the order PanelsOf returns them, which is binder order; for a page window, one per page.
    std::vector<PanelCase> panels;
    // Flags from Extra; on a page window they apply only to panels whose status is 0 or more.
    unsigned extras = 0;
    // Default kind 0 leaves the width unchecked by the size test.
    SizeCase width{};
    SizeCase height{};
    // Checked only for shape 'P', in order and by count against the PageControl.
    std::vector<const char*> pages{};  // page captions, in order
};

// A scalar editor: no keys and, by PanelCase's default, no RowStatus record, so no Add or Delete
// is expected.
PanelCase Scalars(MibDefinitionTable table) { return {table, SVT_SV, 0}; }

// IP management, then DHCP and DNS, then routing, in menu order.
const std::vector<WindowCase>& GenericCases()
{
    // Function-local static, built on first call and shared by every test; the coverage test
    // expects 86 distinct handlers here.
    static const std::vector<WindowCase> cases = {
        {"DeviceCtrl1Click", "Layer 3 Device Global Settings: ", 'E', {Scalars(Layer3DeviceGlobalSettings)}},
        {"MD5Table1Click", "MD5 Information Table: ", 'T', {{OspfMd5KeyTable, MVT_UMV, 1, 2}}, kConfigForm, {},
         GrowsBy(-80)},
        {"AllInterfaceState1Click", "All Interface State: ", 'E', {Scalars(AllInterfaceState)}},
        {"ARPAgingTime2Click", "ARP Aging Time: ", 'E', {Scalars(ArpAgingTime)}},
        {"IPv6ControlTable1Click", "IPv6 Control Table: ", 'T', {{Ipv6ControlTable, MVT_UMV, 1}}, 0, {},
         TimesScale(450)},
        {"IPv6AddressControl1Click", "IPv6 Address Control Table: ", 'T', {{Ipv6AddressControlTable, MVT_UMV, 3, 7}},
         0, {}, TimesScale(450)},
        {"IPForwardingTable1Click", "IP Forwarding Table: ", 'T', {{IpForwardingTable, MVT_FMV, 1}}},
        {"IPMulticaststaticroute1Click", "IP Multicast Static Route Table: ", 'T',
         {{IpMulticastStaticRouteTable, MVT_UMV, 2, 3}}, kNoEdit | kNoDoubleClick | kConfigForm},
        {"LoopBackIPControl1Click", "Loopback IP Control Table: ", 'T', {{LoopbackIpControlTable, MVT_UMV, 1, 5}},
         kConfigForm},
        {"IPTu1Click", "IP Tunnel Interface Table: ", 'T', {{IpTunnelInterfaceTable, MVT_UMV, 1}}, kConfigForm},
        {"InterfaceConfigureTable1Click", "IP Tunnel Interface Configure: ", 'T',
         {{IpTunnelInterfaceConfigureTable, MVT_UMV, 5, 6}}, kNoEdit | kNoDoubleClick | kConfigForm},
        {"TunnelTable1Click", "IPv6 Static Route Tunnel Table: ", 'T', {{Ipv6TunnelRouteTable, MVT_UMV, 3, 3}},
         kNoEdit | kNoDoubleClick | kConfigForm},
        {"IPv6NeighborCacheDeleteAction1Click", "IPv6 Static Route Neighbor Cache Delete Action: ", 'E',
         {Scalars(Ipv6NeighborCacheDeleteAction)}, kConfigForm},

        {"BOOTPBasicConfiguration1Click", "DHCP/BOOTP Relay Global Settings: ", 'E',
         {Scalars(DhcpRelayGlobalSettings)}},
        {"Option601Click", "DHCP Relay Option60 Settings: ", 'P',
         {Scalars(DhcpRelayOption60Settings), {DhcpRelayOption60DefaultRelayTable, MVT_UMV, 1, 1},
          {DhcpRelayOption60StringTable, MVT_UMV, 2, 3}},
         kNoEdit | kNoDoubleClick, {}, Px(350), {"Global Settings", "Default Table", "Option60 Table"}},
        {"Option611Click", "DHCP Relay Option61 Settings: ", 'P',
         {Scalars(DhcpRelayOption61Settings), {DhcpRelayOption61ClientTable, MVT_UMV, 2, 4}},
         kNoEdit | kNoDoubleClick | kStop, {}, Px(350),
         {"Global Settings", "Option61 Table"}},
        {"GlobalSettings3Click", "DHCP Local Relay Global Settings: ", 'E', {Scalars(LocalRelayGlobalState)}},
        {"VLANTable2Click", "DHCP Local Relay VLAN Table: ", 'T', {{LocalRelayVlanTable, MVT_UMV, 1}}, 0, {},
         TimesScale(450)},
        {"HopCount1Click", "DHCPv6 Relay Settings: ", 'P',
         {Scalars(Dhcpv6RelayGlobalSettings), {Dhcpv6RelayInterfaceStateTable, MVT_UMV, 1},
          {Dhcpv6RelayServerAddressTable, MVT_UMV, 3, 3}},
         kNoEdit | kNoDoubleClick | kStop, Px(650), {}, {"Hop Count", "Control Table", "Information Table"}},
        {"DHCPServerControl1Click", "DHCP Server Global Settings: ", 'E', {Scalars(DhcpServerGlobalSettings)}},
        {"DHCPServerExcludedAddressTable1Click", "DHCP Management Excluded Address Table: ", 'T',
         {{DhcpServerExcludedAddressTable, MVT_UMV, 2, 2}}, kNoEdit | kNoDoubleClick},
        {"DHCPServerDNSServerAddressTable1Click", "DHCP Management DNS Server Address Table: ", 'T',
         {{DhcpServerDnsServerAddressTable, MVT_UMV, 2, 3}}, kConfigForm},
        {"NetBIOSNameServerTable1Click", "DHCP Management NetBIOS Name Server Table: ", 'T',
         {{DhcpServerNetBIOSNameServerTable, MVT_UMV, 2, 3}}, kConfigForm},
        {"DefaultRouterTable1Click", "DHCP Management Default Router Table: ", 'T',
         {{DhcpServerDefaultRouterTable, MVT_UMV, 2, 3}}, kConfigForm},
        {"DHCPServerBindingTable1Click", "DHCP Management Manual Binding Table: ", 'T',
         {{DhcpServerManualBindingTable, MVT_UMV, 2, 4}}, kNoEdit | kNoDoubleClick},
        {"DynamicBindingTable1Click", "DHCP Management Dynamic Binding Table: ", 'T',
         {{DhcpServerDynamicBindingTable, MVT_UMV, 2}}, 0, GrowsBy(100), TimesScale(450)},
        {"GlobalSettings7Click", "DHCPv6 Server Global Settings: ", 'E', {Scalars(Dhcpv6ServerGlobalSettings)},
         kConfigForm},
        {"ControlTable2Click", "DHCPv6 Server Control Table: ", 'T', {{Dhcpv6ServerControlTable, MVT_UMV, 1}}, 0,
         {}, TimesScale(450)},
        {"PoolTable1Click", "DHCPv6 Server Pool Table: ", 'T', {{Dhcpv6ServerPoolTable, MVT_UMV, 1, 7}},
         kConfigForm},
        {"DNSServerAddressTable1Click", "DHCPv6 Server DNS Server Address Table: ", 'T',
         {{Dhcpv6ServerDnsServerAddressTable, MVT_UMV, 2, 3}}, kConfigForm},
        {"ManualBindingTable1Click", "DHCPv6 Server Manual Binding Table: ", 'T',
         {{Dhcpv6ServerManualBindingTable, MVT_UMV, 2, 3}}, kNoEdit | kNoDoubleClick},
        {"ExcludedAddressTable1Click", "DHCPv6 Server Excluded Address Table: ", 'T',
         {{Dhcpv6ServerExcludedAddressTable, MVT_UMV, 3, 3}}, kNoEdit | kNoDoubleClick},
        {"BindingTable2Click", "DHCPv6 Server Binding Table: ", 'T', {{Dhcpv6ServerBindingTable, MVT_UMV, 2}}, 0,
         {}, TimesScale(450)},
        {"FilterDHCPPortTable1Click", "DHCP Server Filter Port Table: ", 'T',
         {{DhcpServerFilterPortTable, MVT_UMV, 1}}},
        {"FilterDHCPServerLogManagement1Click", "DHCP Server Filter Log Management : ", 'E',
         {Scalars(DhcpServerFilterLogSettings)}},
        {"FilterNetBios1Click", "Filter NetBIOS Table : ", 'T', {{FilterNetBIOSTable, MVT_UMV, 1}}},
        {"FilterExternNetBIOSTable1Click", "Filter Extensive NetBIOS Table : ", 'T',
         {{FilterExtensiveNetBIOSTable, MVT_UMV, 1}}},
        {"FilterLayer3ControlPacketTable1Click", "Filter Layer3 Control Packet Table : ", 'T',
         {{FilterLayer3ControlPacketTable, MVT_UMV, 1}}},
        {"DNSBasicConfiguration1Click", "DNS Relay Global Settings: ", 'E', {Scalars(DnsRelayGlobalSettings)}},
        {"GlobalSettings5Click", "DNS Resolver Global Settings: ", 'E', {Scalars(DnsResolverGlobalSettings)}},
        {"StaticNameServerTable1Click", "DNS Resolver Static Name Server Table: ", 'T',
         {{DnsResolverStaticNameServerTable, MVT_UMV, 1, 1}}, kNoEdit | kNoDoubleClick | kConfigForm},
        {"StaticNameServerTable2Click", "DNS Resolver Dynamic Name Server Table: ", 'T',
         {{DnsResolverDynamicNameServerTable, MVT_FMV, 1}}, kConfigForm},
        {"StaticHostTable1Click", "DNS Resolver Static Host Table: ", 'T',
         {{DnsResolverStaticHostTable, MVT_UMV, 1, 1}}, kNoEdit | kNoDoubleClick | kConfigForm},
        {"DynamicHostTable1Click", "DNS Resolver Dynamic Host Table: ", 'T',
         {{DnsResolverDynamicHostTable, MVT_UMV, 1}}},

        {"AreaInfo1Click", "OSPF Area Information: ", 'P',
         {{OspfAreaTable, MVT_UMV, 1, 5}, {OspfAreaStubMetricTable, MVT_UMV, 2}, {OspfAreaRangeTable, MVT_UMV, 4, 4}},
         0, {}, Px(450), {"Area Table", "Stub Area Table", "Area Aggregate Table"}},
        {"LsdbInfo1Click", "OSPF Link State Database Information: ", 'P',
         {{OspfLinkStateDatabaseTable, MVT_FMV, 4}, {OspfExternalLinkStateDatabaseTable, MVT_FMV, 3}}, 0, Px(600),
         Px(400), {"Link State Database Message", "Extended Message"}},
        {"InterfaceTable1Click", "OSPF Interface Table:", 'T', {{OspfInterfaceTable, MVT_UMV, 2}}, 0, {},
         GrowsBy(-50)},
        {"InterfaceInfo1Click", "OSPF Virtual Interface Table: ", 'T', {{OspfVirtualInterfaceTable, MVT_UMV, 2, 11}}},
        {"HostTable1Click", "OSPF Host Table: ", 'T', {{OspfHostTable, MVT_UMV, 2, 4}}},
        {"GlobalSettings8Click", "OSPFv3 Global Settings: ", 'E', {Scalars(Ospfv3GlobalSettings)}},
        {"AeraTable1Click", "OSPFv3 Area Table: ", 'T', {{Ospfv3AreaTable, MVT_UMV, 1, 8}}},
        {"ASLSDBTable1Click", "OSPFv3 AS-LSDB Table: ", 'T', {{Ospfv3AsLsdbTable, MVT_FMV, 3}}, 0, {},
         TimesScale(450)},
        {"AeraLSDBTable1Click", "OSPFv3 Area LSDB Table: ", 'T', {{Ospfv3AreaLsdbTable, MVT_FMV, 4}}, 0, {},
         TimesScale(450)},
        {"LinkLSDBTable1Click", "OSPFv3 Link LSDB Table: ", 'T', {{Ospfv3LinkLsdbTable, MVT_FMV, 5}}, 0, {},
         TimesScale(450)},
        {"InterfaceTable3Click", "OSPFv3 Interface Table: ", 'T', {{Ospfv3InterfaceTable, MVT_UMV, 2}}},
        {"ViutualInterfaceTable1Click", "OSPFv3 Virtual Interface Table: ", 'T',
         {{Ospfv3VirtualInterfaceTable, MVT_UMV, 2, 10}}},
        {"NeighborTable1Click", "OSPFv3 Neighbor Table: ", 'T', {{Ospfv3NeighborTable, MVT_FMV, 3}}, 0, {},
         TimesScale(450)},
        {"ViutualNeighborTable1Click", "OSPFv3 Virtual Neighbor Table: ", 'T',
         {{Ospfv3VirtualNeighborTable, MVT_FMV, 2}}, 0, {}, TimesScale(450)},
        {"AeraAggregateTable1Click", "OSPFv3 Area Aggregate Table: ", 'T', {{Ospfv3AreaAggregateTable, MVT_UMV, 5, 5}}},
        {"VirtualLinkLSDBTable1Click", "OSPFv3 Virtual Link LSDB Table: ", 'T',
         {{Ospfv3VirtualLinkLsdbTable, MVT_FMV, 5}}, 0, {}, TimesScale(450)},
        {"RoutePreferenceTable1Click", "Route Preference: ", 'E', {Scalars(RoutePreference)}},
        {"Information5Click", "CIDR Information: ", 'E', {Scalars(CidrInformation)}},
        {"CIDRRFC20961Click", "CIDR Route Table: ", 'T', {{CidrRouteTable, MVT_FMV, 6}}, kStop | kNoDoubleClick},
        {"RIPng1Click", "RIPng Settings: ", 'P', {Scalars(RipngGlobalSettings), {RipngInterfaceTable, MVT_UMV, 1}}, 0,
         {}, Px(250), {"Global Settings", "Interface Table"}},
        {"RIP2RFC17241Click", "RIP2: ", 'P',
         {Scalars(Rip2GlobalCounters), {Rip2InterfaceStatusTable, MVT_FMV, 1},
          {Rip2InterfaceConfigurationTable, MVT_UMV, 1}},
         0, Px(500), Px(500), {"Global Information", "Routing Information", "Routing Configuration"}},
        {"VRRPControl1Click", "VRRP Global Settings: ", 'E', {Scalars(VrrpGlobalSettings)}},
        {"VRRPOperation1Click", "VRRP Operation: ", 'T', {{VrrpOperationTable, MVT_UMV, 2, 15}}},
        {"VirtualRouteAddress1Click", "VRRP Virtual Route Address Table: ", 'T',
         {{VrrpAssociatedAddressTable, MVT_FMV, 3, 3}}, kNoEdit | kNoAddDelete | kNoDoubleClick},
        {"VRRPErrorStatistics1Click", "VRRP Error Statistics Table: ", 'E', {Scalars(VrrpErrorStatistics)}},
        {"VirtualRouteStatistics1Click", "VRRP Virtual Router Statistics Table: ", 'T',
         {{VrrpRouterStatisticsTable, MVT_FMV, 2}}},
        {"GlobalInformation1Click", "BGP4 Global Information: ", 'E', {Scalars(Bgp4GlobalInformation)}},
        {"Peer1Click", "BGP4 Peer Table: ", 'T', {{Bgp4PeerTable, MVT_FMV, 1}}, 0, {}, TimesScale(450)},
        {"PathAttributeTable1Click", "BGP4 Path Attribute Table: ", 'T', {{Bgp4PathAttributeTable, MVT_FMV, 3}}, 0,
         {}, TimesScale(450)},
        {"PIMSMManagement1Click", "PIM SM Global State: ", 'E', {Scalars(PimGlobalState)}},
        {"PIMCbsrInformation1Click", "PIM C_BSR Information Management: ", 'E', {Scalars(PimCandidateBsrInformation)}},
        {"PIMCbsrTable1Click", "PIM C_BSR Table: ", 'T', {{PimCandidateBsrTable, MVT_UMV, 1}}, 0, {},
         TimesScale(450)},
        {"PIMCandidateRPManagement1Click", "PIM Candidate RP  Management: ", 'E', {Scalars(PimCandidateRpManagement)}},
        {"PIMCandidateRPTable1Click", "PIM Candidate RP Table:", 'T', {{PimCandidateRpTable, MVT_UMV, 2, 3}},
         kNoEdit | kNoDoubleClick},
        {"PIMStpManagement1Click", "PIM SPT Management: ", 'E', {Scalars(PimSptManagement)}},
        {"PIMRegisterChecksumIncludingDataTable1Click", "PIM Register Checksum Including Data Information: ", 'T',
         {{PimRegisterChecksumTable, MVT_FMV, 1, 1}}, kNoEdit | kNoDoubleClick, {}, TimesScale(450)},
        {"PIMInformationTable1Click", "PIM Information Table: ", 'T', {{PimInformationTable, MVT_UMV, 1}}, 0, {},
         TimesScale(450)},
        {"PIMStaticRPTable1Click", "PIM Static RP Table Information: ", 'T', {{PimStaticRpTable, MVT_UMV, 3, 3}},
         kNoEdit | kNoDoubleClick, {}, TimesScale(450)},
        {"InterfaceTable2Click", "IGMP v3 Interface Table: ", 'T', {{IgmpV3InterfaceTable, MVT_UMV, 1, 3}},
         kNoAddDelete},
        {"CacheTable1Click", "IGMP v3 Cache Table: ", 'T', {{IgmpV3CacheTable, MVT_FMV, 2}}},
        {"SourceListTable1Click", "IGMP v3 Source List Table: ", 'T', {{IgmpV3SourceListTable, MVT_FMV, 3}}},
        {"CheckSubscriberSource1Click", "IGMP v3 Check Subscriber Source Table: ", 'T',
         {{IgmpV3CheckSubscriberSourceTable, MVT_UMV, 1}}},
    };
    // Returned by reference; the vector lives until program exit.
    return cases;
}

// The MIB browser's items and their page switches.
const std::map<std::string, std::string> BrowserCases = {
    {"OSPFGeneral1Click", "/TLayer3_OSPF"},   {"NeighborInfo1Click", "/TLayer3_Neighbor"},
    {"IpMroute1Click", "/TLayer3_IPM"},       {"DVMRP1Click", "/TLayer3_DVMRP"},
    {"PIMInfo1Click", "/TLayer3_PIM"},        {"RendezvousPointsInfo1Click", "/TLayer3_RendezvousPoints"},
};

// Value formats of the rows of an editor or of a table's dialogs: the
// record, the kind of value, its bounds and its greatest length.
struct FormatCase {
    // Matched against Layer3Commands, and also used to group rows so each window opens once.
    const char* handler;
    // Index into the first panel's EditsPanel->Rows, which follows the record order of its table.
    int record;
    // 'i' for an integer rule whose bounds are also checked, 's' for text whose bounds are
    // ignored.
    char type;
    // Compared exactly with the rule's doubles; kept at 0 for 's' rows.
    double min, max;
    // The rule's maxLength; for an integer, the digits of the largest bound, as 65535 gives 5.
    int length;
};

// Rows of one handler need not be adjacent; the test groups them into a map before opening
// windows.
const std::vector<FormatCase> FormatCases = {
    {"MD5Table1Click", 0, 'i', 1, 255, 3},
    {"MD5Table1Click", 1, 's', 0, 0, 16},
    {"ARPAgingTime2Click", 0, 'i', 0, 65535, 5},
    {"BOOTPBasicConfiguration1Click", 1, 'i', 1, 16, 2},
    {"BOOTPBasicConfiguration1Click", 2, 'i', 0, 65535, 5},
    {"DHCPServerControl1Click", 1, 'i', 2, 10, 2},
    {"DHCPServerControl1Click", 2, 'i', 500, 2000, 4},
    {"InterfaceTable1Click", 5, 'i', 0, 255, 3},
    {"InterfaceTable1Click", 8, 'i', 1, 65535, 5},
    {"InterfaceTable1Click", 9, 'i', 1, 65535, 5},
    {"InterfaceTable1Click", 10, 'i', 1, 65535, 5},
    {"InterfaceInfo1Click", 0, 's', 0, 0, 16},
    {"InterfaceInfo1Click", 1, 's', 0, 0, 16},
    {"InterfaceInfo1Click", 2, 'i', 0, 3600, 4},
    {"InterfaceInfo1Click", 3, 'i', 0, 3600, 4},
    {"InterfaceInfo1Click", 4, 'i', 1, 65535, 5},
    {"InterfaceInfo1Click", 5, 'i', 0, 2147483647, 10},
    {"InterfaceInfo1Click", 9, 's', 0, 0, 256},
    {"InterfaceInfo1Click", 10, 'i', 0, 255, 3},
};

// Keys shown masked in the list and the dialogs.
const struct MaskedCase {
    // The window whose key must be masked in both the dialog edit and the list column.
    const char* handler;
    int panel;  // the page, 0 for a table
    // Record index of the key, used for the EditsPanel row, the list column and the VarList entry.
    int record;
} MaskedCases[] = {
    {"MD5Table1Click", 0, 1},
    {"InterfaceTable1Click", 0, 18},
    {"InterfaceInfo1Click", 0, 9},
    {"VRRPOperation1Click", 0, 10},
    {"RIP2RFC17241Click", 2, 2},
};

// ---- helpers ----

// One object's value as the agent holds it ("-Oqv": a number, a quoted
// string, or "No Such ..." for a missing object), read with the snmpget tool.
std::string AgentValue(const std::string& address, const std::string& oid)
{
    // With TMPDIR unset, /tmp is used as SNMP_PERSISTENT_DIR for the snmpget run.
    const char* tmp = std::getenv("TMPDIR");
    // -v2c and community public, -Oqv to print only the value, -t 2 -r 1 for a two-second timeout
    // and one retry; 2>&1 brings error text into the result as well.
    const std::string command = "SNMP_PERSISTENT_DIR=" + std::string(tmp ? tmp : "/tmp") +
                                " MIBS= snmpget -v2c -c public -Oqv -t 2 -r 1 " + address + " " + oid + " 2>&1";
    // Stays empty if popen fails, so callers then compare against an empty string.
    std::string out;
    // The command runs through a shell, and its output is read as a stream until end of file.
    if (FILE* pipe = popen(command.c_str(), "r")) {
        // fgets splits a long line over several reads; the pieces are appended in order, so the
        // text is whole.
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
        // Closes the pipe and waits for snmpget to end before the result is used.
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ')) out.pop_back();
    // Either the value, e.g. "1" or "\"secret\"", or the tool's message, e.g. one containing "No
    // Such".
    return out;
}

// Linear search over Layer3Commands; the first command whose handler text matches is returned,
// nullptr if none does.
const MenuCommand* Find(const std::string& handler)
{
    // std::string compared with a C string, so the comparison is by content and not by pointer.
    for (const MenuCommand& command : Layer3Commands())
        if (handler == command.handler) return &command;
    return nullptr;
}

// Counts records up to the terminating record whose oid is null; the table must have that
// terminator, and a table holding only the terminator gives 0.
int RecordCount(MibDefinitionTable table)
{
    // Also used as the index of the last record, RecordCount − 1, when the last OID is checked.
    int n = 0;
    while (table[n].oid) ++n;
    return n;
}

// Some record after the keys can be written.
bool HasWritableColumn(const PanelCase& panel)
{
    // Starts past the key records and stops at the null-oid terminator; a record qualifies when
    // bit 4 of its access is set and bit 32 is clear.
    for (int i = panel.keys; panel.table[i].oid; ++i)
        if ((panel.table[i].access & 4) && !(panel.table[i].access & 32)) return true;
    return false;
}

// Depth-first walk over the Components tree, collecting every component of type T at any depth;
// root itself is never tested.
template <typename T>
void CollectAll(TComponent* root, std::vector<T*>& out)
{
    // Parents are added before their children, so out is in pre-order.
    for (int i = 0; i < root->ComponentCount(); ++i) {
        TComponent* c = root->Components(i);
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        // Recurses into every component, not only those of type T, so matches nested inside other
        // controls are still found.
        CollectAll(c, out);
    }
}

// The window's editor and table panels, one per binder, in binder order.
std::vector<TSNMPEditorPanel*> PanelsOf(TConfigForm* form)
{
    // Every editor panel anywhere in the form, in component order.
    std::vector<TSNMPEditorPanel*> all;
    CollectAll(form, all);
    // Rebuilt in binder order so that index p lines up with WindowCase::panels[p] and with page p.
    std::vector<TSNMPEditorPanel*> ordered;
    // A panel bound to no listed binder is left out, and a binder with no panel adds nothing,
    // which the size assertion then catches.
    for (QvSNMPRequest2Controls* binder : windowtest::BindersOf(form))
        for (TSNMPEditorPanel* panel : all)
            if (panel->Binder == binder) ordered.push_back(panel);
    return ordered;
}

// built is used only by kind 'G' and by the fallback; the size test passes 0 there so 'G' yields
// the growth alone.
int Expected(const SizeCase& size, int built, double scale)
{
    switch (size.kind) {
    case 'F': return size.value;
    // trunc toward zero: TimesScale(450) at 1.25 is 562.5 and gives 562.
    case 'S': return int(std::trunc(size.value * scale));
    // GrowsBy(-80) at 1.25 gives built − 100; at 1.0 it gives built − 80.
    case 'G': return built + int(std::trunc(size.value * scale));
    }
    // Kind 0 and any unknown kind leave the built size unchanged.
    return built;
}

// Caption and outer size captured while the window is open, before it is closed.
struct Opened {
    std::string caption;
    int width = 0, height = 0;
};

// Fixture shared by the window tests; each test reads from the same simulated switch started once
// for the suite.
class Layer3GenericTest : public windowtest::WindowTest {
protected:
    // Runs once before the suite's first test, so rows added by one test are seen by the next
    // unless they are deleted.
    static void SetUpTestSuite() { StartSwitch("stack2"); }
    void SetUp() override
    {
        WindowTest::SetUp();
        // Runs after the base SetUp, so the context is filled for every test.
        FillContext();
    }
    void TearDown() override
    {
        // Reset before the base TearDown so a scale left by a failed OpenAt does not reach the
        // next test.
        App.ScreenScale = 1.0;
        WindowTest::TearDown();
    }

    // Runs the command as its menu item does; `act` sees the window once its
    // first read has ended, then the window is closed as a user closes it.
    void Open(const std::string& handler, const std::function<void(TConfigForm*)>& act,
              std::function<void(TForm*)> later = nullptr)
    {
        // Only commands in Layer3Commands can be opened this way.
        const MenuCommand* command = Find(handler);
        // On failure the assertion returns from Open and nothing is run.
        ASSERT_NE(command, nullptr) << handler;
        // Set inside the modal callback; still false afterwards means RunCommand showed no modal
        // form.
        bool shown = false;
        // The callback handles the next modal form shown; later is passed on unchanged, and the
        // Add test uses it for the dialog opened from inside act.
        OnNextModalForm(
            [&](TForm* form) {
                shown = true;
                // A modal form that is not a TConfigForm is reported, yet still closed so the
                // command returns.
                auto* config = dynamic_cast<TConfigForm*>(form);
                if (config)
                    act(config);
                else
                    ADD_FAILURE() << handler << ": not a generic window";
                // Closed the way a user closes it, after act has run.
                windowtest::CloseAsUser(form);
                // If closing left no modal result, mrCancel is set so the modal loop ends and
                // RunCommand can return.
                if (form->ModalResult() == mrNone) form->SetModalResult(mrCancel);
            },
            true, later);
        // Runs the command as the menu item does, with no sender.
        RunCommand(*command, nullptr);
        // The handler appears in the message so a case without a window is named.
        EXPECT_TRUE(shown) << handler << ": no window";
    }

    // Sets the application scale before the window is built, so the window sizes itself from it;
    // the scale is put back to 1.0 afterwards.
    Opened OpenAt(const std::string& handler, double scale)
    {
        // Must precede Open: the size is taken from the scale in force when the window is built.
        App.ScreenScale = scale;
        Opened out;
        // Values are copied out while the form is alive; out keeps zeros if no window appeared.
        Open(handler, [&](TConfigForm* form) {
            out.caption = form->Caption();
            out.width = form->Width();
            out.height = form->Height();
        });
        // Restored even when act recorded failures, because ASSERT failures inside Open only
        // return from Open.
        App.ScreenScale = 1.0;
        return out;
    }
};

// ---- the command table against the menu tree ----

TEST(Layer3GenericRows, EveryCommandHasItsMenuItemAndEachGenericOrBrowserRowIsCovered)
{
    // Handler → menu row; rows without a handler are skipped, and a repeated handler keeps its
    // last row.
    std::map<std::string, const MainMenuRow*> tree;
    for (int i = 0; i < MainMenuRowCount; ++i)
        if (MainMenuRows[i].handler) tree[MainMenuRows[i].handler] = &MainMenuRows[i];

    // A set, so a handler listed twice counts once and leaves the count at 447 short.
    std::set<std::string> covered;
    for (const WindowCase& c : GenericCases()) covered.insert(c.handler);
    for (const auto& [handler, page] : BrowserCases) covered.insert(handler);
    // 86 generic windows plus 6 browser items; a missing or duplicated case changes the count.
    EXPECT_EQ(covered.size(), 86u + 6u);

    std::set<std::string> built;
    // Each built command must have its menu row, carry that row's name, and be covered when it is
    // Generic or Browser.
    for (const MenuCommand& command : Layer3Commands()) {
        built.insert(command.handler);
        const auto row = tree.find(command.handler);
        // Stops the test at the first command missing from the tree, since row would be unusable.
        ASSERT_NE(row, tree.end()) << command.handler << " is not in the menu tree";
        // The command's item must equal the menu row's name exactly.
        EXPECT_STREQ(row->second->name, command.item) << command.handler;
        if (command.kind == CommandKind::Generic || command.kind == CommandKind::Browser) {
            EXPECT_TRUE(covered.count(command.handler)) << command.handler << " has no case";
        }
    }
    // The reverse direction: each case must name a command that Layer3Commands builds.
    for (const std::string& handler : covered) {
        EXPECT_TRUE(built.count(handler)) << handler << " is not built";
    }

}

// Each browser item must make exactly one LaunchMibBrowser call with its page name and option 0.
TEST(Layer3GenericRows, BrowserItemsStartTheBrowserAtTheirPageWithOptionZero)
{
    std::vector<std::pair<std::string, int>> launched;
    // The hook is saved here and put back after the loop.
    const auto previous = App.LaunchMibBrowser;
    // Records each call instead of starting a browser.
    App.LaunchMibBrowser = [&](const char* page, int option) { launched.emplace_back(page, option); };
    for (const auto& [handler, page] : BrowserCases) {
        const MenuCommand* command = Find(handler);
        ASSERT_NE(command, nullptr) << handler;
        // Cleared per command so the count checks only that command's calls.
        launched.clear();
        RunCommand(*command, nullptr);
        // Exactly one call; none or two both fail this assertion.
        ASSERT_EQ(launched.size(), 1u) << handler;
        EXPECT_EQ(launched[0].first, page) << handler;
        EXPECT_EQ(launched[0].second, 0) << handler;
    }
    App.LaunchMibBrowser = previous;
}

TEST(Layer3GenericRows, MenuItemsCarryTheirDesignedCaptionsAndVisibility)
{
    // Captions as they must appear, trailing and doubled spaces included; they are compared
    // exactly.
    const struct {
        const char* handler;
        const char* caption;
        bool visible;
    } items[] = {
        {"MD5Table1Click", "MD5 Information ", true},
        {"PIMCandidateRPManagement1Click", "PIM Candidate RP  Management", true},
        {"FilterNetBios1Click", "Filter NetBIOS Table", false},
        {"FilterExternNetBIOSTable1Click", "Filter Extensive  NetBIOS Table", false},
        {"FilterLayer3ControlPacketTable1Click", "Filter Layer3 Control Packet Table", false},
        {"FilterDHCPPortTable1Click", "Port Table", true},
        {"HopCount1Click", "DHCPv6 Relay", true},
        {"CIDRRFC20961Click", "Route Table", true},
    };
    for (const auto& item : items) {
        // A full scan, so when a handler appears in several rows the last one is checked.
        const MainMenuRow* found = nullptr;
        for (int i = 0; i < MainMenuRowCount; ++i)
            if (MainMenuRows[i].handler && std::string(MainMenuRows[i].handler) == item.handler)
                found = &MainMenuRows[i];
        ASSERT_NE(found, nullptr) << item.handler;
        // Compares the row's caption, not its name, which the coverage test checks separately.
        EXPECT_STREQ(found->caption, item.caption) << item.handler;
        EXPECT_EQ(found->visible, item.visible) << item.handler;
    }
}

// ---- every generic window as it opens ----

TEST_F(Layer3GenericTest, EachWindowOpensWithItsCaptionShapeTablesButtonsAndReads)
{
    // Every generic case is opened in turn, one window at a time.
    for (const WindowCase& c : GenericCases()) {
        SCOPED_TRACE(c.handler);
        // Cleared first so the check below sees only what this window stored while open.
        ConfigForm = nullptr;
        Open(c.handler, [&](TConfigForm* form) {
            // The title plus the agent address.
            EXPECT_EQ(form->Caption(), std::string(c.title) + "127.0.0.1");
            // 'E' → 1, 'T' → 2, 'P' → 3.
            EXPECT_EQ(form->FormType, c.shape == 'E' ? 1 : c.shape == 'T' ? 2 : 3);
            // Only windows flagged kConfigForm may leave themselves in ConfigForm.
            EXPECT_EQ(ConfigForm == form, (c.extras & kConfigForm) != 0);
            // Each status text must be empty or contain "Ok!", so a failed first read shows up
            // here.
            for (const std::string& text : windowtest::StatusTexts(form))
                EXPECT_TRUE(text.empty() || text.find("Ok!") != std::string::npos) << text;

            // Page windows must have exactly the listed pages, with their captions in order.
            if (c.shape == 'P') {
                ASSERT_NE(form->PageControl, nullptr);
                ASSERT_EQ(form->PageControl->PageCount(), int(c.pages.size()));
                for (std::size_t p = 0; p < c.pages.size(); ++p)
                    EXPECT_EQ(form->PageControl->Pages(int(p))->Caption(), c.pages[p]);
            }
            // One panel per PanelCase in binder order; the size check stops here before indexing
            // goes wrong.
            const std::vector<TSNMPEditorPanel*> panels = PanelsOf(form);
            ASSERT_EQ(panels.size(), c.panels.size());
            for (std::size_t p = 0; p < panels.size(); ++p) {
                const PanelCase& want = c.panels[p];
                const QvSNMPVarList& list = panels[p]->Binder->Request.VarList;
                // The request holds every record of the table, keys included.
                EXPECT_EQ(list.GetCount(), RecordCount(want.table)) << "panel " << p;
                // The last request variable's OID must be the table's last record, so the order
                // and the end of the table match.
                EXPECT_EQ(list.GetVar(list.GetCount() - 1)->oid, want.table[RecordCount(want.table) - 1].oid);
                EXPECT_EQ(list.itemType, want.itemType) << "panel " << p;
                EXPECT_EQ(list.keyCount, want.keys) << "panel " << p;

                auto* table = dynamic_cast<TSNMPListViewPanel*>(panels[p]);
                // A table panel exists exactly when the item type is not SVT_SV; scalar panels
                // stop here.
                EXPECT_EQ(table != nullptr, want.itemType != SVT_SV) << "panel " << p;
                if (!table) continue;
                TCtrlBtnPanel* column = table->BtnPanel;
                // Both Add and Delete use the same RowStatus record, or both hold -1.
                EXPECT_EQ(table->ListViewPanel->AddVar, want.status) << "panel " << p;
                EXPECT_EQ(table->ListViewPanel->DelVar, want.status) << "panel " << p;
                // The extras of a page window are its Add and Delete tables'.
                const unsigned extras = c.shape != 'P' || want.status >= 0 ? c.extras : 0;
                // Add and Delete must show only for a table with a status record not marked
                // kNoAddDelete; VirtualRouteAddress1Click has status 3 but hides both.
                const bool rowsChange = want.status >= 0 && !(extras & kNoAddDelete);
                EXPECT_EQ(column->btnAdd->Visible(), rowsChange) << "panel " << p;
                EXPECT_EQ(column->btnDelete->Visible(), rowsChange) << "panel " << p;
                // kNoEdit forces Edit hidden; without it, Edit must show only when a non-key
                // column is writable, and otherwise its visibility is left unchecked.
                if (extras & kNoEdit) {
                    EXPECT_FALSE(column->btnEdit->Visible()) << "panel " << p;
                } else if (HasWritableColumn(want)) {
                    EXPECT_TRUE(column->btnEdit->Visible()) << "panel " << p;
                }
                // Stop must be visible exactly when kStop applies to this panel.
                EXPECT_EQ(column->btnStop->Visible(), (extras & kStop) != 0) << "panel " << p;
                // A null OnDblClick handler means a double click opens nothing.
                EXPECT_EQ(table->ListViewPanel->ListView->OnDblClick == nullptr, (extras & kNoDoubleClick) != 0)
                    << "panel " << p;
            }
        });
    }
}

// Opens each sized window at scale 1.0 (96 pixels per inch) and 1.25 (120 pixels per inch).
TEST_F(Layer3GenericTest, SizesFollowTheMainWindowsScale)
{
    for (const WindowCase& c : GenericCases()) {
        // Cases with neither size set are skipped and open no window here.
        if (!c.width.kind && !c.height.kind) continue;
        SCOPED_TRACE(c.handler);
        const Opened at96 = OpenAt(c.handler, 1.0);
        const Opened at120 = OpenAt(c.handler, 1.25);
        // Height first, then width; a dimension of kind 0 matches no switch case and is left
        // unchecked.
        for (const auto& [size, got96, got120] :
             {std::tuple{c.height, at96.height, at120.height}, std::tuple{c.width, at96.width, at120.width}}) {
            switch (size.kind) {
            case 'F':
            case 'S':
                // 'F' and 'S' ignore the built size, so 0 is passed.
                EXPECT_EQ(got96, Expected(size, 0, 1.0));
                EXPECT_EQ(got120, Expected(size, 0, 1.25));
                break;
            case 'G':
                // The built size does not depend on the scale; the growth does.
                EXPECT_EQ(got120 - got96, Expected(size, 0, 1.25) - Expected(size, 0, 1.0));
                break;
            }
        }
    }
}

// Measures the window without its width growth, then checks that the menu command's window is
// exactly that width plus the scaled growth.
TEST_F(Layer3GenericTest, GrowthIsAddedToTheBuiltSize)
{
    // The same table without its growth: what the table panel makes the window.
    const MenuCommand* dynamic = Find("DynamicBindingTable1Click");
    ASSERT_NE(dynamic, nullptr);
    // A copy, so clearing its width leaves the command's own description unchanged.
    GenericWindow plain = dynamic->generic;
    // Kind 0 keeps whatever width the table panel builds.
    plain.width = {};
    int builtWidth = 0;
    // Only the width is read; the window is cancelled at once.
    OnNextModalForm([&](TForm* form) {
        builtWidth = form->Width();
        form->SetModalResult(mrCancel);
    });
    // Opened directly rather than through the menu command.
    OpenGenericWindow(plain);
    // A zero width means the callback never ran.
    ASSERT_GT(builtWidth, 0);
    // Scale 1.0 gives 100 pixels of growth.
    EXPECT_EQ(OpenAt("DynamicBindingTable1Click", 1.0).width, builtWidth + 100);
    // Scale 1.25 gives trunc(100 × 1.25) = 125.
    EXPECT_EQ(OpenAt("DynamicBindingTable1Click", 1.25).width, builtWidth + 125);
    // Height is TimesScale(450): trunc(450 × 1.25) = trunc(562.5) = 562.
    EXPECT_EQ(OpenAt("DynamicBindingTable1Click", 1.25).height, 562);
}

TEST_F(Layer3GenericTest, ValueFormatsBoundTheirRows)
{
    // Grouping keeps one Open per window however the rows are ordered in FormatCases.
    std::map<std::string, std::vector<FormatCase>> byWindow;
    for (const FormatCase& f : FormatCases) byWindow[f.handler].push_back(f);
    for (const auto& [handler, formats] : byWindow) {
        SCOPED_TRACE(handler);
        Open(handler, [&](TConfigForm* form) {
            // Only the first panel is checked; for a table this is its edits panel, which the
            // dialogs use.
            TSNMPEditorPanel* panel = PanelsOf(form).at(0);
            for (const FormatCase& f : formats) {
                SCOPED_TRACE(f.record);
                // The control of the record's row; the constraint is looked up by this control.
                TWinControl* edit = panel->EditsPanel->Rows[std::size_t(f.record)].ValueCtrl;
                // A row with no rule fails here and its format is not checked.
                const _EditConstraint_s* rule = FindConstraint(panel->Binder->Constraints, edit);
                ASSERT_NE(rule, nullptr);
                EXPECT_EQ(rule->type, f.type);
                EXPECT_EQ(rule->maxLength, f.length);
                // Text rules carry only a length, so bounds are compared for integers alone.
                if (f.type == 'i') {
                    EXPECT_EQ(rule->minValue, f.min);
                    EXPECT_EQ(rule->maxValue, f.max);
                }
            }
        });
    }
}

// Entering a valid value first makes it the last good text; leaving the row with an out-of-range
// value must then show one dialog and restore that value.
TEST_F(Layer3GenericTest, OutOfRangeValuesAreRefusedWhenTheRowIsLeft)
{
    const struct {
        const char* handler;
        int record;
        const char* bad;
        const char* good;
    } cases[] = {
        {"ARPAgingTime2Click", 0, "65536", "65535"},
        {"BOOTPBasicConfiguration1Click", 1, "17", "16"},
        {"BOOTPBasicConfiguration1Click", 1, "0", "1"},
        {"DHCPServerControl1Click", 1, "11", "10"},
        {"DHCPServerControl1Click", 2, "499", "500"},
        {"DHCPServerControl1Click", 2, "2001", "2000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " " + c.bad);
        Open(c.handler, [&](TConfigForm* form) {
            TSNMPEditorPanel* panel = PanelsOf(form).at(0);
            TWinControl* edit = panel->EditsPanel->Rows[std::size_t(c.record)].ValueCtrl;
            QvEditConstraint* rules = panel->Binder->Constraints;

            // A bound value, e.g. 65535 for the ARP aging time, which must pass unchanged.
            edit->SetText(c.good);
            rules->CheckOnExit(edit);
            // Counted after the good value so only the refusal of the bad value can add a dialog.
            const std::size_t before = dialogs.size();
            EXPECT_EQ(edit->Text(), c.good);

            // One past a bound: 65536 > 65535, 17 > 16, 0 < 1, 499 < 500, 2001 > 2000.
            edit->SetText(c.bad);
            rules->CheckOnExit(edit);
            // Exactly one message for the refused value.
            EXPECT_EQ(dialogs.size(), before + 1) << "no refusal shown";
            // The refused text is replaced by the last accepted one, not left or emptied.
            EXPECT_EQ(edit->Text(), c.good) << "the last good text is not back";
        });
    }
}

TEST_F(Layer3GenericTest, AuthenticationKeysAreShownMasked)
{
    for (const MaskedCase& c : MaskedCases) {
        SCOPED_TRACE(c.handler);
        // Copied so the lambda below captures a plain int.
        const int record = c.record;
        Open(c.handler, [&](TConfigForm* form) {
            // Panel 0 is the window's only table, which is already read when act runs.
            if (c.panel > 0) {
                // A page is read when it is chosen.
                form->PageControl->SetActivePage(form->PageControl->Pages(c.panel));
                form->RefreshCurrent();
                windowtest::WaitForReads(form);
            }
            // For a page window, the panel index equals the page index because panels follow
            // binder order.
            auto* table = dynamic_cast<TSNMPListViewPanel*>(PanelsOf(form).at(std::size_t(c.panel)));
            ASSERT_NE(table, nullptr);
            // The key's dialog row must be a TEdit; any other control fails here.
            auto* edit = dynamic_cast<TEdit*>(table->EditsPanel->Rows[std::size_t(record)].ValueCtrl);
            ASSERT_NE(edit, nullptr);
            // A non-zero PasswordChar hides typed characters.
            EXPECT_NE(edit->PasswordChar(), 0);

            TListView* list = table->ListViewPanel->ListView;
            // Column index → record index; a record may appear in no column or in several.
            const std::vector<int> columns = table->Binder->ColumnVariables();
            bool found = false;
            // Every column that shows the key must be masked, and at least one must exist.
            for (std::size_t col = 0; col < columns.size(); ++col) {
                if (columns[col] != record) continue;
                found = true;
                EXPECT_NE(list->Columns()->Items(int(col))->PasswordChar(), 0);
            }
            EXPECT_TRUE(found) << "the key has no column";
            if (std::string(c.handler) == "MD5Table1Click") windowtest::Screenshot(form, "layer3-md5information.png");
            // The value is still read as text: the agent's key is in the row.
            ASSERT_GT(list->Items()->Count(), 0);
            // Selecting the row loads its values into the binder's VarList.
            table->ListViewPanel->ListView->SetSelected(list->Items()->Item(0));
            // Masking hides only the display; the read value itself is not empty.
            EXPECT_FALSE(table->Binder->Request.VarList.GetVar(record)->value.empty());
        });
    }
}

// For link-scope LSDB tables, each row's caption holds the first index value and the next four
// columns hold the rest, in record order.
TEST_F(Layer3GenericTest, LinkScopeDatabaseRowsShowAllFiveKeysFromTheirInstance)
{
    const struct {
        const char* handler;
        std::vector<std::string> keys;  // the row's five index values, the LS ID last
        const char* picture;
    } cases[] = {
        {"LinkLSDBTable1Click", {"5", "0", "8", "167772161", "33"}, "layer3-ospfv3-linklsdb.png"},
        {"LinkLSDBTable1Click", {"6", "1", "8", "167772162", "34"}, nullptr},
        {"VirtualLinkLSDBTable1Click", {"1", "167772162", "8193", "167772163", "44"},
         "layer3-ospfv3-virtuallinklsdb.png"},
    };
    for (const auto& c : cases) {
        // The trace names the handler and the row's last key, so the two rows of
        // LinkLSDBTable1Click are told apart.
        SCOPED_TRACE(c.handler + (" " + c.keys.back()));
        Open(c.handler, [&](TConfigForm* form) {
            auto* table = dynamic_cast<TSNMPListViewPanel*>(PanelsOf(form).at(0));
            ASSERT_NE(table, nullptr);
            TListView* list = table->ListViewPanel->ListView;
            const std::vector<int> columns = table->Binder->ColumnVariables();
            // At least the five key columns must exist before columns[1..4] are read.
            ASSERT_GE(columns.size(), 5u);
            TListItem* row = nullptr;
            // The row is found by its caption, the first key; with several matches the last is
            // used.
            for (int i = 0; i < list->Items()->Count(); ++i)
                if (list->Items()->Item(i)->Caption() == c.keys.front()) row = list->Items()->Item(i);
            ASSERT_NE(row, nullptr) << "no row for the first key";
            // Column k shows record k, and its text is SubItems[k − 1] because the caption is
            // column 0; for the first case, keys 1..4 must read "0", "8", "167772161", "33".
            for (std::size_t k = 1; k < 5; ++k) {
                EXPECT_EQ(columns[k], int(k));
                EXPECT_EQ(row->SubItems()->Strings(int(k) - 1), c.keys[k]) << "key " << k;
            }
            // Only cases that name a picture take a screenshot.
            if (c.picture) windowtest::Screenshot(form, c.picture);
        });
    }
}

// ---- rows added and deleted on the switch ----

struct RowCase {
    // Handler of a table window with Add and Delete.
    const char* handler;
    // Each pair types text into that record's dialog row and checks its box before Set.
    std::vector<std::pair<int, const char*>> fields;  // record, typed text
    // Full OID of the new row's status; it must be absent before Add, read "1" after it and be
    // absent after Delete.
    std::string statusOid;                            // the new row's status object
    // OIDs and the exact -Oqv text expected after Add; strings appear quoted, e.g. "\"secret\"".
    std::vector<std::pair<std::string, std::string>> cells;  // objects the Add wrote
};

const std::vector<RowCase>& RowCases()
{
    static const std::vector<RowCase> cases = {
        {"MD5Table1Click", {{0, "9"}, {1, "secret"}}, std::string(kFamily) + "3.4.1.3.9",
         {{std::string(kFamily) + "3.4.1.2.9", "\"secret\""}}},
        {"DHCPServerExcludedAddressTable1Click", {{0, "10.7.0.1"}, {1, "10.7.0.9"}},
         std::string(kPrivate) + "12.38.3.1.1.3.10.7.0.1.10.7.0.9", {}},
        {"StaticHostTable1Click", {{0, "7"}, {2, "host7"}, {3, "10.9.9.9"}},
         std::string(kPrivate) + "12.85.1.4.1.1.2.7",
         {{std::string(kPrivate) + "12.85.1.4.1.1.3.7", "\"host7\""},
          {std::string(kPrivate) + "12.85.1.4.1.1.4.7", "10.9.9.9"}}},
        {"PIMStaticRPTable1Click", {{0, "239.1.0.0"}, {1, "255.255.0.0"}, {2, "10.1.1.1"}},
         std::string(kPrivate) + "12.52.3.6.1.4.239.1.0.0.255.255.0.0.10.1.1.1", {}},
        {"AeraTable1Click", {{0, "77"}}, "1.3.6.1.2.1.191.1.2.1.9.77", {}},
    };
    // Returned by reference to a static built on first call.
    return cases;
}

// The first TSNMPPanel in depth-first order of the dialog's components, or nullptr if the dialog
// has none.
TSNMPPanel* DialogFrame(TForm* dialog)
{
    std::vector<TSNMPPanel*> frames;
    CollectAll(dialog, frames);
    return frames.empty() ? nullptr : frames.front();
}

// Each row is added through the window's Add dialog and checked on the switch with snmpget, then
// deleted through the window and checked gone.
TEST_F(Layer3GenericTest, AddCreatesTheRowOnTheSwitchAndDeleteDestroysIt)
{
    for (const RowCase& c : RowCases()) {
        SCOPED_TRACE(c.handler);
        // Address of the simulated switch, the same one the windows read from.
        const std::string address = sim->address();
        // The row must not exist yet; a previous run's leftover fails here before any change.
        ASSERT_NE(AgentValue(address, c.statusOid).find("No Such"), std::string::npos)
            << "the row exists already";

        // Add: the dialog's rows typed, its Set pressed.
        TSNMPListViewPanel* table = nullptr;
        // The window opens first, its Add click shows the dialog, and the dialog is handled by the
        // second callback.
        Open(
            c.handler,
            [&](TConfigForm* form) {
                table = dynamic_cast<TSNMPListViewPanel*>(PanelsOf(form).at(0));
                ASSERT_NE(table, nullptr);
                // Opens the Add dialog; table is saved for the dialog callback to use.
                table->BtnPanel->btnAdd->Click();
            },
            [&](TForm* dialog) {
                // Text is typed into the table's own edits panel, and each row's box is checked so
                // Set Checked writes it.
                for (const auto& [record, text] : c.fields) {
                    table->EditsPanel->SetRowText(record, text);
                    table->EditsPanel->Rows[std::size_t(record)].CheckBox->SetChecked(true);
                }
                // The dialog's frame holds the button panel whose Set Checked writes the checked
                // rows.
                TSNMPPanel* frame = DialogFrame(dialog);
                ASSERT_NE(frame, nullptr);
                // Sends the checked rows to the switch.
                frame->BtnPanel->btnSetChecked->Click();
                // Ends the dialog's modal loop if Set left it open.
                if (dialog->ModalResult() == mrNone) dialog->SetModalResult(mrCancel);
            });
        // A status of "1" on the switch means the row was created.
        EXPECT_EQ(AgentValue(address, c.statusOid), "1") << "not created";
        // Each written cell must read back exactly, quotes included for strings.
        for (const auto& [oid, value] : c.cells) EXPECT_EQ(AgentValue(address, oid), value) << oid;

        // Delete: the new row selected, the question answered OK.
        answer = mrOk;
        // A fresh window, so its list shows the row just created.
        Open(c.handler, [&](TConfigForm* form) {
            auto* view = dynamic_cast<TSNMPListViewPanel*>(PanelsOf(form).at(0));
            TListView* list = view->ListViewPanel->ListView;
            TListItem* row = nullptr;
            for (int i = 0; i < list->Items()->Count(); ++i)
                if (list->Items()->Item(i)->Caption() == c.fields.front().second) row = list->Items()->Item(i);
            ASSERT_NE(row, nullptr) << "the new row is not listed";
            list->SetSelected(row);
            // Deletes the selected row after the question is answered with mrOk.
            view->BtnPanel->btnDelete->Click();
        });
        // The status object is gone again, which also leaves the switch as it was for the next
        // case.
        EXPECT_NE(AgentValue(address, c.statusOid).find("No Such"), std::string::npos) << "not destroyed";
    }
}

}  // namespace
