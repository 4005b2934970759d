// The route redistribution, policy route, PIM-SM register timer, DVMRP
// interface and OSPF ECMP hash windows against the simulated switch: what
// each sends to the agent, what it refuses, and what it shows.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <QTimer>

#include "layer2_vlan_support.h"
#include "mib/Oid_layer3.h"
#include "mib/Oid_pim.h"
#include "mib/Oid_policyroute.h"
#include "shell/AppContext.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPSession.h"
#include "snmp/QvSNMPVarList.h"
#include "vcl/ComCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "window_test_support.h"
#include "windows/layer3/DvmrpInterfaceForm.h"
#include "windows/layer3/DvrmpInterfaceEditForm.h"
#include "windows/layer3/ECMPManagementForm.h"
#include "windows/layer3/PIMmgmtInform.h"
#include "windows/layer3/PolicyRouteForm.h"
#include "windows/layer3/RouteRedistributForm.h"

namespace {

using vlantest::AgentValue;
using vlantest::CloseWindow;
using vlantest::OpenWindow;
using vlantest::RequestLog;
using vlantest::RowOf;
using windowtest::OnNextModalForm;
using windowtest::Screenshot;
using windowtest::StatusTexts;
using windowtest::WaitForReads;

// Each prefix ends in a dot, so SetOf can append a column number, a dot and an instance to it. For
// example, SetOf(kRedist, {3, 5}, "4.6") gives kRedist + "3.4.6" and kRedist + "5.4.6", joined by
// one space.
const std::string kRedist = "1.3.6.1.4.1.32473.11.70.8.3.5.1.";
const std::string kPolicy = "1.3.6.1.4.1.32473.12.32.3.1.1.";
const std::string kPim = "1.3.6.1.4.1.32473.12.52.2.";
const std::string kDvmrp = "1.3.6.1.4.1.32473.11.70.8.3.12.1.";
const std::string kEcmp = "1.3.6.1.4.1.32473.11.70.8.3.15.";

// The OIDs of a set, each column at one instance.
std::string SetOf(const std::string& table, std::initializer_list<int> columns, const std::string& instance) {
    std::string line;
    // Only the first OID goes in without a leading space, so the result is a single
    // space-separated line. The tests compare it whole against one entry of log.Since("SET"), so
    // it stands for one SET that carries every listed binding.
    for (int column : columns) line += (line.empty() ? "" : " ") + table + std::to_string(column) + "." + instance;
    return line;
}

// An octet string key as its length and characters.
std::string NameInstance(const std::string& name) {
    std::string instance = std::to_string(name.size());
    for (char c : name) instance += "." + std::to_string(static_cast<unsigned char>(c));
    return instance;
}

// A window with no status text yields an empty string, so callers can run find() on the result
// without checking first.
std::string StatusOf(TForm* form) {
    const auto texts = StatusTexts(form);
    return texts.empty() ? std::string() : texts.front();
}

// Reads the access of one record in the binder's request variable list. The tests use it to
// confirm that access a write changed has been restored afterwards.
int AccessOf(QvSNMPRequest2Controls* binder, int index) {
    return binder->Request.VarList.GetVar(index)->access;
}

// The switch's --log argument and each fixture's RequestLog both go through this path, so they
// name the same file.
std::string RequestLogPath(const std::string& name) {
    return kvxtest::tempDir() + "/" + name;
}

class RoutingWindows : public windowtest::WindowTest {
protected:
    // The old log is removed before the switch starts. Otherwise lines from an earlier run would
    // still be in the file that RequestLog reads.
    static void StartWithLog(const std::string& logName, std::vector<std::string> extra = {}) {
        std::remove(RequestLogPath(logName).c_str());
        extra.insert(extra.end(), {"--log", RequestLogPath(logName)});
        StartSwitch("stack2", extra);
    }
    // FillContext runs only after the base SetUp has finished.
    void SetUp() override {
        WindowTest::SetUp();
        FillContext();
    }
};

// The switch is started once per suite in the static SetUpTestSuite, so the agent's data carries
// over from one test to the next. Tests that change rules or timers therefore put them back before
// they end.
class Routing : public RoutingWindows {
protected:
    static void SetUpTestSuite() { StartWithLog("routing-requests.log"); }
    // Each test builds its own reader over the suite's log, and it waits for new lines through
    // kvxtest::PumpUntil.
    RequestLog log{RequestLogPath("routing-requests.log"), kvxtest::PumpUntil};
};

// A switch that answers every request a quarter second late.
class RoutingSlowSwitch : public RoutingWindows {
protected:
    // With the 250 ms delay, requests are still outstanding when the tests press buttons or close
    // the window.
    static void SetUpTestSuite() { StartWithLog("routing-slow-requests.log", {"--delay", "250"}); }
    RequestLog log{RequestLogPath("routing-slow-requests.log"), kvxtest::PumpUntil};
};

// The number of records in each descriptor table must equal the column count that the window
// binds.
TEST(RoutingTables, TheWindowsBindEveryRecordOfTheirTables) {
    EXPECT_EQ(CountDescriptorRecords(RouteRedistributionTable), RouteRedistributColumnCount);
    EXPECT_EQ(CountDescriptorRecords(PolicyRouteTable), PolicyRouteColumnCount);
    EXPECT_EQ(CountDescriptorRecords(PimTimers), PimRegisterColumnCount);
    EXPECT_EQ(CountDescriptorRecords(DvmrpInterfaceTable), DvmrpInterfaceColumnCount);
    EXPECT_EQ(CountDescriptorRecords(EcmpSettings), EcmpColumnCount);
}

// ---- route redistribution ----

// A row selected as a click selects it.
template <class Form>
void ClickRow(Form* form, TListItem* row) {
    // The row is selected before the click handler is called, so the handler finds it as the
    // list's selection. The handler is called with the list as sender, which is what a real click
    // delivers.
    ASSERT_NE(row, nullptr);
    row->SetSelected(true);
    form->ListView1Click(form->ListView1);
}

// A rule is matched on its caption (the source) and its first sub-item (the destination). A null
// result means no such rule, and tests use that to check that a delete worked.
TListItem* RuleOf(TRouteRedistributForm* form, const std::string& source, const std::string& destination) {
    TListView* list = form->ListView1;
    for (int i = 0; i < list->Items()->Count(); ++i) {
        TListItem* row = list->Items()->Item(i);
        if (row->Caption() == source && row->SubItems()->Strings(0) == destination) return row;
    }
    return nullptr;
}

// Both texts are set before the change handler runs, so the handler sees the full pair and never a
// half-chosen one.
void ChooseProtocols(TRouteRedistributForm* form, const std::string& source, const std::string& destination) {
    form->Src_ComboBox->SetText(source);
    form->DST_ComboBox->SetText(destination);
    form->Src_ComboBoxChange(form->DST_ComboBox);
}

// Joins the captions of the enabled type buttons in array order, e.g. "type-1,type-2". Hidden
// buttons still count when they are enabled, which is why "other" appears in the OSPF list.
std::string EnabledTypes(TRouteRedistributForm* form) {
    std::string types;
    for (TRadioButton* button : form->RadioButtons)
        if (button->Enabled()) types += (types.empty() ? "" : ",") + button->Caption();
    return types;
}

TEST_F(Routing, RedistributionEntryFollowsTheProtocolsAndWarnsOfEqualOnes) {
    // The window opens showing three rules, the number the data set holds.
    auto* form = OpenWindow<TRouteRedistributForm>();
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_FALSE(form->RadioButtons[0]->Visible()) << "\"other\" is hidden";
    const std::string fromOspf = "other,all,internal,external,inter+E1,inter+E2,extType1,extType2";
    // Each case is a protocol pair with the type buttons it enables, the metric range label it
    // shows, and whether the map name can be entered. Only the pairs whose destination is BGP
    // allow a map name.
    const struct {
        const char* source;
        const char* destination;
        std::string types;
        const char* metricLabel;
        bool mapName;
    } cases[] = {
        {"ospf", "rip", fromOspf, "Metric (0-16)", false},
        {"static", "rip", "all", "Metric (0-16)", false},
        {"local", "rip", "all", "Metric (0-16)", false},
        {"rip", "bgp", "all", "Metric (0-4294967295)", true},
        {"ospf", "bgp", fromOspf, "Metric (0-4294967295)", true},
        {"bgp", "ospf", "type-1,type-2", "Metric (0-16777214)", false},
        {"static", "ospf", "type-1,type-2", "Metric (0-16777214)", false},
    };
    for (const auto& c : cases) {
        ChooseProtocols(form, c.source, c.destination);
        EXPECT_EQ(EnabledTypes(form), c.types) << c.source << " into " << c.destination;
        EXPECT_EQ(form->Label5->Caption(), c.metricLabel) << c.source << " into " << c.destination;
        EXPECT_EQ(form->MapNameEdit->Enabled(), c.mapName) << c.source << " into " << c.destination;
    }
    EXPECT_TRUE(dialogs.empty());

    // Equal protocols: the warning, and the entry area as it was.
    form->RadioButtons[2]->SetChecked(true);
    // Choosing the same protocol on both sides gives exactly one warning and leaves the entry area
    // as static→ospf left it. That means the same enabled types, the same label, and the
    // previously checked button.
    ChooseProtocols(form, "ospf", "ospf");
    EXPECT_EQ(dialogs, std::vector<std::string>{"Source protocol can't be same with destination protocol."});
    EXPECT_EQ(EnabledTypes(form), "type-1,type-2");
    EXPECT_EQ(form->Label5->Caption(), "Metric (0-16777214)");
    EXPECT_TRUE(form->RadioButtons[2]->Checked()) << "enabling never changes the checked type";
    EXPECT_EQ(form->ComboBox3->Text(), "type-1") << "the hidden type follows the checked button";
    CloseWindow(form);
}

TEST_F(Routing, RedistributionRowOfTypeInterE1ChecksInterPlusE1) {
    // Edit and Delete stay disabled until a row is selected.
    auto* form = OpenWindow<TRouteRedistributForm>();
    EXPECT_FALSE(form->EditBtn->Enabled());
    EXPECT_FALSE(form->DeleteBtn->Enabled());
    // The ospf→rip rule in the data set has type inter-E1. The checked button is captioned
    // inter+E1, while ComboBox3 holds the agent's spelling.
    ClickRow(form, RuleOf(form, "ospf", "rip"));
    EXPECT_TRUE(form->RadioButtons[6]->Checked());
    EXPECT_EQ(form->RadioButtons[6]->Caption(), "inter+E1");
    EXPECT_EQ(form->ComboBox3->Text(), "inter-E1");
    EXPECT_EQ(form->MetricEdit->Text(), "5");
    EXPECT_TRUE(form->EditBtn->Enabled());
    EXPECT_TRUE(form->DeleteBtn->Enabled());
    EXPECT_FALSE(form->AddBtn->Enabled());
    EXPECT_EQ(EnabledTypes(form), "other,all,internal,external,inter+E1,inter+E2,extType1,extType2");
    Screenshot(form, "layer3-routeredistribut.png");

    // Clearing the selection and clicking again empties the entry area. It also switches the
    // buttons back to Add enabled and Edit disabled.
    form->ListView1->SetSelected(nullptr);
    form->ListView1Click(form->ListView1);
    EXPECT_TRUE(form->AddBtn->Enabled());
    EXPECT_FALSE(form->EditBtn->Enabled());
    EXPECT_EQ(form->Src_ComboBox->Text(), "");
    EXPECT_FALSE(form->RadioButtons[6]->Checked());
    CloseWindow(form);
}

TEST_F(Routing, RedistributionMetricBoundsRefuseBeforeAnythingIsSent) {
    auto* form = OpenWindow<TRouteRedistributForm>();
    // The refused metrics are one past the top of each range, and the accepted ones sit exactly on
    // the bound. Each accepted add creates the instance of its local→destination pair: "5.2" for
    // rip and "5.3" for ospf.
    const struct {
        const char* source;
        const char* destination;
        const char* type;  // radio button caption
        const char* metric;
        const char* refusal;  // null: accepted
        std::string instance;
    } cases[] = {
        {"local", "rip", "all", "17", "Metric out of Bound (0-16)", ""},
        {"local", "ospf", "type-1", "16777215", "Metric out of Bound (0-16777214)", ""},
        {"local", "rip", "all", "16", nullptr, "5.2"},
        {"local", "ospf", "type-1", "16777214", nullptr, "5.3"},
    };
    for (const auto& c : cases) {
        // The trace names the destination and the metric, so a failure shows which bound broke.
        SCOPED_TRACE(std::string(c.destination) + " " + c.metric);
        dialogs.clear();
        // Protocols are chosen first because the change handler sets which type buttons are
        // enabled. The type is checked only after that.
        ChooseProtocols(form, c.source, c.destination);
        for (TRadioButton* button : form->RadioButtons)
            if (button->Caption() == c.type) button->SetChecked(true);
        form->MetricEdit->SetText(c.metric);
        // The mark is set just before the press, so Since reports only what this press sent.
        log.Mark();
        form->AddBtn->Click();
        // The test waits even for refusals, so no reply from this case spills into the next one.
        ASSERT_TRUE(WaitForReads(form));
        if (c.refusal) {
            EXPECT_EQ(dialogs, std::vector<std::string>{c.refusal});
            EXPECT_TRUE(log.Since("SET").empty());
            // A refused metric returns focus to the metric edit.
            EXPECT_EQ(form->ActiveControl(), form->MetricEdit);
        } else {
            EXPECT_TRUE(dialogs.empty());
            // Into RIP and OSPF the map name is off: type, metric and status.
            EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kRedist, {3, 4, 5}, c.instance)});
            // Into RIP and OSPF, a SET carries type, metric and status. The metric is stored as a
            // gauge and the status as 1.
            EXPECT_EQ(AgentValue(kRedist + "4", c.instance, SYN_GAUGE), c.metric);
            EXPECT_EQ(AgentValue(kRedist + "5", c.instance, SYN_INTEGER), "1");
        }
        // Whatever access the press gave these three records while building its SET, they must end
        // up read-write again.
        for (int record : {rrType, rrMetric, rrMapName})
            EXPECT_EQ(AccessOf(form->RouteRedistRequest, record), ACC_READWRITE) << "put back";
    }
    // The local→ospf rule from the last accepted case is still listed.
    EXPECT_NE(RuleOf(form, "local", "ospf"), nullptr);

    // Delete sends the status alone, asking nothing.
    for (const char* destination : {"rip", "ospf"}) {
        dialogs.clear();
        ClickRow(form, RuleOf(form, "local", destination));
        log.Mark();
        form->DeleteBtn->Click();
        ASSERT_TRUE(WaitForReads(form));
        // The instance follows from the destination, as in the cases above: rip gives "5.2" and
        // ospf gives "5.3". Delete writes only the status column, column 5, and shows no
        // confirmation.
        const std::string instance = std::string("5.") + (destination == std::string("rip") ? "2" : "3");
        EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kRedist, {5}, instance)});
        EXPECT_EQ(RuleOf(form, "local", destination), nullptr);
        EXPECT_TRUE(dialogs.empty());
        EXPECT_FALSE(form->DeleteBtn->Enabled());
        EXPECT_TRUE(form->AddBtn->Enabled());
    }
    // After both deletes the count is back to the three rules the window opened with.
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    CloseWindow(form);
}

