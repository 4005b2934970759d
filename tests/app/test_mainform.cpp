// The main window: its menu as built from the table, the fixed menu profile,
// the menu states, and the reading of the stack units from the simulated
// switch (stacking on, off, and a switch that does not answer).
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "SimProcess.h"
#include "platform/Registry.h"
#include "app/MainForm.h"
#include "app/MainMenu.h"
#include "app/StartUp.h"
#include "snmp/QvSNMPSession.h"
#include "test_support.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

namespace {

const char* const UnitInformation[] = {"Configuration", "Equipment Management", "Unit Information"};

// Builds the main window the way the entry point does, without showing it;
// OnCreate runs only when asked.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The form writes these shared globals during its read, so each test starts from 0 and an
        // empty text.
        UnitCount = 0;
        StackingModeText.clear();
        // Every dialog is recorded and answered OK at once, so no test waits for input; the
        // previous answerer is put back in TearDown.
        previousAnswerer = SetDialogAnswerer([this](const TDialogRecord& record) {
            dialogs.push_back(record.Text);
            return mrOk;
        });
    }
    void TearDown() override
    {
        // form is still null after a construction that threw, and deleting null does nothing.
        delete form;
        MainForm = nullptr;
        SetDialogAnswerer(previousAnswerer);
        // Removing the device file and the registry file keeps one test's settings from reaching
        // the next.
        std::filesystem::remove("127.0.0.1.cfg");
        std::filesystem::remove(platform::RegistryFilePath());
    }
    // A per-device file that points the program at port of 127.0.0.1.
    static void WriteDeviceFile(int port)
    {
        // Only AgentPort varies; the other keys are the same for every test.
        std::ofstream("127.0.0.1.cfg") << "[Program Information]\nAgentPort=" << port
                                       << "\nVersion=1\nSecurityModel=1\nSecurityLevel=0\n"
                                          "AuthProtocol=0\nPrivProtocol=0\n";
    }
    void Construct(std::vector<std::string> parameters)
    {
        // Construction with an empty list throws, as NoParameterEndsTheStart shows, so the
        // parameters must be set before the form is built.
        StartupParameters = std::move(parameters);
        form = new TMainForm(nullptr);
        // The global MainForm is set here for the test's lifetime and cleared in TearDown.
        MainForm = form;
    }
    void Start(std::vector<std::string> parameters)
    {
        Construct(std::move(parameters));
        form->AfterConstruction();
    }
    TMenuItem* Item(std::initializer_list<const char*> path) const { return form->MenuItemAt(path); }
    bool UnitItemsVisible() const
    {
        // True only when both unit items are shown; the failure tests check the opposite with the
        // same pair.
        return Item({UnitInformation[0], UnitInformation[1], UnitInformation[2]})->Visible() &&
               Item({"Configuration", "Equipment Management", "Unit Table"})->Visible();
    }
    std::string Panel0() const { return form->StatusPanel0()->Text(); }

    TMainForm* form = nullptr;
    std::vector<std::string> dialogs;
    TDialogAnswerer previousAnswerer;
};

TEST_F(MainWindow, MenuTableBuildsTheDesignedTree)
{
    // Only construction runs, so the tree is checked before any read from a switch.
    Construct({"/I10.0.0.5"});
    TMenuItem* bar = form->MainMenu1->Items();
    std::vector<std::string> top;
    for (int i = 0; i < bar->Count(); ++i)
        top.push_back(bar->Items(i)->Caption());
    // The designed top-level order of eleven items, including the "Layer 2 " caption with its
    // trailing blank.
    EXPECT_EQ(top, (std::vector<std::string>{"Configuration", "RMON", "Bridge", "VLAN", "SNMP v3", "Security",
                                             "Layer 2 ", "Layer 3", "Single IP", "sFlow", "Help"}));
    // Trailing blanks are part of the captions; twins keep their own states.
    TMenuItem* vlan = Item({"VLAN"});
    EXPECT_EQ(vlan->Items(3)->Caption(), "Protocol VLAN");
    EXPECT_FALSE(vlan->Items(3)->Visible());
    EXPECT_TRUE(vlan->Items(4)->Visible());
    // Paths match captions exactly, so the name without the blank finds nothing.
    EXPECT_NE(Item({"Bridge", "802.1D "}), nullptr);
    EXPECT_EQ(Item({"Bridge", "802.1D"}), nullptr);
    EXPECT_TRUE(Item({"Configuration"})->Items(0)->Caption() == "Moudle Basic Configuration");
    // The component found by name is the same object as the item reached by path.
    EXPECT_EQ(form->FindComponent("RefreshPanel1"), Item({"Configuration", "Refresh Panel"}));
    EXPECT_EQ(Item({"Help"})->Count(), 3);
    EXPECT_FALSE(Item({"Help", "Test"})->Visible());
}

