// The monitoring windows against the simulated switch: the dot3 control
// and pause windows (the port list, the clicked port's counters, the auto
// refresh, the pause mode's Set and Stop), the RMON probe and the equipment
// basic information.
#include <cstdio>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "system_switch_support.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/Timer.h"
#include "window_test_support.h"
#include "windows/system/Dot3ControlForm.h"
#include "windows/system/Dot3PauseForm.h"
#include "windows/system/EquipmentBasicInfoForm.h"
#include "windows/system/ProbeBasicInformationForm.h"

namespace {

using systemtest::StatusLineOf;
using vlantest::AgentValue;
using vlantest::CloseWindow;
using vlantest::OpenWindow;
using vlantest::RowOf;
using windowtest::WaitForReads;

// The pause Set must write this column prefix. Tests append "." and a port number to it, then look
// for that instance in the logged SET text.
const std::string kPauseAdmin = "1.3.6.1.2.1.10.7.10.1.1";
// The trailing dot lets a column and instance such as "2.0" or "9.5.0" be appended directly to
// form a full name to search for.
const std::string kEquipment = "1.3.6.1.4.1.32473.12.11.1.";

// Clicks the port row with this caption, as the user would.
void ClickPort(TDot3TableForm* form, const std::string& port) {
    // RowOf gives nullptr when no row carries the caption. The ASSERT then returns from this
    // helper only, because gtest's fatal assertions do not end the calling test.
    TListItem* row = RowOf(form->ListView1, port);
    ASSERT_NE(row, nullptr) << port;
    // The selection must be made before Click. The form's click handler works from whatever row is
    // selected at that moment.
    row->SetSelected(true);
    form->ListView1->Click();
}

// Gathers the first sub-item, the column after the caption, of every row in list order. Each row
// must have at least one sub-item.
std::vector<std::string> Values(TListView* list) {
    std::vector<std::string> values;
    for (int i = 0; i < list->Items()->Count(); ++i) values.push_back(list->Items()->Item(i)->SubItems()->Strings(0));
    return values;
}

// Each suite its own switch: the pause Set writes, the equipment Set too.
class MonitoringWindows : public systemtest::SystemSwitch {};
// Fixture for the tests that watch the binder while requests are slow to be answered.
class MonitoringSlowSwitch : public systemtest::SystemSlowSwitch {};
// Fixture for the tests that expect a failed read; the windows using it report a timeout in their
// status line.
class MonitoringSilentSwitch : public systemtest::SystemSilentSwitch {};

// ---- dot3 control and pause ----

// Each interval of the auto refresh, in the order offered, then "none".
void ExpectRefreshIntervals(TDot3TableForm* form) {
    // The order of the table matters. The "none" entry only disables the timer, so its expected
    // interval of 60000 is the one left by the "1m" entry just before it.
    const struct {
        int item;
        const char* text;
        bool enabled;
        unsigned interval;
    } intervals[] = {
        {1, "2s", true, 2000},   {2, "5s", true, 5000}, {3, "10s", true, 10000},
        {4, "30s", true, 30000}, {5, "1m", true, 60000}, {0, "none", false, 60000},
    };
    // Sets each index and calls the change handler by hand, so the timer is checked against the
    // handler's reaction to the new index.
    for (const auto& c : intervals) {
        form->cbxInterval->SetItemIndex(c.item);
        form->cbxIntervalChange(form->cbxInterval);
        EXPECT_EQ(form->cbxInterval->Text(), c.text);
        EXPECT_EQ(form->Timer1->Enabled(), c.enabled) << c.text;
        EXPECT_EQ(form->Timer1->Interval(), c.interval) << c.text;
    }
}

// Opening reads the port list. Four rows, a count of "4" and DataComplete true show that the whole
// list arrived.
TEST_F(MonitoringWindows, Dot3ControlListsThePortsAndTicksPauseFromTheFunctionBits) {
    auto* form = OpenWindow<Tdot3ControlForm>();
    EXPECT_EQ(form->ListView1->Items()->Count(), 4);
    EXPECT_EQ(form->StaticText1->Caption(), "4");
    EXPECT_EQ(form->ListView1->Columns()->Items(1)->Caption(), "Function Supported");
    ASSERT_NE(RowOf(form->ListView1, "5"), nullptr);
    EXPECT_EQ(RowOf(form->ListView1, "5")->SubItems()->Strings(0), "80");
    EXPECT_TRUE(form->DataComplete);

    // With port 5's function value "80", only the first function box is ticked and enabled. Boxes
    // 1 to 7 stay hidden.
    ClickPort(form, "5");
    EXPECT_TRUE(form->CheckBox1->Checked());
    EXPECT_TRUE(form->CheckBox1->Enabled());
    for (int bit = 1; bit < 8; ++bit) EXPECT_FALSE(form->FunctionBoxes[bit]->Visible());
    // The control window shows one counter row for the clicked port.
    EXPECT_EQ(Values(form->ListView2), std::vector<std::string>{"21"});
    windowtest::Screenshot(form, "system-dot3-control.png");
    // Runs the interval checks after a port has been clicked, so the timer has a port to read.
    ExpectRefreshIntervals(form);

    // A click on no row clears the counters and the function box.
    form->ListView1->SetSelected(nullptr);
    // Click with nothing selected goes down the handler's empty path.
    form->ListView1->Click();
    // The counter row stays in the list with an empty value rather than being removed.
    EXPECT_EQ(Values(form->ListView2), std::vector<std::string>{""});
    EXPECT_FALSE(form->CheckBox1->Checked());
    CloseWindow(form);
}

// The pause window lists each port's admin mode. Clicking a port reads its two counters and
// enables Set.
TEST_F(MonitoringWindows, Dot3PauseShowsTheClickedPortsCountersAndRefreshesThemOnEachTick) {
    auto* form = OpenWindow<Tdot3PauseForm>();
    // Set stays disabled until a port is clicked.
    EXPECT_FALSE(form->btnSet->Enabled());
    // The admin mode is shown by its item name, not by its number.
    EXPECT_EQ(RowOf(form->ListView1, "2")->SubItems()->Strings(0), "enabledXmitAndRcv");

    // Mark sets the point from which Since and KindsSince report requests.
    log.Mark();
    ClickPort(form, "5");
    EXPECT_EQ(Values(form->ListView2), (std::vector<std::string>{"1003", "2003"}));
    EXPECT_EQ(form->cbxAdminMode->Text(), "disabled");
    EXPECT_TRUE(form->btnSet->Enabled());
    // Both counters of the clicked port come in a single GET. The two checks below look for
    // columns .3 and .4 with the ".5" instance.
    const auto gets = log.Since("GET");
    ASSERT_EQ(gets.size(), 1u);
    EXPECT_NE(gets[0].find("1.3.6.1.2.1.10.7.10.1.3.5"), std::string::npos) << gets[0];
    EXPECT_NE(gets[0].find("1.3.6.1.2.1.10.7.10.1.4.5"), std::string::npos) << gets[0];
    windowtest::Screenshot(form, "system-dot3-pause.png");

    // A tick of the auto refresh reads the clicked port again.
    ExpectRefreshIntervals(form);
    // Item 2 is "5s" in the interval table above. The timer is running before port 7 is clicked.
    form->cbxInterval->SetItemIndex(2);
    form->cbxIntervalChange(form->cbxInterval);
    ClickPort(form, "7");
    log.Mark();
    // The tick handler is called directly, so the test needs no real wait. It must read port 7,
    // the port clicked last.
    form->Timer1Timer(form->Timer1);
    // These are the simulated agent's counters for port 7.
    EXPECT_EQ(Values(form->ListView2), (std::vector<std::string>{"1004", "2004"}));
    ASSERT_EQ(log.Since("GET").size(), 1u);
    EXPECT_NE(log.Since("GET")[0].find("1.3.6.1.2.1.10.7.10.1.3.7"), std::string::npos);
    // A tick that succeeds leaves the auto refresh running.
    EXPECT_TRUE(form->Timer1->Enabled());

    // Refresh stops the auto refresh and reads the list again.
    form->btnGet->Click();
    // Refresh turns the auto refresh off and puts the combo back on index 0, "none".
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->cbxInterval->ItemIndex(), 0);
    // WaitForReads returns once the list walk that Refresh started has finished.
    EXPECT_TRUE(WaitForReads(form));
    EXPECT_EQ(form->ListView1->Items()->Count(), 4);
    // An empty dialogs vector means no message box was shown during the whole test.
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// No port has been clicked, so the first tick has nothing to read.
TEST_F(MonitoringWindows, Dot3AnIntervalChosenBeforeAnyClickFindsNoCountersAndFallsBackToNone) {
    auto* form = OpenWindow<Tdot3PauseForm>();
    // Item 1 is "2s".
    form->cbxInterval->SetItemIndex(1);
    form->cbxIntervalChange(form->cbxInterval);
    ASSERT_TRUE(form->Timer1->Enabled());
    // The tick shows the message, stops the timer and sets the combo back to "none".
    form->Timer1Timer(form->Timer1);
    EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not completed!"});
    EXPECT_FALSE(form->Timer1->Enabled());
    EXPECT_EQ(form->cbxInterval->Text(), "none");
    // The result is ignored here; the call only lets pending reads finish before closing.
    WaitForReads(form);
    CloseWindow(form);
}

// Set writes only the clicked port's admin mode, then the window walks the list again.
TEST_F(MonitoringWindows, Dot3PauseSetWritesTheAdminModeOfTheClickedPortAndReadsTheListAfterIt) {
    auto* form = OpenWindow<Tdot3PauseForm>();
    ClickPort(form, "5");
    // IndexOf finds the item by text, so the test does not depend on item order.
    form->cbxAdminMode->SetItemIndex(form->cbxAdminMode->Items()->IndexOf("enabledXmitAndRcv"));
    log.Mark();
    form->btnSet->Click();
    EXPECT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    const auto sets = log.Since("SET");
    // Exactly one SET is sent. It must name port 5's instance and must not name port 7's.
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NE(sets[0].find(kPauseAdmin + ".5"), std::string::npos) << sets[0];
    EXPECT_EQ(sets[0].find(kPauseAdmin + ".7"), std::string::npos) << sets[0];
    // After the write the agent holds 4, the integer the form sent for "enabledXmitAndRcv".
    EXPECT_EQ(AgentValue(kPauseAdmin, "5", SYN_INTEGER), "4");
    // KindsSince lists request kinds in order. The SET comes first and a GETNEXT walk follows it
    // to read the list again.
    const auto kinds = log.KindsSince();
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), "SET");
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "GETNEXT"), kinds.end());
    // The row shows the new mode because the list was read again after the Set.
    EXPECT_EQ(RowOf(form->ListView1, "5")->SubItems()->Strings(0), "enabledXmitAndRcv");
    // The list read after the Set leaves no port clicked.
    EXPECT_FALSE(form->btnSet->Enabled());  // until a port is clicked again

    // Set without a selected row does nothing.
    log.Mark();
    // No port is clicked, so this press must send nothing.
    form->btnSet->Click();
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// On the slow switch there is time to watch the binder between the Set and the read that follows
// it.
TEST_F(MonitoringSlowSwitch, Dot3PauseSetKeepsTheBinderBusyUntilTheNewListIsRead) {
    auto* form = OpenWindow<Tdot3PauseForm>();
    ClickPort(form, "2");
    form->cbxAdminMode->SetItemIndex(form->cbxAdminMode->Items()->IndexOf("disabled"));
    log.Mark();
    form->btnSet->Click();
    // dropped records any moment at which the request was idle while the list was not yet
    // complete. That would mean Busy fell between the Set and its read.
    bool dropped = false;
    EXPECT_TRUE(kvxtest::PumpUntil(
        [&] {
            if (!form->PortRequest->Busy && !form->DataComplete) dropped = true;
            return form->DataComplete;
        },
        20000));
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(form->PortRequest->Busy);
    EXPECT_EQ(log.KindsSince().front(), "SET");
    EXPECT_EQ(RowOf(form->ListView1, "2")->SubItems()->Strings(0), "disabled");

    // Set while the list is read: a refusal, nothing sent.
    RowOf(form->ListView1, "1")->SetSelected(true);
    // Clearing DataComplete makes the window act as if a read were running, so Set must refuse.
    form->DataComplete = false;
    log.Mark();
    form->btnSet->Click();
    EXPECT_EQ(dialogs.back(), "Get data not complete");
    EXPECT_TRUE(log.Since("SET").empty());
    // Restored, so Refresh and Stop below are not refused for the same reason.
    form->DataComplete = true;

    // Stop ends a walk at its next reply; Refresh meanwhile is ignored.
    form->btnGet->Click();
    // The walk started by Refresh is still running on the slow switch.
    ASSERT_TRUE(form->PortRequest->Busy);
    log.Mark();
    // A second Refresh while busy is ignored. Stop then ends the walk when its next reply arrives.
    form->btnGet->Click();
    form->btnStop->Click();
    EXPECT_TRUE(WaitForReads(form));
    EXPECT_NE(StatusLineOf(form).find("Stop, SNMP Request is not active."), std::string::npos) << StatusLineOf(form);
    // Fewer than four rows show that the walk ended early.
    EXPECT_LT(form->ListView1->Items()->Count(), 4);
    // At most one GETNEXT, the one already on its way, follows the Mark.
    EXPECT_LE(log.Since("GETNEXT").size(), 1u);
    EXPECT_TRUE(form->DataComplete);
    // A fresh Refresh after Stop lists all four ports again.
    form->btnGet->Click();
    EXPECT_TRUE(WaitForReads(form));
    EXPECT_EQ(form->ListView1->Items()->Count(), 4);
    CloseWindow(form);
}

