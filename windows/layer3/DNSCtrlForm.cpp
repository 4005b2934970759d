/*
 * Shows the static DNS relay table in a list view filled by one binder, and owns the add dialog
 * whose controls that binder's columns are bound to. Adding and deleting both write through this
 * binder. Each first calls StopWalk, which clears Active and waits for a running walk to end, and
 * then sets Active again before StartSet. Delete reuses the dialog's state combo, selecting
 * invalid so that the set writes that state.
 */
#include "windows/layer3/DNSCtrlForm.h"

#include "mib/Oid_layer3.h"
#include "snmp/BinderLifetime.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/DNSCtrlAddForm.h"

TDNSCtrlForm* DNSCtrlForm = nullptr;

namespace {

constexpr int kWidth = 432;
constexpr int kHeight = 274;

}  // namespace

TDNSCtrlForm::TDNSCtrlForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("DNSCtrlForm");
    SetCaption("DNS Control Table");
    // No ready flag in this window: the binder's Busy is the only guard.
    DataComplete = true;
    StatusBar1 = PlaceStatusBar();
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 320, 210);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 338, 8, 80, 17, "0");
    StaticText1->SetAutoSize(false);
    StaticText1->SetWidth(80);
    StaticText1->SetHeight(17);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    btnGet = Place<TButton>(this, "btnGet", 338, 32, 80, 25, "Refresh");
    btnAdd = Place<TButton>(this, "btnAdd", 338, 64, 80, 25, "Add");
    btnDelete = Place<TButton>(this, "btnDelete", 338, 96, 80, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 338, 128, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) { ListView1SelectItem(s, i, sel); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ListView1Change(); };
}

void TDNSCtrlForm::FormCreate(TObject*) {
    try {
        // Here the binder is made before the dialog, and binding waits until both exist.
        DnsRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        DNSCtrlAddForm = new TDNSCtrlAddForm(this);
        DnsRequest->Request.VarList = QvSNMPVarList(DnsRelayStaticTable, MVT_UMV, 2);
        DnsRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        DnsRequest->BindFormatted(drDomainName, "%s", DNSCtrlAddForm->edtName);
        DnsRequest->BindFormatted(drIpAddress, "%s{l16}", DNSCtrlAddForm->edtIP);
        DnsRequest->BindEdit(drState, DNSCtrlAddForm->cbxState);
        // Binder messages go to the window's status line.
        DnsRequest->SetStatusPanel(StatusLine());
        btnDelete->SetEnabled(false);
        // The first walk starts as soon as the window is created.
        StartGet(DnsRequest);
        // An empty table sets the counter to 0 directly.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
        // After a failed setup, Delete stays off.
        btnDelete->SetEnabled(false);
    }
}

void TDNSCtrlForm::ListView1Change() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TDNSCtrlForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    btnDelete->SetEnabled(ListView1->Selected() != nullptr);
}

void TDNSCtrlForm::StopWalk() {
    // With no walk running there is nothing to stop, and Active is left untouched.
    if (!DnsRequest->Busy) return;
    DnsRequest->Request.Active = false;
    // This waits until the binder is idle, so the following set never overlaps the walk.
    AwaitIdle(DnsRequest);
}

void TDNSCtrlForm::btnGetClick(TObject*) {
    if (!DnsRequest) return;
    // Active is set before the Busy check, so a walk already running keeps going and no second
    // walk starts.
    DnsRequest->Request.Active = true;
    if (DnsRequest->Busy) return;
    try {
        StartGet(DnsRequest);
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TDNSCtrlForm::btnAddClick(TObject*) {
    if (!DnsRequest) return;
    // The walk is stopped before the dialog opens, because the dialog's set goes through this same
    // binder.
    StopWalk();
    DNSCtrlAddForm->SetCaption(DialogCaption("DNS Relay Control Table : ", true));
    DNSCtrlAddForm->ShowModal();
}

void TDNSCtrlForm::btnDeleteClick(TObject*) {
    if (!ListView1->Selected() || !DnsRequest) return;
    try {
        StopWalk();
        DnsRequest->Request.Active = true;
        // The state column is bound to this combo, so selecting invalid here makes the set write
        // "invalid". The dialog puts it back to valid the next time it is shown.
        DNSCtrlAddForm->cbxState->SetItemIndex(TDNSCtrlAddForm::InvalidItem);
        // The set reads again by itself once it has succeeded; the Get
        // asked now joins that read rather than running beside it.
        if (!StartSet(DnsRequest, 1, true)) return;
        StartGet(DnsRequest);
        // An empty table sets the counter to 0 directly.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        // Thrown failures go to the status line.
        StatusLine()->SetText(e.what());
    }
}

void TDNSCtrlForm::btnCloseClick(TObject*) {
    Close();
}

void DNSCtrlTable1Click(TObject*) {
    // The menu entry shows the DNS relay table window.
    ShowFeatureForm(DNSCtrlForm, ApplicationOwner(), "DNS Relay Control Table: ");
}
