// The LLDP windows against the simulated switch: the generic tables of the
// LLDP menu, the TLV and capability names, the port configuration windows
// and their dialogs, the system data windows and the dot1 TX windows.
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "shell/ConfigForm.h"
#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "shell/ListViewPanel.h"
#include "shell/SNMPListViewPanel.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPSession.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/layer2/LLDPConfigProtocolForm.h"
#include "windows/layer2/LLDPConfigProtocolVLANForm.h"
#include "windows/layer2/LLDPConfigVLANNameForm.h"
#include "windows/layer2/LLDPDot3PortConfigForm.h"
#include "windows/layer2/LLDPLocSysDataForm.h"
#include "windows/layer2/LLDPPortConfigForm.h"
#include "windows/layer2/LLDPRemoteForm.h"
#include "windows/layer2/Layer2Commands.h"
#include "windows/layer2/LldpNamesText.h"
#include "windows/layer2/LldpTlvDialog.h"

namespace {

using namespace windowtest;
using vlantest::AgentValue;
using vlantest::CloseWindow;
using vlantest::OpenWindow;
using vlantest::RequestLog;

const std::string kLldp = "1.0.8802.1.1.2.1.";

// Looks up the layer 2 menu entry whose handler has this name, so each test runs the same command
// the menu would.
const MenuCommand& Command(const std::string& handler) { return CommandOf(Layer2Commands(), handler); }

// Cells of a list view row: caption, then sub-items.
std::vector<std::string> Cells(TListItem* item)
{
    // The caption comes first and the sub-items follow in order, so index 0 is the row's first
    // column and back() is its last column.
    std::vector<std::string> cells{item->Caption()};
    for (int s = 0; s < item->SubItems()->Count(); ++s) cells.push_back(item->SubItems()->Strings(s));
    return cells;
}

// Selects the entry by its visible text, so a test names the choice as a user would see it rather
// than by position.
void Choose(TComboBox* combo, const std::string& text) { combo->SetItemIndex(combo->Items()->IndexOf(text)); }

// Selects row `index` as a click on it does.
template <class Form>
void ClickRow(Form* form, int index)
{
    // The row is selected first and the form's click handler is then called directly, so the form
    // fills its detail fields and enables its buttons as it would after a real click.
    form->ListView1->SetSelected(form->ListView1->Items()->Item(index));
    form->ListView1Click(nullptr);
}

// Fixture for the LLDP windows, with the request log and collected dialogs that its base class
// provides.
class LldpWindows : public vlantest::LoggedWindowTest {
protected:
    void TearDown() override
    {
        // Clears any modal hook left by OnNextModalForm, so an unused answer cannot close a dialog
        // in a later test.
        SetModalFormHook(nullptr);
        LoggedWindowTest::TearDown();
    }
};

// Every reply a little late, so that a walk can be caught half way.
class LldpWindowsSlow : public LldpWindows {
protected:
    // Starts the "stack2" switch with a request log and the "--delay" option, so a second click
    // can arrive while the agent is still answering the first request.
    static void SetUpTestSuite() { StartWithLog("stack2", {"--delay", "300"}); }
};

// ---- names texts ----

struct NamesCase {
    // Table that maps the bits of an octet string to names.
    const LldpNameTable* names;
    // Octet string given as hex digits, as the agent returns it.
    const char* hex;
    // Expected text, which always starts with a blank, even when no bit is named.
    const char* text;
};

// Traced example: "F0" sets the four high bits, 0x80, 0x40, 0x20 and 0x10, and each of them has a
// basic TLV name, while "0F" sets only unnamed low bits and yields just the leading blank. The
// remote table numbers its bits from the low end, so "14" is 0x04 and 0x10, bridge and router,
// whereas the local table reads "28" as bridge and router.
TEST(LldpNames, OctetsToNamesOverEveryTable)
{
    const NamesCase cases[] = {
        {&BasicTlvNames, "F0", " Port Description,System Name,System Description,System Capabilities"},
        {&BasicTlvNames, "40", " System Name"},
        {&BasicTlvNames, "00", " "},
        {&BasicTlvNames, "0F", " "},
        {&Dot3TlvNames, "B0", " macPhyConfigStatus,linkAggregation,maxFrameSize"},
        {&Dot3TlvNames, "40", " powerViaMDI"},
        {&LocalCapabilityNames, "28", " bridge,router"},
        {&LocalCapabilityNames, "C0", " other,repeater"},
        {&LocalCapabilityNames, "00", " "},
        {&LocalCapabilityNames, "", " "},
        // A neighbour's field: bit 0x01 is "other"; the last octet decides.
        {&RemoteCapabilityNames, "0014", " bridge,router"},
        {&RemoteCapabilityNames, "14", " bridge,router"},
        {&RemoteCapabilityNames, "28", " wlanAccessPoint,telephone"},
        {&RemoteCapabilityNames, "03", " other,repeater"},
        {&RemoteCapabilityNames, "", " "},
    };
    for (const NamesCase& c : cases) {
        SCOPED_TRACE(c.hex);
        // SCOPED_TRACE labels any failure with the hex input, because all the cases share this
        // single assertion.
        EXPECT_EQ(NamesTextOfHex(c.hex, *c.names), c.text);
    }
}

// A names text and the hex digits expected back from it.
struct HexCase {
    const LldpNameTable* names;
    const char* text;
    const char* hex;
};

// The reverse direction gives hex without a leading zero, so no names at all gives "0", not "00".
// Names are found anywhere in the text and only with exact case, so "anything System Name else"
// still sets 0x40.
TEST(LldpNames, NamesBackToTheOctet)
{
    const HexCase cases[] = {
        {&BasicTlvNames, " System Capabilities", "10"},
        {&BasicTlvNames, " ", "0"},
        {&BasicTlvNames, " Port Description,System Name,System Description,System Capabilities", "F0"},
        // Case-sensitive: a name in lower case sets no bit.
        {&BasicTlvNames, " system name", "0"},
        {&BasicTlvNames, "anything System Name else", "40"},
        {&Dot3TlvNames, " macPhyConfigStatus,linkAggregation,maxFrameSize", "B0"},
        {&Dot3TlvNames, " powerViaMDI", "40"},
    };
    for (const HexCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HexOfNames(c.text, *c.names), c.hex);
    }
}

