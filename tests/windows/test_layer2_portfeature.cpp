// The RSPAN, traffic segmentation, traffic storm, port security, NLB
// multicast FDB and DDM windows against the simulated switch: what each
// window sends, what it refuses, and what it shows.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "shell/AppContext.h"
#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "shell/ListViewPanel.h"
#include "shell/MenuCommand.h"
#include "shell/SNMPListViewPanel.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/layer2/DDMWindows.h"
#include "windows/layer2/Layer2Commands.h"
#include "windows/layer2/NLBUnicastFDBForm.h"
#include "windows/layer2/NewRequest2EditsForDDMThreshold.h"
#include "windows/layer2/PacketStormControlForm.h"
#include "windows/layer2/PrtSecDelCtrlForm.h"
#include "windows/layer2/RSPANForm.h"
#include "windows/layer2/TrafficSegmentationForm.h"
#include "vcl/ExtCtrls.h"

namespace {

using namespace windowtest;
using vlantest::AgentValue;
using vlantest::CloseWindow;
using vlantest::Octets;
using vlantest::OpenWindow;
using vlantest::RequestLog;
using vlantest::RowOf;
using vlantest::Tick;
using vlantest::Ticked;

const std::string kP = "1.3.6.1.4.1.32473";
const std::string kThreshold = kP + ".12.72.3.1.1.1.";
const std::string kRspan = kP + ".12.68.3.1.1.";
const std::string kSegmentation = kP + ".11.70.8.2.14.1.1.";
const std::string kStorm = kP + ".12.25.1.";
const std::string kPortSecurityDelete = kP + ".11.70.8.2.7.2.";
const std::string kNlb = kP + ".12.77.3.2.1.";

// A 96-octet port list with its first octet and the octet of unit 2 port 1.
std::string StackPorts(const std::string& first, bool unit2Port1) {
    std::string octets = Octets(first, 96);
    // Each octet is two hex characters, so characters 16 and 17 are octet 8. Setting them to "80"
    // sets that octet's highest bit, which is the 65th port of the list. The segmentation window
    // shows that port as unit 2 port 1.
    if (unit2Port1) octets.replace(16, 2, "80");
    return octets;
}

// Writes an integer on the agent on the side, as another manager would.
void SetAgentInteger(const std::string& column, const std::string& instance, int value) {
    // This is a request of its own and belongs to no window, so a window sees the new value only
    // when it next reads.
    QvSNMPRequest2Controls writer(nullptr);
    // One INTEGER read-write record for the column, followed by an all-null record that closes the
    // list.
    const DescriptorRecord records[] = {
        {column.c_str(), "v", SYN_INTEGER, ACC_READWRITE, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    writer.Request.VarList = QvSNMPVarList(records, MVT_SV, 0);
    // The instance follows the column, so SetAgentInteger(kRspan + "6", "200", 2) writes column 6
    // of the row for VLAN 200.
    writer.Request.VarList.instance = instance;
    writer.Request.VarList.GetVar(0)->value = std::to_string(value);
    writer.Mode = 0;
    // ASSERT_TRUE in a void helper only returns from the helper. The calling test keeps running,
    // with the failure recorded and the column and instance in its message.
    ASSERT_TRUE(writer.Set(0, false, nullptr)) << column << "." << instance;
}

class PortFeatureWindows : public vlantest::LoggedWindowTest {
protected:
    // Runs the command of the handler; `act` gets its window once the first
    // read ended, dialogs it opens go to `later`.
    void Run(const std::string& handler, const std::function<void(TForm*)>& act,
             std::function<void(TForm*)> later = nullptr) {
        // The command is looked up by its handler name among the layer-2 commands and run with no
        // sender. OpenAndAct passes the window it opens on to `act`.
        OpenAndAct([&] { RunCommand(CommandOf(Layer2Commands(), handler), nullptr); }, handler, act, std::move(later));
    }
};

class PortFeatureStack : public PortFeatureWindows {
protected:
    // SetUpTestSuite runs once per suite, so every test here shares the "stack2" agent and its
    // log. Tests that change values which later tests read put them back before closing.
    static void SetUpTestSuite() { StartWithLog("stack2"); }
};

class PortFeatureStandalone : public PortFeatureWindows {
protected:
    // Same as above, but with the standalone agent, whose unit 1 allows a different port range
    // than the stack's (see the port security cases).
    static void SetUpTestSuite() { StartWithLog("standalone"); }
};

std::vector<std::string> RowTexts(TListItem* item) {
    // The caption comes first and the subitems follow in order, so index 1 is the first column
    // after the key.
    std::vector<std::string> row{item->Caption()};
    for (int s = 0; s < item->SubItems()->Count(); ++s) row.push_back(item->SubItems()->Strings(s));
    return row;
}

TListView* ListOf(TSNMPListViewPanel* panel) {
    return panel->ListViewPanel->ListView;
}

template <class T>
T* FindIn(TComponent* root) {
    // Searches depth-first over owned components. Each child is tested before its own children are
    // searched, and the first match in that order is returned; nullptr if nothing matches.
    for (int i = 0; i < root->ComponentCount(); ++i) {
        if (auto* found = dynamic_cast<T*>(root->Components(i))) return found;
        if (T* inner = FindIn<T>(root->Components(i))) return inner;
    }
    return nullptr;
}

std::string RowValue(TSNMPEditorPanel* panel, int row) {
    // Reads the text of the value control in the given editor row. The row is a position such as
    // dtHighAlarm or ddmTrapState.
    return panel->EditsPanel->Rows[std::size_t(row)].ValueCtrl->Text();
}

// The names the windows bind their tables' records by cover the tables.
TEST(PortFeatureTables, ColumnNamesCoverTheirTables) {
    // Each table's descriptor records, counted up to the closing record, must equal the column
    // count its window binds names by. A record without a column name, or a name without a record,
    // makes the counts differ.
    EXPECT_EQ(CountDescriptorRecords(RspanMibTable), RspanColumnCount);
    EXPECT_EQ(CountDescriptorRecords(TrafficSegmentationMibTable), TrafficSegmentationColumnCount);
    EXPECT_EQ(CountDescriptorRecords(PacketStormGlobalMibTable), PacketStormGlobalColumnCount);
    EXPECT_EQ(CountDescriptorRecords(PortSecurityDeleteMibTable), PortSecurityDeleteColumnCount);
    EXPECT_EQ(CountDescriptorRecords(NLBMulticastFdbMibTable), NLBMulticastFdbColumnCount);
}

// ---- the eight generic commands ----

TEST_F(PortFeatureStack, GenericCommandsOpenTheirTablesWithoutAddOrDelete) {
    const struct {
        const char* handler;
        const char* title;
        bool table;
        bool edit;                       // a table with columns to write
        // The leading list columns for a table, or one value per editor row for a single-instance
        // editor.
        std::vector<std::string> first;  // the first row (table) or the editor's values
    } cases[] = {
        {"RSPANStateSettings1Click", "RSPAN Global Settings: ", false, false, {"enabled"}},
        {"RSPANInformation1Click", "RSPAN Information: ", false, false, {"1", "2"}},
        {"PacketStormControlTable1Click", "Traffic Storm Management Control Table: ", true, true, {"1"}},
        {"PortSecurityTable1Click", "Port Security Table: ", true, true, {"1"}},
        {"ControlTable6Click", "DDM Settings: ", false, false, {"disabled", "enabled"}},
        {"StatusTable2Click",
         "DDM Status Table: ",
         true,
         false,
         {"21", "35.500 C", "3.300 V", "6.100 mA", "-2.100 dBm", "-5.400 dBm"}},
        {"ThresholdManagementTable2Click",
         "DDM Threshold Management Table: ",
         true,
         true,
         {"21", "Temperature", "75000", "-5000", "70000", "N/A"}},
        {"PortManagementTable4Click", "DDM Port Management Table: ", true, true, {"21", "enabled", "none"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        Run(c.handler, [&](TForm* form) {
            // The caption is the title followed by the agent's address text.
            EXPECT_EQ(form->Caption(), c.title + AgentAddressText);
            TSNMPEditorPanel* panel = EditorPanelOf(form);
            ASSERT_NE(panel, nullptr);
            EXPECT_FALSE(panel->BtnPanel->btnAdd->Visible());
            EXPECT_FALSE(panel->BtnPanel->btnDelete->Visible());
            auto* table = dynamic_cast<TSNMPListViewPanel*>(panel);
            // The panel's kind decides which check applies: a list table derives from the editor
            // panel and is found by this cast.
            EXPECT_EQ(table != nullptr, c.table);
            if (table) {
                EXPECT_EQ(panel->BtnPanel->btnEdit->Visible(), c.edit) << "a read-only table has no Edit";
                ASSERT_GT(ListOf(table)->Items()->Count(), 0);
                std::vector<std::string> first = RowTexts(ListOf(table)->Items()->Item(0));
                // The row is cut or padded to the expected length, so only its leading columns are
                // compared. A row shorter than expected gets empty strings and fails.
                first.resize(c.first.size());
                EXPECT_EQ(first, c.first);
            } else {
                // Editors without a list are checked row by row: the i-th expected value against
                // the i-th editor row.
                for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ(RowValue(panel, int(i)), c.first[i]);
            }
        });
    }
}

TEST_F(PortFeatureStack, DDMTablesAreFourHundredFiftyHighAtNinetySixAndFiveSixtyTwoAtOneTwenty) {
    // 1.25 is the scale of 120 DPI. 450 × 1.25 = 562.5, which ends up as 562.
    for (const auto& [scale, height] : {std::pair{1.0, 450}, std::pair{1.25, 562}}) {
        // Sets the scale the following windows are built at, before each of the three DDM tables
        // opens.
        FillContext(scale);
        for (const char* handler :
             {"StatusTable2Click", "ThresholdManagementTable2Click", "PortManagementTable4Click"}) {
            SCOPED_TRACE(handler);
            Run(handler, [&](TForm* form) { EXPECT_EQ(form->Height(), height); });
        }
    }
}

// ---- DDM thresholds ----

TEST(DDMThresholdText, IsShownInWholeUnitsOrAsADash) {
    const struct {
        const char* sent;
        const char* shown;
    } cases[] = {
        {"75000", "75"}, {"-5000", "-5"}, {"70000", "70"}, {"N/A", "-"}, {"-1", "-"},  {"abc", "-"},
        {"500", ""},     {"1234", "1"},   {"", "-"},       {"-", "-"},   {"12a", "-"}, {"0", ""},
    };
    // A number is divided by 1000 with the fraction dropped toward zero: "1234" gives "1" and
    // "-5000" gives "-5". "-1", an empty text and anything not wholly a number, such as "12a",
    // show as a dash. "500" and "0" give an empty text.
    for (const auto& c : cases) EXPECT_EQ(NewRequest2EditsForDDMThreshold::ShownThreshold(c.sent), c.shown) << c.sent;
}

TEST_F(PortFeatureStack, ThresholdEditShowsWholeUnitsAndWritesOnlyWhatWasChanged) {
    std::vector<std::string> listRow, editorRow;
    TSNMPListViewPanel* table = nullptr;
    Run(
        "ThresholdManagementTable2Click",
        [&](TForm* form) {
            // The list holds the raw texts, while the editor rows below it show what
            // ShownThreshold makes of them.
            table = TablePanelOf(form);
            ASSERT_NE(table, nullptr);
            TListView* list = ListOf(table);
            ASSERT_GT(list->Items()->Count(), 0);
            // Selecting the first row fills the editor rows. They are read here, before Edit moves
            // them into the dialog.
            list->Items()->Item(0)->SetSelected(true);
            listRow = RowTexts(list->Items()->Item(0));
            // dtHighAlarm to dtLowWarning are the four threshold rows, in the order of list
            // columns 2 to 5.
            for (int i = dtHighAlarm; i <= dtLowWarning; ++i) editorRow.push_back(RowValue(table, i));
            Screenshot(form, "layer2-ddm-threshold.png");
            // Mark starts the window that log.Since reads, so the SET check sees only the dialog's
            // write.
            log.Mark();
            table->BtnPanel->btnEdit->OnClick(table->BtnPanel->btnEdit);
        },
        [&](TForm* dialog) {
            // The editor rows moved into the dialog: every row ticked, only
            // High Alarm changed; the other three stay as shown.
            auto* column = FindIn<TCtrlBtnPanel>(dialog);
            // FAIL() returns from this lambda, so the dialog gets mrCancel first and still closes.
            if (!column || !table) {
                dialog->SetModalResult(mrCancel);
                FAIL() << "no button column in the dialog";
            }
            // Check All ticks every row, but only High Alarm differs from what was read, so the
            // write names just that one column.
            column->btnCheckAll->OnClick(column->btnCheckAll);
            table->EditsPanel->Rows[dtHighAlarm].ValueCtrl->SetText("80000");
            column->btnSetChecked->OnClick(column->btnSetChecked);
            // If Set Checked closed nothing, the dialog is cancelled so the modal call returns.
            if (dialog->ModalResult() == mrNone) dialog->SetModalResult(mrCancel);
        });
    EXPECT_EQ(listRow, (std::vector<std::string>{"21", "Temperature", "75000", "-5000", "70000", "N/A"}))
        << "the list keeps the texts as sent";
    EXPECT_EQ(editorRow, (std::vector<std::string>{"75", "-5", "70", "-"}));
    // A single SET of column 2 at instance 21.1. Columns 3 to 5 keep the agent's sent texts, not
    // the shown "-5", "70" and "-".
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kThreshold + "2.21.1"});
    EXPECT_EQ(AgentValue(kThreshold + "2", "21.1", SYN_DISPLAYSTR), "80000");
    EXPECT_EQ(AgentValue(kThreshold + "3", "21.1", SYN_DISPLAYSTR), "-5000");
    EXPECT_EQ(AgentValue(kThreshold + "4", "21.1", SYN_DISPLAYSTR), "70000");
    EXPECT_EQ(AgentValue(kThreshold + "5", "21.1", SYN_DISPLAYSTR), "N/A");
    EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
}

TEST_F(PortFeatureStack, DDMSettingsAreWrittenWhereTheWalkFoundThem) {
    Run("ControlTable6Click", [&](TForm* form) {
        TSNMPEditorPanel* panel = EditorPanelOf(form);
        ASSERT_NE(panel, nullptr);
        // The trap state row holds a combo box; item 0 is written to the agent as 1.
        auto* trap = dynamic_cast<TComboBox*>(panel->EditsPanel->Rows[ddmTrapState].ValueCtrl);
        ASSERT_NE(trap, nullptr);
        trap->SetItemIndex(0);  // "enabled"
        panel->EditsPanel->Rows[ddmTrapState].CheckBox->SetChecked(true);
        log.Mark();
        panel->ApplySet(panel->BtnPanel->btnSetChecked);
        WaitForReads(form);
        // The write goes to the .0 instance that the first walk returned.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kP + ".12.72.1.1.0"});
        EXPECT_EQ(AgentValue(kP + ".12.72.1.1", "0", SYN_INTEGER), "1");
        // Reads stay a walk after the write.
        log.Mark();
        // A GETNEXT after Refresh shows that reading is still a walk, not a get of the instance
        // just written.
        panel->BtnPanel->btnRefresh->OnClick(panel->BtnPanel->btnRefresh);
        WaitForReads(form);
        EXPECT_FALSE(log.Since("GETNEXT").empty());
        EXPECT_EQ(RowValue(panel, ddmTrapState), "enabled");
    });
    EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
}

// ---- RSPAN table ----

TEST_F(PortFeatureStack, RspanAddSendsCreateAndGoAloneAndDeleteTheStatusAlone) {
    auto* form = OpenWindow<TRSPANForm>();
    // The agent starts with two RSPAN rows; with nothing selected, Set, Delete and the group ID
    // edit are off.
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_FALSE(form->btnSet->Enabled());
    EXPECT_FALSE(form->btnDelete->Enabled());
    EXPECT_FALSE(form->MirrorIDEdit->Enabled());

    // Add with an empty VLAN ID edit is refused by a dialog and sends nothing.
    form->btnAdd->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"VLAN ID need to input."});
    dialogs.clear();

    log.Mark();
    form->ED_VLANID->SetText("100");
    // The ticked redirect port is not written by Add. Only status column 5 goes out for VLAN 100,
    // and the row read back has three empty 96-octet lists, "active" and group 0.
    Tick(form->RedirectPorts, 0);
    form->btnAdd->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kRspan + "5.100"});
    TListItem* row = RowOf(form->ListView1, "100");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(RowTexts(row),
              (std::vector<std::string>{"100", Octets("", 96), Octets("", 96), Octets("", 96), "active", "0"}));
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    // After the read the count rises to 3 and the VLAN ID edit is cleared for the next entry.
    EXPECT_TRUE(form->ED_VLANID->Text().empty());

    // Selecting a row locks the VLAN ID edit and swaps Add for Delete.
    row->SetSelected(true);
    EXPECT_FALSE(form->ED_VLANID->Enabled());
    EXPECT_TRUE(form->btnDelete->Enabled());
    EXPECT_FALSE(form->btnAdd->Enabled());
    log.Mark();
    // Delete also writes column 5 alone. The read that follows drops the row, and the count
    // returns to 2.
    form->btnDelete->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kRspan + "5.100"});
    EXPECT_EQ(RowOf(form->ListView1, "100"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

TEST_F(PortFeatureStack, RspanRefusesWritesAndClosingWhileTheFirstReadRuns) {
    // With false the window opens without waiting for its first read, so DataComplete is still
    // false here.
    auto* form = OpenWindow<TRSPANForm>(false);
    ASSERT_FALSE(form->DataComplete);
    form->ED_VLANID->SetText("100");
    log.Mark();
    // Add, Delete and Close each bring up "Get data not complete"; Close also leaves the form on
    // screen.
    form->btnAdd->Click();
    form->btnDelete->Click();
    form->Close();
    EXPECT_TRUE(form->Visible()) << "closing is refused while the read runs";
    EXPECT_EQ(dialogs,
              (std::vector<std::string>{"Get data not complete", "Get data not complete", "Get data not complete"}));
    ASSERT_TRUE(WaitForReads(form));
    // Checked only after the read ends: none of the three presses sent a SET.
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

TEST_F(PortFeatureStack, RspanSetWritesThePortSetsTheGroupModeAllows) {
    const struct {
        int group200, group300;  // mirror groups on the agent
        const char* vlan;        // the row selected
        const char* typed;       // the group ID typed
        // The list columns expected in one SET for the selected row, in order. 2, 3 and 4 hold the
        // port lists, and 6 holds the group.
        std::vector<int> columns;
    } cases[] = {
        // No row in a group: ingress, egress and redirect as shown, the group when 1 to 4.
        {0, 0, "200", "", {2, 3, 4}},
        {0, 0, "200", "0", {2, 3, 4}},
        {0, 0, "200", "1", {2, 3, 4, 6}},
        {0, 0, "200", "4", {2, 3, 4, 6}},
        // Another row grouped and the selected one not: the redirect ports only.
        {0, 2, "200", "", {4}},
        // The grouped row itself: everything.
        {0, 2, "300", "2", {2, 3, 4, 6}},
    };
    // One window serves every case. Each case writes both groups on the side, then refreshes so
    // the window reads them.
    auto* form = OpenWindow<TRSPANForm>();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.vlan) + " typed \"" + c.typed + "\" groups " + std::to_string(c.group200) + "/" +
                     std::to_string(c.group300));
        SetAgentInteger(kRspan + "6", "200", c.group200);
        SetAgentInteger(kRspan + "6", "300", c.group300);
        form->RefreshBtn->Click();
        ASSERT_TRUE(WaitForReads(form));
        // Group mode follows the agent: it is on exactly when row 300 has a group, as row 200
        // never has one here.
        EXPECT_EQ(form->GroupMode(), c.group300 != 0);
        TListItem* row = RowOf(form->ListView1, c.vlan);
        ASSERT_NE(row, nullptr);
        row->SetSelected(true);
        // The first ingress box is expected off outside group mode. In group mode it is on only
        // for the grouped row 300.
        const bool sourcesEditable = !form->GroupMode() ? false : std::string(c.vlan) == "300";
        EXPECT_EQ(static_cast<TCheckBox*>(form->IngressPorts->PortCheckBoxes->Items(0))->Enabled(), sourcesEditable);
        EXPECT_TRUE(static_cast<TCheckBox*>(form->RedirectPorts->PortCheckBoxes->Items(0))->Enabled());
        form->MirrorIDEdit->SetText(c.typed);
        // Index 2 is port 3, the 0x20 bit of the first octet.
        Tick(form->RedirectPorts, 2);  // port 3
        log.Mark();
        form->btnSet->Click();
        ASSERT_TRUE(WaitForReads(form));
        // The columns are joined with spaces because one SET of several variables is logged as one
        // entry. An empty or 0 group ID leaves column 6 out; 1 to 4 adds it.
        std::string expected;
        for (int column : c.columns)
            expected += (expected.empty() ? "" : " ") + kRspan + std::to_string(column) + "." + c.vlan;
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{expected});
        // Every column is read again after the write.
        const auto walk = log.Since("GETNEXT");
        ASSERT_FALSE(walk.empty());
        EXPECT_EQ(walk[0], kRspan + "2 " + kRspan + "3 " + kRspan + "4 " + kRspan + "5 " + kRspan + "6");
        // The redirect list's first octet now contains port 3's 0x20 bit. It reads "60" for row
        // 200 and "30" for row 300, given the ports those rows already hold.
        EXPECT_EQ(AgentValue(kRspan + "4", c.vlan).substr(0, 2), std::string(c.vlan) == "200" ? "60" : "30");
        EXPECT_FALSE(form->btnSet->Enabled());
        EXPECT_TRUE(form->DataComplete);
    }
    EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
    // Restores group 2 on row 300, which the next test expects to see in the group ID edit.
    SetAgentInteger(kRspan + "6", "300", 2);
    CloseWindow(form);
}

