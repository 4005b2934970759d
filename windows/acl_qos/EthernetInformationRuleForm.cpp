/*
 * Lists the rules of the ACL Ethernet rule table and edits them through a grid of check-box/value
 * pairs bound to the table's columns, plus a port picker on a page control. FormCreate creates the
 * binder, binds each column, sets the combo defaults and starts a read. Clicking a row copies its
 * two IDs and locks them, which enables Edit and Delete. Add, Edit and Delete check the input,
 * mark the variables the write must skip, write, and then call GetButtonClick, which reads again
 * and resets the fields and buttons. The Permit and two Enable combos enable or disable their
 * dependent controls through the shared Follow helpers.
 */
#include "windows/acl_qos/EthernetInformationRuleForm.h"

#include <string>

#include "mib/Oid_acl.h"
#include "shell/StackingPortUitForm.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/acl_qos/AclWindowShared.h"

// The window's single instance, handed to ShowFeatureForm in RuleOfEthernetInformation1Click.
TEthernetInformationRuleForm* EthernetInformationRuleForm = nullptr;

namespace {

constexpr int kWidth = 692;
constexpr int kHeight = 693;
// The count box and the button column, 8 pixels in from the right edge.
constexpr int kButtonLeft = 588;
// The list's sub-item of "Enable Priority" (the caption is "Mask ID").
constexpr int kEnablePrioritySubItem = erEnablePriority - 1;
// Shown by CheckCheckedFieldsFilled when a checked box has an empty value.
constexpr const char* kFieldEmpty = "Some check field is empty";

// Field rows: a check box (or label) at the left of each column, its value
// control beside it.
constexpr int kLeftBox = 8;
constexpr int kLeftValue = 170;
constexpr int kRightBox = 300;
constexpr int kRightValue = 456;
constexpr int kBoxWidth = 160;
constexpr int kValueWidth = 118;
constexpr int kFirstRow = 178;
constexpr int kRowStep = 26;

// For example, RowTop(3) is 178 + 3 × 26 = 256, and the page control under row 9 starts at 412 + 4
// = 416.
constexpr int RowTop(int row) { return kFirstRow + row * kRowStep; }

}  // namespace

