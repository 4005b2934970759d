/*
 * Builds and runs the window for the payload profile table. Each profile has an entry ID, a row
 * status, five offset-group edits and a port picker placed in PageControl1. FormCreate creates the
 * picker, binds the controls to MaskRequest and reads the table into ListView1. Add and Edit write
 * through SendProfile, which leaves out empty groups and, on request, the ports. Delete sends only
 * the entry ID and Row Status. After every write the table is read again, and the buttons and
 * editor are reset. The hidden Static still receives the row count.
 */
#include "windows/acl_qos/UserMaskInfoForm.h"

#include "shell/StackingPortUitForm.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/acl_qos/AclWindowShared.h"
#include "windows/acl_qos/PayloadOffsetGroups.h"
#include "windows/acl_qos/PayloadProfileTable.h"

// The window's single instance; PayloadMaskInformation1Click hands this pointer to
// ShowFeatureForm.
TUserMaskInfoForm* UserMaskInfoForm = nullptr;

namespace {

constexpr int kWidth = 701;
constexpr int kHeight = 448;
constexpr int kMaxPatternGroups = 2;

// Relies on the five group variables being consecutive: group 0 gives ppGroup0to15.
int GroupVariable(int group) { return ppGroup0to15 + group; }

}  // namespace

TUserMaskInfoForm::TUserMaskInfoForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("UserMaskInfoForm");
    SetCaption("User Defined Mask Information");
    StatusBar1 = PlaceStatusBar();
    StatusBar1->Panels()->Items(0)->SetWidth(50);

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 589, 84);
    Label1 = Place<TLabel>(this, "Label1", 8, 104, 96, 13, "Mask Entry ID");
    Edit1 = Place<TEdit>(this, "Edit1", 160, 100, 60, 21);
    Label2 = Place<TLabel>(this, "Label2", 240, 104, 96, 13, "Mask Row Status");
    ComboBox1 = Place<TComboBox>(this, "ComboBox1", 340, 100, 100, 21);
    ComboBox1->SetStyle(csDropDownList);
    // The first group uses Edit5, then Edit3, Edit4, Edit6 and Edit7; GroupEdit must keep this
    // same order.
    TEdit** groups[GroupCount] = {&Edit5, &Edit3, &Edit4, &Edit6, &Edit7};
    const char* names[GroupCount] = {"Edit5", "Edit3", "Edit4", "Edit6", "Edit7"};
    for (int group = 0; group < GroupCount; ++group) {
        const int top = 126 + 25 * group;
        GroupLabels[group] =
            Place<TLabel>(this, "", 8, top + 4, 150, 13, "Filtered Port(s) " + PayloadGroupRange(group));
        *groups[group] = Place<TEdit>(this, names[group], 160, top, 240, 21);
    }
    // Hosts the port picker that FormCreate adds.
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 252, 677, 150);

    // Hidden, and placed on top of GetButton, yet its caption still tracks the row count.
    Static = Place<TStaticText>(this, "Static", 605, 8, 80, 17, "0");
    Static->SetVisible(false);
    GetButton = Place<TButton>(this, "GetButton", 605, 8, 80, 25, "Refresh");
    OperButton = Place<TButton>(this, "OperButton", 605, 40, 80, 25, "Edit");
    AddButton = Place<TButton>(this, "AddButton", 605, 72, 80, 25, "Add");
    DeleteButton = Place<TButton>(this, "DeleteButton", 605, 104, 80, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 605, 136, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    OperButton->OnClick = [this](TObject* s) { OperButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ListView1Change(); };
}

TEdit* TUserMaskInfoForm::GroupEdit(int group) const {
    TEdit* const edits[GroupCount] = {Edit5, Edit3, Edit4, Edit6, Edit7};
    return edits[group];
}

void TUserMaskInfoForm::FormCreate(TObject*) {
    // The picker is created before the try, so a failure here is not caught by this handler.
    Ports = AddPicker("Ports", PageControl1);
    try {
        MaskRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        MaskRequest->Request.VarList = QvSNMPVarList(PayloadProfileTable, MVT_UMV, 1);
        MaskRequest->Mode = 0;
        MaskRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        GuardRowSelection([this] { NoRowButtons(); });
        MaskRequest->BindFormatted(ppEntryId, "%i{n1x255l3}", Edit1);
        BindPicker(MaskRequest, ppPorts, Ports);
        for (int group = 0; group < GroupCount; ++group)
            MaskRequest->BindFormatted(GroupVariable(group), "%s{l32}", GroupEdit(group));
        MaskRequest->BindEdit(ppRowStatus, ComboBox1);
        MaskRequest->SetStatusPanel(StatusLine());
        Edit1->SetText("");
        for (int group = 0; group < GroupCount; ++group) GroupEdit(group)->SetText("");
        SelectRowStatus(ComboBox1, CreateAndGoItem);
        NoRowButtons();
        StartGet(MaskRequest);
        // An empty list shows "0" in the count.
        if (ListView1->Items()->Count() == 0) Static->SetCaption("0");
    } catch (const std::exception& e) {
        ShowFailure(MaskRequest, e);
    }
}

void TUserMaskInfoForm::NoRowButtons() {
    OperButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    Edit1->SetEnabled(true);
    AddButton->SetEnabled(true);
}

// ClearPickers empties the ports; ComboBox1 keeps its choice.
void TUserMaskInfoForm::ClearEditor() {
    Edit1->SetText("");
    for (int group = 0; group < GroupCount; ++group) GroupEdit(group)->SetText("");
    ClearPickers();
    if (ListView1->Items()->Count() == 0) Static->SetCaption("0");
}

