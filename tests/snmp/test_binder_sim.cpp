// The binders against the simulated switch: a table walked into a list view
// and written back, and LEDs after a poll.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "binder_test_support.h"
#include "mib/Oid_model_leds.h"
#include "platform/System.h"
#include "snmp/QvSNMPLedColorMapList.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPRequest2Leds.h"
#include "switch_test.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

using namespace bindertest;

// Colours as the LED shapes' brushes report them; the LED tests cast each brush colour to int
// before comparing.
constexpr int kGreen = 0x00FF00, kBlack = 0x000000;

// A four-column table: the index is not accessible, two columns are read-write and the last is
// read-only and hidden. kEnd closes the list. In the first test the hidden column turns up as the
// list view's first column, with zero width, and its value becomes each item's caption.
const DescriptorRecord kTable[] = {
    Record("1.3.6.1.4.1.32473.99.7.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Record("1.3.6.1.4.1.32473.99.7.1.1.2", "Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.7.1.1.3", "Members", SYN_BITLIST, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.7.1.1.4", "Hidden", SYN_INTEGER, ACC_READONLY | ACC_HIDDEN),
    kEnd,
};
// One read-only octet string, read at instance "0" by the standalone LED tests. Its polled value
// is what the LED rows are drawn from.
const DescriptorRecord kStandaloneLeds[] = {
    Record("1.3.6.1.4.1.32473.11.70.8.2.1.1.6", "Management Front Panel Led Status", SYN_OCTETSTR, ACC_READONLY),
    kEnd,
};
// The same label as a display string under another OID, read at instance "3" by the unit LED test.
// A zero byte ends its value.
const DescriptorRecord kUnitLeds[] = {
    Record("1.3.6.1.4.1.32473.12.11.1.9.4.1.5", "Management Front Panel Led Status", SYN_DISPLAYSTR, ACC_READONLY),
    kEnd,
};

// One simulated switch serves the whole suite. Each test gets a fresh form for its controls, and a
// dialog answerer that records each message text instead of showing a box.
class WithSwitch : public ::testing::Test {
protected:
    // Started once for the suite with the standalone data file and the binder tests' own file.
    // Tests that need other agent options start a process of their own.
    static void SetUpTestSuite() {
        sim = kvxtest::StartSwitch({"--data", kvxtest::SimProcess::dataFile("standalone.snmprec"), "--data",
                                    std::string(KVX_BINDER_TEST_DATA) + "/binders.snmprec"});
    }
    // Resetting the pointer ends the simulated process after the last test of the suite.
    static void TearDownTestSuite() { sim.reset(); }
    void SetUp() override {
        // If the simulator did not come up, the test stops here with its error text, before any
        // binder is made.
        ASSERT_TRUE(sim->ready()) << sim->error();
        kvxtest::AddressSwitch(*sim, 1);
        form = new TForm(nullptr);
        // The previous answerer is kept for TearDown. Answering mrOk lets any confirmation go
        // ahead while its text is stored in dialogs.
        previous = SetDialogAnswerer([this](const TDialogRecord& r) {
            dialogs.push_back(r.Text);
            return mrOk;
        });
    }
    // The answerer is restored only after the form is deleted, so anything raised while the form
    // goes away is still answered by this fixture.
    void TearDown() override {
        delete form;
        SetDialogAnswerer(previous);
    }
    // Shorthand for MakeOn with this test's form.
    template <class T>
    T* Make() { return MakeOn<T>(form); }
    static void WaitWhileBusy(QvSNMPRequest2Controls& binder) { kvxtest::WaitWhileBusy(binder); }
    // Stops and deletes a binder the way a closing window does.
    static void Close(std::unique_ptr<QvSNMPRequest2Controls> binder) {
        binder->Request.Active = false;
        WaitWhileBusy(*binder);
    }

    // Static, so the switch starts once for the suite instead of once per test.
    static std::unique_ptr<kvxtest::SimProcess> sim;
    TForm* form = nullptr;
    TDialogAnswerer previous;
    // Every dialog text shown during the test, in order. The tests expect it to stay empty or to
    // hold exactly one expected refusal.
    std::vector<std::string> dialogs;
};

std::unique_ptr<kvxtest::SimProcess> WithSwitch::sim;

