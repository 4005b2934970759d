/*
 * The IP rule window lists the ACL IP rule rows that RuleRequest reads over SNMP and lets the user
 * add, edit or delete one. The constructor lays out the list, a button column, a three-column
 * editor grid and a page control, and wires the events. FormCreate then binds each editor control
 * to a table column and does the first Get. Selecting a row fills and locks the two ID edits and
 * swaps Add for Edit and Delete. Add and Edit validate through CheckRuleInput, and SendRule writes
 * only the checked, still-allowed columns before re-reading the table.
 */
#include "windows/acl_qos/IPRuleForm.h"

#include <functional>
#include <string>
#include <vector>

#include "mib/Oid_acl.h"
#include "shell/StackingPortUitForm.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "windows/acl_qos/AclWindowShared.h"

// Starts null. IPRule1Click passes it to ShowFeatureForm together with the application owner.
TIPRuleForm* IPRuleForm = nullptr;

namespace {

// Client size handed to the TFeatureForm constructor along with kHeight.
constexpr int kWidth = 826;
constexpr int kHeight = 717;

// The editor: three columns of check box, label and control under the list,
// each as wide as its labels and values need.
constexpr int kEditorTop = 196;
// Rows sit at RowTop(row) = 196 + row * 24. Row 9, for example, starts at 412, which is why the
// page control below it starts at 420.
constexpr int kRowStep = 24;
// Labels start this far right of their column so that the 16-pixel-wide check box placed at the
// column's left edge fits before them.
constexpr int kLabelOffset = 18;
// One editor column: where it starts, how far its edit or combo sits from that start, and how wide
// that control is.
struct EditorColumn {
    int left;
    int controlOffset;
    int controlWidth;
};
// The columns are placed so none overlaps the next. Column 0's controls run from 166 to 266,
// before column 1 at 274. Column 1's controls run from 392 to 484, before column 2 at 492. Column
// 2's controls run from 626 to 720, which lines up with the list's right edge (8 + 712).
constexpr EditorColumn kColumns[] = {{8, 158, 100}, {274, 118, 92}, {492, 134, 94}};

int ColumnLeft(int column) { return kColumns[column].left; }
int ControlLeft(int column) { return kColumns[column].left + kColumns[column].controlOffset; }
int ControlWidth(int column) { return kColumns[column].controlWidth; }
// The label fills the gap between the check box and the control, less 4 pixels. In column 0 it is
// 158 - 18 - 4 = 136 wide, so it runs from 26 to 162, four pixels short of the edit at 166.
int LabelWidth(int column) { return kColumns[column].controlOffset - kLabelOffset - 4; }
int RowTop(int row) { return kEditorTop + row * kRowStep; }

// What "Protocol" (by its item) leaves out when its box is checked.
const std::vector<int>& ProtocolLeavesOut(int item) {
    // Rows follow the Protocol combo's item order. Item 3 (tcp), for example, drops the ICMP,
    // IGMP, protocol ID and user mask columns but keeps the ports and flag bits. Item 0 also drops
    // irProtocol itself.
    static const std::vector<std::vector<int>> table = {
        {irProtocol, irIcmp, irIgmp, irSourcePort, irDestinationPort, irFlagBits, irProtocolId, irUserMask},  // none
        {irIgmp, irSourcePort, irDestinationPort, irFlagBits, irProtocolId, irUserMask},                      // icmp
        {irIcmp, irSourcePort, irDestinationPort, irFlagBits, irProtocolId, irUserMask},                      // igmp
        {irIcmp, irIgmp, irProtocolId, irUserMask},                                                           // tcp
        {irIcmp, irIgmp, irFlagBits, irProtocolId, irUserMask},                                               // udp
        {irIcmp, irIgmp, irSourcePort, irDestinationPort, irFlagBits},                                        // protocolId
    };
    static const std::vector<int> nothing;
    // An index outside the table, including -1 when nothing is selected, gives the empty list, so
    // nothing more is left out.
    return item >= 0 && item < int(table.size()) ? table[std::size_t(item)] : nothing;
}

// What "deny" leaves out whatever the boxes say.
const std::vector<int> kDenyLeavesOut = {irEnablePriority, irPriority,  irReplacePriority, irEnableReplaceDscp,
                                         irReplaceDscp,    irRxRate,    irMirrorGroupId};

// Shared by every field in CheckRuleInput's table when its box is checked but its text is empty.
const char* const kEmptyField = "Some checked field is empty";

}  // namespace

