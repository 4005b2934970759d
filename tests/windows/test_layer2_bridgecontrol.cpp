// The Layer 2 device settings, spanning tree, port trunk, aggregator and
// port management windows against the simulated switch: what each window
// sends, what it refuses, and the extras of their generic rows.
#include <QPainter>
#include <QPixmap>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "shell/AppContext.h"
#include "shell/ConfigForm.h"
#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "shell/ListViewPanel.h"
#include "shell/MenuCommand.h"
#include "shell/ProgressForm.h"
#include "shell/SNMPListViewPanel.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/layer2/AggregatorPortTableForm.h"
#include "windows/layer2/DVStateForm.h"
#include "windows/layer2/Layer2Commands.h"
#include "windows/layer2/Layer2ControlForm.h"
#include "windows/layer2/MSTPPortStateEditForm.h"
#include "windows/layer2/MSTPPortStateForm.h"
#include "windows/layer2/PortTrunkForm.h"
#include "windows/layer2/STP_Info.h"
#include "windows/layer2/SpanningTreeAlgorithmForm.h"

namespace {

using namespace vlantest;
using windowtest::OnNextModalForm;
using windowtest::Screenshot;
using windowtest::StatusTexts;
using windowtest::WaitForReads;

const std::string kStpState = "1.3.6.1.4.1.32473.11.70.8.2.1.2.1";
const std::string kStp = "1.3.6.1.4.1.32473.12.15.1.";

// Walks the command table in order and returns the first entry whose handler name matches exactly.
// A misspelt handler throws instead of returning a default entry, so the test fails at once rather
// than running the wrong window.
const MenuCommand& Command(const std::string& handler) {
    for (const MenuCommand& command : Layer2Commands())
        if (handler == command.handler) return command;
    throw std::runtime_error("no command " + handler);
}

template <class T>
T* Find(TComponent* root) {
    for (int i = 0; i < root->ComponentCount(); ++i) {
        if (auto* found = dynamic_cast<T*>(root->Components(i))) return found;
        if (T* inner = Find<T>(root->Components(i))) return inner;
    }
    return nullptr;
}

// A window and the dialog it opened, side by side in one picture.
void ScreenshotSideBySide(TForm* window, TForm* dialog, const std::string& name) {
    // Both grabs are taken while the dialog is still modal, so the picture shows the window and
    // its dialog as they stand together.
    const QPixmap left = window->Widget()->grab();
    const QPixmap right = dialog->Widget()->grab();
    // Width is the sum and height the taller of the two. For 400x300 beside 200x350 the picture is
    // 600x350, and the white fill shows below the shorter grab.
    QPixmap both(left.width() + right.width(), std::max(left.height(), right.height()));
    both.fill(Qt::white);
    QPainter painter(&both);
    painter.drawPixmap(0, 0, left);
    painter.drawPixmap(left.width(), 0, right);
    painter.end();
    // The build directory comes from the environment, falling back to the working directory. The
    // folders are created first so that the save has somewhere to write.
    const char* build = std::getenv("KVX_BUILD_DIR");
    const std::filesystem::path file = std::filesystem::path(build ? build : ".") / "screenshots" / name;
    std::filesystem::create_directories(file.parent_path());
    both.save(QString::fromStdString(file.string()));
}

void Choose(TComboBox* combo, const std::string& text) {
    // Picks an item by its text, not its position, so the tests do not depend on the order of a
    // combo's items.
    combo->SetItemIndex(combo->Items()->IndexOf(text));
}

// One object written on the side, as another manager would.
void AgentSetInteger(const std::string& column, const std::string& instance, int value) {
    // Writes through its own request object rather than through any window, so no open form sees
    // the change until it reads again. The descriptor table ends with an all-null record.
    QvSNMPRequest2Controls writer(nullptr);
    const DescriptorRecord records[] = {
        {column.c_str(), "v", SYN_INTEGER, ACC_READWRITE, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    writer.Request.VarList = QvSNMPVarList(records, MVT_SV, 0);
    writer.Request.VarList.instance = instance;
    // The value travels as decimal text in the variable, for example 2 becomes "2".
    writer.Request.VarList.GetVar(0)->value = std::to_string(value);
    writer.Mode = 0;
    // A fatal assertion inside a void helper only leaves this helper, and the calling test then
    // goes on.
    ASSERT_TRUE(writer.Set(0, false, nullptr));
}

// Tests in a suite share one running switch and its log. Each test marks the log and then inspects
// only the requests sent after its mark.
class BridgeControl : public vlantest::LoggedWindowTest {
protected:
    void TearDown() override {
        // Clears any modal hook a test left armed, for example after an ASSERT returned before the
        // test cleared it itself, so that it cannot catch the next test's windows.
        SetModalFormHook(nullptr);
        LoggedWindowTest::TearDown();
    }

    // The SETs since the mark as their object lists.
    std::vector<std::string> Sets() const { return log.Since("SET"); }
};

class BridgeControlStack : public BridgeControl {
protected:
    // The "stack2" switch has a second unit: its member boxes go past 64, and trunk rows name unit
    // 2.
    static void SetUpTestSuite() { StartWithLog("stack2"); }
};

class BridgeControlStandalone : public BridgeControl {
protected:
    // The "standalone" switch has one unit only, with 64 member boxes (see
    // PortTrunkCountsUnitOneOnlyAndRefusesUnitTwo).
    static void SetUpTestSuite() { StartWithLog("standalone"); }
};

// Every reply a little late, so that a walk can be caught half way.
class BridgeControlSlow : public BridgeControl {
protected:
    static void SetUpTestSuite() {
        // This suite starts the switch itself so that it can pass the delay option. The log file
        // is removed first.
        std::remove(LogPath().c_str());
        StartSwitch("stack2", {"--log", LogPath(), "--delay", "300"});
    }
};

// How many of the lines name the object.
int Naming(const std::vector<std::string>& lines, const std::string& oid) {
    // Counts lines, not occurrences. A space is added after both the line and the object, so the
    // object must end at a space or at the line's end. For line "A.4.0 A.7.0", object "A.4.0"
    // gives 1, while "A.4" gives 0 because a dot follows it.
    int count = 0;
    for (const std::string& line : lines)
        if ((line + " ").find(oid + " ") != std::string::npos) ++count;
    return count;
}

// ---- spanning tree algorithm ----

TEST_F(BridgeControlStack, SpanningTreeAlgorithmDisablesPlainlyAndEnablesBehindAQuestionAndAProgressWindow) {
    // The window opens on the agent's current state, "enabled".
    auto* form = OpenWindow<TSpanningTreeAlgorithmForm>();
    EXPECT_EQ(form->ComboBox1->Text(), "enabled");

    log.Mark();
    Choose(form->ComboBox1, "disabled");
    // Disabling sends its set straight away, with no question or progress window, and then reads
    // the state back.
    form->SetButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(Sets(), std::vector<std::string>{kStpState + ".0"});
    // On the agent, "disabled" is stored as 2, and "enabled" as 3 (see below).
    EXPECT_EQ(AgentValue(kStpState, "0", SYN_INTEGER), "2");
    EXPECT_TRUE(dialogs.empty()) << "disabling asks nothing";

    // Cancel: nothing is sent, the state is read again all the same.
    answer = mrCancel;
    log.Mark();
    Choose(form->ComboBox1, "enabled");
    form->SetButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Cancelling the question sends no set, but the window still reads. The combo therefore falls
    // back to the agent's "disabled".
    EXPECT_EQ(dialogs, std::vector<std::string>{"To enable STP may take a long time. Do you want to go on?"});
    EXPECT_TRUE(Sets().empty());
    EXPECT_FALSE(log.Since("GET").empty());
    EXPECT_EQ(form->ComboBox1->Text(), "disabled");

    // OK: the long time-out, the progress window, then "enabled" on the agent.
    answer = mrOk;
    log.Mark();
    Choose(form->ComboBox1, "enabled");
    std::string caption, prompt;
    bool parented = true;
    // The hook runs as soon as the progress window becomes modal. It records the window's caption,
    // prompt and parent, takes the screenshot while the window is up, and then closes it with OK.
    OnNextModalForm(
        [&](TForm* progress) {
            caption = progress->Caption();
            // The global progress form pointer is checked because it is not known to be set when
            // the hook runs.
            prompt = ProgressForm ? ProgressForm->LB_Prompt->Caption() : "";
            parented = progress->Parent() != nullptr;
            Screenshot(form, "layer2-stp-algorithm.png");
            progress->SetModalResult(mrOk);
        },
        false);
    form->SetButton->Click();
    // The hook is cleared right after the click so that it cannot catch a later modal window.
    SetModalFormHook(nullptr);
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(caption, "Enable STP Progress");
    EXPECT_EQ(prompt, "Enable STP is doing...");
    EXPECT_FALSE(parented);
    // Once the progress window has closed, the global pointer is null again.
    EXPECT_EQ(ProgressForm, nullptr);
    // The state request keeps the long enable time-out after the set.
    EXPECT_EQ(form->StateRequest->Request.Timeout, TSpanningTreeAlgorithmForm::EnableTimeout);
    EXPECT_EQ(Sets(), std::vector<std::string>{kStpState + ".0"});
    EXPECT_EQ(AgentValue(kStpState, "0", SYN_INTEGER), "3");
    EXPECT_EQ(form->ComboBox1->Text(), "enabled");
    CloseWindow(form);
}

// The fixed dialogs designed by their client area show that area whole,
// with the frame around it.
TEST_F(BridgeControlStack, DialogsDesignedByTheirClientAreaShowIt) {
    struct Case {
        const char* window;
        std::function<TForm*()> open;
        int width;
        int height;
    };
    // Expected client sizes in pixels at the default scale. Grabbing the form's widget must give
    // exactly that client size.
    const Case cases[] = {
        {"spanning tree algorithm", [] { return OpenWindow<TSpanningTreeAlgorithmForm>(); }, 361, 115},
        {"spanning tree global settings", [] { return OpenWindow<TSTP_Info>(); }, 380, 369},
        {"double VLAN global settings", [] { return OpenWindow<TDVStateForm>(); }, 339, 146},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        TForm* form = c.open();
        EXPECT_EQ(form->ClientWidth(), c.width);
        EXPECT_EQ(form->ClientHeight(), c.height);
        EXPECT_EQ(form->Widget()->grab().size(), QSize(c.width, c.height));
        CloseWindow(form);
    }
}

TEST_F(BridgeControlStack, SpanningTreeAlgorithmSetWithNothingChosenSendsNothingButReads) {
    auto* form = OpenWindow<TSpanningTreeAlgorithmForm>();
    // Index -1 leaves the combo with nothing chosen.
    form->ComboBox1->SetItemIndex(-1);
    log.Mark();
    form->SetButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    // With nothing chosen there is no question and no set, but the window still reads the state
    // back.
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(Sets().empty());
    EXPECT_FALSE(log.Since("GET").empty());
    CloseWindow(form);
}

// ---- spanning tree global settings ----

struct TimerCase {
    const char* version;
    const char* maxAge;
    const char* helloTime;
    const char* forwardDelay;
    // Written into ET_Priority, which this window uses for the hop count.
    const char* maxHops;
    const char* recover;
    const char* status;  // the status line, or "" when accepted
    const char* dialog;  // the message box, or ""
};

TEST_F(BridgeControlStack, StpGlobalSettingsCheckTheTimerRulesBeforeAnythingIsSent) {
    auto* form = OpenWindow<TSTP_Info>();
    EXPECT_EQ(form->Combo_STPVersion->Text(), "rstp");
    EXPECT_EQ(form->ET_AgingTime->Text(), "2000");
    EXPECT_EQ(form->lbMSTPState->Caption(), "enabled");
    Screenshot(form, "layer2-stp-global-settings.png");

    const char* const lbdWrong = "LBD recover time value is wrong!";
    const char* const lbdRange = "LBD recover time should be equal to 0 or between 60-1000000";
    // The first two rows are accepted. "stp" is also accepted with recover time 0, which the range
    // message allows. Max age 3000 or hello time 1000 alone gives "Data Error !". A single empty
    // timer gives the empty-field status. Recover times 59, 1000001 and "-" each give both the
    // status line and the range dialog.
    const TimerCase cases[] = {
        {"rstp", "2000", "200", "1500", "20", "60", "", ""},
        {"stp", "2000", "200", "1500", "20", "0", "", ""},
        {"rstp", "3000", "200", "1500", "20", "60", "Data Error !", ""},
        {"rstp", "2000", "1000", "1500", "20", "60", "Data Error !", ""},
        {"rstp", "2000", "", "1500", "20", "60", "Don't Leave Empty Fileds !", ""},
        {"rstp", "", "200", "1500", "20", "60", "Don't Leave Empty Fileds !", ""},
        {"rstp", "2000", "200", "1500", "", "60", "Don't Leave Empty Fileds !", ""},
        {"rstp", "2000", "200", "1500", "20", "", "Don't Leave Empty Fileds !", ""},
        {"rstp", "2000", "200", "1500", "20", "59", lbdWrong, lbdRange},
        {"rstp", "2000", "200", "1500", "20", "1000001", lbdWrong, lbdRange},
        {"rstp", "2000", "200", "1500", "20", "-", lbdWrong, lbdRange},
    };
    form->lbMSTPState->SetCaption("disabled");  // no progress window here
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.maxAge + "/" + c.helloTime + "/" + c.forwardDelay + " hops " +
                     c.maxHops + " recover " + c.recover);
        Choose(form->Combo_STPVersion, c.version);
        form->ET_AgingTime->SetText(c.maxAge);
        form->ET_HelloTime->SetText(c.helloTime);
        form->ET_ForwardDelay->SetText(c.forwardDelay);
        form->ET_Priority->SetText(c.maxHops);
        form->ET_LBDRecover->SetText(c.recover);
        // The status line and the dialog list are reset before each attempt, so a message left by
        // the previous row cannot satisfy this row's check.
        form->StatusBar1->Panels()->Items(0)->SetText("");
        dialogs.clear();
        log.Mark();
        form->BT_Set->Click();
        // A non-empty expected status means the attempt is refused before any request. Otherwise
        // exactly one SET goes out.
        if (*c.status) {
            EXPECT_EQ(form->StatusBar1->Panels()->Items(0)->Text(), c.status);
            EXPECT_TRUE(Sets().empty());
        } else {
            ASSERT_EQ(Sets().size(), 1u);
            EXPECT_NE(Sets()[0].find(kStp + "4.0"), std::string::npos) << "Hello Time is sent";
            // On the agent the version is stored as 0 for "stp" and 1 for "rstp"; "mstp" is 2 (see
            // the next test). The main window's version caption follows the accepted choice.
            EXPECT_EQ(AgentValue(kStp + "2", "0", SYN_INTEGER), std::string(c.version) == "stp" ? "0" : "1");
            EXPECT_EQ(App.ST_STPVersion->Caption(), c.version);
        }
        EXPECT_EQ(dialogs, *c.dialog ? std::vector<std::string>{c.dialog} : std::vector<std::string>{});
    }
    CloseWindow(form);
}

TEST_F(BridgeControlStack, StpGlobalSettingsUnderMstpSendNineObjectsAndWaitForAVersionChangeWhileEnabled) {
    // The agent and the main window's caption are both set to rstp, so the test starts from a
    // known version whatever earlier tests in the suite left.
    AgentSetInteger(kStp + "2", "0", 1);
    App.ST_STPVersion->SetCaption("rstp");
    auto* form = OpenWindow<TSTP_Info>();
    // The list holds exactly one row, which the mstp set relies on (see
    // StpGlobalSettingsUnderMstpWithTheHiddenRowEmptySendNothing).
    ASSERT_EQ(form->ListView1->Items()->Count(), 1);

    Choose(form->Combo_STPVersion, "mstp");
    // The change handler is called directly after Choose, which is how the window's mstp layout is
    // applied in these tests.
    form->Combo_STPVersionChange(form->Combo_STPVersion);
    EXPECT_FALSE(form->ET_HelloTime->Enabled());
    EXPECT_TRUE(form->ET_HelloTime->Text().empty());
    std::vector<std::string> shown;
    OnNextModalForm(
        [&](TForm* progress) {
            shown.push_back(progress->Caption());
            shown.push_back(ProgressForm2 ? ProgressForm2->LB_Prompt->Caption() : "");
            progress->SetModalResult(mrOk);
        },
        false);
    log.Mark();
    form->BT_Set->Click();
    SetModalFormHook(nullptr);
    const auto sets = Sets();
    ASSERT_EQ(sets.size(), 1u);
    // Nine objects go in one SET: columns 2, 3 and 5 to 11, all at instance 0. Column 4, the Hello
    // Time sent under rstp and stp, is left out, matching the emptied and disabled box.
    EXPECT_EQ(sets[0], kStp + "2.0 " + kStp + "3.0 " + kStp + "5.0 " + kStp + "6.0 " + kStp + "7.0 " + kStp + "8.0 " +
                           kStp + "9.0 " + kStp + "10.0 " + kStp + "11.0");
    // The progress window appears because the MSTP state label still reads "enabled", as it was
    // read when the window opened.
    EXPECT_EQ(shown, (std::vector<std::string>{"Set STP Progress", "Change STP Version is doing..."}));
    EXPECT_EQ(AgentValue(kStp + "2", "0", SYN_INTEGER), "2");
    EXPECT_EQ(App.ST_STPVersion->Caption(), "mstp");

    // Back to rstp: Hello Time comes back as 200; with the state disabled
    // the version changes without a progress window.
    Choose(form->Combo_STPVersion, "rstp");
    form->Combo_STPVersionChange(form->Combo_STPVersion);
    EXPECT_EQ(form->ET_HelloTime->Text(), "200");
    // With the label set to "disabled", the version changes without a progress window.
    form->lbMSTPState->SetCaption("disabled");
    bool progressShown = false;
    OnNextModalForm(
        [&](TForm* progress) {
            progressShown = true;
            progress->SetModalResult(mrOk);
        },
        false);
    form->BT_Set->Click();
    SetModalFormHook(nullptr);
    EXPECT_FALSE(progressShown);
    EXPECT_EQ(AgentValue(kStp + "2", "0", SYN_INTEGER), "1");
    EXPECT_EQ(App.ST_STPVersion->Caption(), "rstp");
    CloseWindow(form);
}

TEST_F(BridgeControlStack, StpGlobalSettingsUnderMstpWithTheHiddenRowEmptySendNothing) {
    auto* form = OpenWindow<TSTP_Info>();
    // Emptying the list leaves the mstp set without the row it reads from.
    form->ListView1->Items()->Clear();
    Choose(form->Combo_STPVersion, "mstp");
    form->Combo_STPVersionChange(form->Combo_STPVersion);
    log.Mark();
    form->BT_Set->Click();
    // The refusal is a status line only. Nothing is sent, and the remembered version keeps its
    // value.
    EXPECT_EQ(form->StatusBar1->Panels()->Items(0)->Text(), "Get data not complete");
    EXPECT_TRUE(Sets().empty());
    EXPECT_EQ(App.ST_STPVersion->Caption(), "rstp");
    CloseWindow(form);
}

// A set that the agent refuses, or one that throws, neither waits nor
// changes the remembered version.
TEST_F(BridgeControlStack, StpGlobalSettingsKeepTheRememberedVersionWhenTheSetFails) {
    // The agent and the remembered version start at rstp, so both checks below compare against a
    // known value.
    AgentSetInteger(kStp + "2", "0", 1);
    App.ST_STPVersion->SetCaption("rstp");
    auto* form = OpenWindow<TSTP_Info>();
    const struct {
        const char* name;
        std::function<void()> spoil;
    } failures[] = {
        {"refused", [&] { form->SettingsRequest->Request.VarList.GetVar(9)->oid = "1.3.6.1.4.1.32473.99.99"; }},
        // A syntax the layer cannot encode: the Set throws before anything is sent.
        {"thrown",
         [&] {
             // The cases run in order on one form, so this case first points variable 9 back at
             // column 11 before spoiling another variable.
             form->SettingsRequest->Request.VarList.GetVar(9)->oid = kStp + "11";
             form->SettingsRequest->Request.VarList.GetVar(5)->syntax = 0;
         }},
    };
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        Choose(form->Combo_STPVersion, "stp");
        form->Combo_STPVersionChange(form->Combo_STPVersion);
        failure.spoil();
        bool progressShown = false;
        OnNextModalForm(
            [&](TForm* progress) {
                progressShown = true;
                progress->SetModalResult(mrOk);
            },
            false);
        log.Mark();
        form->BT_Set->Click();
        SetModalFormHook(nullptr);
        // The refused case sends one SET; the throwing case sends none. In both cases no progress
        // window is shown, and neither the remembered version nor the agent's value changes.
        EXPECT_EQ(Sets().size(), std::string(failure.name) == "refused" ? 1u : 0u);
        EXPECT_FALSE(progressShown);
        EXPECT_EQ(App.ST_STPVersion->Caption(), "rstp");
        EXPECT_EQ(AgentValue(kStp + "2", "0", SYN_INTEGER), "1");
    }
    CloseWindow(form);
}

