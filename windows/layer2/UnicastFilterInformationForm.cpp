/*
 * Lists the 802.1Q static unicast table and adds or deletes entries. One binder fills the list
 * view and binds the VLAN ID, the MAC address, the status combo and an allowed-ports picker.
 * Clicking a row copies its keys into the edits and locks them, leaving only Delete on, while no
 * selection unlocks them for Add. Writes are refused while the binder is busy, and each write ends
 * with a re-read.
 */
#include "windows/layer2/UnicastFilterInformationForm.h"

#include "mib/BridgeMibDefinitions.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer2/RowLetGo.h"

TUnicastFilterInformationForm* UnicastFilterInformationForm = nullptr;

TUnicastFilterInformationForm::TUnicastFilterInformationForm(TComponent* AOwner) : TFeatureForm(AOwner, 695, 479) {
    SetName("UnicastFilterInformationForm");
    SetCaption("UnicastFilterInformationForm");
    StatusBar1 = PlaceStatusBar();

    LV_dot1qStaticUnicastEntry = Place<TListView>(this, "LV_dot1qStaticUnicastEntry", 8, 8, 576, 150);
    Label1 = Place<TLabel>(this, "Label1", 8, 172, 50, 13, "VLAN ID");
    ED_UnicastVID = Place<TEdit>(this, "ED_UnicastVID", 62, 168, 60, 21);
    Label2 = Place<TLabel>(this, "Label2", 136, 172, 80, 13, "MAC  Address");
    UnicastAddress = Place<TEdit>(this, "UnicastAddress", 220, 168, 120, 21);
    Label3 = Place<TLabel>(this, "Label3", 356, 172, 40, 13, "Status");
    UStatus = Place<TComboBox>(this, "UStatus", 400, 168, 120, 21);
    // A drop-down list, so the status can only be one of its items, whose text Add compares.
    UStatus->SetStyle(csDropDownList);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 198, 676, 230);

    ST_Count = Place<TStaticText>(this, "ST_Count", 600, 8, 80, 17, "0");
    RefreshBtn = Place<TButton>(this, "RefreshBtn", 600, 32, 80, 25, "Refresh");
    SetBtn = Place<TButton>(this, "SetBtn", 600, 64, 80, 25, "Add");
    DeleteBtn = Place<TButton>(this, "DeleteBtn", 600, 96, 80, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 600, 128, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    LV_dot1qStaticUnicastEntry->OnClick = [this](TObject* s) { LV_dot1qStaticUnicastEntryClick(s); };
    OnRowLetGo(LV_dot1qStaticUnicastEntry, [this](TObject* s) { LV_dot1qStaticUnicastEntryClick(s); });
    // Each item change rewrites the count.
    LV_dot1qStaticUnicastEntry->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
}

void TUnicastFilterInformationForm::FormCreate(TObject*) {
    // No ready flag: the buttons test the binder's busy flag.
    DataComplete = true;
    AllowedPorts = AddPicker("Allow To Go To Ports", PageControl1);
    try {
        UnicastRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        UnicastRequest->Request.VarList = QvSNMPVarList(UnicastStaticTable, MVT_UMV, 3);
        UnicastRequest->AttachListView(LV_dot1qStaticUnicastEntry, true);
        SetRowList(LV_dot1qStaticUnicastEntry);
        // The callback empties the editor.
        GuardRowSelection([this] { ClearInputs(); });
        // The key columns go through format strings into their edits.
        UnicastRequest->BindFormatted(usIndex, "%i{n1x4094}", ED_UnicastVID);
        UnicastRequest->BindFormatted(usAddress, "%h", UnicastAddress);
        BindPicker(UnicastRequest, usAllowedPorts, AllowedPorts);
        UnicastRequest->BindEdit(usStatus, UStatus);
        UnicastRequest->SetStatusPanel(StatusLine());
        UnicastRequest->Get();
        ShowRowCount();
        // Delete waits for a row click.
        DeleteBtn->SetEnabled(false);
    } catch (const std::exception& e) {
        // A failed setup leaves the same count and Delete state as a successful one; the status
        // text needs the binder.
        ShowRowCount();
        DeleteBtn->SetEnabled(false);
        if (UnicastRequest) UnicastRequest->ShowStatus(e.what());
    }
}

void TUnicastFilterInformationForm::ShowRowCount() {
    ST_Count->SetCaption(std::to_string(LV_dot1qStaticUnicastEntry->Items()->Count()));
}

void TUnicastFilterInformationForm::ShowError(const std::exception& error) {
    if (StatusLine()) StatusLine()->SetText(error.what());
}

