// The packet content and payload access profile and rule windows against
// the simulated switch: what each write sends (the SET lines of the agent's
// log), what each check refuses with its exact text, and what the windows
// show.
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "mib/Oid_acl.h"
#include "shell/AppContext.h"
#include "shell/MenuCommand.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/acl_qos/AclQosCommands.h"
#include "windows/acl_qos/PktContentMaskForm.h"
#include "windows/acl_qos/PktContentRuleForm.h"
#include "windows/acl_qos/UserDefinedInformationRuleForm.h"
#include "windows/acl_qos/UserMaskInfoForm.h"

namespace {

using vlantest::AgentValue;
using vlantest::CloseWindow;
using vlantest::OpenWindow;
using vlantest::RequestLog;
using vlantest::RowOf;
using vlantest::Tick;
using windowtest::WaitForReads;

// Entry prefixes of the two packet content tables and the two payload tables; SetLine and
// AgentValue append a column number and then an instance to them.
const std::string kMask = "1.3.6.1.4.1.32473.12.9.2.8.1.";
const std::string kRule = "1.3.6.1.4.1.32473.12.9.3.7.1.";
const std::string kPayloadMask = "1.3.6.1.4.1.32473.11.5.2.2.1.";
const std::string kPayloadRule = "1.3.6.1.4.1.32473.11.5.2.3.1.";
// Thirty-two '0' characters, the length of a full group as the tests type it; the payload windows
// do not count an all-zero group as a pattern, though they still send it.
const std::string kZeros(32, '0');

// One SET line: the columns of `prefix` at `instance`, in the order given.
std::string SetLine(const std::string& prefix, std::initializer_list<int> columns, const std::string& instance) {
    // Builds the text of one SET as the log records it: one OID per column, separated by single
    // spaces. For example, SetLine("p.", {2, 3}, "5") gives "p.2.5 p.3.5". An empty column list
    // gives an empty string.
    std::string line;
    for (int column : columns) {
        if (!line.empty()) line += ' ';
        line += prefix + std::to_string(column) + "." + instance;
    }
    return line;
}

// Shared base; the dialogs and log members used below come from LoggedWindowTest.
class PacketContentWindows : public vlantest::LoggedWindowTest {};

class PacketContentStack : public PacketContentWindows {
protected:
    // The simulated switch is started once for the whole suite, so a row that one test adds is
    // still there for the next. That is why the tests delete the rows they make and check that the
    // counts are back to where they started.
    static void SetUpTestSuite() { StartWithLog("stack2"); }
};

class PacketContentStandalone : public PacketContentWindows {
protected:
    // Same windows against a standalone switch, where the rule window shows 64 port boxes instead
    // of 768.
    static void SetUpTestSuite() { StartWithLog("standalone"); }
};

// ---- packet content profile ----

// Chunk 1 enabled with a value and `offset`; the others disabled.
void OneChunk(TPktContentMaskForm* form, const std::string& id, const std::string& offset) {
    // Item index 0 enables a chunk and 1 disables it. Chunk 1 always gets the value "3".
    form->edtProfileID->SetText(id);
    form->cbxChunk1State->SetItemIndex(0);
    form->edtChunk1Value->SetText("3");
    form->edtChunk1Offset->SetText(offset);
    for (TComboBox* state : {form->cbxChunk2State, form->cbxChunk3State, form->cbxChunk4State})
        state->SetItemIndex(1);
}

TEST_F(PacketContentStack, ProfileChecksRefuseWithTheirTextsAndSendNothing) {
    auto* form = OpenWindow<TPktContentMaskForm>();
    // The agent starts with two profiles, and the hidden Static label carries their count.
    EXPECT_EQ(form->ListView1->Items()->Count(), 2);
    EXPECT_FALSE(form->Static->Visible());
    EXPECT_EQ(form->Static->Caption(), "2");
    const struct {
        const char* offset;
        const char* message;  // empty: passes the check
    } offsets[] = {
        {"0000ffff", ""},
        {"FFFF", ""},
        {"0000FFFG", "Chunk1 Offset error!"},
        {"G000FFFF", "Chunk1 Offset error!"},
        {"0000FFF-", "Chunk1 Offset error!"},
        {"00 0FFFF", "Chunk1 Offset error!"},
    };
    // The ID moves on only after an Add that passes, so the two passing offsets make profiles 5
    // and 6. A refused case reuses the next ID.
    int id = 5;
    for (const auto& c : offsets) {
        // Clearing the dialogs and marking the log make both checks see this Add alone.
        dialogs.clear();
        log.Mark();
        OneChunk(form, std::to_string(id), c.offset);
        form->AddButton->Click();
        // An empty message marks an offset that must pass; any other text is the exact refusal
        // expected.
        if (*c.message) {
            EXPECT_EQ(dialogs, std::vector<std::string>{c.message}) << c.offset;
            // A refusal gives the focus back to the offending offset edit.
            EXPECT_TRUE(form->edtChunk1Offset->Focused()) << c.offset;
            EXPECT_TRUE(log.Since("SET").empty()) << c.offset;
        } else {
            EXPECT_TRUE(dialogs.empty()) << c.offset;
            // A passing Add sends all of its columns in a single SET.
            EXPECT_EQ(log.Since("SET").size(), 1u) << c.offset;
            ASSERT_NE(RowOf(form->ListView1, std::to_string(id)), nullptr) << c.offset;
            ++id;
        }
    }

    // Each refusal starts from a valid one-chunk profile, "9" with offset "00ff", and breaks
    // exactly one thing.
    const struct {
        const char* what;
        std::function<void(TPktContentMaskForm*)> change;
        const char* message;
    } refusals[] = {
        {"no profile ID", [](TPktContentMaskForm* f) { f->edtProfileID->SetText(""); }, "Profile ID must be set."},
        {"every chunk disabled", [](TPktContentMaskForm* f) { f->cbxChunk1State->SetItemIndex(1); },
         "Please specify at least one Chunk!"},
        {"chunk 2 without a value",
         [](TPktContentMaskForm* f) {
             f->cbxChunk2State->SetItemIndex(0);
             f->edtChunk2Offset->SetText("00ff");
         },
         "Please specify Chunk2 Value!"},
        {"chunk 3 without an offset",
         [](TPktContentMaskForm* f) {
             f->cbxChunk3State->SetItemIndex(0);
             f->edtChunk3Value->SetText("4");
         },
         "Please specify Chunk3 Offset!"},
    };
    for (const auto& c : refusals) {
        // OneChunk disables chunks 2 to 4 again, so a case cannot inherit the chunk that an
        // earlier case turned on.
        OneChunk(form, "9", "00ff");
        c.change(form);
        dialogs.clear();
        log.Mark();
        form->AddButton->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message}) << c.what;
        EXPECT_TRUE(log.Since("SET").empty()) << c.what;
    }

    // The rows made by the passing offsets go again.
    for (const char* made : {"5", "6"}) {
        // SetSelected does not run the click handler, so it is called by hand; the handler is what
        // loads the row and turns on Delete.
        TListItem* row = RowOf(form->ListView1, made);
        ASSERT_NE(row, nullptr);
        row->SetSelected(true);
        form->ListView1Click(form);
        form->DeleteButton->Click();
    }
    // Back to the two preloaded profiles, as later tests in the suite expect.
    EXPECT_EQ(form->ListView1->Items()->Count(), 2);
    CloseWindow(form);
}

