// The ACL Ethernet and IPv6 access profile and rule windows against the
// simulated switch: the columns each write sends (read from the agent's
// request log), the refusals with their exact texts, and what the windows
// show.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "mib/Oid_acl.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPVarList.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"
#include "window_test_support.h"
#include "windows/acl_qos/AclQosCommands.h"
#include "windows/acl_qos/EthernetInformationRuleForm.h"
#include "windows/acl_qos/EthernetMaskInformationForm.h"
#include "windows/acl_qos/IPv6ProfileForm.h"
#include "windows/acl_qos/Ipv6RuleForm.h"

namespace {

using namespace vlantest;
using windowtest::WaitForReads;

// Column prefixes of the four tables as the request log writes them; SetLine appends column and
// instance.
const std::string kEthernetMask = "1.3.6.1.4.1.32473.12.9.2.1.1.";
const std::string kEthernetRule = "1.3.6.1.4.1.32473.12.9.3.1.1.";
const std::string kIpv6Mask = "1.3.6.1.4.1.32473.12.9.2.4.1.";
const std::string kIpv6Rule = "1.3.6.1.4.1.32473.12.9.3.4.1.";

// The SET line of a write of `columns` (sub-identifiers under `table`) at
// `instance`, in the order the window's list holds them.
std::string SetLine(const std::string& table, std::initializer_list<int> columns, const std::string& instance) {
    // Joins each column's OID with one space between. For example, SetLine(kEthernetMask, {2, 8},
    // "5") gives kEthernetMask + "2.5 " + kEthernetMask + "8.5". The log line is compared as one
    // string, so columns must be listed in the window's order.
    std::string line;
    for (int column : columns) {
        if (!line.empty()) line += ' ';
        line += table + std::to_string(column) + "." + instance;
    }
    return line;
}

// Wraps one line in a vector so it compares directly with what log.Since returns.
std::vector<std::string> One(const std::string& line) { return {line}; }

// Every test of this suite runs against one logging switch. Rows a test adds stay for the next
// test, so each test deletes what it adds.
class AclWindows : public LoggedWindowTest {
protected:
    static void SetUpTestSuite() { StartWithLog("stack2"); }

