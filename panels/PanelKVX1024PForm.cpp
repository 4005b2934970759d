// The KVX-1024P panel: two LED sets at the same places, shown by the
// switch's LED display mode (link or PoE), which a click on the picture of
// the switch's mode button toggles.
#include <exception>

#include "mib/Oid_model_leds.h"
#include "mib/Oid_model_panels.h"
#include "panels/Artwork.h"
#include "panels/PanelForms.h"
#include "snmp/BinderLifetime.h"
#include "panels/PanelLayout.h"
#include "platform/System.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPRequest2Leds.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/Timer.h"

namespace {
constexpr int kLedPollPeriod = 300;
// Timer1 rereads the mode every 2 s. A toggle waits 0.5 s between reading the mode and writing it.
constexpr unsigned kModeReadInterval = 2000;
constexpr unsigned kPauseAfterModeRead = 500;
// Memo1 keeps at most this many lines; older ones are dropped from the top.
constexpr int kMemoLinesKept = 50;
// The PoE hosts have the link hosts' names plus this suffix; ShowSet and CreateLedRows find them
// by name.
const char* const kPoeSuffix = "_Poe";
}  // namespace

TPanelKVX1024PForm::TPanelKVX1024PForm(TComponent* AOwner) : TPanelKVXForm(AOwner, *FindPanelLayout("KVX-1024P")) {
    // A hidden second host sits on each link host's rect, so the PoE set lies exactly over the
    // link set and ShowSet decides which set is seen.
    for (const LedHostSpec& host : Layout.hosts)
        MakeHost(host.name + kPoeSuffix, host.rect.left, host.rect.top, host.rect.width, host.rect.height, host.color)
            ->SetVisible(false);

    Image3 = Make<TImage>("Image3", 175, 33, 23, 23);
    Image3->SetCursor(crHandPoint);
    artwork::DrawModeButton(Image3->Picture()->Bitmap());
    Image3->OnClick = [this](TObject* sender) { Image3Click(sender); };

    cmbxPOE = Make<TComboBox>("cmbxPOE", 272, 24, 73, 21);
    cmbxPOE->SetStyle(csDropDownList);
    cmbxPOE->SetVisible(false);

    Memo1 = Make<TMemo>("Memo1", 248, 72, 153, 17);
    Memo1->SetVisible(false);

    Timer1 = new TTimer(this);
    Timer1->SetInterval(kModeReadInterval);
    Timer1->OnTimer = [this](TObject* sender) { Timer1Timer(sender); };
    // The timer runs from construction, before BuildPanel creates LedModeRequest. Until then
    // ShowLedMode skips the read and only applies cmbxPOE's current text.
    Timer1->SetEnabled(true);
}

void TPanelKVX1024PForm::BuildPanel() {
    // A failed combo read also clears cmbxPOE's selection.
    if (!ReadComboMedia()) cmbxPOE->SetItemIndex(-1);
    try {
        // The mode request first: Timer1 reads the mode even when a later step fails.
        LedModeRequest = new QvSNMPRequest2Edits(this);
        LedModeRequest->Request.VarList = QvSNMPVarList(FrontPanelLedDisplayMode, SVT_SV, 0);
        LedModeRequest->Mode = 0;
        LedModeRequest->SetStatusTarget(Memo1);
        LedModeRequest->BindEdit(0, cmbxPOE);

        LedRequest = MakeLedBinder();
        PoeLedRequest = MakeLedBinder();
        CreateLedRows(LedRequest, "", nullptr);
        // The PoE set gets the extra port color map and the suffixed hosts. Only the link set is
        // given the status panel.
        CreateLedRows(PoeLedRequest, kPoeSuffix, &ExtraPortLedColors);
        if (FrontPanelHost.StatusPanel) LedRequest->SetStatusPanel(FrontPanelHost.StatusPanel);
        PoeLedRequest->StartPolling(kLedPollPeriod);
        LedRequest->StartPolling(kLedPollPeriod);
        // Applies the current mode at once instead of waiting up to 2 s for the timer.
        ShowLedMode();
        Timer1->SetEnabled(true);
    } catch (const std::exception&) {
        // A failure ends the build silently; what was made stays.
    }
}

void TPanelKVX1024PForm::AddMemoLine(const std::string& text) {
    Memo1->Lines()->Add(text);
    while (Memo1->Lines()->Count() > kMemoLinesKept) Memo1->Lines()->Delete(0);
}

void TPanelKVX1024PForm::ShowSet(const std::string& suffix, bool visible) {
    for (const LedHostSpec& host : Layout.hosts)
        if (TPanel* panel = LedHost(host.name + suffix)) panel->SetVisible(visible);
}

void TPanelKVX1024PForm::ShowLedMode() {
    if (LedModeRequest) {
        try {
            LedModeRequest->Get();  // a failure becomes a line of Memo1, its status target
        } catch (const std::exception& e) {
            AddMemoLine(e.what());
        }
    }
    // Only the exact text "enabled" shows the PoE set. Any other text, the empty one included,
    // shows the link set.
    const bool poeMode = cmbxPOE->Text() == "enabled";
    ShowSet(kPoeSuffix, poeMode);
    ShowSet("", !poeMode);
}

void TPanelKVX1024PForm::ToggleLedMode() {
    try {
        Timer1->SetEnabled(false);
        if (!LedModeRequest || !LedModeRequest->Get()) return;  // the timer stays off
        platform::Sleep(kPauseAfterModeRead);
        // Flips between items 0 and 1. Any other index, -1 included, becomes 0.
        cmbxPOE->SetItemIndex(cmbxPOE->ItemIndex() == 0 ? 1 : 0);
        if (!LedModeRequest->Set(1, true, "", nullptr)) return;  // Set showed its failure
        ShowLedMode();
        // The timer restarts only after a successful read and write. Every early return leaves it
        // off.
        Timer1->SetEnabled(true);
    } catch (const std::exception& e) {
        AddMemoLine(e.what());
    }
}

void TPanelKVX1024PForm::Timer1Timer(TObject*) {
    try {
        ShowLedMode();
    } catch (const std::exception& e) {
        AddMemoLine(e.what());
    }
}

void TPanelKVX1024PForm::Image3Click(TObject*) { ToggleLedMode(); }

void TPanelKVX1024PForm::CloseBinders() {
    TPanelKVXForm::CloseBinders();
    StopAndDelete(PoeLedRequest);
    StopAndDelete(LedModeRequest);
    // The timer is stopped as well, so ShowLedMode no longer runs after the binders are gone.
    Timer1->SetEnabled(false);
}
