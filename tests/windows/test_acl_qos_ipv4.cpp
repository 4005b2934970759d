// The ACL IPv4 profile and rule windows and the ACL global windows against
// the simulated switch: what each window sends, what it refuses, the
// failures it reports, the priority rule and port choice the later access
// rule windows share, and the counter table's SNMP version at v3.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "mib/Oid_acl.h"
#include "shell/AppContext.h"
#include "shell/GenericWindow.h"
#include "shell/ListViewPanel.h"
#include "shell/SNMPListViewPanel.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPSession.h"
#include "snmp/QvSNMPVarList.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"
#include "window_test_support.h"
#include "windows/acl_qos/AclQosCommands.h"
#include "windows/acl_qos/AclWindowShared.h"
#include "windows/acl_qos/IPMaskInformationForm.h"
#include "windows/acl_qos/IPRuleForm.h"

namespace {

using vlantest::AgentValue;
using vlantest::CloseWindow;
using vlantest::OpenWindow;
using vlantest::RequestLog;
using vlantest::RowOf;
using vlantest::Tick;
using vlantest::Ticked;
using windowtest::StatusTexts;
using windowtest::WaitForReads;

// The ACL arc of the simulated switch; the profile and rule prefixes below add their tables' entry
// arcs.
const std::string kAcl = "1.3.6.1.4.1.32473.12.9.";
const std::string kProfile = kAcl + "2.2.1.";
// A column's OID is prefix + column + "." + index, and a rule's index is "profile.access", such as
// "1.5".
const std::string kRule = kAcl + "3.2.1.";

// The SET line of one row: the table's columns (their last arc) at `row`.
std::string SetLine(const std::string& table, const std::vector<int>& columns, const std::string& row) {
    std::string line;
    // Joins the OIDs with single spaces, matching one logged SET; SetLine(kProfile, {2, 6, 19},
    // "5") gives the profile prefix followed by 2.5, then 6.5, then 19.5.
    for (int column : columns) line += (line.empty() ? "" : " ") + table + std::to_string(column) + "." + row;
    return line;
}

// A 96-octet port bitmap with the given first octets, the rest zero.
std::string Ports(const std::string& first) {
    // 96 octets hold 768 bits, one for each of the 768 port boxes of the stacked switch.
    return vlantest::Octets(first, 96);
}

// Both fixtures start a switch once for their suite, with logging: "stack2" for the stacked tests
// and "standalone" for the single-unit one.
class AclIpv4Windows : public vlantest::LoggedWindowTest {};

class AclIpv4Stack : public AclIpv4Windows {
protected:
    static void SetUpTestSuite() { StartWithLog("stack2"); }
};

class AclIpv4Standalone : public AclIpv4Windows {
protected:
    static void SetUpTestSuite() { StartWithLog("standalone"); }
};

// A click on a row: the binder shows it, then the window's own handler runs.
template <class Form>
void ClickRow(Form* form, TListItem* row) {
    // ASSERT_NE leaves this helper only, not the calling test, so a missing row ends the click
    // while the test goes on and fails on its own later checks.
    ASSERT_NE(row, nullptr);
    form->ListView1->SetSelected(row);
    form->ListView1Click(form->ListView1);
}

// Matches the profile against the caption and the access ID against the first sub-item; returns
// null when no row matches.
TListItem* RuleRow(TListView* list, const std::string& profile, const std::string& access) {
    for (int i = 0; i < list->Items()->Count(); ++i) {
        TListItem* row = list->Items()->Item(i);
        if (row->Caption() == profile && row->SubItems()->Strings(0) == access) return row;
    }
    return nullptr;
}

TEST(AclIpv4Catalogue, WindowColumnsMatchTheirTables) {
    // Keeps each window's column count and its table descriptor in step: a column added to one and
    // not the other fails here.
    EXPECT_EQ(CountDescriptorRecords(AclIpMaskTable), IpMaskColumnCount);
    EXPECT_EQ(CountDescriptorRecords(AclIpRuleTable), IpRuleColumnCount);
}

// Pictures first, of the rows as the switch holds them before the writes below.
TEST_F(AclIpv4Stack, Pictures) {
    // These shots depend on GoogleTest running the suite's tests in the order they are written,
    // before later tests write to the switch.
    auto* masks = OpenWindow<TIPMaskInformationForm>();
    ClickRow(masks, RowOf(masks->ListView1, "1"));
    windowtest::Screenshot(masks, "acl-ip-mask.png");
    CloseWindow(masks);
    auto* rules = OpenWindow<TIPRuleForm>();
    ClickRow(rules, RuleRow(rules->ListView1, "3", "1"));
    windowtest::Screenshot(rules, "acl-ip-rule.png");
    CloseWindow(rules);
    for (const auto& [handler, file] : {std::pair{"ACLControl1Click", "acl-global-information.png"},
                                        std::pair{"ACLFolwMeterTable1Click", "acl-flow-meter-table.png"}}) {
        const MenuCommand& command = windowtest::CommandOf(AclQosCommands(), handler);
        windowtest::OpenAndAct([&] { RunCommand(command, nullptr); }, handler,
                               [&](TForm* form) { windowtest::Screenshot(form, file); });
    }
}

// ---- the profile window ----

TEST_F(AclIpv4Stack, ProfileAddAtTheDefaultsSendsThreeColumnsThenDeleteSendsTheStatusAlone) {
    // StaticText1 shows the profile count, 2 here for profiles 1 and 3; Delete stays disabled
    // until a row is chosen.
    auto* form = OpenWindow<TIPMaskInformationForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_NE(RowOf(form->ListView1, "1"), nullptr);
    EXPECT_NE(RowOf(form->ListView1, "3"), nullptr);
    EXPECT_FALSE(form->BT_Delete->Enabled());

    log.Mark();
    form->IPIDEdit->SetText("5");
    form->BT_AddClick(form->BT_Add);
    // At the defaults, Add sends only columns 2, 6 and 19 for the typed ID.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kProfile, {2, 6, 19}, "5")});
    // In SNMPv2 RowStatus, 1 is active, so the row came up from the createAndGo sent.
    EXPECT_EQ(AgentValue(kProfile + "19", "5", SYN_INTEGER), "1");
    EXPECT_NE(RowOf(form->ListView1, "5"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_TRUE(form->IPIDEdit->Text().empty());
    EXPECT_EQ(form->RowStatusComBo->Text(), "createAndGo");

    ClickRow(form, RowOf(form->ListView1, "5"));
    // A chosen row locks the ID edit and Add, so the only write left for it is Delete.
    EXPECT_FALSE(form->BT_Add->Enabled());
    EXPECT_FALSE(form->IPIDEdit->Enabled());
    log.Mark();
    form->BT_DeleteClick(form->BT_Delete);
    // Delete writes the status column alone and asks no question.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kProfile, {19}, "5")});
    EXPECT_EQ(RowOf(form->ListView1, "5"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_TRUE(form->BT_Add->Enabled());
    EXPECT_TRUE(dialogs.empty()) << "no question is asked";
    CloseWindow(form);
}

// The choices of a profile and the columns they send (last arcs), each added
// twice under two IDs: the second Add finds every access word restored.
struct ProfileChoice {
    // Case label, shown through SCOPED_TRACE.
    const char* name;
    std::function<void(TIPMaskInformationForm*)> choose;
    // Last arcs of the columns the Add must send, in logged order.
    std::vector<int> sent;
};

TEST_F(AclIpv4Stack, ProfileChoicesSendTheirColumnsOnEveryAdd) {
    const std::vector<ProfileChoice> cases = {
        {"both address masks",
         [](auto* f) {
             f->IpAddMaskStateComboBox->SetText("dst-src-ip-addr");
             f->IpAddMaskSrcEdit->SetText("255.255.255.0");
             f->IpAddMaskDstEdit->SetText("255.255.0.0");
         },
         {2, 3, 4, 5, 6, 19}},
        {"source address mask only",
         [](auto* f) {
             f->IpAddMaskStateComboBox->SetText("src-ip-addr");
             f->IpAddMaskSrcEdit->SetText("255.255.255.0");
             f->IpAddMaskDstEdit->SetText("255.255.0.0");
         },
         {2, 3, 4, 6, 19}},
        {"destination address mask only",
         [](auto* f) {
             f->IpAddMaskStateComboBox->SetText("dst-ip-addr");
             f->IpAddMaskSrcEdit->SetText("255.255.255.0");
             f->IpAddMaskDstEdit->SetText("255.255.0.0");
         },
         {2, 3, 5, 6, 19}},
        {"tcp destination port with udp other",
         [](auto* f) {
             f->UseProTypeComBo->SetText("tcp");
             f->TCPOptionComBo->SetText("dst-addr");
             f->TCPUDPSrcMaskEdit->SetText("FFFF");
             f->TCPUDPDstPortMaskEdit->SetText("0fFF");
         },
         {2, 6, 7, 10, 13, 14, 19}},
        {"tcp flag bits",
         [](auto* f) {
             f->UseProTypeComBo->SetText("tcp");
             f->TCPFlagBitOptionComBo->SetText("enable");
             f->TCPFlagBitMaskEdit->SetText("63");
         },
         {2, 6, 7, 14, 15, 19}},
        {"udp source port",
         [](auto* f) {
             f->UseProTypeComBo->SetText("udp");
             f->UDPOptionComBo->SetText("src-addr");
             f->TCPUDPSrcMaskEdit->SetText("00FF");
             f->TCPUDPDstPortMaskEdit->SetText("FF00");
         },
         {2, 6, 7, 11, 12, 19}},
        {"icmp type and code",
         [](auto* f) {
             f->UseProTypeComBo->SetText("icmp");
             f->IcmpComboBox->SetText("type-code");
         },
         {2, 6, 7, 8, 19}},
        {"igmp", [](auto* f) { f->UseProTypeComBo->SetText("igmp"); }, {2, 6, 7, 9, 19}},
        {"protocol ID with its mask",
         [](auto* f) {
             f->UseProTypeComBo->SetText("protocolId");
             f->ProOptionComBo->SetText("enable");
             f->ProtoIDEdit->SetText("255");
             f->ProIDMaskEdit->SetText("0000FFFF");
         },
         {2, 6, 7, 16, 17, 18, 19}},
    };
    for (const ProfileChoice& c : cases) {
        SCOPED_TRACE(c.name);
        auto* form = OpenWindow<TIPMaskInformationForm>();
        // Adding under 5 and then 6 with the same choices shows that the first Add leaves nothing
        // that changes the columns of the second.
        for (const char* id : {"5", "6"}) {
            c.choose(form);
            form->IPIDEdit->SetText(id);
            log.Mark();
            form->BT_AddClick(form->BT_Add);
            EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kProfile, c.sent, id)}) << "profile " << id;
        }
        // Both profiles are deleted again, so the count returns to 2 for the next case.
        for (const char* id : {"5", "6"}) {
            ClickRow(form, RowOf(form->ListView1, id));
            form->BT_DeleteClick(form->BT_Delete);
        }
        EXPECT_EQ(form->StaticText1->Caption(), "2");
        CloseWindow(form);
    }
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
}

// A letter never reaches the number edits: their value formats take digits only.
struct ProfileRefusal {
    const char* name;
    std::function<void(TIPMaskInformationForm*)> type;
    // The only dialog text Add must show.
    const char* message;
    // The control that must hold focus after the refusal; null when the case does not check focus.
    std::function<TWinControl*(TIPMaskInformationForm*)> focus;
};

// Delete removes the selected profile only: with none selected, a listed
// profile's ID typed, nothing is sent and the profile stays.
TEST_F(AclIpv4Stack, ProfileDeleteWithoutASelectedRowSendsNothing) {
    auto* form = OpenWindow<TIPMaskInformationForm>();
    const int rows = form->ListView1->Items()->Count();
    ASSERT_GT(rows, 0);
    form->IPIDEdit->SetText(form->ListView1->Items()->Item(0)->Caption());
    EXPECT_FALSE(form->BT_Delete->Enabled());
    log.Mark();
    // Goes through the button's Click() instead of calling BT_DeleteClick, and the button is
    // disabled because no row is chosen.
    form->BT_Delete->Click();
    // Nothing may be sent even though the typed ID names a listed profile.
    EXPECT_TRUE(log.Since("SET").empty()) << log.Since("SET").front();
    EXPECT_EQ(form->ListView1->Items()->Count(), rows);
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

TEST_F(AclIpv4Stack, ProfileRefusalsShowTheirTextAndSendNothing) {
    const std::vector<ProfileRefusal> cases = {
        {"duplicate ID", [](auto* f) { f->IPIDEdit->SetText("3"); },
         "There is already a record with the same IP Mask ID. Please modified it.", [](auto* f) { return f->IPIDEdit; }},
        {"no ID", [](auto*) {}, "IP Mask ID must be set.", [](auto* f) { return f->IPIDEdit; }},
        {"source address",
         [](auto* f) {
             f->IPIDEdit->SetText("7");
             f->IpAddMaskStateComboBox->SetText("dst-src-ip-addr");
             // The fourth part, 1001, is above 255.
             f->IpAddMaskSrcEdit->SetText("192.168.100.1001");
         },
         "Please input a valid ip", [](auto* f) { return f->IpAddMaskSrcEdit; }},
        {"destination port mask of three digits",
         [](auto* f) {
             f->IPIDEdit->SetText("7");
             f->UseProTypeComBo->SetText("tcp");
             f->UDPOptionComBo->SetText("dst-addr");
             f->TCPUDPDstPortMaskEdit->SetText("FFF");
         },
         "Invalid Mask!", [](auto* f) { return f->TCPUDPDstPortMaskEdit; }},
        {"source port mask of five digits",
         [](auto* f) {
             f->IPIDEdit->SetText("7");
             f->UseProTypeComBo->SetText("udp");
             f->TCPOptionComBo->SetText("dst-src-addr");
             f->TCPUDPDstPortMaskEdit->SetText("FFFF");
             f->TCPUDPSrcMaskEdit->SetText("FFFFF");
         },
         "Invalid Mask!", [](auto* f) { return f->TCPUDPSrcMaskEdit; }},
        {"protocol ID mask",
         [](auto* f) {
             f->IPIDEdit->SetText("7");
             f->UseProTypeComBo->SetText("protocolId");
             f->ProOptionComBo->SetText("enable");
             // "G" is not a hex digit.
             f->ProIDMaskEdit->SetText("0000FFFG");
         },
         "Invalid Mask!", nullptr},
        {"protocol ID 256",
         [](auto* f) {
             f->IPIDEdit->SetText("7");
             f->UseProTypeComBo->SetText("protocolId");
             // 256 is one past the largest value, 255.
             f->ProtoIDEdit->SetText("256");
         },
         "Please input a valid value", [](auto* f) { return f->ProtoIDEdit; }},
        {"tcp flag mask 64",
         [](auto* f) {
             f->IPIDEdit->SetText("7");
             f->UseProTypeComBo->SetText("tcp");
             f->TCPFlagBitOptionComBo->SetText("enable");
             // 63 is accepted in the choices test above, so 64 is the first value out of range.
             f->TCPFlagBitMaskEdit->SetText("64");
         },
         "Please input a valid value", [](auto* f) { return f->TCPFlagBitMaskEdit; }},
    };
    // Marked once, so the check after the loop covers all eight cases together; each case opens a
    // fresh window so fields typed for one cannot reach the next.
    log.Mark();
    for (const ProfileRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        auto* form = OpenWindow<TIPMaskInformationForm>();
        dialogs.clear();
        c.type(form);
        form->BT_AddClick(form->BT_Add);
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
        if (c.focus) {
            EXPECT_EQ(form->ActiveControl(), c.focus(form));
        }
        CloseWindow(form);
    }
    EXPECT_TRUE(log.Since("SET").empty());
}

// ---- the rule window ----

// A rule that passes every check: IDs, one port and "permit".
void TypeRule(TIPRuleForm* f, const char* profile, const char* access) {
    // With profile and access typed, port box 0 ticked and Permit checked, the rule passes every
    // check, so each refusal case below changes one thing.
    f->IPRuleEdit->SetText(profile);
    f->AccessIDEdit->SetText(access);
    Tick(f->PortPicker, 0);
    f->cbxPermit->SetChecked(true);
}

TEST_F(AclIpv4Stack, RuleAddLeavesOutWhatItsProtocolAndDenyExclude) {
    auto* form = OpenWindow<TIPRuleForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    // 768 boxes on the stacked switch; box 64 is the first port of unit 2.
    EXPECT_EQ(form->PortPicker->PortCheckBoxes->Count(), 768);

    // "tcp": the checked ICMP and User Mask stay out; the RX rate's top passes.
    TypeRule(form, "1", "5");
    Tick(form->PortPicker, 64);
    form->cbxProtocol->SetChecked(true);
    form->ProtocolComboBox->SetText("tcp");
    form->cbxRuleIcmp->SetChecked(true);
    form->RuleIcmpComboBox->SetText("enabled");
    form->cbxUserMask->SetChecked(true);
    form->UserMaskEdit->SetText("0000FFFF");
    form->cbxSourcePort->SetChecked(true);
    form->SourcePortEdit->SetText("80");
    form->cbxRxRate->SetChecked(true);
    // 156249 is the highest RX rate accepted; 156250 is refused in the refusal cases.
    form->RxRateEdit->SetText("156249");
    log.Mark();
    form->AddButtonClick(form->AddButton);
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kRule, {10, 20, 21, 22, 23}, "1.5")});
    // Bits run from the most significant bit of each octet: box 0 gives 0x80 in octet 1, box 64
    // gives 0x80 in octet 9.
    EXPECT_EQ(AgentValue(kRule + "21", "1.5"), Ports("8000000000000000" "80"));
    EXPECT_NE(RuleRow(form->ListView1, "1", "5"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_FALSE(Ticked(form->PortPicker, 0)) << "the port boxes are cleared";

    // "deny": its seven columns stay out whatever their boxes say.
    form->PermitComboBox->SetText("permit");
    // Each combo's Change handler is called by hand after SetText, which is how the test drives
    // the window's reaction to a choice.
    form->PermitComboBoxChange(form->PermitComboBox);
    form->PriorityComboBox->SetText("enabled");
    form->PriorityComboBoxChange(form->PriorityComboBox);
    EXPECT_TRUE(form->cbxPriority->Checked());
    EXPECT_TRUE(form->PriorityEdit->Enabled());
    form->EnableReplComboBox->SetText("enabled");
    form->EnableReplComboBoxChange(form->EnableReplComboBox);
    EXPECT_TRUE(form->cbxValue->Checked());
    // TypeRule ticks box 0 again because the previous Add cleared the port boxes.
    TypeRule(form, "1", "6");
    form->cbxEnablePriority->SetChecked(true);
    form->PriorityEdit->SetText("3");
    form->ReplaceComboBox->SetText("enabled");
    form->cbxEnableReplaceDscp->SetChecked(true);
    form->DSCPValueEdit->SetText("5");
    form->cbxRxRate->SetChecked(true);
    form->RxRateEdit->SetText("100");
    form->MirrorIDCheckBox->SetChecked(true);
    form->MirrorIDEdit->SetText("2");
    form->PermitComboBox->SetText("deny");
    form->PermitComboBoxChange(form->PermitComboBox);
    EXPECT_FALSE(form->PriorityComboBox->Enabled());
    EXPECT_FALSE(form->cbxRxRate->Enabled());
    // The RX rate box is greyed but still checked, so it is the "deny" choice and not the box that
    // keeps its column out of the SET below.
    EXPECT_TRUE(form->cbxRxRate->Checked()) << "greyed boxes keep their check";
    EXPECT_FALSE(form->MirrorIDEdit->Enabled());
    log.Mark();
    form->AddButtonClick(form->AddButton);
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kRule, {20, 21, 23}, "1.6")});
    // Column 20 reads back as 1 for the rule added under "deny".
    EXPECT_EQ(AgentValue(kRule + "20", "1.6", SYN_INTEGER), "1");

    form->PermitComboBox->SetText("mirror");
    form->PermitComboBoxChange(form->PermitComboBox);
    EXPECT_TRUE(form->MirrorIDEdit->Enabled());
    EXPECT_TRUE(form->MirrorIDCheckBox->Checked()) << "the mirror box keeps its state";
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    CloseWindow(form);
}

