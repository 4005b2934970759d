/*
 * Builds the static VLAN window and drives two binders over it: one for the static VLAN table and
 * one for the single next free local VLAN index. The constructor places the controls and wires the
 * handlers. FormCreate adds the three port pickers, binds the table's six objects to the edits,
 * the pickers and the hidden status box, and starts the first reads. Set, Add and Delete each
 * clear DataComplete, write through StartSet with some objects held back by a scoped LeaveOut, and
 * reread the table only when the write was sent. Selecting a row locks the VLAN ID; NoRowButtons
 * returns to the no-row state.
 */
#include "windows/layer2/VlanStaticForm.h"

#include "mib/BridgeMibDefinitions.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TVlanStaticForm* VlanStaticForm = nullptr;

namespace {

// The static VLAN table's objects.
enum { kVlanId, kName, kEgress, kForbidden, kUntagged, kStatus };

// Client size handed to TFeatureForm; every control's bounds below are placed inside this 674 by
// 587 area.
constexpr int kWidth = 674;
constexpr int kHeight = 587;

}  // namespace

TVlanStaticForm::TVlanStaticForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("VlanStaticForm");
    SetCaption("VLAN Static Form");
    StatusBar1 = PlaceStatusBar();

    LV_dot1qVlanStaticEntry = Place<TListView>(this, "LV_dot1qVlanStaticEntry", 8, 8, 560, 200);
    Label1 = Place<TLabel>(this, "Label1", 8, 222, 48, 13, "VLAN ID");
    ED_VLANID = Place<TEdit>(this, "ED_VLANID", 60, 218, 52, 21);
    Label2 = Place<TLabel>(this, "Label2", 122, 222, 70, 13, "VLAN Name");
    ED_VLANName = Place<TEdit>(this, "ED_VLANName", 196, 218, 120, 21);
    Label3 = Place<TLabel>(this, "Label3", 326, 222, 166, 13, "Next Free Local VLAN Index");
    NextFreeLocalVlanIndex = Place<TStaticText>(this, "NextFreeLocalVlanIndex", 496, 222, 60, 17);
    Label4 = Place<TLabel>(this, "Label4", 536, 222, 34, 13, "Status");
    Status = Place<TComboBox>(this, "Status", 572, 218, 88, 21);
    // The row status box is a drop-down list and is hidden: Add and Delete choose its item in code
    // through SelectRowStatus, so the user never picks it.
    Status->SetStyle(csDropDownList);
    Label4->SetVisible(false);
    Status->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 248, 652, 280);

    ST_Count2 = Place<TStaticText>(this, "ST_Count2", 580, 8, 80, 17, "0");
    RefreshBtn = Place<TButton>(this, "RefreshBtn", 580, 32, 80, 25, "Refresh");
    SetBtn = Place<TButton>(this, "SetBtn", 580, 64, 80, 25, "Set");
    AddBtn = Place<TButton>(this, "AddBtn", 580, 96, 80, 25, "Add");
    DeleteBtn = Place<TButton>(this, "DeleteBtn", 580, 128, 80, 25, "Delete");
    btnStop = Place<TButton>(this, "btnStop", 580, 160, 80, 25, "Stop");
    btnClose = Place<TButton>(this, "btnClose", 580, 192, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // The handler checks the list's own selection rather than the event's arguments.
    LV_dot1qVlanStaticEntry->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) {
        LV_dot1qVlanStaticEntrySelectItem(s, i, sel);
    };
    // Any change to the list's items, including rows filled in by a read, updates the count box.
    LV_dot1qVlanStaticEntry->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    RefuseCloseWhileReading("Get data not complete");
}