TEST_F(PacketContentStack, ProfileAddSendsDisabledChunksStateOnlyAndDeleteTheStatusAlone) {
    auto* form = OpenWindow<TPktContentMaskForm>();
    // A refused Add between the two must leave every word as it was.
    for (const char* id : {"7", "8"}) {
        // Chunks 1 and 4 are enabled, and chunks 2 and 3 stay disabled.
        OneChunk(form, id, "0000ffff");
        form->cbxChunk4State->SetItemIndex(0);
        form->edtChunk4Value->SetText("31");
        form->edtChunk4Offset->SetText("ff");
        log.Mark();
        form->AddButton->Click();
        // The columns follow from the values checked below. Chunk n takes three columns starting
        // at 2 + 3(n - 1): chunk 1 uses 2 to 4 and chunk 4 uses 11 to 13. Column 14 is the status.
        // Disabled chunks 2 and 3 send only their first columns, 5 and 8. The profile ID travels
        // as the instance, not as a column.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kMask, {2, 3, 4, 5, 8, 11, 12, 13, 14}, id)});
        EXPECT_TRUE(dialogs.empty());
        // A successful Add empties the editor, so the next pass of the loop fills it again from
        // the start.
        EXPECT_TRUE(form->edtProfileID->Text().empty()) << "editor cleared";
        // "fg" is not hex, so this second Add is the refused one between the two profiles, and its
        // message is thrown away.
        form->edtChunk4Offset->SetText("fg");
        form->AddButton->Click();
        dialogs.clear();
    }
    // The offset typed as "0000ffff" is stored upper-cased.
    EXPECT_EQ(AgentValue(kMask + "4", "7", SYN_OCTETSTR), "0000FFFF");
    // A short offset keeps its length: "ff" becomes "FF", not a padded value.
    EXPECT_EQ(AgentValue(kMask + "13", "8", SYN_OCTETSTR), "FF");
    // 2 preloaded profiles + 7 + 8 = 4.
    EXPECT_EQ(form->Static->Caption(), "4");

    for (const char* id : {"7", "8"}) {
        TListItem* row = RowOf(form->ListView1, id);
        ASSERT_NE(row, nullptr);
        row->SetSelected(true);
        form->ListView1Click(form);
        // Selecting a row puts the window in delete mode: Add is off and the profile ID is locked.
        EXPECT_FALSE(form->AddButton->Enabled());
        EXPECT_TRUE(form->DeleteButton->Enabled());
        EXPECT_FALSE(form->edtProfileID->Enabled());
        EXPECT_EQ(form->edtProfileID->Text(), id);
        if (std::string(id) == "7") windowtest::Screenshot(form, "acl-packet-content-mask.png");
        log.Mark();
        form->DeleteButton->Click();
        // Delete writes only the status column, 14, at the profile's instance.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kMask, {14}, id)});
        EXPECT_EQ(RowOf(form->ListView1, id), nullptr);
        EXPECT_TRUE(form->AddButton->Enabled());
        EXPECT_FALSE(form->DeleteButton->Enabled());
    }
    EXPECT_TRUE(dialogs.empty()) << "no question is asked";
    EXPECT_EQ(form->Static->Caption(), "2");
    CloseWindow(form);
}

// ---- packet content rule ----

// The row of a rule: its caption is the profile ID, its first cell the access ID.
TListItem* RuleRow(TListView* list, const std::string& profile, const std::string& access) {
    for (int i = 0; i < list->Items()->Count(); ++i) {
        TListItem* row = list->Items()->Item(i);
        if (row->Caption() == profile && row->SubItems()->Strings(0) == access) return row;
    }
    return nullptr;
}

void SelectRow(TListItem* row, const std::function<void()>& click) {
    // A failed ASSERT here returns from this helper only, so the click is skipped but the test
    // goes on.
    ASSERT_NE(row, nullptr);
    row->SetSelected(true);
    click();
}

