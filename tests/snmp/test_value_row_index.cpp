/*
 * Checks how the keys of a table row map to and from the instance part of an OID. NextInstance
 * decodes an instance such as 3.10.0.0.1 into the texts of the key variables, and IndexSuffix
 * encodes those texts back. DecodeIndex decodes a single key and returns what it leaves of the
 * instance. Each request is built by UseKeys, so the key variables come first and one non-key
 * column always follows them.
 */
#include <gtest/gtest.h>

#include "snmp/QvOptionList.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest.h"
#include "value_test_support.h"

using valuetest::CodeOf;
using valuetest::FillList;
using valuetest::VarSpec;

namespace {

// Maps 1 and 2 to texts for the enumerated key case.
const OptionListRecord kEnableRecords[] = {{1, "enabled"}, {2, "disabled"}, {}};
QvOptionList enableOptions(kEnableRecords, OPT_INTEGER, false);

const int kKey = ACC_NOTACCESS;
const int kImpliedKey = ACC_NOTACCESS_IMPLIED;

// A table list whose first variables are the keys, then one read column.
void UseKeys(QvSNMPRequest& request, std::vector<VarSpec> keys)
{
    // Taken before the push, so the appended column is not counted as a key.
    const int keyCount = static_cast<int>(keys.size());
    keys.push_back({SYN_INTEGER, ACC_READONLY});
    FillList(request, keys, MVT_FMV, keyCount);
}

std::vector<std::string> KeyTexts(const QvSNMPRequest& request)
{
    std::vector<std::string> texts;
    for (int i = 0; i < request.VarList.keyCount; ++i)
        texts.push_back(request.VarList.GetVar(i)->value);
    return texts;
}

const std::string kEngineId = "128.0.31.136.128.1.2.3.4.5.6.7.8.9.10.11.200";  // 17 bytes

} // namespace

TEST(RowIndex, InstancesDecodeToKeyTextsAndEncodeBack)
{
    struct Case {
        const char* what;
        std::vector<VarSpec> keys;
        std::string instance;
        std::vector<std::string> texts;
    };
    // Counted strings and OIDs begin with their length, while implied ones take the rest of the
    // instance without it. Fixed-size kinds take one sub-identifier per byte: the year 2010 of a
    // date is 7.218, since 7*256+218 is 2010. A counter64 takes two sub-identifiers, so 1.0 gives
    // 1*2^32+0 = 4294967296.
    const Case cases[] = {
        {"integer, IPv4", {{SYN_INTEGER, kKey}, {SYN_IPADDRESS, kKey}}, "3.10.0.0.1", {"3", "10.0.0.1"}},
        {"integer beyond 2147483647", {{SYN_INTEGER, kKey}}, "4294967295", {"4294967295"}},
        {"boolean", {{SYN_BOOLEAN, kKey}}, "1", {"true"}},
        {"implied display string", {{SYN_DISPLAYSTR, kImpliedKey}}, "97.98.99", {"abc"}},
        {"counted display string", {{SYN_DISPLAYSTR, kKey}}, "3.97.98.99", {"abc"}},
        {"display string, integer", {{SYN_DISPLAYSTR, kKey}, {SYN_INTEGER, kKey}}, "2.97.98.7", {"ab", "7"}},
        {"implied octet string", {{SYN_OCTETSTR, kImpliedKey}}, "1.2.255", {"0102FF"}},
        {"last octet string", {{SYN_OCTETSTR, kKey}}, "2.1.2", {"0102"}},
        {"octet string, integer", {{SYN_OCTETSTR, kKey}, {SYN_INTEGER, kKey}}, "2.1.2.7", {"0102", "7"}},
        {"17-byte engine ID, integer", {{SYN_OCTETSTR, kKey}, {SYN_INTEGER, kKey}}, "17." + kEngineId + ".5",
         {"80001F88800102030405060708090A0BC8", "5"}},
        {"OID, integer", {{SYN_OBJECTID, kKey}, {SYN_INTEGER, kKey}}, "3.1.3.6.9", {"1.3.6", "9"}},
        {"implied OID", {{SYN_OBJECTID, kImpliedKey}}, "1.3.6.1", {"1.3.6.1"}},
        {"MAC", {{SYN_MACADDRESS, kKey}}, "0.160.255.1.2.3", {"00A0FF010203"}},
        {"unsigned, time ticks", {{SYN_GAUGE, kKey}, {SYN_TIMETICKS, kKey}}, "4294967295.500",
         {"4294967295", "0:00:05.00"}},
        {"counter64", {{SYN_COUNTER64, kKey}}, "1.0", {"4294967296"}},
        {"double", {{SYN_DOUBLE, kKey}}, "0.1074003968", {"2.5"}},
        {"date and time", {{SYN_DATETIME, kKey}}, "7.218.4.19.13.5.7.0.43.8.0", {"2010-4-19,13:5:7.0,+8:0"}},
        {"IPv6", {{SYN_IPV6ADDRESS, kKey}}, "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1", {"FE800000000000000000000000000001"}},
        {"inetaddress IPv4", {{SYN_INETADDRESS, kKey}}, "10.0.0.1", {"10.0.0.1"}},
        {"inetaddress IPv6", {{SYN_INETADDRESS, kKey}}, "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1",
         {"FE800000000000000000000000000001"}},
        {"enumerated integer", {{SYN_INTEGER, kKey, &enableOptions}}, "2", {"disabled"}},
    };
    for (const Case& c : cases) {
        QvSNMPRequest request;
        UseKeys(request, c.keys);
        request.NextInstance(c.instance);
        EXPECT_EQ(KeyTexts(request), c.texts) << c.what;
        // Encoding the decoded texts must give back the exact instance.
        EXPECT_EQ(request.IndexSuffix(), c.instance) << c.what;
    }
}