TEST_F(PortFeatureStack, RspanRefusesAGroupOutsideOneToFourAndSendsNothing) {
    auto* form = OpenWindow<TRSPANForm>();
    // Row 300 is in group 2 on the agent, so selecting it enables the group ID edit and shows that
    // group.
    RowOf(form->ListView1, "300")->SetSelected(true);
    EXPECT_TRUE(form->MirrorIDEdit->Enabled());
    EXPECT_EQ(form->MirrorIDEdit->Text(), "2");
    Screenshot(form, "layer2-rspan.png");
    log.Mark();
    // "5" is above the range, and "00" and "-1" are refused as well. Each gives the same dialog,
    // and none is sent.
    for (const char* typed : {"5", "00", "-1"}) {
        dialogs.clear();
        form->MirrorIDEdit->SetText(typed);
        form->btnSet->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{"Please input a number between 1-4."}) << typed;
    }
    WaitForReads(form);
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// ---- traffic segmentation ----

TEST_F(PortFeatureStack, SegmentationShowsUnitAndPortAndSetWritesTheForwardPorts) {
    auto* form = OpenWindow<TTrafficSegmentationForm>();
    // The caption counts the four rows the walk found.
    EXPECT_EQ(form->StaticText1->Caption(), "4");
    EXPECT_FALSE(form->BT_Set->Enabled());
    const struct {
        const char* port;
        const char* unit;
        const char* portInUnit;
    } rows[] = {{"0", "0", "0"}, {"1", "1", "1"}, {"64", "1", "64"}, {"65", "2", "1"}};
    for (const auto& r : rows) {
        TListItem* row = RowOf(form->LV_TrafficForward, r.port);
        ASSERT_NE(row, nullptr) << r.port;
        row->SetSelected(true);
        EXPECT_EQ(form->Combo_Unit->Text(), r.unit) << r.port;
        EXPECT_EQ(form->Combo_Port->Text(), r.portInUnit) << r.port;
        EXPECT_TRUE(form->BT_Set->Enabled());
    }
    RowOf(form->LV_TrafficForward, "1")->SetSelected(true);
    // Row 1 forwards to indexes 1 and 2: 0x40 | 0x20 = 0x60 in octet 0. Ticking index 64 adds
    // octet 8's 0x80, which gives StackPorts("60", true).
    EXPECT_TRUE(Ticked(form->ForwardPorts, 1));
    EXPECT_TRUE(Ticked(form->ForwardPorts, 2));
    Tick(form->ForwardPorts, 64);
    Screenshot(form, "layer2-traffic-segmentation.png");
    log.Mark();
    form->BT_Set->Click();
    // Set clears the port entry at once, before its read ends.
    EXPECT_TRUE(form->Combo_Port->Text().empty()) << "entry cleared";
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kSegmentation + "2.1"});
    // Besides the SET and the four rows, the sixth request is the GETNEXT that runs past the last
    // row and ends the walk.
    EXPECT_EQ(log.KindsSince().size(), 6u) << "the set and one walk of four rows";
    EXPECT_EQ(AgentValue(kSegmentation + "2", "1"), StackPorts("60", true));

    ASSERT_NE(RowOf(form->LV_TrafficForward, "1"), nullptr);
    // List column 1 shows the forward list as read back after the write.
    EXPECT_EQ(RowTexts(RowOf(form->LV_TrafficForward, "1"))[1], StackPorts("60", true));
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

