// 802.1X extensions, MAC-based access, RADIUS and compound authentication.
#include "mib/Oid_macauth.h"

#include "mib/CatalogueRecords.h"

namespace {

// The compound authentication option lists start here. Each array pairs integer values with labels
// and ends with a value-initialized {} record. Both modes here take the values 1 and 2.
const OptionListRecord CompoundAuthenticationPortTableAuthenticationModeRecords[] = {
    {1, "hostbased"}, {2, "portbased"}, {},
};
QvOptionList CompoundAuthenticationPortTableAuthenticationModeOptions(CompoundAuthenticationPortTableAuthenticationModeRecords, 1, false);

// The port methods run from 1 to 4, with 1 labelled none.
const OptionListRecord CompoundAuthenticationPortTablePortMethodRecords[] = {
    {1, "none"}, {2, "any"}, {3, "dot1xImp"}, {4, "impJwac"}, {},
};
QvOptionList CompoundAuthenticationPortTablePortMethodOptions(CompoundAuthenticationPortTablePortMethodRecords, 1, false);

// A single-field list built from the shared EnabledDisabledRecords. The same array backs several
// separate option lists below, one per column.
QvOptionList CompoundAuthenticationNetworkSettingsAttributesOptions(EnabledDisabledRecords, 1, false);
// The fail-over states take the values 1 to 3. The list is attached to the read-write Fail Over
// State scalar.
const OptionListRecord CompoundAuthenticationNetworkSettingsFailOverStateRecords[] = {
    {1, "block"}, {2, "local"}, {3, "permit"}, {},
};
QvOptionList CompoundAuthenticationNetworkSettingsFailOverStateOptions(CompoundAuthenticationNetworkSettingsFailOverStateRecords, 1, false);

// The guest VLAN row status uses CreateDestroyRecords. RadiusServerTable's Status, by contrast,
// uses RowStatusRecords.
QvOptionList CompoundAuthenticationGuestVlanTableRowStatusOptions(CreateDestroyRecords, 1, false);
// The three RADIUS accounting scalars each get their own list, all built from
// EnabledDisabledRecords with the same arguments.
QvOptionList RadiusAccountingSettingsShellStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList RadiusAccountingSettingsSystemStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList RadiusAccountingSettingsNetworkStateOptions(EnabledDisabledRecords, 1, false);
// Only the values 2 and 4 are labelled. A read of 1 or 3 from User Authentication Protocol finds
// no label in this list.
const OptionListRecord AuthenticationModeSettingsUserAuthenticationProtocolRecords[] = {
    {2, "authProtocolLocal"}, {4, "authProtocolRadiusEap"}, {},
};
QvOptionList AuthenticationModeSettingsUserAuthenticationProtocolOptions(AuthenticationModeSettingsUserAuthenticationProtocolRecords, 1, false);

// This list applies to the device-wide authentication mode: 1 is portBase and 2 is macBase.
const OptionListRecord AuthenticationModeSettingsDeviceAuthenticationModeRecords[] = {
    {1, "portBase"}, {2, "macBase"}, {},
};
QvOptionList AuthenticationModeSettingsDeviceAuthenticationModeOptions(AuthenticationModeSettingsDeviceAuthenticationModeRecords, 1, false);

QvOptionList AuthenticationModeSettingsAuthorizationStateOptions(EnabledDisabledRecords, 1, false);
// The three server slots take the values 1 to 3. The list is attached to RadiusServerTable's
// ACC_NOTACCESS Index column, so it labels index values rather than a readable field.
const OptionListRecord RadiusServerTableIndexRecords[] = {
    {1, "swRadiusServerIndex-first"}, {2, "swRadiusServerIndex-second"},
    {3, "swRadiusServerIndex-third"}, {},
};
QvOptionList RadiusServerTableIndexOptions(RadiusServerTableIndexRecords, 1, false);

QvOptionList RadiusServerTableStatusOptions(RowStatusRecords, 1, false);
// The address types are 0, 1, 2 and 16, with the gap from 3 to 15 unlabelled.
const OptionListRecord RadiusServerTableAddressTypeRecords[] = {
    {0, "unknown"}, {1, "IPv4"}, {2, "IPv6"}, {16, "dns"}, {},
};
QvOptionList RadiusServerTableAddressTypeOptions(RadiusServerTableAddressTypeRecords, 1, false);

// Both the MAC-based state table and the PAE authenticator state table build their PAE and backend
// state lists from the shared PaeStateRecords and BackendStateRecords arrays.
QvOptionList MbaStateTablePaeStateOptions(PaeStateRecords, 1, false);
QvOptionList MbaStateTableBackendStateOptions(BackendStateRecords, 1, false);
// Port status takes two values, 1 authorized and 2 unauthorized. This differs from
// PaeAuthenticatorStateTableControlledStatusRecords, where 1 is authenticating.
const OptionListRecord MbaStateTableControlLedPortStatusRecords[] = {
    {1, "authorized"}, {2, "unauthorized"}, {},
};
QvOptionList MbaStateTableControlLedPortStatusOptions(MbaStateTableControlLedPortStatusRecords, 1, false);

// Authentication method takes the values 1 and 2 and belongs to the read-only Authentic Method
// column of the session table.
const OptionListRecord MbaSessionInformationTableAuthenticMethodRecords[] = {
    {1, "remoteAuthServer"}, {2, "localAuthServer"}, {},
};
QvOptionList MbaSessionInformationTableAuthenticMethodOptions(MbaSessionInformationTableAuthenticMethodRecords, 1, false);

// Termination causes 1 to 7 are contiguous, then the list jumps to 999. A value from 8 to 998
// therefore has no label.
const OptionListRecord MbaSessionInformationTableTerminateCauseRecords[] = {
    {1, "supplicantLogoff"}, {2, "portFailure"}, {3, "supplicantRestart"}, {4, "reauthFailed"},
    {5, "authControlForceUnauth"}, {6, "portReInit"}, {7, "portAdminDisabled"},
    {999, "notTerminatedYet"}, {},
};
QvOptionList MbaSessionInformationTableTerminateCauseOptions(MbaSessionInformationTableTerminateCauseRecords, 1, false);

// This list is local to the MBA state scalar, with 1 as disabled and 2 as enabled. It is built
// from its own array rather than the shared EnabledDisabledRecords.
const OptionListRecord MbaGlobalSettingsStateRecords[] = {
    {1, "disabled"}, {2, "enabled"}, {},
};
QvOptionList MbaGlobalSettingsStateOptions(MbaGlobalSettingsStateRecords, 1, false);

// The authentication method for MBA takes two values, 1 local and 2 radius.
const OptionListRecord MbaGlobalSettingsMethodRecords[] = {
    {1, "local"}, {2, "radius"}, {},
};
QvOptionList MbaGlobalSettingsMethodOptions(MbaGlobalSettingsMethodRecords, 1, false);

// The three action-style columns (Clear All, Clear MAC and Clear Port) each use a list built from
// OtherStartRecords. Delete State uses NoneStartRecords instead.
QvOptionList MbaGlobalSettingsClearAllActionOptions(OtherStartRecords, 1, false);
QvOptionList MbaGuestVlanDeleteDeleteStateOptions(NoneStartRecords, 1, false);
// Authentication status takes the values 1 to 5 and is read-only in
// MbaAuthenticationInformationTable.
const OptionListRecord MbaAuthenticationInformationTableStatusRecords[] = {
    {1, "unconnected"}, {2, "connecting"}, {3, "authenticating"}, {4, "authenticated"},
    {5, "failure"}, {},
};
QvOptionList MbaAuthenticationInformationTableStatusOptions(MbaAuthenticationInformationTableStatusRecords, 1, false);

QvOptionList MbaAuthenticationInformationTableClearMacActionOptions(OtherStartRecords, 1, false);
QvOptionList MbaPortTablePortStateOptions(EnabledDisabledRecords, 1, false);
const OptionListRecord MbaPortTablePortModeRecords[] = {
    {1, "port_based"}, {2, "host_based"}, {},
};
QvOptionList MbaPortTablePortModeOptions(MbaPortTablePortModeRecords, 1, false);

QvOptionList MbaPortTableClearPortActionOptions(OtherStartRecords, 1, false);
// The database table's Status column uses CreateDestroyRecords, like the compound guest VLAN row
// status.
QvOptionList MbaDatabaseTableStatusOptions(CreateDestroyRecords, 1, false);
QvOptionList MbaInformationRadiusAuthorizationOptions(EnabledDisabledRecords, 1, false);
QvOptionList MbaInformationLocalAuthorizationOptions(EnabledDisabledRecords, 1, false);
// The scalar and per-port Forward EAPOL PDU columns each get their own EnabledDisabledRecords
// list.
QvOptionList PaeAuthenticatorSettingsForwardEapolPduOptions(EnabledDisabledRecords, 1, false);
QvOptionList PaeAuthenticatorConfigurationTableForwardEapolPduOptions(EnabledDisabledRecords, 1, false);
// Controlled status takes the values 1 to 3 and belongs to the read-only Controlled Status column
// of PaeAuthenticatorStateTable.
const OptionListRecord PaeAuthenticatorStateTableControlledStatusRecords[] = {
    {1, "authenticating"}, {2, "authorized"}, {3, "unauthorized"}, {},
};
QvOptionList PaeAuthenticatorStateTableControlledStatusOptions(PaeAuthenticatorStateTableControlledStatusRecords, 1, false);

QvOptionList PaeAuthenticatorStateTablePaeStateOptions(PaeStateRecords, 1, false);
QvOptionList PaeAuthenticatorStateTableBackendAuthenticationStateOptions(BackendStateRecords, 1, false);
// The values 1 to 3 back a read-write column on which a write of 2 or 3 selects initialize or
// reauthenticate.
const OptionListRecord MacBasedPaePortSettingsInitializeOrReauthStatusRecords[] = {
    {1, "other"}, {2, "initialize"}, {3, "reauthenticate"}, {},
};
QvOptionList MacBasedPaePortSettingsInitializeOrReauthStatusOptions(MacBasedPaePortSettingsInitializeOrReauthStatusRecords, 1, false);

// Capabilities takes two values, 1 none and 2 authenticator, for the per-port MAC-based
// authentication column.
const OptionListRecord MacBasedAuthenticationPortSettingsCapabilitiesRecords[] = {
    {1, "none"}, {2, "authenticator"}, {},
};
QvOptionList MacBasedAuthenticationPortSettingsCapabilitiesOptions(MacBasedAuthenticationPortSettingsCapabilitiesRecords, 1, false);

}  // namespace

