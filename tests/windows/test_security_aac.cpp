// The AAC, SSL and Cordon engine windows against the simulated switch: the
// method lists' order question and leave-outs, the server hosts and group
// members with their address check, the SSL cipher-suite octet both ways,
// and the Cordon thresholds written one set each in the safe order.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/security/AAASrvCtrlForm.h"
#include "windows/security/CordonCtrlForm.h"
#include "windows/security/EnableMethodForm.h"
#include "windows/security/LoginMethodListForm.h"
#include "windows/security/SSLManagementForm.h"
#include "windows/security/ServerInformationForm.h"

namespace {

using vlantest::AgentValue;
using vlantest::CloseWindow;
using vlantest::OpenWindow;
using vlantest::RequestLog;
using vlantest::RowOf;
using windowtest::WaitForReads;

// Entry prefixes of the tables under test; three end in a dot so a column number can follow
// directly, while kMembers already names its column and gets its dot where it is used.
const std::string kServers = "1.3.6.1.4.1.32473.12.5.10.1.";
const std::string kMembers = "1.3.6.1.4.1.32473.12.5.12.1.4";
const std::string kSsl = "1.3.6.1.4.1.32473.12.7.1.";
const std::string kCordon = "1.3.6.1.4.1.32473.12.19.2.";

// A name key: its length, then its characters.
std::string NameInstance(const std::string& name) {
    // Each character becomes its unsigned code after a dot, so "ab" gives "2.97.98" and an empty
    // name gives just "0".
    std::string instance = std::to_string(name.size());
    for (unsigned char c : name) instance += "." + std::to_string(c);
    return instance;
}

std::string StatusLineOf(TForm* form) {
    const auto texts = windowtest::StatusTexts(form);
    // Only the first status text is compared; a form with no status texts gives an empty line
    // rather than failing.
    return texts.empty() ? std::string() : texts.front();
}

void Choose(TComboBox* box, const std::string& text) {
    // Text that is not in the list gets IndexOf's -1, which clears the choice; the refusal tables
    // rely on this to leave a box empty. No change handler runs here.
    box->SetItemIndex(box->Items()->IndexOf(text));
}

// As the user chooses: the box's own change handler runs.
void UserChooses(TComboBox* box, const std::string& text) {
    Choose(box, text);
    // The handler is called by hand because Choose only sets the index; tests that depend on the
    // form reacting to a choice, such as a server edit being enabled, must use this.
    if (box->OnChange) box->OnChange(box);
}

void ClickRow(TListView* list, const std::string& caption) {
    // A missing caption stops the current test here instead of dereferencing a null row.
    TListItem* row = RowOf(list, caption);
    ASSERT_NE(row, nullptr) << caption;
    row->SetSelected(true);
    // Selecting alone is not enough; Click is what makes the form load the row into its edits and
    // update its buttons.
    list->Click();
}

// The columns (below the table's entry) that the SET lines since the mark
// carry, one list per set.
std::vector<std::vector<std::string>> SetColumns(const RequestLog& log, const std::string& entry) {
    std::vector<std::vector<std::string>> sets;
    for (const std::string& line : log.Since("SET")) {
        std::vector<std::string> columns;
        // Every occurrence of the prefix in one SET line counts, so a set carrying several columns
        // of the same table yields them in line order.
        for (std::size_t at = line.find(entry); at != std::string::npos; at = line.find(entry, at + 1)) {
            const std::size_t start = at + entry.size();
            // The column is the component right after the prefix, up to the next dot; for entry +
            // "10." + row it is "10". With no dot after it, find gives npos and substr takes the
            // rest of the line.
            columns.push_back(line.substr(start, line.find('.', start) - start));
        }
        // A SET line that touches none of the table's columns still adds an empty list, so the
        // count of lists equals the count of sets since the mark.
        sets.push_back(columns);
    }
    return sets;
}

class AacWindows : public vlantest::LoggedWindowTest {};

class AacSilentSwitch : public windowtest::WindowTest {
protected:
    // The silent switch does not answer, so every read in this suite fails after its timeout.
    static void SetUpTestSuite() { StartSwitch("stack2", {"--silent"}); }
    void SetUp() override {
        // Set before the base SetUp so that setup itself already runs with the short timeout.
        DefaultTimeout = 10;  // 100 ms a try
        WindowTest::SetUp();
        FillContext();
    }
    void TearDown() override {
        // Restored because the timeout is shared state that later suites expect at its usual
        // value.
        DefaultTimeout = 100;
        WindowTest::TearDown();
    }
};

// ---- method lists ----

struct MethodListCase {
    const char* what;
    std::function<TMethodListForm*()> open;
    // Column numbers are appended to this prefix: 2 and 4 carry methods 1 and 2, 3 and 5 their
    // server groups, 6 method 3, and 10 reads 1 on a made row.
    const char* entry;  // the table's entry, with a dot
    const char* local;  // the local method's text
    const char* screenshot;
};

// Both windows share TMethodListForm, so one body tests each; the local text differs because the
// enable list's local method has its own name.
const MethodListCase kMethodLists[] = {
    {"login", [] { return OpenWindow<TLoginMethodListForm>(); }, "1.3.6.1.4.1.32473.12.5.3.1.", "local",
     "security-login-method-list.png"},
    {"enable", [] { return OpenWindow<TEnableMethodForm>(); }, "1.3.6.1.4.1.32473.12.5.4.1.", "local-enable",
     "security-enable-method-list.png"},
};

TEST_F(AacWindows, MethodListsAskBeforeIneffectiveMethodsAndWriteOnlyWhatCounts) {
    for (const MethodListCase& c : kMethodLists) {
        SCOPED_TRACE(c.what);
        TMethodListForm* form = c.open();
        // The switch starts with two lists, "default" and "tacplus", and the count label shows the
        // same number.
        EXPECT_EQ(form->ListView1->Items()->Count(), 2);
        EXPECT_EQ(form->StaticText1->Caption(), "2");
        EXPECT_EQ(form->RowComboBox->Text(), "createAndGo");
        windowtest::Screenshot(form, c.screenshot);

        // radius, local, tacacs: the question; Yes goes back and sends nothing.
        form->NameEdit->SetText("ordered");
        Choose(form->TypeBoxes[0], "radius");
        Choose(form->TypeBoxes[1], c.local);
        Choose(form->TypeBoxes[2], "tacacs");
        // Leaving box 3 empty and filling a server edit for a method that is not a server group
        // checks that such text is dropped from the write.
        form->TypeBoxes[3]->SetItemIndex(-1);
        form->ServerEdits[0]->SetText("ignored");
        answer = mrYes;
        log.Mark();
        form->AddButton->Click();
        // Tacacs after local is what triggers the question; Yes means go back and change the
        // methods, so no SET may follow.
        EXPECT_EQ(dialogs, std::vector<std::string>{TMethodListForm::IneffectiveQuestion});
        EXPECT_TRUE(log.Since("SET").empty());

        // No: the list is made with methods 1 and 2 alone, no server group.
        answer = mrNo;
        form->AddButton->Click();
        const auto sets = SetColumns(log, c.entry);
        ASSERT_EQ(sets.size(), 1u);
        // Method 3 (tacacs) is left out because it follows local, and no server group column is
        // sent since no chosen method is a server group.
        EXPECT_EQ(sets[0], (std::vector<std::string>{"2", "4", "10"}));
        const std::string row = NameInstance("ordered");
        EXPECT_EQ(AgentValue(std::string(c.entry) + "10", row, SYN_INTEGER), "1");
        // Column 6, method 3, was never written, so the agent has no value there.
        EXPECT_EQ(AgentValue(std::string(c.entry) + "6", row, SYN_INTEGER), "(NULL)");
        EXPECT_EQ(form->ListView1->Items()->Count(), 3);
        EXPECT_TRUE(form->AddButton->Enabled());
        EXPECT_FALSE(form->EditButton->Enabled());

        // Refusals: each with its text, nothing sent.
        const struct {
            const char* name;
            const char* status;
            std::string message;
        } refusals[] = {
            {"", "createAndGo", c.what == std::string("login") ? "AAC Login Method List Name must be set."
                                                               : "Enable MethodList Name must be set."},
            {"tacplus", "createAndGo",
             c.what == std::string("login")
                 ? "Has already a record with the same Login Method List Name. Please Change Login Method List Name."
                 : "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList "
                   "Name."},
            {"fresh", "active", "Row State must be createAndGo."},
        };
        for (const auto& refusal : refusals) {
            dialogs.clear();
            log.Mark();
            form->NameEdit->SetText(refusal.name);
            Choose(form->RowComboBox, refusal.status);
            form->AddButton->Click();
            EXPECT_EQ(dialogs, std::vector<std::string>{refusal.message}) << refusal.name;
            EXPECT_TRUE(log.Since("SET").empty()) << refusal.name;
        }
        // Restored so the delete below does not start from the "active" status the last refusal
        // left.
        Choose(form->RowComboBox, "createAndGo");

        // "default" cannot be deleted with Delete; another list goes without a question.
        ClickRow(form->ListView1, "default");
        EXPECT_TRUE(form->EditButton->Enabled());
        // Selecting "default" enables Edit but never Delete, so it can be changed but not removed.
        EXPECT_FALSE(form->DeleteButton->Enabled());
        ClickRow(form->ListView1, "ordered");
        ASSERT_TRUE(form->DeleteButton->Enabled());
        dialogs.clear();
        log.Mark();
        form->DeleteButton->Click();
        // An ordinary list is deleted without a question; the SET carries method 1's column and
        // the status column, and the box then shows destroy.
        EXPECT_TRUE(dialogs.empty());
        ASSERT_EQ(SetColumns(log, c.entry).size(), 1u);
        EXPECT_EQ(SetColumns(log, c.entry)[0], (std::vector<std::string>{"2", "10"}));
        EXPECT_EQ(AgentValue(std::string(c.entry) + "10", row, SYN_INTEGER), "(NULL)");
        EXPECT_EQ(form->RowComboBox->Text(), "destroy");
        EXPECT_EQ(form->ListView1->Items()->Count(), 2);
        CloseWindow(form);
        dialogs.clear();
    }
}

TEST_F(AacWindows, MethodListEditKeepsTheShownServerGroupOfAnUnchangedMethod) {
    for (const MethodListCase& c : kMethodLists) {
        SCOPED_TRACE(c.what);
        TMethodListForm* form = c.open();
        ClickRow(form->ListView1, "tacplus");
        // "tacplus" is read with method 1 as a server group named grp1, so only its server edit is
        // enabled.
        EXPECT_EQ(form->ServerEdits[0]->Text(), "grp1");
        EXPECT_TRUE(form->ServerEdits[0]->Enabled());
        EXPECT_FALSE(form->ServerEdits[1]->Enabled());

        // Method 2 becomes a server group: its edit opens empty; method 1's stays.
        UserChooses(form->TypeBoxes[1], "server-group");
        EXPECT_TRUE(form->ServerEdits[1]->Enabled());
        // The newly enabled edit opens empty rather than showing method 1's group.
        EXPECT_EQ(form->ServerEdits[1]->Text(), "");
        form->ServerEdits[1]->SetText("grp2");
        log.Mark();
        form->EditButton->Click();
        const auto sets = SetColumns(log, c.entry);
        ASSERT_EQ(sets.size(), 1u);
        // The set carries both methods and both group columns, rewriting grp1 as shown for the
        // unchanged method 1.
        EXPECT_EQ(sets[0], (std::vector<std::string>{"2", "3", "4", "5"}));
        const std::string row = NameInstance("tacplus");
        EXPECT_EQ(AgentValue(std::string(c.entry) + "3", row, SYN_DISPLAYSTR), "grp1");
        EXPECT_EQ(AgentValue(std::string(c.entry) + "5", row, SYN_DISPLAYSTR), "grp2");

        // Back as it was: method 2 local again.
        ClickRow(form->ListView1, "tacplus");
        UserChooses(form->TypeBoxes[1], c.local);
        form->EditButton->Click();
        // Switching method 2 back to local and editing must still leave method 1's group at grp1.
        EXPECT_EQ(AgentValue(std::string(c.entry) + "3", row, SYN_DISPLAYSTR), "grp1");
        CloseWindow(form);
    }
}

// Presses that would write nothing the user named: an Edit whose set would
// carry no object, a Delete with no row selected. Nothing is sent and the
// status line gets no "Ok!".
TEST_F(AacWindows, WritesThatWouldCarryNothingOrNameNoRowSendNothing) {
    const auto methodList = [](const MethodListCase& list, bool selectRow, bool edit) {
        // Each case opens its window, puts it in the state named, clears the status line and hands
        // back through press the button to click; the list is captured by reference, which holds
        // because kMethodLists is a namespace-scope array.
        return [&list, selectRow, edit](std::function<void(TForm*)>& press) {
            TMethodListForm* form = list.open();
            if (selectRow) ClickRow(form->ListView1, "tacplus");
            for (TComboBox* type : form->TypeBoxes) type->SetItemIndex(-1);
            // "other" in box 2 alone chooses no method that counts, so the Edit set would carry no
            // object.
            Choose(form->TypeBoxes[1], "other");
            form->StatusBar1->Panels()->Items(0)->SetText("");
            press = [edit](TForm* f) {
                auto* m = static_cast<TMethodListForm*>(f);
                (edit ? m->EditButton : m->DeleteButton)->Click();
            };
            return static_cast<TForm*>(form);
        };
    };
    const auto servers = [](bool selectRow, bool edit) {
        return [selectRow, edit](std::function<void(TForm*)>& press) {
            auto* form = OpenWindow<TServerInformationForm>();
            if (selectRow) ClickRow(form->ListView1, "10.0.0.1");
            // Emptying every optional field on a selected host leaves Edit with nothing to write.
            for (TEdit* field : {form->PortEdit, form->KeyEdit, form->TimeoutEdit, form->RetryCEdit})
                field->SetText("");
            form->StatusBar1->Panels()->Items(0)->SetText("");
            press = [edit](TForm* f) {
                auto* s = static_cast<TServerInformationForm*>(f);
                (edit ? s->EditButton : s->DeleteButton)->Click();
            };
            return static_cast<TForm*>(form);
        };
    };
    const struct {
        const char* state;
        std::function<TForm*(std::function<void(TForm*)>&)> open;
    } cases[] = {
        {"login list selected, no method chosen, Edit", methodList(kMethodLists[0], true, true)},
        {"enable list selected, no method chosen, Edit", methodList(kMethodLists[1], true, true)},
        {"login lists, no row, Delete", methodList(kMethodLists[0], false, false)},
        {"server selected, every field empty, Edit", servers(true, true)},
        {"servers, no row, Delete", servers(false, false)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        std::function<void(TForm*)> press;
        TForm* form = c.open(press);
        dialogs.clear();
        log.Mark();
        press(form);
        // The streamed front() is only evaluated when the check fails, that is when the list is
        // not empty.
        EXPECT_TRUE(log.Since("SET").empty()) << log.Since("SET").front();
        EXPECT_TRUE(dialogs.empty());
        // The status line was cleared beforehand, so any "Ok!" here could only come from the
        // press.
        EXPECT_EQ(StatusLineOf(form).find("Ok!"), std::string::npos) << StatusLineOf(form);
        CloseWindow(form);
    }
}

TEST(MethodOrder, AMethodAfterLocalOrNoneIsIneffective) {
    const struct {
        // Indices into the type list built below: 0 tacacs, 3 radius, 4 server-group, 5 local, 6
        // none, 7 other.
        std::vector<int> items;  // type box items, -1 none chosen
        bool ordered;
    } cases[] = {
        {{3, 5, 0, -1}, false},  // radius, local, tacacs
        {{5, -1, -1, -1}, true},         // local alone
        {{6, 7, -1, 3}, false},          // none, other, -, radius
        {{6, 7, -1, -1}, true},          // none, then only "other"
        {{0, 1, 2, 3}, true},
        {{4, 6, -1, -1}, true},
    };
    TLoginMethodListForm form(nullptr);
    // A bare form has empty boxes, so each gets the type list in this order before its indices
    // mean anything.
    for (int m = 0; m < TMethodListForm::MethodCount; ++m)
        for (const char* type : {"tacacs", "xtacacs", "tacacs-plus", "radius", "server-group", "local", "none", "other"})
            form.TypeBoxes[m]->Items()->Add(type);
    for (const auto& c : cases) {
        // All MethodCount boxes are set for each case, so nothing is left over from the case
        // before.
        for (int m = 0; m < TMethodListForm::MethodCount; ++m) form.TypeBoxes[m]->SetItemIndex(c.items[std::size_t(m)]);
        EXPECT_EQ(form.CheckMethodOrder(), c.ordered) << testing::PrintToString(c.items);
    }
}

// ---- server hosts and group members ----

TEST_F(AacWindows, ServerHostsAreKeyedByAddressAndProtocolAndTheirKeysStayMasked) {
    auto* form = OpenWindow<TServerInformationForm>();
    EXPECT_EQ(form->ListView1->Items()->Count(), 2);
    // The key is masked both in its edit and in the table's key column, found by caption since the
    // column's position is not fixed here.
    EXPECT_EQ(form->KeyEdit->PasswordChar(), '*');
    bool keyColumnMasked = false;
    for (int c = 0; c < form->ListView1->Columns()->Count(); ++c)
        if (form->ListView1->Columns()->Items(c)->Caption() == "Authentication Key")
            keyColumnMasked = form->ListView1->Columns()->Items(c)->PasswordChar() == '*';
    EXPECT_TRUE(keyColumnMasked);
    ClickRow(form->ListView1, "10.0.0.2");
    EXPECT_EQ(form->KeyEdit->Text(), "radkey2");
    // The address is part of a row's key, so it cannot be edited once a row is chosen.
    EXPECT_FALSE(form->IPEdit->Enabled());
    windowtest::Screenshot(form, "security-server-information.png");
    // Clearing the selection and clicking returns the form to its add state, but the status box
    // keeps the selected row's value.
    form->ListView1->SetSelected(nullptr);
    form->ListView1->Click();

    // The same address with another protocol is another host: optional
    // fields left empty stay out of the write.
    // A selected row showed its own status: Add wants createAndGo.
    EXPECT_EQ(form->RowComboBox->Text(), "active");
    Choose(form->RowComboBox, "createAndGo");
    form->IPEdit->SetText("10.0.0.1");
    Choose(form->ProtocolComboBox, "radius");
    log.Mark();
    form->AddButton->Click();
    // dialogs.front() is only evaluated when the check fails, so an empty list is not read here.
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    ASSERT_EQ(log.Since("SET").size(), 1u);
    EXPECT_EQ(SetColumns(log, kServers), std::vector<std::vector<std::string>>{{"7"}});
    // Only column 7 is sent; the instance is the address followed by the protocol's component, 4
    // for this radius host, while the tacacs host uses 1.
    EXPECT_NE(log.Since("SET")[0].find(kServers + "7.10.0.0.1.4"), std::string::npos);
    EXPECT_EQ(AgentValue(kServers + "7", "10.0.0.1.4", SYN_INTEGER), "1");
    EXPECT_EQ(form->ListView1->Items()->Count(), 3);

    // Refusals: nothing sent.
    const struct {
        const char* address;
        const char* protocol;
        const char* message;
    } refusals[] = {
        {"", "radius", "Server IP must be set."},
        {"10.0.0.9", "", "Protocol must be set."},
        {"10.0.0", "radius", "Please input a valid ip"},
        {"10.0.0.1.5", "tacacs", "Please input a valid ip"},
        {"10.0.0.1", "tacacs",
         "Has already a record with the same Server IP and Protocol. Please Change Server IP or Protocol."},
    };
    for (const auto& refusal : refusals) {
        dialogs.clear();
        log.Mark();
        form->IPEdit->SetText(refusal.address);
        // An empty protocol is cleared with -1 explicitly.
        if (*refusal.protocol) Choose(form->ProtocolComboBox, refusal.protocol);
        else form->ProtocolComboBox->SetItemIndex(-1);
        form->AddButton->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{refusal.message}) << refusal.address;
        EXPECT_TRUE(log.Since("SET").empty()) << refusal.address;
    }

    // Edit writes the fields shown, not the status; Delete removes the row.
    dialogs.clear();
    ClickRow(form->ListView1, "10.0.0.1");
    ASSERT_EQ(form->ProtocolComboBox->Text(), "tacacs");
    form->PortEdit->SetText("4949");
    form->KeyEdit->SetText("new key");
    log.Mark();
    form->EditButton->Click();
    // Port and key plus the timeout and retry fields shown from the row are written; status column
    // 7 is not.
    EXPECT_EQ(SetColumns(log, kServers), (std::vector<std::vector<std::string>>{{"3", "4", "5", "6"}}));
    EXPECT_EQ(AgentValue(kServers + "3", "10.0.0.1.1", SYN_INTEGER), "4949");
    EXPECT_EQ(AgentValue(kServers + "4", "10.0.0.1.1", SYN_DISPLAYSTR), "new key");
    TListItem* added = nullptr;
    for (int i = 0; i < form->ListView1->Items()->Count(); ++i) {
        TListItem* row = form->ListView1->Items()->Item(i);
        // The added host shares its address caption with the tacacs host, so it is told apart by
        // the protocol in the first sub-item.
        if (row->Caption() == "10.0.0.1" && row->SubItems()->Strings(0) == "radius") added = row;
    }
    ASSERT_NE(added, nullptr);
    added->SetSelected(true);
    form->ListView1->Click();
    log.Mark();
    form->DeleteButton->Click();
    // Delete writes only the status column of the chosen host, and the agent then holds no value
    // there.
    EXPECT_EQ(SetColumns(log, kServers), std::vector<std::vector<std::string>>{{"7"}});
    EXPECT_EQ(AgentValue(kServers + "7", "10.0.0.1.4", SYN_INTEGER), "(NULL)");
    EXPECT_EQ(form->ListView1->Items()->Count(), 2);
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

TEST_F(AacWindows, ServerGroupMemberSetSendsTheRowStateAloneAtItsThreeKeys) {
    auto* form = OpenWindow<TAAASrvCtrlForm>();
    // The operation list is present but hidden, holding a single item.
    EXPECT_FALSE(form->lvOper->Visible());
    EXPECT_EQ(form->lvOper->Items()->Count(), 1);
    EXPECT_EQ(form->edtSrvGrpName->Text(), "");
    const struct {
        const char* group;
        const char* address;
        const char* protocol;
        const char* operation;
        const char* message;
    } refusals[] = {
        {"", "10.0.0.1", "tacacs", "add", "Please input Server Group Name."},
        {"grp1", "", "tacacs", "add", "Please input Server IP Address."},
        {"grp1", "10.0.0.1", "", "add", "Please choose Server Authentication Protocol."},
        {"grp1", "10.0.0.1", "tacacs", "", "Please choose Operate."},
        {"grp1", "10.0.0", "tacacs", "add", "Please input a valid ip"},
    };
    for (const auto& refusal : refusals) {
        dialogs.clear();
        log.Mark();
        form->edtSrvGrpName->SetText(refusal.group);
        form->edtSrvIP->SetText(refusal.address);
        Choose(form->cbxAuthPtcl, refusal.protocol);
        // Each refusal fills every field, so only the one named in its message is empty or
        // invalid; the dialog names the first failing field.
        Choose(form->cbxOper, refusal.operation);
        form->btnSet->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{refusal.message}) << refusal.message;
        EXPECT_TRUE(log.Since("SET").empty()) << refusal.message;
    }
    dialogs.clear();
    // Group, protocol and the rest still hold the last refusal's values, so only the operation and
    // a valid address change here.
    Choose(form->cbxOper, "delete");
    form->edtSrvIP->SetText("10.0.0.1");
    log.Mark();
    form->btnSet->Click();
    EXPECT_TRUE(WaitForReads(form));
    // The group key as NameInstance builds it ("grp1" gives "4.103.114.112.49"), then the address,
    // then a protocol component.
    const std::string member = "4.103.114.112.49.10.0.0.1.1";
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kMembers + "." + member});
    EXPECT_EQ(AgentValue(kMembers, member, SYN_INTEGER), "2");
    // No GETNEXT follows the member set, so the window does not walk the table again afterwards.
    EXPECT_TRUE(log.Since("GETNEXT").empty());
    windowtest::Screenshot(form, "security-server-settings.png");
    CloseWindow(form);
}

