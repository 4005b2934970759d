// Tables of Oid_dnsresolver by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_dnsresolver.h"

// Every Oid_dnsresolver table is opened with one key, and every opener is a menu path under DNS
// Resolver. Global settings is the scalar, opened with SVT_SV and no keys.
void RegisterOidDnsresolver(CatalogueRegistry& registry)
{
    const char* const file = "Oid_dnsresolver";
    registry.Add("DNS Resolver Global Settings", file, DnsResolverGlobalSettings,
                 {{SVT_SV, 0, "menu Layer 3 > DNS Resolver > Global Settings"}});
    registry.Add("DNS Resolver Static Name Server Table", file, DnsResolverStaticNameServerTable,
                 {{MVT_UMV, 1, "menu Layer 3 > DNS Resolver > Static Name Server Table"}});
    // The dynamic name server table is the only one here opened with MVT_FMV. The other tables use
    // MVT_UMV.
    registry.Add("DNS Resolver Dynamic Name Server Table", file, DnsResolverDynamicNameServerTable,
                 {{MVT_FMV, 1, "menu Layer 3 > DNS Resolver > Dynamic Name Server Table"}});
    registry.Add("DNS Resolver Static Host Table", file, DnsResolverStaticHostTable,
                 {{MVT_UMV, 1, "menu Layer 3 > DNS Resolver > Static Host Table"}});
    registry.Add("DNS Resolver Dynamic Host Table", file, DnsResolverDynamicHostTable,
                 {{MVT_UMV, 1, "menu Layer 3 > DNS Resolver > Dynamic Host Table"}});
}
