// The IP interface, static route and IPv6 neighbour windows against the
// simulated switch: what each window and dialog sends to the agent, what
// they refuse, and that a failed request never leaves a window waiting.
#include <cctype>
#include <cstdio>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "mib/Oid_layer3.h"
#include "shell/AppContext.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPSession.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/layer3/ARPIPV6ControlForm.h"
#include "windows/layer3/ARPIPv6ControlEditForm.h"
#include "windows/layer3/IPCtrlEdtForm.h"
#include "windows/layer3/IpCtrlForm.h"
#include "windows/layer3/IpStaticRouteEditForm.h"
#include "windows/layer3/IpStaticRouteForm.h"
#include "windows/layer3/Ipv6StaticRouteEditForm.h"
#include "windows/layer3/Ipv6StaticRouteForm.h"

namespace {

using vlantest::AgentValue;
using vlantest::CloseWindow;
using vlantest::OpenWindow;
using vlantest::RowOf;
using windowtest::OnNextModalForm;
using windowtest::Screenshot;
using windowtest::StatusTexts;
using windowtest::WaitForReads;

const std::string kIf = "1.3.6.1.4.1.32473.11.70.8.3.2.1.3.1.";
const std::string kRoute = "1.3.6.1.4.1.32473.11.70.8.3.2.5.1.";
const std::string kRoute6 = "1.3.6.1.4.1.32473.12.26.3.1.1.";
const std::string kNeighbor = "1.3.6.1.4.1.32473.12.26.4.1.1.";

// An octet string key as its length and characters.
std::string NameInstance(const std::string& name) {
    // Builds the instance as the length followed by each character's code, so "n1" becomes
    // "2.110.49". This matches how the agent indexes a row by a string key.
    std::string instance = std::to_string(name.size());
    // The cast to unsigned char keeps bytes above 127 in the range 128 to 255 instead of producing
    // negative numbers.
    for (char c : name) instance += "." + std::to_string(static_cast<unsigned char>(c));
    return instance;
}

// An IPv6 address or MAC address key, one sub-identifier an octet.
std::string HexInstance(const std::string& hex) {
    // Takes two hex digits at a time and writes each as a decimal sub-identifier. For example
    // "00AABBCCDDEE" becomes "0.170.187.204.221.238". Upper and lower case give the same numbers,
    // and std::stoi throws on a pair that is not hex.
    std::string instance;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        instance += (i ? "." : "") + std::to_string(std::stoi(hex.substr(i, 2), nullptr, 16));
    // No dot comes before the first sub-identifier, because the separator is only added when i is
    // non-zero.
    return instance;
}

// The OIDs of a set, each column at one instance.
std::string SetOf(const std::string& table, std::initializer_list<int> columns, const std::string& instance) {
    std::string line;
    // The columns are written in the order given, so a test's expected list must name them in the
    // order the window puts them in its SET.
    for (int column : columns) line += (line.empty() ? "" : " ") + table + std::to_string(column) + "." + instance;
    return line;
}

// A row whose caption is the hexadecimal text in either case.
TListItem* RowOfHex(TListView* list, const std::string& hex) {
    // Both sides are compared in upper case because the test types addresses in lower case and the
    // list may show them in either case.
    auto upper = [](std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    };
    // Returns the first row whose caption matches, or nullptr when none does.
    for (int i = 0; i < list->Items()->Count(); ++i)
        if (upper(list->Items()->Item(i)->Caption()) == upper(hex)) return list->Items()->Item(i);
    return nullptr;
}

std::string StatusOf(TForm* form) {
    // Gives the first status text, or an empty string when the form shows none, so callers can
    // search the result without checking for emptiness first.
    const auto texts = StatusTexts(form);
    return texts.empty() ? std::string() : texts.front();
}

// Acts on the next dialog shown modally, then closes it unless it closed itself.
template <class Dialog>
void InDialog(std::function<void(Dialog*)> act) {
    // The handler must be registered before the click that shows the dialog, because the click
    // only returns once the modal dialog has closed.
    OnNextModalForm(
        [act](TForm* form) {
            // If the form that came up is not of the expected type, the test fails but the form is
            // still closed, so the modal loop cannot hang the run.
            auto* dialog = dynamic_cast<Dialog*>(form);
            if (dialog) act(dialog);
            else ADD_FAILURE() << "another form came up";
            // A dialog whose own button set a modal result is already closing and is left alone. A
            // dialog that refused every attempt still has mrNone and is closed here, so that the
            // click that opened it returns.
            if (form->ModalResult() == mrNone) form->Close();
        },
        false);
}

// One fixture serves all four window groups. The log, dialogs and answer members used by the tests
// come from vlantest::LoggedWindowTest.
class IpWindows : public vlantest::LoggedWindowTest {};

// ---- IP interfaces ----

class IpCtrl : public IpWindows {
protected:
    // The tests use the list rows and the row count straight after this call, so it returns with
    // the first walk finished. The OpenWindow<TIpCtrlForm>(false) calls further down do not wait
    // for that walk.
    TIpCtrlForm* Open() { return OpenWindow<TIpCtrlForm>(); }

