// The four text checks of the purpose-built windows: what passes, what
// fails, and that a failure shows its message exactly once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/TextChecks.h"
#include "vcl/Dialogs.h"

namespace {

struct CheckCase {
    const char* name;
    std::function<bool()> check;
    bool passes;
    const char* message;  // shown once when it fails
};

const char* const kIp = "Please input a valid ip";
const char* const kMac = "Invalid MAC address";
const char* const kV6 = "Please input a valid IPv6 address";

bool Ip(const char* text) {
    return CheckIPv4Text(text, kIp);
}

const std::vector<CheckCase>& Cases() {
    static const std::vector<CheckCase> cases = {
        {"ip zeros", [] { return Ip("0.0.0.0"); }, true, kIp},
        {"ip leading zeros", [] { return Ip("10.010.1.001"); }, true, kIp},
        {"ip top", [] { return Ip("255.255.255.255"); }, true, kIp},
        {"ip double zero", [] { return Ip("00.1.1.1"); }, false, kIp},
        {"ip triple zero last", [] { return Ip("1.1.1.000"); }, false, kIp},
        {"ip 256", [] { return Ip("1.1.1.256"); }, false, kIp},
        {"ip three parts", [] { return Ip("1.1.1"); }, false, kIp},
        {"ip five parts", [] { return Ip("1.1.1.1.1"); }, false, kIp},
        {"ip leading dot", [] { return Ip(".1.1.1"); }, false, kIp},
        {"ip two dots", [] { return Ip("1..1.1"); }, false, kIp},
        {"ip trailing dot", [] { return Ip("1.1.1.1."); }, false, kIp},
        {"ip letter", [] { return Ip("1.1.a.1"); }, false, kIp},
        {"ip four digits first", [] { return Ip("1234.1.1.1"); }, false, kIp},
        {"ip four digits last", [] { return Ip("1.1.1.1234"); }, false, kIp},
        {"ip empty", [] { return Ip(""); }, false, kIp},
        // The whole text is examined, also past the fifteenth character.
        {"ip sixteen characters", [] { return Ip("255.255.255.2559"); }, false, kIp},
        {"ip trailing blank", [] { return Ip("255.255.255.255 "); }, false, kIp},
        {"ip own message", [] { return CheckIPv4Text("1.1", "Please input a valid IP"); }, false,
         "Please input a valid IP"},

        {"mac mixed case", [] { return CheckMacText("00aB12Cd34eF"); }, true, kMac},
        {"mac hyphens", [] { return CheckMacText("00-aB-12-Cd-34-eF"); }, false, kMac},
        {"mac eleven", [] { return CheckMacText("00aB12Cd34e"); }, false, kMac},
        {"mac thirteen", [] { return CheckMacText("00aB12Cd34eF0"); }, false, kMac},
        {"mac letter g", [] { return CheckMacText("00aB12Cd34eG"); }, false, kMac},
        {"mac empty", [] { return CheckMacText(""); }, false, kMac},

        {"hex 32", [] { return CheckHexText("FE800000000000000000000000000001", 32, kV6); }, true, kV6},
        {"hex 31", [] { return CheckHexText("FE80000000000000000000000000001", 32, kV6); }, false, kV6},
        {"hex 33", [] { return CheckHexText("FE8000000000000000000000000000010", 32, kV6); }, false, kV6},
        {"hex colon", [] { return CheckHexText("FE80:000000000000000000000000001", 32, kV6); }, false, kV6},
        {"hex empty", [] { return CheckHexText("", 32, kV6); }, false, kV6},
    };
    return cases;
}

TEST(TextChecks, EachCasePassesOrShowsItsMessageOnce) {
    std::vector<std::string> shown;
    TDialogAnswerer previous = SetDialogAnswerer([&](const TDialogRecord& r) {
        shown.push_back(r.Text);
        return mrOk;
    });
    for (const CheckCase& c : Cases()) {
        shown.clear();
        EXPECT_EQ(c.check(), c.passes) << c.name;
        if (c.passes)
            EXPECT_TRUE(shown.empty()) << c.name;
        else
            EXPECT_EQ(shown, std::vector<std::string>{c.message}) << c.name;
    }
    SetDialogAnswerer(previous);
}

TEST(TextChecks, HexTextToIntReadsLeadingDigitsInThirtyTwoBits) {
    const struct {
        const char* text;
        std::uint32_t value;
    } cases[] = {
        {"1f", 31u},
        {"FFg0", 255u},  // stops at the first character that is not a digit
        {"", 0u},
        {"x12", 0u},
        {"FFFFFFFF", 0xFFFFFFFFu},
        {"123456789", 0x23456789u},  // the ninth digit pushes the first out
        {"ABCDEF0123", 0xCDEF0123u},
    };
    for (const auto& c : cases) EXPECT_EQ(HexTextToInt(c.text), c.value) << c.text;
}

}  // namespace