TEST_F(PortFeatureStack, SegmentationRefreshDuringTheReadAfterASetIsRefused) {
    auto* form = OpenWindow<TTrafficSegmentationForm>();
    RowOf(form->LV_TrafficForward, "64")->SetSelected(true);
    // Refresh and Set pressed while the binder's own read after the Set
    // brings its first row.
    bool pressed = false;
    bool busyThen = false;
    // The window's own OnChange is kept and called first, so selection handling still runs. It is
    // put back at the end of the test.
    TLVChangeEvent counted = form->LV_TrafficForward->OnChange;
    form->LV_TrafficForward->OnChange = [&](TObject* sender, TListItem* item, TItemChange change) {
        if (counted) counted(sender, item, change);
        // Acts once, on the first change after rows have started to arrive.
        if (pressed || form->LV_TrafficForward->Items()->Count() == 0) return;
        pressed = true;
        // Busy captured at this moment shows that the read after the Set was still running when
        // Get and Set were pressed.
        busyThen = form->SegmentationRequest->Busy;
        form->BT_Get->Click();
        form->BT_Set->Click();
    };
    log.Mark();
    form->BT_Set->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(busyThen);
    // Both presses are refused, and neither starts another walk, as the five GETNEXTs below show.
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Refresh not complete", "Refresh not complete"}));
    EXPECT_EQ(log.Since("GETNEXT").size(), 5u) << "one walk: four rows and its end";
    EXPECT_EQ(form->LV_TrafficForward->Items()->Count(), 4);
    EXPECT_EQ(form->StaticText1->Caption(), "4");
    form->LV_TrafficForward->OnChange = counted;
    CloseWindow(form);
}

