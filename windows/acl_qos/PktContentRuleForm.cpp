/*
 * Builds the packet content rule window and runs its rule table through one request object,
 * RuleRequest. The constructor only places controls and wires events; FormCreate then binds each
 * table variable to a control, sets the defaults and reads the table. Add, Edit and Delete each
 * set the row status, limit which variables go out, write, read the table again and end in
 * AfterWrite. Clicking a row copies its two IDs into the key fields and locks them, and
 * NoRowButtons undoes that. The priority, DSCP and permit combo boxes each decide, through shared
 * helpers, which dependent controls can be used.
 */
#include "windows/acl_qos/PktContentRuleForm.h"

#include "mib/Oid_acl.h"
#include "shell/StackingPortUitForm.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/acl_qos/AclWindowShared.h"

TPktContentRuleForm* PktContentRuleForm = nullptr;

namespace {

// Client size handed to TFeatureForm; the port picker page ends at 368 + 238 = 606, just inside
// 660.
constexpr int kWidth = 671;
constexpr int kHeight = 660;
// Digit count that CheckRuleInput passes to CheckHexText for each checked chunk offset.
constexpr int kOffsetDigits = 8;
// Combo item indexes that FormCreate selects as defaults: index 1 in the enable-priority,
// replace-priority and replace-DSCP boxes, the permit box and the owner box.
constexpr int kDisabledItem = 1;
constexpr int kPermitItem = 1;
constexpr int kAclOwnerItem = 1;
// Upper bound of the RX Rate check; it is the same number as in the prRxRate binding format and in
// the refusal text.
constexpr int kMaxRxRate = 156249;
// The list row's cell of "Enable Priority" (the caption is the profile ID).
constexpr int kEnablePrioritySubItem = prEnablePriority - 1;

// Offsets and values alternate in the column enum, so stepping by 2 works: chunk 2 gives prChunk1
// (3) + 4 = 7, which is prChunk3. Reordering the enum breaks both helpers.
int ChunkVariable(int chunk) { return prChunk1 + 2 * chunk; }
// Same stride for values: chunk 2 gives prChunk1Value (2) + 4 = 6, which is prChunk3Value.
int ChunkValueVariable(int chunk) { return prChunk1Value + 2 * chunk; }

}  // namespace

