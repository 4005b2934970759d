/*
 * Validates and writes one IP interface row for the table window passed as owner. The constructor
 * lays out a check box and an edit or combo per object. FormActivate resets them for Add or locks
 * the key for Edit, and btnSetClick runs the checks and then Write. Write marks each unchecked
 * object's record ACC_INVALID on the owner's binder, checks the values still sent, starts the set
 * and a re-read, and restores the saved access on every path out. The Secondary combo's rule also
 * switches the access of the two IPv6 records as it changes.
 */
#include "windows/layer3/IPCtrlEdtForm.h"

#include <array>
#include <cctype>
#include <exception>
#include <utility>
#include <vector>

#include "shell/FocusIfEnabled.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/IpCtrlForm.h"
#include "windows/layer3/WriteChecks.h"

TIPCtrlEdtForm* IPCtrlEdtForm = nullptr;

// Each rule's allowed flag: 1 lets a matching address through, 0 makes CheckInterfaceAddress
// refuse it. Five rules are refused here: Unix Style, All Boardcast, Local Host, Class D and Class
// E.
const IPv4AddressRule IPv4AddressRules[11] = {
    {"Unix Style", 0},   {"All Zero", 1}, {"All Boardcast", 0}, {"LAN Boardcast", 1},
    {"Local Host", 0},   {"Class A", 1},  {"Class B", 1},       {"Class C", 1},
    {"Class D", 0},      {"Class E", 0},  {"Zero Above Non-zero", 1},
};

namespace {

// What an address looks like to the rules: its dots and its four parts
// (-1 for an empty or missing one).
struct AddressParts {
    int dots = 0;
    // Set only for parts present, so a two-dot address leaves part[3] at -1. AllAre never equates
    // -1 with 0 or 255, and the final range check in CheckInterfaceAddress refuses it.
    std::array<long long, 4> part{-1, -1, -1, -1};
};

bool FirstIn(const AddressParts& a, long long low, long long high) {
    return a.part[0] >= low && a.part[0] <= high;
}

// Needs all four parts, so 0.0 (two parts missing, -1) is not All Zero.
bool AllAre(const AddressParts& a, long long value) {
    for (long long p : a.part)
        if (p != value) return false;
    return true;
}

// Each rule's test, in the rules' order; a rule without a test never matches.
using RuleTest = bool (*)(const AddressParts&);
// Index-aligned with IPv4AddressRules: CheckInterfaceAddress walks both with one index up to 11,
// so adding a rule means growing both arrays and that bound.
const RuleTest kRuleTests[11] = {
    [](const AddressParts& a) { return a.dots < 3; },              // Unix Style
    [](const AddressParts& a) { return AllAre(a, 0); },            // All Zero
    [](const AddressParts& a) { return AllAre(a, 255); },          // All Boardcast
    nullptr,                                                       // LAN Boardcast
    [](const AddressParts& a) { return a.part[0] == 127; },        // Local Host
    [](const AddressParts& a) { return FirstIn(a, 0, 127); },      // Class A
    [](const AddressParts& a) { return FirstIn(a, 128, 191); },    // Class B
    [](const AddressParts& a) { return FirstIn(a, 192, 223); },    // Class C
    [](const AddressParts& a) { return FirstIn(a, 224, 239); },    // Class D
    [](const AddressParts& a) { return FirstIn(a, 240, 247); },    // Class E
    nullptr,                                                       // Zero Above Non-zero
};

// The masks an interface may have.
constexpr const char* kInterfaceMasks[] = {"0.0.0.0", "255.0.0.0", "255.255.0.0", "255.255.255.0"};

// Item indexes in cbxSecondary. VlanChecks and FormActivate go by these indexes, while
// cbxSecondaryChange and CheckButtonClick compare the text with "true", so item 0 has to read
// "true" for both to agree.
constexpr int kSecondaryTrue = 0;
constexpr int kSecondaryFalse = 1;

}  // namespace

