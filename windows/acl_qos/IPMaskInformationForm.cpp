/*
 * Shows the device's IP mask table, lets the user add a mask row or delete the selected one, and
 * keeps the buttons and editor in step with the selection. The constructor lays out the list, the
 * buttons and a two-column editor grid. FormCreate builds the SNMP binder, binds each table column
 * to its control, sets default choices and reads the table. Adding validates the fields that the
 * chosen options use and refuses a taken ID. It then sends a row that leaves out the columns those
 * options don't use, as decided by two static rule tables and the empty edits. Deleting writes the
 * destroy row status with the other data columns left out. Each write is followed by a fresh read.
 */
#include "windows/acl_qos/IPMaskInformationForm.h"

#include <set>
#include <string>
#include <vector>

#include "mib/Oid_acl.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "windows/acl_qos/AclWindowShared.h"

// Starts null; IPMaskInformation1Click hands it to ShowFeatureForm together with the application
// owner.
TIPMaskInformationForm* IPMaskInformationForm = nullptr;

namespace {

constexpr int kWidth = 792;
constexpr int kHeight = 491;

// The editor's two columns of label and control, one row every 22 pixels.
constexpr int kEditorTop = 190;
constexpr int kRowStep = 22;
constexpr int kLeftLabel = 8;
constexpr int kLeftControl = 168;
constexpr int kRightLabel = 336;
constexpr int kRightControl = 528;
constexpr int kControlWidth = 144;

// Row 3 lands at 190 + 3*22 = 256. Labels sit 3 pixels lower than their controls.
int RowTop(int row) { return kEditorTop + row * kRowStep; }

// A column left out while a condition holds, unless a later rule puts it back.
struct LeaveOutRule {
    // Tests the form's current combo text.
    bool (*applies)(const TIPMaskInformationForm&);
    // Columns added to the left-out set when applies holds.
    std::vector<int> out;
    // Columns removed from the set right after, which undoes out lists of earlier rules.
    std::vector<int> back;
};

// An exact, case-sensitive match against the combo's shown text, so an empty choice matches none
// of the rule texts.
bool Reads(const TComboBox* combo, const char* text) { return combo->Text() == text; }
// Consults both the TCP and UDP option combos, whatever protocol type is chosen.
// LeaveOutByProtocolType later drops the unused protocol's columns.
bool EitherReads(const TIPMaskInformationForm& f, const char* text) {
    return Reads(f.TCPOptionComBo, text) || Reads(f.UDPOptionComBo, text);
}

// The rules of a write, in their order.
const std::vector<LeaveOutRule>& MaskRules() {
    // Built once, on the first call. Order matters: the port-mask put-back rules follow the TCP
    // and UDP "other" rules. Example: TCP dst-addr with UDP "other" first leaves out the UDP
    // option and both port masks, then puts the destination port mask back, so only imUdpOption
    // and imSourcePortMask stay out.
    static const std::vector<LeaveOutRule> rules = {
        {[](const TIPMaskInformationForm& f) { return Reads(f.IpAddMaskStateComboBox, "other"); },
         {imAddressMaskState, imSourceIpMask, imDestinationIpMask}, {}},
        {[](const TIPMaskInformationForm& f) { return Reads(f.IpAddMaskStateComboBox, "dst-ip-addr"); },
         {imSourceIpMask}, {}},
        {[](const TIPMaskInformationForm& f) { return Reads(f.IpAddMaskStateComboBox, "src-ip-addr"); },
         {imDestinationIpMask}, {}},
        {[](const TIPMaskInformationForm& f) { return Reads(f.IcmpComboBox, "none"); }, {imIcmpOption}, {}},
        {[](const TIPMaskInformationForm& f) { return Reads(f.TCPOptionComBo, "other"); },
         {imTcpOption, imSourcePortMask, imDestinationPortMask}, {}},
        {[](const TIPMaskInformationForm& f) { return Reads(f.UDPOptionComBo, "other"); },
         {imUdpOption, imSourcePortMask, imDestinationPortMask}, {}},
        {[](const TIPMaskInformationForm& f) { return EitherReads(f, "dst-addr"); }, {}, {imDestinationPortMask}},
        {[](const TIPMaskInformationForm& f) { return EitherReads(f, "src-addr"); }, {}, {imSourcePortMask}},
        {[](const TIPMaskInformationForm& f) { return EitherReads(f, "dst-src-addr"); },
         {},
         {imSourcePortMask, imDestinationPortMask}},
        {[](const TIPMaskInformationForm& f) { return Reads(f.TCPFlagBitOptionComBo, "disable"); },
         {imTcpFlagBitMask}, {}},
        {[](const TIPMaskInformationForm& f) { return Reads(f.ProOptionComBo, "disable"); },
         {imProtocolId, imProtocolIdMask}, {}},
    };
    return rules;
}

// An inclusive run of column numbers, e.g. Span(3, 5) gives 3, 4, 5, and nothing when first
// exceeds last. It relies on the columns' enum order.
std::vector<int> Span(int first, int last) {
    std::vector<int> columns;
    for (int c = first; c <= last; ++c) columns.push_back(c);
    return columns;
}

// The columns each protocol type leaves out.
struct ProtocolTypeRule {
    // The exact Use Protocol Type text this rule matches.
    const char* type;
    std::vector<int> out;
};

const std::vector<ProtocolTypeRule>& ProtocolTypeRules() {
    // Built once. "none" leaves out the protocol type column itself and everything from the ICMP
    // option through the protocol ID mask. "igmp" adds the ICMP option to its span from the TCP
    // option on.
    static const std::vector<ProtocolTypeRule> rules = [] {
        std::vector<int> none = Span(imIcmpOption, imProtocolIdMask);
        none.insert(none.begin(), imUseProtocolType);
        std::vector<int> igmp = Span(imTcpOption, imProtocolIdMask);
        igmp.insert(igmp.begin(), imIcmpOption);
        // Example: tcp leaves out the ICMP, IGMP and UDP options and the protocol ID option, ID
        // and mask, so the TCP option, port masks and flag-bit columns survive this rule; udp also
        // drops the TCP option and flag bits.
        return std::vector<ProtocolTypeRule>{
            {"none", none},
            {"icmp", Span(imIgmpOption, imProtocolIdMask)},
            {"igmp", igmp},
            {"tcp", {imIcmpOption, imIgmpOption, imUdpOption, imProtocolIdOption, imProtocolId, imProtocolIdMask}},
            {"udp",
             {imIcmpOption, imIgmpOption, imTcpOption, imTcpFlagBit, imTcpFlagBitMask, imProtocolIdOption,
              imProtocolId, imProtocolIdMask}},
            {"protocolId", Span(imIcmpOption, imTcpFlagBitMask)},
        };
    }();
    return rules;
}

const char* const kInvalidMask = "Invalid Mask!";
const char* const kInvalidValue = "Please input a valid value";

}  // namespace