// The window is built by hand so the test can overwrite the status line while the first read is
// still pending.
TEST_F(MonitoringSilentSwitch, Dot3AFailedListReadSaysSoInTheStatusLine) {
    auto* form = new Tdot3PauseForm(nullptr);
    form->AfterConstruction();
    form->Show();
    // This seeded "Get: Ok!" must be replaced by the failure text once the read fails.
    form->StatusBar1->Panels()->Items(0)->SetText("Get: Ok!");
    EXPECT_TRUE(kvxtest::PumpUntil([&] { return form->DataComplete; }, 20000));
    EXPECT_NE(StatusLineOf(form), "Get: Ok!");
    EXPECT_FALSE(StatusLineOf(form).empty());
    // After the failed read the admin mode combo is still enabled.
    EXPECT_TRUE(form->cbxAdminMode->Enabled());
    CloseWindow(form);
}

// ---- RMON probe and equipment ----

TEST_F(MonitoringWindows, ProbeShowsItsFixedCapabilitiesAndWritesTheResetControl) {
    // The probe's capabilities are fixed names, checked against both the literal text and
    // ProbeCapabilityNames.
    auto* form = OpenWindow<TProbeBasicInformationForm>();
    EXPECT_EQ(form->stCap->Caption(), "etherStats,historyControl,etherHistory,alarm,event,probeConfig");
    EXPECT_EQ(ProbeCapabilityNames, form->stCap->Caption());
    // The capability value as hex text, as the agent returns it.
    EXPECT_EQ(form->edtCap->Text(), "FFC0");
    EXPECT_EQ(form->stSoftware->Caption(), "2.10.B03");
    EXPECT_EQ(form->stHardware->Caption(), "A1");
    EXPECT_EQ(form->cbxReset->Text(), "running");
    windowtest::Screenshot(form, "system-probe-basic-information.png");

    // Choosing "coldBoot" and pressing Set writes the reset scalar alone.
    form->cbxReset->SetItemIndex(form->cbxReset->Items()->IndexOf("coldBoot"));
    log.Mark();
    form->btnSet->Click();
    const auto sets = log.Since("SET");
    ASSERT_EQ(sets.size(), 1u);
    // The one SET names the reset scalar's ".0" instance.
    EXPECT_NE(sets[0].find("1.3.6.1.2.1.16.19.5.0"), std::string::npos) << sets[0];
    // The scalars are not read again by themselves.
    EXPECT_TRUE(log.Since("GET").empty());
    // The agent now holds 3, the integer the form sent for "coldBoot".
    EXPECT_EQ(AgentValue("1.3.6.1.2.1.16.19.5", "0", SYN_INTEGER), "3");
    CloseWindow(form);
}