    // Adds an interface through the dialog with the given boxes checked.
    void Add(TIpCtrlForm* form, const std::function<void(TIPCtrlEdtForm*)>& fill) {
        InDialog<TIPCtrlEdtForm>([fill](TIPCtrlEdtForm* d) {
            fill(d);
            d->btnSet->Click();
        });
        form->btnAdd->Click();
        ASSERT_TRUE(WaitForReads(form));
    }
    void Delete(TIpCtrlForm* form, const std::string& name) {
        // The row must already be listed. Otherwise the helper stops before clicking, so Delete is
        // never pressed with nothing selected.
        TListItem* row = RowOf(form->ListView1, name);
        ASSERT_NE(row, nullptr) << name;
        row->SetSelected(true);
        form->btnDel->Click();
        ASSERT_TRUE(WaitForReads(form));
    }
};

TEST_F(IpCtrl, ReadsEveryObjectOfEveryInterfaceAndTheSystemOneCannotBeDeleted) {
    // The column count is checked twice: once at compile time and once against the descriptor
    // records the window reads from, so the two cannot drift apart.
    static_assert(IpCtrlColumnCount == 17);
    EXPECT_EQ(CountDescriptorRecords(IpInterfaceTable), IpCtrlColumnCount);
    auto* form = Open();
    // StaticText1 holds the row count of the simulated agent's interface table, which starts with
    // three rows.
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_EQ(form->ListView1->Columns()->Count(), 17);
    EXPECT_TRUE(form->btnAdd->Enabled());
    EXPECT_FALSE(form->btnDel->Enabled());
    EXPECT_FALSE(form->btnEdit->Enabled());

    // Selecting the system row fills the shared edit form; this is why edtVlan reads "default"
    // without the dialog being opened.
    RowOf(form->ListView1, "System")->SetSelected(true);
    EXPECT_FALSE(form->btnDel->Enabled());
    EXPECT_TRUE(form->btnEdit->Enabled());
    EXPECT_FALSE(form->btnAdd->Enabled());
    EXPECT_EQ(form->EditForm->edtVlan->Text(), "default");
    Screenshot(form, "layer3-ipctrl.png");
    log.Mark();
    // The handler is called directly because the button is disabled. The test checks that the
    // handler itself also refuses, shows its message and sends no SET.
    form->btnDelClick(nullptr);
    EXPECT_EQ(dialogs, std::vector<std::string>{"The system IP interface can't be deleted."});
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// log.Mark sets the point from which log.Since returns entries, so each expectation only sees the
// writes made after the last mark.
TEST_F(IpCtrl, AddOfANameAloneSendsTheStateAloneAndDeleteRemovesIt) {
    auto* form = Open();
    const std::string n1 = NameInstance("n1");
    log.Mark();
    Add(form, [](TIPCtrlEdtForm* d) {
        EXPECT_EQ(d->Caption(), "IP Control Table: " + AgentAddressText + " (Add)");
        EXPECT_EQ(d->btnSet->Caption(), "Add");
        // By default only the name and state boxes are checked. The VLAN name typed below is
        // therefore not sent, and the SET carries the single column 16.
        EXPECT_TRUE(d->InterfaceNameCheckBox->Checked());
        EXPECT_TRUE(d->StateCheckBox->Checked());
        for (TCheckBox* box : {d->IPAddressCheckBox, d->SubnetMaskCheckBox, d->VLANNameCheckBox, d->SecondaryCheckBox,
                               d->ModeCheckBox, d->AdminStateCheckBox, d->MTUCheckBox})
            EXPECT_FALSE(box->Checked()) << box->Caption();
        EXPECT_EQ(d->cbxSecondary->Text(), "false");
        EXPECT_EQ(d->cbxState->Text(), "createAndGo");
        EXPECT_TRUE(d->IPMTUEdit->Visible());
        d->edtInterface->SetText("n1");
        d->edtVlan->SetText("v30");
        Screenshot(d, "layer3-ipctrledt.png");
    });
    // Google Test evaluates the streamed message only when the expectation fails, so front() is
    // only reached when dialogs is not empty.
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kIf, {16}, n1)});
    EXPECT_NE(RowOf(form->ListView1, "n1"), nullptr);

    log.Mark();
    Delete(form, "n1");
    // Delete writes the same single OID as Add. Only the value differs, and the log line does not
    // show values.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kIf, {16}, n1)});
    EXPECT_EQ(RowOf(form->ListView1, "n1"), nullptr);
    // The count returns to the three rows present before the add.
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    CloseWindow(form);
}

TEST_F(IpCtrl, AddAndEditSendExactlyTheCheckedObjects) {
    auto* form = Open();
    const std::string n2 = NameInstance("n2");
    log.Mark();
    Add(form, [](TIPCtrlEdtForm* d) {
        d->edtInterface->SetText("n2");
        d->edtIPAddr->SetText("10.30.0.1");
        d->edtMask->SetText("255.255.0.0");
        d->edtVlan->SetText("v31");
        // Six more boxes are checked, so the SET below holds those six columns plus the state
        // column 16, in ascending order.
        for (TCheckBox* box : {d->IPAddressCheckBox, d->SubnetMaskCheckBox, d->VLANNameCheckBox, d->SecondaryCheckBox,
                               d->ModeCheckBox, d->AdminStateCheckBox})
            box->SetChecked(true);
    });
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kIf, {3, 4, 5, 7, 8, 9, 16}, n2)});
    // The agent values confirm that columns 3, 4 and 5 received the address, mask and VLAN name as
    // typed.
    EXPECT_EQ(AgentValue(kIf + "3", n2, SYN_IPADDRESS), "10.30.0.1");
    EXPECT_EQ(AgentValue(kIf + "4", n2, SYN_IPADDRESS), "255.255.0.0");
    EXPECT_EQ(AgentValue(kIf + "5", n2, SYN_DISPLAYSTR), "v31");

    RowOf(form->ListView1, "n2")->SetSelected(true);
    log.Mark();
    InDialog<TIPCtrlEdtForm>([](TIPCtrlEdtForm* d) {
        EXPECT_EQ(d->btnSet->Caption(), "Edit");
        // The interface name is the row's key, so the edit dialog disables it.
        EXPECT_FALSE(d->edtInterface->Enabled());
        EXPECT_EQ(d->edtIPAddr->Text(), "10.30.0.1");
        // Item 1 of the mode list is stored by the agent as 3, as the check on column 8 below
        // shows.
        d->cbxMode->SetItemIndex(1);  // bootp
        d->ModeCheckBox->SetChecked(true);
        d->btnSet->Click();
    });
    form->btnEdit->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kIf, {8}, n2)});
    EXPECT_EQ(AgentValue(kIf + "8", n2, SYN_INTEGER), "3");
    // After an edit the window clears its selection, which also disables Edit.
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_FALSE(form->btnEdit->Enabled());

    Delete(form, "n2");
    EXPECT_EQ(RowOf(form->ListView1, "n2"), nullptr);
    CloseWindow(form);
}

