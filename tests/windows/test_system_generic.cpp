// The system and monitoring menus' generic windows, MIB browser pages and
// empty items, against the simulated switch: the settings each row gives
// its window (sizes, time-outs, rows that may stay empty, value formats,
// masks, the member switch without Edit), the RMON menu update after the
// RMON global settings close, the IfX table's SNMP version, the browser
// pages, and each command's menu item (the hidden ones kept hidden).
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/AreaCommands.h"
#include "app/MainForm.h"
#include "app/MainMenu.h"
#include "app/StartUp.h"
#include "shell/AppContext.h"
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
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/system/SystemCommands.h"

namespace {

using namespace windowtest;

// Linear search over SystemCommands() by handler name, returning the first match. An unknown or
// misspelt handler in a test table throws a runtime_error naming it, so the test fails instead of
// reading some other command.
const MenuCommand& CommandOf(const std::string& handler)
{
    for (const MenuCommand& command : SystemCommands())
        if (handler == command.handler) return command;
    throw std::runtime_error("no command " + handler);
}

// Depth-first search through the components each one owns: child i is checked, then everything
// under it, before child i+1. It returns nullptr when no TSNMPEditorPanel is found anywhere below
// root.
TSNMPEditorPanel* PanelOf(TComponent* root)
{
    for (int i = 0; i < root->ComponentCount(); ++i) {
        if (auto* panel = dynamic_cast<TSNMPEditorPanel*>(root->Components(i))) return panel;
        if (TSNMPEditorPanel* inner = PanelOf(root->Components(i))) return inner;
    }
    return nullptr;
}

// Opens the window, lets its first read end, looks at it and closes it as
// a user would.
void OpenAndLook(const GenericWindow& window, const std::function<void(TConfigForm*, TSNMPEditorPanel*)>& look)
{
    // Proves the hook ran. If OpenGenericWindow never shows a modal form, the check after it fails
    // and names the window's title.
    bool shown = false;
    // The hook is registered before opening because the window runs modally and control only comes
    // back once it has closed.
    OnNextModalForm([&](TForm* form) {
        shown = true;
        auto* config = dynamic_cast<TConfigForm*>(form);
        TSNMPEditorPanel* panel = PanelOf(form);
        // The look only runs when the form is a TConfigForm and holds an editor panel. Otherwise a
        // failure is recorded, but the form is still closed below so the test cannot hang on it.
        if (config && panel) look(config, panel);
        else ADD_FAILURE() << "not a generic window: " << form->Caption();
        CloseAsUser(form);
    });
    OpenGenericWindow(window);
    EXPECT_TRUE(shown) << window.title;
}

// Gives nullptr when the row's value control is not a TEdit, which is why callers assert on the
// result. The row must exist in Rows.
TEdit* EditOf(TSNMPEditorPanel* panel, int row)
{
    return dynamic_cast<TEdit*>(panel->EditsPanel->Rows[std::size_t(row)].ValueCtrl);
}

class SystemGeneric : public WindowTest {
protected:
    // The simulated switch is started once for the whole suite rather than before each test.
    static void SetUpTestSuite() { StartSwitch("stack2"); }
};

// ---- sizes ----

struct SizeCase {
    const char* handler;
    // -1: not checked. A "grown" value is added to the size the window
    // takes without the row's setting.
    int height96, height120;
    // True: the expected height is the baseline height plus this value, e.g. SystemLogState1Click
    // at 120 must be built.height + 25. False: the value is the absolute expected height.
    bool heightGrown;
    // Widths are only ever checked as growth over the baseline, e.g. DriveInfoStack1Click at 120
    // must be built.width + 125.
    int width96 = -1, width120 = -1;
    // The first row's value control widened by this much.
    int editGrowth96 = -1, editGrowth120 = -1;
};

// The 120 column is mostly the 96 value times 1.25 (450 → 562, 20 → 25). PortUlitization1Click,
// DRAMUili1Click, FLASHUtilization1Click and IFXTable1Click expect the same height at both
// densities. snmpEngine1Click checks only the first edit's growth.
const SizeCase kSizes[] = {
    {"SystemLogState1Click", 20, 25, true},
    {"PingTest1Click", 20, 25, true},
    {"NotifyFilterProfileTale1Click", 450, 562, false},
    {"AgentSupportedConfigFiles1Click", 450, 562, false},
    {"PortUlitization1Click", 450, 450, false},
    {"DRAMUili1Click", 300, 300, false},
    {"FLASHUtilization1Click", 300, 300, false},
    {"IFXTable1Click", 450, 450, false},
    {"DevicemoduleInformation1Click", 450, 562, false},
    {"DriveInfoStack1Click", 450, 562, false, 100, 125},
    {"UnitTable1Click", 450, 562, false},
    {"PowerTable1Click", 450, 562, false},
    {"FanTable1Click", 450, 562, false},
    {"MibCapabilities1Click", 450, 562, false, 100, 125},
    {"snmpEngine1Click", -1, -1, false, -1, -1, 30, 37},
};

struct Measure {
    // Stays all zero if the window never showed.
    int width = 0, height = 0, firstEditWidth = 0;
};

// The sizes are read inside the look, while the window is still open and after its first read.
Measure MeasureWindow(const GenericWindow& window)
{
    Measure m;
    OpenAndLook(window, [&](TConfigForm* form, TSNMPEditorPanel* panel) {
        m.width = form->Width();
        m.height = form->Height();
        m.firstEditWidth = panel->EditsPanel->Rows[0].ValueCtrl->Width();
    });
    return m;
}

TEST_F(SystemGeneric, SizesAt96And120PixelsPerInch)
{
    // A scale of 1.0 is 96 pixels per inch and 1.25 is 120 (96 × 1.25).
    for (const double scale : {1.0, 1.25}) {
        FillContext(scale);
        const bool at96 = scale == 1.0;
        for (const SizeCase& c : kSizes) {
            SCOPED_TRACE(std::string(c.handler) + (at96 ? " at 96" : " at 120"));
            const GenericWindow& row = CommandOf(c.handler).generic;
            // The copy has the row's width, height and edit growth cleared, which gives the
            // baseline. Both are measured at the same scale, so the difference is only what the
            // row's own settings add.
            GenericWindow plain = row;
            plain.width = {};
            plain.height = {};
            plain.editWidthGrowth = 0;
            const Measure built = MeasureWindow(plain);
            const Measure sized = MeasureWindow(row);
            const int height = at96 ? c.height96 : c.height120;
            if (height >= 0) {
                EXPECT_EQ(sized.height, c.heightGrown ? built.height + height : height);
            }
            const int width = at96 ? c.width96 : c.width120;
            if (width >= 0) {
                EXPECT_EQ(sized.width, built.width + width);
            }
            const int growth = at96 ? c.editGrowth96 : c.editGrowth120;
            if (growth >= 0) {
                EXPECT_EQ(sized.firstEditWidth, built.firstEditWidth + growth);
            }
        }
        // Dropped so the next FillContext builds its context at the new scale.
        host.reset();
    }
}

// ---- time-outs and rows that may stay empty ----

struct RequestCase {
    const char* handler;
    // For example, 500 is 5 s. A zero expects DefaultTimeout.
    int timeout;  // 10 ms units; 0: the session's
    // Indices of rows whose value control carries Tag 99.
    std::set<int> mayStayEmpty;
};

const RequestCase kRequests[] = {
    {"AgnetFileSytemSaveControl1Click", 500, {}},
    {"FileDelete1Click", 700, {}},
    {"FSCopyControl1Click", 500, {}},
    {"FileTable1Click", 1000, {3, 5}},
    {"FileSystemTable1Click", 1000, {3, 5}},
    {"ServerConfigurationTable1Click", 600, {2, 3}},
    {"AgentFileSysstemTable1Click", 0, {13}},
    {"AgentSuportedUpdateFiles1Click", 0, {12}},
    {"MediaInformation1Click", 0, {}},
};

TEST_F(SystemGeneric, TimeOutsAndRowsThatMayStayEmpty)
{
    FillContext();
    for (const RequestCase& c : kRequests) {
        SCOPED_TRACE(c.handler);
        OpenAndLook(CommandOf(c.handler).generic, [&](TConfigForm* form, TSNMPEditorPanel* panel) {
            // Each of these windows must hold exactly one binder; its request carries the
            // time-out.
            ASSERT_EQ(BindersOf(form).size(), 1u);
            EXPECT_EQ(BindersOf(form)[0]->Request.Timeout, c.timeout ? c.timeout : DefaultTimeout);
            std::set<int> tagged;
            for (int i = 0; i < panel->EditsPanel->RowCount(); ++i)
                if (panel->EditsPanel->Rows[std::size_t(i)].ValueCtrl->Tag == 99) tagged.insert(i);
            // This is a whole-set comparison, so an untagged listed row fails the same as a tagged
            // unlisted one; an empty set means no row may be tagged.
            EXPECT_EQ(tagged, c.mayStayEmpty);
        });
    }
}

// ---- value formats ----

struct FormatCase {
    const char* handler;
    int row;
    const char* text;
    // Compared as the exact dialog text, leading space included.
    const char* refusal;  // nullptr: accepted
};

// Each range is probed at both bounds and one step beyond each: row 2 of SingleIPControl1Click
// accepts 100 and 255 and refuses 99 and 256.
const FormatCase kFormats[] = {
    {"SingleIPControl1Click", 2, "99", " Please enter a number between 100 and 255!"},
    {"SingleIPControl1Click", 2, "100", nullptr},
    {"SingleIPControl1Click", 2, "255", nullptr},
    {"SingleIPControl1Click", 2, "256", " Please enter a number between 100 and 255!"},
    {"SingleIPControl1Click", 3, "29", " Please enter a number between 30 and 90!"},
    {"SingleIPControl1Click", 3, "30", nullptr},
    {"SingleIPControl1Click", 3, "90", nullptr},
    {"SingleIPControl1Click", 3, "91", " Please enter a number between 30 and 90!"},
    {"CommunityTargetAddressTableClick", 4, "0", nullptr},
    {"CommunityTargetAddressTableClick", 4, "255", nullptr},
    {"CommunityTargetAddressTableClick", 4, "256", " Please enter a number between 0 and 255!"},
};

// The longest text each formatted row takes.
const struct {
    const char* handler;
    int row;
    // Matches the digit count of each upper bound (255 → 3, 90 → 2). Row 8 of MemberSwitch1Click,
    // the masked password row in kMasks, takes 16.
    int maxLength;
} kLengths[] = {
    {"SingleIPControl1Click", 2, 3},
    {"SingleIPControl1Click", 3, 2},
    {"CommunityTargetAddressTableClick", 4, 3},
    {"MemberSwitch1Click", 8, 16},
};

TEST_F(SystemGeneric, ValueFormatsAtTheirBounds)
{
    FillContext();
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(std::string(c.handler) + " row " + std::to_string(c.row) + " " + c.text);
        OpenAndLook(CommandOf(c.handler).generic, [&](TConfigForm*, TSNMPEditorPanel* panel) {
            // Cleared inside the look so that only messages raised by leaving the edit count, not
            // any shown while the window opened and read.
            dialogs.clear();
            TEdit* edit = EditOf(panel, c.row);
            ASSERT_NE(edit, nullptr);
            edit->SetText(c.text);
            // Leaving the edit is what runs its value check, as when a user tabs away.
            edit->DoExit();
            if (c.refusal) {
                EXPECT_EQ(dialogs, std::vector<std::string>{c.refusal});
            } else {
                // The streamed message is only built when the expectation fails, so
                // dialogs.front() is then never read on an empty vector.
                EXPECT_TRUE(dialogs.empty()) << dialogs.front();
            }
        });
    }
    for (const auto& c : kLengths) {
        SCOPED_TRACE(std::string(c.handler) + " row " + std::to_string(c.row));
        OpenAndLook(CommandOf(c.handler).generic, [&](TConfigForm*, TSNMPEditorPanel* panel) {
            ASSERT_NE(EditOf(panel, c.row), nullptr);
            EXPECT_EQ(EditOf(panel, c.row)->MaxLength(), c.maxLength);
        });
    }
}