    // Selects the row of `caption` as a click does: the binder shows it,
    // then the list's click handler runs.
    template <class Form>
    void Choose(Form* form, const std::string& caption, const std::string& accessId = std::string()) {
        // Takes the first row whose caption matches and, when an access ID is given, whose first
        // sub-item matches too. The loop stops at that row.
        TListItem* row = nullptr;
        for (int i = 0; i < form->ListView1->Items()->Count() && !row; ++i) {
            TListItem* item = form->ListView1->Items()->Item(i);
            if (item->Caption() == caption && (accessId.empty() || item->SubItems()->Strings(0) == accessId))
                row = item;
        }
        // A fatal assertion inside a helper returns only from Choose; the calling test goes on to
        // its own checks.
        ASSERT_NE(row, nullptr) << caption << "." << accessId;
        // The selection comes before the handler because the handler reads the selected item.
        row->SetSelected(true);
        form->ListView1Click(form->ListView1);
    }
    // Chooses a combo box's item as the user does: its change handler follows.
    template <class Form>
    static void Pick(Form* form, TComboBox* combo, const std::string& text, void (Form::*changed)(TObject*)) {
        // The assertion makes sure the text really took before the handler is called by hand with
        // the combo as sender.
        combo->SetText(text);
        ASSERT_EQ(combo->Text(), text);
        (form->*changed)(combo);
    }
};

// Destructive cases (tables deleted to their last row) on a switch of their own.
class AclTablesEmptied : public AclWindows {
protected:
    // Its own switch, so deleting rows 1 and 2 here leaves the shared AclWindows switch with its
    // rows.
    static void SetUpTestSuite() { StartWithLog("stack2"); }
};

// Each window's column-count constant must match the descriptor records of its table.
TEST(AclEthernetIpv6Tables, BindingNamesCoverTheTables) {
    EXPECT_EQ(CountDescriptorRecords(AclEthernetMaskTable), AclEthernetMaskColumnCount);
    EXPECT_EQ(CountDescriptorRecords(AclEthernetRuleTable), AclEthernetRuleColumnCount);
    EXPECT_EQ(CountDescriptorRecords(AclIpv6MaskTable), AclIpv6MaskColumnCount);
    EXPECT_EQ(CountDescriptorRecords(AclIpv6RuleTable), AclIpv6RuleColumnCount);
}

// ---- Ethernet profile window ----

TEST_F(AclWindows, EthernetMaskWritesTheStateAndTheMasksItUses) {
    // Each case adds profile 5 and deletes it again, so every case starts from the same two rows.
    auto* form = OpenWindow<TEthernetMaskInformationForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_FALSE(form->SetBtn->Visible());
    EXPECT_FALSE(form->RowStatusComBo->Visible());
    // The caption keeps its trailing space; the comparison is exact.
    EXPECT_EQ(form->ListView1->Columns()->Items(0)->Caption(), "Mask ID ");
    const struct {
        const char* state;
        const char* source;
        const char* destination;
        std::string sent;
    } cases[] = {
        {"other", "001122334455", "AABBCCDDEEFF", SetLine(kEthernetMask, {2, 6, 7, 8}, "5")},
        {"dst-mac-addr", "001122334455", "aaBBccDDeeFF", SetLine(kEthernetMask, {2, 3, 5, 6, 7, 8}, "5")},
        {"src-mac-addr", "001122334455", "AABBCCDDEEFF", SetLine(kEthernetMask, {2, 3, 4, 6, 7, 8}, "5")},
        {"dst-src-mac-addr", "001122334455", "AABBCCDDEEFF", SetLine(kEthernetMask, {2, 3, 4, 5, 6, 7, 8}, "5")},
        {"dst-src-mac-addr", "", "AABBCCDDEEFF", SetLine(kEthernetMask, {2, 3, 5, 6, 7, 8}, "5")},
    };
    // The mask state chooses which mask columns are written. "other" sends 2, 6, 7 and 8;
    // "dst-mac-addr" adds 3 and 5; "src-mac-addr" adds 3 and 4; both states add 3, 4 and 5. An
    // empty source field drops column 4 even when its state needs it.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " source '" + c.source + "'");
        log.Mark();
        form->IDEdit->SetText("5");
        form->MacMaskStateComBo->SetText(c.state);
        form->MacAddMaskSourceEdit->SetText(c.source);
        form->MacMaskDstEdit->SetText(c.destination);
        form->AddBtn->Click();
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_EQ(log.Since("SET"), One(c.sent));
        EXPECT_TRUE(dialogs.empty());
        EXPECT_EQ(form->StaticText1->Caption(), "3");
        // After a successful add, the fields are emptied, starting with the ID.
        EXPECT_TRUE(form->IDEdit->Text().empty()) << "fields cleared";
        if (std::string(c.state) == "dst-mac-addr") {
            // The mixed-case destination typed in this case is read back from the agent in upper
            // case.
            EXPECT_EQ(AgentValue(kEthernetMask + "5", "5", SYN_MACADDRESS), "AABBCCDDEEFF");
        }

        // A shown row enables only Delete, and locks the ID against changes.
        Choose(form, "5");
        EXPECT_TRUE(form->BT_Delete->Enabled());
        EXPECT_FALSE(form->AddBtn->Enabled());
        EXPECT_FALSE(form->IDEdit->Enabled());
        EXPECT_FALSE(form->OwnerCombo->Enabled()) << "a read-only column stays greyed";
        log.Mark();
        form->BT_Delete->Click();
        ASSERT_TRUE(WaitForReads(form));
        // A delete writes column 8 of the row alone.
        EXPECT_EQ(log.Since("SET"), One(SetLine(kEthernetMask, {8}, "5")));
        EXPECT_EQ(RowOf(form->ListView1, "5"), nullptr);
        EXPECT_EQ(form->StaticText1->Caption(), "2");
        EXPECT_TRUE(form->AddBtn->Enabled());
    }
    // Checked once after all cases: no delete raised a confirmation or any other box.
    EXPECT_TRUE(dialogs.empty()) << "no question before a delete";
    CloseWindow(form);
}

TEST_F(AclWindows, EthernetMaskRefusalsSendNothing) {
    auto* form = OpenWindow<TEthernetMaskInformationForm>();
    const struct {
        const char* id;
        const char* state;
        const char* destination;
        bool busy;
        const char* message;
    } cases[] = {
        {"1", "other", "", false, "There is already a record with the same Ethernet Mask ID. Please modified it."},
        {"", "other", "", false, "Mask ID must be set"},
        {"", "other", "", true, "Mask ID must be set"},
        {"6", "other", "", true, "Get data not complet"},
        {"6", "dst-mac-addr", "AABBCCDDEEF", false, "Invalid MAC Address"},
        {"6", "dst-mac-addr", "AABBCCDDEEFF0", false, "Invalid MAC Address"},
        {"6", "dst-src-mac-addr", "AABBCC-DDEEF", false, "Invalid MAC Address"},
    };
    // Marked once, so the checks at the end cover every refusal and the busy clicks as well.
    log.Mark();
    // The order of checks shows in the cases. An empty ID is reported even while busy, a busy read
    // is reported before a MAC check, and a duplicate ID before anything else.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("id '") + c.id + "' " + c.destination + (c.busy ? " busy" : ""));
        dialogs.clear();
        form->IDEdit->SetText(c.id);
        form->MacMaskStateComBo->SetText(c.state);
        form->MacMaskDstEdit->SetText(c.destination);
        // Busy is forced only around the click and cleared right after, so later cases and the
        // closing refresh are not blocked.
        form->EthernetMaskRequest->Busy = c.busy;
        form->AddBtn->Click();
        form->EthernetMaskRequest->Busy = false;
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
        // A refusal leaves the typed destination in place.
        EXPECT_EQ(form->MacMaskDstEdit->Text(), c.destination) << "what was typed stays";
    }
    // Refresh and Delete do nothing while a read runs.
    Choose(form, "2");
    dialogs.clear();
    // While busy, Get and Delete return without a message, without a SET and without a reread.
    form->EthernetMaskRequest->Busy = true;
    form->BT_Get->Click();
    form->BT_Delete->Click();
    form->EthernetMaskRequest->Busy = false;
    EXPECT_TRUE(dialogs.empty());
    EXPECT_TRUE(log.Since("SET").empty());
    // No GETNEXT either: no refusal or busy click started a reread.
    EXPECT_TRUE(log.Since("GETNEXT").empty());
    CloseWindow(form);
}