void TUserMaskInfoForm::GetButtonClick(TObject*) {
    try {
        StartGet(MaskRequest);
        NoRowButtons();
        ClearEditor();
    } catch (const std::exception& e) {
        NoRowButtons();
        ClearEditor();
        ShowFailure(MaskRequest, e);
    }
}

// Copies nothing from the row; it only locks Edit1 with whatever text it holds and switches the
// buttons.
void TUserMaskInfoForm::ListView1Click(TObject*) {
    if (ListView1->Selected()) {
        OperButton->SetEnabled(true);
        DeleteButton->SetEnabled(true);
        Edit1->SetEnabled(false);
        AddButton->SetEnabled(false);
    } else {
        NoRowButtons();
    }
}

void TUserMaskInfoForm::ListView1Change() {
    Static->SetCaption(RowCountText(ListView1));
}

// Every non-empty group is counted, because this form has no group boxes.
int TUserMaskInfoForm::PatternGroups() const {
    int count = 0;
    for (int group = 0; group < GroupCount; ++group)
        if (CarriesPattern(GroupEdit(group)->Text())) ++count;
    return count;
}

// Empty groups are left out. The refusal always focuses Edit5, whichever group failed.
bool TUserMaskInfoForm::CheckGroups() {
    for (int group = 0; group < GroupCount; ++group) {
        const std::string text = GroupEdit(group)->Text();
        if (text.empty()) {
            LeaveOutVars(MaskRequest, {GroupVariable(group)});
        } else if (!CheckHexTextUpTo(text, PayloadGroupDigits)) {
            return RefuseInput("Filtered Port(s) " + PayloadGroupRange(group) + " can not contain invalid character(s).",
                               Edit5);
        }
    }
    return true;
}

// Walks the picker's port check boxes, casting each item, and stops at the first one checked.
bool TUserMaskInfoForm::AnyPortChecked() const {
    for (int box = 0; box < Ports->PortCheckBoxes->Count(); ++box)
        if (static_cast<TCheckBox*>(Ports->PortCheckBoxes->Items(box))->Checked()) return true;
    return false;
}

void TUserMaskInfoForm::ReadAfterWrite() {
    StartGet(MaskRequest);
    NoRowButtons();
    ClearEditor();
}

// Checks run in order: an ID is set, the ID is unused in the list, row status is createAndGo, and
// the pattern-group limit holds.
void TUserMaskInfoForm::AddButtonClick(TObject*) {
    if (Edit1->Text().empty()) {
        RefuseInput("Payload Entry ID must be set.", Edit1);
        return;
    }
    if (ListHasRow(ListView1, Edit1->Text())) {
        RefuseInput("Payload Entry ID must be different.", Edit1);
        return;
    }
    if (ComboBox1->ItemIndex() != CreateAndGoItem) {
        RefuseInput("Row State must be createAndGo.", ComboBox1);
        return;
    }
    if (PatternGroups() > kMaxPatternGroups) {
        RefuseInput("Filtered Ports can not over two groups.", Edit5);
        return;
    }
    // A new profile without ports leaves them to the switch.
    SendProfile(!AnyPortChecked());
}

void TUserMaskInfoForm::OperButtonClick(TObject*) {
    if (!ListView1->Selected()) return;
    if (Edit1->Text().empty()) {
        RefuseInput("Payload Entry ID must be set.");
        return;
    }
    // A "destroy" is not held to the pattern limit.
    if (ComboBox1->ItemIndex() != DestroyItem && PatternGroups() > kMaxPatternGroups) {
        RefuseInput("Filtered Ports can not over two groups.", Edit5);
        return;
    }
    // The ports always go, an empty set included; "destroy" removes the row.
    SendProfile(false);
}

// The leave-outs and the set happen inside the LeaveOut lifetime. A refused group returns with no
// read and no reset.
void TUserMaskInfoForm::SendProfile(bool withoutPorts) {
    try {
        {
            LeaveOut write(MaskRequest, {});
            if (!CheckGroups()) return;
            if (withoutPorts) LeaveOutVars(MaskRequest, {ppPorts});
            StartSet(MaskRequest, 0, true);
        }
        ReadAfterWrite();
    } catch (const std::exception& e) {
        NoRowButtons();
        ClearEditor();
        ShowFailure(MaskRequest, e);
    }
}

void TUserMaskInfoForm::DeleteButtonClick(TObject*) {
    if (!ListView1->Selected()) return;
    try {
        {
            // Row Status alone, for the selected entry ID.
            LeaveOut write(MaskRequest, {ppPorts, ppGroup0to15, ppGroup16to31, ppGroup32to47, ppGroup48to63,
                                         ppGroup64to79});
            // "destroy" is selected inside the scope, just before the set.
            SelectRowStatus(ComboBox1, DestroyItem);
            StartSet(MaskRequest, 0, true);
        }
        StartGet(MaskRequest);
        if (ListView1->Items()->Count() == 0) Static->SetCaption("0");
    } catch (const std::exception& e) {
        NoRowButtons();
        ClearEditor();
        // The table is read again even after a failure. Errors from this second read are ignored,
        // so the original failure is the one shown.
        try {
            StartGet(MaskRequest);
        } catch (const std::exception&) {
        }
        ShowFailure(MaskRequest, e);
    }
    // Runs after both paths; on failure the reset therefore happens twice.
    NoRowButtons();
    ClearEditor();
}

void TUserMaskInfoForm::btnCloseClick(TObject*) {
    Close();
}

void PayloadMaskInformation1Click(TObject*) {
    ShowFeatureForm(UserMaskInfoForm, ApplicationOwner(), "User Mask Information: ");
}
