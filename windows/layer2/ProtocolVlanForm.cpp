/*
 * Edits the protocol VLAN table over SNMP: the constructor lays out the list, the entry fields and
 * the buttons, and FormCreate binds each table column to its field and reads the table once. Every
 * request blocks until it returns. Add and Delete first record each column's access word. They
 * mark the columns that should not be written as invalid, write the row, put the recorded words
 * back, and then read the whole table again. Clicking a row puts its VLAN ID into the entry, locks
 * that field and swaps Add for Delete. The protocol type combo decides whether the user protocol
 * and encapsulation fields can be typed in.
 */
#include "windows/layer2/ProtocolVlanForm.h"

#include "mib/Oid_protocolvlan.h"
#include "shell/FocusIfEnabled.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TProtocolVlanForm* ProtocolVlanForm = nullptr;

namespace {

const char* const kUserDefined = "protocol-userDefined";

}  // namespace

TProtocolVlanForm::TProtocolVlanForm(TComponent* AOwner) : TFeatureForm(AOwner, 661, 359) {
    SetName("ProtocolVlanForm");
    SetCaption("Protocol VLAN");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 540, 180);
    Label1 = Place<TLabel>(this, "Label1", 8, 202, 110, 13, "VLAN ID");
    Index = Place<TEdit>(this, "Index", 120, 198, 100, 21);
    Label2 = Place<TLabel>(this, "Label2", 8, 230, 110, 13, "Name");
    Name = Place<TEdit>(this, "Name", 120, 226, 100, 21);
    Label3 = Place<TLabel>(this, "Label3", 8, 258, 110, 13, "Protocol Type");
    ProtocolType = Place<TComboBox>(this, "ProtocolType", 120, 254, 160, 21);
    Label4 = Place<TLabel>(this, "Label4", 300, 202, 130, 13, "Advertisement");
    Advertisement = Place<TComboBox>(this, "Advertisement", 436, 198, 112, 21);
    Label5 = Place<TLabel>(this, "Label5", 300, 230, 130, 13, "User Defined Protocol");
    UserProtocol = Place<TEdit>(this, "UserProtocol", 436, 226, 112, 21);
    Label6 = Place<TLabel>(this, "Label6", 300, 258, 130, 13, "Encap Type");
    Encap = Place<TComboBox>(this, "Encap", 436, 254, 112, 21);
    Label7 = Place<TLabel>(this, "Label7", 8, 286, 110, 13, "Row Status");
    RowStatus = Place<TComboBox>(this, "RowStatus", 120, 282, 160, 21);
    for (TComboBox* box : {ProtocolType, Advertisement, Encap, RowStatus}) box->SetStyle(csDropDownList);

    Get = Place<TButton>(this, "Get", 564, 8, 80, 25, "Refresh");
    Edit = Place<TButton>(this, "Edit", 564, 40, 80, 25, "Edit");
    Edit->SetVisible(false);  // no edit of an existing row
    // Add sits at the same spot as the hidden Edit button, so only one of them is ever seen.
    Add = Place<TButton>(this, "Add", 564, 40, 80, 25, "Add");
    Delete = Place<TButton>(this, "Delete", 564, 72, 80, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 564, 104, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    Get->OnClick = [this](TObject* s) { GetClick(s); };
    Add->OnClick = [this](TObject* s) { AddClick(s); };
    Delete->OnClick = [this](TObject* s) { DeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ProtocolType->OnChange = [this](TObject* s) { ProtocolTypeChange(s); };
}

void TProtocolVlanForm::FormCreate(TObject*) {
    // No ready flag: every request blocks.
    DataComplete = true;
    try {
        ProtocolVlanRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        ProtocolVlanRequest->Mode = 0;
        ProtocolVlanRequest->Request.VarList = QvSNMPVarList(ProtocolVlanTable, MVT_UMV, 1);
        ProtocolVlanRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        ProtocolVlanRequest->BindFormatted(pvVlanId, "%i{n1x4094l4}", Index);
        ProtocolVlanRequest->BindFormatted(pvName, "%s{l32}", Name);
        ProtocolVlanRequest->BindEdit(pvProtocolType, ProtocolType);
        ProtocolVlanRequest->BindEdit(pvAdvertisement, Advertisement);
        ProtocolVlanRequest->BindFormatted(pvUserProtocol, "%u{n0x65535l5}", UserProtocol);
        ProtocolVlanRequest->BindEdit(pvEncapType, Encap);
        ProtocolVlanRequest->BindEdit(pvRowStatus, RowStatus);
        ProtocolVlanRequest->SetStatusPanel(StatusLine());
        // The words recorded here, after binding and before any write, are the reference that
        // RestoreAccess and PutBack copy back.
        SaveAccess();
        ProtocolVlanRequest->Get();
        NoRowState();
        // The entry starts empty with Index editable, ready for a new row, whether or not the
        // first read succeeded.
        ClearEntry();
    } catch (const std::exception& e) {
        NoRowState();
        ClearEntry();
        ShowError(e);
    }
}

void TProtocolVlanForm::ShowError(const std::exception& error) {
    // A form without a status line drops the message silently.
    if (StatusLine()) StatusLine()->SetText(error.what());
}

void TProtocolVlanForm::SaveAccess() {
    SavedAccess.clear();
    QvSNMPVarList& list = ProtocolVlanRequest->Request.VarList;
    for (int i = 0; i < list.GetCount(); ++i) SavedAccess.push_back(list.GetVar(i)->access);
}

void TProtocolVlanForm::RestoreAccess() {
    if (!ProtocolVlanRequest) return;
    QvSNMPVarList& list = ProtocolVlanRequest->Request.VarList;
    // Bounded by both sizes, so a var list longer than the saved words keeps its extra access
    // words untouched.
    for (int i = 0; i < list.GetCount() && i < int(SavedAccess.size()); ++i) list.GetVar(i)->access = SavedAccess[i];
}

void TProtocolVlanForm::LeaveOutOfWrite(int index) {
    ProtocolVlanRequest->Request.VarList.GetVar(index)->access = ACC_INVALID;
}

void TProtocolVlanForm::PutBack(int index) {
    // SaveAccess must have run first, because the index is used straight into SavedAccess.
    ProtocolVlanRequest->Request.VarList.GetVar(index)->access = SavedAccess[index];
}

void TProtocolVlanForm::ClearEntry() {
    Index->SetText("");
    Name->SetText("");
    UserProtocol->SetText("");
}

void TProtocolVlanForm::NoRowState() {
    Delete->SetEnabled(false);
    // With no row chosen, Index is typed freely as the key of a new row.
    Index->SetEnabled(true);
    Add->SetEnabled(true);
}

void TProtocolVlanForm::ProtocolTypeChange(TObject*) {
    // Only an exact text match counts, so any other protocol kind disables both user fields.
    const bool userDefined = ProtocolType->Text() == kUserDefined;
    UserProtocol->SetEnabled(userDefined);
    Encap->SetEnabled(userDefined);
}

void TProtocolVlanForm::ListView1Click(TObject*) {
    if (TListItem* row = ListView1->Selected()) {
        // The row's caption is its VLAN ID, and it becomes the key for a later Delete.
        Index->SetText(row->Caption());
        Index->SetEnabled(false);
        Delete->SetEnabled(true);
        Add->SetEnabled(false);
    } else {
        NoRowState();
    }
    // Brings the user-protocol fields in line with whatever protocol type the binder has just
    // shown.
    ProtocolTypeChange(nullptr);
}

void TProtocolVlanForm::GetClick(TObject*) {
    if (!ProtocolVlanRequest) return;
    try {
        ProtocolVlanRequest->Request.Active = true;
        ProtocolVlanRequest->Get();
    } catch (const std::exception& e) {
        ShowError(e);
    }
    // The entry is reset even after a failed read, because these steps follow the catch.
    NoRowState();
    ClearEntry();
    ProtocolTypeChange(nullptr);
}

void TProtocolVlanForm::AddClick(TObject*) {
    if (!ProtocolVlanRequest) return;
    if (Index->Text().empty()) {
        ShowMessage("Index must be set.");
        FocusIfEnabled(Index);
        return;
    }
    if (Name->Text().empty()) {
        ShowMessage("VLAN name must be set");
        FocusIfEnabled(Name);
        return;
    }
    // The new key is compared as text with every row caption, so "5" and "05" do not count as
    // equal.
    for (int i = 0; i < ListView1->Items()->Count(); ++i) {
        if (ListView1->Items()->Item(i)->Caption() == Index->Text()) {
            ShowMessage("There is already a record with the same Index. Please modified it.");
            FocusIfEnabled(Index);
            return;
        }
    }
    // Add only creates rows: the status combo must already hold the createAndGo item.
    if (RowStatus->ItemIndex() != CreateAndGoItem) {
        ShowMessage("Row State must be createAndGo.");
        FocusIfEnabled(RowStatus);
        return;
    }
    try {
        SaveAccess();
        ProtocolVlanRequest->PrepareSet();
        // Both user fields start out of the write and come back only for a user-defined protocol.
        // For example, with "protocol-userDefined", UserProtocol "2048" and Encap empty, only the
        // user protocol is put back.
        LeaveOutOfWrite(pvUserProtocol);
        LeaveOutOfWrite(pvEncapType);
        const std::string protocol = ProtocolType->Text();
        // An empty or "0" protocol type is not sent, so the agent chooses that column's value
        // itself.
        if (protocol.empty() || protocol == "0") {
            LeaveOutOfWrite(pvProtocolType);
        } else if (protocol == kUserDefined) {
            if (!UserProtocol->Text().empty()) PutBack(pvUserProtocol);
            if (!Encap->Text().empty() && Encap->Text() != "0") PutBack(pvEncapType);
        }
        if (Advertisement->Text().empty()) LeaveOutOfWrite(pvAdvertisement);
        ProtocolVlanRequest->Request.Active = true;
        ProtocolVlanRequest->Set(0, false, nullptr);
        // Access is put back before the read so that the read fetches every column again.
        RestoreAccess();
        ProtocolVlanRequest->Get();
    } catch (const std::exception& e) {
        // The access words are put back on failure too, otherwise the next read or write would
        // keep skipping the left-out columns.
        RestoreAccess();
        ShowError(e);
    }
    NoRowState();
    ClearEntry();
    ProtocolTypeChange(nullptr);
}

void TProtocolVlanForm::DeleteClick(TObject*) {
    if (!ProtocolVlanRequest || !ListView1->Selected()) return;
    try {
        SaveAccess();
        // The status combo is set to destroy before PrepareSet, so that the write carries destroy
        // as the row's status.
        SelectRowStatus(RowStatus, DestroyItem);
        // The row's values are taken while every object is in its column.
        ProtocolVlanRequest->PrepareSet();
        // The key and the status alone.
        for (int index : {pvName, pvProtocolType, pvAdvertisement, pvUserProtocol, pvEncapType}) LeaveOutOfWrite(index);
        ProtocolVlanRequest->Request.Active = true;
        ProtocolVlanRequest->Set(0, false, nullptr);
        RestoreAccess();
        ProtocolVlanRequest->Get();
    } catch (const std::exception& e) {
        RestoreAccess();
        ShowError(e);
    }
    NoRowState();
    ClearEntry();
    ProtocolTypeChange(nullptr);
}

void TProtocolVlanForm::btnCloseClick(TObject*) {
    Close();
}

// The menu handler that opens this window under the title prefix "Protocol VLAN: ".
void ProtocolVLAN1Click(TObject*) {
    ShowFeatureForm(ProtocolVlanForm, ApplicationOwner(), "Protocol VLAN: ");
}