// Profile 3, access 5: chunk 1 at `offset`, permitted, on port 1.
void NewRule(TPktContentRuleForm* form, const std::string& offset) {
    // PermitComboBox index 1 is permit and 0 is deny. Setting the index does not run the change
    // handler, which is what greys or enables the fields that depend on it, so the handler is
    // called here. Port box 0, the first, is ticked.
    form->edtProfile->SetText("3");
    form->edtAccess->SetText("5");
    form->cbxChunk1Offset->SetChecked(true);
    form->edtChunk1Offset->SetText(offset);
    form->cbxPermit->SetChecked(true);
    form->PermitComboBox->SetItemIndex(1);
    form->PermitComboBoxChange(form);
    Tick(form->Ports, 0);
}

TEST_F(PacketContentStack, RuleChecksRefuseWithTheirTextsAndSendNothing) {
    auto* form = OpenWindow<TPktContentRuleForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    // 768 port boxes on the stack.
    EXPECT_EQ(form->Ports->PortCheckBoxes->Count(), 768);
    const struct {
        const char* what;
        std::function<void(TPktContentRuleForm*)> change;
        const char* message;
        const char* focused;  // the control given the focus; empty: none named
    } cases[] = {
        {"seven digits", [](TPktContentRuleForm* f) { f->edtChunk1Offset->SetText("1234567"); }, "Invalid Offset",
         "edtChunk1Offset"},
        {"a bad last digit", [](TPktContentRuleForm* f) { f->edtChunk1Offset->SetText("1234567G"); },
         "Invalid Offset", "edtChunk1Offset"},
        {"nine digits", [](TPktContentRuleForm* f) { f->edtChunk1Offset->SetText("123456789"); }, "Invalid Offset",
         "edtChunk1Offset"},
        {"a checked empty chunk", [](TPktContentRuleForm* f) { f->cbxChunk2Offset->SetChecked(true); },
         "Some checked field is empty", "edtChunk2Offset"},
        {"no profile ID", [](TPktContentRuleForm* f) { f->edtProfile->SetText(""); }, "IP Rule ID must be set.",
         "edtProfile"},
        {"no access ID", [](TPktContentRuleForm* f) { f->edtAccess->SetText(""); }, "IP Rule Access ID must be set.",
         "edtAccess"},
        {"a rate one too high",
         [](TPktContentRuleForm* f) {
             f->cbxRxRate->SetChecked(true);
             f->RxRateEdit->SetText("156250");
         },
         "RX Rate should between 0-156249", "RxRateEdit"},
        {"a checked empty time range", [](TPktContentRuleForm* f) { f->cbxTimeRange->SetChecked(true); },
         "Some checked field is empty", "edtTimeRange"},
        {"no port", [](TPktContentRuleForm* f) { f->Ports->ClearPortChecks(); }, "You must choose at least 1 port!",
         ""},
        {"permit unchecked", [](TPktContentRuleForm* f) { f->cbxPermit->SetChecked(false); },
         "Permit option must be checked.", "PermitComboBox"},
    };
    for (const auto& c : cases) {
        // A rate left out of range would be refused by its edit when it loses the focus.
        form->RxRateEdit->SetText("");
        form->UncheckButtonClick(form);
        NewRule(form, "1234abcd");
        c.change(form);
        dialogs.clear();
        log.Mark();
        form->AddButton->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message}) << c.what;
        if (*c.focused) {
            ASSERT_NE(form->ActiveControl(), nullptr) << c.what;
            EXPECT_EQ(form->ActiveControl()->Name(), c.focused) << c.what;
        }
        EXPECT_TRUE(log.Since("SET").empty()) << c.what;
    }
    CloseWindow(form);
}

TEST_F(PacketContentStack, RuleAddSendsTheCheckedFieldsAndRefusesAListedPairOnly) {
    auto* form = OpenWindow<TPktContentRuleForm>();
    // 3/6 is preloaded. Profile 3 is therefore already in use, and this Add with access 5 must
    // still pass, because only a listed pair is refused.
    ASSERT_NE(RuleRow(form->ListView1, "3", "6"), nullptr);
    // Permitted with a rate, then denied: the rate box is greyed but stays
    // checked, so the rate still goes. The time range goes as well.
    NewRule(form, "1234abcd");
    form->cbxRxRate->SetChecked(true);
    form->RxRateEdit->SetText("1000");
    form->PermitComboBox->SetItemIndex(0);
    form->PermitComboBoxChange(form);
    EXPECT_FALSE(form->cbxRxRate->Enabled());
    EXPECT_TRUE(form->cbxRxRate->Checked());
    form->cbxTimeRange->SetChecked(true);
    form->edtTimeRange->SetText("weekdays");
    log.Mark();
    form->AddButton->Click();
    EXPECT_TRUE(dialogs.empty());
    // Column 4 is the chunk 1 offset, 17 the ports, 18 the status, 20 the rate and 21 the time
    // range. Column 16 also goes with every Add in this test.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kRule, {4, 16, 17, 18, 20, 21}, "3.5")});
    EXPECT_EQ(AgentValue(kRule + "4", "3.5", SYN_OCTETSTR), "1234ABCD");
    EXPECT_EQ(AgentValue(kRule + "20", "3.5", SYN_INTEGER), "1000");
    EXPECT_EQ(AgentValue(kRule + "21", "3.5", SYN_DISPLAYSTR), "weekdays");
    // Port box 0 is the top bit of the first octet, so the hex port list begins with "80".
    EXPECT_EQ(AgentValue(kRule + "17", "3.5").substr(0, 4), "8000");
    // 2 preloaded rules + 3/5 = 3.
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_TRUE(form->edtProfile->Text().empty()) << "editor cleared";
    // A successful Add clears the check boxes as well as the edits.
    EXPECT_FALSE(form->cbxTimeRange->Checked());

    // Now 3/5 is listed.
    NewRule(form, "1234abcd");
    log.Mark();
    form->AddButton->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{
                           "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them."});
    // The duplicate is caught in the window before any SET, and the focus goes back to the profile
    // edit.
    EXPECT_TRUE(form->edtProfile->Focused());
    EXPECT_TRUE(log.Since("SET").empty());
    dialogs.clear();

    // Delete sends the status alone; an Add after it creates the rule again.
    form->UncheckButtonClick(form);
    // Selecting fills the editors, locks the profile and turns on Edit.
    SelectRow(RuleRow(form->ListView1, "3", "5"), [&] { form->ListView1Click(form); });
    EXPECT_EQ(form->edtAccess->Text(), "5");
    EXPECT_FALSE(form->edtProfile->Enabled());
    EXPECT_TRUE(form->EditButton->Enabled());
    log.Mark();
    form->DeleteButton->Click();
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kRule, {18}, "3.5")});
    EXPECT_EQ(RuleRow(form->ListView1, "3", "5"), nullptr);
    // After a Delete, the status combo shows "destroy".
    EXPECT_EQ(form->RowComboBox->Text(), "destroy");
    NewRule(form, "0000ffff");
    log.Mark();
    form->AddButton->Click();
    // Unlike the payload windows, this Add is not refused while "destroy" is shown. It sends chunk
    // offset, permit, ports and status, without rate or time range, and the rule comes back.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kRule, {4, 16, 17, 18}, "3.5")});
    EXPECT_NE(RuleRow(form->ListView1, "3", "5"), nullptr) << "created again: createAndGo was sent";
    SelectRow(RuleRow(form->ListView1, "3", "5"), [&] { form->ListView1Click(form); });
    form->DeleteButton->Click();
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

