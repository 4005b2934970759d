/*
 * Builds and runs the IPv6 rule window, where each table column is bound to one control and a
 * check box decides whether it is written. The constructor lays out a list, a two-column grid of
 * box and value rows, a page for the port picker and a button column, and wires every event.
 * FormCreate binds the columns to Ipv6RuleRequest, sets the default choices and reads the table.
 * Selecting a row locks the two IDs and enables Edit and Delete; clearing the selection re-enables
 * Add and clears the fields. Add and Edit pass CheckRuleInput and then SendRule, which omits the
 * unchecked columns, sends one Set and refreshes; Delete sends the destroy status alone. The
 * Permit, Enable Priority and Protocol choices decide which dependent controls are enabled, and
 * the permit handler re-runs the other two.
 */
#include "windows/acl_qos/Ipv6RuleForm.h"

#include <string>

#include "mib/Oid_acl.h"
#include "shell/StackingPortUitForm.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/acl_qos/AclWindowShared.h"

// The window's single instance pointer; it starts null and IPv6Rule1Click hands it to
// ShowFeatureForm.
TIpv6RuleForm* Ipv6RuleForm = nullptr;

namespace {

// Window size in pixels, passed to the TFeatureForm constructor.
constexpr int kWidth = 667;
constexpr int kHeight = 708;
// The count box and the button column, 8 pixels in from the right edge.
constexpr int kButtonLeft = 563;
// The list's sub-item of "Enable Priority" (the caption is "Profile ID").
constexpr int kEnablePrioritySubItem = i6rEnablePriority - 1;
// Shared by every "box checked but value empty" refusal in CheckRuleInput.
constexpr const char* kFieldEmpty = "Some checked field is empty";
constexpr const char* kInvalidAddress = "Invalid Ipv6 Address value";
// Used twice for the flow label: as the longest text allowed and as the digit count passed to
// CheckHexText.
constexpr int kFlowLabelDigits = 8;
// 32 hexadecimal digits of 4 bits each make the 128 bits of an IPv6 address; the address bindings
// in FormCreate also carry 32.
constexpr int kAddressDigits = 32;

// Field rows: a check box (or label) at the left of each column, its value
// control beside it; the addresses take a row across both columns.
constexpr int kLeftBox = 8;
// Left edges and widths of the box and value controls; each value starts 162 pixels right of its
// column's box.
constexpr int kLeftValue = 170;
constexpr int kRightBox = 300;
constexpr int kRightValue = 440;
constexpr int kBoxWidth = 160;
constexpr int kValueWidth = 110;
// An address edit is wider than a value edit because it holds 32 hexadecimal digits.
constexpr int kAddressWidth = 268;
constexpr int kFirstRow = 178;
constexpr int kRowStep = 26;

// Top of a field row: row 0 is at 178 and row 9 at 178 + 9 × 26 = 412; the page control sits at
// RowTop(10) + 4 = 442.
constexpr int RowTop(int row) { return kFirstRow + row * kRowStep; }

}  // namespace

