/*
 * Tests conversions between port bitmaps held as hex strings and port-list texts such as "1-3,5".
 * The most significant bit of the first byte is port 1, so each byte covers eight ports. A
 * bitmap's length fixes how many ports a list may name.
 */
#include <gtest/gtest.h>

#include <string>

#include "snmp/PortLists.h"

namespace {

TEST(PortBitmapToText, RunsOfSetPorts) {
    // "E8" is 11101000, so ports 1, 2, 3 and 5 are set, giving "1-3,5". With the hex flag the
    // bitmap is added in brackets, and a bitmap with no port set reads "0".
    const struct { const char* hex; bool withHex; const char* text; } cases[] = {
        {"E8", false, "1-3,5"},  {"E0", true, "1-3[E0]"}, {"0000", false, "0"},
        {"FFFF", false, "1-16"}, {"C0", false, "1-2"},    {"01", false, "8"},
        {"A5", false, "1,3,6,8"}, {"E2E0", false, "1-3,7,9-11"},
        {"e8", false, "1-3,5"},  {"E8F", false, "1-3,5"},  // an unpaired digit is ignored
        {"", false, "0"},        {"", true, "0[]"},
    };
    for (const auto& c : cases) EXPECT_EQ(PortBitmapToText(c.hex, c.withHex), c.text) << c.hex;
}

TEST(PortListToBitmap, AcceptedLists) {
    // The result is lowercase hex as long as the current bitmap. "1-3,5,7-9" sets 1110 1011 1000
    // 0000, which is eb80. Order, blanks and empty items in the list do not matter.
    const struct { const char* list; const char* current; const char* out; } cases[] = {
        {"1-3,5", "0000", "e800"},   {"all", "000000", "ffffff"}, {"", "0000", "0000"},
        {"1-3,5,7-9", "0000", "eb80"}, {"16", "0000", "0001"},    {"5,1-3", "00", "e8"},
        {" 2 , 4", "00", "50"},       {"1,,2", "00", "c0"},
    };
    for (const auto& c : cases) {
        std::string out = "unchanged";
        EXPECT_TRUE(PortListToBitmap(c.list, c.current, out)) << c.list;
        EXPECT_EQ(out, c.out) << c.list;
    }
}

TEST(PortListToBitmap, RefusedListsLeaveTheResultAlone) {
    // In a 2-byte bitmap, 17 is past the last port. Zero, reversed or open ranges, non-numbers,
    // other separators, a second dash and an oversized number are all refused.
    for (const char* list : {"17", "3-1", "0", "5-", "-5", "x", "1-x", "1:2", "1-3-5", "99999999"}) {
        std::string out = "unchanged";
        EXPECT_FALSE(PortListToBitmap(list, "0000", out)) << list;
        EXPECT_EQ(out, "unchanged") << list;
    }
    std::string out = "unchanged";
    EXPECT_FALSE(PortListToBitmap("1", "", out)) << "no port at all in an empty bitmap";
}

TEST(PortLists, StackOf768PortsBothWays) {
    // 192 hex digits are 96 bytes, which is 8 × 96 = 768 ports.
    const std::string empty(192, '0');  // 96 bytes
    std::string hex;
    ASSERT_TRUE(PortListToBitmap("1-3,5,7-9,64,700-768", empty.c_str(), hex));
    ASSERT_EQ(hex.size(), 192u);
    EXPECT_EQ(hex.substr(0, 4), "eb80");
    EXPECT_EQ(PortBitmapToText(hex.c_str(), false), "1-3,5,7-9,64,700-768");
    std::string out;
    EXPECT_FALSE(PortListToBitmap("769", empty.c_str(), out));

    // Every other port of the stack: a list far longer than 255 characters.
    std::string list;
    for (int port = 1; port <= 768; port += 2) list += (list.empty() ? "" : ",") + std::to_string(port);
    ASSERT_TRUE(PortListToBitmap(list.c_str(), empty.c_str(), hex));
    // Every odd port sets bits 1010 in each digit, so all 192 digits are 'a'.
    EXPECT_EQ(hex, std::string(192, 'a'));
    EXPECT_EQ(PortBitmapToText(hex.c_str(), false), list);
}

// The hex is taken from inside the brackets, from after an unclosed bracket, or from the whole
// text when there is none.
TEST(PortCellToBitmap, HexInsideBrackets) {
    EXPECT_EQ(PortCellToBitmap("1-3[E0]"), "E0");
    EXPECT_EQ(PortCellToBitmap("E0"), "E0");
    EXPECT_EQ(PortCellToBitmap("0[0000"), "0000");
    EXPECT_EQ(PortCellToBitmap(PortBitmapToText("E800", true).c_str()), "E800");
}

}  // namespace
