// The generic windows of the "Security" menu, opened through their commands
// against the simulated switch: sizes, buttons, masked keys and passwords,
// value formats, rows that may stay empty, and the 802.1X menu update.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "mib/Oid_macauth.h"
#include "mib/Oid_mgmtsecurity.h"
#include "mib/Oid_pae.h"
#include "shell/AppContext.h"
#include "shell/ConfigForm.h"
#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "shell/ListViewPanel.h"
#include "shell/SNMPListViewPanel.h"
#include "snmp/BinderLifetime.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/security/SecurityCommands.h"

namespace {

using windowtest::EditorPanelOf;
using windowtest::OnNextModalForm;
using windowtest::TablePanelOf;

// Looks up the menu entry whose handler name matches within SecurityCommands and returns it by
// reference, so each test reaches a window through the same command the menu would run.
const MenuCommand& Command(const std::string& handler) { return windowtest::CommandOf(SecurityCommands(), handler); }

// Opens the command's window, runs `act` on it once its read ended, and
// closes it as a user would. Modal forms the act opens go to `later`.
void OpenAndDo(const MenuCommand& command, const std::function<void(TForm*)>& act,
               std::function<void(TForm*)> later = nullptr)
{
    // Runs the command with no sender; `act` and `command` are captured by reference, so both must
    // outlive this call, while `later` is moved in.
    windowtest::OpenAndAct([&] { RunCommand(command, nullptr); }, command.handler, act, std::move(later));
}

// What a window shows of its settings.
struct Shape {
    // Size of the whole form, in pixels, taken before any other check so forms without an editor
    // panel still report it.
    int width = 0, height = 0;
    // Visibility of the Edit, Add and Delete buttons, and whether the list has a double-click
    // handler at all.
    bool edit = false, add = false, del = false, doubleClick = false;
    // Time-out of the panel binder's request, compared by the tests against the plain window's
    // value.
    int timeout = 0;
    // Width of the value control in the first edit row.
    int editWidth = 0;
};

// Reads a window's settings straight from its controls, so the result reflects what the opener
// applied rather than what was requested.
Shape ShapeOf(TForm* form)
{
    Shape shape{form->Width(), form->Height()};
    TSNMPEditorPanel* panel = EditorPanelOf(form);
    // A form without an editor panel keeps only its size; every other field stays at its default
    // of false or 0.
    if (!panel) return shape;
    shape.edit = panel->BtnPanel->btnEdit->Visible();
    shape.add = panel->BtnPanel->btnAdd->Visible();
    shape.del = panel->BtnPanel->btnDelete->Visible();
    // Only list panels can carry a double-click handler; single-value panels leave the flag false.
    if (auto* table = dynamic_cast<TSNMPListViewPanel*>(panel))
        shape.doubleClick = bool(table->ListViewPanel->ListView->OnDblClick);
    shape.timeout = panel->Binder->Request.Timeout;
    // Reads row 0, so the panel must have at least one edit row.
    shape.editWidth = panel->EditsPanel->Rows[0].ValueCtrl->Width();
    return shape;
}

// Opens the real command, records its shape once the read has ended and closes it again.
Shape ShapeOfCommand(const MenuCommand& command)
{
    Shape shape;
    OpenAndDo(command, [&](TForm* form) { shape = ShapeOf(form); });
    return shape;
}

// The same table in a window without any extra setting.
Shape ShapeOfPlain(GenericWindow window)
{
    // The window is taken by value, so clearing size, hidden buttons, double-click, time-out and
    // close handler here leaves the caller's copy untouched.
    window.width = window.height = GenericSize{};
    window.hiddenButtons = 0;
    window.clearDoubleClick = false;
    window.timeout = 0;
    window.afterClose = nullptr;
    Shape shape;
    // The hook is set before opening, because OpenGenericWindow shows the form modally and the
    // hook is what records and closes it.
    OnNextModalForm([&](TForm* form) {
        shape = ShapeOf(form);
        windowtest::CloseAsUser(form);
    });
    OpenGenericWindow(window);
    return shape;
}

// A binder of its own that reads `table` from the switch once.
struct AgentRead {
    // Builds a hidden form with a list view and a binder, then reads the table once in the
    // constructor; Value, Keys and Cell only report that single read.
    AgentRead(MibDefinitionTable table, std::uint8_t itemType, int keys)
    {
        host = new TForm(nullptr);
        view = new TListView(host);
        view->SetParent(host);
        binder = new QvSNMPRequest2Edits(host);
        binder->Request.VarList = QvSNMPVarList(table, itemType, keys);
        binder->Mode = 0;
        // Single-value reads get no list view, so Keys and Cell find no rows for them and only
        // Value is meaningful.
        if (itemType != SVT_SV) binder->AttachListView(view, false);
        binder->Get();
    }
    // The binder is stopped and deleted before its host form is.
    ~AgentRead()
    {
        StopAndDelete(binder);
        delete host;
    }
    // Returns the value of the var at `index` in the request's var list, which is how single-value
    // reads are inspected.
    std::string Value(int index) const { return binder->Request.VarList.GetVar(index)->value; }
    // Row captions in list order, which are the rows' keys.
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (int i = 0; i < view->Items()->Count(); ++i) keys.push_back(view->Items()->Item(i)->Caption());
        return keys;
    }
    // Column 0 is the caption, so column n reads sub-item n - 1; for example, Cell("grp9", 17)
    // returns sub-item 16 of the row captioned "grp9".
    std::string Cell(const std::string& key, int column) const
    {
        for (int i = 0; i < view->Items()->Count(); ++i) {
            TListItem* row = view->Items()->Item(i);
            if (row->Caption() == key) return row->SubItems()->Strings(column - 1);
        }
        // A readable marker instead of an empty string, so a missing row cannot pass for an empty
        // cell in an assertion.
        return "(no row " + key + ")";
    }
    // Host form that parents the list view and is passed as owner to the binder.
    TForm* host;
    // List the binder fills for multi-value reads.
    TListView* view;
    // Binder whose request holds the table's var list.
    QvSNMPRequest2Edits* binder;
};

