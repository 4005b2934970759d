// The system windows against the simulated switch: system log servers and
// their dialog, log saving, the current time, time ranges and trusted hosts:
// what each window sends to the agent, what it refuses, and what it shows.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "layer2_vlan_support.h"
#include "system_switch_support.h"
#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "shell/SNMPEditorPanel.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/system/CurrentTimeForm.h"
#include "windows/system/HostTableEditForm.h"
#include "windows/system/HostTableForm.h"
#include "windows/system/LogHostEditForm.h"
#include "windows/system/LogSaveControlForm.h"
#include "windows/system/SummerTimeForm.h"
#include "windows/system/SystemLogHostForm.h"
#include "windows/system/TimeRangeForm.h"

namespace {

using namespace systemtest;
using vlantest::AgentValue;
using vlantest::CloseWindow;
using vlantest::OpenWindow;
using vlantest::RequestLog;
using vlantest::RowOf;
using windowtest::WaitForReads;

// Column prefixes for the agent's tables and scalars. Tests append "<column>.<instance>" to build
// the names expected in the SET log.
const std::string kSyslog = "1.3.6.1.4.1.32473.12.12.2.1.";
const std::string kLogSave = "1.3.6.1.4.1.32473.12.12.3.";
const std::string kClock = "1.3.6.1.4.1.32473.12.10.";
const std::string kRange = "1.3.6.1.4.1.32473.12.50.3.1.1.";
const std::string kSummer = "1.3.6.1.4.1.32473.12.10.12.";
const std::string kHost = "1.3.6.1.4.1.32473.12.1.2.10.1.1.";

// The instance of a time range: the name's length, then its characters.
std::string NameInstance(const std::string& name) {
    // The table index is the name's length, then each byte as a number. For example, "night" gives
    // "5.110.105.103.104.116". Reading bytes as unsigned char keeps codes above 127 from turning
    // negative.
    std::string instance = std::to_string(name.size());
    for (unsigned char c : name) instance += "." + std::to_string(c);
    return instance;
}

// Runs `act` on the next dialog shown modally; a dialog its own code leaves
// open (a refused Set) is closed with its Close button afterwards.
template <class Dialog>
void InNextDialog(std::function<void(Dialog*)> act) {
    // The dialog is shown modally inside the Click that opens it, so this must be registered
    // before that Click.
    windowtest::OnNextModalForm(
        [act](TForm* form) {
            // dynamic_cast gives nullptr if a form of another class came up. The ASSERT below then
            // leaves only the lambda.
            auto* dialog = dynamic_cast<Dialog*>(form);
            ASSERT_NE(dialog, nullptr);
            act(dialog);
            // ModalResult is still mrNone only when the dialog has not closed itself.
            if (dialog->ModalResult() == mrNone) dialog->CloseButton->Click();
        },
        false);
}

// ---- address and port checks ----

TEST(SystemLogServerChecks, UdpPortIs514Or6000To65535) {
    // 514 alone is allowed, and every value from 6000 to 65535. 513, 515, 5999 and 65536 sit just
    // outside. Text and a sign are refused.
    const struct {
        const char* port;
        bool allowed;
    } cases[] = {
        {"514", true},   {"6000", true},   {"65535", true}, {"513", false},  {"515", false},
        {"5999", false}, {"65536", false}, {"abc", false},  {"-514", false},
    };
    for (const auto& c : cases) EXPECT_EQ(SyslogPortAllowed(c.port), c.allowed) << c.port;
}

// The allowed edges are 223 and 248, on either side of the refused 224 to 247. Loopback and the
// all-ones address are refused. A part with the wrong count or an empty part is refused, and so is
// any part above 255.
TEST(SystemLogServerChecks, ServerAddressesOfTheKindsNotAllowedAreRefused) {
    const struct {
        const char* address;
        bool allowed;
    } cases[] = {
        {"10.1.1.1", true},         {"0.0.0.0", true},    {"222.1.1.1", true},
        {"223.0.0.1", true},        {"248.1.1.1", true},  {"001.002.003.0004", true},
        {"010.1.1.1", true},        {"127.0.0.1", false}, {"224.1.1.1", false},
        {"239.255.255.255", false}, {"240.0.0.1", false}, {"247.1.1.1", false},
        {"255.255.255.255", false}, {"1.2.3", false},     {"1.2.3.4.5", false},
        {"1..2.3", false},          {".1.2.3", false},    {"256.1.1.1", false},
        {"1.2.3.4a", false},        {"", false},          {"0010.002.003.0004", false},
    };
    for (const auto& c : cases) EXPECT_EQ(ServerAddressAllowed(c.address), c.allowed) << c.address;
}

// Two checks run in turn. An empty string means the check passes; nullptr means the first check
// already failed, so the second is not run. The two messages differ only in the case of "ip".
TEST(TrustedHostChecks, AddressRulesGiveTheirOwnMessages) {
    const char* const invalidIp = "Please input a valid ip";
    const char* const invalidIP = "Please input a valid IP";
    const struct {
        const char* address;
        const char* addressFault;  // CheckTrustedHostAddress
        const char* textFault;     // CheckHostIPText, when the first passes
    } cases[] = {
        {"192.168.1.10", "", ""},
        {"0.0.0.0", "you can't input this ip address", nullptr},
        {"255.255.255.255", "you can't input this ip address", nullptr},
        {"127.0.0.1", "you can't input ip address like 127.*.*.*", nullptr},
        {"1270.1.1.1", "you can't input ip address like 127.*.*.*", nullptr},
        {"223.1.1.1", "", ""},
        {"224.0.0.1", invalidIp, nullptr},
        {"247.255.255.255", invalidIp, nullptr},
        {"248.1.1.1", "", ""},
        {".1.2.3", invalidIp, nullptr},
        {"abc.1.1.1", invalidIp, nullptr},
        {"1234", invalidIp, nullptr},
        {"1..2.3", "", invalidIP},
        {"1.2.3.", "", invalidIP},
        {"1.2.3", "", invalidIp},
        {"1.2.3.4.5", "", invalidIp},
        {"1.0256.3.4", "", invalidIp},
        {"1.00.3.4", "", invalidIp},
        {"1.2.3.0255", "", invalidIp},
        {"192.168.100.1001", "", invalidIp},
        {"1.2.3.256", "", invalidIp},
        {"1.2.3.4x", "", invalidIp},
        {"1.2.x.4", "", invalidIP},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TrustedHostAddressFault(c.address), c.addressFault) << c.address;
        // Only rows that pass the address check go on to the text check.
        if (c.textFault) {
            EXPECT_EQ(HostIPTextFault(c.address), c.textFault) << c.address;
        }
    }
    // A leading dot, should it reach the text check.
    EXPECT_EQ(HostIPTextFault(".1.2.3"), invalidIP);
}

