/*
 * Edits the AAC server information table, one row per server address and protocol, through a list
 * and a set of bound edits. FormCreate builds the SNMP binder with two key records, binds each
 * edit and combo box to its record, masks the key column and reads the table. Clicking a selected
 * row switches to edit mode and locks the address and protocol. Clicking with nothing selected
 * returns to add mode. Add, Edit and Delete check the key fields, write one row through the binder
 * with some records left out, then read the whole table again. Any failure resets the form and
 * puts the message in the status line.
 */
#include "windows/security/ServerInformationForm.h"

#include "mib/Oid_mgmtsecurity.h"
#include "shell/TextChecks.h"
#include "snmp/MibTypes.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "shell/FocusIfEnabled.h"

// The single instance, handed to ShowFeatureForm by ServerInformation1Click.
TServerInformationForm* ServerInformationForm = nullptr;

namespace {

// Record indices in the var list of AacServerInformationTable. They are used both to bind controls
// and to pick records to leave out of a write.
enum ServerColumn { svIp, svProtocol, svPort, svKey, svTimeout, svRetryCount, svRowStatus };

// Drawn for each key character, both in KeyEdit and in the list's key column.
constexpr char kMask = '*';

}  // namespace

TServerInformationForm::TServerInformationForm(TComponent* AOwner) : TFeatureForm(AOwner, 640, 440) {
    SetName("ServerInformationForm");
    SetCaption("Server Information Table");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 520, 170);
    ListView1->SetViewStyle(vsReport);
    ListView1->SetRowSelect(true);
    ListView1->SetReadOnly(true);
    ListView1->SetHideSelection(false);

    const struct {
        const char* label;
        int top;
    } rows[] = {{"Server IP", 190},        {"Server Auth Protocol", 218}, {"Server Auth Port", 246},
                {"Server Auth Key", 274},  {"Server Timeout", 302},       {"Server Retry Count", 330},
                {"Server Row Status", 358}};
    for (const auto& row : rows) Place<TLabel>(this, "", 8, row.top + 4, 140, 13, row.label);
    IPEdit = Place<TEdit>(this, "IPEdit", 160, 190, 160, 21);
    ProtocolComboBox = Place<TComboBox>(this, "ProtocolComboBox", 160, 218, 160, 21);
    PortEdit = Place<TEdit>(this, "PortEdit", 160, 246, 160, 21);
    KeyEdit = Place<TEdit>(this, "KeyEdit", 160, 274, 360, 21);
    KeyEdit->SetPasswordChar(kMask);
    TimeoutEdit = Place<TEdit>(this, "TimeoutEdit", 160, 302, 160, 21);
    RetryCEdit = Place<TEdit>(this, "RetryCEdit", 160, 330, 160, 21);
    RowComboBox = Place<TComboBox>(this, "RowComboBox", 160, 358, 160, 21);
    // A drop-down list accepts only its own items, so protocol and row status cannot be typed
    // freely.
    for (TComboBox* box : {ProtocolComboBox, RowComboBox}) box->SetStyle(csDropDownList);

    Static = Place<TStaticText>(this, "Static", 540, 8, 80, 20);
    Static->SetAutoSize(false);
    Static->SetBorderStyle(sbsSunken);
    Static->SetAlignment(taCenter);
    GetButton = Place<TButton>(this, "GetButton", 540, 36, 80, 25, "Refresh");
    EditButton = Place<TButton>(this, "EditButton", 540, 68, 80, 25, "Edit");
    AddButton = Place<TButton>(this, "AddButton", 540, 100, 80, 25, "Add");
    DeleteButton = Place<TButton>(this, "DeleteButton", 540, 132, 80, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 540, 356, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
}