// All the columns in this file sit under the 1.3.6.1.4.1.32473.12 prefix. The compound
// authentication port rows have a single ACC_NOTACCESS Index with a full OID, followed by three
// read-write columns. Authentication VLANs is SYN_DISPLAYSTR.
constexpr DescriptorRecord CompoundAuthenticationPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.11.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.3.11.1.1.2", "Authentication Mode", SYN_INTEGER, ACC_READWRITE, &CompoundAuthenticationPortTableAuthenticationModeOptions),
    Var("1.3.6.1.4.1.32473.12.3.11.1.1.3", "Port Method", SYN_INTEGER, ACC_READWRITE, &CompoundAuthenticationPortTablePortMethodOptions),
    Var("1.3.6.1.4.1.32473.12.3.11.1.1.4", "Authentication VLANs", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
// If EndsAtItsNullRecord returns false for the table, static_assert stops the build, so dropping
// the closing {} record is a compile error.
static_assert(EndsAtItsNullRecord(CompoundAuthenticationPortTable));

// These are two scalars at .11.3 and .11.4 with no index column. The compound authentication
// tables occupy .11.1 and .11.2 on the same branch.
constexpr DescriptorRecord CompoundAuthenticationNetworkSettings[] = {
    Var("1.3.6.1.4.1.32473.12.3.11.3", "Attributes", SYN_INTEGER, ACC_READWRITE, &CompoundAuthenticationNetworkSettingsAttributesOptions),
    Var("1.3.6.1.4.1.32473.12.3.11.4", "Fail Over State", SYN_INTEGER, ACC_READWRITE, &CompoundAuthenticationNetworkSettingsFailOverStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(CompoundAuthenticationNetworkSettings));

// VLAN Ports is SYN_BITSTR. Row Status takes its labels from CreateDestroyRecords.
constexpr DescriptorRecord CompoundAuthenticationGuestVlanTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.11.2.1.1", "VLAN ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.3.11.2.1.2", "VLAN Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.3.11.2.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &CompoundAuthenticationGuestVlanTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(CompoundAuthenticationGuestVlanTable));

// There are three read-write scalars, one per accounting area, each tied to its own
// enabled/disabled list.
constexpr DescriptorRecord RadiusAccountingSettings[] = {
    Var("1.3.6.1.4.1.32473.12.55.1.1", "Shell State", SYN_INTEGER, ACC_READWRITE, &RadiusAccountingSettingsShellStateOptions),
    Var("1.3.6.1.4.1.32473.12.55.1.2", "System State", SYN_INTEGER, ACC_READWRITE, &RadiusAccountingSettingsSystemStateOptions),
    Var("1.3.6.1.4.1.32473.12.55.1.3", "Network State", SYN_INTEGER, ACC_READWRITE, &RadiusAccountingSettingsNetworkStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(RadiusAccountingSettings));

// These are three read-write scalars at .3.1.1 to .3.1.3. User Authentication Protocol accepts
// only the two labelled values 2 and 4 from its list.
constexpr DescriptorRecord AuthenticationModeSettings[] = {
    Var("1.3.6.1.4.1.32473.12.3.1.1", "User Authentication Protocol", SYN_INTEGER, ACC_READWRITE, &AuthenticationModeSettingsUserAuthenticationProtocolOptions),
    Var("1.3.6.1.4.1.32473.12.3.1.2", "Device Authentication Mode", SYN_INTEGER, ACC_READWRITE, &AuthenticationModeSettingsDeviceAuthenticationModeOptions),
    Var("1.3.6.1.4.1.32473.12.3.1.3", "Authorization State", SYN_INTEGER, ACC_READWRITE, &AuthenticationModeSettingsAuthorizationStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(AuthenticationModeSettings));

// Every column except the Index is ACC_READONLY, including Key. The server address appears twice:
// as SYN_IPADDRESS at .1.2, and as Address Type plus an octet-string Address at .1.9 and .1.10.
// The label at .1.10 ends with a trailing space.
constexpr DescriptorRecord RadiusServerTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS, &RadiusServerTableIndexOptions),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.2", "IP Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.3", "Key", SYN_OCTETSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.4", "Accounting Port Number", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.5", "Port Number", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.6", "Status", SYN_INTEGER, ACC_READONLY, &RadiusServerTableStatusOptions),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.7", "Time out", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.8", "Retransmit", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.9", "Address Type", SYN_INTEGER, ACC_READONLY, &RadiusServerTableAddressTypeOptions),
    Var("1.3.6.1.4.1.32473.12.3.2.4.1.10", "Address ", SYN_OCTETSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(RadiusServerTable));

// This table has no ACC_NOTACCESS column: the MAC address and port number at .1.1 and .1.2 are
// read-only fields. The label at .1.4 contains two spaces.
constexpr DescriptorRecord MbaStateTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.6.1.1.1", "PAE MAC Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.1.1.2", "PAE Port Number", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.1.1.3", "PAE State", SYN_INTEGER, ACC_READONLY, &MbaStateTablePaeStateOptions),
    Var("1.3.6.1.4.1.32473.12.3.6.1.1.4", "Backend  State", SYN_INTEGER, ACC_READONLY, &MbaStateTableBackendStateOptions),
    Var("1.3.6.1.4.1.32473.12.3.6.1.1.5", "Control Led Port Status", SYN_INTEGER, ACC_READONLY, &MbaStateTableControlLedPortStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MbaStateTable));