// ---- system log servers ----

TEST_F(SystemSwitch, SyslogAddLeavesAnEmptyPortOutEditKeepsItsOwnAddressAndDeleteDestroysTheRow) {
    // Adding, editing and deleting syslog servers all go through the edit dialog, and the status
    // is sent only on add and delete.
    auto* form = OpenWindow<TSystemLogHostForm>();
    // The global is assigned after opening, as in every syslog test here.
    SystemLogHostForm = form;
    // The simulated switch starts with two servers.
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_FALSE(form->EditButton->Enabled());
    EXPECT_FALSE(form->DeleteButton->Enabled());

    // Add at index 3, the port left empty.
    log.Mark();
    InNextDialog<TLogHostEditForm>([&](TLogHostEditForm* dialog) {
        EXPECT_EQ(dialog->Caption(), "System Log Server Table: " + AgentAddressText + " (Add)");
        // In Add no index is chosen yet, and the status shows "active".
        EXPECT_EQ(dialog->cbxIndex->ItemIndex(), -1);
        EXPECT_EQ(dialog->RowComboBox->Text(), "active");
        // Item 2 becomes instance 3, as the ".3" suffixes in the SET below show.
        dialog->cbxIndex->SetItemIndex(2);
        dialog->IPAddrEdit->SetText("10.1.1.3");
        // Item 3 is a status that Add accepts; leaving "active" is refused, as the refusal test
        // shows.
        dialog->RowComboBox->SetItemIndex(3);
        windowtest::Screenshot(dialog, "system-syslog-server-edit.png");
        dialog->SetButton->Click();
    });
    form->AddButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    // One SET for instance 3 carrying columns 2, 3, 4, 6 and 7. Column 5, the port, is left out
    // because the port was empty.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kSyslog + "2.3 " + kSyslog + "3.3 " + kSyslog + "4.3 " +
                                                         kSyslog + "6.3 " + kSyslog + "7.3"});
    EXPECT_EQ(AgentValue(kSyslog + "2", "3", SYN_IPADDRESS), "10.1.1.3");
    EXPECT_EQ(form->StaticText1->Caption(), "3");

    // Edit of the new row: its own address passes, a port may now be given,
    // and the status is never sent.
    ASSERT_NE(RowOf(form->ListView1, "swSysLogServerIndex-3"), nullptr);
    // Selecting the new row enables Edit.
    RowOf(form->ListView1, "swSysLogServerIndex-3")->SetSelected(true);
    EXPECT_TRUE(form->EditButton->Enabled());
    log.Mark();
    InNextDialog<TLogHostEditForm>([&](TLogHostEditForm* dialog) {
        EXPECT_EQ(dialog->Caption(), "System Log Server Table: " + AgentAddressText + " (Edit)");
        // In Edit the index and the status cannot be changed.
        EXPECT_FALSE(dialog->cbxIndex->Enabled());
        EXPECT_FALSE(dialog->RowComboBox->Enabled());
        EXPECT_EQ(dialog->IPAddrEdit->Text(), "10.1.1.3");
        dialog->PortEdit->SetText("6001");
        dialog->SetButton->Click();
    });
    form->EditButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    // Edit sends columns 2 to 6. The port, column 5, is now included and the status, column 7, is
    // not.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kSyslog + "2.3 " + kSyslog + "3.3 " + kSyslog + "4.3 " +
                                                         kSyslog + "5.3 " + kSyslog + "6.3"});
    // The port went to column 5 as an integer.
    EXPECT_EQ(AgentValue(kSyslog + "5", "3", SYN_INTEGER), "6001");

    // 0.0.0.0 keeps the address the server has.
    RowOf(form->ListView1, "swSysLogServerIndex-3")->SetSelected(true);
    log.Mark();
    InNextDialog<TLogHostEditForm>([&](TLogHostEditForm* dialog) {
        dialog->IPAddrEdit->SetText("0.0.0.0");
        dialog->SetButton->Click();
    });
    // A double click on the list opens the same Edit dialog as the button.
    form->ListView1->OnDblClick(form->ListView1);
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"),
              std::vector<std::string>{kSyslog + "3.3 " + kSyslog + "4.3 " + kSyslog + "5.3 " + kSyslog + "6.3"});
    EXPECT_EQ(AgentValue(kSyslog + "2", "3", SYN_IPADDRESS), "10.1.1.3");

    // Delete: the status alone, no question asked.
    RowOf(form->ListView1, "swSysLogServerIndex-3")->SetSelected(true);
    log.Mark();
    // Delete sends column 7 alone and asks no question first.
    form->DeleteButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kSyslog + "7.3"});
    EXPECT_EQ(RowOf(form->ListView1, "swSysLogServerIndex-3"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    // After the read nothing is selected, so Delete is disabled again.
    EXPECT_FALSE(form->DeleteButton->Enabled());
    CloseWindow(form);
}

// Each case fills the dialog so that Set is refused with exactly one message, and no SET reaches
// the agent over all cases.
TEST_F(SystemSwitch, SyslogDialogRefusalsSendNothing) {
    auto* form = OpenWindow<TSystemLogHostForm>();
    SystemLogHostForm = form;
    struct Case {
        const char* what;
        bool add;
        std::function<void(TLogHostEditForm*)> fill;
        const char* message;
    };
    const Case cases[] = {
        {"no index", true, [](TLogHostEditForm* d) { d->IPAddrEdit->SetText("10.1.1.9"); }, "Index is needed."},
        {"port 513", true,
         [](TLogHostEditForm* d) {
             d->cbxIndex->SetItemIndex(3);
             d->PortEdit->SetText("513");
         },
         "The range of UDP Port for syslog is 514 or 6000-65535."},
        {"no address", true, [](TLogHostEditForm* d) { d->cbxIndex->SetItemIndex(3); }, "IP Address should be set."},
        {"multicast", true,
         [](TLogHostEditForm* d) {
             d->cbxIndex->SetItemIndex(3);
             d->IPAddrEdit->SetText("224.1.1.1");
         },
         "IP Address in not valid."},
        {"taken address", true,
         [](TLogHostEditForm* d) {
             d->cbxIndex->SetItemIndex(3);
             d->IPAddrEdit->SetText("10.1.1.2");
             d->RowComboBox->SetItemIndex(3);
         },
         "IP Address must be different."},
        {"status active", true,
         [](TLogHostEditForm* d) {
             d->cbxIndex->SetItemIndex(3);
             d->IPAddrEdit->SetText("10.1.1.9");
         },
         "State should be createAndGo."},
        {"edit to another server's address", false, [](TLogHostEditForm* d) { d->IPAddrEdit->SetText("10.1.1.2"); },
         "IP Address must be different."},
    };
    log.Mark();
    for (const Case& c : cases) {
        dialogs.clear();
        // The Edit cases need a selected row; the Add cases start from none.
        if (!c.add) RowOf(form->ListView1, "swSysLogServerIndex-1")->SetSelected(true);
        InNextDialog<TLogHostEditForm>([&](TLogHostEditForm* dialog) {
            c.fill(dialog);
            dialog->SetButton->Click();
        });
        (c.add ? form->AddButton : form->EditButton)->Click();
        // Each refusal shows exactly its own message. The helper closes the refusing dialog
        // afterwards.
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message}) << c.what;
    }
    EXPECT_TRUE(log.Since("SET").empty());

    // With no selection, Delete is refused before anything is sent.
    form->ListView1->SetSelected(nullptr);
    dialogs.clear();
    form->DeleteButton->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Choose the item first."});
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// Row 2 shows its address in sub-item 0, its facility in sub-item 1 and its port in sub-item 3.
TEST_F(SystemSwitch, SyslogTableShowsItsRowsAndTheirCount) {
    auto* form = OpenWindow<TSystemLogHostForm>();
    SystemLogHostForm = form;
    TListItem* row = RowOf(form->ListView1, "swSysLogServerIndex-2");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->SubItems()->Strings(0), "10.1.1.2");
    EXPECT_EQ(row->SubItems()->Strings(1), "local7");
    EXPECT_EQ(row->SubItems()->Strings(3), "6000");
    row->SetSelected(true);
    // The edit dialog's global is filled when a row is selected, before any dialog is opened.
    EXPECT_EQ(LogHostEditForm->IPAddrEdit->Text(), "10.1.1.2") << "the dialog is filled from the selected row";
    windowtest::Screenshot(form, "system-syslog-server-table.png");
    CloseWindow(form);
}