TEthernetInformationRuleForm::TEthernetInformationRuleForm(TComponent* AOwner)
    : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("EthernetInformationRuleForm");
    SetCaption("Ethernet Rule Information");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 568, 160);

    // Plain labels are moved 18 pixels right and 4 down from a check box's position, so that they
    // line up with the check box captions in the same column.
    MaskIDLabel = Place<TLabel>(this, "MaskIDLabel", kLeftBox + 18, RowTop(0) + 4, kBoxWidth - 18, 13, "Mask ID");
    MaskIDEdit = Place<TEdit>(this, "MaskIDEdit", kLeftValue, RowTop(0), kValueWidth, 21);
    AccessLabel = Place<TLabel>(this, "AccessLabel", kLeftBox + 18, RowTop(1) + 4, kBoxWidth - 18, 13, "Access ID");
    AccessEdit = Place<TEdit>(this, "AccessEdit", kLeftValue, RowTop(1), kValueWidth, 21);
    cbxVlan = Place<TCheckBox>(this, "cbxVlan", kLeftBox, RowTop(2), kBoxWidth, 21, "VLAN Name");
    VlanRuleEdit = Place<TEdit>(this, "VlanRuleEdit", kLeftValue, RowTop(2), kValueWidth, 21);
    cbxSource = Place<TCheckBox>(this, "cbxSource", kLeftBox, RowTop(3), kBoxWidth, 21, "Source MAC Address ");
    SourceMACEdit = Place<TEdit>(this, "SourceMACEdit", kLeftValue, RowTop(3), kValueWidth, 21);
    cbxDestination =
        Place<TCheckBox>(this, "cbxDestination", kLeftBox, RowTop(4), kBoxWidth, 21, "Destination MAC Address ");
    DestMACEdit = Place<TEdit>(this, "DestMACEdit", kLeftValue, RowTop(4), kValueWidth, 21);
    cbxIEEE802dot1P = Place<TCheckBox>(this, "cbxIEEE802dot1P", kLeftBox, RowTop(5), kBoxWidth, 21, "802.1p");
    IEEE8021pEdit = Place<TEdit>(this, "IEEE8021pEdit", kLeftValue, RowTop(5), kValueWidth, 21);
    cbxEtherType = Place<TCheckBox>(this, "cbxEtherType", kLeftBox, RowTop(6), kBoxWidth, 21, "Ethernet Type ");
    EthTypeEdit = Place<TEdit>(this, "EthTypeEdit", kLeftValue, RowTop(6), kValueWidth, 21);
    cbxTimeRange = Place<TCheckBox>(this, "cbxTimeRange", kLeftBox, RowTop(7), kBoxWidth, 21, "Time Range");
    edtTimeRange = Place<TEdit>(this, "edtTimeRange", kLeftValue, RowTop(7), kValueWidth, 21);
    OwnerLabel = Place<TLabel>(this, "OwnerLabel", kLeftBox + 18, RowTop(8) + 4, kBoxWidth - 18, 13, "Owner");
    RuleOwnerComboBox = Place<TComboBox>(this, "RuleOwnerComboBox", kLeftValue, RowTop(8), kValueWidth, 21);

    cbxEnablePriority =
        Place<TCheckBox>(this, "cbxEnablePriority", kRightBox, RowTop(0), kBoxWidth, 21, "Enable Priority");
    EnablePriorityComboBox =
        Place<TComboBox>(this, "EnablePriorityComboBox", kRightValue, RowTop(0), kValueWidth, 21);
    cbxPriority = Place<TCheckBox>(this, "cbxPriority", kRightBox, RowTop(1), kBoxWidth, 21, "Priority");
    PriorityEdit = Place<TEdit>(this, "PriorityEdit", kRightValue, RowTop(1), kValueWidth, 21);
    cbxReplacePriority =
        Place<TCheckBox>(this, "cbxReplacePriority", kRightBox, RowTop(2), kBoxWidth, 21, "Replace Priority");
    ReplacePriorityComboBox =
        Place<TComboBox>(this, "ReplacePriorityComboBox", kRightValue, RowTop(2), kValueWidth, 21);
    cbxPermit = Place<TCheckBox>(this, "cbxPermit", kRightBox, RowTop(3), kBoxWidth, 21, "Permit");
    PermitComboBox = Place<TComboBox>(this, "PermitComboBox", kRightValue, RowTop(3), kValueWidth, 21);
    cbxRxRate = Place<TCheckBox>(this, "cbxRxRate", kRightBox, RowTop(4), kBoxWidth, 21, "RX Rate");
    RxRateEdit = Place<TEdit>(this, "RxRateEdit", kRightValue, RowTop(4), kValueWidth, 21);
    MirrorIDCheckBox =
        Place<TCheckBox>(this, "MirrorIDCheckBox", kRightBox, RowTop(5), kBoxWidth, 21, "Mirror Group ID");
    MirrorIDEdit = Place<TEdit>(this, "MirrorIDEdit", kRightValue, RowTop(5), kValueWidth, 21);
    cbxEnableReplaceDscp =
        Place<TCheckBox>(this, "cbxEnableReplaceDscp", kRightBox, RowTop(6), kBoxWidth, 21, "Replace DSCP State");
    EnableReplComboBox = Place<TComboBox>(this, "EnableReplComboBox", kRightValue, RowTop(6), kValueWidth, 21);
    cbxValue = Place<TCheckBox>(this, "cbxValue", kRightBox, RowTop(7), kBoxWidth, 21, "Replace DSCP Value");
    ReplaceDSCPEdit = Place<TEdit>(this, "ReplaceDSCPEdit", kRightValue, RowTop(7), kValueWidth, 21);
    RowStatusLabel =
        Place<TLabel>(this, "RowStatusLabel", kRightBox + 18, RowTop(8) + 4, kBoxWidth - 18, 13, "Row Status Rule");
    RowComboBox = Place<TComboBox>(this, "RowComboBox", kRightValue, RowTop(8), kValueWidth, 21);
    // The row status combo is hidden but still bound (erRowStatus), and SelectRowStatus sets it
    // before each write.
    RowStatusLabel->SetVisible(false);
    RowComboBox->SetVisible(false);
    for (TComboBox* combo : {EnablePriorityComboBox, ReplacePriorityComboBox, PermitComboBox, RowComboBox,
                             RuleOwnerComboBox, EnableReplComboBox})
        combo->SetStyle(csDropDownList);
    // The owner combo is never edited here; it only shows the bound value.
    DisableControl(RuleOwnerComboBox);

    // Hosts the "Static Ports" picker that FormCreate adds.
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, RowTop(9) + 4, 668, 214);

    // Fills the eight button and count pointers in the order given.
    PlaceRuleColumn(this, {kButtonLeft, 88, 30, "AddCheckButton", "CleanCheButton"},
                    {&StaticText1, &GetButton, &EditButton, &AddButton, &DeleteButton, &AddCheckButton, &CleanCheButton,
                     &btnClose});

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    AddCheckButton->OnClick = [this](TObject* s) { AddCheckButtonClick(s); };
    CleanCheButton->OnClick = [this](TObject* s) { CleanCheButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
    PermitComboBox->OnChange = [this](TObject* s) { PermitComboBoxChange(s); };
    EnablePriorityComboBox->OnChange = [this](TObject* s) { EnablePriorityComboBoxChange(s); };
    EnableReplComboBox->OnChange = [this](TObject* s) { EnableReplComboBoxChange(s); };
}

