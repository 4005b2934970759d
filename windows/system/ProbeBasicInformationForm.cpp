/*
 * Shows and edits the RMON probe's basic information group in a fixed-size form. The constructor
 * lays out the controls and wires the events. FormCreate binds the group's four columns to those
 * controls and reads them once, and the Refresh and Set buttons repeat the read or the write
 * through that same binder. Errors from any request go to the status line rather than to a dialog.
 */
#include "windows/system/ProbeBasicInformationForm.h"

#include "mib/Oid_probe.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

TProbeBasicInformationForm* ProbeBasicInformationForm = nullptr;
std::string ProbeCapabilityNames;

namespace {

// These are the column indexes FormCreate binds, in this order within the ProbeBasicInformation
// group.
enum ProbeColumn { pbCapabilities, pbSoftwareRevision, pbHardwareRevision, pbResetControl };

}  // namespace

TProbeBasicInformationForm::TProbeBasicInformationForm(TComponent* AOwner) : TFeatureForm(AOwner, 584, 196) {
    SetName("ProbeBasicInformationForm");
    SetCaption("Probe Basic Information");
    StatusBar1 = PlaceStatusBar();

    Label1 = Place<TLabel>(this, "Label1", 12, 16, 110, 13, "Capabilities");
    stCap = Place<TStaticText>(this, "stCap", 124, 14, 356, 19);
    // The capabilities value is bound to this hidden edit, while stCap keeps the fixed names set
    // below. As a result, a read never changes what the window shows for capabilities.
    edtCap = Place<TEdit>(this, "edtCap", 130, 14, 100, 21);
    edtCap->SetVisible(false);
    Label2 = Place<TLabel>(this, "Label2", 12, 46, 110, 13, "Software Revision");
    stSoftware = Place<TStaticText>(this, "stSoftware", 124, 44, 356, 19);
    Label3 = Place<TLabel>(this, "Label3", 12, 76, 110, 13, "Hardware Revision");
    stHardware = Place<TStaticText>(this, "stHardware", 124, 74, 356, 19);
    Label4 = Place<TLabel>(this, "Label4", 12, 106, 110, 13, "Reset Control");
    cbxReset = Place<TComboBox>(this, "cbxReset", 124, 102, 160, 21);
    cbxReset->SetStyle(csDropDownList);
    for (TStaticText* text : {stCap, stSoftware, stHardware}) {
        text->SetAutoSize(false);
        text->SetBorderStyle(sbsSunken);
    }
    btnGet = Place<TButton>(this, "btnGet", 488, 12, 80, 25, "Refresh");
    btnSet = Place<TButton>(this, "btnSet", 488, 44, 80, 25, "Set");
    btnClose = Place<TButton>(this, "btnClose", 488, 76, 80, 25, "Close");

    // Each window this constructor builds assigns the global again; until the first one is built,
    // the global is empty.
    ProbeCapabilityNames = "etherStats,historyControl,etherHistory,alarm,event,probeConfig";
    stCap->SetCaption(ProbeCapabilityNames);

    // Binding and the first read wait for OnCreate, once the form and its controls exist.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TProbeBasicInformationForm::FormCreate(TObject*) {
    try {
        // If this line throws before the assignment, ProbeRequest stays null, and the button
        // handlers check for that.
        ProbeRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        ProbeRequest->Request.VarList = QvSNMPVarList(ProbeBasicInformation, SVT_SV, 0);
        ProbeRequest->Mode = 0;
        ProbeRequest->BindFormatted(pbCapabilities, "%s", edtCap);
        ProbeRequest->BindStaticText(pbSoftwareRevision, stSoftware);
        ProbeRequest->BindStaticText(pbHardwareRevision, stHardware);
        ProbeRequest->BindEdit(pbResetControl, cbxReset);
        ProbeRequest->SetStatusPanel(StatusLine());
        // The first read fills the two revision texts and the reset combo as soon as the window
        // opens.
        ProbeRequest->Get();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TProbeBasicInformationForm::btnGetClick(TObject*) {
    try {
        // The null check covers a click before FormCreate has made the binder, or after making it
        // failed.
        if (ProbeRequest) ProbeRequest->Get();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TProbeBasicInformationForm::btnSetClick(TObject*) {
    try {
        // This writes back through the same bindings FormCreate set up, with any failure shown on
        // the status line.
        if (ProbeRequest) ProbeRequest->Set(1, true, "");
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TProbeBasicInformationForm::btnCloseClick(TObject*) {
    Close();
}

void ProbeBasicInformation1Click(TObject*) {
    ShowFeatureForm(ProbeBasicInformationForm, ApplicationOwner(), "Probe Basic Information: ");
}