// The text of one column in the hint the list shows while the mouse rests
// on its first row (a line: caption, tabs, two blanks, text).
std::string FirstRowHintText(TSNMPListViewPanel* table, const std::string& caption)
{
    // Walks down the list at x = 8 until the first pixel row that hits item 0, shows the hint for
    // that point and searches it for the caption's line.
    TListView* list = table->ListViewPanel->ListView;
    for (int y = 0; y < list->Height(); ++y) {
        if (list->GetItemAt(8, y) != list->Items()->Item(0)) continue;
        table->ShowRowHint(list, {}, 8, y);
        std::istringstream lines(list->Hint());
        for (std::string line; std::getline(lines, line);) {
            // Skips lines that do not start with the caption.
            if (line.rfind(caption, 0) != 0) continue;
            // Finds two blanks starting at the first non-tab after the caption; the next line
            // requires them to sit right there, so "Key Type\t  x" is rejected for the caption
            // "Key", because its first non-tab is the blank at index 3 while the two blanks are at
            // index 9.
            const std::size_t text = line.find("  ", line.find_first_not_of('\t', caption.size()));
            if (text != std::string::npos && line.find_first_not_of('\t', caption.size()) == text)
                return line.substr(text + 2);
        }
        // Only the first pixel row that hits item 0 is tried; if its hint lacks the caption, the
        // search ends here.
        return "(no line " + caption + ")";
    }
    // Reached when no pixel row of the list hits item 0.
    return "(first row not found)";
}

// Position of `variable` among the binder's column variables; a variable that is not listed yields
// columns.size(), which callers must treat as out of range.
int ColumnOf(TSNMPListViewPanel* table, int variable)
{
    const std::vector<int> columns = table->Binder->ColumnVariables();
    return int(std::find(columns.begin(), columns.end(), variable) - columns.begin());
}

// Each test runs against one simulated switch that the suite starts once and that logs every
// request to a file, so writes can be checked both in the log and by reading the switch back.
class SecurityGenericWindows : public windowtest::WindowTest {
protected:
    // Starts the switch once per suite with its request log on, so SET lines can be counted after
    // a Mark.
    static void SetUpTestSuite() { StartSwitch("stack2", {"--log", LogPath()}); }
    // Log file in the test temp directory, read back by the fixture's RequestLog.
    static std::string LogPath() { return kvxtest::tempDir() + "/security-generic-requests.log"; }

    // The SET lines the switch logged since the mark.
    kvxtest::RequestLog log{LogPath(), kvxtest::PumpUntil};
    std::vector<std::string> SetsSinceMark() const { return log.LinesOf("SET"); }
};

// Truncates toward zero: 1.25 × 142 = 177.5 gives 177, and 1.25 × 450 = 562.5 gives 562.
int ScaledPixels(double scale, int pixels) { return int(scale * pixels); }

// ---- what each command opens ----

// A command's window; its last OID under the maker's arc, or whole after "=".
using WindowCase = windowtest::GenericWindowCase;

const char* const kMakerArc = "1.3.6.1.4.1.32473.";