// ---- the generic commands ----

// A command's window: caption, table or editor, item type and keys, and the
// key cells of its first row as the agent's instance gives them.
struct GenericCase {
    // Handler name of the menu command that opens the window.
    const char* handler;
    // Start of the window caption; the agent address is appended to it.
    const char* title;
    // True when the editor panel is a list view table, false when it is a plain editor.
    bool table;
    std::uint8_t itemType;
    // Number of index columns that the request's variable list declares.
    int keys;
    // Leading cells of the first row, where a table is expected to have at least one row.
    std::vector<std::string> firstKeys;
};

TEST_F(LldpWindows, GenericCommandsOpenTheirTablesWithTheAgentsKeys)
{
    const std::vector<GenericCase> cases = {
        {"Configuration3Click", "LLDP basic Configuration: ", false, SVT_SV, 0, {}},
        {"ConfigAddress2Click", "LLDP Management Address Table: ", true, MVT_UMV, 2, {"1", "0A5A5A5A"}},
        {"Statistics3Click", "LLDP Static Information : ", true, SVT_SV, 0, {}},
        {"TxPortTable2Click", "LLDP TX port Table : ", true, MVT_FMV, 1, {"1"}},
        {"RxPortTable2Click", "LLDP RX port Table : ", true, MVT_FMV, 1, {"1"}},
        {"LocalPortTable2Click", "LLDP Local System Data Port Table: ", true, MVT_FMV, 1, {"1"}},
        {"ManagermentAddressTable1Click", "LLDP Local System Data Management Address Table: ", true, MVT_FMV, 2,
         {"other", "8100"}},
        {"MangermentAddressTable1Click", "LLDP Remote System Data Managerment Address Table: ", true, MVT_FMV, 5,
         {"0:00:01.00", "1", "1", "other", "8100"}},
        {"UnknownTLVTable1Click", "LLDP Remote System Data Unknown TLV Table: ", true, MVT_FMV, 4,
         {"0:00:01.00", "1", "1", "1"}},
        {"OrgDefineInfoTable1Click", "Remote Organization Information Table: ", true, MVT_FMV, 6,
         {"0:00:01.00", "1", "1", "00120F", "1", "1"}},
        {"PortVlan1Click", "LLDP Dot1 Configuration Port VLAN Table: ", true, MVT_UMV, 1, {"1"}},
        {"LocalDataIndex1Click", "LLDP Dot1 Local Data Table: ", true, MVT_FMV, 1, {"1"}},
        {"VlanName2Click", "LLDP Dot1 Local Data VLAN Name Table: ", true, MVT_FMV, 2, {"1", "1"}},
        {"ProtocolVlan2Click", "LLDP Dot1 Local Data Protocol VLAN Table: ", true, MVT_FMV, 2, {"1", "1"}},
        {"Protocol2Click", "LLDP Dot1 Local Data Protocol Table: ", true, MVT_FMV, 2, {"1", "1"}},
        {"RemoteDataIndex1Click", "LLDP Dot1 Remote Data Table : ", true, MVT_FMV, 3, {"0:00:01.00", "1", "1"}},
        {"VlanName3Click", "LLDP Dot1 Remote Data VLAN Name Table: ", true, MVT_FMV, 4,
         {"0:00:01.00", "1", "1", "1"}},
        {"ProtocolVlan3Click", "LLDP Dot1 Remote Data Protocol VLAN Table: ", true, MVT_FMV, 4,
         {"0:00:01.00", "1", "1", "1"}},
        {"Protocol3Click", "LLDP Dot1 Remote Data Protocol Table: ", true, MVT_FMV, 4,
         {"0:00:01.00", "1", "1", "1"}},
        {"PortTable3Click", "LLDP Dot3 Local Data Port Table: ", true, MVT_FMV, 1, {"1"}},
        {"PowerTable2Click", "Local Power Table: ", true, MVT_FMV, 1, {"1"}},
        {"LInkAggregationTable1Click", "LLDP Dot3 Local Data Link Aggregation Table: ", true, MVT_FMV, 1, {"1"}},
        {"MaxSizeTabel1Click", "LLDP Dot3 Local Data Max Frame Size Table: ", true, MVT_FMV, 1, {"1"}},
        {"PortTable4Click", "LLDP Dot3 Remote Data Port Table: ", true, MVT_FMV, 3, {"0:00:01.00", "1", "1"}},
        {"PowerTable3Click", "LLDP Dot3 Remote Data Power Table: ", true, MVT_FMV, 3, {"0:00:01.00", "1", "1"}},
        {"LinkAggregationTable2Click", "LLDP Dot3 Remote Data Link Aggregation Table: ", true, MVT_FMV, 3,
         {"0:00:01.00", "1", "1"}},
        {"MaxFrameSizeTable1Click", "LLDP Dot3 Remote Data Max Frame Size Table: ", true, MVT_FMV, 3,
         {"0:00:01.00", "1", "1"}},
    };
    // Pins the number of cases, so a case dropped by mistake makes the test fail.
    EXPECT_EQ(cases.size(), 27u);
    for (const GenericCase& c : cases) {
        SCOPED_TRACE(c.handler);
        const MenuCommand& command = Command(c.handler);
        EXPECT_EQ(command.kind, CommandKind::Generic);
        std::string status;
        // The command is run with no parent; the lambda then checks the window it opened.
        OpenAndAct([&] { RunCommand(command, nullptr); }, c.title, [&](TForm* form) {
            // The caption is the title followed by the agent address, here 127.0.0.1.
            EXPECT_EQ(form->Caption(), std::string(c.title) + "127.0.0.1");
            TSNMPEditorPanel* panel = EditorPanelOf(form);
            ASSERT_NE(panel, nullptr);
            auto* table = dynamic_cast<TSNMPListViewPanel*>(panel);
            EXPECT_EQ(table != nullptr, c.table);
            // Item type and key count are read from the request the panel's binder sends, not from
            // what the panel displays.
            const QvSNMPVarList& list = panel->Binder->Request.VarList;
            EXPECT_EQ(list.itemType, c.itemType);
            EXPECT_EQ(list.keyCount, c.keys);
            const std::vector<std::string> texts = StatusTexts(form);
            // The first status panel is copied out and checked after OpenAndAct returns, because
            // editor windows leave the lambda early at the next step.
            status = texts.empty() ? "" : texts.front();
            if (!table) return;
            // None of these tables offers Add or Delete, whatever their item type.
            EXPECT_FALSE(panel->BtnPanel->btnAdd->Visible());
            EXPECT_FALSE(panel->BtnPanel->btnDelete->Visible());
            // Edit shows where the table has a writable object.
            const std::string handler = c.handler;
            // Of all the tables, only the management address table and the port VLAN table show
            // Edit.
            EXPECT_EQ(panel->BtnPanel->btnEdit->Visible(), handler == "ConfigAddress2Click" || handler == "PortVlan1Click");
            TListView* rows = table->ListViewPanel->ListView;
            ASSERT_GE(rows->Items()->Count(), 1);
            // The statistics scalars are the table's one row.
            if (c.itemType == SVT_SV) {
                EXPECT_EQ(rows->Items()->Count(), 1);
            }
            const std::vector<std::string> first = Cells(rows->Items()->Item(0));
            // Only the key cells are compared: the first firstKeys.size() cells must match. The
            // size is converted to long for the iterator arithmetic.
            ASSERT_GE(first.size(), c.firstKeys.size());
            EXPECT_EQ(std::vector<std::string>(first.begin(), first.begin() + long(c.firstKeys.size())),
                      c.firstKeys);
        });
        // "Ok!" in the status line shows that the window's read succeeded.
        EXPECT_NE(status.find("Ok!"), std::string::npos) << status;
    }
    // Any dialog shown during the run counts as a failure, and the first message is reported.
    if (!dialogs.empty()) ADD_FAILURE() << dialogs.front();
}