// The controls must exist before FormCreate, which binds them by pointer; the event assignments at
// the end need the buttons that PlaceRuleColumn creates.
TIpv6RuleForm::TIpv6RuleForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("Ipv6RuleForm");
    SetCaption("IPv6 Rule Information");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 545, 160);

    // Profile ID and Access ID get labels instead of boxes because they are always required, and
    // the label is shifted 18 pixels so its text lines up with the box captions in the rows below.
    RuleIDLabel = Place<TLabel>(this, "RuleIDLabel", kLeftBox + 18, RowTop(0) + 4, kBoxWidth - 18, 13, "Profile ID");
    edtRuleID = Place<TEdit>(this, "edtRuleID", kLeftValue, RowTop(0), kValueWidth, 21);
    AccessIDLabel =
        Place<TLabel>(this, "AccessIDLabel", kRightBox + 18, RowTop(0) + 4, kBoxWidth - 18, 13, "Access ID");
    edtRuleAccessID = Place<TEdit>(this, "edtRuleAccessID", kRightValue, RowTop(0), kValueWidth, 21);
    cbxRuleClass = Place<TCheckBox>(this, "cbxRuleClass", kLeftBox, RowTop(1), kBoxWidth, 21, "Class (0-255)");
    edtRuleClass = Place<TEdit>(this, "edtRuleClass", kLeftValue, RowTop(1), kValueWidth, 21);
    cbxRuleFlowlabel =
        Place<TCheckBox>(this, "cbxRuleFlowlabel", kRightBox, RowTop(1), kBoxWidth, 21, "Flowlabel (0-FFFFF)");
    edtRuleFlowlabel = Place<TEdit>(this, "edtRuleFlowlabel", kRightValue, RowTop(1), kValueWidth, 21);
    cbxRuleSrcIpv6addr =
        Place<TCheckBox>(this, "cbxRuleSrcIpv6addr", kLeftBox, RowTop(2), kBoxWidth, 21, "Source IPv6 Address");
    edtRuleSrcIpv6addr = Place<TEdit>(this, "edtRuleSrcIpv6addr", kLeftValue, RowTop(2), kAddressWidth, 21);
    cbxRuleDstIpv6addr =
        Place<TCheckBox>(this, "cbxRuleDstIpv6addr", kLeftBox, RowTop(3), kBoxWidth, 21, "Destination IPv6 Address");
    edtRuleDstIpv6addr = Place<TEdit>(this, "edtRuleDstIpv6addr", kLeftValue, RowTop(3), kAddressWidth, 21);

    cbxEnablePriority = Place<TCheckBox>(this, "cbxEnablePriority", kLeftBox, RowTop(4), kBoxWidth, 21, "Enable Priority");
    PriorityComboBox = Place<TComboBox>(this, "PriorityComboBox", kLeftValue, RowTop(4), kValueWidth, 21);
    cbxPriority = Place<TCheckBox>(this, "cbxPriority", kLeftBox, RowTop(5), kBoxWidth, 21, "Priority");
    PriorityEdit = Place<TEdit>(this, "PriorityEdit", kLeftValue, RowTop(5), kValueWidth, 21);
    cbxReplacePriority =
        Place<TCheckBox>(this, "cbxReplacePriority", kLeftBox, RowTop(6), kBoxWidth, 21, "Replace Priority");
    ReplaceComboBox = Place<TComboBox>(this, "ReplaceComboBox", kLeftValue, RowTop(6), kValueWidth, 21);
    cbxPermit = Place<TCheckBox>(this, "cbxPermit", kLeftBox, RowTop(7), kBoxWidth, 21, "Permit");
    PermitComboBox = Place<TComboBox>(this, "PermitComboBox", kLeftValue, RowTop(7), kValueWidth, 21);
    cbxRxRate = Place<TCheckBox>(this, "cbxRxRate", kLeftBox, RowTop(8), kBoxWidth, 21, "RX Rate");
    RxRateEdit = Place<TEdit>(this, "RxRateEdit", kLeftValue, RowTop(8), kValueWidth, 21);
    OwnerLabel = Place<TLabel>(this, "OwnerLabel", kLeftBox + 18, RowTop(9) + 4, kBoxWidth - 18, 13, "Owner");
    OwnerComboBox = Place<TComboBox>(this, "OwnerComboBox", kLeftValue, RowTop(9), kValueWidth, 21);

    ProtocolCheckBox = Place<TCheckBox>(this, "ProtocolCheckBox", kRightBox, RowTop(4), kBoxWidth, 21, "Protocol");
    cbxProtocol = Place<TComboBox>(this, "cbxProtocol", kRightValue, RowTop(4), kValueWidth, 21);
    SourcePortCheckBox = Place<TCheckBox>(this, "SourcePortCheckBox", kRightBox, RowTop(5), kBoxWidth, 21, "Source Port");
    edtSourcePort = Place<TEdit>(this, "edtSourcePort", kRightValue, RowTop(5), kValueWidth, 21);
    DestinationPortCheckBox =
        Place<TCheckBox>(this, "DestinationPortCheckBox", kRightBox, RowTop(6), kBoxWidth, 21, "Destination Port");
    edtDestinationPort = Place<TEdit>(this, "edtDestinationPort", kRightValue, RowTop(6), kValueWidth, 21);
    cbxTimeRange = Place<TCheckBox>(this, "cbxTimeRange", kRightBox, RowTop(7), kBoxWidth, 21, "Time Range");
    edtTimeRange = Place<TEdit>(this, "edtTimeRange", kRightValue, RowTop(7), kValueWidth, 21);
    MirrorGroupIDCheckBox =
        Place<TCheckBox>(this, "MirrorGroupIDCheckBox", kRightBox, RowTop(8), kBoxWidth, 21, "Mirror Group ID");
    edtMirrorGroupID = Place<TEdit>(this, "edtMirrorGroupID", kRightValue, RowTop(8), kValueWidth, 21);
    // Only the box itself (18 pixels wide); its caption is the separate RowStatusLabel beside it.
    cbxRow = Place<TCheckBox>(this, "cbxRow", kRightBox, RowTop(9), 18, 21);
    RowStatusLabel = Place<TLabel>(this, "RowStatusLabel", kRightBox + 18, RowTop(9) + 4, kBoxWidth - 18, 13, "Row Status");
    RowComboBox = Place<TComboBox>(this, "RowComboBox", kRightValue, RowTop(9), kValueWidth, 21);
    // Hidden and checked: every Add and Edit writes the row status.
    cbxRow->SetChecked(true);
    // The row status box, label and combo are hidden, so the user can neither see nor change them;
    // Add and Delete set the combo in code.
    for (TControl* control : {static_cast<TControl*>(cbxRow), static_cast<TControl*>(RowStatusLabel),
                              static_cast<TControl*>(RowComboBox)})
        control->SetVisible(false);
    // Drop-down list style limits each combo to its items, so the texts compared later, such as
    // "tcp", "udp" or the permit text, always come from the item list.
    for (TComboBox* combo : {PriorityComboBox, ReplaceComboBox, PermitComboBox, RowComboBox, OwnerComboBox, cbxProtocol})
        combo->SetStyle(csDropDownList);
    // Owner is shown but not editable here; GuardRowSelection is also given a callback that
    // disables it.
    DisableControl(OwnerComboBox);

    // Holds the "Ports" picker that FormCreate adds.
    pgc1 = Place<TPageControl>(this, "pgc1", 8, RowTop(10) + 4, 643, 196);

    // Creates the count text and the seven buttons in a column at kButtonLeft and stores them
    // through the given member addresses; the OnClick assignments below must come after this call.
    PlaceRuleColumn(
        this, {kButtonLeft, 88, 30, "CheckButton", "UncheckButton"},
        {&StaticText1, &GetButton, &EditButton, &AddButton, &DeleteButton, &CheckButton, &UncheckButton, &btnClose});

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    CheckButton->OnClick = [this](TObject* s) { CheckButtonClick(s); };
    UncheckButton->OnClick = [this](TObject* s) { UncheckButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    // Every list change, whatever the item or kind of change, only refreshes the row count.
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
    PermitComboBox->OnChange = [this](TObject* s) { PermitComboBoxChange(s); };
    PriorityComboBox->OnChange = [this](TObject* s) { PriorityComboBoxChange(s); };
    cbxProtocol->OnChange = [this](TObject* s) { cbxProtocolChange(s); };
}

