// The 802.1p and protocol VLAN windows against the simulated switch: what
// each window sends to the agent, what it refuses, and what it shows.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "shell/AppContext.h"
#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "shell/ListViewPanel.h"
#include "shell/MenuCommand.h"
#include "shell/ProgressForm.h"
#include "shell/SNMPListViewPanel.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/layer2/DVStateForm.h"
#include "windows/layer2/DoubleVLANForm.h"
#include "windows/layer2/Layer2Commands.h"
#include "windows/layer2/MulticastFilterInformationForm.h"
#include "windows/layer2/MulticastForwardingInformationForm.h"
#include "windows/layer2/PBridgeConfigForm.h"
#include "windows/layer2/ProtocolVLANGroupForm.h"
#include "windows/layer2/ProtocolVlanForm.h"
#include "windows/layer2/TpGroupDestinationForwardedForm.h"
#include "windows/layer2/UnicastFilterInformationForm.h"
#include "windows/layer2/UserPrioritiesForm.h"

namespace {

using namespace vlantest;
using windowtest::WaitForReads;

// Bases of the objects written and read. A base that ends in "." takes a column number and then
// the instance; kClass and kDoubleVlanState are used with "." and the instance added directly.
const std::string kClass = "1.3.6.1.2.1.17.6.1.2.3.1.2";
// These bases name the objects a set is checked against; SetOf adds the column and the instance to
// them.
const std::string kProtocolVlan = "1.3.6.1.4.1.32473.12.16.1.1.1.";
const std::string kGroup = "1.3.6.1.4.1.32473.11.70.8.2.18.1.1.";
const std::string kPort = "1.3.6.1.4.1.32473.11.70.8.2.18.2.1.";
const std::string kUnicast = "1.3.6.1.2.1.17.7.1.3.1.1.";
const std::string kMulticast = "1.3.6.1.2.1.17.7.1.3.2.1.";
const std::string kForwardAll = "1.3.6.1.2.1.17.7.1.2.4.1.";
const std::string kDoubleVlan = "1.3.6.1.4.1.32473.12.28.3.1.1.";
const std::string kDoubleVlanState = "1.3.6.1.4.1.32473.12.28.1.1";

// The OIDs a set names, each column of `table` at `instance`.
std::string SetOf(const std::string& table, const std::vector<int>& columns, const std::string& instance) {
    // Joins "base + column + . + instance" with spaces, in the order of the columns. For example,
    // SetOf(kUnicast, {3, 4}, "1.0") gives kUnicast + "3.1.0 " + kUnicast + "4.1.0", which matches
    // how the log prints one SET.
    std::string line;
    for (int column : columns) line += (line.empty() ? "" : " ") + table + std::to_string(column) + "." + instance;
    return line;
}

void Choose(TComboBox* combo, const std::string& text) {
    // Keeps the last item whose text matches exactly, so a case difference counts as no match.
    int found = -1;
    for (int i = 0; i < combo->Items()->Count(); ++i)
        if (combo->Items()->Strings(i) == text) found = i;
    // An ASSERT in a void helper returns only from the helper. The test goes on with the combo box
    // unchanged, but it is marked failed.
    ASSERT_GE(found, 0) << text;
    combo->SetItemIndex(found);
}

TListItem* SelectRow(TListView* list, int index) {
    // The index must be within the list. The row is selected and the list's click is raised as
    // well, so a window that reacts to either the selection or the click updates.
    TListItem* row = list->Items()->Item(index);
    row->SetSelected(true);
    list->Click();
    return row;
}

// An object the agent does not have, as the side reader shows it.
bool Missing(const std::string& value) {
    // An absent object reads back empty, as "(NULL)" under SNMPv2c, or as "(failed)"; any of the
    // three counts as missing.
    return value.empty() || value == "(NULL)" || value == "(failed)";
}

bool StatusSays(TForm* form, const std::string& part) {
    // True when any status text of the window contains the fragment as a substring.
    for (const std::string& text : windowtest::StatusTexts(form))
        if (text.find(part) != std::string::npos) return true;
    return false;
}

// Fixture for the stack data set, shared by the suite like the other fixtures; tests that change
// an agent value restore it.
class VlanxStack : public LoggedWindowTest {
protected:
    static void SetUpTestSuite() { StartWithLog("stack2"); }
};

// The same fixture on the single-unit data set.
class VlanxStandalone : public LoggedWindowTest {
protected:
    static void SetUpTestSuite() { StartWithLog("standalone"); }
};

// The double VLAN state "disabled" laid over the set's data.
class DoubleVlanDisabled : public LoggedWindowTest {
protected:
    static void SetUpTestSuite() {
        const std::string file = kvxtest::tempDir() + "/doublevlan-disabled.snmprec";
        // One snmprec line for the double VLAN state: the object kDoubleVlanState + ".0", type tag
        // 2, value 2. The window shows that value as "disabled".
        std::ofstream(file) << "1.3.6.1.4.1.32473.12.28.1.1.0|2|2\n";
        // The extra file is given with --data, on top of the stack data.
        StartWithLog("stack2", {"--data", file});
    }
};

// A switch without any double VLAN object: only the base file of the set.
class DoubleVlanUnreadable : public LoggedWindowTest {
protected:
    static void SetUpTestSuite() {
        namespace fs = std::filesystem;
        // A fresh folder that holds only the base file of the stack data and an empty generated
        // file, so no double VLAN object exists.
        const fs::path dir = fs::path(kvxtest::tempDir()) / "bare-stack2";
        fs::create_directories(dir);
        // The set's own folder, as the simulated switch is given it.
        const fs::path data = kvxtest::SimProcess::setArgs("stack2").at(3);
        // overwrite_existing lets the suite run again over a folder left by an earlier run.
        fs::copy_file(data / "stack2.snmprec", dir / "stack2.snmprec", fs::copy_options::overwrite_existing);
        std::ofstream(dir / "generated.snmprec") << "";
        StartWithLog("stack2", {"--data-dir", dir.string()});
    }
    // SNMPv1: a missing object is an error (SNMPv2c would read it as "(NULL)").
    void SetUp() override {
        // FillContext is called after the base SetUp, so the SNMPv1 context replaces the default
        // one.
        WindowTest::SetUp();
        FillContext(1.0, 0);
    }
};

class VlanxSlowSwitch : public LoggedWindowTest {
protected:
    // Replies are delayed, so reads and sets are still pending when the test presses Stop or
    // Refresh.
    static void SetUpTestSuite() { StartWithLog("stack2", {"--delay", "300"}); }
};

// ---- 802.1p basic configuration ----

TEST_F(VlanxStack, BasicConfigurationShowsCapabilitiesInUpperCaseAndADisabledState) {
    // The capabilities caption is shown in upper case. The traffic class state is shown but cannot
    // be changed, and Set and GMRP are hidden, so the window only reads.
    auto* form = OpenWindow<TPBridgeConfigForm>();
    EXPECT_EQ(form->Edit_DeviceCapabilities->Caption(), "C3");
    EXPECT_EQ(form->TrafficClassesState->Text(), "true");
    EXPECT_FALSE(form->TrafficClassesState->Enabled());
    EXPECT_FALSE(form->BT_Set->Visible());
    EXPECT_FALSE(form->GmrpStatus->Visible());
    log.Mark();
    form->BT_Get->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Get reads the two objects again and writes nothing.
    EXPECT_EQ(log.Since("GET").size(), 2u) << "both objects read again";
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// ---- traffic classes ----

TEST_F(VlanxStack, TrafficClassSetIsWrittenThenTheTableReadAgain) {
    auto* form = OpenWindow<TUserPrioritiesForm>();
    // 32 rows are eight priorities for each of four ports, the two ports of each of the two units.
    // The walk below is those 32 rows plus the end, which makes 33 GETNEXTs.
    EXPECT_EQ(form->StaticText1->Caption(), "32") << "eight priorities of two ports per unit";
    EXPECT_FALSE(form->SetButton->Enabled());
    EXPECT_FALSE(form->Label1->Enabled());
    EXPECT_FALSE(form->Label2->Enabled());
    // With no row selected Set shows nothing and sends nothing.
    form->SetButton->Click();  // no row: nothing
    EXPECT_TRUE(dialogs.empty());

    // Row index 2 is port 1, priority 2, and its traffic class is 1. The port and index captions
    // are keys and stay disabled.
    SelectRow(form->ListView1, 2);  // port 1, priority 2
    EXPECT_EQ(form->PortNumberText->Caption(), "1");
    EXPECT_EQ(form->IndexText->Caption(), "2");
    EXPECT_EQ(form->ClassEdit->Text(), "1");
    EXPECT_TRUE(form->SetButton->Enabled());
    EXPECT_FALSE(form->Label1->Enabled()) << "the key labels stay disabled";

    // The class edit takes digits only, so the letters leave it empty.
    form->ClassEdit->SetText("abc");
    EXPECT_EQ(form->ClassEdit->Text(), "") << "letters cannot be typed";
    form->ClassEdit->SetText("6");
    log.Mark();
    form->SetButton->Click();
    // Set clears the inputs at once, shown by a single space in the port caption, and disables
    // Set. DataComplete stays false until the re-read ends.
    EXPECT_FALSE(form->DataComplete);
    EXPECT_EQ(form->PortNumberText->Caption(), " ") << "inputs cleared";
    EXPECT_FALSE(form->SetButton->Enabled());
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kClass + ".1.2"});
    const auto kinds = log.KindsSince();
    ASSERT_FALSE(kinds.empty());
    // The first request after the mark is the SET, so the re-read starts only after the set's
    // reply.
    EXPECT_EQ(kinds.front(), "SET") << "the read waits for the set's reply";
    EXPECT_EQ(log.Since("GETNEXT").size(), 33u) << "one walk";
    EXPECT_EQ(AgentValue(kClass, "1.2", SYN_INTEGER), "6");
    // The re-read row shows the new class 6 in its second subitem.
    EXPECT_EQ(form->ListView1->Items()->Item(2)->SubItems()->Strings(1), "6");
    EXPECT_TRUE(dialogs.empty());

