// Tables of Oid_mgmtsecurity by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_mgmtsecurity.h"

// Adds SSH, SSL, AAC, cordon engine, IP-MAC-Port binding and JWAC entries to the registry, one Add
// call per table with a single window entry.
void RegisterOidMgmtsecurity(CatalogueRegistry& registry)
{
    const char* const file = "Oid_mgmtsecurity";
    // Every SSH entry passes SVT_SV with 0 except the user control table, which passes MVT_UMV
    // with 1.
    registry.Add("SSH Global Settings", file, SshGlobalSettings,
                 {{SVT_SV, 0, "menu Security > SSH > Global Settings"}});
    registry.Add("SSH Diffie Hellman Algorithm", file, SshDiffieHellmanAlgorithm,
                 {{SVT_SV, 0, "menu Security > SSH > Diffie Hellman Algorithm"}});
    registry.Add("SSH Algorithm Settings", file, SshAlgorithmSettings,
                 {{SVT_SV, 0, "menu Security > SSH > Encryption Algorithm Settings"}});
    registry.Add("SSH User Control Table", file, SshUserControlTable,
                 {{MVT_UMV, 1, "menu Security > SSH > User Control Table"}});
    registry.Add("SSH Authentication Method Settings", file, SshAuthenticationMethodSettings,
                 {{SVT_SV, 0, "menu Security > SSH > Authentication Method Settings"}});
    registry.Add("SSH HMAC Algorithm", file, SshHmacAlgorithm,
                 {{SVT_SV, 0, "menu Security > SSH > HMAC Algorithm"}});
    registry.Add("SSH Public Key Algorithm", file, SshPublicKeyAlgorithm,
                 {{SVT_SV, 0, "menu Security > SSH > Public Key Algorithm"}});
    // SSL global settings names a form class while the certificate file below uses a menu path;
    // both pass SVT_SV with 0.
    registry.Add("SSL Global Settings", file, SslGlobalSettings,
                 {{SVT_SV, 0, "TSSLManagementForm"}});
    registry.Add("SSL Certificate File", file, SslCertificateFile,
                 {{SVT_SV, 0, "menu Security > SSL > Certificate File"}});
    registry.Add("AAC Global Settings", file, AacGlobalSettings,
                 {{SVT_SV, 0, "menu Security > AAC > Global Settings"}});
    registry.Add("AAC Information", file, AacInformation,
                 {{SVT_SV, 0, "menu Security > AAC > Information"}});
    // The login and enable method list tables are reached only through form classes, each with
    // MVT_UMV and 1.
    registry.Add("Login Method List Table", file, LoginMethodListTable,
                 {{MVT_UMV, 1, "TLoginMethodListForm"}});
    registry.Add("AAC Login Information", file, AacLoginInformation,
                 {{SVT_SV, 0, "menu Security > AAC > Login Information"}});
    // The server group table is the only AAC entry with MVT_FMV; the AAC settings, information and
    // login information entries around it pass SVT_SV with 0.
    registry.Add("AAC Server Group Table", file, AacServerGroupTable,
                 {{MVT_FMV, 1, "menu Security > AAC > Server Group"}});
    registry.Add("Enable Method List Table", file, EnableMethodListTable,
                 {{MVT_UMV, 1, "TEnableMethodForm"}});
    // The AAC server information and control tables carry 2 and 3 with MVT_UMV and are both
    // reached through form classes.
    registry.Add("AAC Server Information Table", file, AacServerInformationTable,
                 {{MVT_UMV, 2, "TServerInformationForm"}});
    registry.Add("AAC Server Control Table", file, AacServerControlTable,
                 {{MVT_UMV, 3, "TAAASrvCtrlForm"}});
    registry.Add("Cordon Engine Global Settings", file, CordonEngineGlobalSettings,
                 {{SVT_SV, 0, "menu Security > Cordon Engine > Global Settings"}});
    // Cordon engine thresholds are reached through a form class, unlike the cordon engine global
    // settings and ARP storm control entries on either side, which use menu paths.
    registry.Add("Cordon Engine Thresholds", file, CordonEngineThresholds,
                 {{SVT_SV, 0, "TCordonCtrlForm"}});
    registry.Add("ARP Storm Control", file, ArpStormControl,
                 {{SVT_SV, 0, "menu Security > Cordon Engine > ARP Storm Control"}});
    registry.Add("IP-MAC-Port Binding Global Settings", file, IpMacPortBindingGlobalSettings,
                 {{SVT_SV, 0, "menu Security > IP-MAC-Port Binding > Global Settings"}});
    registry.Add("IP-MAC-Port Binding Port Table", file, IpMacPortBindingPortTable,
                 {{MVT_UMV, 1, "menu Security > IP-MAC-Port Binding > Port Information"}});
    // The binding table and its IPv6 counterpart name form classes; the other IP-MAC-Port binding
    // entries use menu paths, and only the blocked table below carries 2.
    registry.Add("IP-MAC-Port Binding Table", file, IpMacPortBindingTable,
                 {{MVT_UMV, 1, "TIPMACBindingForm"}});
    registry.Add("IP-MAC-Port Binding Blocked Table", file, IpMacPortBindingBlockedTable,
                 {{MVT_UMV, 2, "menu Security > IP-MAC-Port Binding > Blocked Table"}});
    // The DHCP, IPv6 DHCP and ND snooping tables are all MVT_FMV with 1 under the IP-MAC-Port
    // Binding menu.
    registry.Add("IP-MAC-Port Binding DHCP Snooping Table", file, IpMacPortBindingDhcpSnoopingTable,
                 {{MVT_FMV, 1, "menu Security > IP-MAC-Port Binding > DHCP Snooping Table"}});
    registry.Add("IP-MAC-Port Binding All Ports", file, IpMacPortBindingAllPorts,
                 {{SVT_SV, 0, "menu Security > IP-MAC-Port Binding > All Ports Management"}});
    registry.Add("IP-MAC-Port Binding IPv6 Table", file, IpMacPortBindingIpv6Table,
                 {{MVT_UMV, 1, "TIPMACBindingIPv6Form"}});
    registry.Add("IP-MAC-Port Binding IPv6 DHCP Snooping Table", file, IpMacPortBindingIpv6DhcpSnoopingTable,
                 {{MVT_FMV, 1, "menu Security > IP-MAC-Port Binding > IPv6 DHCP Snooping Table"}});
    registry.Add("IP-MAC-Port Binding ND Snooping Table", file, IpMacPortBindingNdSnoopingTable,
                 {{MVT_FMV, 1, "menu Security > IP-MAC-Port Binding > ND Snooping Table"}});
    registry.Add("JWAC Global Settings", file, JwacGlobalSettings,
                 {{SVT_SV, 0, "menu Security > JWAC Management > Global Settings"}});
    // The update server table carries 4, the largest number in this function; the JWAC host table
    // carries 3, and the port, page element and user tables carry 1.
    registry.Add("JWAC Update Server Table", file, JwacUpdateServerTable,
                 {{MVT_UMV, 4, "menu Security > JWAC Management > Update Server Table"}});
    registry.Add("JWAC Port Table", file, JwacPortTable,
                 {{MVT_UMV, 1, "menu Security > JWAC Management > Port Table"}});
    registry.Add("JWAC Host Table", file, JwacHostTable,
                 {{MVT_UMV, 3, "menu Security > JWAC Management > Host Table"}});
    registry.Add("JWAC Page Element Table", file, JwacPageElementTable,
                 {{MVT_FMV, 1, "menu Security > JWAC Management > Page Element Table"}});
    registry.Add("JWAC User Table", file, JwacUserTable,
                 {{MVT_UMV, 1, "menu Security > JWAC Management > Web Authentication User Table"}});
}