// The first test expects exactly 60 entries, so adding or removing one also needs that count
// changed; in these entries a false flag always goes with SVT_SV and zero keys, and a true one
// with a multi-value type and at least one key.
std::vector<WindowCase> SecurityWindows()
{
    return {
        // "Security" and "802.1X"
        {"Auth1Click", "Authentication Mode Settings: ", false, SVT_SV, 0, 3, "12.3.1.3", -1},
        {"Configuration2Click", "802.1X Global Settings: ", false, SVT_SV, 0, 1, "=1.0.8802.1.1.1.1.1.1", -1},
        {"PortAuthenticationConfiguration1Click", "802.1X Port Configuration: ", true, MVT_UMV, 1, 14,
         "=1.0.8802.1.1.1.1.2.1.1.13", -1},
        {"Diagnostics1Click", "802.1X Port Diagnostics: ", true, MVT_UMV, 1, 19, "=1.0.8802.1.1.1.1.2.3.1.18", -1},
        {"PortSessionStatistics1Click", "802.1X Port Session Statistics: ", true, MVT_FMV, 1, 10,
         "=1.0.8802.1.1.1.1.2.4.1.9", -1},
        {"PortAuthStatistics1Click", "802.1X Port Statistics: ", true, MVT_FMV, 1, 13, "=1.0.8802.1.1.1.1.2.2.1.12",
         -1},
        {"PAEPortTable1Click", "802.1X Port Table: ", true, MVT_UMV, 1, 5, "=1.0.8802.1.1.1.1.1.2.1.5", -1},
        {"AuthenticationPortSettings1Click", "MAC-based Authentication Port Settings: ", true, MVT_UMV, 1, 2,
         "12.3.8.1.1.2", -1},
        {"PAEPortSettings1Click", "MAC-based PAE Port Settings: ", true, MVT_UMV, 1, 3, "12.3.9.1.1.3", -1},
        // "RADIUS Management"
        {"RadiusServerTabl1Click", "RADIUS Server Table: ", true, MVT_UMV, 1, 10, "12.3.2.4.1.10", -1},
        {"AuthenticationServerTable1Click", "RADIUS Authentication Table: ", true, MVT_FMV, 1, 15,
         "=1.3.6.1.2.1.67.1.2.1.1.3.1.15", -1},
        {"AuthenticationServer1Click", "RADIUS Authentication Information: ", false, SVT_SV, 0, 2,
         "=1.3.6.1.2.1.67.1.2.1.1.2", -1},
        {"AccountingServerInformation1Click", "Accounting Basic Information: ", false, SVT_SV, 0, 2,
         "=1.3.6.1.2.1.67.2.2.1.1.2", -1},
        {"AccountingServerTable1Click", "Accounting Server Table: ", true, MVT_FMV, 1, 13,
         "=1.3.6.1.2.1.67.2.2.1.1.3.1.13", -1},
        {"AccountingSettings1Click", "RADIUS Accounting Settings: ", false, SVT_SV, 0, 3, "12.55.1.3", -1},
        {"Command1Click", "RADIUS Command: ", false, SVT_SV, 0, 2, "12.3.7.2", -1},
        {"PortTable8Click", "RADIUS PAE Authenticator Settings: ", false, SVT_SV, 0, 2, "12.3.10.2", -1},
        {"ConfigurationTable1Click", "RADIUS PAE Authenticator Configuration Table: ", true, MVT_UMV, 1, 3,
         "12.3.10.3.1.2", -1},
        {"StateTable2Click", "RADIUS PAE Authenticator State Table: ", true, MVT_FMV, 2, 7, "12.3.10.4.1.7", -1},
        // "AAC", "SSH", "SSL", "Cordon Engine"
        {"TACACSControl1Click", "AAC Global Settings: ", false, SVT_SV, 0, 1, "12.5.1.1", -1},
        {"TACACSInformation1Click", "AAC Information Table: ", false, SVT_SV, 0, 6, "12.5.8.2", -1},
        {"LoginInformation1Click", "AAC Login Information: ", false, SVT_SV, 0, 8, "12.5.7.2.4", -1},
        {"ServerGroup1Click", "AAC Server Group Table: ", true, MVT_FMV, 1, 18, "12.5.9.1.18", 17},
        {"SSHManagement1Click", "SSH Global Settings: ", false, SVT_SV, 0, 7, "12.6.1.7", -1},
        {"DiffieHellmanAlgorithm1Click", "Diffie Hellman Algorithm Control: ", false, SVT_SV, 0, 1, "12.6.3.4", -1},
        {"EncryptionAlgorithm1Click", "SSH Encryption Algorithm Settings: ", false, SVT_SV, 0, 14, "12.6.3.5.2", -1},
        {"AuthenticationMethod1Click", "SSH Authentication Method Settings: ", false, SVT_SV, 0, 3, "12.6.3.2.3",
         -1},
        {"UserControlTable1Click", "SSH User Control Table: ", true, MVT_UMV, 1, 4, "12.6.4.1.1.4", -1},
        {"HMACAlgorithm1Click", "HMAC Algorithm Control: ", false, SVT_SV, 0, 2, "12.6.3.3.2", -1},
        {"PublicKeyAlgorithm1Click", "Public Key Algorithm Control: ", false, SVT_SV, 0, 2, "12.6.3.5.2", -1},
        {"SSLCertificateLevel1Click", "SSL Certificate File: ", false, SVT_SV, 0, 5, "12.7.2.5", -1},
        {"GlobalManagement1Click", "Cordon Engine Global Settings: ", false, SVT_SV, 0, 1, "12.19.1.1", -1},
        {"ArpStormControl1Click", "ARP Storm Control: ", false, SVT_SV, 0, 1, "12.19.3.1", -1},
        // "IP-MAC-Port Binding"
        {"BindingControl1Click", "IP-MAC-Port Binding Global Settings: ", false, SVT_SV, 0, 7, "12.23.1.10", -1},
        {"AllPorts1Click", "IP-MAC-Port Binding All Ports Management: ", false, SVT_SV, 0, 1, "12.23.3.1", -1},
        {"PortInformation3Click", "IP-MAC-Port Binding Port Information Table: ", true, MVT_UMV, 1, 13,
         "12.23.3.2.1.15", -1},
        {"BindingBlockedTable1Click", "IP-MAC-Port Binding Blocked Table: ", true, MVT_UMV, 2, 7, "12.23.4.2.1.7",
         6},
        {"D1Click", "IP-MAC-Port Binding DHCP Snooping Table: ", true, MVT_FMV, 1, 5, "12.23.4.3.1.5", -1},
        {"IPv6DHCPSnoopingTable1Click", "IP-MAC-Port Binding IPv6 DHCP Snooping Table: ", true, MVT_FMV, 1, 5,
         "12.23.4.5.1.5", -1},
        {"NDSnoopingTable1Click", "IP-MAC-Port Binding ND Snooping Table: ", true, MVT_FMV, 1, 5, "12.23.4.6.1.5",
         -1},
        // "Web Authentication", "MBA Management", "JWAC Management "
        {"WACAuthControl1Click", "Web Authentication Global Settings: ", false, SVT_SV, 0, 10, "12.27.1.14", -1},
        {"WACPortTable1Click", "Web Authentication Port Table: ", true, MVT_FMV, 1, 5, "12.27.3.1.1.8", -1},
        {"AuthUserTable1Click", "Web Authentication User Table: ", true, MVT_FMV, 1, 4, "12.27.3.2.1.4", 3},
        {"StateTable3Click", "Web Authentication State Table: ", true, MVT_UMV, 3, 9, "12.27.2.2.1.25", -1},
        {"StateTable1Click", "State Table: ", true, MVT_FMV, 2, 5, "12.3.6.1.1.5", -1},
        {"SessionInformation1Click", "Session Information: ", true, MVT_FMV, 2, 11, "12.3.6.4.1.11", -1},
        {"MBAInformation1Click", "MBA Authentication Information Table: ", true, MVT_UMV, 2, 8, "12.35.2.1.1.8", -1},
        {"MBAPortManagement1Click", "MBA Port Table: ", true, MVT_UMV, 1, 7, "12.35.3.1.1.7", -1},
        {"MBAManagement1Click", "MBA Datebase Table: ", true, MVT_UMV, 1, 3, "12.35.4.1.1.3", 2},
        {"Information4Click", "MBA Information Table: ", false, SVT_SV, 0, 3, "12.35.1.12", -1},
        {"GlobalSettings2Click", "JWAC Global Settings: ", false, SVT_SV, 0, 17, "12.39.1.20", -1},
        {"UpdateServerTable1Click", "JWAC Update Server Table: ", true, MVT_UMV, 4, 6, "12.39.1.19.1.6", 4},
        {"PortTable6Click", "JWAC Port Table: ", true, MVT_UMV, 1, 7, "12.39.3.1.1.7", -1},
        {"HostTable2Click", "JWAC Host Table: ", true, MVT_UMV, 3, 11, "12.39.4.1.1.11", -1},
        {"PageElementTable1Click", "JWAC Page Element Table: ", true, MVT_FMV, 1, 11, "12.39.4.2.1.11", -1},
        {"WebAuthenticationUserTable1Click", "JWAC Web Authentication User Table: ", true, MVT_UMV, 1, 4,
         "12.39.4.3.1.4", 3},
        // "Compound Authentication", "BPDU Protection"
        {"PortTable7Click", "Compound Authentication Port Table: ", true, MVT_UMV, 1, 4, "12.3.11.1.1.4", -1},
        {"NetworkSettings1Click", "Compound Authentication Network Settings: ", false, SVT_SV, 0, 2, "12.3.11.4",
         -1},
        {"GlobalSettings1Click", "BPDU Protection Global Settings: ", false, SVT_SV, 0, 4, "12.76.1.4", -1},
        {"PortTable5Click", "BPDU Protection Port Table: ", true, MVT_UMV, 1, 4, "12.76.3.1.1.4", -1},
    };
}