TEST_F(MainWindow, FixedProfileAppliesWithTheHelpKey)
{
    Construct({"/I10.0.0.5"});
    EXPECT_FALSE(Item({"Layer 2 ", "PoE"})->Visible());
    EXPECT_TRUE(Item({"Configuration", "File System"})->Visible());
    EXPECT_FALSE(Item({"Layer 2 ", "IP Multicast VLAN Replication"})->Visible());
}

// Every item the two parts of the fixed profile hide is hidden in the built
// window, whatever its design says.
TEST_F(MainWindow, FixedProfileHidesItsHiddenItems)
{
    Construct({"/I10.0.0.5"});
    const std::vector<std::vector<const char*>> hidden = {
        {"Layer 2 ", "IGMP Snooping", "Data Driven Learning Group Table"},
        {"Layer 2 ", "MLD Snooping", "Data Driven Learning Group Table"},
        {"Configuration", "RCP", "File Table"},
        {"Layer 2 ", "IP Multicast VLAN Replication"},
        {"Configuration", "Agent Management", "File Table"},
        {"Layer 2 ", "PoE"},
        {"Configuration", "Agent Management", "Multiple Image Management"},
        {"Configuration", "Agent Management", "Multiple Configuration Management"},
    };
    // Each path is walked one step at a time, so a missing step yields null and the message shows
    // the whole path.
    for (const auto& path : hidden) {
        std::string shown;
        for (const char* step : path)
            shown += std::string(step) + " > ";
        TMenuItem* item = form->MainMenu1->Items();
        for (const char* step : path)
            item = item ? FindMenuPath(item, {step}) : nullptr;
        ASSERT_NE(item, nullptr) << shown;
        EXPECT_FALSE(item->Visible()) << shown;
    }
}

TEST_F(MainWindow, NoProfileWhenTheHelpKeyCannotBeOpened)
{
    // A registry file below a plain file cannot take the key.
    const std::string saved = platform::RegistryFilePath();
    std::ofstream("not-a-folder") << "x";
    setenv("KVX_REGISTRY", (kvxtest::tempDir() + "/not-a-folder/registry").c_str(), 1);
    Construct({"/I10.0.0.5"});
    // Restored right after construction, so that TearDown's removal and later tests use the saved
    // registry path.
    setenv("KVX_REGISTRY", saved.c_str(), 1);
    EXPECT_TRUE(Item({"Layer 2 ", "PoE"})->Visible());
    // Without the key no profile applies, so items the profile would hide keep their designed
    // visibility.
    EXPECT_TRUE(Item({"Layer 2 ", "IP Multicast VLAN Replication"})->Visible());
}

TEST_F(MainWindow, SnmpV3MenuFollowsTheVersion)
{
    Construct({"/I10.0.0.5"});
    EXPECT_FALSE(Item({"SNMP v3"})->Enabled());
    delete form;
    // Nulling form first means TearDown does not delete it twice if the second construction
    // throws.
    form = nullptr;
    // The "/v3" parameter enables the SNMP v3 menu, and the address after /I becomes both
    // form->AgentAddress and the global text.
    Construct({"/I10.0.0.5", "/v3"});
    EXPECT_TRUE(Item({"SNMP v3"})->Enabled());
    EXPECT_EQ(form->AgentAddress, "10.0.0.5");
    EXPECT_EQ(AgentAddressText, "10.0.0.5");
}