void TEthernetInformationRuleForm::FormCreate(TObject*) {
    // The picker must exist before BindPicker binds the ports column to it.
    StaticPorts = AddPicker("Static Ports", PageControl1);
    try {
        EthernetRuleRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        EthernetRuleRequest->Request.VarList = QvSNMPVarList(AclEthernetRuleTable, MVT_UMV, 2);
        EthernetRuleRequest->Mode = 0;
        EthernetRuleRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        // With no row selected, the first action resets the buttons and fields and the second
        // disables the owner combo.
        GuardRowSelection(
            [this] {
                NoRowButtons();
                ClearRuleFields();
            },
            [this] { DisableControl(RuleOwnerComboBox); });
        EthernetRuleRequest->BindFormatted(erMaskId, "%i{n1x14}", MaskIDEdit);
        EthernetRuleRequest->BindFormatted(erAccessId, "%i{n1x128}", AccessEdit);
        EthernetRuleRequest->BindFormatted(erVlanName, "%s{l32}", VlanRuleEdit);
        EthernetRuleRequest->BindFormatted(erSourceMac, "%s{l12}", SourceMACEdit);
        EthernetRuleRequest->BindFormatted(erDestinationMac, "%s{l12}", DestMACEdit);
        EthernetRuleRequest->BindFormatted(er8021p, "%i{n0x7}", IEEE8021pEdit);
        EthernetRuleRequest->BindFormatted(erEthernetType, "%s{l4}", EthTypeEdit);
        EthernetRuleRequest->BindEdit(erEnablePriority, EnablePriorityComboBox);
        EthernetRuleRequest->BindFormatted(erPriority, "%i{n0x7}", PriorityEdit);
        EthernetRuleRequest->BindEdit(erReplacePriority, ReplacePriorityComboBox);
        EthernetRuleRequest->BindEdit(erPermit, PermitComboBox);
        // The ports column goes through the picker rather than an edit control.
        BindPicker(EthernetRuleRequest, erPorts, StaticPorts);
        EthernetRuleRequest->BindFormatted(erRxRate, "%i{n0x156249}", RxRateEdit);
        EthernetRuleRequest->BindEdit(erRowStatus, RowComboBox);
        EthernetRuleRequest->BindFormatted(erTimeRange, "%s", edtTimeRange);
        EthernetRuleRequest->BindEdit(erOwner, RuleOwnerComboBox);
        EthernetRuleRequest->BindFormatted(erMirrorGroup, "%i{n1x4l1}", MirrorIDEdit);
        EthernetRuleRequest->BindEdit(erReplaceDscpState, EnableReplComboBox);
        EthernetRuleRequest->BindFormatted(erReplaceDscpValue, "%i{n0x63l2}", ReplaceDSCPEdit);
        EthernetRuleRequest->SetStatusPanel(StatusLine());
        // Fields are cleared first, so the defaults below are not overwritten.
        ClearRuleFields();
        for (TComboBox* combo : {EnablePriorityComboBox, ReplacePriorityComboBox, PermitComboBox, EnableReplComboBox})
            combo->SetItemIndex(1);
        // Setting ItemIndex from code raises no OnChange, so the dependent controls are updated by
        // hand here.
        EnablePriorityComboBoxChange(this);
        // A new rule is created with this status; SendRule sets it again before each Add.
        SelectRowStatus(RowComboBox, CreateAndGoItem);
        RuleOwnerComboBox->SetItemIndex(1);
        NoRowButtons();
        // Called last because it also runs both Enable handlers after applying the permit choice.
        PermitComboBoxChange(this);
        StartGet(EthernetRuleRequest);
    } catch (const std::exception& e) {
        // EthernetRuleRequest can still be null here if its creation failed.
        ShowFailure(EthernetRuleRequest, e);
    }
    // Runs whether or not the read started.
    ShowRowCount();
}