// ---- masked keys and passwords ----

struct MaskCase {
    const char* handler;
    // The same set is compared with the edit rows and with the variable indices of the masked list
    // columns, so a row index and its column variable must agree.
    std::set<int> masked;
    // Values of the first row: shown masked, yet read as they are.
    std::vector<std::string> secrets;
    // A plain value of the first row that the hint must show unmasked.
    const char* shownValue;
    const char* screenshot = nullptr;
};

const MaskCase kMasks[] = {
    {"UserTable1Click", {5, 6, 8, 9}, {"authentica1", "ownauthent1", "privacykey1", "ownprivacy1"}, "securityna1",
     "system-snmpv3-user-table.png"},
    {"CommunityStringTable1Click", {1}, {"name1"}, "securityna1"},
    {"MemberSwitch1Click", {8}, {"password1"}, "name1"},
};

TEST_F(SystemGeneric, KeysAndPasswordsAreMaskedInColumnEditorRowAndHint)
{
    FillContext();
    for (const MaskCase& c : kMasks) {
        SCOPED_TRACE(c.handler);
        OpenAndLook(CommandOf(c.handler).generic, [&](TConfigForm* form, TSNMPEditorPanel* panel) {
            auto* table = dynamic_cast<TSNMPListViewPanel*>(panel);
            ASSERT_NE(table, nullptr);
            TListView* view = table->ListViewPanel->ListView;
            // The first row read from the switch is needed for the cells and the hint.
            ASSERT_GT(view->Items()->Count(), 0);
            TListItem* first = view->Items()->Item(0);

            std::set<int> maskedRows, maskedColumns;
            for (int i = 0; i < panel->EditsPanel->RowCount(); ++i)
                if (auto* edit = EditOf(panel, i); edit && edit->PasswordChar() == '*') maskedRows.insert(i);
            EXPECT_EQ(maskedRows, c.masked);
            // Maps each list column to its variable index. The loop stops at whichever is shorter,
            // the view's columns or this mapping.
            const std::vector<int> columns = table->Binder->ColumnVariables();
            std::vector<std::string> cells;
            for (int col = 0; col < view->Columns()->Count() && col < int(columns.size()); ++col) {
                if (view->Columns()->Items(col)->PasswordChar() == '*') maskedColumns.insert(columns[col]);
                // Column 0 lives in the item's Caption, and column n in SubItems at n − 1.
                cells.push_back(col == 0 ? first->Caption() : first->SubItems()->Strings(col - 1));
            }
            EXPECT_EQ(maskedColumns, c.masked);
            // Each secret must sit in the cells as plain text: masking changes only what is drawn,
            // not what was read.
            for (const std::string& secret : c.secrets)
                EXPECT_NE(std::find(cells.begin(), cells.end(), secret), cells.end()) << secret << " not read as it is";

            // Scans down from the top at x = 5 until the point hits the first item. If it never
            // does, y ends at the view's height.
            int y = 0;
            while (y < view->Height() && view->GetItemAt(5, y) != first) ++y;
            table->ShowRowHint(view, 0, 5, y);
            const std::string hint = view->Hint();
            EXPECT_NE(hint.find(c.shownValue), std::string::npos) << hint;
            for (const std::string& secret : c.secrets) {
                EXPECT_EQ(hint.find(secret), std::string::npos) << hint;
                // Each secret must appear as a run of '*' of its own length after two spaces and
                // before a line end; for "name1" that is "  *****\n".
                EXPECT_NE(hint.find("  " + std::string(secret.size(), '*') + "\n"), std::string::npos) << hint;
            }
            if (c.screenshot) {
                // Wide enough to show the masked columns.
                form->SetWidth(1500);
                // Lets the new width lay out before the screenshot is taken.
                Application->ProcessMessages();
                Screenshot(form, c.screenshot);
            }
        });
    }
}