// An empty metric and an empty map name leave columns 4 and 6 out of the SET. A static→bgp add
// therefore sends only type and status, at instance "4.6".
TEST_F(Routing, RedistributionAddLeavesOutAnEmptyMetricAndMapNameAndSetSendsTheRule) {
    auto* form = OpenWindow<TRouteRedistributForm>();
    ChooseProtocols(form, "static", "bgp");
    form->RadioButtons[1]->SetChecked(true);
    log.Mark();
    form->AddBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kRedist, {3, 5}, "4.6")});
    EXPECT_EQ(form->Src_ComboBox->Text(), "static") << "Add keeps the entry area";
    ASSERT_NE(RuleOf(form, "static", "bgp"), nullptr);

    // Set: the row's values, then the entry's, every object of the rule.
    ClickRow(form, RuleOf(form, "rip", "bgp"));
    EXPECT_EQ(form->MapNameEdit->Text(), "ripmap");
    form->MetricEdit->SetText("200");
    form->MapNameEdit->SetText("ripmap2");
    log.Mark();
    form->EditBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kRedist, {3, 4, 5, 6}, "2.6")});
    EXPECT_EQ(AgentValue(kRedist + "4", "2.6", SYN_GAUGE), "200");
    EXPECT_EQ(AgentValue(kRedist + "6", "2.6", SYN_DISPLAYSTR), "ripmap2");
    EXPECT_EQ(form->ListView1->Selected(), nullptr);
    EXPECT_EQ(form->Src_ComboBox->Text(), "") << "Set resets the entry area";
    EXPECT_TRUE(dialogs.empty());

    // Back as the data set has it, for the other tests.
    ClickRow(form, RuleOf(form, "rip", "bgp"));
    form->MetricEdit->SetText("100");
    form->MapNameEdit->SetText("ripmap");
    form->EditBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    ClickRow(form, RuleOf(form, "static", "bgp"));
    form->DeleteBtn->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(RuleOf(form, "static", "bgp"), nullptr);
    CloseWindow(form);
}

