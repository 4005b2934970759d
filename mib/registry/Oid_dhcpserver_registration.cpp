// Tables of Oid_dhcpserver by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_dhcpserver.h"

// Apart from the Global Settings scalar (SVT_SV, no keys) and the pool table, every table here is
// opened with MVT_UMV and two keys from a menu path under DHCP Server. Because Add rejects
// repeated names, each plain name must be unique across the whole registry.
void RegisterOidDhcpserver(CatalogueRegistry& registry)
{
    // This string is recorded as each entry's definitionFile and matches the header whose arrays
    // are passed below.
    const char* const file = "Oid_dhcpserver";
    registry.Add("DHCP Server Global Settings", file, DhcpServerGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 3 > DHCP Management > DHCP Server > Global Settings"}});
    registry.Add("DHCP Server Excluded Address Table", file, DhcpServerExcludedAddressTable,
                 {{MVT_UMV, 2, "menu Layer 3 > DHCP Management > DHCP Server > Excluded Address Table"}});
    // The pool table is the only one here with one key, and the only one opened from a form rather
    // than a menu path.
    registry.Add("DHCP Pool Table", file, DhcpPoolTable,
                 {{MVT_UMV, 1, "TDHCPPoolForm"}});
    registry.Add("DHCP Server DNS Server Address Table", file, DhcpServerDnsServerAddressTable,
                 {{MVT_UMV, 2, "menu Layer 3 > DHCP Management > DHCP Server > DNS Server Address Table"}});
    registry.Add("DHCP Server NetBIOS Name Server Table", file, DhcpServerNetBIOSNameServerTable,
                 {{MVT_UMV, 2, "menu Layer 3 > DHCP Management > DHCP Server > NetBIOS Name Server Table"}});
    registry.Add("DHCP Server Default Router Table", file, DhcpServerDefaultRouterTable,
                 {{MVT_UMV, 2, "menu Layer 3 > DHCP Management > DHCP Server > Default Router Table"}});
    registry.Add("DHCP Server Manual Binding Table", file, DhcpServerManualBindingTable,
                 {{MVT_UMV, 2, "menu Layer 3 > DHCP Management > DHCP Server > Manual Binding Table"}});
    registry.Add("DHCP Server Dynamic Binding Table", file, DhcpServerDynamicBindingTable,
                 {{MVT_UMV, 2, "menu Layer 3 > DHCP Management > DHCP Server > Dynamic Binding Table"}});
}
