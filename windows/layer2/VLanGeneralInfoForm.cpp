/*
 * Shows the bridge's 802.1Q scalar values and lets the GVRP status be changed. One binder reads
 * five objects in a single scalar request. Four of them go to static texts, and the fifth goes to
 * a drop-down list. Refresh reads them again, and Set writes back through PrepareSet and then
 * StartSet. Each handler returns at once if FormCreate failed to create the binder.
 */
#include "windows/layer2/VLanGeneralInfoForm.h"

#include "mib/BridgeMibDefinitions.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

TVLanGeneralInfoForm* VLanGeneralInfoForm = nullptr;

TVLanGeneralInfoForm::TVLanGeneralInfoForm(TComponent* AOwner) : TFeatureForm(AOwner, 402, 219) {
    SetName("VLanGeneralInfoForm");
    SetCaption("802.1Q Basic Configure");
    StatusBar1 = PlaceStatusBar();

    Label1 = Place<TLabel>(this, "Label1", 12, 14, 150, 13, "VLAN Version Number");
    VlanVersionNumber = Place<TStaticText>(this, "VlanVersionNumber", 170, 14, 100, 17);
    Label2 = Place<TLabel>(this, "Label2", 12, 40, 150, 13, "Max VLAN ID");
    MaxVlanId = Place<TStaticText>(this, "MaxVlanId", 170, 40, 100, 17);
    Label3 = Place<TLabel>(this, "Label3", 12, 66, 150, 13, "Max Supported VLANs");
    MaxSupportedVlans = Place<TStaticText>(this, "MaxSupportedVlans", 170, 66, 100, 17);
    Label4 = Place<TLabel>(this, "Label4", 12, 92, 150, 13, "Current Num Of VLANs");
    CurrentNumOfVlans = Place<TStaticText>(this, "CurrentNumOfVlans", 170, 92, 100, 17);
    Label5 = Place<TLabel>(this, "Label5", 12, 120, 150, 13, "GVRP Status");
    GvrpStatus = Place<TComboBox>(this, "GvrpStatus", 170, 116, 100, 21);
    // A drop-down list, so the GVRP status must be picked from the list and cannot be typed.
    GvrpStatus->SetStyle(csDropDownList);

    RefreshBtn = Place<TButton>(this, "RefreshBtn", 300, 10, 80, 25, "Refresh");
    SetBtn = Place<TButton>(this, "SetBtn", 300, 42, 80, 25, "Set");
    btnClose = Place<TButton>(this, "btnClose", 300, 74, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TVLanGeneralInfoForm::FormCreate(TObject*) {
    try {
        BasicInfoRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        BasicInfoRequest->Request.VarList = QvSNMPVarList(Dot1qBasicInformation, SVT_SV, 0);
        // Bound by position in the variable list: positions 0 to 3 are shown only, and position 4
        // is the one edited.
        BasicInfoRequest->BindStaticText(0, VlanVersionNumber);
        BasicInfoRequest->BindStaticText(1, MaxVlanId);
        BasicInfoRequest->BindStaticText(2, MaxSupportedVlans);
        BasicInfoRequest->BindStaticText(3, CurrentNumOfVlans);
        BasicInfoRequest->BindEdit(4, GvrpStatus);
        BasicInfoRequest->SetStatusPanel(StatusLine());
        StartGet(BasicInfoRequest);
    } catch (const std::exception& e) {
        ShowFailure(BasicInfoRequest, e);
    }
}

void TVLanGeneralInfoForm::RefreshBtnClick(TObject*) {
    if (!BasicInfoRequest) return;
    try {
        // There is no Busy check here, unlike the port table window, so a click during a running
        // read goes straight to StartGet.
        StartGet(BasicInfoRequest);
    } catch (const std::exception& e) {
        ShowFailure(BasicInfoRequest, e);
    }
}

void TVLanGeneralInfoForm::SetBtnClick(TObject*) {
    if (!BasicInfoRequest) return;
    try {
        // The GVRP status is the one writable object: it alone is sent.
        BasicInfoRequest->PrepareSet();
        // PrepareSet must run first so that StartSet sends the prepared value.
        StartSet(BasicInfoRequest, 1, true);
    } catch (const std::exception& e) {
        ShowFailure(BasicInfoRequest, e);
    }
}

void TVLanGeneralInfoForm::btnCloseClick(TObject*) {
    Close();
}

// Menu handler: opens the window under ApplicationOwner with this caption prefix.
void BasicConfigureClick(TObject*) {
    ShowFeatureForm(VLanGeneralInfoForm, ApplicationOwner(), "802.1Q Basic Configuration: ");
}
