/*
 * Runs the IPv6 access profile window. The constructor lays out the list, the profile, option and
 * other groups and the button column, and wires the handlers. FormCreate makes the binder for the
 * IPv6 mask table, binds each value control to its table variable by index, and starts the first
 * read. Selecting a row switches the window to delete mode and locks the profile ID; clearing the
 * selection goes back to add mode with default field values. ApplyProtocolRule and
 * cbxMaskStateChange enable only the mask edits the current choices call for, and every Add or
 * Delete write is followed by a re-read through GetButtonClick.
 */
#include "windows/acl_qos/IPv6ProfileForm.h"

#include <string>
#include <vector>

#include "mib/Oid_acl.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/acl_qos/AclWindowShared.h"

// The window's instance, null at start and handed to ShowFeatureForm by IPv6MaskInformation1Click.
TIPv6ProfileForm* IPv6ProfileForm = nullptr;

namespace {

// The window size passed to TFeatureForm.
constexpr int kWidth = 693;
constexpr int kHeight = 574;
// The count box and the button column, 8 pixels in from the right edge.
constexpr int kButtonLeft = 589;

// Items of the option combo boxes.
enum { kProtocolNone, kProtocolTcp, kProtocolUdp };
// One item order shared by the TCP option, UDP option and address mask state combos: 1 means
// destination, 2 source, 3 both, so item 3 enables both edits and item 0 enables neither.
enum { kOptionOther, kOptionDestination, kOptionSource, kOptionBoth };

}  // namespace

