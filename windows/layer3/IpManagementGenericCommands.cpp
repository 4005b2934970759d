/*
 * Builds the layer 3 IP management menu commands that open generic table and editor windows, each
 * described by a GenericWindow value rather than a dedicated form class. Table, RowTable and
 * Editor pick the kind of window over a MIB object, and WithHeight, KeptInConfigForm and
 * AddDeleteOnly wrap that descriptor further. The MD5 and ARP aging descriptors are built first
 * because their per-column input formats, and the MD5 masked column, are set as fields on the
 * value before it is handed to GenericCommand.
 */
#include "windows/layer3/Layer3GenericCommands.h"

#include "mib/Oid_layer3.h"
#include "windows/layer3/GenericRows.h"

using namespace layer3rows;

std::vector<MenuCommand> IpManagementGenericCommands()
{
    // The MD5 key is shown masked; it is still read and written as text.
    GenericWindow md5 = KeptInConfigForm(
        WithHeight(RowTable("MD5 Information Table: ", OspfMd5KeyTable, MVT_UMV, 1, 2), GrownBy(-80)));
    // Formats are keyed by column index; column 1 here is the key column that masked also names.
    md5.formats = {{0, "%i{n1x255l3}"}, {1, "%s{l16}"}};
    md5.masked = {1};
    GenericWindow arpAging = Editor("ARP Aging Time: ", ArpAgingTime);
    arpAging.formats = {{0, "%i{n0x65535l5}"}};

    // Each GenericCommand pairs a menu item name and its handler name with the window descriptor
    // it opens.
    return {
        GenericCommand("DeviceCtrl1", "DeviceCtrl1Click",
                       Editor("Layer 3 Device Global Settings: ", Layer3DeviceGlobalSettings)),
        GenericCommand("MD5Table1", "MD5Table1Click", md5),
        GenericCommand("AllInterfaceState1", "AllInterfaceState1Click",
                       Editor("All Interface State: ", AllInterfaceState)),
        GenericCommand("ARPAgingTime2", "ARPAgingTime2Click", arpAging),
        GenericCommand("IPv6ControlTable1", "IPv6ControlTable1Click",
                       WithHeight(Table("IPv6 Control Table: ", Ipv6ControlTable, MVT_UMV, 1), Scaled(450))),
        GenericCommand("IPv6AddressControl1", "IPv6AddressControl1Click",
                       WithHeight(RowTable("IPv6 Address Control Table: ", Ipv6AddressControlTable, MVT_UMV, 3, 7),
                                  Scaled(450))),
        GenericCommand("IPForwardingTable1", "IPForwardingTable1Click",
                       Table("IP Forwarding Table: ", IpForwardingTable, MVT_FMV, 1)),
        GenericCommand("IPMulticaststaticroute1", "IPMulticaststaticroute1Click",
                       KeptInConfigForm(AddDeleteOnly(RowTable("IP Multicast Static Route Table: ",
                                                               IpMulticastStaticRouteTable, MVT_UMV, 2, 3)))),
        GenericCommand("LoopBackIPControl1", "LoopBackIPControl1Click",
                       KeptInConfigForm(
                           RowTable("Loopback IP Control Table: ", LoopbackIpControlTable, MVT_UMV, 1, 5))),
        GenericCommand("IPTu1", "IPTu1Click",
                       KeptInConfigForm(Table("IP Tunnel Interface Table: ", IpTunnelInterfaceTable, MVT_UMV, 1))),
        GenericCommand("InterfaceConfigureTable1", "InterfaceConfigureTable1Click",
                       KeptInConfigForm(AddDeleteOnly(RowTable("IP Tunnel Interface Configure: ",
                                                               IpTunnelInterfaceConfigureTable, MVT_UMV, 5, 6)))),
        GenericCommand("TunnelTable1", "TunnelTable1Click",
                       KeptInConfigForm(AddDeleteOnly(
                           RowTable("IPv6 Static Route Tunnel Table: ", Ipv6TunnelRouteTable, MVT_UMV, 3, 3)))),
        GenericCommand("IPv6NeighborCacheDeleteAction1", "IPv6NeighborCacheDeleteAction1Click",
                       KeptInConfigForm(Editor("IPv6 Static Route Neighbor Cache Delete Action: ",
                                               Ipv6NeighborCacheDeleteAction))),
    };
}
