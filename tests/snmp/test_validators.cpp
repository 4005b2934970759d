/*
 * Checks the text validators used on edit controls: each takes a TControl, reads its text and
 * returns non-zero when the text is valid. The first test puts every table row's text into a TEdit
 * and compares the result with the expected verdict. The second checks which validators write a
 * corrected text back into the control.
 */
#include <gtest/gtest.h>

#include <string>

#include "snmp/Validators.h"
#include "vcl/StdCtrls.h"

namespace {

using Validator = int (*)(TControl*);

// A table row holds the validator, the text to put into the control and whether that text should
// be accepted; name only labels a failing row in the message.
struct ValidatorCase {
    const char* name;
    Validator check;
    const char* text;
    bool valid;
};

// MAC group checks are only called after IsMACAddress accepted the text.
const ValidatorCase kCases[] = {
    {"IPv4", IsIPv4Address, "192.168.0.1", true},
    {"IPv4", IsIPv4Address, "0.0.0.0", true},
    {"IPv4", IsIPv4Address, "192.168.0.256", false},
    {"IPv4", IsIPv4Address, "1.2.3", false},
    {"IPv4", IsIPv4Address, "1.2.3.4.5", false},
    {"IPv4", IsIPv4Address, "1.2.3.x", false},
    {"IPv4", IsIPv4Address, "1.2.x.4", false},
    {"IPv4", IsIPv4Address, "1.2.3.", false},
    {"IPv4", IsIPv4Address, "1.2.3.-4", false},
    {"IPv4", IsIPv4Address, "001.002.003.0004", true},
    {"IPv4", IsIPv4Address, "001.002.003.00004", false},  // 17 characters
    {"IPv4", IsIPv4Address, "", false},
    {"MulticastIPv4", IsMulticastIPv4Address, "224.0.0.1", true},
    {"MulticastIPv4", IsMulticastIPv4Address, "239.255.255.255", true},
    {"MulticastIPv4", IsMulticastIPv4Address, "223.1.1.1", false},
    {"MulticastIPv4", IsMulticastIPv4Address, "240.0.0.1", false},
    {"MulticastIPv4", IsMulticastIPv4Address, "230.1.1", false},
    {"IPv6", IsIPv6HexAddress, "FE800000000000000200C9FFFE123456", true},
    {"IPv6", IsIPv6HexAddress, "fe800000000000000200c9fffe123456", true},
    {"IPv6", IsIPv6HexAddress, "FE800000000000000200C9FFFE12345", false},
    {"IPv6", IsIPv6HexAddress, "FE800000000000000200C9FFFE1234567", false},
    {"IPv6", IsIPv6HexAddress, "FE80:000000000000200C9FFFE123456", false},
    {"MulticastIPv6", IsMulticastIPv6Address, "FF020000000000000000000000000001", true},
    {"MulticastIPv6", IsMulticastIPv6Address, "ff050000000000000000000000010003", true},
    {"MulticastIPv6", IsMulticastIPv6Address, "FE800000000000000200C9FFFE123456", false},
    {"MulticastIPv6", IsMulticastIPv6Address, "FF02", false},
    {"MAC", IsMACAddress, "00-11-22-33-44-55", true},
    {"MAC", IsMACAddress, "00.11.22.33.44.55", true},
    {"MAC", IsMACAddress, "001122334455", true},
    {"MAC", IsMACAddress, "0-11-22-33-44-55", false},
    {"MAC", IsMACAddress, "000-11-22-33-44-55", true},
    {"MAC", IsMACAddress, "00-11-22-33-44", false},
    {"MAC", IsMACAddress, "0011.2233.4455", false},
    {"MAC", IsMACAddress, "00112233445G", false},
    {"MAC", IsMACAddress, "0011223344", false},
    {"MulticastMAC", IsMulticastMACAddress, "01-00-5E-00-00-01", true},
    {"MulticastMAC", IsMulticastMACAddress, "FF-FF-FF-FF-FF-FF", false},
    {"MulticastMAC", IsMulticastMACAddress, "01-00-00-00-00-00", false},
    {"MulticastMAC", IsMulticastMACAddress, "00-11-22-33-44-55", false},
    {"MulticastMAC", IsMulticastMACAddress, "0a-11-22-33-44-55", false},
    {"UnicastMAC", IsUnicastMACAddress, "00-11-22-33-44-55", true},
    {"UnicastMAC", IsUnicastMACAddress, "01-00-5E-00-00-01", false},
    {"UnicastMAC", IsUnicastMACAddress, "0b-11-22-33-44-55", false},
    {"UnicastMAC", IsUnicastMACAddress, "00-00-00-00-00-00", false},
    {"SubnetMask", IsSubnetMask, "255.255.255.0", true},
    {"SubnetMask", IsSubnetMask, "255.255.254.0", true},
    {"SubnetMask", IsSubnetMask, "255.255.255.255", true},
    {"SubnetMask", IsSubnetMask, "128.0.0.0", true},
    {"SubnetMask", IsSubnetMask, "255.255.0.255", false},
    {"SubnetMask", IsSubnetMask, "255.0.255.0", false},
    {"SubnetMask", IsSubnetMask, "255.255.255.1", false},
    {"SubnetMask", IsSubnetMask, "255.128.128.0", false},
    {"SubnetMask", IsSubnetMask, "0.0.0.0", false},
    {"SubnetMask", IsSubnetMask, "255.255.255.0.0", false},
    {"Hex4", IsHex4, "1a", true},
    {"Hex4", IsHex4, "ffff", true},
    {"Hex4", IsHex4, "", true},
    {"Hex4", IsHex4, "12345", false},
    {"Hex4", IsHex4, "12G", false},
};

// One control is reused for all rows. The rows pin down these limits: "001.002.003.0004", 16
// characters, is still a valid IPv4 address. A multicast IPv4 address starts between 224 and 239.
// An IPv6 address is exactly 32 hex digits with no colon. A subnet mask needs its one bits
// unbroken from the left and is refused when it is all zero. IsHex4 takes up to four hex digits,
// the empty text included.
TEST(Validators, TableOfValidAndInvalidTexts) {
    TEdit edit(nullptr);
    for (const auto& c : kCases) {
        edit.SetText(c.text);
        // Any non-zero return counts as valid.
        EXPECT_EQ(c.check(&edit) != 0, c.valid) << c.name << " \"" << c.text << "\"";
    }
}

TEST(Validators, OnlyHex4WritesBackAndOnlyWhenValid) {
    TEdit edit(nullptr);
    // Valid Hex4 texts come back as four upper-case digits padded with leading zeros, so "1a"
    // becomes "001A" and the empty text becomes "0000"; invalid texts are left as typed.
    const struct { const char* text; const char* after; } cases[] = {
        {"1a", "001A"}, {"", "0000"}, {"beef", "BEEF"}, {"12345", "12345"}, {"12G", "12G"}};
    for (const auto& c : cases) {
        edit.SetText(c.text);
        IsHex4(&edit);
        EXPECT_EQ(edit.Text(), c.after) << c.text;
    }
    // The address and mask validators leave the control's text as it was.
    edit.SetText("10.0.0.1");
    IsIPv4Address(&edit);
    IsSubnetMask(&edit);
    EXPECT_EQ(edit.Text(), "10.0.0.1");
}

}  // namespace