    // Put back for the other tests.
    SelectRow(form->ListView1, 2);
    form->ClassEdit->SetText("1");
    form->SetButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(AgentValue(kClass, "1.2", SYN_INTEGER), "1");
    CloseWindow(form);
}

// The agent refuses this one row; the window reports the refusal and does not read again.
TEST_F(VlanxStack, ARefusedTrafficClassSetLeavesItsMessageInTheStatusLine) {
    auto* form = OpenWindow<TUserPrioritiesForm>();
    TListItem* row = RowOf(form->ListView1, "66");
    ASSERT_NE(row, nullptr);
    // The last row is port 66, priority 7, and its class on the agent is 3.
    const int last = form->ListView1->Items()->Count() - 1;  // port 66, priority 7
    SelectRow(form->ListView1, last);
    ASSERT_EQ(form->IndexText->Caption(), "7");
    form->ClassEdit->SetText("2");
    log.Mark();
    form->SetButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    EXPECT_EQ(log.Since("SET").size(), 1u);
    // Nothing changed, so no walk follows; a walk would overwrite the message in the status line.
    EXPECT_TRUE(log.Since("GETNEXT").empty()) << "nothing changed: no re-read over the message";
    // The refusal is shown in the status line, and the texts are printed if the check fails. The
    // agent value stays 3.
    EXPECT_TRUE(StatusSays(form, "rong")) << ::testing::PrintToString(windowtest::StatusTexts(form));
    EXPECT_TRUE(dialogs.empty()) << "the status line, not a message box";
    EXPECT_EQ(AgentValue(kClass, "66.7", SYN_INTEGER), "3");
    CloseWindow(form);
}

TEST_F(VlanxSlowSwitch, TrafficClassRefusesDuringAReadAndStopEndsTheWaitForASet) {
    // The window is opened without waiting, so its first walk is still running on the slow switch.
    auto* form = OpenWindow<TUserPrioritiesForm>(false);
    ASSERT_FALSE(form->DataComplete);
    // Refresh during the read is refused with one message.
    form->RefreshButton->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not complete!"});
    ASSERT_TRUE(WaitForReads(form));
    ASSERT_TRUE(form->DataComplete);

    SelectRow(form->ListView1, 0);
    form->ClassEdit->SetText("0");
    log.Mark();
    form->SetButton->Click();
    EXPECT_FALSE(form->DataComplete);
    // Stop ends the wait for the set's reply at once and makes DataComplete true again.
    form->StopButton->Click();
    EXPECT_TRUE(form->DataComplete) << "Stop ends the wait at once";
    ASSERT_TRUE(WaitForReads(form));
    // The set's reply comes after the stop, and sets nothing off.
    ASSERT_TRUE(kvxtest::WaitForAllReplies());
    EXPECT_EQ(log.AwaitSince("SET", 1u).size(), 1u);
    EXPECT_TRUE(log.Since("GETNEXT").empty()) << "no read after a stopped set";
    // Only the Refresh message from earlier was shown.
    EXPECT_EQ(dialogs.size(), 1u);
    CloseWindow(form);
}

// ---- static unicast table ----