void TEthernetInformationRuleForm::NoRowButtons() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    // The IDs become editable again so the keys of a new rule can be typed.
    EnableControl(MaskIDEdit);
    EnableControl(AccessEdit);
    AddButton->SetEnabled(true);
}

void TEthernetInformationRuleForm::ShowRowCount() {
    StaticText1->SetCaption(RowCountText(ListView1));
}

void TEthernetInformationRuleForm::ListView1Change(TObject*) {
    ShowRowCount();
}

void TEthernetInformationRuleForm::ClearRuleFields() {
    for (TEdit* edit : {MaskIDEdit, AccessEdit, VlanRuleEdit, SourceMACEdit, DestMACEdit, IEEE8021pEdit, EthTypeEdit,
                        PriorityEdit, RxRateEdit, edtTimeRange})
        edit->SetText("");
    // The mirror group and the DSCP pair keep their state.
    for (TCheckBox* box : {cbxVlan, cbxSource, cbxDestination, cbxIEEE802dot1P, cbxEtherType, cbxEnablePriority,
                           cbxPriority, cbxReplacePriority, cbxPermit, cbxRxRate, cbxTimeRange})
        box->SetChecked(false);
    // The port choice is cleared with the other fields.
    ClearPickers();
    ShowRowCount();
}

void TEthernetInformationRuleForm::ListView1Click(TObject*) {
    // The caption holds the Mask ID and the first sub-item holds the Access ID. A row with no
    // sub-items gives an empty Access ID instead of an out-of-range read.
    if (TListItem* row = ListView1->Selected()) {
        MaskIDEdit->SetText(row->Caption());
        AccessEdit->SetText(row->SubItems()->Count() > 0 ? row->SubItems()->Strings(0) : std::string());
        EditButton->SetEnabled(true);
        DeleteButton->SetEnabled(true);
        // The IDs pick the row that Edit and Delete write to, so they are locked while a row is
        // selected.
        DisableControl(MaskIDEdit);
        DisableControl(AccessEdit);
        AddButton->SetEnabled(false);
    } else {
        NoRowButtons();
        ClearRuleFields();
    }
    // Runs after either branch, so the enabled controls always match the current permit text.
    PermitComboBoxChange(this);
}

void TEthernetInformationRuleForm::PermitComboBoxChange(TObject*) {
    // afterPermit runs both Enable handlers, so controls switched by the permit choice are
    // narrowed again by their own Enable combo.
    FollowPermitChoice(*this, PermitComboBox->Text(),
                       {.permitOnly = {EnablePriorityComboBox, PriorityEdit, ReplacePriorityComboBox, EnableReplComboBox,
                                       ReplaceDSCPEdit, RxRateEdit, cbxEnablePriority, cbxPriority, cbxReplacePriority,
                                       cbxEnableReplaceDscp, cbxValue, cbxRxRate},
                        .enabledForPermit = {RxRateEdit, cbxRxRate, cbxEnableReplaceDscp, EnablePriorityComboBox,
                                             cbxEnablePriority, EnableReplComboBox},
                        .mirror = {MirrorIDEdit, MirrorIDCheckBox},
                        .afterPermit =
                            [this] {
                                EnablePriorityComboBoxChange(this);
                                EnableReplComboBoxChange(this);
                            }});
}

void TEthernetInformationRuleForm::EnablePriorityComboBoxChange(TObject*) {
    // "Enable Priority" drives the Priority and Replace Priority boxes and their values.
    FollowEnabledChoice(*this, EnablePriorityComboBox->Text(), {cbxPriority, cbxReplacePriority},
                        {PriorityEdit, ReplacePriorityComboBox});
}

void TEthernetInformationRuleForm::EnableReplComboBoxChange(TObject*) {
    FollowEnabledChoice(*this, EnableReplComboBox->Text(), {cbxValue}, {ReplaceDSCPEdit});
}

void TEthernetInformationRuleForm::AddCheckButtonClick(TObject*) {
    // These boxes are always checked; the second group is checked only where the permit and Enable
    // choices left the box enabled.
    for (TCheckBox* box : {cbxVlan, cbxSource, cbxDestination, cbxIEEE802dot1P, cbxEtherType, cbxPermit, cbxTimeRange})
        box->SetChecked(true);
    for (TCheckBox* box : {cbxEnableReplaceDscp, cbxValue, MirrorIDCheckBox, cbxRxRate, cbxEnablePriority, cbxPriority,
                           cbxReplacePriority})
        if (box->Enabled()) box->SetChecked(true);
}

