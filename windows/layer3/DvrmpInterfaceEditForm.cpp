/*
 * The DVMRP interface edit dialog holds editable metric, probe and time-out fields, read-only
 * index and address fields, and a state combo. Its Set button checks each number's range and then
 * writes the selected row through the table window's binder. Five controls are placed but hidden.
 */
#include "windows/layer3/DvrmpInterfaceEditForm.h"

#include <utility>

#include "shell/FocusIfEnabled.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TDvrmpInterfaceEditForm* DvrmpInterfaceEditForm = nullptr;

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 260;

}  // namespace

TDvrmpInterfaceEditForm::TDvrmpInterfaceEditForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("DvrmpInterfaceEditForm");
    SetCaption("DVRMP Interface Edit");

    Label1 = Place<TLabel>(this, "Label1", 12, 16, 120, 13, "Interface Index");
    InterfaceIndexEdit = Place<TEdit>(this, "InterfaceIndexEdit", 140, 12, 140, 21);
    // The interface index and local address are the row's fixed values, shown but not editable.
    // FormActivate also disables the index edit.
    InterfaceIndexEdit->SetReadOnly(true);
    Label2 = Place<TLabel>(this, "Label2", 12, 44, 120, 13, "Local Address");
    AddressEdit = Place<TEdit>(this, "AddressEdit", 140, 40, 140, 21);
    AddressEdit->SetReadOnly(true);
    Label3 = Place<TLabel>(this, "Label3", 12, 72, 120, 13, "Metric");
    MetricEdit = Place<TEdit>(this, "MetricEdit", 140, 68, 140, 21);
    Label4 = Place<TLabel>(this, "Label4", 12, 100, 120, 13, "Probe");
    ProbeEdit = Place<TEdit>(this, "ProbeEdit", 140, 96, 140, 21);
    Label5 = Place<TLabel>(this, "Label5", 12, 128, 120, 13, "Neighbor Timeout");
    TimeoutEdit = Place<TEdit>(this, "TimeoutEdit", 140, 124, 140, 21);
    Label6 = Place<TLabel>(this, "Label6", 12, 156, 120, 13, "State");
    StateComboBox = Place<TComboBox>(this, "StateComboBox", 140, 152, 140, 21);
    StateComboBox->SetStyle(csDropDownList);

    // Designed but never shown.
    Label7 = Place<TLabel>(this, "Label7", 12, 184, 120, 13, "Bad Packets Received");
    BadPacketsEdit = Place<TEdit>(this, "BadPacketsEdit", 140, 180, 140, 21);
    Label8 = Place<TLabel>(this, "Label8", 12, 212, 120, 13, "Bad Routes Received");
    BadRoutesEdit = Place<TEdit>(this, "BadRoutesEdit", 140, 208, 140, 21);
    // Label9 sits at the same top as Label7, and the Set and Close buttons sit just below that
    // row. Nothing overlaps on screen only because these controls are hidden.
    Label9 = Place<TLabel>(this, "Label9", 12, 184, 260, 13, "Attention: Neighbor Timeout > Probe");
    for (TControl* hidden :
         {static_cast<TControl*>(Label7), static_cast<TControl*>(BadPacketsEdit), static_cast<TControl*>(Label8),
          static_cast<TControl*>(BadRoutesEdit), static_cast<TControl*>(Label9)})
        hidden->SetVisible(false);

    ButtonSet = Place<TButton>(this, "ButtonSet", 60, 188, 80, 25, "Set");
    btnClose = Place<TButton>(this, "btnClose", 160, 188, 80, 25, "Close");

    OnActivate = [this](TObject* s) { FormActivate(s); };
    ButtonSet->OnClick = [this](TObject* s) { ButtonSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

TDvrmpInterfaceEditForm::~TDvrmpInterfaceEditForm() {
    // Clears the global only when it still points to this dialog, so a newer dialog's pointer is
    // kept.
    if (DvrmpInterfaceEditForm == this) DvrmpInterfaceEditForm = nullptr;
}

void TDvrmpInterfaceEditForm::FormActivate(TObject*) {
    // Runs on every activation, so the index edit is disabled each time the dialog is shown.
    InterfaceIndexEdit->SetEnabled(false);
}

void TDvrmpInterfaceEditForm::ButtonSetClick(TObject*) {
    // An empty metric gets its own message before the range check. Probe and time-out are caught
    // only by the range loop.
    if (MetricEdit->Text().empty()) {
        ShowMessage("Metric can not be null");
        if (MetricEdit->CanFocus()) SetActiveControl(MetricEdit);
        return;
    }
    // Each value within its edit's own range: an empty one would go out as 0.
    const std::pair<TEdit*, long long> ranges[] = {{MetricEdit, 31}, {ProbeEdit, 65535}, {TimeoutEdit, 65535}};
    for (const auto& [edit, most] : ranges) {
        if (!CheckNumberText(edit->Text(), 1, most)) {
            FocusIfEnabled(edit);
            return;
        }
    }
    // The binder is null once the table window has begun closing, and then nothing is written.
    if (!TableRequest) return;
    if (TableRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    // The selected row, then this dialog's values, at the row's interface;
    // the table is read again once the agent has answered.
    TableRequest->Request.Active = true;
    // The write is started and the dialog closes at once, without waiting for the agent's answer.
    TableRequest->Set(1, true, nullptr);
    Close();
}

void TDvrmpInterfaceEditForm::btnCloseClick(TObject*) {
    Close();
}