// Places controls and wires handlers only; the request and its bindings are created later in
// FormCreate, through OnCreate.
TPktContentRuleForm::TPktContentRuleForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("PktContentRuleForm");
    SetCaption("Packet Content Rule");
    StatusBar1 = PlaceStatusBar();
    StatusBar1->Panels()->Items(0)->SetWidth(50);

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 558, 120);

    // Left column: the keys and the four chunks, each offset with its box
    // and its read-only value beside it.
    Label1 = Place<TLabel>(this, "Label1", 26, 142, 84, 13, "Profile ID");
    edtProfile = Place<TEdit>(this, "edtProfile", 112, 138, 66, 21);
    Label2 = Place<TLabel>(this, "Label2", 26, 167, 84, 13, "Access ID");
    edtAccess = Place<TEdit>(this, "edtAccess", 112, 163, 66, 21);
    // Pointers to the member fields, so that the loop below can assign chunk N's controls to their
    // named members.
    TCheckBox** boxes[ChunkCount] = {&cbxChunk1Offset, &cbxChunk2Offset, &cbxChunk3Offset, &cbxChunk4Offset};
    TEdit** offsets[ChunkCount] = {&edtChunk1Offset, &edtChunk2Offset, &edtChunk3Offset, &edtChunk4Offset};
    TEdit** values[ChunkCount] = {&edtChunk1Value, &edtChunk2Value, &edtChunk3Value, &edtChunk4Value};
    const char* offsetCaptions[ChunkCount] = {"Chunk1 Offset", " Chunk2 Offset", "Chunk3 Offset", "Chunk4 Offset"};
    for (int chunk = 0; chunk < ChunkCount; ++chunk) {
        // Chunk rows start below the Profile ID (138) and Access ID (163) rows: chunk 0 at 188,
        // chunk 3 at 263.
        const int top = 188 + 25 * chunk;
        const std::string n = std::to_string(chunk + 1);
        *boxes[chunk] = Place<TCheckBox>(this, ("cbxChunk" + n + "Offset").c_str(), 8, top + 2, 16, 17);
        // Labels get an empty name and are reached only through the arrays.
        ChunkOffsetLabels[chunk] = Place<TLabel>(this, "", 26, top + 4, 84, 13, offsetCaptions[chunk]);
        *offsets[chunk] = Place<TEdit>(this, ("edtChunk" + n + "Offset").c_str(), 112, top, 66, 21);
        ChunkValueLabels[chunk] = Place<TLabel>(this, "", 186, top + 4, 74, 13, "Chunk" + n + " Value");
        *values[chunk] = Place<TEdit>(this, ("edtChunk" + n + "Value").c_str(), 262, top, 56, 21);
    }
    Label17 = Place<TLabel>(this, "Label17", 186, 142, 74, 13, "Owner");
    OwnerComboBox = Place<TComboBox>(this, "OwnerComboBox", 262, 138, 60, 21);
    // Owner is shown but cannot be edited; FormCreate fixes it to kAclOwnerItem.
    OwnerComboBox->SetEnabled(false);
    OwnerComboBox->SetColor(clMenu);
    Label16 = Place<TLabel>(this, "Label16", 186, 167, 74, 13, "Row Status");
    RowComboBox = Place<TComboBox>(this, "RowComboBox", 262, 163, 60, 21);
    // Row Status stays hidden; Add, Edit and Delete set it in code through SelectRowStatus.
    Label16->SetVisible(false);
    RowComboBox->SetVisible(false);

    // Right column: what a matching packet gets.
    struct Field {
        TCheckBox** box;
        const char* boxName;
        TLabel** label;
        const char* labelName;
        const char* caption;
    };
    const Field fields[] = {
        {&cbxEnablePriority, "cbxEnablePriority", &Label11, "Label11", "Enable Priority"},
        {&cbxPriority, "cbxPriority", &Label12, "Label12", "Priority"},
        {&cbxReplacePriority, "cbxReplacePriority", &Label13, "Label13", "Replace Priority"},
        {&cbxEnableReplaceDscp, "cbxEnableReplaceDscp", &Label21, "Label21", "Replace DSCP State"},
        {&cbxValue, "cbxValue", &Label22, "Label22", "Replace DSCP Value"},
        {&cbxPermit, "cbxPermit", &Label14, "Label14", "Permit"},
        {&cbxRxRate, "cbxRxRate", &Label18, "Label18", "RX Rate"},
        {&cbxTimeRange, "cbxTimeRange", &Label19, "Label19", "Time Range"},
        {&MirrorIDCheckBox, "MirrorIDCheckBox", &Label20, "Label20", "Mirror Group ID"},
    };
    // Nine rows at 138 + 25·row, from 138 to 338. Each input control below sits at its row's top:
    // Enable Priority 138, Priority 163 ... Mirror Group ID 338.
    for (int row = 0; row < int(std::size(fields)); ++row) {
        const int top = 138 + 25 * row;
        *fields[row].box = Place<TCheckBox>(this, fields[row].boxName, 330, top + 2, 16, 17);
        *fields[row].label = Place<TLabel>(this, fields[row].labelName, 348, top + 4, 126, 13, fields[row].caption);
    }
    PriorityComboBox = Place<TComboBox>(this, "PriorityComboBox", 478, 138, 88, 21);
    PriorityEdit = Place<TEdit>(this, "PriorityEdit", 478, 163, 88, 21);
    ReplaceComboBox = Place<TComboBox>(this, "ReplaceComboBox", 478, 188, 88, 21);
    EnableReplComboBox = Place<TComboBox>(this, "EnableReplComboBox", 478, 213, 88, 21);
    ReplaceDSCPEdit = Place<TEdit>(this, "ReplaceDSCPEdit", 478, 238, 88, 21);
    PermitComboBox = Place<TComboBox>(this, "PermitComboBox", 478, 263, 88, 21);
    // As drop-down lists these boxes accept only their listed items, so the Text() read by the
    // change handlers is always one of those items.
    for (TComboBox* box : {PriorityComboBox, ReplaceComboBox, PermitComboBox, RowComboBox, OwnerComboBox, EnableReplComboBox})
        box->SetStyle(csDropDownList);
    RxRateEdit = Place<TEdit>(this, "RxRateEdit", 478, 288, 88, 21);
    edtTimeRange = Place<TEdit>(this, "edtTimeRange", 478, 313, 88, 21);
    MirrorIDEdit = Place<TEdit>(this, "MirrorIDEdit", 478, 338, 88, 21);

    // Holds the port picker that FormCreate adds; it starts below the last right-hand row (338 +
    // 21).
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 368, 647, 238);

    PlaceRuleColumn(
        this, {575, 80, 32, "CheckButton", "UncheckButton"},
        {&StaticText1, &GetButton, &EditButton, &AddButton, &DeleteButton, &CheckButton, &UncheckButton, &btnClose});

    // Binding is postponed to FormCreate, which AddPicker and the request need.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    CheckButton->OnClick = [this](TObject* s) { CheckButtonClick(s); };
    UncheckButton->OnClick = [this](TObject* s) { UncheckButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    PriorityComboBox->OnChange = [this](TObject* s) { PriorityComboBoxChange(s); };
    PermitComboBox->OnChange = [this](TObject* s) { PermitComboBoxChange(s); };
    EnableReplComboBox->OnChange = [this](TObject* s) { EnableReplComboBoxChange(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    // A change to the list only refreshes the row count; the editor follows clicks, not changes.
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ListView1Change(); };
}

// chunk must be 0 to 3; nothing checks the index before it is used on the local array.
TPktContentRuleForm::Chunk TPktContentRuleForm::ChunkControls(int chunk) const {
    const Chunk chunks[ChunkCount] = {
        {cbxChunk1Offset, edtChunk1Offset, edtChunk1Value},
        {cbxChunk2Offset, edtChunk2Offset, edtChunk2Value},
        {cbxChunk3Offset, edtChunk3Offset, edtChunk3Value},
        {cbxChunk4Offset, edtChunk4Offset, edtChunk4Value},
    };
    return chunks[chunk];
}

void TPktContentRuleForm::FormCreate(TObject*) {
    // Created first because BindPicker below binds prRulePort to this picker.
    Ports = AddPicker("Ports", PageControl1);
    try {
        RuleRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        RuleRequest->Request.VarList = QvSNMPVarList(AclPacketContentRuleTable, MVT_UMV, 2);
        RuleRequest->Mode = 0;
        RuleRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        // NoRowButtons is the action handed to GuardRowSelection.
        GuardRowSelection([this] { NoRowButtons(); });
        RuleRequest->BindFormatted(prProfileId, "%i{n1x14}", edtProfile);
        RuleRequest->BindFormatted(prAccessId, "%i{n1x128}", edtAccess);
        // Each chunk's value and offset are bound through the stride helpers, so chunk N lands on
        // prChunkNValue and prChunkN.
        for (int chunk = 0; chunk < ChunkCount; ++chunk) {
            RuleRequest->BindFormatted(ChunkValueVariable(chunk), "%i", ChunkControls(chunk).value);
            RuleRequest->BindFormatted(ChunkVariable(chunk), "%s{l8}", ChunkControls(chunk).offset);
        }
        RuleRequest->BindEdit(prEnablePriority, PriorityComboBox);
        RuleRequest->BindFormatted(prPriority, "%i{n0x7l1}", PriorityEdit);
        RuleRequest->BindEdit(prReplacePriority, ReplaceComboBox);
        RuleRequest->BindEdit(prPermit, PermitComboBox);
        BindPicker(RuleRequest, prRulePort, Ports);
        RuleRequest->BindEdit(prRowStatus, RowComboBox);
        RuleRequest->BindEdit(prOwner, OwnerComboBox);
        RuleRequest->BindFormatted(prRxRate, "%i{n0x156249}", RxRateEdit);
        RuleRequest->BindFormatted(prTimeRange, "%s", edtTimeRange);
        RuleRequest->BindFormatted(prMirrorGroup, "%i{n1x4l1}", MirrorIDEdit);
        RuleRequest->BindEdit(prReplaceDscpState, EnableReplComboBox);
        RuleRequest->BindFormatted(prReplaceDscpValue, "%i{n0x63l2}", ReplaceDSCPEdit);
        RuleRequest->SetStatusPanel(StatusLine());

        // Starts from empty text fields before the first read.
        for (TEdit* edit : {edtProfile, edtAccess, PriorityEdit, RxRateEdit, edtTimeRange}) edit->SetText("");
        for (int chunk = 0; chunk < ChunkCount; ++chunk) {
            ChunkControls(chunk).offset->SetText("");
            ChunkControls(chunk).value->SetText("");
        }
        edtProfile->SetEnabled(true);
        edtAccess->SetEnabled(true);
        PriorityComboBox->SetItemIndex(kDisabledItem);
        OwnerComboBox->SetItemIndex(kAclOwnerItem);
        ReplaceComboBox->SetItemIndex(kDisabledItem);
        PermitComboBox->SetItemIndex(kPermitItem);
        EnableReplComboBox->SetItemIndex(kDisabledItem);
        SelectRowStatus(RowComboBox, CreateAndGoItem);
        // Applies the priority combo's dependent enabling to the default choice just set above.
        PriorityComboBoxChange(this);
        EditButton->SetEnabled(false);
        DeleteButton->SetEnabled(false);
        AddButton->SetEnabled(true);
        // Shows 0 at once for an empty list; ShowRowCount after the read then sets the real count.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
        StartGet(RuleRequest);
        ShowRowCount();
    } catch (const std::exception& e) {
        // A failed setup or read is reported, and the count is still refreshed so it matches the
        // list.
        ShowFailure(RuleRequest, e);
        ShowRowCount();
    }
}

void TPktContentRuleForm::ShowRowCount() {
    StaticText1->SetCaption(RowCountText(ListView1));
}

void TPktContentRuleForm::ListView1Change() {
    ShowRowCount();
}

void TPktContentRuleForm::NoRowButtons() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    AddButton->SetEnabled(true);
    edtProfile->SetEnabled(true);
    edtAccess->SetEnabled(true);
}

