/*
 * Builds two fixed-size progress dialogs that share one design and one timer wiring. Each
 * constructor lays out a bold prompt label, a bar starting at 0, and a one-second timer. Creation
 * starts the timer, and each tick advances the bar by one. The tick that finds the bar at its
 * limit closes the form, which stops the timer and unparents the form. TProgressForm2 stops at
 * TickLimit, TProgressForm at the bar's maximum.
 */
#include "shell/ProgressForm.h"

#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/Timer.h"

TProgressForm2* ProgressForm2 = nullptr;
TProgressForm* ProgressForm = nullptr;

namespace {

// One tick a second, so the bar counts seconds.
constexpr unsigned kTickMs = 1000;

// The design both dialogs share: no border icons, so the user cannot close it.
void DesignDialog(TForm* form) {
    form->SetCaption("Progress");
    form->SetBorderStyle(bsDialog);
    form->SetBorderIcons(0);
    form->SetClientWidth(358);
    form->SetClientHeight(66);
    form->SetPosition(poMainFormCenter);
    form->Font()->SetName("MS Sans Serif");
    form->Font()->SetHeight(-11);
}

TLabel* MakePrompt(TForm* form, int left, int top) {
    auto* label = new TLabel(form);
    label->SetParent(form);
    label->SetLeft(left);
    label->SetTop(top);
    label->Font()->SetBold(true);
    return label;
}

TProgressBar* MakeBar(TForm* form, const TRect& bounds, int max) {
    auto* bar = new TProgressBar(form);
    bar->SetParent(form);
    bar->SetBoundsRect(bounds);
    bar->SetMin(0);
    bar->SetMax(max);
    return bar;
}

// Designed off; OnCreate starts it, OnClose stops it and takes the form out
// of its parent.
template <class Form>
TTimer* MakeTimer(Form* form) {
    auto* timer = new TTimer(form);
    timer->SetEnabled(false);
    timer->SetInterval(kTickMs);
    // OnTimer calls the form's own tick handler, so each class decides when it closes.
    timer->OnTimer = [form](TObject* sender) { form->ProgressTimerTimer(sender); };
    // Assigning OnCreate and OnClose here replaces any handler set on the form before MakeTimer
    // runs.
    form->OnCreate = [timer](TObject*) { timer->SetEnabled(true); };
    // Stopping the timer on close keeps a later tick from calling Close again on a closed form.
    form->OnClose = [form, timer](TObject*, TCloseAction&) {
        timer->SetEnabled(false);
        form->SetParent(nullptr);
    };
    return timer;
}

}  // namespace

TProgressForm2::TProgressForm2(TComponent* AOwner, TForm* parentForm) : TForm(AOwner) {
    DesignDialog(this);
    LB_Prompt = MakePrompt(this, 16, 7);
    ProgressBar = MakeBar(this, Bounds(16, 32, 329, 16), 76);
    ProgressTimer = MakeTimer(this);
    // The limit is below the bar's maximum of 76, so the bar never fills: position 30 is reached
    // at tick 30, and tick 31 closes the form.
    TickLimit = 30;
    if (parentForm) SetParent(parentForm);
}

void TProgressForm2::ProgressTimerTimer(TObject* Sender) {
    // The check comes before the step, so a bar already at the limit closes the form instead of
    // advancing.
    if (ProgressBar->Position() >= TickLimit) {
        Close();
        return;
    }
    ProgressBar->SetPosition(ProgressBar->Position() + 1);
}

TProgressForm::TProgressForm(TComponent* AOwner, TForm* parentForm) : TForm(AOwner) {
    DesignDialog(this);
    ProgressBar = MakeBar(this, Bounds(23, 26, 300, 16), 50);
    ProgressTimer = MakeTimer(this);
    LB_Prompt = MakePrompt(this, 16, 3);
    if (parentForm) SetParent(parentForm);
}

void TProgressForm::ProgressTimerTimer(TObject* Sender) {
    // With a maximum of 50, the bar steps from 0 to 50 over 50 ticks, and tick 51 closes the form,
    // about 51 seconds after creation.
    if (ProgressBar->Position() >= ProgressBar->Max()) {
        Close();
        return;
    }
    ProgressBar->SetPosition(ProgressBar->Position() + 1);
}
