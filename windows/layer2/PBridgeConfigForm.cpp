/*
 * Shows two 802.1p bridge values, each read through its own binder: the device capabilities go
 * into a static text, and the traffic classes state into a disabled combo box. FormCreate builds
 * and starts each binder in its own try block, so a failure of the first still lets the second
 * start. Refresh restarts both reads the same way through StartRead. Nothing is written: the Set
 * button is placed but hidden and has no handler.
 */
#include "windows/layer2/PBridgeConfigForm.h"

#include "mib/BridgeMibDefinitions.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

TPBridgeConfigForm* PBridgeConfigForm = nullptr;

TPBridgeConfigForm::TPBridgeConfigForm(TComponent* AOwner) : TFeatureForm(AOwner, 381, 141) {
    SetName("PBridgeConfigForm");
    SetCaption("802.1P Basic Configure");
    StatusBar1 = PlaceStatusBar();

    Label1 = Place<TLabel>(this, "Label1", 12, 14, 120, 13, "Device Capabilities");
    Edit_DeviceCapabilities = Place<TStaticText>(this, "Edit_DeviceCapabilities", 140, 12, 120, 17);
    Label2 = Place<TLabel>(this, "Label2", 12, 42, 120, 13, "Traffic Classes State");
    TrafficClassesState = Place<TComboBox>(this, "TrafficClassesState", 140, 38, 120, 21);
    TrafficClassesState->SetStyle(csDropDownList);
    // Disabled, so the value read is shown but cannot be changed.
    TrafficClassesState->SetEnabled(false);
    // Designed but bound to nothing and never shown.
    Label3 = Place<TLabel>(this, "Label3", 12, 70, 120, 13, "GMRP Status");
    GmrpStatus = Place<TComboBox>(this, "GmrpStatus", 140, 66, 120, 21);
    Label3->SetVisible(false);
    GmrpStatus->SetVisible(false);

    BT_Get = Place<TButton>(this, "BT_Get", 284, 10, 80, 25, "Refresh");
    BT_Set = Place<TButton>(this, "BT_Set", 284, 42, 80, 25, "Set");
    BT_Set->SetVisible(false);
    // Close sits at the same place as the hidden Set button.
    BT_Close = Place<TButton>(this, "BT_Close", 284, 42, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    BT_Close->OnClick = [this](TObject* s) { BT_CloseClick(s); };
}

void TPBridgeConfigForm::FormCreate(TObject*) {
    try {
        CapabilitiesRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        CapabilitiesRequest->Request.VarList = QvSNMPVarList(Dot1pDeviceCapabilities, SVT_SV, 0);
        CapabilitiesRequest->BindStaticText(0, Edit_DeviceCapabilities);
        CapabilitiesRequest->SetStatusPanel(StatusLine());
        StartGet(CapabilitiesRequest);
    } catch (const std::exception& e) {
        // The binder may still be null here if building it threw.
        ShowFailure(CapabilitiesRequest, e);
    }
    // A separate try, so the traffic classes read starts even if the capabilities binder failed.
    try {
        TrafficClassesRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        TrafficClassesRequest->Request.VarList = QvSNMPVarList(Dot1pTrafficClassesEnabled, SVT_SV, 0);
        TrafficClassesRequest->BindEdit(0, TrafficClassesState);
        TrafficClassesRequest->SetStatusPanel(StatusLine());
        StartGet(TrafficClassesRequest);
    } catch (const std::exception& e) {
        ShowFailure(TrafficClassesRequest, e);
    }
}

void TPBridgeConfigForm::StartRead(QvSNMPRequest2Edits* binder) {
    // Skips a binder that FormCreate never built.
    if (!binder) return;
    try {
        // The request is marked active before each read.
        binder->Request.Active = true;
        StartGet(binder);
    } catch (const std::exception& e) {
        ShowFailure(binder, e);
    }
}

void TPBridgeConfigForm::BT_GetClick(TObject*) {
    // Each read is guarded on its own, so a failure of the first is shown and the second still
    // starts.
    StartRead(CapabilitiesRequest);
    StartRead(TrafficClassesRequest);
}

void TPBridgeConfigForm::BT_CloseClick(TObject*) {
    Close();
}

void BasicConfigure2Click(TObject*) {
    ShowFeatureForm(PBridgeConfigForm, ApplicationOwner(), "802.1p Basic Configuration: ");
}