// Empties the texts and pickers and unchecks the chunk, priority, permit, RX rate and time range
// boxes. The Priority and Replace Priority boxes are unchecked only while enabled; a disabled one
// keeps its mark.
void TPktContentRuleForm::ClearEditor() {
    for (TEdit* edit : {edtProfile, edtAccess, PriorityEdit, RxRateEdit, edtTimeRange}) edit->SetText("");
    for (int chunk = 0; chunk < ChunkCount; ++chunk) {
        ChunkControls(chunk).offset->SetText("");
        ChunkControls(chunk).value->SetText("");
    }
    ShowRowCount();
    for (TCheckBox* box : {cbxChunk1Offset, cbxChunk2Offset, cbxChunk3Offset, cbxChunk4Offset, cbxEnablePriority,
                           cbxPermit, cbxRxRate, cbxTimeRange})
        box->SetChecked(false);
    for (TCheckBox* box : {cbxPriority, cbxReplacePriority})
        if (box->Enabled()) box->SetChecked(false);
    ClearPickers();
}

// After the read the editor goes back to the no-row state; on failure the same reset happens
// before the error is shown.
void TPktContentRuleForm::GetButtonClick(TObject*) {
    try {
        StartGet(RuleRequest);
        NoRowButtons();
        // Reapplies the permit choice, which in turn reruns the priority and DSCP handlers through
        // afterPermit.
        PermitComboBoxChange(this);
        ClearEditor();
    } catch (const std::exception& e) {
        NoRowButtons();
        ClearEditor();
        ShowFailure(RuleRequest, e);
    }
}

