/*
 * Lists protocol VLAN groups and adds or deletes them through one SNMP request on the group table.
 * FormCreate binds the frame-type combo, protocol-value edit, group ID edit and row-status combo
 * to their columns and reads the table. Selecting a row locks the key fields and allows only
 * Delete. Clearing the selection, a refresh, an add or a delete returns to add mode, with the row
 * status preset to create. Existing groups cannot be changed, only added or removed.
 */
#include "windows/layer2/ProtocolVLANGroupForm.h"

#include "mib/Oid_model.h"
#include "shell/FocusIfEnabled.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

// Shared instance shown by ProtocolVLANGroup1Click; it starts null.
TProtocolVLANGroupForm* ProtocolVLANGroupForm = nullptr;

TProtocolVLANGroupForm::TProtocolVLANGroupForm(TComponent* AOwner) : TFeatureForm(AOwner, 635, 365) {
    SetName("ProtocolVLANGroupForm");
    SetCaption("Protocol VLAN Group");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 500, 200);
    Label1 = Place<TLabel>(this, "Label1", 8, 224, 150, 13, "Template Frame Type");
    TypeComboBox = Place<TComboBox>(this, "TypeComboBox", 170, 220, 110, 21);
    Label2 = Place<TLabel>(this, "Label2", 8, 252, 150, 13, "Template Protocol Value");
    ValueEdit = Place<TEdit>(this, "ValueEdit", 170, 248, 110, 21);
    Label3 = Place<TLabel>(this, "Label3", 300, 224, 110, 13, "Group ID");
    IDEdit = Place<TEdit>(this, "IDEdit", 410, 220, 98, 21);
    Label4 = Place<TLabel>(this, "Label4", 300, 252, 110, 13, "Group Row Status");
    RowComboBox = Place<TComboBox>(this, "RowComboBox", 410, 248, 98, 21);
    for (TComboBox* box : {TypeComboBox, RowComboBox}) box->SetStyle(csDropDownList);

    Static = Place<TStaticText>(this, "Static", 524, 8, 96, 17, "0");
    GetButton = Place<TButton>(this, "GetButton", 524, 32, 96, 25, "Refresh");
    AddButton = Place<TButton>(this, "AddButton", 524, 64, 96, 25, "Add");
    DeleteButton = Place<TButton>(this, "DeleteButton", 524, 96, 96, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 524, 128, 96, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
}

// The entry is cleared and set to add mode before the first read, and the count is shown even when
// setup or the read failed.
void TProtocolVLANGroupForm::FormCreate(TObject*) {
    // No ready flag: every request blocks.
    DataComplete = true;
    try {
        ProtocolGroupRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        ProtocolGroupRequest->Mode = 0;
        ProtocolGroupRequest->Request.VarList = QvSNMPVarList(ProtocolVlanGroupTable, MVT_UMV, 2);
        ProtocolGroupRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        ProtocolGroupRequest->BindEdit(pgFrameType, TypeComboBox);
        // Hexadecimal digits only: any other character would become a 0
        // digit of the key and name another protocol.
        ProtocolGroupRequest->BindFormatted(pgProtocolValue, "%h{l4}", ValueEdit);
        ProtocolGroupRequest->BindFormatted(pgGroupId, "%i{n1x16l2}", IDEdit);
        ProtocolGroupRequest->BindEdit(pgRowStatus, RowComboBox);
        ProtocolGroupRequest->SetStatusPanel(StatusLine());
        ClearEntry();
        NoRowState();
        ProtocolGroupRequest->Get();
    } catch (const std::exception& e) {
        ShowError(e);
    }
    ShowRowCount();
}

void TProtocolVLANGroupForm::ShowError(const std::exception& error) {
    if (StatusLine()) StatusLine()->SetText(error.what());
}

