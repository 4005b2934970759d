/*
 * Declares the generic "Security" menu commands as rows of one static table. Each row pairs a menu
 * item name and its click handler name with one of three things: a GenericWindow description, an
 * opener from TunedGenericWindows for the two purpose-built windows, or nothing for the one empty
 * item. The securityrows helpers build most descriptions. Editor covers scalars, Table and
 * RowTable cover lists, and wrappers then copy the window and adjust buttons, size, formats,
 * masked records or records that may stay empty. The 802.1X global settings row also calls
 * Update8021xMenu after its window closes.
 */
#include "windows/security/SecurityGenericCommands.h"

#include "mib/Oid_macauth.h"
#include "mib/Oid_mgmtsecurity.h"
#include "mib/Oid_model.h"
#include "mib/Oid_pae.h"
#include "mib/Oid_radiusacc.h"
#include "mib/Oid_radiusauth.h"
#include "mib/Oid_webauth.h"
#include "shell/AppContext.h"
#include "windows/security/SecurityGenericRows.h"
#include "windows/security/TunedGenericWindows.h"

using namespace securityrows;

namespace {

// The authentication mode item follows the 802.1X state just set.
void Update8021xMenuAfterClose()
{
    // Update8021xMenu is tested before the call, so when no handler is set, closing the 802.1X
    // global settings window changes nothing else. This function is that window's afterClose hook.
    if (App.Update8021xMenu) App.Update8021xMenu();
}

}  // namespace