// "=..." stands as it is; anything else is under the maker's arc.
std::string FullOid(const char* oid) { return oid[0] == '=' ? std::string(oid + 1) : std::string(kMakerArc) + oid; }

// Every entry is opened and checked with ExpectGenericWindow against its caption and full OID;
// SCOPED_TRACE names the handler of any failing entry.
TEST_F(SecurityGenericWindows, EachCommandOpensItsTableUnderItsCaption)
{
    FillContext();
    const std::vector<WindowCase> cases = SecurityWindows();
    EXPECT_EQ(cases.size(), 60u);
    for (const WindowCase& c : cases) {
        SCOPED_TRACE(c.handler);
        OpenAndDo(Command(c.handler), [&](TForm* form) { windowtest::ExpectGenericWindow(form, c, FullOid(c.lastOid)); });
    }
    // The streamed dialogs.front() is only evaluated when the expectation fails, that is when the
    // list is not empty.
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

// ---- sizes, buttons and time-outs ----

struct ExtraCase {
    // Handler name passed to Command to find the window.
    const char* handler;
    // Expected against the plain window of the same table at that scale.
    std::function<int(double scale, const Shape& plain)> height;
    // A null width function skips the width check, as the Auth1Click case does.
    std::function<int(double scale, const Shape& plain)> width;
    // Expected visibility of Edit, Add and Delete, and whether a double-click handler is set.
    bool edit, add, del, doubleClick;
    int timeout;  // 0: the session's
};

// Expects no change from the plain window, whatever the scale.
int SameHeight(double, const Shape& plain) { return plain.height; }
int SameWidth(double, const Shape& plain) { return plain.width; }
// Ignores both scale and plain window: HeightFixed(300) expects 300 at 1.0 and at 1.25 alike.
std::function<int(double, const Shape&)> HeightFixed(int pixels)
{
    return [pixels](double, const Shape&) { return pixels; };
}
// HeightScaled(450) expects 450 at scale 1.0 and 562 at 1.25.
std::function<int(double, const Shape&)> HeightScaled(int pixels)
{
    return [pixels](double scale, const Shape&) { return ScaledPixels(scale, pixels); };
}
std::function<int(double, const Shape&)> HeightGrownBy(int pixels)
{
    return [pixels](double scale, const Shape& plain) { return plain.height + ScaledPixels(scale, pixels); };
}

// The plain window of a command whose opener is its own.
GenericWindow PlainOf(const MenuCommand& command)
{
    // Generic commands carry their plain window; for the rest, only Auth1Click is told apart and
    // any other handler gets the JWAC page element table.
    if (command.kind == CommandKind::Generic) return command.generic;
    GenericWindow window;
    // Keeps the defaults of GenericWindow except title and table.
    if (std::string(command.handler) == "Auth1Click") {
        window.title = "Authentication Mode Settings: ";
        window.table = AuthenticationModeSettings;
        return window;
    }
    window.title = "JWAC Page Element Table: ";
    window.table = JwacPageElementTable;
    window.itemType = MVT_FMV;
    window.keyCount = 1;
    window.shape = GenericShape::Table;
    return window;
}

// Each window is compared with the plain window of the same table at the same scale, so
// expectations stay relative and hold at both 1.0 and 1.25.
TEST_F(SecurityGenericWindows, SizesButtonsAndTimeOutsAtBothScales)
{
    const std::vector<ExtraCase> cases = {
        {"ServerGroup1Click", SameHeight, SameWidth, false, true, true, false, 0},
        {"UpdateServerTable1Click", SameHeight, SameWidth, false, true, true, false, 0},
        {"BindingBlockedTable1Click", SameHeight, SameWidth, false, false, true, false, 0},
        {"RadiusServerTabl1Click", HeightScaled(450), SameWidth, false, false, false, true, 0},
        {"PortInformation3Click", HeightScaled(450), SameWidth, true, false, false, true, 0},
        {"D1Click", HeightScaled(450), [](double s, const Shape& p) { return p.width + ScaledPixels(s, 100); }, false,
         false, false, true, 0},
        {"IPv6DHCPSnoopingTable1Click", HeightScaled(450), SameWidth, false, false, false, true, 0},
        {"NDSnoopingTable1Click", HeightScaled(450), SameWidth, false, false, false, true, 0},
        {"HMACAlgorithm1Click", HeightGrownBy(15), SameWidth, false, false, false, false, 0},
        {"SSLCertificateLevel1Click", HeightGrownBy(20), SameWidth, false, false, false, false, 600},
        {"AccountingSettings1Click", HeightGrownBy(20), SameWidth, false, false, false, false, 0},
        {"Auth1Click", HeightGrownBy(10), nullptr, false, false, false, false, 0},
        {"PageElementTable1Click", HeightFixed(300), SameWidth, true, false, false, true, 0},
    };
    for (double scale : {1.0, 1.25}) {
        // The host is reset before FillContext rebuilds the context at the new scale.
        host.reset();
        FillContext(scale);
        for (const ExtraCase& c : cases) {
            SCOPED_TRACE(std::string(c.handler) + " at scale " + std::to_string(scale));
            const MenuCommand& command = Command(c.handler);
            // The plain shape is measured first, in its own modal run, before the real command
            // opens.
            const Shape plain = ShapeOfPlain(PlainOf(command));
            const Shape shown = ShapeOfCommand(command);
            EXPECT_EQ(shown.height, c.height(scale, plain));
            if (c.width) {
                EXPECT_EQ(shown.width, c.width(scale, plain));
            }
            EXPECT_EQ(shown.edit, c.edit);
            EXPECT_EQ(shown.add, c.add);
            EXPECT_EQ(shown.del, c.del);
            EXPECT_EQ(shown.doubleClick, c.doubleClick);
            // A case time-out of 0 means the window keeps the plain one; only
            // SSLCertificateLevel1Click expects 600.
            EXPECT_EQ(shown.timeout, c.timeout ? c.timeout : plain.timeout);
        }
        // The authentication mode values are 142 × scale wide.
        EXPECT_EQ(ShapeOfCommand(Command("Auth1Click")).editWidth, ScaledPixels(scale, 142));
    }
    // As above, front() is only read when dialogs is not empty.
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

// ---- masked keys and passwords ----

struct MaskCase {
    const char* handler;
    // Serves both as the column variable found by ColumnOf and as the index of the edit row
    // holding the same value.
    int variable;
};

TEST_F(SecurityGenericWindows, KeysAndPasswordsAreMaskedInColumnEditorRowAndHint)
{
    FillContext();
    const MaskCase cases[] = {{"RadiusServerTabl1Click", 2}, {"AuthUserTable1Click", 1},
                              {"WebAuthenticationUserTable1Click", 1}};
    for (const MaskCase& c : cases) {
        SCOPED_TRACE(c.handler);
        OpenAndDo(Command(c.handler), [&](TForm* form) {
            TSNMPListViewPanel* table = TablePanelOf(form);
            // ASSERT inside the lambda only leaves the lambda; OpenAndDo still closes the window.
            ASSERT_NE(table, nullptr);
            TListView* list = table->ListViewPanel->ListView;
            ASSERT_GT(list->Items()->Count(), 0);
            // If the variable is not a column, this yields the list size, which the next assertion
            // rejects.
            const int column = ColumnOf(table, c.variable);
            ASSERT_LT(column, list->Columns()->Count());
            EXPECT_EQ(list->Columns()->Items(column)->PasswordChar(), '*');
            // The real text stays in the row; only its display is masked.
            const std::string real = list->Items()->Item(0)->SubItems()->Strings(column - 1);
            ASSERT_FALSE(real.empty());
            auto* edit = dynamic_cast<TEdit*>(table->EditsPanel->Rows[std::size_t(c.variable)].ValueCtrl);
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->PasswordChar(), '*');
            // The hint shows one '*' per character of the real text, so "abc" must appear as
            // "***".
            EXPECT_EQ(FirstRowHintText(table, list->Columns()->Items(column)->Caption()),
                      std::string(real.size(), '*'));
        });
    }
}

// Adds a user through the Add editor, then reads the table back from the switch to prove the
// password went out unmasked.
TEST_F(SecurityGenericWindows, ATypedPasswordIsWrittenAsTyped)
{
    FillContext();
    TSNMPListViewPanel* table = nullptr;
    OpenAndDo(
        Command("WebAuthenticationUserTable1Click"),
        [&](TForm* form) {
            table = TablePanelOf(form);
            // Add opens a modal editor; its rows are filled in the `later` callback.
            table->AddClick(nullptr);
        },
        [&](TForm* dialog) {
            TEditsPanel* rows = table->EditsPanel;
            // Row 0 is left unchecked while rows 1 and 2 are checked before ApplySet.
            rows->Rows[0].ValueCtrl->SetText("guest7");
            rows->Rows[1].ValueCtrl->SetText("s3cret!");
            rows->Rows[1].CheckBox->SetChecked(true);
            rows->Rows[2].ValueCtrl->SetText("20");
            rows->Rows[2].CheckBox->SetChecked(true);
            // The write happens here; cancelling afterwards only closes the editor.
            table->ApplySet(nullptr);
            dialog->SetModalResult(mrCancel);
        });
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    // A fresh read, independent of the window, so the values come from the switch.
    AgentRead users(JwacUserTable, MVT_FMV, 1);
    EXPECT_EQ(users.Cell("guest7", 1), "s3cret!");
    EXPECT_EQ(users.Cell("guest7", 2), "20");
}

// ---- value formats and rows that may stay empty ----

struct FormatCase {
    const char* handler;
    int row;
    const char* text;
    // True when leaving the field must raise a dialog and change the typed text.
    bool refused;
};

TEST_F(SecurityGenericWindows, ValueFormatsRefuseOutOfRangeTexts)
{
    FillContext();
    // Limits are probed on both sides where given, such as 0 and 4001 refused and 4000 kept for
    // row 1 of PortTable8Click.
    const FormatCase cases[] = {
        // "Max User" of the PAE authenticator and of MBA: 1 to 4000.
        {"PortTable8Click", 1, "0", true},
        {"PortTable8Click", 1, "4001", true},
        {"PortTable8Click", 1, "4000", false},
        {"Information4Click", 0, "0", true},
        {"Information4Click", 0, "1", false},
        // JWAC global settings.
        {"GlobalSettings2Click", 5, "4", true},
        {"GlobalSettings2Click", 5, "300", false},
        {"GlobalSettings2Click", 7, "11", true},
        {"GlobalSettings2Click", 8, "10.0.300.1", true},
        {"GlobalSettings2Click", 8, "10.0.0.1", false},
        {"GlobalSettings2Click", 10, "0", true},
        {"GlobalSettings2Click", 10, "65535", false},
        // JWAC tables.
        {"UpdateServerTable1Click", 0, "10.1", true},
        {"UpdateServerTable1Click", 3, "65536", true},
        {"PortTable6Click", 2, "51", true},
        {"PortTable6Click", 3, "1441", true},
        {"PortTable6Click", 5, "300", false},
        {"WebAuthenticationUserTable1Click", 2, "4095", true},
        {"WebAuthenticationUserTable1Click", 2, "4094", false},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " row " + std::to_string(c.row) + " \"" + c.text + "\"");
        // Cleared per case, so each case's expectation counts only its own dialogs.
        dialogs.clear();
        std::string after;
        OpenAndDo(Command(c.handler), [&](TForm* form) {
            TWinControl* edit = EditorPanelOf(form)->EditsPanel->Rows[std::size_t(c.row)].ValueCtrl;
            edit->SetText(c.text);
            ASSERT_TRUE(edit->OnExit);
            // Calls the exit handler directly, as leaving the field would.
            edit->OnExit(edit);
            after = edit->Text();
        });
        // A refusal must raise a dialog, and the text left in the field must differ from the typed
        // one.
        EXPECT_EQ(!dialogs.empty(), c.refused);
        EXPECT_EQ(after == c.text, !c.refused);
    }
}

