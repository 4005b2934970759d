// The front panels against the simulated switch: port hints, combo sides,
// LED colours and blinking, closing during a read, the KVX-1024P's two LED
// sets and the KVX-1024G's link pictures.
#include <gtest/gtest.h>

#include "mib/Oid_model_panels.h"
#include "panel_test_support.h"
#include "snmp/QvSNMPLedColorMapList.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Timer.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"

namespace {

using namespace paneltest;

// ---- port buttons (no switch needed) ----

struct HintCase {
    // Expected hint for one model: the unit it is built for, how many buttons it registers, a
    // 1-based button number and that button's "instance.side" hint.
    const char* model;
    int unit;
    int buttons;
    int button;
    const char* hint;
};

TEST(PanelButtons, CarryTheirPortInstances) {
    // Worked cases: KVX-1024 unit 3, button 21 gives 64 × 2 + 21 = 149, side 1; button 25 gives
    // port 21's side 2. The KVX-2024G reverses the sides: unit 2, button 1 is 65.2. KVX-2024 unit
    // 12, button 24 gives 64 × 11 + 24 = 728.
    const HintCase cases[] = {
        {"KVX-1024", 3, 28, 21, "149.1"},  {"KVX-1024", 3, 28, 25, "149.2"},  {"KVX-1024", 1, 28, 1, "1.1"},
        {"KVX-2024G", 2, 28, 1, "65.2"},   {"KVX-2024G", 2, 28, 25, "85.1"},  {"KVX-1027", 1, 28, 28, "24.2"},
        {"KVX-2024", 12, 28, 24, "728.1"}, {"KVX-1048", 1, 52, 49, "45.2"},   {"KVX-2048", 2, 52, 52, "112.2"},
        {"KVX-2012", 1, 16, 13, "9.2"},    {"KVX-2012G", 1, 16, 13, "9.1"},   {"KVX-2012G", 1, 16, 12, "12.2"},
        {"KVX-1024P", 2, 28, 24, "88.1"},
    };
    TForm owner(nullptr);
    for (const HintCase& c : cases) {
        TList registered;
        // Only the button list is given, so InitPortButtons runs without a switch, status bar or
        // image lists. The list is fresh for each case, so each count covers one panel.
        FrontPanelHost = {nullptr, &registered, nullptr, nullptr, nullptr};
        TPanelKVXForm* panel = CreatePanelForm(c.model, &owner);
        ASSERT_NE(panel, nullptr) << c.model;
        panel->UnitNumber = c.unit;
        panel->InitPortButtons();
        EXPECT_EQ(registered.Count(), c.buttons) << c.model;
        EXPECT_EQ(panel->PortButton(c.button)->Hint(), c.hint) << c.model << " button " << c.button;
        // Buttons are registered in order: item n − 1 is SpeedButtonn.
        EXPECT_EQ(registered.Items(c.button - 1), panel->FindComponent("SpeedButton" + std::to_string(c.button)));
        // GroupIndex 1 with AllowAllUp lets at most one button of a panel be down, while none may
        // be down as well.
        EXPECT_EQ(panel->PortButton(c.button)->GroupIndex(), 1);
        EXPECT_TRUE(panel->PortButton(c.button)->AllowAllUp());
    }
    FrontPanelHost = {};
}

TEST(PanelButtons, DesignedSizesAndUnknownModels) {
    TForm owner(nullptr);
    const struct {
        const char* model;
        int width, height;
    } sizes[] = {{"KVX-1024", 800, 90}, {"KVX-1027", 800, 89}, {"KVX-2012", 791, 86}, {"KVX-1024P", 800, 89}};
    for (const auto& s : sizes) {
        TPanelKVXForm* panel = CreatePanelForm(s.model, &owner);
        EXPECT_EQ(panel->ClientWidth(), s.width) << s.model;
        EXPECT_EQ(panel->ClientHeight(), s.height) << s.model;
        EXPECT_FALSE(panel->Image1->Picture()->Bitmap()->Empty()) << "a front picture for " << s.model;
    }
    // Model lookup is case-sensitive, and an unknown model gives nullptr rather than a default
    // panel.
    EXPECT_EQ(CreatePanelForm("kvx-1024", &owner), nullptr) << "model names compare exactly";
    EXPECT_EQ(CreatePanelForm("KVX-9999", &owner), nullptr);
    TPanelKVXForm* kvx1024 = CreatePanelForm("KVX-1024", &owner);
    EXPECT_EQ(kvx1024->PortButton(18)->Top(), 49);
    EXPECT_EQ(kvx1024->PortButton(18)->Width(), 26);
    EXPECT_EQ(kvx1024->PortButton(26)->Left(), 696);
    EXPECT_EQ(kvx1024->LedHost("Combo3Panel")->Left(), 736);
}

// ---- a two-unit stack: unit 1 KVX-2024G, unit 2 KVX-1024 ----

class StackPanels : public ::testing::Test {
protected:
    // The simulator starts once for the whole suite, with the stack recording plus the panels
    // overlay. Each test attaches a fresh host window and detaches it afterwards.
    static void SetUpTestSuite() {
        bench = new Bench({"--data", kvxtest::SimProcess::dataFile("stack2.snmprec"), "--data",
                           DataFile("panels.snmprec")});
    }
    static void TearDownTestSuite() {
        delete bench;
        bench = nullptr;
    }
    void SetUp() override {
        ASSERT_TRUE(bench->sim->ready()) << bench->sim->error();
        bench->Attach();
        // Reset for each test, since a test may change it (see
        // ObjectAndInstanceFollowTheStackingMode).
        bench->stackingMode = "enabled";
    }
    void TearDown() override { bench->Detach(); }
    static Bench* bench;
};
Bench* StackPanels::bench = nullptr;

TEST_F(StackPanels, ComboLedsGoToTheSideThatHasLink) {
    // Unit 2 (KVX-1024): the fiber sides 85.2 to 88.2 read link-fail x3, link-pass.
    TPanelKVXForm* copperModel = bench->Build("KVX-1024", 2);
    // ComboFiberLink[0] to [3] stand for ports 21 to 24.
    EXPECT_FALSE(copperModel->ComboFiberLink[0]);
    EXPECT_TRUE(copperModel->ComboFiberLink[3]);
    // On this copper model a fiber side without link keeps the LED on the port-named host and
    // paints the combo host black. Port 24's fiber link moves its LED to Combo4Panel and blacks
    // out Port24Panel.
    EXPECT_NE(Bench::LedIn(copperModel->LedRequest, copperModel, "Port21Panel"), nullptr);
    EXPECT_EQ(copperModel->LedHost("Combo1Panel")->Color(), clBlack);
    EXPECT_NE(Bench::LedIn(copperModel->LedRequest, copperModel, "Combo4Panel"), nullptr);
    EXPECT_EQ(copperModel->LedHost("Port24Panel")->Color(), clBlack);

    // Unit 1 (KVX-2024G, a fiber model): 22.2 reads link-pass, so port 22's
    // LED is on its port-named (fiber) host and the others on the copper side.
    TPanelKVXForm* fiberModel = bench->Build("KVX-2024G", 1);
    EXPECT_NE(Bench::LedIn(fiberModel->LedRequest, fiberModel, "Port22Panel"), nullptr);
    EXPECT_EQ(fiberModel->LedHost("Combo2Panel")->Color(), clBlack);
    EXPECT_NE(Bench::LedIn(fiberModel->LedRequest, fiberModel, "Combo1Panel"), nullptr);
    EXPECT_EQ(fiberModel->LedHost("Port21Panel")->Color(), clBlack);
}

TEST_F(StackPanels, AFailedLinkReadPutsEveryComboOnCopper) {
    // Unit 4: port 21's fiber side reads link-pass, the read of port 23 fails.
    TPanelKVXForm* panel = bench->Build("KVX-1024", 4);
    // One failed read clears all four flags, even port 21's, whose side did read link-pass.
    for (bool flag : panel->ComboFiberLink) EXPECT_FALSE(flag);
    for (int port = 21; port <= 24; ++port) {
        EXPECT_NE(Bench::LedIn(panel->LedRequest, panel, "Port" + std::to_string(port) + "Panel"), nullptr) << port;
        EXPECT_EQ(panel->LedHost("Combo" + std::to_string(port - 20) + "Panel")->Color(), clBlack) << port;
    }
}

TEST_F(StackPanels, LedColoursAfterAPollAndAMissingByte) {
    // Unit 2: Power 03, port 1 "82 03", port 2 "01 01" (absent), port 3 "82 02".
    TPanelKVXForm* panel = bench->Build("KVX-1024", 2);
    QvSNMPRequest2Leds* leds = panel->LedRequest;
    ASSERT_NE(leds, nullptr);
    // With stacking enabled, unit 2's LEDs are read at instance "2".
    EXPECT_EQ(leds->Request.VarList.instance, "2");
    EXPECT_EQ(Bench::Shown(Bench::LedIn(leds, panel, "PowerLedPanel")), kGreen);
    // The first three LEDs in LedPanel1 are ports 1, 2 and 3. Their color field is the decoded
    // colour, whatever the blink phase, unlike Shown, which reads the painted brush.
    LedEntry* port1 = Bench::LedIn(leds, panel, "LedPanel1", 0);
    EXPECT_EQ(port1->color, kGreen);
    EXPECT_TRUE(port1->blinking);
    EXPECT_EQ(Bench::LedIn(leds, panel, "LedPanel1", 1)->color, kBlack);
    EXPECT_FALSE(Bench::LedIn(leds, panel, "LedPanel1", 1)->blinking);
    EXPECT_EQ(Bench::LedIn(leds, panel, "LedPanel1", 2)->color, kOrange);
    // After a good poll the status bar names the result ("Ok!") and the read (" Led Status").
    EXPECT_NE(bench->StatusText().find("Ok!"), std::string::npos) << bench->StatusText();
    EXPECT_NE(bench->StatusText().find(" Led Status"), std::string::npos) << bench->StatusText();

    // Unit 5's string ends after the Power byte: the rest show their missing colour.
    TPanelKVXForm* shortString = bench->Build("KVX-1024", 5);
    QvSNMPRequest2Leds* few = shortString->LedRequest;
    EXPECT_EQ(Bench::Shown(Bench::LedIn(few, shortString, "PowerLedPanel")), kGreen);
    EXPECT_EQ(Bench::Shown(Bench::LedIn(few, shortString, "ConsoleLedPanel")), kWhite);
    EXPECT_EQ(Bench::Shown(Bench::LedIn(few, shortString, "LedPanel1")), kBlack);
    EXPECT_FALSE(Bench::LedIn(few, shortString, "LedPanel1")->blinking);
}

TEST_F(StackPanels, ABlinkingLedAlternatesThenStaysLit) {
    TPanelKVXForm* panel = bench->Build("KVX-1024", 2);
    QvSNMPRequest2Leds* leds = panel->LedRequest;
    // Both timers are stopped so that only the explicit calls below paint.
    leds->blinkTimer->SetEnabled(false);
    leds->pollTimer->SetEnabled(false);
    LedEntry* port1 = Bench::LedIn(leds, panel, "LedPanel1");
    leds->RowReceived();  // as a reply does: blink ticks back to 0, one paint
    std::vector<int> seen;
    // Ten paints are recorded after the reply. The first seven (indices 0 to 6) must alternate,
    // and the last three must stay green.
    for (int i = 0; i < 10; ++i) {
        leds->PaintLeds();
        seen.push_back(Bench::Shown(port1));
    }
    // Six more paints alternate between the colour and the dark phase ...
    for (int i = 0; i < 6; ++i) {
        EXPECT_TRUE(seen[i] == kGreen || seen[i] == kBlack) << i;
        EXPECT_NE(seen[i], seen[i + 1]) << i;
    }
    // ... then the LED stays lit until the next reply.
    for (int i = 7; i < 10; ++i) EXPECT_EQ(seen[i], kGreen) << i;
}

TEST_F(StackPanels, ObjectAndInstanceFollowTheStackingMode) {
    bench->stackingMode = "disabled";
    // With stacking disabled, the instance is "0" and the object ends in .0.
    TPanelKVXForm* standalone = bench->Build("KVX-1024", 2);
    EXPECT_EQ(standalone->LedRequest->Request.VarList.instance, "0");
    EXPECT_EQ(standalone->LedRequest->Request.ColumnText(0), "1.3.6.1.4.1.32473.11.70.8.2.1.1.6.0");

    bench->stackingMode = "enabled";
    TPanelKVXForm* kvx2012 = bench->Build("KVX-2012", 2);
    EXPECT_EQ(kvx2012->LedRequest->Request.VarList.instance, "0") << "the KVX-2012 always reads the switch's object";
    TPanelKVXForm* unit = bench->Build("KVX-2024", 2);
    // The KVX-2024's object has a different base and ends in the unit number, 2.
    EXPECT_EQ(unit->LedRequest->Request.ColumnText(0), "1.3.6.1.4.1.32473.12.11.1.9.4.1.5.2");
    EXPECT_EQ(unit->LedRequest->Request.Timeout, 300);
    // Requests use a Timeout of 300, and the poll timer fires every 3000.
    EXPECT_EQ(unit->LedRequest->pollTimer->Interval(), 3000u);
}

// ---- closing while a read is outstanding ----

TEST(PanelClose, DropsTheOutstandingReadSafely) {
    // --delay 600 makes the simulator reply late, so the LED read is still outstanding when the
    // panel closes.
    Bench bench({"--data", kvxtest::SimProcess::dataFile("stack2.snmprec"), "--delay", "600"});
    ASSERT_TRUE(bench.sim->ready()) << bench.sim->error();
    bench.Attach();
    TPanelKVXForm* panel = CreatePanelForm("KVX-1024", bench.host);
    panel->UnitNumber = 2;
    panel->BuildPanel();  // the combo reads block; the LED read is left outstanding
    QvSNMPRequest2Leds* leds = panel->LedRequest;
    ASSERT_NE(leds, nullptr);
    ASSERT_TRUE(leds->Busy);
    // A memo becomes the binder's status target, so a read that completed would leave "Ok!" there.
    auto* status = new TMemo(bench.host);
    status->SetParent(bench.host);
    leds->SetStatusTarget(status);
    // Closing stops the read at once: the binders go without waiting for it.
    panel->Close();
    EXPECT_EQ(status->Text().find("Ok!"), std::string::npos) << "the stopped read was not waited for";
    // Closing clears both binder pointers on the panel.
    EXPECT_EQ(panel->LedRequest, nullptr);
    EXPECT_EQ(panel->ComboRequest, nullptr);
    // The late reply arrives after its binder went, and the form's posted
    // release runs: both without harm.
    EXPECT_TRUE(kvxtest::WaitForAllReplies());
    Application->ProcessMessages();
    bench.Detach();
}

// ---- KVX-1024P: two LED sets and the display mode ----

class PoePanel : public ::testing::Test {
protected:
    void SetUp() override {
        // A fresh simulator is started for each test, with the PoE overlay on the standalone
        // recording.
        bench = std::make_unique<Bench>(std::vector<std::string>{
            "--data", kvxtest::SimProcess::dataFile("standalone.snmprec"), "--data", DataFile("poe.snmprec")});
        ASSERT_TRUE(bench->sim->ready()) << bench->sim->error();
        bench->Attach();
        bench->stackingMode = "disabled";
    }
    void TearDown() override { bench->Detach(); }
    std::unique_ptr<Bench> bench;
};

// Checks five hosts of one LED set, selected by suffix ("" for the link set, "_Poe" for the PoE
// set). All five must be visible or all hidden; the function returns whether they are shown.
bool SetShown(TPanelKVXForm* panel, const std::string& suffix) {
    bool all = true, none = true;
    for (const char* host : {"PowerLedPanel", "LinkLedPanel", "POELedPanel", "LedPanel1", "Port26Panel"}) {
        const bool visible = panel->LedHost(host + suffix)->Visible();
        all = all && visible;
        none = none && !visible;
    }
    EXPECT_TRUE(all || none) << "a set is shown or hidden whole";
    return all;
}

TEST_F(PoePanel, TwoLedSetsAndTheModeToggle) {
    auto* panel = static_cast<TPanelKVX1024PForm*>(bench->Build("KVX-1024P", 1));
    ASSERT_NE(panel->PoeLedRequest, nullptr);
    // Build waits only for LedRequest, so the PoE set's own read is waited for here.
    WaitWhileBusy(*panel->PoeLedRequest);
    ASSERT_EQ(panel->LedRequest->leds.size(), panel->PoeLedRequest->leds.size());
    // Both sets have 5 + 12 + 8 + 4 + 2 = 31 LEDs, in the same order.
    EXPECT_EQ(panel->LedRequest->leds.size(), 5u + 12 + 8 + 4 + 2);
    // Port 1 "82 03" at bytes 5 and 6: green and blinking on both sets.
    for (QvSNMPRequest2Leds* set : {panel->LedRequest, panel->PoeLedRequest}) {
        LedEntry* port1 = set->leds[5];
        EXPECT_EQ(port1->byteIndex, 5);
        EXPECT_EQ(port1->color, kGreen);
        EXPECT_TRUE(port1->blinking);
    }
    // Port 2 is absent (01 01); port 3 "82 02": orange by link, green by PoE.
    EXPECT_EQ(panel->LedRequest->leds[7]->color, kOrange);
    EXPECT_EQ(panel->PoeLedRequest->leds[7]->color, kGreen);

    EXPECT_EQ(panel->cmbxPOE->Text(), "disabled");
    EXPECT_TRUE(SetShown(panel, ""));
    EXPECT_FALSE(SetShown(panel, "_Poe"));

    // Clicking Image3 switches the mode to "enabled", shows the PoE set, hides the link set and
    // enables Timer1. ToggleLedMode switches back.
    panel->Image3Click(panel->Image3);
    EXPECT_EQ(panel->cmbxPOE->Text(), "enabled");
    EXPECT_FALSE(SetShown(panel, ""));
    EXPECT_TRUE(SetShown(panel, "_Poe"));
    EXPECT_TRUE(panel->Timer1->Enabled());

    panel->ToggleLedMode();
    EXPECT_EQ(panel->cmbxPOE->Text(), "disabled");
    EXPECT_TRUE(SetShown(panel, ""));
    // "rror" matches both "Error" and "error".
    EXPECT_EQ(panel->Memo1->Lines()->Text().find("rror"), std::string::npos) << panel->Memo1->Lines()->Text();
}

// ---- KVX-1024G: link pictures from the LED string ----

class LinkPictures : public ::testing::Test {
protected:
    void SetUp() override {
        bench = std::make_unique<Bench>(
            std::vector<std::string>{"--data", kvxtest::SimProcess::dataFile("standalone.snmprec")});
        ASSERT_TRUE(bench->sim->ready()) << bench->sim->error();
        bench->Attach();
        bench->stackingMode = "disabled";
    }
    void TearDown() override { bench->Detach(); }
    std::unique_ptr<Bench> bench;
};

TEST_F(LinkPictures, ChosenOnceFromTheLedString) {
    // Standalone string: port 1 8203, port 2 0101, port 8 8202, port 21 8203,
    // port 24 8203; copper sides 21.1 to 24.1: link-fail x3, link-pass.
    auto* panel = static_cast<TPanelKVX1024GForm*>(bench->Build("KVX-1024G", 1));
    ASSERT_NE(panel->LedRequest, nullptr);
    // The KVX-1024G registers no port buttons, in the panel or in the host list.
    EXPECT_EQ(panel->PortButtonCount(), 0);
    EXPECT_EQ(bench->buttons.Count(), 0);
    const struct {
        int port;
        bool green, orange;
    } expected[] = {{1, true, false}, {2, false, false}, {8, false, true}, {21, true, false},
                    {25, false, false}, {24, false, false}, {28, true, false}};
    for (const auto& e : expected) {
        EXPECT_EQ(panel->LinkPicture(e.port, true)->Visible(), e.green) << "port " << e.port;
        EXPECT_EQ(panel->LinkPicture(e.port, false)->Visible(), e.orange) << "port " << e.port;
    }
    EXPECT_TRUE(panel->ComboCopperLink[3]);
    EXPECT_TRUE(panel->LedHost("Combo4Panel")->Visible());
    EXPECT_FALSE(panel->LedHost("Port24Panel")->Visible());
    EXPECT_TRUE(panel->LedHost("Port21Panel")->Visible());
    EXPECT_FALSE(panel->LedHost("Combo1Panel")->Visible());
    // The grey map of the extra ports; unit 1 shows unit-number picture 1.
    EXPECT_EQ(Bench::LedIn(panel->LedRequest, panel, "Port25Panel")->colorMap->defaultColor, 0xCAC9C1);
    EXPECT_FALSE(panel->Image2->Picture()->Bitmap()->Empty());
}

TEST(LinkPicturesSilent, AnAgentThatDoesNotAnswerLeavesNoLedBinder) {
    Bench bench({"--data", kvxtest::SimProcess::dataFile("standalone.snmprec"), "--silent"});
    ASSERT_TRUE(bench.sim->ready()) << bench.sim->error();
    bench.Attach();
    const int timeout = DefaultTimeout;
    // The default timeout is lowered only around Build, so the unanswered reads fail quickly, and
    // it is restored before any expectation runs.
    DefaultTimeout = 20;
    bench.stackingMode = "disabled";
    auto* panel = static_cast<TPanelKVX1024GForm*>(bench.Build("KVX-1024G", 1));
    DefaultTimeout = timeout;
    // With no answer, no LED binder is kept, no link picture is shown and the status bar gets no
    // message.
    EXPECT_EQ(panel->LedRequest, nullptr);
    for (int port = 1; port <= 28; ++port) {
        EXPECT_FALSE(panel->LinkPicture(port, true)->Visible());
        EXPECT_FALSE(panel->LinkPicture(port, false)->Visible());
    }
    EXPECT_EQ(bench.StatusText(), "") << "no message";
    bench.Detach();
}

}  // namespace
