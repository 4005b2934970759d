/*
 * Builds and runs the window for the user defined rule table. The constructor lays out the list,
 * the two ID edits, five offset-group rows, the priority, DSCP, permit and row status fields and a
 * button column, then wires their events. FormCreate binds each editor control to one variable of
 * RuleRequest and reads the table into ListView1. A list click copies the row's two IDs into the
 * editor and locks them. Add and Edit write through SendRule, which leaves out the variables of
 * unchecked boxes for one synchronous set and then reads the table again. Delete, and Edit with
 * "destroy", go through RemoveRule, which sends only the IDs and Row Status.
 */
#include "windows/acl_qos/UserDefinedInformationRuleForm.h"

#include "mib/Oid_acl.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"
#include "windows/acl_qos/AclWindowShared.h"
#include "windows/acl_qos/PayloadOffsetGroups.h"

// The window's single instance; PayloadRule1Click hands this pointer to ShowFeatureForm.
TUserDefinedInformationRuleForm* UserDefinedInformationRuleForm = nullptr;

namespace {

// Designed place and size; only the place goes through Scaled, and the size is handed to
// TFeatureForm as it is.
constexpr int kLeft = 73;
constexpr int kTop = 83;
constexpr int kWidth = 657;
constexpr int kHeight = 440;
constexpr int kDesignPixelsPerInch = 96;
constexpr double kScale = 1.25;
// Add and Edit refuse more than this many checked groups that carry a pattern.
constexpr int kMaxPatternGroups = 2;
// Index of "deny" in PermitComboBox; LeaveOutUncheckedFields tests the index rather than the text.
constexpr int kDenyItem = 0;
// The list row's cell of "Permit" (the caption is the profile ID).
constexpr int kPermitSubItem = urPermit - 1;

// Relies on the five group variables being consecutive in UserDefinedRuleColumn: group 2 gives
// urGroup32to47.
int GroupVariable(int group) { return urGroup0to15 + group; }

// Off 96 pixels per inch this window scales its designed place as well as its size.
int Scaled(int pixels) {
    // Any density other than 96, higher or lower, gets the same factor: kLeft 73 becomes
    // int(91.25) = 91, and kTop 83 becomes 103.
    return Screen->PixelsPerInch() != kDesignPixelsPerInch ? int(pixels * kScale) : pixels;
}

}  // namespace

