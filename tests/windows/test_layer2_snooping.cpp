// The snooping, multicast VLAN and mirror group windows against the
// simulated switch: what each window sends, what it refuses, what it shows.
#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "mib/Oid_mldsnooping.h"
#include "mib/Oid_model.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"
#include "window_test_support.h"
#include "windows/layer2/IGMPForwordingForm.h"
#include "windows/layer2/IGMPRouterPortsForm.h"
#include "windows/layer2/IGMPSnoopingDataDrivenLearingGroupForm.h"
#include "windows/layer2/IGMPSnoopingGroupForm.h"
#include "windows/layer2/IGMPSnoopingStaticGroupForm.h"
#include "windows/layer2/ISMVLANForm.h"
#include "windows/layer2/MirrorGroupForm.h"
#include "windows/layer2/MLDSnoopingDataDrivenLearingGroupForm.h"
#include "windows/layer2/MLD_SnoopingGroupForm.h"
#include "windows/layer2/MLD_SnoopingRouterPortsForm.h"

namespace {

using namespace vlantest;
using windowtest::Screenshot;
using windowtest::StatusTexts;

// M and P are the OID prefixes the windows' tables hang under; each expected request is a prefix,
// then a column number, then a dot and the row instance.
const std::string M = "1.3.6.1.4.1.32473.11.70.8.";
const std::string P = "1.3.6.1.4.1.32473.";
// Row prefix of the static group table: column 3 holds the member-port octets and column 4 the row
// status, as the assertions below read them.
const std::string kStaticGroup = M + "2.11.16.1.";

// Runs against an agent started as a two-unit stack, so port pickers show 768 boxes and port lists
// are 96 octets.
class SnoopingStack : public LoggedWindowTest {
protected:
    static void SetUpTestSuite() { StartWithLog("stack2"); }
};

// Runs against a single-switch agent: 64 boxes, 8-octet port lists.
class SnoopingStandalone : public LoggedWindowTest {
protected:
    static void SetUpTestSuite() { StartWithLog("standalone"); }
};

// Every request of the agent held back, so that a walk is still running
// when the test presses the next button.
class SnoopingSlowAgent : public LoggedWindowTest {
protected:
    // The extra arguments hold each reply back by 150, long enough for a click to land while a
    // walk is still in flight.
    static void SetUpTestSuite() { StartWithLog("stack2", {"--delay", "150"}); }
};

// Each window's column descriptor table must hold exactly as many records as the catalogue table
// has columns, so adding or dropping a record fails here before any window test runs.
TEST(SnoopingTables, WindowsBindTheColumnsOfTheCatalogueTables) {
    EXPECT_EQ(CountDescriptorRecords(IgmpSnoopingStaticGroupTable), StaticGroupColumnCount);
    for (auto table : {IgmpSnoopingRouterPortTable, MldSnoopingRouterPortTable})
        EXPECT_EQ(CountDescriptorRecords(table), RouterPortsColumnCount);
    for (auto table : {IgmpSnoopingGroupTable, MldSnoopingGroupTable})
        EXPECT_EQ(CountDescriptorRecords(table), SnoopingGroupColumnCount);
    EXPECT_EQ(CountDescriptorRecords(IgmpSnoopingForwardingTable), ForwardingColumnCount);
    for (auto table : {IgmpSnoopingDataDrivenLearningGroupTable, MldSnoopingDataDrivenLearningGroupTable})
        EXPECT_EQ(CountDescriptorRecords(table), DataDrivenGroupColumnCount);
    EXPECT_EQ(CountDescriptorRecords(IgmpSnoopingMulticastVlanTable), MulticastVlanColumnCount);
    EXPECT_EQ(CountDescriptorRecords(MirrorGroupTable), MirrorGroupColumnCount);
}

// ---- static groups ----

TEST_F(SnoopingStack, StaticGroupAddSetAndDeleteSendWhatTheRowStatusSteps) {
    // The agent starts with two static groups, which the count caption shows once the first walk
    // is done.
    auto* form = OpenWindow<TIGMPSnoopingStaticGroupForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    // 768 boxes is 96 octets at 8 ports per octet, the length Octets pads to below.
    EXPECT_EQ(form->MemberPorts->PortCheckBoxes->Count(), 768);
    // With no row selected only Add is usable; Set and Delete need a row.
    EXPECT_TRUE(form->btnAdd->Enabled());
    EXPECT_FALSE(form->btnSet->Enabled());
    EXPECT_FALSE(form->btnDelete->Enabled());

    log.Mark();
    form->VlanIDEdit->SetText("10");
    form->RepalceIPEdit->SetText("224.1.1.1");
    // Boxes 0 and 2 are the bits 0x80 and 0x20 of the first octet, so the list goes out as A0
    // followed by zero octets.
    Tick(form->MemberPorts, 0);
    Tick(form->MemberPorts, 2);
    form->btnAdd->Click();
    // Add does not return until its re-read has started, and that read clears DataComplete until
    // it ends; compare Set below.
    EXPECT_FALSE(form->DataComplete);
    ASSERT_TRUE(WaitForReads(form));
    // The instance is the VLAN ID followed by the four group address numbers.
    const std::string instance = "10.224.1.1.1";
    // One SET request carries both the member list and the status, written in that order.
    EXPECT_EQ(log.Since("SET"),
              std::vector<std::string>{kStaticGroup + "3." + instance + " " + kStaticGroup + "4." + instance});
    EXPECT_EQ(AgentValue(kStaticGroup + "3", instance), Octets("A0", 96));
    // The agent reports status 1 for the row the Add created.
    EXPECT_EQ(AgentValue(kStaticGroup + "4", instance, SYN_INTEGER), "1");
    // Count goes from 2 to 3 after the re-read; the editor is emptied for the next Add.
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_TRUE(form->VlanIDEdit->Text().empty()) << "editor emptied";
    EXPECT_FALSE(Ticked(form->MemberPorts, 0));

    // Selecting a row loads its address and ticks its member ports back into the editor, and
    // switches from add to edit mode.
    TListItem* row = RowOf(form->LV_IGMPStaticGroupEntry, "10");
    ASSERT_NE(row, nullptr);
    row->SetSelected(true);
    EXPECT_EQ(form->RepalceIPEdit->Text(), "224.1.1.1");
    EXPECT_TRUE(Ticked(form->MemberPorts, 0));
    EXPECT_TRUE(Ticked(form->MemberPorts, 2));
    EXPECT_TRUE(form->btnSet->Enabled());
    EXPECT_TRUE(form->btnDelete->Enabled());
    EXPECT_FALSE(form->btnAdd->Enabled());
    // Box 64 is the first port of the second unit: octet 64/8 = 8, bit 0x80, which is why the
    // stored list below reads A0, seven zero octets (14 hex digits), 80, then zeros to 96 octets.
    Tick(form->MemberPorts, 64);
    Screenshot(form, "layer2-IGMPSnoopingStaticGroup.png");

    log.Mark();
    form->btnSet->Click();
    // Unlike Add, Set leaves DataComplete true while its re-read runs.
    EXPECT_TRUE(form->DataComplete) << "the re-read after a Set keeps the window ready";
    ASSERT_TRUE(WaitForReads(form));
    // Set writes the same two columns as Add, member list first.
    EXPECT_EQ(log.Since("SET"),
              std::vector<std::string>{kStaticGroup + "3." + instance + " " + kStaticGroup + "4." + instance});
    EXPECT_EQ(AgentValue(kStaticGroup + "3", instance), "A0" + std::string(14, '0') + "80" + std::string(174, '0'));
    EXPECT_EQ(AgentValue(kStaticGroup + "4", instance, SYN_INTEGER), "1");
    // The re-read lets the row go, so Set is disabled again until a row is chosen.
    EXPECT_FALSE(form->btnSet->Enabled());

    // Reselected because the Set's re-read cleared the selection; Delete needs a row.
    RowOf(form->LV_IGMPStaticGroupEntry, "10")->SetSelected(true);
    log.Mark();
    form->btnDelete->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Delete writes the status column alone.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kStaticGroup + "4." + instance});
    EXPECT_EQ(RowOf(form->LV_IGMPStaticGroupEntry, "10"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    // Delete asks for no confirmation.
    EXPECT_TRUE(dialogs.empty()) << "no question, no error";
    CloseWindow(form);
}

// Each case is refused before any request: the VLAN ID is checked first, then an empty group, then
// the address form.
TEST_F(SnoopingStack, StaticGroupAddRefusesMissingOrBadInputAndSendsNothing) {
    auto* form = OpenWindow<TIGMPSnoopingStaticGroupForm>();
    const struct {
        const char* vlan;
        const char* group;
        std::vector<std::string> messages;
    } cases[] = {
        {"", "224.1.1.1", {"Multicast VLAN ID need to input."}},
        {"10", "", {"Multicast Group IP Address need to input."}},
        {"10", "224.1.1", {"Please input a valid IP", "IP Address in not valid."}},
        {"10", "224.1.1.256", {"Please input a valid IP", "IP Address in not valid."}},
    };
    // One mark before all cases, so any SET or walk from any of them shows up in the final checks.
    log.Mark();
    for (const auto& c : cases) {
        dialogs.clear();
        form->VlanIDEdit->SetText(c.vlan);
        form->RepalceIPEdit->SetText(c.group);
        form->btnAdd->Click();
        EXPECT_EQ(dialogs, c.messages) << c.vlan << " " << c.group;
        // A refused input is left in place for the user to correct.
        EXPECT_EQ(form->RepalceIPEdit->Text(), c.group) << "the editor keeps its text";
        // DataComplete stays true: a refusal starts no read.
        EXPECT_TRUE(form->DataComplete);
    }
    // Waited on so a read that did start would be logged before the checks.
    WaitForReads(form);
    // Not even a re-read is sent; the multicast VLAN window below behaves differently and reads
    // again after a refusal.
    EXPECT_TRUE(log.Since("SET").empty());
    EXPECT_TRUE(log.Since("GETNEXT").empty());
    CloseWindow(form);
}

TEST_F(SnoopingSlowAgent, StaticGroupRefusesToCloseDuringTheFirstWalk) {
    // The false argument returns as soon as the window opens, with the first walk still waiting on
    // the slow agent.
    auto* form = OpenWindow<TIGMPSnoopingStaticGroupForm>(false);
    // Closing is refused while the first walk runs, and the window stays shown.
    form->Close();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not complete"});
    EXPECT_TRUE(form->Visible());
    // Add is refused with the same message while the walk runs.
    form->btnAdd->Click();
    EXPECT_EQ(dialogs.back(), "Get data not complete");
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    dialogs.clear();
    // Once the walk is done Close hides the window without a message; the test frees it itself.
    form->Close();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(form->Visible());
    delete form;
}

// 64 boxes make 8 octets: boxes 0 and 2 give A0 followed by seven zero octets, 16 hex digits in
// all.
TEST_F(SnoopingStandalone, StaticGroupMemberPortsAreEightOctetsOnASingleSwitch) {
    auto* form = OpenWindow<TIGMPSnoopingStaticGroupForm>();
    EXPECT_EQ(form->MemberPorts->PortCheckBoxes->Count(), 64);
    form->VlanIDEdit->SetText("10");
    form->RepalceIPEdit->SetText("224.1.1.1");
    Tick(form->MemberPorts, 0);
    Tick(form->MemberPorts, 2);
    form->btnAdd->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(AgentValue(kStaticGroup + "3", "10.224.1.1.1"), "A000000000000000");
    RowOf(form->LV_IGMPStaticGroupEntry, "10")->SetSelected(true);
    EXPECT_TRUE(Ticked(form->MemberPorts, 2));
    form->btnDelete->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(RowOf(form->LV_IGMPStaticGroupEntry, "10"), nullptr);
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// A Refresh pressed while a Set's re-read runs waits for nothing and
// starts nothing: one walk, and the list as the agent has it.
// The requests of one kind since the mark that name objects under `table`
// (a late request of an earlier window does not count).
std::size_t CountUnder(const RequestLog& log, const std::string& kind, const std::string& table) {
    // Counts the log lines of one request kind whose text starts with the table prefix; rfind from
    // position 0 is a prefix test.
    std::size_t count = 0;
    for (const std::string& line : log.Since(kind)) count += line.rfind(table, 0) == 0 ? 1 : 0;
    return count;
}

// The controls the test presses in a window whose Set re-reads at once.
struct SetThenRefresh {
    // Names the window and the list, Set and Refresh controls the test presses, so one loop serves
    // both window kinds.
    TFeatureForm* form;
    TListView* list;
    TButton* set;
    TButton* refresh;
};

// For each window, Refresh is pressed from inside the list's change handler, which the Set's
// re-read fires, so the press lands while that read is still running.
TEST_F(SnoopingSlowAgent, RefreshDuringTheReReadOfASetStartsNoSecondWalk) {
    const struct {
        SetThenRefresh (*open)();
        std::vector<std::string> rows;
        // rows are the first-column captions the agent holds for the table; table is the row
        // prefix requests are counted under.
        std::string table;
    } windows[] = {
        {[] {
             auto* form = OpenWindow<TIGMPSnoopingStaticGroupForm>();
             return SetThenRefresh{form, form->LV_IGMPStaticGroupEntry, form->btnSet, form->btnGet};
         },
         {"1", "5"},
         kStaticGroup},
        {[] {
             auto* form = OpenWindow<TMirrorGroupForm>();
             return SetThenRefresh{form, form->ListView1, form->btnSet, form->RefreshBtn};
         },
         {"1"},
         M + "2.10.5.1."},
    };
    for (const auto& w : windows) {
        const SetThenRefresh window = w.open();
        SCOPED_TRACE(window.form->Name());
        // A row must be selected for Set to write anything.
        RowOf(window.list, w.rows[0])->SetSelected(true);
        log.Mark();
        // Refresh is pressed as the re-read changes the list: the walk runs.
        const TLVChangeEvent counted = window.list->OnChange;
        bool pressed = false;
        window.list->OnChange = [&](TObject* sender, TListItem* item, TItemChange change) {
            if (counted) counted(sender, item, change);
            // Only the first change presses Refresh; later changes from the same read would
            // otherwise press it again.
            if (pressed) return;
            pressed = true;
            window.refresh->Click();
        };
        window.set->Click();
        ASSERT_TRUE(WaitForReads(window.form));
        window.list->OnChange = counted;
        EXPECT_TRUE(pressed);
        // Exactly one SET, the Set's own.
        EXPECT_EQ(CountUnder(log, "SET", w.table), 1u);
        // A walk sends one GETNEXT per row plus one that runs past the table end: two static rows
        // give 3, one mirror row gives 2; a second walk would double these.
        EXPECT_EQ(CountUnder(log, "GETNEXT", w.table), w.rows.size() + 1) << "one walk";
        // No row shows twice, which a second walk merged into the list could cause.
        ASSERT_EQ(window.list->Items()->Count(), int(w.rows.size())) << "the rows the agent has, once each";
        for (std::size_t i = 0; i < w.rows.size(); ++i)
            EXPECT_EQ(window.list->Items()->Item(int(i))->Caption(), w.rows[i]);
        EXPECT_TRUE(dialogs.empty());
        CloseWindow(window.form);
    }
}

// The read that follows a Set keeps the window ready but its binder busy:
// an Add or a Delete meanwhile is refused and sends nothing.
TEST_F(SnoopingSlowAgent, AddAndDeleteDuringTheReReadOfASetAreRefused) {
    // Names the controls one window offers for changing rows, plus a callable that types a valid
    // new row so an Add is refused for being busy, not for missing input.
    struct RowWrites {
        TFeatureForm* form;
        TListView* list;
        TButton* set;
        TButton* add;
        TButton* remove;
        std::function<void()> typeNewRow;
    };
    const struct {
        RowWrites (*open)();
        const char* row;
        std::string table;
    } windows[] = {
        {[] {
             auto* form = OpenWindow<TIGMPSnoopingStaticGroupForm>();
             return RowWrites{form, form->LV_IGMPStaticGroupEntry, form->btnSet, form->btnAdd, form->btnDelete,
                              [form] {
                                  form->VlanIDEdit->SetText("10");
                                  form->RepalceIPEdit->SetText("224.9.9.9");
                              }};
         },
         "1", kStaticGroup},
        {[] {
             auto* form = OpenWindow<TMirrorGroupForm>();
             return RowWrites{form, form->ListView1, form->btnSet, form->btnAdd, form->btnDelete,
                              [form] { form->ED_GroupID->SetText("3"); }};
         },
         "1", M + "2.10.5.1."},
    };
    for (const auto& w : windows) {
        const RowWrites window = w.open();
        SCOPED_TRACE(window.form->Name());
        // Each of Add and Delete gets its own Set, so every press lands during a fresh re-read.
        for (TButton* button : {window.add, window.remove}) {
            SCOPED_TRACE(button->Caption());
            RowOf(window.list, w.row)->SetSelected(true);
            log.Mark();
            window.set->Click();
            // Right after Set the window already reports ready although its read still runs, which
            // is why a ready flag alone does not admit Add or Delete.
            ASSERT_TRUE(window.form->DataComplete);
            // Only Add needs a typed row; Delete works on the selected one.
            if (button == window.add) window.typeNewRow();
            dialogs.clear();
            button->Click();
            EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not complete"});
            ASSERT_TRUE(WaitForReads(window.form));
            // Only the Set's write went out for this round; the refused press added none.
            EXPECT_EQ(CountUnder(log, "SET", w.table), 1u) << "the Set's alone";
        }
        CloseWindow(window.form);
    }
}

// ---- router ports ----

void Untick(TStackingPortUitForm* picker, int box) {
    // Clears a picker box by index, as Tick sets one.
    static_cast<TCheckBox*>(picker->PortCheckBoxes->Items(box))->SetChecked(false);
}

// Whether a picker box can be clicked; windows lock boxes in modes where a list is shown but not
// written.
bool BoxEnabled(TStackingPortUitForm* picker, int box) {
    return static_cast<TCheckBox*>(picker->PortCheckBoxes->Items(box))->Enabled();
}

template <class Form>
TSnoopingRouterPortsForm* OpenRouterPorts() {
    return OpenWindow<Form>();
}

// Both router-port windows show dynamic, static and forbidden lists for the selected VLAN, but Set
// writes only the static (column 2) and forbidden (column 4) ones.
TEST_F(SnoopingStack, RouterPortsSetWritesTheStaticAndForbiddenListsButNotTheDynamicOne) {
    const struct {
        TSnoopingRouterPortsForm* (*open)();
        std::string table;
        const char* screenshot;
    } windows[] = {
        {OpenRouterPorts<TIGMPRouterPortsForm>, M + "2.11.6.1.", "layer2-IGMPRouterPorts.png"},
        {OpenRouterPorts<TMLD_SnoopingRouterPortsForm>, P + "12.34.3.4.1.", "layer2-MLD_SnoopingRouterPorts.png"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.table);
        TSnoopingRouterPortsForm* form = w.open();
        EXPECT_EQ(form->StaticText1->Caption(), "2");
        EXPECT_FALSE(form->btnSet->Enabled());
        RowOf(form->ListView1, "1")->SetSelected(true);
        EXPECT_EQ(form->stVlanID->Caption(), "1");
        EXPECT_TRUE(form->btnSet->Enabled());
        // Dynamic boxes 0 and 1 match the agent's column 3 value C0, bits 0x80 and 0x40.
        EXPECT_TRUE(Ticked(form->DynamicPorts, 0));
        EXPECT_TRUE(Ticked(form->DynamicPorts, 1));
        EXPECT_FALSE(Ticked(form->DynamicPorts, 2));
        EXPECT_TRUE(Ticked(form->StaticPorts, 0));
        EXPECT_FALSE(Ticked(form->ForbiddenPorts, 0));

        // Moves the static port from box 0 to box 4 and forbids box 6, so each written list
        // differs from what was read.
        Untick(form->StaticPorts, 0);
        Tick(form->StaticPorts, 4);
        Tick(form->ForbiddenPorts, 6);
        Tick(form->DynamicPorts, 9);  // changes nothing: the list is not written
        Screenshot(form, w.screenshot);
        log.Mark();
        form->btnSet->Click();
        // Set empties the editor and disables itself at once, before the re-read finishes.
        EXPECT_FALSE(form->btnSet->Enabled());
        EXPECT_TRUE(form->stVlanID->Caption().empty());
        EXPECT_FALSE(Ticked(form->StaticPorts, 4)) << "the editor is emptied";
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_TRUE(form->DataComplete);
        // One SET with the static then the forbidden list; no dynamic column.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{w.table + "2.1 " + w.table + "4.1"});
        // Box 4 alone is bit 0x08 of the first octet; box 6 alone is 0x02.
        EXPECT_EQ(AgentValue(w.table + "2", "1"), Octets("08", 96));
        EXPECT_EQ(AgentValue(w.table + "4", "1"), Octets("02", 96));
        // The dynamic list is still C0; the ticked box 9 was never sent.
        EXPECT_EQ(AgentValue(w.table + "3", "1"), Octets("C0", 96));
        EXPECT_TRUE(BoxEnabled(form->StaticPorts, 0)) << "boxes usable again after the read";
        EXPECT_TRUE(dialogs.empty());
        CloseWindow(form);
    }
}

// Closing during the first walk: the IGMP window stops the walk and closes silently, while the MLD
// window refuses with a message and closes only after the walk ends.
TEST_F(SnoopingSlowAgent, RouterPortsCloseDuringTheFirstWalkIgmpStopsItMldRefuses) {
    const struct {
        TSnoopingRouterPortsForm* (*open)(bool);
        std::vector<std::string> messages;
    } windows[] = {
        {[](bool wait) -> TSnoopingRouterPortsForm* { return OpenWindow<TIGMPRouterPortsForm>(wait); }, {}},
        {[](bool wait) -> TSnoopingRouterPortsForm* { return OpenWindow<TMLD_SnoopingRouterPortsForm>(wait); },
         {"Get data not complete"}},
    };
    for (const auto& w : windows) {
        dialogs.clear();
        TSnoopingRouterPortsForm* form = w.open(false);
        SCOPED_TRACE(form->Name());
        form->Close();
        EXPECT_EQ(dialogs, w.messages);
        // The window stays shown exactly when a refusal message was expected.
        EXPECT_EQ(form->Visible(), !w.messages.empty());
        if (form->Visible()) {
            ASSERT_TRUE(WaitForReads(form));
            form->Close();
        }
        EXPECT_FALSE(form->Visible());
        // In both cases the window holds no binder once closed.
        EXPECT_TRUE(form->OwnedBinders.empty()) << "the binder is stopped and freed";
        delete form;
    }
}

// ---- read-only group and forwarding tables ----

template <class Form>
TSnoopingGroupForm* OpenGroupWindow() {
    return OpenWindow<Form>();
}

// Selecting a row fills each key's editor and ticks its port pages; Refresh empties them, and
// nothing is ever written.
TEST_F(SnoopingStack, GroupAndForwardingWindowsShowEachKeyInItsControlAndSendNothing) {
    const struct {
        TSnoopingGroupForm* (*open)();
        // An empty text means that editor shows nothing for the first row.
        std::vector<std::string> editors;      // the controls' texts for the first row
        // Each inner list is the boxes among the first 8 of that page that should be ticked for
        // row 1.
        std::vector<std::vector<int>> ticked;  // per page
        // Whether the first box of each page can be clicked: false for the IGMP group window, true
        // for the other two.
        bool boxesEnabled;
        const char* screenshot;
    } windows[] = {
        {OpenGroupWindow<TIGMPSnoopingGroupForm>,
         {"10.0.0.5", "239.1.1.1", "", ""},
         {{0, 2}, {3}},
         false,
         "layer2-IGMPSnoopingGroup.png"},
        {OpenGroupWindow<TMLD_SnoopingGroupForm>,
         {"1", "FF1E0000000000000000000000000001", "20010DB8000000000000000000000005"},
         {{0}, {1}},
         true,
         "layer2-MLD_SnoopingGroup.png"},
        {OpenGroupWindow<TIGMPForwordingForm>,
         {"1", "10.0.0.5", "239.1.1.1"},
         {{0, 2}},
         true,
         "layer2-IGMPForwording.png"},
    };
    for (const auto& w : windows) {
        log.Mark();
        TSnoopingGroupForm* form = w.open();
        SCOPED_TRACE(form->Name());
        // The number of port pages is part of what each window shows.
        ASSERT_EQ(form->PortPages.size(), w.ticked.size());
        TListItem* row = RowOf(form->ListView1, "1");
        ASSERT_NE(row, nullptr);
        row->SetSelected(true);
        for (std::size_t i = 0; i < w.editors.size(); ++i) EXPECT_EQ(form->EditorText(int(i)), w.editors[i]) << i;
        for (std::size_t page = 0; page < w.ticked.size(); ++page) {
            // Only the first 8 boxes of each page are checked.
            for (int box = 0; box < 8; ++box) {
                const bool expected =
                    std::find(w.ticked[page].begin(), w.ticked[page].end(), box) != w.ticked[page].end();
                EXPECT_EQ(Ticked(form->PortPages[page], box), expected) << page << " " << box;
            }
            EXPECT_EQ(BoxEnabled(form->PortPages[page], 0), w.boxesEnabled);
        }
        Screenshot(form, w.screenshot);
        // Refresh deselects the row, so every editor and box is emptied after the read.
        form->btnGet->Click();
        ASSERT_TRUE(WaitForReads(form));
        for (std::size_t i = 0; i < w.editors.size(); ++i) EXPECT_TRUE(form->EditorText(int(i)).empty()) << i;
        EXPECT_FALSE(Ticked(form->PortPages[0], 0));
        // The count caption follows the list after the read.
        EXPECT_EQ(form->StaticText1->Caption(), std::to_string(form->ListView1->Items()->Count()));
        EXPECT_TRUE(log.Since("SET").empty());
        EXPECT_TRUE(dialogs.empty());
        CloseWindow(form);
    }
}

// A Refresh pressed during the opening walk is ignored: the log shows 2 GETNEXTs, one for the
// single row and one past the end, where a second walk would add two more.
TEST_F(SnoopingSlowAgent, MldGroupRefreshDuringItsWalkStartsNothing) {
    log.Mark();
    auto* form = OpenWindow<TMLD_SnoopingGroupForm>(false);
    form->btnGet->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("GETNEXT").size(), 2u) << "one row and the end of one walk";
    EXPECT_EQ(form->ListView1->Items()->Count(), 1);
    CloseWindow(form);
}

// ---- data-driven learning groups ----

template <class Form>
TDataDrivenLearningGroupForm* OpenDataDriven(bool waitRead) {
    // Returns the shared base type so both data-driven forms fit one function-pointer field.
    return OpenWindow<Form>(waitRead);
}

// clearGroup is the full OID of the clear column; instance is the row the test clears.
struct DataDrivenCase {
    TDataDrivenLearningGroupForm* (*open)(bool);
    std::string clearGroup;
    std::string instance;  // VLAN 3's group
    const char* screenshot;
};

// One entry per protocol, so each data-driven test runs for IGMP and for MLD.
const DataDrivenCase kDataDriven[] = {
    {OpenDataDriven<TIGMPSnoopingDataDrivenLearingGroupForm>, M + "2.11.20.1.100", "3.239.2.2.2",
     "layer2-IGMPSnoopingDataDrivenLearingGroup.png"},
    {OpenDataDriven<TMLDSnoopingDataDrivenLearingGroupForm>, P + "12.34.3.8.1.100",
     "3.255.30.0.0.0.0.0.0.0.0.0.0.0.2.0.2", "layer2-MLDSnoopingDataDrivenLearingGroup.png"},
};

TEST_F(SnoopingStack, DataDrivenClearSendsClearGroupThenReadsAfterTheReply) {
    for (const auto& w : kDataDriven) {
        SCOPED_TRACE(w.clearGroup);
        TDataDrivenLearningGroupForm* form = w.open(true);
        EXPECT_EQ(form->StaticText1->Caption(), "2");
        EXPECT_FALSE(form->btnSet->Enabled());
        RowOf(form->ListView1, "3")->SetSelected(true);
        EXPECT_EQ(form->stVID->Caption(), "3");
        EXPECT_TRUE(form->btnSet->Enabled());
        EXPECT_TRUE(Ticked(form->RouterPorts, 0));
        // The router ports are shown for the selected row but cannot be edited.
        EXPECT_FALSE(BoxEnabled(form->RouterPorts, 0)) << "router ports only show";
        // Item 1 of the clear box is "clear", as the next line confirms.
        form->CBoxClear->SetItemIndex(1);
        EXPECT_EQ(form->CBoxClear->Text(), "clear");
        Screenshot(form, w.screenshot);
        log.Mark();
        form->btnSet->Click();
        // Set returns once the reply is in and the re-read has started.
        EXPECT_FALSE(form->DataComplete);
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_TRUE(form->DataComplete);
        // A single SET of the clear column for the selected row.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{w.clearGroup + "." + w.instance});
        // The SET comes before any read, and the read follows: three GETNEXTs for two rows plus
        // the end.
        EXPECT_EQ(log.KindsSince(), (std::vector<std::string>{"SET", "GETNEXT", "GETNEXT", "GETNEXT"}));
        // The agent then holds 2 in the clear column for that row.
        EXPECT_EQ(AgentValue(w.clearGroup, w.instance, SYN_INTEGER), "2");
        EXPECT_FALSE(form->btnSet->Enabled());
        EXPECT_TRUE(dialogs.empty());
        CloseWindow(form);
    }
}

TEST_F(SnoopingStack, DataDrivenRefusedClearIsShownAndTheTableIsReadAgain) {
    for (const auto& w : kDataDriven) {
        SCOPED_TRACE(w.clearGroup);
        TDataDrivenLearningGroupForm* form = w.open(true);
        RowOf(form->ListView1, "3")->SetSelected(true);
        // A group the agent has dropped since the read: the set is refused.
        const std::string gone =
            form->edtIPAddress->Text() == "239.2.2.2" ? "239.9.9.9" : "FF1E0000000000000000000000090009";
        form->edtIPAddress->SetText(gone);
        form->CBoxClear->SetItemIndex(1);
        log.Mark();
        dialogs.clear();
        form->btnSet->Click();
        ASSERT_TRUE(WaitForReads(form));
        ASSERT_EQ(dialogs.size(), 1u) << "the set's failure is shown";
        // The agent's refusal is shown as one dialog with this text.
        EXPECT_EQ(dialogs[0], "(SNMP) Cannot create variable, Creation Not Allowed!");
        // A failed set still triggers the same re-read as a successful one.
        EXPECT_EQ(log.KindsSince(), (std::vector<std::string>{"SET", "GETNEXT", "GETNEXT", "GETNEXT"}));
        EXPECT_TRUE(form->DataComplete);
        // The re-read leaves the two rows the agent has.
        EXPECT_EQ(form->ListView1->Items()->Count(), 2);
        CloseWindow(form);
    }
}

// While the opening walk runs both Refresh and Set are refused, with slightly different messages;
// Stop ends the walk, makes the window ready and frees the binder at once.
TEST_F(SnoopingSlowAgent, DataDrivenRefusesRefreshAndSetWhileAWalkRunsButNotAfterStop) {
    for (const auto& w : kDataDriven) {
        SCOPED_TRACE(w.clearGroup);
        TDataDrivenLearningGroupForm* form = w.open(false);
        dialogs.clear();
        form->btnGet->Click();
        form->btnSet->Click();
        // The Refresh message ends in an exclamation mark, the Set message does not.
        EXPECT_EQ(dialogs, (std::vector<std::string>{"Get data not complete!", "Get data not complete"}));
        form->StopButton->Click();
        EXPECT_TRUE(form->DataComplete) << "Stop makes the window ready at once";
        dialogs.clear();
        form->btnGet->Click();
        EXPECT_TRUE(dialogs.empty()) << "Stop frees the binder: Refresh works at once";
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_EQ(form->ListView1->Items()->Count(), 2) << "the stopped walk's late reply adds no row";
        log.Mark();
        dialogs.clear();
        form->btnGet->Click();
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_TRUE(dialogs.empty());
        // A full walk of the two rows is three GETNEXTs: one per row plus one past the end.
        EXPECT_EQ(log.Since("GETNEXT").size(), 3u);
        EXPECT_EQ(form->ListView1->Items()->Count(), 2);
        CloseWindow(form);
    }
}

// ---- multicast VLANs ----

const std::string kMulticastVlan = M + "2.11.7.1.";

// Records the access word of every variable in the window's request, in order; tests compare it
// before and after a write to show the write leaves those words as it found them.
std::vector<int> AccessWords(QvSNMPRequest2Controls* binder) {
    std::vector<int> words;
    QvSNMPVarList& list = binder->Request.VarList;
    for (int i = 0; i < list.GetCount(); ++i) words.push_back(list.GetVar(i)->access);
    return words;
}

// Builds the single log line a SET produces: full OIDs of the listed columns for one instance,
// joined by spaces, e.g. Columns(kMirror, {2}, "2") is kMirror + "2.2".
std::vector<std::string> Columns(const std::string& table, const std::vector<int>& columns,
                                 const std::string& instance) {
    std::string line;
    for (int column : columns) line += (line.empty() ? "" : " ") + table + std::to_string(column) + "." + instance;
    return {line};
}

TEST_F(SnoopingStack, MulticastVlanAddSendsTheListedObjectsOnlyThenDeleteSendsTheStatusAlone) {
    auto* form = OpenWindow<TISMVLANForm>();
    // The access words as the window holds them before any write.
    const std::vector<int> designed = AccessWords(form->Request);
    EXPECT_EQ(form->ST_Count2->Caption(), "1");
    EXPECT_EQ(form->CBoxRaplacePriority->Text(), "false");
    // In add mode the range state, source address, range name and VLAN state controls are locked.
    for (TWinControl* addModeOff : std::initializer_list<TWinControl*>{form->cbxRangeState, form->edtSourceIP,
                                                                       form->edtRangeName, form->cbxVLANState})
        EXPECT_FALSE(addModeOff->Enabled()) << addModeOff->Name();

    form->ED_VLANID->SetText("20");
    form->ED_VLANName->SetText("mvlan");
    form->RemapPriorityEdit->SetText("8");
    // Untagged source box 0 goes out as 80 (column 10); tagged member boxes 1 and 2 as 0x40|0x20 =
    // 60 (column 13).
    Tick(form->UntaggedSourcePorts, 0);
    Tick(form->TaggedMemberPorts, 1);
    Tick(form->TaggedMemberPorts, 2);
    // These two lists are ticked but the Add sends neither.
    Tick(form->SourcePorts, 0);
    Tick(form->MemberPorts, 1);
    log.Mark();
    form->AddBtn->Click();
    // The access words are back as they were by the time Click returns.
    EXPECT_EQ(AccessWords(form->Request), designed);
    ASSERT_TRUE(WaitForReads(form));
    // Add sends name, status, the untagged source list, remap priority, column 12 and the tagged
    // member list: only these six columns.
    EXPECT_EQ(log.Since("SET"), Columns(kMulticastVlan, {2, 9, 10, 11, 12, 13}, "20"));
    EXPECT_EQ(AgentValue(kMulticastVlan + "2", "20", SYN_DISPLAYSTR), "mvlan");
    EXPECT_EQ(AgentValue(kMulticastVlan + "10", "20"), Octets("80", 96));
    EXPECT_EQ(AgentValue(kMulticastVlan + "11", "20", SYN_INTEGER), "8");
    EXPECT_EQ(AgentValue(kMulticastVlan + "12", "20", SYN_INTEGER), "2");
    EXPECT_EQ(AgentValue(kMulticastVlan + "13", "20"), Octets("60", 96));
    // The agent's member list for the new row stays all zeros, since column 4 was not sent.
    EXPECT_EQ(AgentValue(kMulticastVlan + "4", "20"), Octets("00", 96)) << "member ports left to the switch";
    EXPECT_EQ(form->ST_Count2->Caption(), "2");
    // After the re-read the list shows one column per catalogue column.
    EXPECT_EQ(form->lvISMVLAN->Columns()->Count(), MulticastVlanColumnCount) << "the re-read shows every column";
    EXPECT_TRUE(form->ED_VLANID->Text().empty());

    TListItem* row = RowOf(form->lvISMVLAN, "20");
    ASSERT_NE(row, nullptr);
    row->SetSelected(true);
    EXPECT_EQ(form->ED_VLANName->Text(), "mvlan");
    EXPECT_TRUE(form->edtRangeName->Enabled());
    EXPECT_TRUE(form->cbxVLANState->Enabled());
    EXPECT_TRUE(form->DeleteBtn->Enabled());
    log.Mark();
    form->DeleteBtn->Click();
    EXPECT_EQ(AccessWords(form->Request), designed);
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), Columns(kMulticastVlan, {9}, "20"));
    EXPECT_EQ(RowOf(form->lvISMVLAN, "20"), nullptr);
    EXPECT_EQ(form->ST_Count2->Caption(), "1");
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// A missing ID or name is refused with one message, and unlike the static group window the table
// is then read again and the editor cleared.
TEST_F(SnoopingStack, MulticastVlanAddRefusesAMissingIdOrNameThenReadsAgain) {
    auto* form = OpenWindow<TISMVLANForm>();
    const struct {
        const char* id;
        const char* name;
        const char* message;
    } cases[] = {
        {"", "mvlan", "Please specify VLAN ID"},
        {"20", "", "Please specify VLAN Name"},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        log.Mark();
        form->ED_VLANID->SetText(c.id);
        form->ED_VLANName->SetText(c.name);
        form->AddBtn->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_TRUE(log.Since("SET").empty());
        // Two GETNEXTs: one for the single row, one past the end.
        EXPECT_EQ(log.Since("GETNEXT").size(), 2u) << "the table is read again";
        EXPECT_TRUE(form->ED_VLANID->Text().empty()) << "and the editor emptied";
    }
    CloseWindow(form);
}

