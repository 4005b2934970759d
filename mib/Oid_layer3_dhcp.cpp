// DHCP and DNS services tables of Oid_layer3 (Layer 3: IP interfaces, routes, relays and
// routing protocols).
#include "mib/Oid_layer3.h"

#include "mib/CatalogueRecords.h"

namespace {

// Each QvOptionList below wraps a terminated OptionListRecord array and is referenced by address
// from a descriptor record further down. Several of them reuse record sets such as
// EnabledDisabledRecords that are defined outside this file. Placing them in the anonymous
// namespace gives them internal linkage, so their names cannot clash with same-named lists in
// other source files.
QvOptionList Dhcpv6RelayGlobalSettingsGlobalStateOptions(EnabledDisabledRecords, 1, false);
// Each record pairs the integer value with its label, and the trailing {} record ends the list,
// the same terminator convention the descriptor tables use.
const OptionListRecord Dhcpv6RelayServerAddressTableAddressTypeRecords[] = {
    {1, "ipv4"}, {2, "ipv6"}, {3, "ipv4z"}, {4, "ipv6z"}, {},
};
QvOptionList Dhcpv6RelayServerAddressTableAddressTypeOptions(Dhcpv6RelayServerAddressTableAddressTypeRecords, 1, false);

QvOptionList Dhcpv6RelayServerAddressTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList Dhcpv6RelayInterfaceStateTableStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList DhcpRelayGlobalSettingsStateOptions(OtherDisabledEnabledRecords, 1, false);
// The Option82 lists start at 0, unlike most lists here, which start at 1: 0 is labelled disabled
// and 1 enabled. Option82 State and Option82 Check State each have their own array with identical
// contents, so editing one leaves the other unchanged.
const OptionListRecord DhcpRelayGlobalSettingsOption82StateRecords[] = {
    {0, "disabled"}, {1, "enabled"}, {},
};
QvOptionList DhcpRelayGlobalSettingsOption82StateOptions(DhcpRelayGlobalSettingsOption82StateRecords, 1, false);

const OptionListRecord DhcpRelayGlobalSettingsOption82CheckStateRecords[] = {
    {0, "disabled"}, {1, "enabled"}, {},
};
QvOptionList DhcpRelayGlobalSettingsOption82CheckStateOptions(DhcpRelayGlobalSettingsOption82CheckStateRecords, 1, false);

// Example: a Policy value of 2 is paired with keep, 1 with drop and 0 with replace. An integer
// outside 0 to 2 has no record in this list.
const OptionListRecord DhcpRelayGlobalSettingsOption82PolicyRecords[] = {
    {0, "replace"}, {1, "drop"}, {2, "keep"}, {},
};
QvOptionList DhcpRelayGlobalSettingsOption82PolicyOptions(DhcpRelayGlobalSettingsOption82PolicyRecords, 1, false);

// Server table states are 1 other, 2 invalid and 3 valid. Compare DnsRelayStaticTableStateRecords
// further down, which has no entry for 1.
const OptionListRecord DhcpRelayServerTableStateRecords[] = {
    {1, "other"}, {2, "invalid"}, {3, "valid"}, {},
};
QvOptionList DhcpRelayServerTableStateOptions(DhcpRelayServerTableStateRecords, 1, false);

QvOptionList DhcpRelayOption60SettingsStateOptions(EnabledDisabledRecords, 1, false);
// The Option60 Default Mode, the Option61 Default Mode and the Option61 client Mode all use
// RelayDropRecords, each through its own QvOptionList.
QvOptionList DhcpRelayOption60SettingsDefaultModeOptions(RelayDropRecords, 1, false);
QvOptionList DhcpRelayOption60DefaultRelayTableRowStatusOptions(RowStatusRecords, 1, false);
const OptionListRecord DhcpRelayOption60StringTableMatchTypeRecords[] = {
    {1, "exact"}, {2, "partial"}, {},
};
QvOptionList DhcpRelayOption60StringTableMatchTypeOptions(DhcpRelayOption60StringTableMatchTypeRecords, 1, false);

QvOptionList DhcpRelayOption60StringTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList DhcpRelayOption61SettingsStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList DhcpRelayOption61SettingsDefaultModeOptions(RelayDropRecords, 1, false);
// These labels serve the first column of DhcpRelayOption61ClientTable, which is ACC_NOTACCESS: 1
// is labelled mac and 2 string.
const OptionListRecord DhcpRelayOption61ClientTableClientTypeRecords[] = {
    {1, "mac"}, {2, "string"}, {},
};
QvOptionList DhcpRelayOption61ClientTableClientTypeOptions(DhcpRelayOption61ClientTableClientTypeRecords, 1, false);

QvOptionList DhcpRelayOption61ClientTableModeOptions(RelayDropRecords, 1, false);
QvOptionList DhcpRelayOption61ClientTableRowStatusOptions(RowStatusRecords, 1, false);
// The three DNS relay global switches each get a separate QvOptionList, although all of them wrap
// OtherDisabledEnabledRecords.
QvOptionList DnsRelayGlobalSettingsStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList DnsRelayGlobalSettingsCacheStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList DnsRelayGlobalSettingsStaticTableStateOptions(OtherDisabledEnabledRecords, 1, false);
// Only 2 invalid and 3 valid are listed, so a value of 1 has no label here.
const OptionListRecord DnsRelayStaticTableStateRecords[] = {
    {2, "invalid"}, {3, "valid"}, {},
};
QvOptionList DnsRelayStaticTableStateOptions(DnsRelayStaticTableStateRecords, 1, false);

}  // namespace