TEST_F(Routing, RedistributionWriteThatCannotBeSentReportsInTheStatusLine) {
    auto* form = OpenWindow<TRouteRedistributForm>();
    ChooseProtocols(form, "local", "rip");
    form->RadioButtons[1]->SetChecked(true);
    // The session is restored right after the click and before any expectation. A failed check
    // therefore cannot leave GlobalSession null for later tests.
    auto* session = GlobalSession;
    GlobalSession = nullptr;
    form->AddBtn->Click();
    GlobalSession = session;
    // A write that cannot be sent shows "Resource unavailable" in the status line, opens no
    // dialog, and leaves the binder free.
    EXPECT_NE(StatusOf(form).find("Resource unavailable"), std::string::npos) << StatusOf(form);
    EXPECT_TRUE(dialogs.empty());
    EXPECT_FALSE(form->RouteRedistRequest->Busy);
    CloseWindow(form);
}

// ---- policy route ----

TEST_F(Routing, PolicyRouteAddSetAndDeleteSendOnlyWhatTheyName) {
    // The window opens with its walk finished and two rules listed. Set and the profile edit stay
    // disabled until a row is selected.
    auto* form = OpenWindow<TPolicyRouteForm>();
    EXPECT_TRUE(form->DataComplete);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_FALSE(form->SetButton->Enabled());
    EXPECT_FALSE(form->PIDEdit->Enabled());

    // Add: the name's Row Status alone.
    form->NameEdit->SetText("lab");
    log.Mark();
    form->AddButton->Click();
    // DataComplete turns false as soon as the SET goes out and turns true again only after the
    // answer and the walk that follows it.
    EXPECT_FALSE(form->DataComplete) << "waiting for the answer";
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    const std::string lab = NameInstance("lab");
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kPolicy, {5}, lab)});
    // The first request after the mark is the SET and the last is a GETNEXT. The table is
    // therefore walked again only after the agent has answered.
    EXPECT_EQ(log.KindsSince().front(), "SET") << "the read follows the answer";
    EXPECT_EQ(log.KindsSince().back(), "GETNEXT");
    ASSERT_NE(RowOf(form->ListView1, "lab"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "3");

    // Set: the four writable objects of the selected rule.
    ClickRow(form, RowOf(form->ListView1, "lab"));
    EXPECT_TRUE(form->PIDEdit->Enabled());
    EXPECT_FALSE(form->AddButton->Enabled());
    form->PIDEdit->SetText("3");
    form->AIDEdit->SetText("30");
    form->HopEdit->SetText("10.3.3.254");
    log.Mark();
    form->SetButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    // Columns 2 to 5 go in one SET. The name is the index and is not among them.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kPolicy, {2, 3, 4, 5}, lab)});
    EXPECT_EQ(AgentValue(kPolicy + "4", lab, SYN_IPADDRESS), "10.3.3.254");
    EXPECT_TRUE(form->NameEdit->Text().empty()) << "the entry is cleared";
    Screenshot(form, "layer3-policyroute.png");

    // Delete: "destroy" alone; the rows read again keep their names.
    ClickRow(form, RowOf(form->ListView1, "lab"));
    log.Mark();
    form->DeleteButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kPolicy, {5}, lab)});
    EXPECT_EQ(RowOf(form->ListView1, "lab"), nullptr);
    EXPECT_NE(RowOf(form->ListView1, "web"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    // After the delete the name record is not-accessible, while the next hop is read-write again.
    EXPECT_EQ(AccessOf(form->PolicyRouteRequest, prName), ACC_NOTACCESS);
    EXPECT_EQ(AccessOf(form->PolicyRouteRequest, prNextHop), ACC_READWRITE);
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

TEST_F(Routing, PolicyRouteSetTheAgentRefusesShowsItsErrorThenReads) {
    auto* form = OpenWindow<TPolicyRouteForm>();
    ClickRow(form, RowOf(form->ListView1, "web"));
    // The entry names a rule the agent lacks. The single SET is refused and the error comes up as
    // one dialog.
    form->NameEdit->SetText("nosuch");  // a rule the agent does not have
    log.Mark();
    form->SetButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(form->DataComplete);
    ASSERT_EQ(dialogs.size(), 1u) << "the refusal is shown, not passed off as a success";
    EXPECT_EQ(log.Since("SET").size(), 1u);
    // The table is walked again even after a refused SET, and no "nosuch" row appears.
    EXPECT_EQ(log.KindsSince().back(), "GETNEXT") << "the table is read again all the same";
    EXPECT_EQ(RowOf(form->ListView1, "nosuch"), nullptr);
    CloseWindow(form);
}

TEST_F(Routing, PolicyRouteSetThatSendsNothingEndsTheWaitAtOnce) {
    auto* form = OpenWindow<TPolicyRouteForm>();
    ClickRow(form, RowOf(form->ListView1, "web"));
    auto* session = GlobalSession;
    // With no session the SET is never sent. DataComplete must already be true when Click returns,
    // and ReadAfterSet false, because no answer will arrive to clear them.
    GlobalSession = nullptr;
    log.Mark();
    form->SetButton->Click();
    GlobalSession = session;
    EXPECT_TRUE(form->DataComplete) << "no answer will come";
    EXPECT_FALSE(form->ReadAfterSet);
    EXPECT_NE(StatusOf(form).find("Resource unavailable"), std::string::npos) << StatusOf(form);
    EXPECT_TRUE(log.Since("SET").empty());
    // The window is usable: Refresh reads.
    dialogs.clear();
    // Refresh still works after the failed write, so the window did not stay stuck waiting.
    form->RefreshButton->Click();
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_TRUE(dialogs.empty());
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    CloseWindow(form);
}

TEST_F(RoutingSlowSwitch, PolicyRouteGuardsRefuseDuringAWalkAndStopFreesTheButtons) {
    // Opening with false leaves the first walk still running on the slow switch, which the assert
    // relies on.
    auto* form = OpenWindow<TPolicyRouteForm>(false);
    ASSERT_FALSE(form->DataComplete);
    // Refresh and Add each refuse with their own wording while the walk runs. The wordings differ
    // only in the trailing "!".
    const struct {
        TButton* button;
        const char* wording;
    } refusals[] = {
        {form->RefreshButton, "Get data not complete!"},
        {form->AddButton, "Get data not complete"},
    };
    log.Mark();
    for (const auto& r : refusals) {
        dialogs.clear();
        r.button->Click();
        EXPECT_EQ(dialogs, std::vector<std::string>{r.wording}) << r.button->Caption();
    }
    dialogs.clear();
    // No row is selected, so Set and Delete return without a dialog or a request.
    form->SetButton->Click();
    form->DeleteButton->Click();
    EXPECT_TRUE(dialogs.empty()) << "Set and Delete without a row do nothing";

    // Stop marks the data complete at once. The status line then reports that no request is
    // active, and Refresh is accepted and reads two rules.
    form->StopButton->Click();
    EXPECT_TRUE(form->DataComplete);
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_NE(StatusOf(form).find("Stop, SNMP Request is not active."), std::string::npos) << StatusOf(form);
    dialogs.clear();
    form->RefreshButton->Click();
    EXPECT_TRUE(dialogs.empty());
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    EXPECT_TRUE(log.Since("SET").empty());
    CloseWindow(form);
}

// ---- PIM-SM register timers ----

TEST_F(Routing, PimTimersAreWrittenOneAtATimeInTheOrderThatKeepsEveryPairValid) {
    // The probe time must be less than half the suppression time. When the new pair is valid, the
    // order depends on the current suppression: if it is greater than twice the new probe, the
    // probe goes first, otherwise the suppression goes first. For 60/200 after 40/100, writing 60
    // first would give the invalid pair 60/100, so 200 goes first. Each value is a separate SET,
    // between a GET of the current timers and a GET afterwards.
    auto* form = OpenWindow<TPIMmgmtInform>();
    EXPECT_EQ(form->ProtimeEdit->Text(), "5");
    EXPECT_EQ(form->SuptimeEdit->Text(), "200");
    const std::string probe = kPim + "1.0";
    const std::string suppression = kPim + "2.0";
    const struct {
        const char* probe;
        const char* suppression;
        std::vector<std::string> sets;  // none: refused
    } cases[] = {
        {"10", "20", {}},                     // 20 is not greater than 2 × 10
        {"60", "150", {probe, suppression}},  // current 200 > 120: probe first
        {"40", "100", {probe, suppression}},  // current 150 > 80
        {"60", "200", {suppression, probe}},  // current 100 is not > 120: suppression first
        {"10", "21", {probe, suppression}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.probe) + "/" + c.suppression);
        dialogs.clear();
        form->ProtimeEdit->SetText(c.probe);
        form->SuptimeEdit->SetText(c.suppression);
        log.Mark();
        form->SetButton->Click();
        // Every SET line holds one OID, so the two timers never share a request.
        EXPECT_EQ(log.Since("SET"), c.sets) << "each set one binding";
        if (c.sets.empty()) {
            EXPECT_EQ(dialogs, std::vector<std::string>{
                                   "Register probe time must less than the half of register suppression time!"});
            // A refused pair still reads the current timers first, and it leaves the typed values
            // in the edits.
            EXPECT_EQ(log.KindsSince(), std::vector<std::string>{"GET"}) << "the current timers are read first";
            EXPECT_EQ(form->ProtimeEdit->Text(), c.probe) << "the typed values stay";
            EXPECT_EQ(form->SuptimeEdit->Text(), c.suppression);
        } else {
            EXPECT_TRUE(dialogs.empty());
            EXPECT_EQ(log.KindsSince(), (std::vector<std::string>{"GET", "SET", "SET", "GET"}));
            // Dropping the trailing ".0" gives the column prefix that AgentValue takes apart from
            // the instance.
            EXPECT_EQ(AgentValue(probe.substr(0, probe.size() - 2), "0", SYN_INTEGER), c.probe);
            EXPECT_EQ(AgentValue(suppression.substr(0, suppression.size() - 2), "0", SYN_INTEGER), c.suppression);
        }
        EXPECT_EQ(AccessOf(form->PimRegisterRequest, pimProbeTime), ACC_READWRITE);
        EXPECT_EQ(AccessOf(form->PimRegisterRequest, pimSuppressionTime), ACC_READWRITE);
    }
    Screenshot(form, "layer3-pimmgmtinform.png");

    // A read that cannot be sent stops the button before anything is sent.
    form->ProtimeEdit->SetText("5");
    form->SuptimeEdit->SetText("200");
    // With no session the first GET fails, so neither timer is sent and the probe stays at the 10
    // left by the last case.
    auto* session = GlobalSession;
    GlobalSession = nullptr;
    log.Mark();
    form->SetButton->Click();
    GlobalSession = session;
    EXPECT_TRUE(log.Since("SET").empty());
    EXPECT_EQ(AgentValue(kPim + "1", "0", SYN_INTEGER), "10");
    // Restoring 5/200 over 10/21: 21 is greater than 2 × 5, so probe 5 goes first and gives 5/21,
    // then 200 follows. Both pairs are valid.
    form->ProtimeEdit->SetText("5");
    form->SuptimeEdit->SetText("200");
    form->SetButton->Click();  // the data set's timers back
    EXPECT_EQ(AgentValue(kPim + "2", "0", SYN_INTEGER), "200");
    CloseWindow(form);
}

// ---- DVMRP interfaces ----

TEST_F(Routing, DvmrpEditWritesTheDialogsValuesAndDestroyRemovesTheRow) {
    auto* form = OpenWindow<TDvmrpInterfaceForm>();
    // The window lists three interfaces, and Edit stays disabled until one is selected.
    EXPECT_EQ(form->StaticText1->Caption(), "3");
    EXPECT_FALSE(form->ButtonEdit->Enabled());
    // The edit dialog exists before Edit is pressed.
    ASSERT_NE(DvrmpInterfaceEditForm, nullptr);

    // Selecting the row with index 2 enables Edit.
    RowOf(form->ListView1, "2")->SetSelected(true);
    EXPECT_TRUE(form->ButtonEdit->Enabled());
    log.Mark();
    std::string caption;
    // The handler is registered before the press that opens the dialog. It runs with the dialog
    // modal, so its clicks take place inside the Edit press.
    OnNextModalForm(
        [&](TForm* d) {
            auto* dialog = static_cast<TDvrmpInterfaceEditForm*>(d);
            caption = dialog->Caption();
            EXPECT_EQ(dialog->AddressEdit->Text(), "10.0.1.1");
            EXPECT_FALSE(dialog->InterfaceIndexEdit->Enabled());
            EXPECT_FALSE(dialog->BadPacketsEdit->Visible());
            Screenshot(d, "layer3-dvrmpinterfaceedit.png");
            // Empty metric: refused, nothing sent.
            dialog->MetricEdit->SetText("");
            // An empty metric is refused in the dialog and sends nothing. The dialog stays open
            // for the next values.
            dialog->ButtonSet->Click();
            EXPECT_EQ(dialogs, std::vector<std::string>{"Metric can not be null"});
            dialog->MetricEdit->SetText("7");
            dialog->ProbeEdit->SetText("40");
            dialog->TimeoutEdit->SetText("30");  // smaller than the probe: sent unchecked
            dialog->ButtonSet->Click();
        },
        false);
    form->ButtonEdit->Click();
    ASSERT_TRUE(WaitForReads(form));
    // The dialog's caption names the agent's address.
    EXPECT_EQ(caption, "DVRMP Interface: " + AgentAddressText + " (Edit)");
    // One SET writes columns 2 to 6 of interface 2. The timeout of 30 goes through unchanged, even
    // though it is below the probe of 40.
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{SetOf(kDvmrp, {2, 3, 4, 5, 6}, "2")});
    EXPECT_EQ(AgentValue(kDvmrp + "3", "2", SYN_INTEGER), "7");
    EXPECT_EQ(AgentValue(kDvmrp + "5", "2", SYN_INTEGER), "30");
    Screenshot(form, "layer3-dvmrpinterface.png");

    // State "destroy" removes the interface row.
    RowOf(form->ListView1, "3")->SetSelected(true);
    OnNextModalForm(
        [&](TForm* d) {
            auto* dialog = static_cast<TDvrmpInterfaceEditForm*>(d);
            dialog->StateComboBox->SetText("destroy");
            dialog->ButtonSet->Click();
        },
        false);
    // A double-click opens the same dialog as Edit. State "destroy" removes interface 3 and lowers
    // the count to 2.
    form->ListView1->OnDblClick(form->ListView1);
    ASSERT_TRUE(WaitForReads(form));
    EXPECT_EQ(RowOf(form->ListView1, "3"), nullptr);
    EXPECT_EQ(form->StaticText1->Caption(), "2");
    // The dialogs list was not cleared, so its single old entry shows that the destroy opened no
    // dialog of its own.
    EXPECT_EQ(dialogs, std::vector<std::string>{"Metric can not be null"});
    CloseWindow(form);
}

