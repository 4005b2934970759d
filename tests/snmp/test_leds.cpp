/*
 * Tests the LED binder, which lays out a row of TShape LEDs on a host panel, one per byte index of
 * a reply value, and paints each LED from a colour map. The map turns a byte's low bits into a
 * colour and its 0x80 bit into blinking. A timer then alternates blinking LEDs for a few paints.
 * The fixture's form owns the panel. Reply writes a value into the request's variable and calls
 * RowReceived directly, so no agent is involved.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "binder_test_support.h"
#include "snmp/QvSNMPLedColorMapList.h"
#include "snmp/QvSNMPRequest2Leds.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Timer.h"

namespace {

using namespace bindertest;

// Colours use the VCL blue-green-red byte order, which is why kBlue is 0xFF0000 and kRed 0x0000FF.
constexpr int kWhite = 0xFFFFFF, kGreen = 0x00FF00, kBlue = 0xFF0000, kRed = 0x0000FF, kGrey = 0xCAC9C1;
// The {0, -1} record ends the table: a colour of -1 stops the count, as test_leds_map checks with
// CountTableEntries.
const LedColorRecord kSystemTable[] = {{0, kWhite}, {1, kWhite}, {2, kGreen}, {3, kGreen}, {4, kBlue}, {5, kRed}, {0, -1}};

// The second object is a display string and is read as variable 1 in
// DisplayStringEndsAtItsZeroByte; kEnd ends the list.
const DescriptorRecord kLedObjects[] = {
    Record("1.3.6.1.4.1.32473.11.70.8.2.1.1.6", "Led Status", SYN_OCTETSTR, ACC_READONLY),
    Record("1.3.6.1.4.1.32473.12.11.1.9.4.1.5", "Led Status", SYN_DISPLAYSTR, ACC_READONLY),
    kEnd,
};

class Leds : public ::testing::Test {
protected:
    // The panel is parented to the form, so the LED shapes created on it live inside the form.
    void SetUp() override {
        form = new TForm(nullptr);
        host = new TPanel(form);
        host->SetParent(form);
        binder = std::make_unique<QvSNMPRequest2Leds>(form);
        binder->Request.VarList = QvSNMPVarList(kLedObjects, MVT_SV, 0);
    }
    void TearDown() override {
        // The binder is released while the form and panel still exist, so it drops its LEDs before
        // their shapes go.
        binder.reset();
        delete form;
    }
    // One LED per byte index, on variable `var`.
    void MakeLeds(const char* bytes, QvSNMPLedColorMapList* map, int var = 0) {
        // With a left edge of 1, a gap of 7 and 6-pixel shapes, LEDs sit 13 apart: at 1, 14 and
        // 27, as RowOfShapes checks.
        binder->CreateLedRow(var, bytes, map, host, 1, 7, stRectangle, 6, 6);
    }
    // Stands in for an agent's reply: the value lands in the variable, then the binder's row
    // handler updates every LED at once.
    void Reply(const std::string& value, int var = 0) {
        binder->Request.VarList.GetVar(var)->value = value;
        binder->RowReceived();
    }
    LedEntry* Led(int i) { return binder->leds[static_cast<std::size_t>(i)]; }
    // Led(i)->color is the state the binder decided; Shown is what the shape is painted right now,
    // which differs while blinking or after a stop.
    int Shown(int i) { return static_cast<int>(Led(i)->shape->Brush()->Color()); }

    // Arguments: the table, a value mask of 7, a blink mask of 0x80, a black default colour and
    // grey as the colour of a missing byte.
    QvSNMPLedColorMapList map{kSystemTable, 7, 0x80, 0x000000, kGrey};
    TForm* form = nullptr;
    TPanel* host = nullptr;
    std::unique_ptr<QvSNMPRequest2Leds> binder;
};

// Creating a row also clears both bevels of the host panel, and every shape starts in the map's
// default colour until a reply arrives.
TEST_F(Leds, RowOfShapes) {
    host->SetBevelOuter(bvRaised);
    MakeLeds("3,5,7", &map);
    ASSERT_EQ(binder->leds.size(), 3u);
    const int lefts[] = {1, 14, 27};
    for (int i = 0; i < 3; ++i) {
        TShape* shape = Led(i)->shape;
        EXPECT_EQ(shape->Left(), lefts[i]);
        EXPECT_EQ(shape->Top(), 0);
        EXPECT_EQ(shape->Width(), 6);
        EXPECT_EQ(shape->Parent(), host);
        EXPECT_EQ(Shown(i), 0) << "the map's default colour at first";
    }
    EXPECT_EQ(Led(2)->byteIndex, 7);
    EXPECT_EQ(host->BevelOuter(), bvNone);
    EXPECT_EQ(host->BevelInner(), bvNone);
}

// Bytes 0x82, 0x0C and 0x06: 0x82 & 7 = 2 is green with the blink bit set; 0x0C & 7 = 4 is blue; 6
// has no entry and gives black. Index 3 is past the value and shows the missing grey.
TEST_F(Leds, OneBytePerLed) {
    MakeLeds("0,1,2,3", &map);
    Reply("820C06");
    const struct { int color; bool blinking; } expected[] = {{kGreen, true}, {kBlue, false}, {0, false}, {kGrey, false}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Led(i)->color, expected[i].color) << i;
        EXPECT_EQ(Led(i)->blinking, expected[i].blinking) << i;
    }
}

// In mode 2, bytes before firstPortByte (3 here) are read one per LED. From there on, an LED reads
// the pair starting at its index: a first byte of 1 marks the port absent, and a pair cut off by
// the value's end counts as missing.
TEST_F(Leds, SystemBytesThenPortPairs) {
    binder->SetLedMode(2, 3);
    MakeLeds("0,3,5,7", &map);
    Reply("05020001038203");
    EXPECT_EQ(Led(0)->color, kRed);
    EXPECT_EQ(Led(1)->color, kGrey) << "first byte 1: the port is absent";
    EXPECT_FALSE(Led(1)->blinking);
    EXPECT_EQ(Led(2)->color, kGreen);
    EXPECT_TRUE(Led(2)->blinking);
    EXPECT_EQ(Led(3)->color, kGrey) << "no pair at all";

    Reply("05020001038203" "82");
    EXPECT_EQ(Led(3)->color, kGrey) << "a first byte that is the last octet";
    EXPECT_FALSE(Led(3)->blinking);

    // An empty value and the "(NULL)" text are both treated as no bytes at all.
    for (const char* nothing : {"", "(NULL)"}) {
        Reply(nothing);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(Led(i)->color, kGrey) << nothing;
            EXPECT_FALSE(Led(i)->blinking);
        }
    }
}

// The 8-byte value is passed with its length, so the zero byte at index 5 is really in it. The
// binder still treats that byte as the end of a display string.
TEST_F(Leds, DisplayStringEndsAtItsZeroByte) {
    binder->SetLedMode(2, 3);
    MakeLeds("0,3,5", &map, 1);
    Reply(std::string("\x05\x01\x01\x82\x03\x00\x82\x03", 8), 1);
    EXPECT_EQ(Led(0)->color, kRed);
    EXPECT_EQ(Led(1)->color, kGreen);
    EXPECT_EQ(Led(2)->color, kGrey) << "from the zero byte on every LED is missing";
}

// Mode 0 and first port byte 0 come back as mode 1 and byte 4. The second LED uses a map whose
// missing colour is -1, so a byte it cannot find raises instead of painting.
TEST_F(Leds, ModesAndMapsWithoutMissingColour) {
    binder->SetLedMode(0, 0);
    EXPECT_EQ(binder->ledMode, 1);
    EXPECT_EQ(binder->firstPortByte, 4);

    QvSNMPLedColorMapList strict(kSystemTable, 7, 0x80, 0x000000, -1);
    MakeLeds("0", &map);
    MakeLeds("4", &strict);
    // The value "02" has only byte 0, so the LED at index 4 has no byte; with no missing colour
    // this raises QVERR_PART_INDEX_RANGE after LED 0 was already set.
    EXPECT_EQ(RaisedCode([&] { Reply("02"); }), QVERR_PART_INDEX_RANGE);
    EXPECT_EQ(Led(0)->color, kGreen) << "LEDs before the failure keep their new state";

    binder->SetLedMode(3, 3);
    Reply("0505050505");
    EXPECT_EQ(Led(0)->color, kGreen) << "an unknown mode leaves every LED";

    binder->SetLedMode(2, 1);
    Reply("02" "01" "00" "01" "01" "05");
    // Bytes 4 and 5 are 01 and 05; the first byte 1 marks the port absent. With no missing colour
    // the LED gets the map's default colour instead.
    EXPECT_EQ(Led(1)->color, strict.defaultColor) << "an absent port without missing colour: dark";
}

// 0x83 blinks green and 0x02 stays green. Each paint flips the blinking LED between green and the
// default black. After six flips the seventh paint leaves it lit, and later paints hold it.
TEST_F(Leds, BlinkingAlternatesSevenPaintsThenHolds) {
    MakeLeds("0,1", &map);
    Reply("8302");
    std::vector<int> shown{Shown(0)};
    for (int tick = 0; tick < 9; ++tick) {
        binder->PaintLeds();
        shown.push_back(Shown(0));
        EXPECT_EQ(Shown(1), kGreen) << "a steady LED";
    }
    const std::vector<int> expected{kGreen, 0, kGreen, 0, kGreen, 0, kGreen, kGreen, kGreen, kGreen};
    EXPECT_EQ(shown, expected);

    Reply("8302");
    EXPECT_EQ(binder->blinkTicks, 1) << "each reply starts blinking afresh";

    binder->StopPolling();
    EXPECT_EQ(Shown(0), 0);
    EXPECT_FALSE(Led(0)->blinking);
}

// The blink timer wakes the program only while an LED has blinks to paint.
TEST_F(Leds, TheBlinkTimerRestsWhileNothingBlinks) {
    MakeLeds("0,1", &map);
    TTimer* timer = binder->blinkTimer;
    const auto tick = [&] { timer->OnTimer(timer); };
    Reply("0302");
    tick();
    EXPECT_FALSE(timer->Enabled()) << "steady LEDs only";

    Reply("8302");
    EXPECT_TRUE(timer->Enabled()) << "a blinking LED wakes it";
    int ticks = 0;
    while (timer->Enabled() && ticks < 50) {
        tick();
        ++ticks;
    }
    // Seven ticks: six alternations plus the lit paint. After that tick the timer disables itself,
    // which ends the loop; the 50 only caps a timer that never stops.
    EXPECT_EQ(ticks, 7) << "six alternations, then the lit paint that holds";
    EXPECT_EQ(Shown(0), kGreen);

    binder->StopPolling();
    Reply("8302");
    EXPECT_FALSE(timer->Enabled()) << "stopped until polling starts again";
}

// An error report from a read blanks the LEDs to the default colour and stops their blinking
// rather than keeping the last reply's state.
TEST_F(Leds, ReadErrorShowsDefaultColours) {
    MakeLeds("0", &map);
    Reply("82");
    QvSNMPError report;
    report.code = QVERR_TIMEOUT;
    report.message = "(SNMPClass) SNMP request timed out!";
    binder->OnGetError(&report);
    EXPECT_EQ(Shown(0), 0);
    EXPECT_FALSE(Led(0)->blinking);
}

TEST_F(Leds, ShapesDestroyedFirstAreSkipped) {
    MakeLeds("0,1", &map);
    // Deleting the shape outside the binder clears the entry's pointer, so later replies and
    // paints skip that LED.
    delete Led(0)->shape;
    EXPECT_EQ(Led(0)->shape, nullptr);
    Reply("0303");
    binder->PaintLeds();
    EXPECT_EQ(Shown(1), kGreen);
    binder.reset();
}

}  // namespace
