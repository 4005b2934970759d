/*
 * Runs the IPv6 neighbour cache window. One table binder fills ListView1, and its objects are
 * bound to the controls of a modal edit dialog that this window owns. FormCreate creates that
 * dialog before binding and reads the table; Refresh rereads it. Add only opens the dialog, which
 * does the create itself, while Delete sends the route status destroy. Once closing goes ahead,
 * DoClose drops the binder pointer and deletes the dialog.
 */
#include "windows/layer3/ARPIPV6ControlForm.h"

#include <exception>

#include "mib/Oid_layer3.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/ARPIPv6ControlEditForm.h"

TARPIPV6ControlForm* ARPIPV6ControlForm = nullptr;

TARPIPV6ControlForm::TARPIPV6ControlForm(TComponent* AOwner) : TFeatureForm(AOwner, 640, 360) {
    SetName("ARPIPV6ControlForm");
    SetCaption("IPV6 ARP Control");
    StatusBar1 = PlaceStatusBar();
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 520, 300);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 540, 8, 88, 17, "0");
    btnGet = Place<TButton>(this, "btnGet", 540, 32, 88, 25, "Refresh");
    btnAdd = Place<TButton>(this, "btnAdd", 540, 64, 88, 25, "Add");
    btnDelete = Place<TButton>(this, "btnDelete", 540, 96, 88, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 540, 128, 88, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ListView1Change(); };
}

void TARPIPV6ControlForm::FormCreate(TObject*) {
    // The dialog must exist before the binds below, which take its edits and combo boxes. Both
    // this member and the global point to it.
    EditForm = ARPIPv6ControlEditForm = new TARPIPv6ControlEditForm(this);
    try {
        Ipv6NeighborRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        Ipv6NeighborRequest->Request.VarList = QvSNMPVarList(Ipv6NeighborCacheTable, MVT_UMV, 3);
        Ipv6NeighborRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        Ipv6NeighborRequest->BindFormatted(i6nAddress, "%s{l32}", EditForm->edtAddress);
        Ipv6NeighborRequest->BindFormatted(i6nMacAddress, "%s{l12}", EditForm->edtMac);
        Ipv6NeighborRequest->BindFormatted(i6nInterfaceName, "%s{l12}", EditForm->edtInterface);
        Ipv6NeighborRequest->BindEdit(i6nReachState, EditForm->cbxState);
        Ipv6NeighborRequest->BindEdit(i6nRouteStatus, EditForm->cbxRowStatus);
        Ipv6NeighborRequest->SetStatusPanel(StatusLine());
        // Reads and writes return only once the agent has answered.
        Ipv6NeighborRequest->Mode = 0;
        // Because Mode is 0, the read has finished when StartGet returns.
        StartGet(Ipv6NeighborRequest);
    } catch (const std::exception& e) {
        ShowFailure(Ipv6NeighborRequest, e);
        // If the binder's construction threw, there is no binder to report through, so the message
        // goes straight to the status line.
        if (!Ipv6NeighborRequest) StatusLine()->SetText(e.what());
    }
    // Delete stays off until a click selects a row.
    btnDelete->SetEnabled(false);
    ListView1Change();
}

void TARPIPV6ControlForm::ListView1Change() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

// Delete is enabled exactly when a row is selected after the click.
void TARPIPV6ControlForm::ListView1Click(TObject*) {
    btnDelete->SetEnabled(ListView1->Selected() != nullptr);
}

void TARPIPV6ControlForm::btnGetClick(TObject*) {
    if (!Ipv6NeighborRequest || Ipv6NeighborRequest->Busy) return;
    try {
        StartGet(Ipv6NeighborRequest);
    } catch (const std::exception& e) {
        ShowFailure(Ipv6NeighborRequest, e);
    }
    // Any selection from before the reread no longer enables Delete.
    btnDelete->SetEnabled(false);
}

void TARPIPV6ControlForm::btnAddClick(TObject*) {
    // The dialog's caption carries the agent address; the dialog then creates the row and rereads
    // through this window's binder.
    EditForm->SetCaption("IPv6 Neighbor Cache Table: " + AgentAddressText + " (Add)");
    EditForm->ShowModal();
}

// Without a selection, Delete is disabled and an empty list shows a count of 0.
void TARPIPV6ControlForm::btnDeleteClick(TObject*) {
    if (!ListView1->Selected()) {
        ShowMessage("Choose the item first.");
        btnDelete->SetEnabled(false);
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
        return;
    }
    if (!Ipv6NeighborRequest || Ipv6NeighborRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    try {
        bool sent = false;
        {
            // Route Status "destroy" alone.
            LeaveOut write(Ipv6NeighborRequest, {i6nReachState});
            // The status box is set to destroy inside the LeaveOut scope, so the write goes out
            // with it while reach state is held back.
            SelectRowStatus(EditForm->cbxRowStatus, DestroyItem);
            sent = StartSet(Ipv6NeighborRequest, 0, true);
        }
        if (sent) StartGet(Ipv6NeighborRequest);
    } catch (const std::exception& e) {
        ShowFailure(Ipv6NeighborRequest, e);
    }
    btnDelete->SetEnabled(false);
    // An empty list after the reread is shown as 0 here.
    if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
}

void TARPIPV6ControlForm::btnCloseClick(TObject*) {
    Close();
}

// If the base left the action at caNone, the window stays open and nothing is torn down. Otherwise
// the binder pointer is only cleared, not deleted here. The dialog is deleted and both of its
// pointers are nulled.
void TARPIPV6ControlForm::DoClose(TCloseAction& action) {
    TFeatureForm::DoClose(action);
    if (action == caNone) return;
    Ipv6NeighborRequest = nullptr;
    delete EditForm;
    EditForm = ARPIPv6ControlEditForm = nullptr;
}

// Unlike the other windows in these files, this one is shown under ApplicationOwner().
void ARPControlIPv61Click(TObject*) {
    ShowFeatureForm(ARPIPV6ControlForm, ApplicationOwner(), "IPv6 Static Route Neighbor Cache Table: ");
}