TIPMaskInformationForm::TIPMaskInformationForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("IPMaskInformationForm");
    SetCaption("IP Mask Information");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 672, 172);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 690, 8, 88, 18, "0");
    StaticText1->SetAutoSize(false);
    StaticText1->SetWidth(88);
    StaticText1->SetHeight(18);
    StaticText1->SetBorderStyle(sbsSunken);
    StaticText1->SetAlignment(taCenter);
    BT_Get = Place<TButton>(this, "BT_Get", 690, 32, 88, 25, "Refresh");
    BT_Add = Place<TButton>(this, "BT_Add", 690, 64, 88, 25, "Add");
    BT_Delete = Place<TButton>(this, "BT_Delete", 690, 96, 88, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 690, 128, 88, 25, "Close");

    // Labels get neither a name nor a field. Each one fills the gap to its control less 4 pixels:
    // 156 wide on the left and 188 on the right.
    const auto leftLabel = [this](int row, const char* caption) {
        Place<TLabel>(this, "", kLeftLabel, RowTop(row) + 3, kLeftControl - kLeftLabel - 4, 13, caption);
    };
    const auto rightLabel = [this](int row, const char* caption) {
        Place<TLabel>(this, "", kRightLabel, RowTop(row) + 3, kRightControl - kRightLabel - 4, 13, caption);
    };

    leftLabel(0, "IP Mask ID");
    IPIDEdit = Place<TEdit>(this, "IPIDEdit", kLeftControl, RowTop(0), kControlWidth, 21);
    leftLabel(1, "Use VLAN");
    VlanComboBox = Place<TComboBox>(this, "VlanComboBox", kLeftControl, RowTop(1), kControlWidth, 21);
    leftLabel(2, "IP Address Mask State");
    IpAddMaskStateComboBox = Place<TComboBox>(this, "IpAddMaskStateComboBox", kLeftControl, RowTop(2), kControlWidth, 21);
    leftLabel(3, "IP Address Mask Source");
    IpAddMaskSrcEdit = Place<TEdit>(this, "IpAddMaskSrcEdit", kLeftControl, RowTop(3), kControlWidth, 21);
    leftLabel(4, "IP Address Mask Destination");
    IpAddMaskDstEdit = Place<TEdit>(this, "IpAddMaskDstEdit", kLeftControl, RowTop(4), kControlWidth, 21);
    leftLabel(5, "Use DSCP");
    UseDSCPComBo = Place<TComboBox>(this, "UseDSCPComBo", kLeftControl, RowTop(5), kControlWidth, 21);
    leftLabel(6, "Use Protocol Type");
    UseProTypeComBo = Place<TComboBox>(this, "UseProTypeComBo", kLeftControl, RowTop(6), kControlWidth, 21);
    leftLabel(7, "ICMP Option");
    IcmpComboBox = Place<TComboBox>(this, "IcmpComboBox", kLeftControl, RowTop(7), kControlWidth, 21);
    leftLabel(8, "IGMP Option");
    IgmpComboBox = Place<TComboBox>(this, "IgmpComboBox", kLeftControl, RowTop(8), kControlWidth, 21);
    leftLabel(9, "TCP Option");
    TCPOptionComBo = Place<TComboBox>(this, "TCPOptionComBo", kLeftControl, RowTop(9), kControlWidth, 21);
    leftLabel(10, "UDP Option");
    UDPOptionComBo = Place<TComboBox>(this, "UDPOptionComBo", kLeftControl, RowTop(10), kControlWidth, 21);

    rightLabel(0, "TCP or UDP Srouce Port Mask");
    TCPUDPSrcMaskEdit = Place<TEdit>(this, "TCPUDPSrcMaskEdit", kRightControl, RowTop(0), kControlWidth, 21);
    rightLabel(1, "TCP or UDP Destination Port Mask");
    TCPUDPDstPortMaskEdit = Place<TEdit>(this, "TCPUDPDstPortMaskEdit", kRightControl, RowTop(1), kControlWidth, 21);
    rightLabel(2, "TCP Flag Bit Option");
    TCPFlagBitOptionComBo = Place<TComboBox>(this, "TCPFlagBitOptionComBo", kRightControl, RowTop(2), kControlWidth, 21);
    rightLabel(3, "TCP Flag Bit Mask (0-63)");
    TCPFlagBitMaskEdit = Place<TEdit>(this, "TCPFlagBitMaskEdit", kRightControl, RowTop(3), kControlWidth, 21);
    rightLabel(4, "Protocol ID Option");
    ProOptionComBo = Place<TComboBox>(this, "ProOptionComBo", kRightControl, RowTop(4), kControlWidth, 21);
    rightLabel(5, "Proto ID Mask(0-255)");
    ProtoIDEdit = Place<TEdit>(this, "ProtoIDEdit", kRightControl, RowTop(5), kControlWidth, 21);
    rightLabel(6, "User Mask");
    ProIDMaskEdit = Place<TEdit>(this, "ProIDMaskEdit", kRightControl, RowTop(6), kControlWidth, 21);
    rightLabel(7, "Owner");
    OwnerComboBox = Place<TComboBox>(this, "OwnerComboBox", kRightControl, RowTop(7), kControlWidth, 21);
    rightLabel(8, "Source MAC Address Mask");
    SrcMacAddrMaskEdit = Place<TEdit>(this, "SrcMacAddrMaskEdit", kRightControl, RowTop(8), kControlWidth, 21);
    rightLabel(9, "Unused Rule Entries\n");
    EntriesEdit = Place<TEdit>(this, "EntriesEdit", kRightControl, RowTop(9), kControlWidth, 21);
    // The row-status row is hidden; Add and Delete set it in code.
    RowStatusLabel = Place<TLabel>(this, "RowStatusLabel", kRightLabel, RowTop(10) + 3, 120, 13, "Row Status");
    RowStatusComBo = Place<TComboBox>(this, "RowStatusComBo", kRightControl, RowTop(10), kControlWidth, 21);
    // Drop-down-list style lets the user pick only listed values, so the rule tables compare
    // against listed items or empty text.
    for (TComboBox* box : {VlanComboBox, IpAddMaskStateComboBox, UseDSCPComBo, UseProTypeComBo, IcmpComboBox,
                           IgmpComboBox, TCPOptionComBo, UDPOptionComBo, TCPFlagBitOptionComBo, ProOptionComBo,
                           OwnerComboBox, RowStatusComBo})
        box->SetStyle(csDropDownList);
    RowStatusLabel->SetVisible(false);
    RowStatusComBo->SetVisible(false);
    // Read-only columns: shown, never typed into.
    for (TControl* shown : {static_cast<TControl*>(OwnerComboBox), static_cast<TControl*>(SrcMacAddrMaskEdit),
                            static_cast<TControl*>(EntriesEdit)})
        DisableControl(shown);

    // Table setup waits for OnCreate; the constructor only wires handlers.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    BT_Add->OnClick = [this](TObject* s) { BT_AddClick(s); };
    BT_Delete->OnClick = [this](TObject* s) { BT_DeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    // OnChange fires after each list change, and the row count is refreshed from it.
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
}