// Passes the enable-priority choice, the two boxes and their two controls to FollowEnabledChoice,
// which sets whether they can be used.
void TPktContentRuleForm::PriorityComboBoxChange(TObject*) {
    FollowEnabledChoice(*this, PriorityComboBox->Text(), {cbxPriority, cbxReplacePriority},
                        {PriorityEdit, ReplaceComboBox});
}

void TPktContentRuleForm::EnableReplComboBoxChange(TObject*) {
    FollowEnabledChoice(*this, EnableReplComboBox->Text(), {cbxValue}, {ReplaceDSCPEdit});
}

// permitOnly and enabledForPermit list the priority, DSCP and RX rate controls; mirror lists the
// mirror group pair. afterPermit reruns both choice handlers so that their dependents follow any
// permit change.
void TPktContentRuleForm::PermitComboBoxChange(TObject*) {
    FollowPermitChoice(*this, PermitComboBox->Text(),
                       {.permitOnly = {PriorityComboBox, PriorityEdit, ReplaceComboBox, cbxEnablePriority, cbxPriority,
                                       cbxReplacePriority, EnableReplComboBox, ReplaceDSCPEdit, cbxEnableReplaceDscp,
                                       cbxValue, RxRateEdit, cbxRxRate},
                        .enabledForPermit = {RxRateEdit, cbxRxRate, cbxEnablePriority, PriorityComboBox,
                                             cbxEnableReplaceDscp, EnableReplComboBox},
                        .mirror = {MirrorIDEdit, MirrorIDCheckBox},
                        .afterPermit =
                            [this] {
                                PriorityComboBoxChange(this);
                                EnableReplComboBoxChange(this);
                            }});
}

