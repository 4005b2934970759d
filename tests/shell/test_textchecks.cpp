// The text checks of the purpose-built windows: what passes, what
// fails, and that a failure shows its message exactly once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "shell/TextChecks.h"
#include "vcl/Dialogs.h"

namespace {

// One row of the table: a call to one check, whether that call should pass, and the single dialog
// text expected when it fails.
struct CheckCase {
    const char* name;
    std::function<bool()> check;
    bool passes;
    const char* message;  // shown once when it fails
};

const char* const kIp = "Please input a valid ip";
const char* const kMac = "Invalid MAC address";
const char* const kV6 = "Please input a valid IPv6 address";
// The ARP spoofing window's pair: the first for a dot without a digit after it.
const char* const kDotIp = "Please input a valid   IP";
const char* const kOtherIp = "Please input a valid IP";
const char* const kMask = "Invalid Mask!";
// The number check builds this text from its bounds, as the case with "-5 and 30" shows.
const char* const kRange = " Please enter a number between 1 and 30!";

// The first message covers any fault other than a dot not followed by a digit; that fault gets the
// second message.
bool TwoMessageIp(const char* text) {
    return CheckIPv4Text(text, kOtherIp, kDotIp);
}

bool Ip(const char* text) {
    return CheckIPv4Text(text, kIp);
}

// The table is built once, on first call. For IPv4, a part of one to three digits up to 255
// passes, leading zeros included ("010", "001", "01"). A part made only of zeros but longer than
// one digit fails, and so does any fourth digit, even a zero.
const std::vector<CheckCase>& Cases() {
    // With two messages, the first fault met from left to right decides. "256..1.1" gets the dot
    // message because the dot's successor is checked before 256, while "a1..2" meets the letter
    // first. A MAC text is exactly 12 hex digits with no separators, and CheckHexText needs
    // exactly the given length. Numbers accept leading zeros but no sign, even when the minimum is
    // negative, and a 20-digit text fails.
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
        // The access profile window's list.
        {"ip mask", [] { return Ip("255.255.255.0"); }, true, kIp},
        {"ip leading zero first", [] { return Ip("01.2.3.4"); }, true, kIp},
        {"ip four digit zero", [] { return Ip("1.2.3.0001"); }, false, kIp},
        {"ip past fifteen characters", [] { return Ip("192.168.100.1001"); }, false, kIp},
        {"ip one message for a dot fault", [] { return Ip("1.2.3."); }, false, kIp},

        // Two messages: the walk's first fault decides which.
        {"two valid", [] { return TwoMessageIp("10.0.0.1"); }, true, kOtherIp},
        {"two trailing dot", [] { return TwoMessageIp("1.2.3."); }, false, kDotIp},
        {"two double dot", [] { return TwoMessageIp("1..2.3"); }, false, kDotIp},
        {"two dot then letter", [] { return TwoMessageIp("1.a.2.3"); }, false, kDotIp},
        // The dot's successor is tested before the part it ends.
        {"two bad part then double dot", [] { return TwoMessageIp("256..1.1"); }, false, kDotIp},
        {"two bad part first", [] { return TwoMessageIp("256.1.1.1"); }, false, kOtherIp},
        {"two leading dot", [] { return TwoMessageIp(".1.2.3"); }, false, kOtherIp},
        {"two letter before dot fault", [] { return TwoMessageIp("a1..2"); }, false, kOtherIp},
        {"two three parts", [] { return TwoMessageIp("1.2.3"); }, false, kOtherIp},
        {"two five parts", [] { return TwoMessageIp("1.2.3.4.5"); }, false, kOtherIp},
        {"two empty", [] { return TwoMessageIp(""); }, false, kOtherIp},
        {"two trailing blank", [] { return TwoMessageIp("1.2.3.4 "); }, false, kOtherIp},
        {"two double zero", [] { return TwoMessageIp("00.1.2.3"); }, false, kOtherIp},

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
        // The access profile window's port and protocol ID masks.
        {"hex port mask mixed case", [] { return CheckHexText("0fFF", 4, kMask); }, true, kMask},
        {"hex port mask three", [] { return CheckHexText("FFF", 4, kMask); }, false, kMask},
        {"hex port mask five", [] { return CheckHexText("FFFFF", 4, kMask); }, false, kMask},
        {"hex user mask", [] { return CheckHexText("0000FFFF", 8, kMask); }, true, kMask},
        {"hex user mask G", [] { return CheckHexText("0000FFFG", 8, kMask); }, false, kMask},

        // The trusted host index's bounds, and texts the binder would send as 0.
        {"number min", [] { return CheckNumberText("1", 1, 30); }, true, kRange},
        {"number max", [] { return CheckNumberText("30", 1, 30); }, true, kRange},
        {"number leading zero", [] { return CheckNumberText("030", 1, 30); }, true, kRange},
        {"number max + 1", [] { return CheckNumberText("31", 1, 30); }, false, kRange},
        {"number min - 1", [] { return CheckNumberText("0", 1, 30); }, false, kRange},
        {"number zeros", [] { return CheckNumberText("00", 1, 30); }, false, kRange},
        {"number empty", [] { return CheckNumberText("", 1, 30); }, false, kRange},
        {"number sign", [] { return CheckNumberText("-1", -5, 30); }, false, " Please enter a number between -5 and 30!"},
        {"number letter", [] { return CheckNumberText("1a", 1, 30); }, false, kRange},
        {"number past 64 bits", [] { return CheckNumberText("99999999999999999999", 1, 30); }, false, kRange},
    };
    return cases;
}

// Every dialog is recorded instead of shown, and the record is cleared for each case. A passing
// case must therefore show nothing, and a failing one must show its message exactly once. The
// previous answerer is restored at the end.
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

// Up to N digits, no message of its own.
TEST(TextChecks, HexTextUpToTakesShortTextsSilently) {
    // Unlike CheckHexText, any length from 0 to N passes, including the empty text. A space, a
    // "0x" prefix or a non-hex letter fails.
    const struct {
        const char* text;
        int length;
        bool passes;
    } cases[] = {
        {"", 8, true},
        {"0", 8, true},
        {"abcdef12", 8, true},
        {"ABCDEF12", 8, true},
        {"ABCDEF123", 8, false},
        {"ABCDEFG", 8, false},
        {"12 4", 8, false},
        {"0x12", 8, false},
        {"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", 32, true},
        {"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0", 32, false},
    };
    std::vector<std::string> shown;
    TDialogAnswerer previous = SetDialogAnswerer([&](const TDialogRecord& r) {
        shown.push_back(r.Text);
        return mrOk;
    });
    for (const auto& c : cases) EXPECT_EQ(CheckHexTextUpTo(c.text, c.length), c.passes) << c.text;
    // No case, passing or failing, may raise a dialog.
    EXPECT_TRUE(shown.empty());
    SetDialogAnswerer(previous);
}

// Hex digits are read from the start of the text up to the first other character, keeping only the
// low 32 bits, so "123456789" gives 0x23456789. An empty text, or one whose first character is not
// a hex digit, gives 0.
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