// ---- traffic storm global settings ----

TEST_F(PortFeatureStack, StormSetWritesRecoverPortsTrapControlAndTimeInOneSet) {
    auto* form = OpenWindow<TPacketStormControlForm>();
    EXPECT_EQ(form->StormRequest->Mode, 0);
    EXPECT_EQ(form->StormRequest->Request.Timeout, 300);
    // The recover ports start at indexes 0 and 2, which is 0x80 | 0x20 = 0xA0 in octet 0. Index 64
    // adds octet 8's 0x80, which gives StackPorts("A0", true).
    EXPECT_TRUE(Ticked(form->RecoverPorts, 0));
    EXPECT_TRUE(Ticked(form->RecoverPorts, 2));
    EXPECT_EQ(form->rgPktStromTrapCtrl->ItemIndex(), 0);
    EXPECT_EQ(form->TimeEdit->Text(), "60");
    Tick(form->RecoverPorts, 64);
    // Radio index 3 is written as 4 on the agent: the index plus one.
    form->rgPktStromTrapCtrl->SetItemIndex(3);  // "both"
    form->TimeEdit->SetText("120");
    Screenshot(form, "layer2-traffic-storm.png");
    log.Mark();
    form->btnSet->Click();
    // One SET carries all three, columns 1, 2 and 4 at .0; column 3 is not written.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kStorm + "1.0 " + kStorm + "2.0 " + kStorm + "4.0"});
    EXPECT_EQ(AgentValue(kStorm + "1", "0"), StackPorts("A0", true));
    EXPECT_EQ(AgentValue(kStorm + "2", "0", SYN_INTEGER), "4");
    EXPECT_EQ(AgentValue(kStorm + "4", "0", SYN_INTEGER), "120");
    // Get reads the agent again, and the tick and trap index come back as written.
    form->btnGet->Click();
    EXPECT_TRUE(Ticked(form->RecoverPorts, 64));
    EXPECT_EQ(form->rgPktStromTrapCtrl->ItemIndex(), 3);
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// ---- port security delete ----

struct PortSecurityInput {
    const char* vlan;
    const char* unit;
    const char* port;
    const char* mac;
};

// Fills all four edits, replacing whatever the form read.
void TypeInto(TPrtSecDelCtrlForm* form, const PortSecurityInput& input) {
    form->edtVlan->SetText(input.vlan);
    form->UnitEdit->SetText(input.unit);
    form->PortEdit->SetText(input.port);
    form->edtMac->SetText(input.mac);
}

TEST_F(PortFeatureStack, PortSecurityDeleteChecksInOrderThenWritesThePortNumberAndStart) {
    auto* form = OpenWindow<TPrtSecDelCtrlForm>();
    // The agent holds delete port 66, which the form shows as unit 2 port 2, since 66 = 64 + 2.
    EXPECT_EQ(form->UnitEdit->Text(), "2") << "Delete Port 66";
    EXPECT_EQ(form->PortEdit->Text(), "2");
    // Unit 1 of this stack has 25 ports and unit 2 has 24. Unit 3, which the stack lacks, gives
    // -1.
    EXPECT_EQ(form->PortCountOfUnit(1), 25);
    EXPECT_EQ(form->PortCountOfUnit(2), 24);
    EXPECT_EQ(form->PortCountOfUnit(3), -1);
    Screenshot(form, "layer2-port-security-delete.png");
    // Each refused input fails at its first failing check: VLAN name, empty unit, empty port, unit
    // range, port range, then MAC. Unit 13 gives two messages, the unit limit and then the port. A
    // port must be within its unit's count, or within 50 on a unit the stack lacks. A MAC must be
    // exactly 12 hex digits.
    const struct {
        PortSecurityInput input;
        std::vector<std::string> messages;
    } refused[] = {
        {{"", "1", "1", "001122334455"}, {"You should input VLAN name."}},
        {{"v", "", "1", "001122334455"}, {"The Unit should not be empty."}},
        {{"v", "1", "", "001122334455"}, {"The Port should not be empty."}},
        {{"v", "13", "1", "001122334455"}, {"Unit should be less than 13.", "You should input valid port."}},
        {{"v", "0", "1", "001122334455"}, {"You should input valid port."}},
        {{"v", "x", "1", "001122334455"}, {"You should input valid port."}},
        {{"v", "1", "0", "001122334455"}, {"You should input valid port."}},
        {{"v", "1", "26", "001122334455"}, {"You should input valid port."}},
        {{"v", "3", "51", "001122334455"}, {"You should input valid port."}},
        {{"v", "1", "1", "00112233445"}, {"You should input valid MAC address."}},
        {{"v", "1", "1", "0011223344556"}, {"You should input valid MAC address."}},
        {{"v", "1", "1", "00-11-22-33-4"}, {"You should input valid MAC address."}},
    };
    log.Mark();
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.input.unit) + "/" + c.input.port + " " + c.input.mac);
        dialogs.clear();
        TypeInto(form, c.input);
        // The handler is called directly, with no sender.
        form->btnSetClick(nullptr);
        EXPECT_EQ(dialogs, c.messages);
        // Read again: the switch's values replace the typed ones.
        EXPECT_EQ(form->edtVlan->Text(), "default");
        EXPECT_EQ(form->UnitEdit->Text(), "2");
        EXPECT_EQ(form->PortEdit->Text(), "2");
        EXPECT_EQ(form->edtMac->Text(), "001122334401");
    }
    EXPECT_TRUE(log.Since("SET").empty());

    // The delete port is (unit − 1) × 64 + port: 3/50 gives 2 × 64 + 50 = 178, and 2/1 gives 64 +
    // 1 = 65.
    const struct {
        PortSecurityInput input;
        const char* deletePort;
        const char* unit;
        const char* port;
    } passed[] = {
        {{"v3", "3", "50", "00AABBCCDDEE"}, "178", "3", "50"},  // a unit the stack lacks allows 50
        {{"v2", "2", "1", "00aabbccddef"}, "65", "2", "1"},
    };
    for (const auto& c : passed) {
        SCOPED_TRACE(c.deletePort);
        dialogs.clear();
        log.Mark();
        TypeInto(form, c.input);
        form->btnSetClick(nullptr);
        EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
        // A single SET writes columns 1 to 4 at instance .0, with the computed port in column 2.
        EXPECT_EQ(log.Since("SET"),
                  std::vector<std::string>{kPortSecurityDelete + "1.0 " + kPortSecurityDelete + "2.0 " +
                                           kPortSecurityDelete + "3.0 " + kPortSecurityDelete + "4.0"});
        EXPECT_EQ(AgentValue(kPortSecurityDelete + "2", "0", SYN_INTEGER), c.deletePort);
        EXPECT_EQ(AgentValue(kPortSecurityDelete + "4", "0", SYN_INTEGER), "2") << "start";
        // The read after the write shows the unit and port worked back from that number, and the
        // typed VLAN.
        EXPECT_EQ(form->UnitEdit->Text(), c.unit);
        EXPECT_EQ(form->PortEdit->Text(), c.port);
        EXPECT_EQ(form->edtVlan->Text(), c.input.vlan);
    }
    // Puts back delete port 66, so the form opens at unit 2 port 2 again.
    SetAgentInteger(kPortSecurityDelete + "2", "0", 66);
    CloseWindow(form);
}

