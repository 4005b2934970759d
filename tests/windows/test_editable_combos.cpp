// The combo boxes designed editable: they stay editable once bound and
// read, and what is typed into them is written as the option it names.
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <functional>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "shell/AppContext.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/acl_qos/CoSBrandwidthctrlForm.h"
#include "windows/layer2/LLDPConfigProtocolForm.h"
#include "windows/layer2/LLDPConfigProtocolVLANForm.h"
#include "windows/layer2/LLDPConfigVLANNameForm.h"
#include "windows/layer2/MSTPPortStateEditForm.h"
#include "windows/layer2/MSTPPortStateForm.h"
#include "windows/layer2/STP_Info.h"
#include "windows/layer2/SpanningTreeAlgorithmForm.h"
#include "windows/layer3/IPCtrlEdtForm.h"
#include "windows/layer3/IpCtrlForm.h"

namespace {

using vlantest::AgentValue;
using vlantest::CloseWindow;
using vlantest::OpenWindow;
using vlantest::RowOf;
using windowtest::OnNextModalForm;
using windowtest::WaitForReads;

// Checks that the combo boxes named for each window keep the editable drop-down style once the
// window is open, that the boxes named as lists stay drop-down lists, and that text typed into an
// editable box is written as the value of the option it matches. Each case opens a window through
// the shared support helpers and drives it with Qt key events and button clicks. It then checks
// the logged SET requests, the value the agent holds and the dialogs the fixture collected. The
// STP port state window is reached through the global MSTPPortStateForm, which each case sets and
// then resets to null.
const std::string kStp = "1.3.6.1.4.1.32473.12.15.1.";
// Prefixes that the tests join with column numbers, both to search SET log lines and to ask the
// agent for a value through AgentValue.
const std::string kMstpPort = "1.3.6.1.4.1.32473.12.15.2.4.1.";
const std::string kLldp = "1.0.8802.1.1.2.1.";

// Both checks are needed: the wrapper's style and the Qt widget's own editable flag could
// disagree, and only both together mean a user can type.
bool Editable(TComboBox* combo) {
    return combo->Style() == csDropDown && static_cast<QComboBox*>(combo->Widget())->isEditable();
}

// Replaces the box's text key by key, as a person types it.
void TypeInto(TComboBox* combo, const std::string& text) {
    // lineEdit() is null for a non-editable QComboBox, so this assert also checks editability; on
    // failure it returns from TypeInto before anything is typed.
    QLineEdit* line = static_cast<QComboBox*>(combo->Widget())->lineEdit();
    ASSERT_NE(line, nullptr) << combo->Name() << " takes no typing";
    line->selectAll();
    // Select all and then Delete clears the current text, so the typed keys replace it instead of
    // being added to it.
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(line, &erase);
    for (char c : text) {
        const QChar typed(c);
        // The key code uses the upper-case letter, the form Qt key codes take, while the event
        // text carries the character as given, so "rstp" arrives lower-case and "MSTP" upper-case.
        QKeyEvent press(QEvent::KeyPress, typed.toUpper().unicode(), Qt::NoModifier, QString(typed));
        QApplication::sendEvent(line, &press);
    }
    // Confirms the wrapper reports exactly the typed text, so a later failure points at the write,
    // not at the typing.
    ASSERT_EQ(combo->Text(), text);
}

class EditableCombos : public vlantest::LoggedWindowTest {
protected:
    // The log named "stack2" is started once for the whole suite, not before each test.
    static void SetUpTestSuite() { StartWithLog("stack2"); }
    void TearDown() override {
        // Clears any hook left by OnNextModalForm so it cannot fire on a dialog in a later test.
        SetModalFormHook(nullptr);
        LoggedWindowTest::TearDown();
    }
};

// A window, the combo boxes its design makes editable and, to tell them
// apart, some that stay drop-down lists.
struct WindowCombos {
    const char* window;
    std::function<TForm*()> open;
    // Returns the boxes that must be editable; the lambdas may ignore the form and read globals
    // instead.
    std::function<std::vector<TComboBox*>(TForm*)> editable;
    std::function<std::vector<TComboBox*>(TForm*)> lists;
};

}  // namespace

