/*
 * Shows the agent's system log server table in a list with a row count beside it, and sends the
 * requests that change it. One binder reads the whole table into the list and binds each column to
 * a control of the edit dialog, which this window creates. The dialog handles adding and editing.
 * Delete is done here by sending the index and a destroy row status. Edit and Delete are enabled
 * only while a row is selected, and Refresh, Add and Delete disable them again.
 */
#include "windows/system/SystemLogHostForm.h"

#include "mib/Oid_model.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/system/LogHostEditForm.h"

TSystemLogHostForm* SystemLogHostForm = nullptr;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 300;
const char* const kTitle = "System Log Server Table: ";

}  // namespace

// Lays out the list, the count box and the buttons, then routes each event to its handler. The
// dialog and the binder are created later, in FormCreate.
TSystemLogHostForm::TSystemLogHostForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("SystemLogHostForm");
    SetCaption("System Log Host");
    SetPosition(poScreenCenter);
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 520, 240);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 540, 8, 80, 17, "0");
    StaticText1->SetBorderStyle(sbsSunken);
    StaticText1->SetAlignment(taCenter);
    GetButton = Place<TButton>(this, "GetButton", 540, 32, 80, 25, "Refresh");
    EditButton = Place<TButton>(this, "EditButton", 540, 64, 80, 25, "Edit");
    AddButton = Place<TButton>(this, "AddButton", 540, 96, 80, 25, "Add");
    DeleteButton = Place<TButton>(this, "DeleteButton", 540, 128, 80, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 540, 160, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    OnActivate = [this](TObject* s) { FormActivate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) { ListView1SelectItem(s, i, sel); };
    ListView1->OnDblClick = [this](TObject* s) { ListView1DblClick(s); };
}

TSystemLogHostForm::~TSystemLogHostForm() {
    // The dialog is this window's: it goes with it.
    LogHostEditForm = nullptr;
}

// The order matters here: the dialog must exist before its controls are bound, and every column is
// bound before the first read starts.
void TSystemLogHostForm::FormCreate(TObject*) {
    StaticText1->SetCaption("0");
    try {
        LogHostEditForm = new TLogHostEditForm(this);
        LogHostRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        LogHostRequest->Request.VarList = QvSNMPVarList(SystemLogHostTable, MVT_UMV, 1);
        LogHostRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        LogHostRequest->BindEdit(shIndex, LogHostEditForm->cbxIndex);
        LogHostRequest->BindFormatted(shIpAddress, "%s{l16}", LogHostEditForm->IPAddrEdit);
        LogHostRequest->BindEdit(shFacility, LogHostEditForm->FacComboBox);
        LogHostRequest->BindEdit(shSeverity, LogHostEditForm->SevComboBox);
        LogHostRequest->BindFormatted(shUdpPort, "%i{l5}", LogHostEditForm->PortEdit);
        LogHostRequest->BindEdit(shState, LogHostEditForm->StateComboBox);
        LogHostRequest->BindEdit(shRowStatus, LogHostEditForm->RowComboBox);
        LogHostRequest->SetStatusPanel(StatusLine());
        SetDoneHook(LogHostRequest);
        StartGet(LogHostRequest);
        ZeroWhenEmpty();
    } catch (const std::exception& e) {
        ShowFailure(LogHostRequest, e);
        // If the binder could not be created, there is nothing to report through, so the error
        // text goes straight to the status line.
        if (!LogHostRequest) StatusLine()->SetText(e.what());
    }
    // No row is selected yet, so Edit and Delete start disabled, even after a failure.
    RowButtons(false);
}

void TSystemLogHostForm::FormActivate(TObject*) {
    SetCaption(kTitle + AgentAddressText);
}

void TSystemLogHostForm::RowButtons(bool enabled) {
    EditButton->SetEnabled(enabled);
    DeleteButton->SetEnabled(enabled);
}

// Sets the count to 0 only when the list is empty; otherwise the count last written by
// ListView1Change stays.
void TSystemLogHostForm::ZeroWhenEmpty() {
    if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
}

// Every change to the list rewrites the count from the current item total.
void TSystemLogHostForm::ListView1Change(TObject*) {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

// Runs on both selection and deselection. The buttons follow whether any row is still selected,
// not the item that was passed in.
void TSystemLogHostForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    RowButtons(ListView1->Selected() != nullptr);
}

void TSystemLogHostForm::GetButtonClick(TObject*) {
    // Does nothing when the binder was never created or a request is still running.
    if (!LogHostRequest || LogHostRequest->Busy) return;
    try {
        LogHostRequest->Request.Active = true;
        StartGet(LogHostRequest);
    } catch (const std::exception& e) {
        ShowFailure(LogHostRequest, e);
    }
    RowButtons(false);
}

// The mode is set before the dialog is shown, so it opens as either an add or an edit. An error
// raised while it is open goes to the status line.
void TSystemLogHostForm::ShowDialog(int mode) {
    try {
        LogHostEditForm->EditMode = mode;
        LogHostEditForm->ShowModal();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

// Whatever the dialog did, Edit and Delete are disabled after it closes until a row is selected
// again.
void TSystemLogHostForm::AddButtonClick(TObject*) {
    ShowDialog(TLogHostEditForm::EditModeAdd);
    RowButtons(false);
}

// Edit mode needs a selected row; with none, both the Edit button and a double click do nothing.
void TSystemLogHostForm::EditSelectedServer() {
    if (!ListView1->Selected()) return;
    ShowDialog(TLogHostEditForm::EditModeEdit);
}

void TSystemLogHostForm::EditButtonClick(TObject*) {
    EditSelectedServer();
}

void TSystemLogHostForm::ListView1DblClick(TObject*) {
    EditSelectedServer();
}

// Removes the selected server by sending a destroy row status. A fresh read follows only if the
// set was actually sent.
void TSystemLogHostForm::DeleteButtonClick(TObject*) {
    if (!ListView1->Selected()) {
        ShowMessage("Choose the item first.");
    } else {
        // A delete is refused while a read is still running, because the binder handles one
        // request at a time.
        if (LogHostRequest->Busy) {
            ShowMessage("Get data not complete");
            return;
        }
        try {
            bool sent = false;
            {
                // The index names the row; the status alone removes it.
                LeaveOut write(LogHostRequest, {shIpAddress, shFacility, shSeverity, shUdpPort, shState});
                // The dialog's row status box is bound to the status column, so choosing the
                // destroy item there puts it into the set.
                SelectRowStatus(LogHostEditForm->RowComboBox, DestroyItem);
                LogHostRequest->Request.Active = true;
                sent = StartSet(LogHostRequest, 0, true);
            }
            if (sent) StartGet(LogHostRequest);
            ZeroWhenEmpty();
        } catch (const std::exception& e) {
            // A failed removal is said in the status line, not dropped.
            ShowFailure(LogHostRequest, e);
        }
    }
    RowButtons(false);
    // Runs after the no-selection message and after a failure as well; only the busy case returns
    // before reaching it.
    ZeroWhenEmpty();
}

void TSystemLogHostForm::btnCloseClick(TObject*) {
    Close();
}

// Opens the window under the main window's owner, with the server table title.
void SystemLogServerTable1Click(TObject*) {
    ShowFeatureForm(SystemLogHostForm, MainWindowOwner(), kTitle);
}
