#pragma once
// What the window tests share: the simulated switch of a data set, the
// session pointed at it, the application's context filled as the main
// window's read of the stack fills it, dialogs answered and recorded, and
// the windows' status lines and binders found for checks.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SimProcess.h"
#include "switch_test.h"
#include "vcl/Dialogs.h"

#include "shell/MenuCommand.h"

class QvSNMPRequest2Controls;
class QvSNMPRequest2Edits;
class TForm;
class TListView;
class TStaticText;
class TStatusBar;
class TSNMPEditorPanel;
class TSNMPListViewPanel;

namespace windowtest {

// A host for the context's controls: the unit list, the STP version text
// and a status bar, with their binders as the main window makes them.
class ContextHost {
public:
    // Reads the stacking mode and the unit table from the switch.
    explicit ContextHost(double scale = 1.0);
    ~ContextHost();
    ContextHost(const ContextHost&) = delete;
    ContextHost& operator=(const ContextHost&) = delete;

    TForm* Form = nullptr;
    TListView* UnitListView = nullptr;
    TStaticText* ST_STPVersion = nullptr;
    TStatusBar* StatusBar = nullptr;
    QvSNMPRequest2Edits* UnitTableRequest = nullptr;
    QvSNMPRequest2Edits* StpVersionRequest = nullptr;
    QvSNMPRequest2Edits* StackModeRequest = nullptr;
};

// The switch of a data set ("stack2" or "standalone") with extra kvxsim
// arguments, addressed with SNMPv1 (or `version`), and the context filled.
// One switch per test suite; each test gets a fresh context and its own
// dialog answerer.
class WindowTest : public ::testing::Test {
protected:
    static void StartSwitch(const std::string& set = "stack2", const std::vector<std::string>& extra = {});
    static void StopSwitch();
    static void TearDownTestSuite() { StopSwitch(); }

    void SetUp() override;
    void TearDown() override;
    // The context as the main window fills it; call after the switch runs.
    void FillContext(double scale = 1.0, std::uint8_t version = 1);

    // The answer given to every dialog from now on (mrOk, mrYes, mrNo ...).
    int answer = mrOk;
    // The texts of the dialogs shown so far.
    std::vector<std::string> dialogs;
    static std::unique_ptr<kvxtest::SimProcess> sim;
    std::unique_ptr<ContextHost> host;

private:
    TDialogAnswerer previousAnswerer;
};

// Runs `act` on the first form shown modally from now on (after its read
// is let finish when waitRead), then lets that form close as its own code
// decides; later modal forms go to `later` when given, else are closed.
void OnNextModalForm(std::function<void(TForm*)> act, bool waitRead = true,
                     std::function<void(TForm*)> later = nullptr);

// Every binder a window holds: a generic window's, a purpose-built
// window's owned binders.
std::vector<QvSNMPRequest2Controls*> BindersOf(TForm* form);
// Handles events until no binder of the form is busy (first letting a
// posted refresh start); false after `ms`.
bool WaitForReads(TForm* form, std::uint32_t ms = 20000);
// Every component below root, depth first.
void ForEachComponent(TComponent* root, const std::function<void(TComponent*)>& visit);
// Texts of every status line in the form: message panels and status bars
// (panel 0, or the simple text).
std::vector<std::string> StatusTexts(TForm* form);
// A PNG of the form in the build folder's screenshots/ (name with ".png").
void Screenshot(TForm* form, const std::string& name);
// Clicks the form's Close button (btnClose, or a button captioned
// "Close"/"&Close"), else closes it as its close box would.
void CloseAsUser(TForm* form);

// The row of an area's command table with this handler name; throws when
// there is none.
const MenuCommand& CommandOf(const std::vector<MenuCommand>& table, const std::string& handler);
// The first generic editor or table panel among the components below root.
TSNMPEditorPanel* EditorPanelOf(TComponent* root);
TSNMPListViewPanel* TablePanelOf(TComponent* root);
// Runs `open`; on the first window it shows, once its read ended, runs
// `act`, then closes it as a user would. Modal forms the act opens go to
// `later`. A failure names `what` when no window opened.
void OpenAndAct(const std::function<void()>& open, const std::string& what, const std::function<void(TForm*)>& act,
                std::function<void(TForm*)> later = nullptr);

// What a generic command opens: its caption before the agent address, its
// shape, its variable list (item type, keys, number of variables and the
// last one's OID) and the status variable of Add and Delete (-1: neither).
struct GenericWindowCase {
    const char* handler;
    const char* title;
    bool table;
    std::uint8_t itemType;
    int keys;
    int count;
    const char* lastOid;
    int status;
};
// Checks an opened generic window against its case; the last OID is given
// whole.
void ExpectGenericWindow(TForm* form, const GenericWindowCase& c, const std::string& lastOid);

}  // namespace windowtest
