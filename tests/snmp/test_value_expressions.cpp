/*
 * Tests the expression evaluator and a request's use of it. Arithmetic, comparisons and logic are
 * evaluated from text, and failures are thrown as an Exception whose HelpContext holds an error
 * code, which CodeOf reads back. A request substitutes its variables' values for markers such as
 * $2 and uses the result for filters and for derived variables computed from an expression.
 */
#include <gtest/gtest.h>

#include "snmp/Expressions.h"
#include "snmp/MessageTables.h"
#include "snmp/QvOptionList.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest.h"
#include "value_test_support.h"

using valuetest::CodeOf;
using valuetest::FillList;

namespace {

// These records map 1 to "enabled" and 2 to "disabled"; the fixture's variable 1 uses them.
const OptionListRecord kEnableRecords[] = {{1, "enabled"}, {2, "disabled"}, {}};

} // namespace

TEST(Expressions, ArithmeticGroupsOperatorsFromTheRight)
{
    struct Case { const char* text; double value; };
    // Minus groups to the right, so 10-2-3 is 10-(2-3) = 11. A text that is no number, an empty
    // text and a dangling operator all give 0, and "now" stands for the current time.
    const Case cases[] = {
        {"(1+2)*3", 9}, {"2*3+4", 10}, {"10-2-3", 11}, {"8/2*2", 16},
        {"-5", -5}, {"((2))", 2}, {"7/2", 3.5}, {" 1.5e2 ", 150}, {"abc", 0},
        {"", 0}, {"3*", 0}, {"(1-3)*2", -4},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(EvalArithmetic(c.text), c.value) << c.text;
    const double now = Now();
    EXPECT_NEAR(EvalArithmetic("now+1"), now + 1, 0.01);
}

TEST(Expressions, DivisionByZeroIsANullValue)
{
    // A zero divisor, written or computed, is reported as a null value.
    EXPECT_EQ(CodeOf([] { EvalArithmetic("1/0"); }), QVERR_NULL_IN_EXPRESSION);
    EXPECT_EQ(CodeOf([] { EvalArithmetic("1/(2-2)"); }), QVERR_NULL_IN_EXPRESSION);
}

TEST(Expressions, ComparisonsCompareTexts)
{
    struct Case { const char* text; bool value; };
    // Operands compare as texts: "5>=10" holds because "5" sorts after "1". Quotes and blanks are
    // dropped, case matters, and "=" alone compares two empty texts.
    const Case cases[] = {
        {"5>=5", true}, {"5>=10", true}, {"5<10", false}, {"10<9", true},
        {" \"ab\" = ab ", true}, {"a<>A", true}, {"a=A", false}, {"b>a", true},
        {"TRUE", true}, {"false", false}, {"x<=", false}, {"=", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvalComparison(c.text), c.value) << c.text;
}

TEST(Expressions, LogicCombinesComparisons)
{
    struct Case { const char* text; bool value; };
    const Case cases[] = {
        {"true&false", false}, {"(true)|false", true}, {"!true", false}, {"!(1=2)", true},
        {"1=1&2=2", true}, {"false|false|true", true}, {"(1=1)&(2=3)", false},
        {"a=\"x|y\"", false},  // the quoted '|' is no operator
        {"\"x|y\"=\"x|y\"", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvalLogical(c.text), c.value) << c.text;
}

TEST(Expressions, AnOperandThatIsNoTruthValueIsRefused)
{
    try {
        EvalLogical("true&maybe");
        FAIL() << "no exception";
    } catch (const Exception& e) {
        // A bad operand carries no SNMP code: HelpContext is -1 and the message begins with a
        // blank.
        EXPECT_EQ(e.HelpContext, -1);
        EXPECT_EQ(e.Message, " Bad logic operand!");
    }
}

TEST(Expressions, TextFunctions)
{
    EXPECT_EQ(Unquote("\"ab\""), "ab");
    // Quotes are removed only when the text both starts and ends with one; a lone quote counts as
    // both and leaves nothing.
    EXPECT_EQ(Unquote("\""), "");
    EXPECT_EQ(Unquote("\"ab"), "\"ab");
    EXPECT_EQ(Unquote(""), "");

    static const char* const ops[] = {"<>", ">=", "=", nullptr};
    std::string left, right;
    // ">=" is found although an '=' comes earlier in the text. The result is its index in ops, and
    // -1 means no listed operator occurs.
    EXPECT_EQ(SplitAtOperator(ops, "a=b>=c", left, right), 1);
    EXPECT_EQ(left, "a=b");
    EXPECT_EQ(right, "c");
    EXPECT_EQ(SplitAtOperator(ops, "abc", left, right), -1);

    EXPECT_EQ(ReplaceAll("[ERROR] at [TIME]", "[ERROR]", "Ok!"), "Ok! at [TIME]");
    // Each occurrence is replaced once, and the inserted text is not searched again.
    EXPECT_EQ(ReplaceAll("[X][X]", "[X]", "[X][X]"), "[X][X][X][X]");
    EXPECT_EQ(ReplaceAll("abc", "", "z"), "abc");

    // Positions count from 1: starting at 3, the '1' of "ab123x", the digits run to 5. A start on
    // a non-digit, past the end or at 0 gives 0.
    EXPECT_EQ(SpanEnd("ab123x", 3, "0123456789"), 5);
    EXPECT_EQ(SpanEnd("ab123", 3, "0123456789"), 5);
    EXPECT_EQ(SpanEnd("ab123", 1, "0123456789"), 0);
    EXPECT_EQ(SpanEnd("ab123", 6, "0123456789"), 0);
    EXPECT_EQ(SpanEnd("ab123", 0, "0123456789"), 0);
}

class DerivedValues : public ::testing::Test {
protected:
    QvSNMPRequest request;
    QvOptionList enable{kEnableRecords, OPT_INTEGER, false};

    void SetUp() override
    {
        FillList(request, {{SYN_DISPLAYSTR}, {SYN_INTEGER, ACC_READWRITE, &enable}, {SYN_INTEGER},
                           {SYN_TIMETICKS}, {SYN_BOOLEAN}, {SYN_BCDATETIME}},
                 SVT_SV);
        const char* values[] = {"ab", "disabled", "5", "0:00:01.00", "true", "2009/07/06 12:00:00"};
        for (int i = 0; i < 6; ++i)
            request.VarList.GetVar(i)->value = values[i];
    }
};

TEST_F(DerivedValues, MarkersBecomeNumbersOrQuotedTexts)
{
    // Here "disabled" becomes 2, "0:00:01.00" becomes 100, "true" becomes 1 and the date becomes
    // 40000.5. Passing true quotes texts instead.
    EXPECT_EQ(request.SubstituteVars("$2+$1*$3-$4", false, "$"), "5+2*100-1");
    EXPECT_EQ(request.SubstituteVars("$0=\"ab\"", true, "$"), "\"ab\"=\"ab\"");
    EXPECT_EQ(request.SubstituteVars("#2<$2", true, "#"), "5<$2");
    EXPECT_EQ(request.SubstituteVars("$", true, "$"), "\"ab\"");  // no digits: variable 0
    EXPECT_EQ(request.SubstituteVars("$5", false, "$"), "40000.5");
}

TEST_F(DerivedValues, SubstitutionFailuresCarryTheirCodes)
{
    EXPECT_EQ(CodeOf([&] { request.SubstituteVars("$0", false, "$"); }), QVERR_BAD_SYNTAX_IN_EXPRESSION);
    request.VarList.GetVar(2)->value = "(NULL)";
    EXPECT_EQ(CodeOf([&] { request.SubstituteVars("$2+1", false, "$"); }), QVERR_NULL_IN_EXPRESSION);
    // A marker that names no variable of the list.
    EXPECT_EQ(CodeOf([&] { request.SubstituteVars("$6", false, "$"); }), -12);
    EXPECT_EQ(CodeOf([&] { request.SubstituteVars("$99999999999999999999999", false, "$"); }), -12);
    try {
        request.SubstituteVars("$6", false, "$");
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message, CommonMessages->Text(12));
    }
}

TEST_F(DerivedValues, FiltersCompareTheSubstitutedTexts)
{
    struct Case { const char* filter; bool pass; };
    // Filters compare substituted texts, so "$2>=10" passes with the value 5, and the three entry
    // points must agree.
    const Case cases[] = {
        {"", true}, {"$2>=5", true}, {"$2>=10", true}, {"$2<10", false},
        {"$0=\"ab\"", true}, {"$1=2", true}, {"$4=1&$0<>\"x\"", true}, {"!($2=5)", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(request.EvalFilter(c.filter), c.pass) << c.filter;
        request.RowFilter = c.filter;
        EXPECT_EQ(request.EvalRowFilter(), c.pass) << c.filter;
        EXPECT_EQ(request.EvalFilterText(c.filter), c.pass) << c.filter;
    }
    // The empty filter substitutes nothing, so a null value does not matter.
    request.VarList.GetVar(2)->value = "(NULL)";
    EXPECT_TRUE(request.EvalFilter(""));
}

TEST(DerivedValue, ComputesTheTextOfItsSyntax)
{
    struct Case { int syntax; const char* expression; std::string text; };
    // With $0 = 5, 0-5/2 = -2.5 shows as -2, and 5*1728000 = 8640000 ticks is one day.
    // 5*2+4294967286 = 4294967296 needs more than 32 bits.
    const Case cases[] = {
        {SYN_BOOLEAN, "$0-4", "true"},
        {SYN_BOOLEAN, "$0-5", "false"},
        {SYN_INTEGER, "0-$0/2", "-2"},
        {SYN_GAUGE, "$0*3", "15"},
        {SYN_TIMETICKS, "$0*1728000", "1 day 0:00:00.00"},
        {SYN_COUNTER64, "$0*2+4294967286", "4294967296"},
        {SYN_DOUBLE, "$0/4", "1.25"},
        {SYN_BCDATETIME, "40000.5", "2009/07/06 12:00:00"},
    };
    for (const Case& c : cases) {
        QvSNMPRequest request;
        FillList(request, {{SYN_INTEGER}, {c.syntax, ACC_READONLY, nullptr, c.expression, nullptr}}, SVT_SV);
        request.VarList.GetVar(0)->value = "5";
        request.ComputeDerived(1, true);
        EXPECT_EQ(request.VarList.GetVar(1)->value, c.text) << c.expression;
    }
}

TEST(DerivedValue, UsesTheExpressionOfItsDirection)
{
    QvSNMPRequest request;
    const OptionListRecord records[] = {{1, "enabled"}, {2, "disabled"}, {}};
    QvOptionList options(records, OPT_INTEGER, false);
    FillList(request, {{SYN_INTEGER}, {SYN_INTEGER, ACC_READWRITE, &options, "$0+1", "$0-1"},
                       {SYN_OCTETSTR, ACC_READONLY, nullptr, "1"}},
             SVT_SV);
    request.VarList.GetVar(0)->value = "1";
    request.VarList.GetVar(1)->value = "x";
    // Reading uses the first expression, 1+1 = 2, which is shown as "disabled". Writing uses the
    // second, 1-1 = 0, which stays "0".
    request.ComputeDerived(1, true);
    EXPECT_EQ(request.VarList.GetVar(1)->value, "disabled");
    request.ComputeDerived(1, false);
    EXPECT_EQ(request.VarList.GetVar(1)->value, "0");
    request.ComputeDerived(0, true);  // no expression: unchanged
    EXPECT_EQ(request.VarList.GetVar(0)->value, "1");

    request.VarList.GetVar(2)->value = "kept";
    // The octet string's expression fails with bad syntax, and the variable keeps its old value.
    EXPECT_EQ(CodeOf([&] { request.ComputeDerived(2, true); }), QVERR_BAD_SYNTAX_IN_EXPRESSION);
    EXPECT_EQ(request.VarList.GetVar(2)->value, "kept");
}
