/*
 * Shows the switch's double VLAN table and writes its rows through SNMP. Creation first reads the
 * global state in ReadState; only if that read succeeds does SetUpTable add the four port pickers,
 * bind the table binder to the list and editors and start the first read. The state label's
 * caption is shared state: Enabled() tests it for button and click decisions, and SetUpTable
 * chooses from it which pickers to bind. Add, Set and Delete each mask some objects' access words
 * with ACC_INVALID, send, then restore them from SavedAccess through PutBack and read the table
 * again.
 */
#include "windows/layer2/DoubleVLANForm.h"

#include "mib/Oid_doublevlan.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"

// Global instance handed to ShowFeatureForm by DoubleVlanControlTable1Click; it starts null.
TDoubleVLANForm* DoubleVLANForm = nullptr;

// Places every control at fixed coordinates and wires the handlers; no SNMP request is made here,
// the reads begin in FormCreate.
TDoubleVLANForm::TDoubleVLANForm(TComponent* AOwner) : TFeatureForm(AOwner, 643, 514) {
    SetName("DoubleVLANForm");
    SetCaption("Double VLAN");
    StatusBar1 = PlaceStatusBar();

    lvDoubleVLAN = Place<TListView>(this, "lvDoubleVLAN", 8, 8, 520, 160);
    Label1 = Place<TLabel>(this, "Label1", 8, 176, 200, 13, "The current Double VLAN State is ");
    lbState = Place<TLabel>(this, "lbState", 208, 176, 60, 13);
    lbmsg = Place<TLabel>(this, "lbmsg", 270, 176, 160, 13);
    Label2 = Place<TLabel>(this, "Label2", 8, 202, 60, 13, "VLAN ID");
    edtID = Place<TEdit>(this, "edtID", 80, 198, 70, 21);
    Label3 = Place<TLabel>(this, "Label3", 164, 202, 70, 13, "VLAN Name");
    edtName = Place<TEdit>(this, "edtName", 236, 198, 110, 21);
    Label4 = Place<TLabel>(this, "Label4", 8, 230, 60, 13, "VLAN TPID");
    edtTPID = Place<TEdit>(this, "edtTPID", 80, 226, 70, 21);
    Label5 = Place<TLabel>(this, "Label5", 164, 230, 70, 13, "Status");
    cbxStatus = Place<TComboBox>(this, "cbxStatus", 236, 226, 110, 21);
    // A drop-down list accepts only its own items, and AddBtnClick compares the chosen text with
    // "createAndGo".
    cbxStatus->SetStyle(csDropDownList);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 254, 626, 206);

    // Row count beside the list, kept by lvDoubleVLANChange.
    StaticText1 = Place<TStaticText>(this, "StaticText1", 539, 8, 88, 17, "0");
    RefreshBtn = Place<TButton>(this, "RefreshBtn", 539, 32, 88, 25, "Refresh");
    AddBtn = Place<TButton>(this, "AddBtn", 539, 64, 88, 25, "Add");
    SetBtn = Place<TButton>(this, "SetBtn", 539, 96, 88, 25, "Set");
    DeleteBtn = Place<TButton>(this, "DeleteBtn", 539, 128, 88, 25, "Delete");
    btnStop = Place<TButton>(this, "btnStop", 539, 160, 88, 25, "Stop");
    CloseBtn = Place<TButton>(this, "CloseBtn", 539, 192, 88, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    CloseBtn->OnClick = [this](TObject* s) { CloseBtnClick(s); };
    lvDoubleVLAN->OnClick = [this](TObject* s) { lvDoubleVLANClick(s); };
    // Any change to the list's items recounts the rows.
    lvDoubleVLAN->OnChange = [this](TObject* s, TListItem*, TItemChange) { lvDoubleVLANChange(s); };
    // While DataComplete is false, closing is refused with this message.
    RefuseCloseWhileReading("Get data not complete");
}

// True only for the exact caption "enabled" written by the state binder, so an empty caption after
// a failed read counts as not enabled.
bool TDoubleVLANForm::Enabled() const {
    return lbState->Caption() == "enabled";
}