TEST_F(PacketContentStack, RuleEditSendsTheRowsOwnStatusThePriorityItShowsAndTheTimeRange) {
    auto* form = OpenWindow<TPktContentRuleForm>();
    // Rule 1/1 is preloaded with its priority cell set to "enabled".
    SelectRow(RuleRow(form->ListView1, "1", "1"), [&] { form->ListView1Click(form); });
    EXPECT_EQ(form->PriorityComboBox->Text(), "enabled");
    EXPECT_TRUE(form->cbxPriority->Checked()) << "the row's priority turned on its boxes";
    EXPECT_TRUE(form->Ports->PortCheckBoxes->Count() > 65);
    // Box 64, the 65th, is ticked for this row, so the bitmap reaches past the first unit's 64
    // boxes.
    EXPECT_TRUE(static_cast<TCheckBox*>(form->Ports->PortCheckBoxes->Items(64))->Checked());
    windowtest::Screenshot(form, "acl-packet-content-rule.png");
    form->cbxTimeRange->SetChecked(true);
    form->edtTimeRange->SetText("night");
    log.Mark();
    form->EditButton->Click();
    EXPECT_TRUE(dialogs.empty());
    // Enable Priority's box is unchecked but the row's cell reads "enabled":
    // Priority and Replace Priority go, Enable Priority does not.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kRule, {12, 13, 17, 18, 21}, "1.1")});
    // The status sent is the row's own value as read back, not one chosen in the window.
    EXPECT_EQ(AgentValue(kRule + "18", "1.1", SYN_INTEGER), "1");
    EXPECT_EQ(AgentValue(kRule + "21", "1.1", SYN_DISPLAYSTR), "night");
    // Edit is turned off once it has been sent.
    EXPECT_FALSE(form->EditButton->Enabled());

    // The row 3/6 reads "disabled": with its box unchecked no priority goes.
    SelectRow(RuleRow(form->ListView1, "3", "6"), [&] { form->ListView1Click(form); });
    // The priority box is enabled and checked by hand. What decides is still the row's "disabled"
    // cell, so only ports and status go.
    form->cbxPriority->SetEnabled(true);
    form->cbxPriority->SetChecked(true);
    log.Mark();
    form->EditButton->Click();
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kRule, {17, 18}, "3.6")});
    CloseWindow(form);
}

TEST_F(PacketContentStandalone, RulePortsAreTheSixtyFourBoxesOfOneUnit) {
    auto* form = OpenWindow<TPktContentRuleForm>();
    // A standalone unit has 64 port boxes, indices 0 to 63.
    ASSERT_EQ(form->Ports->PortCheckBoxes->Count(), 64);
    NewRule(form, "0000ffff");
    // NewRule ticked box 0; it is cleared here to hit the port check.
    form->Ports->ClearPortChecks();
    dialogs.clear();
    form->AddButton->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"You must choose at least 1 port!"});
    dialogs.clear();
    Tick(form->Ports, 63);
    form->AddButton->Click();
    EXPECT_TRUE(dialogs.empty());
    // Box 63, the last, is the low bit of the eighth octet: 16 hex digits ending in "01".
    EXPECT_EQ(AgentValue(kRule + "17", "3.5"), "0000000000000001");
    SelectRow(RuleRow(form->ListView1, "3", "5"), [&] { form->ListView1Click(form); });
    EXPECT_TRUE(static_cast<TCheckBox*>(form->Ports->PortCheckBoxes->Items(63))->Checked());
    form->DeleteButton->Click();
    EXPECT_EQ(RuleRow(form->ListView1, "3", "5"), nullptr);
    CloseWindow(form);
}

// ---- payload profile ----

std::string FocusedName(TForm* form) {
    // Returns an empty string when no control has the focus.
    return form->ActiveControl() ? form->ActiveControl()->Name() : std::string();
}