TEST_F(RoutingSlowSwitch, DvmrpCloseWhileARequestRunsWithEditClickedMeanwhileNeitherCrashesNorHangs) {
    auto* form = OpenWindow<TDvmrpInterfaceForm>();
    // The first walk has finished, so the window opens showing three interfaces.
    ASSERT_EQ(form->StaticText1->Caption(), "3");
    form->ListView1->Items()->Item(0)->SetSelected(true);
    // The row written back as it is: the agent answers late, then the
    // table is walked again, a reply a quarter second apart.
    OnNextModalForm([](TForm* d) { static_cast<TDvrmpInterfaceEditForm*>(d)->ButtonSet->Click(); }, false);
    form->ButtonEdit->Click();
    ASSERT_TRUE(form->DvmrpInterfaceRequest->Busy);
    ASSERT_NE(form->ListView1->Selected(), nullptr);
    // A click on Edit that is handled while the close waits for the last reply.
    int shown = 0;
    // This handler counts any dialog that opens, and cancels it so that it cannot block.
    OnNextModalForm(
        [&](TForm* d) {
            ++shown;
            d->SetModalResult(mrCancel);
        },
        false);
    // A zero-delay timer runs only once the event loop turns, which here happens while Close waits
    // for the last reply. The Edit click therefore arrives during the close.
    QTimer::singleShot(0, [form] { form->ButtonEdit->Click(); });
    form->Close();
    // By the time the queued click runs, the binder has been released, so no dialog opens.
    EXPECT_EQ(shown, 0) << "the binder is gone: Edit has nothing to edit";
    // Closing releases the edit dialog and the request binder, both null afterwards. The form
    // itself is deleted here.
    EXPECT_EQ(DvrmpInterfaceEditForm, nullptr);
    EXPECT_EQ(form->DvmrpInterfaceRequest, nullptr);
    EXPECT_FALSE(form->Visible());
    delete form;
}

