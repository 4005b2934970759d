/*
 * Shared value-to-name records for enumerated MIB columns, each array a list of {value, name}
 * pairs ended by an empty {} record. A definition file wraps one of these arrays in a file-local
 * QvOptionList and points a column's record at that list. The arrays are inline constexpr, so
 * every translation unit that includes this header refers to one single array. The values are the
 * agent's integers; they need not start at 1 or run without gaps, so a list must be chosen by its
 * numbers and not only by its names.
 */
#pragma once
// Enumerations that many tables share. Every table that names one builds its
// own list global from these records in its own definition file.
#include "snmp/MibTypes.h"

// Values run 1 to 6 in order. CreateDestroyRecords reuses 1, 4 and 6 from this list with the same
// names.
inline constexpr OptionListRecord RowStatusRecords[] = {
    {1, "active"}, {2, "notInService"}, {3, "notReady"}, {4, "createAndGo"}, {5, "createAndWait"},
    {6, "destroy"}, {},
};
// Here 1 is enabled and 2 is disabled, while DisabledEnabledRecords uses 2 for disabled and 3 for
// enabled. So agent value 1 has a name only in this list, and 3 only in that one.
inline constexpr OptionListRecord EnabledDisabledRecords[] = {
    {1, "enabled"}, {2, "disabled"}, {},
};
inline constexpr OptionListRecord TruthValueRecords[] = {
    {1, "true"}, {2, "false"}, {},
};
inline constexpr OptionListRecord DisabledEnabledRecords[] = {
    {2, "disabled"}, {3, "enabled"}, {},
};
// This uses the DisabledEnabledRecords numbering plus 1 for other. OtherEnabledDisabledRecords
// below swaps the meanings of 2 and 3.
inline constexpr OptionListRecord OtherDisabledEnabledRecords[] = {
    {1, "other"}, {2, "disabled"}, {3, "enabled"}, {},
};
inline constexpr OptionListRecord OtherStartRecords[] = {
    {1, "other"}, {2, "start"}, {},
};
inline constexpr OptionListRecord CreateDestroyRecords[] = {
    {1, "active"}, {4, "createAndGo"}, {6, "destroy"}, {},
};
inline constexpr OptionListRecord NoneStartRecords[] = {
    {1, "none"}, {2, "start"}, {},
};
inline constexpr OptionListRecord StorageTypeRecords[] = {
    {1, "other"}, {2, "volatile"}, {3, "nonVolatile"}, {4, "permanent"}, {5, "readOnly"}, {},
};
// The numbers jump from 9 to 13, so 10, 11 and 12 have no name here.
inline constexpr OptionListRecord FilterOwnerRecords[] = {
    {1, "any"}, {2, "acl"}, {3, "ipbind"}, {4, "other"}, {5, "dhcp"}, {6, "netbios"},
    {7, "ext-netbios"}, {8, "ismvlan"}, {9, "dhcp-relay"}, {13, "jwac-upserver"},
    {14, "jwac-authentication"}, {},
};
inline constexpr OptionListRecord DenyPermitRecords[] = {
    {1, "deny"}, {2, "permit"}, {},
};
// 1 is none, and each letter's value is its place in the alphabet plus one: a is 2 and z is 27.
inline constexpr OptionListRecord DriveLetterRecords[] = {
    {1, "none"}, {2, "a"}, {3, "b"}, {4, "c"}, {5, "d"}, {6, "e"}, {7, "f"}, {8, "g"}, {9, "h"},
    {10, "i"}, {11, "j"}, {12, "k"}, {13, "l"}, {14, "m"}, {15, "n"}, {16, "o"}, {17, "p"},
    {18, "q"}, {19, "r"}, {20, "s"}, {21, "t"}, {22, "u"}, {23, "v"}, {24, "w"}, {25, "x"},
    {26, "y"}, {27, "z"}, {},
};
inline constexpr OptionListRecord InactiveActiveRecords[] = {
    {1, "inactive"}, {2, "active"}, {},
};
inline constexpr OptionListRecord EnableDisableRecords[] = {
    {1, "enable"}, {2, "disable"}, {},
};
inline constexpr OptionListRecord IpProtocolRecords[] = {
    {1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"}, {5, "udp"}, {6, "protocolId"}, {},
};
inline constexpr OptionListRecord DenyPermitMirrorRecords[] = {
    {1, "deny"}, {2, "permit"}, {3, "mirror"}, {},
};
inline constexpr OptionListRecord AddressMaskRecords[] = {
    {1, "other"}, {2, "dst-addr"}, {3, "src-addr"}, {4, "dst-src-addr"}, {},
};
// The list starts at 0 and jumps from 4 to 16 for dns.
inline constexpr OptionListRecord InetAddressTypeRecords[] = {
    {0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {3, "ipv4z"}, {4, "ipv6z"}, {16, "dns"}, {},
};
inline constexpr OptionListRecord LoadTypeRecords[] = {
    {1, "other"}, {2, "upload"}, {3, "download"}, {},
};
inline constexpr OptionListRecord Ipv4AddressTypeRecords[] = {
    {0, "unknown"}, {1, "ipv4"}, {},
};
inline constexpr OptionListRecord PaeStateRecords[] = {
    {1, "initialize"}, {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"},
    {5, "authenticated"}, {6, "aborting"}, {7, "held"}, {8, "forceAuth"}, {9, "forceUnauth"}, {},
};
inline constexpr OptionListRecord BackendStateRecords[] = {
    {1, "request"}, {2, "response"}, {3, "success"}, {4, "fail"}, {5, "timeout"}, {6, "idle"},
    {7, "initialize"}, {},
};
// 2 is enabled and 3 is disabled, the reverse of OtherDisabledEnabledRecords.
inline constexpr OptionListRecord OtherEnabledDisabledRecords[] = {
    {1, "other"}, {2, "enabled"}, {3, "disabled"}, {},
};
inline constexpr OptionListRecord RelayDropRecords[] = {
    {1, "relay"}, {2, "drop"}, {},
};
inline constexpr OptionListRecord ActiveInactiveRecords[] = {
    {1, "active"}, {2, "inactive"}, {},
};
// The list starts at 0: stp is 0, rstp 1 and mstp 2.
inline constexpr OptionListRecord StpVersionRecords[] = {
    {0, "stp"}, {1, "rstp"}, {2, "mstp"}, {},
};
inline constexpr OptionListRecord LinkStatusRecords[] = {
    {1, "other"}, {2, "link-pass"}, {3, "link-fail"}, {},
};