// A member list the user emptied is written as zeros; a list that was and
// stays empty is left out.
TEST_F(SnoopingStack, MulticastVlanSetWritesAnEmptiedPortListAndLeavesUntouchedEmptyOnesOut) {
    auto* form = OpenWindow<TISMVLANForm>();
    const std::vector<int> designed = AccessWords(form->Request);
    // Row 100 starts with member boxes 1 and 2 and source box 0 ticked, and a range named range1.
    RowOf(form->lvISMVLAN, "100")->SetSelected(true);
    EXPECT_TRUE(Ticked(form->MemberPorts, 1));
    EXPECT_TRUE(Ticked(form->MemberPorts, 2));
    EXPECT_TRUE(Ticked(form->SourcePorts, 0));
    EXPECT_EQ(form->edtRangeName->Text(), "range1");
    // Emptying the member list makes it a change, so it is written as zeros.
    Untick(form->MemberPorts, 1);
    Untick(form->MemberPorts, 2);
    Screenshot(form, "layer2-ISMVLAN.png");
    log.Mark();
    form->SetBtn->Click();
    EXPECT_EQ(AccessWords(form->Request), designed);
    ASSERT_TRUE(WaitForReads(form));
    // Set sends columns 2 to 9, 11 and 12; columns 10 and 13 are left out because their lists were
    // empty when read and still are.
    EXPECT_EQ(log.Since("SET"), Columns(kMulticastVlan, {2, 3, 4, 5, 6, 7, 8, 9, 11, 12}, "100"));
    EXPECT_EQ(AgentValue(kMulticastVlan + "4", "100"), Octets("00", 96));
    // The source list is written back unchanged: box 0 alone, 80.
    EXPECT_EQ(AgentValue(kMulticastVlan + "3", "100"), Octets("80", 96));
    // Column 9 is sent with the row's own status, 1.
    EXPECT_EQ(AgentValue(kMulticastVlan + "9", "100", SYN_INTEGER), "1") << "the row's own status";
    EXPECT_TRUE(dialogs.empty());

    // A write that fails on the way out restores every access word too.
    RowOf(form->lvISMVLAN, "100")->SetSelected(true);
    // The hook throws just before the write leaves, so nothing reaches the agent.
    form->Request->BeforeSetHook = [] { throw Exception("write refused on the way out"); };
    log.Mark();
    form->SetBtn->Click();
    // Even when the write throws, the access words are back as they were.
    EXPECT_EQ(AccessWords(form->Request), designed);
    ASSERT_TRUE(WaitForReads(form));
    // Cleared so the next Set goes out.
    form->Request->BeforeSetHook = nullptr;
    // The window is ready again and shows no dialog for the thrown write.
    EXPECT_TRUE(form->DataComplete);
    EXPECT_TRUE(log.Since("SET").empty());
    EXPECT_TRUE(dialogs.empty());

    // Member ports 2 and 3 back for the other tests.
    RowOf(form->lvISMVLAN, "100")->SetSelected(true);
    Tick(form->MemberPorts, 1);
    Tick(form->MemberPorts, 2);
    form->SetBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Boxes 1 and 2 are written back as 60.
    EXPECT_EQ(AgentValue(kMulticastVlan + "4", "100"), Octets("60", 96));
    CloseWindow(form);
}