TEST_F(IpCtrl, APrimaryInterfaceGoesOnlyAfterItsSecondaryOne) {
    auto* form = Open();
    Add(form, [](TIPCtrlEdtForm* d) {
        d->edtInterface->SetText("p40");
        d->edtIPAddr->SetText("10.40.0.1");
        d->edtMask->SetText("255.255.255.0");
        d->edtVlan->SetText("v40");
        // CheckButtonClick checks every box, so the primary interface is created with all its
        // objects. The MTU 1500 lies inside the 512 to 1712 range checked later in this file.
        d->CheckButtonClick(nullptr);
        d->cbxAutoState->SetItemIndex(1);
        d->IPMTUEdit->SetText("1500");
    });
    Add(form, [](TIPCtrlEdtForm* d) {
        d->edtInterface->SetText("s40");
        d->edtIPAddr->SetText("10.41.0.1");
        d->edtMask->SetText("255.255.255.0");
        d->edtVlan->SetText("v40");
        d->cbxSecondary->SetItemIndex(0);  // true
        // The change handler is called directly after the item is set. The checks below then see
        // its effect: the DHCPv6 box stays unchecked even after Check All, and the Auto State list
        // is disabled.
        d->cbxSecondaryChange(nullptr);
        d->CheckButtonClick(nullptr);
        d->IPMTUEdit->SetText("1500");
        EXPECT_FALSE(d->DHCPv6CheckBox->Checked()) << "a secondary interface has no DHCPv6 state";
        EXPECT_FALSE(d->cbxAutoState->Enabled());
    });
    ASSERT_TRUE(dialogs.empty()) << dialogs.front();
    ASSERT_NE(RowOf(form->ListView1, "s40"), nullptr);

    log.Mark();
    RowOf(form->ListView1, "p40")->SetSelected(true);
    form->btnDel->Click();
    // Deleting the primary interface while its secondary one exists is refused before any write.
    // Delete stays enabled so the user can choose again.
    EXPECT_EQ(dialogs, std::vector<std::string>{"The secondary interface must be deleted first!"});
    EXPECT_TRUE(form->btnDel->Enabled());
    EXPECT_TRUE(log.Since("SET").empty());

    Delete(form, "s40");
    EXPECT_EQ(RowOf(form->ListView1, "s40"), nullptr);
    Delete(form, "p40");
    EXPECT_EQ(RowOf(form->ListView1, "p40"), nullptr);
    // The refusal is the only message of the whole test, so both deletes in the right order pass
    // silently.
    EXPECT_EQ(dialogs.size(), 1u);
    CloseWindow(form);
}

TEST_F(IpCtrl, CloseIsRefusedDuringTheFirstWalkAndAllowedAfterStop) {
    // With false the window is returned while its first walk is still running, which is when Close
    // must be refused.
    auto* form = OpenWindow<TIpCtrlForm>(false);
    form->Close();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not complete"});
    EXPECT_TRUE(form->Visible());
    // Stop ends the walk. Once DataComplete is set, Close hides the window without a new message.
    form->btnStop->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    form->Close();
    EXPECT_FALSE(form->Visible());
    EXPECT_EQ(dialogs.size(), 1u);
    // The test opened this form without CloseWindow, so it deletes the form itself.
    delete form;
}

// Rows of one VLAN put into the list as a walk would show them.
void AddListRows(TIpCtrlForm* form, const std::string& vlan, int count) {
    // The column is found by its caption, not by a fixed index. If several columns had that
    // caption, the last one would win.
    int vlanColumn = -1;
    for (int c = 0; c < form->ListView1->Columns()->Count(); ++c)
        if (form->ListView1->Columns()->Items(c)->Caption() == "VLAN Name") vlanColumn = c;
    // Column 0 holds the caption rather than a sub-item, so the VLAN column must come after it for
    // the SubItems index c - 1 to be valid.
    ASSERT_GT(vlanColumn, 0);
    for (int i = 0; i < count; ++i) {
        // These rows exist only in the list, not on the agent. The VLAN limit check below counts
        // them all the same.
        TListItem* row = form->ListView1->Items()->Add();
        row->SetCaption("f" + std::to_string(i));
        for (int c = 1; c < form->ListView1->Columns()->Count(); ++c)
            row->SubItems()->Add(c == vlanColumn ? vlan : "");
    }
}