TEST_F(SystemGeneric, MemberSwitchOffersNoEdit)
{
    FillContext();
    OpenAndLook(CommandOf("MemberSwitch1Click").generic, [&](TConfigForm*, TSNMPEditorPanel* panel) {
        auto* table = dynamic_cast<TSNMPListViewPanel*>(panel);
        ASSERT_NE(table, nullptr);
        TCtrlBtnPanel* column = table->BtnPanel;
        EXPECT_FALSE(column->btnEdit->Visible());
        EXPECT_TRUE(column->btnAdd->Visible() && column->btnDelete->Visible());
        // Re-stacked: Add takes the place Edit left.
        EXPECT_EQ(column->btnAdd->Top(), column->btnRefresh->Top() + column->btnRefresh->Height() + 5);
        // A double click on a row opens nothing.
        EXPECT_FALSE(table->ListViewPanel->ListView->OnDblClick);
    });
}

// ---- RMON menu update ----

TEST_F(SystemGeneric, RmonGlobalSettingsUpdateTheRmonMenusOnceClosed)
{
    FillContext();
    // Stands in for the main window: reads the state the menus follow.
    std::vector<std::string> seen;
    // Replaces the main window's update. It checks that no TConfigForm is still among the
    // application's components, which proves it runs after the window has gone, and then reads the
    // RMON table's first value with a fresh request.
    App.UpdateRmonMenus = [&] {
        for (int i = 0; i < Application->ComponentCount(); ++i)
            EXPECT_EQ(dynamic_cast<TConfigForm*>(Application->Components(i)), nullptr)
                << "the menus follow the state once the window has gone";
        QvSNMPRequest2Edits reader(nullptr);
        reader.Request.VarList = QvSNMPVarList(CommandOf("RMONSetting1Click").generic.table, SVT_SV, 0);
        reader.Mode = 0;
        reader.Get();
        // One entry per call. The final comparison expects exactly two, so the update must run
        // once per close.
        seen.push_back(reader.Request.VarList.GetVar(0)->value);
    };
    for (const char* state : {"disabled", "enabled"}) {
        OpenAndLook(CommandOf("RMONSetting1Click").generic, [&](TConfigForm*, TSNMPEditorPanel* panel) {
            // The row is checked so that btnSetChecked writes it.
            panel->EditsPanel->Rows[0].CheckBox->SetChecked(true);
            panel->EditsPanel->SetRowText(0, state);
            panel->BtnPanel->btnSetChecked->Click();
            EXPECT_TRUE(dialogs.empty());
        });
    }
    // The hook is cleared before the last check, so a failing check does not leave it behind for
    // later tests.
    App.UpdateRmonMenus = nullptr;
    // The states must arrive in the order they were set.
    EXPECT_EQ(seen, (std::vector<std::string>{"disabled", "enabled"}));
}