// ---- Layer 2 device global settings ----

const std::string kL2 = "1.3.6.1.4.1.32473.11.70.8.2.1.2.";

TEST_F(BridgeControlStack, DeviceSettingsShowNoTelnetPortWhileTelnetIsDisabled) {
    auto* form = OpenWindow<TLayer2ControlForm>();
    EXPECT_EQ(form->WebStateComBo->Text(), "enabled");
    EXPECT_EQ(form->WebPortEdit->Text(), "80");
    EXPECT_TRUE(form->CheckBox7->Enabled());
    EXPECT_EQ(form->TelStateComBo->Text(), "disabled");
    // The Telnet port row is checked twice, at open and after Check All. Both times it stays
    // empty, disabled and unchecked while Telnet is disabled.
    for (bool afterCheckAll : {false, true}) {
        SCOPED_TRACE(afterCheckAll ? "after Check All" : "at open");
        if (afterCheckAll) form->CheckButton->Click();
        EXPECT_TRUE(form->TelPortEdit->Text().empty());
        EXPECT_FALSE(form->TelPortEdit->Enabled());
        EXPECT_FALSE(form->CheckBox9->Checked());
        EXPECT_FALSE(form->CheckBox9->Enabled());
    }
    EXPECT_TRUE(form->CheckBox7->Checked());
    EXPECT_TRUE(form->CheckBox1->Checked());
    EXPECT_FALSE(form->cbxPOE->Visible());
    Screenshot(form, "layer2-device-global-settings.png");
    // Clear unchecks the rows that Check All and the open had checked.
    form->ClearButton->Click();
    EXPECT_FALSE(form->CheckBox7->Checked());
    EXPECT_FALSE(form->CheckBox19->Checked());

    // Choosing "enabled" opens the Telnet port row at once.
    Choose(form->TelStateComBo, "enabled");
    // The change handler is called directly, as with the other combos in these tests.
    form->TelStateComBoChange(form->TelStateComBo);
    EXPECT_TRUE(form->TelPortEdit->Enabled());
    EXPECT_TRUE(form->CheckBox9->Enabled());
    CloseWindow(form);
}