bool CheckInterfaceAddress(const std::string& text) {
    // Sixteen characters cap each part at sixteen digits, well inside long long, so the stoll
    // calls below cannot overflow; only digits reach them, so they cannot throw either.
    if (text.empty() || text.size() > 16) return false;
    AddressParts address;
    std::vector<std::string> parts(1);
    for (char c : text) {
        if (c == '.') {
            // A fourth dot is refused here, which also keeps parts at most four long, so part[i]
            // below stays in bounds.
            if (++address.dots > 3) return false;
            parts.emplace_back();
        } else if (std::isdigit(static_cast<unsigned char>(c))) {
            parts.back() += c;
        } else {
            return false;
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i)
        if (!parts[i].empty()) address.part[i] = std::stoll(parts[i]);
    for (int rule = 0; rule < 11; ++rule)
        if (!IPv4AddressRules[rule].allowed && kRuleTests[rule] && kRuleTests[rule](address)) return false;
    // Catches empty or missing parts (-1) and values over 255: 10..2.3 leaves part[1] at -1 and
    // fails here.
    for (long long p : address.part)
        if (p < 0 || p > 255) return false;
    return true;
}

std::string SubnetKey(const std::string& address, const std::string& mask) {
    int kept = 4;
    if (mask == "255.0.0.0") kept = 1;
    else if (mask == "255.255.0.0") kept = 2;
    else if (mask == "255.255.255.0") kept = 3;
    std::array<long, 4> parts{0, 0, 0, 0};
    std::size_t start = 0;
    // At most four parts are read. start == size still enters the loop, so a trailing dot yields
    // one empty part, which stol rejects and which becomes 0.
    for (int i = 0; i < 4 && start <= address.size(); ++i) {
        const std::size_t dot = address.find('.', start);
        const std::string part = address.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        try {
            std::size_t used = 0;
            // A part with trailing non-digits (used short of its length), or one stol refuses or
            // cannot hold, is read as 0: 10.1x.2.3 gives parts 10, 0, 2, 3.
            parts[i] = std::stol(part, &used);
            if (used != part.size()) parts[i] = 0;
        } catch (const std::exception&) {
            parts[i] = 0;
        }
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    std::string key;
    for (int i = 0; i < 4; ++i) key += (i ? "." : "") + std::to_string(i < kept ? parts[i] : 0);
    return key;
}

// Table keeps the owner, whose binder, row list and access restore every check and write below
// use.
TIPCtrlEdtForm::TIPCtrlEdtForm(TIpCtrlForm* AOwner) : TBasicForm(AOwner, 560, 440), Table(AOwner) {
    SetName("IPCtrlEdtForm");
    SetCaption("IP Control Edit");
    // Rows run down from y 12. box and label place a caption at the current row, and only edit and
    // combo move top down by 24, so each caption has to be made before its control.
    int top = 12;
    auto box = [this, &top](const char* name, const char* caption) {
        auto* b = new TCheckBox(this);
        b->SetParent(this);
        b->SetName(name);
        b->SetBounds(12, top + 2, 170, 19);
        b->SetCaption(caption);
        return b;
    };
    auto label = [this, &top](const char* name, const char* caption) {
        auto* l = new TLabel(this);
        l->SetParent(this);
        l->SetName(name);
        l->SetBounds(30, top + 4, 160, 13);
        l->SetCaption(caption);
        return l;
    };
    auto edit = [this, &top](const char* name) {
        auto* e = new TEdit(this);
        e->SetParent(this);
        e->SetName(name);
        e->SetBounds(196, top, 220, 21);
        top += 24;
        return e;
    };
    auto combo = [this, &top](const char* name) {
        auto* c = new TComboBox(this);
        c->SetParent(this);
        c->SetName(name);
        c->SetBounds(196, top, 220, 21);
        top += 24;
        return c;
    };
    InterfaceNameCheckBox = box("InterfaceNameCheckBox", "Interface Name");
    edtInterface = edit("edtInterface");
    lblIndex = label("lblIndex", "IF Index");
    edtIndex = edit("edtIndex");
    edtIndex->SetEnabled(false);
    IPAddressCheckBox = box("IPAddressCheckBox", "IP Address");
    edtIPAddr = edit("edtIPAddr");
    SubnetMaskCheckBox = box("SubnetMaskCheckBox", "Subnet Mask");
    edtMask = edit("edtMask");
    VLANNameCheckBox = box("VLANNameCheckBox", "VLAN Name");
    edtVlan = edit("edtVlan");
    SecondaryCheckBox = box("SecondaryCheckBox", "Secondary");
    cbxSecondary = combo("cbxSecondary");
    ModeCheckBox = box("ModeCheckBox", "Mode");
    cbxMode = combo("cbxMode");
    AdminStateCheckBox = box("AdminStateCheckBox", "Admin State");
    cbxAdmin = combo("cbxAdmin");
    lblIpv6Addr = label("lblIpv6Addr", "IPv6 Link Local Address");
    edtIpv6Addr = edit("edtIpv6Addr");
    edtIpv6Addr->SetReadOnly(true);
    lblIpv6Prefix = label("lblIpv6Prefix", "IPv6 Link Local Prefix Length");
    edtIPv6Prefix = edit("edtIPv6Prefix");
    edtIPv6Prefix->SetReadOnly(true);
    ProxyARPCheckBox = box("ProxyARPCheckBox", "Proxy ARP");
    ProxyARPComboBox = combo("ProxyARPComboBox");
    LocalProxyArpCheckBox = box("LocalProxyArpCheckBox", "Local Proxy ARP");
    ProxyARPStateComboBox = combo("ProxyARPStateComboBox");
    ipV6LKAutoStateCheckBox = box("ipV6LKAutoStateCheckBox", "IPv6 Link Local Auto State\n");
    cbxAutoState = combo("cbxAutoState");
    DHCPv6CheckBox = box("DHCPv6CheckBox", "DHCPv6 Client State");
    ClientStatecbx = combo("ClientStatecbx");
    DirectedBroadcastStateCheckBox = box("DirectedBroadcastStateCheckBox", "Directed Broadcast State");
    DirectedBroadcastStateCBX = combo("DirectedBroadcastStateCBX");
    MTUCheckBox = box("MTUCheckBox", "IP Interface MTU");
    IPMTUEdit = edit("IPMTUEdit");
    MTUCheckBox->SetVisible(false);
    IPMTUEdit->SetVisible(false);
    // Designed but unused: the State row and three combo boxes bound to nothing.
    StateCheckBox = box("StateCheckBox", "State");
    cbxState = combo("cbxState");
    lblIpv4Admin = label("lblIpv4Admin", "IPv4 Admin State");
    cbxIpv4Admin = combo("cbxIpv4Admin");
    lblIpv6Admin = label("lblIpv6Admin", "IPv6 Admin State");
    cbxIpv6Admin = combo("cbxIpv6Admin");
    lblIpv6OperState = label("lblIpv6OperState", "IPv6 Oper State");
    cbxIpv6OperState = combo("cbxIpv6OperState");
    for (TControl* hidden : std::initializer_list<TControl*>{StateCheckBox, cbxState, lblIpv4Admin, cbxIpv4Admin,
                                                             lblIpv6Admin, cbxIpv6Admin, lblIpv6OperState,
                                                             cbxIpv6OperState})
        hidden->SetVisible(false);
    // The two proxy ARP boxes stay editable: their text can be typed.
    for (TComboBox* box : {cbxSecondary, cbxMode, cbxAdmin, cbxAutoState, ClientStatecbx, DirectedBroadcastStateCBX,
                           cbxState, cbxIpv4Admin, cbxIpv6Admin, cbxIpv6OperState})
        box->SetStyle(csDropDownList);

    // Buttons sit in their own column at x 440 with fixed tops, apart from the row counter.
    auto button = [this](const char* name, int top, const char* caption) {
        auto* b = new TButton(this);
        b->SetParent(this);
        b->SetName(name);
        b->SetBounds(440, top, 100, 25);
        b->SetCaption(caption);
        return b;
    };
    btnSet = button("btnSet", 12, "Add");
    CheckButton = button("CheckButton", 44, "Check All");
    UncheckButton = button("UncheckButton", 76, "Clear Checks");
    btnClose = button("btnClose", 108, "Close");

    OnActivate = [this](TObject* s) { FormActivate(s); };
    // Closed without a write too: the Secondary rule's leave-outs go, so the
    // next walks read every object again.
    OnClose = [this](TObject*, TCloseAction&) { Table->RestoreSavedAccess(); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    CheckButton->OnClick = [this](TObject* s) { CheckButtonClick(s); };
    UncheckButton->OnClick = [this](TObject* s) { UncheckButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // Only Secondary has a change handler; its rule also runs from FormActivate and after a
    // refused write.
    cbxSecondary->OnChange = [this](TObject* s) { cbxSecondaryChange(s); };
}

namespace {

// Each check box and the record it chooses for a write.
std::vector<std::pair<TCheckBox*, int>> CheckBoxRecords(const TIPCtrlEdtForm& form) {
    // Includes the hidden State and MTU boxes, so Check All and Clear Checks reach them too, and
    // Write leaves their records out when they are unchecked.
    return {
        {form.InterfaceNameCheckBox, icInterfaceName},
        {form.IPAddressCheckBox, icIpAddress},
        {form.SubnetMaskCheckBox, icSubnetMask},
        {form.VLANNameCheckBox, icVlanName},
        {form.SecondaryCheckBox, icSecondary},
        {form.ModeCheckBox, icMode},
        {form.AdminStateCheckBox, icAdminState},
        {form.StateCheckBox, icState},
        {form.ProxyARPCheckBox, icProxyArp},
        {form.LocalProxyArpCheckBox, icLocalProxyArp},
        {form.ipV6LKAutoStateCheckBox, icIpv6LinkLocalAutoState},
        {form.DHCPv6CheckBox, icDhcpv6ClientState},
        {form.DirectedBroadcastStateCheckBox, icDirectedBroadcastState},
        {form.MTUCheckBox, icIpMtu},
    };
}

}  // namespace

void TIPCtrlEdtForm::FormActivate(TObject*) {
    // Every box starts unchecked, so in either mode only what gets checked after this reaches a
    // write.
    UncheckButtonClick(nullptr);
    if (EditMode == 0) {
        for (TEdit* e : {edtInterface, edtIndex, edtIPAddr, edtMask, edtVlan, edtIpv6Addr, edtIPv6Prefix, IPMTUEdit})
            e->SetText("");
        cbxSecondary->SetItemIndex(kSecondaryFalse);
        for (TComboBox* c : {cbxMode, cbxAdmin, ProxyARPComboBox, ProxyARPStateComboBox, ClientStatecbx,
                             DirectedBroadcastStateCBX})
            c->SetItemIndex(0);
        edtInterface->SetEnabled(true);
        edtIndex->SetEnabled(false);
        StateCheckBox->SetEnabled(false);
        // Checked and locked at CreateAndGoItem, so an Add always sends the row status that
        // creates the row. Edit leaves this box unchecked, so the status is left out.
        StateCheckBox->SetChecked(true);
        cbxState->SetItemIndex(TFeatureForm::CreateAndGoItem);
        cbxState->SetEnabled(false);
        InterfaceNameCheckBox->SetChecked(true);
        btnSet->SetCaption("Add");
    } else {
        // Edit: the key edits and the name box are locked, with the name box checked. The other
        // edits and combos keep whatever values they already hold.
        edtInterface->SetEnabled(false);
        edtIndex->SetEnabled(false);
        cbxState->SetEnabled(false);
        InterfaceNameCheckBox->SetEnabled(false);
        InterfaceNameCheckBox->SetChecked(true);
        btnSet->SetCaption("Edit");
    }
    // Applies the Secondary rule to the values just set, in both modes.
    cbxSecondaryChange(nullptr);
}

void TIPCtrlEdtForm::cbxSecondaryChange(TObject*) {
    // Goes by the shown text, not the item index.
    const bool secondary = cbxSecondary->Text() == "true";
    for (TControl* control : std::initializer_list<TControl*>{ipV6LKAutoStateCheckBox, DHCPv6CheckBox, cbxAutoState,
                                                              ClientStatecbx})
        control->SetEnabled(!secondary);
    cbxAutoState->SetColor(secondary ? clMenu : clWindow);
    ClientStatecbx->SetColor(secondary ? clMenu : clWindow);
    // Without a binder only the controls change.
    if (!Table->IpCtrlRequest) return;
    // A secondary interface has no IPv6 link-local or DHCPv6 state of its own.
    QvSNMPVarList& list = Table->IpCtrlRequest->Request.VarList;
    for (int record : {icIpv6LinkLocalAutoState, icDhcpv6ClientState})
        list.GetVar(record)->access = secondary ? ACC_INVALID : ACC_READWRITE;
}

void TIPCtrlEdtForm::CheckButtonClick(TObject*) {
    const bool secondary = cbxSecondary->Text() == "true";
    for (const auto& [box, record] : CheckBoxRecords(*this))
        box->SetChecked(!(secondary && (box == ipV6LKAutoStateCheckBox || box == DHCPv6CheckBox)));
}

void TIPCtrlEdtForm::UncheckButtonClick(TObject*) {
    for (const auto& entry : CheckBoxRecords(*this)) entry.first->SetChecked(false);
}

bool TIPCtrlEdtForm::AddressChecks() {
    const std::string address = edtIPAddr->Text();
    const std::string mask = edtMask->Text();
    // Both empty is allowed: btnSetClick then leaves both objects out of an Add. Either one empty
    // alone fails a check below.
    if (address.empty() && mask.empty()) return true;
    if (!CheckInterfaceAddress(address)) {
        ShowMessage("Please input valid IP Address.");
        return false;
    }
    bool maskKnown = false;
    for (const char* allowed : kInterfaceMasks) maskKnown = maskKnown || mask == allowed;
    if (!maskKnown) {
        ShowMessage("Please input valid Subnet Mask.");
        return false;
    }
    const std::string key = SubnetKey(address, mask);
    if (key == "0.0.0.0") return true;
    TListItems* rows = Table->ListView1->Items();
    for (int i = 0; i < rows->Count(); ++i) {
        TListItem* row = rows->Item(i);
        if (SubnetKey(Table->CellText(row, "IP Address"), Table->CellText(row, "IP Subnet Mask")) == key) {
            ShowMessage("There is an same interface, please modify IP or Subnet Mask!");
            return false;
        }
    }
    return true;
}

bool TIPCtrlEdtForm::VlanChecks() {
    const std::string vlan = edtVlan->Text();
    if (vlan.empty()) {
        ShowMessage("Please input a VLAN name.");
        return false;
    }
    if (cbxSecondary->ItemIndex() < 0) {
        ShowMessage("Please choose Secondary.");
        return false;
    }
    int count = 0;
    TListItems* rows = Table->ListView1->Items();
    for (int i = 0; i < rows->Count(); ++i) {
        if (Table->CellText(rows->Item(i), "VLAN Name") != vlan) continue;
        // The 254th matching row refuses, so a VLAN holding 253 rows takes one more and one
        // holding 254 takes none.
        if (++count == 254) {
            ShowMessage("A VLAN can just create 254 interfaces.");
            return false;
        }
        // Any existing row means the VLAN has its primary, so a new primary (Secondary false) is
        // refused at the first match.
        if (cbxSecondary->ItemIndex() == kSecondaryFalse) {
            ShowMessage("This VLAN has been used to create primary interface.\nPlease choose true in Secondary");
            return false;
        }
    }
    // A secondary with no row in its VLAN has no primary to follow.
    if (count == 0 && cbxSecondary->ItemIndex() == kSecondaryTrue) {
        ShowMessage("You should create primary interface at first.");
        return false;
    }
    return true;
}

bool TIPCtrlEdtForm::ChosenCombos() {
    const std::pair<TComboBox*, const char*> combos[] = {
        {cbxMode, "Please choose Mode"},
        {cbxSecondary, "Please choose Secondary"},
        {cbxAdmin, "Please choose Admin"},
        {cbxState, "Please choose State"},
    };
    // The first unchosen combo ends the check, so a click shows at most one message.
    for (const auto& [combo, message] : combos) {
        if (combo->ItemIndex() < 0) {
            ShowMessage(message);
            return false;
        }
    }
    return true;
}

// Stops at the first failure: address and mask, name present, name unique among row captions, then
// VLAN and combos.
bool TIPCtrlEdtForm::AddChecks() {
    if (!AddressChecks()) return false;
    const std::string name = edtInterface->Text();
    if (name.empty()) {
        ShowMessage("Please input Interface Name.");
        return false;
    }
    TListItems* rows = Table->ListView1->Items();
    for (int i = 0; i < rows->Count(); ++i) {
        // Names are compared with each row's caption as exact strings, so case counts.
        if (rows->Item(i)->Caption() == name) {
            ShowMessage("Please input different Interface Name.");
            return false;
        }
    }
    return VlanChecks() && ChosenCombos();
}

bool TIPCtrlEdtForm::CheckedValuesHold() {
    // Called only from Write after the unchecked records were marked, so the IsWritable tests
    // below skip the objects left out.
    const QvSNMPVarList& list = Table->IpCtrlRequest->Request.VarList;
    // A value that goes out empty or unchosen reaches the switch as 0.
    const struct {
        TEdit* edit;
        int record;
        const char* message;
    } texts[] = {
        {edtIPAddr, icIpAddress, "Please input valid IP Address."},
        {edtMask, icSubnetMask, "Please input valid Subnet Mask."},
        {edtVlan, icVlanName, "Please input a VLAN name."},
    };
    for (const auto& text : texts) {
        if (list.IsWritable(text.record) && text.edit->Text().empty()) {
            ShowMessage(text.message);
            FocusIfEnabled(text.edit);
            return false;
        }
    }
    // Secondary, Mode, Admin and State are chosen already (ChosenCombos).
    const struct {
        TComboBox* combo;
        int record;
        const char* message;
    } combos[] = {
        {ProxyARPComboBox, icProxyArp, "Please choose Proxy ARP"},
        {ProxyARPStateComboBox, icLocalProxyArp, "Please choose Local Proxy ARP"},
        {cbxAutoState, icIpv6LinkLocalAutoState, "Please choose IPv6 Link Local Auto State"},
        {ClientStatecbx, icDhcpv6ClientState, "Please choose DHCPv6 Client State"},
        {DirectedBroadcastStateCBX, icDirectedBroadcastState, "Please choose Directed Broadcast State"},
    };
    for (const auto& choice : combos) {
        // The text must be one of the items, which matters for the two proxy ARP boxes whose text
        // can be typed.
        if (list.IsWritable(choice.record) && choice.combo->Items()->IndexOf(choice.combo->Text()) < 0) {
            ShowMessage(choice.message);
            FocusIfEnabled(choice.combo);
            return false;
        }
    }
    // When sent, the MTU must be a number from 512 to 1712.
    if (list.IsWritable(icIpMtu) && !CheckNumberText(IPMTUEdit->Text(), 512, 1712)) {
        FocusIfEnabled(IPMTUEdit);
        return false;
    }
    return layer3::CheckSomethingToWrite(list);
}

void TIPCtrlEdtForm::Write(bool leaveOutAddress) {
    QvSNMPRequest2Edits* binder = Table->IpCtrlRequest;
    QvSNMPVarList& list = binder->Request.VarList;
    try {
        binder->Request.Active = true;
        // An unchecked box leaves its object out; the key only names the row.
        for (const auto& [box, record] : CheckBoxRecords(*this))
            if (!box->Checked() && record != icInterfaceName) list.GetVar(record)->access = ACC_INVALID;
        // Add with both address and mask empty: neither object is sent.
        if (leaveOutAddress) {
            list.GetVar(icIpAddress)->access = ACC_INVALID;
            list.GetVar(icSubnetMask)->access = ACC_INVALID;
        }
        if (!CheckedValuesHold()) {
            // The dialog stays open: its own leave-outs hold as before.
            Table->RestoreSavedAccess();
            cbxSecondaryChange(nullptr);
            return;
        }
        const bool sent = Table->StartSet(binder, 0, true);
        // Restored right after the set, whether it went out or not, so the re-read below and later
        // walks read every object.
        Table->RestoreSavedAccess();
        if (!sent) return;  // the report is in the status line; the dialog stays open
        // Reads back through the same binder once a set has gone out.
        Table->StartGet(binder);
    } catch (const std::exception& e) {
        // Any exception from the set or the read is reported by the table window, and the dialog
        // stays open.
        Table->ShowFailure(binder, e);
        Table->RestoreSavedAccess();
        return;
    }
    // Reached only when the set went out and the read was started.
    Close();
}

void TIPCtrlEdtForm::btnSetClick(TObject*) {
    // With no binder nothing can be checked or written, and CheckedValuesHold would dereference
    // it, so the dialog just closes.
    if (!Table->IpCtrlRequest) {
        Close();
        return;
    }
    if (EditMode == 0) {
        if (!AddChecks()) return;
        // Add: the address objects are left out only when both edits are empty, the one case
        // AddressChecks lets through without checking them.
        Write(edtIPAddr->Text().empty() && edtMask->Text().empty());
    } else {
        // Edit runs only the combo check; the address, name and VLAN rules are not applied again.
        if (!ChosenCombos()) return;
        Write(false);
    }
}

void TIPCtrlEdtForm::btnCloseClick(TObject*) {
    // Closing fires OnClose, which restores the saved access.
    Close();
}
