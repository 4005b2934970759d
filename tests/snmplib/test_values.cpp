// Value classes, bindings, PDUs and addresses (no agent needed).
#include "snmplib/Address.h"
#include "snmplib/OctetStr.h"
#include "snmplib/Oid.h"
#include "snmplib/Pdu.h"
#include "snmplib/Target.h"
#include "snmplib/TimeTicks.h"
#include "snmplib/Values.h"
#include "snmplib/Vb.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Builds an OctetStr from a byte list through the pointer-and-length constructor, so a case can
// hold zero bytes and bytes above 0x7F exactly.
OctetStr bytes(std::initializer_list<unsigned char> list)
{
    const std::vector<unsigned char> v(list);
    return OctetStr(v.data(), static_cast<unsigned long>(v.size()));
}

// Each case gives the expected sign of compare(a, b), and the loop checks compare, ==, < and >=
// against that one sign. For example {0xFF} against {0x00, 0x00} is 1: the first differing byte
// decides before the length does.
TEST(OctetStrTest, OrderIsBytewiseUnsignedWithPrefixesSmaller)
{
    struct Case {
        OctetStr a, b;
        int sign;
    } cases[] = {
        {OctetStr(), OctetStr(), 0},
        {OctetStr(), bytes({0x00}), -1},
        {bytes({0x01}), bytes({0x01, 0x00}), -1},
        {bytes({0x7F}), bytes({0x80}), -1},  // unsigned, not signed char
        {bytes({0xFF}), bytes({0x00, 0x00}), 1},
        {OctetStr("abc"), OctetStr("abc"), 0},
        {OctetStr("abd"), OctetStr("abc"), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a.get_printable_hex()) + " vs " + c.b.get_printable_hex());
        // Folds compare's result to -1, 0 or 1, because the cases state only its sign.
        EXPECT_EQ(compare(c.a, c.b) > 0 ? 1 : compare(c.a, c.b) < 0 ? -1 : 0, c.sign);
        EXPECT_EQ(c.a == c.b, c.sign == 0);
        EXPECT_EQ(c.a < c.b, c.sign < 0);
        EXPECT_EQ(c.a >= c.b, c.sign >= 0);
    }
    EXPECT_TRUE(OctetStr("abc") == "abc");
    EXPECT_TRUE(OctetStr("ab") < "abc");
    // nCompare(3, ...) looks at the first three bytes only, so "abcdef" and "abcxyz" are equal
    // there.
    EXPECT_EQ(OctetStr("abcdef").nCompare(3, OctetStr("abcxyz")), 0);
    // "ab" ends before three bytes and ranks below "abc", as a prefix does in the full order.
    EXPECT_LT(OctetStr("ab").nCompare(3, OctetStr("abc")), 0);
}

TEST(OctetStrTest, BytesAreKeptAsGivenIncludingZeros)
{
    OctetStr s = bytes({'a', 0x00, 'b'});
    EXPECT_EQ(s.len(), 3u);
    // Reads get_printable for exactly three bytes, so the embedded zero is compared instead of
    // ending the string.
    EXPECT_EQ(std::string(s.get_printable(), 3), std::string("a\0b", 3));
    s += 'c';
    s += OctetStr("de");
    s += "f";
    EXPECT_EQ(s.to_string(), std::string("a\0bcdef", 7));
    // Appending the string to itself must give both whole copies: 7 bytes become 14.
    s += s;
    EXPECT_EQ(s.len(), 14u);
    EXPECT_EQ(OctetStr(static_cast<const char*>(nullptr)).len(), 0u);
    // An empty literal gives a string with no buffer at all, so data() is null and not a pointer
    // to an empty array.
    EXPECT_EQ(OctetStr("").data(), nullptr);
}

TEST(OctetStrTest, AssignmentFromOtherKinds)
{
    OctetStr s("keep");
    // Assignment through the SnmpSyntax base takes another kind's value: an IpAddress gives its
    // four address bytes.
    s = static_cast<const SnmpSyntax&>(IpAddress("10.1.2.3"));
    EXPECT_TRUE(s.valid());
    EXPECT_EQ(s, bytes({10, 1, 2, 3}));

    // An integer has no octet form, so the string becomes invalid and empty.
    s = static_cast<const SnmpSyntax&>(SnmpInt32(5));
    EXPECT_FALSE(s.valid());
    EXPECT_EQ(s.len(), 0u);

    OctetStr target("unchanged");
    target = s;  // an invalid value does not overwrite
    EXPECT_EQ(target, "unchanged");
    EXPECT_TRUE(target.valid());

    // clone returns a new object that the caller owns, here held by unique_ptr; it keeps the
    // OctetString syntax and the text.
    std::unique_ptr<SnmpSyntax> copy(OctetStr("xyz").clone());
    EXPECT_EQ(copy->get_syntax(), SnmpSyntaxCode::OctetString);
    EXPECT_STREQ(copy->get_printable(), "xyz");
}

TEST(NumberTest, NumbersConvertBetweenThirtyTwoBitKinds)
{
    SnmpInt32 i(-1);
    Gauge32 g;
    // The 32 bits of -1 carry over unchanged, so the Gauge32 reads 0xFFFFFFFF and prints
    // 4294967295.
    g = static_cast<const SnmpSyntax&>(i);
    EXPECT_TRUE(g.valid());
    EXPECT_EQ(static_cast<unsigned long>(g), 0xFFFFFFFFul);
    EXPECT_STREQ(g.get_printable(), "4294967295");

    TimeTicks t;
    // The value 500 carries over, but the syntax stays that of the target, TimeTicks.
    t = static_cast<const SnmpSyntax&>(Counter32(500));
    EXPECT_EQ(static_cast<unsigned long>(t), 500ul);
    EXPECT_EQ(t.get_syntax(), SnmpSyntaxCode::TimeTicks);
    t = static_cast<const SnmpSyntax&>(OctetStr("x"));
    EXPECT_FALSE(t.valid());

    // Counter64 is built from a high and a low 32-bit word: 1 * 2^32 + 0 = 4294967296.
    Counter64 c(1, 0);
    EXPECT_STREQ(c.get_printable(), "4294967296");
    EXPECT_EQ(c.high(), 1ul);
    EXPECT_EQ(c.low(), 0ul);
}

