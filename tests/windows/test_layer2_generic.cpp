// The generic windows of the Bridge, VLAN and Layer 2 menus against the
// simulated switch: the extras their commands add, rows made and removed
// through the windows, value formats, the Q-in-Q port table's own decision
// and keys shown as the agent holds them.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "shell/ConfigForm.h"
#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "shell/ListViewPanel.h"
#include "shell/SNMPListViewPanel.h"
#include "snmp/QvSNMPSession.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "window_test_support.h"
#include "windows/layer2/Layer2Commands.h"
#include "windows/layer2/QinQPortTable.h"

namespace {

using namespace windowtest;

// Q-in-Q state scalar on the simulated switch. SetUp writes 2, under which the port table warns
// that Q-in-Q must be enabled; one test writes 1 to enable it.
const std::string kQinQState = "1.3.6.1.4.1.32473.12.57.1.1.0";

// net-snmp's command-line tool against the switch, numeric and quiet:
// the value as it prints it, or its message.
std::string Tool(const std::string& tool, const std::string& community, const std::string& address,
                 const std::string& rest) {
    // Runs once per process. It points net-snmp's persistent directory at a temporary folder,
    // creating the cert_indexes folder in advance, and sets MIBS empty so no MIB modules are
    // loaded.
    static const bool prepared = [] {
        const std::string dir = kvxtest::tempDir() + "/snmp";
        std::filesystem::create_directories(dir + "/cert_indexes");
        setenv("SNMP_PERSISTENT_DIR", dir.c_str(), 1);
        setenv("MIBS", "", 1);
        return true;
    }();
    (void)prepared;
    std::string out;
    // Uses SNMPv2c with a 2-second timeout and one retry. -On keeps OIDs numeric and -Oqv prints
    // only the value.
    const std::string command = tool + " -v2c -c " + community + " -t 2 -r 1 -On -Oqv " + address + " " + rest;
    // Standard error is merged in, so a timeout or "No Such ..." message comes back as the result.
    // If popen fails, the result is empty.
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        std::array<char, 4096> buffer;
        std::size_t n;
        while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
        pclose(pipe);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

std::string AgentValue(const std::string& address, const std::string& oid) {
    return Tool("snmpget", "public", address, oid);
}

const MenuCommand& Command(const std::string& handler) {
    // Linear search by handler name. An unknown name throws, so a misspelled handler fails the
    // test instead of running nothing.
    for (const MenuCommand& command : Layer2Commands())
        if (handler == command.handler) return command;
    throw std::runtime_error("no command " + handler);
}

template <class T>
T* Find(TComponent* root) {
    // Depth first: each child is tested, then searched in turn, before the next child. The first
    // match wins, and nullptr means none was found.
    for (int i = 0; i < root->ComponentCount(); ++i) {
        if (auto* found = dynamic_cast<T*>(root->Components(i))) return found;
        if (T* inner = Find<T>(root->Components(i))) return inner;
    }
    return nullptr;
}

TListView* ListOf(TSNMPListViewPanel* panel) {
    return panel->ListViewPanel->ListView;
}

// Rows of a list view as caption and sub-items.
std::vector<std::vector<std::string>> Rows(TListView* list) {
    std::vector<std::vector<std::string>> rows;
    for (int i = 0; i < list->Items()->Count(); ++i) {
        TListItem* item = list->Items()->Item(i);
        std::vector<std::string> row{item->Caption()};
        for (int s = 0; s < item->SubItems()->Count(); ++s) row.push_back(item->SubItems()->Strings(s));
        rows.push_back(row);
    }
    return rows;
}

TListItem* RowWithCaption(TListView* list, const std::string& caption) {
    for (int i = 0; i < list->Items()->Count(); ++i)
        if (list->Items()->Item(i)->Caption() == caption) return list->Items()->Item(i);
    return nullptr;
}

// A dialog whose Set did not close it is cancelled, so its modal loop ends.
void EndDialog(TForm* dialog) {
    // Setting any result other than mrNone ends the modal loop. A dialog already closed by its own
    // Set keeps its result.
    if (dialog->ModalResult() == mrNone) dialog->SetModalResult(mrCancel);
}

void Press(TBitBtn* button) {
    // Calls the handler directly, as a click would. The assert returns early if no handler is
    // attached.
    ASSERT_TRUE(button->OnClick);
    button->OnClick(button);
}

// What a window showed: its size and whether ConfigForm held it.
struct Opened {
    bool shown = false;
    int width = 0;
    int height = 0;
    bool inConfigForm = false;
};

class Layer2GenericTest : public WindowTest {
protected:
    static void SetUpTestSuite() { StartSwitch("stack2"); }

    void SetUp() override {
        WindowTest::SetUp();
        FillContext();
        // Every test starts with Q-in-Q disabled.
        SetQinQState(2);
    }

    static void SetQinQState(int state) {
        // Writes the state as an integer through the write community.
        Tool("snmpset", "private", sim->address(), kQinQState + " i " + std::to_string(state));
    }

    // Runs the command; `act` gets the window once its first read ended,
    // later modal forms (dialogs) go to `later`.
    void Run(const std::string& handler, std::function<void(TForm*)> act, bool waitRead = true,
             std::function<void(TForm*)> later = nullptr) {
        // The hook catches the command's window, runs act, then closes it as a user would. It is
        // cleared after the command so later modal forms are not caught.
        OnNextModalForm(
            [act](TForm* form) {
                act(form);
                CloseAsUser(form);
            },
            waitRead, later);
        RunCommand(Command(handler), nullptr);
        SetModalFormHook(nullptr);
    }

    Opened Inspect(const std::string& handler) {
        Opened opened;
        // Cleared first, so a window left from an earlier command cannot pass as held.
        ConfigForm = nullptr;
        Run(
            handler,
            [&](TForm* form) {
                opened.shown = true;
                opened.width = form->Width();
                opened.height = form->Height();
                opened.inConfigForm = ConfigForm == form;
            },
            false);
        return opened;
    }

    // The size the generic window gives itself for this row.
    Opened OwnSize(GenericWindow window) {
        // Clearing the row's width and height leaves the window at its own size. This is the
        // baseline SizesFollowTheScale adds to.
        window.width = {};
        window.height = {};
        Opened opened;
        OnNextModalForm(
            [&](TForm* form) {
                opened.width = form->Width();
                opened.height = form->Height();
                CloseAsUser(form);
            },
            false);
        OpenGenericWindow(window);
        SetModalFormHook(nullptr);
        return opened;
    }
};

// The generic rows of this group of commands, by handler.
const char* const kGenericHandlers[] = {
    "Information1Click",
    "DefaultUserPrioritiesofEachPort1Click",
    "RegeneratedUserPriorities1Click",
    "PortOutboundAccessPriorities1Click",
    "GVRP1Click",
    "PortCapbility1Click",
    "PortTable2Click",
    "PortOverFlow1Click",
    "UnicastForwardingInformation1Click",
    "Databaseinformation1Click",
    "FilteringInformation1Click",
    "PVIDAutoAssignment1Click",
    "MACBasedVLAN1Click",
    "PrecedenceTable1Click",
    "PrecedenceTable2Click",
    "IPv6Table1Click",
    "SuperVLANTable1Click",
    "SubVLANTable1Click",
    "SubVLANIPRangeTable1Click",
    "VLANTrunk1Click",
    "BPDUTunnelControl1Click",
    "BPDUTunnelInformation1Click",
    "BPDUTunnelingPortTable1Click",
    "LoopDetectControl1Click",
    "LoopDetectPortManagement1Click",
    "GlobalSettings4Click",
    "VLANTable3Click",
    "UnidirectionalLinkDetectionSettings1Click",
    "IGMPGeneral1Click",
    "IGMPControlTable1Click",
    "IGMPQuery1Click",
    "IGMPInformation1Click",
    "IGMPMulticastVLANGroup1Click",
    "SnoopingManagement1Click",
    "SnoopingControl1Click",
    "MLDSnoopingForwardingTable1Click",
    "MulticastFilter1Click",
    "LimitedMulticastTable1Click",
    "LimitedMulticastAddressTable1Click",
    "MulticastRangeTable1Click",
    "QinQGlobalSettings1Click",
    "QinQPortTable1Click",
    "QinQPortRuleTable1Click",
    "VLANTranslateTable1Click",
    "QinQProfileTable1Click",
    "QinQRuleTable1Click",
};

TEST_F(Layer2GenericTest, OnlyTheirNineCommandsKeepTheWindowInConfigForm) {
    // Every one of the 46 handlers must open a window, and only these 9 leave ConfigForm pointing
    // at it.
    const std::set<std::string> keepers = {
        "PortTable2Click",       "PortOverFlow1Click", "Databaseinformation1Click", "FilteringInformation1Click",
        "PrecedenceTable2Click", "IPv6Table1Click",    "SuperVLANTable1Click",      "SubVLANIPRangeTable1Click",
        "VLANTable3Click",
    };
    for (const char* handler : kGenericHandlers) {
        const Opened opened = Inspect(handler);
        EXPECT_TRUE(opened.shown) << handler;
        EXPECT_EQ(opened.inConfigForm, keepers.count(handler) == 1) << handler;
    }
}

// Sizes: kOwn keeps the generic window's own size; a growth adds to it.
constexpr int kOwn = -1;
struct SizeCase {
    const char* handler;
    int height100, height125;  // pixels, or kOwn
    int heightGrowth100, heightGrowth125;
    int widthGrowth100, widthGrowth125;
};

TEST_F(Layer2GenericTest, SizesFollowTheScale) {
    // Most tables are 450 high at 100% and 562 at 125% (450 × 1.25 = 562.5, dropped to 562).
    // LimitedMulticastAddressTable stays 450. GlobalSettings4 adds 20 or 25 to its own height, and
    // two tables widen by 100 or 125.
    const SizeCase cases[] = {
        {"DefaultUserPrioritiesofEachPort1Click", 450, 562, 0, 0, 0, 0},
        {"RegeneratedUserPriorities1Click", 450, 562, 0, 0, 0, 0},
        {"PortOutboundAccessPriorities1Click", 450, 562, 0, 0, 0, 0},
        {"GVRP1Click", 450, 562, 0, 0, 0, 0},
        {"PortCapbility1Click", 450, 562, 0, 0, 0, 0},
        {"UnicastForwardingInformation1Click", 450, 562, 0, 0, 0, 0},
        {"IGMPControlTable1Click", 450, 562, 0, 0, 0, 0},
        {"IGMPQuery1Click", 450, 562, 0, 0, 0, 0},
        {"IGMPInformation1Click", 450, 562, 0, 0, 0, 0},
        {"IGMPMulticastVLANGroup1Click", 450, 562, 0, 0, 100, 125},
        {"SnoopingControl1Click", 450, 562, 0, 0, 0, 0},
        {"MulticastFilter1Click", 450, 562, 0, 0, 0, 0},
        {"LimitedMulticastTable1Click", 450, 562, 0, 0, 0, 0},
        {"LimitedMulticastAddressTable1Click", 450, 450, 0, 0, 0, 0},
        {"QinQPortTable1Click", 450, 562, 0, 0, 100, 125},
        {"GlobalSettings4Click", kOwn, kOwn, 20, 25, 0, 0},
        {"MLDSnoopingForwardingTable1Click", kOwn, kOwn, 0, 0, 0, 0},
        {"MulticastRangeTable1Click", kOwn, kOwn, 0, 0, 0, 0},
    };
    for (double scale : {1.0, 1.25}) {
        // Rebuilds the host context at each scale so both measurements use that scale.
        host.reset();
        FillContext(scale);
        const bool large = scale > 1.0;
        for (const SizeCase& c : cases) {
            const MenuCommand& command = Command(c.handler);
            // The Q-in-Q port table is not a generic row, so its baseline comes from
            // QinQPortTableWindow instead.
            const Opened own = OwnSize(command.kind == CommandKind::Generic ? command.generic : QinQPortTableWindow());
            const Opened opened = Inspect(c.handler);
            const int height = large ? c.height125 : c.height100;
            // Example: GlobalSettings4 at 1.25 expects its own height plus 25; PortTable-style
            // rows expect a flat 562.
            const int expectedHeight =
                (height == kOwn ? own.height : height) + (large ? c.heightGrowth125 : c.heightGrowth100);
            EXPECT_EQ(opened.height, expectedHeight) << c.handler << " at " << scale;
            EXPECT_EQ(opened.width, own.width + (large ? c.widthGrowth125 : c.widthGrowth100))
                << c.handler << " at " << scale;
        }
    }
}

// Tables that add and delete but offer no Edit button; in two of them a
// double click still opens the edit dialog.
TEST_F(Layer2GenericTest, EditHiddenAndWhatADoubleClickOpens) {
    const struct {
        const char* handler;
        bool doubleClickEdits;
    } cases[] = {
        {"MACBasedVLAN1Click", false},       {"SubVLANIPRangeTable1Click", false}, {"MulticastRangeTable1Click", false},
        {"VLANTranslateTable1Click", false}, {"PrecedenceTable2Click", true},      {"IPv6Table1Click", true},
    };
    for (const auto& c : cases) {
        int dialogsOpened = 0;
        bool editVisible = true;
        Run(
            c.handler,
            [&](TForm* form) {
                auto* table = Find<TSNMPListViewPanel>(form);
                ASSERT_NE(table, nullptr);
                editVisible = table->BtnPanel->btnEdit->Visible();
                EXPECT_TRUE(table->BtnPanel->btnAdd->Visible()) << c.handler;
                EXPECT_TRUE(table->BtnPanel->btnDelete->Visible()) << c.handler;
                TListView* list = ListOf(table);
                ASSERT_GT(list->Items()->Count(), 0) << c.handler;
                list->Items()->Item(0)->SetSelected(true);
                // The double click runs only if a handler is attached, and any dialog it opens is
                // counted in the later hook.
                if (list->OnDblClick) list->OnDblClick(list);
            },
            true,
            [&](TForm* dialog) {
                ++dialogsOpened;
                // Cancels the edit dialog so its modal loop ends and the window can close.
                dialog->SetModalResult(mrCancel);
            });
        EXPECT_FALSE(editVisible) << c.handler;
        EXPECT_EQ(dialogsOpened, c.doubleClickEdits ? 1 : 0) << c.handler;
    }
}

// One row of a table added through the Add dialog and deleted again.
struct RowCase {
    const char* handler;
    std::vector<std::pair<int, std::string>> values;         // editor row, text
    std::string statusOid;                                   // the new row's status cell
    std::vector<std::pair<std::string, std::string>> cells;  // OID, value after the add
    std::string caption;                                     // the new row's first column
};

TEST_F(Layer2GenericTest, RowsAreMadeAndRemovedOnTheAgent) {
    // The keys appear in the status OIDs as decimal octets. MAC 00:11:22:AA:BB:CC becomes
    // 0.17.34.170.187.204, followed by VLAN 10. The name "r1" becomes its length 2, then 114 and
    // 49. SubVLAN 7 is followed by both addresses.
    const RowCase cases[] = {
        {"MACBasedVLAN1Click",
         {{0, "001122AABBCC"}, {1, "10"}},
         "1.3.6.1.4.1.32473.12.56.3.2.1.4.0.17.34.170.187.204.10",
         {},
         "001122AABBCC"},
        {"MulticastRangeTable1Click",
         {{0, "r1"}, {1, "239.1.1.1"}, {2, "239.1.1.10"}},
         "1.3.6.1.4.1.32473.11.70.8.2.19.1.1.4.2.114.49",
         {{"1.3.6.1.4.1.32473.11.70.8.2.19.1.1.2.2.114.49", "239.1.1.1"},
          {"1.3.6.1.4.1.32473.11.70.8.2.19.1.1.3.2.114.49", "239.1.1.10"}},
         "r1"},
        {"SubVLANIPRangeTable1Click",
         {{0, "7"}, {1, "10.1.1.1"}, {2, "10.1.1.20"}},
         "1.3.6.1.4.1.32473.12.91.1.3.1.100.7.10.1.1.1.10.1.1.20",
         {},
         "7"},
    };
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.handler);
        answer = mrOk;
        TSNMPListViewPanel* table = nullptr;
        std::string afterAdd;
        std::string afterDelete;
        bool listedAfterAdd = false;
        bool listedAfterDelete = true;
        Run(
            c.handler,
            [&](TForm* form) {
                table = Find<TSNMPListViewPanel>(form);
                ASSERT_NE(table, nullptr);
                Press(table->BtnPanel->btnAdd);
                // Waits for the re-read after Add, so both the agent and the list reflect the new
                // row.
                WaitForReads(form);
                afterAdd = AgentValue(sim->address(), c.statusOid);
                TListItem* row = RowWithCaption(ListOf(table), c.caption);
                listedAfterAdd = row != nullptr;
                // With no row there is nothing to delete; listedAfterAdd already records the
                // failure.
                if (!row) return;
                row->SetSelected(true);
                Press(table->BtnPanel->btnDelete);
                WaitForReads(form);
                afterDelete = AgentValue(sim->address(), c.statusOid);
                listedAfterDelete = RowWithCaption(ListOf(table), c.caption) != nullptr;
            },
            true,
            [&](TForm* dialog) {
                // Its destructor ends the dialog on every exit from the lambda, including an
                // assert's early return, so the modal loop always finishes.
                struct End {
                    TForm* dialog;
                    ~End() { EndDialog(dialog); }
                } end{dialog};
                // Fills each listed editor row and ticks its check box, so Set Checked writes
                // those values.
                for (const auto& [index, text] : c.values) {
                    UISnmpVar& row = table->EditsPanel->Rows[std::size_t(index)];
                    row.ValueCtrl->SetText(text);
                    row.CheckBox->SetChecked(true);
                }
                auto* column = Find<TCtrlBtnPanel>(dialog);
                ASSERT_NE(column, nullptr);
                Press(column->btnSetChecked);
                // The extra cells are read from the agent while the dialog is still open, right
                // after the write.
                for (const auto& [oid, value] : c.cells) EXPECT_EQ(AgentValue(sim->address(), oid), value) << oid;
            });
        EXPECT_EQ(afterAdd, "1");  // createAndGo leaves an active row
        EXPECT_TRUE(listedAfterAdd);
        EXPECT_NE(afterDelete, "1");
        // After deletion, snmpget prints a message beginning "No Such" in place of a value.
        EXPECT_EQ(afterDelete.find("No Such"), 0u) << afterDelete;
        EXPECT_FALSE(listedAfterDelete);
    }
}