TEST_F(IpCtrl, AddChecksRunInTheirOrderWithTheirMessages) {
    struct Case {
        const char* address;
        const char* mask;
        const char* name;
        const char* vlan;
        // A value of -1 sets no item, which tests the check that demands a choice.
        int secondary;  // item: 0 true, 1 false, -1 none
        int mode;
        const char* message;
    };
    const char* const kBadAddress = "Please input valid IP Address.";
    const char* const kNoName = "Please input Interface Name.";
    const Case cases[] = {
        {"224.0.0.1", "255.0.0.0", "", "", 1, 0, kBadAddress},
        {"247.1.1.1", "255.0.0.0", "", "", 1, 0, kBadAddress},
        {"127.0.0.1", "255.0.0.0", "", "", 1, 0, kBadAddress},
        {"255.255.255.255", "255.0.0.0", "", "", 1, 0, kBadAddress},
        {"10.1.1", "255.0.0.0", "", "", 1, 0, kBadAddress},
        {"10.1.1.1.1", "255.0.0.0", "", "", 1, 0, kBadAddress},
        {"10.1.1.256", "255.0.0.0", "", "", 1, 0, kBadAddress},
        {"", "255.0.0.0", "", "", 1, 0, kBadAddress},
        {"223.1.1.1", "255.255.255.128", "", "", 1, 0, "Please input valid Subnet Mask."},
        {"223.1.1.1", "", "", "", 1, 0, "Please input valid Subnet Mask."},
        // ip10 is 10.10.0.1/255.255.0.0
        {"10.10.9.9", "255.255.0.0", "", "", 1, 0, "There is an same interface, please modify IP or Subnet Mask!"},
        {"10.10.9.9", "255.255.255.0", "", "", 1, 0, kNoName},
        {"0.0.0.0", "0.0.0.0", "", "", 1, 0, kNoName},
        {"248.1.1.1", "255.0.0.0", "", "", 1, 0, kNoName},
        {"223.1.1.1", "255.255.255.0", "", "", 1, 0, kNoName},
        {"", "", "", "", 1, 0, kNoName},
        {"", "", "ip10", "", 1, 0, "Please input different Interface Name."},
        {"", "", "new", "", 1, 0, "Please input a VLAN name."},
        {"", "", "new", "v99", -1, 0, "Please choose Secondary."},
        {"", "", "new", "v10", 1, 0,
         "This VLAN has been used to create primary interface.\nPlease choose true in Secondary"},
        {"", "", "new", "v99", 0, 0, "You should create primary interface at first."},
        {"", "", "new", "v10", 0, -1, "Please choose Mode"},
        {"", "", "new", "v99", 1, -1, "Please choose Mode"},
    };
    auto* form = Open();
    log.Mark();
    // All cases run in one showing of the dialog. Clearing dialogs first means each case is
    // compared against its own message alone.
    InDialog<TIPCtrlEdtForm>([&](TIPCtrlEdtForm* d) {
        for (const Case& c : cases) {
            dialogs.clear();
            d->edtIPAddr->SetText(c.address);
            d->edtMask->SetText(c.mask);
            d->edtInterface->SetText(c.name);
            d->edtVlan->SetText(c.vlan);
            d->cbxSecondary->SetItemIndex(c.secondary);
            d->cbxMode->SetItemIndex(c.mode);
            d->btnSet->Click();
            EXPECT_EQ(dialogs, std::vector<std::string>{c.message}) << c.address << " " << c.name << " " << c.vlan;
            // A refused Set leaves mrNone, so the dialog stays up for the next case. InDialog
            // closes it at the end.
            EXPECT_EQ(d->ModalResult(), mrNone) << "a refusal keeps the dialog open";
        }

        // At most 254 interfaces on a VLAN: the 254th passes the VLAN rules.
        AddListRows(form, "vbig", 253);
        const struct {
            int rows;
            const char* message;
        } limits[] = {{253, "Please choose Mode"}, {254, "A VLAN can just create 254 interfaces."}};
        for (const auto& limit : limits) {
            // The extra row is added only for the second limit, so the 253 rows added before the
            // loop are counted once.
            if (limit.rows == 254) AddListRows(form, "vbig", 1);
            dialogs.clear();
            d->edtIPAddr->SetText("");
            d->edtMask->SetText("");
            d->edtInterface->SetText("new");
            d->edtVlan->SetText("vbig");
            d->cbxSecondary->SetItemIndex(0);
            d->cbxMode->SetItemIndex(-1);
            d->btnSet->Click();
            EXPECT_EQ(dialogs, std::vector<std::string>{limit.message}) << limit.rows;
        }
    });
    form->btnAdd->Click();
    // No write happens, so the result of the wait is not checked.
    WaitForReads(form);
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// Writes of nothing, and of values the dialog was never given: each refused
// with its message, the dialog open, no SET.
TEST_F(IpCtrl, TheDialogRefusesAWriteOfNothingOrOfValuesNotGiven) {
    struct Case {
        const char* state;
        std::function<void(TIPCtrlEdtForm*)> prepare;
        const char* message;
    };
    // The message starts with a space. It is compared exactly as shown.
    const char* const kMtuRange = " Please enter a number between 512 and 1712!";
    auto checkAll = [](TIPCtrlEdtForm* d) { d->CheckButtonClick(nullptr); };
    // The cases share one dialog, and each case builds on the state left by the one before. The
    // two MTU range cases rely on Check All and the Auto State item chosen earlier, and change
    // only the MTU text.
    const Case adds[] = {
        {"Clear Checks", [](TIPCtrlEdtForm* d) { d->UncheckButtonClick(nullptr); },
         "Please check at least one item."},
        {"Check All, Auto State unchosen",
         [checkAll](TIPCtrlEdtForm* d) {
             checkAll(d);
             // Clearing the Auto State choice after Check All tests that refusal while every other
             // box is checked.
             d->cbxAutoState->SetItemIndex(-1);
         },
         "Please choose IPv6 Link Local Auto State"},
        {"Check All, MTU empty",
         [checkAll](TIPCtrlEdtForm* d) {
             checkAll(d);
             d->cbxAutoState->SetItemIndex(1);
             d->IPMTUEdit->SetText("");
         },
         kMtuRange},
        {"MTU above its range", [](TIPCtrlEdtForm* d) { d->IPMTUEdit->SetText("2000"); }, kMtuRange},
        {"MTU below its range", [](TIPCtrlEdtForm* d) { d->IPMTUEdit->SetText("511"); }, kMtuRange},
    };
    // The first edit case has no prepare step: an edit dialog opens with no box checked.
    const Case edits[] = {
        {"Edit, no box checked", nullptr, "Please check at least one item."},
        {"Edit, MTU checked and emptied",
         [](TIPCtrlEdtForm* d) {
             d->MTUCheckBox->SetChecked(true);
             d->IPMTUEdit->SetText("");
         },
         kMtuRange},
        {"Edit, address checked and emptied",
         [](TIPCtrlEdtForm* d) {
             // The MTU box is unchecked first, so the address check is reached rather than the MTU
             // range check.
             d->MTUCheckBox->SetChecked(false);
             d->IPAddressCheckBox->SetChecked(true);
             d->edtIPAddr->SetText("");
         },
         "Please input valid IP Address."},
    };
    // Prepare runs before dialogs is cleared, so any message raised while preparing is not counted
    // against the case.
    auto run = [this](TIPCtrlEdtForm* d, const Case& c) {
        if (c.prepare) c.prepare(d);
        dialogs.clear();
        d->btnSet->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message}) << c.state;
        EXPECT_EQ(d->ModalResult(), mrNone) << c.state << ": the dialog stays open";
    };
    auto* form = Open();
    log.Mark();
    InDialog<TIPCtrlEdtForm>([&](TIPCtrlEdtForm* d) {
        // The name and VLAN are typed once. The checks tested by the add cases come after those
        // fields.
        d->edtInterface->SetText("n5");
        d->edtVlan->SetText("v50");
        for (const Case& c : adds) run(d, c);
    });
    form->btnAdd->Click();
    // Once the add dialog has closed without writing, ip10 is selected so the edit cases run
    // against an existing row.
    RowOf(form->ListView1, "ip10")->SetSelected(true);
    InDialog<TIPCtrlEdtForm>([&](TIPCtrlEdtForm* d) {
        for (const Case& c : edits) run(d, c);
    });
    form->btnEdit->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(log.Since("SET").empty());
    // n5 was never created, because every attempt to add it was refused.
    EXPECT_EQ(RowOf(form->ListView1, "n5"), nullptr);
    CloseWindow(form);
}

