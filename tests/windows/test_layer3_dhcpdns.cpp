// The DHCP server pool, DHCP/BOOTP relay, DNS relay and DHCP server
// screening permit windows against the simulated switch: what each sends to
// the agent, what it refuses, and what it shows.
#include <cstdio>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "mib/Oid_dhcpserver.h"
#include "mib/Oid_layer3.h"
#include "mib/Oid_model.h"
#include "shell/AppContext.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPSession.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/layer3/BOOTCtrlTableForm.h"
#include "windows/layer3/DHCPPoolEdtForm.h"
#include "windows/layer3/DHCPPoolForm.h"
#include "windows/layer3/DNSCtrlAddForm.h"
#include "windows/layer3/DNSCtrlForm.h"
#include "windows/layer3/FilterDHCPPermitForm.h"
#include "windows/layer3/NewBootpCtrlForm.h"

namespace {

using namespace vlantest;
using windowtest::OnNextModalForm;
using windowtest::Screenshot;
using windowtest::StatusTexts;
using windowtest::WaitForReads;

// Drives the DHCP pool, DHCP/BOOTP relay, DNS relay and DHCP permit windows against a simulated
// switch, and checks what each sends as SETs, what the agent ends up holding, and what the window
// shows. Each fixture starts one switch per suite, so state is shared across its tests, and tests
// that add rows delete them again. The table prefixes below are joined with a column number and an
// index built by Name, plus IPv4 or MAC arcs, to form the exact object identifiers that the
// request log and AgentValue compare. Slow and silent switch fixtures reach the busy and timeout
// paths.
const std::string kPool = "1.3.6.1.4.1.32473.12.38.3.2.1.1.";
const std::string kRelay = "1.3.6.1.4.1.32473.11.70.8.3.3.1.4.1.";
const std::string kDns = "1.3.6.1.4.1.32473.11.70.8.3.3.2.6.1.";
const std::string kPermit = "1.3.6.1.4.1.32473.12.37.1.1.1.";

// A text index: its length, then its characters.
std::string Name(const std::string& text) {
    // The length comes first, so that "pool3" becomes "5.112.111.111.108.51": 5 characters, then
    // each byte as a decimal arc. Bytes are taken as unsigned so that values above 127 stay
    // positive.
    std::string arcs = std::to_string(text.size());
    for (unsigned char c : text) arcs += "." + std::to_string(c);
    return arcs;
}

std::string StatusOf(TForm* form) {
    // Each status text gets its own trailing newline, so the whole status can be searched with
    // find and printed when an expectation fails.
    std::string all;
    for (const std::string& text : StatusTexts(form)) all += text + "\n";
    return all;
}

int RowsOf(TListView* list, const std::string& caption) {
    // Counts every row whose caption matches, not just the first. The relay window lists one row
    // per server, so an interface name can appear up to four times.
    int count = 0;
    for (int i = 0; i < list->Items()->Count(); ++i)
        if (list->Items()->Item(i)->Caption() == caption) ++count;
    return count;
}

class DhcpDnsWindows : public vlantest::LoggedWindowTest {};

class DhcpDnsStack : public DhcpDnsWindows {
protected:
    static void SetUpTestSuite() { StartWithLog("stack2"); }
};

class DhcpDnsStandalone : public DhcpDnsWindows {
protected:
    static void SetUpTestSuite() { StartWithLog("standalone"); }
};

// Every reply held back, so that a button can be pressed during a walk.
class DhcpDnsSlowSwitch : public DhcpDnsWindows {
protected:
    // The delay keeps walks and reads pending long enough to press buttons while the form is busy.
    static void SetUpTestSuite() { StartWithLog("stack2", {"--delay", "150"}); }
};

// A switch that answers nothing, 100 ms a try.
class DhcpDnsSilentSwitch : public DhcpDnsWindows {
protected:
    static void SetUpTestSuite() { StartSwitch("stack2", {"--silent"}); }
    void SetUp() override {
        // A short timeout makes the silent switch's requests fail quickly. TearDown puts back 100
        // so that suites run after this one keep the usual timeout.
        DefaultTimeout = 10;
        DhcpDnsWindows::SetUp();
    }
    void TearDown() override {
        DefaultTimeout = 100;
        DhcpDnsWindows::TearDown();
    }
};

TEST(DhcpDnsTables, TheWindowsColumnsMatchTheirTables) {
    // The window's column constants must match the descriptor tables. If they drift apart, the
    // list views would read or show the wrong columns.
    EXPECT_EQ(CountDescriptorRecords(DhcpPoolTable), DHCPPoolColumnCount);
    EXPECT_EQ(CountDescriptorRecords(DhcpRelayServerTable), BootpRelayColumnCount);
    EXPECT_EQ(CountDescriptorRecords(DnsRelayStaticTable), DnsRelayColumnCount);
    EXPECT_EQ(CountDescriptorRecords(DhcpServerFilterPermitTable), DhcpPermitColumnCount);
}

// ---- DHCP server pools ----

TEST_F(DhcpDnsStack, PoolAddSendsTheStatusAloneForTheNameThenDeleteDestroysThePool) {
    auto* form = OpenWindow<TDHCPPoolForm>();
    // The pool count starts at 2, the pools the switch holds. Add, and then Delete, move it to 3
    // and back.
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_TRUE(form->btnAdd->Enabled());
    EXPECT_FALSE(form->btnEdit->Enabled());
    EXPECT_FALSE(form->btnDel->Enabled());
    Screenshot(form, "layer3-dhcppool.png");

    log.Mark();
    OnNextModalForm([&](TForm* shown) {
        auto* dialog = dynamic_cast<TDHCPPoolEdtForm*>(shown);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->Caption(), "DHCP Pool Table: " + AgentAddressText + " (Add)");
        EXPECT_EQ(dialog->btnSet->Caption(), "Add");
        EXPECT_TRUE(dialog->edtName->Enabled());
        // In Add mode only the Name and Status rows show. The height check on the next lines pins
        // the shrunken size to the Close button.
        EXPECT_FALSE(dialog->edtAddress->Visible()) << "the dialog shrinks to the Name row";
        EXPECT_FALSE(dialog->cbxServer->Visible());
        EXPECT_TRUE(dialog->CloseBTN->Visible());
        EXPECT_EQ(dialog->Height(), dialog->CloseBTN->Top() + 70);
        EXPECT_EQ(dialog->cbxStatus->Text(), "createAndGo");
        dialog->edtName->SetText("pool3");
        dialog->btnSet->Click();
    });
    form->btnAdd->Click();
    ASSERT_TRUE(WaitForReads(form));
    // One SET carrying only the status column, column 12, indexed by the name. The agent fills the
    // other columns with its defaults, which the next lines read back.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kPool + "12." + Name("pool3")});
    TListItem* row = RowOf(form->ListView1, "pool3");
    ASSERT_NE(row, nullptr) << "the new pool is read back";
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_EQ(AgentValue(kPool + "5", Name("pool3"), SYN_INTEGER), "4") << "the defaults fill the rest";
    EXPECT_EQ(AgentValue(kPool + "12", Name("pool3"), SYN_INTEGER), "1");