// The equipment window shows its values, then a Set writes two columns in one request and reads
// again.
TEST_F(MonitoringWindows, EquipmentSetWritesModeAndForceMasterRoleTogetherThenReadsAgain) {
    auto* form = OpenWindow<TEquipmentBasicInfoForm>();
    EXPECT_EQ(form->Edit1->Text(), "Fan, Redundant Power and Stacking");
    EXPECT_EQ(form->cbxStackMode->Text(), "enabled");
    EXPECT_EQ(form->cbxTopology->Text(), "duplex-chain");
    // The topology combo is for display only.
    EXPECT_FALSE(form->cbxTopology->Enabled());
    EXPECT_EQ(form->ForceMasterRoleComboBox->Text(), "disabled");
    // The request's timeout before any Set. It must differ from SetTimeout for the check after the
    // Set to mean anything.
    const int defaultTimeout = form->EquipmentRequest->Request.Timeout;
    EXPECT_NE(defaultTimeout, TEquipmentBasicInfoForm::SetTimeout);
    windowtest::Screenshot(form, "system-equipment-basic-information.png");

    form->ForceMasterRoleComboBox->SetItemIndex(form->ForceMasterRoleComboBox->Items()->IndexOf("enabled"));
    log.Mark();
    form->bbtnSet->Click();
    const auto sets = log.Since("SET");
    ASSERT_EQ(sets.size(), 1u);
    // The SET carries columns 2.0 and 3.0 together. Columns 1.0 and 9.5.0 are read but not
    // written.
    EXPECT_NE(sets[0].find(kEquipment + "2.0"), std::string::npos) << sets[0];
    EXPECT_NE(sets[0].find(kEquipment + "3.0"), std::string::npos) << sets[0];
    EXPECT_EQ(sets[0].find(kEquipment + "1.0"), std::string::npos) << sets[0];
    EXPECT_EQ(sets[0].find(kEquipment + "9.5.0"), std::string::npos) << sets[0];
    // The last request is a GET, so the window read itself again after the Set.
    EXPECT_EQ(log.KindsSince().back(), "GET");
    // The agent holds 1 for "enabled".
    EXPECT_EQ(AgentValue(kEquipment + "3", "0", SYN_INTEGER), "1");
    // After a Set the request keeps SetTimeout.
    EXPECT_EQ(form->EquipmentRequest->Request.Timeout, TEquipmentBasicInfoForm::SetTimeout);

    // Back as it was, for the windows that read the stack after this one.
    form->ForceMasterRoleComboBox->SetItemIndex(form->ForceMasterRoleComboBox->Items()->IndexOf("disabled"));
    // Writes "disabled" back; the agent holds 2 for it.
    form->bbtnSet->Click();
    EXPECT_EQ(AgentValue(kEquipment + "3", "0", SYN_INTEGER), "2");
    // Edit1 is the same after the read that followed the Set.
    EXPECT_EQ(form->Edit1->Text(), "Fan, Redundant Power and Stacking");
    CloseWindow(form);
}

}  // namespace