TEST_F(AclIpv4Stack, RuleEditOfADisabledPriorityRowSendsNoPriorityAndTheTickedPorts) {
    auto* form = OpenWindow<TIPRuleForm>();
    // Rule 3.1 is read from the switch; choosing it locks the IDs and the protocol and leaves Edit
    // as the only write.
    ClickRow(form, RuleRow(form->ListView1, "3", "1"));
    EXPECT_EQ(form->IPRuleEdit->Text(), "3");
    EXPECT_FALSE(form->IPRuleEdit->Enabled());
    EXPECT_TRUE(form->EditButton->Enabled());
    EXPECT_FALSE(form->AddButton->Enabled());
    EXPECT_FALSE(form->cbxProtocol->Enabled());
    EXPECT_EQ(form->PriorityComboBox->Text(), "disabled");
    EXPECT_TRUE(Ticked(form->PortPicker, 1));
    EXPECT_TRUE(Ticked(form->PortPicker, 64));

    // Boxes checked from code past their greying: only the priority rule keeps
    // the pair out, since Enable Priority is unchecked and the row's reads "disabled".
    form->cbxPriority->SetChecked(true);
    form->cbxReplacePriority->SetChecked(true);
    form->PriorityEdit->SetText("4");
    form->cbxTimeRange->SetChecked(true);
    form->edtTimeRange->SetText("weekend");
    Tick(form->PortPicker, 5);
    log.Mark();
    form->EditButtonClick(form->EditButton);
    // The priority pair is kept out although its boxes are checked; column 24 carries the time
    // range.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kRule, {21, 23, 24}, "3.1")});
    // 0xC4 sets boxes 0, 1 and 5 from the most significant bit, and the ninth octet's 0x80 is box
    // 64; box 5 is the one ticked here.
    EXPECT_EQ(AgentValue(kRule + "21", "3.1"), Ports("C40000000000000080"));
    EXPECT_EQ(AgentValue(kRule + "23", "3.1", SYN_INTEGER), "1") << "the row's own status goes back";
    EXPECT_EQ(AgentValue(kRule + "24", "3.1", SYN_DISPLAYSTR), "weekend");
    EXPECT_FALSE(form->EditButton->Enabled());
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    CloseWindow(form);
}