    row->SetSelected(true);
    EXPECT_TRUE(form->btnDel->Enabled());
    // Add is disabled while a row is selected, and Delete is enabled only then.
    EXPECT_FALSE(form->btnAdd->Enabled());
    log.Mark();
    form->btnDel->Click();
    // Delete disables itself at once, before the read that follows completes.
    EXPECT_FALSE(form->btnDel->Enabled());
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kPool + "12." + Name("pool3")});
    EXPECT_EQ(RowOf(form->ListView1, "pool3"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_TRUE(dialogs.empty()) << "no question is asked";
    CloseWindow(form);
}

TEST_F(DhcpDnsStack, PoolEditWritesExactlyTheCheckedFields) {
    auto* form = OpenWindow<TDHCPPoolForm>();
    TListItem* row = RowOf(form->ListView1, "pool2");
    ASSERT_NE(row, nullptr);
    row->SetSelected(true);
    EXPECT_TRUE(form->btnEdit->Enabled());
    log.Mark();
    OnNextModalForm([&](TForm* shown) {
        auto* dialog = static_cast<TDHCPPoolEdtForm*>(shown);
        EXPECT_EQ(dialog->Caption(), "DHCP Pool Table: " + AgentAddressText + " (Edit)");
        EXPECT_EQ(dialog->btnSet->Caption(), "Edit");
        EXPECT_FALSE(dialog->edtName->Enabled());
        EXPECT_EQ(dialog->edtName->Text(), "pool2");
        EXPECT_TRUE(dialog->edtAddress->Visible());
        EXPECT_EQ(dialog->edtDomain->Text(), "office.example") << "the selected row's values";
        EXPECT_FALSE(dialog->cbxDomain->Checked()) << "the boxes start unchecked";
        // Edit mode shows every field, and the height follows the Status combo instead of the
        // Close button.
        EXPECT_EQ(dialog->Height(), dialog->cbxStatus->Top() + 40);
        dialog->cbxDomain->SetChecked(true);
        dialog->edtDomain->SetText("new.example");
        dialog->cbxDay->SetChecked(true);
        dialog->edtDay->SetText("7");
        // Only fields whose box is checked are written. This new address must not reach the agent,
        // as the check on column 2 below confirms.
        dialog->edtAddress->SetText("192.168.9.0");  // unchecked: not written
        Screenshot(dialog, "layer3-dhcppooledt.png");
        dialog->btnSet->Click();
    });
    form->btnEdit->Click();
    // Closing the dialog clears the selection, which turns Edit and Delete off again.
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_FALSE(form->btnEdit->Enabled());
    EXPECT_FALSE(form->btnDel->Enabled());
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"),
              std::vector<std::string>{kPool + "4." + Name("pool2") + " " + kPool + "7." + Name("pool2")});
    EXPECT_EQ(AgentValue(kPool + "4", Name("pool2"), SYN_DISPLAYSTR), "new.example");
    EXPECT_EQ(AgentValue(kPool + "7", Name("pool2"), SYN_INTEGER), "7");
    EXPECT_EQ(AgentValue(kPool + "2", Name("pool2"), SYN_IPADDRESS), "192.168.2.0");
    EXPECT_TRUE(form->DataComplete);
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// The pool dialog's writes of nothing, of a nameless pool and of values the
// switch cannot take: each refused with its message, the dialog open, no SET.
TEST_F(DhcpDnsStack, PoolDialogRefusesANamelessPoolAWriteOfNothingAndValuesNotGiven) {
    struct Case {
        const char* state;
        std::function<void(TDHCPPoolEdtForm*)> prepare;
        const char* message;
    };
    // Each case is tried in turn in the one dialog that is open, and each prepare step builds on
    // the state the case before it left.
    const Case adds[] = {
        {"Add with no name", [](TDHCPPoolEdtForm* d) { d->edtName->SetText(""); }, "Please input Pool Name."},
    };
    const Case edits[] = {
        {"Edit, no box checked", nullptr, "Please check at least one item."},
        {"Edit, address checked and emptied",
         [](TDHCPPoolEdtForm* d) {
             d->cbxAddress->SetChecked(true);
             d->edtAddress->SetText("");
         },
         "Some Checked fields are empty."},
        {"Edit, lease hour 24",
         [](TDHCPPoolEdtForm* d) {
             // The address box from the case before is unchecked first. Otherwise its empty field
             // would be reported before the hour check runs.
             d->cbxAddress->SetChecked(false);
             d->cbxHour->SetChecked(true);
             d->edtHour->SetText("24");
         },
         " Please enter a number between 0 and 23!"},
        {"Edit, lease minute 60",
         [](TDHCPPoolEdtForm* d) {
             // The hour is given a valid value and unchecked, so that only the minute of 60 can be
             // refused here.
             d->edtHour->SetText("1");
             d->cbxHour->SetChecked(false);
             d->cbxMinute->SetChecked(true);
             d->edtMinute->SetText("60");
         },
         " Please enter a number between 0 and 59!"},
    };
    // Returns a modal hook for the given cases. Clearing dialogs before each click makes every
    // case see only its own message. Close at the end lets the button click that opened the dialog
    // return.
    auto runAll = [this](const Case* cases, std::size_t count) {
        return [this, cases, count](TForm* shown) {
            auto* d = static_cast<TDHCPPoolEdtForm*>(shown);
            for (std::size_t i = 0; i < count; ++i) {
                if (cases[i].prepare) cases[i].prepare(d);
                dialogs.clear();
                d->btnSet->Click();
                EXPECT_EQ(dialogs, std::vector<std::string>{cases[i].message}) << cases[i].state;
                EXPECT_EQ(d->ModalResult(), mrNone) << cases[i].state << ": the dialog stays open";
            }
            d->Close();
        };
    };
    auto* form = OpenWindow<TDHCPPoolForm>();
    log.Mark();
    OnNextModalForm(runAll(adds, std::size(adds)));
    form->btnAdd->Click();
    // Edit needs a selected row, so pool2 is selected after the Add dialog has been refused and
    // closed.
    RowOf(form->ListView1, "pool2")->SetSelected(true);
    OnNextModalForm(runAll(edits, std::size(edits)));
    form->btnEdit->Click();
    ASSERT_TRUE(WaitForReads(form));
    // No case may send anything, and the pool count stays at 2.
    EXPECT_TRUE(log.Since("SET").empty());
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    CloseWindow(form);
}

TEST_F(DhcpDnsSlowSwitch, PoolDeleteDuringTheReadAfterAnEditIsRefusedAndSendsNothing) {
    auto* form = OpenWindow<TDHCPPoolForm>();
    RowOf(form->ListView1, "pool2")->SetSelected(true);
    log.Mark();
    // An Edit that writes the domain the pool has: its read waits its turn.
    OnNextModalForm([](TForm* shown) {
        auto* dialog = static_cast<TDHCPPoolEdtForm*>(shown);
        dialog->cbxDomain->SetChecked(true);
        dialog->btnSet->Click();
    });
    // The Edit's SET and the read after it wait on the delayed switch, so the form is still busy
    // when Delete is pressed.
    form->btnEdit->Click();
    ASSERT_FALSE(form->DataComplete) << "the read after the Edit is under way";
    TListItem* row = RowOf(form->ListView1, "pool2");
    ASSERT_NE(row, nullptr) << "still listed while the set and the read wait";
    row->SetSelected(true);
    form->btnDel->Click();
    // Delete is refused while the read is incomplete, and the Edit's SET stays the only one sent.
    EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not complete"});
    EXPECT_TRUE(form->btnDel->Enabled()) << "a refused Delete stays on";
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET").size(), 1u) << "the Edit's alone";
    EXPECT_NE(RowOf(form->ListView1, "pool2"), nullptr);
    CloseWindow(form);
}

TEST_F(DhcpDnsSlowSwitch, PoolAndRelayWindowsRefuseToCloseDuringTheFirstWalkAndCloseAfterStop) {
    // OpenWindow(false) returns while the first walk runs. Close is refused with a message until
    // Stop ends the walk, and then it succeeds. The form is deleted here because CloseWindow is
    // not used.
    auto check = [this](TFeatureForm* form, TButton* stop, const char* name) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(form->DataComplete);
        form->Close();
        EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not complete"});
        EXPECT_TRUE(form->Visible()) << "closing is refused";
        stop->Click();
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_TRUE(form->DataComplete);
        dialogs.clear();
        form->Close();
        EXPECT_TRUE(dialogs.empty());
        EXPECT_FALSE(form->Visible());
        delete form;
    };
    auto* pool = OpenWindow<TDHCPPoolForm>(false);
    check(pool, pool->btnStop, "pool");
    auto* relay = OpenWindow<TBOOTCtrlTableForm>(false);
    check(relay, relay->btnStop, "relay");
}

