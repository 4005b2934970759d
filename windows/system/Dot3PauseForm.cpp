#include "windows/system/Dot3PauseForm.h"

#include "mib/Oid_model.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

Tdot3PauseForm* dot3PauseForm = nullptr;

namespace {

enum Dot3PauseColumn { dpIndex, dpAdminMode, dpOperationMode };

const Dot3Design kDesign = {
    "dot3PauseForm", "dot3PauseForm", 450, 439, 287, 179, Dot3PauseTable, Dot3PauseCounters,
    {"In Pause Frame", "Out Pause Frame"}, 130,
};

}  // namespace

Tdot3PauseForm::Tdot3PauseForm(TComponent* AOwner) : TDot3TableForm(AOwner, kDesign) {
    Label1->SetCaption("Admin Mode");
    cbxAdminMode = Place<TComboBox>(this, "cbxAdminMode", 124, 218, 160, 21);
    cbxAdminMode->SetStyle(csDropDownList);
    edtIndex = Place<TEdit>(this, "edtIndex", 300, 218, 40, 21);
    edtIndex->SetVisible(false);
    const int buttonLeft = btnGet->Left();
    btnSet = Place<TButton>(this, "btnSet", buttonLeft, 72, 80, 25, "Set");
    btnStop = Place<TButton>(this, "btnStop", buttonLeft, 104, 80, 25, "Stop");
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
}

void Tdot3PauseForm::BindPortControls() {
    PortRequest->BindFormatted(dpIndex, "%i", edtIndex);
    PortRequest->BindEdit(dpAdminMode, cbxAdminMode);
}

void Tdot3PauseForm::EnablePortControls() {
    if (!cbxAdminMode->Enabled()) EnableControl(cbxAdminMode);
}

void Tdot3PauseForm::ClearPortControls() {
    cbxAdminMode->SetItemIndex(-1);
    btnSet->SetEnabled(false);
}

void Tdot3PauseForm::Created() {
    // Whatever the read did, Set waits for a clicked port.
    btnSet->SetEnabled(false);
}

void Tdot3PauseForm::PortClicked(bool countersRead) {
    if (!countersRead || DataComplete) btnSet->SetEnabled(true);
}

void Tdot3PauseForm::btnStopClick(TObject*) {
    if (PortRequest) PortRequest->Request.Active = false;
}

void Tdot3PauseForm::btnSetClick(TObject*) {
    if (!ListView1->Selected() || !PortRequest) return;
    if (!DataComplete || PortRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    DataComplete = false;
    PortRequest->Request.Active = true;
    try {
        // The list is read again once the set's reply is in: the binder
        // keeps the read waiting behind the set and stays busy until the
        // read has ended, when PortListRead sets DataComplete.
        // When nothing was sent, the read starts at once.
        StartSet(PortRequest, 0, true);
        ClearDisplay();
        DataComplete = false;
        StartGet(PortRequest);
    } catch (const std::exception& e) {
        DataComplete = true;
        ClearDisplay();
        StatusLine()->SetText(e.what());
    }
}

void dot3PauseTable1Click(TObject*) {
    ShowFeatureForm(dot3PauseForm, ApplicationOwner(), "Dot3 Pause Table: ");
}