// Runs on form creation, after the constructor has placed every control.
void TIpv6RuleForm::FormCreate(TObject*) {
    // The picker is added first because BindPicker below needs it for the i6rPorts column.
    Ports = AddPicker("Ports", pgc1);
    try {
        Ipv6RuleRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        Ipv6RuleRequest->Request.VarList = QvSNMPVarList(AclIpv6RuleTable, MVT_UMV, 2);
        Ipv6RuleRequest->Mode = 0;
        Ipv6RuleRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        // The first callback puts the window back into its no-selection state (Add on, IDs
        // editable, fields cleared); the second disables the owner combo again.
        GuardRowSelection(
            [this] {
                NoRowButtons();
                ClearRuleFields();
            },
            [this] { DisableControl(OwnerComboBox); });
        Ipv6RuleRequest->BindFormatted(i6rProfileId, "%i{n1x14l2}", edtRuleID);
        Ipv6RuleRequest->BindFormatted(i6rAccessId, "%i{n1x128}", edtRuleAccessID);
        Ipv6RuleRequest->BindFormatted(i6rClass, "%i{n0x255}", edtRuleClass);
        // The flow label is bound as hexadecimal text, which matches the hexadecimal check in
        // CheckRuleInput.
        Ipv6RuleRequest->BindFormatted(i6rFlowLabel, "%h", edtRuleFlowlabel);
        Ipv6RuleRequest->BindFormatted(i6rSourceAddress, "%s{l32}", edtRuleSrcIpv6addr);
        Ipv6RuleRequest->BindFormatted(i6rDestinationAddress, "%s{l32}", edtRuleDstIpv6addr);
        Ipv6RuleRequest->BindEdit(i6rEnablePriority, PriorityComboBox);
        Ipv6RuleRequest->BindFormatted(i6rPriority, "%i{n0x7}", PriorityEdit);
        Ipv6RuleRequest->BindEdit(i6rReplacePriority, ReplaceComboBox);
        Ipv6RuleRequest->BindEdit(i6rPermit, PermitComboBox);
        BindPicker(Ipv6RuleRequest, i6rPorts, Ports);
        // The upper bound 156249 appears both here and in CheckRuleInput's range test, so a change
        // to one needs the same change to the other.
        Ipv6RuleRequest->BindFormatted(i6rRxRate, "%i{n0x156249}", RxRateEdit);
        Ipv6RuleRequest->BindEdit(i6rRowStatus, RowComboBox);
        Ipv6RuleRequest->BindFormatted(i6rTimeRange, "%s", edtTimeRange);
        Ipv6RuleRequest->BindEdit(i6rOwner, OwnerComboBox);
        Ipv6RuleRequest->BindEdit(i6rProtocol, cbxProtocol);
        Ipv6RuleRequest->BindFormatted(i6rSourcePort, "%i{n0x65535}", edtSourcePort);
        Ipv6RuleRequest->BindFormatted(i6rDestinationPort, "%i{n0x65535}", edtDestinationPort);
        Ipv6RuleRequest->BindFormatted(i6rMirrorGroup, "%i{n1x4}", edtMirrorGroupID);
        Ipv6RuleRequest->SetStatusPanel(StatusLine());
        // Default selections, set after binding and before the first read.
        PriorityComboBox->SetItemIndex(1);
        ReplaceComboBox->SetItemIndex(1);
        PermitComboBox->SetItemIndex(1);
        // Create-and-go is the row status an Add needs; ClearRuleFields and AddButtonClick select
        // it again.
        SelectRowStatus(RowComboBox, CreateAndGoItem);
        cbxProtocol->SetItemIndex(0);
        OwnerComboBox->SetItemIndex(1);
        ClearRuleFields();
        NoRowButtons();
        // First read of the table; the permit handler runs afterwards so the dependent controls
        // follow the permit text now shown.
        StartGet(Ipv6RuleRequest);
        PermitComboBoxChange(this);
    } catch (const std::exception& e) {
        // A failure during setup is reported through the request's status handling, and the window
        // stays open.
        ShowFailure(Ipv6RuleRequest, e);
    }
    // Outside the try, so the count is shown even when setup failed.
    ShowRowCount();
}

