// The read-only IP-MAC binding ACL lists and the CoS bandwidth window
// against the simulated stack: what the lists show for a clicked row, that
// they never write, and what the CoS window sends, refuses and reports.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "mib/Oid_acl.h"
#include "mib/Oid_model.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/acl_qos/CoSBrandWidthNewRequest2Edits.h"
#include "windows/acl_qos/CoSBrandwidthctrlForm.h"
#include "windows/acl_qos/IBPACLEtherMaskForm.h"
#include "windows/acl_qos/IBPEtherRuleForm.h"
#include "windows/acl_qos/IBPIPMaskForm.h"
#include "windows/acl_qos/IBPIPRuleForm.h"

namespace {

using vlantest::AgentValue;
using vlantest::CloseWindow;
using vlantest::OpenWindow;
using vlantest::RequestLog;
using vlantest::Ticked;
using windowtest::StatusTexts;
using windowtest::WaitForReads;

// Column prefix of the CoS table as the request log writes it; tests append column, port and
// class. For example, kCoS + "3.1.0" is column 3 of port 1 class 0, which is list row 0.
const std::string kCoS = "1.3.6.1.4.1.32473.11.70.8.2.6.7.1.";

// The request log `log` and the recorded message boxes `dialogs` used below come from the base
// fixture.
class BindingQosWindows : public vlantest::LoggedWindowTest {};

// Each window's column-count constant must equal the number of descriptor records of its table, so
// a column added to a table without the window learning of it fails here.
TEST(BindingQosTables, TheWindowsKnowEveryColumnOfTheirTables) {
    EXPECT_EQ(CountDescriptorRecords(IpMacBindingEthernetMaskTable), IbpEtherMaskColumnCount);
    EXPECT_EQ(CountDescriptorRecords(IpMacBindingEthernetRuleTable), IbpEtherRuleColumnCount);
    EXPECT_EQ(CountDescriptorRecords(IpMacBindingIpMaskTable), IbpIpMaskColumnCount);
    EXPECT_EQ(CountDescriptorRecords(IpMacBindingIpRuleTable), IbpIpRuleColumnCount);
    EXPECT_EQ(CountDescriptorRecords(CoSBandwidthControlTable), CoSBandwidthColumnCount);
}

// ---- IP-MAC binding ACL lists ----

std::string FieldText(TIbpListForm* form, const std::string& name) {
    // `dynamic_cast` of a null field yields null, so a missing name falls through both tests. It
    // then returns a marker text that names the field, and the expectation fails with that name.
    TWinControl* field = form->Field(name);
    if (auto* edit = dynamic_cast<TEdit*>(field)) return edit->Text();
    if (auto* combo = dynamic_cast<TComboBox*>(field)) return combo->Text();
    return "(no field " + name + ")";
}

// Runs the same checks over all four list windows: empty fields before a click, row 0's texts
// after it, empty again when nothing is selected, and empty after a refresh.
TEST_F(BindingQosWindows, IpMacBindingListsShowTheClickedRowReadOnlyAndNeverWrite) {
    // `open` returns the shared base type so one loop drives four form classes. `firstRow` holds
    // what each field must show once row 0 is clicked.
    const struct {
        std::function<TIbpListForm*()> open;
        const char* refreshName;
        std::vector<std::pair<const char*, const char*>> firstRow;  // field, text
        const char* combo;                                          // nullptr: none
        std::vector<int> ticked;                                     // port boxes of the first row
        const char* screenshot;
    } windows[] = {
        {[] { return OpenWindow<TIBPACLEtherMaskForm>(); }, "BT_Get",
         {{"edtID", "1"}, {"cbxEtherType", "enabled"}}, "cbxEtherType", {}, "acl-ipmac-ethernet-mask.png"},
        {[] { return OpenWindow<TIBPEtherRuleForm>(); }, "btnRefresh",
         {{"edtMaskID", "1"}, {"edtAccessID", "1"}, {"edtRuleType", "0800"}, {"cbxPermit", "permit"}}, "cbxPermit",
         {0, 1, 64}, "acl-ipmac-ethernet-rule.png"},
        {[] { return OpenWindow<TIBPIPMaskForm>(); }, "BT_Get",
         {{"edtID", "3"}, {"edtSrcMacMask", "FFFFFFFFFFFF"}, {"edtSrcIPMask", "255.255.255.0"}}, nullptr, {},
         "acl-ipmac-ip-mask.png"},
        {[] { return OpenWindow<TIBPIPRuleForm>(); }, "btnRefresh",
         {{"edtMaskID", "3"}, {"edtAccessID", "1"}, {"edtSrcMac", "001122334455"}, {"edtSrcIP", "10.1.1.1"},
          {"cbxPermit", "permit"}},
         "cbxPermit", {0, 1, 64}, "acl-ipmac-ip-rule.png"},
    };
    // Marked once before the loop, so the single SET check at the end covers every window, click
    // and refresh.
    log.Mark();
    for (const auto& w : windows) {
        TIbpListForm* form = w.open();
        // Tags every failure inside the loop with the window it came from.
        SCOPED_TRACE(form->Name());
        EXPECT_EQ(form->RefreshButton->Name(), w.refreshName);
        // The count label holds the row count as text; "2" matches the two list items checked
        // next.
        EXPECT_EQ(form->StaticText1->Caption(), "2");
        EXPECT_EQ(form->ListView1->Items()->Count(), 2);
        // Used three times: before any click, after the selection is cleared and after a refresh.
        // The combo must have no item chosen and stay disabled, and row 0's port boxes must be
        // unticked.
        auto fieldsEmpty = [&] {
            for (const auto& [name, text] : w.firstRow) EXPECT_EQ(FieldText(form, name), "") << name;
            if (w.combo) {
                auto* combo = static_cast<TComboBox*>(form->Field(w.combo));
                EXPECT_EQ(combo->ItemIndex(), -1);
                EXPECT_FALSE(combo->Enabled());
            }
            for (int box : w.ticked) EXPECT_FALSE(Ticked(form->Ports, box)) << box;
        };
        fieldsEmpty();

        // The selection is set first because the click handler reads the selected item rather than
        // a position.
        form->ListView1->Items()->Item(0)->SetSelected(true);
        form->ListView1Click(form->ListView1);
        for (const auto& [name, text] : w.firstRow) EXPECT_EQ(FieldText(form, name), text) << name;
        if (w.combo) {
            // A combo shows the row's text but is never enabled, so nothing can be chosen for
            // writing.
            EXPECT_FALSE(form->Field(w.combo)->Enabled()) << "shows the row's text, stays greyed";
        }
        for (int box : w.ticked) EXPECT_TRUE(Ticked(form->Ports, box)) << box;
        // Taken while row 0 is shown, so the picture has filled fields and ticked ports.
        windowtest::Screenshot(form, w.screenshot);

        // A click on empty space selects nothing.
        form->ListView1->SetSelected(nullptr);
        form->ListView1Click(form->ListView1);
        fieldsEmpty();

        // Row 1 is shown and then refreshed. The count stays "2" and the fields come back empty,
        // so a refresh drops the shown row instead of keeping row 1's values.
        form->ListView1->Items()->Item(1)->SetSelected(true);
        form->ListView1Click(form->ListView1);
        form->RefreshButton->Click();
        EXPECT_EQ(form->StaticText1->Caption(), "2");
        fieldsEmpty();
        CloseWindow(form);
    }
    // No SET went out from any of the four windows, and no message box was raised.
    EXPECT_TRUE(log.Since("SET").empty());
    EXPECT_TRUE(dialogs.empty());
}

// ---- CoS bandwidth control ----

// A row selected as a click selects it; the list's rows are port 1 classes
// 0 to 7, then port 2 classes 0 to 7.
void ClickRow(TCoSBrandwidthctrlForm* form, int row) {
    form->ListView1->Items()->Item(row)->SetSelected(true);
    form->ListView1Click(form->ListView1);
}

// Caption first, then the sub-items in order. Row 0 gives {"1", "0", "No Limit", "1000"}: port,
// class, then the two rates.
std::vector<std::string> RowTexts(TCoSBrandwidthctrlForm* form, int row) {
    TListItem* item = form->ListView1->Items()->Item(row);
    std::vector<std::string> texts{item->Caption()};
    for (int i = 0; i < item->SubItems()->Count(); ++i) texts.push_back(item->SubItems()->Strings(i));
    return texts;
}

// Sets one rate of a row through the window and waits for the new read.
void EditRate(TCoSBrandwidthctrlForm* form, int row, int type, const std::string& rate) {
    // The row must be clicked first so the window has a port and class. The type index picks which
    // rate the edit box replaces. WaitForReads returns once the reread that follows a write has
    // finished.
    ClickRow(form, row);
    form->Typecbx->SetItemIndex(type);
    form->rateEdit->SetText(rate);
    form->EditButton->Click();
    EXPECT_TRUE(WaitForReads(form));
}

// Opens with the first read already finished, so the window starts complete with 16 rows: 2 ports
// with 8 classes each.
TEST_F(BindingQosWindows, CoSShowsNoLimitAndSendsBothRatesOfTheSelectedRow) {
    auto* form = OpenWindow<TCoSBrandwidthctrlForm>();
    EXPECT_TRUE(form->DataComplete);
    EXPECT_EQ(form->StaticText1->Caption(), "16");
    EXPECT_EQ(RowTexts(form, 0), (std::vector<std::string>{"1", "0", "No Limit", "1000"}));
    // Edit stays disabled until a row is chosen, since a write needs the row's port and class.
    EXPECT_FALSE(form->EditButton->Enabled());
    ClickRow(form, 0);
    EXPECT_TRUE(form->EditButton->Enabled());
    EXPECT_EQ(form->PortText->Caption(), "1");
    EXPECT_EQ(form->ClassIDText->Caption(), "0");
    windowtest::Screenshot(form, "qos-cos-bandwidth.png");

    log.Mark();
    EditRate(form, 0, 1, "2000");
    // One SET carries both rate columns of the row at instance 1.0, although only type 1 was
    // changed.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kCoS + "3.1.0 " + kCoS + "4.1.0"});
    // The shown "No Limit" goes out as 0, so the untouched first rate is written back unchanged.
    EXPECT_EQ(AgentValue(kCoS + "3", "1.0", SYN_INTEGER), "0") << "\"No Limit\" is written as 0";
    EXPECT_EQ(AgentValue(kCoS + "4", "1.0", SYN_INTEGER), "2000");
    EXPECT_EQ(RowTexts(form, 0), (std::vector<std::string>{"1", "0", "No Limit", "2000"}));
    EXPECT_TRUE(form->DataComplete);

    // No Limit with "Max Rate": 0, listed as "No Limit".
    form->NOLIMITRBT->SetChecked(true);
    // Checking No Limit puts "0" in the rate edit and greys it. Unchecking it below empties and
    // re-enables it.
    EXPECT_EQ(form->rateEdit->Text(), "0");
    EXPECT_FALSE(form->rateEdit->Enabled());
    // Row 15 is port 2 class 7 (8 rows per port, 8 + 7), so its instance is "2.7". Its first rate,
    // 64, is sent back with the new 0.
    EditRate(form, 15, 1, "0");
    EXPECT_EQ(AgentValue(kCoS + "4", "2.7", SYN_INTEGER), "0");
    EXPECT_EQ(RowTexts(form, 15), (std::vector<std::string>{"2", "7", "64", "No Limit"}));
    form->NOLIMITRBT->SetChecked(false);
    EXPECT_EQ(form->rateEdit->Text(), "");
    EXPECT_TRUE(form->rateEdit->Enabled());

    // The rates back for the other tests of the suite.
    EditRate(form, 0, 1, "1000");
    // The agent is shared by the whole suite, so row 15's second rate goes back to its starting
    // 2048 as well.
    EditRate(form, 15, 1, "2048");
    EXPECT_EQ(AgentValue(kCoS + "4", "2.7", SYN_INTEGER), "2048");
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// What Edit refuses, with nothing sent and no new status: a rate outside
// the range, no rate, and a rate without a type to put it in.
TEST_F(BindingQosWindows, CoSRefusesRatesOutsideTheRangeAndSendsNothing) {
    auto* form = OpenWindow<TCoSBrandwidthctrlForm>();
    // The bounds 64 and 1024000 are inclusive: 63 and 1024001 are refused, while 1024000 and 64
    // are sent.
    const std::string range = "Please input a number between 64 and 1024000!";
    const struct {
        int type;  // -1: none chosen
        const char* rate;
        bool sent;
        std::string message;  // empty: none
    } cases[] = {
        {0, "63", false, range},
        {0, "1024001", false, range},
        {0, "", false, "Please input a rate number!"},
        {-1, "500", false, TCoSBrandwidthctrlForm::NoRateTypeMessage},
        {-1, "64", false, TCoSBrandwidthctrlForm::NoRateTypeMessage},
        {0, "1024000", true, ""},
        {0, "64", true, ""},  // port 2 class 0's own minimum again
    };
    // Each case starts with no dialogs, a blank status panel and a fresh log mark, so its checks
    // see only its own effects.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.rate);
        dialogs.clear();
        form->StatusBar1->Panels()->Items(0)->SetText("");
        log.Mark();
        // Row 8 is port 2 class 0, instance "2.0". The accepted 64 restores the row's minimum
        // after the 1024000 case.
        EditRate(form, 8, c.type, c.rate);
        EXPECT_EQ(log.Since("SET").size(), c.sent ? 1u : 0u);
        EXPECT_EQ(dialogs, c.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.message});
        if (c.sent) {
            // Type 0 replaces the rate in column 3, so the agent then holds exactly the typed
            // text.
            EXPECT_EQ(AgentValue(kCoS + "3", "2.0", SYN_INTEGER), c.rate);
        } else {
            // The panel was blanked before the click, so any text here would be a status the
            // refusal added.
            EXPECT_TRUE(StatusTexts(form).empty() || StatusTexts(form)[0].empty()) << StatusTexts(form)[0];
        }
    }