void TVlanStaticForm::FormCreate(TObject*) {
    // The pickers are made here, before the binder, because BindPicker below needs them; each is
    // added under PageControl1 with its title.
    EgressPorts = AddPicker("Egress Ports", PageControl1);
    ForbiddenPorts = AddPicker("Forbidden Egress Ports", PageControl1);
    UntaggedPorts = AddPicker("Untagged Ports", PageControl1);

    try {
        VlanStaticRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        VlanStaticRequest->Request.VarList = QvSNMPVarList(VlanStaticTable, MVT_UMV, 1);
        VlanStaticRequest->AttachListView(LV_dot1qVlanStaticEntry, true);
        SetRowList(LV_dot1qVlanStaticEntry);
        // The first lambda restores the no-row state and the second locks the VLAN ID while a row
        // is chosen.
        GuardRowSelection(
            [this] {
                ClearInputs();
                NoRowButtons();
            },
            [this] {
                // A row's VLAN ID names the row being changed: not editable.
                ED_VLANID->SetEnabled(false);
                ED_VLANID->SetColor(clMenu);
            });
        VlanStaticRequest->BindFormatted(kVlanId, "%i{n1x4094l4}", ED_VLANID);
        VlanStaticRequest->BindFormatted(kName, "%s", ED_VLANName);
        BindPicker(VlanStaticRequest, kEgress, EgressPorts);
        BindPicker(VlanStaticRequest, kForbidden, ForbiddenPorts);
        BindPicker(VlanStaticRequest, kUntagged, UntaggedPorts);
        VlanStaticRequest->BindEdit(kStatus, Status);
        VlanStaticRequest->SetStatusPanel(StatusLine());
        // The done hook is set before StartGet so it is in place for this first read.
        SetDoneHook(VlanStaticRequest);
        StartGet(VlanStaticRequest);
        ShowRowCount();
    } catch (const std::exception& e) {
        ShowFailure(VlanStaticRequest, e);
    }

    // A separate try block, so a failed table read does not stop the index read.
    try {
        NextFreeIndexRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        NextFreeIndexRequest->Request.VarList = QvSNMPVarList(::NextFreeLocalVlanIndex, SVT_SV, 0);
        // Shown as the number: this window's copy has no option texts.
        NextFreeIndexRequest->Request.VarList.GetVar(0)->options = nullptr;
        NextFreeIndexRequest->BindStaticText(0, NextFreeLocalVlanIndex);
        NextFreeIndexRequest->SetStatusPanel(StatusLine());
        // Mode 0, as the IPv6 neighbour window's comment says of its binder, makes this read
        // return only once the agent has answered.
        NextFreeIndexRequest->Mode = 0;
        NextFreeIndexRequest->Get();
    } catch (const std::exception& e) {
        // The message is only shown when the binder exists; if its construction threw, nothing is
        // reported.
        if (NextFreeIndexRequest) NextFreeIndexRequest->ShowStatus(e.what());
    }
    // The window starts with no row chosen, whatever either read did.
    NoRowButtons();
}

// An item index of -1 leaves the status box with no item chosen.
void TVlanStaticForm::ClearInputs() {
    ClearPickers();
    ED_VLANID->SetText("");
    ED_VLANName->SetText("");
    Status->SetItemIndex(-1);
}

// Without a row only Add applies. The VLAN ID becomes editable again and is repainted clWindow,
// undoing the clMenu of the row state.
void TVlanStaticForm::NoRowButtons() {
    SetBtn->SetEnabled(false);
    DeleteBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
    ED_VLANID->SetEnabled(true);
    ED_VLANID->SetColor(clWindow);
}

void TVlanStaticForm::ShowRowCount() {
    ST_Count2->SetCaption(std::to_string(LV_dot1qVlanStaticEntry->Items()->Count()));
}

// With a row, Set and Delete are enabled and Add is disabled. Without one, the inputs are cleared
// as well.
void TVlanStaticForm::LV_dot1qVlanStaticEntrySelectItem(TObject*, TListItem*, bool) {
    if (LV_dot1qVlanStaticEntry->Selected()) {
        SetBtn->SetEnabled(true);
        DeleteBtn->SetEnabled(true);
        AddBtn->SetEnabled(false);
        ED_VLANID->SetEnabled(false);
        ED_VLANID->SetColor(clMenu);
    } else {
        ClearInputs();
        NoRowButtons();
    }
}

// Refresh does nothing until the last read or write has finished. The index reread is skipped
// while its binder is busy, but the table reread is a separate step and still runs.
void TVlanStaticForm::RefreshBtnClick(TObject*) {
    if (!DataComplete) return;
    if (NextFreeIndexRequest) {
        NextFreeIndexRequest->Request.Active = true;
        if (!NextFreeIndexRequest->Busy) {
            try {
                NextFreeIndexRequest->Get();
            } catch (const std::exception& e) {
                NextFreeIndexRequest->ShowStatus(e.what());
            }
        }
    }
    if (!VlanStaticRequest || VlanStaticRequest->Busy) return;
    // DataComplete is cleared before the read so the other buttons refuse to act during it.
    DataComplete = false;
    VlanStaticRequest->Request.Active = true;
    try {
        StartGet(VlanStaticRequest);
        ShowRowCount();
        ClearInputs();
    } catch (const std::exception& e) {
        ShowFailure(VlanStaticRequest, e);
    }
    // These run after both the normal and the failed path, so the count and buttons follow the
    // list as it stands.
    ShowRowCount();
    NoRowButtons();
}

