// The waiting window of the front-panel build.
#include "app/WaitingForm.h"

#include <exception>

#include "app/MainForm.h"
#include "vcl/ComCtrls.h"
#include "vcl/Timer.h"

TWaitingForm* WaitingForm = nullptr;

namespace {
// 600 / 20 = 30 steps fill the bar, so at one step per second it restarts from 0 every 30 seconds.
constexpr int kBarMaximum = 600, kBarStep = 20;
}

TWaitingForm::TWaitingForm(TComponent* AOwner) : TForm(AOwner) {
    SetName("WaitingForm");
    SetBorderStyle(bsSingle);
    SetBorderIcons(0);
    SetPosition(poMainFormCenter);
    SetClientWidth(396);
    SetClientHeight(24);
    SetCaption("Refreshing panel");

    ProgressBar1 = new TProgressBar(this);
    ProgressBar1->SetName("ProgressBar1");
    ProgressBar1->SetParent(this);
    ProgressBar1->SetAlign(alClient);
    ProgressBar1->SetSmooth(true);
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(kBarMaximum);
    ProgressBar1->SetStep(kBarStep);

    Timer1 = new TTimer(this);
    Timer1->SetInterval(1000);
    // The bar moves only once the window has been activated.
    Timer1->SetEnabled(false);
    Timer1->OnTimer = [this](TObject* sender) { Timer1Timer(sender); };

    OnCreate = [this](TObject* sender) { FormCreate(sender); };
    OnActivate = [this](TObject* sender) { FormActivate(sender); };
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
}

void TWaitingForm::FormCreate(TObject*) {
    Started = false;
    Timer1->SetEnabled(false);
}

void TWaitingForm::FormActivate(TObject*) {
    Timer1->SetEnabled(true);
    // Every activation restarts the timer, but Started lets only the first one run the build;
    // FormCreate clears it.
    if (Started) return;
    Started = true;
    try {
        auto build = [] {
            MainForm->BuildPanels();
            MainForm->SetPortPopupMenus();
            MainForm->HookPortButtons();
            MainForm->UpdateRmonMenus();
            MainForm->Update8021xMenu();
            MainForm->UpdateStackMenus();
        };
        if (MainForm->FirstPanelBuild) {
            // A close request during the reads leaves nothing to build.
            if (MainForm->ReadUnitInformation() && !Application->Terminated()) build();
        } else if (MainForm->ReadUnitInformation()) {
            MainForm->ClosePanels();
            MainForm->PortButtonList->Clear();
            build();
        }
    } catch (const std::exception&) {
        // The window closes all the same.
    }
    // Posting WM_CLOSE defers the close until FormActivate has returned, and the window closes
    // even when the build threw or was skipped.
    PostMessage(Handle(), WM_CLOSE, 0, 0);
}

void TWaitingForm::Timer1Timer(TObject*) {
    ProgressBar1->StepIt();
    if (ProgressBar1->Position() >= kBarMaximum) ProgressBar1->SetPosition(0);
}

// Stops the bar so that no tick reaches a closed window.
void TWaitingForm::FormClose(TObject*, TCloseAction&) { Timer1->SetEnabled(false); }