TEST(IpInterfaceAddress, TheRulesAndTheSubnetKey) {
    const struct {
        const char* address;
        bool passes;
    } addresses[] = {
        {"0.0.0.0", true},      {"223.1.1.1", true},    {"248.1.1.1", true},        {"10.010.1.1", true},
        {"224.0.0.1", false},   {"247.1.1.1", false},   {"127.0.0.1", false},       {"255.255.255.255", false},
        {"10.1.1", false},      {"10.1.1.1.1", false},  {"10.1.1.", false},         {"1.2.3.a", false},
        {"", false},            {"1000.1.1.1", false},  {"10.0.0.1.", false},       {"10.100.100.1000", false},
    };
    for (const auto& a : addresses) EXPECT_EQ(CheckInterfaceAddress(a.address), a.passes) << a.address;
    EXPECT_EQ(SubnetKey("10.1.2.3", "255.255.0.0"), "10.1.0.0");
    EXPECT_EQ(SubnetKey("10.1.2.3", "255.0.0.0"), "10.0.0.0");
    EXPECT_EQ(SubnetKey("10.1.2.3", "255.255.255.0"), "10.1.2.0");
    // With a mask octet of 128 the last octet 3 comes out unchanged, as expected here.
    EXPECT_EQ(SubnetKey("10.1.2.3", "255.255.255.128"), "10.1.2.3");
    // The unreadable second octet "x" comes out as 0.
    EXPECT_EQ(SubnetKey("10.x.2.3", "255.255.0.0"), "10.0.0.0");
}

TEST_F(IpCtrl, ASecondaryRowsDialogClosedUnwrittenLeavesEveryObjectRead) {
    auto* form = Open();
    RowOf(form->ListView1, "ip10s")->SetSelected(true);
    InDialog<TIPCtrlEdtForm>([form](TIPCtrlEdtForm* d) {
        // While the dialog for a secondary row is open, the request's Auto State and DHCPv6
        // variables are marked ACC_INVALID, taking them out of any write.
        const QvSNMPVarList& list = form->IpCtrlRequest->Request.VarList;
        EXPECT_EQ(d->cbxSecondary->Text(), "true");
        EXPECT_EQ(list.GetVar(icIpv6LinkLocalAutoState)->access, ACC_INVALID);
        EXPECT_EQ(list.GetVar(icDhcpv6ClientState)->access, ACC_INVALID);
        // The dialog is closed without writing. The checks after the click show that both
        // variables are back to ACC_READWRITE.
        d->btnClose->Click();
    });
    form->btnEdit->Click();
    const QvSNMPVarList& list = form->IpCtrlRequest->Request.VarList;
    EXPECT_EQ(list.GetVar(icIpv6LinkLocalAutoState)->access, ACC_READWRITE);
    EXPECT_EQ(list.GetVar(icDhcpv6ClientState)->access, ACC_READWRITE);

    log.Mark();
    form->btnRefresh->Click();
    ASSERT_TRUE(WaitForReads(form));
    const auto walks = log.Since("GETNEXT");
    ASSERT_FALSE(walks.empty());
    // The first GETNEXT line is split on whitespace to count its OIDs. 16 means every one of the
    // 17 columns except the key is read again.
    std::istringstream first(walks.front());
    int oids = 0;
    for (std::string oid; first >> oid;) ++oids;
    EXPECT_EQ(oids, 16) << "every object but the key";
    EXPECT_EQ(form->ListView1->Columns()->Count(), 17);
    CloseWindow(form);
}

TEST_F(IpCtrl, AReadThatCannotBeSentLeavesTheWindowReadyAndClosable) {
    auto* session = GlobalSession;
    // With no session the first read cannot be sent. The session is restored straight after
    // opening, so later steps and tests still have it.
    GlobalSession = nullptr;
    auto* form = OpenWindow<TIpCtrlForm>(false);
    GlobalSession = session;
    // The failed read still marks the data complete. This is why the Close below neither shows
    // "Get data not complete" nor leaves the window open.
    EXPECT_TRUE(form->DataComplete);
    EXPECT_NE(StatusOf(form).find("Resource unavailable"), std::string::npos) << StatusOf(form);
    form->Close();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(form->Visible());
    delete form;
}

// ---- IPv4 static routes ----

class IpStaticRoute : public IpWindows {};

const std::string kNewRoute = "10.2.0.0.255.255.0.0.10.90.90.2";

