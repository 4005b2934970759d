// The main window's design and its constructor: everything from the process
// start until OnCreate.
#include "app/MainForm.h"

#include "app/MainMenu.h"
#include "app/StartUp.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPSession.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Menus.h"
#include "vcl/StdCtrls.h"

// The destructor clears this only when it still points at the window being destroyed.
TMainForm* MainForm = nullptr;

namespace {

using TMainFormHandler = void (TMainForm::*)(TObject* Sender);

// The designed size: StartWidth replaces the width right after construction, and panel placement
// later sets the client height.
constexpr int DesignedClientWidth = 768;
constexpr int DesignedClientHeight = 156;
constexpr int StartWidth = 800;
constexpr int StatusBarHeight = 20;
constexpr int StatusPanelWidth = 50;
constexpr int DesignedPixelsPerInch = 96;

// Makes an invisible control that only carries text for the state reads and for BuildPanels.
template <class T>
T* MakeHiddenOn(TWinControl* parent, TComponent* owner, const char* name)
{
    auto* control = new T(owner);
    control->SetName(name);
    control->SetParent(parent);
    control->SetVisible(false);
    // The caption starts as the control's own name. Until a read replaces it, for example
    // "ST_StackMode" for the stack mode, the text is neither "enabled" nor "disabled", so the menu
    // rules leave their items alone and BuildPanels builds the standalone panel.
    control->SetCaption(name);
    return control;
}

TMenuItem* AddPopupItem(TMainForm* form, TPopupMenu* menu, const char* name, const char* caption,
                        TMainFormHandler handler)
{
    auto* item = new TMenuItem(form);
    item->SetName(name);
    item->SetCaption(caption);
    // Each click dispatches through the member pointer on the captured window, which owns the
    // item.
    item->OnClick = [form, handler](TObject* sender) { (form->*handler)(sender); };
    menu->Items()->Add(item);
    return item;
}

}  // namespace

TMainForm::TMainForm(TComponent* AOwner) : TForm(AOwner)
{
    // Must come first: PublishContext reads StatusBar and ST_STPVersion, and the menu profile and
    // MenuItemAt need MainMenu1.
    CreateDesignedComponents();

    // Every density other than 96 gets the same 1.25; 120 and 144 alike.
    ScreenScale = Screen->PixelsPerInch() == DesignedPixelsPerInch ? 1.0 : 1.25;
    SetWidth(StartWidth);
    PublishContext();

    CreateGlobalSession("");
    // Starts at 0, so the SNMP v3 item stays disabled unless the start-up settings set version 3.
    DefaultSecurity.version = 0;

    bool helpKeyOpened = false;
    const std::string helpPath = ReadHelpPath(helpKeyOpened);
    // The fixed menu profile is applied only when the help key could be opened; otherwise the
    // designed visibility stays.
    if (helpKeyOpened) {
        SetImageMenus(MainMenu1->Items());
        SetFixedMenus(MainMenu1->Items());
    }
    LoadMessageFiles(HelpPathBase(helpPath));

    const std::string deviceDirectory = PerDeviceDirectory();
    // With no parameters the user is told, and EStartupEnded aborts construction before the reader
    // runs.
    if (StartupParameters.empty()) {
        MessageBox("No parameter input", Application->Title(), MB_OK);
        throw EStartupEnded("No parameter input");
    }
    CommandLineReader(deviceDirectory, *this, DefaultDevice, DefaultScope, DefaultSecurity).Run(StartupParameters);
    CheckSnmpV3Security(DefaultSecurity);
    // Keeps AgentAddressText the same text as AgentAddress.
    AgentAddressText = AgentAddress;

    // Nothing is done when the menu has no such item.
    if (TMenuItem* snmpV3 = MenuItemAt({"SNMP v3"}))
        snmpV3->SetEnabled(DefaultSecurity.version == 3);
}

