/*
 * The IPv6 static route table window. A binder walk fills the list view, and a selected row
 * enables Delete. Add and Add Default show the one edit dialog in a mode, and Delete writes
 * "destroy" through the same binder. FormCreate makes the dialog before the binder, because the
 * binder's columns are bound to the dialog's controls. On close the window drops its binder
 * pointer and deletes the dialog.
 */
#include "windows/layer3/Ipv6StaticRouteForm.h"

#include <exception>

#include "mib/Oid_layer3.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/Ipv6StaticRouteEditForm.h"

TIpv6StaticRouteForm* Ipv6StaticRouteForm = nullptr;

TIpv6StaticRouteForm::TIpv6StaticRouteForm(TComponent* AOwner) : TFeatureForm(AOwner, 700, 360) {
    SetName("Ipv6StaticRouteForm");
    SetCaption("IPV6 Static Route");
    StatusBar1 = PlaceStatusBar();
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 580, 300);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 600, 8, 88, 17, "0");
    btnGet = Place<TButton>(this, "btnGet", 600, 32, 88, 25, "Refresh");
    btnAdd = Place<TButton>(this, "btnAdd", 600, 64, 88, 25, "Add");
    btnAddDefault = Place<TButton>(this, "btnAddDefault", 600, 96, 88, 25, "Add Default");
    btnDelete = Place<TButton>(this, "btnDelete", 600, 128, 88, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 600, 160, 88, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnAddDefault->OnClick = [this](TObject* s) { btnAddDefaultClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) { ListView1SelectItem(s, i, sel); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ListView1Change(); };
}

void TIpv6StaticRouteForm::FormCreate(TObject*) {
    // The dialog is created outside the try, so it exists even when building the binder fails.
    // Both the member and the global point to it.
    EditForm = Ipv6StaticRouteEditForm = new TIpv6StaticRouteEditForm(this);
    try {
        Ipv6StaticRouteRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        Ipv6StaticRouteRequest->Request.VarList = QvSNMPVarList(Ipv6StaticRouteTable, MVT_UMV, 4);
        Ipv6StaticRouteRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        Ipv6StaticRouteRequest->BindFormatted(i6rDestination, "%s{l32}", EditForm->edtDst);
        Ipv6StaticRouteRequest->BindFormatted(i6rPrefixLength, "%i{n0x128l3}", EditForm->edtPrefix);
        Ipv6StaticRouteRequest->BindFormatted(i6rInterfaceName, "%s{l12}", EditForm->edtInterface);
        Ipv6StaticRouteRequest->BindFormatted(i6rNextHop, "%s{l32}", EditForm->edtNextHop);
        Ipv6StaticRouteRequest->BindFormatted(i6rMetric, "%i{n1x65535l5}", EditForm->edtMetric);
        Ipv6StaticRouteRequest->BindFormatted(i6rProtocol, "%s", EditForm->edtProtocol);
        Ipv6StaticRouteRequest->BindEdit(i6rRowStatus, EditForm->cbxStatus);
        Ipv6StaticRouteRequest->BindEdit(i6rBackupState, EditForm->cbxBackup);
        Ipv6StaticRouteRequest->SetStatusPanel(StatusLine());
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
        StartGet(Ipv6StaticRouteRequest);
    } catch (const std::exception& e) {
        // ShowFailure may get a null binder here. If no binder was made, the text goes straight to
        // the status line.
        ShowFailure(Ipv6StaticRouteRequest, e);
        if (!Ipv6StaticRouteRequest) StatusLine()->SetText(e.what());
    }
    // Delete stays off until a row is selected.
    btnDelete->SetEnabled(false);
    ListView1Change();
}

void TIpv6StaticRouteForm::ListView1Change() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TIpv6StaticRouteForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    // Delete is enabled exactly while the list has a selection.
    btnDelete->SetEnabled(ListView1->Selected() != nullptr);
}

void TIpv6StaticRouteForm::btnGetClick(TObject*) {
    // Only the binder's busy state holds a refresh back, and without a binder the click does
    // nothing.
    if (!Ipv6StaticRouteRequest || Ipv6StaticRouteRequest->Busy) return;
    try {
        StartGet(Ipv6StaticRouteRequest);
    } catch (const std::exception& e) {
        ShowFailure(Ipv6StaticRouteRequest, e);
    }
    // The walk refills the list, so any selection is gone and Delete waits for a new one.
    btnDelete->SetEnabled(false);
}

void TIpv6StaticRouteForm::btnAddClick(TObject*) {
    // The mode is set before ShowModal because the dialog's FormActivate reads it to fill and lock
    // its fields.
    EditForm->RouteDialogMode = TIpv6StaticRouteEditForm::rdmAdd;
    EditForm->SetCaption("IPv6 Static Route Table: " + AgentAddressText + " (Add)");
    EditForm->ShowModal();
}

void TIpv6StaticRouteForm::btnAddDefaultClick(TObject*) {
    EditForm->RouteDialogMode = TIpv6StaticRouteEditForm::rdmAddDefault;
    EditForm->SetCaption("IPv6 Static Route Table: " + AgentAddressText + "(Add default)");
    EditForm->ShowModal();
}

void TIpv6StaticRouteForm::btnDeleteClick(TObject*) {
    // Without a selection there is no row to destroy. The count is reset here in case the list is
    // empty.
    if (!ListView1->Selected()) {
        ShowMessage("Choose the item first.");
        btnDelete->SetEnabled(false);
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
        return;
    }
    if (!Ipv6StaticRouteRequest || Ipv6StaticRouteRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    try {
        bool sent = false;
        {
            // "destroy" with the row's Backup State.
            LeaveOut write(Ipv6StaticRouteRequest, {i6rMetric});
            SelectRowStatus(EditForm->cbxStatus, DestroyItem);
            sent = StartSet(Ipv6StaticRouteRequest, 0, true);
        }
        // The table is re-read only when the write was sent.
        if (sent) StartGet(Ipv6StaticRouteRequest);
    } catch (const std::exception& e) {
        ShowFailure(Ipv6StaticRouteRequest, e);
    }
    btnDelete->SetEnabled(false);
    if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
}

void TIpv6StaticRouteForm::btnCloseClick(TObject*) {
    Close();
}

// If the base class leaves the action as caNone, the close was refused and nothing is torn down.
// Otherwise the dialog is deleted and both its pointers are nulled, so nothing keeps a deleted
// dialog.
void TIpv6StaticRouteForm::DoClose(TCloseAction& action) {
    TFeatureForm::DoClose(action);
    if (action == caNone) return;
    Ipv6StaticRouteRequest = nullptr;
    delete EditForm;
    EditForm = Ipv6StaticRouteEditForm = nullptr;
}

void IPv6StaticRoute1Click(TObject*) {
    // Shows the window through the global pointer with this caption prefix.
    ShowFeatureForm(Ipv6StaticRouteForm, ApplicationOwner(), "IPv6 Static Route Table: ");
}
