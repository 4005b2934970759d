// The main window hosting the front panels against the simulated switch:
// panel classes and places, one pressed port across panels, "Refresh Panel",
// the port popup's windows, the MIB browser's command line and About.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SimProcess.h"
#include "panel_test_support.h"
#include "panels/PanelForms.h"
#include "platform/Registry.h"
#include "platform/System.h"
#include "app/AboutForm.h"
#include "shell/ConfigForm.h"
#include "shell/EditsPanel.h"
#include "app/MainForm.h"
#include "app/StartUp.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPRequest2Leds.h"
#include "test_support.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace {

using paneltest::PumpUntil;

// Fixture that runs the program's real main window against a simulated switch. Each test calls
// Start once. TearDown puts back every global that SetUp or Start changed, so one test's window,
// hooks or files never reach the next.
class Hosting : public ::testing::Test {
protected:
    void SetUp() override {
        // UnitCount and StackingModeText are globals, cleared so this window's panel build does
        // not start from the previous test's values.
        UnitCount = 0;
        StackingModeText.clear();
        // Every dialog is answered without a modal box: its text is appended to dialogs and answer
        // is returned (mrOk unless a test changes it). The answerer in place before is kept and
        // restored in TearDown.
        previousAnswerer = SetDialogAnswerer([this](const TDialogRecord& record) {
            dialogs.push_back(record.Text);
            return answer;
        });
    }
    void TearDown() override {
        // A test's modal-form hook captures locals of a test body that has already returned, so it
        // must not outlive the test.
        SetModalFormHook(nullptr);
        if (form) {
            // Let the last LED reads finish before the window and its panels go.
            for (int i = 0; form->PanelList && i < form->PanelList->Count(); ++i)
                if (auto* panel = static_cast<TPanelKVXForm*>(form->PanelList->Items(i)); panel->LedRequest)
                    paneltest::WaitWhileBusy(*panel->LedRequest);
            delete form;
        }
        // Globals that may still point at the deleted window are reset before the next test
        // creates its own.
        MainForm = nullptr;
        FrontPanelHost = {};
        SetDialogAnswerer(previousAnswerer);
        // Start writes the agent's config file in the working directory; it and the registry file
        // are removed so nothing written during this test is read back by the next.
        std::filesystem::remove("127.0.0.1.cfg");
        std::filesystem::remove(platform::RegistryFilePath());
    }
    // Starts the program's main window against a simulated switch and
    // runs its first activation (the panel build).
    void Start(const char* data, const char* overlay = nullptr) {
        // The base recording comes from the simulator's own data directory; the optional overlay
        // comes from this suite's data directory (DataFile) and is passed as a second --data.
        std::vector<std::string> args{"--data", kvxtest::SimProcess::dataFile(data)};
        if (overlay) args.insert(args.end(), {"--data", paneltest::DataFile(overlay)});
        sim = std::make_unique<kvxtest::SimProcess>(args);
        ASSERT_TRUE(sim->ready()) << sim->error();
        std::ofstream("127.0.0.1.cfg") << "[Program Information]\nAgentPort=" << sim->port()
                                       << "\nVersion=0\nSecurityModel=1\nSecurityLevel=0\n"
                                          "AuthProtocol=0\nPrivProtocol=0\n";
        StartupParameters = {"/I127.0.0.1", "/Rpublic", "/Wprivate"};
        form = new TMainForm(nullptr);
        MainForm = form;
        // AfterConstruction is called by hand before FormActivate, and nothing else shows the
        // window; once Start returns, PanelList and PortButtonList are filled.
        form->AfterConstruction();
        form->FormActivate(form);
    }
    // PanelList and PortButtonList hold untyped items. The button list runs panel by panel, so
    // with two 28-button panels unit 2's first button is at index 28.
    TPanelKVXForm* Panel(int i) const { return static_cast<TPanelKVXForm*>(form->PanelList->Items(i)); }
    TSpeedButton* Button(int i) const { return static_cast<TSpeedButton*>(form->PortButtonList->Items(i)); }

    std::unique_ptr<kvxtest::SimProcess> sim;
    TMainForm* form = nullptr;
    std::vector<std::string> dialogs;
    int answer = mrOk;
    TDialogAnswerer previousAnswerer;
};