struct RuleRefusal {
    // Case label, shown through SCOPED_TRACE.
    const char* name;
    std::function<void(TIPRuleForm*)> type;
    // The only dialog text Add must show.
    const char* message;
};

TEST_F(AclIpv4Stack, RuleRefusalsShowTheirTextAndSendNothing) {
    const std::vector<RuleRefusal> cases = {
        {"no rule ID", [](auto* f) { f->IPRuleEdit->SetText(""); }, "IP Rule ID must be set."},
        {"no access ID", [](auto* f) { f->AccessIDEdit->SetText(""); }, "IP Rule Access ID must be set."},
        {"empty checked VLAN", [](auto* f) { f->cbxVlan->SetChecked(true); }, "Some checked field is empty"},
        {"source address",
         [](auto* f) {
             f->cbxSourceIP->SetChecked(true);
             f->SourceIPEdit->SetText("10.1.1");
         },
         "Please input a valid ip"},
        {"user mask of four digits",
         [](auto* f) {
             f->cbxUserMask->SetChecked(true);
             f->UserMaskEdit->SetText("FFFF");
         },
         "Invalid User Mask"},
        {"RX rate 156250",
         [](auto* f) {
             f->cbxRxRate->SetChecked(true);
             f->RxRateEdit->SetText("156250");
         },
         "RX Rate should between 0-156249"},
        {"RX rate still checked under deny",
         [](auto* f) {
             f->PermitComboBox->SetText("deny");
             f->PermitComboBoxChange(f->PermitComboBox);
             // The range check still runs under "deny", where the RX rate column is never sent.
             f->cbxRxRate->SetChecked(true);
             f->RxRateEdit->SetText("156250");
         },
         "RX Rate should between 0-156249"},
        {"RX rate empty", [](auto* f) { f->cbxRxRate->SetChecked(true); }, "Some checked field is empty"},
        {"mirror group empty", [](auto* f) { f->MirrorIDCheckBox->SetChecked(true); },
         "Mirror Group ID checked but it is empty"},
        {"no port", [](auto* f) { f->PortPicker->ClearPortChecks(); }, "You must choose at least 1 port!"},
        {"duplicate", [](auto* f) { f->AccessIDEdit->SetText("4"); },
         "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them."},
        {"permit unchecked", [](auto* f) { f->cbxPermit->SetChecked(false); }, "Permit option must be checked."},
    };
    auto* form = OpenWindow<TIPRuleForm>();
    // One window serves every case; each is reset by ClearRuleFields, unchecking the mirror box
    // and restoring "permit", so fields from one case cannot reach the next, and the Mark covers
    // all twelve together.
    log.Mark();
    for (const RuleRefusal& c : cases) {
        SCOPED_TRACE(c.name);
        form->ClearRuleFields();
        form->MirrorIDCheckBox->SetChecked(false);
        form->PermitComboBox->SetText("permit");
        form->PermitComboBoxChange(form->PermitComboBox);
        TypeRule(form, "1", "7");
        c.type(form);
        dialogs.clear();
        form->AddButtonClick(form->AddButton);
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

TEST_F(AclIpv4Stack, RuleDeleteSendsDestroyAloneThenAddSendsCreateAndGo) {
    auto* form = OpenWindow<TIPRuleForm>();
    ClickRow(form, RuleRow(form->ListView1, "1", "4"));
    // The chosen row's status reads "active", and after Delete the combo shows "destroy".
    EXPECT_EQ(form->RowComboBox->Text(), "active");
    log.Mark();
    form->DeleteButtonClick(form->DeleteButton);
    // Delete writes the status column alone.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kRule, {23}, "1.4")});
    EXPECT_EQ(RuleRow(form->ListView1, "1", "4"), nullptr);
    EXPECT_EQ(form->RowComboBox->Text(), "destroy");

    TypeRule(form, "1", "4");
    log.Mark();
    form->AddButtonClick(form->AddButton);
    // The re-added rule sends the same three columns as any rule typed through TypeRule with
    // nothing else checked.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kRule, {20, 21, 23}, "1.4")});
    EXPECT_EQ(AgentValue(kRule + "23", "1.4", SYN_INTEGER), "1") << "created through createAndGo";
    EXPECT_NE(RuleRow(form->ListView1, "1", "4"), nullptr);
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    CloseWindow(form);
}

// ---- failures raised while sending ----

TEST_F(AclIpv4Stack, ProfileAddAndDeleteReportAFailureRaisedWhileSending) {
    auto* form = OpenWindow<TIPMaskInformationForm>();
    const std::string failure = "Profile table is full";
    // The hook throws before the SET goes out, so the switch never sees it and the window reports
    // the exception instead.
    form->MaskRequest->BeforeSetHook = [&] { throw Exception(failure); };

    form->IPIDEdit->SetText("7");
    log.Mark();
    form->BT_AddClick(form->BT_Add);
    EXPECT_TRUE(log.Since("SET").empty());
    // The failed Add still rereads the table with GETNEXT requests.
    EXPECT_FALSE(log.Since("GETNEXT").empty()) << "the table is read again";
    EXPECT_EQ(StatusTexts(form), std::vector<std::string>{failure}) << "stands over the read's line";
    EXPECT_TRUE(form->BT_Add->Enabled());

    // Every access word came back: the next Add sends the defaults' columns.
    form->MaskRequest->BeforeSetHook = nullptr;
    form->IPIDEdit->SetText("7");
    log.Mark();
    form->BT_AddClick(form->BT_Add);
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kProfile, {2, 6, 19}, "7")});

    // The failing Delete must leave profile 7 in place, clear the selection and return the buttons
    // to the no-row state.
    form->MaskRequest->BeforeSetHook = [&] { throw Exception(failure); };
    ClickRow(form, RowOf(form->ListView1, "7"));
    form->BT_DeleteClick(form->BT_Delete);
    EXPECT_EQ(StatusTexts(form), std::vector<std::string>{failure});
    EXPECT_NE(RowOf(form->ListView1, "7"), nullptr);
    EXPECT_EQ(form->ListView1->Selected(), nullptr) << "its cleared ID would name profile 0";
    EXPECT_TRUE(form->BT_Add->Enabled());
    EXPECT_FALSE(form->BT_Delete->Enabled());

    // And after the failed Delete: the next one sends the status alone.
    form->MaskRequest->BeforeSetHook = nullptr;
    ClickRow(form, RowOf(form->ListView1, "7"));
    log.Mark();
    form->BT_DeleteClick(form->BT_Delete);
    // The failed Delete leaves nothing behind: the next Delete sends only the status column.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetLine(kProfile, {19}, "7")});
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    CloseWindow(form);
}

