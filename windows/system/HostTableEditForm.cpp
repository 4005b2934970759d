/*
 * Is the add dialog for the host table window. It validates the typed index, the address and the
 * optional subnet mask, then writes them through HostTableForm's binder as a new row with status
 * createAndGo. That window's read starts after a successful set. FormActivate clears the dialog
 * each time it is shown. TrustedHostAddressFault and HostIPTextFault return an empty text for an
 * accepted address or the message to show; the Check methods show that message.
 */
#include "windows/system/HostTableEditForm.h"

#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "shell/FocusIfEnabled.h"
#include "windows/system/HostTableForm.h"

// The single shared dialog instance.
THostTableEditForm* HostTableEditForm = nullptr;

namespace {

constexpr int kWidth = 380;
constexpr int kHeight = 230;
// The trusted host status list has three entries: active, createAndGo, destroy.
constexpr int kCreateAndGoItem = 1;

// The two messages differ only in case; the dot-placement faults in HostIPTextFault use
// kInvalidIP.
const char* const kInvalidIp = "Please input a valid ip";
const char* const kInvalidIP = "Please input a valid IP";

// The value of a number text; -1 when it is empty or not a number.
long long NumberOrMinusOne(const std::string& text) {
    // At most 16 digits, which stays far below the long long range.
    if (text.empty() || text.size() > 16) return -1;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

// A group of digits that cannot stand in an address: too long, above 255,
// or a zero written with "00" in it.
bool BadGroup(const std::string& group) {
    // Four or more digits can never form a group; for example "0255" fails.
    if (group.size() >= 4) return true;
    const long long value = NumberOrMinusOne(group);
    // "0" is accepted, but "00" and "000" are rejected. "010" is accepted as 10.
    if (value == 0 && group.find("00") != std::string::npos) return true;
    // An empty group gives -1 and passes here. HostIPTextFault only lets an empty group reach this
    // point when the whole text is empty, and the dot count then rejects it.
    return value > 255;
}

}  // namespace

std::string TrustedHostAddressFault(const std::string& text) {
    if (text == "255.255.255.255" || text == "0.0.0.0") return "you can't input this ip address";
    // This is a prefix test, so any text starting with "127" is rejected.
    if (text.rfind("127", 0) == 0) return "you can't input ip address like 127.*.*.*";
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) return kInvalidIp;
    // Only the first group is checked here; HostIPTextFault checks the whole address.
    const long long first = NumberOrMinusOne(text.substr(0, dot));
    // Multicast and reserved first groups start at 224: 223 is unicast.
    if (first == -1 || (first >= 224 && first <= 247)) return kInvalidIp;
    return "";
}

std::string HostIPTextFault(const std::string& text) {
    if (text.size() > 15) return kInvalidIp;
    std::string group;
    int dots = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.') {
            const bool digitNext = i + 1 < text.size() && text[i + 1] >= '0' && text[i + 1] <= '9';
            // A dot at the start, at the end or next to another dot is rejected.
            if (!digitNext || i == 0) return kInvalidIP;
            if (BadGroup(group)) return kInvalidIp;
            group.clear();
            ++dots;
        } else if (c >= '0' && c <= '9') {
            group += c;
        } else {
            return kInvalidIp;
        }
    }
    if (BadGroup(group)) return kInvalidIp;
    if (dots != 3) return kInvalidIp;
    return "";
}