// Controls are placed at design coordinates, and their events are routed to the handlers below.
TUserDefinedInformationRuleForm::TUserDefinedInformationRuleForm(TComponent* AOwner)
    : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("UserDefinedInformationRuleForm");
    SetCaption("User Defined Information Rule");
    SetLeft(Scaled(kLeft));
    SetTop(Scaled(kTop));
    SetPosition(poScreenCenter);
    StatusBar1 = PlaceStatusBar();
    StatusBar1->Panels()->Items(0)->SetWidth(50);

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 545, 96);
    Label1 = Place<TLabel>(this, "Label1", 26, 116, 60, 13, "Profile ID");
    ProfileIDEdit = Place<TEdit>(this, "ProfileIDEdit", 90, 112, 50, 21);
    Label2 = Place<TLabel>(this, "Label2", 160, 116, 60, 13, "Access ID");
    AccessIDEdit = Place<TEdit>(this, "AccessIDEdit", 224, 112, 50, 21);

    // Parallel tables indexed by group 0 to 4, holding the addresses of the member pointers so the
    // loop can fill the named fields.
    TCheckBox** boxes[GroupCount] = {&cbxGroupFirst, &cbxGroupSecond, &cbxGroupThird, &cbxGroupForth,
                                     &cbxGroupFifth};
    TEdit** edits[GroupCount] = {&OffsetGroupFirstEdit, &OffsetGroupSecondEdit, &OffsetGroupThirdEdit,
                                 &OffsetGroupForthEdit, &OffsetGroupFifthEdit};
    const char* ordinals[GroupCount] = {"First", "Second", "Third", "Forth", "Fifth"};
    for (int group = 0; group < GroupCount; ++group) {
        // Rows are 25 pixels apart: group 4 starts at 237 and ends at 258, just above the fields
        // at 262.
        const int top = 137 + 25 * group;
        const std::string ordinal = ordinals[group];
        *boxes[group] = Place<TCheckBox>(this, ("cbxGroup" + ordinal).c_str(), 8, top + 2, 16, 17);
        // Each label's text comes from PayloadGroupRange, so the captions follow the offset
        // ranges.
        GroupLabels[group] =
            Place<TLabel>(this, "", 26, top + 4, 150, 13, "Packet(s) Offset " + PayloadGroupRange(group));
        *edits[group] = Place<TEdit>(this, ("OffsetGroup" + ordinal + "Edit").c_str(), 180, top, 240, 21);
    }

    // Below the groups, two columns of a box, a label and a value control.
    struct Field {
        TCheckBox** box;
        const char* boxName;
        TLabel** label;
        const char* labelName;
        const char* caption;
        int left;
        int top;
    };
    // Left column at x 8 and right column at x 250, with rows 25 apart from 262. Each box sits 2
    // pixels lower than the row and its label 4 pixels lower, 18 pixels to the right.
    const Field fields[] = {
        {&cbxEnablePriority, "cbxEnablePriority", &Label8, "Label8", "Enable Priority", 8, 262},
        {&cbxPriority, "cbxPriority", &Label9, "Label9", "Priority", 8, 287},
        {&cbxReplace, "cbxReplace", &Label10, "Label10", "Replace Priority", 8, 312},
        {&cbxRow, "cbxRow", &Label14, "Label14", "Row Status", 8, 337},
        {&cbxEnableReplace, "cbxEnableReplace", &Label11, "Label11", "Enable Replace DSCP", 250, 262},
        {&cbxReplaceDscp, "cbxReplaceDscp", &Label12, "Label12", "Replace DSCP", 250, 287},
        {&cbxPermit, "cbxPermit", &Label13, "Label13", "Permit", 250, 312},
    };
    for (const Field& field : fields) {
        *field.box = Place<TCheckBox>(this, field.boxName, field.left, field.top + 2, 16, 17);
        *field.label = Place<TLabel>(this, field.labelName, field.left + 18, field.top + 4, 116, 13, field.caption);
    }
    // The value controls sit at x 138 and x 388, on the same rows as their boxes and labels.
    EnablePriComboBox = Place<TComboBox>(this, "EnablePriComboBox", 138, 262, 90, 21);
    PriorityEdit = Place<TEdit>(this, "PriorityEdit", 138, 287, 90, 21);
    ReplPriyComboBox = Place<TComboBox>(this, "ReplPriyComboBox", 138, 312, 90, 21);
    RowComboBox = Place<TComboBox>(this, "RowComboBox", 138, 337, 110, 21);
    EnableReplComboBox = Place<TComboBox>(this, "EnableReplComboBox", 388, 262, 90, 21);
    ReplDSCPEdit = Place<TEdit>(this, "ReplDSCPEdit", 388, 287, 90, 21);
    PermitComboBox = Place<TComboBox>(this, "PermitComboBox", 388, 312, 90, 21);
    // As drop-down lists these combos accept only their listed items, so ItemIndex checks such as
    // kDenyItem and CreateAndGoItem match what is shown.
    for (TComboBox* box : {EnablePriComboBox, ReplPriyComboBox, EnableReplComboBox, PermitComboBox, RowComboBox})
        box->SetStyle(csDropDownList);

    PlaceRuleColumn(
        this, {561, 80, 32, "CheckButton", "UncheckButton"},
        {&StaticText1, &GetButton, &EditButton, &AddButton, &DeleteButton, &CheckButton, &UncheckButton, &btnClose});

    // The list's OnChange ignores its arguments and only refreshes the row count.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    CheckButton->OnClick = [this](TObject* s) { CheckButtonClick(s); };
    UncheckButton->OnClick = [this](TObject* s) { UncheckButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    PermitComboBox->OnChange = [this](TObject* s) { PermitComboBoxChange(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ListView1Change(); };
}

// Pairs each group's box with its edit. The table is rebuilt on each call and is not range
// checked, so group must be 0 to GroupCount-1.
TUserDefinedInformationRuleForm::Group TUserDefinedInformationRuleForm::GroupControls(int group) const {
    const Group groups[GroupCount] = {
        {cbxGroupFirst, OffsetGroupFirstEdit}, {cbxGroupSecond, OffsetGroupSecondEdit},
        {cbxGroupThird, OffsetGroupThirdEdit}, {cbxGroupForth, OffsetGroupForthEdit},
        {cbxGroupFifth, OffsetGroupFifthEdit},
    };
    return groups[group];
}

// The order is the five groups, then the field boxes; cbxRow is included, so Uncheck and
// ClearEditor also clear the Row Status box.
std::vector<TCheckBox*> TUserDefinedInformationRuleForm::FieldBoxes() const {
    return {cbxGroupFirst, cbxGroupSecond, cbxGroupThird,    cbxGroupForth,  cbxGroupFifth, cbxEnablePriority,
            cbxPriority,   cbxReplace,     cbxEnableReplace, cbxReplaceDscp, cbxPermit,     cbxRow};
}

// Steps run in order: build the request, bind the controls, clear the edits, preselect
// createAndGo, then read. On any exception the failure is shown and the count still refreshed.
void TUserDefinedInformationRuleForm::FormCreate(TObject*) {
    try {
        RuleRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        RuleRequest->Request.VarList = QvSNMPVarList(AclUserDefinedRuleTable, MVT_UMV, 2);
        RuleRequest->Mode = 0;
        RuleRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        GuardRowSelection([this] { NoRowButtons(); });
        RuleRequest->BindFormatted(urProfileId, "%i{n1x255}", ProfileIDEdit);
        RuleRequest->BindFormatted(urAccessId, "%i{n1x255}", AccessIDEdit);
        for (int group = 0; group < GroupCount; ++group)
            RuleRequest->BindFormatted(GroupVariable(group), "%s{l32}", GroupControls(group).edit);
        RuleRequest->BindEdit(urEnablePriority, EnablePriComboBox);
        RuleRequest->BindFormatted(urPriority, "%i{n0x7l1}", PriorityEdit);
        RuleRequest->BindEdit(urReplacePriority, ReplPriyComboBox);
        RuleRequest->BindEdit(urEnableReplaceDscp, EnableReplComboBox);
        RuleRequest->BindFormatted(urReplaceDscp, "%i{n0x63l2}", ReplDSCPEdit);
        RuleRequest->BindEdit(urPermit, PermitComboBox);
        RuleRequest->BindEdit(urRowStatus, RowComboBox);
        RuleRequest->SetStatusPanel(StatusLine());
        for (TEdit* edit : {ProfileIDEdit, AccessIDEdit, PriorityEdit, ReplDSCPEdit}) edit->SetText("");
        for (int group = 0; group < GroupCount; ++group) GroupControls(group).edit->SetText("");
        // Preselected because Add refuses any other row status.
        SelectRowStatus(RowComboBox, CreateAndGoItem);
        NoRowButtons();
        StartGet(RuleRequest);
        ShowRowCount();
    } catch (const std::exception& e) {
        ShowFailure(RuleRequest, e);
        ShowRowCount();
    }
}

void TUserDefinedInformationRuleForm::ShowRowCount() {
    StaticText1->SetCaption(RowCountText(ListView1));
}

void TUserDefinedInformationRuleForm::ListView1Change() {
    ShowRowCount();
}

// The state with no row selected: IDs editable, and only Add enabled among Add, Edit and Delete.
// GuardRowSelection also receives this state.
void TUserDefinedInformationRuleForm::NoRowButtons() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    ProfileIDEdit->SetEnabled(true);
    AccessIDEdit->SetEnabled(true);
    AddButton->SetEnabled(true);
}

