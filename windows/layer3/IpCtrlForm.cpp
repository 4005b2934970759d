/*
 * Shows the switch's IP interface table in a list view and drives add, edit and delete through one
 * modal dialog whose controls are bound to this window's SNMP binder. FormCreate builds the binder
 * over the interface table, snapshots every record's access word into SavedAccess, binds each
 * dialog control to its column and starts the first read. Delete narrows the writable records to
 * the state alone, sends the destroy value and then puts the snapshot back, so later reads and
 * dialog writes see the table's own access words. DataComplete and the binder's Busy flag gate the
 * buttons that send or open the dialog.
 */
#include "windows/layer3/IpCtrlForm.h"

#include <exception>

#include "mib/Oid_layer3.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/IPCtrlEdtForm.h"

// The single instance, handed to ShowFeatureForm by IPControlTable1Click.
TIpCtrlForm* IpCtrlForm = nullptr;

namespace {

// Text for each refusal while a read is outstanding or the binder is busy, and for the refusal to
// close during a read.
const char* const kNotComplete = "Get data not complete";
const char* const kTitle = "IP Control Table: ";

}  // namespace

// Builds the controls at fixed positions in a 720 by 400 window; Delete and Edit start disabled
// because no row is selected yet, and double-clicking a row runs the same handler as Edit.
TIpCtrlForm::TIpCtrlForm(TComponent* AOwner) : TFeatureForm(AOwner, 720, 400) {
    SetName("IpCtrlForm");
    SetCaption("IP Control Table");
    stbResult = PlaceStatusBar();
    stbResult->SetName("stbResult");
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 600, 340);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 620, 8, 88, 17, "0");
    btnRefresh = Place<TButton>(this, "btnRefresh", 620, 32, 88, 25, "Refresh");
    btnAdd = Place<TButton>(this, "btnAdd", 620, 64, 88, 25, "Add");
    btnDel = Place<TButton>(this, "btnDel", 620, 96, 88, 25, "Delete");
    btnEdit = Place<TButton>(this, "btnEdit", 620, 128, 88, 25, "Edit");
    btnStop = Place<TButton>(this, "btnStop", 620, 160, 88, 25, "Stop");
    btnClose = Place<TButton>(this, "btnClose", 620, 192, 88, 25, "Close");
    btnDel->SetEnabled(false);
    btnEdit->SetEnabled(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnRefresh->OnClick = [this](TObject* s) { btnRefreshClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDel->OnClick = [this](TObject* s) { btnDelClick(s); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    ListView1->OnDblClick = [this](TObject* s) { btnEditClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) { ListView1SelectItem(s, i, sel); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ListView1Change(); };
    RefuseCloseWhileReading(kNotComplete);
}

// Records the access word of each record in list order, so index i of SavedAccess matches record i
// of the variable list.
void TIpCtrlForm::TakeSavedAccess() {
    SavedAccess.clear();
    const QvSNMPVarList& list = IpCtrlRequest->Request.VarList;
    for (int i = 0; i < list.GetCount(); ++i) SavedAccess.push_back(list.GetVar(i)->access);
}

void TIpCtrlForm::RestoreSavedAccess() {
    if (!IpCtrlRequest) return;
    QvSNMPVarList& list = IpCtrlRequest->Request.VarList;
    // Bounded by both sizes, so records beyond the snapshot, or snapshot entries beyond the list,
    // are left untouched.
    for (int i = 0; i < list.GetCount() && i < int(SavedAccess.size()); ++i) list.GetVar(i)->access = SavedAccess[i];
}

void TIpCtrlForm::FormCreate(TObject*) {
    try {
        // The dialog is created first because every binding below names one of its controls.
        EditForm = IPCtrlEdtForm = new TIPCtrlEdtForm(this);
        IpCtrlRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        // The variable list is built before the snapshot is taken, so SavedAccess holds this
        // table's access words; replacing the list later without calling TakeSavedAccess would
        // leave RestoreSavedAccess writing stale values.
        IpCtrlRequest->Request.VarList = QvSNMPVarList(IpInterfaceTable, MVT_UMV, 1);
        TakeSavedAccess();
        IpCtrlRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        TIPCtrlEdtForm* d = EditForm;
        IpCtrlRequest->BindFormatted(icInterfaceName, "%s{l12}", d->edtInterface);
        IpCtrlRequest->BindFormatted(icIndex, "%i{n0x65535l5}", d->edtIndex);
        IpCtrlRequest->BindFormatted(icIpAddress, "%s{l16}", d->edtIPAddr);
        IpCtrlRequest->BindFormatted(icSubnetMask, "%s{l16}", d->edtMask);
        IpCtrlRequest->BindFormatted(icVlanName, "%s{l32}", d->edtVlan);
        IpCtrlRequest->BindEdit(icSecondary, d->cbxSecondary);
        IpCtrlRequest->BindEdit(icMode, d->cbxMode);
        IpCtrlRequest->BindEdit(icAdminState, d->cbxAdmin);
        IpCtrlRequest->BindFormatted(icIpv6LinkLocalAddress, "%s{l32}", d->edtIpv6Addr);
        IpCtrlRequest->BindFormatted(icIpv6LinkLocalPrefixLength, "%i{n0x128l3}", d->edtIPv6Prefix);
        IpCtrlRequest->BindEdit(icState, d->cbxState);
        IpCtrlRequest->BindEdit(icProxyArp, d->ProxyARPComboBox);
        IpCtrlRequest->BindEdit(icLocalProxyArp, d->ProxyARPStateComboBox);
        IpCtrlRequest->BindEdit(icIpv6LinkLocalAutoState, d->cbxAutoState);
        IpCtrlRequest->BindEdit(icDhcpv6ClientState, d->ClientStatecbx);
        IpCtrlRequest->BindEdit(icDirectedBroadcastState, d->DirectedBroadcastStateCBX);
        // The MTU edit and its check box are made visible only here, right before the MTU column
        // is bound.
        d->IPMTUEdit->SetVisible(true);
        d->MTUCheckBox->SetVisible(true);
        IpCtrlRequest->BindFormatted(icIpMtu, "%i{n512x1712l4}", d->IPMTUEdit);
        IpCtrlRequest->SetStatusPanel(StatusLine());
        SetDoneHook(IpCtrlRequest);
        // The handler installed by SetDoneHook is kept and called last, so the frame's own finish
        // handling still runs after Add is re-enabled and Delete disabled at the end of each read.
        const QvSNMPFinishedEvent frameDone = IpCtrlRequest->GetFinished;
        IpCtrlRequest->GetFinished = [this, frameDone](QvSNMPRequest2Controls* binder, QvSNMPError* report) {
            btnAdd->SetEnabled(true);
            btnDel->SetEnabled(false);
            frameDone(binder, report);
        };
        StartGet(IpCtrlRequest);
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        // Marking the data complete after a failed set-up lets Refresh and the dialog buttons get
        // past their DataComplete check instead of staying blocked by a read that never started.
        DataComplete = true;
        StatusLine()->SetText(e.what());
        // Taken again here because the failure may have come before the snapshot near the top of
        // the block.
        if (IpCtrlRequest) TakeSavedAccess();
    }
}

// Looks the column up by its header caption, not its position. Column 0 is the row's caption;
// column c is SubItems index c-1, so with "VLAN Name" as the fifth header (c = 4) the text comes
// from SubItems()->Strings(3). A row with fewer sub-items than that, or a label no header carries,
// yields "".
std::string TIpCtrlForm::CellText(TListItem* row, const std::string& label) const {
    TListColumns* columns = ListView1->Columns();
    for (int c = 0; c < columns->Count(); ++c) {
        if (columns->Items(c)->Caption() != label) continue;
        if (c == 0) return row->Caption();
        return c - 1 < row->SubItems()->Count() ? row->SubItems()->Strings(c - 1) : std::string();
    }
    return std::string();
}

void TIpCtrlForm::ListView1Change() {
    // Keeps the counter beside the list equal to the number of rows after any change to the list.
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TIpCtrlForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    // Reads the list's current selection rather than the event's item, so the buttons follow
    // whatever is selected when the event fires.
    TListItem* row = ListView1->Selected();
    if (!row) {
        btnDel->SetEnabled(false);
        btnEdit->SetEnabled(false);
        btnAdd->SetEnabled(true);
        return;
    }
    // The row captioned "System" can be edited but never gets Delete enabled; btnDelClick refuses
    // it again.
    btnDel->SetEnabled(row->Caption() != "System");
    btnAdd->SetEnabled(false);
    btnEdit->SetEnabled(true);
}

void TIpCtrlForm::btnRefreshClick(TObject*) {
    // Ignored while a read is running or before the binder exists; DataComplete is cleared before
    // the read so a second click cannot start another.
    if (!DataComplete || !IpCtrlRequest || IpCtrlRequest->Busy) return;
    DataComplete = false;
    // Re-activated because Stop clears Active; without this a stopped request would not read
    // again.
    IpCtrlRequest->Request.Active = true;
    try {
        StartGet(IpCtrlRequest);
    } catch (const std::exception& e) {
        ShowFailure(IpCtrlRequest, e);
    }
}

void TIpCtrlForm::btnStopClick(TObject*) {
    if (IpCtrlRequest) IpCtrlRequest->Request.Active = false;
}

void TIpCtrlForm::btnAddClick(TObject*) {
    if (!DataComplete) {
        ShowMessage(kNotComplete);
        return;
    }
    // The caption is set before the busy check, so a refused Add still leaves the dialog captioned
    // for adding.
    EditForm->SetCaption(DialogCaption(kTitle, true));
    if (!IpCtrlRequest || IpCtrlRequest->Busy) {
        ShowMessage(kNotComplete);
        return;
    }
    // 0 here and 1 in btnEditClick is how the dialog is told which of the two buttons opened it.
    EditForm->EditMode = 0;
    EditForm->ShowModal();
}

void TIpCtrlForm::btnEditClick(TObject*) {
    if (!DataComplete) {
        ShowMessage(kNotComplete);
        return;
    }
    // With no row selected nothing opens, but the selection and button reset below still runs.
    if (ListView1->Selected()) {
        EditForm->SetCaption(DialogCaption(kTitle, false));
        if (!IpCtrlRequest || IpCtrlRequest->Busy) {
            ShowMessage(kNotComplete);
            return;
        }
        EditForm->EditMode = 1;
        EditForm->ShowModal();
    }
    // After the dialog closes the selection is dropped and Edit and Delete disabled, so the next
    // action needs a fresh pick.
    ListView1->SetSelected(nullptr);
    btnEdit->SetEnabled(false);
    btnDel->SetEnabled(false);
}

void TIpCtrlForm::btnDelClick(TObject*) {
    TListItem* row = ListView1->Selected();
    if (row) {
        if (!DataComplete || !IpCtrlRequest || IpCtrlRequest->Busy) {
            ShowMessage(kNotComplete);
            return;
        }
        if (row->Caption() == "System") {
            ShowMessage("The system IP interface can't be deleted.");
            return;
        }
        // Only a row whose Secondary cell reads exactly "false" gets this check, and it is refused
        // while any other row shares its VLAN name: deleting a primary on VLAN "v10" while a
        // secondary on "v10" remains shows the message and sends nothing.
        if (CellText(row, "Secondary") == "false") {
            const std::string vlan = CellText(row, "VLAN Name");
            for (int i = 0; i < ListView1->Items()->Count(); ++i) {
                TListItem* other = ListView1->Items()->Item(i);
                if (other != row && CellText(other, "VLAN Name") == vlan) {
                    ShowMessage("The secondary interface must be deleted first!");
                    return;
                }
            }
        }
        try {
            IpCtrlRequest->Request.Active = true;
            // State "destroy" alone.
            QvSNMPVarList& list = IpCtrlRequest->Request.VarList;
            // Starts at 1, so record 0, the interface name, keeps its saved access word while
            // every other record is turned off.
            for (int i = 1; i < list.GetCount(); ++i) list.GetVar(i)->access = ACC_INVALID;
            list.GetVar(icState)->access = ACC_READWRITE;
            // Puts the destroy value into the state combo box, which is bound to icState and so
            // becomes the value written.
            SelectRowStatus(EditForm->cbxState, DestroyItem);
            const bool sent = StartSet(IpCtrlRequest, 0, true);
            // Restored straight after the set, sent or not, so the re-read and later dialog writes
            // use the table's own access words again.
            RestoreSavedAccess();
            // The table is re-read only when StartSet reports the request was sent.
            if (sent) {
                DataComplete = false;
                StartGet(IpCtrlRequest);
                if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
            }
        } catch (const std::exception& e) {
            // The catch restores too, since the exception may have come after the access words
            // were narrowed.
            RestoreSavedAccess();
            ShowFailure(IpCtrlRequest, e);
        }
    }
    // Runs on every path out except the early returns above.
    btnDel->SetEnabled(false);
}

void TIpCtrlForm::btnCloseClick(TObject*) {
    Close();
}

void TIpCtrlForm::DoClose(TCloseAction& action) {
    // When the base close goes ahead (action not caNone) the binder pointer is cleared; with
    // caNone the window stays open and keeps it.
    TFeatureForm::DoClose(action);
    // The teardown has freed the binder.
    if (action != caNone) IpCtrlRequest = nullptr;
}

void IPControlTable1Click(TObject*) {
    // Passes the global itself and the title used for this window.
    ShowFeatureForm(IpCtrlForm, ApplicationOwner(), kTitle);
}
