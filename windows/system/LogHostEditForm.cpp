/*
 * Checks one system log server row, new or selected, and sends it through the server table
 * window's binder. FormActivate prepares the controls for the current EditMode. SetButtonClick
 * runs CheckAdd or CheckEdit, marks empty fields and edit-only fields as not to be written, then
 * starts the set and, when it went out, a new get through SystemLogHostForm. Address checking
 * splits the text into dotted groups and tests them against a table of address kinds, each with a
 * rule that refuses it. SyslogPortAllowed and ServerAddressAllowed hold these rules without a
 * form, and the Check methods apply them to the edit boxes.
 */
#include "windows/system/LogHostEditForm.h"

#include <array>
#include <cstdint>

#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "shell/FocusIfEnabled.h"
#include "windows/system/SystemLogHostForm.h"

TLogHostEditForm* LogHostEditForm = nullptr;

namespace {

constexpr int kWidth = 300;
constexpr int kHeight = 300;
// Position of createAndGo in the row status list; CheckAdd requires it for a new row.
constexpr int kCreateAndGoItem = 3;
const char* const kTitle = "System Log Server Table: ";

// ---- the kinds of server address ----

struct AddressGroups {
    // One entry per dotted group; groups the text never reaches stay 0.
    std::array<long long, 4> value{};  // -1 for an empty group
    int dots = 0;
};

// One kind of address: its name, whether a server may have it, and the
// rule that refuses it when it may not.
struct AddressKind {
    char name[32];
    // Kinds with allowed true are skipped by the refusal loop, so only kinds marked false can turn
    // an address down.
    bool allowed;
    bool (*refuses)(const AddressGroups& groups);
};

bool FirstGroupIn(const AddressGroups& g, long long from, long long to) {
    return g.value[0] >= from && g.value[0] <= to;
}

const AddressKind kAddressKinds[] = {
    {"Unix Style", false, [](const AddressGroups& g) { return g.dots != 3; }},
    {"All Zero", true,
     [](const AddressGroups& g) {
         return g.value == std::array<long long, 4>{0, 0, 0, 0};
     }},
    {"All Boardcast", false,
     [](const AddressGroups& g) {
         return g.value == std::array<long long, 4>{255, 255, 255, 255};
     }},
    {"Local Host", false, [](const AddressGroups& g) { return g.value[0] == 127; }},
    {"Class A", true, [](const AddressGroups& g) { return FirstGroupIn(g, 0, 127); }},
    {"Class B", true, [](const AddressGroups& g) { return FirstGroupIn(g, 128, 191); }},
    {"Class C", true, [](const AddressGroups& g) { return FirstGroupIn(g, 192, 223); }},
    // Multicast starts at 224: 223 is an ordinary unicast first group.
    {"Class D", false, [](const AddressGroups& g) { return FirstGroupIn(g, 224, 239); }},
    {"Class E", false, [](const AddressGroups& g) { return FirstGroupIn(g, 240, 247); }},
};

// The value of a number text; -1 when it is not one.
long long NumberOrMinusOne(const std::string& text) {
    // At most sixteen digits stays far below the long long limit, so the sum cannot overflow; ""
    // or a longer text gives -1.
    if (text.empty() || text.size() > 16) return -1;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

QvSNMPRequest2Edits* TableBinder() {
    return SystemLogHostForm ? SystemLogHostForm->LogHostRequest : nullptr;
}

}  // namespace

bool SyslogPortAllowed(const std::string& text) {
    const long long port = NumberOrMinusOne(text);
    // A non-number gives -1 and fails both tests; "514" and "6000" pass, "600" and "70000" do not.
    return port == 514 || (port >= 6000 && port <= 65535);
}

bool ServerAddressAllowed(const std::string& text) {
    if (text.empty() || text.size() > 16) return false;
    AddressGroups groups;
    std::string group;
    for (char c : text) {
        if (c == '.') {
            // More than three dots can never make an address.
            if (groups.dots == 3) return false;
            // A group is closed at each dot; two dots in a row leave an empty group, stored as -1.
            groups.value[groups.dots++] = NumberOrMinusOne(group);
            group.clear();
        } else if (c >= '0' && c <= '9') {
            group += c;
        } else {
            return false;
        }
    }
    // The last group has no dot after it, so it is closed here at index dots.
    groups.value[groups.dots] = NumberOrMinusOne(group);
    // Runs before the range test: with fewer than three dots the missing groups are still 0 and
    // would pass it, as in "1.2.3".
    if (kAddressKinds[0].refuses(groups)) return false;
    for (long long value : groups.value)
        if (value < 0 || value > 255) return false;
    for (const AddressKind& kind : kAddressKinds)
        if (!kind.allowed && kind.refuses(groups)) return false;
    return true;
}

TLogHostEditForm::TLogHostEditForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("LogHostEditForm");
    SetCaption("Log Host Edit");
    SetPosition(poOwnerFormCenter);

