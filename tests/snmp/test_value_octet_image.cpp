/*
 * Checks the conversions between value texts and the byte images that hold them. TextToOctets
 * turns a text of a given syntax into bytes, and OctetsToText reads bytes back as text.
 * ExtractPart cuts one syntax-sized part out of a longer image at a byte offset. Expected images
 * are written as hex and turned into bytes with Bytes, so each case checks both directions, and
 * the last test checks the error code each kind of failure carries.
 */
#include <gtest/gtest.h>

#include "snmp/OctetImage.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/MibTypes.h"
#include "value_test_support.h"

using valuetest::Bytes;
using valuetest::CodeOf;

namespace {

// Returns hex rather than bytes, so a mismatch prints readable digits.
std::string ImageHex(const char* text, int syntax)
{
    return TextToOctets(text, syntax).get_printable_hex();
}

OctetStr Image(const std::string& hex)
{
    return OctetStr(Bytes(hex));
}

} // namespace

TEST(OctetImage, ValueTextsBecomeImagesAndReadBack)
{
    struct Case { std::string text; int syntax; std::string image; };
    // The 32-bit and wider kinds are little-endian: -2 gives FE FF FF FF, and 500 ticks
    // (0:00:05.00) give F4 01 00 00. The 16-bit kinds are big-endian: 300 gives 01 2C.
    const Case cases[] = {
        {"true", SYN_BOOLEAN, "01000000"},
        {"1", SYN_INTEGER, "01000000"},
        {"-2", SYN_INTEGER, "FEFFFFFF"},
        {"4294967295", SYN_GAUGE, "FFFFFFFF"},
        {"00A0FF", SYN_OCTETSTR, "00A0FF"},
        {"1.3.6", SYN_OBJECTID, "010000000300000006000000"},
        {"192.168.0.1", SYN_IPADDRESS, "C0A80001"},
        {"0:00:05.00", SYN_TIMETICKS, "F4010000"},
        {"4294967296", SYN_COUNTER64, "0000000001000000"},
        {"2.5", SYN_DOUBLE, "0000000000000440"},
        {"0010A4FFEE01", SYN_MACADDRESS, "0010A4FFEE01"},
        {"2010-4-19,13:5:7.0,+8:0", SYN_DATETIME, "07DA04130D0507002B0800"},
        {"2009/07/06 12:00:00", SYN_BCDATETIME, "000000001088E340"},
        {"ab", SYN_DISPLAYSTR, "6162"},
        {"FE800000000000000000000000000001", SYN_IPV6ADDRESS, "FE800000000000000000000000000001"},
        {"10.0.0.1", SYN_INETADDRESS, "0A000001"},
        {"FE800000000000000000000000000001", SYN_INETADDRESS, "FE800000000000000000000000000001"},
        {"true", SYN_BOOL8, "01"},
        {"-1", SYN_INT8, "FF"},
        {"255", SYN_UINT8, "FF"},
        {"true", SYN_BOOL16, "0001"},
        {"300", SYN_UINT16, "012C"},
        {"-1", SYN_INT16, "FFFF"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ImageHex(c.text.c_str(), c.syntax), c.image) << c.text << " as " << c.syntax;
        // 16-bit parts always read back unsigned.
        std::string back = c.syntax == SYN_INT16 ? "65535" : c.text;
        EXPECT_EQ(OctetsToText(Image(c.image), c.syntax), back) << c.image << " as " << c.syntax;
    }
    // The same one-byte image reads as 255 unsigned and as -1 signed.
    EXPECT_EQ(OctetsToText(Image("FF"), SYN_UINT8), "255");
    EXPECT_EQ(OctetsToText(Image("FF"), SYN_INT8), "-1");
}