// Used after a refresh, a failed write and an empty selection, so the IDs of a new rule can be
// typed in again.
void TIpv6RuleForm::NoRowButtons() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    EnableControl(edtRuleID);
    EnableControl(edtRuleAccessID);
    AddButton->SetEnabled(true);
}

void TIpv6RuleForm::ShowRowCount() {
    StaticText1->SetCaption(RowCountText(ListView1));
}

void TIpv6RuleForm::ListView1Change(TObject*) {
    ShowRowCount();
}

// Resets the editor for a new rule: empty texts, create-and-go status, no ports chosen and the
// optional boxes cleared.
void TIpv6RuleForm::ClearRuleFields() {
    for (TEdit* edit : {edtRuleID, edtRuleAccessID, edtRuleClass, edtRuleFlowlabel, edtRuleSrcIpv6addr,
                        edtRuleDstIpv6addr, PriorityEdit, RxRateEdit, edtTimeRange, edtSourcePort, edtDestinationPort,
                        edtMirrorGroupID})
        edit->SetText("");
    // Keeps the next write a create unless something selects another status.
    SelectRowStatus(RowComboBox, CreateAndGoItem);
    ClearPickers();
    // cbxRow is not in this list, so the hidden row status box stays checked, and every Add and
    // Edit still writes the row status.
    for (TCheckBox* box : {cbxRuleClass, cbxRuleFlowlabel, cbxRuleSrcIpv6addr, cbxRuleDstIpv6addr, cbxEnablePriority,
                           cbxPermit, cbxRxRate, cbxTimeRange, ProtocolCheckBox, MirrorGroupIDCheckBox,
                           SourcePortCheckBox, DestinationPortCheckBox})
        box->SetChecked(false);
    // The two priority boxes are unchecked only while enabled; a disabled one keeps whatever state
    // it had.
    for (TCheckBox* box : {cbxPriority, cbxReplacePriority})
        if (box->Enabled()) box->SetChecked(false);
    ShowRowCount();
}