// ---- OSPF ECMP hash ----

TEST_F(Routing, EcmpExclusionRuleAndSetCheckedSendsTheCheckedObjectsOnly) {
    auto* form = OpenWindow<TECMPManagementForm>();
    EXPECT_EQ(form->DestIPcbx->Text(), "enabled");
    EXPECT_EQ(form->CRCLowcbx->Text(), "disabled");
    // The marks give one character per box in index order, "1" for checked, so "101000" means
    // boxes 0 and 2 are checked.
    TCheckBox** boxes = form->CheckBoxes;
    auto checked = [&] {
        std::string marks;
        for (int i = 0; i < EcmpColumnCount; ++i) marks += boxes[i]->Checked() ? '1' : '0';
        return marks;
    };
    // The steps run in order, each from the boxes the previous one left. Checking CRC High clears
    // IP Source, CRC Low clears CRC High, and IP Source clears CRC Low. Destination IP and boxes 4
    // and 5 clear nothing.
    const struct {
        int box;  // checked in turn, from the state the previous row left
        const char* after;
    } steps[] = {
        {1, "010000"},                                // IP Source
        {3, "000100"},                                // CRC High unchecks IP Source
        {0, "100100"},                                // Destination IP changes no other box
        {2, "101000"},                                // CRC Low unchecks CRC High
        {4, "101010"}, {5, "101011"}, {1, "110011"},  // IP Source unchecks CRC Low
    };
    for (const auto& s : steps) {
        boxes[s.box]->SetChecked(true);
        EXPECT_EQ(checked(), s.after) << "box " << s.box + 1;
    }
    form->ClearButton->Click();
    EXPECT_EQ(checked(), "000000");

    // Only "ECMP State": exactly M.3.15.6.0.
    boxes[ecState]->SetChecked(true);
    form->Statecbx->SetText("disabled");
    log.Mark();
    form->SetButton->Click();
    EXPECT_EQ(log.Since("SET"), std::vector<std::string>{kEcmp + "6.0"});
    EXPECT_EQ(log.KindsSince(), (std::vector<std::string>{"SET", "GET"}));
    EXPECT_EQ(AgentValue(kEcmp + "6", "0", SYN_INTEGER), "2");
    EXPECT_EQ(form->Statecbx->Text(), "disabled");
    // A write does not clear the checked boxes, and every record ends up read-write again.
    EXPECT_TRUE(boxes[ecState]->Checked()) << "boxes stay across a write";
    for (int i = 0; i < EcmpColumnCount; ++i) EXPECT_EQ(AccessOf(form->EcmpRequest, i), ACC_READWRITE);
    Screenshot(form, "layer3-ecmpmanagement.png");

    form->Statecbx->SetText("enabled");
    form->SetButton->Click();
    EXPECT_EQ(AgentValue(kEcmp + "6", "0", SYN_INTEGER), "1");
    EXPECT_TRUE(dialogs.empty());
    CloseWindow(form);
}