// ---- SSL ----

TEST_F(AacWindows, SslShowsTheHighDigitOfTheCipherOctetAndWritesItBack) {
    // Built and shown by hand so Set can be pressed while the first read is still outstanding.
    auto* form = new TSSLManagementForm(nullptr);
    form->AfterConstruction();
    form->Show();
    // Before the read has come in, the choices are empty.
    log.Mark();
    form->btnSet->Click();
    // With the boxes still empty, Set refuses and writes nothing; the read is then waited for
    // before checking that no SET went out.
    EXPECT_EQ(dialogs, std::vector<std::string>{"Some items are empty."});
    EXPECT_TRUE(WaitForReads(form));
    EXPECT_TRUE(log.Since("SET").empty());
    dialogs.clear();

    auto choices = [&] {
        std::vector<std::string> shown;
        for (TComboBox* box : form->CipherBoxes) shown.push_back(box->Text());
        return shown;
    };
    // The switch's octet shows boxes 0 to 3 as these four, the pattern that "50" also gives below.
    const std::vector<std::string> read = {"disabled", "enabled", "disabled", "enabled"};
    EXPECT_EQ(choices(), read);
    EXPECT_EQ(form->cbxSSLVersion->Text(), "enabled");
    EXPECT_EQ(form->edtCacheTimeOut->Text(), "600");
    windowtest::Screenshot(form, "security-ssl-global-settings.png");

    const struct {
        const char* octets;
        std::vector<std::string> shown;
    } octets[] = {
        {"F0", {"enabled", "enabled", "enabled", "enabled"}},
        {"50", read},
        {"0F", {"disabled", "disabled", "disabled", "disabled"}},
        {"", {"disabled", "disabled", "disabled", "disabled"}},     // kept as it was
        {"C000", {"disabled", "disabled", "disabled", "disabled"}}, // kept as it was
        {"a0", {"enabled", "disabled", "enabled", "disabled"}},
    };
    for (const auto& c : octets) {
        form->edtciphersuites->SetText(c.octets);
        // The edit's text is parsed only when ShowCipherSuites is called; setting the text alone
        // does not update the boxes.
        form->ShowCipherSuites();
        EXPECT_EQ(choices(), c.shown) << c.octets;
    }

    const struct {
        std::vector<int> items;
        const char* written;
    } writes[] = {{{1, 0, 0, 1}, "90"}, {{0, 0, 0, 0}, "00"}};
    for (const auto& c : writes) {
        // Item 1 is enabled and 0 disabled in each cipher box.
        for (int s = 0; s < 4; ++s) form->CipherBoxes[s]->SetItemIndex(c.items[std::size_t(s)]);
        log.Mark();
        form->btnSet->Click();
        EXPECT_TRUE(WaitForReads(form));
        EXPECT_EQ(log.Since("SET").size(), 1u);
        EXPECT_EQ(AgentValue(kSsl + "2", "0"), c.written);
    }
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

TEST_F(AacSilentSwitch, SslAFailedReadSaysSoAndLeavesTheChoices) {
    auto* form = new TSSLManagementForm(nullptr);
    form->AfterConstruction();
    form->Show();
    // A choice and an "Ok!" status are set first so the test can see the failed read replace the
    // status but not the choice.
    form->CipherBoxes[0]->SetItemIndex(1);
    form->StatusBar1->Panels()->Items(0)->SetText("Get: Ok!");
    // DataComplete turns true once the read has ended, here by failing; 20000 is the wait limit
    // passed to PumpUntil.
    EXPECT_TRUE(kvxtest::PumpUntil([&] { return form->DataComplete; }, 20000));
    EXPECT_NE(StatusLineOf(form), "Get: Ok!");
    EXPECT_FALSE(StatusLineOf(form).empty());
    EXPECT_EQ(form->CipherBoxes[0]->Text(), "enabled");
    CloseWindow(form);
}

// ---- Cordon engine ----

TEST_F(AacWindows, CordonWritesEachTickedObjectInASetOfItsOwnInTheSafeOrder) {
    auto* form = OpenWindow<TCordonCtrlForm>();
    EXPECT_EQ(form->edtRising->Text(), "80");
    EXPECT_EQ(form->lbFalling->Caption(), "40");
    // Set starts disabled because no object is ticked, and the current state box is never
    // editable.
    EXPECT_FALSE(form->btnSet->Enabled());
    EXPECT_FALSE(form->cbxCurrentState->Enabled());
    windowtest::Screenshot(form, "security-cordon-control.png");

    // Set follows the boxes.
    form->ckMode->SetChecked(true);
    // ChangeSetState recomputes whether Set is enabled from the ticked boxes; it is called by hand
    // after SetChecked.
    form->ChangeSetState(form->ckMode);
    EXPECT_TRUE(form->btnSet->Enabled());
    form->btnClearCheck->Click();
    EXPECT_FALSE(form->btnSet->Enabled());
    form->btnCheckAll->Click();
    EXPECT_TRUE(form->btnSet->Enabled());
    form->btnClearCheck->Click();

    auto sentColumns = [&] {
        std::vector<std::string> columns;
        for (const auto& set : SetColumns(log, kCordon)) {
            // Every set must carry exactly one cordon column, which is how "a set of its own" is
            // checked.
            EXPECT_EQ(set.size(), 1u);
            if (!set.empty()) columns.push_back(set[0]);
        }
        return columns;
    };
    form->ckRising->SetChecked(true);
    form->ckFalling->SetChecked(true);
    const struct {
        const char* lastFalling;  // as the switch reported it
        const char* falling;
        std::vector<std::string> order;
    } thresholds[] = {
        {"40", "30", {"2", "1"}},  // lower than read: falling first
        {"20", "30", {"1", "2"}},
        {"lbFalling", "30", {"1", "2"}},  // nothing read: rising first
    };
    for (const auto& c : thresholds) {
        form->lbFalling->SetCaption(c.lastFalling);
        form->edtRising->SetText("80");
        form->edtFalling->SetText(c.falling);
        log.Mark();
        form->btnSet->Click();
        EXPECT_EQ(sentColumns(), c.order) << c.lastFalling;
        // After each Set the label takes the written falling value, so the next comparison starts
        // from it, and FallingFirst is back to false.
        EXPECT_EQ(form->lbFalling->Caption(), c.falling);
        EXPECT_FALSE(form->FallingFirst);
    }
    EXPECT_EQ(AgentValue(kCordon + "2", "0", SYN_INTEGER), "30");

    // Mode and alarm alone: two sets; thresholds out of range are not looked at.
    form->btnClearCheck->Click();
    form->ckMode->SetChecked(true);
    form->ckAlarm->SetChecked(true);
    // Rising is not ticked, so its out-of-range 5 is neither checked nor sent.
    form->edtRising->SetText("5");
    Choose(form->cbxAlarm, "enabled");
    log.Mark();
    form->btnSet->Click();
    EXPECT_EQ(sentColumns(), (std::vector<std::string>{"3", "4"}));
    // Choosing "enabled" for the alarm is written as 3 in column 4.
    EXPECT_EQ(AgentValue(kCordon + "4", "0", SYN_INTEGER), "3");
    EXPECT_TRUE(dialogs.empty());

    form->btnClearCheck->Click();
    form->ckRising->SetChecked(true);
    // 19 and 101 lie outside 20 to 100 and "word" is no number; each is refused with the same text
    // and nothing is sent.
    for (const char* rising : {"19", "101", "word"}) {
        dialogs.clear();
        form->edtRising->SetText(rising);
        log.Mark();
        form->btnSet->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{"Rising Threshold should between 20-100"}) << rising;
        EXPECT_TRUE(log.Since("SET").empty()) << rising;
    }
    CloseWindow(form);
}

}  // namespace