// A selected row can only be edited or deleted, not added again, so its two IDs are locked to the
// row that Edit and Delete write to.
void TIpv6RuleForm::ListView1Click(TObject*) {
    if (ListView1->Selected()) {
        DisableControl(edtRuleID);
        DisableControl(edtRuleAccessID);
        EditButton->SetEnabled(true);
        DeleteButton->SetEnabled(true);
        AddButton->SetEnabled(false);
        // Re-applies the permit-dependent enabling for the current PermitComboBox text.
        PermitComboBoxChange(this);
    } else {
        NoRowButtons();
        // Clicking empty space drops the selection and returns the window to a new, empty rule.
        ClearRuleFields();
    }
}

// Hands FollowPermitChoice the current permit text and four lists: the controls that only make
// sense for a permit rule, those enabled when permitting, the mirror controls, and a callback run
// afterwards.
void TIpv6RuleForm::PermitComboBoxChange(TObject*) {
    FollowPermitChoice(*this, PermitComboBox->Text(),
                       {.permitOnly = {PriorityComboBox, PriorityEdit, ReplaceComboBox, RxRateEdit, cbxEnablePriority,
                                       cbxPriority, cbxReplacePriority, cbxRxRate},
                        .enabledForPermit = {RxRateEdit, cbxRxRate, PriorityComboBox, cbxEnablePriority},
                        .mirror = {edtMirrorGroupID, MirrorGroupIDCheckBox},
                        .afterPermit =
                            [this] {
                                // Priority first, then protocol, so both dependent groups agree
                                // with the new enabling.
                                PriorityComboBoxChange(this);
                                cbxProtocolChange(this);
                            }});
}

// The Enable Priority text decides, through FollowEnabledChoice, the state of the priority and
// replace-priority boxes and their value controls.
void TIpv6RuleForm::PriorityComboBoxChange(TObject*) {
    FollowEnabledChoice(*this, PriorityComboBox->Text(), {cbxPriority, cbxReplacePriority},
                        {PriorityEdit, ReplaceComboBox});
}

void TIpv6RuleForm::cbxProtocolChange(TObject*) {
    const std::string protocol = cbxProtocol->Text();
    // An exact, case-sensitive match: only "tcp" or "udp" enables the four port controls, while
    // any other choice, "icmp" for example, disables them.
    const bool ports = protocol == "tcp" || protocol == "udp";
    for (TControl* control : {static_cast<TControl*>(SourcePortCheckBox), static_cast<TControl*>(DestinationPortCheckBox),
                              static_cast<TControl*>(edtSourcePort), static_cast<TControl*>(edtDestinationPort)}) {
        if (ports)
            EnableControl(control);
        else
            DisableControl(control);
    }
}

// The first list is always checked, cbxRow included; the second only while enabled, so a disabled
// field such as a port on a non-TCP rule is never marked for writing.
void TIpv6RuleForm::CheckButtonClick(TObject*) {
    for (TCheckBox* box : {cbxRuleClass, cbxRuleFlowlabel, cbxRuleSrcIpv6addr, cbxRuleDstIpv6addr, cbxPermit,
                           cbxTimeRange, cbxRow, ProtocolCheckBox})
        box->SetChecked(true);
    for (TCheckBox* box : {cbxPriority, cbxReplacePriority, MirrorGroupIDCheckBox, SourcePortCheckBox,
                           DestinationPortCheckBox, cbxEnablePriority})
        if (box->Enabled()) box->SetChecked(true);
}

// cbxRow is left out, so the row status stays checked and is still written.
void TIpv6RuleForm::UncheckButtonClick(TObject*) {
    for (TCheckBox* box : {cbxRuleClass, cbxRuleFlowlabel, cbxRuleSrcIpv6addr, cbxRuleDstIpv6addr, cbxEnablePriority,
                           cbxPermit, cbxTimeRange, ProtocolCheckBox, MirrorGroupIDCheckBox, SourcePortCheckBox,
                           DestinationPortCheckBox})
        box->SetChecked(false);
    for (TCheckBox* box : {cbxPriority, cbxReplacePriority})
        if (box->Enabled()) box->SetChecked(false);
}