// Tag 99 lets a row stay empty; other empty rows are refused.
TEST_F(SecurityGenericWindows, PageElementTitlesMayStayEmptyLinesMayNot)
{
    FillContext();
    // Marks the log before opening, so only this test's writes count.
    log.Mark();
    TSNMPListViewPanel* table = nullptr;
    std::vector<std::vector<std::string>> refusals;
    OpenAndDo(
        Command("PageElementTable1Click"),
        [&](TForm* form) {
            table = TablePanelOf(form);
            TListView* list = table->ListViewPanel->ListView;
            // The list font and only edit rows 1 to 5 use the Shift-JIS charset.
            EXPECT_EQ(list->Font()->Charset(), SHIFTJIS_CHARSET);
            for (int row = 0; row < table->EditsPanel->RowCount(); ++row)
                EXPECT_EQ(table->EditsPanel->Rows[std::size_t(row)].ValueCtrl->Font()->Charset() == SHIFTJIS_CHARSET,
                          row >= 1 && row <= 5)
                    << "row " << row;
            // The first row is selected so that Edit loads it into the editor.
            list->SetSelected(list->Items()->Item(0));
            table->EditClick(nullptr);
        },
        [&](TForm* dialog) {
            TEditsPanel* rows = table->EditsPanel;
            // Each pass checks only the target row plus key rows, empties the target and applies,
            // recording the dialogs of that pass alone.
            for (int row : {1, 6}) {  // "Page Title", then "Line One"
                for (int r = 0; r < rows->RowCount(); ++r)
                    rows->Rows[std::size_t(r)].CheckBox->SetChecked(r == row || rows->IsKeyRow(r));
                rows->Rows[std::size_t(row)].ValueCtrl->SetText("");
                dialogs.clear();
                table->ApplySet(nullptr);
                refusals.push_back(dialogs);
            }
            dialog->SetModalResult(mrCancel);
        });
    // The title pass must raise no dialog; the line pass raises exactly "Some items are empty!".
    ASSERT_EQ(refusals.size(), 2u);
    EXPECT_TRUE(refusals[0].empty()) << refusals[0].front();
    EXPECT_EQ(refusals[1], std::vector<std::string>{"Some items are empty!"});
    // Only the title went out, empty.
    const std::vector<std::string> sets = SetsSinceMark();
    // A single SET means the refused line wrote nothing.
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_NE(sets[0].find("1.3.6.1.4.1.32473.12.39.4.2.1.2.1"), std::string::npos) << sets[0];
    AgentRead pages(JwacPageElementTable, MVT_FMV, 1);
    // Column 1 of the first row must now read back empty.
    EXPECT_EQ(pages.Cell(pages.Keys().at(0), 1), "");
}