// Clears texts and all twelve boxes but leaves the combo boxes as they are. The count shows "0"
// only when the list is empty.
void TUserDefinedInformationRuleForm::ClearEditor() {
    for (TEdit* edit : {ProfileIDEdit, AccessIDEdit, PriorityEdit, ReplDSCPEdit}) edit->SetText("");
    for (int group = 0; group < GroupCount; ++group) GroupControls(group).edit->SetText("");
    if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    for (TCheckBox* box : FieldBoxes()) box->SetChecked(false);
}

// The editor is reset on both paths; on failure this happens before the failure is shown.
void TUserDefinedInformationRuleForm::GetButtonClick(TObject*) {
    try {
        StartGet(RuleRequest);
        AfterWrite();
    } catch (const std::exception& e) {
        AfterWrite();
        ShowFailure(RuleRequest, e);
    }
}

// Hands the same ten priority and DSCP controls to FollowPermitChoice, as both the permit-only
// list and the enabled-for-permit list, with "permit" or "deny" chosen from enabled.
void TUserDefinedInformationRuleForm::EnablePriorityGroup(bool enabled) {
    // Greyed, the boxes keep their check.
    const std::vector<TControl*> group = {EnablePriComboBox, PriorityEdit,      ReplPriyComboBox, EnableReplComboBox,
                                          ReplDSCPEdit,      cbxEnablePriority, cbxPriority,      cbxReplace,
                                          cbxEnableReplace,  cbxReplaceDscp};
    FollowPermitChoice(*this, enabled ? "permit" : "deny", {.permitOnly = group, .enabledForPermit = group});
}