// Reads the single global-state object into lbState. On success Set and Delete start disabled and
// Add follows the state. On failure every editing control is disabled, which leaves Close, and
// false stops FormCreate before the table is set up.
bool TDoubleVLANForm::ReadState() {
    try {
        StateRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        StateRequest->Request.VarList = QvSNMPVarList(DoubleVlanGlobalState, SVT_SV, 0);
        StateRequest->Bind(0, lbState);
        StateRequest->SetStatusPanel(StatusLine());
        StateRequest->Mode = 0;
        // A false Get becomes an exception carrying the status text, so both ways of failing end
        // in the catch below.
        if (!StateRequest->Get()) throw Exception(StatusLine()->Text());
    } catch (const std::exception& e) {
        // A status message the request already wrote is kept; only an empty one is filled with the
        // exception text.
        if (StatusLine() && StatusLine()->Text().empty()) StatusLine()->SetText(e.what());
        ShowMessage("Can't get the global state.Can not configure");
        lbState->SetCaption("");
        lbmsg->SetCaption("");
        for (TControl* control : std::initializer_list<TControl*>{lvDoubleVLAN, edtID, edtTPID, edtName, cbxStatus,
                                                                  SetBtn, AddBtn, DeleteBtn})
            control->SetEnabled(false);
        // No read is outstanding: the window may close.
        DataComplete = true;
        return false;
    }
    SetBtn->SetEnabled(false);
    DeleteBtn->SetEnabled(false);
    if (Enabled()) {
        lbmsg->SetCaption(", you can configure.");
        AddBtn->SetEnabled(true);
    } else {
        lbmsg->SetCaption(", you can't configure.");
        AddBtn->SetEnabled(false);
    }
    return true;
}

void TDoubleVLANForm::FormCreate(TObject*) {
    // Without a readable state no table binder is made, so DoubleVlanRequest stays null and
    // MayWrite and Refresh do nothing.
    if (!ReadState()) return;
    SetUpTable();
}

