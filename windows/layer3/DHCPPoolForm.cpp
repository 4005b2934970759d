/*
 * Shows the DHCP server pool table in a list view filled by one binder, and drives the pool dialog
 * that writes through that same binder. FormCreate creates the dialog before binding, so each
 * column can be bound to a dialog control, then takes a snapshot of the access words and starts
 * the first walk. DataComplete is the window's ready flag: Refresh, a delete and an edit clear it,
 * and WalkDone (called from GetFinished) or ShowResult sets it again. Add, Edit, Delete and
 * Refresh refuse to start while it is clear or the binder is Busy. Every write marks columns
 * ACC_INVALID and then puts the snapshot back with RestoreAccess.
 */
#include "windows/layer3/DHCPPoolForm.h"

#include "mib/Oid_dhcpserver.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/DHCPPoolEdtForm.h"

TDHCPPoolForm* DHCPPoolForm = nullptr;

namespace {

constexpr int kWidth = 673;
constexpr int kHeight = 320;
// Shown when a button is pressed before the walk is done, and also given to
// RefuseCloseWhileReading as the message for a refused close.
constexpr const char* kNotComplete = "Get data not complete";

}  // namespace

TDHCPPoolForm::TDHCPPoolForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("DHCPPoolForm");
    SetCaption("DHCP Pool Table");
    // The binder reports to the status bar itself, failures go to panel 0.
    stbResult = new TStatusBar(this);
    stbResult->SetParent(this);
    stbResult->SetName("stbResult");
    stbResult->SetAlign(alBottom);
    // The bar has a single panel, which ShowResult writes through Items(0).
    stbResult->Panels()->Add();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 560, 250);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 580, 8, 80, 17, "0");
    StaticText1->SetAutoSize(false);
    StaticText1->SetWidth(80);
    StaticText1->SetHeight(17);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    btnRefresh = Place<TButton>(this, "btnRefresh", 580, 32, 80, 25, "Refresh");
    btnEdit = Place<TButton>(this, "btnEdit", 580, 64, 80, 25, "Edit");
    btnAdd = Place<TButton>(this, "btnAdd", 580, 96, 80, 25, "Add");
    btnDel = Place<TButton>(this, "btnDel", 580, 128, 80, 25, "Delete");
    btnStop = Place<TButton>(this, "btnStop", 580, 160, 80, 25, "Stop");
    btnClose = Place<TButton>(this, "btnClose", 580, 192, 80, 25, "Close");
    // Delete and Edit stay off until a row is selected.
    btnDel->SetEnabled(false);
    btnEdit->SetEnabled(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnRefresh->OnClick = [this](TObject* s) { btnRefreshClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    btnDel->OnClick = [this](TObject* s) { btnDelClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnDblClick = [this](TObject* s) { ListView1DblClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) { ListView1SelectItem(s, i, sel); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ListView1Change(); };
    RefuseCloseWhileReading(kNotComplete);
}

void TDHCPPoolForm::FormCreate(TObject*) {
    try {
        // The dialog must exist first, because each bind below takes one of its controls.
        DHCPPoolEdtForm = new TDHCPPoolEdtForm(this);
        PoolRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        PoolRequest->Request.VarList = QvSNMPVarList(DhcpPoolTable, MVT_UMV, 1);
        // The snapshot is taken before any write has marked a column ACC_INVALID.
        SaveAccess();
        PoolRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        TDHCPPoolEdtForm* dialog = DHCPPoolEdtForm;
        // Each DHCPPoolColumn index is bound to the dialog control of the same row, so a Set takes
        // its values from the dialog.
        PoolRequest->BindFormatted(dpName, "%s", dialog->edtName);
        PoolRequest->BindFormatted(dpAddress, "%s{I}", dialog->edtAddress);
        PoolRequest->BindFormatted(dpMask, "%s", dialog->edMask);
        PoolRequest->BindFormatted(dpDomain, "%s", dialog->edtDomain);
        PoolRequest->BindEdit(dpNodeType, dialog->cbxType);
        PoolRequest->BindEdit(dpLeaseState, dialog->cbxState);
        PoolRequest->BindFormatted(dpLeaseDay, "%i", dialog->edtDay);
        PoolRequest->BindFormatted(dpLeaseHour, "%i{n0x23l2}", dialog->edtHour);
        PoolRequest->BindFormatted(dpLeaseMinute, "%i{n0x59l2}", dialog->edtMinute);
        PoolRequest->BindFormatted(dpBootFile, "%s", dialog->edtBoot);
        PoolRequest->BindFormatted(dpNextServer, "%s{I}", dialog->edtServer);
        // Status is bound to cbxStatus, and both the dialog and btnDelClick choose the status to
        // send by selecting an item in it.
        PoolRequest->BindEdit(dpStatus, dialog->cbxStatus);
        PoolRequest->SetStatusTarget(stbResult);
        // After each walk the buttons are reset, and a report with a nonzero code is shown in
        // panel 0.
        PoolRequest->GetFinished = [this](QvSNMPRequest2Controls*, QvSNMPError* report) {
            WalkDone();
            if (report && report->code != 0) ShowResult(report->message);
        };
        PoolRequest->Request.LastReport = QvSNMPError();
        // A false result means the Get did not start, and the window is made ready again with the
        // reason shown.
        if (!PoolRequest->Get()) ShowResult(PoolRequest->Request.LastReport.message);
        // An empty table sets the counter to 0 directly.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        ShowResult(e.what());
        // If the binder was made before the throw, the snapshot is retaken, so RestoreAccess has
        // entries for the list as it now stands.
        if (PoolRequest) SaveAccess();
    }
}

void TDHCPPoolForm::SaveAccess() {
    SavedAccess.clear();
    QvSNMPVarList& vars = PoolRequest->Request.VarList;
    // The snapshot holds one access byte per variable, in list order.
    for (int i = 0; i < vars.GetCount(); ++i) SavedAccess.push_back(vars.GetVar(i)->access);
}

void TDHCPPoolForm::RestoreAccess() {
    if (!PoolRequest) return;
    QvSNMPVarList& vars = PoolRequest->Request.VarList;
    // The loop is bounded by both sizes, so an empty snapshot restores nothing and a shorter one
    // restores only its first entries.
    for (int i = 0; i < vars.GetCount() && i < int(SavedAccess.size()); ++i) vars.GetVar(i)->access = SavedAccess[i];
}

void TDHCPPoolForm::ShowResult(const std::string& message) {
    // A failure makes the window ready again, so its buttons work instead of refusing with
    // kNotComplete.
    DataComplete = true;
    stbResult->Panels()->Items(0)->SetText(message);
}

void TDHCPPoolForm::WalkDone() {
    btnAdd->SetEnabled(true);
    // After each walk Add is on and Delete is off, while Edit is left as it was.
    btnDel->SetEnabled(false);
    DataComplete = true;
}

void TDHCPPoolForm::ListView1Change() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TDHCPPoolForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    const bool row = ListView1->Selected() != nullptr;
    btnDel->SetEnabled(row);
    // Add is offered only when no row is selected.
    btnAdd->SetEnabled(!row);
    btnEdit->SetEnabled(row);
}

void TDHCPPoolForm::btnRefreshClick(TObject*) {
    // A refresh pressed while reading, or before the binder exists, is ignored.
    if (!DataComplete || !PoolRequest || PoolRequest->Busy) return;
    // The flag stays clear until GetFinished or ShowResult sets it again.
    DataComplete = false;
    PoolRequest->Request.Active = true;
    try {
        PoolRequest->Request.LastReport = QvSNMPError();
        if (!PoolRequest->Get()) ShowResult(PoolRequest->Request.LastReport.message);
    } catch (const std::exception& e) {
        ShowResult(e.what());
    }
}

void TDHCPPoolForm::btnStopClick(TObject*) {
    if (PoolRequest) PoolRequest->Request.Active = false;
}

void TDHCPPoolForm::btnAddClick(TObject*) {
    if (!DataComplete) {
        ShowMessage(kNotComplete);
        return;
    }
    DHCPPoolEdtForm->SetCaption(DialogCaption("DHCP Pool Table: ", true));
    if (PoolRequest->Busy) {
        ShowMessage(kNotComplete);
        return;
    }
    // EditMode must be set before ShowModal, because the dialog's FormActivate reads it.
    DHCPPoolEdtForm->EditMode = 0;
    DHCPPoolEdtForm->ShowModal();
}

void TDHCPPoolForm::btnEditClick(TObject*) {
    if (!DataComplete) {
        ShowMessage(kNotComplete);
        return;
    }
    if (!ListView1->Selected()) return;
    DHCPPoolEdtForm->SetCaption(DialogCaption("DHCP Pool Table: ", false));
    if (PoolRequest->Busy) {
        ShowMessage(kNotComplete);
        return;
    }
    DHCPPoolEdtForm->EditMode = 1;
    DHCPPoolEdtForm->ShowModal();
    // Once the dialog closes, the selection is dropped and the buttons that need a row are turned
    // off.
    ListView1->SetSelected(nullptr);
    btnEdit->SetEnabled(false);
    btnDel->SetEnabled(false);
}

void TDHCPPoolForm::ListView1DblClick(TObject* Sender) {
    btnEditClick(Sender);
}

void TDHCPPoolForm::btnDelClick(TObject*) {
    if (ListView1->Selected()) {
        if (!DataComplete || PoolRequest->Busy) {
            ShowMessage(kNotComplete);
            return;
        }
        try {
            PoolRequest->Request.Active = true;
            QvSNMPVarList& vars = PoolRequest->Request.VarList;
            // Only the name, which keys the pool, and the status are sent.
            for (int i = dpAddress; i <= dpNextServer; ++i) vars.GetVar(i)->access = ACC_INVALID;
            // Status is bound to the dialog's combo, so selecting DestroyItem there makes this Set
            // delete the pool. The dialog selects CreateAndGo again each time it is shown.
            SelectRowStatus(DHCPPoolEdtForm->cbxStatus, DestroyItem);
            PoolRequest->Request.LastReport = QvSNMPError();
            const bool sent = PoolRequest->Set(0, true, nullptr);
            // The access words are restored before the re-read, so the walk covers all columns.
            RestoreAccess();
            if (!sent) {
                ShowResult(PoolRequest->Request.LastReport.message);
            } else {
                // The window stays not ready until the re-read finishes or fails.
                DataComplete = false;
                PoolRequest->Request.LastReport = QvSNMPError();
                if (!PoolRequest->Get()) ShowResult(PoolRequest->Request.LastReport.message);
                if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
            }
        } catch (const std::exception& e) {
            RestoreAccess();
            ShowResult(e.what());
        }
    }
    // Delete is turned off even when no row was selected.
    btnDel->SetEnabled(false);
}

void TDHCPPoolForm::btnCloseClick(TObject*) {
    Close();
}

void DHCPServerPoolTable1Click(TObject*) {
    // The menu entry shows the table window.
    ShowFeatureForm(DHCPPoolForm, ApplicationOwner(), "DHCP Management Pool Table: ");
}