void TEthernetInformationRuleForm::CleanCheButtonClick(TObject*) {
    // All 14 boxes are cleared here, including the mirror and DSCP boxes that ClearRuleFields
    // leaves alone.
    for (TCheckBox* box : {cbxVlan, cbxSource, cbxDestination, cbxIEEE802dot1P, cbxEtherType, cbxPermit, cbxTimeRange,
                           cbxEnableReplaceDscp, cbxValue, MirrorIDCheckBox, cbxRxRate, cbxEnablePriority, cbxPriority,
                           cbxReplacePriority})
        box->SetChecked(false);
}

void TEthernetInformationRuleForm::GetButtonClick(TObject*) {
    // Ignored while a request is running or when no binder exists.
    if (!EthernetRuleRequest || EthernetRuleRequest->Busy) return;
    try {
        StartGet(EthernetRuleRequest);
    } catch (const std::exception& e) {
        ShowFailure(EthernetRuleRequest, e);
    }
    // The reset runs even after a failed start, so any selection-based state is dropped.
    NoRowButtons();
    ClearRuleFields();
    PermitComboBoxChange(this);
}

bool TEthernetInformationRuleForm::CheckRuleInput() {
    // Both IDs are the row's keys and are required for Add and Edit.
    if (MaskIDEdit->Text().empty()) return RefuseInput("Mask ID must be set.", MaskIDEdit);
    if (AccessEdit->Text().empty()) return RefuseInput("Access ID must be set.", AccessEdit);
    // The mirror group and the DSCP pair too: every checked field is
    // written, and an empty one would go out as 0.
    if (!CheckCheckedFieldsFilled({{cbxVlan, VlanRuleEdit},
                                   {cbxSource, SourceMACEdit},
                                   {cbxDestination, DestMACEdit},
                                   {cbxIEEE802dot1P, IEEE8021pEdit},
                                   {cbxEtherType, EthTypeEdit},
                                   {cbxEnablePriority, EnablePriorityComboBox},
                                   {cbxPriority, PriorityEdit},
                                   {cbxReplacePriority, ReplacePriorityComboBox},
                                   {cbxPermit, PermitComboBox},
                                   {cbxRxRate, RxRateEdit},
                                   {cbxTimeRange, edtTimeRange},
                                   {MirrorIDCheckBox, MirrorIDEdit},
                                   {cbxEnableReplaceDscp, EnableReplComboBox},
                                   {cbxValue, ReplaceDSCPEdit}},
                                  kFieldEmpty))
        return false;
    // CheckHexText gets the message and needs 12 hex digits, for example "001122AABBCC";
    // FocusAfterRefusal only moves the focus to the edit.
    for (auto [box, edit] : {std::pair{cbxSource, SourceMACEdit}, std::pair{cbxDestination, DestMACEdit}})
        if (box->Checked() && !CheckHexText(edit->Text(), 12, "Invalid MAC Address")) return FocusAfterRefusal(edit);
    if (cbxEtherType->Checked() && !CheckHexText(EthTypeEdit->Text(), 4, "Invalid Ethernet Type"))
        return FocusAfterRefusal(EthTypeEdit);
    if (cbxPriority->Checked() && !IntTextInRange(PriorityEdit->Text(), 0, 7))
        return RefuseInput("Priority value should between 0-7", PriorityEdit);
    // For example, a checked RX Rate of "156250" is refused.
    if (cbxRxRate->Checked() && !IntTextInRange(RxRateEdit->Text(), 0, 156249))
        return RefuseInput("RX Rate should between 0-156249", RxRateEdit);
    // Checked last: a rule needs at least one port chosen on the picker.
    return CheckPortChosen(StaticPorts);
}