// The table's binder with a list view and two bound edits.
struct TableWindow {
    // Mode 1 runs asynchronously and the test waits with WaitWhileBusy. Mode 0 returns only after
    // the whole walk, as the blocking test relies on. The edits are bound to columns 1 (Name) and
    // 2 (Members) of kTable.
    TableWindow(TForm* form, std::uint8_t mode) : binder(std::make_unique<QvSNMPRequest2Edits>(form)) {
        binder->Request.VarList = QvSNMPVarList(kTable, MVT_FMV, 1);
        binder->Mode = mode;
        view = MakeOn<TListView>(form);
        name = MakeOn<TEdit>(form);
        members = MakeOn<TEdit>(form);
        binder->AttachListView(view, true);
        binder->Bind(1, name);
        binder->Bind(2, members);
    }
    // Sub-item 0 holds the key taken from the row instance, so the table's own columns follow from
    // sub-item 1.
    std::string Cell(int row, int subItem) const { return view->Items()->Item(row)->SubItems()->Strings(subItem); }

    std::unique_ptr<QvSNMPRequest2Edits> binder;
    TListView* view = nullptr;
    TEdit* name = nullptr;
    TEdit* members = nullptr;
};

TEST_F(WithSwitch, TableWalkedIntoAListViewAndARowWrittenBack) {
    TableWindow window(form, 1);
    auto& binder = window.binder;
    auto* view = window.view;
    // The checks after WaitWhileBusy depend on the walk having ended: two rows in the view and
    // four columns.
    ASSERT_TRUE(binder->Get());
    WaitWhileBusy(*binder);
    ASSERT_EQ(view->Items()->Count(), 2);
    ASSERT_EQ(view->Columns()->Count(), 4);
    EXPECT_EQ(view->Columns()->Items(0)->Caption(), "Hidden");
    EXPECT_EQ(view->Columns()->Items(0)->Width(), 0);
    // The hidden column is first and zero-wide, so its value "22" becomes row 1's caption.
    EXPECT_EQ(view->Items()->Item(1)->Caption(), "22") << "the hidden column is the caption";
    EXPECT_EQ(window.Cell(1, 0), "2") << "the key from the row instance";
    EXPECT_EQ(window.Cell(1, 1), "two");
    // A bit-list cell shows the list text followed by a bracketed form. After "7-8,16" is written,
    // the same cell reads "7-8,16[0301]".
    EXPECT_EQ(window.Cell(1, 2), "8[0100]");
    // With no row selected there is nothing to edit yet, so the bound editor stays disabled.
    EXPECT_FALSE(window.name->Enabled()) << "a fixed table's editor waits for a selection";

    // Selecting a row copies its values into the bound edits and enables them: Name gets "two" and
    // Members gets "8".
    view->SetSelected(view->Items()->Item(1));
    EXPECT_TRUE(window.name->Enabled());
    EXPECT_EQ(window.name->Text(), "two");
    EXPECT_EQ(window.members->Text(), "8");

    // The selected row written back; a successful set reads the table again.
    window.members->SetText("7-8,16");
    // Members gets a range and a single member ("7-8,16"); Name gets a new text.
    window.name->SetText("second");
    // With a status target set, the outcome goes to a memo and not to a message box.
    binder->SetStatusTarget(Make<TMemo>());
    // A successful set reads the table again, so the cells checked next hold what the agent now
    // has, not what the edits held.
    ASSERT_TRUE(binder->Set(1, true, "", nullptr));
    WaitWhileBusy(*binder);
    ASSERT_EQ(view->Items()->Count(), 2);
    EXPECT_EQ(window.Cell(1, 1), "second");
    EXPECT_EQ(window.Cell(1, 2), "7-8,16[0301]");
    // gtest evaluates the streamed message only when the check fails, so front() is never called
    // on an empty vector.
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();

    // A list outside the bitmap sends nothing.
    view->SetSelected(view->Items()->Item(1));
    // The row was reselected first, which reloads the edits from the re-read row before the member
    // 17 is typed in.
    window.members->SetText("17");
    // The value is refused by throwing QVERR_BAD_PART_VALUE from Set before anything is sent, so
    // the binder never becomes Busy.
    EXPECT_EQ(RaisedCode([&] { binder->Set(1, true, "", nullptr); }), QVERR_BAD_PART_VALUE);
    EXPECT_FALSE(binder->Busy);
    // The re-read shows that the agent still holds the earlier "7-8,16".
    binder->Get();
    WaitWhileBusy(*binder);
    EXPECT_EQ(window.Cell(1, 2), "7-8,16[0301]");
    // window.binder is empty after the move; window is not used again.
    Close(std::move(binder));
}