// Every re-read lets the row go: the editor is back in add mode, where the
// range, the replacement address and the state are locked and not sent.
TEST_F(SnoopingStack, MulticastVlanIsBackInAddModeAfterEveryReRead) {
    using Form = TISMVLANForm;
    // After Refresh, Set, Add or Delete, the editor is back in add mode: the four controls are
    // locked, the source address and VLAN state empty, and only Add usable.
    auto* form = OpenWindow<Form>();
    auto expectAddMode = [](Form* f, const char* after) {
        SCOPED_TRACE(after);
        for (TWinControl* locked : std::initializer_list<TWinControl*>{f->cbxRangeState, f->edtSourceIP,
                                                                       f->edtRangeName, f->cbxVLANState})
            EXPECT_FALSE(locked->Enabled()) << locked->Name();
        EXPECT_TRUE(f->edtSourceIP->Text().empty());
        EXPECT_TRUE(f->cbxVLANState->Text().empty());
        EXPECT_TRUE(f->AddBtn->Enabled());
        EXPECT_FALSE(f->SetBtn->Enabled());
        EXPECT_FALSE(f->DeleteBtn->Enabled());
    };
    const struct {
        const char* after;
        TButton* Form::*button;
    } reReads[] = {{"Refresh", &Form::RefreshBtn}, {"Set", &Form::SetBtn}};
    for (const auto& r : reReads) {
        RowOf(form->lvISMVLAN, "100")->SetSelected(true);
        // Selecting row 100 unlocks the edit-mode controls, so the later add-mode check shows the
        // read locked them again.
        ASSERT_TRUE(form->cbxVLANState->Enabled());
        (form->*r.button)->Click();
        ASSERT_TRUE(WaitForReads(form));
        expectAddMode(form, r.after);
    }

    form->ED_VLANID->SetText("30");
    form->ED_VLANName->SetText("m30");
    log.Mark();
    form->AddBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    // An Add after re-reads still sends the six add-mode columns only; the locked controls add
    // nothing.
    EXPECT_EQ(log.Since("SET"), Columns(kMulticastVlan, {2, 9, 10, 11, 12, 13}, "30"));
    expectAddMode(form, "Add");
    RowOf(form->lvISMVLAN, "30")->SetSelected(true);
    form->DeleteBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    ASSERT_EQ(RowOf(form->lvISMVLAN, "30"), nullptr);
    expectAddMode(form, "Delete");

    // Selects row 100 then lets it go, leaving the editor with no row.
    auto rowLetGo = [](Form* f) {
        SelectThenLetGo(f->lvISMVLAN, "100");
    };
    // With the row let go, neither Set nor Delete may send anything.
    ExpectNothingSent<Form>(form, {{"row let go", rowLetGo, &Form::SetBtn, nullptr},
                                   {"row let go", rowLetGo, &Form::DeleteBtn, nullptr}},
                            log, dialogs);
    // Row 100 survives the Delete pressed with no row.
    EXPECT_NE(RowOf(form->lvISMVLAN, "100"), nullptr);
    CloseWindow(form);
}