TEST_F(BridgeControlStack, DeviceSettingsWriteOnlyTheCheckedRowsAndReadTheWebPortAroundThePause) {
    auto* form = OpenWindow<TLayer2ControlForm>();
    // Two rows are changed and checked. The IGMP combo is changed but left unchecked, so only the
    // two checked rows may be sent.
    Choose(form->RmonComBo, "disabled");
    form->CheckBox3->SetChecked(true);
    form->edtMVlanID->SetText("5");
    form->CheckBox11->SetChecked(true);
    Choose(form->IGMPComBo, "enabled");  // changed, not checked
    log.Mark();
    form->SetButton->Click();
    // One SET carries exactly the two checked objects, columns 4 and 7 at instance 0.
    EXPECT_EQ(Sets(), std::vector<std::string>{kL2 + "4.0 " + kL2 + "7.0"});
    EXPECT_EQ(AgentValue(kL2 + "4", "0", SYN_INTEGER), "2");
    EXPECT_EQ(AgentValue(kL2 + "7", "0", SYN_INTEGER), "5");
    // Column 2 keeps 2 on the agent, so the unchecked IGMP change was never written. The window
    // then reads it back as "disabled".
    EXPECT_EQ(AgentValue(kL2 + "2", "0", SYN_INTEGER), "2");
    const QvSNMPVarList& list = form->SettingsRequest->Request.VarList;
    // Every variable of the settings list is read-write after the set, so no access word is left
    // changed by it.
    for (int i = 0; i < list.GetCount(); ++i) EXPECT_EQ(list.GetVar(i)->access, ACC_READWRITE) << i;
    // The Web port box was not checked: read before and after the pause,
    // the Telnet port (disabled) not at all.
    EXPECT_EQ(Naming(log.Since("GET"), kL2 + "13.2.0"), 2);
    EXPECT_EQ(Naming(log.Since("GET"), kL2 + "14.2.0"), 0);
    EXPECT_EQ(form->WebPortEdit->Text(), "80");
    EXPECT_FALSE(form->WebPortEdit->ReadOnly());
    EXPECT_EQ(form->IGMPComBo->Text(), "disabled") << "read back from the agent";
    // The suite shares one switch, so columns 7 and 4 are set back to 1 and 3 for the tests that
    // follow.
    AgentSetInteger(kL2 + "7", "0", 1);
    AgentSetInteger(kL2 + "4", "0", 3);
    CloseWindow(form);
}