TEST_F(Hosting, TwoUnitStackGetsTwoPanelsOneBelowTheOther) {
    Start("stack2.snmprec");
    ASSERT_EQ(form->PanelList->Count(), 2);
    EXPECT_EQ(form->PanelCount, 2);
    EXPECT_NE(dynamic_cast<TPanelKVX2024GForm*>(Panel(0)), nullptr);
    EXPECT_NE(dynamic_cast<TPanelKVX1024Form*>(Panel(1)), nullptr);
    EXPECT_EQ(Panel(0)->UnitNumber, 1);
    EXPECT_EQ(Panel(1)->UnitNumber, 2);
    EXPECT_EQ(Panel(0)->Parent(), form->ScrollBox1);
    EXPECT_EQ(Panel(0)->Top(), 0);
    // Tops step by the previous panel's height plus one: unit 1's KVX-2024G is 90 high, so unit 2
    // starts at 0 + 90 + 1 = 91.
    EXPECT_EQ(Panel(1)->Top(), 91);
    // Client height is the last panel's top (91) plus the KVX-1024's height (90), plus the status
    // bar, plus 1 + 3.
    EXPECT_EQ(form->ClientHeight(), 91 + 90 + form->StatusBar->Height() + 1 + 3);
    EXPECT_EQ(form->ClientWidth(), 803);
    EXPECT_EQ(form->PortButtonList->Count(), 56);
    // Index 48 is unit 2's button 21. Its instance is 64 × (2 − 1) + 21 = 85, and the side is .1.
    EXPECT_EQ(Button(28 + 20)->Hint(), "85.1");
    EXPECT_EQ(Button(0)->PopupMenu(), form->PortInfoPopupMenu);
    // Both panels poll; the second's LEDs are those of unit 2.
    EXPECT_EQ(Panel(1)->LedRequest->Request.VarList.instance, "2");

    // One pressed port across all panels.
    Button(3)->SetDown(true);
    // Buttons 3 and 30 sit on different panels. Setting Down on button 30 alone leaves button 3
    // pressed; the Click is what releases the pressed button of the other panel.
    Button(30)->SetDown(true);
    Button(30)->Click();
    EXPECT_FALSE(Button(3)->Down());
    EXPECT_TRUE(Button(30)->Down());
}

TEST_F(Hosting, MoreThanFourUnitsScroll) {
    // Units 1 to 7: unit 4's model is unknown, unit 5 does not exist.
    Start("stack2.snmprec", "seven.snmprec");
    // PanelCount counts units whose model was read, even an unknown one; PanelList gets panels
    // only for models that have a form.
    EXPECT_EQ(form->PanelCount, 6) << "the unknown model counts, the absent unit does not";
    ASSERT_EQ(form->PanelList->Count(), 5);
    const int units[] = {1, 2, 3, 6, 7};
    // Unit 3 is a KVX-2012 (86 high), so unit 6 starts at 182 + 86 + 1 = 269. The KVX-2048 is 90
    // high, which gives 269 + 91 = 360.
    const int tops[] = {0, 91, 182, 269, 360};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(Panel(i)->UnitNumber, units[i]);
        EXPECT_EQ(Panel(i)->Top(), tops[i]) << "panel " << i;
    }
    EXPECT_NE(dynamic_cast<TPanelKVX2012Form*>(Panel(2)), nullptr);
    EXPECT_NE(dynamic_cast<TPanelKVX2048Form*>(Panel(3)), nullptr);
    // 152 buttons: 28 (KVX-2024G) + 28 (KVX-1024) + 16 (KVX-2012) + 52 (KVX-2048) + 28 for unit 7.
    EXPECT_EQ(form->PortButtonList->Count(), 28 + 28 + 16 + 52 + 28);
    // With five panels the scroll box scrolls, and the window gets a fixed top of 20 and height of
    // 500 instead of growing to fit.
    EXPECT_TRUE(form->ScrollBox1->AutoScroll());
    EXPECT_EQ(form->Top(), 20);
    EXPECT_EQ(form->Height(), 500);
}

TEST_F(Hosting, StandaloneSwitchGetsOneKvx2024GPanel) {
    Start("standalone.snmprec");
    ASSERT_EQ(form->PanelList->Count(), 1);
    // A standalone switch leaves PanelCount at 0, yet one panel is still built. Its LEDs are read
    // at instance "0", not at a unit number.
    EXPECT_EQ(form->PanelCount, 0);
    EXPECT_NE(dynamic_cast<TPanelKVX2024GForm*>(Panel(0)), nullptr);
    EXPECT_EQ(Panel(0)->Top(), 0);
    EXPECT_EQ(Panel(0)->LedRequest->Request.VarList.instance, "0");
    EXPECT_FALSE(form->ScrollBox1->AutoScroll());
}