// Rows are the basic configuration fields in order. Row 0 takes 5 to 32768 and refuses 4 and
// 32769. Row 1 takes 10 and refuses 11. Row 2 refuses 11, row 3 refuses 8193 and row 4 refuses
// 3601.
TEST_F(LldpWindows, BasicConfigurationRefusesValuesOutsideItsFormats)
{
    struct FormatCase {
        int row;
        const char* text;
        bool refused;
    };
    const FormatCase cases[] = {
        {0, "4", true}, {0, "32769", true}, {0, "32768", false}, {0, "5", false},
        {1, "11", true}, {1, "10", false}, {2, "11", true}, {3, "8193", true}, {4, "3601", true},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " \"" + c.text + "\"");
        // Dialogs are cleared for each case, so every check sees only its own refusal.
        dialogs.clear();
        std::string after;
        OpenAndAct([] { RunCommand(Command("Configuration3Click"), nullptr); }, "Configuration3Click",
                   [&](TForm* form) {
                       // The field's text is set and then its exit handler is called, just as
                       // leaving the field would run its format check.
                       TWinControl* edit = EditorPanelOf(form)->EditsPanel->Rows[std::size_t(c.row)].ValueCtrl;
                       edit->SetText(c.text);
                       ASSERT_TRUE(edit->OnExit);
                       edit->OnExit(edit);
                       after = edit->Text();
                       // Only an accepted row 0 value is captured, so the screenshot shows a valid
                       // form.
                       if (c.row == 0 && !c.refused) Screenshot(form, "layer2-lldp-basic-configuration.png");
                   });
        // A refusal both shows a dialog and replaces the typed text; an accepted value leaves both
        // unchanged.
        EXPECT_EQ(!dialogs.empty(), c.refused);
        EXPECT_EQ(after == c.text, !c.refused);
    }
}

