// Front-panel hosting: one panel per present stack unit (or one for a
// standalone switch) stacked in the scroll box, rebuilt by "Refresh Panel",
// with at most one port button pressed across all panels.
#include <exception>
#include <memory>

#include "panels/Artwork.h"
#include "panels/PanelForms.h"
#include "app/MainForm.h"
#include "app/StartupReadsWait.h"
#include "mib/Oid_stacking.h"
#include "app/WaitingForm.h"
#include "snmp/QvSNMPRequest2Leds.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

namespace {

// 300 units of 10 ms give one LED read every 3 seconds.
constexpr int kLedPollPeriod = 300;  // units of 10 ms
constexpr int kPanelsWithoutScrolling = 4;
// These are indexes into ModelNames, which FormCreate fills in SwitchModels order, so they hold
// only as long as that table's order stays the same.
constexpr int kStandaloneModelIndex = 1;  // "KVX-2024G"
constexpr int kModelWithoutPortButtons = 9;  // "KVX-1024G"

// What the panels use of the main window.
void AttachPanelHost(TMainForm* main) {
    // The image lists are filled on the first attach only; later calls reuse them.
    if (main->ImageList1->Count() == 0) artwork::FillUnitIcons(main->ImageList1);
    if (main->ImageList2->Count() == 0) artwork::FillUnitNumbers(main->ImageList2);
    // Set again before each wait window, so the panels see the current PortButtonList pointer.
    FrontPanelHost = {main->StatusPanel0(), main->PortButtonList, main->ImageList1, main->ImageList2,
                      &StackingModeText};
}

// WaitingForm points at the window only while ShowModal runs.
void ShowWaitingWindow(TMainForm* main, const char* caption) {
    AttachPanelHost(main);
    std::unique_ptr<TWaitingForm> window(new TWaitingForm(main));
    if (caption) window->SetCaption(caption);
    WaitingForm = window.get();
    // forget is declared after window, so it is destroyed first. The global is cleared before
    // unique_ptr deletes the window, also when ShowModal raises.
    struct Forget {
        ~Forget() { WaitingForm = nullptr; }
    } forget;
    window->ShowModal();
}

// More than four panels: the window gets scroll bars and a fixed height.
void FitForScrolling(TMainForm* main) {
    // For example, with five panels the window becomes 500 high at top 20, the scroll box 430
    // high, and both 20 wider for the scroll bar. Four or fewer panels keep their fitted size.
    if (main->PanelCount <= kPanelsWithoutScrolling) return;
    main->ScrollBox1->SetAutoScroll(true);
    main->SetTop(20);
    main->SetHeight(500);
    main->SetWidth(main->Width() + 20);
    main->ScrollBox1->SetHeight(430);
    main->ScrollBox1->SetWidth(main->ScrollBox1->Width() + 20);
}

// The host's second StartPolling; its failure goes to the status line.
void StartPanelPolling(TPanelKVXForm* panel) {
    // A panel without an LED binder is not polled.
    if (!panel->LedRequest) return;
    try {
        panel->LedRequest->StartPolling(kLedPollPeriod);
    } catch (const std::exception& e) {
        // The failure is shown as the binder's status and does not propagate, so building the
        // panels goes on.
        panel->LedRequest->ShowStatus(e.what());
    }
}

template <class Visit>
void ForEachPortButton(TList* list, Visit visit) {
    if (!list) return;
    // Each entry is taken as a TSpeedButton without a check; a null list counts as empty.
    for (int i = 0; i < list->Count(); ++i) visit(static_cast<TSpeedButton*>(list->Items(i)));
}

}  // namespace

void TMainForm::FormActivate(TObject*) {
    // Only the first activation builds the panels; later activations return here.
    if (ActivatedOnce) return;
    PanelCount = 0;
    ActivatedOnce = true;
    // startup stays alive for the whole modal wait window.
    const StartupReadsWait startup;
    ShowWaitingWindow(this, "Initializing Panel");
    FitForScrolling(this);
}

void TMainForm::RefreshPanel1Click(TObject*) {
    // Anything other than OK leaves the panels as they are.
    if (MessageDlg("Refresh panel may take a long time. Are you sure?", mtConfirmation, mbOKCancel) != mrOk) return;
    FirstPanelBuild = false;
    ShowWaitingWindow(this, nullptr);
    FitForScrolling(this);
}