void TUnicastFilterInformationForm::ClearInputs() {
    ClearPickers();
    UnicastAddress->SetText("");
    ED_UnicastVID->SetText("");
    // Index -1 removes the choice, and the text is cleared as well.
    UStatus->SetItemIndex(-1);
    UStatus->SetText("");
}

void TUnicastFilterInformationForm::NoRowState() {
    DeleteBtn->SetEnabled(false);
    // Add on, Delete off, and both keys editable for a new entry.
    SetBtn->SetEnabled(true);
    ED_UnicastVID->SetReadOnly(false);
    UnicastAddress->SetReadOnly(false);
}

void TUnicastFilterInformationForm::LV_dot1qStaticUnicastEntryClick(TObject*) {
    TListItem* row = LV_dot1qStaticUnicastEntry->Selected();
    // Needs both a selected item and the form's own row test; otherwise the editor is emptied and
    // unlocked.
    if (row && RowSelected()) {
        ED_UnicastVID->SetText(row->Caption());
        // The first subitem goes to the address edit; both keys lock so that Delete acts on the
        // copied row.
        UnicastAddress->SetText(row->SubItems()->Strings(0));
        DeleteBtn->SetEnabled(true);
        SetBtn->SetEnabled(false);
        ED_UnicastVID->SetReadOnly(true);
        UnicastAddress->SetReadOnly(true);
    } else {
        ClearInputs();
        NoRowState();
    }
}

void TUnicastFilterInformationForm::RefreshBtnClick(TObject*) {
    if (!UnicastRequest) return;
    try {
        UnicastRequest->Request.Active = true;
        // A running walk is left alone, and the count below shows the list as it is at that
        // moment.
        if (!UnicastRequest->Busy) UnicastRequest->Get();
        ShowRowCount();
    } catch (const std::exception& e) {
        UnicastRequest->ShowStatus(e.what());
    }
}

void TUnicastFilterInformationForm::SetBtnClick(TObject*) {
    if (!UnicastRequest) return;
    // Both keys are needed to name the entry.
    if (ED_UnicastVID->Text().empty() || UnicastAddress->Text().empty()) {
        ShowMessage("Please input VLAN ID and MAC Address!");
        return;
    }
    // Only the exact text permanent is accepted, so an empty combo is refused too.
    if (UStatus->Text() != "permanent") {
        ShowMessage("Status Should be permanent");
        return;
    }
    // A running read or write refuses the add.
    if (UnicastRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    try {
        UnicastRequest->Request.Active = true;
        // The agent's reply brings the binder's own re-read.
        UnicastRequest->Set(1, true, nullptr);
    } catch (const std::exception& e) {
        ShowError(e);
    }
    // Cleared whether the write started or threw.
    ClearInputs();
}

void TUnicastFilterInformationForm::DeleteBtnClick(TObject*) {
    if (!UnicastRequest) return;
    // The keys come from a row click, so an empty key means no row was chosen.
    if (ED_UnicastVID->Text().empty() || UnicastAddress->Text().empty()) {
        MessageDlg("Please select which entry you want to delete.", mtWarning, mbOK);
        return;
    }
    if (UnicastRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    try {
        // The status item for removal, chosen before PrepareSet takes the row's values.
        UStatus->SetItemIndex(InvalidItem);
        // The row's values are taken while every object is in its column.
        UnicastRequest->PrepareSet();
        {
            // The status "invalid" alone removes the entry.
            LeaveOut write(UnicastRequest, {usAllowedPorts});
            UnicastRequest->Request.Active = true;
            // Sent while the allowed ports are left out; leaving this block ends that.
            UnicastRequest->Set(1, false, nullptr);
        }
        ClearInputs();
        NoRowState();
        // Joins the re-read that waits behind the set: one walk.
        UnicastRequest->Get();
        // Sets the count by hand when no rows remain, as the change handler only runs on item
        // changes.
        if (LV_dot1qStaticUnicastEntry->Items()->Count() == 0) ST_Count->SetCaption("0");
    } catch (const std::exception& e) {
        // On failure the editor is reset as on success, and the error goes to the status bar.
        ShowError(e);
        ClearInputs();
        NoRowState();
    }
}

void TUnicastFilterInformationForm::btnCloseClick(TObject*) {
    Close();
}

void UnicastInformation1Click(TObject*) {
    // Shows the form with the main window as its owner.
    ShowFeatureForm(UnicastFilterInformationForm, MainWindowOwner(), "802.1Q Unicast Filter Information Table: ");
}