TMainForm::~TMainForm()
{
    BeginDestroy();
    // The state binders would outlive their texts; stop them before the
    // controls go.
    for (QvSNMPRequest2Edits** binder :
         {&RmonStateRequest, &StpVersionRequest, &Dot1xStateRequest, &StackModeRequest, &UnitTableRequest})
        DeleteBinder(*binder);
    // FormClose may already have deleted these lists and set them to nullptr. Deleting nullptr
    // does nothing, so both run orders end with the lists gone once.
    delete PortButtonList;
    PortButtonList = nullptr;
    delete PanelList;
    PanelList = nullptr;
    // The shared UnitList is cleared only when it still points at this window's list view.
    if (UnitList == UnitListView)
        UnitList = nullptr;
    // App's callbacks capture this window. They are cleared only when App still holds this
    // window's status bar, which shows that this window published them.
    if (App.StatusBar == StatusBar) {
        App.StatusBar = nullptr;
        App.ST_STPVersion = nullptr;
        App.LaunchMibBrowser = nullptr;
        App.UpdateRmonMenus = nullptr;
        App.Update8021xMenu = nullptr;
    }
    if (MainForm == this)
        MainForm = nullptr;
}

// The callbacks capture this; the destructor removes them again.
void TMainForm::PublishContext()
{
    App.ScreenScale = ScreenScale;
    App.StatusBar = StatusBar;
    App.ST_STPVersion = ST_STPVersion;
    App.ApplicationTitle = "KVX2024G";
    App.LaunchMibBrowser = [this](const char* page, int option) { LaunchMibBrowser(page, option); };
    App.UpdateRmonMenus = [this] { UpdateRmonMenus(); };
    App.Update8021xMenu = [this] { Update8021xMenu(); };
}

void TMainForm::CreateDesignedComponents()
{
    SetName("MainForm");
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetPosition(poScreenCenter);
    SetClientWidth(DesignedClientWidth);
    SetClientHeight(DesignedClientHeight);

    MainMenu1 = new TMainMenu(this);
    MainMenu1->SetName("MainMenu1");
    BuildMainMenu(this, MainMenu1->Items());
    SetMenu(MainMenu1);

    StatusBar = new TStatusBar(this);
    StatusBar->SetName("StatusBar");
    StatusBar->SetParent(this);
    StatusBar->SetAlign(alBottom);
    StatusBar->SetHeight(StatusBarHeight);
    // Exactly one panel, panel 0, which StatusPanel0 returns by index.
    StatusBar->Panels()->Add()->SetWidth(StatusPanelWidth);

    ScrollBox1 = new TScrollBox(this);
    ScrollBox1->SetName("ScrollBox1");
    ScrollBox1->SetParent(this);
    ScrollBox1->SetAlign(alClient);
    // Stays off until FitForScrolling switches it on for more than four panels.
    ScrollBox1->SetAutoScroll(false);

    ST_StackMode = MakeHiddenOn<TLabel>(ScrollBox1, this, "ST_StackMode");
    ST_RmonState = MakeHiddenOn<TStaticText>(ScrollBox1, this, "ST_RmonState");
    ST_STPVersion = MakeHiddenOn<TStaticText>(ScrollBox1, this, "ST_STPVersion");
    ST_8021xStatus = MakeHiddenOn<TStaticText>(ScrollBox1, this, "ST_8021xStatus");
    UnitListView = MakeHiddenOn<TListView>(ScrollBox1, this, "UnitListView");
    UnitListView->SetCaption("");
    UnitListView->SetViewStyle(vsReport);

    PortInfoPopupMenu = new TPopupMenu(this);
    PortInfoPopupMenu->SetName("PortInfoPopupMenu");
    AddPopupItem(this, PortInfoPopupMenu, "PortInformation2", "Port Information", &TMainForm::PortInformation2Click);
    AddPopupItem(this, PortInfoPopupMenu, "PortConfiguration1", "Port Configuration",
                 &TMainForm::PortConfiguration1Click);

    ImageList1 = new TImageList(this);
    ImageList1->SetName("ImageList1");
    ImageList2 = new TImageList(this);
    ImageList2->SetName("ImageList2");

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    OnActivate = [this](TObject* sender) { FormActivate(sender); };
}

TStatusPanel* TMainForm::StatusPanel0() const
{
    return StatusBar->Panels()->Items(0);
}

TMenuItem* TMainForm::MenuItemAt(std::initializer_list<const char*> captions) const
{
    return FindMenuPath(MainMenu1->Items(), captions);
}