TEST_F(AclIpv4Stack, RuleAddReportsAFailureRaisedWhileSending) {
    auto* form = OpenWindow<TIPRuleForm>();
    // As with the profile window, the hook stops the SET, and the window shows the exception text.
    form->RuleRequest->BeforeSetHook = [] { throw Exception("Rule table is full"); };
    TypeRule(form, "3", "9");
    log.Mark();
    form->AddButtonClick(form->AddButton);
    EXPECT_TRUE(log.Since("SET").empty());
    EXPECT_EQ(StatusTexts(form), std::vector<std::string>{"Rule table is full"});
    EXPECT_TRUE(form->IPRuleEdit->Text().empty()) << "the fields are reset";
    EXPECT_TRUE(form->AddButton->Enabled());
    CloseWindow(form);
}

// ---- what the later access rule windows share ----

// Whether "Priority" and "Replace Priority" stay out, by the row selected,
// its Enable Priority cell, the Enable Priority box and its choice.
TEST(AclIpv4Shared, PriorityLeftOutFollowsTheRowAndTheEnableBox) {
    const struct {
        // Whether a list row is chosen.
        bool row;
        // That row's Enable Priority cell.
        const char* cell;
        // State of the Enable Priority box.
        bool checked;
        // Choice in the priority combo.
        const char* choice;
        // Expected result of PriorityLeftOut.
        bool leftOut;
    } cases[] = {
        {false, "", false, "enabled", true},      {false, "", true, "disabled", true},
        {false, "", true, "enabled", false},      {true, "enabled", true, "disabled", true},
        {true, "disabled", true, "enabled", false}, {true, "disabled", false, "enabled", true},
        {true, "enabled", false, "disabled", false}, {true, "", false, "disabled", false},
        {true, "", true, "disabled", false},
    };
    // With no row, the pair goes in only when the box is checked and "enabled" is chosen. With a
    // row, it is left out when an "enabled" cell meets a checked box choosing "disabled", or a
    // "disabled" cell meets an unchecked box; the other listed rows, including both with an empty
    // cell, keep it in.
    for (const auto& c : cases)
        EXPECT_EQ(PriorityLeftOut(c.row, c.cell, c.checked, c.choice), c.leftOut)
            << c.row << " '" << c.cell << "' " << c.checked << " " << c.choice;
}

