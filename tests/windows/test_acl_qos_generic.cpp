// The generic windows of "Layer 2 " > "ACL", "QoS " and "CPU Interface
// Filtering", opened through their commands against the simulated switch:
// sizes and buttons, the value formats of the filtering tables, the counter
// table's SNMP version, and the flow meter table's Add and Delete.
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "mib/Oid_acl.h"
#include "shell/AppContext.h"
#include "shell/ConfigForm.h"
#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "shell/ListViewPanel.h"
#include "shell/SNMPListViewPanel.h"
#include "snmp/BinderLifetime.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPSession.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/acl_qos/AclQosCommands.h"
#include "windows/acl_qos/AclQosGenericCommands.h"

namespace {

using windowtest::EditorPanelOf;
using windowtest::OnNextModalForm;
using windowtest::TablePanelOf;

// Every test resolves its handler names through this one lookup over AclQosCommands(), so the
// strings in the cases below must match the handlers the menu list carries.
const MenuCommand& Command(const std::string& handler) { return windowtest::CommandOf(AclQosCommands(), handler); }

// Opens the window of `window` (a command's row, or that row changed), runs
// `act` once its read ended and closes it as a user would; modal forms the
// act opens go to `later`.
void OpenAndDo(const GenericWindow& window, const std::function<void(TForm*)>& act,
               std::function<void(TForm*)> later = nullptr)
{
    // The window's title goes to OpenAndAct with the opener so it can find the form that
    // OpenGenericWindow created; `later` is passed on unchanged.
    windowtest::OpenAndAct([&] { OpenGenericWindow(window); }, window.title, act, std::move(later));
}

// Takes the command's `generic` description and opens that, so a test can pass either a handler
// name or, through the overload above, an altered copy of a description, as the size test does
// with a cleared height.
void OpenAndDo(const std::string& handler, const std::function<void(TForm*)>& act,
               std::function<void(TForm*)> later = nullptr)
{
    OpenAndDo(Command(handler).generic, act, std::move(later));
}

// SetUpTestSuite runs once for the whole suite in GoogleTest, so every test here works against the
// one switch started from "stack2".
class AclQosGenericWindows : public windowtest::WindowTest {
protected:
    static void SetUpTestSuite() { StartSwitch("stack2"); }
};

// The product is truncated toward zero by the int conversion: at scale 1.25, 450 gives 562 (from
// 562.5) and 20 gives 25.
int ScaledPixels(double scale, int pixels) { return int(scale * pixels); }

// ---- what each command opens ----

// A command's window; its last OID under the maker's arc.
using WindowCase = windowtest::GenericWindowCase;

TEST_F(AclQosGenericWindows, EachCommandOpensItsTableUnderItsCaption)
{
    FillContext();
    // Each row's last OID is appended to the fixed prefix in the check below; the other fields go
    // to ExpectGenericWindow as they stand.
    const WindowCase cases[] = {
        {"ACLControl1Click", "ACL Global Information: ", false, SVT_SV, 0, 2, "12.9.1.3", -1},
        {"ACLMaskDeleteALL1Click", "ACL Delete All Mask: ", false, SVT_SV, 0, 1, "12.9.2.5", -1},
        {"ACLCourter1Click", "ACL Counter Table: ", true, MVT_UMV, 2, 7, "12.9.3.8.1.7", -1},
        {"ACLFlowMeter1Click", "ACL Flow Meter Information: ", false, SVT_SV, 0, 1, "12.9.6.2", -1},
        {"ACLFolwMeterTable1Click", "ACL Flow Meter Table: ", true, MVT_UMV, 2, 29, "12.9.6.1.1.35", 28},
        {"QOSControl1Click", "QoS HOL Prevention Settings: ", false, SVT_SV, 0, 1, "11.70.8.2.6.6", -1},
        {"BandwidthControlTable1Click", "QoS Bandwidth Control Table: ", true, MVT_FMV, 1, 5, "11.70.8.2.6.1.1.5",
         -1},
        {"SchedulingTable1Click", "QoS Scheduling Table: ", true, MVT_FMV, 2, 5, "11.70.8.2.6.2.1.5", -1},
        {"N8021pUserPriorityTable1Click", "QoS 802.1p User Priority Table: ", true, MVT_FMV, 1, 2,
         "11.70.8.2.6.3.1.2", -1},
        {"N8021pDefaultPriorityTable1Click", "QoS 802.1p Default Priority Table: ", true, MVT_FMV, 1, 3,
         "11.70.8.2.6.4.1.3", -1},
        {"CPUFilterControl1Click", "CPU Interface Filtering Global Settings: ", false, SVT_SV, 0, 1, "12.9.1.1", -1},
        {"CPUACLMaskDeleteAll1Click", "CPU Interface Filtering Delete All Mask: ", false, SVT_SV, 0, 1, "12.9.4.5",
         -1},
        {"EthernetMaskCPUFilter1Click", "Ethernet Mask (CPU Interface Filtering): ", true, MVT_UMV, 1, 7,
         "12.9.4.1.1.8", 6},
        {"EthernetRuleCPUFilter1Click", "Ethernet Rule (CPU Interface Filtering): ", true, MVT_UMV, 2, 10,
         "12.9.5.1.1.11", 8},
        {"IPMaskCPUFilter1Click", "IP Mask (CPU Interface Filtering): ", true, MVT_UMV, 1, 18, "12.9.4.2.1.19", 17},
        {"IPRuleCPUFilter1Click", "IP Rule (CPU Interface Filtering): ", true, MVT_UMV, 2, 18, "12.9.5.2.1.18", 16},
        {"PacketContentMaskCPUFilter1Click", "Packet Content Mask (CPU Interface Filtering): ", true, MVT_UMV, 1, 7,
         "12.9.4.3.1.7", 6},
        {"PacketContentRuleCPUFilter1Click", "Packet Content Rule (CPU Interface Filtering): ", true, MVT_UMV, 2,
         11, "12.9.5.3.1.11", 9},
        {"IPv6Mask1Click", "IPv6 Mask (CPU Interface Filtering): ", true, MVT_UMV, 1, 7, "12.9.4.4.1.7", 6},
        {"IPv6Rule2Click", "IPv6 Rule (CPU Interface Filtering): ", true, MVT_UMV, 2, 10, "12.9.5.4.1.10", 7},
    };
    // Comparing the count with AclQosGenericCommands() means a generic command added to that list
    // without a row here fails this line.
    EXPECT_EQ(std::size(cases), AclQosGenericCommands().size());
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.handler);
        // Each window is opened, checked once its read has ended, and closed before the next one
        // opens.
        OpenAndDo(c.handler, [&](TForm* form) {
            windowtest::ExpectGenericWindow(form, c, std::string("1.3.6.1.4.1.32473.") + c.lastOid);
        });
    }
    // None of the twenty windows may raise a dialog while it opens and reads.
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