TEST_F(SystemSlowSwitch, SyslogDeleteDuringTheReadAfterAnAddIsRefusedAndTheReadFollowsTheSet) {
    auto* form = OpenWindow<TSystemLogHostForm>();
    SystemLogHostForm = form;
    // Row 2 is selected so that the Delete below has a row to act on.
    RowOf(form->ListView1, "swSysLogServerIndex-2")->SetSelected(true);
    log.Mark();
    InNextDialog<TLogHostEditForm>([&](TLogHostEditForm* dialog) {
        dialog->cbxIndex->SetItemIndex(3);
        dialog->IPAddrEdit->SetText("10.1.1.4");
        dialog->RowComboBox->SetItemIndex(3);
        dialog->SetButton->Click();
    });
    // The wait below ends only when DataComplete is set again. The test expects that to happen
    // only after the read that follows the Set.
    form->DataComplete = false;
    form->AddButton->Click();
    // The row is still listed while the set and the read wait their turn.
    ASSERT_NE(form->ListView1->Selected(), nullptr);
    dialogs.clear();
    form->DeleteButton->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not complete"});
    bool fell = false;
    ASSERT_TRUE(kvxtest::PumpUntil(
        [&] {
            // fell records whether the request went idle at any moment while data was incomplete.
            fell = fell || (!form->LogHostRequest->Busy && !form->DataComplete);
            return form->DataComplete;
        },
        20000));
    EXPECT_FALSE(fell) << "Busy fell between the set and its read";
    const auto kinds = log.KindsSince();
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.front(), "SET");
    // Only the Add's SET was sent.
    EXPECT_EQ(std::count(kinds.begin(), kinds.end(), "SET"), 1) << "the refused Delete sent nothing";
    EXPECT_EQ(form->StaticText1->Caption(), "3");

    // The row back out for the other tests.
    RowOf(form->ListView1, "swSysLogServerIndex-4")->SetSelected(true);
    form->DeleteButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    CloseWindow(form);
}

TEST_F(SystemSwitch, SyslogDeleteThatFailsSaysSoInTheStatusLine) {
    auto* form = OpenWindow<TSystemLogHostForm>();
    SystemLogHostForm = form;
    RowOf(form->ListView1, "swSysLogServerIndex-1")->SetSelected(true);
    form->StatusBar1->Panels()->Items(0)->SetText("");
    log.Mark();
    // Without the session nothing can be sent.
    auto* session = GlobalSession;
    // With no session the Delete cannot send. The session is restored right after, so later steps
    // and tests have it.
    GlobalSession = nullptr;
    form->DeleteButton->Click();
    GlobalSession = session;
    EXPECT_NE(StatusLineOf(form).find("(SNMPClass) Resource unavailable!"), std::string::npos)
        << "a failed removal is not dropped without a word: " << StatusLineOf(form);
    EXPECT_TRUE(log.Since("SET").empty());
    // Server 1's status is still 1 on the agent.
    EXPECT_EQ(AgentValue(kSyslog + "7", "1", SYN_INTEGER), "1");
    // Delete changes the access words for its send. Every variable must have ACC_INVALID clear
    // again afterwards.
    const auto& vars = form->LogHostRequest->Request.VarList;
    for (int i = 0; i < vars.GetCount(); ++i)
        EXPECT_EQ(vars.GetVar(i)->access & ACC_INVALID, 0) << "access word " << i << " restored";
    // The failed Delete leaves the button disabled.
    EXPECT_FALSE(form->DeleteButton->Enabled());
    CloseWindow(form);
}

// ---- log saving ----