void TIPMaskInformationForm::FormCreate(TObject*) {
    try {
        MaskRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        MaskRequest->Request.VarList = QvSNMPVarList(AclIpMaskTable, MVT_UMV, 1);
        MaskRequest->Mode = 0;
        MaskRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);

        // Each entry ties a table column to its control. Edits carry a format string and combos
        // pass nullptr.
        BindColumns(MaskRequest, {
            {imProfileId, IPIDEdit, "%i{n1x14l2}"},
            {imUseVlan, VlanComboBox, nullptr},
            {imAddressMaskState, IpAddMaskStateComboBox, nullptr},
            {imSourceIpMask, IpAddMaskSrcEdit, "%s"},
            {imDestinationIpMask, IpAddMaskDstEdit, "%s"},
            {imUseDscp, UseDSCPComBo, nullptr},
            {imUseProtocolType, UseProTypeComBo, nullptr},
            {imIcmpOption, IcmpComboBox, nullptr},
            {imIgmpOption, IgmpComboBox, nullptr},
            {imTcpOption, TCPOptionComBo, nullptr},
            {imUdpOption, UDPOptionComBo, nullptr},
            {imSourcePortMask, TCPUDPSrcMaskEdit, "%s"},
            {imDestinationPortMask, TCPUDPDstPortMaskEdit, "%s"},
            {imTcpFlagBit, TCPFlagBitOptionComBo, nullptr},
            {imTcpFlagBitMask, TCPFlagBitMaskEdit, "%i"},
            {imProtocolIdOption, ProOptionComBo, nullptr},
            {imProtocolId, ProtoIDEdit, "%i"},
            {imProtocolIdMask, ProIDMaskEdit, "%s"},
            {imRowStatus, RowStatusComBo, nullptr},
            {imOwner, OwnerComboBox, nullptr},
            {imSourceMacMask, SrcMacAddrMaskEdit, "%s"},
            {imUnusedEntries, EntriesEdit, "%i"},
        });
        MaskRequest->SetStatusPanel(StatusLine());
        MaskRequest->Mode = 0;

        // Start-up choices by item index. The hidden row status starts at create-and-go and Owner
        // at its second item.
        const struct {
            TComboBox* combo;
            int item;
        } defaults[] = {
            {VlanComboBox, 0},          {IpAddMaskStateComboBox, 0}, {UseDSCPComBo, 1},
            {UseProTypeComBo, 0},       {IcmpComboBox, 0},           {IgmpComboBox, 1},
            {TCPOptionComBo, 0},        {UDPOptionComBo, 0},         {TCPFlagBitOptionComBo, 1},
            {ProOptionComBo, 1},        {RowStatusComBo, CreateAndGoItem}, {OwnerComboBox, 1},
        };
        for (const auto& d : defaults) d.combo->SetItemIndex(d.item);

        MaskRequest->Get();
        // The count caption otherwise follows only list change events, so an empty reply is given
        // an explicit 0.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        // Any std::exception thrown during setup is shown on the status line, and the form still
        // opens.
        StatusLine()->SetText(e.what());
    }
    // Runs after the try, whatever its outcome.
    ResetButtons();
    ClearMaskFields();
}