TEST_F(AclIpv4Stack, PortChoiceCountsTheFirst64BoxesUnlessStacking) {
    auto* form = OpenWindow<TIPRuleForm>();
    Tick(form->PortPicker, 64);  // unit 2, port 1
    EXPECT_TRUE(CheckPortChosen(form->PortPicker));
    // StackingModeText is a global read by CheckPortChosen; it is saved and restored so that later
    // tests see the switch's own mode.
    const std::string stacking = StackingModeText;
    StackingModeText = "disabled";
    // With stacking "disabled", only boxes 0 to 63 count, so box 64 alone is not a choice and the
    // check raises its dialog, the one expected at the end.
    EXPECT_FALSE(CheckPortChosen(form->PortPicker));
    Tick(form->PortPicker, 63);
    // Box 63 is the last box that counts without stacking.
    EXPECT_TRUE(CheckPortChosen(form->PortPicker));
    StackingModeText = stacking;
    EXPECT_EQ(dialogs, std::vector<std::string>{"You must choose at least 1 port!"});
    CloseWindow(form);
}

TEST_F(AclIpv4Standalone, DeletingEveryProfileLeavesZeroAndRuleBitmapsFitOneUnit) {
    // Profiles 1 and 3 are the only profiles on the standalone switch, so deleting both leaves an
    // empty list and a count of 0.
    auto* form = OpenWindow<TIPMaskInformationForm>();
    for (const char* id : {"1", "3"}) {
        ClickRow(form, RowOf(form->ListView1, id));
        form->BT_DeleteClick(form->BT_Delete);
    }
    EXPECT_EQ(form->ListView1->Items()->Count(), 0);
    EXPECT_EQ(form->StaticText1->Caption(), "0");
    CloseWindow(form);

    auto* rules = OpenWindow<TIPRuleForm>();
    // A single unit gives 64 boxes.
    EXPECT_EQ(rules->PortPicker->PortCheckBoxes->Count(), 64);
    TypeRule(rules, "3", "2");
    Tick(rules->PortPicker, 63);
    rules->AddButtonClick(rules->AddButton);
    // Eight octets: box 0 sets the top bit of the first octet and box 63 the low bit of the last,
    // giving 80...01.
    EXPECT_EQ(AgentValue(kRule + "21", "3.2"), "8000000000000001");
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    CloseWindow(rules);
}

