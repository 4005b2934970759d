// Management security: SSH, SSL, AAA, CPU protection, IP-MAC-port binding, web-based access.
#include "mib/Oid_mgmtsecurity.h"

#include "mib/CatalogueRecords.h"

namespace {

// Every option list in this namespace wraps an array of value/label records ended by an empty {}
// record, always with the same 1 and false arguments. This one borrows the shared
// DisabledEnabledRecords instead of a local array, so its numbers and labels are whatever that
// shared array holds.
QvOptionList SshGlobalSettingsAdministrationOptions(DisabledEnabledRecords, 1, false);
// Each value matches the number in its label rather than its position: 10 reads as "ten-min" and
// 30 as "thirty-min", while 0 reads as "never". The set is sparse, so only 0, 10, 30 and 60 have a
// label. The trailing {} ends the array and must stay last.
const OptionListRecord SshGlobalSettingsSessionKeyRekeyingRecords[] = {
    {0, "never"}, {10, "ten-min"}, {30, "thirty-min"}, {60, "sixty-min"}, {},
};
// The records array is declared above so this constructor call can name it. It is a const array
// with constant initializers, so it is already filled in before this namespace-scope object is
// dynamically initialized.
QvOptionList SshGlobalSettingsSessionKeyRekeyingOptions(SshGlobalSettingsSessionKeyRekeyingRecords, 1, false);

QvOptionList SshDiffieHellmanAlgorithmKeyExpandAdministrationOptions(DisabledEnabledRecords, 1, false);
// Fourteen switches follow, one per row of SshAlgorithmSettings, and each is a separate
// QvOptionList over DisabledEnabledRecords. The HMAC and public-key tables further down point at
// four of these same objects (SHA, MD5, RSA, DSA) rather than at new ones.
QvOptionList SshAlgorithmSettings3DesStateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAlgorithmSettingsBlowfishStateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAlgorithmSettingsAes128StateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAlgorithmSettingsAes192StateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAlgorithmSettingsAes256StateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAlgorithmSettingsArcfourStateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAlgorithmSettingsCast128StateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAlgorithmSettingsTwofish128StateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAlgorithmSettingsTwofish192StateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAlgorithmSettingsTwofish256StateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAlgorithmSettingsShaStateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAlgorithmSettingsMd5StateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAlgorithmSettingsRsaStateOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAlgorithmSettingsDsaStateOptions(DisabledEnabledRecords, 1, false);
// Numbered 1 to 3 with no gap: 1 hostbased, 2 password, 3 publickey. A mode outside 1..3 has no
// label here.
const OptionListRecord SshUserControlTableAuthenticationModeRecords[] = {
    {1, "hostbased"}, {2, "password"}, {3, "publickey"}, {},
};
QvOptionList SshUserControlTableAuthenticationModeOptions(SshUserControlTableAuthenticationModeRecords, 1, false);

// These three switches back the three rows of SshAuthenticationMethodSettings, one object per row,
// all over the shared DisabledEnabledRecords.
QvOptionList SshAuthenticationMethodSettingsPasswordAuthenticationAdministrationOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAuthenticationMethodSettingsPublicKeyAuthenticationAdministrationOptions(DisabledEnabledRecords, 1, false);
QvOptionList SshAuthenticationMethodSettingsHostKeyAuthenticationAdministrationOptions(DisabledEnabledRecords, 1, false);
QvOptionList SslGlobalSettingsStatusAdministrationOptions(DisabledEnabledRecords, 1, false);
// Backs the writable File Control row. 3 is labelled "start" and 4 "delete", while 1 "other" and 2
// "inactive" complete the range, so a value outside 1..4 has no label.
const OptionListRecord SslCertificateFileFileControlRecords[] = {
    {1, "other"}, {2, "inactive"}, {3, "start"}, {4, "delete"}, {},
};
QvOptionList SslCertificateFileFileControlOptions(SslCertificateFileFileControlRecords, 1, false);

// Backs the read-only File Show Satus row, and the identifier keeps that spelling. The labels are
// 1 none, 2 rsa and 3 dsa.
const OptionListRecord SslCertificateFileFileShowSatusRecords[] = {
    {1, "none"}, {2, "rsa"}, {3, "dsa"}, {},
};
QvOptionList SslCertificateFileFileShowSatusOptions(SslCertificateFileFileShowSatusRecords, 1, false);

QvOptionList AacGlobalSettingsGlobalStateOptions(DisabledEnabledRecords, 1, false);
// The four login method lists hold identical records, one array per method slot of
// LoginMethodListTable. The numbering skips 7, which the enable lists use for "local-enable",
// while 6 "local" appears only in these login lists. A login slot holding 7 therefore finds no
// label.
const OptionListRecord LoginMethodListTableMethod1TypeRecords[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {6, "local"}, {8, "none"}, {9, "other"}, {},
};
// Each slot has its own records array and its own list object. Editing one slot's choices leaves
// the other three slots unchanged.
QvOptionList LoginMethodListTableMethod1TypeOptions(LoginMethodListTableMethod1TypeRecords, 1, false);

const OptionListRecord LoginMethodListTableMethod2TypeRecords[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {6, "local"}, {8, "none"}, {9, "other"}, {},
};
QvOptionList LoginMethodListTableMethod2TypeOptions(LoginMethodListTableMethod2TypeRecords, 1, false);

const OptionListRecord LoginMethodListTableMethod3TypeRecords[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {6, "local"}, {8, "none"}, {9, "other"}, {},
};
QvOptionList LoginMethodListTableMethod3TypeOptions(LoginMethodListTableMethod3TypeRecords, 1, false);

const OptionListRecord LoginMethodListTableMethod4TypeRecords[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {6, "local"}, {8, "none"}, {9, "other"}, {},
};
QvOptionList LoginMethodListTableMethod4TypeOptions(LoginMethodListTableMethod4TypeRecords, 1, false);

// Row Status uses the shared RowStatusRecords. Seven other lists in this file use the same array:
// server group, enable method list, server information, IP-MAC binding, blocked entries, IPv6
// binding and the web-access user table.
QvOptionList LoginMethodListTableRowStatusOptions(RowStatusRecords, 1, false);
// Eight identical protocol lists follow, one per server slot of AacServerGroupTable. Here 5 is
// "none" and 6 "other", and there is no "server-group" or "local". The same number can therefore
// read differently in a method slot and a server slot: 5 is "server-group" in a method list but
// "none" here.
const OptionListRecord AacServerGroupTableAuthenticationProtocol1Records[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"},
    {},
};
QvOptionList AacServerGroupTableAuthenticationProtocol1Options(AacServerGroupTableAuthenticationProtocol1Records, 1, false);

const OptionListRecord AacServerGroupTableAuthenticationProtocol2Records[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"},
    {},
};
QvOptionList AacServerGroupTableAuthenticationProtocol2Options(AacServerGroupTableAuthenticationProtocol2Records, 1, false);

const OptionListRecord AacServerGroupTableAuthenticationProtocol3Records[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"},
    {},
};
QvOptionList AacServerGroupTableAuthenticationProtocol3Options(AacServerGroupTableAuthenticationProtocol3Records, 1, false);

const OptionListRecord AacServerGroupTableAuthenticationProtocol4Records[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"},
    {},
};
QvOptionList AacServerGroupTableAuthenticationProtocol4Options(AacServerGroupTableAuthenticationProtocol4Records, 1, false);

const OptionListRecord AacServerGroupTableAuthenticationProtocol5Records[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"},
    {},
};
QvOptionList AacServerGroupTableAuthenticationProtocol5Options(AacServerGroupTableAuthenticationProtocol5Records, 1, false);

// The sixth slot's names use AuthProtocol6 in place of AuthenticationProtocol6, matching the
// "AuthProtocol6" label of its descriptor row. Its records match the other seven.
const OptionListRecord AacServerGroupTableAuthProtocol6Records[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"},
    {},
};
QvOptionList AacServerGroupTableAuthProtocol6Options(AacServerGroupTableAuthProtocol6Records, 1, false);

const OptionListRecord AacServerGroupTableAuthenticationProtocol7Records[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"},
    {},
};
QvOptionList AacServerGroupTableAuthenticationProtocol7Options(AacServerGroupTableAuthenticationProtocol7Records, 1, false);

const OptionListRecord AacServerGroupTableAuthenticationProtocol8Records[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "none"}, {6, "other"},
    {},
};
QvOptionList AacServerGroupTableAuthenticationProtocol8Options(AacServerGroupTableAuthenticationProtocol8Records, 1, false);