void TUserDefinedInformationRuleForm::PermitComboBoxChange(TObject*) {
    // Case-sensitive: any text but exactly "deny", empty included, enables the group.
    EnablePriorityGroup(PermitComboBox->Text() != "deny");
}

void TUserDefinedInformationRuleForm::CheckButtonClick(TObject*) {
    for (TCheckBox* box : FieldBoxes()) box->SetChecked(true);
}

void TUserDefinedInformationRuleForm::UncheckButtonClick(TObject*) {
    for (TCheckBox* box : FieldBoxes()) box->SetChecked(false);
}

// Only the two IDs are copied from the row; the other fields keep their current values. Locking
// the IDs keeps Edit and Delete aimed at the selected row.
void TUserDefinedInformationRuleForm::ListView1Click(TObject*) {
    if (TListItem* row = ListView1->Selected()) {
        TStrings* cells = row->SubItems();
        ProfileIDEdit->SetText(row->Caption());
        AccessIDEdit->SetText(cells->Count() > 0 ? cells->Strings(0) : std::string());
        EditButton->SetEnabled(true);
        DeleteButton->SetEnabled(true);
        ProfileIDEdit->SetEnabled(false);
        AccessIDEdit->SetEnabled(false);
        AddButton->SetEnabled(false);
        // The caption holds column 0, so the cells are shifted by one: urPermit 12 is cell 11. A
        // row with fewer cells counts as permit.
        std::string permit = kPermitSubItem < cells->Count() ? cells->Strings(kPermitSubItem) : std::string();
        // Lowercased so that "Deny" or "DENY" also greys the group.
        for (char& c : permit) c = char(std::tolower(static_cast<unsigned char>(c)));
        EnablePriorityGroup(permit != "deny");
    } else {
        NoRowButtons();
        EnablePriorityGroup(true);
    }
}

// Only checked groups count, so text in an unchecked group never counts toward the limit.
int TUserDefinedInformationRuleForm::PatternGroups() const {
    int count = 0;
    for (int group = 0; group < GroupCount; ++group) {
        const Group g = GroupControls(group);
        if (g.box->Checked() && CarriesPattern(g.edit->Text())) ++count;
    }
    return count;
}

// Runs inside SendRule's LeaveOut scope. It leaves out unchecked groups and stops at the first
// checked group whose text fails the hex check, returning what RefuseInput returns.
bool TUserDefinedInformationRuleForm::CheckGroups() {
    for (int group = 0; group < GroupCount; ++group) {
        const Group g = GroupControls(group);
        if (!g.box->Checked()) {
            LeaveOutVars(RuleRequest, {GroupVariable(group)});
        } else if (!CheckHexTextUpTo(g.edit->Text(), PayloadGroupDigits)) {
            return RefuseInput("Packet(s) Offset " + PayloadGroupRange(group) + " can not contain invalid character(s).",
                               g.edit);
        }
    }
    return true;
}

// Groups and Row Status are handled elsewhere. With the permit box checked and "deny" chosen, the
// five priority and DSCP variables are dropped even if their boxes are checked.
void TUserDefinedInformationRuleForm::LeaveOutUncheckedFields() {
    LeaveOutUnchecked(RuleRequest, {
                                       {cbxEnablePriority, urEnablePriority},
                                       {cbxPriority, urPriority},
                                       {cbxReplace, urReplacePriority},
                                       {cbxEnableReplace, urEnableReplaceDscp},
                                       {cbxReplaceDscp, urReplaceDscp},
                                       {cbxPermit, urPermit},
                                   });
    if (cbxPermit->Checked() && PermitComboBox->ItemIndex() == kDenyItem)
        LeaveOutVars(RuleRequest, {urEnablePriority, urPriority, urReplacePriority, urEnableReplaceDscp, urReplaceDscp});
}

// ClearEditor leaves PermitComboBox unchanged, so the greying is applied again from its current
// text last.
void TUserDefinedInformationRuleForm::AfterWrite() {
    NoRowButtons();
    ClearEditor();
    PermitComboBoxChange(this);
}