// The same through the main window: its menu item opens the window, and
// its own update enables or disables the RMON items.
TEST_F(SystemGeneric, RmonItemsFollowTheStateSetThroughTheMainWindow)
{
    // The main menu needs every command registered to hold the RMON items.
    RegisterAllCommands();
    // The configuration file is named after the address passed in /I, and points the agent port at
    // the simulator.
    std::ofstream("127.0.0.1.cfg") << "[Program Information]\nAgentPort=" << sim->port()
                                   << "\nVersion=1\nSecurityModel=1\nSecurityLevel=0\nAuthProtocol=0\nPrivProtocol=0\n";
    StartupParameters = {"/I127.0.0.1", "/Rpublic", "/Wprivate"};
    auto* main = new TMainForm(nullptr);
    MainForm = main;
    // Runs the main window's start-up with the parameters above.
    main->AfterConstruction();
    // Reads the enabled state of the three RMON items that follow the global setting.
    const auto rmonItemsEnabled = [main] {
        std::vector<bool> states;
        for (const char* caption : {"Statistics", "History", "Alarm/Event"})
            states.push_back(main->MenuItemAt({"RMON", caption})->Enabled());
        return states;
    };
    for (const char* state : {"disabled", "enabled"}) {
        SCOPED_TRACE(state);
        bool shown = false;
        OnNextModalForm([&](TForm* form) {
            shown = true;
            if (TSNMPEditorPanel* panel = PanelOf(form)) {
                panel->EditsPanel->Rows[0].CheckBox->SetChecked(true);
                panel->EditsPanel->SetRowText(0, state);
                panel->BtnPanel->btnSetChecked->Click();
            }
            CloseAsUser(form);
        });
        main->MenuItemAt({"RMON", "Global Settings"})->Click();
        EXPECT_TRUE(shown);
        const bool enabled = std::string(state) == "enabled";
        // All three items must be enabled after "enabled" and all three disabled after "disabled".
        EXPECT_EQ(rmonItemsEnabled(), std::vector<bool>(3, enabled));
    }
    EXPECT_TRUE(dialogs.empty());
    // The main window is closed as its close event would, then deleted, the global cleared and the
    // file removed, so nothing leaks into later tests.
    TCloseAction action = caNone;
    main->FormClose(main, action);
    delete main;
    MainForm = nullptr;
    std::filesystem::remove("127.0.0.1.cfg");
}