TEST_F(EditableCombos, StayEditableOnceBoundAndRead) {
    const WindowCombos cases[] = {
        {"spanning tree global settings", [] { return OpenWindow<TSTP_Info>(); },
         [](TForm* f) {
             auto* w = static_cast<TSTP_Info*>(f);
             return std::vector<TComboBox*>{w->Combo_STPVersion, w->Combo_BPDU, w->Combo_LBD,
                                            w->NNIBPDUADDRESSComboBox};
         },
         [](TForm*) { return std::vector<TComboBox*>{}; }},
        {"spanning tree algorithm", [] { return OpenWindow<TSpanningTreeAlgorithmForm>(); },
         [](TForm* f) { return std::vector<TComboBox*>{static_cast<TSpanningTreeAlgorithmForm*>(f)->ComboBox1}; },
         [](TForm*) { return std::vector<TComboBox*>{}; }},
        {"STP port state dialog",
         [] {
             // The dialog's boxes are reached through globals, so the global form pointer is set
             // before the window is returned.
             MSTPPortStateForm = OpenWindow<TMSTPPortStateForm>();
             return MSTPPortStateForm;
         },
         [](TForm*) {
             // Reads the global edit dialog, not the form passed in.
             return std::vector<TComboBox*>{MSTPPortStateEditForm->cbxSTPRole, MSTPPortStateEditForm->cbxSTPTCN};
         },
         [](TForm*) {
             return std::vector<TComboBox*>{MSTPPortStateEditForm->cbxPortEnable, MSTPPortStateEditForm->cbxSTPlbd};
         }},
        {"LLDP dot1 VLAN name TX", [] { return OpenWindow<TLLDPConfigVLANNameForm>(); },
         [](TForm* f) { return std::vector<TComboBox*>{static_cast<TLldpDot1TxForm*>(f)->TXComboBox}; },
         [](TForm*) { return std::vector<TComboBox*>{}; }},
        {"LLDP dot1 protocol VLAN TX", [] { return OpenWindow<TLLDPConfigProtocolVLANForm>(); },
         [](TForm* f) { return std::vector<TComboBox*>{static_cast<TLldpDot1TxForm*>(f)->TXComboBox}; },
         [](TForm*) { return std::vector<TComboBox*>{}; }},
        {"LLDP dot1 protocol TX", [] { return OpenWindow<TLLDPConfigProtocolForm>(); },
         [](TForm* f) { return std::vector<TComboBox*>{static_cast<TLldpDot1TxForm*>(f)->TXComboBox}; },
         [](TForm*) { return std::vector<TComboBox*>{}; }},
        {"IP interface dialog", [] { return OpenWindow<TIpCtrlForm>(); },
         [](TForm* f) {
             // The IP interface window holds its edit dialog in EditForm, and both lambdas reach
             // their boxes through it.
             TIPCtrlEdtForm* d = static_cast<TIpCtrlForm*>(f)->EditForm;
             return std::vector<TComboBox*>{d->ProxyARPComboBox, d->ProxyARPStateComboBox};
         },
         [](TForm* f) {
             TIPCtrlEdtForm* d = static_cast<TIpCtrlForm*>(f)->EditForm;
             return std::vector<TComboBox*>{d->cbxMode, d->cbxAdmin, d->ClientStatecbx};
         }},
        {"CoS bandwidth control", [] { return OpenWindow<TCoSBrandwidthctrlForm>(); },
         [](TForm* f) { return std::vector<TComboBox*>{static_cast<TCoSBrandwidthctrlForm*>(f)->Typecbx}; },
         [](TForm*) { return std::vector<TComboBox*>{}; }},
    };
    for (const WindowCombos& c : cases) {
        SCOPED_TRACE(c.window);
        TForm* form = c.open();
        for (TComboBox* combo : c.editable(form)) {
            EXPECT_TRUE(Editable(combo)) << combo->Name();
            // Fewer than two items would leave the box with no options to choose between.
            EXPECT_GE(combo->Items()->Count(), 2) << combo->Name() << " lists its options";
        }
        for (TComboBox* combo : c.lists(form)) EXPECT_EQ(combo->Style(), csDropDownList) << combo->Name();
        CloseWindow(form);
        // Reset after every case, including those that never set it, so no later case sees a stale
        // pointer.
        MSTPPortStateForm = nullptr;
    }
    // Any dialog raised while the windows open fails the test; only the first is reported.
    if (!dialogs.empty()) ADD_FAILURE() << dialogs.front();
}