void TEthernetInformationRuleForm::LeaveOutUncheckedFields() {
    // Each box is paired with its column; an unchecked box keeps that column out of the write.
    LeaveOutUnchecked(EthernetRuleRequest, {{cbxVlan, erVlanName},
                                            {cbxSource, erSourceMac},
                                            {cbxDestination, erDestinationMac},
                                            {cbxIEEE802dot1P, er8021p},
                                            {cbxEtherType, erEthernetType},
                                            {cbxEnablePriority, erEnablePriority},
                                            {cbxPriority, erPriority},
                                            {cbxReplacePriority, erReplacePriority},
                                            {cbxPermit, erPermit},
                                            {cbxRxRate, erRxRate},
                                            {cbxTimeRange, erTimeRange},
                                            {MirrorIDCheckBox, erMirrorGroup},
                                            {cbxEnableReplaceDscp, erReplaceDscpState},
                                            {cbxValue, erReplaceDscpValue}});
}

// erEnablePriority is 7, so the sub-item is 6: sub-items start at column 1 because the caption
// holds the Mask ID.
void TEthernetInformationRuleForm::LeaveOutPriority() {
    ::LeaveOutPriority(EthernetRuleRequest, {ListView1, kEnablePrioritySubItem, cbxEnablePriority,
                                             EnablePriorityComboBox, erPriority, erReplacePriority});
}

// After an Add, the permit choice is re-applied because the cleared fields may have changed which
// controls should be enabled.
void TEthernetInformationRuleForm::FailedWrite(const std::exception& error, bool add) {
    NoRowButtons();
    ClearRuleFields();
    if (add) PermitComboBoxChange(this);
    ShowFailure(EthernetRuleRequest, error);
}

void TEthernetInformationRuleForm::SendRule(bool add) {
    try {
        // write is scoped to the try block, so it ends before FailedWrite or the re-read at the
        // end runs.
        LeaveOut write(EthernetRuleRequest, {});
        LeaveOutUncheckedFields();
        // A denied frame gets nothing: an edited rule loses its priority,
        // rate, mirror and DSCP settings with the permit.
        if (!add && cbxPermit->Checked() && PermitComboBox->Text() == "deny")
            LeaveOutVars(EthernetRuleRequest, {erEnablePriority, erPriority, erReplacePriority, erRxRate,
                                               erMirrorGroup, erReplaceDscpState, erReplaceDscpValue});
        LeaveOutPriority();
        // Only Add sets the row status; Edit writes whatever RowComboBox already holds.
        if (add) SelectRowStatus(RowComboBox, CreateAndGoItem);
        StartSet(EthernetRuleRequest, 0, true);
    } catch (const std::exception& e) {
        FailedWrite(e, add);
        return;
    }
    // Re-reads only after a successful write; the failure path returns earlier.
    GetButtonClick(this);
}

void TEthernetInformationRuleForm::AddButtonClick(TObject*) {
    if (!EthernetRuleRequest || EthernetRuleRequest->Busy) return;
    if (!CheckRuleInput()) return;
    // Mask ID and Access ID together identify a row, so a pair already in the list is refused.
    if (ListHasRow(ListView1, MaskIDEdit->Text(), AccessEdit->Text())) {
        RefuseInput("Has already a record with the same Mask ID and Access ID. Please change eithor of them.",
                    MaskIDEdit);
        return;
    }
    // Add requires the permit field; Edit does not.
    if (!cbxPermit->Checked()) {
        RefuseInput("Permit option must be checked.", PermitComboBox);
        return;
    }
    SendRule(true);
}

void TEthernetInformationRuleForm::EditButtonClick(TObject*) {
    if (!EthernetRuleRequest || EthernetRuleRequest->Busy || !ListView1->Selected()) return;
    if (!CheckRuleInput()) return;
    SendRule(false);
}

void TEthernetInformationRuleForm::DeleteButtonClick(TObject*) {
    if (!EthernetRuleRequest || EthernetRuleRequest->Busy || !ListView1->Selected()) return;
    try {
        LeaveOut write(EthernetRuleRequest, {});
        // The row status alone, at the selected rule's two IDs.
        for (int index = erVlanName; index < AclEthernetRuleColumnCount; ++index)
            if (index != erRowStatus) LeaveOutVars(EthernetRuleRequest, {index});
        SelectRowStatus(RowComboBox, DestroyItem);
        StartSet(EthernetRuleRequest, 0, true);
    } catch (const std::exception& e) {
        FailedWrite(e, false);
        return;
    }
    // The re-read drops the deleted row from the list and resets the fields.
    GetButtonClick(this);
}

void TEthernetInformationRuleForm::btnCloseClick(TObject*) {
    Close();
}

void RuleOfEthernetInformation1Click(TObject*) {
    ShowFeatureForm(EthernetInformationRuleForm, ApplicationOwner(), "ACL Ethernet Rule: ");
}