// Does nothing while no request exists or one is in progress; SendRule and DeleteButtonClick call
// this after their Set.
void TIpv6RuleForm::GetButtonClick(TObject*) {
    if (!Ipv6RuleRequest || Ipv6RuleRequest->Busy) return;
    try {
        StartGet(Ipv6RuleRequest);
    } catch (const std::exception& e) {
        // On a failed read the fields are kept, and only the buttons are reset.
        NoRowButtons();
        ShowFailure(Ipv6RuleRequest, e);
        return;
    }
    // After a successful read the editor is cleared and the permit-dependent enabling is worked
    // out again.
    ClearRuleFields();
    NoRowButtons();
    PermitComboBoxChange(this);
}

// Checks in a fixed order and stops at the first refusal, which also focuses the offending
// control; true means the rule may be written.
bool TIpv6RuleForm::CheckRuleInput() {
    if (edtRuleID->Text().empty()) return RefuseInput("Rule ID must be set.", edtRuleID);
    if (edtRuleAccessID->Text().empty()) return RefuseInput("Rule Access ID must be set.", edtRuleAccessID);
    // Class and flow label on one side, the addresses on the other: never in one rule.
    if ((cbxRuleClass->Checked() || cbxRuleFlowlabel->Checked()) &&
        (cbxRuleSrcIpv6addr->Checked() || cbxRuleDstIpv6addr->Checked()))
        return RefuseInput("Can not set mutex data together");
    if (!CheckCheckedFieldsFilled({{cbxRuleClass, edtRuleClass}}, kFieldEmpty)) return false;
    if (cbxRuleFlowlabel->Checked()) {
        const std::string label = edtRuleFlowlabel->Text();
        // The length is checked before the hexadecimal test, so a nine-character text gets the
        // length message and never reaches the hexadecimal check.
        if (label.size() > kFlowLabelDigits)
            return RefuseInput("The length of this value should be eight.", edtRuleFlowlabel);
        // CheckHexText reports its own message, so the failure branch only moves the focus.
        if (!CheckHexText(label, kFlowLabelDigits, "Invalid data!")) return FocusAfterRefusal(edtRuleFlowlabel);
    }
    // The same steps run for source and destination: skipped when unchecked, refused when empty,
    // then checked against 32 hexadecimal digits.
    for (auto [box, edit] : {std::pair{cbxRuleSrcIpv6addr, edtRuleSrcIpv6addr},
                             std::pair{cbxRuleDstIpv6addr, edtRuleDstIpv6addr}}) {
        if (!box->Checked()) continue;
        if (edit->Text().empty()) return RefuseInput(kFieldEmpty, edit);
        if (!CheckHexText(edit->Text(), kAddressDigits, kInvalidAddress)) return FocusAfterRefusal(edit);
    }
    if (!CheckCheckedFieldsFilled({{cbxEnablePriority, PriorityComboBox},
                                   {cbxPriority, PriorityEdit},
                                   {cbxReplacePriority, ReplaceComboBox},
                                   {cbxPermit, PermitComboBox},
                                   {cbxRxRate, RxRateEdit}},
                                  kFieldEmpty))
        return false;
    // Only a checked rate is tested: "156250" is refused, while "0" and "156249" pass.
    if (cbxRxRate->Checked() && !IntTextInRange(RxRateEdit->Text(), 0, 156249))
        return RefuseInput("RX Rate should between 0-156249", RxRateEdit);
    if (!CheckCheckedFieldsFilled({{cbxTimeRange, edtTimeRange},
                                   {cbxRow, RowComboBox},
                                   {ProtocolCheckBox, cbxProtocol},
                                   {MirrorGroupIDCheckBox, edtMirrorGroupID},
                                   {SourcePortCheckBox, edtSourcePort},
                                   {DestinationPortCheckBox, edtDestinationPort}},
                                  kFieldEmpty))
        return false;
    // The port picker is the last check, and its answer is the result.
    return CheckPortChosen(Ports);
}

// Used by SendRule and DeleteButtonClick: the editor is reset before the error is shown, and no
// refresh follows.
void TIpv6RuleForm::FailedWrite(const std::exception& error) {
    ClearRuleFields();
    NoRowButtons();
    ShowFailure(Ipv6RuleRequest, error);
}