// This constexpr definition matches the extern const declaration in Oid_layer3.h. Because that
// declaration is seen first through the include, the array keeps external linkage. Its two scalars
// sit one arc below the base .84.1, at .84.1.1 and .84.1.2.
constexpr DescriptorRecord Dhcpv6RelayGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.12.84.1.1", "Hop Count", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.84.1.2", "Global State", SYN_INTEGER, ACC_READWRITE, &Dhcpv6RelayGlobalSettingsGlobalStateOptions),
    {},
};
// The assertion is evaluated at compile time, so a table for which EndsAtItsNullRecord yields
// false stops the build instead of failing when the program runs.
static_assert(EndsAtItsNullRecord(Dhcpv6RelayGlobalSettings));

// The first record carries a single-space oid instead of a dotted OID. That string is not null, so
// it does not end the table. Columns .1 to .3 follow it: .1 is ACC_NOTACCESS, .2 is
// ACC_NOTACCESS_IMPLIED, and only Row Status is read-write.
constexpr DescriptorRecord Dhcpv6RelayServerAddressTable[] = {
    Var(" ", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.84.1.4.1.1", "Address Type", SYN_INTEGER, ACC_NOTACCESS, &Dhcpv6RelayServerAddressTableAddressTypeOptions),
    Var("1.3.6.1.4.1.32473.12.84.1.4.1.2", "Address                           ", SYN_INETADDRESS, ACC_NOTACCESS_IMPLIED),
    Var("1.3.6.1.4.1.32473.12.84.1.4.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &Dhcpv6RelayServerAddressTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dhcpv6RelayServerAddressTable));

// Each column OID is the table base .84.1.3.1 plus one arc, for example .3.1.2 for State.
constexpr DescriptorRecord Dhcpv6RelayInterfaceStateTable[] = {
    Var("1.3.6.1.4.1.32473.12.84.1.3.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.84.1.3.1.2", "State", SYN_INTEGER, ACC_READWRITE, &Dhcpv6RelayInterfaceStateTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dhcpv6RelayInterfaceStateTable));

// The records skip .3.1.4 because that arc is the base of DhcpRelayServerTable. The scalars
// therefore run .1 to .3 and then .5 to .7.
constexpr DescriptorRecord DhcpRelayGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.1", "State", SYN_INTEGER, ACC_READWRITE, &DhcpRelayGlobalSettingsStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.2", "Hop Count", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.3", "Time Threshold", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.5", "Option82 State", SYN_INTEGER, ACC_READWRITE, &DhcpRelayGlobalSettingsOption82StateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.6", "Option82 Check State", SYN_INTEGER, ACC_READWRITE, &DhcpRelayGlobalSettingsOption82CheckStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.7", "Option82 Policy", SYN_INTEGER, ACC_READWRITE, &DhcpRelayGlobalSettingsOption82PolicyOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpRelayGlobalSettings));

// Interface Name and Server IP are ACC_NOTACCESS, and only State is read-write. Example: the OID
// of State is the base ending .3.1.4.1 plus .3.
constexpr DescriptorRecord DhcpRelayServerTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.4.1.1", "Interface Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.4.1.2", "Server IP", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.4.1.3", "State", SYN_INTEGER, ACC_READWRITE, &DhcpRelayServerTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpRelayServerTable));