void TMainForm::BuildPanels() {
    PanelCount = 0;
    LastPanel = nullptr;
    // Any text other than exactly "enabled" gives the single standalone panel. That includes
    // "disabled", an empty text and the initial control name.
    if (ST_StackMode->Caption() != "enabled") {
        BuildStandalonePanel();
        return;
    }
    try {
        TListItems* items = UnitListView->Items();
        for (int i = 0; i < items->Count(); ++i) {
            TListItem* item = items->Item(i);
            // Rows marked "no-exist" or "(NOTDONE)" get no panel. PanelCount counts every other
            // row, even when AddUnitPanel returns without a panel for an unknown model.
            const std::string exist = item->SubItems()->Strings(UnitListSubItem(muExistState));
            if (exist == "no-exist" || exist == "(NOTDONE)") continue;
            ++PanelCount;
            AddUnitPanel(item->SubItems()->Strings(UnitListSubItem(muModuleName)), item->Caption());
        }
        SetPortPopupMenus();
    } catch (const std::exception& e) {
        StatusPanel0()->SetText(e.what());
    }
}

namespace {

// Puts the panel below the last one and fits the window around it.
void PlacePanel(TMainForm* main, TPanelKVXForm* panel, int width, int height) {
    // The scroll box is taken off alClient while the window is resized and put back afterwards, so
    // it fills the new client area.
    panel->SetParent(main->ScrollBox1);
    panel->SetLeft(0);
    main->ScrollBox1->SetAlign(alNone);
    if (!main->LastPanel) {
        panel->SetTop(0);
        main->SetClientWidth(width + 3);
    } else {
        // Placed one pixel below the previous panel. For example, a first panel at top 0 with
        // client height 120 puts the next one at top 121.
        panel->SetTop(main->LastPanel->ClientHeight() + main->LastPanel->Top() + 1);
        if (main->ClientWidth() < width + 3) main->SetClientWidth(width + 3);
    }
    main->LastPanel = panel;
    // For example, a second panel at top 121, 120 high, with a 20-pixel status bar and one panel
    // already listed gives 121+120+20+1+3 = 265.
    main->SetClientHeight(panel->Top() + height + main->StatusBar->Height() + main->PanelList->Count() + 3);
    main->ScrollBox1->SetAlign(alClient);
    panel->Show();
    if (panel->Width() > main->Width()) main->SetWidth(panel->Width() + 4);
    main->PanelList->Add(panel);
}

}  // namespace

void TMainForm::AddUnitPanel(const std::string& model, const std::string& unit) {
    // A linear search over the ten names; a model that is not in ModelNames gets no panel.
    int index = 0;
    while (index < 10 && ModelNames[index] != model) ++index;
    if (index == 10) return;
    TPanelKVXForm* panel = CreatePanelForm(ModelNames[index], this);
    if (!panel) return;
    const int width = panel->ClientWidth(), height = panel->ClientHeight();
    // A unit caption that is not a number raises here, before the panel is placed.
    panel->UnitNumber = StrToInt(unit);
    panel->BuildPanel();
    // The model at kModelWithoutPortButtons gets no port buttons.
    if (index != kModelWithoutPortButtons) panel->InitPortButtons();
    StartPanelPolling(panel);
    PlacePanel(this, panel, width, height);
}

void TMainForm::BuildStandalonePanel() {
    TPanelKVXForm* panel = CreatePanelForm(ModelNames[kStandaloneModelIndex], this);
    const int width = panel->ClientWidth(), height = panel->ClientHeight();
    panel->UnitNumber = 1;
    panel->BuildPanel();
    panel->InitPortButtons();
    StartPanelPolling(panel);
    // Clearing LastPanel makes PlacePanel put this panel at top 0 and set the client width from
    // it.
    LastPanel = nullptr;
    PlacePanel(this, panel, width, height);
    ScrollBox1->SetAutoScroll(false);
}

void TMainForm::ClosePanels() {
    for (int i = 0; i < PanelList->Count(); ++i) {
        auto* panel = static_cast<TForm*>(PanelList->Items(i));
        panel->Close();  // stops the polling and deletes the binders
        delete panel;
    }
    // The list is cleared only after the loop, so indexes stay valid while the panels are deleted.
    PanelList->Clear();
    LastPanel = nullptr;
}

void TMainForm::SetPortPopupMenus() {
    ForEachPortButton(PortButtonList, [&](TSpeedButton* button) { button->SetPopupMenu(PortInfoPopupMenu); });
}

void TMainForm::HookPortButtons() {
    ForEachPortButton(PortButtonList, [&](TSpeedButton* button) {
        button->OnClick = [this](TObject* sender) { PortButtonClick(sender); };
    });
}

void TMainForm::ReleasePortButtons() {
    ForEachPortButton(PortButtonList, [](TSpeedButton* button) { button->SetDown(false); });
}

// Releases every other port button, so at most the clicked one stays down across all panels.
void TMainForm::PortButtonClick(TObject* Sender) {
    ForEachPortButton(PortButtonList, [&](TSpeedButton* button) {
        if (button != Sender) button->SetDown(false);
    });
}