// ---- Add and Delete through the named status columns ----

TEST_F(SecurityGenericWindows, ServerGroupIsAddedByRowStatusAndBlockedEntryDeleted)
{
    FillContext();
    TSNMPListViewPanel* table = nullptr;
    OpenAndDo(
        Command("ServerGroup1Click"),
        [&](TForm* form) {
            table = TablePanelOf(form);
            // Add opens a modal editor, filled below with the new key only.
            table->AddClick(nullptr);
        },
        [&](TForm* dialog) {
            table->EditsPanel->Rows[0].ValueCtrl->SetText("grp9");
            table->ApplySet(nullptr);
            dialog->SetModalResult(mrCancel);
        });
    {
        AgentRead groups(AacServerGroupTable, MVT_FMV, 1);
        const std::vector<std::string> keys = groups.Keys();
        EXPECT_NE(std::find(keys.begin(), keys.end(), "grp9"), keys.end());
        // The new row's column 17 must read "active" right after creation.
        EXPECT_EQ(groups.Cell("grp9", 17), "active");
    }

    // The blocked table's Delete asks, then writes "destroy" alone.
    answer = mrOk;
    log.Mark();
    std::size_t before = 0;
    OpenAndDo(Command("BindingBlockedTable1Click"), [&](TForm* form) {
        TSNMPListViewPanel* blocked = TablePanelOf(form);
        TListView* list = blocked->ListViewPanel->ListView;
        before = std::size_t(list->Items()->Count());
        list->SetSelected(list->Items()->Item(0));
        // Deletes the selected first row, which asks for confirmation before writing.
        blocked->DeleteSelected(nullptr);
    });
    EXPECT_EQ(dialogs, std::vector<std::string>{"Are you sure to delete it?"});
    const std::vector<std::string> sets = SetsSinceMark();
    ASSERT_EQ(sets.size(), 1u);
    // The only SET must target column 7 of the blocked table.
    EXPECT_EQ(sets[0].rfind("SET 1.3.6.1.4.1.32473.12.23.4.2.1.7.", 0), 0u) << sets[0];
    // No second blank after "SET ", so the line carries a single token.
    EXPECT_EQ(sets[0].find(' ', 4), std::string::npos) << sets[0];
    AgentRead blocked(IpMacPortBindingBlockedTable, MVT_FMV, 2);
    // A fresh read must show exactly one row fewer than the window showed.
    EXPECT_EQ(blocked.Keys().size() + 1, before);
}