// Only lays out controls and wires events. The SNMP request and the column bindings wait until
// FormCreate.
TIPRuleForm::TIPRuleForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("IPRuleForm");
    SetCaption("IP Rule");
    StatusBar1 = PlaceStatusBar();

    // The button column is placed at x 728, 8 pixels right of the list's right edge at 720.
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 712, 180);
    PlaceRuleColumn(
        this, {728, 82, 32, "CheckButton", "UncheckButton"},
        {&StaticText1, &GetButton, &EditButton, &AddButton, &DeleteButton, &CheckButton, &UncheckButton, &btnClose});
    // Sits just under editor row 9. FormCreate adds the port picker page to it.
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, RowTop(9) + 8, 712, 236);

    // A box with a caption is as wide as its label area (controlOffset - 4) and serves as its own
    // label; cbxVlan in column 0 is therefore 154 wide. A box without a caption is 16 wide and
    // needs a separate label call.
    const auto box = [this](int column, int row, const char* name, const char* caption = "") {
        const int width = *caption ? kColumns[column].controlOffset - 4 : 16;
        return Place<TCheckBox>(this, name, ColumnLeft(column), RowTop(row) + 2, width, 17, caption);
    };
    const auto label = [this](int column, int row, const char* caption) {
        Place<TLabel>(this, "", ColumnLeft(column) + kLabelOffset, RowTop(row) + 3, LabelWidth(column), 13, caption);
    };
    const auto edit = [this](int column, int row, const char* name) {
        return Place<TEdit>(this, name, ControlLeft(column), RowTop(row), ControlWidth(column), 21);
    };
    // The drop-down list style allows only listed items, which the code later reads back through
    // Text() and ItemIndex().
    const auto combo = [this](int column, int row, const char* name) {
        auto* box = Place<TComboBox>(this, name, ControlLeft(column), RowTop(row), ControlWidth(column), 21);
        box->SetStyle(csDropDownList);
        return box;
    };

    label(0, 0, "IP Rule ID");
    IPRuleEdit = edit(0, 0, "IPRuleEdit");
    label(0, 1, "IP Rule Access ID");
    AccessIDEdit = edit(0, 1, "AccessIDEdit");
    cbxVlan = box(0, 2, "cbxVlan", "VLAN Name");
    VLANEdit = edit(0, 2, "VLANEdit");
    cbxSourceIP = box(0, 3, "cbxSourceIP");
    label(0, 3, "Source IP Address");
    SourceIPEdit = edit(0, 3, "SourceIPEdit");
    cbxDestIP = box(0, 4, "cbxDestIP");
    label(0, 4, "Destination IP address");
    DestIPEdit = edit(0, 4, "DestIPEdit");
    cbxDscp = box(0, 5, "cbxDscp");
    label(0, 5, "DSCP");
    DSCPEdit = edit(0, 5, "DSCPEdit");
    cbxProtocol = box(0, 6, "cbxProtocol");
    label(0, 6, "Rule Protocol");
    ProtocolComboBox = combo(0, 6, "ProtocolComboBox");
    cbxRuleIcmp = box(0, 7, "cbxRuleIcmp");
    label(0, 7, "Rule ICMP");
    RuleIcmpComboBox = combo(0, 7, "RuleIcmpComboBox");
    cbxRuleIgmp = box(0, 8, "cbxRuleIgmp");
    label(0, 8, "Rule IGMP");
    RuleIgmpComboBox = combo(0, 8, "RuleIgmpComboBox");

    cbxSourcePort = box(1, 0, "cbxSourcePort");
    label(1, 0, "Source Port");
    SourcePortEdit = edit(1, 0, "SourcePortEdit");
    cbxDestPort = box(1, 1, "cbxDestPort");
    label(1, 1, "Destination Port");
    DestPortEdit = edit(1, 1, "DestPortEdit");
    cbxFBs = box(1, 2, "cbxFBs");
    label(1, 2, "Flag Bits");
    FlagEdit = edit(1, 2, "FlagEdit");
    cbxProtocolID = box(1, 3, "cbxProtocolID");
    label(1, 3, "Protocol ID");
    ProtocolIDEdit = edit(1, 3, "ProtocolIDEdit");
    cbxUserMask = box(1, 4, "cbxUserMask");
    label(1, 4, "User Mask");
    UserMaskEdit = edit(1, 4, "UserMaskEdit");
    cbxType = box(1, 5, "cbxType", "Type");
    TypeEdit = edit(1, 5, "TypeEdit");
    cbxCode = box(1, 6, "cbxCode", "Code");
    CodeEdit = edit(1, 6, "CodeEdit");
    cbxPermit = box(1, 7, "cbxPermit");
    label(1, 7, "Permit");
    PermitComboBox = combo(1, 7, "PermitComboBox");
    MirrorIDCheckBox = box(1, 8, "MirrorIDCheckBox");
    label(1, 8, "Mirror Group ID");
    MirrorIDEdit = edit(1, 8, "MirrorIDEdit");

    cbxEnablePriority = box(2, 0, "cbxEnablePriority");
    label(2, 0, "Enable Priority");
    PriorityComboBox = combo(2, 0, "PriorityComboBox");
    cbxPriority = box(2, 1, "cbxPriority");
    label(2, 1, "Priority");
    PriorityEdit = edit(2, 1, "PriorityEdit");
    cbxReplacePriority = box(2, 2, "cbxReplacePriority");
    label(2, 2, "Replace Priority");
    ReplaceComboBox = combo(2, 2, "ReplaceComboBox");
    cbxEnableReplaceDscp = box(2, 3, "cbxEnableReplaceDscp");
    label(2, 3, "Replace DSCP State");
    EnableReplComboBox = combo(2, 3, "EnableReplComboBox");
    cbxValue = box(2, 4, "cbxValue");
    label(2, 4, "Replace DSCP Value");
    DSCPValueEdit = edit(2, 4, "DSCPValueEdit");
    cbxRxRate = box(2, 5, "cbxRxRate");
    label(2, 5, "RX Rate");
    RxRateEdit = edit(2, 5, "RxRateEdit");
    cbxTimeRange = box(2, 6, "cbxTimeRange");
    label(2, 6, "Time Range");
    edtTimeRange = edit(2, 6, "edtTimeRange");
    label(2, 7, "Owner");
    OwnerComboBox = combo(2, 7, "OwnerComboBox");
    label(2, 8, "Source MAC Address");
    SrcMacAddressEdit = edit(2, 8, "SrcMacAddressEdit");
    // Placed by hand because its width of 90 differs from LabelWidth(2). It is hidden together
    // with RowComboBox, which only carries the status that Add, Edit and Delete write.
    RowStatusLabel = Place<TLabel>(this, "RowStatusLabel", ColumnLeft(2) + kLabelOffset, RowTop(9) + 3, 90, 13,
                                   "Row Status");
    RowComboBox = combo(2, 9, "RowComboBox");
    RowStatusLabel->SetVisible(false);
    RowComboBox->SetVisible(false);
    // Read-only columns: shown, never typed into.
    DisableControl(SrcMacAddressEdit);
    DisableControl(OwnerComboBox);

    // The list's OnChange ignores the changed item and the change kind and only refreshes the row
    // count.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    CheckButton->OnClick = [this](TObject* s) { CheckButtonClick(s); };
    UncheckButton->OnClick = [this](TObject* s) { UncheckButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
    PermitComboBox->OnChange = [this](TObject* s) { PermitComboBoxChange(s); };
    PriorityComboBox->OnChange = [this](TObject* s) { PriorityComboBoxChange(s); };
    EnableReplComboBox->OnChange = [this](TObject* s) { EnableReplComboBoxChange(s); };
}