TEST_F(PortFeatureStandalone, PortSecurityDeleteAllowsTheModelsPortsOnUnitOneAndFiftyElsewhere) {
    auto* form = OpenWindow<TPrtSecDelCtrlForm>();
    // On the standalone agent the same delete port 2 is shown as unit 1 port 2.
    EXPECT_EQ(form->UnitEdit->Text(), "1");
    EXPECT_EQ(form->PortEdit->Text(), "2");
    const struct {
        const char* unit;
        const char* port;
        bool passes;
    } cases[] = {{"1", "27", true}, {"1", "28", false}, {"2", "50", true}, {"2", "51", false}, {"12", "50", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.unit) + "/" + c.port);
        dialogs.clear();
        log.Mark();
        TypeInto(form, {"v", c.unit, c.port, "001122334455"});
        form->btnSetClick(nullptr);
        // An input that passes sends one SET holding all four columns, and one that fails sends
        // none. A dialog appears exactly when the input is refused.
        EXPECT_EQ(log.Since("SET").size(), c.passes ? 1u : 0u);
        EXPECT_EQ(dialogs.empty(), c.passes);
    }
    CloseWindow(form);
}

// ---- NLB multicast FDB ----

const std::string kNlbEntry = "10.3.191.10.0.0.1";
// The instance is the VLAN ID followed by the six MAC octets in decimal. VLAN 10 with 03BF0A000001
// gives 10.3.191.10.0.0.1, and VLAN 20 with 03BF0A000002 gives this one.
const std::string kNlbNew = "20.3.191.10.0.0.2";