// ---- the 802.1X global settings window and the authentication mode item ----

TEST_F(SecurityGenericWindows, Dot1xGlobalSettingsUpdatesTheMenuAfterEveryClose)
{
    FillContext();
    // What happened, in order: a window set a state, the menu read it.
    std::vector<std::string> events;
    // The menu hook reads the state from the switch each time, so the log shows what was stored at
    // the moment the menu updated.
    App.Update8021xMenu = [&] {
        AgentRead state(Dot1xGlobalState, SVT_SV, 0);
        events.push_back("menu reads " + state.Value(0));
    };
    for (const char* state : {"disabled", "enabled"}) {
        OpenAndDo(Command("Configuration2Click"), [&](TForm* form) {
            TSNMPEditorPanel* panel = EditorPanelOf(form);
            // Sets row 0 and checks it before ApplySet, so the state is written while the window
            // is still open.
            panel->EditsPanel->SetRowText(0, state);
            panel->EditsPanel->Rows[0].CheckBox->SetChecked(true);
            panel->ApplySet(nullptr);
            events.push_back(std::string("set ") + state);
        });
    }
    // Closing without a change updates the menu as well.
    OpenAndDo(Command("Configuration2Click"), [&](TForm*) { events.push_back("no change"); });
    // Cleared because the hook captures the local `events`, which must not outlive this test.
    App.Update8021xMenu = nullptr;
    // Each close, with or without a change, is followed by exactly one menu read showing the last
    // value set.
    EXPECT_EQ(events, (std::vector<std::string>{"set disabled", "menu reads disabled", "set enabled",
                                                "menu reads enabled", "no change", "menu reads enabled"}));
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

TEST_F(SecurityGenericWindows, WebAuthenticationInformationOpensNothing)
{
    FillContext();
    const MenuCommand& command = Command("AuthenticationInformation1Click");
    // An Empty command has no window to open.
    EXPECT_EQ(command.kind, CommandKind::Empty);
    bool opened = false;
    // Any form that did open would be cancelled at once so the test cannot hang.
    windowtest::OnNextModalForm([&](TForm* form) {
        opened = true;
        form->SetModalResult(mrCancel);
    });
    RunCommand(command, nullptr);
    EXPECT_FALSE(opened);
}

// A picture of the masked keys for a person to look at.
TEST_F(SecurityGenericWindows, RadiusServerTablePicture)
{
    // Saves the open window as an image file and checks nothing.
    FillContext();
    OpenAndDo(Command("RadiusServerTabl1Click"),
              [](TForm* form) { windowtest::Screenshot(form, "security-radius-server-table.png"); });
}

}  // namespace
