// The rules the menu tour's write pass holds each set request to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SimProcess.h"
#include "tour_write_rules.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Columns of the redist table, whose rows the cases address by appending an instance such as .3.2;
// kStackMode is a scalar, set at .0.
const std::string kRedistType = "1.3.6.1.4.1.32473.11.70.8.3.5.1.3";
const std::string kRedistMetric = "1.3.6.1.4.1.32473.11.70.8.3.5.1.4";
const std::string kRedistStatus = "1.3.6.1.4.1.32473.11.70.8.3.5.1.5";
const std::string kStackMode = "1.3.6.1.4.1.32473.12.11.1.2";

// Built once, on first use, from the routing-stack2.snmprec data file and shared by every case.
const tour::WriteRules& Rules() {
    static const tour::WriteRules rules({kvxtest::SimProcess::dataFile("routing-stack2.snmprec")});
    return rules;
}

// From these four lines the test expects two sets: the GET is not one, a bare SET gives a set with
// no bindings, and the line marked (dropped) is left out.
TEST(TourWriteRules, SetsAreReadFromTheLogWithTheirValues) {
    const auto sets =
        tour::SetsInLog({"GET 1.3.6.1.2.1.1.5.0", "SET", "SET 1.2.3.0=7 1.2.4.0=x41", "SET 1.2.3.0=1 (dropped)"});
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_THAT(sets[0], IsEmpty());
    ASSERT_EQ(sets[1].size(), 2u);
    EXPECT_EQ(sets[1][1].oid, "1.2.4.0");
    EXPECT_EQ(sets[1][1].value, "x41");
}

struct RuleCase {
    const char* what;
    tour::SentSet set;
    const char* broken;  // a part of the one rule broken, "" for none
};

TEST(TourWriteRules, EachRuleByItsCases) {
    // Edit ranges per column: type 1-10 and metric 1-16, quoted in the messages as "1-10" and
    // "1-16".
    const tour::RangeMap ranges = {{kRedistType, {1, 10}}, {kRedistMetric, {1, 16}}};
    const RuleCase cases[] = {
        {"no bindings", {}, "a SET with no bindings"},
        {"a row at instance 0.0", {{kRedistStatus + ".0.0", "4"}}, "instance \"0.0\" that no row had"},
        {"an empty instance", {{kRedistStatus, "6"}}, "instance \"\" that no row had"},
        {"a row the switch has", {{kRedistStatus + ".3.2", "6"}}, ""},
        {"a row someone typed", {{kRedistStatus + ".5.2", "4"}}, ""},
        {"a scalar at .0", {{kStackMode + ".0", "1"}}, ""},
        {"a value out of the options", {{kRedistType + ".3.2", "11"}}, "none of its options"},
        {"a value out of the edit's range", {{kRedistType + ".3.2", "0"}}, "outside 1-10"},
        {"a value in both", {{kRedistType + ".3.2", "3"}}, ""},
        {"a number at the edit's maximum", {{kRedistMetric + ".3.2", "16"}}, ""},
        {"a number above the edit's maximum", {{kRedistMetric + ".3.2", "17"}}, "outside 1-16"},
    };
    // Contains, not an exact match, because a set may break more than the named rule: a type of 11
    // is outside 1-10 as well as its options.
    for (const RuleCase& c : cases) {
        const std::vector<std::string> broken = Rules().Check(c.set, ranges);
        if (*c.broken)
            EXPECT_THAT(broken, testing::Contains(HasSubstr(c.broken))) << c.what;
        else
            EXPECT_THAT(broken, IsEmpty()) << c.what;
    }
}

}  // namespace