// A change goes out as two writes. The first holds back kForbidden, so the name, egress, untagged
// and status objects are sent. The second holds back kEgress and kUntagged, so the VLAN ID, name,
// forbidden and status objects are sent.
void TVlanStaticForm::SetBtnClick(TObject*) {
    if (!RowSelected()) return;
    if (!DataComplete) {
        ShowMessage("Get data not complete.");
        return;
    }
    if (VlanStaticRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    // DataComplete is cleared only after all the guards have passed, so a refused click leaves it
    // set.
    DataComplete = false;
    VlanStaticRequest->Request.Active = true;
    try {
        bool sent = false;
        {
            // Egress and untagged first, the forbidden bitmap held back ...
            LeaveOut write(VlanStaticRequest, {kForbidden});
            sent = StartSet(VlanStaticRequest, 0, true);
        }
        // The second write is sent only if the first one was, and the reread only if both were.
        if (sent) {
            // ... then the forbidden bitmap with the other two held back.
            LeaveOut write(VlanStaticRequest, {kEgress, kUntagged});
            sent = StartSet(VlanStaticRequest, 0, true);
        }
        if (sent) {
            StartGet(VlanStaticRequest);
            ClearInputs();
        }
    } catch (const std::exception& e) {
        ShowFailure(VlanStaticRequest, e);
    }
    // The row state is dropped even when a write failed.
    NoRowButtons();
}

// Add works on whatever ED_VLANID and ED_VLANName hold. Both must be non-empty; the pickers may be
// left empty.
void TVlanStaticForm::AddBtnClick(TObject*) {
    if (!DataComplete || VlanStaticRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    if (ED_VLANID->Text().empty()) {
        ShowMessage("Please input VLAN ID.");
        return;
    }
    if (ED_VLANName->Text().empty()) {
        ShowMessage("Please input VLAN Name.");
        return;
    }
    // The hidden status box is set to createAndGo, so the row status sent with the write asks the
    // agent to create the row.
    SelectRowStatus(Status, CreateAndGoItem);
    DataComplete = false;
    VlanStaticRequest->Request.Active = true;
    try {
        bool sent = false;
        {
            // A new VLAN never gets a forbidden bitmap.
            LeaveOut write(VlanStaticRequest, {kForbidden});
            sent = StartSet(VlanStaticRequest, 0, true);
        }
        if (sent) {
            StartGet(VlanStaticRequest);
            ClearInputs();
        }
    } catch (const std::exception& e) {
        ShowFailure(VlanStaticRequest, e);
    }
}

// Here the data and busy check comes before the row check, the reverse of Set.
void TVlanStaticForm::DeleteBtnClick(TObject*) {
    if (!DataComplete || VlanStaticRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    if (!RowSelected()) return;
    // Setting the status box to destroy is what makes this write a removal.
    SelectRowStatus(Status, DestroyItem);
    DataComplete = false;
    VlanStaticRequest->Request.Active = true;
    try {
        bool sent = false;
        {
            // The status alone: a removal names nothing else.
            LeaveOut write(VlanStaticRequest, {kName, kEgress, kForbidden, kUntagged});
            sent = StartSet(VlanStaticRequest, 0, true);
        }
        if (sent) {
            StartGet(VlanStaticRequest);
            // When the reread leaves no rows, the count is set to 0 directly.
            if (LV_dot1qVlanStaticEntry->Items()->Count() == 0) ST_Count2->SetCaption("0");
            ClearInputs();
        }
    } catch (const std::exception& e) {
        ShowFailure(VlanStaticRequest, e);
    }
    NoRowButtons();
}

// Stop clears Active only on the table binder. Refresh and each write set it back to true.
void TVlanStaticForm::btnStopClick(TObject*) {
    if (VlanStaticRequest) VlanStaticRequest->Request.Active = false;
}

void TVlanStaticForm::btnCloseClick(TObject*) {
    Close();
}

// Menu handler: passes the global form pointer, the main window owner and the caption prefix to
// ShowFeatureForm.
void StaticForm1Click(TObject*) {
    ShowFeatureForm(VlanStaticForm, MainWindowOwner(), "802.1Q Static VLAN Table: ");
}