TEST_F(DhcpDnsSlowSwitch, PoolAndRelayAddDuringTheFirstWalkIsRefused) {
    auto* pool = OpenWindow<TDHCPPoolForm>(false);
    auto* relay = OpenWindow<TBOOTCtrlTableForm>(false);
    // A dialog shown now would be closed and recorded as "shown".
    bool shown = false;
    // If any dialog did appear, this hook cancels it and records it, so a wrongly opened dialog is
    // caught without blocking the test.
    OnNextModalForm(
        [&](TForm* form) {
            shown = true;
            form->SetModalResult(mrCancel);
        },
        false);
    pool->btnAdd->Click();
    relay->AddBtn->Click();
    EXPECT_EQ(dialogs, (std::vector<std::string>{"Get data not complete", "Get data not complete"}));
    EXPECT_FALSE(shown);
    pool->btnStop->Click();
    relay->btnStop->Click();
    ASSERT_TRUE(WaitForReads(pool));
    ASSERT_TRUE(WaitForReads(relay));
    CloseWindow(pool);
    CloseWindow(relay);
    // The hook never ran because both Adds were refused, so it is removed here so that it cannot
    // catch a later test's dialog.
    SetModalFormHook(nullptr);
}

TEST_F(DhcpDnsStack, AGetThatSendsNothingLeavesTheWindowsReadyAndClosable) {
    auto check = [this](TFeatureForm* form, const char* name) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(form->DataComplete);
        // A window whose get never ran must still count as complete and show "Resource
        // unavailable!" rather than wait for a reply.
        EXPECT_NE(StatusOf(form).find("Resource unavailable!"), std::string::npos) << StatusOf(form);
        form->Close();
        EXPECT_TRUE(dialogs.empty()) << "the window is not left waiting for a read that never ran";
        EXPECT_FALSE(form->Visible());
        delete form;
    };
    auto* session = GlobalSession;
    // With no session, the first get of each window cannot send. The session is restored right
    // after opening, so the other tests keep it.
    GlobalSession = nullptr;
    auto* pool = OpenWindow<TDHCPPoolForm>(false);
    auto* relay = OpenWindow<TBOOTCtrlTableForm>(false);
    GlobalSession = session;
    check(pool, "pool");
    check(relay, "relay");
}