// These six boxes are always checked; the rest are checked only while enabled, so a control that
// the permit or priority choice has disabled is never marked for sending.
void TPktContentRuleForm::CheckButtonClick(TObject*) {
    for (TCheckBox* box : {cbxChunk1Offset, cbxChunk2Offset, cbxChunk3Offset, cbxChunk4Offset, cbxPermit,
                           cbxTimeRange})
        box->SetChecked(true);
    for (TCheckBox* box : {cbxPriority, cbxReplacePriority, cbxEnableReplaceDscp, cbxValue, MirrorIDCheckBox,
                           cbxRxRate, cbxEnablePriority})
        if (box->Enabled()) box->SetChecked(true);
}

// Clears every box except Priority and Replace Priority, which are cleared only while enabled.
void TPktContentRuleForm::UncheckButtonClick(TObject*) {
    for (TCheckBox* box : {cbxChunk1Offset, cbxChunk2Offset, cbxChunk3Offset, cbxChunk4Offset, cbxPermit,
                           cbxTimeRange, cbxEnableReplaceDscp, cbxValue, MirrorIDCheckBox, cbxRxRate,
                           cbxEnablePriority})
        box->SetChecked(false);
    for (TCheckBox* box : {cbxPriority, cbxReplacePriority})
        if (box->Enabled()) box->SetChecked(false);
}

void TPktContentRuleForm::ListView1Click(TObject*) {
    // A row's caption holds the profile ID and its first sub-item holds the access ID. Both are
    // copied and locked, so Edit and Delete address this row.
    if (TListItem* row = ListView1->Selected()) {
        edtProfile->SetText(row->Caption());
        // A row without sub-items gives an empty access ID instead of indexing past the end.
        edtAccess->SetText(row->SubItems()->Count() > 0 ? row->SubItems()->Strings(0) : std::string());
        EditButton->SetEnabled(true);
        DeleteButton->SetEnabled(true);
        AddButton->SetEnabled(false);
        edtProfile->SetEnabled(false);
        edtAccess->SetEnabled(false);
        PriorityComboBoxChange(this);
    } else {
        NoRowButtons();
        PriorityComboBoxChange(this);
        ClearEditor();
    }
}

// Checks run in a fixed order and stop at the first failure: keys, checked chunk offsets, checked
// priority/permit/RX fields, the RX range, checked time range, mirror and DSCP fields, then the
// ports.
bool TPktContentRuleForm::CheckRuleInput() {
    const std::string empty = "Some checked field is empty";
    if (edtProfile->Text().empty()) return RefuseInput("IP Rule ID must be set.", edtProfile);
    if (edtAccess->Text().empty()) return RefuseInput("IP Rule Access ID must be set.", edtAccess);
    for (int chunk = 0; chunk < ChunkCount; ++chunk) {
        const Chunk c = ChunkControls(chunk);
        // An unchecked chunk is skipped entirely, and chunk values are not checked here.
        if (!c.box->Checked()) continue;
        if (c.offset->Text().empty()) return RefuseInput(empty, c.offset);
        // The offset text must pass CheckHexText with kOffsetDigits (8) digits; on failure the
        // offset edit gets the focus.
        if (!CheckHexText(c.offset->Text(), kOffsetDigits, "Invalid Offset")) return FocusAfterRefusal(c.offset);
    }
    if (!CheckCheckedFieldsFilled({{cbxEnablePriority, PriorityComboBox},
                                   {cbxPriority, PriorityEdit},
                                   {cbxReplacePriority, ReplaceComboBox},
                                   {cbxPermit, PermitComboBox},
                                   {cbxRxRate, RxRateEdit}},
                                  empty))
        return false;
    // Checked only when the box is ticked: 156249 passes, 156250 is refused.
    if (cbxRxRate->Checked() && !IntTextInRange(RxRateEdit->Text(), 0, kMaxRxRate))
        return RefuseInput("RX Rate should between 0-156249", RxRateEdit);
    // The mirror group and the DSCP pair are written whenever checked: an
    // empty one would go out as 0.
    if (!CheckCheckedFieldsFilled({{cbxTimeRange, edtTimeRange},
                                   {MirrorIDCheckBox, MirrorIDEdit},
                                   {cbxEnableReplaceDscp, EnableReplComboBox},
                                   {cbxValue, ReplaceDSCPEdit}},
                                  empty))
        return false;
    if (!CheckPortChosen(Ports)) return false;
    return true;
}