    // Letters: the conversion's message in the status line, nothing sent.
    dialogs.clear();
    log.Mark();
    // "12ab" gets past the range checks only as far as the number conversion. Its error goes to
    // the status line rather than to a message box.
    EditRate(form, 8, 0, "12ab");
    EXPECT_TRUE(log.Since("SET").empty());
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(form->DataComplete);
    ASSERT_EQ(StatusTexts(form).size(), 1u);
    EXPECT_NE(StatusTexts(form)[0].find("12ab"), std::string::npos) << StatusTexts(form)[0];
    CloseWindow(form);
}

// Get is refused while a read runs. Stop ends that read, and after it Get starts a full reread.
TEST_F(BindingQosWindows, CoSRefreshWaitsForTheRunningReadUntilStop) {
    // Opened without letting the first read end: its rows are still coming.
    auto* form = OpenWindow<TCoSBrandwidthctrlForm>(false);
    // `false` skips waiting for the first read, so its rows are still arriving.
    EXPECT_FALSE(form->DataComplete);
    form->GetButton->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not complete!"});

    form->StopButton->Click();
    // Stop marks the data complete at once, so the next Get is accepted.
    EXPECT_TRUE(form->DataComplete);
    dialogs.clear();
    form->GetButton->Click();
    EXPECT_TRUE(dialogs.empty());
    // The new read has started and DataComplete stays false until WaitForReads sees it end.
    EXPECT_FALSE(form->DataComplete);
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    // The reread leaves the full 16 rows, with row 0 as at the start.
    EXPECT_EQ(form->StaticText1->Caption(), "16");
    EXPECT_EQ(RowTexts(form, 0), (std::vector<std::string>{"1", "0", "No Limit", "1000"}));
    CloseWindow(form);
}