QvOptionList AacServerGroupTableRowStatusOptions(RowStatusRecords, 1, false);
// The enable lists mirror the login lists except that 7 "local-enable" stands where 6 "local"
// stood. A value of 6 in an enable slot has no label here.
const OptionListRecord EnableMethodListTableEnableMethod1TypeRecords[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {7, "local-enable"}, {8, "none"}, {9, "other"}, {},
};
QvOptionList EnableMethodListTableEnableMethod1TypeOptions(EnableMethodListTableEnableMethod1TypeRecords, 1, false);

const OptionListRecord EnableMethodListTableEnableMethod2TypeRecords[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {7, "local-enable"}, {8, "none"}, {9, "other"}, {},
};
QvOptionList EnableMethodListTableEnableMethod2TypeOptions(EnableMethodListTableEnableMethod2TypeRecords, 1, false);

const OptionListRecord EnableMethodListTableEnableMethod3TypeRecords[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {7, "local-enable"}, {8, "none"}, {9, "other"}, {},
};
QvOptionList EnableMethodListTableEnableMethod3TypeOptions(EnableMethodListTableEnableMethod3TypeRecords, 1, false);

const OptionListRecord EnableMethodListTableEnableMethod4TypeRecords[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {5, "server-group"},
    {7, "local-enable"}, {8, "none"}, {9, "other"}, {},
};
QvOptionList EnableMethodListTableEnableMethod4TypeOptions(EnableMethodListTableEnableMethod4TypeRecords, 1, false);

QvOptionList EnableMethodListTableRowStatusOptions(RowStatusRecords, 1, false);
// Server information and server control use a shorter set, 1..4 only, with no "none" or "other".
// Both protocol columns these lists serve are marked ACC_NOTACCESS in their tables.
const OptionListRecord AacServerInformationTableAuthenticationProtocolRecords[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {},
};
QvOptionList AacServerInformationTableAuthenticationProtocolOptions(AacServerInformationTableAuthenticationProtocolRecords, 1, false);

QvOptionList AacServerInformationTableRowStatusOptions(RowStatusRecords, 1, false);
const OptionListRecord AacServerControlTableAuthenticationProtocolRecords[] = {
    {1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "radius"}, {},
};
QvOptionList AacServerControlTableAuthenticationProtocolOptions(AacServerControlTableAuthenticationProtocolRecords, 1, false);

// The control table's only writable column takes labels 1 "add" and 2 "delete". Nothing else is
// labelled.
const OptionListRecord AacServerControlTableRowStateRecords[] = {
    {1, "add"}, {2, "delete"}, {},
};
QvOptionList AacServerControlTableRowStateOptions(AacServerControlTableRowStateRecords, 1, false);

// The cordon engine switches use OtherDisabledEnabledRecords, a different shared array from the
// DisabledEnabledRecords behind the SSH, SSL and AAA switches, so the two groups need not share
// numbering.
QvOptionList CordonEngineGlobalSettingsGlobalStateOptions(OtherDisabledEnabledRecords, 1, false);
// Mode is 1 strict or 2 fuzzy. It is the only labelled setting beside the plain rising and falling
// thresholds in CordonEngineThresholds.
const OptionListRecord CordonEngineThresholdsModeRecords[] = {
    {1, "strict"}, {2, "fuzzy"}, {},
};
QvOptionList CordonEngineThresholdsModeOptions(CordonEngineThresholdsModeRecords, 1, false);

QvOptionList CordonEngineThresholdsAlarmAdministrationStateOptions(OtherDisabledEnabledRecords, 1, false);
// Used by the read-only Current Status row: 1 normal, 2 exhausted.
const OptionListRecord CordonEngineThresholdsCurrentStatusRecords[] = {
    {1, "normal"}, {2, "exhausted"}, {},
};
QvOptionList CordonEngineThresholdsCurrentStatusOptions(CordonEngineThresholdsCurrentStatusRecords, 1, false);

// Numbering starts at 2, with 2 "enable" and 3 "disable". Value 1 has no label here, unlike most
// lists in the file.
const OptionListRecord IpMacPortBindingGlobalSettingsTrapLogStateRecords[] = {
    {2, "enable"}, {3, "disable"}, {},
};
QvOptionList IpMacPortBindingGlobalSettingsTrapLogStateOptions(IpMacPortBindingGlobalSettingsTrapLogStateRecords, 1, false);

