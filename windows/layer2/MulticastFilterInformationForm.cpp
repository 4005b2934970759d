/*
 * Lists the 802.1Q static multicast table through one binder and edits an entry's egress ports
 * with a port picker. The window checks the binder's Busy flag before each write. A selected row
 * locks VLAN ID, MAC address and status and enables Set and Delete. With no selection, the window
 * returns to entry state, where a new row can be typed and added. Set writes the egress ports with
 * the status left out, Add writes a permanent row, and Delete writes the row with the status set
 * to invalid.
 */
#include "windows/layer2/MulticastFilterInformationForm.h"

#include "mib/BridgeMibDefinitions.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer2/RowLetGo.h"

TMulticastFilterInformationForm* MulticastFilterInformationForm = nullptr;

TMulticastFilterInformationForm::TMulticastFilterInformationForm(TComponent* AOwner) : TFeatureForm(AOwner, 659, 449) {
    SetName("MulticastFilterInformationForm");
    SetCaption("Multicast Filter InformationForm");
    StatusBar1 = PlaceStatusBar();

    LV_dot1qStaticMulticastEntry = Place<TListView>(this, "LV_dot1qStaticMulticastEntry", 8, 8, 540, 140);
    Label1 = Place<TLabel>(this, "Label1", 8, 162, 50, 13, "VLAN ID");
    ED_MulticastVID = Place<TEdit>(this, "ED_MulticastVID", 62, 158, 60, 21);
    Label2 = Place<TLabel>(this, "Label2", 136, 162, 80, 13, "MAC Address");
    ED_MACAddress = Place<TEdit>(this, "ED_MACAddress", 220, 158, 120, 21);
    Label3 = Place<TLabel>(this, "Label3", 356, 162, 40, 13, "Status");
    Status = Place<TComboBox>(this, "Status", 400, 158, 120, 21);
    Status->SetStyle(csDropDownList);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 188, 640, 210);

    RefreshBtn = Place<TButton>(this, "RefreshBtn", 564, 8, 80, 25, "Refresh");
    SetBtn = Place<TButton>(this, "SetBtn", 564, 40, 80, 25, "Set");
    ST_Count = Place<TStaticText>(this, "ST_Count", 564, 70, 80, 17, "0");
    btnDelete = Place<TButton>(this, "btnDelete", 564, 92, 80, 25, "Delete");
    AddBtn = Place<TButton>(this, "AddBtn", 564, 124, 80, 25, "Add");
    btnClose = Place<TButton>(this, "btnClose", 564, 156, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    LV_dot1qStaticMulticastEntry->OnClick = [this](TObject* s) { LV_dot1qStaticMulticastEntryClick(s); };
    // The same handler runs on a click and through OnRowLetGo, so both paths end in the same
    // button state.
    OnRowLetGo(LV_dot1qStaticMulticastEntry, [this](TObject* s) { LV_dot1qStaticMulticastEntryClick(s); });
    LV_dot1qStaticMulticastEntry->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
}

void TMulticastFilterInformationForm::FormCreate(TObject*) {
    // No ready flag: the buttons test the binder's busy flag.
    DataComplete = true;
    EgressPorts = AddPicker("Egress Ports", PageControl1);
    try {
        MulticastRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        MulticastRequest->Request.VarList = QvSNMPVarList(MulticastStaticTable, MVT_UMV, 3);
        MulticastRequest->AttachListView(LV_dot1qStaticMulticastEntry, true);
        SetRowList(LV_dot1qStaticMulticastEntry);
        GuardRowSelection([this] { EntryState(); });
        MulticastRequest->BindFormatted(msIndex, "%i{n1x4094}", ED_MulticastVID);
        MulticastRequest->BindFormatted(msAddress, "%h", ED_MACAddress);
        BindPicker(MulticastRequest, msEgressPorts, EgressPorts);
        MulticastRequest->BindEdit(msStatus, Status);
        MulticastRequest->SetStatusPanel(StatusLine());
        MulticastRequest->Get();
        ShowRowCount();
    } catch (const std::exception& e) {
        // The count is still shown after a failure, so the label matches whatever rows did arrive.
        ShowRowCount();
        if (MulticastRequest) MulticastRequest->ShowStatus(e.what());
    }
    // Set and Delete stay off until a row is chosen; the click handler turns them on.
    SetBtn->SetEnabled(false);
    btnDelete->SetEnabled(false);
}

void TMulticastFilterInformationForm::ShowRowCount() {
    ST_Count->SetCaption(std::to_string(LV_dot1qStaticMulticastEntry->Items()->Count()));
}