// MAC Address and Port Number are both ACC_NOTACCESS indexes ahead of twelve read-only columns.
// Eleven of those are SYN_COUNTER; LastEapol Frame Version is SYN_GAUGE and LastEapol Frame Source
// is SYN_MACADDRESS.
constexpr DescriptorRecord MbaMacStatisticsTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.1", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.2", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.3", "Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.4", "Frames TX", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.5", "Start Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.6", "Logoff Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.7", "Response ID Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.8", "Response Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.9", "Request ID Frames TX", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.10", "Request Frames TX", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.11", "Invalid Eapol Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.12", "Eap Length Error Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.13", "LastEapol Frame Version", SYN_GAUGE, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.2.1.14", "LastEapol Frame Source", SYN_MACADDRESS, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(MbaMacStatisticsTable));

// The index pair is the same as in the statistics table. Columns .3 to .20 are all read-only
// SYN_COUNTER.
constexpr DescriptorRecord MbaDiagnosticsTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.1", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.2", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.3", "Enters Connecting", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.4", "Eap Logoffs While Connecting", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.5", "Enters Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.6", "Success While Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.7", "Timeouts While Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.8", "Fail While Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.9", "Reauths While Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.10", "Eap Starts While Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.11", "Eap Logoff While Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.12", "Reauths While Authenticated", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.13", "Eap Starts While Authenticated", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.14", "Eap Logoff While Authenticated", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.15", "Backend Responses", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.16", "Backend Access Challenges", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.17", "Backend Other Requests To Supplicant", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.18", "Backend NonNakResponses From Supplicant", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.19", "Backend Authentication Successes", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.3.1.20", "Backend Authentication Fails", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(MbaDiagnosticsTable));