// The snooping switches use EnabledDisabledRecords, a different shared array from the SSH
// settings' DisabledEnabledRecords. Their value-to-label mapping follows that array, not the SSH
// one.
QvOptionList IpMacPortBindingGlobalSettingsDhcpSnoopingStateOptions(EnabledDisabledRecords, 1, false);
// Clear-all controls are built on OtherStartRecords. The three at this level cover IPv4 DHCP, IPv6
// DHCP and ND snooping entries, and the port table below has per-port equivalents.
QvOptionList IpMacPortBindingGlobalSettingsDhcpSnoopingEntryClearAllStateOptions(OtherStartRecords, 1, false);
QvOptionList IpMacPortBindingGlobalSettingsIpv6DhcpSnoopingStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList IpMacPortBindingGlobalSettingsNdSnoopingStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList IpMacPortBindingGlobalSettingsIpv6DhcpSnoopingClearAllEntriesOptions(OtherStartRecords, 1, false);
QvOptionList IpMacPortBindingGlobalSettingsNdSnoopingClearAllEntriesOptions(OtherStartRecords, 1, false);
// Per-port binding state: 1 other, 2 enable-strict, 3 disable, 4 enable-loose. The all-ports list
// further down repeats these records in an array of its own.
const OptionListRecord IpMacPortBindingPortTableStateRecords[] = {
    {1, "other"}, {2, "enable-strict"}, {3, "disable"}, {4, "enable-loose"}, {},
};
QvOptionList IpMacPortBindingPortTableStateOptions(IpMacPortBindingPortTableStateRecords, 1, false);

QvOptionList IpMacPortBindingPortTableZeroIpStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList IpMacPortBindingPortTableForwardDhcpPacketOptions(EnabledDisabledRecords, 1, false);
QvOptionList IpMacPortBindingPortTableDhcpSnoopingEntryClearActionOptions(OtherStartRecords, 1, false);
// Mode labels are 1 arp and 2 acl.
const OptionListRecord IpMacPortBindingPortTableModeRecords[] = {
    {1, "arp"}, {2, "acl"}, {},
};
QvOptionList IpMacPortBindingPortTableModeOptions(IpMacPortBindingPortTableModeRecords, 1, false);

QvOptionList IpMacPortBindingPortTablePortRecoverLearningOptions(OtherStartRecords, 1, false);
// Learning State is read-only and reports 1 normal or 2 stop. It sits beside the writable Port
// Stop Learning Threshold and the OtherStartRecords action Port Recover Learning on the same row.
const OptionListRecord IpMacPortBindingPortTableLearningStateRecords[] = {
    {1, "normal"}, {2, "stop"}, {},
};
QvOptionList IpMacPortBindingPortTableLearningStateOptions(IpMacPortBindingPortTableLearningStateRecords, 1, false);

// IPv6 State uses OtherEnabledDisabledRecords, not the EnabledDisabledRecords used by the IPv4
// switches on the same port row.
QvOptionList IpMacPortBindingPortTableIpv6StateOptions(OtherEnabledDisabledRecords, 1, false);
QvOptionList IpMacPortBindingPortTableIpv6DhcpSnoopingClearEntryOptions(OtherStartRecords, 1, false);
QvOptionList IpMacPortBindingPortTableNdSnoopingClearEntryOptions(OtherStartRecords, 1, false);
QvOptionList IpMacPortBindingTableStatusOptions(RowStatusRecords, 1, false);
// Here dhcp-snooping is 3 and static is 4. The IPv6 mode list below numbers static as 1 and
// dhcp-snooping as 2, so the two tables cannot share one list even though their labels overlap.
const OptionListRecord IpMacPortBindingTableModeRecords[] = {
    {3, "dhcp-snooping"}, {4, "static"}, {},
};
QvOptionList IpMacPortBindingTableModeOptions(IpMacPortBindingTableModeRecords, 1, false);

// ACL Status uses InactiveActiveRecords. The web-access update-server State uses
// ActiveInactiveRecords, which is a separate shared array.
QvOptionList IpMacPortBindingTableAclStatusOptions(InactiveActiveRecords, 1, false);
// Labels 1 other, 2 blockByAddrBind and 3 delete cover the writable Type column of the
// blocked-entry table.
const OptionListRecord IpMacPortBindingBlockedTableTypeRecords[] = {
    {1, "other"}, {2, "blockByAddrBind"}, {3, "delete"}, {},
};
QvOptionList IpMacPortBindingBlockedTableTypeOptions(IpMacPortBindingBlockedTableTypeRecords, 1, false);

QvOptionList IpMacPortBindingBlockedTableStatusOptions(RowStatusRecords, 1, false);
QvOptionList IpMacPortBindingDhcpSnoopingTableStatusOptions(InactiveActiveRecords, 1, false);
// Same records as the per-port state list, kept as a separate array for the single All Port State
// scalar.
const OptionListRecord IpMacPortBindingAllPortsAllPortStateRecords[] = {
    {1, "other"}, {2, "enable-strict"}, {3, "disable"}, {4, "enable-loose"}, {},
};
QvOptionList IpMacPortBindingAllPortsAllPortStateOptions(IpMacPortBindingAllPortsAllPortStateRecords, 1, false);

// 1 static, 2 dhcp-snooping, 3 nd-snooping. The nd-snooping choice has no entry in the IPv4 mode
// list above.
const OptionListRecord IpMacPortBindingIpv6TableModeRecords[] = {
    {1, "static"}, {2, "dhcp-snooping"}, {3, "nd-snooping"}, {},
};
QvOptionList IpMacPortBindingIpv6TableModeOptions(IpMacPortBindingIpv6TableModeRecords, 1, false);

QvOptionList IpMacPortBindingIpv6TableAclStatusOptions(InactiveActiveRecords, 1, false);
QvOptionList IpMacPortBindingIpv6TableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList IpMacPortBindingIpv6DhcpSnoopingTableStatusOptions(InactiveActiveRecords, 1, false);
QvOptionList IpMacPortBindingNdSnoopingTableStatusOptions(InactiveActiveRecords, 1, false);
// The web-access global switches use EnabledDisabledRecords, each through its own object.
QvOptionList JwacGlobalSettingsStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList JwacGlobalSettingsRedirectStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList JwacGlobalSettingsForcibleLogoutStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList JwacGlobalSettingsUdpFilteringStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList JwacGlobalSettingsQuarantineServerMonitorStateOptions(EnabledDisabledRecords, 1, false);
// Redirect Destination is 1 quarantine_server or 2 jwac_login_page. It sits in JwacGlobalSettings
// with Quarantine Server URL and Redirect Delay Time.
const OptionListRecord JwacGlobalSettingsRedirectDestinationRecords[] = {
    {1, "quarantine_server"}, {2, "jwac_login_page"}, {},
};
QvOptionList JwacGlobalSettingsRedirectDestinationOptions(JwacGlobalSettingsRedirectDestinationRecords, 1, false);

const OptionListRecord JwacGlobalSettingsSwitchHttpProtocolRecords[] = {
    {1, "http"}, {2, "https"}, {},
};
QvOptionList JwacGlobalSettingsSwitchHttpProtocolOptions(JwacGlobalSettingsSwitchHttpProtocolRecords, 1, false);

