/*
 * Shows and edits the switch's global storm-control settings through one SNMP request object. The
 * constructor only lays out the trap radio group, the recover-time edit, a page control and three
 * buttons, and wires their events. FormCreate, run from OnCreate, adds a port picker page, builds
 * the request on the global settings table, binds each control to its column and reads once.
 * Refresh and Set reuse that request and do nothing while it is missing or busy. Any exception
 * text goes to the status line.
 */
#include "windows/layer2/PacketStormControlForm.h"

#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"

// Shared instance handed to ShowFeatureForm by the menu handler; it starts null.
TPacketStormControlForm* PacketStormControlForm = nullptr;

namespace {

// Client size passed to TFeatureForm.
constexpr int kWidth = 682;
constexpr int kHeight = 369;
// Three seconds, in the request's units of 10 ms.
constexpr int kTimeout = 300;

}  // namespace

TPacketStormControlForm::TPacketStormControlForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("PacketStormControlForm");
    SetCaption("Packet Storm Control Form");
    StatusBar1 = PlaceStatusBar();

    rgPktStromTrapCtrl = Place<TRadioGroup>(this, "rgPktStromTrapCtrl", 8, 8, 300, 100, "Packet Storm Trap Control");
    for (const char* item : {"none", "stormOccurred", "stormCleared", "both"}) rgPktStromTrapCtrl->Items()->Add(item);
    rgPktStromTrapCtrl->SetColumns(4);  // one column once bound
    GroupBox1 = Place<TGroupBox>(this, "GroupBox1", 320, 8, 150, 50, "Auto Recover Time");
    TimeEdit = Place<TEdit>(GroupBox1, "TimeEdit", 10, 22, 120, 21);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 114, 562, 200);
    btnGet = Place<TButton>(this, "btnGet", 586, 60, 80, 25, "Refresh");
    btnSet = Place<TButton>(this, "btnSet", 586, 92, 80, 25, "Set");
    btnClose = Place<TButton>(this, "btnClose", 586, 124, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TPacketStormControlForm::ShowInPanel(const std::exception& error) {
    // The status line may be absent, so the message is dropped rather than written through a null
    // pointer.
    if (StatusLine()) StatusLine()->SetText(error.what());
}

void TPacketStormControlForm::FormCreate(TObject*) {
    // Added before the try so the picker page exists even when building or binding the request
    // throws.
    RecoverPorts = AddPicker("Ports", PageControl1);
    try {
        StormRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        StormRequest->Request.VarList = QvSNMPVarList(PacketStormGlobalMibTable, SVT_SV, 0);
        StormRequest->Mode = 0;
        BindPicker(StormRequest, psRecover, RecoverPorts);
        StormRequest->BindRadioGroup(psTrapControl, rgPktStromTrapCtrl, 1);
        StormRequest->BindFormatted(psAutoRecoverTime, "%i{n0x65535l5}", TimeEdit);
        StormRequest->SetStatusPanel(StatusLine());
        StormRequest->Request.Timeout = kTimeout;
        StormRequest->Get();
    } catch (const std::exception& e) {
        ShowInPanel(e);
    }
}

void TPacketStormControlForm::btnGetClick(TObject*) {
    // StormRequest stays null when its construction failed in FormCreate, and Busy skips a click
    // while a request is still running.
    if (!StormRequest || StormRequest->Busy) return;
    try {
        StormRequest->Get();
    } catch (const std::exception& e) {
        ShowInPanel(e);
    }
}

void TPacketStormControlForm::btnSetClick(TObject*) {
    if (!StormRequest || StormRequest->Busy) return;
    try {
        // The recover ports, the trap control and the time as shown, in one set.
        StormRequest->Set(1, true, nullptr);
    } catch (const std::exception& e) {
        ShowInPanel(e);
    }
}

void TPacketStormControlForm::btnCloseClick(TObject*) {
    Close();
}

// Menu handler: shows the shared window with this title prefix.
void PacketStormControl1Click(TObject*) {
    ShowFeatureForm(PacketStormControlForm, ApplicationOwner(), "Traffic Storm Management Global Settings: ");
}