THostTableEditForm::THostTableEditForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("HostTableEditForm");
    SetCaption("Host Table Edit");
    SetPosition(poScreenCenter);

    IndexCBox = Place<TCheckBox>(this, "IndexCBox", 12, 18, 16, 17);
    Label1 = Place<TLabel>(this, "Label1", 32, 20, 90, 13, "Index");
    IndexEdit = Place<TEdit>(this, "IndexEdit", 130, 16, 220, 21);
    IPCBox = Place<TCheckBox>(this, "IPCBox", 12, 48, 16, 17);
    Label2 = Place<TLabel>(this, "Label2", 32, 50, 90, 13, "IP Address");
    IpEdit = Place<TEdit>(this, "IpEdit", 130, 46, 220, 21);
    StatusCBox = Place<TCheckBox>(this, "StatusCBox", 12, 78, 16, 17);
    Label3 = Place<TLabel>(this, "Label3", 32, 80, 90, 13, "Status");
    StatusComboBox = Place<TComboBox>(this, "StatusComboBox", 130, 76, 220, 21);
    StatusComboBox->SetStyle(csDropDownList);
    IPnetCBox = Place<TCheckBox>(this, "IPnetCBox", 12, 108, 16, 17);
    Label4 = Place<TLabel>(this, "Label4", 32, 110, 90, 13, "IP Subnet Mask");
    IPSubnetEdit = Place<TEdit>(this, "IPSubnetEdit", 130, 106, 220, 21);
    SetButton = Place<TButton>(this, "SetButton", 12, 144, 84, 25, "Set Checked");
    CheckAllButton = Place<TButton>(this, "CheckAllButton", 102, 144, 84, 25, "CheckAll");
    ClearButton = Place<TButton>(this, "ClearButton", 192, 144, 84, 25, "Clear Checked");
    CloseButton = Place<TButton>(this, "CloseButton", 282, 144, 84, 25, "Close");

    IndexCBox->SetChecked(true);
    StatusCBox->SetChecked(true);
    // The status box stays checked and cannot be cleared; the status is always sent.
    StatusCBox->SetEnabled(false);
    // The status is fixed to createAndGo by code, so the user cannot pick it.
    DisableControl(StatusComboBox);

    OnActivate = [this](TObject* s) { FormActivate(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    CheckAllButton->OnClick = [this](TObject* s) { CheckAllButtonClick(s); };
    ClearButton->OnClick = [this](TObject* s) { ClearButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

// Resets the dialog each time it is activated: empty texts, the mask unchecked and the status on
// createAndGo.
void THostTableEditForm::FormActivate(TObject*) {
    EnableControl(IpEdit);
    IndexCBox->SetVisible(true);
    IPCBox->SetVisible(true);
    StatusCBox->SetChecked(true);
    IPnetCBox->SetChecked(false);
    IPnetCBox->SetVisible(true);
    DisableControl(StatusComboBox);
    StatusComboBox->SetItemIndex(kCreateAndGoItem);
    IpEdit->SetText("");
    IndexEdit->SetText("");
    IPSubnetEdit->SetText("");
}

bool THostTableEditForm::CheckTrustedHostAddress() {
    const std::string fault = TrustedHostAddressFault(IpEdit->Text());
    if (!fault.empty()) ShowMessage(fault);
    return fault.empty();
}

bool THostTableEditForm::CheckHostIPText() {
    // Checks HostIPText, which SetButtonClick fills from IpEdit just before this call.
    const std::string fault = HostIPTextFault(HostIPText);
    if (!fault.empty()) ShowMessage(fault);
    return fault.empty();
}

void THostTableEditForm::SetButtonClick(TObject*) {
    QvSNMPRequest2Edits* binder = HostTableForm ? HostTableForm->HostTableRequest : nullptr;
    // Returns without a message while the host table's binder is busy or absent.
    if (!binder || binder->Busy) return;
    // The host's row is the typed index: none would create row 0.
    if (IndexEdit->Text().empty()) {
        ShowMessage("Index can't be empty");
        FocusIfEnabled(IndexEdit);
        return;
    }
    // The index must pass CheckNumberText with bounds 1 and 30; this method shows no message of
    // its own.
    if (!CheckNumberText(IndexEdit->Text(), 1, 30)) {
        FocusIfEnabled(IndexEdit);
        return;
    }
    // The address goes out unchecked too, but never empty as 0.0.0.0.
    if (IpEdit->Text().empty()) {
        ShowMessage("IP Address can't be empty");
        FocusIfEnabled(IpEdit);
        return;
    }
    try {
        // The address rules are applied only when the IP box is checked.
        if (IPCBox->Checked()) {
            if (!CheckTrustedHostAddress()) {
                FocusIfEnabled(IpEdit);
                return;
            }
            HostIPText = IpEdit->Text();
            if (!CheckHostIPText()) {
                FocusIfEnabled(IpEdit);
                return;
            }
        }
        if (IPnetCBox->Checked() && IPSubnetEdit->Text().empty()) {
            ShowMessage("you have choosed the Trust Host IP Subnet Mask,it can't be empty");
            FocusIfEnabled(IPSubnetEdit);
            return;
        }
        bool sent = false;
        {
            LeaveOut write(binder, {});
            // With the mask box clear, the subnet mask variable is flagged ACC_INVALID for this
            // set.
            if (!IPnetCBox->Checked()) binder->Request.VarList.GetVar(thSubnetMask)->access |= ACC_INVALID;
            // Selected again before the set so that the bound status is sent as createAndGo.
            StatusComboBox->SetItemIndex(kCreateAndGoItem);
            binder->Request.Active = true;
            sent = HostTableForm->StartSet(binder, 0, true);
        }
        // The host table window's read starts only when the set reported it was sent.
        if (sent) HostTableForm->StartGet(binder);
    } catch (const std::exception& e) {
        HostTableForm->ShowFailure(binder, e);
    }
    // Reached after a send or a caught failure. The validation returns above keep the dialog open
    // so the input can be corrected.
    Close();
}

void THostTableEditForm::CheckAllButtonClick(TObject*) {
    // Checks the IP and mask boxes; the index and status boxes are left as they are.
    IPCBox->SetChecked(true);
    IPnetCBox->SetChecked(true);
}

void THostTableEditForm::ClearButtonClick(TObject*) {
    IPCBox->SetChecked(false);
    IPnetCBox->SetChecked(false);
}

void THostTableEditForm::CloseButtonClick(TObject*) {
    Close();
}