TEST_F(SystemSwitch, LogSaveSendsTheIntervalOnlyWithTimeIntervalAndRefusesZeroByValue) {
    auto* form = OpenWindow<TLogSaveControlForm>();
    // The window keeps its designed width of 330.
    EXPECT_EQ(form->Width(), 330) << "not scaled";
    EXPECT_EQ(form->cbxLogSaveMethod->Text(), "time-interval");
    EXPECT_EQ(form->EdLogSavetimeInterval->Text(), "30");
    EXPECT_TRUE(form->EdLogSavetimeInterval->Enabled());
    windowtest::Screenshot(form, "system-log-save.png");

    // An interval that is 0 by value, or past its range, is refused and
    // nothing is read again.
    const struct {
        // "", "0" and "00" are all zero by value and give the same message. 99999 is past 65535;
        // note the leading space in that message.
        const char* interval;
        const char* message;
    } refused[] = {
        {"0", "Time Interval Can't be 0!"},
        {"00", "Time Interval Can't be 0!"},
        {"", "Time Interval Can't be 0!"},
        {"99999", " Please enter a number between 1 and 65535!"},
    };
    log.Mark();
    for (const auto& r : refused) {
        dialogs.clear();
        form->EdLogSavetimeInterval->SetText(r.interval);
        form->btnSet->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{r.message}) << '"' << r.interval << '"';
    }
    // No request of any kind follows a refusal, not even a read.
    EXPECT_TRUE(log.KindsSince().empty());

    // The top of the range is sent as it stands.
    dialogs.clear();
    // 65535, the top of the range, goes out together with the method.
    form->EdLogSavetimeInterval->SetText("65535");
    form->btnSet->Click();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kLogSave + "1.0 " + kLogSave + "2.0"});
    EXPECT_EQ(AgentValue(kLogSave + "2", "0", SYN_INTEGER), "65535");

    // on-demand: the method alone; the interval edit is then disabled.
    log.Mark();
    // The change handler is called by hand, so the interval edit follows the newly chosen method.
    form->cbxLogSaveMethod->SetItemIndex(1);
    form->cbxLogSaveMethodChange(form->cbxLogSaveMethod);
    EXPECT_FALSE(form->EdLogSavetimeInterval->Enabled());
    // This "77" goes to a disabled edit and must not be sent.
    form->EdLogSavetimeInterval->SetText("77");
    form->btnSet->Click();
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kLogSave + "1.0"});
    // The agent holds 2 for "on-demand".
    EXPECT_EQ(AgentValue(kLogSave + "1", "0", SYN_INTEGER), "2");
    EXPECT_EQ(form->cbxLogSaveMethod->Text(), "on-demand") << "read again";
    EXPECT_FALSE(form->EdLogSavetimeInterval->Enabled());
    CloseWindow(form);

    // Opened on a method other than time-interval: disabled from the start.
    form = OpenWindow<TLogSaveControlForm>();
    // A fresh window reads "on-demand" and starts with the interval edit disabled.
    EXPECT_EQ(form->cbxLogSaveMethod->Text(), "on-demand");
    EXPECT_FALSE(form->EdLogSavetimeInterval->Enabled());

    // No method: the message, nothing sent, the window read again.
    log.Mark();
    dialogs.clear();
    // ItemIndex -1 leaves no method chosen.
    form->cbxLogSaveMethod->SetItemIndex(-1);
    form->btnSet->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"You should choose Log Save Method."});
    EXPECT_TRUE(log.Since("SET").empty());
    // A refusal here still reads the window again, unlike the interval refusals above.
    EXPECT_FALSE(log.KindsSince().empty()) << "read again";
    EXPECT_EQ(form->cbxLogSaveMethod->Text(), "on-demand");

    // The switch back as it was.
    form->cbxLogSaveMethod->SetItemIndex(0);
    form->cbxLogSaveMethodChange(form->cbxLogSaveMethod);
    form->EdLogSavetimeInterval->SetText("30");
    form->btnSet->Click();
    EXPECT_EQ(AgentValue(kLogSave + "2", "0", SYN_INTEGER), "30");
    CloseWindow(form);
}

// ---- current time ----

TEST_F(SystemSwitch, CurrentTimeNamesTheCapabilitiesOfItsOctet) {
    auto* form = OpenWindow<TCurrentTimeForm>();
    // tempText holds the capability octet as hex text. The names are built from it, each with a
    // leading space.
    EXPECT_EQ(form->tempText->Caption(), "F0");
    EXPECT_EQ(form->timecapacityEdit->Text(), " systemTime,SNTP,SummerTime,realTimeClock");
    EXPECT_FALSE(form->timecapacityEdit->Enabled());
    EXPECT_FALSE(form->cbxReset->Enabled());
    EXPECT_EQ(form->cbxReset->Text(), "false");
    windowtest::Screenshot(form, "system-current-time.png");
    const struct {
        const char* octet;
        const char* names;
    } cases[] = {
        {"F0", " systemTime,SNTP,SummerTime,realTimeClock"},
        {"80", " systemTime"},
        {"30", " ,SummerTime,realTimeClock"},
        {"40", " ,SNTP"},
        {"00", " "},
        {"f0", " systemTime,SNTP,SummerTime,realTimeClock"},
    };
    for (const auto& c : cases) {
        form->tempText->SetCaption(c.octet);
        // ShowTimeCapacity works from the caption set just before. Lower-case hex gives the same
        // names as upper case.
        form->ShowTimeCapacity(form->CurrentTimeRequest, nullptr);
        EXPECT_EQ(form->timecapacityEdit->Text(), c.names) << c.octet;
    }
    // HexPrefixValue reads leading hex digits until the first character that is not hex: "3fz1"
    // gives 0x3F, and "zz" gives 0.
    EXPECT_EQ(HexPrefixValue("3fz1"), 0x3Fu);
    EXPECT_EQ(HexPrefixValue("zz"), 0u);
    CloseWindow(form);
}

TEST_F(SystemSwitch, CurrentTimeSetWritesTheClockAloneAndRefusesAnEmptyOne) {
    auto* form = OpenWindow<TCurrentTimeForm>();
    log.Mark();
    // An empty clock is refused with its own message.
    form->currentclockEdit->SetText("");
    form->SetButton->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"The Current Edit should not be empty!"});
    EXPECT_TRUE(log.Since("SET").empty());

    // A clock the switch cannot take is refused whole, nothing sent.
    for (const char* clock : {"hello", "2024/05/26 15:30:15", "2024-13-45,25:61:61.0", "2024-2-30,10:0:0.0"}) {
        dialogs.clear();
        form->currentclockEdit->SetText(clock);
        form->SetButton->Click();
        // Any text that IsClockText refuses gets this one message, which shows the accepted form.
        EXPECT_EQ(dialogs, std::vector<std::string>{"Invalid Current Clock! Example 2007-5-26,15:30:15.0"}) << clock;
    }
    EXPECT_TRUE(log.Since("SET").empty());

    dialogs.clear();
    form->currentclockEdit->SetText("2025-6-1,8:30:15.0");
    form->SetButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(dialogs.empty());
    // The Set writes only the clock scalar, and no read follows it.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kClock + "2.0"});
    EXPECT_TRUE(log.Since("GET").empty()) << "not read again";
    // Get reads back the same text that was written.
    form->GetButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(form->currentclockEdit->Text(), "2025-6-1,8:30:15.0");
    CloseWindow(form);
}

