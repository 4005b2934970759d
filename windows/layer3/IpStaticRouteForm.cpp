/*
 * Lists the switch's IPv4 static routes and offers add, add-default-route and delete over one SNMP
 * binder. FormCreate creates the edit dialog, builds the binder over the route table and binds the
 * dialog's controls to it, so the dialog's Set writes through this window. Delete reuses those
 * bindings, limiting the write to the Status field set to invalid. DataComplete and the binder's
 * Busy flag gate the sending buttons, and DoClose frees the dialog once the binder is gone.
 */
#include "windows/layer3/IpStaticRouteForm.h"

#include <exception>

#include "mib/Oid_layer3.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/IpStaticRouteEditForm.h"

// The single instance, handed to ShowFeatureForm by IPStaticRoutingtable1Click.
TIpStaticRouteForm* IpStaticRouteForm = nullptr;

namespace {

// Index picked in the dialog's Status box when a route is deleted; the dialog forces "valid" back
// on each Set.
constexpr int kStatusInvalid = 0;  // "invalid" in the dialog's Status combo box

}  // namespace

TIpStaticRouteForm::TIpStaticRouteForm(TComponent* AOwner) : TFeatureForm(AOwner, 656, 360) {
    SetName("IpStaticRouteForm");
    SetCaption("IP Static Route Table");
    StatusBar1 = PlaceStatusBar();
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 520, 300);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 536, 8, 104, 17, "0");
    GetButton = Place<TButton>(this, "GetButton", 536, 32, 104, 25, "Refresh");
    AddButton = Place<TButton>(this, "AddButton", 536, 64, 104, 25, "Add");
    btnDefaultRoute = Place<TButton>(this, "btnDefaultRoute", 536, 96, 104, 25, "Add Default Route");
    DeleteButton = Place<TButton>(this, "DeleteButton", 536, 128, 104, 25, "Delete");
    CloseButton = Place<TButton>(this, "CloseButton", 536, 160, 104, 25, "Close");
    // Enter in the window presses "Add Default Route".
    btnDefaultRoute->SetDefault(true);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    btnDefaultRoute->OnClick = [this](TObject* s) { btnDefaultRouteClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) { ListView1SelectItem(s, i, sel); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ListView1Change(); };
    // Closing is refused with this text while a read is outstanding.
    RefuseCloseWhileReading("Get data not complete");
}

void TIpStaticRouteForm::FormCreate(TObject*) {
    btnDefaultRoute->SetEnabled(true);
    // Created outside the try, so the dialog exists even when building the binder fails, and
    // DoClose can delete it either way.
    EditForm = IpStaticRouteEditForm = new TIpStaticRouteEditForm(this);
    try {
        IpStaticRouteRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        IpStaticRouteRequest->Request.VarList = QvSNMPVarList(IpStaticRouteTable, MVT_UMV, 3);
        IpStaticRouteRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        IpStaticRouteRequest->BindFormatted(isrDestination, "%s{l16}", EditForm->DesEdit);
        IpStaticRouteRequest->BindFormatted(isrMask, "%s{l16}", EditForm->MaskEdit);
        IpStaticRouteRequest->BindFormatted(isrNextHop, "%s{l16}", EditForm->NextHopEdit);
        IpStaticRouteRequest->BindEdit(isrBackupState, EditForm->BakeupComboBox);
        IpStaticRouteRequest->BindFormatted(isrMetric, "%i{n1x65535l5}", EditForm->MetricEdit);
        IpStaticRouteRequest->BindEdit(isrStatus, EditForm->cbxStatus);
        // The weight edit and label, hidden by the dialog's constructor, are shown here right
        // before the weight column is bound.
        EditForm->weightLabel->SetVisible(true);
        EditForm->edtWeight->SetVisible(true);
        IpStaticRouteRequest->BindFormatted(isrWeight, "%i{n0x4l1}", EditForm->edtWeight);
        IpStaticRouteRequest->SetStatusPanel(StatusLine());
        SetDoneHook(IpStaticRouteRequest);
        // The frame's own handler is kept and called after Add Default Route is re-enabled at the
        // end of each read.
        const QvSNMPFinishedEvent frameDone = IpStaticRouteRequest->GetFinished;
        IpStaticRouteRequest->GetFinished = [this, frameDone](QvSNMPRequest2Controls* binder, QvSNMPError* report) {
            btnDefaultRoute->SetEnabled(true);
            frameDone(binder, report);
        };
        StartGet(IpStaticRouteRequest);
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        ShowFailure(IpStaticRouteRequest, e);
        // The status line gets the exception text directly only when no binder was made.
        if (!IpStaticRouteRequest) StatusLine()->SetText(e.what());
    }
    // Runs whether or not set-up failed, so Delete starts disabled and the counter matches the
    // list.
    DeleteButton->SetEnabled(false);
    ListView1Change();
}