TEST_F(PortFeatureStack, NlbAddWritesTheStatusAloneAndSetTheNinetySixOctetPortList) {
    auto* form = OpenWindow<TNLBUnicastFDBForm>();
    // The agent starts with one entry; with nothing selected, Set and Delete are off.
    EXPECT_EQ(form->ST_Count->Caption(), "1");
    EXPECT_FALSE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->DeleteBtn->Enabled());

    // With both edits empty, Add asks for VLAN and MAC. With no row selected, Delete asks for an
    // entry.
    form->AddBtn->Click();
    form->DeleteBtn->Click();
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Please Input VLAN ID and MAC Address!",
                                                 "Please select which entry you want to delete."}));
    dialogs.clear();

    log.Mark();
    form->ED_UnicastVID->SetText("20");
    form->UnicastAddress->SetText("03BF0A000002");
    // The tick at index 3 is not written by Add. Only status column 4 goes out, and the new entry
    // gets an empty list from the switch.
    Tick(form->EgressPorts, 3);
    form->AddBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kNlb + "4." + kNlbNew});
    EXPECT_EQ(AgentValue(kNlb + "3", kNlbNew), Octets("", 96)) << "the ports the switch gives a new entry";
    EXPECT_EQ(form->ST_Count->Caption(), "2");

    TListItem* row = RowOf(form->LV_dot1qStaticUnicastEntry, "10");
    ASSERT_NE(row, nullptr);
    // Selecting the entry fills VLAN and MAC from its instance, locks the MAC edit and swaps Add
    // for Set.
    row->SetSelected(true);
    EXPECT_EQ(form->ED_UnicastVID->Text(), "10");
    EXPECT_EQ(form->UnicastAddress->Text(), "03BF0A000001");
    EXPECT_FALSE(form->UnicastAddress->Enabled());
    EXPECT_TRUE(form->SetBtn->Enabled());
    EXPECT_FALSE(form->AddBtn->Enabled());
    EXPECT_TRUE(Ticked(form->EgressPorts, 0));
    // Index 0 is already ticked. Adding index 64 sets 0x80 in octets 0 and 8, which gives
    // StackPorts("80", true).
    Tick(form->EgressPorts, 64);
    Screenshot(form, "layer2-nlb-multicast-fdb.png");
    log.Mark();
    form->SetBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Set writes the port list and status together in one request, status as 1.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kNlb + "3." + kNlbEntry + " " + kNlb + "4." + kNlbEntry});
    EXPECT_EQ(AgentValue(kNlb + "3", kNlbEntry), StackPorts("80", true));
    EXPECT_EQ(AgentValue(kNlb + "4", kNlbEntry, SYN_INTEGER), "1");
    EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
    CloseWindow(form);
}