// ---- DHCP/BOOTP relay ----

TEST_F(DhcpDnsStack, RelayRefusesAFifthServerForAnInterfaceComparingNamesCaseSensitively) {
    auto* form = OpenWindow<TBOOTCtrlTableForm>();
    // "System" already has four servers, so adding a fifth must be refused, while "system" in
    // lower case counts as another interface.
    EXPECT_EQ(RowsOf(form->ListView1, "System"), 4);
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    Screenshot(form, "layer3-bootctrltable.png");

    const std::string warning = "One interface can support four bootp servers at most.";
    log.Mark();
    OnNextModalForm([&](TForm* shown) {
        auto* dialog = static_cast<TNewBootpCtrlForm*>(shown);
        EXPECT_EQ(dialog->Caption(), "DHCP/BOOTP Relay Control: " + AgentAddressText + " (Add)");
        EXPECT_TRUE(dialog->Edit1->Enabled()) << "enabled again after the walk greyed it";
        dialog->Edit1->SetText("System");
        dialog->Edit2->SetText("10.1.1.5");
        Screenshot(dialog, "layer3-newbootpctrl.png");
        // DeleteBtn is the dialog's add button. With four servers already there, it shows the
        // warning and leaves the dialog open.
        dialog->DeleteBtn->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{warning});
        EXPECT_TRUE(dialog->Visible()) << "the dialog stays open";
        dialog->BitBtn1->Click();
    });
    form->AddBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(log.Since("SET").empty());

    dialogs.clear();
    OnNextModalForm([&](TForm* shown) {
        auto* dialog = static_cast<TNewBootpCtrlForm*>(shown);
        EXPECT_TRUE(dialog->Edit1->Text().empty());
        dialog->Edit1->SetText("system");
        dialog->Edit2->SetText("10.1.1.5");
        dialog->DeleteBtn->Click();
    });
    form->AddBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(dialogs.empty());
    // The relay index is the interface name in Name form, followed by the four address octets as
    // arcs.
    const std::string added = kRelay + "3." + Name("system") + ".10.1.1.5";
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{added});
    ASSERT_EQ(RowsOf(form->ListView1, "system"), 1);

    // Delete writes "invalid" and the row is gone.
    RowOf(form->ListView1, "system")->SetSelected(true);
    EXPECT_TRUE(form->DeleteBtn->Enabled());
    log.Mark();
    form->DeleteBtn->Click();
    // Delete sets the state combo to "invalid" and writes that state to the same row object, which
    // removes the row.
    EXPECT_EQ(form->ComboBox1->Text(), "invalid");
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{added});
    EXPECT_EQ(RowsOf(form->ListView1, "system"), 0);
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    CloseWindow(form);
}