// Leaving an edit with a value outside its format puts the last good text
// back; a ranged number also says why.
TEST_F(Layer2GenericTest, FormatsRefuseOnLeavingTheEdit) {
    const struct {
        const char* handler;
        int row;
        std::string refused;
        std::string accepted;
        bool explains;
    } cases[] = {
        {"PrecedenceTable2Click", 2, "4095", "4094", true},
        {"PrecedenceTable2Click", 3, "8", "7", true},
        {"PrecedenceTable2Click", 1, "255.0.255.0", "255.255.255.0", false},
        {"IPv6Table1Click", 0, std::string(31, 'a'), std::string(32, 'a'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + " row " + std::to_string(c.row) + " " + c.refused);
        Run(c.handler, [&](TForm* form) {
            auto* table = Find<TSNMPListViewPanel>(form);
            ASSERT_NE(table, nullptr);
            TWinControl* edit = table->EditsPanel->Rows[std::size_t(c.row)].ValueCtrl;
            ASSERT_TRUE(edit->OnExit);
            // An accepted value goes in first and becomes the last good text that a refused value
            // is reset to.
            edit->SetText(c.accepted);
            edit->OnExit(edit);
            EXPECT_EQ(edit->Text(), c.accepted);
            // Counts only the dialogs that the refused exit adds.
            const std::size_t before = dialogs.size();
            edit->SetText(c.refused);
            edit->OnExit(edit);
            EXPECT_EQ(edit->Text(), c.accepted);
            EXPECT_EQ(dialogs.size() - before, c.explains ? 1u : 0u);
        });
    }
}

TEST_F(Layer2GenericTest, QinQPortTableWhileQinQIsDisabled) {
    bool editVisible = true;
    bool doubleClickSet = true;
    std::size_t rows = 0;
    std::size_t dialogsBeforeWindow = 0;
    Run("QinQPortTable1Click", [&](TForm* form) {
        // The warning is already in dialogs when the window appears, so it comes before the window
        // opens, not from inside it.
        dialogsBeforeWindow = dialogs.size();
        auto* table = Find<TSNMPListViewPanel>(form);
        ASSERT_NE(table, nullptr);
        editVisible = table->BtnPanel->btnEdit->Visible();
        doubleClickSet = bool(ListOf(table)->OnDblClick);
        // Even with editing shut off, the table still lists its ports.
        rows = Rows(ListOf(table)).size();
    });
    EXPECT_EQ(dialogs, std::vector<std::string>{"You should enable Q-in-Q before an edit action!"});
    EXPECT_EQ(dialogsBeforeWindow, 1u);
    EXPECT_FALSE(editVisible);
    EXPECT_FALSE(doubleClickSet);
    EXPECT_GT(rows, 0u);
}

TEST_F(Layer2GenericTest, QinQPortTableWhileQinQIsEnabledEditsTheTpid) {
    // Enables Q-in-Q so the window offers Edit.
    SetQinQState(1);
    const std::string tpidOid = "1.3.6.1.4.1.32473.12.57.3.1.1.4.1";
    bool editVisible = false;
    TSNMPListViewPanel* table = nullptr;
    Run(
        "QinQPortTable1Click",
        [&](TForm* form) {
            table = Find<TSNMPListViewPanel>(form);
            ASSERT_NE(table, nullptr);
            editVisible = table->BtnPanel->btnEdit->Visible();
            TListItem* port = RowWithCaption(ListOf(table), "1");
            ASSERT_NE(port, nullptr);
            port->SetSelected(true);
            Press(table->BtnPanel->btnEdit);
        },
        true,
        [&](TForm* dialog) {
            struct End {
                TForm* dialog;
                ~End() { EndDialog(dialog); }
            } end{dialog};
            auto* column = Find<TCtrlBtnPanel>(dialog);
            ASSERT_NE(column, nullptr);
            TEditsPanel* rows = table->EditsPanel;
            // In this dialog row 3 holds the TPID. Leaving it turns "81a8" into "81A8".
            UISnmpVar& tpid = rows->Rows[3];
            tpid.ValueCtrl->SetText("81a8");
            ASSERT_TRUE(tpid.ValueCtrl->OnExit);
            tpid.ValueCtrl->OnExit(tpid.ValueCtrl);
            EXPECT_EQ(tpid.ValueCtrl->Text(), "81A8");
            // Only row 3 is ticked, so only the TPID is written; the Set Checked button is enabled
            // by hand before it is pressed.
            for (int i = 0; i < rows->RowCount(); ++i) rows->Rows[std::size_t(i)].CheckBox->SetChecked(i == 3);
            column->btnSetChecked->SetEnabled(true);
            Press(column->btnSetChecked);
        });
    EXPECT_TRUE(dialogs.empty()) << dialogs.front();
    EXPECT_TRUE(editVisible);
    // snmpget prints the two-octet value as hex bytes separated by a space.
    EXPECT_NE(AgentValue(sim->address(), tpidOid).find("81 A8"), std::string::npos)
        << AgentValue(sim->address(), tpidOid);
}

// A UDP port that takes requests and never answers.
class SilentPort {
public:
    // Binds to loopback port 0, which lets the system pick a free port; getsockname then reads
    // which one. The socket is never read, so requests to it time out.
    SilentPort() {
        fd = socket(AF_INET, SOCK_DGRAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
    }
    ~SilentPort() { close(fd); }
    int fd = -1;
    std::uint16_t port = 0;
};

TEST_F(Layer2GenericTest, QinQPortTableRefusesWhenTheStateReadFails) {
    SilentPort silent;
    // The device is saved and restored so later tests reach the simulated switch again.
    const auto device = DefaultDevice;
    DefaultDevice.port = silent.port;
    bool opened = false;
    OnNextModalForm([&](TForm* form) {
        opened = true;
        form->SetModalResult(mrCancel);
    });
    RunCommand(Command("QinQPortTable1Click"), nullptr);
    SetModalFormHook(nullptr);
    DefaultDevice = device;
    // A failed state read opens no window and shows one non-empty error that differs from the
    // disabled warning.
    EXPECT_FALSE(opened);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_NE(dialogs[0], "You should enable Q-in-Q before an edit action!");
    EXPECT_FALSE(dialogs[0].empty());
}

// Keys decoded from the instance as the agent holds them: two IPv6
// addresses, a range name given as text.
TEST_F(Layer2GenericTest, TablesShowTheirKeysAsTheAgentHoldsThem) {
    std::vector<std::vector<std::string>> forwarding;
    Run("MLDSnoopingForwardingTable1Click",
        [&](TForm* form) { forwarding = Rows(ListOf(Find<TSNMPListViewPanel>(form))); });
    // Each row holds the VLAN, two 16-octet IPv6 keys as 32 hex digits, and an 8-octet port bitmap
    // as 16 hex digits.
    const std::vector<std::vector<std::string>> expectedForwarding = {
        {"10", "00000000000000000000000000000000", "FF1E0000000000000000000000010003", "C000000000000000"},
        {"20", "20010DB8000000000000000000000010", "FF1E0000000000000000000000000005", "3000000000000000"},
    };
    EXPECT_EQ(forwarding, expectedForwarding);

    std::vector<std::vector<std::string>> groups;
    Run("IGMPMulticastVLANGroup1Click", [&](TForm* form) { groups = Rows(ListOf(Find<TSNMPListViewPanel>(form))); });
    // The group name comes from the instance as text, for example "iptv", followed by the range
    // ends.
    const std::vector<std::vector<std::string>> expectedGroups = {
        {"10", "iptv", "239.1.1.1", "239.1.1.100"},
        {"20", "news", "239.2.0.1", "239.2.0.9"},
    };
    EXPECT_EQ(groups, expectedGroups);
}

TEST_F(Layer2GenericTest, VlanTrunkOpensOnGlobalSettingsAndReadsItsTableOnTheSecondPage) {
    std::string firstPage;
    std::size_t trunkRows = 0;
    bool trunkAdds = true;
    Run("VLANTrunk1Click", [&](TForm* form) {
        auto* config = dynamic_cast<TConfigForm*>(form);
        ASSERT_NE(config, nullptr);
        ASSERT_NE(config->PageControl, nullptr);
        ASSERT_EQ(config->PageControl->PageCount(), 2);
        // The window opens on its first page, Global Settings.
        firstPage = config->PageControl->ActivePage()->Caption();
        Screenshot(form, "layer2-generic-pages.png");
        config->PageControl->SetActivePageIndex(1);
        // The page change handler is invoked by hand after the index is set. That handler starts
        // the trunk table's read, which WaitForReads then awaits.
        if (config->PageControl->OnChange) config->PageControl->OnChange(config->PageControl);
        WaitForReads(form);
        auto* table = Find<TSNMPListViewPanel>(config->PageControl->Pages(1));
        ASSERT_NE(table, nullptr);
        trunkRows = ListOf(table)->Items()->Count();
        // True if either Add or Delete shows; the trunk table must offer neither.
        trunkAdds = table->BtnPanel->btnAdd->Visible() || table->BtnPanel->btnDelete->Visible();
    });
    EXPECT_EQ(firstPage, "Global Settings");
    EXPECT_GT(trunkRows, 0u);
    EXPECT_FALSE(trunkAdds);
}

TEST_F(Layer2GenericTest, Screenshots) {
    // Saves images of an editor-style window and a table-style window.
    Run("LoopDetectControl1Click", [](TForm* form) { Screenshot(form, "layer2-generic-editor.png"); });
    Run("MACBasedVLAN1Click", [](TForm* form) { Screenshot(form, "layer2-generic-table.png"); });
}

}  // namespace