TEST(OidTest, ParsesDottedTextOnly)
{
    struct Case {
        const char* text;
        bool valid;
        const char* printed;
    } cases[] = {
        {"1.3.6.1.2.1.1.1.0", true, "1.3.6.1.2.1.1.1.0"},
        {".1.3.6", true, "1.3.6"},
        {"1.3.6.4294967295", true, "1.3.6.4294967295"},
        {"1.3.6.4294967296", false, ""},
        {"1.3..6", false, ""},
        {"1.3.6.", false, ""},
        {"1.3.x", false, ""},
        {"", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Oid oid(c.text);
        EXPECT_EQ(oid.valid(), c.valid);
        if (c.valid) {
            EXPECT_STREQ(oid.get_printable(), c.printed);
        }
    }
    Oid column("1.3.6.1.2.1.2.2.1.1");
    // += with a number appends one arc, and += with text appends the arcs parsed from it.
    column += 7;
    column += "8.9";
    EXPECT_STREQ(column.get_printable(), "1.3.6.1.2.1.2.2.1.1.7.8.9");
    // nCompare(10, ...) compares only the first ten arcs, which both share, so they are equal
    // though the eleventh differs.
    EXPECT_EQ(column.nCompare(10, Oid("1.3.6.1.2.1.2.2.1.1.99")), 0);
}

TEST(AddressTest, AddressesFromTextsAndNames)
{
    UdpAddress a("127.0.0.1");
    a.set_port(161);
    EXPECT_TRUE(a.valid());
    EXPECT_STREQ(a.get_printable(), "127.0.0.1/161");
    EXPECT_STREQ(UdpAddress("10.0.0.2/1161").get_printable(), "10.0.0.2/1161");
    EXPECT_STREQ(GenAddress("localhost").get_printable(), "127.0.0.1/0");
    EXPECT_FALSE(UdpAddress("300.1.1.1").valid());
    // An octet above 255 and a port above 65535 both make the address invalid.
    EXPECT_FALSE(UdpAddress("10.0.0.1/99999").valid());
    EXPECT_FALSE(IpAddress("").valid());

    CTarget target(a, "r", "w");
    GenAddress out;
    // get_address returns 0 and copies out the address with its port.
    EXPECT_EQ(target.get_address(out), 0);
    EXPECT_STREQ(out.get_printable(), "127.0.0.1/161");
    // A target built without them has a retry count of 1 and a timeout of 100.
    EXPECT_EQ(target.get_retry(), 1);
    EXPECT_EQ(target.get_timeout(), 100ul);
}

TEST(VbTest, ExceptionsAndNullCarryNoValue)
{
    Vb vb(Oid("1.3.6.1.2.1.1.5.0"));
    EXPECT_FALSE(vb.has_value());
    // Each exception syntax marks the binding as an exception that has no value, and get_value
    // then returns -1.
    for (int exception : {SnmpSyntaxCode::NoSuchObject, SnmpSyntaxCode::NoSuchInstance, SnmpSyntaxCode::EndOfMibView}) {
        vb.set_syntax(exception);
        EXPECT_TRUE(vb.is_exception());
        EXPECT_FALSE(vb.has_value());
        SnmpInt32 n;
        EXPECT_EQ(vb.get_value(n), -1);
    }
    vb.set_value(Gauge32(7));
    EXPECT_TRUE(vb.has_value());
    EXPECT_EQ(vb.get_syntax(), SnmpSyntaxCode::Gauge32);
    SnmpInt32 n;
    // A Gauge32 can be read into an SnmpInt32: the number kinds convert, and get_value returns 0.
    EXPECT_EQ(vb.get_value(n), 0);
    EXPECT_EQ(static_cast<long>(n), 7);
    OctetStr s;
    EXPECT_EQ(vb.get_value(s), -1);  // not an octet string
    vb.set_syntax(SnmpSyntaxCode::OctetString);  // another kind drops the value
    EXPECT_FALSE(vb.has_value());
}

TEST(PduTest, PositionsPastTheCountGiveAnEmptyBinding)
{
    Pdu pdu;
    pdu += Vb(Oid("1.3.6.1.2.1.1.1.0"));
    pdu += Vb(Oid("1.3.6.1.2.1.1.3.0"));
    EXPECT_EQ(pdu.get_vb_count(), 2);
    EXPECT_STREQ(pdu.get_vb(1).get_printable_oid(), "1.3.6.1.2.1.1.3.0");
    // Index 2 is one past the count and -1 is below zero; both give a binding whose OID text is
    // empty rather than failing.
    EXPECT_STREQ(pdu.get_vb(2).get_printable_oid(), "");
    EXPECT_STREQ(pdu.get_vb(-1).get_printable_oid(), "");
    Vb out(Oid("1.2.3"));
    // An index out of range returns -1 and empties out's OID instead of leaving "1.2.3" in it.
    EXPECT_EQ(pdu.get_vb(out, 5), -1);
    EXPECT_EQ(out.get_oid().len(), 0u);
    EXPECT_EQ(pdu.get_vb(out, 0), 0);
    EXPECT_STREQ(out.get_printable_oid(), "1.3.6.1.2.1.1.1.0");
}

}  // namespace