void TServerInformationForm::FormCreate(TObject*) {
    try {
        ServerRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        // Two key records: a row is addressed by its address and protocol together.
        ServerRequest->Request.VarList = QvSNMPVarList(AacServerInformationTable, MVT_UMV, 2);
        ServerRequest->Mode = 0;
        ServerRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        ServerRequest->BindFormatted(svIp, "%s{l16}", IPEdit);
        ServerRequest->BindFormatted(svPort, "%i{n1x65535l5}", PortEdit);
        ServerRequest->BindFormatted(svKey, "%s{l254}", KeyEdit);
        ServerRequest->BindFormatted(svTimeout, "%i{n1x255l3}", TimeoutEdit);
        ServerRequest->BindFormatted(svRetryCount, "%i{n1x255l3}", RetryCEdit);
        ServerRequest->BindEdit(svProtocol, ProtocolComboBox);
        ServerRequest->BindEdit(svRowStatus, RowComboBox);
        ServerRequest->SetStatusPanel(StatusLine());
        MaskKeyColumn();
        for (TEdit* edit : {IPEdit, PortEdit, KeyEdit, TimeoutEdit, RetryCEdit}) edit->SetText("");
        // createAndGo is preselected so that a new row passes Add's row status check without the
        // user choosing it.
        SelectRowStatus(RowComboBox, CreateAndGoItem);
        ResetButtons();
        // The counter reads 0 before the first read. ShowRowCount after the try still sets the
        // real count when Get throws; the error goes to the status line and the form stays open.
        if (ListView1->Items()->Count() == 0) Static->SetCaption("0");
        ServerRequest->Get();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
    ShowRowCount();
}

void TServerInformationForm::MaskKeyColumn() {
    // The list keeps the real key for Edit; its column shows a mask. The
    // address column is as wide as an address.
    ServerRequest->BuildColumns();
    const std::vector<int> columns = ServerRequest->ColumnVariables();
    // Stops at the shorter of the binder's column list and the list view's columns, so a mismatch
    // never indexes past either.
    for (std::size_t c = 0; c < columns.size() && int(c) < ListView1->Columns()->Count(); ++c) {
        TListColumn* column = ListView1->Columns()->Items(int(c));
        if (columns[c] == svKey) column->SetPasswordChar(kMask);
        if (columns[c] == svIp) column->SetWidth(100);
    }
}

void TServerInformationForm::ShowRowCount() {
    Static->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TServerInformationForm::ListView1Change(TObject*) {
    ShowRowCount();
}

// Add mode: the address and protocol can be edited, and only Add is usable.
void TServerInformationForm::ResetButtons() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    IPEdit->SetEnabled(true);
    ProtocolComboBox->SetEnabled(true);
    AddButton->SetEnabled(true);
}

void TServerInformationForm::ClearEdits() {
    for (TEdit* edit : {IPEdit, PortEdit, KeyEdit, TimeoutEdit, RetryCEdit}) edit->SetText("");
    // Only an empty list forces the counter to 0 here; otherwise it keeps the count that
    // ListView1Change set.
    if (ListView1->Items()->Count() == 0) Static->SetCaption("0");
}

void TServerInformationForm::ListView1Click(TObject*) {
    // Edit mode locks the address and protocol because together they pick the row. Changing them
    // would make Edit or Delete target another row.
    if (ListView1->Selected()) {
        EditButton->SetEnabled(true);
        DeleteButton->SetEnabled(true);
        IPEdit->SetEnabled(false);
        ProtocolComboBox->SetEnabled(false);
        AddButton->SetEnabled(false);
    } else {
        ResetButtons();
        ClearEdits();
    }
}

void TServerInformationForm::GetButtonClick(TObject*) {
    try {
        // A failed read takes the same path as a failed write: the form goes back to add mode and
        // the message appears in the status line.
        ReadAgain();
    } catch (const std::exception& e) {
        ShowWriteFailure(e);
    }
}

void TServerInformationForm::LeaveOutEmptyFields() {
    const struct {
        TEdit* edit;
        int variable;
    } optional[] = {{PortEdit, svPort}, {KeyEdit, svKey}, {TimeoutEdit, svTimeout}, {RetryCEdit, svRetryCount}};
    // For example, an Add with only the key typed flags port, time-out and retry count ACC_INVALID
    // on the shared var list. The write then carries address, protocol, key and row status.
    for (const auto& field : optional)
        if (field.edit->Text().empty()) ServerRequest->Request.VarList.GetVar(field.variable)->access |= ACC_INVALID;
}

bool TServerInformationForm::CheckKey(bool focus) {
    // The empty address is checked first, then the empty protocol, then the address format.
    // `focus` governs only the first two checks; the format failure always focuses IPEdit.
    if (IPEdit->Text().empty()) {
        ShowMessage("Server IP must be set.");
        if (focus) FocusIfEnabled(IPEdit);
        return false;
    }
    if (ProtocolComboBox->Text().empty()) {
        ShowMessage("Protocol must be set.");
        if (focus) FocusIfEnabled(ProtocolComboBox);
        return false;
    }
    // The address becomes the row's instance: a malformed one addresses
    // another row, or none.
    if (!CheckIPv4Text(IPEdit->Text(), "Please input a valid ip")) {
        FocusIfEnabled(IPEdit);
        return false;
    }
    return true;
}

void TServerInformationForm::ReadAgain() {
    // Get runs first. If it throws, the reset below is skipped and the caller's ShowWriteFailure
    // does the reset instead.
    ServerRequest->Get();
    ResetButtons();
    ClearEdits();
}

void TServerInformationForm::ShowWriteFailure(const std::exception& e) {
    ResetButtons();
    ClearEdits();
    StatusLine()->SetText(e.what());
}

void TServerInformationForm::AddButtonClick(TObject*) {
    if (!CheckKey(true)) return;
    // Compares each row's caption and first sub-item with the typed address and protocol, so an
    // existing pair is refused before any write.
    for (int i = 0; i < ListView1->Items()->Count(); ++i) {
        const TListItem* row = ListView1->Items()->Item(i);
        if (row->Caption() != IPEdit->Text() || row->SubItems()->Strings(0) != ProtocolComboBox->Text()) continue;
        ShowMessage("Has already a record with the same Server IP and Protocol. Please Change Server IP or Protocol.");
        FocusIfEnabled(IPEdit);
        return;
    }
    // A new row is only written with createAndGo as its status.
    if (RowComboBox->ItemIndex() != CreateAndGoItem) {
        ShowMessage("Row State must be createAndGo.");
        FocusIfEnabled(RowComboBox);
        return;
    }
    try {
        {
            // No record is left out by name here, so only the empty optional fields drop out and
            // the createAndGo status goes with the row. The block ends before ReadAgain runs.
            LeaveOut saved(ServerRequest, {});
            LeaveOutEmptyFields();
            ServerRequest->Set(0, true, "");
        }
        ReadAgain();
    } catch (const std::exception& e) {
        ShowWriteFailure(e);
    }
}

void TServerInformationForm::EditButtonClick(TObject*) {
    if (!CheckKey(false)) return;
    // Every field empty and the status not to be written: the set would
    // carry nothing.
    const bool removing = RowComboBox->ItemIndex() == DestroyItem;
    bool anyField = false;
    for (TEdit* field : {PortEdit, KeyEdit, TimeoutEdit, RetryCEdit}) anyField = anyField || !field->Text().empty();
    if (!removing && !anyField) return;
    try {
        if (removing) {
            LeaveOut saved(ServerRequest, {svPort, svKey, svTimeout, svRetryCount});
            ServerRequest->Set(0, true, "");
        } else {
            LeaveOut saved(ServerRequest, {svRowStatus});
            LeaveOutEmptyFields();
            ServerRequest->Set(0, true, "");
        }
        ReadAgain();
    } catch (const std::exception& e) {
        ShowWriteFailure(e);
    }
}

void TServerInformationForm::DeleteButtonClick(TObject*) {
    // Only the selected server is removed, never one at an empty key.
    if (!ListView1->Selected()) return;
    try {
        {
            LeaveOut saved(ServerRequest, {svPort, svKey, svTimeout, svRetryCount});
            // The status box is set to destroy so that the bound status record carries it. Port,
            // key, time-out and retry count stay out of this write.
            SelectRowStatus(RowComboBox, DestroyItem);
            ServerRequest->Set(0, true, "");
        }
        ReadAgain();
    } catch (const std::exception& e) {
        ShowWriteFailure(e);
    }
}

void TServerInformationForm::btnCloseClick(TObject*) {
    Close();
}

void ServerInformation1Click(TObject*) {
    ShowFeatureForm(ServerInformationForm, ApplicationOwner(), "Server Information: ");
}