// Clears the picker and both key fields; an item index of -1 leaves the status box with nothing
// chosen.
void TMulticastFilterInformationForm::ClearInputs() {
    ClearPickers();
    ED_MulticastVID->SetText("");
    ED_MACAddress->SetText("");
    Status->SetItemIndex(-1);
    Status->SetText("");
}

// Entry state: fields editable for a new row, only Add enabled, inputs cleared. Every write that
// is attempted ends here, whether or not it throws.
void TMulticastFilterInformationForm::EntryState() {
    ED_MulticastVID->SetEnabled(true);
    ED_MACAddress->SetEnabled(true);
    Status->SetEnabled(true);
    SetBtn->SetEnabled(false);
    btnDelete->SetEnabled(false);
    AddBtn->SetEnabled(true);
    ClearInputs();
}

void TMulticastFilterInformationForm::LV_dot1qStaticMulticastEntryClick(TObject*) {
    if (!RowSelected()) {
        EntryState();
        return;
    }
    // The key fields and the status lock because Set changes only the egress ports of the chosen
    // row.
    ED_MulticastVID->SetEnabled(false);
    ED_MACAddress->SetEnabled(false);
    Status->SetEnabled(false);
    SetBtn->SetEnabled(true);
    btnDelete->SetEnabled(true);
    AddBtn->SetEnabled(false);
}

void TMulticastFilterInformationForm::RefreshBtnClick(TObject*) {
    if (!MulticastRequest) return;
    try {
        MulticastRequest->Request.Active = true;
        // A walk under way already brings the rows: a second Refresh adds none.
        if (!MulticastRequest->Busy) MulticastRequest->Get();
    } catch (const std::exception& e) {
        MulticastRequest->ShowStatus(e.what());
    }
    // The editor resets whether or not a new walk was started.
    EntryState();
}

void TMulticastFilterInformationForm::SetBtnClick(TObject*) {
    // Without a selected row, Set does nothing and shows no message.
    if (!MulticastRequest || !RowSelected()) return;
    if (MulticastRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    // Turned off before the write so a second click cannot start another one meanwhile; EntryState
    // leaves it off afterwards.
    SetBtn->SetEnabled(false);
    try {
        // The row's values are taken while every object is in its column.
        MulticastRequest->PrepareSet();
        {
            // The egress bitmap alone: the status is not changed.
            LeaveOut write(MulticastRequest, {msStatus});
            MulticastRequest->Request.Active = true;
            MulticastRequest->Set(1, false, nullptr);
        }
        EntryState();
    } catch (const std::exception& e) {
        EntryState();
        MulticastRequest->ShowStatus(e.what());
    }
}

void TMulticastFilterInformationForm::AddBtnClick(TObject*) {
    if (!MulticastRequest) return;
    // Add only creates permanent entries; any other status text, an empty one included, is
    // refused.
    if (Status->Text() != "permanent") {
        ShowMessage("Status should be set to permanent");
        return;
    }
    // An empty key would make a row no walk can read back.
    if (ED_MulticastVID->Text().empty() || ED_MACAddress->Text().empty()) {
        ShowMessage("Please input VLAN ID and MAC Address!");
        return;
    }
    // The busy check comes after the input checks, so a bad entry is reported even while a walk
    // runs.
    if (MulticastRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    try {
        MulticastRequest->Request.Active = true;
        MulticastRequest->Set(1, true, nullptr);
        EntryState();
    } catch (const std::exception& e) {
        EntryState();
        MulticastRequest->ShowStatus(e.what());
    }
}

void TMulticastFilterInformationForm::btnDeleteClick(TObject*) {
    if (!MulticastRequest) return;
    // The status is set to the invalid item first, so the write below carries it and removes the
    // row.
    Status->SetItemIndex(InvalidItem);
    if (MulticastRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    // The busy message takes priority over a missing selection, which returns without a message.
    if (!RowSelected()) return;
    try {
        MulticastRequest->Request.Active = true;
        MulticastRequest->Set(1, true, nullptr);
        EntryState();
        // Sets the count to 0 when the list is already empty; OnChange handles every other count.
        if (LV_dot1qStaticMulticastEntry->Items()->Count() == 0) ST_Count->SetCaption("0");
    } catch (const std::exception& e) {
        MulticastRequest->ShowStatus(e.what());
        EntryState();
    }
}

void TMulticastFilterInformationForm::btnCloseClick(TObject*) {
    Close();
}

void MulticastInformation1Click(TObject*) {
    ShowFeatureForm(MulticastFilterInformationForm, MainWindowOwner(), "802.1Q Multicast Filter Information Table: ");
}