TEST(OctetImage, NullTextsAndEmptyImages)
{
    // The text (NULL) gives an empty image whatever the syntax.
    for (int syntax : {SYN_INTEGER, SYN_OCTETSTR, SYN_DISPLAYSTR, SYN_UINT16, SYN_NULL})
        EXPECT_EQ(TextToOctets("(NULL)", syntax).len(), 0u) << syntax;
    EXPECT_EQ(TextToOctets(nullptr, SYN_DISPLAYSTR).len(), 0u);
    // An empty image reads as (NULL) for numbers but as the empty text for display strings, and a
    // display string stops at its first zero byte.
    EXPECT_EQ(OctetsToText(OctetStr(), SYN_INTEGER), "(NULL)");
    EXPECT_EQ(OctetsToText(OctetStr(), SYN_DISPLAYSTR), "");
    EXPECT_EQ(OctetsToText(Image("616200"), SYN_DISPLAYSTR), "ab");
    EXPECT_EQ(ExtractPart(OctetStr(), 3, SYN_UINT16).len(), 0u);
}

TEST(OctetImage, PartsAreCutOutOfAnImage)
{
    const OctetStr image = Image("0011223344");
    struct Case { unsigned offset; int syntax; std::string part; };
    // An octet string takes every byte from the offset to the end, and for string syntaxes an
    // offset at or past the end gives an empty part rather than a failure. Fixed-width kinds take
    // their width, for example four bytes for an integer.
    const Case cases[] = {
        {3, SYN_BOOL16, "3344"},
        {1, SYN_OCTETSTR, "11223344"},
        {5, SYN_OCTETSTR, ""},
        {9, SYN_DISPLAYSTR, ""},
        {0, SYN_INTEGER, "00112233"},
        {4, SYN_UINT8, "44"},
        {2, SYN_NULL, ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(ExtractPart(image, c.offset, c.syntax).get_printable_hex(), c.part.c_str())
            << c.offset << " as " << c.syntax;

    // An internet address takes 16 bytes when the image holds them, and 4 when it holds only an
    // IPv4 address.
    EXPECT_EQ(ExtractPart(Image(std::string(32, 'A')), 0, SYN_INETADDRESS).len(), 16u);
    EXPECT_EQ(ExtractPart(Image("0A000001"), 0, SYN_INETADDRESS).len(), 4u);
}

TEST(OctetImage, FailuresCarryTheirCodes)
{
    const OctetStr image = Image("0011223344");
    // A 2-byte part at offset 4 of a 5-byte image runs past the end. The huge offset must be
    // rejected rather than wrap around to a valid one.
    EXPECT_EQ(CodeOf([&] { ExtractPart(image, 4, SYN_BOOL16); }), QVERR_PART_INDEX_RANGE);
    EXPECT_EQ(CodeOf([&] { ExtractPart(image, 4294967295u, SYN_UINT8); }), QVERR_PART_INDEX_RANGE);
    // Images whose length does not fit the syntax fail to read: 3 bytes for an integer, 1 for a
    // 16-bit value, 5 for a MAC address.
    EXPECT_EQ(CodeOf([&] { OctetsToText(Image("010203"), SYN_INTEGER); }), QVERR_BAD_PART_VALUE);
    EXPECT_EQ(CodeOf([&] { OctetsToText(Image("01"), SYN_UINT16); }), QVERR_BAD_PART_VALUE);
    EXPECT_EQ(CodeOf([&] { OctetsToText(Image("0102030405"), SYN_MACADDRESS); }), QVERR_BAD_PART_VALUE);
    // Each of these syntax numbers is rejected by all three conversions.
    for (int syntax : {0, 7, 79, 80, 82, 199}) {
        EXPECT_EQ(CodeOf([&] { TextToOctets("1", syntax); }), QVERR_BAD_SYNTAX) << syntax;
        EXPECT_EQ(CodeOf([&] { OctetsToText(image, syntax); }), QVERR_BAD_SYNTAX) << syntax;
        EXPECT_EQ(CodeOf([&] { ExtractPart(image, 0, syntax); }), QVERR_BAD_SYNTAX) << syntax;
    }
}