TEST_F(PortFeatureStack, NlbDeleteReadsOnceAndAnAddressNotOfTwelveDigitsSendsNothing) {
    auto* form = OpenWindow<TNLBUnicastFDBForm>();
    const struct {
        const char* mac;
        bool add;
    } refused[] = {{"03BF0A00000", true}, {"03BF0A0000011", true}, {"03BF0A00000", false}, {"03BF0A0000011", false}};
    log.Mark();
    for (const auto& c : refused) {
        SCOPED_TRACE(std::string(c.mac) + (c.add ? " Add" : " Delete"));
        form->ED_UnicastVID->SetText("10");
        form->UnicastAddress->SetText(c.mac);
        (c.add ? form->AddBtn : form->DeleteBtn)->Click();
        // The refusal goes to the status texts, not a dialog; the dialog list stays empty.
        EXPECT_EQ(StatusTexts(form), std::vector<std::string>{"Invalid MAC address"});
    }
    WaitForReads(form);
    EXPECT_TRUE(log.Since("SET").empty());
    EXPECT_TRUE(dialogs.empty());

    // An entry of this test's own to delete.
    const int before = form->LV_dot1qStaticUnicastEntry->Items()->Count();
    form->ED_UnicastVID->SetText("30");
    form->UnicastAddress->SetText("03BF0A000003");
    form->AddBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    TListItem* row = RowOf(form->LV_dot1qStaticUnicastEntry, "30");
    ASSERT_NE(row, nullptr);
    row->SetSelected(true);
    log.Mark();
    // Delete clears the VLAN ID edit and swaps back to Add at once, before its read ends.
    form->DeleteBtn->Click();
    EXPECT_TRUE(form->ED_UnicastVID->Text().empty());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    EXPECT_TRUE(form->AddBtn->Enabled());
    ASSERT_TRUE(WaitForReads(form));
    // The edits stay disabled until a click on the list selects nothing.
    EXPECT_FALSE(form->ED_UnicastVID->Enabled());
    EXPECT_FALSE(form->UnicastAddress->Enabled());
    // A click on the list with nothing selected enables the edits again.
    form->LV_dot1qStaticUnicastEntry->OnClick(form->LV_dot1qStaticUnicastEntry);
    EXPECT_TRUE(form->ED_UnicastVID->Enabled());
    EXPECT_TRUE(form->UnicastAddress->Enabled());
    // Delete writes status column 4 alone at the entry's instance, VLAN 30 with the MAC's octets.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kNlb + "4.30.3.191.10.0.0.3"});
    const auto walks = log.Since("GETNEXT");
    // Exactly one walk of columns 3 and 4 follows the Delete.
    EXPECT_EQ(std::count(walks.begin(), walks.end(), kNlb + "3 " + kNlb + "4"), 1) << "one walk";
    EXPECT_EQ(form->LV_dot1qStaticUnicastEntry->Items()->Count(), before);
    EXPECT_EQ(RowOf(form->LV_dot1qStaticUnicastEntry, "30"), nullptr);
    CloseWindow(form);
}