    Label1 = Place<TLabel>(this, "Label1", 16, 20, 80, 13, " Index");
    cbxIndex = Place<TComboBox>(this, "cbxIndex", 110, 16, 170, 21);
    Label2 = Place<TLabel>(this, "Label2", 16, 50, 80, 13, " Facility");
    FacComboBox = Place<TComboBox>(this, "FacComboBox", 110, 46, 170, 21);
    Label3 = Place<TLabel>(this, "Label3", 16, 80, 80, 13, " Severity");
    SevComboBox = Place<TComboBox>(this, "SevComboBox", 110, 76, 170, 21);
    Label4 = Place<TLabel>(this, "Label4", 16, 110, 80, 13, " UDP Port");
    PortEdit = Place<TEdit>(this, "PortEdit", 110, 106, 170, 21);
    Label5 = Place<TLabel>(this, "Label5", 16, 140, 80, 13, " IP Address");
    IPAddrEdit = Place<TEdit>(this, "IPAddrEdit", 110, 136, 170, 21);
    Label6 = Place<TLabel>(this, "Label6", 16, 170, 80, 13, " State");
    StateComboBox = Place<TComboBox>(this, "StateComboBox", 110, 166, 170, 21);
    Label7 = Place<TLabel>(this, "Label7", 16, 200, 80, 13, " Row Status");
    RowComboBox = Place<TComboBox>(this, "RowComboBox", 110, 196, 170, 21);
    for (TComboBox* box : {cbxIndex, FacComboBox, SevComboBox, StateComboBox, RowComboBox})
        box->SetStyle(csDropDownList);
    SetButton = Place<TButton>(this, "SetButton", 60, 232, 80, 25, "Set");
    CloseButton = Place<TButton>(this, "CloseButton", 160, 232, 80, 25, "Close");