TEST_F(Hosting, RefreshPanelRebuildsOnlyWhenConfirmed) {
    Start("stack2.snmprec");
    TForm* before = Panel(0);
    // Cancelling the confirmation must leave the same panel object in place, and FirstPanelBuild
    // stays set.
    answer = mrCancel;
    form->RefreshPanel1Click(form);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0], "Refresh panel may take a long time. Are you sure?");
    EXPECT_EQ(Panel(0), before);
    EXPECT_TRUE(form->FirstPanelBuild);

    answer = mrOk;
    // Once confirmed, the panels are rebuilt and FirstPanelBuild is cleared. The button list is
    // replaced rather than appended to: 56 buttons, not 112. The new buttons are again tied to the
    // port popup.
    form->RefreshPanel1Click(form);
    EXPECT_FALSE(form->FirstPanelBuild);
    ASSERT_EQ(form->PanelList->Count(), 2);
    EXPECT_NE(dynamic_cast<TPanelKVX1024Form*>(Panel(1)), nullptr);
    EXPECT_EQ(form->PortButtonList->Count(), 56) << "the old panels' buttons are gone";
    EXPECT_EQ(Panel(1)->Top(), 91);
    EXPECT_EQ(Button(0)->PopupMenu(), form->PortInfoPopupMenu);
}

TEST_F(Hosting, PortPopupOpensTheWindowAtTheButtonsInstance) {
    Start("stack2.snmprec");
    // Index 32 is unit 2's button 5: instance 64 + 5 = 69.
    TSpeedButton* unit2port5 = Button(28 + 4);
    ASSERT_EQ(unit2port5->Hint(), "69.1");
    std::string caption, instance, unitId;
    // The hook stands in for the modal loop. It records the window's caption and the instance of
    // its first binder, then pumps messages until the first variable has a value (here the unit
    // id, "2"), and closes the window.
    SetModalFormHook([&](TForm* shown) {
        auto* window = dynamic_cast<TConfigForm*>(shown);
        if (!window) return;
        caption = window->Caption();
        auto* binder = static_cast<QvSNMPRequest2Edits*>(window->RequestList->Items(0));
        instance = binder->Request.VarList.instance;
        PumpUntil([&] { return binder->Request.VarList.GetVar(0)->value != ""; });
        unitId = binder->Request.VarList.GetVar(0)->value;
        window->Close();
    });
    // PopupComponent is how the popup's handlers learn which port button the menu was opened from.
    form->PortInfoPopupMenu->PopupComponent = unit2port5;
    form->PortInformation2Click(nullptr);
    EXPECT_EQ(caption, "Port Information Table: 127.0.0.1 / Port 69");
    EXPECT_EQ(instance, "69.1");
    EXPECT_EQ(unitId, "2");
    // Opening a port's window also presses that port's button.
    EXPECT_TRUE(unit2port5->Down());

    TSpeedButton* fiber = Button(24);  // unit 1's copper side of port 21 (a fiber model)
    form->PortInfoPopupMenu->PopupComponent = fiber;
    form->PortConfiguration1Click(nullptr);
    // The caption and instance follow the button's hint, not its position: button 25 of this fiber
    // model carries 21.1. Pressing it releases unit 2's button.
    EXPECT_EQ(caption, "Port Configuration: 127.0.0.1 / Port 21");
    EXPECT_EQ(instance, "21.1");
    EXPECT_FALSE(unit2port5->Down());
}

// ---- the MIB browser, started as a stand-in program ----

class Browser : public Hosting {
protected:
    void SetUp() override {
        Hosting::SetUp();
        // A stand-in "Rmon" first on PATH writes its arguments, one a line.
        const std::string bin = kvxtest::tempDir() + "/bin";
        std::filesystem::create_directories(bin);
        output = kvxtest::tempDir() + "/browser-args";
        // The script writes to a .part file and renames it when done, so Launch, which waits only
        // for the final name, never reads a half-written list.
        std::ofstream(bin + "/Rmon") << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << output
                                     << ".part && mv " << output << ".part " << output << "\n";
        // owner_all includes execute permission, which the shell needs to run the script.
        std::filesystem::permissions(bin + "/Rmon", std::filesystem::perms::owner_all);
        // An unset PATH is kept as an empty string, so TearDown can restore it without a null.
        savedPath = getenv("PATH") ? getenv("PATH") : "";
        setenv("PATH", (bin + ":" + savedPath).c_str(), 1);
        Start("standalone.snmprec");
        // Communities with spaces check that each switch reaches the program as one argument.
        form->ReadCommunityText = "pub lic";
        form->WriteCommunityText = "priv ate";
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        Hosting::TearDown();
    }
    std::vector<std::string> Launch(const char* page) {
        // Any list left by an earlier launch is removed first, so waiting cannot succeed on stale
        // output.
        std::filesystem::remove(output);
        form->LaunchMibBrowser(page, 0);
        // Polls every 5 ms for at most 10000 ticks; on timeout the file is missing and the
        // returned list is empty. Unsigned subtraction keeps the elapsed time right across a
        // tick-counter wrap.
        const std::uint32_t start = platform::GetTickCount();
        while (!std::filesystem::exists(output) && platform::GetTickCount() - start < 10000) platform::Sleep(5);
        std::vector<std::string> args;
        std::ifstream in(output);
        for (std::string line; std::getline(in, line);) args.push_back(line);
        return args;
    }
    std::string output, savedPath;
};