// The no-selection state: Add enabled, the ID typeable, and nothing to delete.
void TIPMaskInformationForm::ResetButtons() {
    BT_Add->SetEnabled(true);
    BT_Delete->SetEnabled(false);
    EnableControl(IPIDEdit);
}

void TIPMaskInformationForm::ShowRowCount() {
    StaticText1->SetCaption(RowCountText(ListView1));
}

void TIPMaskInformationForm::ListView1Change(TObject*) {
    ShowRowCount();
}

void TIPMaskInformationForm::ClearMaskFields() {
    // Only the text edits and Owner are reset. The option combos keep their last choice and feed
    // the next Add.
    for (TEdit* edit : {IPIDEdit, IpAddMaskSrcEdit, IpAddMaskDstEdit, TCPUDPSrcMaskEdit, TCPUDPDstPortMaskEdit,
                        TCPFlagBitMaskEdit, ProIDMaskEdit, ProtoIDEdit, SrcMacAddrMaskEdit, EntriesEdit})
        edit->SetText("");
    OwnerComboBox->SetItemIndex(1);
}

// No busy test here: each click calls Get directly, and a throw goes to the status line.
void TIPMaskInformationForm::BT_GetClick(TObject*) {
    try {
        MaskRequest->Get();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
    ResetButtons();
    ClearMaskFields();
}

void TIPMaskInformationForm::ListView1Click(TObject*) {
    if (ListView1->Selected()) {
        BT_Add->SetEnabled(false);
        BT_Delete->SetEnabled(true);
        DisableControl(IPIDEdit);
    } else {
        ResetButtons();
        ClearMaskFields();
    }
}

// Checks only edits that are filled and that the chosen state, protocol type and options use; an
// empty edit passes here. Each helper runs its check and calls the refusal only on failure, whose
// result becomes the helper's.
bool TIPMaskInformationForm::CheckMaskInput() {
    const std::string state = IpAddMaskStateComboBox->Text();
    const std::string type = UseProTypeComBo->Text();
    const auto filled = [](const TEdit* edit) { return !edit->Text().empty(); };
    const auto address = [](TEdit* edit) {
        return CheckIPv4Text(edit->Text(), "Please input a valid ip") || FocusAfterRefusal(edit);
    };
    const auto mask = [](TEdit* edit, int digits) {
        return CheckHexText(edit->Text(), digits, kInvalidMask) || FocusAfterRefusal(edit);
    };
    const auto number = [](TEdit* edit, int high) {
        return IntTextInRange(edit->Text(), 0, high) || RefuseInput(kInvalidValue, edit);
    };

    // The ID is required, whatever else is chosen.
    if (IPIDEdit->Text().empty()) return RefuseInput("IP Mask ID must be set.", IPIDEdit);
    // dst-src-ip-addr checks both address edits; src-ip-addr checks only the source.
    if ((state == "src-ip-addr" || state == "dst-src-ip-addr") && filled(IpAddMaskSrcEdit) &&
        !address(IpAddMaskSrcEdit))
        return false;
    if ((state == "dst-ip-addr" || state == "dst-src-ip-addr") && filled(IpAddMaskDstEdit) &&
        !address(IpAddMaskDstEdit))
        return false;
    // The protocol mask must be 8 hex digits only with type protocolId and option "enable". The
    // protocol ID is held to 0 to 255 for protocolId, whatever the option.
    if (type == "protocolId" && Reads(ProOptionComBo, "enable") && filled(ProIDMaskEdit) && !mask(ProIDMaskEdit, 8))
        return false;
    if (type == "protocolId" && filled(ProtoIDEdit) && !number(ProtoIDEdit, 255)) return false;
    // For tcp or udp, a port mask must be 4 hex digits when either protocol's option uses it. For
    // example, TCP src-addr checks the source mask and leaves the destination edit unchecked.
    if (type == "tcp" || type == "udp") {
        if ((EitherReads(*this, "dst-addr") || EitherReads(*this, "dst-src-addr")) && filled(TCPUDPDstPortMaskEdit) &&
            !mask(TCPUDPDstPortMaskEdit, 4))
            return false;
        if ((EitherReads(*this, "src-addr") || EitherReads(*this, "dst-src-addr")) && filled(TCPUDPSrcMaskEdit) &&
            !mask(TCPUDPSrcMaskEdit, 4))
            return false;
    }
    // Flag bits must lie from 0 to 63, and only for tcp with the flag option set to "enable".
    if (type == "tcp" && Reads(TCPFlagBitOptionComBo, "enable") && filled(TCPFlagBitMaskEdit) &&
        !number(TCPFlagBitMaskEdit, 63))
        return false;
    return true;
}

// Adds the left-out list of the rule whose type matches. The six types are distinct, so at most
// one applies, and an unlisted type adds nothing.
void TIPMaskInformationForm::LeaveOutByProtocolType(std::set<int>& out) const {
    const std::string type = UseProTypeComBo->Text();
    for (const ProtocolTypeRule& rule : ProtocolTypeRules())
        if (type == rule.type) out.insert(rule.out.begin(), rule.out.end());
}

// Validation comes before the duplicate-ID test. Either refusal returns without touching the
// buttons or fields.
void TIPMaskInformationForm::BT_AddClick(TObject*) {
    if (!CheckMaskInput()) return;
    if (ListHasRow(ListView1, IPIDEdit->Text())) {
        RefuseInput("There is already a record with the same IP Mask ID. Please modified it.", IPIDEdit);
        return;
    }
    // The hidden row status is set to create-and-go, so the write creates the row.
    SelectRowStatus(RowStatusComBo, CreateAndGoItem);
    SendMaskRow();
}

void TIPMaskInformationForm::SendMaskRow() {
    // A failure raised while sending is reported once the table has been
    // read again, so that the read's "Ok!" does not stand as the outcome.
    std::string failure;
    try {
        // The lifetime of write is the try block, which ends before the re-read.
        LeaveOut write(MaskRequest, {});
        std::set<int> out;
        // Applies MaskRules in order, then the protocol-type rules. Put-backs undo only earlier
        // MaskRules, never the later protocol-type or empty-edit additions.
        for (const LeaveOutRule& rule : MaskRules()) {
            if (!rule.applies(*this)) continue;
            out.insert(rule.out.begin(), rule.out.end());
            for (int column : rule.back) out.erase(column);
        }
        LeaveOutByProtocolType(out);
        const struct {
            const TEdit* edit;
            int column;
        } optional[] = {
            {TCPFlagBitMaskEdit, imTcpFlagBitMask}, {IpAddMaskSrcEdit, imSourceIpMask},
            {IpAddMaskDstEdit, imDestinationIpMask}, {TCPUDPSrcMaskEdit, imSourcePortMask},
            {TCPUDPDstPortMaskEdit, imDestinationPortMask}, {ProtoIDEdit, imProtocolId},
            {ProIDMaskEdit, imProtocolIdMask}, {SrcMacAddrMaskEdit, imSourceMacMask},
            {EntriesEdit, imUnusedEntries},
        };
        // Empty optional edits are left out last, whatever the rules kept. For example, dst-addr
        // puts the destination port mask back, but an empty destination port edit still leaves it
        // out.
        for (const auto& o : optional)
            if (o.edit->Text().empty()) out.insert(o.column);
        // The set yields each column once, in ascending order.
        LeaveOutVars(MaskRequest, std::vector<int>(out.begin(), out.end()));
        MaskRequest->Set(0, true, nullptr);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    // The read runs even after a failed send, so the list is refreshed either way.
    try {
        MaskRequest->Get();
    } catch (const std::exception& e) {
        if (failure.empty()) failure = e.what();
    }
    ResetButtons();
    ClearMaskFields();
    // Set after the fields are cleared. A read failure is shown only when the send raised none.
    if (!failure.empty()) StatusLine()->SetText(failure);
}

// Needs only a selected row; unlike Add, no field is validated.
void TIPMaskInformationForm::BT_DeleteClick(TObject*) {
    if (!ListView1->Selected()) return;
    try {
        {
            LeaveOut write(MaskRequest, {});
            // Every column from imUseVlan to the last. Removing the row status from it leaves that
            // as the only column of this range that is written.
            std::vector<int> others = Span(imUseVlan, IpMaskColumnCount - 1);
            std::erase(others, int(imRowStatus));
            LeaveOutVars(MaskRequest, others);
            SelectRowStatus(RowStatusComBo, DestroyItem);
            MaskRequest->Set(0, true, nullptr);
        }
        MaskRequest->Get();
        // As after the first read, an emptied list gets an explicit 0 count.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        // Not dropped without a word: the failure's message stays in view.
        StatusLine()->SetText(e.what());
        // The fields are cleared: a row left selected would name profile 0.
        ListView1->SetSelected(nullptr);
    }
    // Runs after either outcome of the try.
    ResetButtons();
    ClearMaskFields();
}

void TIPMaskInformationForm::btnCloseClick(TObject*) {
    Close();
}

void IPMaskInformation1Click(TObject*) {
    // Passes the global instance and the application owner to ShowFeatureForm with this caption
    // prefix.
    ShowFeatureForm(IPMaskInformationForm, ApplicationOwner(), "ACL IP Mask: ");
}