// Value 1 is "local" and 2..6 are the protocol labels pap, chap, ms_chap, ms_chapv2 and eap_md5.
const OptionListRecord JwacGlobalSettingsRadiusProtocolRecords[] = {
    {1, "local"}, {2, "pap"}, {3, "chap"}, {4, "ms_chap"}, {5, "ms_chapv2"}, {6, "eap_md5"}, {},
};
QvOptionList JwacGlobalSettingsRadiusProtocolOptions(JwacGlobalSettingsRadiusProtocolRecords, 1, false);

// The same 1 japanese / 2 english records appear again in JwacPageElementTablePageRecords below,
// each in its own array.
const OptionListRecord JwacGlobalSettingsAuthenticatePageRecords[] = {
    {1, "japanese"}, {2, "english"}, {},
};
QvOptionList JwacGlobalSettingsAuthenticatePageOptions(JwacGlobalSettingsAuthenticatePageRecords, 1, false);

QvOptionList JwacGlobalSettingsRadiusAuthorizationStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList JwacGlobalSettingsLocalAuthorizationStateOptions(EnabledDisabledRecords, 1, false);
// 1 all, 2 tcp, 3 udp. The column this list serves is read-only in JwacUpdateServerTable.
const OptionListRecord JwacUpdateServerTableProtocolRecords[] = {
    {1, "all"}, {2, "tcp"}, {3, "udp"}, {},
};
QvOptionList JwacUpdateServerTableProtocolOptions(JwacUpdateServerTableProtocolRecords, 1, false);

// Status uses CreateDestroyRecords rather than RowStatusRecords. State, on the next line, reports
// through ActiveInactiveRecords.
QvOptionList JwacUpdateServerTableStatusOptions(CreateDestroyRecords, 1, false);
QvOptionList JwacUpdateServerTableStateOptions(ActiveInactiveRecords, 1, false);
QvOptionList JwacPortTableStateOptions(EnabledDisabledRecords, 1, false);
// 1 hostbased, 2 portbased. In the SSH user list 1 is also hostbased, but 2 there means password.
const OptionListRecord JwacPortTableAuthenticationModeRecords[] = {
    {1, "hostbased"}, {2, "portbased"}, {},
};
QvOptionList JwacPortTableAuthenticationModeOptions(JwacPortTableAuthenticationModeRecords, 1, false);

// Authentication Status is an ACC_NOTACCESS column of JwacHostTable, yet it still carries this
// list: 1 authenticated, 2 authenticating, 3 blocked.
const OptionListRecord JwacHostTableAuthenticationStatusRecords[] = {
    {1, "authenticated"}, {2, "authenticating"}, {3, "blocked"}, {},
};
QvOptionList JwacHostTableAuthenticationStatusOptions(JwacHostTableAuthenticationStatusRecords, 1, false);

// 1 active and 2 delete, for the host table's only writable column.
const OptionListRecord JwacHostTableStatusRecords[] = {
    {1, "active"}, {2, "delete"}, {},
};
QvOptionList JwacHostTableStatusOptions(JwacHostTableStatusRecords, 1, false);

const OptionListRecord JwacPageElementTablePageRecords[] = {
    {1, "japanese"}, {2, "english"}, {},
};
QvOptionList JwacPageElementTablePageOptions(JwacPageElementTablePageRecords, 1, false);

// The web-access user table is the last table in this file to use RowStatusRecords.
QvOptionList JwacUserTableStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// Each Var row gives an OID, a display label, a syntax and an access mode, plus an optional
// option-list address. Those addresses are constant expressions because the lists have static
// storage, which lets a constexpr table point at non-const objects. Rows without a list, such as
// Max Session or Listened Port, hold plain integers.
constexpr DescriptorRecord SshGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.6.1.1", "Version", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.6.1.2", "Administration", SYN_INTEGER, ACC_READWRITE, &SshGlobalSettingsAdministrationOptions),
    Var("1.3.6.1.4.1.32473.12.6.1.3", "Max Authentication Fail Attempts", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.6.1.4", "Session Key Rekeying", SYN_INTEGER, ACC_READWRITE, &SshGlobalSettingsSessionKeyRekeyingOptions),
    Var("1.3.6.1.4.1.32473.12.6.1.5", "Max Session", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.6.1.6", "Connection Timeout", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.6.1.7", "Listened Port", SYN_INTEGER, ACC_READWRITE),
    {},
};
// The compiler evaluates this check, so a table that EndsAtItsNullRecord rejects stops the build
// instead of failing later when it is walked. Every table in this file is followed by the same
// check, and a table added here should get one too.
static_assert(EndsAtItsNullRecord(SshGlobalSettings));

// A one-row table whose only field is read-only, yet the row still carries an option list for its
// value.
constexpr DescriptorRecord SshDiffieHellmanAlgorithm[] = {
    Var("1.3.6.1.4.1.32473.12.6.3.4", "Key Expand Administration", SYN_INTEGER, ACC_READONLY, &SshDiffieHellmanAlgorithmKeyExpandAdministrationOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SshDiffieHellmanAlgorithm));