// ---- the IfX table's SNMP version ----

bool ShowsCountersAbove32Bits(TListView* view)
{
    // Looks for a cell of digits only whose value exceeds 0xFFFFFFFF (4294967295). That value
    // already has 10 digits, hence the length floor. Only sub-items are checked, never an item's
    // caption.
    for (int r = 0; r < view->Items()->Count(); ++r)
        for (int s = 0; s < view->Items()->Item(r)->SubItems()->Count(); ++s) {
            const std::string text = view->Items()->Item(r)->SubItems()->Strings(s);
            if (text.size() >= 10 && text.find_first_not_of("0123456789") == std::string::npos &&
                std::stoull(text) > 0xFFFFFFFFull)
                return true;
        }
    return false;
}

TEST_F(SystemGeneric, IfxTableReadsSnmpV1SwitchesWithV2cAndV3AsItIs)
{
    // Restored after each case so the v3 user does not outlive this test.
    const QvSNMPSecurity saved = DefaultSecurity;
    struct Case {
        std::uint8_t version;
        const char* user;
    } cases[] = {{0, ""}, {3, "md5user"}};
    for (const Case& c : cases) {
        SCOPED_TRACE("version " + std::to_string(c.version));
        if (c.version == 3) {
            DefaultSecurity.securityName = c.user;
            DefaultSecurity.securityLevel = 2;
            DefaultSecurity.authProtocol = 2;
            DefaultSecurity.authPassword = "md5password";
        }
        FillContext(1.0, c.version);
        // 0xFF stays distinct from every real version, so a look that never ran is caught by the
        // check below.
        std::uint8_t versionWhileOpen = 0xFF;
        OpenAndLook(CommandOf("IFXTable1Click").generic, [&](TConfigForm* form, TSNMPEditorPanel* panel) {
            versionWhileOpen = BindersOf(form)[0]->Request.Security.version;
            auto* table = dynamic_cast<TSNMPListViewPanel*>(panel);
            ASSERT_NE(table, nullptr);
            EXPECT_TRUE(ShowsCountersAbove32Bits(table->ListViewPanel->ListView));
            for (const std::string& text : StatusTexts(form)) EXPECT_NE(text.find("Ok!"), std::string::npos) << text;
        });
        // A v1 session is read with 1 (v2c), since v1 has no 64-bit counters; a v3 session keeps
        // 3.
        EXPECT_EQ(versionWhileOpen, c.version == 0 ? 1 : c.version);
        // Once the window has closed, the session's own version must be back in place.
        EXPECT_EQ(DefaultSecurity.version, c.version) << "the session's version comes back";
        host.reset();
        DefaultSecurity = saved;
    }
}