TEST_F(BridgeControlStack, DeviceSettingsRefuseNothingCheckedAndACheckedEmptyRow) {
    struct Case {
        const char* state;
        std::function<void(TLayer2ControlForm*)> prepare;
        const char* message;
        // Uses a pointer to member, so one table can name the box each case expects to hold the
        // focus.
        TEdit* TLayer2ControlForm::*focus;  // null: the focus is not moved
    };
    const Case cases[] = {
        {"nothing checked", [](TLayer2ControlForm* f) { f->ClearButton->Click(); },
         "Please check at least one item.", nullptr},
        {"a checked empty row",
         [](TLayer2ControlForm* f) {
             f->CheckBox3->SetChecked(true);
             f->edtNotifySize->SetText("");
             f->CheckBox13->SetChecked(true);
         },
         "Some Checked fields are empty.", &TLayer2ControlForm::edtNotifySize},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        auto* form = OpenWindow<TLayer2ControlForm>();
        c.prepare(form);
        dialogs.clear();
        log.Mark();
        form->SetButton->Click();
        // Each refusal is one message box, with no set and no read.
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
        if (c.focus) {
            // The empty checked box gets the focus, so the user lands on the row to fill in.
            EXPECT_EQ(form->ActiveControl(), form->*c.focus);
        }
        EXPECT_TRUE(Sets().empty());
        EXPECT_TRUE(log.Since("GET").empty()) << "nothing is read either";
        CloseWindow(form);
    }
}

// ---- aggregator port table ----

const std::string kAggPort = "1.3.6.1.4.1.32473.12.4.1.2.1.1.";

// Clears a group of eight boxes starting at `first`, then ticks the given offsets. With first 16
// and bits {0, 2}, boxes 16 and 18 end ticked and boxes 17 and 19 to 23 are cleared.
void TickOnly(TAggregatorPortTableForm* form, int first, std::initializer_list<int> bits) {
    for (int i = 0; i < 8; ++i) form->CheckBoxes[first + i]->SetChecked(false);
    for (int bit : bits) form->CheckBoxes[first + bit]->SetChecked(true);
}

TEST_F(BridgeControlStack, AggregatorPortEditWritesKeysPartnerAndAdminStates) {
    auto* form = OpenWindow<TAggregatorPortTableForm>();
    // The static text shows the number of rows read, "2".
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_FALSE(form->btnEdit->Enabled());
    EXPECT_FALSE(form->StateTabs[1]->TabVisible());
    EXPECT_FALSE(form->StateTabs[3]->TabVisible());
    EXPECT_TRUE(form->edtActorKey->Enabled()) << "usable before a row is chosen";
    TListItem* row = RowOf(form->ListView1, "1");
    ASSERT_NE(row, nullptr);
    row->SetSelected(true);
    // Edit is enabled only once a row is selected.
    EXPECT_TRUE(form->btnEdit->Enabled());
    EXPECT_EQ(form->edtPartnerID->Text(), "001122334401");
    Screenshot(form, "layer2-aggregator-port-table.png");

    // The partner ID is typed in mixed case to show that the agent stores it in upper case.
    form->edtActorKey->SetText("100");
    form->edtPartnerID->SetText("00aaBBccDDee");
    form->edtPartnerKey->SetText("200");
    TickOnly(form, 0, {0, 2});  // lacpActivity, aggregation
    TickOnly(form, 16, {0, 2});
    log.Mark();
    form->btnEdit->Click();
    ASSERT_TRUE(WaitForReads(form));
    ASSERT_EQ(Sets().size(), 1u);
    // One SET names all five columns at instance 1. Counts are per line and there is a single
    // line, so a sum of 5 means each column is named.
    EXPECT_EQ(Naming(Sets(), kAggPort + "4.1") + Naming(Sets(), kAggPort + "8.1") + Naming(Sets(), kAggPort + "10.1") +
                  Naming(Sets(), kAggPort + "20.1") + Naming(Sets(), kAggPort + "22.1"),
              5);
    EXPECT_EQ(AgentValue(kAggPort + "4", "1", SYN_INTEGER), "100");
    EXPECT_EQ(AgentValue(kAggPort + "10", "1", SYN_INTEGER), "200");
    EXPECT_EQ(AgentValue(kAggPort + "8", "1"), "00AABBCCDDEE");
    // Bit 0 of a group is the top bit of the octet: ticking offsets 0 and 2 gives 0x80 + 0x20 =
    // 0xA0.
    EXPECT_EQ(AgentValue(kAggPort + "20", "1").substr(0, 2), "A0");
    EXPECT_EQ(AgentValue(kAggPort + "22", "1").substr(0, 2), "A0");
    // Each read after a set disables Edit until a row is chosen again.
    EXPECT_FALSE(form->btnEdit->Enabled()) << "every read disables Edit";
    CloseWindow(form);
}