// ---- writes of what the user never named ----

// A press that must be refused: how the window is brought to the state
// (may write), the press, and its one message; the press sends no SET.
struct Refusal {
    const char* state;
    std::function<void()> prepare;
    std::function<void()> press;
    const char* message;
};

void ExpectRefused(RequestLog& log, std::vector<std::string>& dialogs, const std::vector<Refusal>& refusals) {
    for (const Refusal& r : refusals) {
        // Prepare runs before the dialogs are cleared and the log is marked, so its own dialogs
        // and writes are not counted against the press.
        if (r.prepare) r.prepare();
        dialogs.clear();
        log.Mark();
        r.press();
        EXPECT_EQ(dialogs, std::vector<std::string>{r.message}) << r.state;
        EXPECT_TRUE(log.Since("SET").empty()) << r.state;
    }
}

// A freshly opened window, a Refresh and a completed Set all leave no source chosen, so Add stops
// at the first check. Once both protocols are chosen, the type is checked next.
TEST_F(Routing, RedistributionWritesNeedBothProtocolsAndAType) {
    auto* form = OpenWindow<TRouteRedistributForm>();
    auto add = [form] { form->AddBtn->Click(); };
    auto refresh = [form] {
        form->RefreshBtn->Click();
        EXPECT_TRUE(WaitForReads(form));
    };
    ExpectRefused(
        log, dialogs,
        {
            {"just opened", nullptr, add, "Please choose Source Protocol."},
            {"after Refresh", refresh, add, "Please choose Source Protocol."},
            {"after a Set",
             [form] {
                 ClickRow(form, RuleOf(form, "rip", "bgp"));
                 form->EditBtn->Click();
                 EXPECT_TRUE(WaitForReads(form));
             },
             add, "Please choose Source Protocol."},
            {"source alone", [form] { form->Src_ComboBox->SetText("local"); }, add,
             "Please choose Destination Protocol."},
            {"no type", [form] { ChooseProtocols(form, "local", "rip"); }, add, "Please choose Type."},
            {"a row's type, then Refresh",
             [form, refresh] {
                 ClickRow(form, RuleOf(form, "rip", "bgp"));
                 refresh();
                 ChooseProtocols(form, "local", "rip");
             },
             add, "Please choose Type."},
            {"a metric past 32 bits",
             [form] {
                 ChooseProtocols(form, "local", "rip");
                 form->RadioButtons[1]->SetChecked(true);
                 form->MetricEdit->SetText("4294967297");
             },
             add, " Please enter a number between 0 and 4294967295!"},
        });
    // No case created the local→rip rule.
    EXPECT_EQ(RuleOf(form, "local", "rip"), nullptr);
    CloseWindow(form);
}

