/*
 * Reads the equipment's stacking values in one request and lets the stack mode and the
 * force-master role be set. FormCreate binds three combo boxes to the row and reads it
 * synchronously. Set writes the row with a longer time-out and reads it back, so the combo boxes
 * show what the switch took.
 */
#include "windows/system/EquipmentBasicInfoForm.h"

#include "mib/Oid_stacking.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

TEquipmentBasicInfoForm* EquipmentBasicInfoForm = nullptr;

namespace {

// Column positions in the row. The capacity column is not bound; Edit1 shows fixed text.
enum EquipmentColumn { eqCapacity, eqMode, eqTopology, eqForceMasterRole };

}  // namespace

TEquipmentBasicInfoForm::TEquipmentBasicInfoForm(TComponent* AOwner) : TFeatureForm(AOwner, 400, 214) {
    SetName("EquipmentBasicInfoForm");
    SetCaption("Equiment Basic Information");
    StatusBar1 = PlaceStatusBar();

    Label1 = Place<TLabel>(this, "Label1", 12, 16, 120, 13, "Equipment Capacity");
    Edit1 = Place<TEdit>(this, "Edit1", 140, 12, 230, 21);
    // Edit1 is given the button-face colour.
    Edit1->SetColor(clBtnFace);
    Label5 = Place<TLabel>(this, "Label5", 12, 46, 120, 13, "Stack Mode");
    cbxStackMode = Place<TComboBox>(this, "cbxStackMode", 140, 42, 150, 21);
    Label6 = Place<TLabel>(this, "Label6", 12, 76, 120, 13, "Topology");
    cbxTopology = Place<TComboBox>(this, "cbxTopology", 140, 72, 150, 21);
    Label7 = Place<TLabel>(this, "Label7", 12, 106, 120, 13, "Force Master Role");
    ForceMasterRoleComboBox = Place<TComboBox>(this, "ForceMasterRoleComboBox", 140, 102, 150, 21);
    for (TComboBox* box : {cbxStackMode, cbxTopology, ForceMasterRoleComboBox}) box->SetStyle(csDropDownList);
    // The topology combo box shows the read value only.
    cbxTopology->SetEnabled(false);
    BitBtn1 = Place<TBitBtn>(this, "BitBtn1", 60, 136, 80, 25, "Refresh");
    bbtnSet = Place<TBitBtn>(this, "bbtnSet", 156, 136, 80, 25, "Set");
    CloseButton = Place<TButton>(this, "CloseButton", 252, 136, 80, 25, "Close");
    // The Set button is explicitly made enabled and visible here.
    bbtnSet->SetEnabled(true);
    bbtnSet->SetVisible(true);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
    bbtnSet->OnClick = [this](TObject* s) { bbtnSetClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

void TEquipmentBasicInfoForm::FormCreate(TObject*) {
    EquipmentRequest = OwnBinder(new QvSNMPRequest2Edits(this));
    EquipmentRequest->Request.VarList = QvSNMPVarList(EquipmentBasicInformation, SVT_SV, 0);
    // Reads in this window go through Get() rather than StartGet; a failing Get throws.
    EquipmentRequest->Mode = 0;
    EquipmentRequest->BindEdit(eqMode, cbxStackMode);
    EquipmentRequest->BindEdit(eqTopology, cbxTopology);
    EquipmentRequest->BindEdit(eqForceMasterRole, ForceMasterRoleComboBox);
    EquipmentRequest->SetStatusPanel(StatusLine());
    // A failure here goes to the application's error report.
    EquipmentRequest->Get();
    // Set after the read, so it is not reached when the read throws.
    Edit1->SetText("Fan, Redundant Power and Stacking");
}

void TEquipmentBasicInfoForm::BitBtn1Click(TObject*) {
    try {
        // A failed refresh is reported on the binder's status line.
        EquipmentRequest->Get();
    } catch (const std::exception& e) {
        EquipmentRequest->ShowStatus(e.what());
    }
}

void TEquipmentBasicInfoForm::bbtnSetClick(TObject*) {
    // A switch that takes its time over a stacking change: five seconds a
    // try, for this and every later request of the window.
    EquipmentRequest->Request.Timeout = SetTimeout;
    try {
        EquipmentRequest->Set(1, true, "");
        // Reads the row back after the set; if the set throws, this read is skipped.
        EquipmentRequest->Get();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TEquipmentBasicInfoForm::CloseButtonClick(TObject*) {
    Close();
}

void Test1Click(TObject*) {
    ShowFeatureForm(EquipmentBasicInfoForm, MainWindowOwner(), "Equipment Management Basic Information: ");
}