TEST_F(IpStaticRoute, AddWritesValidAloneAndDeleteWritesInvalid) {
    static_assert(IpStaticRouteColumnCount == 8);
    EXPECT_EQ(CountDescriptorRecords(IpStaticRouteTable), IpStaticRouteColumnCount);
    auto* form = OpenWindow<TIpStaticRouteForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    // Default() makes this button the one pressed by Enter.
    EXPECT_TRUE(form->btnDefaultRoute->Default()) << "Enter presses Add Default Route";
    log.Mark();
    InDialog<TIpStaticRouteEditForm>([form](TIpStaticRouteEditForm* d) {
        EXPECT_EQ(d->Caption(), form->Caption() + " (Add)");
        // The status list is fixed to "valid" and disabled when adding, so the user cannot choose
        // another status.
        EXPECT_EQ(d->cbxStatus->Text(), "valid");
        EXPECT_FALSE(d->cbxStatus->Enabled());
        EXPECT_TRUE(d->edtWeight->Visible());
        d->DesEdit->SetText("10.2.0.0");
        d->MaskEdit->SetText("255.255.0.0");
        d->NextHopEdit->SetText("10.90.90.2");
        Screenshot(d, "layer3-ipstaticrouteedit.png");
        d->SetButton->Click();
    });
    form->AddButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(dialogs.empty());
    // Only column 6 is sent on add, and the same single OID is sent again on delete. The log shows
    // OIDs, not values.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kRoute, {6}, kNewRoute)});
    EXPECT_EQ(AgentValue(kRoute + "6", kNewRoute, SYN_INTEGER), "3");
    TListItem* row = RowOf(form->ListView1, "10.2.0.0");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "3");

    row->SetSelected(true);
    EXPECT_TRUE(form->DeleteButton->Enabled());
    Screenshot(form, "layer3-ipstaticroute.png");
    log.Mark();
    form->DeleteButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kRoute, {6}, kNewRoute)});
    EXPECT_EQ(RowOf(form->ListView1, "10.2.0.0"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_FALSE(form->DeleteButton->Enabled());
    // Delete asks no confirmation, so dialogs stays empty.
    EXPECT_TRUE(dialogs.empty()) << "no question is asked";
    CloseWindow(form);
}

TEST_F(IpStaticRoute, AddDefaultRouteWritesTheZeroRouteAndListsItOnce) {
    // The default route instance is the all-zero destination and mask followed by the next hop
    // octets.
    const std::string instance = "0.0.0.0.0.0.0.0.10.90.90.2";
    auto* form = OpenWindow<TIpStaticRouteForm>();
    log.Mark();
    InDialog<TIpStaticRouteEditForm>([form](TIpStaticRouteEditForm* d) {
        EXPECT_EQ(d->Caption(), form->Caption() + " (Add Default Route)");
        EXPECT_EQ(d->DesEdit->Text(), "0.0.0.0");
        EXPECT_EQ(d->MaskEdit->Text(), "0.0.0.0");
        EXPECT_FALSE(d->DesEdit->Enabled());
        EXPECT_FALSE(d->MaskEdit->Enabled());
        d->NextHopEdit->SetText("10.90.90.2");
        d->MetricEdit->SetText("7");
        d->SetButton->Click();
    });
    form->btnDefaultRoute->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(dialogs.empty());
    // Setting the metric adds column 5 to the write next to column 6.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kRoute, {5, 6}, instance)});
    int shown = 0;
    for (int i = 0; i < form->ListView1->Items()->Count(); ++i) {
        TListItem* row = form->ListView1->Items()->Item(i);
        // The bool from the comparison adds 0 or 1. Exactly one match means the new route is not
        // listed twice after the re-read.
        shown += row->Caption() == "0.0.0.0" && row->SubItems()->Strings(1) == "10.90.90.2";
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(form->StaticText1->Caption(), "3");

    for (int i = 0; i < form->ListView1->Items()->Count(); ++i) {
        TListItem* row = form->ListView1->Items()->Item(i);
        // Every matching row is selected. The check above found exactly one.
        if (row->Caption() == "0.0.0.0" && row->SubItems()->Strings(1) == "10.90.90.2") row->SetSelected(true);
    }
    form->DeleteButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    CloseWindow(form);
}

TEST_F(IpStaticRoute, TheDialogRefusesInOrderAndFocusesTheRefusedEdit) {
    struct Case {
        const char* destination;
        const char* mask;
        const char* nextHop;
        const char* metric;
        const char* message;
        const char* focused;
        // The weight defaults to empty, so only the last case sets a weight ("5").
        const char* weight = "";
    };
    // The address is held in a std::string that lives as long as the array, so the c_str pointer
    // stored in it stays valid.
    const std::string itself = AgentAddressText;
    const Case cases[] = {
        {"", "", "", "", "Destination IP should be Set!", "DesEdit"},
        {"255.255.255.255", "", "", "", "Destination ip can not be 255.255.255.255", "DesEdit"},
        {"10.1.1", "", "", "", "Please input a valid ip", "DesEdit"},
        {"10.3.0.0", "", "", "", "Mask should be Set", "MaskEdit"},
        {"10.3.0.0", "0.0.0.0", "", "", "Please input a valid mask", "MaskEdit"},
        {"10.3.0.0", "255.255.255.252", "", "", "Please input a valid mask", "MaskEdit"},
        {"10.3.0.0", "255.255.255.255", "", "", "Next Hop should be Set", "NextHopEdit"},
        {"10.3.0.0", "255.255.0.0", "0.0.0.0", "", "Next Hop can not be 0.0.0.0", "NextHopEdit"},
        {"10.3.0.0", "255.255.0.0", itself.c_str(), "", "Next Hop can not be itself", "NextHopEdit"},
        {"10.3.0.0", "255.255.0.0", "10.90.90.256", "", "Please input a valid ip", "NextHopEdit"},
        {"10.3.0.0", "255.255.0.0", "10.90.90.2", "0", "Metric should between 1-65535", "MetricEdit"},
        {"10.3.0.0", "255.255.0.0", "10.90.90.2", "65536", "Metric should between 1-65535", "MetricEdit"},
        {"10.3.0.0", "255.255.0.0", "10.90.90.2", "", "Weight should between 0-4", "edtWeight", "5"},
    };
    auto* form = OpenWindow<TIpStaticRouteForm>();
    log.Mark();
    InDialog<TIpStaticRouteEditForm>([&](TIpStaticRouteEditForm* d) {
        for (const Case& c : cases) {
            dialogs.clear();
            d->DesEdit->SetText(c.destination);
            d->MaskEdit->SetText(c.mask);
            d->NextHopEdit->SetText(c.nextHop);
            d->MetricEdit->SetText(c.metric);
            d->edtWeight->SetText(c.weight);
            d->SetButton->Click();
            EXPECT_EQ(dialogs, std::vector<std::string>{c.message}) << c.destination << " " << c.nextHop;
            // Each refusal moves the focus to the refused edit. The control's name is compared
            // with the name given in the case.
            ASSERT_NE(d->ActiveControl(), nullptr);
            EXPECT_EQ(d->ActiveControl()->Name(), c.focused) << c.message;
            EXPECT_EQ(d->ModalResult(), mrNone);
        }
    });
    form->AddButton->Click();
    WaitForReads(form);
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

TEST_F(IpStaticRoute, TheDefaultRouteQuestionWritesNothingWhateverTheAnswer) {
    auto* form = OpenWindow<TIpStaticRouteForm>();
    log.Mark();
    InDialog<TIpStaticRouteEditForm>([this](TIpStaticRouteEditForm* d) {
        d->DesEdit->SetText("0.0.0.0");
        d->MaskEdit->SetText("255.0.0.0");
        d->NextHopEdit->SetText("10.90.90.2");
        // answer is what the fixture returns to the question box. Cancel is tried first.
        answer = mrCancel;
        d->SetButton->Click();
        ASSERT_EQ(dialogs.size(), 1u);
        EXPECT_NE(dialogs[0].find("Do you want to add a defaut route?"), std::string::npos) << dialogs[0];
        // Cancel keeps the dialog open and puts the focus back on the destination.
        EXPECT_EQ(d->ModalResult(), mrNone) << "Cancel goes back to the destination";
        EXPECT_EQ(d->ActiveControl(), d->DesEdit);
        answer = mrOk;
        // The question appears a second time and is counted in dialogs. OK closes the dialog, yet
        // no SET follows, as checked below.
        d->SetButton->Click();
        EXPECT_EQ(dialogs.size(), 2u);
        EXPECT_NE(d->ModalResult(), mrNone) << "OK closes the dialog";
    });
    form->AddButton->Click();
    WaitForReads(form);
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

TEST_F(IpStaticRoute, ADeleteThatCannotBeSentSaysWhy) {
    auto* form = OpenWindow<TIpStaticRouteForm>();
    RowOf(form->ListView1, "10.1.0.0")->SetSelected(true);
    // A known status text is set first, so the check below proves that the failed delete replaced
    // it.
    form->StatusBar1->Panels()->Items(0)->SetText("Get: Ok! Receive at 00:00:00.");
    log.Mark();
    auto* session = GlobalSession;
    // The session is removed only around the click, so the delete request cannot be sent. It is
    // restored before anything else runs.
    GlobalSession = nullptr;
    form->DeleteButton->Click();
    GlobalSession = session;
    EXPECT_TRUE(form->DataComplete);
    EXPECT_NE(StatusOf(form).find("Resource unavailable"), std::string::npos) << StatusOf(form);
    EXPECT_TRUE(log.Since("SET").empty());
    // The row stays in the list because nothing was written.
    EXPECT_NE(RowOf(form->ListView1, "10.1.0.0"), nullptr);
    CloseWindow(form);
}

// ---- IPv6 static routes ----

class Ipv6StaticRoute : public IpWindows {};

TEST_F(Ipv6StaticRoute, AddAndAddDefaultCreateRoutesAndDeleteLeavesNoCell) {
    static_assert(Ipv6StaticRouteColumnCount == 8);
    EXPECT_EQ(CountDescriptorRecords(Ipv6StaticRouteTable), Ipv6StaticRouteColumnCount);
    // The hex strings are 32 digits long, one pair per octet of the address.
    const std::string hop = "fe800000000000000000000000000003";
    const struct {
        int mode;
        const char* destination;
        const char* prefix;
        const char* interfaceName;
        const char* caption;
    } adds[] = {
        {TIpv6StaticRouteEditForm::rdmAdd, "20010db8000200000000000000000000", "64", "ip10", " (Add)"},
        {TIpv6StaticRouteEditForm::rdmAddDefault, "00000000000000000000000000000000", "0", "System",
         "(Add default)"},
    };
    auto* form = OpenWindow<TIpv6StaticRouteForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    for (const auto& a : adds) {
        // The instance is the destination octets, the prefix length, the length-prefixed interface
        // name and the next hop octets.
        const std::string instance =
            HexInstance(a.destination) + "." + a.prefix + "." + NameInstance(a.interfaceName) + "." + HexInstance(hop);
        log.Mark();
        InDialog<TIpv6StaticRouteEditForm>([&](TIpv6StaticRouteEditForm* d) {
            EXPECT_EQ(d->Caption(), "IPv6 Static Route Table: " + AgentAddressText + a.caption);
            EXPECT_EQ(d->cbxStatus->Text(), "createAndGo");
            EXPECT_EQ(d->cbxBackup->Text(), "none");
            if (a.mode == TIpv6StaticRouteEditForm::rdmAddDefault) {
                EXPECT_EQ(d->edtDst->Text(), a.destination);
                EXPECT_EQ(d->edtPrefix->Text(), "0");
                EXPECT_FALSE(d->edtDst->Enabled());
                EXPECT_FALSE(d->edtPrefix->Enabled());
            } else {
                d->edtDst->SetText(a.destination);
                d->edtPrefix->SetText(a.prefix);
                Screenshot(d, "layer3-ipv6staticrouteedit.png");
            }
            d->edtInterface->SetText(a.interfaceName);
            d->edtNextHop->SetText(hop);
            d->btnSet->Click();
        });
        (a.mode == TIpv6StaticRouteEditForm::rdmAdd ? form->btnAdd : form->btnAddDefault)->Click();
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_TRUE(dialogs.empty()) << dialogs.front();
        // Both adds send columns 8 and 9. Column 9 is then stored on the agent as 3.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kRoute6, {8, 9}, instance)});
        EXPECT_EQ(AgentValue(kRoute6 + "9", instance, SYN_INTEGER), "3");
        EXPECT_EQ(form->StaticText1->Caption(), "3");

        TListItem* added = nullptr;
        for (int i = 0; i < form->ListView1->Items()->Count(); ++i) {
            TListItem* row = form->ListView1->Items()->Item(i);
            // The new row is found by its prefix and interface name. The size check stops rows
            // with fewer sub-items from being read out of range.
            if (row->SubItems()->Count() > 1 && row->SubItems()->Strings(1) == a.interfaceName &&
                row->SubItems()->Strings(0) == a.prefix)
                added = row;
        }
        ASSERT_NE(added, nullptr);
        added->SetSelected(true);
        EXPECT_TRUE(form->btnDelete->Enabled());
        if (a.mode == TIpv6StaticRouteEditForm::rdmAdd) Screenshot(form, "layer3-ipv6staticroute.png");
        log.Mark();
        form->btnDelete->Click();
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kRoute6, {8, 9}, instance)});
        EXPECT_EQ(form->StaticText1->Caption(), "2");
        // After the delete, every checked column reads as "(NULL)" or "(failed)", meaning no cell
        // of the row is left on the agent.
        for (int column : {4, 5, 7, 8, 9}) {
            const std::string left = AgentValue(kRoute6 + std::to_string(column), instance, SYN_INTEGER);
            EXPECT_TRUE(left == "(NULL)" || left == "(failed)") << column << ": " << left;
        }
    }
    CloseWindow(form);
}

TEST_F(Ipv6StaticRoute, TheDialogRefusesFieldByFieldInOrder) {
    const std::string dst = "20010db8000300000000000000000000";
    const std::string hop = "fe800000000000000000000000000004";
    // short31 is one hex digit short of the 32 the dialog requires.
    const std::string short31 = dst.substr(0, 31);
    const char* const kBad = "Please input a valid IPv6 address";
    struct Case {
        std::string destination, prefix, nextHop, metric;
        const char* message;
        const char* focused;  // "" when the focus stays
    };
    // The colon form is refused as well, so the dialog takes only the 32-digit form. A next hop
    // equal to the destination is refused as a duplicate. An empty field gives its message without
    // moving the focus, so "" skips the focus check.
    const Case cases[] = {
        {"", "", "", "", "Please Set Destination Address", ""},
        {short31, "", "", "", kBad, "edtDst"},
        {"2001:db8:3::0000000000000000000", "", "", "", kBad, "edtDst"},
        {dst, "", "", "", "Please Set Prefix length", ""},
        {dst, "129", "", "", "Prefix should between 0-128", "edtPrefix"},
        {dst, "64", "", "", "Please Set Next Hop Address", ""},
        {dst, "64", hop.substr(0, 31), "", kBad, "edtNextHop"},
        {dst, "64", dst, "", "Duplicate IP address, Please input a valid Next Hop", "edtNextHop"},
        {dst, "64", hop, "0", "Metric should between 1-65535", "edtMetric"},
    };
    auto* form = OpenWindow<TIpv6StaticRouteForm>();
    log.Mark();
    InDialog<TIpv6StaticRouteEditForm>([&](TIpv6StaticRouteEditForm* d) {
        for (const Case& c : cases) {
            dialogs.clear();
            d->edtDst->SetText(c.destination);
            d->edtPrefix->SetText(c.prefix);
            d->edtNextHop->SetText(c.nextHop);
            d->edtMetric->SetText(c.metric);
            d->btnSet->Click();
            EXPECT_EQ(dialogs, std::vector<std::string>{c.message}) << c.destination << " " << c.nextHop;
            if (*c.focused) {
                ASSERT_NE(d->ActiveControl(), nullptr);
                EXPECT_EQ(d->ActiveControl()->Name(), c.focused) << c.message;
            }
            EXPECT_EQ(d->ModalResult(), mrNone);
        }
    });
    form->btnAdd->Click();
    WaitForReads(form);
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// ---- IPv6 neighbour cache ----

class Ipv6Neighbor : public IpWindows {};

TEST_F(Ipv6Neighbor, AddSendsTheStatusForTheThreeKeysAndDeleteRemovesTheEntry) {
    static_assert(Ipv6NeighborColumnCount == 5);
    EXPECT_EQ(CountDescriptorRecords(Ipv6NeighborCacheTable), Ipv6NeighborColumnCount);
    const std::string address = "20010db8000000000000000000000007";
    // The instance is the address octets, the MAC octets and the interface name. The MAC is typed
    // in lower case below, and HexInstance gives the same numbers for either case.
    const std::string instance = HexInstance(address) + "." + HexInstance("00AABBCCDDEE") + "." + NameInstance("ip10");
    auto* form = OpenWindow<TARPIPV6ControlForm>();
    EXPECT_EQ(form->Ipv6NeighborRequest->Mode, 0) << "reads and writes wait for the agent";
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    log.Mark();
    InDialog<TARPIPv6ControlEditForm>([&](TARPIPv6ControlEditForm* d) {
        EXPECT_EQ(d->Caption(), "IPv6 Neighbor Cache Table: " + AgentAddressText + " (Add)");
        EXPECT_EQ(d->cbxRowStatus->Text(), "createAndGo");
        EXPECT_FALSE(d->cbxRowStatus->Enabled());
        d->edtAddress->SetText(address);
        d->edtMac->SetText("00aabbccddee");
        d->edtInterface->SetText("ip10");
        Screenshot(d, "layer3-arpipv6controledit.png");
        d->btnSet->Click();
    });
    // No wait follows the click, because the request's mode 0 waits for the agent. The SET is
    // already logged and the list updated when the click returns.
    form->btnAdd->Click();
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    // Only column 5 is written, and the same single OID is written again on delete.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kNeighbor, {5}, instance)});
    EXPECT_EQ(form->StaticText1->Caption(), "3");

    TListItem* added = RowOfHex(form->ListView1, address);
    ASSERT_NE(added, nullptr);
    added->SetSelected(true);
    // The list's click handler is called as a real click would call it, before the Delete button's
    // state is checked.
    form->ListView1Click(nullptr);
    EXPECT_TRUE(form->btnDelete->Enabled());
    Screenshot(form, "layer3-arpipv6control.png");
    log.Mark();
    form->btnDelete->Click();
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kNeighbor, {5}, instance)});
    EXPECT_EQ(RowOfHex(form->ListView1, address), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_FALSE(form->btnDelete->Enabled());
    CloseWindow(form);
}