TEST_F(Routing, PolicyRouteRefusesANamelessRuleAndValuesOutsideTheirRanges) {
    auto* form = OpenWindow<TPolicyRouteForm>();
    // Selected afresh, so that the row's own values fill the entry again.
    auto selectWeb = [form] {
        form->ListView1->SetSelected(nullptr);
        ClickRow(form, RowOf(form->ListView1, "web"));
    };
    // Each Set case empties or zeroes one field of an otherwise valid rule, so the message belongs
    // to that field alone. The range messages begin with a space.
    ExpectRefused(log, dialogs,
                  {
                      {"Add with no name", nullptr, [form] { form->AddButton->Click(); }, "Please input Name."},
                      {"Set with the profile emptied",
                       [form, selectWeb] {
                           selectWeb();
                           form->PIDEdit->SetText("");
                       },
                       [form] { form->SetButton->Click(); }, " Please enter a number between 1 and 14!"},
                      {"Set with access ID 0",
                       [form, selectWeb] {
                           selectWeb();
                           form->AIDEdit->SetText("0");
                       },
                       [form] { form->SetButton->Click(); }, " Please enter a number between 1 and 128!"},
                      {"Set with the next hop emptied",
                       [form, selectWeb] {
                           selectWeb();
                           form->HopEdit->SetText("");
                       },
                       [form] { form->SetButton->Click(); }, "Please input a valid IP"},
                      {"Delete with the name emptied",
                       [form, selectWeb] {
                           selectWeb();
                           form->NameEdit->SetText("");
                       },
                       [form] { form->DeleteButton->Click(); }, "Please input Name."},
                  });
    // A refused press leaves DataComplete true, so the window accepts further input.
    EXPECT_TRUE(form->DataComplete) << "a refusal leaves the window ready";
    CloseWindow(form);
}