// Rows come from three subtrees: ciphers under 6.3.1, HMAC under 6.3.3 and public key under 6.3.5.
// The last four rows reappear with the same OIDs and the same option objects in SshHmacAlgorithm
// and SshPublicKeyAlgorithm, so a change to one of those OIDs has to be made in both places.
constexpr DescriptorRecord SshAlgorithmSettings[] = {
    Var("1.3.6.1.4.1.32473.12.6.3.1.1", "3DES state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettings3DesStateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.1.2", "Blowfish state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsBlowfishStateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.1.3", "AES128 state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsAes128StateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.1.4", "AES192 state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsAes192StateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.1.5", "AES256 state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsAes256StateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.1.6", "Arcfour state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsArcfourStateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.1.7", "Cast128 state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsCast128StateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.1.8", "Twofish128 state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsTwofish128StateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.1.9", "Twofish192 state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsTwofish192StateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.1.10", "Twofish256 state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsTwofish256StateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.3.1", "SHA state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsShaStateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.3.2", "MD5 state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsMd5StateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.5.1", "RSA state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsRsaStateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.5.2", "DSA state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsDsaStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SshAlgorithmSettings));

// The Name column is ACC_NOTACCESS, and as in SNMP such a column is not fetched on its own. The
// remaining three columns of the user row are writable.
constexpr DescriptorRecord SshUserControlTable[] = {
    Var("1.3.6.1.4.1.32473.12.6.4.1.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.6.4.1.1.2", "Authentication Mode", SYN_INTEGER, ACC_READWRITE, &SshUserControlTableAuthenticationModeOptions),
    Var("1.3.6.1.4.1.32473.12.6.4.1.1.3", "Host Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.6.4.1.1.4", "Host IP Address", SYN_IPADDRESS, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(SshUserControlTable));

// The 6.3.2 subtree lies between the cipher and HMAC ranges used by SshAlgorithmSettings. Its
// three switches each have their own option object.
constexpr DescriptorRecord SshAuthenticationMethodSettings[] = {
    Var("1.3.6.1.4.1.32473.12.6.3.2.1", "Password Authentication Administration", SYN_INTEGER, ACC_READWRITE, &SshAuthenticationMethodSettingsPasswordAuthenticationAdministrationOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.2.2", "Public Key Authentication Administration", SYN_INTEGER, ACC_READWRITE, &SshAuthenticationMethodSettingsPublicKeyAuthenticationAdministrationOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.2.3", "Host Key Authentication Administration", SYN_INTEGER, ACC_READWRITE, &SshAuthenticationMethodSettingsHostKeyAuthenticationAdministrationOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SshAuthenticationMethodSettings));

// Reuses the SHA and MD5 option objects of SshAlgorithmSettings under different labels, so both
// tables offer the same choices for these two OIDs.
constexpr DescriptorRecord SshHmacAlgorithm[] = {
    Var("1.3.6.1.4.1.32473.12.6.3.3.1", "HMAC-SHA1 Administration", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsShaStateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.3.2", "HMAC-MD5 Administration", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsMd5StateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SshHmacAlgorithm));

// The same two rows as the tail of SshAlgorithmSettings, including the same OIDs and option
// objects, under the same labels.
constexpr DescriptorRecord SshPublicKeyAlgorithm[] = {
    Var("1.3.6.1.4.1.32473.12.6.3.5.1", "RSA state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsRsaStateOptions),
    Var("1.3.6.1.4.1.32473.12.6.3.5.2", "DSA state", SYN_INTEGER, ACC_READWRITE, &SshAlgorithmSettingsDsaStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SshPublicKeyAlgorithm));

// Cipher Suites is a bit string and Cache Timeout a gauge, and neither carries an option list.
// Only Status Administration is labelled.
constexpr DescriptorRecord SslGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.7.1.1", "Status Administration", SYN_INTEGER, ACC_READWRITE, &SslGlobalSettingsStatusAdministrationOptions),
    Var("1.3.6.1.4.1.32473.12.7.1.2", "Cipher Suites", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.7.1.3", "Cache Timeout", SYN_GAUGE, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(SslGlobalSettings));

// The address and both paths are plain writable values. Only File Control and the read-only File
// Show Satus have lists.
constexpr DescriptorRecord SslCertificateFile[] = {
    Var("1.3.6.1.4.1.32473.12.7.2.1", "File IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.7.2.2", "File Path", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.7.2.3", "Key File Path", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.7.2.4", "File Control", SYN_INTEGER, ACC_READWRITE, &SslCertificateFileFileControlOptions),
    Var("1.3.6.1.4.1.32473.12.7.2.5", "File Show Satus", SYN_INTEGER, ACC_READONLY, &SslCertificateFileFileShowSatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SslCertificateFile));

constexpr DescriptorRecord AacGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.5.1.1", "Global State", SYN_INTEGER, ACC_READWRITE, &AacGlobalSettingsGlobalStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(AacGlobalSettings));

// Combines four read-only limits from 5.2 with two writable settings from 5.8. The bounds in
// "Response Timeout[0..255]" and "Attempt[1..255]" exist only in the label text, since no range
// argument is passed to Var here.
constexpr DescriptorRecord AacInformation[] = {
    Var("1.3.6.1.4.1.32473.12.5.2.1", "Max Method List", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.5.2.2", "Max Enable Method List", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.5.2.3", "Max ServerGroup", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.5.2.4", "Max Server", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.5.8.1", "Response Timeout[0..255]", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.8.2", "Attempt[1..255]", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(AacInformation));

// Four method slots, each a type followed by a server-group string at the next OID. Slot n's type
// is column 2n and its group column 2n+1, so slot 3 uses columns 6 and 7. Row Status closes the
// row at column 10.
constexpr DescriptorRecord LoginMethodListTable[] = {
    Var("1.3.6.1.4.1.32473.12.5.3.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.5.3.1.2", "Method1 Type", SYN_INTEGER, ACC_READWRITE, &LoginMethodListTableMethod1TypeOptions),
    Var("1.3.6.1.4.1.32473.12.5.3.1.3", "Method1 Server Group", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.3.1.4", "Method2 Type", SYN_INTEGER, ACC_READWRITE, &LoginMethodListTableMethod2TypeOptions),
    Var("1.3.6.1.4.1.32473.12.5.3.1.5", "Method2 Server Group", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.3.1.6", "Method3 Type", SYN_INTEGER, ACC_READWRITE, &LoginMethodListTableMethod3TypeOptions),
    Var("1.3.6.1.4.1.32473.12.5.3.1.7", "Method3 Server Group", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.3.1.8", "Method4 Type", SYN_INTEGER, ACC_READWRITE, &LoginMethodListTableMethod4TypeOptions),
    Var("1.3.6.1.4.1.32473.12.5.3.1.9", "Method4 Server Group", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.3.1.10", "Row Status", SYN_INTEGER, ACC_READWRITE, &LoginMethodListTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(LoginMethodListTable));

// Rows alternate between the 5.7.1 and 5.7.2 subtrees, pairing each channel's two entries: console
// uses .1 in both, telnet .2, SSH .3 and HTTP .4. The table's order is therefore not OID order.
constexpr DescriptorRecord AacLoginInformation[] = {
    Var("1.3.6.1.4.1.32473.12.5.7.1.1", "Console Login Method", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.7.2.1", "Console Enable Method", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.7.1.2", "Telnet Login Method", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.7.2.2", "Telnet Enable Method", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.7.1.3", "SSH Login Method", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.7.2.3", "SSH Enable Method", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.7.1.4", "HTTP Login Method", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.7.2.4", "HTTP Enable Method", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(AacLoginInformation));

// Eight address/protocol pairs fill read-only columns 2..17, with the address in the even column
// and the protocol in the odd column after it; slot 8 is columns 16 and 17. Row Status at column
// 18 is the only writable column.
constexpr DescriptorRecord AacServerGroupTable[] = {
    Var("1.3.6.1.4.1.32473.12.5.9.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.5.9.1.2", "IP Address1", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.5.9.1.3", "Authentication Protocol1", SYN_INTEGER, ACC_READONLY, &AacServerGroupTableAuthenticationProtocol1Options),
    Var("1.3.6.1.4.1.32473.12.5.9.1.4", "IP Address2", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.5.9.1.5", "Authentication Protocol2", SYN_INTEGER, ACC_READONLY, &AacServerGroupTableAuthenticationProtocol2Options),
    Var("1.3.6.1.4.1.32473.12.5.9.1.6", "IP Address3", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.5.9.1.7", "Authentication Protocol3", SYN_INTEGER, ACC_READONLY, &AacServerGroupTableAuthenticationProtocol3Options),
    Var("1.3.6.1.4.1.32473.12.5.9.1.8", "IP Address4", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.5.9.1.9", "Authentication Protocol4", SYN_INTEGER, ACC_READONLY, &AacServerGroupTableAuthenticationProtocol4Options),
    Var("1.3.6.1.4.1.32473.12.5.9.1.10", "IP Address5", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.5.9.1.11", "Authentication Protocol5", SYN_INTEGER, ACC_READONLY, &AacServerGroupTableAuthenticationProtocol5Options),
    Var("1.3.6.1.4.1.32473.12.5.9.1.12", "IPAddress6", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.5.9.1.13", "AuthProtocol6", SYN_INTEGER, ACC_READONLY, &AacServerGroupTableAuthProtocol6Options),
    Var("1.3.6.1.4.1.32473.12.5.9.1.14", "IP Address7", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.5.9.1.15", "Authentication Protocol7", SYN_INTEGER, ACC_READONLY, &AacServerGroupTableAuthenticationProtocol7Options),
    Var("1.3.6.1.4.1.32473.12.5.9.1.16", "IP Address8", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.5.9.1.17", "Authentication Protocol8", SYN_INTEGER, ACC_READONLY, &AacServerGroupTableAuthenticationProtocol8Options),
    Var("1.3.6.1.4.1.32473.12.5.9.1.18", "Row Status", SYN_INTEGER, ACC_READWRITE, &AacServerGroupTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(AacServerGroupTable));

// Laid out like LoginMethodListTable, with slot n at columns 2n and 2n+1 and Row Status at 10.
// Each type uses the enable records, where 7 is local-enable.
constexpr DescriptorRecord EnableMethodListTable[] = {
    Var("1.3.6.1.4.1.32473.12.5.4.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.5.4.1.2", "Enable Method1 Type", SYN_INTEGER, ACC_READWRITE, &EnableMethodListTableEnableMethod1TypeOptions),
    Var("1.3.6.1.4.1.32473.12.5.4.1.3", "Enable Method1 Server Group", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.4.1.4", "Enable Method2 Type", SYN_INTEGER, ACC_READWRITE, &EnableMethodListTableEnableMethod2TypeOptions),
    Var("1.3.6.1.4.1.32473.12.5.4.1.5", "Enable Method2 Server Group", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.4.1.6", "Enable Method3Type", SYN_INTEGER, ACC_READWRITE, &EnableMethodListTableEnableMethod3TypeOptions),
    Var("1.3.6.1.4.1.32473.12.5.4.1.7", "Enable Method3 Server Group", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.4.1.8", "Enable Method4 Type", SYN_INTEGER, ACC_READWRITE, &EnableMethodListTableEnableMethod4TypeOptions),
    Var("1.3.6.1.4.1.32473.12.5.4.1.9", "Enable Method4 Server Group", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.4.1.10", "Row Status", SYN_INTEGER, ACC_READWRITE, &EnableMethodListTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(EnableMethodListTable));

// IP and Authentication Protocol are ACC_NOTACCESS. Port, key, timeout and retry count are
// writable per server, and Row Status is the last column.
constexpr DescriptorRecord AacServerInformationTable[] = {
    Var("1.3.6.1.4.1.32473.12.5.10.1.1", "IP", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.5.10.1.2", "Authentication Protocol", SYN_INTEGER, ACC_NOTACCESS, &AacServerInformationTableAuthenticationProtocolOptions),
    Var("1.3.6.1.4.1.32473.12.5.10.1.3", "Authentication Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.10.1.4", "Authentication Key", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.10.1.5", "Timeout", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.10.1.6", "Retry Count", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.5.10.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &AacServerInformationTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(AacServerInformationTable));

// Group name, address and protocol are all ACC_NOTACCESS, so Row State, with its add/delete list,
// is the only column that can be set.
constexpr DescriptorRecord AacServerControlTable[] = {
    Var("1.3.6.1.4.1.32473.12.5.12.1.1", " Group Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.5.12.1.2", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.5.12.1.3", "Authentication Protocol", SYN_INTEGER, ACC_NOTACCESS, &AacServerControlTableAuthenticationProtocolOptions),
    Var("1.3.6.1.4.1.32473.12.5.12.1.4", "Row State", SYN_INTEGER, ACC_READWRITE, &AacServerControlTableRowStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(AacServerControlTable));

constexpr DescriptorRecord CordonEngineGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.19.1.1", "Global State", SYN_INTEGER, ACC_READWRITE, &CordonEngineGlobalSettingsGlobalStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(CordonEngineGlobalSettings));

// Rising and Falling Threshold are plain integers. Mode and Alarm Administration State are
// writable lists, and Current Status is the read-only one.
constexpr DescriptorRecord CordonEngineThresholds[] = {
    Var("1.3.6.1.4.1.32473.12.19.2.1", "Rising Threshold", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.19.2.2", "Falling Threshold", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.19.2.3", "Mode", SYN_INTEGER, ACC_READWRITE, &CordonEngineThresholdsModeOptions),
    Var("1.3.6.1.4.1.32473.12.19.2.4", "Alarm Administration State", SYN_INTEGER, ACC_READWRITE, &CordonEngineThresholdsAlarmAdministrationStateOptions),
    Var("1.3.6.1.4.1.32473.12.19.2.5", "Current Status", SYN_INTEGER, ACC_READONLY, &CordonEngineThresholdsCurrentStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(CordonEngineThresholds));

// A single threshold integer with no option list.
constexpr DescriptorRecord ArpStormControl[] = {
    Var("1.3.6.1.4.1.32473.12.19.3.1", "Threshold", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(ArpStormControl));

// Column numbers under 23.1 skip 2, 3 and 6, and the table holds only the OIDs listed.
constexpr DescriptorRecord IpMacPortBindingGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.23.1.1", "Trap Log State", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingGlobalSettingsTrapLogStateOptions),
    Var("1.3.6.1.4.1.32473.12.23.1.4", "DHCP Snooping State", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingGlobalSettingsDhcpSnoopingStateOptions),
    Var("1.3.6.1.4.1.32473.12.23.1.5", "DHCP Snooping Entry Clear All State", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingGlobalSettingsDhcpSnoopingEntryClearAllStateOptions),
    Var("1.3.6.1.4.1.32473.12.23.1.7", "IPv6 DHCP Snooping State", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingGlobalSettingsIpv6DhcpSnoopingStateOptions),
    Var("1.3.6.1.4.1.32473.12.23.1.8", "ND Snooping State", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingGlobalSettingsNdSnoopingStateOptions),
    Var("1.3.6.1.4.1.32473.12.23.1.9", "IPv6 DHCP Snooping Clear All Entries", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingGlobalSettingsIpv6DhcpSnoopingClearAllEntriesOptions),
    Var("1.3.6.1.4.1.32473.12.23.1.10", "ND Snooping Clear All Entries", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingGlobalSettingsNdSnoopingClearAllEntriesOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpMacPortBindingGlobalSettings));

// Index is ACC_NOTACCESS. Columns 12 and 13 have no row here, so the table jumps from IPv6 State
// at 11 to the two clear actions at 14 and 15.
constexpr DescriptorRecord IpMacPortBindingPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.23.3.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.23.3.2.1.2", "State", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingPortTableStateOptions),
    Var("1.3.6.1.4.1.32473.12.23.3.2.1.3", "Zero IP State", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingPortTableZeroIpStateOptions),
    Var("1.3.6.1.4.1.32473.12.23.3.2.1.4", "Forward DHCP Packet", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingPortTableForwardDhcpPacketOptions),
    Var("1.3.6.1.4.1.32473.12.23.3.2.1.5", "DHCP Snooping Max Entry", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.23.3.2.1.6", "DHCP Snooping Entry Clear Action", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingPortTableDhcpSnoopingEntryClearActionOptions),
    Var("1.3.6.1.4.1.32473.12.23.3.2.1.7", "Mode", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingPortTableModeOptions),
    Var("1.3.6.1.4.1.32473.12.23.3.2.1.8", "Port Stop Learning Threshold", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.23.3.2.1.9", "Port Recover Learning", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingPortTablePortRecoverLearningOptions),
    Var("1.3.6.1.4.1.32473.12.23.3.2.1.10", "Learning State", SYN_INTEGER, ACC_READONLY, &IpMacPortBindingPortTableLearningStateOptions),
    Var("1.3.6.1.4.1.32473.12.23.3.2.1.11", "IPv6 State", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingPortTableIpv6StateOptions),
    Var("1.3.6.1.4.1.32473.12.23.3.2.1.14", "IPv6 DHCP Snooping Clear Entry", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingPortTableIpv6DhcpSnoopingClearEntryOptions),
    Var("1.3.6.1.4.1.32473.12.23.3.2.1.15", "ND Snooping Clear Entry", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingPortTableNdSnoopingClearEntryOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpMacPortBindingPortTable));

// Ports (column 4) is listed before Status (column 3), so the rows are not in OID order. Mode and
// ACL Status are read-only and use the 3/4 mode labels and the inactive/active labels.
constexpr DescriptorRecord IpMacPortBindingTable[] = {
    Var("1.3.6.1.4.1.32473.12.23.4.1.1.1", "IP Index", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.23.4.1.1.2", "MAC Address", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.23.4.1.1.4", "Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.23.4.1.1.3", "Status", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingTableStatusOptions),
    Var("1.3.6.1.4.1.32473.12.23.4.1.1.6", "Mode", SYN_INTEGER, ACC_READONLY, &IpMacPortBindingTableModeOptions),
    Var("1.3.6.1.4.1.32473.12.23.4.1.1.7", "ACL Status", SYN_INTEGER, ACC_READONLY, &IpMacPortBindingTableAclStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpMacPortBindingTable));

// VLAN ID and MAC Address are both ACC_NOTACCESS. Type and Status are the only writable columns,
// and VLAN Name, Port and Time are read-only.
constexpr DescriptorRecord IpMacPortBindingBlockedTable[] = {
    Var("1.3.6.1.4.1.32473.12.23.4.2.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.23.4.2.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.23.4.2.1.3", "VLAN Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.23.4.2.1.4", "Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.23.4.2.1.5", "Type", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingBlockedTableTypeOptions),
    Var("1.3.6.1.4.1.32473.12.23.4.2.1.6", "Time", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.23.4.2.1.7", "Status", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingBlockedTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpMacPortBindingBlockedTable));

// Every column other than the ACC_NOTACCESS IP Index is read-only, including Status with its
// InactiveActiveRecords list.
constexpr DescriptorRecord IpMacPortBindingDhcpSnoopingTable[] = {
    Var("1.3.6.1.4.1.32473.12.23.4.3.1.1", "IP Index", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.23.4.3.1.2", "MAC", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.23.4.3.1.3", "Lease Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.23.4.3.1.4", "Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.23.4.3.1.5", "Status", SYN_INTEGER, ACC_READONLY, &IpMacPortBindingDhcpSnoopingTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpMacPortBindingDhcpSnoopingTable));

// This scalar at 23.3.1 sits beside the per-port table at 23.3.2 and uses a separate copy of that
// table's state records.
constexpr DescriptorRecord IpMacPortBindingAllPorts[] = {
    Var("1.3.6.1.4.1.32473.12.23.3.1", "All Port State", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingAllPortsAllPortStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpMacPortBindingAllPorts));

// The IPv6 counterpart of IpMacPortBindingTable. Its address column uses SYN_IPV6ADDRESS, and Row
// Status is the last column, whereas in the IPv4 table Status is column 3.
constexpr DescriptorRecord IpMacPortBindingIpv6Table[] = {
    Var("1.3.6.1.4.1.32473.12.23.4.4.1.1", "Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.23.4.4.1.2", "MAC Address", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.23.4.4.1.3", "Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.23.4.4.1.4", "Mode", SYN_INTEGER, ACC_READONLY, &IpMacPortBindingIpv6TableModeOptions),
    Var("1.3.6.1.4.1.32473.12.23.4.4.1.5", "ACL Status", SYN_INTEGER, ACC_READONLY, &IpMacPortBindingIpv6TableAclStatusOptions),
    Var("1.3.6.1.4.1.32473.12.23.4.4.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &IpMacPortBindingIpv6TableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpMacPortBindingIpv6Table));

// Ports is SYN_INTEGER here, while both binding tables give Ports as SYN_BITSTR.
constexpr DescriptorRecord IpMacPortBindingIpv6DhcpSnoopingTable[] = {
    Var("1.3.6.1.4.1.32473.12.23.4.5.1.1", "Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.23.4.5.1.2", "MAC Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.23.4.5.1.3", "Left Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.23.4.5.1.4", "Ports", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.23.4.5.1.5", "Status", SYN_INTEGER, ACC_READONLY, &IpMacPortBindingIpv6DhcpSnoopingTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpMacPortBindingIpv6DhcpSnoopingTable));

// Mirrors the IPv6 DHCP snooping table column for column under 23.4.6, with its own status object.
constexpr DescriptorRecord IpMacPortBindingNdSnoopingTable[] = {
    Var("1.3.6.1.4.1.32473.12.23.4.6.1.1", "Address", SYN_IPV6ADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.23.4.6.1.2", "MAC Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.23.4.6.1.3", "Left Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.23.4.6.1.4", "Ports", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.23.4.6.1.5", "Status", SYN_INTEGER, ACC_READONLY, &IpMacPortBindingNdSnoopingTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IpMacPortBindingNdSnoopingTable));

// Columns 14, 16 and 19 have no row. 39.1.19 is the base of JwacUpdateServerTable below, so that
// number is used by a table rather than a scalar.
constexpr DescriptorRecord JwacGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.39.1.1", "State", SYN_INTEGER, ACC_READWRITE, &JwacGlobalSettingsStateOptions),
    Var("1.3.6.1.4.1.32473.12.39.1.2", "Redirect State", SYN_INTEGER, ACC_READWRITE, &JwacGlobalSettingsRedirectStateOptions),
    Var("1.3.6.1.4.1.32473.12.39.1.3", "Forcible Logout State", SYN_INTEGER, ACC_READWRITE, &JwacGlobalSettingsForcibleLogoutStateOptions),
    Var("1.3.6.1.4.1.32473.12.39.1.4", "UDP Filtering State", SYN_INTEGER, ACC_READWRITE, &JwacGlobalSettingsUdpFilteringStateOptions),
    Var("1.3.6.1.4.1.32473.12.39.1.5", "Quarantine Server Monitor State", SYN_INTEGER, ACC_READWRITE, &JwacGlobalSettingsQuarantineServerMonitorStateOptions),
    Var("1.3.6.1.4.1.32473.12.39.1.6", "Quarantine Server Error Time Out", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.1.7", "Redirect Destination", SYN_INTEGER, ACC_READWRITE, &JwacGlobalSettingsRedirectDestinationOptions),
    Var("1.3.6.1.4.1.32473.12.39.1.8", "Redirect Delay Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.1.9", "Virtual IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.1.10", "Quarantine Server URL", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.1.11", "Switch HTTP Port Number", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.1.12", "Switch HTTP Protocol", SYN_INTEGER, ACC_READWRITE, &JwacGlobalSettingsSwitchHttpProtocolOptions),
    Var("1.3.6.1.4.1.32473.12.39.1.13", "RADIUS Protocol", SYN_INTEGER, ACC_READWRITE, &JwacGlobalSettingsRadiusProtocolOptions),
    Var("1.3.6.1.4.1.32473.12.39.1.15", "Authenticate Page", SYN_INTEGER, ACC_READWRITE, &JwacGlobalSettingsAuthenticatePageOptions),
    Var("1.3.6.1.4.1.32473.12.39.1.17", "RADIUS Authorization State", SYN_INTEGER, ACC_READWRITE, &JwacGlobalSettingsRadiusAuthorizationStateOptions),
    Var("1.3.6.1.4.1.32473.12.39.1.18", "Local Authorization State", SYN_INTEGER, ACC_READWRITE, &JwacGlobalSettingsLocalAuthorizationStateOptions),
    Var("1.3.6.1.4.1.32473.12.39.1.20", "Virtual IP URL", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(JwacGlobalSettings));

constexpr DescriptorRecord JwacUpdateServerTable[] = {
    Var("1.3.6.1.4.1.32473.12.39.1.19.1.1", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.39.1.19.1.2", "Mask", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.39.1.19.1.3", "Protocol", SYN_INTEGER, ACC_READONLY, &JwacUpdateServerTableProtocolOptions),
    Var("1.3.6.1.4.1.32473.12.39.1.19.1.4", "Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.39.1.19.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &JwacUpdateServerTableStatusOptions),
    Var("1.3.6.1.4.1.32473.12.39.1.19.1.6", "State", SYN_INTEGER, ACC_READONLY, &JwacUpdateServerTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(JwacUpdateServerTable));

// Per-port settings. Apart from the ACC_NOTACCESS Index, all six columns are writable.
constexpr DescriptorRecord JwacPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.39.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.39.3.1.1.2", "State", SYN_INTEGER, ACC_READWRITE, &JwacPortTableStateOptions),
    Var("1.3.6.1.4.1.32473.12.39.3.1.1.3", "Max Authentication Host", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.3.1.1.4", "Aging Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.3.1.1.5", "Idle Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.3.1.1.6", "Block Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.3.1.1.7", "Authentication Mode", SYN_INTEGER, ACC_READWRITE, &JwacPortTableAuthenticationModeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(JwacPortTable));

// Port, Authentication Status and MAC Address come first and are ACC_NOTACCESS. Status is the only
// writable column, and the rest are read-only.
constexpr DescriptorRecord JwacHostTable[] = {
    Var("1.3.6.1.4.1.32473.12.39.4.1.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.39.4.1.1.2", "Authentication Status", SYN_INTEGER, ACC_NOTACCESS, &JwacHostTableAuthenticationStatusOptions),
    Var("1.3.6.1.4.1.32473.12.39.4.1.1.3", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.39.4.1.1.4", "VLAN ID", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.39.4.1.1.5", "Remain Age Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.39.4.1.1.6", "Idle Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.39.4.1.1.7", "Block Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.39.4.1.1.8", "Status", SYN_INTEGER, ACC_READWRITE, &JwacHostTableStatusOptions),
    Var("1.3.6.1.4.1.32473.12.39.4.1.1.9", "Priority", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.39.4.1.1.10", "User", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.39.4.1.1.11", "IP Address", SYN_IPADDRESS, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(JwacHostTable));

// Page is ACC_NOTACCESS yet carries the japanese/english list. The ten string columns that follow
// are all writable.
constexpr DescriptorRecord JwacPageElementTable[] = {
    Var("1.3.6.1.4.1.32473.12.39.4.2.1.1", "Page", SYN_INTEGER, ACC_NOTACCESS, &JwacPageElementTablePageOptions),
    Var("1.3.6.1.4.1.32473.12.39.4.2.1.2", "Page Title", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.4.2.1.3", "Login Window Title", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.4.2.1.4", "User Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.4.2.1.5", "Password", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.4.2.1.6", "Logout Window Title", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.4.2.1.7", "Line One", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.4.2.1.8", "Line Two", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.4.2.1.9", "Line Three", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.4.2.1.10", "Line Four", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.4.2.1.11", "Line Five", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(JwacPageElementTable));

// Name Index is an ACC_NOTACCESS string. Password, VLAN ID and Status are writable, with Status
// using the shared row-status labels.
constexpr DescriptorRecord JwacUserTable[] = {
    Var("1.3.6.1.4.1.32473.12.39.4.3.1.1", "Name Index", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.39.4.3.1.2", "Password", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.4.3.1.3", "VLAN ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.39.4.3.1.4", "Status", SYN_INTEGER, ACC_READWRITE, &JwacUserTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(JwacUserTable));