TEST_F(AclTablesEmptied, EthernetMaskDeletingTheLastProfileShowsZero) {
    auto* form = OpenWindow<TEthernetMaskInformationForm>();
    for (const char* id : {"1", "2"}) {
        // Delete acts on the selected row, so each ID is chosen before its delete.
        Choose(form, id);
        log.Mark();
        form->BT_Delete->Click();
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_EQ(log.Since("SET"), One(SetLine(kEthernetMask, {8}, id)));
    }
    EXPECT_EQ(form->ListView1->Items()->Count(), 0);
    // The count label shows "0", not a blank, once the last row is gone.
    EXPECT_EQ(form->StaticText1->Caption(), "0");
    CloseWindow(form);
}

// ---- Ethernet rule window ----

TEST_F(AclWindows, EthernetRuleAddWritesTheCheckedFieldsThePortsAndCreateAndGo) {
    // One add under test: only the checked fields, the port bitmap and the row status go out, at
    // instance mask ID . access ID.
    auto* form = OpenWindow<TEthernetInformationRuleForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_FALSE(form->RowComboBox->Visible());
    ASSERT_EQ(form->PageControl1->PageCount(), 1);
    EXPECT_EQ(form->PageControl1->Pages(0)->Caption(), "Static Ports");
    // 768 port boxes on the single "Static Ports" page.
    EXPECT_EQ(form->StaticPorts->PortCheckBoxes->Count(), 768);

    // Mask 3 with access ID 1, which mask 1 uses already: accepted.
    log.Mark();
    form->MaskIDEdit->SetText("3");
    form->AccessEdit->SetText("1");
    form->cbxVlan->SetChecked(true);
    form->VlanRuleEdit->SetText("v3");
    form->cbxPermit->SetChecked(true);
    // Enable Priority chosen "enabled" but its box unchecked: no priority pair.
    Pick(form, form->EnablePriorityComboBox, "enabled", &TEthernetInformationRuleForm::EnablePriorityComboBoxChange);
    // Picking "enabled" ticks both priority boxes by itself.
    EXPECT_TRUE(form->cbxPriority->Checked());
    EXPECT_TRUE(form->cbxReplacePriority->Checked());
    form->PriorityEdit->SetText("4");
    form->ReplacePriorityComboBox->SetText("enabled");
    // Ports 0 and 65 should appear as bits in the bitmap of column 14.
    Tick(form->StaticPorts, 0);
    Tick(form->StaticPorts, 65);
    form->AddButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(dialogs.empty());
    // Only the VLAN column, column 13, the ports and the row status are sent, although priority
    // text was typed.
    EXPECT_EQ(log.Since("SET"), One(SetLine(kEthernetRule, {3, 13, 14, 16}, "3.1")));
    // The bitmap is 192 hex digits, 4 ports each. Port 0 is the top bit of digit 0, giving "8".
    // Port 65 falls in digit 16 (65 / 4), second bit (65 % 4 = 1), giving "4".
    EXPECT_EQ(AgentValue(kEthernetRule + "14", "3.1"), "80000000000000004" + std::string(192 - 17, '0'));
    EXPECT_EQ(AgentValue(kEthernetRule + "16", "3.1", SYN_INTEGER), "1") << "created with createAndGo";
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_FALSE(form->cbxVlan->Checked()) << "fields cleared";

    // The same pair again: refused after the field checks, nothing sent.
    log.Mark();
    Pick(form, form->EnablePriorityComboBox, "disabled", &TEthernetInformationRuleForm::EnablePriorityComboBoxChange);
    form->MaskIDEdit->SetText("3");
    form->AccessEdit->SetText("1");
    form->cbxPermit->SetChecked(true);
    Tick(form->StaticPorts, 0);
    form->AddButton->Click();
    // The same mask and access ID pass every field check and then meet the row just added.
    EXPECT_EQ(dialogs, std::vector<std::string>{
                           "Has already a record with the same Mask ID and Access ID. Please change eithor of them."});

    // Permit unchecked: Add refuses, Edit writes the rest without it.
    dialogs.clear();
    form->cbxPermit->SetChecked(false);
    form->AccessEdit->SetText("2");
    // A new access ID without Permit is refused before anything is sent; the log mark covers both
    // refusals.
    form->AddButton->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Permit option must be checked."});
    EXPECT_TRUE(log.Since("SET").empty());

    dialogs.clear();
    // The edit targets rule 3.1. Choosing it locks the mask ID, enables Edit and shows the row's
    // status, "active".
    Choose(form, "3", "1");
    EXPECT_FALSE(form->MaskIDEdit->Enabled());
    EXPECT_TRUE(form->EditButton->Enabled());
    EXPECT_FALSE(form->RuleOwnerComboBox->Enabled());
    EXPECT_EQ(form->RowComboBox->Text(), "active");
    form->cbxVlan->SetChecked(true);
    form->VlanRuleEdit->SetText("v3b");
    log.Mark();
    form->EditButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(dialogs.empty());
    // With Permit unchecked, column 13 is left out; the VLAN text, the ports and the row's status
    // are sent.
    EXPECT_EQ(log.Since("SET"), One(SetLine(kEthernetRule, {3, 14, 16}, "3.1")));
    EXPECT_EQ(AgentValue(kEthernetRule + "3", "3.1", SYN_DISPLAYSTR), "v3b");
    EXPECT_EQ(AgentValue(kEthernetRule + "16", "3.1", SYN_INTEGER), "1") << "its own status written back";

    Choose(form, "3", "1");
    log.Mark();
    form->DeleteButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    // A delete writes the status column alone.
    EXPECT_EQ(log.Since("SET"), One(SetLine(kEthernetRule, {16}, "3.1")));
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

TEST_F(AclWindows, EthernetRuleEditToDenyWritesNoneOfWhatAPermitGets) {
    auto* form = OpenWindow<TEthernetInformationRuleForm>();
    Choose(form, "1", "1");
    EXPECT_EQ(form->PermitComboBox->Text(), "permit");
    EXPECT_EQ(form->SourceMACEdit->Text(), "0011223344AA");
    EXPECT_TRUE(Ticked(form->StaticPorts, 1));
    // The button ticks the option boxes checked below; the DSCP value box stays unticked because
    // its control is greyed.
    form->AddCheckButton->Click();
    for (TCheckBox* box : {form->cbxEnablePriority, form->cbxPriority, form->cbxReplacePriority, form->cbxRxRate,
                           form->cbxEnableReplaceDscp})
        EXPECT_TRUE(box->Checked()) << box->Name();
    EXPECT_FALSE(form->cbxValue->Checked()) << "greyed: the rule's DSCP replacement is disabled";
    form->MirrorIDCheckBox->SetChecked(true);
    form->MirrorIDEdit->SetText("1");
    form->ReplaceDSCPEdit->SetText("10");
    // Switching to deny greys the rate and mirror controls, but their boxes keep their ticks.
    Pick(form, form->PermitComboBox, "deny", &TEthernetInformationRuleForm::PermitComboBoxChange);
    EXPECT_FALSE(form->cbxRxRate->Enabled());
    EXPECT_TRUE(form->cbxRxRate->Checked()) << "a greyed box keeps its check";
    EXPECT_FALSE(form->MirrorIDEdit->Enabled());
    log.Mark();
    form->EditButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(dialogs.empty());
    // Despite the ticked boxes and the typed mirror ID and DSCP value, the greyed fields stay out
    // of the SET.
    EXPECT_EQ(log.Since("SET"), One(SetLine(kEthernetRule, {3, 4, 5, 6, 7, 13, 14, 16, 17}, "1.1")));
    EXPECT_EQ(AgentValue(kEthernetRule + "13", "1.1", SYN_INTEGER), "1");
    CloseWindow(form);
}

// Each case spoils one field of an input that passes every check; that
// input meets rule 1.1, so passing shows as the duplicate refusal.
TEST_F(AclWindows, EthernetRuleRefusalsSendNothing) {
    using Form = TEthernetInformationRuleForm;
    // Each case starts from one passing input, so the dialog shows which check a spoiled field
    // trips first.
    auto* form = OpenWindow<Form>();
    const std::string duplicate =
        "Has already a record with the same Mask ID and Access ID. Please change eithor of them.";
    // Member pointers let one factory make a spoiler for any box-and-edit pair: it ticks the box
    // and types the text.
    const auto field = [](TCheckBox* Form::*box, TEdit* Form::*edit, const char* text) {
        return [=](Form* f) {
            (f->*box)->SetChecked(true);
            (f->*edit)->SetText(text);
        };
    };
    const struct {
        const char* spoiled;
        std::function<void(Form*)> spoil;
        std::string message;
    } cases[] = {
        {"nothing", [](Form*) {}, duplicate},
        {"no mask ID", [](Form* f) { f->MaskIDEdit->SetText(""); }, "Mask ID must be set."},
        {"Ethernet type 080", field(&Form::cbxEtherType, &Form::EthTypeEdit, "080"), "Invalid Ethernet Type"},
        {"Ethernet type 08000", field(&Form::cbxEtherType, &Form::EthTypeEdit, "08000"), "Invalid Ethernet Type"},
        {"Ethernet type 08G0", field(&Form::cbxEtherType, &Form::EthTypeEdit, "08G0"), "Invalid Ethernet Type"},
        {"no Ethernet type", field(&Form::cbxEtherType, &Form::EthTypeEdit, ""), "Some check field is empty"},
        {"priority 8", field(&Form::cbxPriority, &Form::PriorityEdit, "8"), "Priority value should between 0-7"},
        {"source MAC of 11 digits", field(&Form::cbxSource, &Form::SourceMACEdit, "0011223344A"),
         "Invalid MAC Address"},
        {"source MAC with a G", field(&Form::cbxSource, &Form::SourceMACEdit, "00112233445G"), "Invalid MAC Address"},
        {"destination MAC with colons", field(&Form::cbxDestination, &Form::DestMACEdit, "00:11:22:33"),
         "Invalid MAC Address"},
        {"RX rate 156250", field(&Form::cbxRxRate, &Form::RxRateEdit, "156250"), "RX Rate should between 0-156249"},
        {"RX rate 156249", field(&Form::cbxRxRate, &Form::RxRateEdit, "156249"), duplicate},
        {"no RX rate", field(&Form::cbxRxRate, &Form::RxRateEdit, ""), "Some check field is empty"},
        {"no mirror group", field(&Form::MirrorIDCheckBox, &Form::MirrorIDEdit, ""), "Some check field is empty"},
        {"no DSCP value", field(&Form::cbxValue, &Form::ReplaceDSCPEdit, ""), "Some check field is empty"},
        // No port: refused before the duplicate test.
        {"no port", [](Form* f) { f->ClearPickers(); }, "You must choose at least 1 port!"},
    };
    // Marked once: not one of the cases may send a SET.
    log.Mark();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.spoiled);
        dialogs.clear();
        form->ClearRuleFields();
        // These two boxes are unticked here as well, so a previous case's tick does not carry
        // over.
        for (TCheckBox* box : {form->MirrorIDCheckBox, form->cbxValue}) box->SetChecked(false);
        form->MaskIDEdit->SetText("1");
        form->AccessEdit->SetText("1");
        form->cbxPermit->SetChecked(true);
        form->cbxEtherType->SetChecked(true);
        form->EthTypeEdit->SetText("0800");
        // A valid priority setup of "enabled" with priority 1, so only the spoiled field can fail.
        Pick(form, form->EnablePriorityComboBox, "enabled", &Form::EnablePriorityComboBoxChange);
        form->cbxEnablePriority->SetChecked(true);
        form->PriorityEdit->SetText("1");
        Tick(form->StaticPorts, 3);
        // Runs after the base input so it overrides it. For example, "RX rate 156249" passes the
        // inclusive bound and reaches the duplicate check, while 156250 does not.
        c.spoil(form);
        form->AddButton->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// ---- IPv6 profile window ----

TEST_F(AclWindows, Ipv6MaskWritesWhatTheEnabledControlsHold) {
    // Each case adds mask 5 with chosen state, protocol and option, checks the columns sent, then
    // deletes it.
    auto* form = OpenWindow<TIPv6ProfileForm>();
    EXPECT_EQ(form->Static->Caption(), "2");
    EXPECT_EQ(form->ProfileIDLabel->Caption(), "Profile ID (1-14)");
    EXPECT_FALSE(form->EditButton->Visible());
    // One value control per column of the table.
    EXPECT_EQ(form->ValueControlList->Count(), AclIpv6MaskColumnCount);
    using Form = TIPv6ProfileForm;
    const std::string ones = "FFFFFFFFFFFFFFFF0000000000000000";
    const struct {
        const char* state;
        std::string source;
        std::string destination;
        const char* protocol;
        const char* option;
        std::string sent;
    } cases[] = {
        {"other", ones, ones, "none", "", SetLine(kIpv6Mask, {2, 3, 7}, "5")},
        {"dst-src-ipv6-addr", ones, ones, "tcp", "src-addr", SetLine(kIpv6Mask, {2, 3, 4, 5, 6, 7, 11, 12, 14}, "5")},
        {"dst-ipv6-addr", ones, ones, "udp", "dst-src-addr", SetLine(kIpv6Mask, {2, 3, 4, 6, 7, 11, 13, 14, 15}, "5")},
        {"src-ipv6-addr", ones, ones, "udp", "other", SetLine(kIpv6Mask, {2, 3, 4, 5, 7, 11}, "5")},
        // An enabled mask edit left empty is written all the same, as the
        // empty value (which the simulated agent refuses: nothing to delete).
        {"dst-src-ipv6-addr", ones, "", "none", "", SetLine(kIpv6Mask, {2, 3, 4, 5, 6, 7}, "5")},
    };
    // For example, "dst-src-ipv6-addr" with tcp and "src-addr" sends 2 to 7, then 11 and 12 for
    // tcp and 14 for the source port mask.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.state) + " " + c.protocol + " " + c.option + " destination '" + c.destination + "'");
        dialogs.clear();
        form->edtMaskID->SetText("5");
        Pick(form, form->cbxMaskState, c.state, &Form::cbxMaskStateChange);
        // Masks are typed only into enabled edits, so the state chosen above decides which mask is
        // filled.
        if (form->edtSrcMask->Enabled()) form->edtSrcMask->SetText(c.source);
        if (form->edtDstMask->Enabled()) form->edtDstMask->SetText(c.destination);
        // Port masks typed under "tcp" first: "none" must empty them.
        Pick(form, form->ProtoTypeCombo, "tcp", &Form::ProtoTypeComboChange);
        Pick(form, form->TCPOptionCombo, "dst-src-addr", &Form::TCPOptionComboChange);
        form->SourcePortEdit->SetText("FF00");
        form->DstPortEdit->SetText("00FF");
        // Port masks were typed under tcp first, so switching to "none" must empty them and grey
        // the option.
        Pick(form, form->ProtoTypeCombo, c.protocol, &Form::ProtoTypeComboChange);
        if (std::string(c.protocol) == "none") {
            EXPECT_TRUE(form->SourcePortEdit->Text().empty());
            EXPECT_TRUE(form->DstPortEdit->Text().empty());
            EXPECT_FALSE(form->TCPOptionCombo->Enabled());
        } else {
            TComboBox* option = std::string(c.protocol) == "tcp" ? form->TCPOptionCombo : form->UDPOptionCombo;
            Pick(form, option, c.option,
                 std::string(c.protocol) == "tcp" ? &Form::TCPOptionComboChange : &Form::UDPOptionComboChange);
        }
        log.Mark();
        form->AddButton->Click();
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_EQ(log.Since("SET"), One(c.sent));
        // The agent refuses the empty mask, so no row 5 exists; the rest of the case is skipped.
        if (c.destination.empty()) continue;
        EXPECT_EQ(dialogs, std::vector<std::string>{});
        EXPECT_EQ(form->Static->Caption(), "3");
        // The source port mask typed under tcp survives re-picking tcp and is written as typed.
        if (std::string(c.option) == "src-addr") {
            EXPECT_EQ(AgentValue(kIpv6Mask + "14", "5", SYN_OCTETSTR), "FF00");
        }

        Choose(form, "5");
        EXPECT_TRUE(form->DeleteButton->Enabled());
        EXPECT_FALSE(form->edtMaskID->Enabled());
        log.Mark();
        form->DeleteButton->Click();
        ASSERT_TRUE(WaitForReads(form));
        // A delete writes column 7 alone.
        EXPECT_EQ(log.Since("SET"), One(SetLine(kIpv6Mask, {7}, "5")));
        EXPECT_EQ(form->Static->Caption(), "2");
    }
    CloseWindow(form);
}

