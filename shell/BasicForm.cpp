/*
 * Gives purpose-built windows their common setup and teardown. Both constructors size the form and
 * then call ScaleAndCentre. Binders handed to OwnBinder are stopped and freed on close or
 * destruction. The disable, enable, reset and uncheck helpers pick their action by the control's
 * class through dynamic_cast.
 */
#include "shell/BasicForm.h"

#include "snmp/BinderLifetime.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int kDesignPixelsPerInch = 96;
constexpr double kScale = 1.25;

// Greys an edit or combo box, unchecks and disables a check box or radio
// button; the first class that matches acts.
void Disable(TControl* control, bool emptyEdit) {
    if (auto* edit = dynamic_cast<TEdit*>(control)) {
        edit->SetEnabled(false);
        edit->SetColor(clMenu);
        if (emptyEdit) edit->SetText("");
    } else if (auto* combo = dynamic_cast<TComboBox*>(control)) {
        combo->SetEnabled(false);
        combo->SetColor(clMenu);
    } else if (auto* check = dynamic_cast<TCheckBox*>(control)) {
        check->SetChecked(false);
        check->SetEnabled(false);
    } else if (auto* radio = dynamic_cast<TRadioButton*>(control)) {
        radio->SetChecked(false);
        radio->SetEnabled(false);
    }
}

template <class Action>
void ForEachEntry(TList* controls, Action action) {
    if (!controls) return;
    for (int i = 0; i < controls->Count(); ++i)
        if (auto* control = static_cast<TControl*>(controls->Items(i))) action(control);
}

}  // namespace

TBasicForm::TBasicForm(TComponent* AOwner, int designedWidth, int designedHeight) : TForm(AOwner) {
    if (designedWidth > 0) SetWidth(designedWidth);
    if (designedHeight > 0) SetHeight(designedHeight);
    ScaleAndCentre();
}

TBasicForm::TBasicForm(TComponent* AOwner, TDesignedClient client) : TForm(AOwner) {
    SetClientWidth(client.width);
    SetClientHeight(client.height);
    ScaleAndCentre();
}

void TBasicForm::ScaleAndCentre() {
    // Scaling is all or nothing: at 120 pixels per inch a 400 by 300 form becomes 500 by 375.
    if (Screen->PixelsPerInch() != kDesignPixelsPerInch) {
        SetWidth(int(Width() * kScale));
        SetHeight(int(Height() * kScale));
    }
    SetPosition(poMainFormCenter);
}

TBasicForm::~TBasicForm() {
    // Binders are freed in the body, before the TForm base is destroyed.
    FreeBinders();
    delete CheckBoxList;
    delete ValueControlList;
}

void TBasicForm::FreeBinders() {
    std::vector<QvSNMPRequest2Controls*> binders;
    // The list is swapped out before stopping, so a FreeBinders reached again during a stop finds
    // it empty and no binder is freed twice.
    binders.swap(OwnedBinders);
    for (QvSNMPRequest2Controls* binder : binders) StopAndDeleteBinder(binder);
}

void TBasicForm::DoClose(TCloseAction& action) {
    TForm::DoClose(action);
    // The base call runs OnClose first, so a handler that sets caNone keeps the window and its
    // binders.
    if (action != caNone) FreeBinders();
}

void TBasicForm::DisableControl(TControl* control) { Disable(control, false); }

void TBasicForm::DisableControlList(int count, std::initializer_list<TControl*> controls) {
    int done = 0;
    for (TControl* control : controls) {
        // The count bounds the list, null entries included: count 2 over (a, nullptr, c) greys
        // only a.
        if (done++ >= count) break;
        if (control) Disable(control, true);
    }
}

void TBasicForm::EnableControl(TControl* control) {
    if (dynamic_cast<TEdit*>(control) || dynamic_cast<TComboBox*>(control)) {
        control->SetEnabled(true);
        control->SetColor(clWindow);
    } else if (dynamic_cast<TCheckBox*>(control) || dynamic_cast<TRadioButton*>(control)) {
        // Check boxes and radio buttons are only enabled, not checked again.
        control->SetEnabled(true);
    }
}

void TBasicForm::ResetControls(TList* controls) {
    ForEachEntry(controls, [](TControl* control) {
        if (auto* edit = dynamic_cast<TEdit*>(control))
            edit->SetText("");
        else if (auto* combo = dynamic_cast<TComboBox*>(control))
            combo->SetItemIndex(0);
    });
}

void TBasicForm::UncheckControls(TList* controls) {
    ForEachEntry(controls, [](TControl* control) {
        if (auto* check = dynamic_cast<TCheckBox*>(control)) check->SetChecked(false);
    });
}