TEST_F(LldpWindows, ManagementAddressEditWritesThePortsAsHex)
{
    // Column of the configuration management address table that the edit writes.
    const std::string column = kLldp + "1.7.1.1";
    // Instance from the row keys "1" and "0A5A5A5A": the subtype, the length 4, and then the four
    // octets 0x0A, 0x5A, 0x5A and 0x5A, which are 10, 90, 90 and 90.
    const std::string instance = "1.4.10.90.90.90";
    TSNMPListViewPanel* table = nullptr;
    std::string shown;
    log.Mark();
    OpenAndAct([] { RunCommand(Command("ConfigAddress2Click"), nullptr); }, "ConfigAddress2Click",
               [&](TForm* form) {
                   table = TablePanelOf(form);
                   TListView* list = table->ListViewPanel->ListView;
                   ASSERT_EQ(list->Items()->Count(), 1);
                   list->SetSelected(list->Items()->Item(0));
                   // Edit opens the row's modal dialog, which the second lambda answers before
                   // this lambda continues. The reread then runs, so the value in `shown` is taken
                   // after the write.
                   table->EditClick(nullptr);
                   ASSERT_TRUE(WaitForReads(form));
                   shown = Cells(list->Items()->Item(0)).back();
               },
               [&](TForm* dialog) {
                   // Row 2 of the edit panel holds the ports value, which is written as plain hex
                   // digits.
                   table->EditsPanel->Rows[2].ValueCtrl->SetText("0F00000000000000");
                   table->ApplySet(nullptr);
                   // The dialog is cancelled only if applying did not already close it, so the
                   // modal call returns either way.
                   if (dialog->ModalResult() == mrNone) dialog->SetModalResult(mrCancel);
               });
    // Exactly one SET is sent, for this column and instance only.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{column + "." + instance});
    EXPECT_EQ(AgentValue(column, instance), "0F00000000000000");
    EXPECT_EQ(shown, "0F00000000000000");
    if (!dialogs.empty()) ADD_FAILURE() << dialogs.front();
}

// ---- port configuration windows ----

