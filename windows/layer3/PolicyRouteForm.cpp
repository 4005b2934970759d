/*
 * The policy route table window. A binder walk fills the list view, and the edits below it hold
 * one rule. Set rewrites the selected rule, Add creates one with createAndGo while leaving empty
 * values out, and Delete destroys a rule by name. DataComplete keeps one operation at a time:
 * PassGuards clears it before a write, and the Get and Set hooks set it again. ReadAfterSet asks
 * the Set hook to start one re-read when the write's answer arrives.
 */
#include "windows/layer3/PolicyRouteForm.h"

#include <string>

#include "mib/Oid_policyroute.h"
#include "snmp/QvSNMPErrors.h"
#include "shell/FocusIfEnabled.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TPolicyRouteForm* PolicyRouteForm = nullptr;

namespace {

constexpr int kWidth = 560;
constexpr int kHeight = 340;

}  // namespace

TPolicyRouteForm::TPolicyRouteForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("PolicyRouteForm");
    SetCaption("Policy Route Table");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 448, 200);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 468, 8, 80, 17, "0");
    RefreshButton = Place<TButton>(this, "RefreshButton", 468, 32, 80, 25, "Refresh");
    SetButton = Place<TButton>(this, "SetButton", 468, 64, 80, 25, "Set");
    StopButton = Place<TButton>(this, "StopButton", 468, 96, 80, 25, "Stop");
    AddButton = Place<TButton>(this, "AddButton", 468, 128, 80, 25, "Add");
    DeleteButton = Place<TButton>(this, "DeleteButton", 468, 160, 80, 25, "Delete");
    CloseButton = Place<TButton>(this, "CloseButton", 468, 192, 80, 25, "Close");

    Label1 = Place<TLabel>(this, "Label1", 8, 220, 120, 13, "Name");
    NameEdit = Place<TEdit>(this, "NameEdit", 8, 236, 120, 21);
    Label2 = Place<TLabel>(this, "Label2", 136, 220, 80, 13, "Profile ID");
    PIDEdit = Place<TEdit>(this, "PIDEdit", 136, 236, 80, 21);
    Label3 = Place<TLabel>(this, "Label3", 224, 220, 80, 13, "Access ID");
    AIDEdit = Place<TEdit>(this, "AIDEdit", 224, 236, 80, 21);
    Label4 = Place<TLabel>(this, "Label4", 312, 220, 120, 13, "Next Hop");
    HopEdit = Place<TEdit>(this, "HopEdit", 312, 236, 120, 21);
    Label5 = Place<TLabel>(this, "Label5", 440, 220, 108, 13, "Row Status");
    StateComboBox = Place<TComboBox>(this, "StateComboBox", 440, 236, 108, 21);
    StateComboBox->SetStyle(csDropDownList);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshButton->OnClick = [this](TObject* s) { RefreshButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
}

void TPolicyRouteForm::FormCreate(TObject*) {
    try {
        PolicyRouteRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        PolicyRouteRequest->Request.VarList = QvSNMPVarList(PolicyRouteTable, MVT_UMV, 1);
        PolicyRouteRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        PolicyRouteRequest->BindFormatted(prName, "%s", NameEdit);
        PolicyRouteRequest->BindFormatted(prProfileId, "%i{n1x14l2}", PIDEdit);
        PolicyRouteRequest->BindFormatted(prAccessId, "%i{n1x128l3}", AIDEdit);
        PolicyRouteRequest->BindFormatted(prNextHop, "%s{I}", HopEdit);
        PolicyRouteRequest->BindEdit(prRowStatus, StateComboBox);
        PolicyRouteRequest->SetStatusPanel(StatusLine());
        // The hooks run when a walk or a write finishes, and they are what make the window ready
        // again.
        PolicyRouteRequest->GetFinished = [this](QvSNMPRequest2Controls* b, QvSNMPError* r) { GetDone(b, r); };
        PolicyRouteRequest->SetFinished = [this](QvSNMPRequest2Controls* b, QvSNMPError* r) { SetDone(b, r); };
        StartGet(PolicyRouteRequest);
        // The value edits stay disabled until a row is clicked. The name edit stays open for Add
        // and Delete.
        DisableValueEdits();
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
        SetButton->SetEnabled(false);
    } catch (const std::exception& e) {
        SetButton->SetEnabled(false);
        ShowFailure(PolicyRouteRequest, e);
        // Without a binder, ShowFailure has nothing to report through, so the text goes straight
        // to the status line.
        if (!PolicyRouteRequest && StatusLine()) StatusLine()->SetText(e.what());
    }
    ShowRowCount();
}