TEST_F(PacketContentStack, PayloadProfileCountsPatternsSendsZerosAndSendsPortsOnEditOnly) {
    auto* form = OpenWindow<TUserMaskInfoForm>();
    // Two preloaded profiles. OperButton, the Edit of this window, stays off until a row is
    // selected.
    EXPECT_EQ(form->ListView1->Items()->Count(), 2);
    EXPECT_FALSE(form->OperButton->Enabled());
    // Two patterns and a group of zeros: accepted; the zeros go, the empty
    // groups and the unticked ports do not.
    form->Edit1->SetText("5");
    // The group edits in order of their ranges are Edit5, Edit3, Edit4, Edit6 and Edit7. Here they
    // hold "ffff", empty, zeros, "00ff00" and "01": three patterns, since the zeros do not count.
    form->Edit5->SetText("ffff");
    form->Edit4->SetText(kZeros);
    form->Edit6->SetText("00ff00");
    form->Edit7->SetText("01");
    log.Mark();
    form->AddButton->Click();
    // The focus goes to Edit5, the first group, whatever made the count too high.
    EXPECT_EQ(dialogs, std::vector<std::string>{"Filtered Ports can not over two groups."});
    EXPECT_EQ(FocusedName(form), "Edit5");
    EXPECT_TRUE(log.Since("SET").empty());
    dialogs.clear();
    form->Edit7->SetText("");
    form->AddButton->Click();
    EXPECT_TRUE(dialogs.empty());
    // With Edit7 empty only two patterns are left. Column 3 is Edit5, 5 is Edit4 (the zeros), 6 is
    // Edit6 and 8 is the status. The empty groups, columns 4 and 7, and the unticked ports, column
    // 2, are left out.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kPayloadMask, {3, 5, 6, 8}, "5")});
    EXPECT_EQ(AgentValue(kPayloadMask + "5", "5", SYN_OCTETSTR), std::string(32, '0'));
    // 2 preloaded profiles + 5 = 3.
    EXPECT_EQ(form->Static->Caption(), "3");

    // Edit sends the ports whatever they are, none ticked included, and
    // the row's own status.
    for (int box : {1, -1}) {
        SelectRow(RowOf(form->ListView1, "5"), [&] { form->ListView1Click(form); });
        EXPECT_TRUE(form->OperButton->Enabled());
        EXPECT_FALSE(form->AddButton->Enabled());
        EXPECT_EQ(form->ComboBox1->Text(), "active");
        if (box >= 0) {
            Tick(form->Ports, box);
        } else {
            form->Ports->ClearPortChecks();
        }
        log.Mark();
        form->OperButton->Click();
        // Edit sends every column from 2 to 8, the empty groups included.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kPayloadMask, {2, 3, 4, 5, 6, 7, 8}, "5")});
        // Box 1 is bit 0x40 of the first octet, so the value begins "40". The port list is 192 hex
        // digits in all, 96 octets. With no port ticked it is all zeros.
        EXPECT_EQ(AgentValue(kPayloadMask + "2", "5"), (box >= 0 ? "40" : "00") + std::string(190, '0'));
    }

    // Edit with "destroy" chosen removes the row.
    SelectRow(RowOf(form->ListView1, "5"), [&] { form->ListView1Click(form); });
    // Index 5 is "destroy", as the comment above says.
    form->ComboBox1->SetItemIndex(5);
    form->OperButton->Click();
    EXPECT_EQ(RowOf(form->ListView1, "5"), nullptr);
    EXPECT_EQ(form->Static->Caption(), "2");
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

TEST_F(PacketContentStack, PayloadProfileRefusalsLeaveEveryColumnReadable) {
    auto* form = OpenWindow<TUserMaskInfoForm>();
    const struct {
        TEdit* TUserMaskInfoForm::*edit;
        std::string text;
        const char* message;
    } cases[] = {
        {&TUserMaskInfoForm::Edit5, "g" + std::string(31, 'f'),
         "Filtered Port(s) [0 to 15] can not contain invalid character(s)."},
        {&TUserMaskInfoForm::Edit3, std::string(31, 'f') + "g",
         "Filtered Port(s) [16 to 31] can not contain invalid character(s)."},
        {&TUserMaskInfoForm::Edit7, "0 1", "Filtered Port(s) [64 to 79] can not contain invalid character(s)."},
    };
    // Every group is emptied, and then only the case's edit is given bad text: a bad first
    // character, a bad last character, or a space.
    for (const auto& c : cases) {
        form->Edit1->SetText("6");
        for (TEdit* edit : {form->Edit5, form->Edit3, form->Edit4, form->Edit6, form->Edit7}) edit->SetText("");
        (form->*c.edit)->SetText(c.text);
        dialogs.clear();
        log.Mark();
        form->AddButton->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
        EXPECT_EQ(FocusedName(form), "Edit5") << "the first group's edit, whichever failed";
        EXPECT_TRUE(log.Since("SET").empty());
    }
    // The empty groups of the refused Adds were left out for one write only.
    form->GetButton->Click();
    EXPECT_EQ(form->ListView1->Columns()->Count(), 8);
    SelectRow(RowOf(form->ListView1, "1"), [&] { form->ListView1Click(form); });
    // Groups are read back upper-cased and padded to 32 digits.
    EXPECT_EQ(form->Edit5->Text(), "FFFF" + std::string(28, '0'));
    EXPECT_EQ(form->Edit4->Text(), "00000000FFFFFFFF" + std::string(16, '0'));
    EXPECT_TRUE(static_cast<TCheckBox*>(form->Ports->PortCheckBoxes->Items(0))->Checked());

    // After a selection, and after a Delete, the status shown is no
    // "createAndGo": Add refuses.
    dialogs.clear();
    SelectRow(RowOf(form->ListView1, "2"), [&] { form->ListView1Click(form); });
    log.Mark();
    form->DeleteButton->Click();
    // Delete writes only the status, column 8.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kPayloadMask, {8}, "2")});
    EXPECT_EQ(form->ComboBox1->Text(), "destroy");
    form->Edit1->SetText("2");
    form->Edit3->SetText("0000000000000000ffffffffffffffff");
    Tick(form->Ports, 1);
    log.Mark();
    // The combo still shows "destroy" from the Delete, so the Add is refused before any SET.
    form->AddButton->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Row State must be createAndGo."});
    EXPECT_TRUE(log.Since("SET").empty());
    // Index 3 is "createAndGo".
    form->ComboBox1->SetItemIndex(3);
    form->AddButton->Click();
    // One port is ticked now, so column 2 goes with Edit3's column 4 and the status. Profile 2
    // comes back for later tests.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kPayloadMask, {2, 4, 8}, "2")});
    EXPECT_NE(RowOf(form->ListView1, "2"), nullptr);
    SelectRow(RowOf(form->ListView1, "2"), [&] { form->ListView1Click(form); });
    windowtest::Screenshot(form, "acl-payload-mask.png");
    CloseWindow(form);
}

// ---- payload rule ----

using PayloadRuleForm = TUserDefinedInformationRuleForm;

void NoPayloadFields(PayloadRuleForm* form, const std::string& profile, const std::string& access) {
    // Unchecks every box, sets the two keys and empties all five group edits. The status combo is
    // left as it is.
    form->UncheckButtonClick(form);
    form->ProfileIDEdit->SetText(profile);
    form->AccessIDEdit->SetText(access);
    for (TEdit* edit : {form->OffsetGroupFirstEdit, form->OffsetGroupSecondEdit, form->OffsetGroupThirdEdit,
                        form->OffsetGroupForthEdit, form->OffsetGroupFifthEdit})
        edit->SetText("");
}

TEST_F(PacketContentStack, PayloadRuleCountsCheckedPatternsAndChecksEachCheckedGroup) {
    auto* form = OpenWindow<PayloadRuleForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_EQ(form->RowComboBox->Text(), "createAndGo");
    // The descriptor table has exactly one record per column of the rule table.
    EXPECT_EQ(CountDescriptorRecords(AclUserDefinedRuleTable), int(UserDefinedRuleColumnCount));

    NoPayloadFields(form, "3", "1");
    form->OffsetGroupFirstEdit->SetText("ffff");
    form->OffsetGroupSecondEdit->SetText("00ff");
    form->OffsetGroupThirdEdit->SetText("0f");
    form->OffsetGroupForthEdit->SetText(kZeros);
    for (TCheckBox* box : {form->cbxGroupFirst, form->cbxGroupSecond, form->cbxGroupThird, form->cbxGroupForth,
                           form->cbxPermit})
        box->SetChecked(true);
    form->PermitComboBox->SetItemIndex(1);
    log.Mark();
    form->AddButton->Click();
    // The first three checked groups are patterns ("ffff", "00ff", "0f"), one over the limit.
    EXPECT_EQ(dialogs, std::vector<std::string>{"Packet(s) Offset can not over two groups."});
    EXPECT_EQ(FocusedName(form), "OffsetGroupFirstEdit");
    EXPECT_TRUE(log.Since("SET").empty());
    dialogs.clear();
    // The third pattern unchecked: the count passes and the group stays out;
    // the zeros count for nothing but go.
    form->cbxGroupThird->SetChecked(false);
    form->AddButton->Click();
    EXPECT_TRUE(dialogs.empty());
    // Column 4 is the first group, 5 the second and 7 the fourth. The third group's column 6 is
    // left out. Column 14 is permit and 15 is the status.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kPayloadRule, {4, 5, 7, 14, 15}, "3.1")});
    EXPECT_EQ(AgentValue(kPayloadRule + "7", "3.1", SYN_OCTETSTR), kZeros);
    EXPECT_EQ(AgentValue(kPayloadRule + "15", "3.1", SYN_INTEGER), "1");

    // A bad character first or last, with the groups before it unchecked:
    // the group's own range, the focus on its edit; every word back after.
    const struct {
        // Each case checks one later group alone, with the groups before it unchecked. The message
        // names that group's range, and the focus goes to its edit, unlike the payload profile
        // window.
        TCheckBox* PayloadRuleForm::*box;
        TEdit* PayloadRuleForm::*edit;
        std::string text;
        const char* message;
        const char* focused;
    } cases[] = {
        {&PayloadRuleForm::cbxGroupSecond, &PayloadRuleForm::OffsetGroupSecondEdit, std::string(31, 'f') + "g",
         "Packet(s) Offset [16 to 31] can not contain invalid character(s).", "OffsetGroupSecondEdit"},
        {&PayloadRuleForm::cbxGroupFifth, &PayloadRuleForm::OffsetGroupFifthEdit, "x0",
         "Packet(s) Offset [64 to 79] can not contain invalid character(s).", "OffsetGroupFifthEdit"},
    };
    for (const auto& c : cases) {
        // Access 7 is a key not used by any other rule in these tests.
        NoPayloadFields(form, "3", "7");
        (form->*c.box)->SetChecked(true);
        (form->*c.edit)->SetText(c.text);
        form->cbxPermit->SetChecked(true);
        dialogs.clear();
        log.Mark();
        form->AddButton->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
        EXPECT_EQ(FocusedName(form), c.focused);
        EXPECT_TRUE(log.Since("SET").empty());
    }
    form->GetButton->Click();
    SelectRow(RuleRow(form->ListView1, "1", "1"), [&] { form->ListView1Click(form); });
    // The stored group reads back upper-cased and padded to 32 digits.
    EXPECT_EQ(form->OffsetGroupFirstEdit->Text(), "FFFF" + std::string(28, '0'));
    EXPECT_EQ(form->PermitComboBox->Text(), "permit");
    windowtest::Screenshot(form, "acl-payload-rule.png");
    CloseWindow(form);
}

TEST_F(PacketContentStack, PayloadRuleDenyEditAndRowStatusChoices) {
    auto* form = OpenWindow<PayloadRuleForm>();
    // A denied row greys the priority and DSCP fields; their boxes keep their check.
    form->CheckButtonClick(form);
    SelectRow(RuleRow(form->ListView1, "2", "2"), [&] { form->ListView1Click(form); });
    EXPECT_FALSE(form->EnablePriComboBox->Enabled());
    EXPECT_FALSE(form->cbxReplaceDscp->Enabled());
    EXPECT_TRUE(form->cbxReplaceDscp->Checked());
    // Clearing the selection gives the fields back their enabled state.
    form->ListView1->SetSelected(nullptr);
    form->ListView1Click(form);
    EXPECT_TRUE(form->EnablePriComboBox->Enabled());

    // "deny" with every box checked: the groups, Permit and Row Status only.
    NoPayloadFields(form, "3", "2");
    form->CheckButtonClick(form);
    // Index 3 puts "createAndGo" back, which Add requires.
    form->RowComboBox->SetItemIndex(3);  // the selection showed the row's own status
    // Every group filled: the agent takes no empty octet string.
    form->OffsetGroupFirstEdit->SetText("ff");
    form->OffsetGroupSecondEdit->SetText(kZeros);
    form->OffsetGroupThirdEdit->SetText(kZeros);
    form->OffsetGroupForthEdit->SetText(kZeros);
    form->OffsetGroupFifthEdit->SetText(kZeros);
    // Priority values are filled, but deny is chosen below, so they do not go.
    form->EnablePriComboBox->SetItemIndex(0);
    form->PriorityEdit->SetText("5");
    form->PermitComboBox->SetItemIndex(0);
    form->PermitComboBoxChange(form);
    log.Mark();
    form->AddButton->Click();
    EXPECT_TRUE(dialogs.empty());
    // Columns 4 to 8 are the five groups, 14 is permit and 15 is the status.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kPayloadRule, {4, 5, 6, 7, 8, 14, 15}, "3.2")});

    // Edit without the status box: no Row Status.
    SelectRow(RuleRow(form->ListView1, "3", "2"), [&] { form->ListView1Click(form); });
    form->cbxPermit->SetChecked(true);
    form->PermitComboBox->SetItemIndex(1);
    log.Mark();
    form->EditButton->Click();
    // Only Permit's box is checked, so only column 14 goes. Item index 1 is written as 2.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kPayloadRule, {14}, "3.2")});
    EXPECT_EQ(AgentValue(kPayloadRule + "14", "3.2", SYN_INTEGER), "2");

    // Add is refused whenever the status shown is not "createAndGo", its box
    // checked or not: "destroy" after a Delete, the row's own status after a
    // selection.
    SelectRow(RuleRow(form->ListView1, "3", "2"), [&] { form->ListView1Click(form); });
    log.Mark();
    form->DeleteButton->Click();
    // Delete writes only the status, column 15.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kPayloadRule, {15}, "3.2")});
    EXPECT_EQ(RuleRow(form->ListView1, "3", "2"), nullptr);
    EXPECT_EQ(form->RowComboBox->Text(), "destroy");
    // "active" is shown by selecting rule 1/1 and then clearing the selection, which leaves that
    // row's status in the combo.
    for (const char* shown : {"destroy", "active"}) {
        if (std::string(shown) == "active") {
            SelectRow(RuleRow(form->ListView1, "1", "1"), [&] { form->ListView1Click(form); });
            form->ListView1->SetSelected(nullptr);
            form->ListView1Click(form);
        }
        EXPECT_EQ(form->RowComboBox->Text(), shown);
        for (bool rowBox : {false, true}) {
            NoPayloadFields(form, "3", "2");
            form->cbxRow->SetChecked(rowBox);
            form->cbxPermit->SetChecked(true);
            dialogs.clear();
            log.Mark();
            form->AddButton->Click();
            EXPECT_EQ(dialogs, std::vector<std::string>{"Row State must be createAndGo."}) << shown << rowBox;
            EXPECT_EQ(FocusedName(form), "RowComboBox");
            EXPECT_TRUE(log.Since("SET").empty());
        }
    }
    dialogs.clear();
    // With "createAndGo" chosen, the Add passes and rule 3/2 is made again.
    form->RowComboBox->SetItemIndex(3);
    form->AddButton->Click();
    EXPECT_TRUE(dialogs.empty());

    // Edit with the status box and "destroy": Row Status alone removes the rule.
    SelectRow(RuleRow(form->ListView1, "3", "2"), [&] { form->ListView1Click(form); });
    // Every box is checked, yet with "destroy" chosen only the status goes.
    form->CheckButtonClick(form);
    form->RowComboBox->SetItemIndex(5);
    log.Mark();
    form->EditButton->Click();
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kPayloadRule, {15}, "3.2")});
    EXPECT_EQ(RuleRow(form->ListView1, "3", "2"), nullptr);
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// Edit and Delete without a row name no rule, and an Edit with every box
// cleared has nothing to write: nothing is sent, no status is reported.
TEST_F(PacketContentStack, PayloadRuleSendsNothingWithoutARowOrAnythingToWrite) {
    auto* form = OpenWindow<PayloadRuleForm>();
    const struct {
        const char* state;
        bool selectRow;
        TButton* PayloadRuleForm::*button;
    } cases[] = {
        {"rule 1.1 selected, every box cleared", true, &PayloadRuleForm::EditButton},
        {"no row, IDs typed", false, &PayloadRuleForm::EditButton},
        {"no row, IDs typed", false, &PayloadRuleForm::DeleteButton},
    };
    for (const auto& c : cases) {
        // Resolves the case's button on this form from its member pointer.
        TButton* button = form->*c.button;
        SCOPED_TRACE(std::string(c.state) + ", " + button->Caption());
        // Each case starts from a freshly read list.
        form->GetButton->Click();
        if (c.selectRow) SelectRow(RuleRow(form->ListView1, "1", "1"), [&] { form->ListView1Click(form); });
        form->UncheckButtonClick(form);
        if (!c.selectRow) {
            form->ProfileIDEdit->SetText("1");
            form->AccessIDEdit->SetText("1");
        }
        // The first status panel is cleared so that any report written by the click would show.
        form->StatusBar1->Panels()->Items(0)->SetText("");
        dialogs.clear();
        log.Mark();
        button->Click();
        // The streamed front() runs only when the expectation fails, that is, when the log holds
        // at least one SET line.
        EXPECT_TRUE(log.Since("SET").empty()) << log.Since("SET").front();
        EXPECT_TRUE(dialogs.empty());
        EXPECT_EQ(form->StatusBar1->Panels()->Items(0)->Text(), "");
        EXPECT_NE(RuleRow(form->ListView1, "1", "1"), nullptr);
    }
    CloseWindow(form);
}