void TDoubleVLANForm::SetUpTable() {
    // All four pickers are added as pages whatever the state, though only some are bound below.
    UplinkPorts = AddPicker("Uplink Ports", PageControl1);
    AccessPorts = AddPicker("Access Ports", PageControl1);
    DeletePorts = AddPicker("Delete Ports", PageControl1);
    UnknownPorts = AddPicker("Unknown Ports", PageControl1);
    try {
        DoubleVlanRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        DoubleVlanRequest->Request.VarList = QvSNMPVarList(DoubleVlanTable, MVT_UMV, 1);
        QvSNMPVarList& list = DoubleVlanRequest->Request.VarList;
        // Records each object's access word as created, before any button masks one, so PutBack
        // can restore it by column index.
        for (int i = 0; i < list.GetCount(); ++i) SavedAccess.push_back(list.GetVar(i)->access);
        DoubleVlanRequest->AttachListView(lvDoubleVLAN, true);
        SetRowList(lvDoubleVLAN);
        // This callback clears the editor only while the feature is enabled.
        GuardRowSelection([this] {
            if (Enabled()) ClearEntry();
        });
        DoubleVlanRequest->BindFormatted(dvVlanId, "%i", edtID);
        DoubleVlanRequest->BindFormatted(dvName, "%s", edtName);
        DoubleVlanRequest->BindFormatted(dvTpid, "%h{l4}", edtTPID);
        // The port sets an operator can change while the feature runs, or
        // the one the switch reports while it does not.
        if (lbState->Caption() == "enabled") {
            BindPicker(DoubleVlanRequest, dvUplinkPorts, UplinkPorts);
            BindPicker(DoubleVlanRequest, dvAccessPorts, AccessPorts);
            BindPicker(DoubleVlanRequest, dvDeletePorts, DeletePorts);
        }
        // A caption other than "enabled" or "disabled" leaves all four pickers unbound.
        if (lbState->Caption() == "disabled") BindPicker(DoubleVlanRequest, dvUnknownPorts, UnknownPorts);
        DoubleVlanRequest->BindEdit(dvStatus, cbxStatus);
        DoubleVlanRequest->SetStatusPanel(StatusLine());
        SetDoneHook(DoubleVlanRequest);
        StartGet(DoubleVlanRequest);
        UnknownPorts->DisablePortChecks();
        // lvDoubleVLANChange recounts only when items change, so an empty table gets its zero
        // here.
        if (lvDoubleVLAN->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        ShowFailure(DoubleVlanRequest, e);
    }
}

// Empties the pickers and editors and unlocks ID and name, which a row click locks. This is the
// editor's Add mode.
void TDoubleVLANForm::ClearEntry() {
    ClearPickers();
    edtID->SetText("");
    edtID->SetEnabled(true);
    edtName->SetEnabled(true);
    edtName->SetText("");
    edtTPID->SetText("");
    cbxStatus->SetItemIndex(-1);
    cbxStatus->SetText("");
}

void TDoubleVLANForm::lvDoubleVLANChange(TObject*) {
    StaticText1->SetCaption(std::to_string(lvDoubleVLAN->Items()->Count()));
}

// Does nothing while the state is not enabled, so the buttons stay as ReadState left them. A
// selected row is to be changed or deleted, so ID and name are locked: ID as the row's key, name
// because Set never writes it. With no row the editor is cleared for a new entry.
void TDoubleVLANForm::lvDoubleVLANClick(TObject*) {
    if (!Enabled()) return;
    if (RowSelected()) {
        SetBtn->SetEnabled(true);
        DeleteBtn->SetEnabled(true);
        AddBtn->SetEnabled(false);
        edtID->SetEnabled(false);
        edtName->SetEnabled(false);
    } else {
        ClearEntry();
        SetBtn->SetEnabled(false);
        DeleteBtn->SetEnabled(false);
        AddBtn->SetEnabled(true);
        edtName->SetEnabled(true);
    }
}

// Add, Set and Delete all stop here while a read is outstanding, before the table exists, or while
// the binder is busy.
bool TDoubleVLANForm::MayWrite() {
    if (!DataComplete) {
        ShowMessage("Get data not complete");
        return false;
    }
    if (!DoubleVlanRequest) return false;
    if (DoubleVlanRequest->Busy) {
        ShowMessage("Get data not complete");
        return false;
    }
    return true;
}

// Restores the given columns' access words from SavedAccess after a write masked them, so the next
// read sees every object again. Each index must be below SavedAccess's size, since operator[] does
// not check it.
void TDoubleVLANForm::PutBack(std::initializer_list<int> indexes) {
    QvSNMPVarList& list = DoubleVlanRequest->Request.VarList;
    for (int index : indexes) list.GetVar(index)->access = SavedAccess[std::size_t(index)];
}

// Drops the selection and reruns the click handler, which with no row clears the editor and
// returns the buttons to Add mode when enabled.
void TDoubleVLANForm::AfterWrite() {
    lvDoubleVLAN->SetSelected(nullptr);
    lvDoubleVLANClick(nullptr);
}

// Ignored while a read is outstanding, while the binder is busy, or when no binder exists.
// DataComplete goes false before the read, so closing is refused while it is outstanding.
void TDoubleVLANForm::RefreshBtnClick(TObject*) {
    if (!DataComplete || !DoubleVlanRequest || DoubleVlanRequest->Busy) return;
    DataComplete = false;
    // Active is set again because Stop clears it.
    DoubleVlanRequest->Request.Active = true;
    try {
        StartGet(DoubleVlanRequest);
        ClearEntry();
    } catch (const std::exception& e) {
        ShowFailure(DoubleVlanRequest, e);
        ClearEntry();
    }
    // The buttons are reset only while enabled; otherwise they stay disabled as before.
    if (Enabled()) {
        AddBtn->SetEnabled(true);
        SetBtn->SetEnabled(false);
        DeleteBtn->SetEnabled(false);
    }
}

// The checks run in the order ID, name, status. The first failure focuses its field and nothing is
// sent, and the status must read exactly "createAndGo".
void TDoubleVLANForm::AddBtnClick(TObject*) {
    if (!MayWrite()) return;
    if (edtID->Text().empty()) {
        ShowMessage("Please specify VLAN ID of this Double VLAN");
        edtID->SetFocus();
        return;
    }
    if (edtName->Text().empty()) {
        ShowMessage("Please specify the name of  this Double VLAN");
        edtName->SetFocus();
        return;
    }
    if (cbxStatus->Text() != "createAndGo") {
        ShowMessage("Status should be createAndGo");
        cbxStatus->SetFocus();
        return;
    }
    QvSNMPVarList& list = DoubleVlanRequest->Request.VarList;
    try {
        DoubleVlanRequest->PrepareSet();
        // Without a TPID the switch keeps its own.
        if (edtTPID->Text().empty()) list.GetVar(dvTpid)->access = ACC_INVALID;
        DataComplete = false;
        DoubleVlanRequest->Request.Active = true;
        // StartSet's result decides only whether the table is read again. The TPID access is
        // restored either way, before that read.
        const bool sent = StartSet(DoubleVlanRequest, 0, false);
        AfterWrite();
        PutBack({dvTpid});
        if (sent) StartGet(DoubleVlanRequest);
    } catch (const std::exception& e) {
        ShowFailure(DoubleVlanRequest, e);
        PutBack({dvTpid});
        AfterWrite();
    }
}

void TDoubleVLANForm::SetBtnClick(TObject*) {
    // Set needs a selected row; without one the click does nothing.
    if (!RowSelected()) return;
    if (!MayWrite()) return;
    QvSNMPVarList& list = DoubleVlanRequest->Request.VarList;
    try {
        DataComplete = false;
        DoubleVlanRequest->Request.Active = true;
        // The row's values are taken while every object is in its column.
        DoubleVlanRequest->PrepareSet();
        // The name of an existing double VLAN is not written.
        list.GetVar(dvName)->access = ACC_INVALID;
        const bool sent = StartSet(DoubleVlanRequest, 0, false);
        // The name is restored before the re-read so the list shows it again.
        PutBack({dvName});
        if (sent) StartGet(DoubleVlanRequest);
        AfterWrite();
    } catch (const std::exception& e) {
        ShowFailure(DoubleVlanRequest, e);
        PutBack({dvName});
        AfterWrite();
    }
}

void TDoubleVLANForm::DeleteBtnClick(TObject*) {
    if (!RowSelected()) return;
    if (!MayWrite()) return;
    QvSNMPVarList& list = DoubleVlanRequest->Request.VarList;
    try {
        // The status combo is switched to destroy before PrepareSet takes the row's values.
        SelectRowStatus(cbxStatus, DestroyItem);
        DataComplete = false;
        DoubleVlanRequest->Request.Active = true;
        DoubleVlanRequest->PrepareSet();
        // The key and "destroy" alone.
        for (int index : {dvName, dvTpid, dvUplinkPorts, dvAccessPorts, dvDeletePorts})
            list.GetVar(index)->access = ACC_INVALID;
        const bool sent = StartSet(DoubleVlanRequest, 0, false);
        PutBack({dvName, dvTpid, dvUplinkPorts, dvAccessPorts, dvDeletePorts});
        if (sent) StartGet(DoubleVlanRequest);
        if (lvDoubleVLAN->Items()->Count() == 0) StaticText1->SetCaption("0");
        AfterWrite();
    } catch (const std::exception& e) {
        // In the catch the masks are undone first, then the failure is shown.
        PutBack({dvName, dvTpid, dvUplinkPorts, dvAccessPorts, dvDeletePorts});
        ShowFailure(DoubleVlanRequest, e);
        AfterWrite();
    }
}

void TDoubleVLANForm::btnStopClick(TObject*) {
    // Only clears Active; Refresh and each write set it again before they send.
    if (DoubleVlanRequest) DoubleVlanRequest->Request.Active = false;
}

void TDoubleVLANForm::CloseBtnClick(TObject*) {
    Close();
}

// Menu handler: shows the single DoubleVLANForm, owned by the application, with this caption
// prefix.
void DoubleVlanControlTable1Click(TObject*) {
    ShowFeatureForm(DoubleVLANForm, ApplicationOwner(), "Double VLAN Control Table: ");
}