void TProtocolVLANGroupForm::ShowRowCount() {
    Static->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TProtocolVLANGroupForm::ClearEntry() {
    TypeComboBox->SetItemIndex(-1);
    ValueEdit->SetText("");
    IDEdit->SetText("");
    // Row status starts on the create item, which Add requires.
    RowComboBox->SetItemIndex(GroupCreateItem);
    for (TWinControl* control : {static_cast<TWinControl*>(TypeComboBox), static_cast<TWinControl*>(ValueEdit),
                                 static_cast<TWinControl*>(IDEdit), static_cast<TWinControl*>(RowComboBox)})
        control->SetEnabled(true);
    if (ListView1->Items()->Count() == 0) Static->SetCaption("0");
}

void TProtocolVLANGroupForm::NoRowState() {
    DeleteButton->SetEnabled(false);
    AddButton->SetEnabled(true);
}

void TProtocolVLANGroupForm::ListView1Change(TObject*) {
    ShowRowCount();
}

// A selected row locks frame type, value and group ID and enables only Delete, while RowComboBox
// stays enabled. No selection resets the entry.
void TProtocolVLANGroupForm::ListView1Click(TObject*) {
    if (ListView1->Selected()) {
        DeleteButton->SetEnabled(true);
        TypeComboBox->SetEnabled(false);
        ValueEdit->SetEnabled(false);
        IDEdit->SetEnabled(false);
        AddButton->SetEnabled(false);
    } else {
        NoRowState();
        ClearEntry();
    }
}

void TProtocolVLANGroupForm::GetButtonClick(TObject*) {
    if (!ProtocolGroupRequest) return;
    try {
        ProtocolGroupRequest->Request.Active = true;
        ProtocolGroupRequest->Get();
    } catch (const std::exception& e) {
        ShowError(e);
    }
    // Runs even after a failed read, so the entry always returns to add mode.
    NoRowState();
    ClearEntry();
}

void TProtocolVLANGroupForm::AddButtonClick(TObject*) {
    // Each empty field stops the add with a message and is focused when enabled. The row status
    // must still be the create item set by ClearEntry.
    if (!ProtocolGroupRequest) return;
    if (TypeComboBox->Text().empty()) {
        ShowMessage("Template Frame Type must be set.");
        FocusIfEnabled(TypeComboBox);
        return;
    }
    if (ValueEdit->Text().empty()) {
        ShowMessage("Template Protocol Value must be set.");
        FocusIfEnabled(ValueEdit);
        return;
    }
    if (IDEdit->Text().empty()) {
        ShowMessage("Group ID must be set.");
        FocusIfEnabled(IDEdit);
        return;
    }
    if (RowComboBox->ItemIndex() != GroupCreateItem) {
        ShowMessage("Group Row Status must be createAndGo.");
        // RowComboBox is never disabled by this form, so it is focused directly.
        RowComboBox->SetFocus();
        return;
    }
    try {
        ProtocolGroupRequest->Request.Active = true;
        // A failed write is reported, yet the entry is reset and the table reread either way.
        ProtocolGroupRequest->Set(0, true, nullptr);
    } catch (const std::exception& e) {
        ShowError(e);
    }
    NoRowState();
    ClearEntry();
    GetButtonClick(nullptr);
}

void TProtocolVLANGroupForm::DeleteButtonClick(TObject*) {
    // Needs a selected row; the row status is switched to the destroy item before the write.
    if (!ProtocolGroupRequest || !ListView1->Selected()) return;
    // Looked up at each use: a request may rebuild its list's variables.
    auto groupId = [this] { return ProtocolGroupRequest->Request.VarList.GetVar(pgGroupId); };
    try {
        RowComboBox->SetItemIndex(GroupDestroyItem);
        // The row's values are taken while every object is in its column.
        ProtocolGroupRequest->PrepareSet();
        // The two keys and "destroy": the group ID stays out.
        groupId()->access = ACC_INVALID;
        ProtocolGroupRequest->Request.Active = true;
        ProtocolGroupRequest->Set(0, false, nullptr);
        // Access is restored before the reread so the group ID column is fetched again. The catch
        // restores it too, so a failed write never leaves the column out.
        groupId()->access = ACC_READWRITE;
        ProtocolGroupRequest->Get();
        if (ListView1->Items()->Count() == 0) Static->SetCaption("0");
    } catch (const std::exception& e) {
        groupId()->access = ACC_READWRITE;
        ShowError(e);
    }
    NoRowState();
    ClearEntry();
}

void TProtocolVLANGroupForm::btnCloseClick(TObject*) {
    Close();
}

// Shows the shared instance with this title prefix.
void ProtocolVLANGroup1Click(TObject*) {
    ShowFeatureForm(ProtocolVLANGroupForm, ApplicationOwner(), "Protocol VLAN Group Table: ");
}