TEST_F(AclWindows, Ipv6MaskRefusalsSendNothing) {
    auto* form = OpenWindow<TIPv6ProfileForm>();
    log.Mark();
    // With every field empty, the missing ID is reported first.
    form->AddButton->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"IPv6 Mask ID must be set."});
    dialogs.clear();
    form->edtMaskID->SetText("1");
    form->AddButton->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"There is already a record with the same IPv6 Mask ID. Please modify it."});
    // A shown row leaves its own status in the hidden box: a new ID is refused.
    dialogs.clear();
    // Row 2 shows its UDP option (UDP enabled, TCP greyed) and leaves "active" in the hidden
    // status box.
    Choose(form, "2");
    EXPECT_EQ(form->cbbRowStatus->Text(), "active");
    EXPECT_EQ(form->UDPOptionCombo->Text(), "dst-src-addr");
    EXPECT_TRUE(form->UDPOptionCombo->Enabled());
    EXPECT_FALSE(form->TCPOptionCombo->Enabled());
    EXPECT_FALSE(form->cbbOwner->Enabled());
    form->edtMaskID->SetText("7");
    // The handler is called directly rather than through the button, and a new ID with the shown
    // row's status is still refused.
    form->AddButtonClick(form->AddButton);
    EXPECT_EQ(dialogs, std::vector<std::string>{"Row Status must be createAndGo."});
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