TIPv6ProfileForm::TIPv6ProfileForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("IPv6ProfileForm");
    SetCaption("IPv6 Mask Information");
    StatusBar1 = PlaceStatusBar();

    // The list runs from the left edge up to the button column; the three groups sit under it.
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 568, 200);

    ProfileGroup = Place<TGroupBox>(this, "ProfileGroup", 8, 216, 420, 192, "Profile");
    ProfileIDLabel = Place<TLabel>(ProfileGroup, "ProfileIDLabel", 10, 24, 140, 13);
    edtMaskID = Place<TEdit>(ProfileGroup, "edtMaskID", 156, 20, 80, 21);
    ClassLabel = Place<TLabel>(ProfileGroup, "ClassLabel", 10, 52, 140, 13, "Class");
    cbxMaskClass = Place<TComboBox>(ProfileGroup, "cbxMaskClass", 156, 48, 120, 21);
    FlowlabelLabel = Place<TLabel>(ProfileGroup, "FlowlabelLabel", 10, 80, 140, 13, "Flow Label");
    cbxMaskFlowlabel = Place<TComboBox>(ProfileGroup, "cbxMaskFlowlabel", 156, 76, 120, 21);
    MaskStateLabel = Place<TLabel>(ProfileGroup, "MaskStateLabel", 10, 108, 140, 13, "Address Mask State");
    cbxMaskState = Place<TComboBox>(ProfileGroup, "cbxMaskState", 156, 104, 160, 21);
    SrcMaskLabel = Place<TLabel>(ProfileGroup, "SrcMaskLabel", 10, 136, 140, 13, "Source IPv6 Mask");
    edtSrcMask = Place<TEdit>(ProfileGroup, "edtSrcMask", 156, 132, 254, 21);
    DstMaskLabel = Place<TLabel>(ProfileGroup, "DstMaskLabel", 10, 164, 140, 13, "Destination IPv6 Mask");
    edtDstMask = Place<TEdit>(ProfileGroup, "edtDstMask", 156, 160, 254, 21);

    OptionGroup = Place<TGroupBox>(this, "OptionGroup", 436, 216, 246, 192, "Option");
    ProtoTypeLabel = Place<TLabel>(OptionGroup, "ProtoTypeLabel", 8, 24, 132, 13, "Protocol Type");
    ProtoTypeCombo = Place<TComboBox>(OptionGroup, "ProtoTypeCombo", 142, 20, 98, 21);
    TCPOptionLabel = Place<TLabel>(OptionGroup, "TCPOptionLabel", 8, 52, 132, 13, "TCP Option");
    TCPOptionCombo = Place<TComboBox>(OptionGroup, "TCPOptionCombo", 142, 48, 98, 21);
    UDPOptionLabel = Place<TLabel>(OptionGroup, "UDPOptionLabel", 8, 80, 132, 13, "UDP Option");
    UDPOptionCombo = Place<TComboBox>(OptionGroup, "UDPOptionCombo", 142, 76, 98, 21);
    SourcePortLabel = Place<TLabel>(OptionGroup, "SourcePortLabel", 8, 108, 132, 13, "Source Port Mask");
    SourcePortEdit = Place<TEdit>(OptionGroup, "SourcePortEdit", 142, 104, 98, 21);
    DstPortLabel = Place<TLabel>(OptionGroup, "DstPortLabel", 8, 136, 132, 13, "Desination Port Mask");
    DstPortEdit = Place<TEdit>(OptionGroup, "DstPortEdit", 142, 132, 98, 21);

    OtherGroup = Place<TGroupBox>(this, "OtherGroup", 8, 414, 676, 56, "Other");
    OwnerLabel = Place<TLabel>(OtherGroup, "OwnerLabel", 10, 26, 140, 13, "Owner");
    cbbOwner = Place<TComboBox>(OtherGroup, "cbbOwner", 156, 22, 120, 21);
    EntriesLabel = Place<TLabel>(OtherGroup, "EntriesLabel", 300, 26, 120, 13, "Unused Rule Entries");
    edtEntries = Place<TEdit>(OtherGroup, "edtEntries", 428, 22, 80, 21);
    // The unused entry count comes from the device, so it is read-only.
    edtEntries->SetReadOnly(true);
    RowStatusLabel = Place<TLabel>(OtherGroup, "RowStatusLabel", 520, 26, 60, 13, "Row Status");
    cbbRowStatus = Place<TComboBox>(OtherGroup, "cbbRowStatus", 584, 22, 84, 21);
    // The row status is never chosen by hand: Add requires createAndGo, Delete selects destroy
    // through SelectRowStatus, and ClearMaskFields puts createAndGo back.
    RowStatusLabel->SetVisible(false);
    cbbRowStatus->SetVisible(false);
    // Drop-down list style keeps each combo's text one of its items, which Add's comparison with
    // "none" and "other" depends on.
    for (TComboBox* combo : {cbxMaskClass, cbxMaskFlowlabel, cbxMaskState, ProtoTypeCombo, TCPOptionCombo, UDPOptionCombo,
                             cbbOwner, cbbRowStatus})
        combo->SetStyle(csDropDownList);
    // Owner and entry count are greyed from the start; after a row is shown GuardRowSelection
    // greys them again.
    GreyReadOnly();
    // Both option combos start disabled; ApplyProtocolRule in FormCreate then decides from the
    // protocol item.
    DisableControl(TCPOptionCombo);
    DisableControl(UDPOptionCombo);

    Static = Place<TStaticText>(this, "Static", kButtonLeft, 8, 88, 17, "0");
    Static->SetAutoSize(false);
    Static->SetBounds(kButtonLeft, 8, 88, 17);
    Static->SetAlignment(taCenter);
    Static->SetBorderStyle(sbsSunken);
    GetButton = Place<TButton>(this, "GetButton", kButtonLeft, 32, 88, 25, "Refresh");
    EditButton = Place<TButton>(this, "EditButton", kButtonLeft, 64, 88, 25, "Edit");
    // Edit shares Add's place and stays hidden, so only Add, Delete and Refresh act on rows.
    EditButton->SetVisible(false);
    AddButton = Place<TButton>(this, "AddButton", kButtonLeft, 64, 88, 25, "Add");
    DeleteButton = Place<TButton>(this, "DeleteButton", kButtonLeft, 96, 88, 25, "Delete");
    CloseButton = Place<TButton>(this, "CloseButton", kButtonLeft, 128, 88, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    EditButton->OnClick = [this](TObject* s) { EditButtonClick(s); };
    AddButton->OnClick = [this](TObject* s) { AddButtonClick(s); };
    DeleteButton->OnClick = [this](TObject* s) { DeleteButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
    ProtoTypeCombo->OnChange = [this](TObject* s) { ProtoTypeComboChange(s); };
    TCPOptionCombo->OnChange = [this](TObject* s) { TCPOptionComboChange(s); };
    UDPOptionCombo->OnChange = [this](TObject* s) { UDPOptionComboChange(s); };
    cbxMaskState->OnChange = [this](TObject* s) { cbxMaskStateChange(s); };
}

void TIPv6ProfileForm::FormCreate(TObject*) {
    try {
        Ipv6MaskRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        Ipv6MaskRequest->Request.VarList = QvSNMPVarList(AclIpv6MaskTable, MVT_UMV, 1);
        Ipv6MaskRequest->Mode = 0;
        // These two counts bound OptionalVars: 14 columns and one key give variables 1 to 13
        // without the row status 6, twelve in all.
        VarCount = AclIpv6MaskColumnCount;
        VarKeyCount = 1;
        Ipv6MaskRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        // With no row, the buttons and fields go back to add mode. After a row is shown, owner and
        // entry count are greyed again, because showing a row enables the bound controls.
        GuardRowSelection(
            [this] {
                NoRowButtons();
                ClearMaskFields();
            },
            [this] { GreyReadOnly(); });
        // The bound controls in variable order: the handlers walk them by index.
        const std::vector<std::pair<TControl*, const char*>> bound = {
            {edtMaskID, "%i{n1x14l2}"}, {cbxMaskClass, nullptr},   {cbxMaskFlowlabel, nullptr},
            {cbxMaskState, nullptr},    {edtSrcMask, "%s{l32}"},   {edtDstMask, "%s{l32}"},
            {cbbRowStatus, nullptr},    {cbbOwner, nullptr},       {edtEntries, "%i"},
            {ProtoTypeCombo, nullptr},  {TCPOptionCombo, nullptr}, {UDPOptionCombo, nullptr},
            {SourcePortEdit, "%s{l4f}"}, {DstPortEdit, "%s{l4f}"},
        };
        // The position in the list is the variable index, so the list must follow the
        // AclIpv6MaskColumn order; entry 6, cbbRowStatus, is i6mRowStatus. An entry with a format
        // binds as formatted text, and one without binds as an edit.
        for (int index = 0; index < int(bound.size()); ++index) {
            auto [control, format] = bound[std::size_t(index)];
            if (format)
                Ipv6MaskRequest->BindFormatted(index, format, control);
            else
                Ipv6MaskRequest->BindEdit(index, static_cast<TWinControl*>(control));
            // ValueControlList gets the same order, so AddButtonClick finds a variable's control
            // by its index.
            ValueControlList->Add(control);
        }
        ProfileIDLabel->SetCaption("Profile ID (1-14)");
        RowStatusIndex = i6mRowStatus;
        Ipv6MaskRequest->SetStatusPanel(StatusLine());
        // Defaults: mask state item 0 (other) disables both address mask edits in
        // cbxMaskStateChange, and protocol item 0 (none) disables all four option controls in
        // ApplyProtocolRule.
        cbxMaskClass->SetItemIndex(1);
        cbxMaskFlowlabel->SetItemIndex(1);
        cbxMaskState->SetItemIndex(0);
        cbbRowStatus->SetItemIndex(CreateAndGoItem);
        cbbOwner->SetItemIndex(1);
        for (TComboBox* combo : {ProtoTypeCombo, TCPOptionCombo, UDPOptionCombo}) combo->SetItemIndex(0);
        ApplyProtocolRule();
        cbxMaskStateChange(this);
        StartGet(Ipv6MaskRequest);
    } catch (const std::exception& e) {
        cbbOwner->SetItemIndex(1);
        cbxMaskClass->SetItemIndex(1);
        cbxMaskFlowlabel->SetItemIndex(1);
        cbxMaskState->SetItemIndex(0);
        cbbRowStatus->SetItemIndex(CreateAndGoItem);
        ShowFailure(Ipv6MaskRequest, e);
    }
    // Runs after success and failure alike, so the window always opens in add mode with a current
    // row count.
    NoRowButtons();
    ShowRowCount();
}

// The profile ID is enabled again because ListView1Click locks it while a row is selected.
void TIPv6ProfileForm::NoRowButtons() {
    DeleteButton->SetEnabled(false);
    AddButton->SetEnabled(true);
    EnableControl(edtMaskID);
}

void TIPv6ProfileForm::GreyReadOnly() {
    DisableControl(cbbOwner);
    DisableControl(edtEntries);
}

void TIPv6ProfileForm::ShowRowCount() {
    Static->SetCaption(RowCountText(ListView1));
}

void TIPv6ProfileForm::ListView1Change(TObject*) {
    ShowRowCount();
}

// Only the chosen protocol's option combo is enabled, and its item decides the port mask edits.
// For example, UDP with item 2 (source) enables SourcePortEdit and disables DstPortEdit.
void TIPv6ProfileForm::ApplyProtocolRule() {
    // The port mask edits that an option item enables: destination, source.
    auto applyOption = [this](TComboBox* option) {
        const int item = option->ItemIndex();
        const bool destination = item == kOptionDestination || item == kOptionBoth;
        const bool source = item == kOptionSource || item == kOptionBoth;
        if (source) EnableControl(SourcePortEdit); else DisableControl(SourcePortEdit);
        if (destination) EnableControl(DstPortEdit); else DisableControl(DstPortEdit);
    };
    switch (ProtoTypeCombo->ItemIndex()) {
    case kProtocolNone:
        // The leading 4 is the number of controls that follow.
        DisableControls(4, TCPOptionCombo, UDPOptionCombo, SourcePortEdit, DstPortEdit);
        break;
    case kProtocolTcp:
        EnableControl(TCPOptionCombo);
        DisableControl(UDPOptionCombo);
        applyOption(TCPOptionCombo);
        break;
    case kProtocolUdp:
        DisableControl(TCPOptionCombo);
        EnableControl(UDPOptionCombo);
        applyOption(UDPOptionCombo);
        break;
    // With no protocol item (-1) the controls keep whatever state they had.
    default:
        break;
    }
}

// Each change recomputes the whole rule, since the protocol decides which option combo governs the
// port edits.
void TIPv6ProfileForm::ProtoTypeComboChange(TObject*) { ApplyProtocolRule(); }
void TIPv6ProfileForm::TCPOptionComboChange(TObject*) { ApplyProtocolRule(); }
void TIPv6ProfileForm::UDPOptionComboChange(TObject*) { ApplyProtocolRule(); }

void TIPv6ProfileForm::cbxMaskStateChange(TObject*) {
    const int item = cbxMaskState->ItemIndex();
    // An item of -1, as after a reset, leaves both address mask edits as they are.
    if (item < 0) return;
    const bool destination = item == kOptionDestination || item == kOptionBoth;
    const bool source = item == kOptionSource || item == kOptionBoth;
    if (source) EnableControl(edtSrcMask); else DisableControl(edtSrcMask);
    if (destination) EnableControl(edtDstMask); else DisableControl(edtDstMask);
}

// Resets the bound controls, then restores the class, flow label and row status defaults and
// recomputes which controls are enabled. cbxMaskState and cbbOwner get no default here; if the
// mask state has no item, cbxMaskStateChange returns without touching the address mask edits.
void TIPv6ProfileForm::ClearMaskFields() {
    ResetControls(ValueControlList);
    UncheckControls(CheckBoxList);
    cbxMaskClass->SetItemIndex(1);
    cbxMaskFlowlabel->SetItemIndex(1);
    cbbRowStatus->SetItemIndex(CreateAndGoItem);
    ApplyProtocolRule();
    cbxMaskStateChange(this);
    ShowRowCount();
}

// A shown row recomputes the enables from the row's own values. Add is switched off and the
// profile ID is locked, since an existing row's key is not written again.
void TIPv6ProfileForm::ListView1Click(TObject*) {
    if (ListView1->Selected()) {
        ApplyProtocolRule();
        cbxMaskStateChange(this);
        DeleteButton->SetEnabled(true);
        AddButton->SetEnabled(false);
        DisableControl(edtMaskID);
    } else {
        NoRowButtons();
        ClearMaskFields();
    }
}

void TIPv6ProfileForm::GetButtonClick(TObject*) {
    // A missing or busy binder makes the click do nothing, so reads never overlap.
    if (!Ipv6MaskRequest || Ipv6MaskRequest->Busy) return;
    try {
        StartGet(Ipv6MaskRequest);
    } catch (const std::exception& e) {
        ShowFailure(Ipv6MaskRequest, e);
    }
    // After every read, even a failed one, the window is in add mode with cleared fields; Add and
    // Delete rely on this when they call it after writing.
    NoRowButtons();
    ClearMaskFields();
}

bool TIPv6ProfileForm::CheckMaskInput() {
    if (!edtMaskID->Text().empty()) return true;
    return RefuseInput("IPv6 Mask ID must be set.", edtMaskID);
}

std::vector<int> TIPv6ProfileForm::OptionalVars() const {
    std::vector<int> vars;
    // Keys come first in the variable order, so starting at VarKeyCount skips them; the row status
    // is skipped so each write sets it on its own.
    for (int index = VarKeyCount; index < VarCount; ++index)
        if (index != RowStatusIndex) vars.push_back(index);
    return vars;
}

void TIPv6ProfileForm::AddButtonClick(TObject*) {
    if (!Ipv6MaskRequest || Ipv6MaskRequest->Busy) return;
    if (!CheckMaskInput()) return;
    // A profile ID already in the list is refused before any write, so Add never writes over an
    // existing profile.
    if (ListHasRow(ListView1, edtMaskID->Text())) {
        RefuseInput("There is already a record with the same IPv6 Mask ID. Please modify it.", edtMaskID);
        return;
    }
    if (cbbRowStatus->ItemIndex() != CreateAndGoItem) {
        RefuseInput("Row Status must be createAndGo.", cbbRowStatus);
        return;
    }
    try {
        // write lives until the end of the try block, so it spans both LeaveOutVars and StartSet.
        LeaveOut write(Ipv6MaskRequest, {});
        // A disabled control's variable, and a choice of none or other, stay
        // out of the write.
        std::vector<int> leftOut;
        for (int index : OptionalVars()) {
            auto* control = static_cast<TControl*>(ValueControlList->Items(index));
            if (!control) continue;
            // For example, protocol none disables the option combos and both port edits, so those
            // four variables are left out; owner and entry count are always greyed, so they never
            // go into the write.
            bool leaveOut = !control->Enabled();
            if (auto* combo = dynamic_cast<TComboBox*>(control); combo && !leaveOut)
                leaveOut = combo->Text() == "none" || combo->Text() == "other";
            if (leaveOut) leftOut.push_back(index);
        }
        LeaveOutVars(Ipv6MaskRequest, leftOut);
        // The write carries createAndGo as the row status.
        SelectRowStatus(cbbRowStatus, CreateAndGoItem);
        StartSet(Ipv6MaskRequest, 0, true);
    } catch (const std::exception& e) {
        NoRowButtons();
        ClearMaskFields();
        ShowFailure(Ipv6MaskRequest, e);
        return;
    }
    // A re-read on success lists the new profile and returns the window to add mode.
    GetButtonClick(this);
}

void TIPv6ProfileForm::EditButtonClick(TObject*) {}

void TIPv6ProfileForm::DeleteButtonClick(TObject*) {
    // Needs a selected row, whose key the binder writes.
    if (!Ipv6MaskRequest || Ipv6MaskRequest->Busy || !ListView1->Selected()) return;
    const std::uint8_t mode = Ipv6MaskRequest->Mode;
    // The write runs under mode 0, whatever mode the binder was in, and the saved mode is restored
    // afterwards.
    Ipv6MaskRequest->Mode = 0;
    std::string failure;
    try {
        LeaveOut write(Ipv6MaskRequest, {});
        // Every optional variable is left out, so the write carries only the key and the destroy
        // row status.
        LeaveOutVars(Ipv6MaskRequest, OptionalVars());
        SelectRowStatus(cbbRowStatus, DestroyItem);
        StartSet(Ipv6MaskRequest, 0, true);
    } catch (const std::exception& e) {
        // The message is kept, not shown, so the mode is restored and the list re-read before it
        // appears.
        failure = e.what();
    }
    Ipv6MaskRequest->Mode = mode;
    GetButtonClick(this);
    // After the re-read, whose "Ok!" would otherwise pass the failed delete
    // off as a success.
    if (!failure.empty()) {
        Ipv6MaskRequest->Operation = 1;
        Ipv6MaskRequest->ShowStatus(failure);
    }
}

void TIPv6ProfileForm::CloseButtonClick(TObject*) {
    Close();
}

// Menu handler: shows the window through ShowFeatureForm, owned by the main window.
void IPv6MaskInformation1Click(TObject*) {
    ShowFeatureForm(IPv6ProfileForm, MainWindowOwner(), "ACL IPv6 Mask: ");
}
