/*
 * Builds the menu commands for the generic DHCP relay, DHCP server, DHCP screening and DNS
 * windows: each command ties a menu item name and its click handler name to a window description
 * made from an editor, a table, a row table or a set of pages. Helpers return an altered copy of a
 * description, so wrappers nest freely, as in WithStop(AddDeletePage(...)). The descriptions are
 * built in three groups, and DhcpDnsGenericCommands joins the groups in the order relay, server,
 * screening and DNS.
 */
#include "windows/layer3/Layer3GenericCommands.h"

#include "mib/Oid_dhcpserver.h"
#include "mib/Oid_dhcpv6server.h"
#include "mib/Oid_dnsresolver.h"
#include "mib/Oid_layer3.h"
#include "mib/Oid_model.h"
#include "windows/layer3/GenericRows.h"

using namespace layer3rows;

namespace {

// A table page whose rows are only added and deleted: Edit hidden, a double
// click opens nothing.
GenericPage AddDeletePage(const char* caption, MibDefinitionTable table, int keyCount, int status)
{
    // The caption, table, key count and status are passed to RowPage unchanged. Only the hidden
    // buttons and the double-click flag are changed on the copy it returns.
    GenericPage page = RowPage(caption, table, keyCount, status);
    page.hiddenButtons = gbEdit;
    page.clearDoubleClick = true;
    return page;
}

// The page is taken by value, so the caller's page is left untouched and the copy with showStop
// set is returned. This lets it wrap a temporary, as the Option61 and DHCPv6 pages do.
GenericPage WithStop(GenericPage page)
{
    page.showStop = true;
    return page;
}

// The relay group has six commands: two plain editors, two multi-page windows, the local relay
// VLAN table and the DHCPv6 relay window.
std::vector<MenuCommand> RelayCommands()
{
    GenericWindow relay = Editor("DHCP/BOOTP Relay Global Settings: ", DhcpRelayGlobalSettings);
    // Sets format strings for the editor's entries keyed 1 and 2. Any other key keeps whatever
    // Editor gave it.
    relay.formats = {{1, "%i{n1x16l2}"}, {2, "%i{n0x65535l5}"}};
    // Builds three pages on a fixed height of 350. The two add-delete pages differ in key count
    // and status: 1 and 1 for the default table, 2 and 3 for the Option60 string table.
    const GenericWindow option60 =
        WithHeight(Pages("DHCP Relay Option60 Settings: ",
                         {EditorPage("Global Settings", DhcpRelayOption60Settings),
                          AddDeletePage("Default Table", DhcpRelayOption60DefaultRelayTable, 1, 1),
                          AddDeletePage("Option60 Table", DhcpRelayOption60StringTable, 2, 3)}),
                   Fixed(350));
    // Builds two pages, also at a fixed height of 350. Only the client table page, with 2 keys and
    // status 4, gets the Stop button.
    const GenericWindow option61 =
        WithHeight(Pages("DHCP Relay Option61 Settings: ",
                         {EditorPage("Global Settings", DhcpRelayOption61Settings),
                          WithStop(AddDeletePage("Option61 Table", DhcpRelayOption61ClientTable, 2, 4))}),
                   Fixed(350));
    // This window is fixed in width (650), not height. Its Control Table page is a plain
    // TablePage, so it keeps Edit. Only the server address page, with 3 keys and status 3, is
    // add-delete with Stop.
    const GenericWindow dhcpv6Relay =
        WithWidth(Pages("DHCPv6 Relay Settings: ",
                        {EditorPage("Hop Count", Dhcpv6RelayGlobalSettings),
                         TablePage("Control Table", Dhcpv6RelayInterfaceStateTable, MVT_UMV, 1),
                         WithStop(AddDeletePage("Information Table", Dhcpv6RelayServerAddressTable, 3, 3))}),
                  Fixed(650));

    // Each entry's first two strings are the menu item name and its click handler name. The third
    // argument is the window the item opens.
    return {
        GenericCommand("BOOTPBasicConfiguration1", "BOOTPBasicConfiguration1Click", relay),
        GenericCommand("Option601", "Option601Click", option60),
        GenericCommand("Option611", "Option611Click", option61),
        GenericCommand("GlobalSettings3", "GlobalSettings3Click",
                       Editor("DHCP Local Relay Global Settings: ", LocalRelayGlobalState)),
        GenericCommand("VLANTable2", "VLANTable2Click",
                       WithHeight(Table("DHCP Local Relay VLAN Table: ", LocalRelayVlanTable, MVT_UMV, 1),
                                  Scaled(450))),
        GenericCommand("HopCount1", "HopCount1Click", dhcpv6Relay),
    };
}

// Server commands come in two blocks: seven DHCPv4 entries, then seven DHCPv6 entries.
std::vector<MenuCommand> ServerCommands()
{
    GenericWindow server = Editor("DHCP Server Global Settings: ", DhcpServerGlobalSettings);
    // Like the relay editor, these are format strings for the editor's entries keyed 1 and 2.
    server.formats = {{1, "%i{n2x10l2}"}, {2, "%i{n500x2000l4}"}};
    GenericWindow dynamicBindings = WithHeight(
        Table("DHCP Management Dynamic Binding Table: ", DhcpServerDynamicBindingTable, MVT_UMV, 2), Scaled(450));
    // The width is adjusted by assigning the field directly on the window WithHeight returned. The
    // window therefore gets both a scaled height of 450 and a width grown by 100.
    dynamicBindings.width = GrownBy(100);

    // Row tables with manual entries (excluded addresses, manual bindings) are wrapped in
    // AddDeleteOnly. The option tables (DNS server, NetBIOS server, default router, pool) are
    // wrapped in KeptInConfigForm instead. Read-only-looking tables such as the dynamic binding
    // and DHCPv6 binding tables use plain Table.
    return {
        GenericCommand("DHCPServerControl1", "DHCPServerControl1Click", server),
        GenericCommand("DHCPServerExcludedAddressTable1", "DHCPServerExcludedAddressTable1Click",
                       AddDeleteOnly(RowTable("DHCP Management Excluded Address Table: ",
                                              DhcpServerExcludedAddressTable, MVT_UMV, 2, 2))),
        GenericCommand("DHCPServerDNSServerAddressTable1", "DHCPServerDNSServerAddressTable1Click",
                       KeptInConfigForm(RowTable("DHCP Management DNS Server Address Table: ",
                                                 DhcpServerDnsServerAddressTable, MVT_UMV, 2, 3))),
        GenericCommand("NetBIOSNameServerTable1", "NetBIOSNameServerTable1Click",
                       KeptInConfigForm(RowTable("DHCP Management NetBIOS Name Server Table: ",
                                                 DhcpServerNetBIOSNameServerTable, MVT_UMV, 2, 3))),
        GenericCommand("DefaultRouterTable1", "DefaultRouterTable1Click",
                       KeptInConfigForm(RowTable("DHCP Management Default Router Table: ",
                                                 DhcpServerDefaultRouterTable, MVT_UMV, 2, 3))),
        GenericCommand("DHCPServerBindingTable1", "DHCPServerBindingTable1Click",
                       AddDeleteOnly(RowTable("DHCP Management Manual Binding Table: ",
                                              DhcpServerManualBindingTable, MVT_UMV, 2, 4))),
        GenericCommand("DynamicBindingTable1", "DynamicBindingTable1Click", dynamicBindings),

        GenericCommand("GlobalSettings7", "GlobalSettings7Click",
                       KeptInConfigForm(Editor("DHCPv6 Server Global Settings: ", Dhcpv6ServerGlobalSettings))),
        GenericCommand("ControlTable2", "ControlTable2Click",
                       WithHeight(Table("DHCPv6 Server Control Table: ", Dhcpv6ServerControlTable, MVT_UMV, 1),
                                  Scaled(450))),
        GenericCommand("PoolTable1", "PoolTable1Click",
                       KeptInConfigForm(
                           RowTable("DHCPv6 Server Pool Table: ", Dhcpv6ServerPoolTable, MVT_UMV, 1, 7))),
        GenericCommand("DNSServerAddressTable1", "DNSServerAddressTable1Click",
                       KeptInConfigForm(RowTable("DHCPv6 Server DNS Server Address Table: ",
                                                 Dhcpv6ServerDnsServerAddressTable, MVT_UMV, 2, 3))),
        GenericCommand("ManualBindingTable1", "ManualBindingTable1Click",
                       AddDeleteOnly(RowTable("DHCPv6 Server Manual Binding Table: ",
                                              Dhcpv6ServerManualBindingTable, MVT_UMV, 2, 3))),
        GenericCommand("ExcludedAddressTable1", "ExcludedAddressTable1Click",
                       AddDeleteOnly(RowTable("DHCPv6 Server Excluded Address Table: ",
                                              Dhcpv6ServerExcludedAddressTable, MVT_UMV, 3, 3))),
        GenericCommand("BindingTable2", "BindingTable2Click",
                       WithHeight(Table("DHCPv6 Server Binding Table: ", Dhcpv6ServerBindingTable, MVT_UMV, 2),
                                  Scaled(450))),
    };
}

// This group holds the DHCP server filter windows, then the DNS relay and DNS resolver windows.
std::vector<MenuCommand> ScreeningDnsCommands()
{
    // The item named StaticNameServerTable2 opens the dynamic name server table, and that table is
    // the only one in this file read with MVT_FMV. The resolver's static tables combine both
    // KeptInConfigForm and AddDeleteOnly.
    return {
        // The three Filter items are hidden in the menu.
        GenericCommand("FilterDHCPPortTable1", "FilterDHCPPortTable1Click",
                       Table("DHCP Server Filter Port Table: ", DhcpServerFilterPortTable, MVT_UMV, 1)),
        GenericCommand("FilterDHCPServerLogManagement1", "FilterDHCPServerLogManagement1Click",
                       Editor("DHCP Server Filter Log Management : ", DhcpServerFilterLogSettings)),
        GenericCommand("FilterNetBios1", "FilterNetBios1Click",
                       Table("Filter NetBIOS Table : ", FilterNetBIOSTable, MVT_UMV, 1)),
        GenericCommand("FilterExternNetBIOSTable1", "FilterExternNetBIOSTable1Click",
                       Table("Filter Extensive NetBIOS Table : ", FilterExtensiveNetBIOSTable, MVT_UMV, 1)),
        GenericCommand("FilterLayer3ControlPacketTable1", "FilterLayer3ControlPacketTable1Click",
                       Table("Filter Layer3 Control Packet Table : ", FilterLayer3ControlPacketTable, MVT_UMV, 1)),

        GenericCommand("DNSBasicConfiguration1", "DNSBasicConfiguration1Click",
                       Editor("DNS Relay Global Settings: ", DnsRelayGlobalSettings)),
        GenericCommand("GlobalSettings5", "GlobalSettings5Click",
                       Editor("DNS Resolver Global Settings: ", DnsResolverGlobalSettings)),
        GenericCommand("StaticNameServerTable1", "StaticNameServerTable1Click",
                       KeptInConfigForm(AddDeleteOnly(RowTable("DNS Resolver Static Name Server Table: ",
                                                               DnsResolverStaticNameServerTable, MVT_UMV, 1, 1)))),
        GenericCommand("StaticNameServerTable2", "StaticNameServerTable2Click",
                       KeptInConfigForm(Table("DNS Resolver Dynamic Name Server Table: ",
                                              DnsResolverDynamicNameServerTable, MVT_FMV, 1))),
        GenericCommand("StaticHostTable1", "StaticHostTable1Click",
                       KeptInConfigForm(AddDeleteOnly(RowTable("DNS Resolver Static Host Table: ",
                                                               DnsResolverStaticHostTable, MVT_UMV, 1, 1)))),
        GenericCommand("DynamicHostTable1", "DynamicHostTable1Click",
                       Table("DNS Resolver Dynamic Host Table: ", DnsResolverDynamicHostTable, MVT_UMV, 1)),
    };
}

}  // namespace

// Each group() call returns a temporary vector, and the range-for keeps it alive while its rows
// are moved out. The result lists relay, then server, then screening and DNS commands, with 6 + 14
// + 11 = 31 entries in all.
std::vector<MenuCommand> DhcpDnsGenericCommands()
{
    std::vector<MenuCommand> rows;
    for (auto group : {RelayCommands, ServerCommands, ScreeningDnsCommands})
        for (MenuCommand& row : group()) rows.push_back(std::move(row));
    return rows;
}