TEST_F(DhcpDnsStack, RelayAddsAFourthServerToAnInterfaceWithThree) {
    auto* form = OpenWindow<TBOOTCtrlTableForm>();
    EXPECT_EQ(RowsOf(form->ListView1, "vlan10"), 3);
    OnNextModalForm([&](TForm* shown) {
        auto* dialog = static_cast<TNewBootpCtrlForm*>(shown);
        dialog->Edit1->SetText("vlan10");
        dialog->Edit2->SetText("10.2.2.4");
        dialog->DeleteBtn->Click();
    });
    form->AddBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(RowsOf(form->ListView1, "vlan10"), 4);
    // The fourth server is accepted and the agent holds the added row.
    EXPECT_EQ(AgentValue(kRelay + "3", Name("vlan10") + ".10.2.2.4", SYN_INTEGER), "3");
    EXPECT_TRUE(dialogs.empty());

    // Back to three for the other tests.
    for (int i = 0; i < form->ListView1->Items()->Count(); ++i) {
        TListItem* row = form->ListView1->Items()->Item(i);
        if (row->Caption() == "vlan10" && row->SubItems()->Strings(0) == "10.2.2.4") row->SetSelected(true);
    }
    ASSERT_NE(form->ListView1->Selected(), nullptr);
    form->DeleteBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(RowsOf(form->ListView1, "vlan10"), 3);
    CloseWindow(form);
}

// A server address that is not a dotted IPv4 address would name a
// malformed row: both dialogs refuse it and send nothing.
const char* const kBadAddresses[] = {"10.1.1", "10.1.1.x", "10.1.1.1.1", ""};

