/*
 * Shows the user priority to traffic class table and lets the mapped class of one row be written.
 * FormCreate builds one binder over the table. It binds the port and priority to static texts and
 * the mapped class to an integer edit, then starts the read. Selecting a row fills those controls,
 * and clicking a row enables Set. DataComplete gates Refresh and Set so that a new read or write
 * waits for the last one to end, and Stop clears the binder's Active flag and opens that gate
 * again. The row count caption follows every change to the list.
 */
#include "windows/layer2/UserPrioritiesForm.h"

#include "mib/BridgeMibDefinitions.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

// Starts null; UserPrioritiesToTrafficClassClick passes it to ShowFeatureForm.
TUserPrioritiesForm* UserPrioritiesForm = nullptr;

// Lays the window out at 572 by 472 and wires each control to its handler. No binder exists until
// FormCreate runs, so the handlers check TrafficClassRequest for null.
TUserPrioritiesForm::TUserPrioritiesForm(TComponent* AOwner) : TFeatureForm(AOwner, 572, 472) {
    SetName("UserPrioritiesForm");
    SetCaption("UserPrioritiesFormUnit");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 440, 330);
    Label1 = Place<TLabel>(this, "Label1", 8, 352, 130, 13, "Port Number");
    PortNumberText = Place<TStaticText>(this, "PortNumberText", 150, 350, 80, 17);
    Label2 = Place<TLabel>(this, "Label2", 8, 378, 130, 13, "Traffic Class Priority");
    IndexText = Place<TStaticText>(this, "IndexText", 150, 376, 80, 17);
    Label3 = Place<TLabel>(this, "Label3", 8, 404, 130, 13, "Mapped Traffic Class");
    ClassEdit = Place<TEdit>(this, "ClassEdit", 150, 400, 80, 21);

    RefreshButton = Place<TButton>(this, "RefreshButton", 468, 8, 88, 25, "Refresh");
    SetButton = Place<TButton>(this, "SetButton", 468, 40, 88, 25, "Set");
    StopButton = Place<TButton>(this, "StopButton", 468, 72, 88, 25, "Stop");
    CloseButton = Place<TButton>(this, "CloseButton", 468, 104, 88, 25, "Close");
    StaticText1 = Place<TStaticText>(this, "StaticText1", 468, 140, 88, 17, "0");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshButton->OnClick = [this](TObject* s) { RefreshButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    // Any change to the list's items, such as rows arriving from a read, refreshes the row count
    // caption.
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
}

void TUserPrioritiesForm::FormCreate(TObject*) {
    try {
        TrafficClassRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        // The 2 matches the two leading columns of UserPriorityColumn, port and priority, which
        // identify a row.
        TrafficClassRequest->Request.VarList = QvSNMPVarList(UserPriorityTable, MVT_FMV, 2);
        TrafficClassRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        // The lambda empties the port and priority texts and the class edit, and turns Set off.
        GuardRowSelection([this] { ClearInputs(); });
        TrafficClassRequest->BindStaticText(upPortNumber, PortNumberText);
        TrafficClassRequest->BindStaticText(upPriority, IndexText);
        // An integer: a letter cannot be typed; the agent judges the range.
        TrafficClassRequest->BindFormatted(upMappedClass, "%i{}", ClassEdit);
        TrafficClassRequest->SetStatusPanel(StatusLine());
        // Registered before StartGet, so the hook is already in place when the first read ends.
        SetDoneHook(TrafficClassRequest, true);
        StartGet(TrafficClassRequest);
        ShowRowCount();
        // Set stays off until a row is clicked; see ListView1Click.
        SetButton->SetEnabled(false);
        KeyLabelsDisabled();
    } catch (const std::exception& e) {
        // After a failed setup, DataComplete is set so that Refresh does not keep answering "not
        // complete". With no binder, Refresh then stops at its null check.
        DataComplete = true;
        SetButton->SetEnabled(false);
        KeyLabelsDisabled();
        if (StatusLine()) StatusLine()->SetText(e.what());
    }
    // Runs on both paths, so the caption shows 0 even after a failed setup.
    ShowRowCount();
}

// Port and priority are static texts that cannot be edited, so their labels are kept greyed after
// each action that could change them.
void TUserPrioritiesForm::KeyLabelsDisabled() {
    Label1->SetEnabled(false);
    Label2->SetEnabled(false);
}

void TUserPrioritiesForm::ShowRowCount() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

// Static texts get a single space and the edit gets an empty string. Set is disabled because no
// row is shown any more.
void TUserPrioritiesForm::ClearInputs() {
    IndexText->SetCaption(" ");
    PortNumberText->SetCaption(" ");
    ClassEdit->SetText("");
    SetButton->SetEnabled(false);
    ShowRowCount();
}

// Set is enabled only while a row is selected, so a click below the last row disables it again.
void TUserPrioritiesForm::ListView1Click(TObject*) {
    SetButton->SetEnabled(RowSelected());
    KeyLabelsDisabled();
}

void TUserPrioritiesForm::RefreshButtonClick(TObject*) {
    // While DataComplete is false, a read or write is still running. A second StartGet would
    // overlap it, so the user is told and nothing starts.
    if (!DataComplete) {
        ShowMessage("Get data not complete!");
        return;
    }
    if (!TrafficClassRequest) return;
    try {
        ClearInputs();
        KeyLabelsDisabled();
        DataComplete = false;
        // Active is set again because Stop may have cleared it.
        TrafficClassRequest->Request.Active = true;
        StartGet(TrafficClassRequest);
        ShowRowCount();
    } catch (const std::exception& e) {
        SetButton->SetEnabled(false);
        IndexText->SetCaption(" ");
        PortNumberText->SetCaption(" ");
        ShowFailure(TrafficClassRequest, e);
        ShowRowCount();
    }
}

void TUserPrioritiesForm::SetButtonClick(TObject*) {
    if (!RowSelected() || !TrafficClassRequest) return;
    // Set refuses both while DataComplete is false and while the binder reports Busy.
    if (!DataComplete || TrafficClassRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    // Cleared before the write, so Refresh and Set refuse until Stop or the done path sets it
    // again.
    DataComplete = false;
    TrafficClassRequest->Request.Active = true;
    try {
        // The binder reads the table again once the agent has taken the set;
        // a refusal stays in the status line (done hook), and Stop ends the
        // wait: the re-read is not sent.
        StartSet(TrafficClassRequest, 1, true);
        ClearInputs();
    } catch (const std::exception& e) {
        ClearInputs();
        ShowFailure(TrafficClassRequest, e);
    }
}

void TUserPrioritiesForm::StopButtonClick(TObject*) {
    // Clears Active and sets DataComplete, so Refresh and Set accept a click again at once.
    if (TrafficClassRequest) TrafficClassRequest->Request.Active = false;
    DataComplete = true;
}

void TUserPrioritiesForm::CloseButtonClick(TObject*) {
    Close();
}

// Menu handler: opens the window under ApplicationOwner with this caption prefix.
void UserPrioritiesToTrafficClassClick(TObject*) {
    ShowFeatureForm(UserPrioritiesForm, ApplicationOwner(), "802.1p User Priorities To Traffic Class: ");
}