// ---- sizes and buttons ----

struct SizeCase {
    // Handler of the command whose window is measured.
    const char* handler;
    // Expected height against the window without the extra, at that scale.
    std::function<int(double scale, int plainHeight)> height;
    // Expected visibility of the Edit, Add and Delete buttons, and whether the list view has a
    // double-click handler.
    bool edit, add, del, doubleClick;
};

TEST_F(AclQosGenericWindows, SizesAndButtonsAtBothScales)
{
    // `same`: the window keeps the height it would have with no size given.
    const auto same = [](double, int plain) { return plain; };
    // `tall`: a fixed 450 pixels at the scale, whatever the plain height; at 1.25 that is 562.
    const auto tall = [](double scale, int) { return ScaledPixels(scale, 450); };
    // `taller`: the plain height plus 20 scaled pixels, so plainHeight + 25 at 1.25.
    const auto taller = [](double scale, int plain) { return plain + ScaledPixels(scale, 20); };
    const std::vector<SizeCase> cases = {
        {"QOSControl1Click", taller, false, false, false, false},
        {"ACLCourter1Click", same, true, false, false, true},
        {"ACLFolwMeterTable1Click", same, true, true, true, true},
        // A CPU Ethernet profile is added or deleted, never edited.
        {"EthernetMaskCPUFilter1Click", tall, false, true, true, false},
        {"EthernetRuleCPUFilter1Click", tall, true, true, true, true},
        {"IPMaskCPUFilter1Click", tall, true, true, true, true},
        {"IPRuleCPUFilter1Click", tall, true, true, true, true},
        {"PacketContentMaskCPUFilter1Click", tall, true, true, true, true},
        {"PacketContentRuleCPUFilter1Click", tall, true, true, true, true},
        {"IPv6Mask1Click", tall, true, true, true, true},
        {"IPv6Rule2Click", tall, true, true, true, true},
    };
    for (double scale : {1.0, 1.25}) {
        // The host is dropped before FillContext so that each scale builds a fresh context; the
        // scale is only applied through FillContext.
        host.reset();
        FillContext(scale);
        for (const SizeCase& c : cases) {
            SCOPED_TRACE(std::string(c.handler) + " at scale " + std::to_string(scale));
            GenericWindow plain = Command(c.handler).generic;
            // The copy loses its size, so its opened height is the baseline the height functions
            // measure against; it is taken inside the scale loop, so both heights share one scale.
            plain.height = GenericSize{};
            int plainHeight = 0;
            OpenAndDo(plain, [&](TForm* form) { plainHeight = form->Height(); });
            OpenAndDo(c.handler, [&](TForm* form) {
                EXPECT_EQ(form->Height(), c.height(scale, plainHeight));
                TSNMPEditorPanel* panel = EditorPanelOf(form);
                EXPECT_EQ(panel->BtnPanel->btnEdit->Visible(), c.edit);
                EXPECT_EQ(panel->BtnPanel->btnAdd->Visible(), c.add);
                EXPECT_EQ(panel->BtnPanel->btnDelete->Visible(), c.del);
                auto* table = dynamic_cast<TSNMPListViewPanel*>(panel);
                // For a panel that is not a list view panel, the cast gives null and the left side
                // is false, so single-value windows must expect no double-click.
                EXPECT_EQ(table && table->ListViewPanel->ListView->OnDblClick, c.doubleClick);
            });
        }
    }
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

// ---- value formats of the CPU interface filtering tables ----

struct FormatCase {
    const char* handler;
    // Index into the editor's Rows, not an OID column.
    int row;
    const char* text;
    // True when the row's format must reject `text`.
    bool refused;
};

TEST_F(AclQosGenericWindows, FilteringRowsRefuseWhatTheirFormatsDoNotTake)
{
    FillContext();
    const FormatCase cases[] = {
        {"EthernetMaskCPUFilter1Click", 0, "6", true},  // profile 1 to 5
        {"EthernetMaskCPUFilter1Click", 0, "5", false},
        {"EthernetRuleCPUFilter1Click", 1, "101", true},  // access 1 to 100
        {"EthernetRuleCPUFilter1Click", 1, "100", false},
        {"IPMaskCPUFilter1Click", 3, "255.255.0", true},  // a dotted address
        {"IPMaskCPUFilter1Click", 3, "255.255.0.0", false},
        {"IPMaskCPUFilter1Click", 14, "64", true},
        {"IPRuleCPUFilter1Click", 9, "65536", true},
        {"IPRuleCPUFilter1Click", 9, "65535", false},
        {"IPRuleCPUFilter1Click", 7, "256", true},
        {"PacketContentMaskCPUFilter1Click", 0, "9", true},
        {"PacketContentRuleCPUFilter1Click", 0, "0", true},
        {"IPv6Mask1Click", 0, "0", true},
        {"IPv6Rule2Click", 2, "256", true},
        {"IPv6Rule2Click", 2, "255", false},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " row " + std::to_string(c.row) + " \"" + c.text + "\"");
        // Cleared for each case so that only this case's dialogs decide whether it was refused.
        dialogs.clear();
        std::string after;
        OpenAndDo(c.handler, [&](TForm* form) {
            TWinControl* edit = EditorPanelOf(form)->EditsPanel->Rows[std::size_t(c.row)].ValueCtrl;
            edit->SetText(c.text);
            ASSERT_TRUE(edit->OnExit);
            // OnExit is called by hand because no focus change happens in the test; ASSERT_TRUE
            // above leaves the lambda at once if the row has no exit handler.
            edit->OnExit(edit);
            after = edit->Text();
        });
        // A refusal shows two ways: a dialog appears and the edit no longer holds the typed text.
        // For example, "6" in the Ethernet mask's row 0 is outside 1 to 5, so both hold, while "5"
        // leaves the text and raises nothing.
        EXPECT_EQ(!dialogs.empty(), c.refused);
        EXPECT_EQ(after == c.text, !c.refused);
    }
}