TEST_F(LldpWindows, PortConfigurationShowsTlvNamesAndEditWritesTheTickedOnes)
{
    // The list has one row per port, and each row's last cell is its TLV bits shown as names.
    auto* form = OpenWindow<TLLDPPortConfigForm>();
    TListView* list = form->ListView1;
    ASSERT_EQ(list->Items()->Count(), 4);
    const char* const tlvs[] = {" Port Description,System Name,System Description,System Capabilities",
                                " System Name", " ", " "};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(Cells(list->Items()->Item(i)).back(), tlvs[i]);
    // The count field shows the number of rows.
    EXPECT_EQ(form->StaticText1->Caption(), "4");
    // Edit stays disabled until a row is selected.
    EXPECT_FALSE(form->EditButton->Enabled());

    ClickRow(form, 2);  // port 3, no TLVs
    EXPECT_TRUE(form->EditButton->Enabled());
    EXPECT_EQ(form->PortText->Caption(), "3");
    std::vector<bool> ticked;
    // The hook answers the TLV dialog that the field's click opens: it records the boxes, ticks
    // box 3 (System Capabilities, 0x10) and presses Set.
    OnNextModalForm(
        [&](TForm* shown) {
            auto* dialog = dynamic_cast<TLldpTlvDialog*>(shown);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->Caption(), "Port Configuration Table Setting: 127.0.0.1");
            for (TCheckBox* box : dialog->Boxes) ticked.push_back(box->Checked());
            dialog->Boxes[3]->SetChecked(true);
            Screenshot(dialog, "layer2-lldp-tlv-dialog.png");
            dialog->SetButton->Click();
        },
        false);
    form->TLVsEditClick(nullptr);
    // Port 3 has no TLV bits, so the dialog opens with all four boxes unticked.
    EXPECT_EQ(ticked, std::vector<bool>(4, false));
    EXPECT_EQ(form->TLVsEdit->Text(), " System Capabilities");

    // txOnly and true are chosen to check both combo boxes in the written row.
    Choose(form->AdminStateComboBox, "txOnly");
    Choose(form->NotificationComboBox, "true");
    log.Mark();
    form->EditButtonClick(nullptr);
    ASSERT_TRUE(WaitForReads(form));
    const std::string entry = kLldp + "1.6.1.";
    // A single SET carries all three columns for instance 3, written as one log line.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{entry + "2.3 " + entry + "3.3 " + entry + "4.3"});
    const std::vector<std::string> kinds = log.KindsSince();
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), "SET");
    EXPECT_EQ(kinds.back(), "GETNEXT");
    // The ticked box is written back as the octet "10".
    EXPECT_EQ(AgentValue(entry + "4", "3"), "10");
    // The agent stores txOnly as the integer 1.
    EXPECT_EQ(AgentValue(entry + "2", "3", SYN_INTEGER), "1");
    // The agent stores true as the integer 1.
    EXPECT_EQ(AgentValue(entry + "3", "3", SYN_INTEGER), "1");
    ASSERT_EQ(list->Items()->Count(), 4);
    // The row shows the written values after the GETNEXT reread, so the display comes from the
    // agent.
    EXPECT_EQ(Cells(list->Items()->Item(2)),
              (std::vector<std::string>{"3", "txOnly", "true", " System Capabilities"}));
    ClickRow(form, 0);
    Screenshot(form, "layer2-lldp-port-configuration.png");
    if (!dialogs.empty()) ADD_FAILURE() << dialogs.front();
    CloseWindow(form);
}

// The dialog's buttons untick its boxes; its title bar does not, so a tick
// survives to the next opening and is written back.
TEST_F(LldpWindows, TlvDialogClosedByItsTitleBarKeepsItsTicks)
{
    auto* form = OpenWindow<TLLDPPortConfigForm>();
    // Sets the hook for the next modal form and then clicks the TLV field, so act runs on the
    // dialog that click opens.
    const auto openDialog = [&](const std::function<void(TLldpTlvDialog*)>& act) {
        OnNextModalForm(
            [&](TForm* shown) {
                auto* dialog = dynamic_cast<TLldpTlvDialog*>(shown);
                ASSERT_NE(dialog, nullptr);
                act(dialog);
            },
            false);
        form->TLVsEditClick(nullptr);
    };
    // With no row selected the field's click enables Edit, and Edit does nothing.
    log.Mark();
    // Closing from the title bar bypasses the buttons, so box 1 keeps its tick into the next
    // opening.
    openDialog([](TLldpTlvDialog* dialog) {
        dialog->Boxes[1]->SetChecked(true);
        dialog->Close();
    });
    EXPECT_TRUE(form->EditButton->Enabled());
    form->EditButtonClick(nullptr);
    // With no row selected, Edit has no port to write, so no SET is sent.
    EXPECT_TRUE(log.Since("SET").empty());

    // Port 4 holds only 0F, whose bits have no names, so the field shows a single blank.
    ClickRow(form, 3);  // port 4: only the unnamed low bits, 0F
    EXPECT_EQ(form->TLVsEdit->Text(), " ");
    bool kept = false;
    openDialog([&](TLldpTlvDialog* dialog) {
        kept = dialog->Boxes[1]->Checked();
        dialog->SetButton->Click();
    });
    EXPECT_TRUE(kept);
    EXPECT_EQ(form->TLVsEdit->Text(), " System Name");
    bool untickedByButton = false;
    // Opening and closing with Close unticks the boxes, so the next opening starts clean and takes
    // its ticks only from the field.
    openDialog([&](TLldpTlvDialog* dialog) { dialog->CloseButton->Click(); });
    openDialog([&](TLldpTlvDialog* dialog) {
        // Ticked again from the field; the others were unticked by Close.
        untickedByButton = dialog->Boxes[1]->Checked() && !dialog->Boxes[0]->Checked();
        dialog->CloseButton->Click();
    });
    EXPECT_TRUE(untickedByButton);
    form->EditButtonClick(nullptr);
    ASSERT_TRUE(WaitForReads(form));
    // The low four bits are not written back.
    EXPECT_EQ(AgentValue(kLldp + "1.6.1.4", "4"), "40");
    if (!dialogs.empty()) ADD_FAILURE() << dialogs.front();
    CloseWindow(form);
}