constexpr DescriptorRecord DhcpRelayOption60Settings[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.8.1", "State", SYN_INTEGER, ACC_READWRITE, &DhcpRelayOption60SettingsStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.8.2", "Default Mode", SYN_INTEGER, ACC_READWRITE, &DhcpRelayOption60SettingsDefaultModeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpRelayOption60Settings));

constexpr DescriptorRecord DhcpRelayOption60DefaultRelayTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.8.3.1.1", "Relay IP", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.8.3.1.2", "Row Status", SYN_INTEGER, ACC_READWRITE, &DhcpRelayOption60DefaultRelayTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpRelayOption60DefaultRelayTable));

// Two ACC_NOTACCESS columns, String and Relay IP, come before the read-write Match Type and Row
// Status.
constexpr DescriptorRecord DhcpRelayOption60StringTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.8.4.1.1", "String", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.8.4.1.2", "Relay IP", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.8.4.1.3", "Match Type", SYN_INTEGER, ACC_READWRITE, &DhcpRelayOption60StringTableMatchTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.8.4.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &DhcpRelayOption60StringTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpRelayOption60StringTable));

// The scalars are .9.1 to .9.3. The arc .9.4.1 is the base of DhcpRelayOption61ClientTable, so no
// scalar uses .9.4.
constexpr DescriptorRecord DhcpRelayOption61Settings[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.9.1", "State", SYN_INTEGER, ACC_READWRITE, &DhcpRelayOption61SettingsStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.9.2", "Default Mode", SYN_INTEGER, ACC_READWRITE, &DhcpRelayOption61SettingsDefaultModeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.9.3", "Default Relay IP", SYN_IPADDRESS, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpRelayOption61Settings));

// Client Type and Client ID are ACC_NOTACCESS. Mode, Relay IP and Row Status are read-write, and
// Mode is labelled through RelayDropRecords.
constexpr DescriptorRecord DhcpRelayOption61ClientTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.9.4.1.1", "Client Type", SYN_INTEGER, ACC_NOTACCESS, &DhcpRelayOption61ClientTableClientTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.9.4.1.2", "Client ID", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.9.4.1.3", "Mode", SYN_INTEGER, ACC_READWRITE, &DhcpRelayOption61ClientTableModeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.9.4.1.4", "Relay IP", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.1.9.4.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &DhcpRelayOption61ClientTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DhcpRelayOption61ClientTable));

// The scalars are .2.1 to .2.5, and .2.6.1 is the base of DnsRelayStaticTable.
constexpr DescriptorRecord DnsRelayGlobalSettings[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.2.1", "State", SYN_INTEGER, ACC_READWRITE, &DnsRelayGlobalSettingsStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.2.2", "Primary Server", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.2.3", "Secondary Server", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.2.4", "Cache State", SYN_INTEGER, ACC_READWRITE, &DnsRelayGlobalSettingsCacheStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.2.5", "Static Table State", SYN_INTEGER, ACC_READWRITE, &DnsRelayGlobalSettingsStaticTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DnsRelayGlobalSettings));

// Domain Name and IP Address are ACC_NOTACCESS. State uses the two-entry invalid/valid list
// defined above.
constexpr DescriptorRecord DnsRelayStaticTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.2.6.1.1", "Domain Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.2.6.1.2", "IP Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.3.2.6.1.3", "State", SYN_INTEGER, ACC_READWRITE, &DnsRelayStaticTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DnsRelayStaticTable));