void TPolicyRouteForm::GetDone(QvSNMPRequest2Controls* binder, QvSNMPError* report) {
    // Set whether the walk succeeded or failed, so a failed walk does not lock the buttons.
    DataComplete = true;
    // A walk that failed half way does not stand under the last "Ok!".
    if (report && report->code != 0) binder->ShowStatus(report->message);
}

void TPolicyRouteForm::SetDone(QvSNMPRequest2Controls* binder, QvSNMPError* report) {
    // A refused write is shown as the binder shows it without this hook:
    // the re-read's "Ok!" must not pass it off as a success.
    if (report && report->code != 0) binder->ReportSetError(report);
    // The window is marked ready first. When a re-read was asked for, the flag is cleared once,
    // the window is marked busy again, and GetDone frees it after the walk.
    DataComplete = true;
    if (!ReadAfterSet) return;
    ReadAfterSet = false;
    DataComplete = false;
    StartGet(binder);
}

void TPolicyRouteForm::ShowRowCount() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TPolicyRouteForm::ListView1Change(TObject*) {
    ShowRowCount();
}

void TPolicyRouteForm::DisableValueEdits() {
    // clMenu colouring shows these edits as unavailable.
    for (TEdit* edit : {PIDEdit, AIDEdit, HopEdit}) {
        edit->SetEnabled(false);
        edit->SetColor(clMenu);
    }
}

// The name edit is emptied but not disabled.
void TPolicyRouteForm::ClearEntry() {
    for (TEdit* edit : {NameEdit, PIDEdit, AIDEdit, HopEdit}) edit->SetText("");
    DisableValueEdits();
    ShowRowCount();
}

// With a row selected, Set and Delete are on, Add is off and the value edits open. Clicking empty
// space reverses this and clears the entry.
void TPolicyRouteForm::ListView1Click(TObject*) {
    if (ListView1->Selected()) {
        SetButton->SetEnabled(true);
        DeleteButton->SetEnabled(true);
        AddButton->SetEnabled(false);
        for (TEdit* edit : {PIDEdit, AIDEdit, HopEdit}) {
            edit->SetEnabled(true);
            edit->SetColor(clWindow);
        }
    } else {
        SetButton->SetEnabled(false);
        DeleteButton->SetEnabled(false);
        AddButton->SetEnabled(true);
        ClearEntry();
    }
}

void TPolicyRouteForm::RefreshButtonClick(TObject*) {
    // DataComplete is false while a walk or a write is in flight.
    if (!DataComplete) {
        ShowMessage("Get data not complete!");
        return;
    }
    if (!PolicyRouteRequest) return;
    ClearEntry();
    SetButton->SetEnabled(false);
    DataComplete = false;
    try {
        // Active is set again because Stop turns it off.
        PolicyRouteRequest->Request.Active = true;
        StartGet(PolicyRouteRequest);
    } catch (const std::exception& e) {
        if (StatusLine()) StatusLine()->SetText(e.what());
    }
    ShowRowCount();
}

void TPolicyRouteForm::StopButtonClick(TObject*) {
    // Stop also cancels a pending re-read, so a late answer starts no read, and it marks the
    // window ready.
    if (PolicyRouteRequest) PolicyRouteRequest->Request.Active = false;
    ReadAfterSet = false;
    DataComplete = true;
}

// The checks run in this order: the selection, the binder, then readiness, then the entry checks.
// Only after all of them pass is the window marked busy and the request activated, so a refused
// entry leaves the window ready.
bool TPolicyRouteForm::PassGuards(bool needsRow, const std::function<bool()>& entryHolds) {
    if (needsRow && !ListView1->Selected()) return false;
    if (!PolicyRouteRequest) return false;
    if (!DataComplete || PolicyRouteRequest->Busy) {
        ShowMessage("Get data not complete");
        return false;
    }
    if (entryHolds && !entryHolds()) return false;
    DataComplete = false;
    PolicyRouteRequest->Request.Active = true;
    return true;
}