// Table(title, table, itemType, keyCount) sets no add or delete records. RowTable also points both
// at one status record. For example, ServerGroup1 uses RowTable(..., MVT_FMV, 1, 17): one key
// record, with Add writing "createAndGo" and Delete writing "destroy" into record 17. WithoutEdit
// then hides Edit and clears the double click, so groups are only added or deleted.
// BindingBlockedTable1 has two key records and status record 6 under DeleteOnly. That leaves only
// Delete, which writes "destroy" to record 6.
const std::vector<MenuCommand>& SecurityGenericCommands()
{
    // A function-local static, initialised once on the first call and kept for the program's life.
    // The wrappers take a window by value and return the changed copy. Nesting therefore reads
    // inside out: D1 builds its table, sets height Scaled(450), then sets width GrownBy(100).
    // Order only matters when two wrappers set the same field. The rows written with designated
    // initializers (Configuration2, SSLCertificateLevel1) set only the named fields. Unlike
    // Editor, they leave itemType, shape and the rest at GenericWindow's defaults.
    static const std::vector<MenuCommand> table = {
        // "Security"
        WindowCommand("Auth1", "Auth1Click", OpenAuthenticationModeSettings, "TConfigForm"),

        // "Security" > "802.1X"
        GenericCommand("Configuration2", "Configuration2Click",
                       {.title = "802.1X Global Settings: ", .table = Dot1xGlobalState,
                        .afterClose = Update8021xMenuAfterClose}),
        GenericCommand("PortAuthenticationConfiguration1", "PortAuthenticationConfiguration1Click",
                       Table("802.1X Port Configuration: ", Dot1xPortConfigurationTable, MVT_UMV, 1)),
        GenericCommand("Diagnostics1", "Diagnostics1Click",
                       Table("802.1X Port Diagnostics: ", Dot1xPortDiagnosticsTable, MVT_UMV, 1)),
        GenericCommand("PortSessionStatistics1", "PortSessionStatistics1Click",
                       Table("802.1X Port Session Statistics: ", Dot1xPortSessionStatisticsTable, MVT_FMV, 1)),
        GenericCommand("PortAuthStatistics1", "PortAuthStatistics1Click",
                       Table("802.1X Port Statistics: ", Dot1xPortStatisticsTable, MVT_FMV, 1)),
        GenericCommand("PAEPortTable1", "PAEPortTable1Click",
                       Table("802.1X Port Table: ", Dot1xPortTable, MVT_UMV, 1)),
        GenericCommand("AuthenticationPortSettings1", "AuthenticationPortSettings1Click",
                       Table("MAC-based Authentication Port Settings: ", MacBasedAuthenticationPortSettings, MVT_UMV,
                             1)),
        GenericCommand("PAEPortSettings1", "PAEPortSettings1Click",
                       Table("MAC-based PAE Port Settings: ", MacBasedPaePortSettings, MVT_UMV, 1)),

        // "Security" > "RADIUS Management"; the servers' "Key" is masked.
        GenericCommand("RadiusServerTabl1", "RadiusServerTabl1Click",
                       Masked(WithHeight(Table("RADIUS Server Table: ", RadiusServerTable, MVT_UMV, 1), Scaled(450)),
                              {2})),
        GenericCommand("AuthenticationServerTable1", "AuthenticationServerTable1Click",
                       Table("RADIUS Authentication Table: ", RadiusAuthenticationServerTable, MVT_FMV, 1)),
        GenericCommand("AuthenticationServer1", "AuthenticationServer1Click",
                       Editor("RADIUS Authentication Information: ", RadiusAuthenticationClientInformation)),
        GenericCommand("AccountingServerInformation1", "AccountingServerInformation1Click",
                       Editor("Accounting Basic Information: ", RadiusAccountingClientInformation)),
        GenericCommand("AccountingServerTable1", "AccountingServerTable1Click",
                       Table("Accounting Server Table: ", RadiusAccountingServerTable, MVT_FMV, 1)),
        GenericCommand("AccountingSettings1", "AccountingSettings1Click",
                       WithHeight(Editor("RADIUS Accounting Settings: ", RadiusAccountingSettings), GrownBy(20))),
        GenericCommand("Command1", "Command1Click", Editor("RADIUS Command: ", RadiusCommand)),
        GenericCommand("PortTable8", "PortTable8Click",
                       WithFormats(Editor("RADIUS PAE Authenticator Settings: ", PaeAuthenticatorSettings),
                                   {{1, "%i{n1x4000l4}"}})),
        GenericCommand("ConfigurationTable1", "ConfigurationTable1Click",
                       Table("RADIUS PAE Authenticator Configuration Table: ", PaeAuthenticatorConfigurationTable,
                             MVT_UMV, 1)),
        GenericCommand("StateTable2", "StateTable2Click",
                       Table("RADIUS PAE Authenticator State Table: ", PaeAuthenticatorStateTable, MVT_FMV, 2)),

        // "Security" > "AAC"
        GenericCommand("TACACSControl1", "TACACSControl1Click", Editor("AAC Global Settings: ", AacGlobalSettings)),
        GenericCommand("TACACSInformation1", "TACACSInformation1Click",
                       Editor("AAC Information Table: ", AacInformation)),
        GenericCommand("LoginInformation1", "LoginInformation1Click",
                       Editor("AAC Login Information: ", AacLoginInformation)),
        // Groups are added and deleted here; their members change in the
        // server group member window.
        GenericCommand("ServerGroup1", "ServerGroup1Click",
                       WithoutEdit(RowTable("AAC Server Group Table: ", AacServerGroupTable, MVT_FMV, 1, 17))),

        // "Security" > "Compound Authentication"
        GenericCommand("PortTable7", "PortTable7Click",
                       MayStayEmpty(Table("Compound Authentication Port Table: ", CompoundAuthenticationPortTable,
                                          MVT_UMV, 1),
                                    {3})),
        GenericCommand("NetworkSettings1", "NetworkSettings1Click",
                       Editor("Compound Authentication Network Settings: ", CompoundAuthenticationNetworkSettings)),

        // "Security" > "SSH"
        GenericCommand("SSHManagement1", "SSHManagement1Click", Editor("SSH Global Settings: ", SshGlobalSettings)),
        GenericCommand("DiffieHellmanAlgorithm1", "DiffieHellmanAlgorithm1Click",
                       Editor("Diffie Hellman Algorithm Control: ", SshDiffieHellmanAlgorithm)),
        GenericCommand("EncryptionAlgorithm1", "EncryptionAlgorithm1Click",
                       Editor("SSH Encryption Algorithm Settings: ", SshAlgorithmSettings)),
        GenericCommand("AuthenticationMethod1", "AuthenticationMethod1Click",
                       Editor("SSH Authentication Method Settings: ", SshAuthenticationMethodSettings)),
        GenericCommand("UserControlTable1", "UserControlTable1Click",
                       Table("SSH User Control Table: ", SshUserControlTable, MVT_UMV, 1)),
        GenericCommand("HMACAlgorithm1", "HMACAlgorithm1Click",
                       WithHeight(Editor("HMAC Algorithm Control: ", SshHmacAlgorithm), GrownBy(15))),
        GenericCommand("PublicKeyAlgorithm1", "PublicKeyAlgorithm1Click",
                       Editor("Public Key Algorithm Control: ", SshPublicKeyAlgorithm)),

        // "Security" > "SSL"; a certificate transfer answers slowly.
        GenericCommand("SSLCertificateLevel1", "SSLCertificateLevel1Click",
                       {.title = "SSL Certificate File: ", .table = SslCertificateFile, .height = GrownBy(20),
                        .timeout = 600}),

        // "Security" > "Cordon Engine"
        GenericCommand("GlobalManagement1", "GlobalManagement1Click",
                       Editor("Cordon Engine Global Settings: ", CordonEngineGlobalSettings)),
        GenericCommand("ArpStormControl1", "ArpStormControl1Click", Editor("ARP Storm Control: ", ArpStormControl)),

        // "Security" > "IP-MAC-Port Binding"
        GenericCommand("BindingControl1", "BindingControl1Click",
                       Editor("IP-MAC-Port Binding Global Settings: ", IpMacPortBindingGlobalSettings)),
        GenericCommand("AllPorts1", "AllPorts1Click",
                       Editor("IP-MAC-Port Binding All Ports Management: ", IpMacPortBindingAllPorts)),
        GenericCommand("PortInformation3", "PortInformation3Click",
                       WithHeight(Table("IP-MAC-Port Binding Port Information Table: ", IpMacPortBindingPortTable,
                                        MVT_UMV, 1),
                                  Scaled(450))),
        GenericCommand("BindingBlockedTable1", "BindingBlockedTable1Click",
                       DeleteOnly(RowTable("IP-MAC-Port Binding Blocked Table: ", IpMacPortBindingBlockedTable,
                                           MVT_UMV, 2, 6))),
        GenericCommand("D1", "D1Click",
                       WithWidth(WithHeight(Table("IP-MAC-Port Binding DHCP Snooping Table: ",
                                                  IpMacPortBindingDhcpSnoopingTable, MVT_FMV, 1),
                                            Scaled(450)),
                                 GrownBy(100))),
        GenericCommand("IPv6DHCPSnoopingTable1", "IPv6DHCPSnoopingTable1Click",
                       WithHeight(Table("IP-MAC-Port Binding IPv6 DHCP Snooping Table: ",
                                        IpMacPortBindingIpv6DhcpSnoopingTable, MVT_FMV, 1),
                                  Scaled(450))),
        GenericCommand("NDSnoopingTable1", "NDSnoopingTable1Click",
                       WithHeight(Table("IP-MAC-Port Binding ND Snooping Table: ", IpMacPortBindingNdSnoopingTable,
                                        MVT_FMV, 1),
                                  Scaled(450))),

        // "Security" > "Web Authentication"; the users' "Password" is masked.
        GenericCommand("WACAuthControl1", "WACAuthControl1Click",
                       Editor("Web Authentication Global Settings: ", WebAuthenticationGlobalSettings)),
        GenericCommand("WACPortTable1", "WACPortTable1Click",
                       Table("Web Authentication Port Table: ", WebAuthenticationPortTable, MVT_FMV, 1)),
        GenericCommand("AuthUserTable1", "AuthUserTable1Click",
                       Masked(RowTable("Web Authentication User Table: ", WebAuthenticationUserTable, MVT_FMV, 1, 3),
                              {1})),
        GenericCommand("StateTable3", "StateTable3Click",
                       Table("Web Authentication State Table: ", WebAuthenticationStateTable, MVT_UMV, 3)),
        EmptyCommand("AuthenticationInformation1", "AuthenticationInformation1Click"),

        // "Security" > "MBA Management"
        GenericCommand("StateTable1", "StateTable1Click", Table("State Table: ", MbaStateTable, MVT_FMV, 2)),
        GenericCommand("SessionInformation1", "SessionInformation1Click",
                       Table("Session Information: ", MbaSessionInformationTable, MVT_FMV, 2)),
        GenericCommand("MBAInformation1", "MBAInformation1Click",
                       Table("MBA Authentication Information Table: ", MbaAuthenticationInformationTable, MVT_UMV, 2)),
        GenericCommand("MBAPortManagement1", "MBAPortManagement1Click",
                       Table("MBA Port Table: ", MbaPortTable, MVT_UMV, 1)),
        GenericCommand("MBAManagement1", "MBAManagement1Click",
                       RowTable("MBA Datebase Table: ", MbaDatabaseTable, MVT_UMV, 1, 2)),
        GenericCommand("Information4", "Information4Click",
                       WithFormats(Editor("MBA Information Table: ", MbaInformation), {{0, "%i{n1x4000l4}"}})),

        // "Security" > "JWAC Management "
        GenericCommand("GlobalSettings2", "GlobalSettings2Click",
                       MayStayEmpty(WithFormats(Editor("JWAC Global Settings: ", JwacGlobalSettings),
                                                {{5, "%i{n5x300l3}"},
                                                 {7, "%i{n0x10l2}"},
                                                 {8, "%s{I}"},
                                                 {9, "%s{l128}"},
                                                 {10, "%i{n1x65535l5}"}}),
                                    {9, 16})),
        GenericCommand("UpdateServerTable1", "UpdateServerTable1Click",
                       WithFormats(WithoutEdit(RowTable("JWAC Update Server Table: ", JwacUpdateServerTable, MVT_UMV,
                                                        4, 4)),
                                   {{0, "%s{I}"}, {3, "%i{n0x65535l5}"}})),
        GenericCommand("PortTable6", "PortTable6Click",
                       WithFormats(Table("JWAC Port Table: ", JwacPortTable, MVT_UMV, 1),
                                   {{2, "%i{n0x50l2}"}, {3, "%i{n0x1440l4}"}, {4, "%i{n0x1440l4}"},
                                    {5, "%i{n0x300l3}"}})),
        GenericCommand("HostTable2", "HostTable2Click", Table("JWAC Host Table: ", JwacHostTable, MVT_UMV, 3)),
        WindowCommand("PageElementTable1", "PageElementTable1Click", OpenJwacPageElementTable, "TConfigForm"),
        GenericCommand("WebAuthenticationUserTable1", "WebAuthenticationUserTable1Click",
                       Masked(WithFormats(RowTable("JWAC Web Authentication User Table: ", JwacUserTable, MVT_UMV, 1,
                                                   3),
                                          {{1, "%s{l15}"}, {2, "%i{n1x4094l4}"}}),
                              {1})),

        // "Security" > "BPDU Protection"
        GenericCommand("GlobalSettings1", "GlobalSettings1Click",
                       Editor("BPDU Protection Global Settings: ", BpduProtectionGlobalSettings)),
        GenericCommand("PortTable5", "PortTable5Click",
                       Table("BPDU Protection Port Table: ", BpduProtectionPortTable, MVT_UMV, 1)),
    };
    // Callers get a reference to the static table. SecurityCommands' Append copies its rows into
    // the joined table with vector insert.
    return table;
}