TEST_F(VlanxStack, UnicastAddSendsPortsAndPermanentThenDeleteSendsInvalidAloneAndWalksOnce) {
    auto* form = OpenWindow<TUnicastFilterInformationForm>();
    // Two entries at opening. Set is captioned "Add" and Delete is off until a row is selected.
    EXPECT_EQ(form->ST_Count->Caption(), "2");
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    EXPECT_EQ(form->SetBtn->Caption(), "Add");

    // The instance is VLAN 1, then the six address octets in decimal (00 A0 C9 FF EE 01 →
    // 0.160.201.255.238.1), then 0.
    const std::string entry = "1.0.160.201.255.238.1.0";
    form->ED_UnicastVID->SetText("1");
    form->UnicastAddress->SetText("00A0C9FFEE01");
    // Boxes 0 and 2 give a first octet of 10100000 = A0.
    Tick(form->AllowedPorts, 0);
    Tick(form->AllowedPorts, 2);
    Choose(form->UStatus, "permanent");
    log.Mark();
    form->SetBtn->Click();
    // The inputs are cleared as soon as Add is pressed, before the reply.
    EXPECT_TRUE(form->ED_UnicastVID->Text().empty()) << "inputs cleared";
    ASSERT_TRUE(WaitForReads(form));
    // Add writes columns 3 and 4 together in one SET: the ports and the status, which is
    // "permanent" and is stored as 3.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kUnicast, {3, 4}, entry)});
    EXPECT_EQ(AgentValue(kUnicast + "3", entry), Octets("A0", 96));
    EXPECT_EQ(AgentValue(kUnicast + "4", entry, SYN_INTEGER), "3") << "a row made by \"permanent\" keeps it";
    EXPECT_EQ(form->ST_Count->Caption(), "3");

    TListItem* row = nullptr;
    for (int i = 0; i < form->LV_dot1qStaticUnicastEntry->Items()->Count(); ++i)
        if (form->LV_dot1qStaticUnicastEntry->Items()->Item(i)->SubItems()->Strings(0) == "00A0C9FFEE01")
            row = form->LV_dot1qStaticUnicastEntry->Items()->Item(i);
    ASSERT_NE(row, nullptr);
    // Selecting the new row fills the inputs and makes the address read-only, so the key of a
    // selected entry cannot change. Delete is on and Set is off.
    SelectRow(form->LV_dot1qStaticUnicastEntry, form->LV_dot1qStaticUnicastEntry->Items()->IndexOf(row));
    EXPECT_EQ(form->ED_UnicastVID->Text(), "1");
    EXPECT_EQ(form->UnicastAddress->Text(), "00A0C9FFEE01");
    EXPECT_TRUE(form->UnicastAddress->ReadOnly());
    EXPECT_TRUE(Ticked(form->AllowedPorts, 2));
    EXPECT_TRUE(form->DeleteBtn->Enabled());
    EXPECT_FALSE(form->SetBtn->Enabled());
    log.Mark();
    form->DeleteBtn->Click();
    // While the delete runs the list still holds three rows; it is not emptied before the set's
    // reply.
    const int rowsDuringTheWalk = form->LV_dot1qStaticUnicastEntry->Items()->Count();
    EXPECT_EQ(rowsDuringTheWalk, 3) << "the list is not cleared before the set's reply";
    ASSERT_TRUE(WaitForReads(form));
    // Delete writes column 4 alone. The walk after it is two rows plus the end, and the agent then
    // has no column 3 for the entry either, so the whole row is gone.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kUnicast + "4." + entry});
    EXPECT_EQ(log.KindsSince(), (std::vector<std::string>{"SET", "GETNEXT", "GETNEXT", "GETNEXT"}))
        << "one walk: two rows and the end";
    EXPECT_EQ(form->ST_Count->Caption(), "2");
    EXPECT_TRUE(Missing(AgentValue(kUnicast + "3", entry))) << "the whole row is gone";
    // After the re-read the address edit is writable again.
    EXPECT_FALSE(form->UnicastAddress->ReadOnly());
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    CloseWindow(form);
}

TEST_F(VlanxStack, UnicastRefusesAWrongStatusAndADeleteWithoutEntry) {
    auto* form = OpenWindow<TUnicastFilterInformationForm>();
    log.Mark();
    // In each case one click gives exactly one message and no SET. An empty status, item index −1,
    // is refused like "other".
    const struct {
        const char* vid;
        const char* address;
        const char* status;
        bool del;
        const char* message;
    } cases[] = {
        {"", "00A0C9FFEE01", "permanent", false, "Please input VLAN ID and MAC Address!"},
        {"1", "00A0C9FFEE01", "other", false, "Status Should be permanent"},
        {"1", "00A0C9FFEE01", "", false, "Status Should be permanent"},
        {"", "", "", true, "Please select which entry you want to delete."},
    };
    for (const auto& c : cases) {
        dialogs.clear();
        form->ED_UnicastVID->SetText(c.vid);
        form->UnicastAddress->SetText(c.address);
        // An empty status text means no item is chosen, because Choose would refuse an empty text.
        if (*c.status)
            Choose(form->UStatus, c.status);
        else
            form->UStatus->SetItemIndex(-1);
        (c.del ? form->DeleteBtn : form->SetBtn)->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// ---- static multicast table ----

TEST_F(VlanxStack, MulticastSetSendsTheBitmapAloneAndDeleteTheBitmapWithInvalid) {
    auto* form = OpenWindow<TMulticastFilterInformationForm>();
    // Two entries at opening, and Set and Delete stay off until a row is selected.
    EXPECT_EQ(form->ST_Count->Caption(), "2");
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->btnDelete->Enabled());

    dialogs.clear();
    // The status is refused by itself; the message asks for "permanent".
    Choose(form->Status, "deleteOnReset");
    form->AddBtn->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Status should be set to permanent"});
    dialogs.clear();

    // The instance is VLAN 1, then the address octets 01 00 5E 00 00 09 in decimal, then 0.
    const std::string entry = "1.1.0.94.0.0.9.0";
    form->ED_MulticastVID->SetText("1");
    form->ED_MACAddress->SetText("01005E000009");
    Tick(form->EgressPorts, 1);
    Choose(form->Status, "permanent");
    log.Mark();
    form->AddBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Add writes columns 3 and 5: the egress bitmap and the status. Box 1 alone gives a first
    // octet of 40.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kMulticast, {3, 5}, entry)});
    EXPECT_EQ(AgentValue(kMulticast + "3", entry), Octets("40", 96));

    TListView* list = form->LV_dot1qStaticMulticastEntry;
    int at = -1;
    for (int i = 0; i < list->Items()->Count(); ++i)
        if (list->Items()->Item(i)->SubItems()->Strings(0) == "01005E000009") at = i;
    ASSERT_GE(at, 0);
    SelectRow(list, at);
    // A selected row enables Set and locks the address edit.
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->ED_MACAddress->Enabled());
    // Box 3 is added to box 1, which gives 01010000 = 50.
    Tick(form->EgressPorts, 3);
    log.Mark();
    form->SetBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Set writes only the bitmap. The status stays 3, and afterwards the window is back in the
    // entry state.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kMulticast + "3." + entry}) << "never the status";
    EXPECT_EQ(AgentValue(kMulticast + "3", entry), Octets("50", 96));
    EXPECT_EQ(AgentValue(kMulticast + "5", entry, SYN_INTEGER), "3");
    EXPECT_TRUE(form->ED_MACAddress->Enabled()) << "back in the entry state";

    // The row is found again by its address, because its place may differ after the re-read.
    for (int i = 0; i < list->Items()->Count(); ++i)
        if (list->Items()->Item(i)->SubItems()->Strings(0) == "01005E000009") at = i;
    SelectRow(list, at);
    log.Mark();
    form->btnDelete->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Delete writes the bitmap and the status together in one SET, and the agent then has no
    // status for the entry.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kMulticast, {3, 5}, entry)});
    EXPECT_TRUE(Missing(AgentValue(kMulticast + "5", entry, SYN_INTEGER)));
    EXPECT_EQ(form->ST_Count->Caption(), "2");
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    CloseWindow(form);
}

// A second Refresh while the first walk runs adds no walk: three GETNEXTs are two rows plus the
// end, sent once.
TEST_F(VlanxStack, MulticastDoubleRefreshWalksOnce) {
    auto* form = OpenWindow<TMulticastFilterInformationForm>();
    log.Mark();
    form->RefreshBtn->Click();
    form->RefreshBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("GETNEXT").size(), 3u) << "two rows and the end, once";
    EXPECT_EQ(form->ST_Count->Caption(), "2");
    CloseWindow(form);
}

// ---- forward-all and group tables ----

