/*
 * Shows the current VLAN table for reading only. Each row's egress and untagged port bitmaps
 * appear on two port pickers, and a separate scalar read fills the VLAN deletions count.
 * FormCreate creates the pickers and then two independent binders, each in its own try, so that a
 * failure in one leaves the other running. Refresh restarts both binders, keeps any busy one
 * running, and empties the pickers. Losing the row selection also empties them. There is no write
 * path, since the Set button is created hidden.
 */
#include "windows/layer2/VLanCurrentTableForm.h"

#include "mib/BridgeMibDefinitions.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

TVLanCurrentTableForm* VLanCurrentTableForm = nullptr;

namespace {

// The current VLAN table's objects.
enum { kTimeMark, kVlanIndex, kFdbId, kEgress, kUntagged, kStatus, kCreationTime };

}  // namespace

TVLanCurrentTableForm::TVLanCurrentTableForm(TComponent* AOwner) : TFeatureForm(AOwner, 582, 517) {
    SetName("VLanCurrentTableForm");
    SetCaption("VLAN Current Table");
    StatusBar1 = PlaceStatusBar();

    LV_dot1qVlanCurrentEntry = Place<TListView>(this, "LV_dot1qVlanCurrentEntry", 8, 8, 466, 200);
    GroupBox1 = Place<TGroupBox>(this, "GroupBox1", 8, 212, 466, 44);
    Label1 = Place<TLabel>(GroupBox1, "Label1", 10, 20, 120, 13, "VLAN Delete Numbers");
    VlanNumDeletes = Place<TStaticText>(GroupBox1, "VlanNumDeletes", 136, 20, 80, 17);
    Label2 = Place<TLabel>(GroupBox1, "Label2", 240, 20, 64, 13, "VLAN Index");
    StaticText1 = Place<TStaticText>(GroupBox1, "StaticText1", 310, 20, 80, 17);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 262, 558, 208);

    RefreshBtn = Place<TButton>(this, "RefreshBtn", 486, 8, 80, 25, "Refresh");
    SetBtn = Place<TButton>(this, "SetBtn", 486, 40, 80, 25, "Set");
    SetBtn->SetVisible(false);  // the pickers only show
    ST_Count2 = Place<TStaticText>(this, "ST_Count2", 486, 72, 80, 17, "0");
    btnClose = Place<TButton>(this, "btnClose", 486, 96, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    LV_dot1qVlanCurrentEntry->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) {
        LV_dot1qVlanCurrentEntrySelectItem(s, i, sel);
    };
    // The count caption follows every change to the list's items.
    LV_dot1qVlanCurrentEntry->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
}

void TVLanCurrentTableForm::FormCreate(TObject*) {
    // The pickers must exist before BindPicker refers to them, so they are created outside the
    // try.
    EgressPorts = AddPicker("Egress Ports", PageControl1);
    UntaggedPorts = AddPicker("Untagged Ports", PageControl1);

    try {
        VlanDeletesRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        // A scalar read with no key objects; its single value is bound at position 0.
        VlanDeletesRequest->Request.VarList = QvSNMPVarList(VlanNumberDeletes, SVT_SV, 0);
        VlanDeletesRequest->BindStaticText(0, VlanNumDeletes);
        VlanDeletesRequest->SetStatusPanel(StatusLine());
        StartGet(VlanDeletesRequest);
    } catch (const std::exception& e) {
        ShowFailure(VlanDeletesRequest, e);
    }

    try {
        VlanCurrentRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        // The 2 matches kTimeMark and kVlanIndex, which come ahead of the data columns in the
        // enum.
        VlanCurrentRequest->Request.VarList = QvSNMPVarList(VlanCurrentTable, MVT_UMV, 2);
        VlanCurrentRequest->AttachListView(LV_dot1qVlanCurrentEntry, true);
        SetRowList(LV_dot1qVlanCurrentEntry);
        // Losing the selection empties the pickers and the VLAN index text through ClearInputs.
        GuardRowSelection([this] { ClearInputs(); });
        VlanCurrentRequest->BindStaticText(kVlanIndex, StaticText1);
        BindPicker(VlanCurrentRequest, kEgress, EgressPorts);
        BindPicker(VlanCurrentRequest, kUntagged, UntaggedPorts);
        VlanCurrentRequest->SetStatusPanel(StatusLine());
        StartGet(VlanCurrentRequest);
        ShowRowCount();
    } catch (const std::exception& e) {
        ShowFailure(VlanCurrentRequest, e);
    }
}

void TVLanCurrentTableForm::ClearInputs() {
    ClearPickers();
    StaticText1->SetCaption("");
}

void TVLanCurrentTableForm::ShowRowCount() {
    ST_Count2->SetCaption(std::to_string(LV_dot1qVlanCurrentEntry->Items()->Count()));
}

void TVLanCurrentTableForm::LV_dot1qVlanCurrentEntrySelectItem(TObject*, TListItem*, bool) {
    // The arguments are ignored and Selected() is checked instead, so the inputs clear only when
    // no row remains selected after the change.
    if (!LV_dot1qVlanCurrentEntry->Selected()) ClearInputs();
}

void TVLanCurrentTableForm::RefreshBtnClick(TObject*) {
    try {
        // Each binder is handled on its own. A null binder, left by a failed setup, is skipped. A
        // busy binder keeps its running read, and Active is set true in either case.
        for (QvSNMPRequest2Edits* binder : {VlanDeletesRequest, VlanCurrentRequest}) {
            if (!binder) continue;
            binder->Request.Active = true;
            if (!binder->Busy) StartGet(binder);
        }
        // The count here reflects the rows at this moment; OnChange keeps it current as rows
        // arrive.
        ShowRowCount();
        ClearInputs();
    } catch (const std::exception& e) {
        ShowFailure(VlanCurrentRequest, e);
    }
}

void TVLanCurrentTableForm::btnCloseClick(TObject*) {
    Close();
}

// Unlike the other windows here, this one is opened under MainWindowOwner.
void CurrentForm1Click(TObject*) {
    ShowFeatureForm(VLanCurrentTableForm, MainWindowOwner(), "802.1Q Current VLAN Table: ");
}