// The blocking walk's last get-next finds every column left: no row.
TEST_F(WithSwitch, BlockingWalkEndsWithoutAnEmptyRow) {
    // In mode 0, Get returns only after the walk, so no wait follows. The walk's final get-next
    // answer lies past every column and must not add a third row.
    TableWindow window(form, 0);
    ASSERT_TRUE(window.binder->Get());
    EXPECT_EQ(window.view->Items()->Count(), 2);
    // RowCount agrees with the two items in the list view.
    EXPECT_EQ(window.binder->RowCount, 2);
    Close(std::move(window.binder));
}

// ---- what a set may carry ----

QvOptionList StateOptions(kStateRecords, OPT_INTEGER, false);

// Four scalar inputs, read as instance 0: a bounded number, an option-list State, one number
// allowed to stay empty, and one marked ACC_INVALID below so that it is never sent.
const DescriptorRecord kInputs[] = {
    Record("1.3.6.1.4.1.32473.99.7.2.1", "Range", SYN_INTEGER, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.7.2.2", "State", SYN_INTEGER, ACC_READWRITE, &StateOptions),
    Record("1.3.6.1.4.1.32473.99.7.2.3", "Optional", SYN_INTEGER, ACC_READWRITE),
    Record("1.3.6.1.4.1.32473.99.7.2.4", "Left out", SYN_INTEGER, ACC_READWRITE),
    kEnd,
};
// Indices into kInputs and into the binder's var list, in the same order.
enum { kRange, kState, kOptional, kLeftOut };

// Each kind of bound field with each text a user may leave in it, the
// others holding good values: what the message says, where the focus goes,
// and what the agent receives.
TEST_F(WithSwitch, ASetRefusesAnEmptyOrOutOfRangeFieldAndSendsNothing) {
    // A private agent with its own request log, so that only this test's sets are counted.
    // Removing the old file keeps lines from an earlier run out of it.
    const std::string log = kvxtest::tempDir() + "/input-checks.log";
    std::remove(log.c_str());
    kvxtest::SimProcess agent({"--data", kvxtest::SimProcess::dataFile("standalone.snmprec"), "--data",
                               std::string(KVX_BINDER_TEST_DATA) + "/binders.snmprec", "--log", log});
    ASSERT_TRUE(agent.ready()) << agent.error();
    kvxtest::AddressSwitch(agent, 1);

    QvSNMPRequest2Edits binder(form);
    binder.Request.VarList = QvSNMPVarList(kInputs, SVT_SV, 0);
    binder.Mode = 0;
    TEdit* range = Make<TEdit>();
    TComboBox* state = Make<TComboBox>();  // bound with Bind: text can be typed into it
    TEdit* optional = Make<TEdit>();
    TEdit* leftOut = Make<TEdit>();
    TEdit* elsewhere = Make<TEdit>();
    // The format's bounds produce the refusal text "between 1 and 4094". Per the case table, "",
    // "0", "00" and "5000" are all refused.
    binder.BindFormatted(kRange, "%i{n1x4094}", range);
    binder.Bind(kState, state);
    binder.BindFormatted(kOptional, "%i{n1x4094}", optional);
    // An empty Optional may go out; the agent then holds 0.
    binder.MayStayEmpty(kOptional);
    binder.BindFormatted(kLeftOut, "%i{n1x4094}", leftOut);
    // ACC_INVALID keeps Left out out of every set, so whatever its edit holds, the agent keeps 9.
    binder.Request.VarList.GetVar(kLeftOut)->access |= ACC_INVALID;
    TControl* const fields[] = {range, state, optional, leftOut};
    int top = 0;
    // The controls are stacked 30 pixels apart. The fifth, elsewhere, exists only to take the
    // focus away from the four fields.
    for (TControl* control : {fields[0], fields[1], fields[2], fields[3], static_cast<TControl*>(elsewhere)})
        control->SetBounds(8, top += 30, 80, 21);
    // The form must be shown and focus must really move before the checks, because each refusal is
    // expected to move the focus into its field.
    form->Show();
    ASSERT_TRUE(kvxtest::PumpUntil([&] {
        elsewhere->SetFocus();
        return elsewhere->Focused();
    }, 3000)) << "the window takes the focus";

    // The leading space is part of the expected message text.
    const std::string between = " Please enter a number between 1 and 4094!";
    const std::string choose = "Please choose State.";
    struct Case {
        int field;
        const char* text;
        std::string refusal;  // empty: the set goes out
        const char* held;     // what the agent then holds for the field
    } cases[] = {
        {kRange, "", between, ""},          {kRange, "0", between, ""},
        {kRange, "00", between, ""},        {kRange, "5000", between, ""},
        {kRange, "12", "", "12"},           {kState, "", choose, ""},
        {kState, "0", choose, ""},          {kState, "00", choose, ""},
        {kState, "5000", choose, ""},       {kState, "disabled", "", "disabled"},
        {kOptional, "", "", "0"},           {kOptional, "0", between, ""},
        {kOptional, "00", between, ""},     {kOptional, "5000", between, ""},
        {kOptional, "12", "", "12"},        {kLeftOut, "", "", "9"},
        {kLeftOut, "0", "", "9"},           {kLeftOut, "00", "", "9"},
        {kLeftOut, "5000", "", "9"},        {kLeftOut, "12", "", "9"},
    };
    // Each SET that goes out names Range, State and Optional at instance .0. Left out never
    // appears.
    const std::string sentOids = "SET 1.3.6.1.4.1.32473.99.7.2.1.0 1.3.6.1.4.1.32473.99.7.2.2.0 "
                                 "1.3.6.1.4.1.32473.99.7.2.3.0";
    // The log reader is given PumpUntil so that it can wait for lines. sets() reads the log again
    // on each call, so the counts before and after one Set can be compared.
    const kvxtest::RequestLog requests(log, kvxtest::PumpUntil);
    auto sets = [&] { return requests.LinesOf("SET"); };
    for (const Case& c : cases) {
        const std::string what = std::string(kInputs[c.field].label) + " \"" + c.text + "\"";
        // Away first: leaving a refused field runs its own check.
        elsewhere->SetFocus();
        // Each case starts with good values in the other fields (7, and "enabled" for State), so
        // only the field under test can be refused. ItemIndex -1 clears the combo's selection, so
        // only its text counts.
        range->SetText("7");
        optional->SetText("7");
        state->SetItemIndex(-1);
        state->SetText(c.field == kState ? c.text : "enabled");
        if (c.field != kState) fields[c.field]->SetText(c.text);
        dialogs.clear();
        const std::size_t before = sets().size();

        // In mode 0 Set returns after the agent's answer, so the log and the read-back below
        // already see its outcome.
        const bool sent = binder.Set(0, true, "");

        const auto after = sets();
        // A refusal must show exactly one dialog with the expected text, move the focus into that
        // field, and add no SET line.
        if (!c.refusal.empty()) {
            EXPECT_FALSE(sent) << what;
            EXPECT_EQ(dialogs, std::vector<std::string>{c.refusal}) << what;
            EXPECT_TRUE(static_cast<TWinControl*>(fields[c.field])->Focused()) << what;
            EXPECT_EQ(after.size(), before) << what << ": nothing sent";
            continue;
        }
        EXPECT_TRUE(sent) << what;
        EXPECT_TRUE(dialogs.empty()) << what << ": " << dialogs.front();
        ASSERT_EQ(after.size(), before + 1) << what;
        EXPECT_EQ(after.back(), sentOids) << what << ": a field left out is not sent";
        // A separate request reads back all four variables, blocking, so the held value is checked
        // on the agent itself.
        QvSNMPRequest reader;
        reader.VarList = QvSNMPVarList(kInputs, SVT_SV, 0);
        bool ok = false;
        reader.GetSync(ok, true);
        ASSERT_TRUE(ok) << what;
        // For example, Optional "" holds "0", and every Left out case holds the agent's untouched
        // 9.
        EXPECT_EQ(reader.VarList.GetVar(c.field)->value, c.held) << what;
    }
}

TEST_F(WithSwitch, LedsAfterAPoll) {
    auto* system = Make<TPanel>();
    auto* ports = Make<TPanel>();
    auto binder = std::make_unique<QvSNMPRequest2Leds>(form);
    // Read at instance "0" with a 300 timeout.
    binder->Request.VarList = QvSNMPVarList(kStandaloneLeds, MVT_SV, 0);
    binder->Request.VarList.instance = "0";
    binder->Request.Timeout = 300;
    binder->SetLedMode(2, 3);
    // LEDs are numbered in the order they are created: index 0 comes from the first row ("0"), and
    // indices 1 to 3 from the port row "3,5,7".
    binder->CreateLedRow(0, "0", &SystemLedColors, system, 1, 10, stRectangle, 6, 6);
    binder->CreateLedRow(0, "3,5,7", &PortLedColors, ports, 1, 7, stRectangle, 6, 6);
    auto* status = Make<TMemo>();
    binder->SetStatusTarget(status);
    // WaitWhileBusy returns once the first poll's reply has been handled.
    binder->StartPolling(300);
    WaitWhileBusy(*binder);

    // Power 03, port 1 "82 03" (lit, blinking), port 2 "01 01" (dark), port 3 "82 03".
    auto shown = [&](int i) { return static_cast<int>(binder->leds[static_cast<std::size_t>(i)]->shape->Brush()->Color()); };
    // shown reads the shape's brush, which is what the user sees at that instant.
    EXPECT_EQ(shown(0), kGreen);
    // A blinking LED's shape may be in its dark half when looked at: its
    // colour is the one it blinks with.
    EXPECT_EQ(binder->leds[1]->color, kGreen);
    EXPECT_TRUE(binder->leds[1]->blinking);
    // Port 2 is dark: black and not blinking.
    EXPECT_EQ(shown(2), kBlack);
    EXPECT_FALSE(binder->leds[2]->blinking);
    // Port 3 ("82 03") blinks as well.
    EXPECT_EQ(binder->leds[3]->color, kGreen);
    EXPECT_TRUE(binder->leds[3]->blinking);
    // A successful poll writes "Ok!" into the status memo.
    EXPECT_NE(status->Text().find("Ok!"), std::string::npos) << status->Text();

    binder->StopPolling();
    // Once polling stops, the shape of a blinking LED is left black.
    EXPECT_EQ(shown(1), kBlack);
    Close(std::move(binder));
}

// A poll period far shorter than the agent's answer: each tick while a read
// is outstanding starts none, and the reads still follow one another.
TEST_F(WithSwitch, LedPollStartsNoReadWhileOneIsOutstanding) {
    // This agent answers after a 150 delay, far longer than the 20 ms poll period.
    kvxtest::SimProcess slow({"--data", kvxtest::SimProcess::dataFile("standalone.snmprec"), "--delay", "150"});
    ASSERT_TRUE(slow.ready()) << slow.error();
    kvxtest::AddressSwitch(slow, 1);
    auto* ports = Make<TPanel>();
    auto binder = std::make_unique<QvSNMPRequest2Leds>(form);
    binder->Request.VarList = QvSNMPVarList(kStandaloneLeds, MVT_SV, 0);
    binder->Request.VarList.instance = "0";
    binder->SetLedMode(2, 3);
    binder->CreateLedRow(0, "3,5,7", &PortLedColors, ports, 1, 7, stRectangle, 6, 6);
    binder->StartPolling(2);  // 20 ms
    // most records the highest PendingReplies seen. A read counts as done each time the count
    // falls from above zero to zero; for example, the counts 1,1,0,1,0,1,0 give three reads. most
    // staying at 1 shows that no tick started a second read.
    int most = 0, reads = 0, before = binder->Request.PendingReplies;
    kvxtest::PumpUntil([&] {
        const int now = binder->Request.PendingReplies;
        most = std::max(most, now);
        if (before > 0 && now == 0)
            ++reads;
        before = now;
        return reads >= 3;
    });
    EXPECT_GE(reads, 3);
    // Exactly one read is outstanding at a time, never two.
    EXPECT_EQ(most, 1);
    binder->StopPolling();
    Close(std::move(binder));
}

// The row "0,3,5,7" gives LED 0 and three ports, coloured from ExtraPortLedColorsGrey.
TEST_F(WithSwitch, UnitLedStringEndsAtItsZeroByte) {
    auto* ports = Make<TPanel>();
    auto binder = std::make_unique<QvSNMPRequest2Leds>(form);
    binder->Request.VarList = QvSNMPVarList(kUnitLeds, MVT_SV, 0);
    binder->Request.VarList.instance = "3";
    binder->SetLedMode(2, 3);
    // This row passes 0 where the standalone rows pass 1, and uses 7×7 shapes.
    binder->CreateLedRow(0, "0,3,5,7", &ExtraPortLedColorsGrey, ports, 0, 7, stRectangle, 7, 7);
    binder->StartPolling(300);
    WaitWhileBusy(*binder);
    auto shown = [&](int i) { return static_cast<int>(binder->leds[static_cast<std::size_t>(i)]->shape->Brush()->Color()); };
    // Ports whose bytes lie at or after the zero byte show 0xCAC9C1 and not green.
    EXPECT_EQ(shown(1), kGreen) << "port 1 before the zero byte";
    EXPECT_EQ(shown(2), 0xCAC9C1) << "port 2 starts at the zero byte";
    EXPECT_EQ(shown(3), 0xCAC9C1);
    binder->StopPolling();
    Close(std::move(binder));
}

}  // namespace