TEST_F(VlanxStack, ForwardAllSetWritesStaticAndForbiddenPortsOfTheSelectedVlan) {
    auto* form = OpenWindow<TMulticastForwardingInformationForm>();
    // The count is taken when the window opens, before the rows arrive, so it reads 0. It is
    // checked before the Refresh.
    EXPECT_EQ(form->ST_Count->Caption(), "0") << "counted at opening, before the rows came";
    form->RefreshBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(form->LV_dot1qForwardUnregisteredEntry->Items()->Count(), 3);
    // The port boxes stay disabled until a row is selected.
    EXPECT_FALSE(static_cast<TCheckBox*>(form->StaticPorts->PortCheckBoxes->Items(0))->Enabled())
        << "boxes wait for a row";
    // VLAN 1 has forward port box 3, static box 0 and forbidden box 7.
    SelectRow(form->LV_dot1qForwardUnregisteredEntry, 0);  // VLAN 1
    EXPECT_TRUE(Ticked(form->ForwardPorts, 3));
    EXPECT_TRUE(Ticked(form->StaticPorts, 0));
    EXPECT_FALSE(Ticked(form->StaticPorts, 1));
    EXPECT_TRUE(Ticked(form->ForbiddenPorts, 7));
    // Static box 1 joins box 0, which gives C0. Forbidden box 7 is the low bit, 01.
    Tick(form->StaticPorts, 1);
    // Box 10 on the forward picker changes nothing on the agent, because column 1 is not written;
    // it stays F0.
    Tick(form->ForwardPorts, 10);  // never written
    log.Mark();
    form->SetBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Set writes columns 2 and 3 of VLAN 1, the static and the forbidden bitmaps.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kForwardAll, {2, 3}, "1")});
    EXPECT_EQ(AgentValue(kForwardAll + "2", "1"), Octets("C0", 96));
    EXPECT_EQ(AgentValue(kForwardAll + "3", "1"), Octets("01", 96));
    EXPECT_EQ(AgentValue(kForwardAll + "1", "1"), Octets("F0", 96));
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    // Back as it was.
    SelectRow(form->LV_dot1qForwardUnregisteredEntry, 0);
    static_cast<TCheckBox*>(form->StaticPorts->PortCheckBoxes->Items(1))->SetChecked(false);
    form->SetBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(AgentValue(kForwardAll + "2", "1"), Octets("80", 96));
    CloseWindow(form);
}

// ---- writes naming no row ----

TEST_F(VlanxStack, StaticFilteringWritesNoEntryWithAnEmptyKeyOrWithoutARow) {
    using Form = TMulticastFilterInformationForm;
    auto* form = OpenWindow<Form>();
    // Builds a step that fills both keys and chooses "permanent", so only the missing key can
    // cause the refusal.
    auto keys = [](const char* vlan, const char* mac) {
        return [vlan, mac](Form* f) {
            f->ED_MulticastVID->SetText(vlan);
            f->ED_MACAddress->SetText(mac);
            Choose(f->Status, "permanent");
        };
    };
    // After the row is released the window is back in the entry state, with its inputs empty and
    // Set and Delete off.
    auto rowLetGo = [](Form* f) {
        SelectThenLetGo(f->LV_dot1qStaticMulticastEntry, "1");
        EXPECT_TRUE(f->ED_MACAddress->Enabled()) << "back in the entry state";
        EXPECT_TRUE(f->ED_MACAddress->Text().empty());
        EXPECT_FALSE(f->SetBtn->Enabled());
        EXPECT_FALSE(f->btnDelete->Enabled());
    };
    // Three cases with a missing key each give the input message. A released row sends nothing,
    // from either Set or Delete.
    ExpectNothingSent<Form>(form,
                            {
                                {"both keys empty", keys("", ""), &Form::AddBtn, "Please input VLAN ID and MAC Address!"},
                                {"no MAC", keys("1", ""), &Form::AddBtn, "Please input VLAN ID and MAC Address!"},
                                {"no VLAN ID", keys("", "01005E000009"), &Form::AddBtn,
                                 "Please input VLAN ID and MAC Address!"},
                                {"row let go", rowLetGo, &Form::SetBtn, nullptr},
                                {"row let go", rowLetGo, &Form::btnDelete, nullptr},
                            },
                            log, dialogs);
    // Both entries are still on the list.
    EXPECT_EQ(form->LV_dot1qStaticMulticastEntry->Items()->Count(), 2);
    CloseWindow(form);

    // The unicast twin: a row let go is not deleted by the keys it left.
    using Unicast = TUnicastFilterInformationForm;
    auto* unicast = OpenWindow<Unicast>();
    // On the unicast window a released row clears the VLAN edit and turns Delete off, so Delete
    // asks for a selection.
    auto unicastLetGo = [](Unicast* f) {
        SelectThenLetGo(f->LV_dot1qStaticUnicastEntry, "1");
        EXPECT_TRUE(f->ED_UnicastVID->Text().empty());
        EXPECT_FALSE(f->DeleteBtn->Enabled());
    };
    ExpectNothingSent<Unicast>(
        unicast, {{"row let go", unicastLetGo, &Unicast::DeleteBtn, "Please select which entry you want to delete."}},
        log, dialogs);
    // The unicast list still holds its two entries.
    EXPECT_EQ(unicast->LV_dot1qStaticUnicastEntry->Items()->Count(), 2);
    CloseWindow(unicast);
}

TEST_F(VlanxStack, ForwardAllSetIsOffAndSendsNothingWithoutAVlan) {
    using Form = TMulticastForwardingInformationForm;
    auto* form = OpenWindow<Form>();
    // In each state Set must be off, and pressing it must send nothing.
    auto opened = [](Form* f) { EXPECT_FALSE(f->SetBtn->Enabled()); };
    auto refreshed = [](Form* f) {
        f->RefreshBtn->Click();
        ASSERT_TRUE(WaitForReads(f));
        EXPECT_FALSE(f->SetBtn->Enabled());
    };
    auto rowLetGo = [](Form* f) {
        SelectRow(f->LV_dot1qForwardUnregisteredEntry, 0);
        EXPECT_TRUE(f->SetBtn->Enabled());
        // Clearing the selection turns Set off again.
        f->LV_dot1qForwardUnregisteredEntry->SetSelected(nullptr);
        EXPECT_FALSE(f->SetBtn->Enabled());
    };
    ExpectNothingSent<Form>(form,
                            {
                                {"opened", opened, &Form::SetBtn, nullptr},
                                {"refreshed", refreshed, &Form::SetBtn, nullptr},
                                {"row let go", rowLetGo, &Form::SetBtn, nullptr},
                            },
                            log, dialogs);
    CloseWindow(form);
}

TEST_F(VlanxStack, GroupTableShowsEgressAndLearntPortsOfARow) {
    auto* form = OpenWindow<TTpGroupDestinationForwardedForm>();
    // Two group entries. On the stack each picker has 768 boxes.
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_EQ(form->EgressPorts->PortCheckBoxes->Count(), 768);
    // Row 0 has egress boxes 2 and 3. Of these only box 3 is learnt.
    SelectRow(form->LV_dot1qTpGroupEntry, 0);
    EXPECT_TRUE(Ticked(form->EgressPorts, 2));
    EXPECT_TRUE(Ticked(form->EgressPorts, 3));
    EXPECT_TRUE(Ticked(form->LearntPorts, 3));
    EXPECT_FALSE(Ticked(form->LearntPorts, 2));
    CloseWindow(form);
}

