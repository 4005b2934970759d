/*
 * Checks the texts by which values are shown and entered: the hex texts of OctetStr, the printed
 * forms of TimeTicks and QvDateTime, and the two request steps that carry a variable's text to and
 * from an SNMP binding. StoreReply turns a reply binding into the variable's value text, and
 * BuildVb turns that text into a binding for a set. The fixture runs each step on a one-variable
 * list made by FillList. The round-trip test chains BuildVb and StoreReply, and the last test
 * checks that both steps refuse part syntaxes.
 */
#include <gtest/gtest.h>

#include <random>

#include "snmp/QvDateTime.h"
#include "snmp/QvOptionList.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest.h"
#include "snmp/ValueTexts.h"
#include "snmplib/Address.h"
#include "snmplib/OctetStr.h"
#include "snmplib/TimeTicks.h"
#include "snmplib/Values.h"
#include "snmplib/Vb.h"
#include "value_test_support.h"

using valuetest::Bytes;
using valuetest::CodeOf;
using valuetest::FillList;

namespace {

// An IPv6 address of 16 bytes written as 32 hex digits.
const std::string k32Hex = "FE800000000000000000000000000001";

// The bytes OctetStr reads from a hex text.
std::string FromHex(const std::string& text)
{
    return OctetStr::from_hex_string(OctetStr(text)).to_string();
}

const OptionListRecord kEnableRecords[] = {{1, "enabled"}, {2, "disabled"}, {}};

} // namespace

TEST(OctetStrText, HexTextGivesTheBytes)
{
    struct Case { std::string text, bytes; };
    // Spaces between digits are skipped and case does not matter. A % after 32 digits separates
    // the zone, which is read as its own hex number.
    const Case cases[] = {
        {"", ""},
        {"00A0FF", Bytes("00A0FF")},
        {"0a 0B", Bytes("0A0B")},
        {"ABC", Bytes("0ABC")},                  // odd length: the first digit alone
        {"zz", Bytes("00")},                     // not a digit: 0
        {k32Hex + "%05", Bytes(k32Hex + "05")},  // address, separator, zone
        {k32Hex + "%5", Bytes(k32Hex + "05")},
        {k32Hex + "%0102", Bytes(k32Hex + "0102")},
        {k32Hex + "01", Bytes(k32Hex + "01")},   // 17 bytes: no digit is lost
        {k32Hex + "0102", Bytes(k32Hex + "0102")},
        {k32Hex + "012", Bytes("0" + k32Hex + "012")},  // 35 digits: odd rule
    };
    for (const Case& c : cases)
        EXPECT_EQ(FromHex(c.text), c.bytes) << c.text;
}

TEST(OctetStrText, EveryLengthReadsBackFromItsHexText)
{
    // A fixed seed keeps the random bytes the same on every run.
    std::mt19937 random(7);
    for (std::size_t length = 0; length <= 40; ++length) {
        std::string bytes;
        for (std::size_t i = 0; i < length; ++i)
            bytes += static_cast<char>(random() & 0xFF);
        const std::string hex = OctetStr(bytes).get_printable_hex();
        // Two upper-case digits per byte with no separators, so every length from 0 to 40 reads
        // back whole, including the 17-byte length that carries a zone.
        EXPECT_EQ(hex.size(), 2 * length);
        EXPECT_EQ(FromHex(hex), bytes) << "length " << length;
    }
    EXPECT_STREQ(OctetStr(Bytes("00A0FF")).get_printable_hex(), "00A0FF");
}