// ---- commands and pictures ----

TEST_F(AclIpv4Stack, MenuItemsOpenTheWindowsUnderTheirCaptions) {
    const struct {
        const char* handler;
        const char* windowClass;
        const char* caption;
    } cases[] = {
        {"IPMaskInformation1Click", "TIPMaskInformationForm", "ACL IP Mask: 127.0.0.1"},
        {"IPRule1Click", "TIPRuleForm", "ACL IP Rule: 127.0.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.handler);
        const MenuCommand& command = windowtest::CommandOf(AclQosCommands(), c.handler);
        // Each command names its window class, and the window's caption ends with the address
        // shown here.
        EXPECT_EQ(std::string(command.windowClass), c.windowClass);
        std::string caption;
        windowtest::OpenAndAct([&] { RunCommand(command, nullptr); }, c.handler,
                               [&](TForm* form) { caption = form->Caption(); });
        EXPECT_EQ(caption, c.caption);
    }
    // Both global form pointers must be null again once their windows are closed.
    EXPECT_EQ(IPMaskInformationForm, nullptr);
    EXPECT_EQ(IPRuleForm, nullptr);
}

// ---- the counter table at SNMPv3 ----

TEST_F(AclIpv4Stack, CounterTableKeepsV3) {
    // DefaultSecurity is global; it is saved here and restored at the end so that the v3 settings
    // below do not reach later tests.
    const QvSNMPSecurity saved = DefaultSecurity;
    DefaultSecurity.securityName = "md5user";
    DefaultSecurity.securityLevel = 2;
    DefaultSecurity.authProtocol = 2;
    DefaultSecurity.authPassword = "md5password";
    host.reset();
    // The context is rebuilt with version 3 after the security fields change, so the new session
    // starts from them.
    FillContext(1.0, 3);
    std::uint8_t whileOpen = 0xFF;
    std::string total;
    windowtest::OpenAndAct([&] { RunCommand(windowtest::CommandOf(AclQosCommands(), "ACLCourter1Click"), nullptr); },
                           "ACLCourter1Click", [&](TForm* form) {
                               // The version is read from the first binder's request while the
                               // window is open: at v3 it stays 3, whereas a v1 session is read
                               // with v2c in the generic tests.
                               whileOpen = windowtest::BindersOf(form)[0]->Request.Security.version;
                               TListView* list = windowtest::TablePanelOf(form)->ListViewPanel->ListView;
                               TListItem* row = RuleRow(list, "5", "99");
                               // Row "5.99" carries the counter above 2^32, checked here to arrive
                               // whole under v3 as well.
                               if (row) total = row->SubItems()->Strings(2);
                           });
    EXPECT_EQ(whileOpen, 3);
    EXPECT_EQ(total, "5000000001");
    EXPECT_EQ(DefaultSecurity.version, 3);
    DefaultSecurity = saved;
}

}  // namespace