// Called by Add and Edit after their checks; GetButtonClick runs only when the Set raised nothing.
void TIpv6RuleForm::SendRule() {
    try {
        // The omissions below are tied to this object's lifetime, so they end with the try block,
        // before the refresh.
        LeaveOut write(Ipv6RuleRequest, {});
        // Each pair drops its column from the Set while its box is unchecked; the two IDs, the
        // ports and the owner have no box here.
        LeaveOutUnchecked(Ipv6RuleRequest, {{cbxRuleClass, i6rClass},
                                            {cbxRuleFlowlabel, i6rFlowLabel},
                                            {cbxRuleSrcIpv6addr, i6rSourceAddress},
                                            {cbxRuleDstIpv6addr, i6rDestinationAddress},
                                            {cbxEnablePriority, i6rEnablePriority},
                                            {cbxPriority, i6rPriority},
                                            {cbxReplacePriority, i6rReplacePriority},
                                            {cbxPermit, i6rPermit},
                                            {cbxRxRate, i6rRxRate},
                                            {cbxRow, i6rRowStatus},
                                            {cbxTimeRange, i6rTimeRange},
                                            {ProtocolCheckBox, i6rProtocol},
                                            {SourcePortCheckBox, i6rSourcePort},
                                            {DestinationPortCheckBox, i6rDestinationPort},
                                            {MirrorGroupIDCheckBox, i6rMirrorGroup}});
        // Gives LeaveOutPriority the list and its Enable Priority sub-item (i6rEnablePriority 6
        // minus 1 for the caption column, so 5), the box and the combo, to decide on i6rPriority
        // and i6rReplacePriority.
        LeaveOutPriority(Ipv6RuleRequest, {ListView1, kEnablePrioritySubItem, cbxEnablePriority, PriorityComboBox,
                                           i6rPriority, i6rReplacePriority});
        StartSet(Ipv6RuleRequest, 0, true);
    } catch (const std::exception& e) {
        FailedWrite(e);
        return;
    }
    // Reloads the list and clears the editor after a successful write.
    GetButtonClick(this);
}

// Refused when the request is busy, the input fails CheckRuleInput, both IDs already exist in the
// list, or Permit is unchecked.
void TIpv6RuleForm::AddButtonClick(TObject*) {
    if (!Ipv6RuleRequest || Ipv6RuleRequest->Busy) return;
    if (!CheckRuleInput()) return;
    // The rule's key is the pair of IDs: an existing rule with the same Profile ID and Access ID
    // blocks Add, and changing either one allows it.
    if (ListHasRow(ListView1, edtRuleID->Text(), edtRuleAccessID->Text())) {
        RefuseInput("Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of them.",
                    edtRuleID);
        return;
    }
    // This requirement is only for Add; Edit sends without a permit value when the box is
    // unchecked.
    if (!cbxPermit->Checked()) {
        RefuseInput("Permit option must be checked.", PermitComboBox);
        return;
    }
    // Makes sure the hidden row status asks for a create, whatever Delete or a row selection left
    // in it.
    SelectRowStatus(RowComboBox, CreateAndGoItem);
    SendRule();
}

// Edit needs a selected row and valid input, and writes at the locked IDs.
void TIpv6RuleForm::EditButtonClick(TObject*) {
    if (!Ipv6RuleRequest || Ipv6RuleRequest->Busy || !ListView1->Selected()) return;
    if (!CheckRuleInput()) return;
    SendRule();
}

// Sends a single destroy request at the selected row's IDs, and refreshes afterwards when it
// succeeds.
void TIpv6RuleForm::DeleteButtonClick(TObject*) {
    if (!Ipv6RuleRequest || Ipv6RuleRequest->Busy || !ListView1->Selected()) return;
    try {
        LeaveOut write(Ipv6RuleRequest, {});
        // The row status alone, at the selected rule's two IDs.
        for (int index = i6rClass; index < AclIpv6RuleColumnCount; ++index)
            if (index != i6rRowStatus) LeaveOutVars(Ipv6RuleRequest, {index});
        // The refresh that follows clears the fields, which selects create-and-go again.
        SelectRowStatus(RowComboBox, DestroyItem);
        StartSet(Ipv6RuleRequest, 0, true);
    } catch (const std::exception& e) {
        FailedWrite(e);
        return;
    }
    GetButtonClick(this);
    // When the last row is gone, the count is set to "0" explicitly.
    if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
}

void TIpv6RuleForm::btnCloseClick(TObject*) {
    Close();
}

// Menu handler: shows the IPv6 rule window through the shared instance pointer with its caption
// prefix.
void IPv6Rule1Click(TObject*) {
    ShowFeatureForm(Ipv6RuleForm, ApplicationOwner(), "ACL IPv6 Rule: ");
}