// A window with its first listed row's keys typed into its key edits while
// no row is selected, and the button to press.
struct UnselectedRow {
    TForm* form;
    TListView* list;
    TButton* button;
};

template <class Form>
UnselectedRow TypeFirstRowKeys(TButton* Form::*button, std::vector<TEdit* Form::*> keys) {
    auto* form = OpenWindow<Form>();
    // Takes the first listed row, so the list must not be empty. The keys are copied without
    // selecting the row: the caption goes to the first key, and the first sub-item to the second
    // key when one is given.
    TListItem* row = form->ListView1->Items()->Item(0);
    (form->*keys[0])->SetText(row->Caption());
    if (keys.size() > 1) (form->*keys[1])->SetText(row->SubItems()->Strings(0));
    return {form, form->ListView1, form->*button};
}

// Edit and Delete write the selected row only: with none selected, even
// with a listed row's keys typed, nothing is sent and the row stays.
TEST_F(PacketContentStack, EditAndDeleteWithoutASelectedRowSendNothing) {
    const struct {
        const char* what;
        std::function<UnselectedRow()> open;
    } cases[] = {
        {"packet content profile, Delete",
         [] { return TypeFirstRowKeys<TPktContentMaskForm>(&TPktContentMaskForm::DeleteButton,
                                                            {&TPktContentMaskForm::edtProfileID}); }},
        {"packet content rule, Edit",
         [] {
             return TypeFirstRowKeys<TPktContentRuleForm>(
                 &TPktContentRuleForm::EditButton, {&TPktContentRuleForm::edtProfile, &TPktContentRuleForm::edtAccess});
         }},
        {"packet content rule, Delete",
         [] {
             return TypeFirstRowKeys<TPktContentRuleForm>(&TPktContentRuleForm::DeleteButton,
                                                          {&TPktContentRuleForm::edtProfile,
                                                           &TPktContentRuleForm::edtAccess});
         }},
        {"payload profile, Edit",
         [] { return TypeFirstRowKeys<TUserMaskInfoForm>(&TUserMaskInfoForm::OperButton, {&TUserMaskInfoForm::Edit1}); }},
        {"payload profile, Delete",
         [] {
             return TypeFirstRowKeys<TUserMaskInfoForm>(&TUserMaskInfoForm::DeleteButton, {&TUserMaskInfoForm::Edit1});
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const UnselectedRow window = c.open();
        // The row count before the click, to show that no row goes away.
        const int rows = window.list->Items()->Count();
        ASSERT_GT(rows, 0);
        EXPECT_EQ(window.list->Selected(), nullptr);
        log.Mark();
        window.button->Click();
        EXPECT_TRUE(log.Since("SET").empty()) << log.Since("SET").front();
        EXPECT_EQ(window.list->Items()->Count(), rows);
        CloseWindow(window.form);
    }
    // As above, front() is evaluated only when there is a dialog to show.
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

TEST(PayloadRuleSize, ScalesItsDesignedPlaceAndSizeAwayFromNinetySixPixelsPerInch) {
    const struct {
        int ppi;
        int left, top, width, height;
    } cases[] = {{96, 73, 83, 657, 440}, {120, 91, 103, 821, 550}};
    for (const auto& c : cases) {
        Screen->SetPixelsPerInch(c.ppi);
        // Created without an owner, so the test deletes it itself.
        auto* form = new PayloadRuleForm(nullptr);
        EXPECT_EQ(form->Left(), c.left) << c.ppi;
        EXPECT_EQ(form->Top(), c.top) << c.ppi;
        EXPECT_EQ(form->Width(), c.width) << c.ppi;
        EXPECT_EQ(form->Height(), c.height) << c.ppi;
        delete form;
    }
    // Puts the designed density back for the tests that follow.
    Screen->SetPixelsPerInch(96);
}

TEST_F(PacketContentStack, EachCommandOpensItsWindowUnderItsCaption) {
    const struct {
        const char* handler;
        const char* caption;
    } cases[] = {
        {"PacketContentMask1Click", "ACL Packet Content Mask: "},
        {"PacketContentRule1Click", "ACL Packet Content Rule: "},
        {"PayloadMaskInformation1Click", "User Mask Information: "},
        {"PayloadRule1Click", "User Defined Information Rule: "},
    };
    for (const auto& c : cases) {
        // Each command is found by the name of its handler in the ACL and QoS menu list.
        const MenuCommand& command = windowtest::CommandOf(AclQosCommands(), c.handler);
        std::string caption;
        windowtest::OpenAndAct([&] { command.open(nullptr); }, c.handler,
                               [&](TForm* form) { caption = form->Caption(); });
        // Each caption is the window's fixed text followed by AgentAddressText.
        EXPECT_EQ(caption, c.caption + AgentAddressText) << c.handler;
    }
    EXPECT_TRUE(dialogs.empty());
}

}  // namespace