TEST_F(MainWindow, NoParameterEndsTheStart)
{
    // The constructor throws before form is assigned, so form stays null for TearDown.
    EXPECT_THROW(Construct({}), EStartupEnded);
    EXPECT_EQ(dialogs, std::vector<std::string>{"No parameter input"});
}

TEST_F(MainWindow, BadNumberEndsTheStart)
{
    // "three" is not a number, so the /v parameter raises a conversion error.
    EXPECT_THROW(Construct({"/I10.0.0.5", "/vthree"}), EConvertError);
}

TEST_F(MainWindow, DesignedWindow)
{
    Construct({"/I10.0.0.5"});
    EXPECT_EQ(form->Width(), 800);
    EXPECT_EQ(form->ScreenScale, 1.0);
    EXPECT_EQ(form->StatusBar->Panels()->Count(), 1);
    EXPECT_EQ(form->ST_StackMode->Caption(), "ST_StackMode");
    EXPECT_EQ(form->ST_RmonState->Caption(), "ST_RmonState");
    EXPECT_FALSE(form->UnitListView->Visible());
    EXPECT_EQ(form->PortInfoPopupMenu->Items()->Items(0)->Caption(), "Port Information");
}

TEST_F(MainWindow, ScreenScaleFollowsTheResolution)
{
    // The resolution is set before construction and put back to 96 at once; 120 / 96 gives the
    // expected scale of 1.25.
    Screen->SetPixelsPerInch(120);
    Construct({"/I10.0.0.5"});
    Screen->SetPixelsPerInch(96);
    EXPECT_EQ(form->ScreenScale, 1.25);
}

// ---- against the simulated switch ----

TEST_F(MainWindow, StackingOnReadsEveryUnit)
{
    // The simulated switch answers from the given record file; if it cannot start, the test stops
    // with its error text.
    kvxtest::SimProcess sim({"--data", kvxtest::SimProcess::dataFile("stack2.snmprec")});
    ASSERT_TRUE(sim.ready()) << sim.error();
    WriteDeviceFile(sim.port());
    // Start runs the full creation, which reads the stacking mode and the unit table from the
    // simulator.
    Start({"/I127.0.0.1", "/Rpublic"});

    EXPECT_EQ(form->Caption(), "127.0.0.1");
    EXPECT_EQ(StackingModeText, "enabled");
    EXPECT_EQ(UnitCount, 2);
    EXPECT_EQ(UnitList, form->UnitListView);
    ASSERT_NE(form->UnitTableRequest, nullptr);
    // Column 6 of the sub-items in the second unit's row.
    EXPECT_EQ(form->UnitListView->Items()->Item(1)->SubItems()->Strings(6), "KVX-1024");
    EXPECT_TRUE(UnitItemsVisible());
    EXPECT_EQ(form->ModelNames[9], "KVX-1024G");

    // Each update is checked by first setting the opposite state and then calling the update.
    Item({"RMON", "History"})->SetEnabled(false);
    form->UpdateRmonMenus();  // enabled
    EXPECT_TRUE(Item({"RMON", "History"})->Enabled());
    for (const char* caption : {"Unit Information", "Unit Table"})
        Item({"Configuration", "Equipment Management", caption})->SetVisible(false);
    form->UpdateStackMenus();
    EXPECT_TRUE(UnitItemsVisible());
    form->Update8021xMenu();  // disabled
    EXPECT_FALSE(Item({"Security", "Authentication Mode Settings"})->Enabled());

    // A second read takes the stacking mode again but keeps the unit table.
    EXPECT_TRUE(form->ReadUnitInformation());
    EXPECT_EQ(UnitCount, 2);

    // Closing stops the unit-table binder.
    TCloseAction action = caNone;
    // FormClose asks for the window to be freed and releases the unit-table request and the panel
    // list.
    form->FormClose(form, action);
    EXPECT_EQ(action, caFree);
    EXPECT_EQ(form->UnitTableRequest, nullptr);
    EXPECT_EQ(form->PanelList, nullptr);
}

