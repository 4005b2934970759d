/*
 * Shows the spanning tree port table in a list view filled by one binder, and reads the bridge's
 * STP version into a hidden label through a second binder. FormCreate makes the edit dialog first,
 * so the table's columns can be bound to the dialog's controls; the dialog's Set then calls
 * SetSelectedPort to write them. Under stp or rstp that write marks Admin Hello Time invalid,
 * restores the saved access words and reads the table again. DataComplete blocks Refresh and the
 * dialog while a read runs.
 */
#include "windows/layer2/MSTPPortStateForm.h"

#include "mib/Oid_model.h"
#include "mib/Oid_pingtrace.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer2/MSTPPortStateEditForm.h"

TMSTPPortStateForm* MSTPPortStateForm = nullptr;

namespace {

// The STP port table's objects, in table order.
enum MstpPortColumn {
    mpIndex,
    mpOperHelloTime,
    mpAdminHelloTime,
    mpPortEnable,
    mpExternalPathCost,
    mpMigration,
    mpAdminEdgePort,
    mpOperEdgePort,
    mpAdminP2P,
    mpOperP2P,
    mpLbd,
    mpBpduFiltering,
    mpRestrictedRole,
    mpRestrictedTcn,
    MstpPortColumnCount
};

constexpr int kWidth = 640;
constexpr int kHeight = 420;
// Given only to the port table binder; the version binder keeps its own default.
constexpr int kTimeout = 300;

}  // namespace

TMSTPPortStateForm::TMSTPPortStateForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("MSTPPortStateForm");
    SetCaption("STP Port State Information");
    StatusBar1 = PlaceStatusBar();

    lvMSTPPortState = Place<TListView>(this, "lvMSTPPortState", 8, 8, 520, 350);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 540, 8, 80, 17, "0");
    btnRefresh = Place<TButton>(this, "btnRefresh", 540, 32, 80, 25, "Refresh");
    btnEdit = Place<TButton>(this, "btnEdit", 540, 64, 80, 25, "Edit");
    btnStop = Place<TButton>(this, "btnStop", 540, 96, 80, 25, "Stop");
    btnClose = Place<TButton>(this, "btnClose", 540, 128, 80, 25, "Close");
    lblSTPVersion = Place<TLabel>(this, "lblSTPVersion", 540, 170, 80, 13);
    lblSTPVersion->SetVisible(false);
    btnEdit->SetEnabled(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnRefresh->OnClick = [this](TObject* s) { btnRefreshClick(s); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    lvMSTPPortState->OnDblClick = [this](TObject* s) { lvMSTPPortStateDblClick(s); };
    lvMSTPPortState->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) {
        lvMSTPPortStateSelectItem(s, i, sel);
    };
    lvMSTPPortState->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    RefuseCloseWhileReading("Get data not complete");
}

