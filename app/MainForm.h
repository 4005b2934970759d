#pragma once
// The main window: the one window that lives for the whole run. It holds the
// main menu, the front panels of the stack units in its scroll box, the
// hidden state texts that decide which menu items can be used, and the
// status bar whose panel 0 is the status line of the unit reads, of the
// menu-state reads and of every front panel's LED binder.
#include <initializer_list>
#include <string>

#include "app/StartUp.h"
#include "shell/AppContext.h"
#include "vcl/Forms.h"

class TMainMenu;
class TMenuItem;
class TPopupMenu;
class TScrollBox;
class TLabel;
class TStaticText;
class TListView;
class TStatusBar;
class TStatusPanel;
class TImageList;
class TList;
class QvSNMPRequest2Edits;

// The start-up settings (StartupSettings) are fields of the window: the
// "/I" address AgentAddress, always the same text as AgentAddressText, and
// the thirteen texts passed on to the MIB browser (ReadCommunityText ...
// SecurityModelText).
class TMainForm : public TForm, public StartupSettings {
public:
    // Builds the window as designed, creates the SNMP session, applies the
    // fixed menu profile, loads the message files and takes the agent and
    // its credentials from the command line and the per-device file. Raises
    // Exception (a conversion error of a bad number, bad settings, a failed
    // session) and EStartupEnded (no parameter at all).
    explicit TMainForm(TComponent* AOwner);
    ~TMainForm() override;

    // ---- designed components ----
    TMainMenu* MainMenu1 = nullptr;
    TScrollBox* ScrollBox1 = nullptr;
    TLabel* ST_StackMode = nullptr;
    TStaticText* ST_RmonState = nullptr;
    TStaticText* ST_STPVersion = nullptr;
    TStaticText* ST_8021xStatus = nullptr;
    TListView* UnitListView = nullptr;
    TStatusBar* StatusBar = nullptr;
    TPopupMenu* PortInfoPopupMenu = nullptr;
    TImageList* ImageList1 = nullptr;
    TImageList* ImageList2 = nullptr;

    // Panel 0 of the status bar.
    TStatusPanel* StatusPanel0() const;
    // The main-menu item at a path of captions ("Configuration",
    // "Equipment Management", "Unit Table"); nullptr when it does not exist.
    TMenuItem* MenuItemAt(std::initializer_list<const char*> captions) const;

    // ---- start-up settings ----
    // 1.0 on a screen of 96 pixels per inch, else 1.25.
    double ScreenScale = 1.0;

    // ---- stack units and menu state ----
    // Models in the order the panel builder tests them.
    std::string ModelNames[10];
    bool FirstPanelBuild = true;
    bool ActivatedOnce = false;

    QvSNMPRequest2Edits* RmonStateRequest = nullptr;
    QvSNMPRequest2Edits* StpVersionRequest = nullptr;
    QvSNMPRequest2Edits* Dot1xStateRequest = nullptr;
    QvSNMPRequest2Edits* StackModeRequest = nullptr;  // null until ReadUnitInformation
    QvSNMPRequest2Edits* UnitTableRequest = nullptr;  // null until ReadUnitInformation

    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    // Creates the stacking-mode and unit-table binders when missing and
    // reads them; false (with a text in panel 0) when that raised.
    bool ReadUnitInformation();
    void UpdateRmonMenus();
    void Update8021xMenu();
    void UpdateStackMenus();

    // ---- Front panels, port popup, MIB browser, help and About ----
    // (defined in MainFormPanels.cpp and MainFormPortPopup.cpp)
    TList* PortButtonList = nullptr;  // port buttons of every panel, not owned
    TList* PanelList = nullptr;       // panel forms in the order placed; owned by the window
    TForm* LastPanel = nullptr;
    int PanelCount = 0;

    void FormActivate(TObject* Sender);
    void RefreshPanel1Click(TObject* Sender);
    void BuildPanels();
    void BuildStandalonePanel();
    void AddUnitPanel(const std::string& model, const std::string& unit);
    void ClosePanels();
    void SetPortPopupMenus();
    void HookPortButtons();
    void ReleasePortButtons();
    void PortButtonClick(TObject* Sender);

    void PortInformation2Click(TObject* Sender);
    void PortConfiguration1Click(TObject* Sender);
    std::string BuildBrowserCommand(const std::string& page);
    void LaunchMibBrowser(const char* page, int option = 0);
    void Help2Click(TObject* Sender);
    void About1Click(TObject* Sender);
    // ---- end of front panels, port popup, MIB browser, help and About ----

private:
    void CreateDesignedComponents();
    // Hands the window's scale, status bar, STP text and menu updates to
    // the context the windows read.
    void PublishContext();
    // Stops a binder's request, waits while it is busy, deletes it.
    static void DeleteBinder(QvSNMPRequest2Edits*& binder);
};

extern TMainForm* MainForm;