TEST_F(LldpWindows, Dot3PortKeepsItsHiddenPowerViaMdiThroughTheDialog)
{
    auto* form = OpenWindow<TLLDPDot3PortConfigForm>();
    TListView* list = form->ListView1;
    // Each of the two dot3 ports shows its TLV bits as dot3 names.
    ASSERT_EQ(list->Items()->Count(), 2);
    EXPECT_EQ(Cells(list->Items()->Item(0)).back(), " macPhyConfigStatus,linkAggregation,maxFrameSize");
    EXPECT_EQ(Cells(list->Items()->Item(1)).back(), " powerViaMDI");

    ClickRow(form, 1);
    bool hiddenTicked = false, hiddenShown = true;
    OnNextModalForm(
        [&](TForm* shown) {
            auto* dialog = dynamic_cast<TLldpTlvDialog*>(shown);
            ASSERT_NE(dialog, nullptr);
            // Box 1 stands for powerViaMDI; it is hidden but still takes its tick from the row.
            hiddenTicked = dialog->Boxes[1]->Checked();
            hiddenShown = dialog->Boxes[1]->Visible();
            dialog->SetButton->Click();
        },
        false);
    form->TLVsEditClick(nullptr);
    EXPECT_TRUE(hiddenTicked);
    EXPECT_FALSE(hiddenShown);
    // Pressing Set keeps the hidden tick, so the field text still names powerViaMDI.
    EXPECT_EQ(form->TLVsEdit->Text(), " powerViaMDI");
    log.Mark();
    form->EditButtonClick(nullptr);
    ASSERT_TRUE(WaitForReads(form));
    // One SET goes to the dot3 TLV column for port 2 and writes the hidden bit back as 0x40.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kLldp + "5.4623.1.1.1.1.1.2"});
    EXPECT_EQ(AgentValue(kLldp + "5.4623.1.1.1.1.1", "2"), "40");
    ClickRow(form, 0);
    Screenshot(form, "layer2-lldp-dot3-port-configuration.png");
    if (!dialogs.empty()) ADD_FAILURE() << dialogs.front();
    CloseWindow(form);
}

// ---- system data windows ----

TEST_F(LldpWindows, SystemDataWindowsShowCapabilityNames)
{
    // The window is opened without waiting, so its state before the first reply can be checked.
    auto* local = OpenWindow<TLLDPLocSysDataForm>(false);
    // Before the first reply both edits hold one blank.
    EXPECT_EQ(local->CapSupportEdit->Text(), " ");
    EXPECT_EQ(local->capEnableEdit->Text(), " ");
    ASSERT_TRUE(WaitForReads(local));
    EXPECT_EQ(local->sysNameText->Caption(), "systemname1");
    // The supported and enabled capability octets are shown as names using the local bit order.
    EXPECT_EQ(local->CapSupportEdit->Text(), " bridge,router");
    EXPECT_EQ(local->capEnableEdit->Text(), " wlanAccessPoint,telephone");
    // The supported capabilities field is read-only.
    EXPECT_FALSE(local->CapSupportEdit->Enabled());
    Screenshot(local, "layer2-lldp-local-system-data.png");
    CloseWindow(local);

    auto* remote = OpenWindow<TLLDPRemoteForm>();
    TListView* list = remote->ListView1;
    ASSERT_EQ(list->Items()->Count(), 2);
    const std::vector<std::string> first = Cells(list->Items()->Item(0));
    const std::vector<std::string> second = Cells(list->Items()->Item(1));
    // A remote row has 12 cells. Cells 10 and 11 hold the neighbour's supported and enabled
    // capabilities, named with the remote bit order.
    ASSERT_EQ(first.size(), 12u);
    EXPECT_EQ(first[10], " bridge,router");
    EXPECT_EQ(first[11], " bridge,router");
    EXPECT_EQ(second[10], " wlanAccessPoint,telephone");
    // The count field shows the number of rows.
    EXPECT_EQ(remote->StaticText1->Caption(), "2");
    list->SetSelected(list->Items()->Item(0));
    Screenshot(remote, "layer2-lldp-remote-table.png");
    if (!dialogs.empty()) ADD_FAILURE() << dialogs.front();
    CloseWindow(remote);
}

// ---- dot1 TX windows ----

struct TxCase {
    // Label for SCOPED_TRACE and for the screenshot file name.
    const char* name;
    // Opens the window and returns it as the common dot1 TX form type.
    std::function<TLldpDot1TxForm*()> open;
    // The TX column, relative to kLldp.
    const char* column;
};

const std::vector<TxCase>& TxCases()
{
    // Built once and kept for reuse; each entry opens a new window when it is called.
    static const std::vector<TxCase> cases = {
        {"vlan-name", [] { return OpenWindow<TLLDPConfigVLANNameForm>(); }, "5.32962.1.1.2.1.1"},
        {"protocol-vlan", [] { return OpenWindow<TLLDPConfigProtocolVLANForm>(); }, "5.32962.1.1.3.1.1"},
        {"protocol", [] { return OpenWindow<TLLDPConfigProtocolForm>(); }, "5.32962.1.1.4.1.1"},
    };
    return cases;
}