// ---- mirror groups ----

const std::string kMirror = M + "2.10.5.1.";

// A mirror group is created by writing its status alone; only after selecting the new row can its
// state, target and port lists be set.
TEST_F(SnoopingStack, MirrorGroupIsCreatedByItsStatusAloneThenSetThenDeleted) {
    auto* form = OpenWindow<TMirrorGroupForm>();
    // The agent starts with one mirror group.
    EXPECT_EQ(form->StaticText1->Caption(), "1");
    // Add mode: only the group number can be typed.
    EXPECT_TRUE(form->ED_GroupID->Enabled());
    EXPECT_FALSE(form->TargetEdit->Enabled());
    EXPECT_FALSE(form->groupStateComboBox->Enabled());
    EXPECT_FALSE(BoxEnabled(form->IngressPorts, 0));
    EXPECT_FALSE(BoxEnabled(form->EgressPorts, 0));

    // An empty group ID is refused with a message.
    form->btnAdd->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Group ID need to input."});
    dialogs.clear();

    log.Mark();
    form->ED_GroupID->SetText("2");
    form->btnAdd->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Add writes column 2, the status, alone.
    EXPECT_EQ(log.Since("SET"), Columns(kMirror, {2}, "2"));
    TListItem* row = RowOf(form->ListView1, "2");
    ASSERT_NE(row, nullptr);
    row->SetSelected(true);
    // With the row selected the group number is locked and the other settings open.
    EXPECT_FALSE(form->ED_GroupID->Enabled());
    EXPECT_TRUE(form->TargetEdit->Enabled());
    EXPECT_TRUE(BoxEnabled(form->IngressPorts, 0));
    EXPECT_EQ(form->groupStateComboBox->Text(), "disabled");
    // Item 2 of the state box; the agent then holds 3 in column 3.
    form->groupStateComboBox->SetItemIndex(2);
    form->TargetEdit->SetText("9");
    // Ingress box 0 goes out as 80 (column 5), egress box 1 as 40 (column 6).
    Tick(form->IngressPorts, 0);
    Tick(form->EgressPorts, 1);
    Screenshot(form, "layer2-MirrorGroup.png");
    log.Mark();
    form->btnSet->Click();
    // Set keeps the window ready during its re-read, as the static group window does.
    EXPECT_TRUE(form->DataComplete) << "the re-read after a Set keeps the window ready";
    ASSERT_TRUE(WaitForReads(form));
    // Set writes status, state, target and both port lists, in that order.
    EXPECT_EQ(log.Since("SET"), Columns(kMirror, {2, 3, 4, 5, 6}, "2"));
    EXPECT_EQ(AgentValue(kMirror + "2", "2", SYN_INTEGER), "1");
    EXPECT_EQ(AgentValue(kMirror + "3", "2", SYN_INTEGER), "3");
    EXPECT_EQ(AgentValue(kMirror + "4", "2", SYN_INTEGER), "9");
    EXPECT_EQ(AgentValue(kMirror + "5", "2"), Octets("80", 96));
    EXPECT_EQ(AgentValue(kMirror + "6", "2"), Octets("40", 96));

    // Reselected because the Set's re-read let the row go.
    RowOf(form->ListView1, "2")->SetSelected(true);
    log.Mark();
    form->btnDelete->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Delete writes the status column alone, as Add did.
    EXPECT_EQ(log.Since("SET"), Columns(kMirror, {2}, "2"));
    EXPECT_EQ(RowOf(form->ListView1, "2"), nullptr);
    // Back to the one group the agent started with.
    EXPECT_EQ(form->StaticText1->Caption(), "1");
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// With no row selected the editor names no group: Set and Delete write
// nothing.
TEST_F(SnoopingStack, StaticAndMirrorGroupsWriteNoGroupWithoutARow) {
    using Static = TIGMPSnoopingStaticGroupForm;
    // The static group window is checked with Delete just after opening and after a row is
    // selected and let go.
    auto* statics = OpenWindow<Static>();
    auto staticLetGo = [](Static* f) {
        SelectThenLetGo(f->LV_IGMPStaticGroupEntry, "1");
    };
    ExpectNothingSent<Static>(statics, {{"opened", [](Static*) {}, &Static::btnDelete, nullptr},
                                        {"row let go", staticLetGo, &Static::btnDelete, nullptr}},
                              log, dialogs);
    CloseWindow(statics);

    using Mirror = TMirrorGroupForm;
    // The mirror window is checked with both Set and Delete, in both states.
    auto* mirror = OpenWindow<Mirror>();
    auto mirrorLetGo = [](Mirror* f) {
        SelectThenLetGo(f->ListView1, "1");
    };
    ExpectNothingSent<Mirror>(mirror, {{"opened", [](Mirror*) {}, &Mirror::btnSet, nullptr},
                                       {"opened", [](Mirror*) {}, &Mirror::btnDelete, nullptr},
                                       {"row let go", mirrorLetGo, &Mirror::btnSet, nullptr},
                                       {"row let go", mirrorLetGo, &Mirror::btnDelete, nullptr}},
                              log, dialogs);
    // The pre-existing mirror group 1 is still there after all the presses.
    EXPECT_NE(RowOf(mirror->ListView1, "1"), nullptr);
    CloseWindow(mirror);
}

// The data-driven twins and the MLD router ports write the selected row's
// settings: without a row Set sends nothing.
TEST_F(SnoopingStack, DataDrivenAndRouterPortSetsWriteNothingWithoutARow) {
    using DataDriven = TDataDrivenLearningGroupForm;
    using RouterPorts = TSnoopingRouterPortsForm;
    // Only Set is pressed, just after opening, with no row selected.
    const std::vector<UnnamedRowPress<DataDriven>> dataDrivenPresses = {
        {"opened", [](DataDriven*) {}, &DataDriven::btnSet, nullptr}};
    for (DataDriven* form : std::initializer_list<DataDriven*>{OpenWindow<TIGMPSnoopingDataDrivenLearingGroupForm>(),
                                                               OpenWindow<TMLDSnoopingDataDrivenLearingGroupForm>()}) {
        SCOPED_TRACE(form->Name());
        ExpectNothingSent<DataDriven>(form, dataDrivenPresses, log, dialogs);
        CloseWindow(form);
    }
    // The MLD router ports window gets the same check with its Set.
    RouterPorts* mld = OpenWindow<TMLD_SnoopingRouterPortsForm>();
    ExpectNothingSent<RouterPorts>(mld, {{"opened", [](RouterPorts*) {}, &RouterPorts::btnSet, nullptr}}, log, dialogs);
    CloseWindow(mld);
}

}  // namespace
