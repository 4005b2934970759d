// The 802.1Q VLAN windows against the simulated switch: what each window
// sends to the agent, what it refuses, and what it shows.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "shell/AppContext.h"
#include "shell/MenuCommand.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/layer2/Layer2Commands.h"
#include "windows/layer2/VLanCurrentTableForm.h"
#include "windows/layer2/VLanGeneralInfoForm.h"
#include "windows/layer2/VLanPortInfomationForm.h"
#include "windows/layer2/VlanForm.h"
#include "windows/layer2/VlanStaticForm.h"

namespace {

using namespace vlantest;
using windowtest::WaitForReads;

// Fixture for the two-unit stack data set. The simulated switch and its request log start once for
// the whole suite, so every test here shares one agent; a row or value a test changes is seen by
// the tests after it, which is why several tests below delete or restore what they write.
class VlanStack : public LoggedWindowTest {
protected:
    static void SetUpTestSuite() { StartWithLog("stack2"); }
};

// The same fixture on the single-unit data set, in its own suite with its own agent run.
class VlanStandalone : public LoggedWindowTest {
protected:
    static void SetUpTestSuite() { StartWithLog("standalone"); }
};

// ---- static VLAN table ----

TEST_F(VlanStack, AddWritesNinetySixOctetBitmapsWithoutTheForbiddenOneThenDeleteSendsTheStatusAlone) {
    // On the stack data the table opens with three VLANs. With no row selected only Add is
    // enabled, and Set and Delete wait for a selection.
    auto* form = OpenWindow<TVlanStaticForm>();
    EXPECT_EQ(form->ST_Count2->Caption(), "3");
    EXPECT_EQ(form->NextFreeLocalVlanIndex->Caption(), "2") << "the number, not an option text";
    EXPECT_TRUE(form->AddBtn->Enabled());
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->DeleteBtn->Enabled());

    // Mark starts a window in the request log; Since and KindsSince then report only the requests
    // logged after it.
    log.Mark();
    form->ED_VLANID->SetText("100");
    form->ED_VLANName->SetText("v100");
    // Boxes 0 and 1 are the first two ports of unit 1, both egress; box 1 is also untagged.
    Tick(form->EgressPorts, 0);
    Tick(form->EgressPorts, 1);
    Tick(form->UntaggedPorts, 1);
    form->AddBtn->Click();
    // DataComplete is false while the set and the read that follows it run; WaitForReads waits
    // them out before the log is checked.
    EXPECT_FALSE(form->DataComplete);
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    // One SET carries four varbinds of row 100: columns 1, 2, 4 and 5. Column 3 is left out, so
    // the forbidden bitmap is never written by Add.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kStatic + "1.100 " + kStatic + "2.100 " + kStatic + "4.100 " +
                                                         kStatic + "5.100"});
    // Worked bitmaps: boxes 0 and 1 give a first octet of 11000000 = C0 and box 1 alone gives
    // 01000000 = 40, because the top bit is the first port; the rest of the 96 octets stay zero.
    // Column 5 holds 1.
    EXPECT_EQ(AgentValue(kStatic + "2", "100"), Octets("C0", 96));
    EXPECT_EQ(AgentValue(kStatic + "4", "100"), Octets("40", 96));
    EXPECT_EQ(AgentValue(kStatic + "5", "100", SYN_INTEGER), "1");
    // The re-read after the write counts the new row, so the count goes from 3 to 4.
    EXPECT_EQ(form->ST_Count2->Caption(), "4");
    EXPECT_TRUE(form->ED_VLANID->Text().empty()) << "inputs cleared";
    EXPECT_FALSE(Ticked(form->EgressPorts, 0));

    // Selecting a row fills the inputs from it and changes the buttons: Delete is on, Add is off
    // and the ID edit is locked, so the key of a selected row cannot be edited.
    TListItem* row = RowOf(form->LV_dot1qVlanStaticEntry, "100");
    ASSERT_NE(row, nullptr);
    row->SetSelected(true);
    EXPECT_EQ(form->ED_VLANName->Text(), "v100");
    EXPECT_TRUE(Ticked(form->EgressPorts, 1));
    EXPECT_FALSE(Ticked(form->EgressPorts, 2));
    EXPECT_TRUE(form->DeleteBtn->Enabled());
    EXPECT_FALSE(form->AddBtn->Enabled());
    EXPECT_FALSE(form->ED_VLANID->Enabled());
    log.Mark();
    // Delete writes only column 5 of row 100, and it asks no question first.
    form->DeleteBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kStatic + "5.100"});
    EXPECT_EQ(RowOf(form->LV_dot1qVlanStaticEntry, "100"), nullptr);
    EXPECT_EQ(form->ST_Count2->Caption(), "3");
    EXPECT_TRUE(dialogs.empty()) << "no question is asked";
    CloseWindow(form);
}