// The whole text must match. Leap days follow the year rules (2000 yes, 1900 no). An optional
// offset must carry a sign and must stay below 14 hours. The tenths take one digit.
TEST(CurrentTimeClock, TheWholeTextIsADateAndTimeInRange) {
    const struct {
        const char* text;
        bool taken;
    } cases[] = {
        {"2007-5-26,15:30:15.0", true},    {"2024-02-29,23:59:59.9", true},  {"2000-2-29,0:0:0.0", true},
        {"2025-6-1,8:30:15.0,+8:0", true}, {"2025-6-1,8:30:15.0,-13:59", true},
        {"1900-2-29,0:0:0.0", false},      {"2023-2-29,0:0:0.0", false},     {"2024-4-31,0:0:0.0", false},
        {"2024-0-1,0:0:0.0", false},       {"2024-1-0,0:0:0.0", false},      {"0-1-1,0:0:0.0", false},
        {"2024-1-1,24:0:0.0", false},      {"2024-1-1,0:60:0.0", false},     {"2024-1-1,0:0:60.0", false},
        {"2024-1-1,0:0:0.10", false},      {"2024-1-1,0:0:0", false},        {"2024-1-1,0:0:0.0,", false},
        {"2024-1-1,0:0:0.0,8:0", false},   {"2024-1-1,0:0:0.0,+14:0", false}, {"2024-1-1,0:0:0.0x", false},
        {" 2024-1-1,0:0:0.0", false},      {"2024--1-1,0:0:0.0", false},     {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsClockText(c.text), c.taken) << c.text;
}

// The seeded "Ok" must be replaced by the timeout text, with no dialog.
TEST_F(SystemSilentSwitch, CurrentTimeFailedReadReplacesAnEarlierOk) {
    auto* form = OpenWindow<TCurrentTimeForm>();
    form->StatusBar1->Panels()->Items(0)->SetText("Get: Ok! Receive at 00:00:00.");
    form->GetButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_NE(StatusLineOf(form).find("(SNMPClass) SNMP request timed out!"), std::string::npos) << StatusLineOf(form);
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// ---- summer time ----

// The rule rows of the summer time window, and their part controls by place.
struct SummerRows {
    // Wraps the summer time window's rule rows, so that tests can reach a row's tick box and its
    // part controls by row and by place.
    explicit SummerRows(TSummerTimeForm* form) : form(form), rows(form->SummerTimeEditor->EditsPanel) {}
    TSummerTimeForm* form;
    TEditsPanel* rows;
    void Check(int row, bool checked = true) { rows->Rows[std::size_t(row)].CheckBox->SetChecked(checked); }
    bool Shown(int row) const { return rows->Rows[std::size_t(row)].CheckBox->Visible(); }
    TControl* Part(int row, int place) const {
        // RuleControlLists starts at stRepeatStart. Place + 1 skips each list's first entry, so
        // place 0 is the first part control.
        return form->RuleControlLists[std::size_t(row - stRepeatStart)][std::size_t(place + 1)];
    }
    TComboBox* Combo(int row, int place) const { return static_cast<TComboBox*>(Part(row, place)); }
    // A repeating point: month, week, weekday (item texts), hour, minute.
    void Repeating(int row, const char* month, const char* week, const char* day, const char* hour,
                   const char* minute) {
        // The combos are set by item text, so the words must match their items exactly.
        Combo(row, 0)->SetText(month);
        Combo(row, 1)->SetText(week);
        Combo(row, 2)->SetText(day);
        Part(row, 3)->SetText(hour);
        Part(row, 4)->SetText(minute);
    }
    // An annual point: day, month (item text), hour, minute.
    void Annual(int row, const char* day, const char* month, const char* hour, const char* minute) {
        Part(row, 0)->SetText(day);
        Combo(row, 1)->SetText(month);
        Part(row, 2)->SetText(hour);
        Part(row, 3)->SetText(minute);
    }
    void Mode(const char* status) {
        // Sets the status text and calls ShowRowsForMode by hand, so the rows are shown or hidden
        // for that mode.
        form->StatusCombo()->SetText(status);
        form->ShowRowsForMode(form->StatusCombo());
    }
};

TEST_F(SystemSwitch, SummerTimeShowsTheChosenRuleAndRefusesBadOffsetsAndTimes) {
    auto* form = OpenWindow<TSummerTimeForm>();
    SummerRows r(form);
    // Opened on the repeating rule with offset 60, so only the repeating rows are shown.
    EXPECT_EQ(form->StatusCombo()->Text(), "repeating");
    EXPECT_EQ(r.rows->Rows[stOffset].ValueCtrl->Text(), "60");
    EXPECT_TRUE(r.Shown(stRepeatStart) && r.Shown(stRepeatEnd));
    EXPECT_FALSE(r.Shown(stAnnualStart) || r.Shown(stAnnualEnd));
    EXPECT_EQ(r.Combo(stRepeatStart, 0)->Text(), "Mar");
    EXPECT_EQ(r.Combo(stRepeatStart, 1)->Text(), "last");
    EXPECT_EQ(r.Combo(stRepeatStart, 2)->Text(), "Sun");
    EXPECT_EQ(r.Part(stRepeatStart, 3)->Text(), "2");
    EXPECT_EQ(r.Combo(stRepeatEnd, 0)->Text(), "Oct");
    windowtest::Screenshot(form, "system-summer-time.png");

    // The offset row is ticked so that the offset checks consider it.
    r.Check(stOffset);
    // 30, 60, 90, 120 and an empty offset pass; 45 and 100 are refused.
    for (const char* offset : {"30", "60", "90", "120", ""}) {
        r.rows->Rows[stOffset].ValueCtrl->SetText(offset);
        EXPECT_TRUE(form->CheckOffset()) << offset;
    }
    for (const char* offset : {"45", "100"}) {
        dialogs.clear();
        r.rows->Rows[stOffset].ValueCtrl->SetText(offset);
        EXPECT_FALSE(form->CheckSummerTimeInput()) << offset;
        EXPECT_EQ(dialogs, std::vector<std::string>{"Summer Time Offset must chosed from {30, 60, 90, 120}."});
    }
    // Reset to 60, so the rule checks below are not refused for the offset.
    r.rows->Rows[stOffset].ValueCtrl->SetText("60");

    const char* const sameMonth = "From month and To month should not be the same.";
    const char* const timeError = "Time error.";
    r.Check(stRepeatStart);
    r.Check(stRepeatEnd);
    const struct {
        const char* what;
        std::function<void()> set;
        const char* message;
    } repeating[] = {
        {"good", [&] { r.Repeating(stRepeatStart, "Mar", "last", "Sun", "2", "0"); }, nullptr},
        {"same month", [&] { r.Repeating(stRepeatEnd, "Mar", "1st", "Sun", "3", "0"); }, sameMonth},
        {"hour 24", [&] { r.Repeating(stRepeatEnd, "Oct", "1st", "Sun", "24", "0"); }, timeError},
        {"minute 60", [&] { r.Repeating(stRepeatEnd, "Oct", "1st", "Sun", "3", "60"); }, timeError},
        {"no week", [&] { r.Repeating(stRepeatEnd, "Oct", "", "Sun", "3", "0"); }, timeError},
    };
    // Each case starts from a good end point, then changes one part. The "good" case changes the
    // start row only.
    for (const auto& c : repeating) {
        r.Repeating(stRepeatEnd, "Oct", "last", "Sun", "3", "0");
        c.set();
        dialogs.clear();
        // The check passes exactly when a case expects no message.
        EXPECT_EQ(form->CheckSummerTimeInput(), c.message == nullptr) << c.what;
        EXPECT_EQ(dialogs, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << c.what;
    }

    // annual: the repeating rows go, hidden and unchecked.
    r.Mode("annual");
    EXPECT_FALSE(r.Shown(stRepeatStart) || r.Shown(stRepeatEnd));
    EXPECT_FALSE(r.rows->Rows[stRepeatStart].CheckBox->Checked());
    EXPECT_TRUE(r.Shown(stAnnualStart) && r.Shown(stAnnualEnd));
    r.Check(stAnnualStart);
    r.Check(stAnnualEnd);
    // The end is fixed at 28 Oct, so a start in Oct gives the same-month message. Feb 29 is
    // refused.
    r.Annual(stAnnualEnd, "28", "Oct", "3", "0");
    const struct {
        const char* day;
        const char* month;
        const char* hour;
        const char* minute;
        const char* message;
    } annual[] = {
        {"28", "Feb", "2", "0", nullptr},     {"31", "Mar", "2", "0", nullptr},    {"30", "Feb", "2", "0", timeError},
        {"29", "Feb", "2", "0", timeError},   {"31", "Apr", "2", "0", timeError},  {"0", "Mar", "2", "0", timeError},
        {"25", "Oct", "2", "0", sameMonth},   {"30", "Jun", "2", "0", nullptr},    {"31", "Jun", "2", "0", timeError},
        {"30", "Sep", "2", "0", nullptr},     {"31", "Sep", "2", "0", timeError},  {"28", "Feb", "23", "59", nullptr},
        {"28", "Feb", "24", "0", timeError},  {"28", "Feb", "2", "60", timeError},
    };
    for (const auto& c : annual) {
        r.Annual(stAnnualStart, c.day, c.month, c.hour, c.minute);
        dialogs.clear();
        const std::string what = std::string(c.day) + " " + c.month + " " + c.hour + ":" + c.minute;
        EXPECT_EQ(form->CheckSummerTimeInput(), c.message == nullptr) << what;
        EXPECT_EQ(dialogs, c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{}) << what;
    }

    // With "disable" every rule row is hidden and the input passes.
    r.Mode("disable");
    for (int row = stRepeatStart; row <= stAnnualEnd; ++row) EXPECT_FALSE(r.Shown(row)) << row;
    EXPECT_TRUE(form->CheckSummerTimeInput());
    // Months count from 0, so 31 fits 11, December, but not 10, November.
    EXPECT_TRUE(DayFitsMonth(31, 11));
    EXPECT_FALSE(DayFitsMonth(31, 10));
    CloseWindow(form);
}

TEST_F(SystemSwitch, SummerTimeSendsTheStatusAloneThenTheOffsetAndTheRulePoints) {
    auto* form = OpenWindow<TSummerTimeForm>();
    SummerRows r(form);
    TBitBtn* setChecked = form->SummerTimeEditor->BtnPanel->btnSetChecked;

    // Status, offset and both repeating points are ticked, so all of them are sent.
    r.Check(stStatus);
    r.Check(stOffset);
    r.Check(stRepeatStart);
    r.Check(stRepeatEnd);
    r.Repeating(stRepeatStart, "Jan", "last", "Sat", "2", "30");
    r.Repeating(stRepeatEnd, "Oct", "1st", "Sun", "3", "0");
    log.Mark();
    setChecked->Click();
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    // Two SETs: the status alone first, then the offset and both points together.
    EXPECT_EQ(log.Since("SET"),
              (std::vector<std::string>{kSummer + "1.0", kSummer + "2.0 " + kSummer + "3.0 " + kSummer + "4.0"}));
    EXPECT_EQ(AgentValue(kSummer + "3", "0"), "FF000701021E") << "last 255, Sat 00 07, Jan 1";
    EXPECT_EQ(AgentValue(kSummer + "4", "0"), "0100010A0300");

    // An unset part is refused before anything is sent.
    log.Mark();
    // A blank minute is refused with "Time error." before any SET.
    r.Part(stRepeatEnd, 4)->SetText("");
    dialogs.clear();
    setChecked->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Time error."});
    EXPECT_TRUE(log.Since("SET").empty());

    // annual: the status alone, then only the annual points (the offset unticked).
    r.Mode("annual");
    // The offset is unticked, so the annual Set leaves it out.
    r.Check(stOffset, false);
    r.Check(stAnnualStart);
    r.Check(stAnnualEnd);
    r.Annual(stAnnualStart, "25", "Jan", "2", "0");
    r.Annual(stAnnualEnd, "28", "Oct", "3", "0");
    log.Mark();
    dialogs.clear();
    setChecked->Click();
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    // The status alone, then annual points 5.0 and 6.0.
    EXPECT_EQ(log.Since("SET"), (std::vector<std::string>{kSummer + "1.0", kSummer + "5.0 " + kSummer + "6.0"}));
    // The agent holds 2 for "annual".
    EXPECT_EQ(AgentValue(kSummer + "1", "0", SYN_INTEGER), "2");
    EXPECT_EQ(AgentValue(kSummer + "5", "0"), "19010200");

    // Read again: the annual rule is what the switch now has.
    form->SummerTimeEditor->BtnPanel->btnRefresh->Click();
    EXPECT_EQ(form->StatusCombo()->Text(), "annual");
    EXPECT_TRUE(r.Shown(stAnnualStart));
    EXPECT_EQ(r.Part(stAnnualStart, 0)->Text(), "25");
    EXPECT_EQ(r.Combo(stAnnualStart, 1)->Text(), "Jan");

    // The switch back as it was: repeating, offset 60.
    r.Mode("repeating");
    r.Check(stStatus);
    r.Check(stOffset);
    r.rows->Rows[stOffset].ValueCtrl->SetText("60");
    r.Check(stRepeatStart);
    r.Check(stRepeatEnd);
    r.Repeating(stRepeatStart, "Mar", "last", "Sun", "2", "0");
    r.Repeating(stRepeatEnd, "Oct", "last", "Sun", "3", "0");
    setChecked->Click();
    EXPECT_EQ(AgentValue(kSummer + "3", "0"), "FF0001030200");
    CloseWindow(form);
}

// ---- time ranges ----

TEST_F(SystemSwitch, TimeRangeWeekdaysGoOutAsBitsAndAddEditDeleteReachTheAgent) {
    auto* form = OpenWindow<TTimeRangeForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    TListItem* weekend = RowOf(form->ListView1, "weekend");
    ASSERT_NE(weekend, nullptr);
    // Selecting "weekend" fills the editor. It ticks CheckBox6 and CheckBox7, enables Set, and
    // disables Add and the name.
    weekend->SetSelected(true);
    EXPECT_TRUE(form->CheckBox7->Checked());
    EXPECT_TRUE(form->CheckBox6->Checked());
    EXPECT_FALSE(form->CheckBox1->Checked());
    EXPECT_EQ(form->edtStart->Text(), "08:00:00");
    EXPECT_TRUE(form->btnSet->Enabled());
    EXPECT_FALSE(form->btnAdd->Enabled());
    EXPECT_FALSE(form->edtName->Enabled());
    windowtest::Screenshot(form, "system-time-range.png");
    // Clearing the selection empties the editor.
    form->ListView1->SetSelected(nullptr);
    EXPECT_TRUE(form->edtName->Text().empty());
    EXPECT_FALSE(form->CheckBox7->Checked());

    // Each added range's expected day value on the agent, written as hex.
    const struct {
        const char* name;
        std::vector<TCheckBox*> days;
        const char* bits;
    } adds[] = {
        {"night", {form->CheckBox7, form->CheckBox6}, "82"},
        {"office", {form->CheckBox1, form->CheckBox2, form->CheckBox3, form->CheckBox4, form->CheckBox5}, "7C"},
    };
    for (const auto& a : adds) {
        const std::string instance = NameInstance(a.name);
        // The editor is cleared first, so days ticked by the previous add do not carry over.
        form->ClearRangeEditor();
        log.Mark();
        form->edtName->SetText(a.name);
        for (TCheckBox* day : a.days) day->SetChecked(true);
        form->edtStart->SetText("01:00:00");
        form->edtEnd->SetText("05:00:00");
        form->btnAdd->Click();
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_TRUE(dialogs.empty());
        // One SET carries columns 2 to 5 for the name's instance.
        EXPECT_EQ(log.Since("SET"),
                  std::vector<std::string>{kRange + "2." + instance + " " + kRange + "3." + instance + " " + kRange +
                                           "4." + instance + " " + kRange + "5." + instance});
        EXPECT_EQ(AgentValue(kRange + "2", instance), a.bits) << a.name;
        // The status column holds 1 after an Add.
        EXPECT_EQ(AgentValue(kRange + "5", instance, SYN_INTEGER), "1");
    }
    EXPECT_EQ(form->StaticText1->Caption(), "4");

    // Edit: the days and times with the status "active".
    RowOf(form->ListView1, "night")->SetSelected(true);
    // Only the end time changes; Set sends it in a single SET.
    form->edtEnd->SetText("06:00:00");
    log.Mark();
    form->btnSet->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET").size(), 1u);
    EXPECT_EQ(AgentValue(kRange + "4", NameInstance("night"), SYN_DISPLAYSTR), "06:00:00");
    // After the Set, Add is enabled again and Set is disabled.
    EXPECT_TRUE(form->btnAdd->Enabled());
    EXPECT_FALSE(form->btnSet->Enabled());

    // Delete both added ranges.
    for (const char* name : {"night", "office"}) {
        // Each added range must be listed before it can be deleted, and must be gone after.
        TListItem* row = RowOf(form->ListView1, name);
        ASSERT_NE(row, nullptr) << name;
        row->SetSelected(true);
        form->btnDelete->Click();
        ASSERT_TRUE(WaitForReads(form));
        EXPECT_EQ(RowOf(form->ListView1, name), nullptr) << name;
    }
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// The checks come in the order name, days, start, end. Each case breaks the first of them that it
// reaches.
TEST_F(SystemSwitch, TimeRangeAddRefusesANamelessRangeAndMissingDaysAndTimes) {
    auto* form = OpenWindow<TTimeRangeForm>();
    const struct {
        const char* name;
        bool day;
        const char* start;
        const char* end;
        const char* message;
    } cases[] = {
        {"", true, "01:00:00", "02:00:00", "Please input the time range name"},
        {"late", false, "01:00:00", "02:00:00", "Please select the weekdays"},
        {"late", true, "", "02:00:00", "Please select the daily start time"},
        {"late", true, "01:00:00", "", "Please select the daily end time"},
    };
    log.Mark();
    for (const auto& c : cases) {
        dialogs.clear();
        form->edtName->SetText(c.name);
        // CheckBox3 is the only day box the cases touch.
        form->CheckBox3->SetChecked(c.day);
        form->edtStart->SetText(c.start);
        form->edtEnd->SetText(c.end);
        form->btnAdd->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{c.message});
        // A refusal starts no read, so DataComplete stays true.
        EXPECT_TRUE(form->DataComplete);
    }
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

TEST_F(SystemSlowSwitch, TimeRangeRefusesWorkAndClosingWhileReadingAndClosesAfterStop) {
    // Opened with false, and DataComplete is still false, so the first read is still running.
    auto* form = OpenWindow<TTimeRangeForm>(false);
    EXPECT_FALSE(form->DataComplete);
    log.Mark();
    // While reading, Add is refused with a message and Get is ignored silently.
    for (TButton* button : {form->btnAdd, form->btnGet}) {
        dialogs.clear();
        button->Click();
        EXPECT_EQ(dialogs, button == form->btnAdd ? std::vector<std::string>{"Get data not complete"}
                                                  : std::vector<std::string>{})
            << button->Caption();
    }
    dialogs.clear();
    // Closing is refused while the read runs, and the window stays shown.
    form->Close();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Get data not complete"});
    EXPECT_TRUE(form->Visible());

    // After Stop the read ends, DataComplete is set again and Close succeeds.
    form->btnStop->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    EXPECT_TRUE(log.Since("SET").empty());
    dialogs.clear();
    form->Close();
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(form->Visible());
    // The form is deleted directly because Close has already run.
    delete form;
}

TEST_F(SystemSilentSwitch, TimeRangeFailedReadSaysSoAndLeavesTheWindowUsable) {
    auto* form = OpenWindow<TTimeRangeForm>();
    EXPECT_TRUE(form->DataComplete);
    // The seeded "Ok" must give way to the timeout text once the read fails.
    form->StatusBar1->Panels()->Items(0)->SetText("Get: Ok! Receive at 00:00:00.");
    form->btnGet->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    EXPECT_NE(StatusLineOf(form).find("(SNMPClass) SNMP request timed out!"), std::string::npos) << StatusLineOf(form);
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// ---- trusted hosts ----

TEST_F(SystemSwitch, TrustedHostMaskIsSentOnlyWhenTickedNoRowIsUnnamedAndDeleteSendsTheStatus) {
    // Each Add goes through the edit dialog. The subnet mask column is sent only when it is
    // ticked, and refused cases send nothing.
    auto* form = OpenWindow<THostTableForm>();
    HostTableForm = form;
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_FALSE(form->DeleteButton->Enabled());
    windowtest::Screenshot(form, "system-trusted-host-table.png");
    // The test sets the list window's caption before any Add.
    form->SetCaption("Trusted Host Table: " + AgentAddressText);

    struct Case {
        const char* index;
        const char* address;
        bool maskTicked;
        const char* mask;
        const char* message;           // nullptr: sent
        std::vector<std::string> set;  // the columns sent
        // Defaults to true; only the last case unticks the address.
        bool addressTicked = true;
    };
    // The message starts with a space.
    const char* const kIndexRange = " Please enter a number between 1 and 30!";
    const Case cases[] = {
        {"5", "192.168.2.20", false, "255.255.255.0", nullptr, {"2", "3"}},
        {"6", "192.168.3.0", true, "", "you have choosed the Trust Host IP Subnet Mask,it can't be empty", {}},
        {"6", "192.168.3.0", true, "255.255.255.0", nullptr, {"2", "3", "4"}},
        {"7", "224.0.0.1", false, "", "Please input a valid ip", {}},
        {"7", "", false, "", "IP Address can't be empty", {}},
        // Never a row the user did not name, nor an address sent as 0.0.0.0.
        {"", "192.168.4.1", false, "", "Index can't be empty", {}},
        {"0", "192.168.4.1", false, "", kIndexRange, {}},
        {"31", "192.168.4.1", false, "", kIndexRange, {}},
        {"7", "", false, "", "IP Address can't be empty", {}, false},
    };
    // Only the first dialog is captured in a screenshot.
    bool shot = false;
    std::vector<std::string> shownBySet;
    for (const Case& c : cases) {
        dialogs.clear();
        log.Mark();
        InNextDialog<THostTableEditForm>([&](THostTableEditForm* dialog) {
            EXPECT_EQ(dialog->Caption(), "Trusted Host Table: " + AgentAddressText + " (Add)");
            EXPECT_EQ(dialog->StatusComboBox->Text(), "createAndGo");
            EXPECT_FALSE(dialog->IPnetCBox->Checked());
            dialog->IndexEdit->SetText(c.index);
            dialog->IpEdit->SetText(c.address);
            dialog->IPCBox->SetChecked(c.addressTicked);
            dialog->IPnetCBox->SetChecked(c.maskTicked);
            dialog->IPSubnetEdit->SetText(c.mask);
            if (!shot) windowtest::Screenshot(dialog, "system-trusted-host-add.png");
            shot = true;
            dialog->SetButton->Click();
            // What the press said; closing may add the edit's own complaint.
            shownBySet = dialogs;
        });
        form->AddButton->Click();
        ASSERT_TRUE(WaitForReads(form));
        // A refused Add must show exactly its message and send no SET.
        if (c.message) {
            EXPECT_EQ(shownBySet, std::vector<std::string>{c.message}) << c.index << " " << c.address;
            EXPECT_TRUE(log.Since("SET").empty()) << c.address;
            continue;
        }
        EXPECT_TRUE(dialogs.empty()) << c.address;
        std::string sent;
        // Builds the expected SET. For index 5 it is kHost+"2.5 "+kHost+"3.5"; column 4, the mask,
        // appears only when the mask was ticked.
        for (const std::string& column : c.set) sent += (sent.empty() ? "" : " ") + kHost + column + "." + c.index;
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{sent}) << c.address;
        EXPECT_EQ(AgentValue(kHost + "2", c.index, SYN_IPADDRESS), c.address);
    }
    // The two accepted Adds make four hosts.
    EXPECT_EQ(form->StaticText1->Caption(), "4");

    for (const char* index : {"5", "6"}) {
        TListItem* row = RowOf(form->ListView1, index);
        ASSERT_NE(row, nullptr) << index;
        row->SetSelected(true);
        EXPECT_TRUE(form->DeleteButton->Enabled());
        log.Mark();
        form->DeleteButton->Click();
        ASSERT_TRUE(WaitForReads(form));
        // Delete sends only column 3, the status.
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kHost + "3." + index});
        EXPECT_EQ(RowOf(form->ListView1, index), nullptr);
    }
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    dialogs.clear();
    // With nothing selected, Delete is refused.
    form->DeleteButton->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Choose the item first."});
    CloseWindow(form);
}

TEST_F(SystemSwitch, TrustedHostDeleteThatFailsSaysSoInTheStatusLine) {
    auto* form = OpenWindow<THostTableForm>();
    HostTableForm = form;
    RowOf(form->ListView1, "1")->SetSelected(true);
    form->StatusBar1->Panels()->Items(0)->SetText("");
    log.Mark();
    // Without the session nothing can be sent.
    auto* session = GlobalSession;
    // With no session the Delete cannot send. The session is restored at once.
    GlobalSession = nullptr;
    form->DeleteButton->Click();
    GlobalSession = session;
    EXPECT_NE(StatusLineOf(form).find("(SNMPClass) Resource unavailable!"), std::string::npos)
        << "a failed removal is not dropped without a word: " << StatusLineOf(form);
    EXPECT_TRUE(log.Since("SET").empty());
    // Every variable's ACC_INVALID bit must be clear again after the failed Delete.
    const auto& vars = form->HostTableRequest->Request.VarList;
    for (int i = 0; i < vars.GetCount(); ++i)
        EXPECT_EQ(vars.GetVar(i)->access & ACC_INVALID, 0) << "access word " << i << " restored";
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

}  // namespace