TEST_F(MainWindow, StackingOffHidesTheUnitItems)
{
    kvxtest::SimProcess sim({"--data", kvxtest::SimProcess::dataFile("standalone.snmprec")});
    ASSERT_TRUE(sim.ready()) << sim.error();
    WriteDeviceFile(sim.port());
    Start({"/I127.0.0.1", "/Rpublic"});

    EXPECT_EQ(StackingModeText, "disabled");
    EXPECT_EQ(UnitCount, 1);
    EXPECT_FALSE(Item({UnitInformation[0], UnitInformation[1], UnitInformation[2]})->Visible());
    EXPECT_FALSE(Item({"Configuration", "Equipment Management", "Unit Table"})->Visible());
}

TEST_F(MainWindow, SilentSwitchReportsInPanel0)
{
    // With --silent the simulator starts but never answers, so each request times out.
    kvxtest::SimProcess sim({"--silent", "--data", kvxtest::SimProcess::dataFile("stack2.snmprec")});
    ASSERT_TRUE(sim.ready()) << sim.error();
    WriteDeviceFile(sim.port());
    Construct({"/I127.0.0.1", "/Rpublic"});
    // FormCreate is called directly after construction instead of through Start.
    form->FormCreate(form);

    // Nothing read: the earlier texts stay, the read still counts as done.
    EXPECT_EQ(StackingModeText, "ST_StackMode");
    EXPECT_EQ(UnitCount, 0);
    EXPECT_FALSE(Panel0().empty());
    // The unit items keep their designed states.
    EXPECT_FALSE(Item({UnitInformation[0], UnitInformation[1], UnitInformation[2]})->Visible());
    EXPECT_TRUE(Item({"Configuration", "Equipment Management", "Unit Table"})->Visible());

    // Cleared so that the check below shows UpdateRmonMenus itself wrote a message.
    form->StatusPanel0()->SetText("");
    Item({"RMON", "History"})->SetEnabled(false);
    form->UpdateRmonMenus();
    EXPECT_FALSE(Panel0().empty());
    // With no answer, the RMON item stays disabled.
    EXPECT_FALSE(Item({"RMON", "History"})->Enabled());
}

TEST_F(MainWindow, FailedReadRaisesIntoPanel0AndHidesTheUnitItems)
{
    // An address the request layer refuses raises instead of timing out.
    Start({"/Inot an address"});
    EXPECT_EQ(UnitCount, 0);
    EXPECT_FALSE(Panel0().empty());
    EXPECT_NE(Panel0(), "Get Unit Information Failed");  // UpdateStackMenus wrote its message after it
    EXPECT_FALSE(UnitItemsVisible());
}

TEST_F(MainWindow, ScreenshotOfTheMainWindow)
{
    kvxtest::SimProcess sim({"--data", kvxtest::SimProcess::dataFile("stack2.snmprec")});
    ASSERT_TRUE(sim.ready()) << sim.error();
    WriteDeviceFile(sim.port());
    Start({"/I127.0.0.1", "/Rpublic"});
    // A fixed status text keeps the image independent of whatever messages the read left.
    form->StatusPanel0()->SetText("Ready");
    form->Show();
    // Processes pending events so the window is painted before it is grabbed.
    Application->ProcessMessages();

    const QImage shot = form->Widget()->grab().toImage();
    ASSERT_FALSE(shot.isNull());
    const char* buildDir = std::getenv("KVX_BUILD_DIR");
    // Images go under KVX_BUILD_DIR when it is set, otherwise under the directory
    // kvxtest::originalDir gives.
    const std::string dir = std::string(buildDir ? buildDir : kvxtest::originalDir().c_str()) + "/screenshots";
    // mkpath creates any missing parent folders and succeeds if the folder already exists.
    QDir().mkpath(QString::fromStdString(dir));
    EXPECT_TRUE(shot.save(QString::fromStdString(dir + "/main-window.png")));
    form->Hide();
}

}  // namespace
