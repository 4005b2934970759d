// The purpose-built port access windows against the simulated switch: the
// MBA global settings, the 802.1X and compound authentication guest VLANs
// and the two MBA statistics lists. What each sends, in which order, what it
// refuses and what it shows.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "mib/Oid_macauth.h"
#include "mib/Oid_pae.h"
#include "shell/MenuCommand.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPVarList.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/security/DiagnosticsInformationForm.h"
#include "windows/security/GuestVlanForm.h"
#include "windows/security/MBAControlForm.h"
#include "windows/security/MacStatisticTableForm.h"
#include "windows/security/MultpAuthGuestVlanForm.h"
#include "windows/security/PortAccessBinders.h"
#include "windows/security/SecurityCommands.h"

namespace {

using vlantest::AgentValue;
using vlantest::CloseWindow;
using vlantest::Octets;
using vlantest::OpenWindow;
using vlantest::RowOf;
using vlantest::Tick;
using vlantest::Ticked;
using windowtest::WaitForReads;

const std::string kMba = "1.3.6.1.4.1.32473.12.35.1.";
const std::string kGuest = "1.3.6.1.4.1.32473.12.30.1.";
const std::string kCompound = "1.3.6.1.4.1.32473.12.3.11.2.1.";

// One scalar of the agent written on the side, as another manager would.
void AgentSet(const std::string& column, int syntax, const std::string& value) {
    // A request controller not tied to any window, so the value changes under the open windows.
    QvSNMPRequest2Controls writer(nullptr);
    // The all-null second record ends the descriptor table.
    const DescriptorRecord records[] = {
        {column.c_str(), "v", syntax, ACC_READWRITE, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    writer.Request.VarList = QvSNMPVarList(records, SVT_SV, 0);
    writer.Request.VarList.GetVar(0)->value = value;
    writer.Mode = 0;
    // A fatal failure here leaves this helper only. The test continues, and the column shows in
    // the message.
    ASSERT_TRUE(writer.Set(0, false, "")) << column;
}

std::string StatusOf(TForm* form) {
    const std::vector<std::string> texts = windowtest::StatusTexts(form);
    // The first status text, or an empty string when the window reports none.
    return texts.empty() ? std::string() : texts.front();
}

// The VLAN windows' fixture (the switch with its request log, the context
// filled) and the requests logged since a mark, whole.
class PortAccessWindows : public vlantest::LoggedWindowTest {
protected:
    // Every request logged since the mark; a set without variables stands
    // as the bare "SET".
    std::vector<std::string> RequestsSinceMark() const { return log.LinesSince(); }
    // Only the SET requests, each starting with "SET " and followed by its OIDs, as the tests
    // compare them.
    std::vector<std::string> SetsSinceMark() const { return log.LinesOf("SET"); }
    void Mark() { log.Mark(); }
};

class PortAccessStack : public PortAccessWindows {
protected:
    // The stack2 data set alone, which holds the MBA, guest VLAN and statistics objects the
    // windows read.
    static void SetUpTestSuite() { StartWithLog("stack2"); }
};

// ---- the tables the windows bind by name ----

TEST(PortAccessTables, BoundTablesHaveTheNamedObjects) {
    // A table that loses or gains a record without its count constant changing fails here.
    EXPECT_EQ(CountDescriptorRecords(MbaGlobalSettings), MbaGlobalColumnCount);
    EXPECT_EQ(CountDescriptorRecords(MbaGuestVlanSettings), MbaVlanColumnCount);
    EXPECT_EQ(CountDescriptorRecords(GuestVlanSettings), GuestVlanColumnCount);
    EXPECT_EQ(CountDescriptorRecords(CompoundAuthenticationGuestVlanTable), CompoundGuestVlanColumnCount);
}

// ---- MBA global settings ----

// The VLAN name rule of Set: the name the switch holds against the name
// typed. The global settings go out first in every case.
TEST_F(PortAccessStack, MbaSetWritesTheVlanByTheNameTheSwitchHolds) {
    // The global settings are scalars (instance 0), in columns 1, 2, 3 and 8. This SET is expected
    // first in each case.
    const std::string global = "SET " + kMba + "1.0 " + kMba + "2.0 " + kMba + "3.0 " + kMba + "8.0";
    const struct {
        const char* held;
        const char* typed;
        std::vector<std::string> sets;
        std::vector<std::string> messages;
        const char* nameAfter;
    } cases[] = {
        {"mbavlan", "mbavlan", {global, "SET " + kMba + "5.0"}, {}, "mbavlan"},
        {"mbavlan", "other", {global}, {kVlanNameHeldMessage}, "mbavlan"},
        {"", "", {global}, {}, ""},  // nothing to name: no empty set
        {"", "newvlan", {global, "SET " + kMba + "4.0 " + kMba + "5.0"}, {}, "newvlan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("held \"") + c.held + "\", typed \"" + c.typed + "\"");
        // The agent is reset before each window opens, so the window reads the case's held name
        // and empty ports.
        AgentSet(kMba + "4", SYN_DISPLAYSTR, c.held);
        AgentSet(kMba + "5", SYN_BITSTR, Octets("00", 96));
        auto* form = OpenWindow<TMBAControlForm>();
        // Edit1 shows the held name, even though the window hides it.
        EXPECT_EQ(form->Edit1->Text(), c.held);
        form->edtName->SetText(c.typed);
        // Boxes 0..3 make the first octet F0.
        for (int box : {0, 1, 2, 3}) Tick(form->MemberPorts, box);
        dialogs.clear();
        Mark();
        form->SetBtn->Click();
        EXPECT_EQ(SetsSinceMark(), c.sets);
        EXPECT_EQ(dialogs, c.messages);
        EXPECT_EQ(AgentValue(kMba + "4", "0", SYN_DISPLAYSTR), c.nameAfter);
        // Ports are written whenever the VLAN set names them.
        const bool portsWritten = c.sets.size() == 2;
        EXPECT_EQ(AgentValue(kMba + "5", "0"), Octets(portsWritten ? "F0" : "00", 96));
        // Nothing is left out of the next write.
        for (int i = 0; i < MbaVlanColumnCount; ++i)
            EXPECT_EQ(form->VlanRequest->Request.VarList.GetVar(i)->access, ACC_READWRITE) << i;
        CloseWindow(form);
    }
    // The seeded name is restored for the suite's other tests.
    AgentSet(kMba + "4", SYN_DISPLAYSTR, "mbavlan");
}

TEST_F(PortAccessStack, MbaShowsTheSettingsWithThePasswordMasked) {
    // C0 ticks boxes 0 and 1 only, checked below.
    AgentSet(kMba + "5", SYN_BITSTR, Octets("C0", 96));
    Mark();
    auto* form = OpenWindow<TMBAControlForm>();
    // Opening reads the held name first, then the settings, the VLAN and
    // the delete state.
    EXPECT_EQ(RequestsSinceMark(), (std::vector<std::string>{
                                       "GET " + kMba + "4.0",
                                       "GET " + kMba + "1.0 " + kMba + "2.0 " + kMba + "3.0 " + kMba + "8.0",
                                       "GET " + kMba + "4.0 " + kMba + "5.0",
                                       "GET " + kMba + "7.0",
                                   }));
    EXPECT_EQ(form->Caption(), "MBA Control");
    EXPECT_EQ(form->Cbox_State->Text(), "disabled");
    EXPECT_EQ(form->Cbox_Method->Text(), "local");
    EXPECT_EQ(form->Cbox_ClearAllAction->Text(), "other");
    EXPECT_EQ(form->edtPassWord->PasswordChar(), '*');
    // The password is masked on screen but held as plain text in the editor.
    EXPECT_EQ(form->edtPassWord->Text(), "mba-secret") << "read and written as text";
    EXPECT_EQ(form->edtName->Text(), "mbavlan");
    EXPECT_EQ(form->MemberPorts->PortCheckBoxes->Count(), 768);
    EXPECT_TRUE(Ticked(form->MemberPorts, 0));
    EXPECT_TRUE(Ticked(form->MemberPorts, 1));
    EXPECT_FALSE(Ticked(form->MemberPorts, 2));
    // The delete-state box and the held-name editor are read but not shown.
    EXPECT_FALSE(form->cbxDel->Visible());
    EXPECT_FALSE(form->Edit1->Visible());
    windowtest::Screenshot(form, "security-mba-global-settings.png");
    CloseWindow(form);
    EXPECT_TRUE(dialogs.empty());
}

// Delete writes the delete state alone, then reads the four groups again in
// the refresh's order: VLAN, delete state, current name, global settings.
TEST_F(PortAccessStack, MbaDeleteWritesStartThenReadsAllFour) {
    auto* form = OpenWindow<TMBAControlForm>();
    Mark();
    // No question is asked before the delete goes out.
    form->DelBtn->Click();
    EXPECT_EQ(RequestsSinceMark(), (std::vector<std::string>{
                                       "SET " + kMba + "7.0",
                                       "GET " + kMba + "4.0 " + kMba + "5.0",
                                       "GET " + kMba + "7.0",
                                       "GET " + kMba + "4.0",
                                       "GET " + kMba + "1.0 " + kMba + "2.0 " + kMba + "3.0 " + kMba + "8.0",
                                   }));
    // The delete state written is 2, which the window shows as "start". The last line sets it back
    // to 1.
    EXPECT_EQ(AgentValue(kMba + "7", "0", SYN_INTEGER), "2");
    EXPECT_EQ(form->cbxDel->Text(), "start");
    EXPECT_TRUE(dialogs.empty()) << "no question is asked";
    CloseWindow(form);
    AgentSet(kMba + "7", SYN_INTEGER, "1");
}

// ---- 802.1X guest VLAN ----

// The name the switch holds against the name typed: a new name before its
// ports, the held name with the ports alone, and another name refused as
// the MBA window refuses it, nothing written and the typed text kept.
TEST_F(PortAccessStack, GuestVlanWritesANewNameBeforeItsPortsAndRefusesToReplaceAHeldOne) {
    const struct {
        const char* held;
        const char* typed;
        std::vector<std::string> sets;
        std::vector<std::string> messages;
        const char* nameAfter;
    } cases[] = {
        {"", "guest2", {"SET " + kGuest + "1.0", "SET " + kGuest + "2.0"}, {}, "guest2"},
        {"guestvlan", "guestvlan", {"SET " + kGuest + "2.0"}, {}, "guestvlan"},
        {"guestvlan", "guest2", {}, {kVlanNameHeldMessage}, "guestvlan"},
        {"guestvlan", "", {}, {kVlanNameHeldMessage}, "guestvlan"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("held \"") + c.held + "\", typed \"" + c.typed + "\"");
        AgentSet(kGuest + "1", SYN_DISPLAYSTR, c.held);
        AgentSet(kGuest + "2", SYN_BITSTR, Octets("00", 96));
        auto* form = OpenWindow<TGuestVlanForm>();
        EXPECT_EQ(form->Edit1->Text(), c.held);
        form->edtName->SetText(c.typed);
        // Boxes 0..2 make the first octet E0.
        for (int box : {0, 1, 2}) Tick(form->GuestPorts, box);
        // The status line is cleared, so a later "Ok!" can only come from this Set.
        form->StatusBar1->Panels()->Items(0)->SetText("");
        dialogs.clear();
        Mark();
        form->SetBtn->Click();
        // Taken once, before the checks below log anything more.
        const std::vector<std::string> requests = RequestsSinceMark();
        EXPECT_EQ(SetsSinceMark(), c.sets);
        EXPECT_EQ(dialogs, c.messages);
        EXPECT_EQ(AgentValue(kGuest + "1", "0", SYN_DISPLAYSTR), c.nameAfter);
        const bool written = !c.sets.empty();
        EXPECT_EQ(AgentValue(kGuest + "2", "0"), Octets(written ? "E0" : "00", 96));
        if (written) {
            // Read again: the name the switch holds, the ports, the delete state.
            ASSERT_GE(requests.size(), 3u);
            // A successful Set ends with three reads: the name and ports, the name, then the
            // delete state.
            EXPECT_EQ(std::vector<std::string>(requests.end() - 3, requests.end()),
                      (std::vector<std::string>{"GET " + kGuest + "1.0 " + kGuest + "2.0", "GET " + kGuest + "1.0",
                                                "GET " + kGuest + "3.0"}));
            EXPECT_EQ(form->edtName->Text(), c.nameAfter);
            EXPECT_NE(StatusOf(form).find("Ok!"), std::string::npos) << StatusOf(form);
        } else {
            // The message calls front() only on failure, when the list is not empty.
            EXPECT_TRUE(requests.empty()) << requests.front();
            EXPECT_EQ(form->edtName->Text(), c.typed) << "the typed name stays to be put right";
            EXPECT_EQ(StatusOf(form), "") << "nothing reported as done";
        }
        // The ticked boxes survive both the refresh and a refusal.
        EXPECT_TRUE(Ticked(form->GuestPorts, 2));
        for (int i = 0; i < GuestVlanColumnCount; ++i)
            EXPECT_EQ(form->GuestVlanRequest->Request.VarList.GetVar(i)->access, ACC_READWRITE) << i;
        CloseWindow(form);
    }
    AgentSet(kGuest + "1", SYN_DISPLAYSTR, "guestvlan");
    // 30 ticks boxes 2 and 3, the seeded ports.
    AgentSet(kGuest + "2", SYN_BITSTR, Octets("30", 96));
}

TEST_F(PortAccessStack, GuestVlanDeleteWritesStartWithoutAQuestion) {
    Mark();
    auto* form = OpenWindow<TGuestVlanForm>();
    // The delete state is not read at opening.
    EXPECT_EQ(RequestsSinceMark(),
              (std::vector<std::string>{"GET " + kGuest + "1.0 " + kGuest + "2.0", "GET " + kGuest + "1.0"}));
    EXPECT_EQ(form->edtName->Text(), "guestvlan");
    EXPECT_EQ(form->PageControl1->PageCount(), 1);
    EXPECT_EQ(form->PageControl1->Pages(0)->Caption(), "Guest VLAN Ports");
    windowtest::Screenshot(form, "security-8021x-guest-vlan.png");
    Mark();
    form->DelBtn->Click();
    // Delete writes the delete state (3) alone, then rereads the name and ports and the name. It
    // does not reread the delete state.
    EXPECT_EQ(RequestsSinceMark(), (std::vector<std::string>{"SET " + kGuest + "3.0",
                                                              "GET " + kGuest + "1.0 " + kGuest + "2.0",
                                                              "GET " + kGuest + "1.0"}));
    EXPECT_EQ(AgentValue(kGuest + "3", "0", SYN_INTEGER), "2");
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
    // The delete state is set back to 1 for the other tests.
    AgentSet(kGuest + "3", SYN_INTEGER, "1");
}

// ---- compound authentication guest VLAN table ----

TEST_F(PortAccessStack, CompoundGuestVlanAddEditAndDelete) {
    auto* form = OpenWindow<TMultpAuthGuestVlanForm>();
    // Two seeded rows, and Add is on with no selection.
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_TRUE(form->ADDButton->Enabled());

    // Add: the row by its status alone, then its ports on the row that now
    // exists without them.
    form->VIDEdit->SetText("100");
    Tick(form->GuestPorts, 4);
    Tick(form->GuestPorts, 5);
    Mark();
    form->ADDButton->Click();
    // The status SET creates row 100 first. The ports go in a second SET once the row exists.
    EXPECT_EQ(SetsSinceMark(), (std::vector<std::string>{"SET " + kCompound + "3.100", "SET " + kCompound + "2.100"}));
    // Boxes 4 and 5 are bits 3 and 2 of octet 0, which gives 0C.
    EXPECT_EQ(AgentValue(kCompound + "2", "100"), Octets("0C", 96));
    EXPECT_EQ(AgentValue(kCompound + "3", "100", SYN_INTEGER), "1");
    ASSERT_NE(RowOf(form->ListView1, "100"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    // The VLAN ID editor is cleared after a successful Add.
    EXPECT_TRUE(form->VIDEdit->Text().empty());

    // A click on a row: Edit and Delete for it, no Add.
    RowOf(form->ListView1, "100")->SetSelected(true);
    form->ListView1Click(form->ListView1);
    EXPECT_EQ(form->VIDEdit->Text(), "100");
    EXPECT_TRUE(Ticked(form->GuestPorts, 5));
    EXPECT_FALSE(form->ADDButton->Enabled());
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_TRUE(form->DelBtn->Enabled());
    windowtest::Screenshot(form, "security-compound-guest-vlan-table.png");

    // Edit: the ports alone.
    Tick(form->GuestPorts, 6);
    Mark();
    form->SetBtn->Click();
    EXPECT_EQ(SetsSinceMark(), std::vector<std::string>{"SET " + kCompound + "2.100"});
    EXPECT_EQ(AgentValue(kCompound + "2", "100"), Octets("0E", 96));
    EXPECT_TRUE(form->VIDEdit->Text().empty());

    // Delete: the status alone, destroy, no question.
    RowOf(form->ListView1, "100")->SetSelected(true);
    form->ListView1Click(form->ListView1);
    Mark();
    form->DelBtn->Click();
    // Delete sends only the status column, with no ports.
    EXPECT_EQ(SetsSinceMark(), std::vector<std::string>{"SET " + kCompound + "3.100"});
    EXPECT_EQ(RowOf(form->ListView1, "100"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");

    // No row clicked: Add again, no Edit or Delete.
    form->ListView1->SetSelected(nullptr);
    form->ListView1Click(form->ListView1);
    EXPECT_TRUE(form->ADDButton->Enabled());
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->DelBtn->Enabled());
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    for (int i = 0; i < CompoundGuestVlanColumnCount; ++i)
        EXPECT_EQ(form->GuestVlanRequest->Request.VarList.GetVar(i)->access & ACC_INVALID, 0) << i;
    CloseWindow(form);
}

// Edit and Delete write the selected row only: off at opening and after
// every read, and a press without a row sends nothing. Add takes a VLAN ID
// within the value format's range only.
TEST_F(PortAccessStack, CompoundGuestVlanWritesNoRowTheUserDidNotName) {
    using Form = TMultpAuthGuestVlanForm;
    // The message starts with a space, and the comparison is exact.
    const std::string range = " Please enter a number between 1 and 4094!";
    auto selectRow10 = [](Form* form) {
        RowOf(form->ListView1, "10")->SetSelected(true);
        form->ListView1Click(form->ListView1);
    };
    const struct {
        const char* state;
        std::function<void(Form*)> prepare;
        // A pointer to member, so each case names which of the form's buttons to press.
        TButton* Form::*button;
        std::vector<std::string> messages;
    } cases[] = {
        {"opened", [](Form*) {}, &Form::DelBtn, {}},
        {"opened", [](Form*) {}, &Form::SetBtn, {}},
        {"after a Refresh with row 10 selected",
         [&](Form* form) {
             selectRow10(form);
             form->BT_Get->Click();
         },
         &Form::DelBtn, {}},
        {"after an Edit of row 10",
         [&](Form* form) {
             selectRow10(form);
             form->SetBtn->Click();
         },
         &Form::SetBtn, {}},
        {"after an Edit of row 10",
         [&](Form* form) {
             selectRow10(form);
             form->SetBtn->Click();
         },
         &Form::DelBtn, {}},
        {"no VLAN ID", [](Form* form) { form->VIDEdit->SetText(""); }, &Form::ADDButton, {range}},
        {"VLAN ID 0", [](Form* form) { form->VIDEdit->SetText("0"); }, &Form::ADDButton, {range}},
        {"VLAN ID 4095", [](Form* form) { form->VIDEdit->SetText("4095"); }, &Form::ADDButton, {range}},
    };
    for (const auto& c : cases) {
        auto* form = OpenWindow<Form>();
        TButton* button = form->*c.button;
        SCOPED_TRACE(std::string(c.state) + ", " + button->Caption());
        c.prepare(form);
        // Add stays on in every state, while Set and Delete must be off.
        if (c.button != &Form::ADDButton) {
            EXPECT_FALSE(button->Enabled());
            EXPECT_TRUE(form->ADDButton->Enabled());
        }
        form->StatusBar1->Panels()->Items(0)->SetText("");
        dialogs.clear();
        Mark();
        button->Click();
        // No SET, no "Ok!" and no row added or removed: the count stays at the seeded 2.
        EXPECT_EQ(SetsSinceMark(), std::vector<std::string>{});
        EXPECT_EQ(dialogs, c.messages);
        EXPECT_EQ(StatusOf(form), "") << "nothing reported as done";
        EXPECT_EQ(form->StaticText1->Caption(), "2");
        CloseWindow(form);
    }
}

TEST_F(PortAccessStack, CompoundGuestVlanIdTakesOneTo4094) {
    auto* form = OpenWindow<TMultpAuthGuestVlanForm>();
    for (const char* text : {"0", "4095"}) {
        dialogs.clear();
        form->VIDEdit->SetText(text);
        // The editor must have an exit handler, or the calls below would have none to run.
        ASSERT_TRUE(form->VIDEdit->OnExit);
        form->VIDEdit->OnExit(form->VIDEdit);
        // 0 and 4095 warn on leaving the editor. 4094 and an empty text do not.
        EXPECT_FALSE(dialogs.empty()) << text;
    }
    dialogs.clear();
    form->VIDEdit->SetText("4094");
    form->VIDEdit->OnExit(form->VIDEdit);
    EXPECT_TRUE(dialogs.empty());
    form->VIDEdit->SetText("");
    form->VIDEdit->OnExit(form->VIDEdit);
    EXPECT_TRUE(dialogs.empty()) << "emptying the VLAN ID sounds no warning";
    CloseWindow(form);
}

// ---- MBA statistics ----

TEST_F(PortAccessStack, StatisticsListRowsByMacAddressAndPort) {
    const struct {
        // Both windows derive from TAuthStatisticsForm. They differ in column count, 20 against
        // 14.
        std::function<TAuthStatisticsForm*()> open;
        int columns;
        const char* picture;
    } cases[] = {
        {[] { return OpenWindow<TDiagnosticsInformationForm>(); }, 20, "security-mba-diagnostics.png"},
        {[] { return OpenWindow<TMacStatisticTableForm>(); }, 14, "security-mac-statistics.png"},
    };
    for (const auto& c : cases) {
        TAuthStatisticsForm* form = c.open();
        SCOPED_TRACE(form->Name());
        TListView* list = form->ListView1;
        EXPECT_EQ(list->Columns()->Count(), c.columns);
        ASSERT_EQ(list->Items()->Count(), 2);
        EXPECT_EQ(form->StaticText1->Caption(), "2");
        // The first key column shows the MAC address, the second the port.
        EXPECT_NE(list->Items()->Item(0)->Caption().find("23"), std::string::npos)
            << list->Items()->Item(0)->Caption();
        EXPECT_EQ(list->Items()->Item(0)->SubItems()->Strings(0), "1");
        // The second seeded row is on port 66.
        EXPECT_EQ(list->Items()->Item(1)->SubItems()->Strings(0), "66");
        windowtest::Screenshot(form, c.picture);

        Mark();
        // Refresh reads again and lists the same two rows, without any dialog.
        form->Button1->Click();
        EXPECT_EQ(list->Items()->Count(), 2);
        EXPECT_FALSE(RequestsSinceMark().empty());
        EXPECT_TRUE(dialogs.empty());
        CloseWindow(form);
    }
}

// A fault the refresh's read raises goes to the status line instead of
// being swallowed.
TEST_F(PortAccessStack, StatisticsRefreshShowsARaisedFaultInTheStatusLine) {
    auto* form = OpenWindow<TMacStatisticTableForm>();
    QvSNMPRequest& request = form->StatisticsRequest->Request;
    const std::string host = request.Device.host;
    // Text that is not an address makes the refresh's read fail.
    request.Device.host = "not an address!";
    form->StatusBar1->Panels()->Items(0)->SetText("");
    form->Button1->Click();
    const std::string status = StatusOf(form);
    // The host is put back before the checks, so the window closes with its own device.
    request.Device.host = host;
    EXPECT_FALSE(status.empty());
    // The status line carries the fault, not an "Ok!", and no dialog is raised.
    EXPECT_EQ(status.find("Ok!"), std::string::npos) << status;
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    CloseWindow(form);
}

// ---- a switch without these objects ----

class PortAccessBare : public PortAccessWindows {
protected:
    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        // A suite-specific directory under the temp directory, created if missing.
        const fs::path dir = fs::path(kvxtest::tempDir()) / "portaccess-bare-stack2";
        fs::create_directories(dir);
        // The fourth of stack2's usual arguments is used as its data directory. .at throws if
        // there are fewer.
        const fs::path data = kvxtest::SimProcess::setArgs("stack2").at(3);
        // Only the base stack data is copied, and the generated file is written empty. The agent
        // then lacks the port access objects.
        fs::copy_file(data / "stack2.snmprec", dir / "stack2.snmprec", fs::copy_options::overwrite_existing);
        std::ofstream(dir / "generated.snmprec") << "";
        StartWithLog("stack2", {"--data-dir", dir.string()});
    }
};

TEST_F(PortAccessBare, StatisticsListsStayEmptyAndOnlyTheMacCounterShowsZero) {
    auto* diagnostics = OpenWindow<TDiagnosticsInformationForm>();
    EXPECT_EQ(diagnostics->ListView1->Items()->Count(), 0);
    // With no rows, the diagnostics count stays blank, while the MAC statistics and compound
    // windows show "0".
    EXPECT_EQ(diagnostics->StaticText1->Caption(), "");
    CloseWindow(diagnostics);
    auto* statistics = OpenWindow<TMacStatisticTableForm>();
    EXPECT_EQ(statistics->ListView1->Items()->Count(), 0);
    EXPECT_EQ(statistics->StaticText1->Caption(), "0");
    CloseWindow(statistics);
    auto* compound = OpenWindow<TMultpAuthGuestVlanForm>();
    EXPECT_EQ(compound->StaticText1->Caption(), "0");
    CloseWindow(compound);
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

// ---- the menu commands ----

TEST_F(PortAccessStack, EachCommandOpensItsWindowUnderItsCaption) {
    const struct {
        const char* handler;
        const char* caption;
    } cases[] = {
        {"MBAControl1Click", "MBA Global Settings: "},
        {"GuestVLAN1Click", "802.1X Guest VLAN: "},
        {"GuestVLANTable1Click", "Compound Authentication Guest VLAN Table: "},
        {"DiagnosticsInformation1Click", "Diagnostics Information: "},
        {"StatisticTable1Click", "MAC Statistic: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        // The command is looked up by its handler name in the security command list.
        const MenuCommand& command = windowtest::CommandOf(SecurityCommands(), c.handler);
        std::string caption;
        // The command is run, and the window it opens is handed to the lambda to read its caption.
        windowtest::OpenAndAct([&] { RunCommand(command, nullptr); }, c.handler,
                               [&](TForm* form) { caption = form->Caption(); });
        // Each caption is the window's title followed by the agent's address.
        EXPECT_EQ(caption, std::string(c.caption) + "127.0.0.1");
    }
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

// The 802.1X guest VLAN window keeps its designed size; the others grow by
// a quarter away from 96 pixels per inch.
TEST(PortAccessSizes, GuestVlanKeepsItsSizeTheStatisticsWindowsScale) {
    const struct {
        int ppi, guestWidth, guestHeight, diagnosticsWidth, statisticsHeight;
    } cases[] = {{96, 653, 285, 696, 432}, {120, 653, 285, 870, 540}};
    for (const auto& c : cases) {
        Screen->SetPixelsPerInch(c.ppi);
        // The forms are built without an owner and destroyed at the end of each pass.
        TGuestVlanForm guest(nullptr);
        TDiagnosticsInformationForm diagnostics(nullptr);
        TMacStatisticTableForm statistics(nullptr);
        EXPECT_EQ(guest.Width(), c.guestWidth) << c.ppi;
        EXPECT_EQ(guest.Height(), c.guestHeight) << c.ppi;
        EXPECT_EQ(diagnostics.Width(), c.diagnosticsWidth) << c.ppi;
        EXPECT_EQ(statistics.Height(), c.statisticsHeight) << c.ppi;
    }
    // The default density is restored so later tests build their windows at 96 ppi.
    Screen->SetPixelsPerInch(96);
}

}  // namespace