TEST_F(BridgeControlStack, AggregatorPortEditRefusesAPartnerIdThatIsNoPlainMac) {
    auto* form = OpenWindow<TAggregatorPortTableForm>();
    TListItem* row = RowOf(form->ListView1, "2");
    ASSERT_NE(row, nullptr);
    row->SetSelected(true);
    // Only twelve plain hex digits pass. Dashes, 11 digits, 13 digits and an empty box are each
    // refused with the same message and nothing sent.
    for (const char* text : {"00-AA-BB-CC-DD-EE", "00AABBCCDDE", "00AABBCCDDEEF", ""}) {
        SCOPED_TRACE(text);
        dialogs.clear();
        form->edtPartnerID->SetText(text);
        log.Mark();
        form->btnEdit->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{"Invalid MAC address"});
        EXPECT_TRUE(Sets().empty());
    }
    CloseWindow(form);
}

TEST_F(BridgeControlSlow, AggregatorPortTableRefusesWorkDuringTheFirstRead) {
    // OpenWindow(false) returns without waiting for the first read, which the 300 delay keeps in
    // flight.
    auto* form = OpenWindow<TAggregatorPortTableForm>(false);
    // Edit is enabled by hand so that its click reaches the window's own check for incomplete
    // data.
    form->btnEdit->SetEnabled(true);
    form->btnEdit->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not complete"});
    // Closing while the read runs is refused, and the form stays visible.
    form->Close();
    EXPECT_TRUE(form->Visible()) << "the close is refused";
    // Stop ends the read. After that the window counts its data as complete and lets itself be
    // closed.
    form->btnStop->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    CloseWindow(form);
}

// ---- STP port state ----

const std::string kMstpPort = "1.3.6.1.4.1.32473.12.15.2.4.1.";

TEST_F(BridgeControlSlow, StpPortStateRefusesEditAndCloseDuringTheFirstWalk) {
    auto* form = OpenWindow<TMSTPPortStateForm>(false);
    ASSERT_FALSE(form->DataComplete);
    ASSERT_TRUE(form->PortStateRequest->Busy);
    // The walk hands its rows over at its end: a row stands in for one
    // already received, so that there is a row to choose.
    TListItem* standIn = form->lvMSTPPortState->Items()->Add();
    standIn->SetCaption("1");
    // Thirteen sub-items fill columns 2 to 14 next to the caption, so every column the selection
    // reads has text.
    for (int i = 1; i < 14; ++i) standIn->SubItems()->Add("1");
    form->lvMSTPPortState->Items()->Item(0)->SetSelected(true);
    EXPECT_TRUE(form->btnEdit->Enabled());
    form->btnEdit->Click();
    form->lvMSTPPortStateDblClick(form->lvMSTPPortState);
    form->Close();
    // Edit, a double click and Close are each refused with the same message, three in all.
    EXPECT_EQ(dialogs, std::vector<std::string>(3, "Get data not complete"));
    EXPECT_TRUE(form->Visible());

    form->btnStop->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    ASSERT_GT(form->lvMSTPPortState->Items()->Count(), 0);
    form->lvMSTPPortState->Items()->Item(0)->SetSelected(true);
    bool opened = false;
    OnNextModalForm(
        [&](TForm* dialog) {
            opened = true;
            dialog->SetModalResult(mrCancel);
        },
        false);
    // Once the walk has ended, Edit opens the edit dialog, which the hook cancels.
    form->btnEdit->Click();
    SetModalFormHook(nullptr);
    EXPECT_TRUE(opened);
    // Edit turns off after the dialog closes and stays off until a row is selected again.
    EXPECT_FALSE(form->btnEdit->Enabled()) << "until a row is selected again";
    CloseWindow(form);
}

TEST_F(BridgeControlStack, StpPortStateDialogLeavesAdminHelloTimeOutUnderRstpOnly) {
    for (const char* version : {"rstp", "mstp"}) {
        SCOPED_TRACE(version);
        // The agent stores 2 for mstp and 1 for rstp. Setting it first lets the window read the
        // wanted version at open.
        AgentSetInteger(kStp + "2", "0", std::string(version) == "mstp" ? 2 : 1);
        // Port 2's column 3 is preset to 2, so the rstp pass can show that the typed 300 never
        // reaches the agent.
        AgentSetInteger(kMstpPort + "3", "2", 2);
        auto* form = OpenWindow<TMSTPPortStateForm>();
        MSTPPortStateForm = form;  // as its menu handler keeps it
        EXPECT_EQ(form->lblSTPVersion->Caption(), version);
        EXPECT_EQ(form->StaticText1->Caption(), "2");
        TListItem* row = RowOf(form->lvMSTPPortState, "2");
        ASSERT_NE(row, nullptr);
        row->SetSelected(true);
        std::string caption;
        OnNextModalForm(
            [&](TForm* dialog) {
                // The dialog opened by Edit is the edit form, so the static cast reaches its
                // boxes.
                auto* edit = static_cast<TMSTPPortStateEditForm*>(dialog);
                caption = dialog->Caption();
                EXPECT_FALSE(edit->edtPortIndex->Enabled());
                EXPECT_FALSE(edit->cbxOperP2P->Enabled());
                EXPECT_TRUE(edit->edtExtPathCost->Enabled());
                edit->edtExtPathCost->SetText("12345");
                edit->edtAdminHelloTime->SetText("300");
                if (std::string(version) == "rstp") Screenshot(dialog, "layer2-stp-port-state-edit.png");
                edit->btnEdit->Click();
            },
            false);
        log.Mark();
        form->btnEdit->Click();
        SetModalFormHook(nullptr);
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_EQ(caption, "MSTP Port State Information: " + AgentAddressText + " (Edit)");
        EXPECT_EQ(AgentValue(kMstpPort + "5", "2", SYN_INTEGER), "12345");
        // Under mstp the typed 300 is written. Under rstp column 3 keeps its preset 2 and no SET
        // names it.
        EXPECT_EQ(AgentValue(kMstpPort + "3", "2", SYN_INTEGER), std::string(version) == "mstp" ? "300" : "2");
        EXPECT_EQ(Naming(Sets(), kMstpPort + "3.2"), std::string(version) == "mstp" ? 1 : 0);
        EXPECT_EQ(Naming(Sets(), kMstpPort + "2.2"), 0) << "read-only objects are never written";
        EXPECT_TRUE(form->DataComplete);
        if (std::string(version) == "rstp") Screenshot(form, "layer2-stp-port-state.png");
        CloseWindow(form);
        // The global is cleared on each pass, so the next pass or test does not find a closed form
        // there.
        MSTPPortStateForm = nullptr;
    }
    AgentSetInteger(kStp + "2", "0", 1);
}

TEST_F(BridgeControlStack, StpPortStateDialogRestoresTheAccessWordsWhenTheSetThrows) {
    // The agent's version is set to rstp before the window opens.
    AgentSetInteger(kStp + "2", "0", 1);
    auto* form = OpenWindow<TMSTPPortStateForm>();
    MSTPPortStateForm = form;
    RowOf(form->lvMSTPPortState, "1")->SetSelected(true);
    OnNextModalForm(
        [&](TForm* dialog) {
            // A syntax the layer cannot encode: the Set throws before anything is sent.
            form->PortStateRequest->Request.VarList.GetVar(4)->syntax = 0;
            static_cast<TMSTPPortStateEditForm*>(dialog)->btnEdit->Click();
        },
        false);
    log.Mark();
    form->btnEdit->Click();
    SetModalFormHook(nullptr);
    // The wait's result is not asserted here; the checks below cover the outcome.
    WaitForReads(form);
    EXPECT_TRUE(Sets().empty());
    // A throwing set still leaves the window complete, with a message in its status line.
    EXPECT_TRUE(form->DataComplete);
    EXPECT_FALSE(form->StatusBar1->Panels()->Items(0)->Text().empty());
    const QvSNMPVarList& list = form->PortStateRequest->Request.VarList;
    // Each access word matches the window's saved copy again. Admin HelloTime, variable 2, is
    // read-write once more.
    for (int i = 0; i < list.GetCount(); ++i) EXPECT_EQ(list.GetVar(i)->access, form->SavedAccess[i]) << i;
    EXPECT_EQ(list.GetVar(2)->access, ACC_READWRITE) << "Admin HelloTime is back";
    // The syntax is set back before closing, so the close and later tests see the list as
    // designed.
    form->PortStateRequest->Request.VarList.GetVar(4)->syntax = SYN_INTEGER;
    CloseWindow(form);
    MSTPPortStateForm = nullptr;
}