TEST_F(Browser, CommunityFormKeepsEachPartWhole) {
    form->VersionText = "0";
    // As the cases show, the program name is the page text between "/T" and the first underscore:
    // "/TRmon_History" runs Rmon.
    EXPECT_EQ(form->BuildBrowserCommand("/TRmon_History"), "Rmon /I127.0.0.1 /Rpub lic /Wpriv ate /TRmon_History");
    EXPECT_EQ(Launch("/TRmon_History"),
              (std::vector<std::string>{"/I127.0.0.1", "/Rpub lic", "/Wpriv ate", "/TRmon_History"}));
    // With no underscore the name is empty, and the command line begins with a space.
    EXPECT_EQ(form->BuildBrowserCommand("/TNoUnderscore"), " /I127.0.0.1 /Rpub lic /Wpriv ate /TNoUnderscore");
    form->LaunchMibBrowser("/TNoSuchProgram_Page", 0);  // not found: nothing reported
    EXPECT_TRUE(dialogs.empty());
}

TEST_F(Browser, SnmpV3FormFromTheVersionText) {
    // Version "3" switches to the v3 form: the port, version, engine id, model, name, level,
    // protocols, passwords and context each get their own switch, and no community is passed.
    form->VersionText = "3";
    form->PortText = "1161";
    form->ContextEngineIDText = "800007e580";
    form->SecurityModelText = "3";
    form->SecurityNameText = "admin";
    form->SecurityLevelText = "3";
    form->AuthProtocolText = "2";
    form->PrivProtocolText = "2";
    form->AuthPasswordText = "auth pass";
    form->PrivPasswordText = "priv";
    form->ContextNameText = "";
    // An empty context name still yields a bare "/c" argument.
    EXPECT_EQ(Launch("/TRmon_Statistics"),
              (std::vector<std::string>{"/I127.0.0.1", "/t1161", "/v3", "/d800007e580", "/m3", "/nadmin", "/l3",
                                        "/a2", "/p2", "/Aauth pass", "/Ppriv", "/c", "/TRmon_Statistics"}));
    const std::string line = form->BuildBrowserCommand("/TRmon_Statistics");
    EXPECT_NE(line.find(" /c /TRmon_Statistics"), std::string::npos) << line;
}

// ---- About ----

TEST_F(Hosting, AboutShowsTheKvx2024GAndTheBuildOnShiftAltF3) {
    Start("standalone.snmprec");
    std::string caption, product, release, build, afterF3Alone;
    bool onlyKvx2024G = false;
    SetModalFormHook([&](TForm* shown) {
        auto* about = dynamic_cast<TAboutForm*>(shown);
        if (!about) return;
        // The global AboutForm points at the window while it is shown and is cleared once it
        // closes.
        EXPECT_EQ(AboutForm, about);
        caption = about->Caption();
        product = about->AboutLabel->Caption();
        release = about->VersionLabel->Caption();
        onlyKvx2024G = about->Image2024G->Visible() && !about->Image2024->Visible() && !about->Image1024G->Visible();
        // The same key is sent twice: with Shift only, the release line is unchanged; with Shift,
        // Alt and Ctrl, the build is appended to it.
        std::uint16_t key = 114;
        about->BT_OkKeyDown(about->BT_Ok, key, ssShift);
        afterF3Alone = about->VersionLabel->Caption();
        about->BT_OkKeyDown(about->BT_Ok, key, ssShift | ssAlt | ssCtrl);
        build = about->VersionLabel->Caption();
        // The OK click ends the hook's modal run, so About1Click returns.
        about->BT_OkClick(about->BT_Ok);
    });
    form->About1Click(nullptr);
    EXPECT_EQ(AboutForm, nullptr);
    EXPECT_EQ(caption, "About KVX-2024G Module");
    EXPECT_EQ(product, "Torvale KVX-2024G Management Module");
    EXPECT_EQ(release, "Release Version 2.80");
    EXPECT_EQ(afterF3Alone, "Release Version 2.80");
    EXPECT_EQ(build, "Release Version 2.80R15(Build 2010/4/19)");
    EXPECT_TRUE(onlyKvx2024G);
}

}  // namespace