// The port picker is created before the try block because BindPicker later needs it. Any throw
// inside the try skips the remaining setup and the first Get, puts the message on the status line,
// and still shows the row count.
void TIPRuleForm::FormCreate(TObject*) {
    PortPicker = AddPicker("Ports", PageControl1);
    try {
        RuleRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        RuleRequest->Request.VarList = QvSNMPVarList(AclIpRuleTable, MVT_UMV, 2);
        RuleRequest->Mode = 0;
        RuleRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);

        // Each entry pairs a table column with the control that shows and supplies it. Combo boxes
        // take a null format, and edits take a format string.
        BindColumns(RuleRequest, {
            {irProfileId, IPRuleEdit, "%i{n1x14}"},
            {irAccessId, AccessIDEdit, "%i{n1x128}"},
            {irRuleVlan, VLANEdit, "%s{l32}"},
            {irSourceIp, SourceIPEdit, "%s{l16}"},
            {irDestinationIp, DestIPEdit, "%s{l16}"},
            {irDscp, DSCPEdit, "%i{n0x63l2}"},
            {irProtocol, ProtocolComboBox, nullptr},
            {irIcmp, RuleIcmpComboBox, nullptr},
            {irIgmp, RuleIgmpComboBox, nullptr},
            {irSourcePort, SourcePortEdit, "%i{n0x65535l5}"},
            {irDestinationPort, DestPortEdit, "%i{n0x65535l5}"},
            {irFlagBits, FlagEdit, "%i{n0x63l2}"},
            {irProtocolId, ProtocolIDEdit, "%i{n0x255l3}"},
            {irUserMask, UserMaskEdit, "%s"},
            {irEnablePriority, PriorityComboBox, nullptr},
            {irPriority, PriorityEdit, "%i{n0x7l1}"},
            {irReplacePriority, ReplaceComboBox, nullptr},
            {irEnableReplaceDscp, EnableReplComboBox, nullptr},
            {irReplaceDscp, DSCPValueEdit, "%i{n0x63l2}"},
            {irPermit, PermitComboBox, nullptr},
            {irRxRate, RxRateEdit, "%i{n0x156249}"},
            {irRowStatus, RowComboBox, nullptr},
            {irTimeRange, edtTimeRange, "%s"},
            {irSourceMac, SrcMacAddressEdit, "%s"},
            {irOwner, OwnerComboBox, nullptr},
            {irType, TypeEdit, "%i{n0x255}"},
            {irCode, CodeEdit, "%i{n0x255}"},
            {irMirrorGroupId, MirrorIDEdit, "%i{n1x4l1}"},
        });
        BindPicker(RuleRequest, irPorts, PortPicker);
        RuleRequest->SetStatusPanel(StatusLine());

        // Unlike ClearRuleFields, this start-up pass also blanks MirrorIDEdit.
        for (TEdit* e : {IPRuleEdit, AccessIDEdit, VLANEdit, SourceIPEdit, DestIPEdit, DSCPEdit, SourcePortEdit,
                         DestPortEdit, FlagEdit, ProtocolIDEdit, UserMaskEdit, PriorityEdit, DSCPValueEdit, RxRateEdit,
                         edtTimeRange, SrcMacAddressEdit, TypeEdit, CodeEdit, MirrorIDEdit})
            e->SetText("");
        // Default choices for a new rule. The following PermitComboBoxChange call makes the
        // dependent controls match the starting permit item.
        ProtocolComboBox->SetItemIndex(0);
        RuleIcmpComboBox->SetItemIndex(1);
        RuleIgmpComboBox->SetItemIndex(1);
        PriorityComboBox->SetItemIndex(1);
        ReplaceComboBox->SetItemIndex(1);
        EnableReplComboBox->SetItemIndex(1);
        PermitComboBox->SetItemIndex(1);
        PermitComboBoxChange(PermitComboBox);
        // Pre-selects the create status so that the first Add writes a new row.
        SelectRowStatus(RowComboBox, CreateAndGoItem);
        OwnerComboBox->SetItemIndex(1);

        // No row is selected yet, so the ID edits open and only Add is enabled.
        NoRowButtons();
        RuleRequest->Get();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
    ShowRowCount();
}