// A row let go leaves no key behind: Set and Delete name no entry.
TEST_F(PortFeatureStack, NlbWritesNoEntryAfterTheRowIsLetGo) {
    using Form = TNLBUnicastFDBForm;
    auto* form = OpenWindow<Form>();
    // Selects row 10 and then releases it. The VLAN ID edit must then be empty and enabled again,
    // and Set must be off.
    auto rowLetGo = [](Form* f) {
        vlantest::SelectThenLetGo(f->LV_dot1qStaticUnicastEntry, "10");
        EXPECT_TRUE(f->ED_UnicastVID->Text().empty());
        EXPECT_TRUE(f->ED_UnicastVID->Enabled());
        EXPECT_FALSE(f->SetBtn->Enabled());
    };
    // Each case gives a label, a preparation, the button pressed and the message expected, null
    // where there is none.
    vlantest::ExpectNothingSent<Form>(form,
                                      {{"row let go", rowLetGo, &Form::SetBtn, nullptr},
                                       {"row let go", rowLetGo, &Form::DeleteBtn,
                                        "Please select which entry you want to delete."}},
                                      log, dialogs);
    // Row 10 is still in the list, so nothing was deleted.
    EXPECT_NE(RowOf(form->LV_dot1qStaticUnicastEntry, "10"), nullptr);
    CloseWindow(form);
}

// With no row selected the VLAN ID edit names no session: Delete sends nothing.
TEST_F(PortFeatureStack, RspanDeleteWithoutARowSendsNothing) {
    using Form = TRSPANForm;
    auto* form = OpenWindow<Form>();
    ASSERT_GT(form->ListView1->Items()->Count(), 0);
    const std::string first = form->ListView1->Items()->Item(0)->Caption();
    // The first row's caption is captured by value, for the lambda that ExpectNothingSent calls
    // later.
    auto rowLetGo = [first](Form* f) { vlantest::SelectThenLetGo(f->ListView1, first); };
    // Delete is pressed right after opening and again after the first row is selected and
    // released.
    vlantest::ExpectNothingSent<Form>(form,
                                      {{"opened", [](Form*) {}, &Form::btnDelete, nullptr},
                                       {"row let go", rowLetGo, &Form::btnDelete, nullptr}},
                                      log, dialogs);
    EXPECT_NE(RowOf(form->ListView1, first), nullptr);
    CloseWindow(form);
}

}  // namespace