// The IP rule window only limits its addresses to 16 characters.
TEST_F(AclQosGenericWindows, IpRuleAddressesAreOnlyLimitedInLength)
{
    FillContext();
    OpenAndDo("IPRuleCPUFilter1Click", [&](TForm* form) {
        TWinControl* edit = EditorPanelOf(form)->EditsPanel->Rows[3].ValueCtrl;
        // "10.0.0" has only three parts, which the IP mask's row 3 refuses above; here it must
        // stay as typed with no dialog.
        edit->SetText("10.0.0");
        edit->OnExit(edit);
        EXPECT_EQ(edit->Text(), "10.0.0");
    });
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

// ---- the counter table's SNMP version ----

struct VersionCase {
    // Version given to FillContext for the session; in SNMP message encoding 0 is v1 and 1 is v2c.
    std::uint8_t session;
    // Version expected in DefaultSecurity while the counter window is open.
    std::uint8_t whileOpen;
};

TEST_F(AclQosGenericWindows, CounterTableReadsWithV2cWhileTheSessionIsV1)
{
    for (const VersionCase c : {VersionCase{0, 1}, VersionCase{1, 1}}) {
        SCOPED_TRACE("session version " + std::to_string(c.session));
        host.reset();
        FillContext(1.0, c.session);
        // 99 matches no case, so if the modal form never opens, the check after RunCommand fails.
        std::uint8_t seen = 99;
        std::map<std::string, std::string> totals;  // "profile.access" -> total counter
        // Registered before RunCommand because the counter window opens modally and this callback
        // runs inside that call; DefaultSecurity read here therefore shows the version in force
        // while the window is open.
        OnNextModalForm([&](TForm* form) {
            seen = DefaultSecurity.version;
            TListView* list = TablePanelOf(form)->ListViewPanel->ListView;
            // Columns: the profile ID, then access ID, state, total counter.
            for (int i = 0; i < list->Items()->Count(); ++i) {
                TListItem* row = list->Items()->Item(i);
                // Keyed as "profile.access" from the caption and the first sub-item; sub-item 2 is
                // the total counter.
                totals[row->Caption() + "." + row->SubItems()->Strings(0)] = row->SubItems()->Strings(2);
            }
            windowtest::CloseAsUser(form);
        });
        RunCommand(Command("ACLCourter1Click"), nullptr);
        EXPECT_EQ(seen, c.whileOpen);
        // After the window closes, the session's own version must be back in DefaultSecurity.
        EXPECT_EQ(DefaultSecurity.version, c.session);
        // The counters above 2^32 arrive whole.
        EXPECT_EQ(totals["5.99"], "5000000001");
        // 4294967296 is exactly 2^32, which would read as 0 if the counter were cut to 32 bits.
        EXPECT_EQ(totals["5.100"], "4294967296");
    }
}

// ---- Add and Delete of the flow meter table through "Row Status" ----

TEST_F(AclQosGenericWindows, FlowMeterRowIsAddedAndDeletedThroughRowStatus)
{
    FillContext();
    const auto rowCount = [](TSNMPListViewPanel* table) { return table->ListViewPanel->ListView->Items()->Count(); };
    TSNMPListViewPanel* table = nullptr;
    int before = -1, afterAdd = -1, afterDelete = -1;
    // AddClick opens a modal dialog that the second callback fills and applies; WaitForReads then
    // lets the table read again so that the new row is counted.
    OpenAndDo(
        "ACLFolwMeterTable1Click",
        [&](TForm* form) {
            table = TablePanelOf(form);
            before = rowCount(table);
            table->AddClick(nullptr);
            windowtest::WaitForReads(form);
            afterAdd = rowCount(table);
            TListView* list = table->ListViewPanel->ListView;
            // The first row is deleted; DeleteSelected asks its question, which is recorded in
            // `dialogs` and must be the only dialog, and the count going back to `before` shows
            // the row went.
            list->SetSelected(list->Items()->Item(0));
            table->DeleteSelected(nullptr);
            windowtest::WaitForReads(form);
            afterDelete = rowCount(table);
        },
        [&](TForm* dialog) {
            // The status row shows "createAndGo" and is not for the user to change.
            TEditsPanel* rows = table->EditsPanel;
            // Row 28 is the "Row Status" row, matching the 28 in this window's row of the first
            // test.
            EXPECT_EQ(rows->Rows[28].ValueCtrl->Text(), "createAndGo");
            EXPECT_FALSE(rows->Rows[28].ValueCtrl->Enabled());
            // Rows 0 and 1 get the index values 5 and 7, and rows 2 to 27 are unchecked before
            // ApplySet.
            rows->Rows[0].ValueCtrl->SetText("5");
            rows->Rows[1].ValueCtrl->SetText("7");
            for (int r = 2; r < 28; ++r) rows->Rows[std::size_t(r)].CheckBox->SetChecked(false);
            table->ApplySet(nullptr);
            // ApplySet has already sent the row, and the count after Add is one higher, so
            // cancelling the dialog afterwards does not take the row back.
            dialog->SetModalResult(mrCancel);
        });
    EXPECT_EQ(afterAdd, before + 1);
    EXPECT_EQ(afterDelete, before);
    EXPECT_EQ(dialogs, std::vector<std::string>{"Are you sure to delete it?"});
}

// A picture of a generic shape for a person to look at.
TEST_F(AclQosGenericWindows, CpuEthernetMaskPicture)
{
    FillContext();
    // The second window is the HOL prevention one, whose height carries the extra 20 scaled
    // pixels.
    OpenAndDo("EthernetMaskCPUFilter1Click",
              [](TForm* form) { windowtest::Screenshot(form, "cpu-ethernet-mask.png"); });
    OpenAndDo("QOSControl1Click", [](TForm* form) { windowtest::Screenshot(form, "qos-hol-prevention.png"); });
}

}  // namespace