TEST(RowIndex, InetAddressKeyTextsEncodeByTheirLength)
{
    const std::string hex = "FE800000000000000000000000000001";
    // The 16 address bytes written as decimal sub-identifiers.
    const std::string ids = "254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1";
    struct Case { std::string text, suffix; };
    // An IPv4 text gives four sub-identifiers with no length. A zone after the 16 address bytes
    // adds one sub-identifier, whether it is written after % or as a 33rd digit.
    const Case cases[] = {
        {"10.0.0.1", "10.0.0.1"},
        {hex, ids},
        {hex + "%5", ids + ".5"},
        {hex + "5", ids + ".5"},
    };
    for (const Case& c : cases) {
        QvSNMPRequest request;
        UseKeys(request, {{SYN_INETADDRESS, kKey}});
        request.VarList.GetVar(0)->value = c.text;
        EXPECT_EQ(request.IndexSuffix(), c.suffix) << c.text;
    }
}

TEST(RowIndex, NotAccessibleKeysGetTheRowsCurrentOid)
{
    QvSNMPRequest request;
    UseKeys(request, {{SYN_INTEGER, kKey}, {SYN_IPADDRESS, ACC_READONLY}});
    request.NextInstance("3.10.0.0.1");
    // The key column's OID joined with the whole instance.
    EXPECT_EQ(request.VarList.GetVar(0)->currentOid, "1.3.6.1.4.1.99.1.1.3.10.0.0.1");
    EXPECT_EQ(request.VarList.GetVar(1)->currentOid, "");  // read from the agent instead
}

TEST(RowIndex, ShortInstancesPadWithZerosAndRunOutOfKeys)
{
    QvSNMPRequest request;
    UseKeys(request, {{SYN_INTEGER, kKey}, {SYN_INTEGER, kKey}});
    // There are two keys but only one sub-identifier: the first key takes it, the second finds
    // nothing, and the call fails.
    EXPECT_EQ(CodeOf([&] { request.NextInstance("5"); }), QVERR_BAD_KEY_COUNT);
    EXPECT_EQ(request.VarList.GetVar(0)->value, "5");  // decoded before the failure

    struct Case { int syntax; std::string instance, text; };
    // Sub-identifiers missing at the end of a fixed-size key count as zeros, so 10.0 as an address
    // gives 10.0.0.0.
    const Case cases[] = {
        {SYN_IPADDRESS, "10.0", "10.0.0.0"},
        {SYN_MACADDRESS, "1.2", "010200000000"},
        {SYN_COUNTER64, "1", "4294967296"},
    };
    for (const Case& c : cases) {
        QvSNMPRequest single;
        UseKeys(single, {{c.syntax, kKey}, {SYN_INTEGER, kKey}});
        // The empty return means the key used up the whole instance.
        EXPECT_EQ(single.DecodeIndex(0, c.instance), "");
        EXPECT_EQ(single.VarList.GetVar(0)->value, c.text);
    }
}

TEST(RowIndex, HostileLengthsTakeNoMoreThanTheLongestOid)
{
    struct Case { int syntax; std::size_t textLength; };
    // A length of 4294967295 is cut to 127 bytes or sub-identifiers, and the one given value is
    // followed by zeros. The OID text is therefore 1 followed by 126 times .0, which is 253
    // characters.
    const Case cases[] = {
        {SYN_OCTETSTR, 2 * 127},    // hex digits of 127 bytes
        {SYN_OBJECTID, 2 * 127 - 1},  // "1.0.0. ... .0": 127 sub-identifiers
    };
    for (const Case& c : cases) {
        QvSNMPRequest request;
        UseKeys(request, {{c.syntax, kKey}, {SYN_INTEGER, kKey}});
        EXPECT_EQ(request.DecodeIndex(0, "4294967295.1"), "");
        EXPECT_EQ(request.VarList.GetVar(0)->value.size(), c.textLength) << c.syntax;
        // The first key swallows everything, leaving nothing for the second.
        EXPECT_EQ(CodeOf([&] { request.NextInstance("4294967295.1.2.3"); }), QVERR_BAD_KEY_COUNT);
    }
    QvSNMPRequest text;
    UseKeys(text, {{SYN_DISPLAYSTR, kKey}, {SYN_INTEGER, kKey}});
    EXPECT_EQ(text.DecodeIndex(0, "4294967295.97.98"), "");
    EXPECT_EQ(text.VarList.GetVar(0)->value, "ab");  // the padding's zero ends the text
}

TEST(RowIndex, PartSyntaxesAreNoKeys)
{
    QvSNMPRequest request;
    // A part syntax such as SYN_BOOL8 is not a key kind, and the failure leaves the key text
    // untouched.
    UseKeys(request, {{SYN_BOOL8, kKey}});
    request.VarList.GetVar(0)->value = "kept";
    EXPECT_EQ(CodeOf([&] { request.NextInstance("1"); }), QVERR_BAD_SYNTAX);
    EXPECT_EQ(CodeOf([&] { request.IndexSuffix(); }), QVERR_BAD_SYNTAX);
    EXPECT_EQ(request.VarList.GetVar(0)->value, "kept");
}

TEST(RowIndex, AListWithoutKeysHasNoSuffix)
{
    QvSNMPRequest request;
    UseKeys(request, {});
    // With no keys the suffix is empty, and an instance is ignored without a failure.
    EXPECT_EQ(request.IndexSuffix(), "");
    EXPECT_NO_THROW(request.NextInstance("1.2.3"));
}