    OnActivate = [this](TObject* s) { FormActivate(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

void TLogHostEditForm::FormActivate(TObject*) {
    // In edit mode the other controls keep what the binder filled from the selected row; only
    // index and row status are locked.
    const bool add = EditMode == EditModeAdd;
    SetCaption(DialogCaption(kTitle, add));
    if (!add) {
        DisableControl(cbxIndex);
        DisableControl(RowComboBox);
        return;
    }
    EnableControl(cbxIndex);
    EnableControl(RowComboBox);
    // No index is preselected, so CheckAdd refuses until one is chosen; the other lists start at
    // their first entry.
    cbxIndex->SetItemIndex(-1);
    for (TComboBox* box : {FacComboBox, SevComboBox, StateComboBox, RowComboBox}) box->SetItemIndex(0);
    PortEdit->SetText("");
    IPAddrEdit->SetText("");
}

void TLogHostEditForm::Refuse(const std::string& message, TWinControl* focus) {
    ShowMessage(message);
    // A null focus, as for a busy binder, only shows the message.
    if (focus) FocusIfEnabled(focus);
}

bool TLogHostEditForm::CheckSyslogPort() {
    return SyslogPortAllowed(PortEdit->Text());
}

bool TLogHostEditForm::CheckServerAddress() {
    return ServerAddressAllowed(IPAddrEdit->Text());
}

bool TLogHostEditForm::SomeRowHasAddress(const std::string& address) const {
    TListItems* rows = SystemLogHostForm->ListView1->Items();
    for (int i = 0; i < rows->Count(); ++i) {
        TStrings* cells = rows->Item(i)->SubItems();
        // Sub-item 0 is taken as the server address; rows with no sub-items never match.
        if (cells->Count() > 0 && cells->Strings(0) == address) return true;
    }
    return false;
}

bool TLogHostEditForm::CheckAdd() {
    // Stops at the first fault, shows its message and moves focus to the control at fault. An
    // empty port is let through and is left out of the write later.
    if (cbxIndex->ItemIndex() < 0) return Refuse("Index is needed.", cbxIndex), false;
    if (!PortEdit->Text().empty() && !CheckSyslogPort())
        return Refuse("The range of UDP Port for syslog is 514 or 6000-65535.", PortEdit), false;
    if (IPAddrEdit->Text().empty()) return Refuse("IP Address should be set.", IPAddrEdit), false;
    if (!CheckServerAddress()) return Refuse("IP Address in not valid.", IPAddrEdit), false;
    if (SomeRowHasAddress(IPAddrEdit->Text())) return Refuse("IP Address must be different.", IPAddrEdit), false;
    if (RowComboBox->ItemIndex() != kCreateAndGoItem) return Refuse("State should be createAndGo.", RowComboBox), false;
    // Checked last, once every field has passed.
    if (TableBinder()->Busy) return Refuse("Get data not complete", nullptr), false;
    return true;
}

bool TLogHostEditForm::CheckEdit() {
    if (!PortEdit->Text().empty() && !CheckSyslogPort())
        return Refuse("The range of UDP Port for syslog is 514 or 6000-65535.", PortEdit), false;
    if (IPAddrEdit->Text().empty()) return Refuse("IP Address should be set.", IPAddrEdit), false;
    if (!CheckServerAddress()) return Refuse("IP Address in not valid.", IPAddrEdit), false;
    TListItems* rows = SystemLogHostForm->ListView1->Items();
    TListItem* own = nullptr;
    for (int i = 0; i < rows->Count() && !own; ++i)
        if (rows->Item(i)->Caption() == cbxIndex->Text()) own = rows->Item(i);
    // When rows exist, an index that names none of them is refused; an empty list skips this
    // check.
    if (rows->Count() > 0 && !own) return Refuse("Index is needed.", cbxIndex), false;
    const std::string typed = IPAddrEdit->Text();
    const bool keepsOwn = own && own->SubItems()->Count() > 0 && own->SubItems()->Strings(0) == typed;
    if (!keepsOwn && SomeRowHasAddress(typed)) return Refuse("IP Address must be different.", IPAddrEdit), false;
    return true;
}

void TLogHostEditForm::SetButtonClick(TObject*) {
    QvSNMPRequest2Edits* binder = TableBinder();
    if (!binder) return;
    const bool add = EditMode == EditModeAdd;
    // Failed checks return before Close, so the dialog stays open for correction.
    if (!(add ? CheckAdd() : CheckEdit())) return;
    try {
        bool sent = false;
        {
            LeaveOut write(binder, {});
            const struct {
                int column;
                TWinControl* control;
            } fields[] = {
                {shFacility, FacComboBox}, {shSeverity, SevComboBox}, {shUdpPort, PortEdit},
                {shIpAddress, IPAddrEdit}, {shState, StateComboBox},
            };
            QvSNMPVarList& vars = binder->Request.VarList;
            for (const auto& field : fields)
                if (field.control->Text().empty()) vars.GetVar(field.column)->access |= ACC_INVALID;
            if (!add) {
                // An edit names an existing row: its status and a null address stay as they are.
                if (IPAddrEdit->Text() == "0.0.0.0") vars.GetVar(shIpAddress)->access |= ACC_INVALID;
                vars.GetVar(shRowStatus)->access |= ACC_INVALID;
            }
            binder->Request.Active = true;
            // StartSet returns whether a set went out; only then is the table read again.
            sent = SystemLogHostForm->StartSet(binder, 0, true);
        }
        if (sent) SystemLogHostForm->StartGet(binder);
    } catch (const std::exception& e) {
        SystemLogHostForm->ShowFailure(binder, e);
    }
    // Reached after a send or after a caught failure, so the dialog closes either way.
    Close();
}

void TLogHostEditForm::CloseButtonClick(TObject*) {
    Close();
}