TEST_F(Routing, DvmrpDialogRefusesValuesOutsideItsEditsRanges) {
    auto* form = OpenWindow<TDvmrpInterfaceForm>();
    RowOf(form->ListView1, "2")->SetSelected(true);
    OnNextModalForm(
        [&](TForm* d) {
            auto* dialog = static_cast<TDvrmpInterfaceEditForm*>(d);
            auto set = [dialog] { dialog->ButtonSet->Click(); };
            // Each case puts the field that failed before back to a valid value, so only the field
            // under test is out of range.
            ExpectRefused(log, dialogs,
                          {
                              {"metric 0", [dialog] { dialog->MetricEdit->SetText("0"); }, set,
                               " Please enter a number between 1 and 31!"},
                              {"probe empty",
                               [dialog] {
                                   dialog->MetricEdit->SetText("7");
                                   dialog->ProbeEdit->SetText("");
                               },
                               set, " Please enter a number between 1 and 65535!"},
                              {"timeout empty",
                               [dialog] {
                                   dialog->ProbeEdit->SetText("40");
                                   dialog->TimeoutEdit->SetText("");
                               },
                               set, " Please enter a number between 1 and 65535!"},
                          });
            // Refusals keep the dialog open. It is closed here, and the test waits for any reads
            // before closing the window.
            EXPECT_TRUE(d->Visible()) << "the dialog stays open";
            d->Close();
        },
        false);
    form->ButtonEdit->Click();
    ASSERT_TRUE(WaitForReads(form));
    CloseWindow(form);
}

TEST_F(Routing, EcmpSetCheckedWithNoBoxCheckedSendsNothing) {
    auto* form = OpenWindow<TECMPManagementForm>();
    form->ClearButton->Click();
    log.Mark();
    // With no box checked, Set shows one message and sends nothing at all, not even the read that
    // usually follows.
    form->SetButton->Click();
    EXPECT_EQ(dialogs, std::vector<std::string>{"Please check at least one item."});
    EXPECT_TRUE(log.KindsSince().empty()) << "neither a SET nor a read";
    CloseWindow(form);
}

}  // namespace