TEST_F(VlanxStandalone, ForwardingWindowsBindSixtyFourBoxesAPicker) {
    auto* forwardAll = OpenWindow<TMulticastForwardingInformationForm>();
    // On the single unit each picker of both windows has 64 boxes.
    for (TStackingPortUitForm* picker : forwardAll->Pickers) EXPECT_EQ(picker->PortCheckBoxes->Count(), 64);
    SelectRow(forwardAll->LV_dot1qForwardUnregisteredEntry, 0);
    EXPECT_TRUE(Ticked(forwardAll->StaticPorts, 0));
    CloseWindow(forwardAll);
    auto* group = OpenWindow<TTpGroupDestinationForwardedForm>();
    for (TStackingPortUitForm* picker : group->Pickers) EXPECT_EQ(picker->PortCheckBoxes->Count(), 64);
    CloseWindow(group);
    auto* unicast = OpenWindow<TUnicastFilterInformationForm>();
    // The instance is VLAN 1, then the octets of 00A0C9FFEE02, then 0.
    const std::string entry = "1.0.160.201.255.238.2.0";
    unicast->ED_UnicastVID->SetText("1");
    unicast->UnicastAddress->SetText("00A0C9FFEE02");
    Tick(unicast->AllowedPorts, 8);
    Choose(unicast->UStatus, "permanent");
    unicast->SetBtn->Click();
    ASSERT_TRUE(WaitForReads(unicast));
    // Box 8 is port 9, the top bit of the second of eight octets.
    EXPECT_EQ(AgentValue(kUnicast + "3", entry), "0080000000000000");
    CloseWindow(unicast);
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

// ---- protocol VLAN table ----

TEST_F(VlanxStack, ProtocolVlanAddSendsWhatTheProtocolKindAsksForAndDeleteTheStatusAlone) {
    auto* form = OpenWindow<TProtocolVlanForm>();
    // Row 30 is on the stack data at opening, the Edit button is hidden, and Delete is off.
    ASSERT_NE(RowOf(form->ListView1, "30"), nullptr);
    EXPECT_FALSE(form->Edit->Visible());
    EXPECT_FALSE(form->Delete->Enabled());
    // The columns Add writes depend on the protocol kind and the inputs. Without a user protocol
    // and an encapsulation, columns 5 and 6 are left out and column 5 reads "(NULL)". With both of
    // them given, all six columns are written.
    const struct {
        const char* protocol;
        const char* userProtocol;
        const char* encap;
        std::vector<int> columns;
        const char* agentUserProtocol;
    } cases[] = {
        {"dot1q-vlan", "", "", {2, 3, 4, 7}, "(NULL)"},
        {"protocol-userDefined", "", "", {2, 3, 4, 7}, "(NULL)"},
        {"protocol-userDefined", "2048", "snap", {2, 3, 4, 5, 6, 7}, "2048"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.protocol) + " " + c.userProtocol);
        form->Index->SetText("40");
        form->Name->SetText("v40");
        Choose(form->ProtocolType, c.protocol);
        Choose(form->Advertisement, "enabled");
        form->UserProtocol->SetText(c.userProtocol);
        // An empty encapsulation text means no item is chosen.
        if (*c.encap)
            Choose(form->Encap, c.encap);
        else
            form->Encap->SetItemIndex(-1);
        Choose(form->RowStatus, "createAndGo");
        log.Mark();
        form->Add->Click();
        // Add is checked at once, with no wait, so the set is logged and the row is listed by the
        // time Add returns.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kProtocolVlan, c.columns, "40")});
        EXPECT_EQ(AgentValue(kProtocolVlan + "2", "40", SYN_DISPLAYSTR), "v40");
        // Column 7, the row status, reads 1 after createAndGo.
        EXPECT_EQ(AgentValue(kProtocolVlan + "7", "40", SYN_INTEGER), "1");
        EXPECT_EQ(AgentValue(kProtocolVlan + "5", "40", SYN_INTEGER), c.agentUserProtocol);
        TListItem* row = RowOf(form->ListView1, "40");
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(form->Index->Text().empty()) << "entry cleared";

        // Selecting the new row locks the index, turns Add off and Delete on.
        const int at = form->ListView1->Items()->IndexOf(row);
        SelectRow(form->ListView1, at);
        EXPECT_EQ(form->Index->Text(), "40");
        EXPECT_FALSE(form->Index->Enabled());
        EXPECT_TRUE(form->Delete->Enabled());
        EXPECT_FALSE(form->Add->Enabled());
        log.Mark();
        form->Delete->Click();
        // Delete writes column 7 alone and removes the row at once, back in the entry state, so
        // the next pass can add index 40 again.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kProtocolVlan + "7.40"});
        EXPECT_EQ(RowOf(form->ListView1, "40"), nullptr);
        EXPECT_FALSE(form->Delete->Enabled());
        EXPECT_TRUE(form->Index->Enabled());
    }
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    CloseWindow(form);
}

TEST_F(VlanxStack, ProtocolVlanRefusalsSendNothingAndARefusedSetLeavesTheNextAddWhole) {
    auto* form = OpenWindow<TProtocolVlanForm>();
    // In each case one message is shown and nothing is sent. A duplicate index is refused from the
    // list itself. A status other than createAndGo is refused.
    const struct {
        const char* index;
        const char* name;
        const char* status;
        const char* message;
    } cases[] = {
        {"", "v41", "createAndGo", "Index must be set."},
        {"41", "", "createAndGo", "VLAN name must be set"},
        {"30", "v30", "createAndGo", "There is already a record with the same Index. Please modified it."},
        {"41", "v41", "active", "Row State must be createAndGo."},
    };
    log.Mark();
    for (const auto& c : cases) {
        dialogs.clear();
        form->Index->SetText(c.index);
        form->Name->SetText(c.name);
        Choose(form->ProtocolType, "dot1q-vlan");
        Choose(form->RowStatus, c.status);
        form->Add->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(log.Since("SET").empty());

    // "030" is not the text "30", so the window lets it go; the agent refuses
    // to create a row that exists.
    dialogs.clear();
    // The index "030" does not match the text "30", so the window lets the add through. The agent
    // refuses to create a row that exists, and row 30 keeps its name.
    form->Index->SetText("030");
    form->Name->SetText("v30");
    Choose(form->ProtocolType, "dot1q-vlan");
    Choose(form->Advertisement, "disabled");
    Choose(form->RowStatus, "createAndGo");
    form->Add->Click();
    // The refusal is shown in one message box.
    EXPECT_EQ(dialogs.size(), 1u) << "the agent's refusal in the binder's message box";
    EXPECT_EQ(AgentValue(kProtocolVlan + "2", "30", SYN_DISPLAYSTR), "ipvlan");

    log.Mark();
    // The add after the refusal is sent whole, with all six columns of index 41.
    form->Index->SetText("41");
    form->Name->SetText("v41");
    Choose(form->ProtocolType, "protocol-userDefined");
    form->UserProtocol->SetText("2054");
    Choose(form->Encap, "llc");
    Choose(form->RowStatus, "createAndGo");
    form->Add->Click();
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kProtocolVlan, {2, 3, 4, 5, 6, 7}, "41")});
    // Index 41 is removed again, so it is free for the next run.
    SelectRow(form->ListView1, form->ListView1->Items()->IndexOf(RowOf(form->ListView1, "41")));
    form->Delete->Click();
    EXPECT_EQ(RowOf(form->ListView1, "41"), nullptr);
    CloseWindow(form);
}