void TMSTPPortStateForm::FormCreate(TObject*) {
    try {
        // The dialog must exist before the Bind calls below, which take its controls.
        MSTPPortStateEditForm = new TMSTPPortStateEditForm(this);
        TMSTPPortStateEditForm* dialog = MSTPPortStateEditForm;

        PortStateRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        PortStateRequest->Request.VarList = QvSNMPVarList(MstpPortTable, MVT_UMV, 1);
        PortStateRequest->Request.Timeout = kTimeout;
        PortStateRequest->AttachListView(lvMSTPPortState, true);
        SetRowList(lvMSTPPortState);
        // Numeric objects go into edits through a %u format; the rest bind directly to combo
        // boxes.
        PortStateRequest->BindFormatted(mpIndex, "%u", dialog->edtPortIndex);
        PortStateRequest->BindFormatted(mpOperHelloTime, "%u", dialog->edtOperHelloTime);
        PortStateRequest->BindFormatted(mpAdminHelloTime, "%u", dialog->edtAdminHelloTime);
        PortStateRequest->BindEdit(mpPortEnable, dialog->cbxPortEnable);
        PortStateRequest->BindFormatted(mpExternalPathCost, "%u", dialog->edtExtPathCost);
        PortStateRequest->BindEdit(mpMigration, dialog->cbxMigration);
        PortStateRequest->BindEdit(mpAdminEdgePort, dialog->cbxAdminEdgePort);
        PortStateRequest->BindEdit(mpOperEdgePort, dialog->cbxOperEdgePort);
        PortStateRequest->BindEdit(mpAdminP2P, dialog->cbxAdminP2P);
        PortStateRequest->BindEdit(mpOperP2P, dialog->cbxOperP2P);
        PortStateRequest->BindEdit(mpLbd, dialog->cbxSTPlbd);
        PortStateRequest->BindEdit(mpBpduFiltering, dialog->cbxBPDUFlt);
        PortStateRequest->BindEdit(mpRestrictedRole, dialog->cbxSTPRole);
        PortStateRequest->BindEdit(mpRestrictedTcn, dialog->cbxSTPTCN);
        PortStateRequest->SetStatusPanel(StatusLine());
        SetDoneHook(PortStateRequest);

        VersionRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        VersionRequest->Request.VarList = QvSNMPVarList(StpVersion, SVT_SV, 0);
        VersionRequest->Bind(0, lblSTPVersion);
        VersionRequest->Mode = 0;

        // Copies each object's access word as first built, so RestoreAccess can undo the Admin
        // Hello Time override.
        const QvSNMPVarList& list = PortStateRequest->Request.VarList;
        for (int i = 0; i < list.GetCount(); ++i) SavedAccess.push_back(list.GetVar(i)->access);

        ReadVersion();
        StartGet(PortStateRequest);
        // Covers a read that has not yet added any rows; after that, OnChange keeps the count
        // current.
        if (lvMSTPPortState->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        // A failed start leaves no read running, so DataComplete is set to let Refresh try again.
        DataComplete = true;
        StatusLine()->SetText(e.what());
    }
}

// The version binder has no status line of its own: its failure goes to the window's.
void TMSTPPortStateForm::ReadVersion() {
    // Skipped while a version read is still pending, so reads never stack up.
    if (!VersionRequest || VersionRequest->Busy) return;
    if (!VersionRequest->Get()) StatusLine()->SetText(VersionRequest->Request.LastReport.message);
}

void TMSTPPortStateForm::RestoreAccess() {
    QvSNMPVarList& list = PortStateRequest->Request.VarList;
    // Stops at the shorter of the list and the saved copy, so a change in list size cannot index
    // past either one.
    for (int i = 0; i < list.GetCount() && i < int(SavedAccess.size()); ++i) list.GetVar(i)->access = SavedAccess[i];
}

void TMSTPPortStateForm::ShowRowCount() {
    StaticText1->SetCaption(std::to_string(lvMSTPPortState->Items()->Count()));
}

void TMSTPPortStateForm::lvMSTPPortStateSelectItem(TObject*, TListItem*, bool) {
    // Follows the list's current selection rather than the event's flag, so a deselection also
    // turns Edit off.
    btnEdit->SetEnabled(lvMSTPPortState->Selected() != nullptr);
}

void TMSTPPortStateForm::btnRefreshClick(TObject*) {
    if (!DataComplete) return;
    try {
        ReadVersion();
        if (!PortStateRequest || PortStateRequest->Busy) return;
        DataComplete = false;
        PortStateRequest->Request.Active = true;
        StartGet(PortStateRequest);
    } catch (const std::exception& e) {
        DataComplete = true;
        StatusLine()->SetText(e.what());
    }
}

// Opens the dialog only for a selected row after a finished read, because the dialog's controls
// show that row through the binder. When no row is selected or the dialog has closed, Edit is
// turned off and the version is read again for the next Set.
void TMSTPPortStateForm::OpenEditDialog() {
    if (lvMSTPPortState->Selected()) {
        if (!DataComplete || PortStateRequest->Busy) {
            ShowMessage("Get data not complete");
            return;
        }
        try {
            MSTPPortStateEditForm->SetCaption(DialogCaption("MSTP Port State Information: ", false));
            MSTPPortStateEditForm->ShowModal();
        } catch (const std::exception& e) {
            DataComplete = true;
            StatusLine()->SetText(e.what());
        }
    }
    btnEdit->SetEnabled(false);
    ReadVersion();
}

void TMSTPPortStateForm::btnEditClick(TObject*) {
    OpenEditDialog();
}

void TMSTPPortStateForm::lvMSTPPortStateDblClick(TObject*) {
    OpenEditDialog();
}

// Returns false only when the table binder is missing or busy; every other path, including a
// failed write, returns true, so the dialog closes.
bool TMSTPPortStateForm::SetSelectedPort() {
    if (!PortStateRequest || PortStateRequest->Busy) return false;
    const std::string version = lblSTPVersion->Caption();
    try {
        // Example: with the label reading rstp, the write leaves out Admin Hello Time, restores
        // the access words and rereads the table; any other text, mstp included, writes every
        // object.
        if (version == "stp" || version == "rstp") {
            // The port's own Hello Time belongs to mstp only.
            PortStateRequest->Request.VarList.GetVar(mpAdminHelloTime)->access = ACC_INVALID;
            PortStateRequest->Request.Active = true;
            PortStateRequest->Set(0, true, nullptr);
            // Restored right after the write, so only this one request leaves the object out.
            RestoreAccess();
            DataComplete = false;
            StartGet(PortStateRequest);
        } else {
            PortStateRequest->Request.Active = true;
            PortStateRequest->Set(1, true, nullptr);
        }
    } catch (const std::exception& e) {
        // Put back what the write left out, or it stays out of every later request.
        RestoreAccess();
        DataComplete = true;
        StatusLine()->SetText(e.what());
    }
    return true;
}

void TMSTPPortStateForm::btnStopClick(TObject*) {
    // Only marks the request inactive; Refresh and the write paths set Active again before their
    // next request.
    if (PortStateRequest) PortStateRequest->Request.Active = false;
}

void TMSTPPortStateForm::btnCloseClick(TObject*) {
    Close();
}

void PortStateInformation1Click(TObject*) {
    ShowFeatureForm(MSTPPortStateForm, MainWindowOwner(), "STP Port State Information: ");
}