TEST_F(AclWindows, Ipv6MaskFailedDeleteStaysInTheStatusLineAfterTheReread) {
    auto* form = OpenWindow<TIPv6ProfileForm>();
    Choose(form, "1");
    // The hook throws before the SET leaves, so nothing reaches the log, yet the window still
    // rereads its list.
    form->Ipv6MaskRequest->BeforeSetHook = [] { throw Exception("write refused on the way out"); };
    log.Mark();
    form->DeleteButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    form->Ipv6MaskRequest->BeforeSetHook = nullptr;
    EXPECT_TRUE(log.Since("SET").empty());
    EXPECT_FALSE(log.Since("GETNEXT").empty()) << "the list is read again";
    const auto lines = windowtest::StatusTexts(form);
    ASSERT_FALSE(lines.empty());
    // The failure text survives the reread that follows the failed delete.
    EXPECT_NE(lines[0].find("Set: write refused on the way out"), std::string::npos) << lines[0];
    EXPECT_EQ(form->Static->Caption(), "2");
    // The words left out for the delete were restored.
    EXPECT_EQ(form->Ipv6MaskRequest->Request.VarList.GetVar(i6mMaskClass)->access, ACC_READWRITE);
    CloseWindow(form);
}

// ---- IPv6 rule window ----