void TIpStaticRouteForm::ListView1Change() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TIpStaticRouteForm::ListView1SelectItem(TObject*, TListItem*, bool) {
    // Delete is enabled exactly while some row is selected.
    DeleteButton->SetEnabled(ListView1->Selected() != nullptr);
}

void TIpStaticRouteForm::GetButtonClick(TObject*) {
    // Ignored without a message while a read runs, unlike Add and Delete, which show one.
    if (!DataComplete || !IpStaticRouteRequest || IpStaticRouteRequest->Busy) return;
    DataComplete = false;
    IpStaticRouteRequest->Request.Active = true;
    try {
        StartGet(IpStaticRouteRequest);
    } catch (const std::exception& e) {
        ShowFailure(IpStaticRouteRequest, e);
    }
    // The re-read may replace rows, so Delete stays disabled until a row is picked again.
    DeleteButton->SetEnabled(false);
}

void TIpStaticRouteForm::ShowDialog(int mode, const std::string& suffix) {
    // Set before ShowModal so the dialog's FormActivate fills its fields for this mode.
    EditForm->RouteDialogMode = mode;
    // Caption is the window's own caption plus the suffix, for example "IP Static Route Table
    // (Add)".
    EditForm->SetCaption(Caption() + suffix);
    try {
        EditForm->ShowModal();
    } catch (const std::exception& e) {
        ShowFailure(IpStaticRouteRequest, e);
    }
}

void TIpStaticRouteForm::AddButtonClick(TObject*) {
    if (!DataComplete || !IpStaticRouteRequest || IpStaticRouteRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    ShowDialog(TIpStaticRouteEditForm::rdmAdd, " (Add)");
    ListView1->SetSelected(nullptr);
    DeleteButton->SetEnabled(false);
}

void TIpStaticRouteForm::btnDefaultRouteClick(TObject*) {
    if (!DataComplete || !IpStaticRouteRequest || IpStaticRouteRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    ShowDialog(TIpStaticRouteEditForm::rdmAddDefaultRoute, " (Add Default Route)");
    ListView1->SetSelected(nullptr);
    DeleteButton->SetEnabled(false);
    // Joins the dialog's re-read when that one still waits: the list is read once.
    try {
        StartGet(IpStaticRouteRequest);
    } catch (const std::exception& e) {
        ShowFailure(IpStaticRouteRequest, e);
    }
}

void TIpStaticRouteForm::DeleteButtonClick(TObject*) {
    // Every way out but the busy refusal leaves no row selected.
    auto finish = [this] {
        ListView1->SetSelected(nullptr);
        DeleteButton->SetEnabled(false);
        ListView1Change();
    };
    // With nothing selected only the message shows and nothing is sent.
    if (!ListView1->Selected()) {
        ShowMessage("Choose the item first.");
        finish();
        return;
    }
    if (!DataComplete || !IpStaticRouteRequest || IpStaticRouteRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    try {
        bool sent = false;
        {
            // Status "invalid" alone removes the route.
            LeaveOut write(IpStaticRouteRequest, {isrBackupState, isrMetric, isrWeight});
            // The Status record is made writable for this set; write's destructor runs at the
            // closing brace, before the re-read.
            IpStaticRouteRequest->Request.VarList.GetVar(isrStatus)->access = ACC_READWRITE;
            // Fills the bound Status box with invalid, which becomes the value written.
            SelectRowStatus(EditForm->cbxStatus, kStatusInvalid);
            IpStaticRouteRequest->Request.Active = true;
            sent = StartSet(IpStaticRouteRequest, 0, true);
        }
        // Re-read only when the set went out.
        if (sent) {
            DataComplete = false;
            StartGet(IpStaticRouteRequest);
            if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
        }
    } catch (const std::exception& e) {
        // Shown like the other buttons' failures: no stale "Ok!" stands for it.
        ShowFailure(IpStaticRouteRequest, e);
    }
    // Reached after success and failure alike.
    finish();
}

void TIpStaticRouteForm::CloseButtonClick(TObject*) {
    Close();
}

void TIpStaticRouteForm::DoClose(TCloseAction& action) {
    TFeatureForm::DoClose(action);
    // With caNone the window stays open and keeps its binder and dialog.
    if (action == caNone) return;
    IpStaticRouteRequest = nullptr;
    // The binder has gone with the teardown; the dialog's controls are free.
    delete EditForm;
    // Both pointers are cleared so neither the member nor the global names the deleted dialog.
    EditForm = IpStaticRouteEditForm = nullptr;
}

void IPStaticRoutingtable1Click(TObject*) {
    // Passes the global itself and the title used for this window.
    ShowFeatureForm(IpStaticRouteForm, ApplicationOwner(), "IP Static Route Table: ");
}