// A refused Add shows one message and starts no request.
TEST_F(VlanStack, AddRefusesAMissingIdOrNameAndSendsNothing) {
    auto* form = OpenWindow<TVlanStaticForm>();
    log.Mark();
    const struct {
        const char* id;
        const char* name;
        const char* message;
    } cases[] = {
        {"", "v100", "Please input VLAN ID."},
        {"100", "", "Please input VLAN Name."},
        {"", "", "Please input VLAN ID."},
    };
    // Clearing the dialogs in each pass makes each click show exactly one message. The third case,
    // with both inputs empty, shows that the ID is checked before the name.
    for (const auto& c : cases) {
        dialogs.clear();
        form->ED_VLANID->SetText(c.id);
        form->ED_VLANName->SetText(c.name);
        form->AddBtn->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
        // DataComplete stays true, because a refused Add starts neither a write nor a read.
        EXPECT_TRUE(form->DataComplete);
    }
    // The result is ignored; the wait only gives any stray request time to reach the log before
    // the log is checked.
    WaitForReads(form);
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// Set writes an existing row in two SETs and reads the table only after both replies.
TEST_F(VlanStack, SetWritesTheBitmapsInTwoSetsThenReadsOnce) {
    auto* form = OpenWindow<TVlanStaticForm>();
    // With no row selected Set sends nothing and shows no message. The dialogs check at the end
    // covers the message; the log mark comes later, so the log does not cover it.
    form->SetBtn->Click();  // no row selected: nothing at all
    TListItem* row = RowOf(form->LV_dot1qVlanStaticEntry, "10");
    ASSERT_NE(row, nullptr);
    row->SetSelected(true);
    EXPECT_EQ(form->ED_VLANName->Text(), "sales");
    form->ED_VLANName->SetText("sales2");
    log.Mark();
    form->SetBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    // The first SET carries columns 1, 2, 4 and 5 of row 10, the same as Add. The second carries
    // columns 1, 3 and 5, so the forbidden bitmap is written only on Set.
    EXPECT_EQ(log.Since("SET"),
              (std::vector<std::string>{kStatic + "1.10 " + kStatic + "2.10 " + kStatic + "4.10 " + kStatic + "5.10",
                                        kStatic + "1.10 " + kStatic + "3.10 " + kStatic + "5.10"}));
    // One walk after both writes, none under them: three rows and the end.
    EXPECT_EQ(log.Since("GETNEXT").size(), 4u);
    // The exact order of requests: both SETs come before any GETNEXT, and the four GETNEXTs are
    // the three rows plus the end of the table.
    EXPECT_EQ(log.KindsSince(), (std::vector<std::string>{"SET", "SET", "GETNEXT", "GETNEXT", "GETNEXT", "GETNEXT"}));
    EXPECT_EQ(AgentValue(kStatic + "1", "10", SYN_DISPLAYSTR), "sales2");
    EXPECT_EQ(form->ST_Count2->Caption(), "3");
    // After the re-read Set is disabled again, and the count is still 3.
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_TRUE(dialogs.empty());
    // The name back for the other tests of the suite.
    RowOf(form->LV_dot1qVlanStaticEntry, "10")->SetSelected(true);
    form->ED_VLANName->SetText("sales");
    form->SetBtn->Click();
    WaitForReads(form);
    CloseWindow(form);
}

// On the single unit each picker has 64 boxes, so a bitmap is 8 octets. Box 8 is port 9, the top
// bit of the second octet, which gives 00 80 00 00 00 00 00 00. Nothing is untagged, so the
// untagged bitmap is all zero.
TEST_F(VlanStandalone, PortNineIsTheTopBitOfTheSecondOfEightOctets) {
    auto* form = OpenWindow<TVlanStaticForm>();
    EXPECT_EQ(form->EgressPorts->PortCheckBoxes->Count(), 64);
    form->ED_VLANID->SetText("30");
    form->ED_VLANName->SetText("v30");
    Tick(form->EgressPorts, 8);
    form->AddBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(AgentValue(kStatic + "2", "30"), "0080000000000000");
    EXPECT_EQ(AgentValue(kStatic + "4", "30"), "0000000000000000");
    RowOf(form->LV_dot1qVlanStaticEntry, "30")->SetSelected(true);
    EXPECT_TRUE(Ticked(form->EgressPorts, 8));
    form->DeleteBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(RowOf(form->LV_dot1qVlanStaticEntry, "30"), nullptr);
    CloseWindow(form);
}

// ---- current VLAN table ----

std::vector<bool> VisibleUnitTabs(TStackingPortUitForm* picker) {
    // Gives one flag for each unit tab, in tab order, so the test can compare which units a picker
    // shows.
    std::vector<bool> visible;
    for (int i = 0; i < picker->UnitTabs->Count(); ++i)
        visible.push_back(static_cast<TTabSheet*>(picker->UnitTabs->Items(i))->TabVisible());
    return visible;
}

// The current table is read-only (Set is hidden) and shows the ports of the selected VLAN on both
// pickers.
TEST_F(VlanStack, CurrentTableShowsThePresentUnitsAndTicksARowsPorts) {
    auto* form = OpenWindow<TVLanCurrentTableForm>();
    EXPECT_FALSE(form->SetBtn->Visible());
    EXPECT_EQ(form->ST_Count2->Caption(), "3");
    EXPECT_EQ(form->VlanNumDeletes->Caption(), "4");
    // There are twelve tab flags and only units 1 and 2 are present in the stack data. Each picker
    // has 12 × 64 = 768 boxes, one block of 64 for each possible unit.
    std::vector<bool> present(12, false);
    present[0] = present[1] = true;
    for (TStackingPortUitForm* picker : {form->EgressPorts, form->UntaggedPorts}) {
        EXPECT_EQ(picker->PortCheckBoxes->Count(), 768);
        EXPECT_EQ(VisibleUnitTabs(picker), present);
    }
    TListView* list = form->LV_dot1qVlanCurrentEntry;
    // Box number = (unit − 1) × 64 + (port − 1). Unit 1 ports 5 and 6 are boxes 4 and 5, and unit
    // 2 ports 1 and 2 are boxes 64 and 65. Only port 5 of unit 1 is untagged.
    list->Items()->Item(2)->SetSelected(true);  // VLAN 20: unit 1 ports 5 and 6, unit 2 ports 1 and 2
    EXPECT_EQ(form->StaticText1->Caption(), "20");
    for (int box : {4, 5, 64, 65}) EXPECT_TRUE(Ticked(form->EgressPorts, box)) << box;
    EXPECT_FALSE(Ticked(form->EgressPorts, 0));
    EXPECT_TRUE(Ticked(form->UntaggedPorts, 4));
    EXPECT_FALSE(Ticked(form->UntaggedPorts, 5));

    // With no row selected the VLAN caption and every box shown are cleared again.
    list->SetSelected(nullptr);
    EXPECT_TRUE(form->StaticText1->Caption().empty());
    for (int box : {4, 5, 64, 65}) EXPECT_FALSE(Ticked(form->EgressPorts, box)) << box;
    EXPECT_FALSE(Ticked(form->UntaggedPorts, 4));
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// The single unit gives 64 boxes and one tab, and only the boxes for the module's 27 ports are
// visible.
TEST_F(VlanStandalone, CurrentTableHasOneUnitOfSixtyFourBoxes) {
    auto* form = OpenWindow<TVLanCurrentTableForm>();
    EXPECT_EQ(form->EgressPorts->PortCheckBoxes->Count(), 64);
    // One unit, shown without a tab of its own: the module's 27 ports.
    EXPECT_EQ(form->EgressPorts->UnitTabs->Count(), 1);
    // Box 26 is port 27, the last one shown; box 27 would be port 28 and is hidden.
    EXPECT_TRUE(static_cast<TControl*>(form->EgressPorts->PortCheckBoxes->Items(26))->Visible());
    EXPECT_FALSE(static_cast<TControl*>(form->EgressPorts->PortCheckBoxes->Items(27))->Visible());
    // Item 1 is VLAN 10 on ports 1 to 4, which are boxes 0 to 3, so box 3 is ticked and box 4 is
    // not.
    form->LV_dot1qVlanCurrentEntry->Items()->Item(1)->SetSelected(true);  // VLAN 10: ports 1 to 4
    EXPECT_TRUE(Ticked(form->EgressPorts, 3));
    EXPECT_FALSE(Ticked(form->EgressPorts, 4));
    CloseWindow(form);
}

// ---- basic configuration ----

TEST_F(VlanStack, BasicConfigurationWritesTheGvrpStatusAlone) {
    // Only the GVRP status column is writable here; the read-only captions come from the agent at
    // opening.
    const std::string gvrp = "1.3.6.1.2.1.17.7.1.1.5";
    auto* form = OpenWindow<TVLanGeneralInfoForm>();
    EXPECT_EQ(form->VlanVersionNumber->Caption(), "1");
    EXPECT_EQ(form->MaxVlanId->Caption(), "4094");
    EXPECT_EQ(form->MaxSupportedVlans->Caption(), "256");
    EXPECT_EQ(form->CurrentNumOfVlans->Caption(), "3");
    EXPECT_EQ(form->GvrpStatus->Text(), "disabled");
    // Item index 0 is "enabled" and writes 1; index 1 is "disabled" and writes 2. The loop ends on
    // "disabled", which is the value the agent started with.
    for (const char* state : {"enabled", "disabled"}) {
        form->GvrpStatus->SetItemIndex(std::string(state) == "enabled" ? 0 : 1);
        log.Mark();
        form->SetBtn->Click();
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{gvrp + ".0"});
        EXPECT_EQ(AgentValue(gvrp, "0", SYN_INTEGER), std::string(state) == "enabled" ? "1" : "2");
    }
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// ---- port information ----

TEST_F(VlanStack, PortInformationSetsAPortAndKeepsItSelected) {
    // The port table is indexed by port number, and every write names columns 1 to 4 of the
    // selected port.
    const std::string port = "1.3.6.1.2.1.17.7.1.4.5.1.";
    auto* form = OpenWindow<TVLanPortInfomationForm>();
    TListView* list = form->LV_dot1qPortVlanEntry;
    // The table lists 49 ports on the stack data, and the count is the same after each re-read.
    EXPECT_EQ(form->ST_Count->Caption(), "49");
    EXPECT_FALSE(form->PortVLanID->Enabled()) << "until a port is selected";
    const struct {
        const char* pvid;
        int frameTypes;  // item: admitAll, admitOnlyVLANTagged
        const char* agentFrameTypes;
    } writes[] = {{"20", 1, "2"}, {"1", 0, "1"}};
    for (const auto& w : writes) {
        // Port 3 is selected again on each pass; the enabled PVID edit shows that the selection
        // reached the window.
        RowOf(list, "3")->SetSelected(true);
        EXPECT_TRUE(form->PortVLanID->Enabled());
        form->PortVLanID->SetText(w.pvid);
        form->AcceptableFrameTypes->SetItemIndex(w.frameTypes);
        log.Mark();
        dialogs.clear();
        form->SetBtn->Click();
        // Right after Set, while the write and the re-read are still running, the same port is
        // still selected.
        ASSERT_NE(list->Selected(), nullptr);
        EXPECT_EQ(list->Selected()->Caption(), "3") << "the same port selected again";
        // Refresh and Set pressed while the request runs are each refused with "Refresh Not
        // Complete", and they add nothing to the log; only the one SET below is logged.
        form->RefreshBtn->Click();
        form->SetBtn->Click();
        EXPECT_EQ(dialogs, (std::vector<std::string>{"Refresh Not Complete", "Refresh Not Complete"}));
        ASSERT_TRUE(WaitForReads(form));
        // One SET with columns 1 to 4 of port 3. The PVID column is read back as a gauge and the
        // frame type as an integer.
        EXPECT_EQ(log.Since("SET"),
                  std::vector<std::string>{port + "1.3 " + port + "2.3 " + port + "3.3 " + port + "4.3"});
        EXPECT_EQ(AgentValue(port + "1", "3", SYN_GAUGE), w.pvid);
        EXPECT_EQ(AgentValue(port + "2", "3", SYN_INTEGER), w.agentFrameTypes);
        EXPECT_EQ(form->ST_Count->Caption(), "49");
    }
    CloseWindow(form);
}

// ---- VLAN management table ----

TEST_F(VlanStack, VlanTableSetsTheAdvertisementStateAlone) {
    // The management table is read-only except for the advertisement state of the selected row.
    const std::string advertisement = "1.3.6.1.4.1.32473.11.70.8.2.17.1.1.11";
    auto* form = OpenWindow<TVlanForm>();
    EXPECT_TRUE(form->DataComplete);
    EXPECT_EQ(form->ST_Count2->Caption(), "3");
    TListView* list = form->LV_dot1qVlanStaticEntry;
    for (const char* state : {"enabled", "disabled"}) {
        RowOf(list, "10")->SetSelected(true);
        // The click handler is raised by hand after the selection, and the window fills its inputs
        // from that click.
        list->OnClick(list);
        EXPECT_TRUE(form->SetButton->Enabled());
        EXPECT_FALSE(form->ED_VLANID->Enabled());
        EXPECT_FALSE(form->cbxType->Enabled());
        EXPECT_EQ(form->ED_VLANName->Text(), "sales");
        EXPECT_EQ(form->cbxType->Text(), "static-1q-vlan");
        // Picker 0 shows the member ports and picker 4 the forbidden ports. Box 3 is a member of
        // VLAN 10 and is not forbidden; box 9 is forbidden.
        EXPECT_TRUE(Ticked(form->PortPickers[0], 3)) << "member ports";
        EXPECT_TRUE(Ticked(form->PortPickers[4], 9)) << "forbidden ports";
        EXPECT_FALSE(Ticked(form->PortPickers[4], 3));
        // Status item 2 writes 3 and item 1 writes 2, so the agent value is the item index plus
        // one. The loop ends on "disabled".
        form->cbxStatus->SetItemIndex(std::string(state) == "enabled" ? 2 : 1);
        log.Mark();
        form->SetButton->Click();
        ASSERT_TRUE(WaitForReads(form));
        // Each Set writes column 11 of row 10 and nothing else.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{advertisement + ".10"});
        EXPECT_EQ(AgentValue(advertisement, "10", SYN_INTEGER), std::string(state) == "enabled" ? "3" : "2");
    }
    // Clearing the selection and raising the click returns the window to the entry state: the ID
    // edit is enabled and empty, Set is off, and the port boxes are cleared.
    list->SetSelected(nullptr);
    list->OnClick(list);
    EXPECT_FALSE(form->SetButton->Enabled());
    EXPECT_TRUE(form->ED_VLANID->Enabled());
    EXPECT_TRUE(form->ED_VLANID->Text().empty());
    EXPECT_FALSE(Ticked(form->PortPickers[0], 3));
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// The switch is started with a delay on each reply, so a read is still running when the test acts.
class VlanTableSlowSwitch : public LoggedWindowTest {
protected:
    static void SetUpTestSuite() { StartWithLog("stack2", {"--delay", "250"}); }
};

TEST_F(VlanTableSlowSwitch, DuringTheFirstReadTheTitleBarCloseIsRefusedAndCloseCloses) {
    // The window is opened without waiting for its first read, so its request is still busy.
    auto* form = OpenWindow<TVlanForm>(false);
    ASSERT_TRUE(form->VlanRequest->Busy);
    log.Mark();
    // The log mark above lets the GETNEXT bound below count only requests from here on.
    form->RefreshBtn->Click();  // does nothing during a read
    // Closing from the title bar during the read is refused with a message, and the window stays
    // visible.
    form->Close();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not complete"});
    EXPECT_TRUE(form->Visible());
    // The window's own Close button closes it at once, with no second message. It stops, awaits
    // and deletes its binders, and the walk sends at most two more GETNEXTs.
    form->btnClose->Click();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(form->OwnedBinders.empty()) << "the binder stopped, awaited and deleted";
    EXPECT_LE(log.Since("GETNEXT").size(), 2u) << "the walk stopped at its next reply";
    // The test deletes the closed window itself.
    delete form;
}

// ---- the menu items ----

struct MenuCase {
    // The name of the menu handler is looked up in Layer2Commands; the title is the caption prefix
    // that comes before the agent address.
    const char* handler;
    const char* windowClass;
    const char* title;
    const char* screenshot;
};

TEST_F(VlanStack, TheMenuItemsOpenTheirWindowsWithTitleAndAddress) {
    const std::vector<MenuCase> cases = {
        {"StaticForm1Click", "TVlanStaticForm", "802.1Q Static VLAN Table: ", "layer2-vlanstatic.png"},
        {"CurrentForm1Click", "TVLanCurrentTableForm", "802.1Q Current VLAN Table: ", "layer2-vlancurrenttable.png"},
        {"BasicConfigureClick", "TVLanGeneralInfoForm", "802.1Q Basic Configuration: ", "layer2-vlangeneralinfo.png"},
        {"PortsInfo1Click", "TVLanPortInfomationForm",
         "802.1Q Port Information Table: ", "layer2-vlanportinfomation.png"},
        {"VLANTable1Click", "TVlanForm", "VLAN Management VLAN Table: ", "layer2-vlan.png"},
    };
    for (const MenuCase& c : cases) {
        SCOPED_TRACE(c.handler);
        const MenuCommand* command = nullptr;
        // Linear search of the command table; if a handler appears twice, the last match wins.
        for (const MenuCommand& row : Layer2Commands())
            if (std::string(row.handler) == c.handler) command = &row;
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->kind, CommandKind::Window);
        EXPECT_STREQ(command->windowClass, c.windowClass);
        std::string caption;
        // The callback runs on the modal window the command shows. It reads the caption, selects
        // the second row of each list view that has more than one row, takes the picture, and
        // closes the window as a user would.
        windowtest::OnNextModalForm([&](TForm* form) {
            caption = form->Caption();
            // A row selected for the picture.
            for (int i = 0; i < form->ComponentCount(); ++i)
                if (auto* list = dynamic_cast<TListView*>(form->Components(i)); list && list->Items()->Count() > 1)
                    list->Items()->Item(1)->SetSelected(true);
            windowtest::Screenshot(form, c.screenshot);
            windowtest::CloseAsUser(form);
        });
        // RunCommand returns once the modal window has closed, so the caption has been read by
        // then.
        RunCommand(*command, nullptr);
        EXPECT_EQ(caption, std::string(c.title) + App.AgentAddressText);
    }
    // After each window has closed, its global form pointer is null again.
    EXPECT_EQ(VlanStaticForm, nullptr);
    EXPECT_EQ(VLanCurrentTableForm, nullptr);
    EXPECT_EQ(VLanGeneralInfoForm, nullptr);
    EXPECT_EQ(VLanPortInfomationForm, nullptr);
    EXPECT_EQ(VlanForm, nullptr);
    // The front message is printed only if the check fails.
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

// With no row selected the VLAN ID edit names no VLAN: Delete sends nothing.
TEST_F(VlanStack, StaticVlanDeleteWithoutARowSendsNothing) {
    using Form = TVlanStaticForm;
    // Each case of ExpectNothingSent gives a label, a step that sets the window up, the button to
    // press, and the message expected, or nullptr where no message is expected.
    auto* form = OpenWindow<Form>();
    // Selects row 10 and then releases the selection, so the inputs are left as the row put them.
    auto rowLetGo = [](Form* f) { SelectThenLetGo(f->LV_dot1qVlanStaticEntry, "10"); };
    ExpectNothingSent<Form>(form,
                            {{"opened", [](Form*) {}, &Form::DeleteBtn, nullptr},
                             {"row let go", rowLetGo, &Form::DeleteBtn, nullptr}},
                            log, dialogs);
    // Row 10 is still there, so neither Delete removed it.
    EXPECT_NE(RowOf(form->LV_dot1qVlanStaticEntry, "10"), nullptr);
    CloseWindow(form);
}

}  // namespace