// ---- port trunks ----

const std::string kTrunk = "1.3.6.1.4.1.32473.11.70.8.2.9.3.1.";

TEST_F(BridgeControlStack, PortTrunkShowsMastersAsUnitAndPort) {
    auto* form = OpenWindow<TPortTrunkForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    const struct {
        const char* index;
        const char* unit;
        const char* port;
    } rows[] = {{"1", "1", "64"}, {"2", "2", "1"}};
    for (const auto& r : rows) {
        TListItem* row = RowOf(form->LV_PortTrunk, r.index);
        ASSERT_NE(row, nullptr) << r.index;
        row->SetSelected(true);
        // Selecting a row fills unit and port and locks the index. It also turns Add off and Set
        // on.
        EXPECT_EQ(form->UnitEdit->Text(), r.unit);
        EXPECT_EQ(form->PortEdit->Text(), r.port);
        EXPECT_FALSE(form->ED_Index->Enabled());
        EXPECT_FALSE(form->BT_Set->Enabled());
        EXPECT_TRUE(form->SetBtn->Enabled());
        EXPECT_EQ(form->ComboBox1->Text(), "enable");
    }
    Screenshot(form, "layer2-port-trunk.png");
    char key = 'a';
    // The unit box's key handler takes the key by reference. It zeroes a letter and leaves a digit
    // as it is.
    form->UnitEditKeyPress(form->UnitEdit, key);
    EXPECT_EQ(key, 0) << "a letter is swallowed";
    key = '7';
    form->UnitEditKeyPress(form->UnitEdit, key);
    EXPECT_EQ(key, '7');
    CloseWindow(form);
}

struct TrunkRefusal {
    const char* index;
    const char* unit;
    const char* port;
    int type;                  // item of Combo_Type, -1 none
    std::vector<int> members;  // ticked boxes
    const char* message;
    const char* focused;  // component name, "" when none
};

TEST_F(BridgeControlStack, PortTrunkAddRefusesAndSendsNothing) {
    auto* form = OpenWindow<TPortTrunkForm>();
    // A member box's index is (unit - 1) * 64 + port - 1, so unit 2 port 3 is box 66. In the case
    // with boxes {64, 65}, the master unit 2 port 1 already belongs to trunk 2. In the case with
    // {67, 68}, the master's box 66 is left unticked.
    const TrunkRefusal cases[] = {
        {"", "2", "3", 0, {66, 67}, "The index should not be empty.", "ED_Index"},
        {"1", "2", "3", 0, {66, 67}, "The Index must be different!", "ED_Index"},
        {"5", "", "3", 0, {66, 67}, "The Unit should not be empty.", "UnitEdit"},
        {"5", "2", "", 0, {66, 67}, "The Port should not be empty.", "PortEdit"},
        {"5", "2", "0", 0, {66, 67}, "set valid master port", "PortEdit"},
        {"5", "3", "1", 0, {66, 67}, "set valid master port", "UnitEdit"},
        {"5", "2", "30", 0, {66, 67}, "set valid master port", "PortEdit"},
        {"5", "2", "3", -1, {66, 67}, "Please choose trunk type.", "Combo_Type"},
        {"5", "2", "1", 0, {64, 65}, "The master port must be different!", "UnitEdit"},
        {"5", "2", "3", 0, {67, 68}, "Master port must be checked.", "PortEdit"},
        {"5", "2", "3", 0, {66}, "You must choose at least two members!", ""},
    };
    for (const TrunkRefusal& c : cases) {
        SCOPED_TRACE(c.message);
        // The pickers are cleared before each case, so ticks left from the previous case cannot
        // change this one's outcome.
        form->ClearPickers();
        form->ED_Index->SetText(c.index);
        form->UnitEdit->SetText(c.unit);
        form->PortEdit->SetText(c.port);
        form->Combo_Type->SetItemIndex(c.type);
        for (int box : c.members) Tick(form->MemberPorts, box);
        // The focus is cleared first, so the check sees where the refusal itself moved it.
        form->SetActiveControl(nullptr);
        dialogs.clear();
        log.Mark();
        form->BT_Set->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
        if (*c.focused) {
            ASSERT_NE(form->ActiveControl(), nullptr);
            EXPECT_EQ(form->ActiveControl()->Name(), c.focused);
        }
        EXPECT_TRUE(Sets().empty());
    }
    // A ninth member: the ninth ticked box in port order is unticked.
    form->ClearPickers();
    form->ED_Index->SetText("5");
    form->UnitEdit->SetText("2");
    form->PortEdit->SetText("3");
    form->Combo_Type->SetItemIndex(0);
    // Boxes 66 to 74 are nine members. The window unticks the last one in port order and keeps the
    // first eight.
    for (int box = 66; box < 75; ++box) Tick(form->MemberPorts, box);
    dialogs.clear();
    form->BT_Set->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"The trunk member can't over eight!"});
    EXPECT_FALSE(Ticked(form->MemberPorts, 74));
    EXPECT_TRUE(Ticked(form->MemberPorts, 73));
    EXPECT_TRUE(Sets().empty());
    CloseWindow(form);
}

