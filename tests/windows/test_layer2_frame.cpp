// The frame of the purpose-built windows, on the static VLAN window: its
// size, its refusals while the first walk runs, a failed walk on the status
// line, a row that cannot be shown whole, and one request at a time.
#include <fstream>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPSession.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/layer2/VlanStaticForm.h"

namespace {

using namespace vlantest;

// Returns the text of the status bar's first panel, where the form reports its latest request; the
// tests search it for a phrase instead of comparing the whole text.
std::string StatusOf(TVlanStaticForm* form) {
    return form->StatusBar1->Panels()->Items(0)->Text();
}

TEST(FeatureFormSize, ScaledByOneAndAQuarterAwayFromNinetySixPixelsPerInch) {
    // At 96 ppi the form keeps 674 by 587. At 120 and 144 ppi it is 842 by 733, which is 674 ×
    // 1.25 = 842.5 and 587 × 1.25 = 733.75 with the fractions dropped. So 144 ppi gets the same
    // single 1.25 step, not a larger one.
    const struct { int ppi, width, height; } cases[] = {{96, 674, 587}, {120, 842, 733}, {144, 842, 733}};
    for (const auto& c : cases) {
        // The screen density is set before the form is built, because the size is checked straight
        // after construction.
        Screen->SetPixelsPerInch(c.ppi);
        auto* form = new TVlanStaticForm(nullptr);
        EXPECT_EQ(form->Width(), c.width) << c.ppi;
        EXPECT_EQ(form->Height(), c.height) << c.ppi;
        delete form;
        // The flag of the windows that keep their loaded size.
        TFeatureForm kept(nullptr, 674, 587, true);
        EXPECT_EQ(kept.Width(), 674) << c.ppi;
        EXPECT_EQ(kept.Height(), 587) << c.ppi;
    }
    // Puts the density back to 96 so later tests build their forms at the default.
    Screen->SetPixelsPerInch(96);
}

// Each request answered after a pause: the first walk takes a while.
class FrameSlowSwitch : public LoggedWindowTest {
protected:
    // Starts the "stack2" simulation with a request log and an answer delay of 250. This keeps the
    // first walk running long enough for the test to act during it.
    static void SetUpTestSuite() { StartWithLog("stack2", {"--delay", "250"}); }
};

TEST_F(FrameSlowSwitch, ButtonsAndClosingAreRefusedDuringTheFirstWalkAndWorkAfterStop) {
    // The false argument opens the window without waiting for its first read, so the walk is still
    // under way here.
    auto* form = OpenWindow<TVlanStaticForm>(false);
    // Waits for at least one row so there is something to select; the assert just after confirms
    // the walk has not finished yet.
    ASSERT_TRUE(kvxtest::PumpUntil([&] { return form->LV_dot1qVlanStaticEntry->Items()->Count() >= 1; }));
    ASSERT_TRUE(form->VlanStaticRequest->Busy) << "the walk must still run";
    // With a row selected, the refusals below cannot come from an empty selection.
    form->LV_dot1qVlanStaticEntry->Items()->Item(0)->SetSelected(true);
    const struct {
        TButton* button;
        const char* wording;
    } refusals[] = {
        {form->SetBtn, "Get data not complete."},
        {form->AddBtn, "Get data not complete"},
        {form->DeleteBtn, "Get data not complete"},
        {form->RefreshBtn, nullptr},  // silently
    };
    // Marks the log so that Since reports only what is sent from here on.
    log.Mark();
    for (const auto& r : refusals) {
        dialogs.clear();
        r.button->Click();
        // Each button must show exactly its one message, or none at all for Refresh. Set's wording
        // ends in a period and the others do not.
        EXPECT_EQ(dialogs, r.wording ? std::vector<std::string>{r.wording} : std::vector<std::string>{})
            << r.button->Caption();
    }
    dialogs.clear();
    // Closing is refused with the same message: the window stays visible and the read stays
    // incomplete.
    form->Close();  // the title bar's close
    EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not complete"});
    EXPECT_TRUE(form->Visible());
    EXPECT_FALSE(form->DataComplete);

    // Stop ends the walk. After WaitForReads the data counts as complete and the status reports
    // that no request is active.
    form->btnStop->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    EXPECT_NE(StatusOf(form).find("Stop, SNMP Request is not active."), std::string::npos) << StatusOf(form);
    // None of the refused clicks may have written anything to the switch.
    EXPECT_TRUE(log.Since("SET").empty());
    // After Stop: Add gets as far as its own checks, and the window closes.
    form->LV_dot1qVlanStaticEntry->SetSelected(nullptr);
    dialogs.clear();
    form->AddBtn->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Please input VLAN ID."});
    dialogs.clear();
    form->Close();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(form->Visible());
    delete form;
}

TEST_F(FrameSlowSwitch, SetsAndTheirReReadRunOneAfterAnotherUnderOneBusySpell) {
    auto* form = OpenWindow<TVlanStaticForm>();
    RowOf(form->LV_dot1qVlanStaticEntry, "10")->SetSelected(true);
    log.Mark();
    form->SetBtn->Click();  // two sets and a read, the values unchanged
    // Records whether Busy ever dropped before DataComplete came back. That would leave a gap in
    // which another request could start between the sets and the re-read.
    bool fell = false;
    ASSERT_TRUE(kvxtest::PumpUntil(
        [&] {
            fell = fell || (!form->VlanStaticRequest->Busy && !form->DataComplete);
            return form->DataComplete;
        },
        20000));
    EXPECT_FALSE(fell) << "Busy fell while a request of the binder was still under way";
    EXPECT_FALSE(form->VlanStaticRequest->Busy);
    // The two writes come first, then four GETNEXT steps of the re-read, in that order.
    EXPECT_EQ(log.KindsSince(), (std::vector<std::string>{"SET", "SET", "GETNEXT", "GETNEXT", "GETNEXT", "GETNEXT"}));
    EXPECT_EQ(form->ST_Count2->Caption(), "3");
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// A switch that answers nothing.
class FrameSilentSwitch : public LoggedWindowTest {
protected:
    static void SetUpTestSuite() { StartSwitch("stack2", {"--silent"}); }
    void SetUp() override {
        WindowTest::SetUp();
        // A short timeout per try lets the silent switch's timeouts arrive quickly; TearDown
        // restores 100.
        DefaultTimeout = 10;  // 100 ms a try
        FillContext();
    }
    void TearDown() override {
        DefaultTimeout = 100;
        LoggedWindowTest::TearDown();
    }
};

TEST_F(FrameSilentSwitch, AFailedWalkEndsTheReadAndShowsItsError) {
    auto* form = OpenWindow<TVlanStaticForm>();
    // Against a silent switch the first read has already ended, through its timeout, by the time
    // the window opens.
    EXPECT_TRUE(form->DataComplete);
    // The main walk alone: the scalar binder sends nothing more.
    form->NextFreeIndexRequest->Mode = 2;
    // Plants a success text so the test can see that the error replaced it.
    form->StatusBar1->Panels()->Items(0)->SetText("Get: Ok! Receive at 00:00:00.");
    form->RefreshBtn->Click();
    // Refresh begins a new read at once, so the data is incomplete until the timeout ends it.
    EXPECT_FALSE(form->DataComplete);
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    EXPECT_NE(StatusOf(form).find("(SNMPClass) SNMP request timed out!"), std::string::npos) << StatusOf(form);
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

TEST_F(FrameSilentSwitch, ARequestThatCannotBeSentEndsTheReadWithItsError) {
    // Without the session nothing can be sent: the binders' Get returns false.
    auto* session = GlobalSession;
    // The session is missing only while the window opens and is put back at once for later tests.
    // The read still ends: DataComplete is set, Busy is clear, and the status names the error.
    GlobalSession = nullptr;
    auto* form = OpenWindow<TVlanStaticForm>(false);
    GlobalSession = session;
    EXPECT_TRUE(form->DataComplete);
    EXPECT_FALSE(form->VlanStaticRequest->Busy);
    EXPECT_NE(StatusOf(form).find("(SNMPClass) Resource unavailable!"), std::string::npos) << StatusOf(form);
    form->Close();
    EXPECT_TRUE(dialogs.empty()) << "the window is not left waiting for a read that never ran";
    EXPECT_FALSE(form->Visible());
    delete form;
}

TEST(FeatureFormCaption, AnEditDialogShowsTheTitleTheAddressAndItsMode) {
    // AgentAddressText is global, so it is saved here and restored at the end.
    const std::string saved = AgentAddressText;
    AgentAddressText = "10.90.90.90";
    // The caption is the title, then the address, then "(Add)" when the flag is true or "(Edit)"
    // when it is false.
    EXPECT_EQ(TFeatureForm::DialogCaption("IP Interface: ", true), "IP Interface: 10.90.90.90 (Add)");
    EXPECT_EQ(TFeatureForm::DialogCaption("IP Interface: ", false), "IP Interface: 10.90.90.90 (Edit)");
    AgentAddressText = saved;
}

// VLAN 30's egress bitmap is 8 octets where the stack's pickers need 96.
class FrameShortBitmap : public LoggedWindowTest {
protected:
    static void SetUpTestSuite() {
        const std::string file = kvxtest::tempDir() + "/vlan-short-bitmap.snmprec";
        std::ofstream out(file);
        // 192 hex digits make the 96 octets the pickers need, while the egress value on the next
        // lines has 16 digits, which is 8 octets. In each snmprec line the tag after the first bar
        // is the type: 4 is a string, 4x a string given in hex, 2 an integer.
        const std::string zeros(192, '0');
        out << kStatic << "1.30|4|short\n"
            << kStatic << "2.30|4x|8000000000000000\n"
            << kStatic << "3.30|4x|" << zeros << "\n"
            << kStatic << "4.30|4x|" << zeros << "\n"
            << kStatic << "5.30|2|1\n";
        out.close();
        StartWithLog("stack2", {"--data", file});
    }
};

TEST_F(FrameShortBitmap, ARowThatCannotBeShownClearsTheInputsAndKeepsTheWriteButtonsOff) {
    auto* form = OpenWindow<TVlanStaticForm>();
    TListView* list = form->LV_dot1qVlanStaticEntry;
    RowOf(list, "10")->SetSelected(true);
    // Row 10 has port 9 forbidden. This later shows whether row 30's failed display clears the
    // previous row's ticks.
    ASSERT_TRUE(Ticked(form->ForbiddenPorts, 9));
    ASSERT_TRUE(form->SetBtn->Enabled());

    // Selecting row 30 fails on its 8-octet bitmap and shows one range dialog.
    RowOf(list, "30")->SetSelected(true);
    EXPECT_EQ(dialogs, std::vector<std::string>{
                           "Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!"});
    EXPECT_TRUE(form->ED_VLANName->Text().empty());
    // After the failure every input is cleared and both write buttons are disabled.
    EXPECT_FALSE(Ticked(form->ForbiddenPorts, 9)) << "the previous row's bitmap stays behind";
    EXPECT_FALSE(Ticked(form->EgressPorts, 0));
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    log.Mark();
    // Clicking the disabled Set anyway sends nothing and starts no read.
    form->SetBtn->Click();
    EXPECT_TRUE(log.Since("SET").empty()) << "nothing may be written to the row not shown";
    EXPECT_TRUE(form->DataComplete);

    RowOf(list, "20")->SetSelected(true);
    EXPECT_EQ(form->ED_VLANName->Text(), "lab");
    EXPECT_TRUE(form->SetBtn->Enabled());
    // Row 20 displays normally, so the dialog count is still the single one from row 30.
    EXPECT_EQ(dialogs.size(), 1u);
    CloseWindow(form);
}

}  // namespace