TEST_F(LldpWindows, Dot1TxSetWritesTheRowThenReadsAgainAfterTheReply)
{
    for (const TxCase& c : TxCases()) {
        SCOPED_TRACE(c.name);
        TLldpDot1TxForm* form = c.open();
        ASSERT_EQ(form->ListView1->Items()->Count(), 2);
        EXPECT_FALSE(form->SetButton->Enabled());
        ClickRow(form, 0);
        EXPECT_TRUE(form->SetButton->Enabled());
        // Port and index come from the clicked row, here port 1 and index 1.
        EXPECT_EQ(form->PortNumberText->Caption(), "1");
        EXPECT_EQ(form->IndexText->Caption(), "1");
        Screenshot(form, std::string("layer2-lldp-dot1-") + c.name + ".png");
        Choose(form->TXComboBox, "false");
        log.Mark();
        // Pressing Set blanks the fields and disables Set at once, and DataComplete stays false
        // until the read that follows the write's reply has finished.
        form->SetButton->Click();
        // The fields are blank at once; the read waits for the write's reply.
        EXPECT_EQ(form->PortNumberText->Caption(), " ");
        EXPECT_FALSE(form->SetButton->Enabled());
        EXPECT_FALSE(form->DataComplete);
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_TRUE(form->DataComplete);
        const std::string column = kLldp + c.column;
        // The write goes to the column for instance port 1, index 1.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{column + ".1.1"});
        const std::vector<std::string> kinds = log.KindsSince();
        ASSERT_GE(kinds.size(), 2u);
        EXPECT_EQ(kinds.front(), "SET");
        // The GETNEXT walk follows the SET, so the list shows what the agent now holds.
        EXPECT_EQ(kinds[1], "GETNEXT");
        // false is stored as the integer 2.
        EXPECT_EQ(AgentValue(column, "1.1", SYN_INTEGER), "2");
        EXPECT_EQ(Cells(form->ListView1->Items()->Item(0)).back(), "false");
        CloseWindow(form);
    }
    if (!dialogs.empty()) ADD_FAILURE() << dialogs.front();
}

// A refused set is shown as the binder shows it; the table is read again.
TEST_F(LldpWindows, Dot1TxRefusedSetIsReportedAndTheTableReadAgain)
{
    auto* form = OpenWindow<TLLDPConfigVLANNameForm>();
    ASSERT_EQ(form->ListView1->Items()->Count(), 2);
    // The agent refuses the write for this row, so the set fails.
    ClickRow(form, 1);  // port 1, VLAN 10: the agent refuses it
    EXPECT_EQ(form->IndexText->Caption(), "10");
    Choose(form->TXComboBox, "true");
    form->SetButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    // The refusal is reported in exactly one dialog.
    EXPECT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(form->DataComplete);
    // The agent's value keeps its earlier 2, and the reread row shows false.
    EXPECT_EQ(AgentValue(kLldp + "5.32962.1.1.2.1.1", "1.10", SYN_INTEGER), "2");
    EXPECT_EQ(Cells(form->ListView1->Items()->Item(1)).back(), "false");
    const std::vector<std::string> status = StatusTexts(form);
    ASSERT_FALSE(status.empty());
    // The status line shows the reread's "Ok!", not the refused write.
    EXPECT_NE(status.front().find("Ok!"), std::string::npos) << status.front();
    CloseWindow(form);
}

// Refresh and Set are refused while a request runs, after Stop too while
// the stopped request still ends; once it has ended Refresh reads again.
TEST_F(LldpWindowsSlow, Dot1TxRefusesRefreshAndSetWhileARequestRuns)
{
    // The window is opened without waiting, so the Refresh below lands during the opening walk.
    auto* form = OpenWindow<TLLDPConfigVLANNameForm>(false);
    // The first refusal comes here: Refresh while the opening walk is still running.
    form->RefreshButtonClick(nullptr);  // during the opening walk
    ASSERT_TRUE(WaitForReads(form));
    ClickRow(form, 0);
    Choose(form->TXComboBox, "false");
    // This Set is accepted, and because its reply is late the binder stays busy.
    form->SetButton->Click();  // its reply is late
    ASSERT_TRUE(form->Binder->Busy);
    ClickRow(form, 0);
    // The second refusal: Set while the write is still waiting.
    form->SetButton->Click();
    // Stop marks the data complete while the binder is still busy with the stopped request.
    form->StopButtonClick(nullptr);
    EXPECT_TRUE(form->DataComplete);
    ASSERT_TRUE(form->Binder->Busy);
    // The third and fourth refusals come from Refresh and Set after Stop. Refresh's message ends
    // in "!", and Set's does not.
    form->RefreshButtonClick(nullptr);
    ClickRow(form, 0);
    form->SetButton->Click();
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Get data not complete!", "Get data not complete",
                                                 "Get data not complete!", "Get data not complete"}));
    ASSERT_TRUE(WaitForReads(form));
    log.Mark();
    form->RefreshButtonClick(nullptr);
    ASSERT_TRUE(WaitForReads(form));
    // Once the request has ended, Refresh is accepted: no new dialog appears and only reads are
    // sent.
    EXPECT_EQ(dialogs.size(), 4u);
    EXPECT_EQ(form->ListView1->Items()->Count(), 2);
    EXPECT_TRUE(log.Since("SET").empty());
    EXPECT_FALSE(log.Since("GETNEXT").empty());
    CloseWindow(form);
}