TEST_F(VlanxStack, ProtocolRuleEnablesTheUserDefinedControls) {
    auto* form = OpenWindow<TProtocolVlanForm>();
    // The rule does not run at opening, so the user-defined controls start enabled.
    EXPECT_TRUE(form->UserProtocol->Enabled()) << "the rule does not run at opening";
    Choose(form->ProtocolType, "protocol-ip");
    // Choose only sets the item index, so the change handler is raised directly.
    form->ProtocolType->OnChange(form->ProtocolType);
    EXPECT_FALSE(form->UserProtocol->Enabled());
    EXPECT_FALSE(form->Encap->Enabled());
    Choose(form->ProtocolType, "protocol-userDefined");
    form->ProtocolType->OnChange(form->ProtocolType);
    EXPECT_TRUE(form->UserProtocol->Enabled());
    EXPECT_TRUE(form->Encap->Enabled());
    CloseWindow(form);
}

// ---- protocol group table ----

TEST_F(VlanxStack, GroupAddRefusesAndTypesOnlyHexThenDeleteSendsKeysAndDestroy) {
    auto* form = OpenWindow<TProtocolVLANGroupForm>();
    // One group at opening, createAndGo already chosen, and Delete off.
    EXPECT_EQ(form->Static->Caption(), "1");
    EXPECT_EQ(form->RowComboBox->Text(), "createAndGo");
    EXPECT_FALSE(form->DeleteButton->Enabled());

    // A character that is not a hex digit is not accepted, so "g" is dropped.
    form->ValueEdit->SetText("08g6");
    EXPECT_EQ(form->ValueEdit->Text(), "086") << "a non-hexadecimal digit cannot be typed";

    // The checks run in this order: frame type, value, group ID, then status. Any status other
    // than createAndGo is refused, the first item and the destroy item included.
    const struct {
        const char* type;
        const char* value;
        const char* id;
        int status;
        const char* message;
    } cases[] = {
        {"", "86DD", "2", TProtocolVLANGroupForm::GroupCreateItem, "Template Frame Type must be set."},
        {"ethernet", "", "2", TProtocolVLANGroupForm::GroupCreateItem, "Template Protocol Value must be set."},
        {"ethernet", "86DD", "", TProtocolVLANGroupForm::GroupCreateItem, "Group ID must be set."},
        {"ethernet", "86DD", "2", 0, "Group Row Status must be createAndGo."},
        {"ethernet", "86DD", "2", TProtocolVLANGroupForm::GroupDestroyItem, "Group Row Status must be createAndGo."},
    };
    log.Mark();
    for (const auto& c : cases) {
        dialogs.clear();
        if (*c.type)
            Choose(form->TypeComboBox, c.type);
        else
            form->TypeComboBox->SetItemIndex(-1);
        form->ValueEdit->SetText(c.value);
        form->IDEdit->SetText(c.id);
        form->RowComboBox->SetItemIndex(c.status);
        form->AddButton->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(log.Since("SET").empty());

    dialogs.clear();
    Choose(form->TypeComboBox, "ethernet");
    form->ValueEdit->SetText("86dd");
    form->IDEdit->SetText("2");
    form->RowComboBox->SetItemIndex(TProtocolVLANGroupForm::GroupCreateItem);
    form->AddButton->Click();
    // The instance ends in 134.221, the octets 0x86 and 0xDD of "86dd"; the lower-case input is
    // shown upper case in the list. Column 3 holds the group ID 2, and the count goes to 2.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kGroup, {3, 4}, "1.2.134.221")});
    EXPECT_EQ(AgentValue(kGroup + "3", "1.2.134.221", SYN_INTEGER), "2");
    EXPECT_EQ(form->Static->Caption(), "2");
    TListItem* row = RowOf(form->ListView1, "ethernet");
    ASSERT_NE(row, nullptr);

    int added = -1;
    for (int i = 0; i < form->ListView1->Items()->Count(); ++i)
        if (form->ListView1->Items()->Item(i)->SubItems()->Strings(0) == "86DD") added = i;
    ASSERT_GE(added, 0);
    // A selected row locks the value and turns Add off and Delete on.
    SelectRow(form->ListView1, added);
    EXPECT_TRUE(form->DeleteButton->Enabled());
    EXPECT_FALSE(form->ValueEdit->Enabled());
    EXPECT_FALSE(form->AddButton->Enabled());
    log.Mark();
    form->DeleteButton->Click();
    // Delete writes column 4 alone, without the group ID, and the count drops back to 1.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kGroup + "4.1.2.134.221"}) << "without the group ID";
    EXPECT_EQ(form->Static->Caption(), "1");
    EXPECT_FALSE(form->DeleteButton->Enabled());
    // The group ID is writable again after the delete, so the next Add still writes it.
    EXPECT_EQ(form->ProtocolGroupRequest->Request.VarList.GetVar(pgGroupId)->access, ACC_READWRITE);
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    CloseWindow(form);
}

// ---- protocol port table (generic window) ----

template <class T>
T* Find(TComponent* root) {
    // A depth-first search over the owned components, returning the first match found; nullptr if
    // there is none.
    for (int i = 0; i < root->ComponentCount(); ++i) {
        if (auto* found = dynamic_cast<T*>(root->Components(i))) return found;
        if (T* inner = Find<T>(root->Components(i))) return inner;
    }
    return nullptr;
}

// Throws for an unknown handler, so a wrong name fails the test instead of dereferencing nothing.
const MenuCommand& Command(const std::string& handler) {
    for (const MenuCommand& command : Layer2Commands())
        if (handler == command.handler) return command;
    throw std::runtime_error("no command " + handler);
}

TEST_F(VlanxStack, PortTableAddsAndDeletesWithoutEdit) {
    // A generic command builds its window from a list panel rather than from a form class of its
    // own.
    const MenuCommand& command = Command("ProtocolVLANPort1Click");
    EXPECT_EQ(command.kind, CommandKind::Generic);
    int dialogsOpened = 0;
    bool editVisible = true;
    bool doubleClickSet = true;
    std::string caption;
    std::vector<std::string> afterAdd, afterDelete;
    TSNMPListViewPanel* table = nullptr;
    // The first callback drives the table window. The second runs on each dialog opened from it,
    // and here only Add opens one.
    windowtest::OnNextModalForm(
        [&](TForm* form) {
            caption = form->Caption();
            table = Find<TSNMPListViewPanel>(form);
            ASSERT_NE(table, nullptr);
            // The visibility of Edit and whether a double-click handler is set are recorded for
            // the checks after the run.
            editVisible = table->BtnPanel->btnEdit->Visible();
            TListView* list = table->ListViewPanel->ListView;
            // The table holds one row at opening.
            ASSERT_EQ(list->Items()->Count(), 1);
            list->Items()->Item(0)->SetSelected(true);
            doubleClickSet = bool(list->OnDblClick);
            windowtest::Screenshot(form, "layer2-protocolvlanport.png");

            // Add opens the dialog, and the dialog callback writes the row before this call
            // returns.
            table->BtnPanel->btnAdd->OnClick(table->BtnPanel->btnAdd);
            WaitForReads(form);
            // The instance "2.3" comes from the first two inputs of the dialog. Column 3 holds the
            // third input, 30, and column 5 the status, 1.
            afterAdd = {AgentValue(kPort + "3", "2.3", SYN_INTEGER), AgentValue(kPort + "5", "2.3", SYN_INTEGER)};
            for (int i = 0; i < list->Items()->Count(); ++i)
                if (list->Items()->Item(i)->Caption() == "2") list->Items()->Item(i)->SetSelected(true);
            log.Mark();
            // Delete writes column 5 of "2.3" alone, and the agent then has no such status.
            table->BtnPanel->btnDelete->OnClick(table->BtnPanel->btnDelete);
            WaitForReads(form);
            afterDelete = log.Since("SET");
            windowtest::CloseAsUser(form);
        },
        true,
        [&](TForm* dialog) {
            ++dialogsOpened;
            // The first three inputs are filled and their boxes ticked, so "set checked" sends
            // exactly those inputs.
            for (const auto& [index, text] : std::vector<std::pair<int, std::string>>{{0, "2"}, {1, "3"}, {2, "30"}}) {
                UISnmpVar& row = table->EditsPanel->Rows[std::size_t(index)];
                row.ValueCtrl->SetText(text);
                row.CheckBox->SetChecked(true);
            }
            auto* column = Find<TCtrlBtnPanel>(dialog);
            ASSERT_NE(column, nullptr);
            column->btnSetChecked->OnClick(column->btnSetChecked);
            // If the set leaves the dialog open, it is cancelled so the run can go on.
            if (dialog->ModalResult() == mrNone) dialog->SetModalResult(mrCancel);
        });
    RunCommand(command, nullptr);
    EXPECT_EQ(caption, "Protocol VLAN Port Table: " + App.AgentAddressText);
    EXPECT_FALSE(editVisible);
    EXPECT_FALSE(doubleClickSet) << "a double click opens nothing";
    EXPECT_EQ(dialogsOpened, 1) << "the Add dialog only";
    EXPECT_EQ(afterAdd, (std::vector<std::string>{"30", "1"}));
    EXPECT_EQ(afterDelete, std::vector<std::string>{kPort + "5.2.3"});
    EXPECT_TRUE(Missing(AgentValue(kPort + "5", "2.3", SYN_INTEGER)));
}

// ---- double VLAN ----

TEST_F(VlanxStack, DoubleVlanEnabledAddsSetsAndDeletes) {
    auto* form = OpenWindow<TDoubleVLANForm>();
    // The state is enabled, so Add is on. Set and Delete wait for a row, and the two rows are
    // counted.
    EXPECT_EQ(form->lbState->Caption(), "enabled");
    EXPECT_EQ(form->lbmsg->Caption(), ", you can configure.");
    EXPECT_TRUE(form->AddBtn->Enabled());
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    // While the state is enabled the unknown ports stay disabled and unticked.
    EXPECT_FALSE(static_cast<TCheckBox*>(form->UnknownPorts->PortCheckBoxes->Items(3))->Enabled());
    // Row 0 is VLAN 100: uplink box 0 and access box 2. A selected row locks the name and turns
    // Set on.
    SelectRow(form->lvDoubleVLAN, 0);  // VLAN 100
    EXPECT_TRUE(Ticked(form->UplinkPorts, 0));
    EXPECT_TRUE(Ticked(form->AccessPorts, 2));
    EXPECT_FALSE(Ticked(form->UnknownPorts, 3)) << "not bound while enabled";
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->edtName->Enabled());
    // Releasing the row and raising the click returns the window to the entry state before the
    // adds.
    form->lvDoubleVLAN->SetSelected(nullptr);
    form->lvDoubleVLAN->Click();

    // Without a TPID, Add writes columns 2, 4, 5, 7 and 9; with one, it writes column 3 as well.
    const struct {
        const char* id;
        const char* tpid;
        std::vector<int> columns;
    } adds[] = {
        {"300", "", {2, 4, 5, 7, 9}},
        {"301", "9100", {2, 3, 4, 5, 7, 9}},
    };
    for (const auto& a : adds) {
        SCOPED_TRACE(a.id);
        form->edtID->SetText(a.id);
        form->edtName->SetText(std::string("dv") + a.id);
        form->edtTPID->SetText(a.tpid);
        Tick(form->UplinkPorts, 8);
        Choose(form->cbxStatus, "createAndGo");
        log.Mark();
        form->AddBtn->Click();
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kDoubleVlan, a.columns, a.id)});
        // Uplink box 8 is the top bit of the second octet, 0080.
        EXPECT_EQ(AgentValue(kDoubleVlan + "4", a.id), Octets("0080", 96));
    }
    EXPECT_EQ(AgentValue(kDoubleVlan + "3", "301", SYN_OCTETSTR), "9100");
    // Two rows plus the two added give a count of 4.
    EXPECT_EQ(form->StaticText1->Caption(), "4");

    SelectRow(form->lvDoubleVLAN, form->lvDoubleVLAN->Items()->IndexOf(RowOf(form->lvDoubleVLAN, "301")));
    // Delete-port box 9 is the second bit of the second octet, 0040, stored in column 7.
    Tick(form->DeletePorts, 9);
    log.Mark();
    form->SetBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Set writes columns 3, 4, 5, 7 and 9 and never column 2, the name.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kDoubleVlan, {3, 4, 5, 7, 9}, "301")})
        << "never the name";
    EXPECT_EQ(AgentValue(kDoubleVlan + "7", "301"), Octets("0040", 96));

    for (const char* id : {"300", "301"}) {
        SelectRow(form->lvDoubleVLAN, form->lvDoubleVLAN->Items()->IndexOf(RowOf(form->lvDoubleVLAN, id)));
        log.Mark();
        form->DeleteBtn->Click();
        ASSERT_TRUE(WaitForReads(form));
        // Delete writes column 9 alone, and the row leaves the list.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kDoubleVlan + "9." + id}) << "the key and destroy alone";
        EXPECT_EQ(RowOf(form->lvDoubleVLAN, id), nullptr);
    }
    // The delete ports are written again by the next Add.
    EXPECT_EQ(form->DoubleVlanRequest->Request.VarList.GetVar(dvDeletePorts)->access, ACC_READWRITE);
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    CloseWindow(form);
}