TEST(TimeTicksText, PrintsAndReadsBackEveryForm)
{
    struct Case { unsigned long ticks; const char* text; };
    // 100 ticks are one second and 8640000 are one day. A single day prints without the comma that
    // follows a plural count.
    const Case cases[] = {
        {0, "0:00:00.00"},
        {500, "0:00:05.00"},
        {8640000, "1 day 0:00:00.00"},
        {2 * 8640000 + 1, "2 days, 0:00:00.01"},
        {4294967295ul, "497 days, 2:27:52.95"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(TimeTicks(c.ticks).get_printable(), c.text);
        // The constructor from text and assignment from text must give the same tick count.
        EXPECT_EQ(static_cast<unsigned long>(TimeTicks(std::string(c.text))), c.ticks) << c.text;
        TimeTicks assigned;
        assigned = std::string(c.text);
        EXPECT_EQ(static_cast<unsigned long>(assigned), c.ticks) << c.text;
    }
}

TEST(TimeTicksText, ReadsWhatItsPartsAddUpTo)
{
    struct Case { const char* text; unsigned long ticks; };
    // The tick count is the sum of the parts that are found; 3 days and 1 hour give 3*8640000 +
    // 360000 = 26280000.
    const Case cases[] = {
        {"12345", 0},                                  // no separator: nothing
        {"5:06.07", 5 * 360000ul + 607},               // hours, then seconds
        {"3 days 1:00:00.00", 3 * 8640000ul + 360000},
        {"garbage", 0},
        {"-1:00:00.00", 4294967296ul - 360000},        // modulo 2^32
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<unsigned long>(TimeTicks(std::string(c.text))), c.ticks) << c.text;
}

TEST(QvDateTimeText, PrintsTheZoneOnlyWhenItIsNotZero)
{
    // Without a zone the direction defaults to +, and ToText leaves the zone out. A partial text
    // fills the time with zeros.
    QvDateTime t(std::string("2010-4-19,13:5:7.0"));
    EXPECT_EQ(t.year, 2010);
    EXPECT_EQ(t.utcDirection, '+');
    EXPECT_EQ(t.ToText(), "2010-4-19,13:5:7.0");

    QvDateTime west(std::string("2010-4-19,13:5:7.3,-5:30"));
    EXPECT_EQ(west.utcDirection, '-');
    EXPECT_EQ(west.utcHours, 5);
    EXPECT_EQ(west.utcMinutes, 30);
    EXPECT_EQ(west.ToText(), "2010-4-19,13:5:7.3,-5:30");
    EXPECT_EQ(QvDateTime(std::string("2010-4-19,13:5:7.0,+8:0")).ToText(), "2010-4-19,13:5:7.0,+8:0");

    QvDateTime partial(std::string("2010-4-19"));
    EXPECT_EQ(partial.ToText(), "2010-4-19,0:0:0.0");
    // The year keeps the low 16 bits of its number.
    EXPECT_EQ(QvDateTime(std::string("70000-1-1,0:0:0.0")).year, 70000 & 0xFFFF);

    // Swapping the year bytes puts 2010 first as 07 DA, the order the DateAndTime binding bytes
    // below use.
    QvDateTime swapped = t;
    swapped.SwapYearBytes();
    EXPECT_EQ(swapped.Bytes().substr(0, 2), Bytes("07DA"));

    // A default-constructed value has its tenths of a second set to 0 and the + direction.
    QvDateTime now;
    EXPECT_EQ(now.deciSeconds, 0);
    EXPECT_EQ(now.utcDirection, '+');
    EXPECT_GE(now.year, 2024);
}

class ValueTextRequest : public ::testing::Test {
protected:
    // Each helper refills request.VarList, so one fixture serves many cases.
    QvSNMPRequest request;
    QvOptionList enable{kEnableRecords, OPT_INTEGER, false};

    // The text StoreReply writes into a single read-write variable of the syntax, optionally with
    // an option list.
    std::string Stored(int syntax, const Vb& vb, QvOptionList* options = nullptr)
    {
        FillList(request, {{syntax, ACC_READWRITE, options}}, SVT_SV);
        request.StoreReply(0, vb);
        return request.VarList.GetVar(0)->value;
    }

    // The binding that the value text makes: its wire kind and its value
    // (octet strings in hex).
    std::string Built(int syntax, const std::string& text, QvOptionList* options = nullptr)
    {
        FillList(request, {{syntax, ACC_READWRITE, options}}, SVT_SV);
        request.VarList.GetVar(0)->value = text;
        // The binding starts out with the syntax number as its kind, and the kind that BuildVb
        // leaves on it is what gets printed.
        Vb vb(Oid("1.3.6.1.4.1.99.1.1.0"));
        vb.set_syntax(syntax);
        request.BuildVb(0, vb);
        OctetStr octets;
        // Octet strings print as hex so binary bytes stay readable. Every other kind uses its
        // printable value.
        if (vb.get_syntax() == SnmpSyntaxCode::OctetString && vb.get_value(octets) == 0)
            return "4:" + std::string(octets.get_printable_hex());
        return std::to_string(vb.get_syntax()) + ":" + vb.get_printable_value();
    }
};

// A binding at the test OID carrying the given value.
Vb WithValue(const SnmpSyntax& value)
{
    Vb vb(Oid("1.3.6.1.4.1.99.1.1.0"));
    vb.set_value(value);
    return vb;
}

// A binding at the test OID with a kind but no value, like an exception reply.
Vb WithoutValue(int kind)
{
    Vb vb(Oid("1.3.6.1.4.1.99.1.1.0"));
    vb.set_syntax(kind);
    return vb;
}

TEST_F(ValueTextRequest, ReplyValuesBecomeTheirTexts)
{
    struct Case { int syntax; Vb vb; std::string text; };
    // Any non-zero integer reads as true, and a display string ends at its first zero byte. An
    // internet address of 4, 16 or 17 bytes prints, while other lengths such as 5 give the empty
    // text. A DateAndTime of 8 bytes prints without a zone.
    const Case cases[] = {
        {SYN_BOOLEAN, WithValue(SnmpInt32(5)), "true"},
        {SYN_BOOLEAN, WithValue(SnmpInt32(0)), "false"},
        {SYN_INTEGER, WithValue(SnmpInt32(-7)), "-7"},
        {SYN_OCTETSTR, WithValue(OctetStr(Bytes("00A0FF"))), "00A0FF"},
        {SYN_OCTETSTR, WithValue(OctetStr()), ""},
        {SYN_MACADDRESS, WithValue(OctetStr(Bytes("0010A4FFEE01"))), "0010A4FFEE01"},
        {SYN_NULL, WithoutValue(SnmpSyntaxCode::Null), "(NULL)"},
        {SYN_OBJECTID, WithValue(Oid("1.3.6.1")), "1.3.6.1"},
        {SYN_IPADDRESS, WithValue(IpAddress("10.1.2.3")), "10.1.2.3"},
        {SYN_COUNTER, WithValue(Counter32(4294967295ul)), "4294967295"},
        {SYN_TIMETICKS, WithValue(TimeTicks(500)), "0:00:05.00"},
        {SYN_COUNTER64, WithValue(Counter64(1, 0)), "4294967296"},
        {SYN_DOUBLE, WithValue(OctetStr(Bytes("0000000000000440"))), "2.5"},
        {SYN_DATETIME, WithValue(OctetStr(Bytes("07DA04130D0507002B0800"))), "2010-4-19,13:5:7.0,+8:0"},
        {SYN_DATETIME, WithValue(OctetStr(Bytes("07DA04130D050700"))), "2010-4-19,13:5:7.0"},
        {SYN_BCDATETIME, WithValue(OctetStr(Bytes("000000001088E340"))), "2009/07/06 12:00:00"},
        {SYN_DISPLAYSTR, WithValue(OctetStr(std::string("ab\0cd", 5))), "ab"},
        {SYN_INETADDRESS, WithValue(OctetStr(Bytes("0A000001"))), "10.0.0.1"},
        {SYN_INETADDRESS, WithValue(OctetStr(Bytes(k32Hex))), k32Hex},
        {SYN_INETADDRESS, WithValue(OctetStr(Bytes(k32Hex + "05"))), k32Hex + "05"},
        {SYN_INETADDRESS, WithValue(OctetStr(Bytes("0A00000102"))), ""},
        {SYN_INETADDRESS, WithValue(OctetStr()), ""},
        // Bindings without a value.
        {SYN_INTEGER, WithoutValue(SnmpSyntaxCode::NoSuchInstance), "(NULL)"},
        {SYN_INTEGER, WithoutValue(SnmpSyntaxCode::Null), "(NULL)"},
        {SYN_TIMETICKS, WithoutValue(SnmpSyntaxCode::EndOfMibView), "(NULL)"},
        {SYN_DISPLAYSTR, WithoutValue(SnmpSyntaxCode::NoSuchInstance), ""},
        {SYN_OCTETSTR, WithoutValue(SnmpSyntaxCode::NoSuchObject), ""},
        {SYN_DOUBLE, WithValue(OctetStr()), "0"},  // missing bytes count as zero
        {SYN_OBJECTID, WithValue(Oid()), "(NULL)"},  // prints as the empty text
    };
    for (const Case& c : cases)
        EXPECT_EQ(Stored(c.syntax, c.vb), c.text) << "syntax " << c.syntax;
}

TEST_F(ValueTextRequest, EnumeratedValuesShowAndSendTheirOptionText)
{
    // A number found in the options shows as its text, and one that is not found keeps its digits.
    // An option text sent in a set goes out as its number.
    EXPECT_EQ(Stored(SYN_INTEGER, WithValue(SnmpInt32(2)), &enable), "disabled");
    EXPECT_EQ(Stored(SYN_INTEGER, WithValue(SnmpInt32(3)), &enable), "3");
    EXPECT_EQ(Built(SYN_INTEGER, "enabled", &enable), "2:1");
}

TEST_F(ValueTextRequest, ValueTextsBecomeBindingValues)
{
    struct Case { int syntax; std::string text, binding; };
    // The kinds are the SNMP tags: 2 integer, 4 octet string, 5 null, 6 OID, 64 IpAddress, 66
    // Unsigned32, 67 TimeTicks and 70 Counter64. Only the text true gives a boolean 1. An integer
    // text gives its leading number, or 0 if it has none, and (NULL) gives a null binding. A
    // DateAndTime text without a zone gets +0:0, the bytes 2B 00 00, and -5:30 gives 2D 05 1E.
    const Case cases[] = {
        {SYN_BOOLEAN, "true", "2:1"},
        {SYN_BOOLEAN, "yes", "2:0"},
        {SYN_INTEGER, "-5abc", "2:-5"},
        {SYN_INTEGER, "abc", "2:0"},
        {SYN_INTEGER, "(NULL)", "5:"},
        {SYN_OCTETSTR, "0a 0B", "4:0A0B"},
        {SYN_OCTETSTR, "", "4:"},
        {SYN_OPAQUE, "01", "4:01"},
        {SYN_NULL, "anything", "5:"},
        {SYN_OBJECTID, "1.3.6.1", "6:1.3.6.1"},
        {SYN_IPADDRESS, "10.1.2.3", "64:10.1.2.3"},
        {SYN_COUNTER, "-1", "66:4294967295"},  // Unsigned32 for all three
        {SYN_UINTEGER, "7", "66:7"},
        {SYN_TIMETICKS, "1 day 0:00:00.00", "67:1 day 0:00:00.00"},
        {SYN_COUNTER64, "4294967296", "70:4294967296"},
        {SYN_COUNTER64, "18446744073709551615", "70:18446744073709551615"},
        {SYN_DOUBLE, "2.5", "4:0000000000000440"},
        {SYN_DATETIME, "2010-4-19,13:5:7.0", "4:07DA04130D0507002B0000"},
        {SYN_DATETIME, "2010-4-19,13:5:7.0,-5:30", "4:07DA04130D0507002D051E"},
        {SYN_BCDATETIME, "2009/07/06 12:00:00", "4:000000001088E340"},
        {SYN_DISPLAYSTR, "abc", "4:616263"},
        {SYN_INETADDRESS, "0.0.0.0", "4:00000000"},
        {SYN_INETADDRESS, "10.1.2.3", "4:0A010203"},
        {SYN_INETADDRESS, "not an address", "4:FFFFFFFF"},
        {SYN_INETADDRESS, "", "4:"},  // what an odd length reads as: left empty
        {SYN_INETADDRESS, k32Hex, "4:" + k32Hex},
        {SYN_INETADDRESS, "(NULL)", "5:"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Built(c.syntax, c.text), c.binding) << "syntax " << c.syntax << " text " << c.text;
}

TEST_F(ValueTextRequest, TextsReadBackAfterASet)
{
    struct Case { int syntax; std::string text; };
    const Case cases[] = {
        {SYN_BOOLEAN, "true"}, {SYN_INTEGER, "-2147483648"}, {SYN_OCTETSTR, "00A0FF"},
        {SYN_OBJECTID, "1.3.6.1"}, {SYN_IPADDRESS, "192.168.0.1"}, {SYN_GAUGE, "4294967295"},
        {SYN_TIMETICKS, "2 days, 0:00:00.01"}, {SYN_COUNTER64, "18446744073709551615"},
        {SYN_DOUBLE, "0.1"}, {SYN_DATETIME, "2010-4-19,13:5:7.0,-5:30"},
        {SYN_BCDATETIME, "2009/07/06 12:00:00"}, {SYN_DISPLAYSTR, "a b"},
        {SYN_IPV6ADDRESS, k32Hex}, {SYN_INETADDRESS, "10.0.0.1"}, {SYN_INETADDRESS, ""},
        {SYN_INETADDRESS, k32Hex + "05"}, {SYN_OCTETSTR, k32Hex + "05"},  // 17 bytes
    };
    for (const Case& c : cases) {
        // Only the syntax is given, so the access takes the read-write default.
        FillList(request, {{c.syntax}}, SVT_SV);
        request.VarList.GetVar(0)->value = c.text;
        Vb vb(Oid("1.3.6.1.4.1.99.1.1.0"));
        request.BuildVb(0, vb);
        // Overwriting the text first proves that StoreReply writes it back from the binding.
        request.VarList.GetVar(0)->value = "changed";
        request.StoreReply(0, vb);
        EXPECT_EQ(request.VarList.GetVar(0)->value, c.text) << "syntax " << c.syntax;
    }
}

TEST_F(ValueTextRequest, PartSyntaxesAreNoWholeVariables)
{
    // Part syntaxes and the unknown numbers 7 and 80 are refused by both steps, and the variable's
    // text is left as it was.
    for (int syntax : {int(SYN_BOOL8), int(SYN_UINT16), 7, 80}) {
        FillList(request, {{syntax}}, SVT_SV);
        request.VarList.GetVar(0)->value = "kept";
        Vb vb = WithValue(SnmpInt32(1));
        EXPECT_EQ(CodeOf([&] { request.StoreReply(0, vb); }), QVERR_BAD_SYNTAX);
        EXPECT_EQ(CodeOf([&] { request.BuildVb(0, vb); }), QVERR_BAD_SYNTAX);
        EXPECT_EQ(request.VarList.GetVar(0)->value, "kept");
    }
}