TEST_F(DhcpDnsStack, RelayAndDnsDialogsRefuseAnEmptyNameAndAnAddressThatIsNotDottedIPv4) {
    struct Case {
        bool named;
        std::string address;
        const char* relayMessage;
        const char* dnsMessage;
    };
    // The first case has no name but a valid address, so it tests the name check. Each other case
    // has a name and one of the bad addresses.
    std::vector<Case> cases = {{false, "10.9.9.9", "Please input Interface Name.", "Please input Domain Name."}};
    for (const char* address : kBadAddresses)
        cases.push_back({true, address, "Please input a valid IP", "Please input a valid IP"});
    auto* relay = OpenWindow<TBOOTCtrlTableForm>();
    auto* dns = OpenWindow<TDNSCtrlForm>();
    log.Mark();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        dialogs.clear();
        OnNextModalForm([&](TForm* shown) {
            auto* dialog = static_cast<TNewBootpCtrlForm*>(shown);
            dialog->Edit1->SetText(c.named ? "vlan20" : "");
            dialog->Edit2->SetText(c.address);
            dialog->DeleteBtn->Click();
            EXPECT_TRUE(dialog->Visible());
            // Focus goes to the field that was refused, the address when a name was given and
            // otherwise the name.
            EXPECT_TRUE((c.named ? dialog->Edit2 : dialog->Edit1)->Focused());
            dialog->BitBtn1->Click();
        });
        relay->AddBtn->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.relayMessage});

        dialogs.clear();
        OnNextModalForm([&](TForm* shown) {
            auto* dialog = static_cast<TDNSCtrlAddForm*>(shown);
            dialog->edtName->SetText(c.named ? "host9.lab" : "");
            dialog->edtIP->SetText(c.address);
            dialog->btnAdd->Click();
            EXPECT_TRUE(dialog->Visible());
            EXPECT_TRUE((c.named ? dialog->edtIP : dialog->edtName)->Focused());
            dialog->btnClose->Click();
        });
        dns->btnAdd->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.dnsMessage});
    }
    WaitForReads(relay);
    WaitForReads(dns);
    // Across all cases, neither window sends a SET.
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(relay);
    CloseWindow(dns);
}