TEST_F(BridgeControlStack, PortTrunkAddSetAndDeleteOnTheAgent) {
    auto* form = OpenWindow<TPortTrunkForm>();
    form->ED_Index->SetText("3");
    form->UnitEdit->SetText("2");
    form->PortEdit->SetText("3");
    Choose(form->Combo_Type, "lacp");
    form->ComboBox1->SetItemIndex(0);
    Tick(form->MemberPorts, 66);
    Tick(form->MemberPorts, 67);
    log.Mark();
    form->BT_Set->Click();
    EXPECT_TRUE(dialogs.empty());
    // Adding takes two SETs: the first creates the row, and the second enables it.
    EXPECT_EQ(Sets().size(), 2u) << "created, then enabled";
    // The master goes out as (unit - 1) * 64 + port: unit 2 port 3 gives 64 + 3 = 67.
    EXPECT_EQ(AgentValue(kTrunk + "3", "3", SYN_INTEGER), "67");
    // The first eight octets cover unit 1's 64 boxes, all zero. For unit 2, boxes 66 and 67 are
    // the third and fourth bits from the top of its first octet: 0x20 + 0x10 = 0x30.
    EXPECT_EQ(AgentValue(kTrunk + "4", "3"), Octets("0000000000000000"
                                                    "3000",
                                                    96));
    // Column 6 holds 3 for the "lacp" type, and column 7 holds 1 for enabled; column 7 is also the
    // column that Delete writes.
    EXPECT_EQ(AgentValue(kTrunk + "6", "3", SYN_INTEGER), "3");
    EXPECT_EQ(AgentValue(kTrunk + "7", "3", SYN_INTEGER), "1");
    // The cells the set does not carry come from the agent's row defaults.
    EXPECT_EQ(AgentValue(kTrunk + "1", "3", SYN_INTEGER), "3");
    EXPECT_EQ(AgentValue(kTrunk + "5", "3", SYN_INTEGER), "0");
    EXPECT_EQ(AgentValue(kTrunk + "8", "3"), Octets("00", 96));
    TListItem* row = RowOf(form->LV_PortTrunk, "3");
    ASSERT_NE(row, nullptr) << "the new trunk reads back whole";
    // The count text follows the new row, going from 2 to 3.
    EXPECT_EQ(form->StaticText1->Caption(), "3");

    row->SetSelected(true);
    EXPECT_TRUE(Ticked(form->MemberPorts, 66));
    // Ticking box 68 adds the next bit down. Set writes the members in one SET, and the octet
    // becomes 0x30 + 0x08 = 0x38.
    Tick(form->MemberPorts, 68);
    log.Mark();
    form->SetBtn->Click();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(Sets().size(), 1u);
    EXPECT_EQ(AgentValue(kTrunk + "4", "3"), Octets("0000000000000000"
                                                    "3800",
                                                    96));

    row = RowOf(form->LV_PortTrunk, "3");
    ASSERT_NE(row, nullptr);
    row->SetSelected(true);
    log.Mark();
    // Delete asks nothing and writes only column 7 of the row. The row and its count then go away.
    form->BT_Delete->Click();
    EXPECT_TRUE(dialogs.empty()) << "nothing is asked";
    EXPECT_EQ(Sets(), std::vector<std::string>{kTrunk + "7.3"});
    EXPECT_EQ(RowOf(form->LV_PortTrunk, "3"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    const QvSNMPVarList& list = form->TrunkRequest->Request.VarList;
    // After add, set and delete, the trunk list's access words are back as designed.
    const int designed[] = {ACC_READONLY, ACC_READWRITE, ACC_READWRITE, ACC_READONLY, ACC_READWRITE};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(list.GetVar(i)->access, designed[i]) << i;
    CloseWindow(form);
}

TEST_F(BridgeControlStack, PortTrunkWithoutARowIsBackToAddingAndWritesNoTrunk) {
    using Form = TPortTrunkForm;
    auto* form = OpenWindow<Form>();
    // Selecting row 2 and then letting it go must reset the form to adding: the index is open, the
    // fields and boxes are empty, Set and Delete are off, and Add is on.
    auto rowLetGo = [](Form* f) {
        SelectThenLetGo(f->LV_PortTrunk, "2");
        EXPECT_TRUE(f->ED_Index->Enabled());
        EXPECT_EQ(f->ED_Index->Text(), "");
        EXPECT_EQ(f->UnitEdit->Text(), "");
        EXPECT_FALSE(Ticked(f->MemberPorts, 64));
        EXPECT_FALSE(f->SetBtn->Enabled());
        EXPECT_FALSE(f->BT_Delete->Enabled());
        EXPECT_TRUE(f->BT_Set->Enabled());
    };
    ExpectNothingSent<Form>(form,
                            {
                                {"row let go", rowLetGo, &Form::BT_Delete, "Please select trunk group."},
                                {"row let go", rowLetGo, &Form::SetBtn, "Please select trunk group."},
                            },
                            log, dialogs);
    // Neither refused button touched trunk 2.
    EXPECT_NE(RowOf(form->LV_PortTrunk, "2"), nullptr);
    CloseWindow(form);
}

// Unit 1's boxes are the first 64: a trunk on a single switch is written.
TEST_F(BridgeControlStandalone, PortTrunkAddWithMembersOnTheSingleSwitchThenDelete) {
    auto* form = OpenWindow<TPortTrunkForm>();
    form->ED_Index->SetText("3");
    form->UnitEdit->SetText("1");
    form->PortEdit->SetText("17");
    Choose(form->Combo_Type, "static");
    form->ComboBox1->SetItemIndex(0);
    // With one unit, port 17 is box 16. Boxes 16 and 17 are the two top bits of the third octet,
    // giving 0xC0.
    Tick(form->MemberPorts, 16);
    Tick(form->MemberPorts, 17);
    log.Mark();
    form->BT_Set->Click();
    EXPECT_TRUE(dialogs.empty()) << (dialogs.empty() ? "" : dialogs[0]);
    EXPECT_EQ(Sets().size(), 2u) << "created, then enabled";
    // On unit 1 the master value is the port itself, 17.
    EXPECT_EQ(AgentValue(kTrunk + "3", "3", SYN_INTEGER), "17");
    EXPECT_EQ(AgentValue(kTrunk + "4", "3"), Octets("0000C0", 8));
    EXPECT_EQ(AgentValue(kTrunk + "7", "3", SYN_INTEGER), "1");
    TListItem* row = RowOf(form->LV_PortTrunk, "3");
    ASSERT_NE(row, nullptr);
    row->SetSelected(true);
    EXPECT_EQ(form->UnitEdit->Text(), "1");
    EXPECT_EQ(form->PortEdit->Text(), "17");
    log.Mark();
    form->BT_Delete->Click();
    EXPECT_EQ(Sets(), std::vector<std::string>{kTrunk + "7.3"});
    EXPECT_EQ(RowOf(form->LV_PortTrunk, "3"), nullptr);
    CloseWindow(form);
}

TEST_F(BridgeControlStandalone, PortTrunkCountsUnitOneOnlyAndRefusesUnitTwo) {
    auto* form = OpenWindow<TPortTrunkForm>();
    // The standalone switch offers only unit 1's 64 boxes, so a master on unit 2 is refused as
    // invalid.
    EXPECT_EQ(form->MemberPorts->PortCheckBoxes->Count(), 64);
    form->ED_Index->SetText("5");
    form->UnitEdit->SetText("2");
    form->PortEdit->SetText("3");
    form->Combo_Type->SetItemIndex(0);
    log.Mark();
    form->BT_Set->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"set valid master port"});
    EXPECT_TRUE(Sets().empty());
    CloseWindow(form);
}

// ---- generic rows ----

class BridgeControlGeneric : public BridgeControlStack {
protected:
    // Runs the command; `act` gets the window once its first read ended.
    void Run(const std::string& handler, std::function<void(TForm*)> act, bool waitRead = true,
             std::function<void(TForm*)> later = nullptr) {
        // The hook hands the window to `act` and then closes it as the user would. waitRead
        // decides whether `act` waits for the first read, and `later` handles the next modal
        // window, such as an edit dialog opened from `act`.
        OnNextModalForm(
            [act](TForm* form) {
                act(form);
                windowtest::CloseAsUser(form);
            },
            waitRead, later);
        // The command runs with no sender, as the window code receives it from the menu.
        RunCommand(Command(handler), nullptr);
        SetModalFormHook(nullptr);
    }
};