void TPolicyRouteForm::AwaitAnswerThenRead(bool sent) {
    // The entry is cleared whether or not the write was sent.
    ClearEntry();
    // The hook of the answer starts the read; a write that was not sent
    // brings no answer, and StartSet has made the window ready again.
    ReadAfterSet = sent;
}

bool TPolicyRouteForm::CheckName() {
    // A nameless rule would be written at an empty instance.
    if (!NameEdit->Text().empty()) return true;
    ShowMessage("Please input Name.");
    FocusIfEnabled(NameEdit);
    return false;
}

// Add passes true, because its empty values are left out of the write. Set passes false, so every
// field must hold a value. The Profile ID is checked against 1 to 14 and the Access ID against 1
// to 128, so an ID of 15 is refused.
bool TPolicyRouteForm::CheckEntry(bool emptyLeftOut) {
    // An empty value would be written as 0.
    if (!CheckName()) return false;
    const std::pair<TEdit*, std::pair<long long, long long>> numbers[] = {{PIDEdit, {1, 14}}, {AIDEdit, {1, 128}}};
    for (const auto& [edit, range] : numbers) {
        if (emptyLeftOut && edit->Text().empty()) continue;
        if (!CheckNumberText(edit->Text(), range.first, range.second)) {
            FocusIfEnabled(edit);
            return false;
        }
    }
    // The next hop is checked unless this is an Add with an empty hop.
    if ((!emptyLeftOut || !HopEdit->Text().empty()) && !CheckIPv4Text(HopEdit->Text(), "Please input a valid IP")) {
        FocusIfEnabled(HopEdit);
        return false;
    }
    return true;
}

void TPolicyRouteForm::SetButtonClick(TObject*) {
    // Set needs a selected row and a complete entry.
    if (!PassGuards(true, [this] { return CheckEntry(false); })) return;
    try {
        AwaitAnswerThenRead(StartSet(PolicyRouteRequest, 0, true));
    } catch (const std::exception& e) {
        ClearEntry();
        ShowFailure(PolicyRouteRequest, e);
    }
}

void TPolicyRouteForm::AddButtonClick(TObject*) {
    // Add needs no selection, only a name.
    if (!PassGuards(false, [this] { return CheckEntry(true); })) return;
    try {
        bool sent = false;
        {
            // Empty values are never sent: a new rule is its name and status.
            LeaveOut write(PolicyRouteRequest, {PIDEdit->Text().empty() ? int(prProfileId) : -1,
                                                AIDEdit->Text().empty() ? int(prAccessId) : -1,
                                                HopEdit->Text().empty() ? int(prNextHop) : -1});
            // createAndGo replaces whatever status the selected row showed in the combo box.
            SelectRowStatus(StateComboBox, CreateAndGoItem);
            sent = StartSet(PolicyRouteRequest, 0, true);
        }
        AwaitAnswerThenRead(sent);
    } catch (const std::exception& e) {
        ClearEntry();
        ShowFailure(PolicyRouteRequest, e);
    }
}

void TPolicyRouteForm::DeleteButtonClick(TObject*) {
    // Delete checks only the name, because the status write names the rule by it.
    if (!PassGuards(true, [this] { return CheckName(); })) return;
    try {
        bool sent = false;
        {
            // The status alone: a removal names nothing else.
            LeaveOut write(PolicyRouteRequest, {prName, prProfileId, prAccessId, prNextHop});
            // The combo box now holds destroy. Add selects createAndGo again, and Set writes
            // whatever the combo box holds.
            SelectRowStatus(StateComboBox, DestroyItem);
            sent = StartSet(PolicyRouteRequest, 0, true);
        }
        AwaitAnswerThenRead(sent);
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        ClearEntry();
        ShowFailure(PolicyRouteRequest, e);
    }
}

void TPolicyRouteForm::CloseButtonClick(TObject*) {
    Close();
}

void PolicyRoute1Click(TObject*) {
    // Shows the window through the global pointer with this caption prefix.
    ShowFeatureForm(PolicyRouteForm, ApplicationOwner(), "Policy Route Table: ");
}