TEST_F(DhcpDnsStack, ARelayDialogFailureShowsInTheTableWindowsStatusLine) {
    auto* form = OpenWindow<TBOOTCtrlTableForm>();
    log.Mark();
    OnNextModalForm([&](TForm* shown) {
        auto* dialog = static_cast<TNewBootpCtrlForm*>(shown);
        // An index past what an object identifier can hold cannot be encoded.
        dialog->Edit1->SetText(std::string(200, 'a'));
        dialog->Edit2->SetText("10.9.9.9");
        dialog->DeleteBtn->Click();
        EXPECT_TRUE(dialog->Visible()) << "the dialog stays open";
        dialog->BitBtn1->Click();
    });
    form->AddBtn->Click();
    // Nothing was sent, so the window stays complete while its status panel reports the encoding
    // failure.
    EXPECT_TRUE(form->DataComplete);
    EXPECT_FALSE(form->StatusBar1->Panels()->Items(0)->Text().empty());
    EXPECT_NE(form->StatusBar1->Panels()->Items(0)->Text().find("Invalid Object Identifier!"), std::string::npos)
        << form->StatusBar1->Panels()->Items(0)->Text();
    WaitForReads(form);
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// ---- DNS relay ----

// Adds host9.lab through the dialog, while a walk runs when duringWalk.
void DnsAdd(TDNSCtrlForm* form, RequestLog& log, const std::string& name, const std::string& address, bool duringWalk) {
    // Pressing Get first starts a walk, so the Add is made while DnsRequest is busy.
    if (duringWalk) {
        form->btnGet->Click();
        ASSERT_TRUE(form->DnsRequest->Busy);
    }
    log.Mark();
    OnNextModalForm(
        [&](TForm* shown) {
            auto* dialog = static_cast<TDNSCtrlAddForm*>(shown);
            EXPECT_EQ(dialog->Caption(), "DNS Relay Control Table : " + AgentAddressText + " (Add)");
            // The state is fixed at "valid" for an add and cannot be changed.
            EXPECT_EQ(dialog->cbxState->Text(), "valid");
            EXPECT_FALSE(dialog->cbxState->Enabled());
            EXPECT_TRUE(dialog->edtName->Text().empty());
            dialog->edtName->SetText(name);
            dialog->edtIP->SetText(address);
            if (!duringWalk) Screenshot(dialog, "layer3-dnsctrladd.png");
            dialog->btnAdd->Click();
        },
        false);
    form->btnAdd->Click();
}

TEST_F(DhcpDnsStack, DnsAddWritesValidAndDeleteWritesInvalid) {
    auto* form = OpenWindow<TDNSCtrlForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_FALSE(form->btnDelete->Enabled());
    Screenshot(form, "layer3-dnsctrl.png");

    // A DNS row is indexed by the host name in Name form, followed by the address octets. Add and
    // Delete both write column 3 of that row.
    const std::string row = kDns + "3." + Name("host9.lab") + ".192.0.2.9";
    DnsAdd(form, log, "host9.lab", "192.0.2.9", false);
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{row});
    EXPECT_EQ(AgentValue(kDns + "3", Name("host9.lab") + ".192.0.2.9", SYN_INTEGER), "3");
    TListItem* added = RowOf(form->ListView1, "host9.lab");
    ASSERT_NE(added, nullptr) << "read again after the add";

    form->btnDelete->Click();  // no row selected: nothing
    added->SetSelected(true);
    EXPECT_TRUE(form->btnDelete->Enabled());
    log.Mark();
    form->btnDelete->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{row});
    EXPECT_EQ(RowOf(form->ListView1, "host9.lab"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    // The DNS window deletes at once without asking.
    EXPECT_TRUE(dialogs.empty()) << "no question is asked";
    CloseWindow(form);
}

TEST_F(DhcpDnsSlowSwitch, DnsAddAndDeletePressedWhileTheBinderIsBusyTakeEffect) {
    auto* form = OpenWindow<TDNSCtrlForm>();
    const std::string first = kDns + "3." + Name("host8.lab") + ".192.0.2.8";
    const std::string second = kDns + "3." + Name("host1.lab") + ".192.0.2.1";

    // Add pressed during a walk: the walk is stopped at once and the write sent.
    DnsAdd(form, log, "host8.lab", "192.0.2.8", true);
    ASSERT_TRUE(form->DnsRequest->Busy);
    // Delete pressed during the read that follows the write, on a row it
    // has shown already.
    TListItem* row = nullptr;
    // The delayed read fills the list one row at a time. The test waits until host1.lab is shown,
    // then deletes it while the read is still busy.
    ASSERT_TRUE(kvxtest::PumpUntil([&] { return (row = RowOf(form->ListView1, "host1.lab")) != nullptr; }));
    ASSERT_TRUE(form->DnsRequest->Busy);
    row->SetSelected(true);
    form->btnDelete->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Both writes go out, in the order they were pressed.
    EXPECT_EQ(log.Since("SET"), (std::vector<std::string>{first, second}));
    EXPECT_EQ(AgentValue(kDns + "3", Name("host8.lab") + ".192.0.2.8", SYN_INTEGER), "3");
    EXPECT_NE(RowOf(form->ListView1, "host8.lab"), nullptr);
    EXPECT_EQ(RowOf(form->ListView1, "host1.lab"), nullptr);
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

TEST_F(DhcpDnsSlowSwitch, DnsCloseDuringAWalkStopsItAndCloses) {
    auto* form = OpenWindow<TDNSCtrlForm>(false);
    EXPECT_TRUE(form->DnsRequest->Busy);
    // Unlike the pool and relay windows, the DNS window closes during a walk without asking and
    // stops the walk.
    form->Close();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(form->Visible());
    delete form;
}

// ---- DHCP server screening permits ----

const std::string kNewPermit = "10.1.1.1.0.17.34.51.68.170";

TEST_F(DhcpDnsStack, PermitAddWritesPortThreeAsTheFirstOctetThenEditAndDelete) {
    auto* form = OpenWindow<TFilterDHCPPermitForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    // A stack of this kind shows 768 port boxes, 64 for each unit, so ticking index 64 below marks
    // port 1 of unit 2.
    EXPECT_EQ(form->Ports->PortCheckBoxes->Count(), 768);
    EXPECT_TRUE(form->btnAdd->Enabled());
    EXPECT_FALSE(form->btnEdit->Enabled());
    EXPECT_FALSE(form->btnDelete->Enabled());

    log.Mark();
    form->edtIpAddr->SetText("10.1.1.1");
    form->edtMacAddr->SetText("0011223344AA");
    Tick(form->Ports, 2);
    form->btnAdd->Click();
    // One SET writes the port list in column 3 and createAndGo in column 4.
    EXPECT_EQ(log.Since("SET"),
              std::vector<std::string>{kPermit + "3." + kNewPermit + " " + kPermit + "4." + kNewPermit});
    // Box index 2 is the third port, bit 0x20 of the first octet, and the list is 96 octets long
    // for 768 ports.
    EXPECT_EQ(AgentValue(kPermit + "3", kNewPermit), Octets("20", 96));
    EXPECT_EQ(AgentValue(kPermit + "4", kNewPermit, SYN_INTEGER), "1") << "createAndGo leaves it active";
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_FALSE(form->btnAdd->Enabled()) << "after a refresh until the list is clicked";
    EXPECT_TRUE(form->edtIpAddr->Text().empty());
    EXPECT_FALSE(Ticked(form->Ports, 2));
    EXPECT_TRUE(dialogs.empty());

    // Edit changes the ports of the selected entry.
    RowOf(form->ListView1, "10.1.1.1")->SetSelected(true);
    // The click handler is called directly. It loads the selected entry into the inputs, locks the
    // IP field and turns Edit on.
    form->ListView1Click(form->ListView1);
    Screenshot(form, "layer3-filterdhcppermit.png");
    EXPECT_TRUE(form->btnEdit->Enabled());
    EXPECT_FALSE(form->btnAdd->Enabled());
    EXPECT_FALSE(form->edtIpAddr->Enabled());
    EXPECT_TRUE(Ticked(form->Ports, 2));
    Tick(form->Ports, 64);  // port 1 of unit 2
    log.Mark();
    form->btnEdit->Click();
    EXPECT_EQ(log.Since("SET").size(), 1u);
    std::string ports = Octets("20", 96);
    // Octet 8, at hex characters 16 and 17, holds ports 65 to 72. Index 64 is its top bit, 0x80.
    ports.replace(16, 2, "80");
    EXPECT_EQ(AgentValue(kPermit + "3", kNewPermit), ports);

    RowOf(form->ListView1, "10.1.1.1")->SetSelected(true);
    form->ListView1Click(form->ListView1);
    log.Mark();
    form->btnDelete->Click();
    // Delete writes only the status column.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kPermit + "4." + kNewPermit});
    EXPECT_EQ(RowOf(form->ListView1, "10.1.1.1"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

TEST_F(DhcpDnsStandalone, PermitAddWritesAnEightOctetPortList) {
    auto* form = OpenWindow<TFilterDHCPPermitForm>();
    // A standalone switch has 64 boxes, so the list is 8 octets and port index 2 again gives 0x20
    // in the first one.
    EXPECT_EQ(form->Ports->PortCheckBoxes->Count(), 64);
    form->edtIpAddr->SetText("10.1.1.1");
    form->edtMacAddr->SetText("0011223344AA");
    Tick(form->Ports, 2);
    form->btnAdd->Click();
    EXPECT_EQ(AgentValue(kPermit + "3", kNewPermit), "2000000000000000");
    RowOf(form->ListView1, "10.1.1.1")->SetSelected(true);
    form->ListView1Click(form->ListView1);
    form->btnDelete->Click();
    EXPECT_EQ(RowOf(form->ListView1, "10.1.1.1"), nullptr);
    CloseWindow(form);
}

TEST_F(DhcpDnsStack, PermitRefusesBadKeysAndNoPortWithItsMessages) {
    auto* form = OpenWindow<TFilterDHCPPermitForm>();
    const struct {
        const char* ip;
        const char* mac;
        bool port;
        bool edit;
        const char* message;
        TEdit* focus;
    } cases[] = {
        {"10.1.1", "0011223344AA", true, false, "Please input a valid IP", form->edtIpAddr},
        {"10.1.1.1", "00-11-22-33-44-AA", true, false, "Invalid MAC address", form->edtMacAddr},
        {"10.1.1.1", "0011223344A", true, false, "Invalid MAC address", form->edtMacAddr},
        {"10.1.1.1", "0011223344AA", false, false, "Please select at least one port to add.", nullptr},
        {"10.1.1.1", "0011223344AA", false, true, "Please select at least one port to edit.", nullptr},
    };
    log.Mark();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        dialogs.clear();
        // The ticks are cleared each round, so only the case's own port flag decides whether a
        // port is selected.
        form->ClearPickers();
        form->edtIpAddr->SetText(c.ip);
        form->edtMacAddr->SetText(c.mac);
        if (c.port) Tick(form->Ports, 0);
        // The handlers are called directly, which reaches the Edit checks even while the Edit
        // button is disabled.
        if (c.edit)
            form->btnEditClick(form->btnEdit);
        else
            form->btnAddClick(form->btnAdd);
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message}) << "shown once";
        if (c.focus) {
            EXPECT_TRUE(c.focus->Focused());
        }
        EXPECT_EQ(form->edtIpAddr->Text(), c.ip) << "the inputs keep their contents";
    }
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

TEST_F(DhcpDnsSilentSwitch, RelayFailedReadReplacesAnEarlierOk) {
    auto* form = OpenWindow<TBOOTCtrlTableForm>();
    // An earlier success is planted in the status, so the test can show that the timeout message
    // from the silent switch takes its place.
    form->StatusBar1->Panels()->Items(0)->SetText("Get: Ok! Receive at 00:00:00.");
    form->RefreshBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_NE(StatusOf(form).find("(SNMPClass) SNMP request timed out!"), std::string::npos) << StatusOf(form);
    // A read that timed out still leaves the window complete and able to close.
    EXPECT_TRUE(form->DataComplete);
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

}  // namespace