// ---- browser pages, empty items and the menu rows ----

TEST_F(SystemGeneric, BrowserItemsStartTheirPagesAndEmptyItemsOpenNothing)
{
    // Each browser item maps to the page argument it must pass.
    const std::vector<std::pair<const char*, const char*>> pages = {
        {"Statistics1Click", "/TRmon_Statistics"},      {"History1Click", "/TRmon_History"},
        {"AlarmEvent1Click", "/TRmon_AlarmEvent"},      {"Information3Click", "/TMIB_Info"},
        {"GeneralTable1Click", "/TIFMib_LastChangeTable"}, {"IfTable1Click", "/TMIB_IFTable"},
        {"IFCounter1Click", "/TMIB_IFCounters"},        {"IPTable1Click", "/TMIB_IPTable"},
        {"IPCounters1Click", "/TMIB_IPCounters"},       {"IPRouting1Click", "/TMIB_IPRouting"},
        {"IPAddressTable1Click", "/TMIB_IPAddress"},    {"ICMPCounters1Click", "/TMIB_ICMPCounters"},
        {"UDPCounters1Click", "/TMIB_UDPCounters"},     {"ARPTable1Click", "/TMIB_ARP"},
    };
    std::vector<std::pair<std::string, int>> launched;
    // Records every launch. Each item below must launch exactly once, with its page and option 0.
    App.LaunchMibBrowser = [&](const char* page, int option) { launched.emplace_back(page, option); };
    int forms = 0;
    // Counts and cancels any modal form, so a wrongly opened window neither blocks nor goes
    // unnoticed; the count must stay 0.
    SetModalFormHook([&](TForm* form) {
        ++forms;
        form->SetModalResult(mrCancel);
    });
    for (const auto& [handler, page] : pages) {
        launched.clear();
        RunCommand(CommandOf(handler), nullptr);
        EXPECT_EQ(launched, (std::vector<std::pair<std::string, int>>{{page, 0}})) << handler;
    }
    launched.clear();
    // These items must launch no page and open no form.
    for (const char* handler : {"GeneralInformation3Click", "MultipleImageControl1Click", "GeneralInformation2Click",
                                "MultipleConfigInformation1Click", "MultipleConfigControl1Click"})
        RunCommand(CommandOf(handler), nullptr);
    App.LaunchMibBrowser = nullptr;
    EXPECT_TRUE(launched.empty());
    EXPECT_EQ(forms, 0);
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(SystemGeneric, EveryCommandHasItsMenuItemAndTheHiddenOnesStayHidden)
{
    const std::set<std::string> hidden = {"PingTest1Click", "MSTrapMessage1Click", "Unitinformation1Click"};
    for (const MenuCommand& command : SystemCommands()) {
        const MainMenuRow* row = nullptr;
        // Rows without a handler are skipped; if several rows carry the same handler, the last one
        // wins.
        for (int i = 0; i < MainMenuRowCount; ++i)
            if (MainMenuRows[i].handler && command.handler == std::string(MainMenuRows[i].handler))
                row = &MainMenuRows[i];
        ASSERT_NE(row, nullptr) << command.handler;
        EXPECT_STREQ(row->name, command.item) << command.handler;
        // A row must be invisible exactly when its handler is in the hidden set.
        EXPECT_EQ(!row->visible, hidden.count(command.handler) == 1) << command.handler;
    }
}

}  // namespace
