/*
 * Tests QvOptionList, which maps stored values to display texts and back. It works in three kinds:
 * integer values compared as numbers, string values with optional letter case, and prefix values
 * that keep the rest of an OID. It also tests the shared code-name lists. Every record table ends
 * with an empty record, and a value or text with no match comes back unchanged.
 */
#include <gtest/gtest.h>

#include "snmp/CodeNames.h"
#include "snmp/QvOptionList.h"

namespace {

const OptionListRecord enableRecords[] = {{1, "enabled"}, {2, "disabled"}, {}};
// The first two records differ only in letter case, which tells a case-sensitive list from an
// insensitive one.
const OptionListRecord modeRecords[] = {{"ab", "Alpha"}, {"AB", "Upper"}, {"cd", "Charlie"}, {}};
const OptionListRecord prefixRecords[] = {{"1.3.6.1.2.1", "mib-2"}, {"1.3.6.1", "internet"}, {}};

struct Conversion {
    const char* input;
    const char* expected;
};

}  // namespace

TEST(QvOptionList, BuildsOneOptionPerRecord) {
    const QvOptionList list(enableRecords, OPT_INTEGER, false);
    EXPECT_EQ(CountOptionRecords(enableRecords), 2);
    EXPECT_EQ(CountOptionRecords(nullptr), 0);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetOption(1)->value, 2);
    EXPECT_EQ(list.GetOption(1)->text, "disabled");
    EXPECT_EQ(QvOptionList(nullptr, OPT_STRING, false).GetCount(), 0);

    QvOptionList growing(modeRecords, OPT_STRING, true);
    // Appending the same records again keeps the duplicates: 3 + 3 = 6 options.
    growing.Append(modeRecords);
    EXPECT_EQ(growing.GetCount(), 6);
    EXPECT_EQ(growing.GetOption(5)->valueText, "cd");
    growing.Clear();
    EXPECT_EQ(growing.GetCount(), 0);
}

TEST(QvOptionList, IntegerKind) {
    const QvOptionList list(enableRecords, OPT_INTEGER, false);
    // Integer values are compared as numbers, so "02" finds 2. Texts that are not a known number,
    // such as "3", "-1", "abc", "(NULL)" or an empty string, pass through unchanged.
    const Conversion valueToText[] = {
        {"2", "disabled"}, {"3", "3"}, {"(NULL)", "(NULL)"}, {"abc", "abc"}, {"02", "disabled"},
        {"", ""},          {"-1", "-1"},
    };
    for (const Conversion& c : valueToText) EXPECT_EQ(list.ValueToText(c.input), c.expected) << c.input;
    // Text lookup ignores letter case here but needs the whole text: "enable" and a trailing blank
    // do not match.
    const Conversion textToValue[] = {
        {"ENABLED", "1"}, {"disabled", "2"}, {"enable", "enable"}, {"enabled ", "enabled "},
    };
    for (const Conversion& c : textToValue) EXPECT_EQ(list.TextToValue(c.input), c.expected) << c.input;
    EXPECT_EQ(list.IndexOfValue("02"), 1);
    EXPECT_EQ(list.IndexOfValue("(NULL)"), -1);
    EXPECT_EQ(list.IndexOfText("Disabled"), 1);
    EXPECT_EQ(list.IndexOfText("x"), -1);
}

TEST(QvOptionList, StringKindHonoursLetterCase) {
    const QvOptionList sensitive(modeRecords, OPT_STRING, true);
    EXPECT_EQ(sensitive.ValueToText("AB"), "Upper");
    EXPECT_EQ(sensitive.ValueToText("ab"), "Alpha");
    EXPECT_EQ(sensitive.ValueToText("Ab"), "Ab");
    EXPECT_EQ(sensitive.TextToValue("Charlie"), "cd");
    EXPECT_EQ(sensitive.TextToValue("charlie"), "charlie");
    EXPECT_EQ(sensitive.IndexOfValue("abc"), -1);

    const QvOptionList insensitive(modeRecords, OPT_STRING, false);
    // Without case sensitivity "AB" matches both records; the first, "ab", is the one used.
    EXPECT_EQ(insensitive.ValueToText("AB"), "Alpha");  // first match wins
    EXPECT_EQ(insensitive.TextToValue("UPPER"), "AB");
}

TEST(QvOptionList, PrefixKindKeepsTheRest) {
    const QvOptionList list(prefixRecords, OPT_PREFIX, false);
    // The matched prefix is replaced by its text and the rest of the OID is kept, so ".4" follows
    // "mib-2".
    EXPECT_EQ(list.ValueToText("1.3.6.1.2.1.4"), "mib-2.4");
    EXPECT_EQ(list.ValueToText("1.3.6.1.4"), "internet.4");
    // "1.3.6" is shorter than every prefix and comes back unchanged.
    EXPECT_EQ(list.ValueToText("1.3.6"), "1.3.6");
    EXPECT_EQ(list.TextToValue("MIB-2.4"), "1.3.6.1.2.1.4");
    EXPECT_EQ(list.TextToValue("internet"), "1.3.6.1");
    EXPECT_EQ(list.TextToValue("inter"), "inter");
    EXPECT_EQ(list.IndexOfText("mib-2"), 0);
    EXPECT_EQ(list.IndexOfValue("1.3.6.1"), 1);

    const QvOptionList sensitive(prefixRecords, OPT_PREFIX, true);
    EXPECT_EQ(sensitive.TextToValue("MIB-2.4"), "MIB-2.4");
}

// The code names are prebuilt lists. SyntaxNames holds 28 entries, and AccessNames passes an
// unknown code such as 65 through.
TEST(CodeNames, NameEveryCodeBothWays) {
    ASSERT_NE(SyntaxNames, nullptr);
    EXPECT_EQ(SyntaxNames->ValueToText("66"), "guage");
    EXPECT_EQ(SyntaxNames->TextToValue("IPADDRESS"), "64");
    EXPECT_EQ(SyntaxNames->GetCount(), 28);
    EXPECT_EQ(SyntaxNames->GetOption(0)->text, "integer");
    EXPECT_EQ(SyntaxNames->GetOption(27)->text, "inetaddress");
    EXPECT_EQ(SyntaxNames->TextToValue("uint16"), "198");
    EXPECT_EQ(ItemTypeNames->ValueToText("3"), "MVT_UMV");
    EXPECT_EQ(ItemTypeNames->TextToValue("svt_sv"), "0");
    EXPECT_EQ(AccessNames->ValueToText("6"), "readwrite");
    EXPECT_EQ(AccessNames->TextToValue("Invalid"), "32");
    EXPECT_EQ(AccessNames->ValueToText("65"), "65");
}