// The octet totals use SYN_COUNTER64, while the frame totals use 32-bit SYN_COUNTER. Time is
// SYN_TIMETICKS, and Terminate Cause uses the list with 999 as notTerminatedYet.
constexpr DescriptorRecord MbaSessionInformationTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.1", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.2", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.3", "Octets RX", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.4", "Octets TX", SYN_COUNTER64, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.5", "Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.6", "Frames TX", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.7", "ID", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.8", "Authentic Method", SYN_INTEGER, ACC_READONLY, &MbaSessionInformationTableAuthenticMethodOptions),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.9", "Time", SYN_TIMETICKS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.10", "Terminate Cause", SYN_INTEGER, ACC_READONLY, &MbaSessionInformationTableTerminateCauseOptions),
    Var("1.3.6.1.4.1.32473.12.3.6.4.1.11", "User Name", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(MbaSessionInformationTable));

// The members are .35.1.1 to .35.1.3 and .35.1.8. Sub-identifiers 4, 5 and 7 appear in the guest
// VLAN tables below instead, and 9, 11 and 12 in MbaInformation.
constexpr DescriptorRecord MbaGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.35.1.1", "State", SYN_INTEGER, ACC_READWRITE, &MbaGlobalSettingsStateOptions),
    Var("1.3.6.1.4.1.32473.12.35.1.2", "Method", SYN_INTEGER, ACC_READWRITE, &MbaGlobalSettingsMethodOptions),
    Var("1.3.6.1.4.1.32473.12.35.1.3", "Password", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.35.1.8", "Clear All Action", SYN_INTEGER, ACC_READWRITE, &MbaGlobalSettingsClearAllActionOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MbaGlobalSettings));

// VLAN Name at .35.1.4 also appears, with the same OID and label, in MbaGuestVlanName. Member
// Ports is SYN_BITSTR.
constexpr DescriptorRecord MbaGuestVlanSettings[] = {
    Var("1.3.6.1.4.1.32473.12.35.1.4", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.35.1.5", "Member Ports", SYN_BITSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(MbaGuestVlanSettings));

// This is a single read-write scalar whose labels come from NoneStartRecords.
constexpr DescriptorRecord MbaGuestVlanDelete[] = {
    Var("1.3.6.1.4.1.32473.12.35.1.7", "Delete State", SYN_INTEGER, ACC_READWRITE, &MbaGuestVlanDeleteDeleteStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MbaGuestVlanDelete));

// This table holds only the VLAN Name scalar, with the same OID as the first column of
// MbaGuestVlanSettings.
constexpr DescriptorRecord MbaGuestVlanName[] = {
    Var("1.3.6.1.4.1.32473.12.35.1.4", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(MbaGuestVlanName));

// This table has two ACC_NOTACCESS indexes, a port Index and a MAC Index. Clear MAC Action is the
// only read-write column; Status, Assign VLAN Name, Priority and the two times are read-only.
constexpr DescriptorRecord MbaAuthenticationInformationTable[] = {
    Var("1.3.6.1.4.1.32473.12.35.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.35.2.1.1.2", "MAC Index", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.35.2.1.1.3", "Status", SYN_INTEGER, ACC_READONLY, &MbaAuthenticationInformationTableStatusOptions),
    Var("1.3.6.1.4.1.32473.12.35.2.1.1.4", "Assign VLAN Name", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.35.2.1.1.5", "Clear MAC Action", SYN_INTEGER, ACC_READWRITE, &MbaAuthenticationInformationTableClearMacActionOptions),
    Var("1.3.6.1.4.1.32473.12.35.2.1.1.6", "Priority", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.35.2.1.1.7", "Aging Time", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.35.2.1.1.8", "Hold Time", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(MbaAuthenticationInformationTable));

// The rows have a single ACC_NOTACCESS index. The aging time, hold time and max user columns are
// plain read-write integers without option lists.
constexpr DescriptorRecord MbaPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.35.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.35.3.1.1.2", "Port State", SYN_INTEGER, ACC_READWRITE, &MbaPortTablePortStateOptions),
    Var("1.3.6.1.4.1.32473.12.35.3.1.1.3", "Port Mode", SYN_INTEGER, ACC_READWRITE, &MbaPortTablePortModeOptions),
    Var("1.3.6.1.4.1.32473.12.35.3.1.1.4", "Port Aging Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.35.3.1.1.5", "Port Hold Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.35.3.1.1.6", "Clear Port Action", SYN_INTEGER, ACC_READWRITE, &MbaPortTableClearPortActionOptions),
    Var("1.3.6.1.4.1.32473.12.35.3.1.1.7", "Port Max User", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(MbaPortTable));

// Only sub-identifiers 1, 5 and 3 appear, listed in that order and not by ascending
// sub-identifier. Status uses CreateDestroyRecords.
constexpr DescriptorRecord MbaDatabaseTable[] = {
    Var("1.3.6.1.4.1.32473.12.35.4.1.1.1", "MAC Index", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.35.4.1.1.5", "VLAN ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.35.4.1.1.3", "Status", SYN_INTEGER, ACC_READWRITE, &MbaDatabaseTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MbaDatabaseTable));

// These are three scalars at .35.1.9, .11 and .12. The two authorization columns each take an
// enabled/disabled list.
constexpr DescriptorRecord MbaInformation[] = {
    Var("1.3.6.1.4.1.32473.12.35.1.9", "Max User", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.35.1.11", "RADIUS Authorization", SYN_INTEGER, ACC_READWRITE, &MbaInformationRadiusAuthorizationOptions),
    Var("1.3.6.1.4.1.32473.12.35.1.12", "Local Authorization", SYN_INTEGER, ACC_READWRITE, &MbaInformationLocalAuthorizationOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MbaInformation));

// This table has two read-write scalars, with Port Number typed SYN_GAUGE and MAC Address typed
// SYN_MACADDRESS. It has no index column.
constexpr DescriptorRecord RadiusCommand[] = {
    Var("1.3.6.1.4.1.32473.12.3.7.1", "Port Number", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.3.7.2", "MAC Address", SYN_MACADDRESS, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(RadiusCommand));

// Both columns are scalars at .3.10.1 and .3.10.2. The per-port table that follows repeats the
// same two labels at .3.10.3.1.1 and .2.
constexpr DescriptorRecord PaeAuthenticatorSettings[] = {
    Var("1.3.6.1.4.1.32473.12.3.10.1", "Forward EAPOL PDU", SYN_INTEGER, ACC_READWRITE, &PaeAuthenticatorSettingsForwardEapolPduOptions),
    Var("1.3.6.1.4.1.32473.12.3.10.2", "Max User", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(PaeAuthenticatorSettings));

// The per-port index uses " " as its oid, while the two read-write columns carry full OIDs under
// .3.10.3.1.
constexpr DescriptorRecord PaeAuthenticatorConfigurationTable[] = {
    Var(" ", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.3.10.3.1.1", "Forward EAPOL PDU", SYN_INTEGER, ACC_READWRITE, &PaeAuthenticatorConfigurationTableForwardEapolPduOptions),
    Var("1.3.6.1.4.1.32473.12.3.10.3.1.2", "Max User", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(PaeAuthenticatorConfigurationTable));

// Port Number and MAC Address are ACC_NOTACCESS indexes with full OIDs. The five readable columns
// include plain integers for the assigned VLAN ID and priority, with no option lists.
constexpr DescriptorRecord PaeAuthenticatorStateTable[] = {
    Var("1.3.6.1.4.1.32473.12.3.10.4.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.3.10.4.1.2", "MAC Address", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.3.10.4.1.3", "Controlled Status", SYN_INTEGER, ACC_READONLY, &PaeAuthenticatorStateTableControlledStatusOptions),
    Var("1.3.6.1.4.1.32473.12.3.10.4.1.4", "Assign VLAN ID", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.10.4.1.5", "Assign Priority", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.3.10.4.1.6", "PAE State", SYN_INTEGER, ACC_READONLY, &PaeAuthenticatorStateTablePaeStateOptions),
    Var("1.3.6.1.4.1.32473.12.3.10.4.1.7", "Backend Authentication State", SYN_INTEGER, ACC_READONLY, &PaeAuthenticatorStateTableBackendAuthenticationStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PaeAuthenticatorStateTable));

constexpr DescriptorRecord MacBasedPaePortSettings[] = {
    Var("1.3.6.1.4.1.32473.12.3.9.1.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.3.9.1.1.2", "MAC Address", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.3.9.1.1.3", "Initialize Or Reauth Status", SYN_INTEGER, ACC_READWRITE, &MacBasedPaePortSettingsInitializeOrReauthStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(MacBasedPaePortSettings));

// This table has one ACC_NOTACCESS port index and a single read-write Capabilities column labelled
// none or authenticator.
constexpr DescriptorRecord MacBasedAuthenticationPortSettings[] = {
    Var("1.3.6.1.4.1.32473.12.3.8.1.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.3.8.1.1.2", "Capabilities", SYN_INTEGER, ACC_READWRITE, &MacBasedAuthenticationPortSettingsCapabilitiesOptions),
    {},
};
// This is the final table check in the file, and the same {} terminator rule applies to it as to
// every table above.
static_assert(EndsAtItsNullRecord(MacBasedAuthenticationPortSettings));
