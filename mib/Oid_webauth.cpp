// Web authentication.
#include "mib/Oid_webauth.h"

#include "mib/CatalogueRecords.h"

namespace {

// The lists in this namespace are file-local, and they sit at namespace scope so the constexpr
// tables below can hold their addresses. Administration State uses DisabledEnabledRecords, so
// agent value 2 reads disabled and 3 reads enabled, not the 1/2 numbering of
// EnabledDisabledRecords.
QvOptionList WebAuthenticationGlobalSettingsAdministrationStateOptions(DisabledEnabledRecords, 1, false);
// These records are used only by this file, and like the shared ones they end with an empty {}
// record. Method value 1 is local and 2 is radius.
const OptionListRecord WebAuthenticationGlobalSettingsMethodRecords[] = {
    {1, "local"}, {2, "radius"}, {},
};
QvOptionList WebAuthenticationGlobalSettingsMethodOptions(WebAuthenticationGlobalSettingsMethodRecords, 1, false);

const OptionListRecord WebAuthenticationGlobalSettingsSwitchHttpProtocolRecords[] = {
    {1, "http"}, {2, "https"}, {},
};
QvOptionList WebAuthenticationGlobalSettingsSwitchHttpProtocolOptions(WebAuthenticationGlobalSettingsSwitchHttpProtocolRecords, 1, false);

// The RADIUS and local authorization states use EnabledDisabledRecords (1 enabled, 2 disabled).
// Swapping in the administration state's 2/3 list would leave 1 without a name and would show 3,
// which these columns never use.
QvOptionList WebAuthenticationGlobalSettingsRadiusAuthorizationStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList WebAuthenticationGlobalSettingsLocalAuthorizationStateOptions(EnabledDisabledRecords, 1, false);
// OtherStartRecords gives 1 the name other and 2 the name start.
QvOptionList WebAuthenticationGlobalSettingsClearDefaultRedirectPathOptions(OtherStartRecords, 1, false);
QvOptionList WebAuthenticationPortTablePortStateOptions(DisabledEnabledRecords, 1, false);
// User Status offers only active (1), createAndGo (4) and destroy (6). These are the numbers
// RowStatusRecords uses for the same names, but the list leaves out 2, 3 and 5.
QvOptionList WebAuthenticationUserTableStatusOptions(CreateDestroyRecords, 1, false);
const OptionListRecord WebAuthenticationStateTableAuthenticationStatusRecords[] = {
    {1, "authenticated"}, {2, "authenticating"}, {3, "blocked"}, {},
};
QvOptionList WebAuthenticationStateTableAuthenticationStatusOptions(WebAuthenticationStateTableAuthenticationStatusRecords, 1, false);

// Delete Action maps 1 to active and 2 to delete. It is the only read-write column in the state
// table.
const OptionListRecord WebAuthenticationStateTableDeleteActionRecords[] = {
    {1, "active"}, {2, "delete"}, {},
};
QvOptionList WebAuthenticationStateTableDeleteActionOptions(WebAuthenticationStateTableDeleteActionRecords, 1, false);

}  // namespace

// Every setting here is read-write. Each integer column with a fixed set of values is paired with
// its option list, while the two virtual addresses use the separate syntaxes SYN_IPADDRESS and
// SYN_IPV6ADDRESS.
constexpr DescriptorRecord WebAuthenticationGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.27.1.1", "Administration State", SYN_INTEGER, ACC_READWRITE, &WebAuthenticationGlobalSettingsAdministrationStateOptions),
    Var("1.3.6.1.4.1.32473.12.27.1.2", "Method", SYN_INTEGER, ACC_READWRITE, &WebAuthenticationGlobalSettingsMethodOptions),
    Var("1.3.6.1.4.1.32473.12.27.1.5", "Default Redirect Path", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.27.1.7", "Virtual IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.27.1.8", "Switch HTTP Protocol", SYN_INTEGER, ACC_READWRITE, &WebAuthenticationGlobalSettingsSwitchHttpProtocolOptions),
    Var("1.3.6.1.4.1.32473.12.27.1.9", "Switch HTTP Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.27.1.11", "RADIUS Authorization State", SYN_INTEGER, ACC_READWRITE, &WebAuthenticationGlobalSettingsRadiusAuthorizationStateOptions),
    Var("1.3.6.1.4.1.32473.12.27.1.12", "Local Authorization State", SYN_INTEGER, ACC_READWRITE, &WebAuthenticationGlobalSettingsLocalAuthorizationStateOptions),
    Var("1.3.6.1.4.1.32473.12.27.1.13", "Clear Default Redirect Path", SYN_INTEGER, ACC_READWRITE, &WebAuthenticationGlobalSettingsClearDefaultRedirectPathOptions),
    Var("1.3.6.1.4.1.32473.12.27.1.14", "Virtual IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(WebAuthenticationGlobalSettings));

// Index is the not-accessible key. Port State shares the 2/3 DisabledEnabledRecords numbering with
// Administration State, and the three timer columns are plain integers with no list.
constexpr DescriptorRecord WebAuthenticationPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.27.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.27.3.1.1.2", "Port State", SYN_INTEGER, ACC_READWRITE, &WebAuthenticationPortTablePortStateOptions),
    Var("1.3.6.1.4.1.32473.12.27.3.1.1.6", "Aging Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.27.3.1.1.7", "Idle Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.27.3.1.1.8", "Block Time", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(WebAuthenticationPortTable));

// Name is the not-accessible key, and Password is stored as a display string. Status takes its
// values from the three-entry create/destroy list above.
constexpr DescriptorRecord WebAuthenticationUserTable[] = {
    Var("1.3.6.1.4.1.32473.12.27.3.2.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.27.3.2.1.2", "Password", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.27.3.2.1.5", "VLAN ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.27.3.2.1.4", "Status", SYN_INTEGER, ACC_READWRITE, &WebAuthenticationUserTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(WebAuthenticationUserTable));

// Rows are keyed by three not-accessible columns: Port, Original VLAN ID and MAC Address. Every
// other column is read-only except Delete Action.
constexpr DescriptorRecord WebAuthenticationStateTable[] = {
    Var("1.3.6.1.4.1.32473.12.27.2.2.1.1", "Port", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.27.2.2.1.2", "Original VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.27.2.2.1.3", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.27.2.2.1.5", "Authentication Status", SYN_INTEGER, ACC_READONLY, &WebAuthenticationStateTableAuthenticationStatusOptions),
    Var("1.3.6.1.4.1.32473.12.27.2.2.1.7", "Assign VLAN ID", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.27.2.2.1.8", "Assign Priority", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.27.2.2.1.12", "Remain Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.27.2.2.1.14", "Idle Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.27.2.2.1.25", "Delete Action", SYN_INTEGER, ACC_READWRITE, &WebAuthenticationStateTableDeleteActionOptions),
    {},
};
static_assert(EndsAtItsNullRecord(WebAuthenticationStateTable));