// A switch that answers nothing, each try given up after 100 ms.
class LldpSilentSwitch : public LldpWindows {
protected:
    // Starts the switch with the "--silent" option, so no request is ever answered.
    static void SetUpTestSuite() { StartSwitch("stack2", {"--silent"}); }
    void SetUp() override
    {
        // Skips the logging fixture's set-up and uses the plain window set-up, with a short
        // timeout for each try.
        WindowTest::SetUp();
        DefaultTimeout = 10;
        FillContext();
    }
    void TearDown() override
    {
        // Restores the default timeout, so later suites get the usual wait.
        DefaultTimeout = 100;
        LldpWindows::TearDown();
    }
};

// A read that fails says so in the status line, at opening and over the
// "Ok!" of an earlier read.
TEST_F(LldpSilentSwitch, AFailedReadShowsItsErrorInTheStatusLine)
{
    // A window together with its status bar and the button that reads it again.
    struct Opened {
        TFeatureForm* form;
        TStatusBar* statusBar;
        TButton* refresh;
    };
    // The three dot1 forms share these members, so one helper builds their Opened.
    auto dot1 = [](TLldpDot1TxForm* f) { return Opened{f, f->StatusBar1, f->RefreshButton}; };
    const struct {
        const char* name;
        std::function<Opened()> open;
    } windows[] = {
        {"local-system-data",
         [] {
             // The local system data window reads again with GetButton.
             auto* f = OpenWindow<TLLDPLocSysDataForm>();
             return Opened{f, f->StatusBar1, f->GetButton};
         }},
        {"vlan-name", [dot1] { return dot1(OpenWindow<TLLDPConfigVLANNameForm>()); }},
        {"protocol-vlan", [dot1] { return dot1(OpenWindow<TLLDPConfigProtocolVLANForm>()); }},
        {"protocol", [dot1] { return dot1(OpenWindow<TLLDPConfigProtocolForm>()); }},
    };
    const std::string timedOut = "(SNMPClass) SNMP request timed out!";
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        const Opened window = w.open();
        TStatusPanel* status = window.statusBar->Panels()->Items(0);
        EXPECT_NE(status->Text().find(timedOut), std::string::npos) << "opening: " << status->Text();
        // A fake earlier success is written first, so the check below shows that the failure
        // overwrites it.
        status->SetText("Get: Ok! Receive at 00:00:00.");
        window.refresh->Click();
        // Refresh is clicked and the test waits for the read to finish; with a silent switch that
        // read times out.
        ASSERT_TRUE(WaitForReads(window.form));
        EXPECT_NE(status->Text().find(timedOut), std::string::npos) << "Refresh: " << status->Text();
        Screenshot(window.form, std::string("layer2-lldp-failed-read-") + w.name + ".png");
        CloseWindow(window.form);
    }
    // Failed reads are reported in the status line only, never in a dialog.
    EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs.front());
}

// Two Refreshes during the opening walk make one more walk; the list holds
// the agent's rows once.
TEST_F(LldpWindowsSlow, RemoteTableRefreshedTwiceDuringAWalkReadsOnce)
{
    log.Mark();
    // The window is opened without waiting, so both Get clicks land during the opening walk.
    auto* form = OpenWindow<TLLDPRemoteForm>(false);
    form->GetButtonClick(nullptr);
    form->GetButtonClick(nullptr);
    ASSERT_TRUE(WaitForReads(form));
    int walks = 0;
    for (const std::string& line : log.Since("GETNEXT"))
        if (line.rfind(kLldp + "4.1.1.4 ", 0) == 0) ++walks;
    // One walk is the opening walk, and both clicks together add just one more.
    EXPECT_EQ(walks, 2);
    TListView* list = form->ListView1;
    ASSERT_EQ(list->Items()->Count(), 2);
    // Cell 8 holds the neighbour names, and each agent row appears once.
    EXPECT_EQ(Cells(list->Items()->Item(0))[8], "core-1");
    EXPECT_EQ(Cells(list->Items()->Item(1))[8], "phone-7");
    if (!dialogs.empty()) ADD_FAILURE() << dialogs.front();
    CloseWindow(form);
}

}  // namespace
