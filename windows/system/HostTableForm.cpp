/*
 * Lists the trusted host table and sends new rows and row removals for it. FormCreate builds the
 * add dialog before the binder, because the binder's index, address, status and mask columns are
 * bound to that dialog's controls. It then fills the list view with a first get. Refresh, add and
 * delete all go through that one binder, and refresh and delete skip or refuse work while it is
 * busy. After a set that went out, the table is read again. The counter beside the list shows the
 * row count and is put back to "0" when the list is empty.
 */
#include "windows/system/HostTableForm.h"

#include "mib/Oid_model.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/system/HostTableEditForm.h"

THostTableForm* HostTableForm = nullptr;

namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 300;
// The trusted host status list has three entries: active, createAndGo, destroy.
constexpr int kDestroyItem = 2;

}  // namespace

THostTableForm::THostTableForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("HostTableForm");
    SetCaption("Host Table");
    SetPosition(poScreenCenter);
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 400, 240);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 420, 8, 80, 17, "0");
    StaticText1->SetBorderStyle(sbsSunken);
    StaticText1->SetAlignment(taCenter);
    GetButton = Place<TButton>(this, "GetButton", 420, 32, 80, 25, "Refresh");
    AddButton = Place<TButton>(this, "AddButton", 420, 64, 80, 25, "Add");
    DeleteButton = Place<TButton>(this, "DeleteButton", 420, 96, 80, 25, "Delete");
    CloseButton = Place<TButton>(this, "CloseButton", 420, 128, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) { ListView1SelectItem(s, i, sel); };
}

THostTableForm::~THostTableForm() {
    // The dialog is this window's: it goes with it.
    HostTableEditForm = nullptr;
}

void THostTableForm::FormCreate(TObject*) {
    try {
        // Must come before the binder: the BindFormatted and BindEdit calls below take this
        // dialog's edit boxes and combo box.
        HostTableEditForm = new THostTableEditForm(this);
        HostTableRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        HostTableRequest->Request.VarList = QvSNMPVarList(TrustedHostTable, MVT_UMV, 1);
        HostTableRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        HostTableRequest->BindFormatted(thIndex, "%i{n1x30l2}", HostTableEditForm->IndexEdit);
        HostTableRequest->BindFormatted(thIpAddress, "%s{l16}", HostTableEditForm->IpEdit);
        HostTableRequest->BindEdit(thRowStatus, HostTableEditForm->StatusComboBox);
        HostTableRequest->BindFormatted(thSubnetMask, "%s{l16}", HostTableEditForm->IPSubnetEdit);
        HostTableRequest->SetStatusPanel(StatusLine());
        SetDoneHook(HostTableRequest);
        StartGet(HostTableRequest);
        ZeroWhenEmpty();
    } catch (const std::exception& e) {
        // When the failure came before the binder existed, the error text is also written to the
        // status line directly.
        ShowFailure(HostTableRequest, e);
        if (!HostTableRequest) StatusLine()->SetText(e.what());
    }
    // No row is selected yet, so there is nothing to delete.
    DeleteButton->SetEnabled(false);
}

// Only ever writes "0"; a list with rows keeps the count ListView1Change last wrote.
void THostTableForm::ZeroWhenEmpty() {
    if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
}

void THostTableForm::ListView1Change(TObject*) {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void THostTableForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    // Enabled exactly while some row is selected, so a click on Delete normally finds a selection.
    DeleteButton->SetEnabled(ListView1->Selected() != nullptr);
}

void THostTableForm::GetButtonClick(TObject*) {
    // No new get while one is running, or when FormCreate could not make the binder.
    if (!HostTableRequest || HostTableRequest->Busy) return;
    try {
        HostTableRequest->Request.Active = true;
        StartGet(HostTableRequest);
    } catch (const std::exception& e) {
        ShowFailure(HostTableRequest, e);
    }
    DeleteButton->SetEnabled(false);
}

void THostTableForm::AddButtonClick(TObject*) {
    try {
        HostTableEditForm->SetCaption(Caption() + " (Add)");
        // Modal: the selection is cleared and Delete disabled only after the dialog closes.
        HostTableEditForm->ShowModal();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
    ListView1->SetSelected(nullptr);
    DeleteButton->SetEnabled(false);
}

void THostTableForm::DeleteButtonClick(TObject*) {
    if (!ListView1->Selected()) {
        ShowMessage("Choose the item first.");
    } else {
        // A set while a get is still filling the rows is refused with a message.
        if (HostTableRequest->Busy) {
            ShowMessage("Get data not complete");
            return;
        }
        try {
            bool sent = false;
            {
                // The index names the row; the status alone removes it.
                LeaveOut write(HostTableRequest, {thIpAddress, thSubnetMask});
                // Picks the third status entry, destroy, in the bound combo box, so the set writes
                // that status for the selected row's index.
                SelectRowStatus(HostTableEditForm->StatusComboBox, kDestroyItem);
                HostTableRequest->Request.Active = true;
                sent = StartSet(HostTableRequest, 0, true);
            }
            // The table is read again only when the set went out, so the removed row leaves the
            // list.
            if (sent) StartGet(HostTableRequest);
            DeleteButton->SetEnabled(false);
            ZeroWhenEmpty();
        } catch (const std::exception& e) {
            // A failed removal is said in the status line, not dropped.
            ShowFailure(HostTableRequest, e);
        }
    }
    // Every path, refusals included, ends with no selection and Delete disabled.
    ListView1->SetSelected(nullptr);
    DeleteButton->SetEnabled(false);
    ZeroWhenEmpty();
}

void THostTableForm::CloseButtonClick(TObject*) {
    Close();
}

void TrustHostTable1Click(TObject*) {
    ShowFeatureForm(HostTableForm, MainWindowOwner(), "Trusted Host Table: ");
}