TEST_F(VlanxStack, DoubleVlanAddRefusalsSendNothing) {
    auto* form = OpenWindow<TDoubleVLANForm>();
    const struct {
        const char* id;
        const char* name;
        const char* status;
        const char* message;
    } cases[] = {
        {"", "x", "createAndGo", "Please specify VLAN ID of this Double VLAN"},
        {"400", "", "createAndGo", "Please specify the name of  this Double VLAN"},
        {"400", "x", "active", "Status should be createAndGo"},
    };
    log.Mark();
    for (const auto& c : cases) {
        dialogs.clear();
        form->edtID->SetText(c.id);
        form->edtName->SetText(c.name);
        Choose(form->cbxStatus, c.status);
        form->AddBtn->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

TEST_F(DoubleVlanDisabled, ReadOnlyWithTheUnknownPortsShown) {
    auto* form = OpenWindow<TDoubleVLANForm>();
    // When disabled, the window only shows: Add, Set and Delete are off. The unknown ports are
    // shown, and the uplink ports are left unbound.
    EXPECT_EQ(form->lbState->Caption(), "disabled");
    EXPECT_EQ(form->lbmsg->Caption(), ", you can't configure.");
    EXPECT_FALSE(form->AddBtn->Enabled());
    form->lvDoubleVLAN->Items()->Item(0)->SetSelected(true);  // VLAN 100
    form->lvDoubleVLAN->Click();
    EXPECT_TRUE(Ticked(form->UnknownPorts, 3));
    EXPECT_FALSE(Ticked(form->UplinkPorts, 0)) << "not bound while disabled";
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    windowtest::Screenshot(form, "layer2-doublevlan-disabled.png");
    CloseWindow(form);
}

TEST_F(DoubleVlanUnreadable, AnUnreadableStateLeavesOnlyClose) {
    auto* form = OpenWindow<TDoubleVLANForm>();
    // With the state unreadable, one message is shown and the table is never set up.
    EXPECT_EQ(dialogs, std::vector<std::string>{"Can't get the global state.Can not configure"});
    EXPECT_EQ(form->lbState->Caption(), "");
    // Every control but Close is disabled.
    for (TControl* control :
         std::initializer_list<TControl*>{form->lvDoubleVLAN, form->edtID, form->edtName, form->edtTPID,
                                          form->cbxStatus, form->AddBtn, form->SetBtn, form->DeleteBtn})
        EXPECT_FALSE(control->Enabled()) << control->Name();
    EXPECT_EQ(form->DoubleVlanRequest, nullptr) << "the table is not set up";
    // The status line carries a text.
    EXPECT_FALSE(windowtest::StatusTexts(form).front().empty());
    // Close works with no second message, and the test deletes the closed window itself.
    form->CloseBtn->Click();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(dialogs.size(), 1u);
    delete form;
}

TEST_F(VlanxSlowSwitch, DoubleVlanCloseDuringAReadIsRefusedUntilStop) {
    // Close during the first read is refused with a message. After Stop and the end of the reads,
    // Close closes with no second message.
    auto* form = OpenWindow<TDoubleVLANForm>(false);
    ASSERT_FALSE(form->DataComplete);
    form->CloseBtn->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not complete"});
    EXPECT_TRUE(form->Visible());
    form->btnStop->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    form->CloseBtn->Click();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(dialogs.size(), 1u);
    delete form;
}

TEST_F(VlanxStack, DoubleVlanSettingsAskFirstThenShowTheProgress) {
    auto* form = OpenWindow<TDVStateForm>();
    EXPECT_EQ(form->cbxState->Text(), "enabled");
    // The confirmation answer is Cancel first, so the question is asked and nothing is sent.
    answer = mrCancel;
    log.Mark();
    form->btnSet->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Config Double VLAN need to reset system config, Are you sure?"});
    EXPECT_TRUE(log.Since("SET").empty());

    answer = mrOk;
    // With OK, the progress window is shown modally. Its timer is ticked by hand at most 31 times,
    // or until it hides, and no wait for reads comes first.
    std::string caption, prompt;
    windowtest::OnNextModalForm(
        [&](TForm* shown) {
            auto* progress = dynamic_cast<TProgressForm2*>(shown);
            ASSERT_NE(progress, nullptr);
            caption = progress->Caption();
            prompt = progress->LB_Prompt->Caption();
            windowtest::Screenshot(progress, "layer2-dvstate-progress.png");
            for (int tick = 0; tick < 31 && progress->Visible(); ++tick) progress->ProgressTimerTimer(nullptr);
        },
        false);
    form->btnSet->Click();
    EXPECT_EQ(caption, "Set Double VLAN State");
    EXPECT_EQ(prompt, "Change Double VLAN State is doing...");
    // One SET of the state object, and the progress window's global pointer is cleared afterwards.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kDoubleVlanState + ".0"});
    EXPECT_EQ(ProgressForm2, nullptr);
    WaitForReads(form);
    CloseWindow(form);
}

// ---- the menu items ----

TEST_F(VlanxStack, TheMenuItemsOpenTheirWindowsWithTitleAndAddress) {
    // Each command must be a window command of its class. Its window is opened and closed as a
    // user would, and its caption is the title plus the agent address.
    const struct {
        const char* handler;
        const char* windowClass;
        const char* title;
        const char* screenshot;
    } cases[] = {
        {"UnicastInformation1Click", "TUnicastFilterInformationForm",
         "802.1Q Unicast Filter Information Table: ", "layer2-unicastfilter.png"},
        {"MulticastInformation1Click", "TMulticastFilterInformationForm",
         "802.1Q Multicast Filter Information Table: ", "layer2-multicastfilter.png"},
        {"MulticastForwardingInformation1Click", "TMulticastForwardingInformationForm",
         "Multicast Forwarding Information: ", "layer2-multicastforwarding.png"},
        {"TpGroupDestinationForwarded1Click", "TTpGroupDestinationForwardedForm",
         "Tp Group Destination Forwarded: ", "layer2-tpgroupdestination.png"},
        {"GlobalState1Click", "TDVStateForm", "Double VLAN Global Settings: ", "layer2-dvstate.png"},
        {"DoubleVlanControlTable1Click", "TDoubleVLANForm", "Double VLAN Control Table: ", "layer2-doublevlan.png"},
        {"BasicConfigure2Click", "TPBridgeConfigForm", "802.1p Basic Configuration: ", "layer2-pbridgeconfig.png"},
        {"UserPrioritiesToTrafficClassClick", "TUserPrioritiesForm",
         "802.1p User Priorities To Traffic Class: ", "layer2-userpriorities.png"},
        {"ProtocolVLAN1Click", "TProtocolVlanForm", "Protocol VLAN: ", "layer2-protocolvlan.png"},
        {"ProtocolVLANGroup1Click", "TProtocolVLANGroupForm",
         "Protocol VLAN Group Table: ", "layer2-protocolvlangroup.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        const MenuCommand& command = Command(c.handler);
        EXPECT_EQ(command.kind, CommandKind::Window);
        EXPECT_STREQ(command.windowClass, c.windowClass);
        std::string caption;
        windowtest::OnNextModalForm([&](TForm* form) {
            caption = form->Caption();
            // In each list view with rows, the first row is selected and clicked before the
            // picture is taken.
            for (int i = 0; i < form->ComponentCount(); ++i)
                if (auto* list = dynamic_cast<TListView*>(form->Components(i)); list && list->Items()->Count() > 0) {
                    list->Items()->Item(0)->SetSelected(true);
                    list->Click();
                }
            windowtest::Screenshot(form, c.screenshot);
            windowtest::CloseAsUser(form);
        });
        RunCommand(command, nullptr);
        EXPECT_EQ(caption, std::string(c.title) + App.AgentAddressText);
    }
    // After each window has closed, its global form pointer is null again.
    EXPECT_EQ(UnicastFilterInformationForm, nullptr);
    EXPECT_EQ(MulticastFilterInformationForm, nullptr);
    EXPECT_EQ(MulticastForwardingInformationForm, nullptr);
    EXPECT_EQ(TpGroupDestinationForwardedForm, nullptr);
    EXPECT_EQ(DVStateForm, nullptr);
    EXPECT_EQ(DoubleVLANForm, nullptr);
    EXPECT_EQ(PBridgeConfigForm, nullptr);
    EXPECT_EQ(UserPrioritiesForm, nullptr);
    EXPECT_EQ(ProtocolVlanForm, nullptr);
    EXPECT_EQ(ProtocolVLANGroupForm, nullptr);
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

}  // namespace
