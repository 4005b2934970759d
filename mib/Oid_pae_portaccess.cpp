// Port access control and authentication tables of Oid_pae (802.1X port access entity and guest
// VLAN).
#include "mib/Oid_pae.h"

#include "mib/CatalogueRecords.h"

namespace {

// Option lists for the port table's two writable TruthValue columns. Both wrap the shared
// TruthValueRecords from CatalogueRecords.h, so any change to that list reaches every column built
// on it, here and in other files.
QvOptionList Dot1xPortTableInitializeOptions(TruthValueRecords, 1, false);
QvOptionList Dot1xPortTableReauthenticateOptions(TruthValueRecords, 1, false);
// PAE State and Backend State take their labels from shared record lists, not local ones. Each
// Options object in this anonymous namespace has internal linkage and is referenced by address
// from the Var records below.
QvOptionList Dot1xPortConfigurationTablePaeStateOptions(PaeStateRecords, 1, false);
QvOptionList Dot1xPortConfigurationTableBackendStateOptions(BackendStateRecords, 1, false);
// Local value-to-label pairs for the admin direction column: 0 is "both" and 1 is "in". This list
// starts at 0, unlike the port status and port control lists, which start at 1. The trailing {}
// record closes the list, as in every records array in this file.
const OptionListRecord Dot1xPortConfigurationTableAdministrativeControlledDirectionsRecords[] = {
    {0, "both"}, {1, "in"}, {},
};
QvOptionList Dot1xPortConfigurationTableAdministrativeControlledDirectionsOptions(Dot1xPortConfigurationTableAdministrativeControlledDirectionsRecords, 1, false);

// Holds the same pairs as the administrative list but as a separate array. The read-only
// operational column can therefore have its labels edited without touching the writable column.
const OptionListRecord Dot1xPortConfigurationTableOperationalControlledDirectionsRecords[] = {
    {0, "both"}, {1, "in"}, {},
};
QvOptionList Dot1xPortConfigurationTableOperationalControlledDirectionsOptions(Dot1xPortConfigurationTableOperationalControlledDirectionsRecords, 1, false);

// Values start at 1: 1 is "authorized" and 2 is "unauthorized". There is no record for 0.
const OptionListRecord Dot1xPortConfigurationTablePortStatusRecords[] = {
    {1, "authorized"}, {2, "unauthorized"}, {},
};
QvOptionList Dot1xPortConfigurationTablePortStatusOptions(Dot1xPortConfigurationTablePortStatusRecords, 1, false);

// Three port control modes numbered 1 to 3, with "auto" in the middle at 2.
const OptionListRecord Dot1xPortConfigurationTablePortControlRecords[] = {
    {1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}, {},
};
QvOptionList Dot1xPortConfigurationTablePortControlOptions(Dot1xPortConfigurationTablePortControlRecords, 1, false);

// ReAuthenticate Enabled reuses TruthValueRecords, as Initialize and Reauthenticate do in the port
// table.
QvOptionList Dot1xPortConfigurationTableReAuthenticateEnabledOptions(TruthValueRecords, 1, false);
// Two session authentication methods: 1 is remote and 2 is local.
const OptionListRecord Dot1xPortSessionStatisticsTableAuthenticMethodRecords[] = {
    {1, "remoteAuthServer"}, {2, "localAuthServer"}, {},
};
QvOptionList Dot1xPortSessionStatisticsTableAuthenticMethodOptions(Dot1xPortSessionStatisticsTableAuthenticMethodRecords, 1, false);

// Values run 1 to 7 and then jump to 999 for "notTerminatedYet". A record's position is therefore
// not its value: the eighth record, at index 7, carries 999.
const OptionListRecord Dot1xPortSessionStatisticsTableTerminateCauseRecords[] = {
    {1, "supplicantLogoff"}, {2, "portFailure"}, {3, "supplicantRestart"}, {4, "reauthFailed"},
    {5, "authControlForceUnauth"}, {6, "portReInit"}, {7, "portAdminDisabled"},
    {999, "notTerminatedYet"}, {},
};
QvOptionList Dot1xPortSessionStatisticsTableTerminateCauseOptions(Dot1xPortSessionStatisticsTableTerminateCauseRecords, 1, false);

// The guest VLAN Delete State column takes its labels from the shared NoneStartRecords list.
QvOptionList GuestVlanDeleteDeleteStateOptions(NoneStartRecords, 1, false);

}  // namespace