// The no-selection state: the ID edits can be typed into, Add is on, Edit and Delete are off.
void TIPRuleForm::NoRowButtons() {
    EditButton->SetEnabled(false);
    DeleteButton->SetEnabled(false);
    EnableControl(IPRuleEdit);
    EnableControl(AccessIDEdit);
    AddButton->SetEnabled(true);
}

// Called after every list change and every clear, so the caption follows the list's rows.
void TIPRuleForm::ShowRowCount() {
    StaticText1->SetCaption(RowCountText(ListView1));
}

void TIPRuleForm::ListView1Change(TObject*) {
    ShowRowCount();
}

// A failed Get is held so that the reset below still runs. Its message is written last so that the
// reset cannot hide it.
void TIPRuleForm::GetButtonClick(TObject*) {
    std::string failure;
    try {
        RuleRequest->Get();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    NoRowButtons();
    PermitComboBoxChange(PermitComboBox);
    ClearRuleFields();
    if (!failure.empty()) StatusLine()->SetText(failure);
}

// With a selection, the rule ID comes from the caption and the access ID from sub-item 0, or empty
// if there is none. Both are locked because they name the row that Edit and Delete write. Without
// a selection, the form returns to the add state.
void TIPRuleForm::ListView1Click(TObject*) {
    if (TListItem* row = ListView1->Selected()) {
        IPRuleEdit->SetText(row->Caption());
        AccessIDEdit->SetText(row->SubItems()->Count() > 0 ? row->SubItems()->Strings(0) : std::string());
        DisableControl(IPRuleEdit);
        DisableControl(AccessIDEdit);
        EditButton->SetEnabled(true);
        DeleteButton->SetEnabled(true);
        AddButton->SetEnabled(false);
        // A rule's protocol, type and code are fixed once it exists.
        DisableControl(ProtocolComboBox);
        DisableControl(cbxProtocol);
        // Re-applies the Enable Priority choice to its dependents now that a row is chosen.
        PriorityComboBoxChange(PriorityComboBox);
        for (TControl* fixed : {static_cast<TControl*>(cbxType), static_cast<TControl*>(cbxCode),
                                static_cast<TControl*>(TypeEdit), static_cast<TControl*>(CodeEdit)})
            DisableControl(fixed);
    } else {
        NoRowButtons();
        for (TControl* open : {static_cast<TControl*>(ProtocolComboBox), static_cast<TControl*>(cbxProtocol),
                               static_cast<TControl*>(cbxType), static_cast<TControl*>(TypeEdit),
                               static_cast<TControl*>(cbxCode), static_cast<TControl*>(CodeEdit)})
            EnableControl(open);
        // Unchecked because these boxes may still be checked from the locked, selected row.
        for (TCheckBox* b : {cbxProtocol, cbxType, cbxCode}) b->SetChecked(false);
        PriorityComboBoxChange(PriorityComboBox);
        ClearRuleFields();
    }
}

// Hands the permit text and the control groups to FollowPermitChoice. The afterPermit callback
// re-runs both enable followers so that their dependents agree with the new permit state.
void TIPRuleForm::PermitComboBoxChange(TObject*) {
    FollowPermitChoice(*this, PermitComboBox->Text(),
                       {.permitOnly = {PriorityComboBox, PriorityEdit, ReplaceComboBox, EnableReplComboBox,
                                       DSCPValueEdit, RxRateEdit, cbxEnablePriority, cbxPriority, cbxReplacePriority,
                                       cbxEnableReplaceDscp, cbxValue, cbxRxRate},
                        .enabledForPermit = {RxRateEdit, cbxRxRate, cbxEnableReplaceDscp, PriorityComboBox,
                                             cbxEnablePriority, EnableReplComboBox},
                        .mirror = {MirrorIDEdit, MirrorIDCheckBox},
                        .afterPermit =
                            [this] {
                                PriorityComboBoxChange(PriorityComboBox);
                                EnableReplComboBoxChange(EnableReplComboBox);
                            }});
}

// Ties the Priority and Replace Priority boxes and controls to the Enable Priority choice.
void TIPRuleForm::PriorityComboBoxChange(TObject*) {
    FollowEnabledChoice(*this, PriorityComboBox->Text(), {cbxPriority, cbxReplacePriority},
                        {PriorityEdit, ReplaceComboBox});
}

// Ties the Replace DSCP Value box and edit to the Replace DSCP State choice.
void TIPRuleForm::EnableReplComboBoxChange(TObject*) {
    FollowEnabledChoice(*this, EnableReplComboBox->Text(), {cbxValue}, {DSCPValueEdit});
}

// The first group is always checked. The second is checked only where enabled, so boxes that the
// permit or priority choices turned off stay unchecked.
void TIPRuleForm::CheckButtonClick(TObject*) {
    for (TCheckBox* b : {cbxVlan, cbxSourceIP, cbxDestIP, cbxDscp, cbxProtocol, cbxRuleIcmp, cbxRuleIgmp,
                         cbxSourcePort, cbxDestPort, cbxFBs, cbxProtocolID, cbxUserMask, cbxPermit, cbxTimeRange,
                         cbxCode, cbxType})
        b->SetChecked(true);
    for (TCheckBox* b : {cbxPriority, cbxReplacePriority, cbxEnableReplaceDscp, cbxValue, MirrorIDCheckBox, cbxRxRate,
                         cbxEnablePriority})
        if (b->Enabled()) b->SetChecked(true);
}

// Only cbxPriority and cbxReplacePriority are guarded by Enabled() here; every other box is
// unchecked whatever its state.
void TIPRuleForm::UncheckButtonClick(TObject*) {
    for (TCheckBox* b : {cbxVlan, cbxSourceIP, cbxDestIP, cbxDscp, cbxProtocol, cbxRuleIcmp, cbxRuleIgmp,
                         cbxSourcePort, cbxDestPort, cbxFBs, cbxProtocolID, cbxUserMask, cbxPermit, cbxTimeRange,
                         cbxCode, cbxType, cbxEnableReplaceDscp, cbxValue, cbxRxRate, cbxEnablePriority})
        b->SetChecked(false);
    for (TCheckBox* b : {cbxPriority, cbxReplacePriority})
        if (b->Enabled()) b->SetChecked(false);
}

// Blanks the edits and boxes, reopens the protocol, type and code controls locked by a selection,
// clears the pickers and recounts. MirrorIDEdit, MirrorIDCheckBox and the combo items are left as
// they are.
void TIPRuleForm::ClearRuleFields() {
    for (TEdit* e : {IPRuleEdit, AccessIDEdit, VLANEdit, SourceIPEdit, DestIPEdit, DSCPEdit, SourcePortEdit,
                     DestPortEdit, FlagEdit, ProtocolIDEdit, UserMaskEdit, PriorityEdit, DSCPValueEdit, RxRateEdit,
                     edtTimeRange, SrcMacAddressEdit, TypeEdit, CodeEdit})
        e->SetText("");
    for (TCheckBox* b : {cbxVlan, cbxSourceIP, cbxDestIP, cbxDscp, cbxProtocol, cbxRuleIcmp, cbxRuleIgmp,
                         cbxSourcePort, cbxDestPort, cbxFBs, cbxProtocolID, cbxUserMask, cbxEnablePriority,
                         cbxEnableReplaceDscp, cbxValue, cbxPermit, cbxRxRate, cbxTimeRange, cbxType, cbxCode})
        b->SetChecked(false);
    for (TCheckBox* b : {cbxPriority, cbxReplacePriority})
        if (b->Enabled()) b->SetChecked(false);
    for (TControl* open : {static_cast<TControl*>(ProtocolComboBox), static_cast<TControl*>(cbxProtocol),
                           static_cast<TControl*>(cbxType), static_cast<TControl*>(TypeEdit),
                           static_cast<TControl*>(CodeEdit), static_cast<TControl*>(cbxCode)})
        EnableControl(open);
    ClearPickers();
    ShowRowCount();
}

// Returns false at the first failure. The two IDs are always required, then each checked field is
// tested, then the mirror ID, and last a chosen port.
bool TIPRuleForm::CheckRuleInput() {
    if (IPRuleEdit->Text().empty()) return RefuseInput("IP Rule ID must be set.", IPRuleEdit);
    if (AccessIDEdit->Text().empty()) return RefuseInput("IP Rule Access ID must be set.", AccessIDEdit);

    // When CheckIPv4Text fails, FocusAfterRefusal supplies the result and moves focus to the edit.
    const auto address = [](TWinControl* e) {
        return CheckIPv4Text(e->Text(), "Please input a valid ip") || FocusAfterRefusal(e);
    };
    const auto userMask = [](TWinControl* e) {
        return CheckHexText(e->Text(), 8, "Invalid User Mask") || FocusAfterRefusal(e);
    };
    // "156249" passes. "156250" and non-numeric text are refused with the RX Rate message.
    const auto rxRate = [](TWinControl* e) {
        return IntTextInRange(e->Text(), 0, 156249) || RefuseInput("RX Rate should between 0-156249", e);
    };
    // Each checked field in this order: not empty, then its own check.
    const struct {
        TCheckBox* box;
        TWinControl* control;
        std::function<bool(TWinControl*)> check;
    } fields[] = {
        {cbxVlan, VLANEdit, nullptr},
        {cbxSourceIP, SourceIPEdit, address},
        {cbxDestIP, DestIPEdit, address},
        {cbxDscp, DSCPEdit, nullptr},
        {cbxProtocol, ProtocolComboBox, nullptr},
        {cbxRuleIcmp, RuleIcmpComboBox, nullptr},
        {cbxRuleIgmp, RuleIgmpComboBox, nullptr},
        {cbxSourcePort, SourcePortEdit, nullptr},
        {cbxDestPort, DestPortEdit, nullptr},
        {cbxFBs, FlagEdit, nullptr},
        {cbxProtocolID, ProtocolIDEdit, nullptr},
        {cbxUserMask, UserMaskEdit, userMask},
        {cbxEnablePriority, PriorityComboBox, nullptr},
        {cbxPriority, PriorityEdit, nullptr},
        {cbxReplacePriority, ReplaceComboBox, nullptr},
        {cbxEnableReplaceDscp, EnableReplComboBox, nullptr},
        {cbxValue, DSCPValueEdit, nullptr},
        {cbxPermit, PermitComboBox, nullptr},
        {cbxRxRate, RxRateEdit, rxRate},
        {cbxTimeRange, edtTimeRange, nullptr},
        {cbxType, TypeEdit, nullptr},
        {cbxCode, CodeEdit, nullptr},
    };
    // Unchecked fields are skipped entirely. A checked field with text such as "10.0.0" is not
    // empty, so its own check (address) still runs.
    for (const auto& f : fields) {
        if (!f.box->Checked()) continue;
        if (f.control->Text().empty()) return RefuseInput(kEmptyField, f.control);
        if (f.check && !f.check(f.control)) return false;
    }
    if (MirrorIDCheckBox->Checked() && MirrorIDEdit->Text().empty())
        return RefuseInput("Mirror Group ID checked but it is empty", MirrorIDEdit);
    return CheckPortChosen();
}

bool TIPRuleForm::CheckPortChosen() {
    return ::CheckPortChosen(PortPicker);
}

// Only applies when the Protocol box is checked. Item 4 (udp), for example, also drops the ICMP,
// IGMP, flag bits, protocol ID and user mask columns.
void TIPRuleForm::LeaveOutByRuleProtocol() {
    if (cbxProtocol->Checked()) LeaveOutVars(RuleRequest, ProtocolLeavesOut(ProtocolComboBox->ItemIndex()));
}

// The list's caption holds the first column, so a column's sub-item index is one less than its
// number. ListView1Click reads the access ID from sub-item 0 the same way.
void TIPRuleForm::LeaveOutPriority() {
    ::LeaveOutPriority(RuleRequest, {.list = ListView1,
                                     .enableSubItem = irEnablePriority - 1,
                                     .enableBox = cbxEnablePriority,
                                     .enableChoice = PriorityComboBox,
                                     .priorityVar = irPriority,
                                     .replacePriorityVar = irReplacePriority});
}

// The row status is reset here because a Delete leaves DestroyItem in RowComboBox.
void TIPRuleForm::AddButtonClick(TObject*) {
    if (!CheckRuleInput()) return;
    if (!CheckNewRule(ListView1, IPRuleEdit, AccessIDEdit,
                      "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
                      cbxPermit, PermitComboBox))
        return;
    SelectRowStatus(RowComboBox, CreateAndGoItem);
    SendRule();
}

void TIPRuleForm::EditButtonClick(TObject*) {
    if (!ListView1->Selected()) return;
    if (!CheckRuleInput()) return;
    // The row status the selection put into RowComboBox goes back unchanged.
    SendRule();
}

// The leave-outs are applied in order: unchecked fields, then deny, then protocol, then priority,
// then Set. The inner block ends write's life before the re-read. Any throw goes to
// ShowSendFailure instead of the reset.
void TIPRuleForm::SendRule() {
    try {
        {
            LeaveOut write(RuleRequest, {});
            LeaveOutUnchecked(RuleRequest, {{cbxVlan, irRuleVlan},
                                            {cbxSourceIP, irSourceIp},
                                            {cbxDestIP, irDestinationIp},
                                            {cbxDscp, irDscp},
                                            {cbxProtocol, irProtocol},
                                            {cbxRuleIcmp, irIcmp},
                                            {cbxRuleIgmp, irIgmp},
                                            {cbxSourcePort, irSourcePort},
                                            {cbxDestPort, irDestinationPort},
                                            {cbxFBs, irFlagBits},
                                            {cbxProtocolID, irProtocolId},
                                            {cbxUserMask, irUserMask},
                                            {cbxEnablePriority, irEnablePriority},
                                            {cbxPriority, irPriority},
                                            {cbxReplacePriority, irReplacePriority},
                                            {cbxEnableReplaceDscp, irEnableReplaceDscp},
                                            {cbxValue, irReplaceDscp},
                                            {cbxPermit, irPermit},
                                            {cbxRxRate, irRxRate},
                                            {cbxTimeRange, irTimeRange},
                                            {cbxType, irType},
                                            {cbxCode, irCode},
                                            {MirrorIDCheckBox, irMirrorGroupId}});
            if (cbxPermit->Checked() && PermitComboBox->Text() == "deny") LeaveOutVars(RuleRequest, kDenyLeavesOut);
            LeaveOutByRuleProtocol();
            LeaveOutPriority();
            RuleRequest->Set(0, true, nullptr);
        }
        RuleRequest->Get();
        NoRowButtons();
        ClearRuleFields();
    } catch (const std::exception& e) {
        ShowSendFailure(e.what());
    }
}

void TIPRuleForm::ShowSendFailure(const std::string& message) {
    // The fields are cleared: a row left selected would name rule 0.0.
    ListView1->SetSelected(nullptr);
    NoRowButtons();
    ClearRuleFields();
    // Written after the resets so that the failure stays on the status line.
    StatusLine()->SetText(message);
}

// Needs a selection. The write keeps only the identifying columns and the row status, which is set
// to DestroyItem.
void TIPRuleForm::DeleteButtonClick(TObject*) {
    if (!ListView1->Selected()) return;
    try {
        {
            LeaveOut write(RuleRequest, {});
            std::vector<int> others;
            // Every column from irRuleVlan up to IpRuleColumnCount except irRowStatus is left out.
            // Columns numbered below irRuleVlan stay in the write.
            for (int column = irRuleVlan; column < IpRuleColumnCount; ++column)
                if (column != irRowStatus) others.push_back(column);
            LeaveOutVars(RuleRequest, others);
            SelectRowStatus(RowComboBox, DestroyItem);
            RuleRequest->Set(0, true, nullptr);
        }
        RuleRequest->Get();
        NoRowButtons();
        ClearRuleFields();
    } catch (const std::exception& e) {
        ShowSendFailure(e.what());
    }
}

void TIPRuleForm::btnCloseClick(TObject*) {
    Close();
}

// Menu handler that shows the form, with the application owner and the caption prefix.
void IPRule1Click(TObject*) {
    ShowFeatureForm(IPRuleForm, ApplicationOwner(), "ACL IP Rule: ");
}