TEST_F(Ipv6Neighbor, TheDialogRefusesFieldByFieldInOrder) {
    const std::string address = "20010db8000000000000000000000008";
    struct Case {
        std::string address, mac, interfaceName;
        const char* message;
        const char* focused;
    };
    // The MAC must be twelve hex digits with no separators: "00-AA-BB-CC" and an eleven-digit
    // value are refused. An empty interface is refused last, with the focus on its edit.
    const Case cases[] = {
        {"", "", "", "Please Set IPv6 Address", ""},
        {address.substr(0, 31), "", "", "Please input a valid IPv6 address", "edtAddress"},
        {address, "", "", "Please Set MAC Address", ""},
        {address, "00-AA-BB-CC", "", "Invalid MAC address", "edtMac"},
        {address, "00AABBCCDDE", "", "Invalid MAC address", "edtMac"},
        {address, "00AABBCCDDEE", "", "Please input an index first", "edtInterface"},
    };
    auto* form = OpenWindow<TARPIPV6ControlForm>();
    log.Mark();
    InDialog<TARPIPv6ControlEditForm>([&](TARPIPv6ControlEditForm* d) {
        for (const Case& c : cases) {
            dialogs.clear();
            d->edtAddress->SetText(c.address);
            d->edtMac->SetText(c.mac);
            d->edtInterface->SetText(c.interfaceName);
            d->btnSet->Click();
            EXPECT_EQ(dialogs, std::vector<std::string>{c.message}) << c.address << " " << c.mac;
            if (*c.focused) {
                ASSERT_NE(d->ActiveControl(), nullptr);
                EXPECT_EQ(d->ActiveControl()->Name(), c.focused) << c.message;
            }
            EXPECT_EQ(d->ModalResult(), mrNone);
        }
    });
    form->btnAdd->Click();
    // As with the add test, no wait is needed. Nothing was written because every case was refused.
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

}  // namespace