// The first record is the Port Number column, marked ACC_NOTACCESS. The four tables after this one
// repeat this exact record and OID as their first entry. Initialize and Reauthenticate are the
// only writable columns here and the only ones with option lists.
constexpr DescriptorRecord Dot1xPortTable[] = {
    Var("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.1.1.1.2.1.2", "Protocol Version", SYN_GAUGE, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.1.2.1.3", "Capabilities", SYN_BITSTR, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.1.2.1.4", "Initialize", SYN_INTEGER, ACC_READWRITE, &Dot1xPortTableInitializeOptions),
    Var("1.0.8802.1.1.1.1.1.2.1.5", "Reauthenticate", SYN_INTEGER, ACC_READWRITE, &Dot1xPortTableReauthenticateOptions),
    {},
};
// static_assert is evaluated at compile time, so the table must be constexpr. The build stops if
// EndsAtItsNullRecord rejects the table, so new rows must go before the closing {} record.
static_assert(EndsAtItsNullRecord(Dot1xPortTable));

// The configuration columns live under 1.0.8802.1.1.1.1.2.1.1, but the first record keeps the port
// table's Port Number OID. The writable columns with option lists are Administrative Controlled
// Directions, Port Control and ReAuthenticate Enabled. The period, timeout and count columns are
// writable SYN_GAUGE values with no list.
constexpr DescriptorRecord Dot1xPortConfigurationTable[] = {
    Var("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.1.1.2.1.1.1", "PAE State", SYN_INTEGER, ACC_READONLY, &Dot1xPortConfigurationTablePaeStateOptions),
    Var("1.0.8802.1.1.1.1.2.1.1.2", "Backend State", SYN_INTEGER, ACC_READONLY, &Dot1xPortConfigurationTableBackendStateOptions),
    Var("1.0.8802.1.1.1.1.2.1.1.3", "Administrative Controlled Directions", SYN_INTEGER, ACC_READWRITE, &Dot1xPortConfigurationTableAdministrativeControlledDirectionsOptions),
    Var("1.0.8802.1.1.1.1.2.1.1.4", "Operational Controlled Directions", SYN_INTEGER, ACC_READONLY, &Dot1xPortConfigurationTableOperationalControlledDirectionsOptions),
    Var("1.0.8802.1.1.1.1.2.1.1.5", "Port Status", SYN_INTEGER, ACC_READONLY, &Dot1xPortConfigurationTablePortStatusOptions),
    Var("1.0.8802.1.1.1.1.2.1.1.6", "Port Control", SYN_INTEGER, ACC_READWRITE, &Dot1xPortConfigurationTablePortControlOptions),
    Var("1.0.8802.1.1.1.1.2.1.1.7", "Quiet Period", SYN_GAUGE, ACC_READWRITE),
    Var("1.0.8802.1.1.1.1.2.1.1.8", "TX Period", SYN_GAUGE, ACC_READWRITE),
    Var("1.0.8802.1.1.1.1.2.1.1.9", "Support Timeout", SYN_GAUGE, ACC_READWRITE),
    Var("1.0.8802.1.1.1.1.2.1.1.10", "Server Timeout", SYN_GAUGE, ACC_READWRITE),
    Var("1.0.8802.1.1.1.1.2.1.1.11", "Max Request", SYN_GAUGE, ACC_READWRITE),
    Var("1.0.8802.1.1.1.1.2.1.1.12", "ReAuthenticate Period", SYN_GAUGE, ACC_READWRITE),
    Var("1.0.8802.1.1.1.1.2.1.1.13", "ReAuthenticate Enabled", SYN_INTEGER, ACC_READWRITE, &Dot1xPortConfigurationTableReAuthenticateEnabledOptions),
    {},
};
// Same compile-time end check as for Dot1xPortTable; it covers the fourteen records above the
// closing {}.
static_assert(EndsAtItsNullRecord(Dot1xPortConfigurationTable));

// Columns 1 to 10 are SYN_COUNTER frame counts. The last two describe only the most recent frame,
// as a gauge version and a SYN_MACADDRESS source. Every column after the Port Number record is
// read-only.
constexpr DescriptorRecord Dot1xPortStatisticsTable[] = {
    Var("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.1.1.2.2.1.1", "EAPOL Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.2.1.2", "EAPOL Frames TX", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.2.1.3", "EAPOL Start Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.2.1.4", "EAPOL Logoff Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.2.1.5", "EAPOL Response/IP Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.2.1.6", "EAPOL Response Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.2.1.7", "EAPOL Request/ID Frames TX", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.2.1.8", "EAPOL Response Frames TX", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.2.1.9", "Invalid EAPOL Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.2.1.10", "EAPOL Length Error Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.2.1.11", "Last EAPOL Frame Version", SYN_GAUGE, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.2.1.12", "Last EAPOL Frame Source", SYN_MACADDRESS, ACC_READONLY),
    {},
};
// Compile-time end check; a row added after the {} record fails the build here.
static_assert(EndsAtItsNullRecord(Dot1xPortStatisticsTable));