// Each pair leaves a variable out of the set while its box is unchecked; LeaveOutPriority then
// decides the priority pair, using the list row's Enable Priority cell at kEnablePrioritySubItem
// (prEnablePriority 10 − 1 = 9).
void TPktContentRuleForm::LeaveOutUnchecked() {
    ::LeaveOutUnchecked(RuleRequest, {
                                         {cbxChunk1Offset, prChunk1},
                                         {cbxChunk2Offset, prChunk2},
                                         {cbxChunk3Offset, prChunk3},
                                         {cbxChunk4Offset, prChunk4},
                                         {cbxEnablePriority, prEnablePriority},
                                         {cbxPriority, prPriority},
                                         {cbxReplacePriority, prReplacePriority},
                                         {cbxPermit, prPermit},
                                         {cbxRxRate, prRxRate},
                                         {cbxTimeRange, prTimeRange},
                                         {MirrorIDCheckBox, prMirrorGroup},
                                         {cbxEnableReplaceDscp, prReplaceDscpState},
                                         {cbxValue, prReplaceDscpValue},
                                     });
    LeaveOutPriority(RuleRequest, {.list = ListView1,
                                   .enableSubItem = kEnablePrioritySubItem,
                                   .enableBox = cbxEnablePriority,
                                   .enableChoice = PriorityComboBox,
                                   .priorityVar = prPriority,
                                   .replacePriorityVar = prReplacePriority});
}

void TPktContentRuleForm::AfterWrite() {
    NoRowButtons();
    ClearEditor();
}

// Refused when a listed row already has both IDs or when Permit is unchecked; otherwise the row
// status is set to create before sending.
void TPktContentRuleForm::AddButtonClick(TObject*) {
    if (!CheckRuleInput()) return;
    // Compares both key texts with the list rows, so a duplicate is caught only against the rows
    // read last.
    if (ListHasRow(ListView1, edtProfile->Text(), edtAccess->Text())) {
        RefuseInput("Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
                    edtProfile);
        return;
    }
    if (!cbxPermit->Checked()) {
        RefuseInput("Permit option must be checked.", PermitComboBox);
        return;
    }
    SelectRowStatus(RowComboBox, CreateAndGoItem);
    SendRule();
}

// Needs a selected row; no duplicate check is made, because the keys are locked to that row.
void TPktContentRuleForm::EditButtonClick(TObject*) {
    if (!ListView1->Selected()) return;
    if (!CheckRuleInput()) return;
    // Row Status carries the rule's own status, which the selection showed.
    SendRule();
}

// The braces end the LeaveOut before StartGet, so what it leaves out applies to the set only and
// not to the read that follows.
void TPktContentRuleForm::SendRule() {
    try {
        {
            // Starts with nothing left out, then LeaveOutUnchecked adds the unchecked fields and
            // the priority decision.
            LeaveOut write(RuleRequest, {});
            LeaveOutUnchecked();
            StartSet(RuleRequest, 0, true);
        }
        StartGet(RuleRequest);
        // AfterWrite runs on both paths; on failure it runs before the error is shown.
        AfterWrite();
    } catch (const std::exception& e) {
        AfterWrite();
        ShowFailure(RuleRequest, e);
    }
}

// Delete sends only Row Status set to destroy: the list leaves out every variable except the two
// IDs and prRowStatus. The IDs come from the key fields filled by the row click.
void TPktContentRuleForm::DeleteButtonClick(TObject*) {
    if (!ListView1->Selected()) return;
    SelectRowStatus(RowComboBox, DestroyItem);
    try {
        {
            // Row Status alone, for the selected rule's two IDs.
            LeaveOut write(RuleRequest, {prChunk1Value, prChunk1, prChunk2Value, prChunk2, prChunk3Value, prChunk3,
                                         prChunk4Value, prChunk4, prEnablePriority, prPriority, prReplacePriority,
                                         prPermit, prRulePort, prOwner, prRxRate, prTimeRange, prMirrorGroup,
                                         prReplaceDscpState, prReplaceDscpValue});
            StartSet(RuleRequest, 0, true);
        }
        StartGet(RuleRequest);
        // Shows 0 straight away when the delete left the list empty.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
        AfterWrite();
    } catch (const std::exception& e) {
        AfterWrite();
        ShowFailure(RuleRequest, e);
    }
}

void TPktContentRuleForm::btnCloseClick(TObject*) {
    Close();
}

// Opens or reuses the window through the global pointer, with the given caption prefix.
void PacketContentRule1Click(TObject*) {
    ShowFeatureForm(PktContentRuleForm, ApplicationOwner(), "ACL Packet Content Rule: ");
}