// A switch that answers nothing.
class CoSSilentSwitch : public windowtest::WindowTest {
protected:
    // Starts a switch in silent mode, so every request of this suite ends in a timeout.
    static void SetUpTestSuite() { StartSwitch("stack2", {"--silent"}); }
    // Unlike the silent fixture shared by the system tests, this one sets the shorter timeout
    // after the base SetUp and then fills the context itself, so FillContext runs under the
    // shorter timeout.
    void SetUp() override {
        WindowTest::SetUp();
        DefaultTimeout = 10;  // 100 ms a try
        FillContext();
    }
    void TearDown() override {
        // DefaultTimeout outlives the test, so it goes back to 100 before the next suite runs.
        DefaultTimeout = 100;
        WindowTest::TearDown();
    }
};

// Checks that a timed-out read still ends, with the failure shown in the status line rather than
// in a message box.
TEST_F(CoSSilentSwitch, AFailedReadEndsWithItsFailureInTheStatusLine) {
    auto* form = OpenWindow<TCoSBrandwidthctrlForm>();
    // DataComplete is true after the failed read: a failure ends the read as a success would.
    EXPECT_TRUE(form->DataComplete);
    ASSERT_EQ(StatusTexts(form).size(), 1u);
    EXPECT_NE(StatusTexts(form)[0].find("timed out"), std::string::npos) << StatusTexts(form)[0];

    // A later failure replaces an earlier success.
    form->StatusBar1->Panels()->Items(0)->SetText("Get: Ok! Receive at 00:00:00.");
    form->GetButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    EXPECT_NE(StatusTexts(form)[0].find("timed out"), std::string::npos) << StatusTexts(form)[0];
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

}  // namespace