// Eighteen read-only SYN_COUNTER columns, numbered .1 to .18 under 1.0.8802.1.1.1.1.2.3.1, follow
// the shared Port Number record. None has an option list.
constexpr DescriptorRecord Dot1xPortDiagnosticsTable[] = {
    Var("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.1.1.2.3.1.1", "Enters Connecting", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.2", "Eap Logoffs While Connecting", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.3", "Enters Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.4", "Authentication Success While Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.5", "Authentication Timeouts While Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.6", "Authentication Fail While Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.7", "Authentication Reauths While Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.8", "Authentication Eap Starts While Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.9", "Authentication Eap Logoff While Authenticating", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.10", "Authentication Reauths While Authenticated", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.11", "Authentication Eap Starts While Authenticated", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.12", "Authentication Eap Logoff While Authenticated", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.13", "Backend Responses", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.14", "Backend Access Challenges", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.15", "Backend Other Requests To Supplicant", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.16", "Backend NonNak Responses From Supplicant", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.17", "Backend Authentication Successes", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.3.1.18", "Backend Authentication Fails", SYN_COUNTER, ACC_READONLY),
    {},
};
// Compile-time end check for the diagnostics table.
static_assert(EndsAtItsNullRecord(Dot1xPortDiagnosticsTable));

// Octets RX and TX are SYN_COUNTER64, while the frame counts are SYN_COUNTER and Time is
// SYN_TIMETICKS. Terminate Cause uses the list that includes the out-of-sequence 999 value.
constexpr DescriptorRecord Dot1xPortSessionStatisticsTable[] = {
    Var("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.0.8802.1.1.1.1.2.4.1.1", "Octets RX", SYN_COUNTER64, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.4.1.2", "Octets TX", SYN_COUNTER64, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.4.1.3", "Frames RX", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.4.1.4", "Frames TX", SYN_COUNTER, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.4.1.5", "ID", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.4.1.6", "Authentic Method", SYN_INTEGER, ACC_READONLY, &Dot1xPortSessionStatisticsTableAuthenticMethodOptions),
    Var("1.0.8802.1.1.1.1.2.4.1.7", "Time", SYN_TIMETICKS, ACC_READONLY),
    Var("1.0.8802.1.1.1.1.2.4.1.8", "Terminate Cause", SYN_INTEGER, ACC_READONLY, &Dot1xPortSessionStatisticsTableTerminateCauseOptions),
    Var("1.0.8802.1.1.1.1.2.4.1.9", "User Name", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
// Compile-time end check for the session table.
static_assert(EndsAtItsNullRecord(Dot1xPortSessionStatisticsTable));

// GuestVlanSettings and GuestVlanName each hold a record at 1.3.6.1.4.1.32473.12.30.1.1, labelled
// "Name" and "VLAN Name". GuestVlanSettings adds a writable SYN_BITSTR column at .1.2.
constexpr DescriptorRecord GuestVlanSettings[] = {
    Var("1.3.6.1.4.1.32473.12.30.1.1", "Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.30.1.2", " Port", SYN_BITSTR, ACC_READWRITE),
    {},
};
// Compile-time end check.
static_assert(EndsAtItsNullRecord(GuestVlanSettings));

// A one-column table whose only record shares its OID with the first record of GuestVlanSettings.
constexpr DescriptorRecord GuestVlanName[] = {
    Var("1.3.6.1.4.1.32473.12.30.1.1", "VLAN Name", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
// Compile-time end check.
static_assert(EndsAtItsNullRecord(GuestVlanName));

// A single writable column at .1.3, with the NoneStartRecords option list.
constexpr DescriptorRecord GuestVlanDelete[] = {
    Var("1.3.6.1.4.1.32473.12.30.1.3", "Delete State", SYN_INTEGER, ACC_READWRITE, &GuestVlanDeleteDeleteStateOptions),
    {},
};
// Compile-time end check for the last table in this file.
static_assert(EndsAtItsNullRecord(GuestVlanDelete));