void TUserDefinedInformationRuleForm::ReadAfterWrite() {
    StartGet(RuleRequest);
    AfterWrite();
}

// The leave-outs and the set happen inside the LeaveOut object's lifetime, and the table is read
// after it ends. A refused group or an empty write returns with no read and no reset. With
// statusByItsBox false, Row Status is always sent.
void TUserDefinedInformationRuleForm::SendRule(bool statusByItsBox) {
    try {
        {
            LeaveOut write(RuleRequest, {});
            if (!CheckGroups()) return;
            LeaveOutUncheckedFields();
            if (statusByItsBox && !cbxRow->Checked()) LeaveOutVars(RuleRequest, {urRowStatus});
            // Every box unchecked: nothing to write, nothing reported.
            if (!AnyVarToWrite(RuleRequest)) return;
            StartSet(RuleRequest, 0, true);
        }
        ReadAfterWrite();
    } catch (const std::exception& e) {
        AfterWrite();
        ShowFailure(RuleRequest, e);
    }
}

// Leaves out every group and field, so only the two IDs and Row Status are written. The caller
// must already have selected "destroy" in RowComboBox.
void TUserDefinedInformationRuleForm::RemoveRule() {
    try {
        {
            LeaveOut write(RuleRequest, {urGroup0to15, urGroup16to31, urGroup32to47, urGroup48to63, urGroup64to79,
                                         urEnablePriority, urPriority, urReplacePriority, urEnableReplaceDscp,
                                         urReplaceDscp, urPermit});
            StartSet(RuleRequest, 0, true);
        }
        StartGet(RuleRequest);
        // After the read, an emptied list shows "0" in the count.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
        AfterWrite();
    } catch (const std::exception& e) {
        AfterWrite();
        ShowFailure(RuleRequest, e);
    }
}

// Both IDs are required before Add or Edit does anything else.
bool TUserDefinedInformationRuleForm::CheckIds() {
    if (ProfileIDEdit->Text().empty()) return RefuseInput("Profile ID must be set.");
    if (AccessIDEdit->Text().empty()) return RefuseInput("Access ID must be set.");
    return true;
}

// Checks run in order: the IDs, no existing row with the same ID pair, row status createAndGo,
// then the pattern-group limit. Only then is the rule sent, Row Status included.
void TUserDefinedInformationRuleForm::AddButtonClick(TObject*) {
    if (!CheckIds()) return;
    if (ListHasRow(ListView1, ProfileIDEdit->Text(), AccessIDEdit->Text())) {
        RefuseInput("There is already a record with the same Profile ID and Access ID. Please modified eithor of them.",
                    ProfileIDEdit);
        return;
    }
    // Whatever the box says: after a Delete the list shows "destroy", after
    // a selection the row's own status, and neither creates a rule.
    if (RowComboBox->ItemIndex() != CreateAndGoItem) {
        RefuseInput("Row State must be createAndGo.", RowComboBox);
        return;
    }
    if (PatternGroups() > kMaxPatternGroups) {
        RefuseInput("Packet(s) Offset can not over two groups.", OffsetGroupFirstEdit);
        return;
    }
    // Row Status goes in every case.
    SendRule(false);
}

// "destroy" with its box checked removes the rule. With the box unchecked, "destroy" goes on to
// SendRule, which leaves Row Status out.
void TUserDefinedInformationRuleForm::EditButtonClick(TObject*) {
    if (!ListView1->Selected()) return;
    if (!CheckIds()) return;
    if (RowComboBox->ItemIndex() == DestroyItem && cbxRow->Checked()) {
        RemoveRule();
        return;
    }
    if (PatternGroups() > kMaxPatternGroups) {
        RefuseInput("Packet(s) Offset can not over two groups.", OffsetGroupFirstEdit);
        return;
    }
    SendRule(true);
}

// The IDs sent are those in the two ID edits, which ListView1Click filled from the selected row.
void TUserDefinedInformationRuleForm::DeleteButtonClick(TObject*) {
    if (!ListView1->Selected()) return;
    SelectRowStatus(RowComboBox, DestroyItem);
    RemoveRule();
}

void TUserDefinedInformationRuleForm::btnCloseClick(TObject*) {
    Close();
}

// Opens the window through ShowFeatureForm, passing the shared instance pointer and the
// application owner.
void PayloadRule1Click(TObject*) {
    ShowFeatureForm(UserDefinedInformationRuleForm, ApplicationOwner(), "User Defined Information Rule: ");
}