TEST_F(BridgeControlGeneric, SizesAndTimeOutsOfTheRows) {
    const struct {
        const char* handler;
        int height100, height125;  // 0: the window's own
        int growth100, growth125;  // added to the own height
        int timeout;               // 0: the session's
    } cases[] = {
        {"ConfigurationIdentification1Click", 0, 0, 20, 25, 0},
        {"PortInformation1Click", 450, 562, 0, 0, 0},
        {"PortControl1Click", 450, 562, 0, 0, 0},
        {"AggregatorPortList1Click", 450, 562, 0, 0, 0},
        {"PortCableDiagnostics1Click", 0, 0, 0, 0, 800},
        {"PortDropCounterTable1Click", 0, 0, 0, 0, 0},
    };
    for (double scale : {1.0, 1.25}) {
        // The host is rebuilt at each scale, so every window opens under that scale's context.
        host.reset();
        FillContext(scale);
        const bool large = scale > 1.0;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.handler) + " at " + std::to_string(scale));
            // Width and height are cleared from a copy of the row, so opening the copy measures
            // the window's own height at this scale.
            GenericWindow own = Command(c.handler).generic;
            own.width = {};
            own.height = {};
            int ownHeight = 0;
            OnNextModalForm(
                [&](TForm* form) {
                    ownHeight = form->Height();
                    windowtest::CloseAsUser(form);
                },
                false);
            OpenGenericWindow(own);
            int height = 0;
            int timeout = -1;
            Run(
                c.handler,
                [&](TForm* form) {
                    height = form->Height();
                    auto binders = windowtest::BindersOf(form);
                    if (!binders.empty()) timeout = binders[0]->Request.Timeout;
                },
                false);
            // The expected height is the row's fixed height if it has one, else the measured own
            // height, plus the growth. At 1.25, ConfigurationIdentification is its own height +
            // 25, and PortInformation is 562.
            const int fixed = large ? c.height125 : c.height100;
            EXPECT_EQ(height, (fixed ? fixed : ownHeight) + (large ? c.growth125 : c.growth100));
            // A row without its own time-out takes the session's 100. The value stays -1 if the
            // window has no binder.
            EXPECT_EQ(timeout, c.timeout ? c.timeout : 100);
        }
    }
}

TEST_F(BridgeControlGeneric, PortInformationEditDialogIsWidenedToOneColumn) {
    for (double scale : {1.0, 1.25}) {
        host.reset();
        FillContext(scale);
        int growth = 0;
        for (const char* handler : {"PortInformation1Click", "PortControl1Click"}) {
            SCOPED_TRACE(handler);
            GenericWindow plain = Command(handler).generic;
            // Zeroing both edit settings gives the plain width to compare against.
            plain.editWidthGrowth = 0;
            plain.editLayout = 0;
            int plainWidth = 0, grownWidth = 0;
            OnNextModalForm(
                [&](TForm* form) {
                    auto* table = Find<TSNMPListViewPanel>(form);
                    plainWidth = table->EditsPanel->Rows[0].ValueCtrl->Width();
                    windowtest::CloseAsUser(form);
                },
                false);
            OpenGenericWindow(plain);
            const bool shoot = scale == 1.0 && std::string(handler) == "PortInformation1Click";
            TForm* window = nullptr;
            Run(
                handler,
                [&](TForm* form) {
                    window = form;
                    auto* table = Find<TSNMPListViewPanel>(form);
                    grownWidth = table->EditsPanel->Rows[0].ValueCtrl->Width();
                    if (!shoot) return;
                    TListView* list = table->ListViewPanel->ListView;
                    ASSERT_GT(list->Items()->Count(), 0);
                    list->Items()->Item(0)->SetSelected(true);
                    // The Edit button's handler is called directly. Its dialog reaches the `later`
                    // hook, which grabs it beside the window and cancels.
                    table->BtnPanel->btnEdit->OnClick(table->BtnPanel->btnEdit);
                },
                shoot,
                [&](TForm* dialog) {
                    ScreenshotSideBySide(window, dialog, "layer2-generic-port-information.png");
                    dialog->SetModalResult(mrCancel);
                });
            // The growth scales and is cut to an int. PortInformation grows 50 at 1.0 and 62 at
            // 1.25; PortControl grows 82 and 102, since 102.5 is truncated.
            growth = std::string(handler) == "PortInformation1Click" ? 50 : 82;
            EXPECT_EQ(grownWidth, plainWidth + int(growth * scale));
        }
    }
}

TEST_F(BridgeControlGeneric, CaptionsAsTheMenuGivesThem) {
    const struct {
        const char* handler;
        const char* title;
    } cases[] = {
        {"PortControl1Click", "Port Control Table:"},
        {"PortAutoNegInformationTable1Click", "Port Auto Negotiation Information Table: "},
        {"TrunkBasicInformation1Click", "Trunk Information: "},
        {"PortMSTPInformation1Click", "MSTP Port State Information: "},
    };
    for (const auto& c : cases) {
        std::string caption;
        Run(
            c.handler, [&](TForm* form) { caption = form->Caption(); }, false);
        // Each caption is the menu's title with the agent's address added.
        EXPECT_EQ(caption, c.title + AgentAddressText) << c.handler;
    }
    // The port mirror command is an empty entry.
    EXPECT_EQ(Command("PortMirrorTable1Click").kind, CommandKind::Empty);
}

TEST_F(BridgeControlGeneric, MstpInstanceControlAddsAndDeletesAtTheInstance) {
    const std::string status = "1.3.6.1.4.1.32473.12.15.2.3.1.24";
    // OK answers any question the add or delete asks.
    answer = mrOk;
    TSNMPListViewPanel* table = nullptr;
    std::string afterAdd, afterDelete;
    Run(
        "InstanceInformation1Click",
        [&](TForm* form) {
            table = Find<TSNMPListViewPanel>(form);
            ASSERT_NE(table, nullptr);
            log.Mark();
            table->BtnPanel->btnAdd->OnClick(table->BtnPanel->btnAdd);
            WaitForReads(form);
            afterAdd = AgentValue(status, "9", SYN_INTEGER);
            TListItem* row = RowOf(table->ListViewPanel->ListView, "9");
            ASSERT_NE(row, nullptr);
            row->SetSelected(true);
            log.Mark();
            table->BtnPanel->btnDelete->OnClick(table->BtnPanel->btnDelete);
            WaitForReads(form);
            EXPECT_EQ(Sets(), std::vector<std::string>{status + ".9"});
            afterDelete = AgentValue(status, "9", SYN_INTEGER);
        },
        true,
        [&](TForm* dialog) {
            // The key row's edit sits in the table's edits panel, which the dialog shows. Instance
            // 9 is typed, ticked and sent with the dialog's set-checked button.
            UISnmpVar& key = table->EditsPanel->Rows[0];
            key.ValueCtrl->SetText("9");
            key.CheckBox->SetChecked(true);
            auto* column = Find<TCtrlBtnPanel>(dialog);
            column->btnSetChecked->OnClick(column->btnSetChecked);
            // If the set left the dialog open, it is cancelled so that `act` can go on.
            if (dialog->ModalResult() == mrNone) dialog->SetModalResult(mrCancel);
        });
    EXPECT_EQ(afterAdd, "1");
    // After the delete the agent has no instance 9, which reads back as "(NULL)".
    EXPECT_EQ(afterDelete, "(NULL)") << "no such instance any more";
}

TEST_F(BridgeControlGeneric, StpPortTableReadsTheVersionFirstAndOpensWhenThatFails) {
    // An empty version caption makes the command read the version before opening the window. The
    // read then fills in "rstp".
    App.ST_STPVersion->SetCaption("");
    bool shown = false;
    Run(
        "PortTableClick", [&](TForm*) { shown = true; }, false);
    EXPECT_TRUE(shown);
    EXPECT_EQ(App.ST_STPVersion->Caption(), "rstp");

    // The version's binder pointed at nothing: the window opens anyway and
    // the failure stands in the main window's status line.
    std::string& oid = App.StpVersionRequest->Request.VarList.GetVar(0)->oid;
    const std::string kept = oid;
    oid = "1.3.6.1.4.1.32473.99.98";
    shown = false;
    App.StatusPanel0()->SetText("");
    Run(
        "PortTableClick", [&](TForm*) { shown = true; }, false);
    oid = kept;
    EXPECT_TRUE(shown);
    // The failed read leaves text in the main window's first status panel, and the window still
    // opens.
    EXPECT_FALSE(App.StatusPanel0()->Text().empty());
}

}  // namespace