TEST_F(AclWindows, Ipv6RuleRefusesMixedOrMalformedMatchFields) {
    auto* form = OpenWindow<TIpv6RuleForm>();
    // The row box is hidden but checked, so a new rule is always sent with a status.
    EXPECT_FALSE(form->cbxRow->Visible());
    EXPECT_TRUE(form->cbxRow->Checked());
    EXPECT_EQ(form->pgc1->Pages(0)->Caption(), "Ports");
    const std::string address = "20010DB8000000000000000000000009";
    // Null texts leave a box unchecked. Each case trips one check: class with source address
    // together, a bad flow label, a malformed address, or an empty checked field.
    const struct {
        bool classBox;
        const char* flowLabel;  // null: box unchecked
        const char* source;     // null: box unchecked
        const char* message;
    } cases[] = {
        {true, nullptr, address.c_str(), "Can not set mutex data together"},
        {false, "abcde", nullptr, "Invalid data!"},
        {false, "000abcdef", nullptr, "The length of this value should be eight."},
        {false, nullptr, "20010DB800000000000000000000009", "Invalid Ipv6 Address value"},
        {false, nullptr, "2001:db8::9", "Invalid Ipv6 Address value"},
        {false, nullptr, "", "Some checked field is empty"},
    };
    log.Mark();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.clear();
        // Fields are cleared each time so one case's ticks do not reach the next.
        form->ClearRuleFields();
        form->edtRuleID->SetText("3");
        form->edtRuleAccessID->SetText("1");
        form->cbxRuleClass->SetChecked(c.classBox);
        form->edtRuleClass->SetText("7");
        form->cbxRuleFlowlabel->SetChecked(c.flowLabel != nullptr);
        form->edtRuleFlowlabel->SetText(c.flowLabel ? c.flowLabel : "");
        form->cbxRuleSrcIpv6addr->SetChecked(c.source != nullptr);
        form->edtRuleSrcIpv6addr->SetText(c.source ? c.source : "");
        form->cbxPermit->SetChecked(true);
        Tick(form->Ports, 0);
        form->AddButton->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// The received rate's bound, and the fields written whenever checked; an
// input that passes meets rule 1.1 and is refused as its duplicate.
TEST_F(AclWindows, Ipv6RuleRefusesAnRxRateAbove156249AndEmptyCheckedFields) {
    auto* form = OpenWindow<TIpv6RuleForm>();
    const std::string duplicate =
        "Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of them.";
    const struct {
        // The cases hold this form's own controls, so the table is built after the window opens.
        TCheckBox* box;
        TEdit* edit;
        const char* text;
        std::string message;
    } cases[] = {
        {form->cbxRxRate, form->RxRateEdit, "156250", "RX Rate should between 0-156249"},
        {form->cbxRxRate, form->RxRateEdit, "999999", "RX Rate should between 0-156249"},
        {form->cbxRxRate, form->RxRateEdit, "156249", duplicate},
        {form->cbxRxRate, form->RxRateEdit, "0", duplicate},
        {form->cbxRxRate, form->RxRateEdit, "", "Some checked field is empty"},
        {form->MirrorGroupIDCheckBox, form->edtMirrorGroupID, "", "Some checked field is empty"},
    };
    log.Mark();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box->Name() + " \"" + c.text + "\"");
        dialogs.clear();
        form->ClearRuleFields();
        form->edtRuleID->SetText("1");
        form->edtRuleAccessID->SetText("1");
        form->cbxPermit->SetChecked(true);
        Tick(form->Ports, 0);
        c.box->SetChecked(true);
        c.edit->SetText(c.text);
        form->AddButton->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// A rule with class and flow label under protocol "none" is added, checked for the columns it
// wrote, then deleted.
TEST_F(AclWindows, Ipv6RuleWritesClassWithFlowLabelAndNoPortNumberForProtocolNone) {
    auto* form = OpenWindow<TIpv6RuleForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    form->edtRuleID->SetText("3");
    form->edtRuleAccessID->SetText("1");
    form->cbxRuleClass->SetChecked(true);
    form->edtRuleClass->SetText("7");
    form->cbxRuleFlowlabel->SetChecked(true);
    form->edtRuleFlowlabel->SetText("000ABCDE");
    form->cbxPermit->SetChecked(true);
    // Port boxes checked under "tcp", then protocol "none": unchecked and greyed.
    form->ProtocolCheckBox->SetChecked(true);
    Pick(form, form->cbxProtocol, "tcp", &TIpv6RuleForm::cbxProtocolChange);
    form->SourcePortCheckBox->SetChecked(true);
    form->edtSourcePort->SetText("80");
    Pick(form, form->cbxProtocol, "none", &TIpv6RuleForm::cbxProtocolChange);
    // Picking "none" unticks and greys the source port box along with its edit.
    EXPECT_FALSE(form->SourcePortCheckBox->Checked());
    EXPECT_FALSE(form->SourcePortCheckBox->Enabled());
    EXPECT_FALSE(form->edtSourcePort->Enabled());
    Tick(form->Ports, 2);
    log.Mark();
    form->AddButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(dialogs.empty());
    // The SET carries no source port column, although "80" was typed before the switch to "none".
    EXPECT_EQ(log.Since("SET"), One(SetLine(kIpv6Rule, {3, 4, 10, 11, 13, 20}, "3.1")));
    // The flow label is stored exactly as typed.
    EXPECT_EQ(AgentValue(kIpv6Rule + "4", "3.1", SYN_OCTETSTR), "000ABCDE");
    EXPECT_EQ(AgentValue(kIpv6Rule + "13", "3.1", SYN_INTEGER), "1");
    EXPECT_EQ(form->StaticText1->Caption(), "3");

    Choose(form, "3", "1");
    log.Mark();
    form->DeleteButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    // A delete writes column 13 alone.
    EXPECT_EQ(log.Since("SET"), One(SetLine(kIpv6Rule, {13}, "3.1")));
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    CloseWindow(form);
}

TEST_F(AclTablesEmptied, Ipv6RuleDeletingTheLastRuleShowsZero) {
    auto* form = OpenWindow<TIpv6RuleForm>();
    for (const char* id : {"1", "2"}) {
        // The two starting rules are 1.1 and 2.2, so each ID serves as both rule and access ID.
        Choose(form, id, id);
        log.Mark();
        form->DeleteButton->Click();
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_EQ(log.Since("SET"), One(SetLine(kIpv6Rule, {13}, std::string(id) + "." + id)));
    }
    EXPECT_EQ(form->ListView1->Items()->Count(), 0);
    EXPECT_EQ(form->StaticText1->Caption(), "0");
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// ---- the four windows as a person sees them ----

TEST_F(AclWindows, ScreenshotsShowRowsReadAndOneSelected) {
    // The generic lambda serves all four form types and captures `this` for Choose. Row 1 is
    // selected before each picture.
    const auto shoot = [this](auto* form, const char* name) {
        Choose(form, "1");
        windowtest::Screenshot(form, name);
        CloseWindow(form);
    };
    shoot(OpenWindow<TEthernetMaskInformationForm>(), "acl-ethernet-mask.png");
    shoot(OpenWindow<TEthernetInformationRuleForm>(), "acl-ethernet-rule.png");
    shoot(OpenWindow<TIPv6ProfileForm>(), "acl-ipv6-mask.png");
    shoot(OpenWindow<TIpv6RuleForm>(), "acl-ipv6-rule.png");
}

TEST_F(AclWindows, MenuItemsOpenTheirWindowsUnderTheirTitles) {
    const struct {
        const char* handler;
        const char* windowClass;
        const char* title;
    } rows[] = {
        {"EthernetMask1Click", "TEthernetMaskInformationForm", "ACL Ethernet Mask: "},
        {"RuleOfEthernetInformation1Click", "TEthernetInformationRuleForm", "ACL Ethernet Rule: "},
        {"IPv6MaskInformation1Click", "TIPv6ProfileForm", "ACL IPv6 Mask: "},
        {"IPv6Rule1Click", "TIpv6RuleForm", "ACL IPv6 Rule: "},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.handler);
        // Looks up the menu command by its handler name.
        const MenuCommand& command = windowtest::CommandOf(AclQosCommands(), r.handler);
        EXPECT_EQ(std::string(command.windowClass), r.windowClass);
        std::string caption;
        // The command opens its window with a null sender; the callback reads the caption while
        // the window is open.
        windowtest::OpenAndAct([&] { command.open(nullptr); }, r.handler,
                               [&](TForm* form) { caption = form->Caption(); });
        // The title is the window's prefix followed by the agent's address text.
        EXPECT_EQ(caption, r.title + AgentAddressText);
    }
}

}  // namespace
