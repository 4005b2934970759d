#pragma once
// What the windows know of the running application. The main window fills
// it as it starts and reads the stack; windows and the window kit read it
// and never include the main window itself.
#include <functional>
#include <string>

class QvSNMPRequest2Edits;
class TListView;
class TStaticText;
class TStatusBar;
class TStatusPanel;

struct TAppContext {
    // The "/I" address; every window caption ends with it.
    std::string AgentAddressText;
    // The stacking mode as its option text; "enabled" when stacking is on.
    std::string StackingModeText;
    // The stack unit table: caption the unit ID, sub-item 1 the first port,
    // 6 the model text, 7 the presence text.
    TListView* UnitList = nullptr;
    // Rows of UnitList when the stack was last read.
    int UnitCount = 0;
    // Synchronous binder of UnitList; a window may Get it to refill the list.
    QvSNMPRequest2Edits* UnitTableRequest = nullptr;
    // 1.0 at 96 pixels per inch, else 1.25.
    double ScreenScale = 1.0;
    // The switch's STP version ("stp", "rstp", "mstp") and its binder.
    TStaticText* ST_STPVersion = nullptr;
    QvSNMPRequest2Edits* StpVersionRequest = nullptr;
    // The main window's status bar; panel 0 takes failures a command
    // catches before its window opens.
    TStatusBar* StatusBar = nullptr;
    std::string ApplicationTitle = "KVX2024G";
    // Title of the window a command is about to open.
    std::string WindowTitleText;
    // Starts the suite's MIB browser at a page switch ("/TBridge_Port").
    std::function<void(const char* page, int option)> LaunchMibBrowser;
    // Menu updates after a window changed the RMON or 802.1X state.
    std::function<void()> UpdateRmonMenus;
    std::function<void()> Update8021xMenu;

    // Panel 0 of StatusBar, nullptr without a status bar.
    TStatusPanel* StatusPanel0() const;
    bool Stacking() const { return StackingModeText == "enabled"; }
};

// The one context of the run.
extern TAppContext App;

// The names the windows know these by.
extern std::string& AgentAddressText;
extern std::string& StackingModeText;
extern TListView*& UnitList;
extern int& UnitCount;
