// Tables of Oid_dhcpv6server by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_dhcpv6server.h"

// The Oid_dhcpv6server tables are all opened from menu paths under DHCPv6 Server. Global settings
// uses SVT_SV with no keys, and every other table uses MVT_UMV.
void RegisterOidDhcpv6server(CatalogueRegistry& registry)
{
    const char* const file = "Oid_dhcpv6server";
    registry.Add("DHCPv6 Server Global Settings", file, Dhcpv6ServerGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 3 > DHCP Management > DHCPv6 Server > Global Settings"}});
    // The control and pool tables take one key, while the DNS server address, manual binding and
    // binding tables take two.
    registry.Add("DHCPv6 Server Control Table", file, Dhcpv6ServerControlTable,
                 {{MVT_UMV, 1, "menu Layer 3 > DHCP Management > DHCPv6 Server > Control Table"}});
    registry.Add("DHCPv6 Server Pool Table", file, Dhcpv6ServerPoolTable,
                 {{MVT_UMV, 1, "menu Layer 3 > DHCP Management > DHCPv6 Server > Pool Table"}});
    registry.Add("DHCPv6 Server DNS Server Address Table", file, Dhcpv6ServerDnsServerAddressTable,
                 {{MVT_UMV, 2, "menu Layer 3 > DHCP Management > DHCPv6 Server > DNS Server Address Table"}});
    registry.Add("DHCPv6 Server Manual Binding Table", file, Dhcpv6ServerManualBindingTable,
                 {{MVT_UMV, 2, "menu Layer 3 > DHCP Management > DHCPv6 Server > Manual Binding Table"}});
    // The excluded address table is the only one here opened with three keys.
    registry.Add("DHCPv6 Server Excluded Address Table", file, Dhcpv6ServerExcludedAddressTable,
                 {{MVT_UMV, 3, "menu Layer 3 > DHCP Management > DHCPv6 Server > Excluded Address Table"}});
    registry.Add("DHCPv6 Server Binding Table", file, Dhcpv6ServerBindingTable,
                 {{MVT_UMV, 2, "menu Layer 3 > DHCP Management > DHCPv6 Server > Binding Table"}});
}