// A version typed in other letters is the option it names, to the window's
// rules as to the write: "MSTP" empties Hello Time and leaves it out, and
// the main window remembers "mstp". A text that names no option is refused
// before anything is sent.
TEST_F(EditableCombos, StpGlobalSettingsWriteATypedVersionAsItsOption) {
    auto* form = OpenWindow<TSTP_Info>();
    ASSERT_EQ(form->Combo_STPVersion->Text(), "rstp");
    form->lbMSTPState->SetCaption("disabled");  // no progress window here
    TypeInto(form->Combo_STPVersion, "MSTP");
    EXPECT_FALSE(form->ET_HelloTime->Enabled());
    EXPECT_EQ(form->ET_HelloTime->Text(), "");
    TypeInto(form->Combo_BPDU, "ENABLED");
    // Since() returns only the log lines written after this mark.
    log.Mark();
    form->BT_Set->Click();
    const auto sets = log.Since("SET");
    ASSERT_EQ(sets.size(), 1u);
    // Column 4 of the spanning tree prefix must not appear in the SET, because choosing MSTP
    // emptied and disabled Hello Time.
    EXPECT_EQ(sets[0].find(kStp + "4.0"), std::string::npos) << "Hello Time is left out: " << sets[0];
    EXPECT_NE(sets[0].find(kStp + "2.0"), std::string::npos) << sets[0];
    EXPECT_EQ(AgentValue(kStp + "2", "0", SYN_INTEGER), "2");
    EXPECT_EQ(AgentValue(kStp + "8", "0", SYN_INTEGER), "3");
    EXPECT_EQ(App.ST_STPVersion->Caption(), "mstp");

    // "off" matches no option of Combo_LBD, so this Set must be refused.
    TypeInto(form->Combo_STPVersion, "rstp");
    TypeInto(form->Combo_LBD, "off");
    // The status panel is emptied first, so finding the message there later proves this click
    // wrote it.
    form->StatusBar1->Panels()->Items(0)->SetText("");
    log.Mark();
    form->BT_Set->Click();
    EXPECT_TRUE(log.Since("SET").empty());
    ASSERT_EQ(dialogs.size(), 1u);
    // rfind from position 0 returns 0 only when the message begins with "Please choose ".
    EXPECT_EQ(dialogs.front().rfind("Please choose ", 0), 0u) << dialogs.front();
    EXPECT_NE(form->StatusBar1->Panels()->Items(0)->Text().find(dialogs.front()), std::string::npos);
    // Cleared once checked, so the collected dialogs start empty again for the rest of the test.
    dialogs.clear();
    // The refused Set left the first write in place, so the agent still holds "2".
    EXPECT_EQ(AgentValue(kStp + "2", "0", SYN_INTEGER), "2");
    CloseWindow(form);

    // A fresh window writes rstp with a Hello Time of 200, returning the agent's column 2 to "1".
    auto* restore = OpenWindow<TSTP_Info>();
    restore->lbMSTPState->SetCaption("disabled");
    TypeInto(restore->Combo_STPVersion, "rstp");
    restore->ET_HelloTime->SetText("200");
    restore->BT_Set->Click();
    EXPECT_EQ(AgentValue(kStp + "2", "0", SYN_INTEGER), "1");
    CloseWindow(restore);
}

// The row windows: a selected row, an option typed in other letters into
// the editable box, Set; the agent holds the option's value.
TEST_F(EditableCombos, ATypedOptionOfARowIsWrittenAsItsValue) {
    struct RowCase {
        const char* window;
        std::function<void(const std::string& typed)> typeAndSet;
        // column and instance together give the agent's cell, typed is the text entered and value
        // is the integer the agent must then hold.
        std::string column, instance, typed, value;
    };
    const RowCase cases[] = {
        {"LLDP dot1 VLAN name TX",
         [](const std::string& typed) {
             auto* form = OpenWindow<TLLDPConfigVLANNameForm>();
             form->ListView1->SetSelected(form->ListView1->Items()->Item(0));
             // Calling the click handler directly loads the selected row into the edit controls,
             // as a user's click would.
             form->ListView1Click(nullptr);
             TypeInto(form->TXComboBox, typed);
             form->SetButton->Click();
             // Set starts reads that refresh the window; the window is only closed after they
             // finish.
             EXPECT_TRUE(WaitForReads(form));
             CloseWindow(form);
         },
         kLldp + "5.32962.1.1.2.1.1", "1.1", "FALSE", "2"},
        {"STP port state dialog",
         [](const std::string& typed) {
             auto* form = OpenWindow<TMSTPPortStateForm>();
             MSTPPortStateForm = form;
             TListItem* row = RowOf(form->lvMSTPPortState, "2");
             ASSERT_NE(row, nullptr);
             row->SetSelected(true);
             // The hook runs the lambda on the edit dialog when it opens modally; the lambda can
             // capture typed by reference because btnEdit->Click() runs it before typeAndSet
             // returns.
             OnNextModalForm(
                 [&](TForm* dialog) {
                     auto* edit = static_cast<TMSTPPortStateEditForm*>(dialog);
                     TypeInto(edit->cbxSTPRole, typed);
                     edit->btnEdit->Click();
                 },
                 false);
             form->btnEdit->Click();
             // The hook is cleared straight away so it cannot catch a later modal dialog.
             SetModalFormHook(nullptr);
             EXPECT_TRUE(WaitForReads(form));
             CloseWindow(form);
             MSTPPortStateForm = nullptr;
         },
         kMstpPort + "13", "2", "True", "1"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.window);
        c.typeAndSet(c.typed);
        // The agent must hold the option's numeric value, not the typed text.
        EXPECT_EQ(AgentValue(c.column, c.instance, SYN_INTEGER), c.value);
    }
    // A dialog raised in either row case fails the test after both have run.
    if (!dialogs.empty()) ADD_FAILURE() << dialogs.front();
}
