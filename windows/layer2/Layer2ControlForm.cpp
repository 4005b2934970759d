/*
 * Builds and drives a window of eighteen switch-wide settings, each a check box, label and value
 * control laid out from the kRows table, with three SNMP binders behind them: one for the sixteen
 * settings as one variable list, and one each for the Web and the Telnet TCP port. The constructor
 * places the controls, keeps them in Rows sorted into write order, and wires the events.
 * FormCreate then binds each control to its variable and runs the first read. A read takes the
 * settings first, then applies the port rules, then reads each port only while its service reads
 * "enabled". A write sends the checked settings, reads them back, and then handles each port
 * through WritePort; AnyBusy keeps both buttons from starting a request while one runs or a binder
 * is missing.
 */
#include "windows/layer2/Layer2ControlForm.h"

#include <algorithm>
#include <iterator>

#include "mib/Oid_model.h"
#include "platform/System.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPSession.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

// Starts null; DeviceControl1Click hands it to ShowFeatureForm.
TLayer2ControlForm* Layer2ControlForm = nullptr;

namespace {

constexpr int kWidth = 543;
constexpr int kHeight = 668;

// The pause before a port that was not written is read again (ms).
constexpr unsigned kPortPauseV3 = 1500;
// WritePort uses kPortPauseV3 when DefaultSecurity.version is 3 and this value for any other
// version.
constexpr unsigned kPortPause = 800;

// Rows top to bottom: label, value control, its check box, the settings
// variable (-1: the Web port, -2: the Telnet port) and the edit's format
// (none for a combo box).
struct RowDesign {
    const char* label;
    const char* control;
    const char* box;
    int variable;
    const char* format;
};

// Order here is screen order, and the constructor's index casts and CheckBoxN assignments depend
// on it: the edits sit at 4, 5, 7, 8, 10 and 12, the rows that have a format.
constexpr RowDesign kRows[] = {
    {"IGMP Snooping State", "IGMPComBo", "CheckBox1", 0, nullptr},
    {"Snooping Multicast Route Only State", "SnoopingComBo", "CheckBox2", 1, nullptr},
    {"RMON State", "RmonComBo", "CheckBox3", 2, nullptr},
    {"Clean All Statistic Counter", "CleanComBo", "CheckBox4", 3, nullptr},
    {"VLAN ID Of FDB Table (1-4094)", "VlanEdit", "CheckBox5", 4, "%i{n1x4094l4}"},
    {"Management VLAN ID (1-4094)", "edtMVlanID", "CheckBox11", 5, "%i{n1x4094l4}"},
    {"MAC Notification", "cbxMACNotify", "CheckBox12", 6, nullptr},
    {"MAC Notify History Size (1-500)", "edtNotifySize", "CheckBox13", 7, "%i{n1x500l3}"},
    {"MAC Notify Interval", "edtNotifyInterval", "CheckBox14", 8, "%i{n1x2147483647}"},
    {"Web State", "WebStateComBo", "CheckBox6", 9, nullptr},
    {"Web Port", "WebPortEdit", "CheckBox7", -1, "%i{n1x65535}"},
    {"Telnet State", "TelStateComBo", "CheckBox8", 10, nullptr},
    {"Telnet Port", "TelPortEdit", "CheckBox9", -2, "%i{n1x65535}"},
    {"IP Auto Configuration", "IPConfigComBo", "CheckBox10", 11, nullptr},
    {"CLI Paging", "CliPagingComBo", "CheckBox16", 12, nullptr},
    {"LLDP State", "LLDPStatecbx", "CheckBox17", 13, nullptr},
    {"LLDP Forward Message State", "LLDPfwdmsgStatecbx", "CheckBox18", 14, nullptr},
    {"Port Mirror Global State", "PortMirrorComboBox", "CheckBox19", 15, nullptr},
};
// Must equal the number of rows whose variable is 0 or more (here 0 to 15), because the sort ranks
// the port rows from it.
constexpr int kSettingsCount = 16;

}  // namespace

TLayer2ControlForm::TLayer2ControlForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("Layer2ControlForm");
    SetCaption("Layer2 Control");
    StatusBar1 = PlaceStatusBar();

    // Each row: a box only as wide as itself, the label, the value control.
    TWinControl* controls[std::size(kRows)];
    TCheckBox* boxes[std::size(kRows)];
    // Rows start at 12 and step by 32 pixels, so the eighteenth row sits at 556 and the hidden PoE
    // row gets top 588 after the loop.
    int top = 12;
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const RowDesign& row = kRows[i];
        boxes[i] = Place<TCheckBox>(this, row.box, 12, top + 2, 17, 17);
        Place<TLabel>(this, "", 36, top + 4, 220, 13, row.label);
        // A format marks an edit; without one the value is a drop-down list combo, where the user
        // picks an item and cannot type.
        if (row.format)
            controls[i] = Place<TEdit>(this, row.control, 262, top, 150, 21);
        else {
            auto* combo = Place<TComboBox>(this, row.control, 262, top, 150, 21);
            combo->SetStyle(csDropDownList);
            controls[i] = combo;
        }
        top += 32;
    }
    // Each cast must match the control kind the loop chose for that index.
    IGMPComBo = static_cast<TComboBox*>(controls[0]);
    SnoopingComBo = static_cast<TComboBox*>(controls[1]);
    RmonComBo = static_cast<TComboBox*>(controls[2]);
    CleanComBo = static_cast<TComboBox*>(controls[3]);
    VlanEdit = static_cast<TEdit*>(controls[4]);
    edtMVlanID = static_cast<TEdit*>(controls[5]);
    cbxMACNotify = static_cast<TComboBox*>(controls[6]);
    edtNotifySize = static_cast<TEdit*>(controls[7]);
    edtNotifyInterval = static_cast<TEdit*>(controls[8]);
    WebStateComBo = static_cast<TComboBox*>(controls[9]);
    WebPortEdit = static_cast<TEdit*>(controls[10]);
    TelStateComBo = static_cast<TComboBox*>(controls[11]);
    TelPortEdit = static_cast<TEdit*>(controls[12]);
    IPConfigComBo = static_cast<TComboBox*>(controls[13]);
    CliPagingComBo = static_cast<TComboBox*>(controls[14]);
    LLDPStatecbx = static_cast<TComboBox*>(controls[15]);
    LLDPfwdmsgStatecbx = static_cast<TComboBox*>(controls[16]);
    PortMirrorComboBox = static_cast<TComboBox*>(controls[17]);
    CheckBox1 = boxes[0];
    CheckBox2 = boxes[1];
    CheckBox3 = boxes[2];
    CheckBox4 = boxes[3];
    CheckBox5 = boxes[4];
    CheckBox11 = boxes[5];
    CheckBox12 = boxes[6];
    CheckBox13 = boxes[7];
    CheckBox14 = boxes[8];
    CheckBox6 = boxes[9];
    CheckBox7 = boxes[10];
    CheckBox8 = boxes[11];
    CheckBox9 = boxes[12];
    CheckBox10 = boxes[13];
    CheckBox16 = boxes[14];
    CheckBox17 = boxes[15];
    CheckBox18 = boxes[16];
    CheckBox19 = boxes[17];

    // The PoE row is designed but never shown, read or written.
    CheckBox15 = Place<TCheckBox>(this, "CheckBox15", 12, top + 2, 17, 17);
    lbPOE = Place<TLabel>(this, "lbPOE", 36, top + 4, 220, 13, "PoE State");
    cbxPOE = Place<TComboBox>(this, "cbxPOE", 262, top, 150, 21);
    for (TControl* control :
         {static_cast<TControl*>(CheckBox15), static_cast<TControl*>(lbPOE), static_cast<TControl*>(cbxPOE)})
        control->SetVisible(false);

    GetButton = Place<TButton>(this, "GetButton", 440, 12, 90, 25, "Refresh");
    SetButton = Place<TButton>(this, "SetButton", 440, 44, 90, 25, "Set Checked");
    CheckButton = Place<TButton>(this, "CheckButton", 440, 76, 90, 25, "Check All");
    ClearButton = Place<TButton>(this, "ClearButton", 440, 108, 90, 25, "Clear Checked");
    CloseButton = Place<TButton>(this, "CloseButton", 440, 140, 90, 25, "Close");

    // Rows pairs each box and control with its variable, first in screen order and then re-sorted
    // below.
    for (std::size_t i = 0; i < std::size(kRows); ++i) Rows.push_back({boxes[i], controls[i], kRows[i].variable});
    // Write order: the settings in variable order, then the Web and the Telnet port.
    std::stable_sort(Rows.begin(), Rows.end(), [](const SettingRow& a, const SettingRow& b) {
        // Settings keep their own index; the Web port (-1) ranks 16 - 1 + 1 = 16 and the Telnet
        // port (-2) ranks 17, so afterwards Rows[i].variable is i for 0 to 15.
        auto rank = [](int variable) { return variable >= 0 ? variable : kSettingsCount - 1 - variable; };
        return rank(a.variable) < rank(b.variable);
    });

    // Binders are made only in FormCreate, and until then AnyBusy reports busy.
    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    CheckButton->OnClick = [this](TObject* s) { CheckButtonClick(s); };
    ClearButton->OnClick = [this](TObject* s) { ClearButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    WebStateComBo->OnChange = [this](TObject* s) { WebStateComBoChange(s); };
    // Changing any of these combos re-applies the Telnet port rule, not a rule of its own.
    for (TComboBox* combo :
         {TelStateComBo, IPConfigComBo, cbxPOE, CliPagingComBo, LLDPStatecbx, LLDPfwdmsgStatecbx, PortMirrorComboBox})
        combo->OnChange = [this](TObject* s) { TelStateComBoChange(s); };
}

void TLayer2ControlForm::FormCreate(TObject*) {
    try {
        // If anything here throws, the message goes to the status bar and no read runs; binders
        // left null make AnyBusy return true, so Refresh and Set Checked then do nothing.
        SettingsRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        SettingsRequest->Request.VarList = QvSNMPVarList(Layer2ControlSettings, SVT_SV, 0);
        for (std::size_t i = 0; i < std::size(kRows); ++i) {
            const RowDesign& row = kRows[i];
            // Port rows are skipped because they belong to WebPortRequest and TelnetPortRequest.
            if (row.variable < 0) continue;
            // Indexing Rows by variable relies on the constructor's sort; for example Telnet
            // State, kRows[11] with variable 10, sits at Rows[10].
            TWinControl* control = Rows[std::size_t(row.variable)].control;
            if (row.format)
                SettingsRequest->BindFormatted(row.variable, row.format, control);
            else
                SettingsRequest->BindEdit(row.variable, control);
        }
        SettingsRequest->SetStatusPanel(StatusLine());
        SettingsRequest->Mode = 0;

        WebPortRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        WebPortRequest->Request.VarList = QvSNMPVarList(WebTcpPort, SVT_SV, 0);
        WebPortRequest->BindFormatted(0, "%i{n1x65535}", WebPortEdit);
        WebPortRequest->SetStatusPanel(StatusLine());
        WebPortRequest->Mode = 0;

        TelnetPortRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        TelnetPortRequest->Request.VarList = QvSNMPVarList(TelnetTcpPort, SVT_SV, 0);
        TelnetPortRequest->BindFormatted(0, "%i{n1x65535}", TelPortEdit);
        TelnetPortRequest->SetStatusPanel(StatusLine());
        TelnetPortRequest->Mode = 0;
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
        return;
    }
    ReadSequence();
}

bool TLayer2ControlForm::AnyBusy() const {
    // A null binder means FormCreate stopped part way, and it counts as busy so no request runs on
    // it.
    for (QvSNMPRequest2Edits* binder : {SettingsRequest, WebPortRequest, TelnetPortRequest})
        if (!binder || binder->Busy) return true;
    return false;
}

void TLayer2ControlForm::ReadSequence() {
    try {
        // A failed settings read ends the sequence, leaving both ports unread and the port
        // controls as they were.
        if (!SettingsRequest->Get()) return;
        // The service states just read decide whether the port edits are usable and whether the
        // ports below are read.
        WebStateComBoChange(WebStateComBo);
        TelStateComBoChange(TelStateComBo);
        // A failed Web port read also skips the Telnet port.
        if (WebStateComBo->Text() == "enabled" && !WebPortRequest->Get()) return;
        if (TelStateComBo->Text() == "enabled") TelnetPortRequest->Get();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TLayer2ControlForm::ServiceRule(TComboBox* state, TEdit* port, TCheckBox* box) {
    // Any other text, such as an empty combo before the first read, leaves the port controls
    // unchanged.
    const std::string text = state->Text();
    if (text == "disabled") {
        port->SetText("");
        port->SetEnabled(false);
        port->SetColor(clScrollBar);
        // Unchecking as well as clearing keeps an emptied port from tripping the "Some Checked
        // fields are empty." check and keeps WritePort from writing it.
        box->SetChecked(false);
        box->SetEnabled(false);
    } else if (text == "enabled") {
        port->SetEnabled(true);
        port->SetColor(clWindow);
        box->SetEnabled(true);
    }
}

void TLayer2ControlForm::WebStateComBoChange(TObject*) {
    ServiceRule(WebStateComBo, WebPortEdit, CheckBox7);
}

void TLayer2ControlForm::TelStateComBoChange(TObject*) {
    ServiceRule(TelStateComBo, TelPortEdit, CheckBox9);
}

void TLayer2ControlForm::GetButtonClick(TObject*) {
    if (AnyBusy()) return;
    ReadSequence();
}

void TLayer2ControlForm::SetPortBoxes(bool checked) {
    for (const SettingRow& row : Rows)
        if (row.variable >= 0 || row.box->Enabled()) row.box->SetChecked(checked);
}

void TLayer2ControlForm::CheckButtonClick(TObject*) {
    SetPortBoxes(true);
}

void TLayer2ControlForm::ClearButtonClick(TObject*) {
    SetPortBoxes(false);
}

void TLayer2ControlForm::CloseButtonClick(TObject*) {
    Close();
}

void TLayer2ControlForm::WritePort(TComboBox* state, TCheckBox* box, TEdit* port, QvSNMPRequest2Edits* binder) {
    // A port whose service is not enabled is neither written nor read.
    if (state->Text() != "enabled") return;
    if (box->Checked()) {
        try {
            LeaveOut none(binder, {});
            binder->Set(1, true, nullptr);
        } catch (const std::exception& e) {
            StatusLine()->SetText(e.what());
        }
        // The port is read back even after a failed write, so the edit shows what the switch
        // holds.
        binder->Get();
        return;
    }
    // Not written: the switch may be restarting the service; give it time.
    if (!binder->Get()) return;
    // The edit is emptied and made read-only during the pause so stale text is neither shown nor
    // edited before the second read.
    port->SetText("");
    port->SetReadOnly(true);
    // With DefaultSecurity.version 3 the wait is 1500 ms; with any other version it is 800 ms.
    platform::Sleep(DefaultSecurity.version == 3 ? kPortPauseV3 : kPortPause);
    port->SetReadOnly(false);
    binder->Get();
}

void TLayer2ControlForm::SetButtonClick(TObject*) {
    if (AnyBusy()) return;
    // With no row checked the set would carry nothing, yet read as done.
    if (std::none_of(std::begin(Rows), std::end(Rows), [](const SettingRow& row) { return row.box->Checked(); })) {
        ShowMessage(kNothingChecked);
        return;
    }
    for (const SettingRow& row : Rows) {
        // Rows are in write order, so the first checked row with empty text gets the message and
        // the focus; a drop-down combo with nothing selected also has empty text.
        if (row.box->Checked() && row.control->Text().empty()) {
            ShowMessage("Some Checked fields are empty.");
            // CanFocus keeps SetFocus off a control that is disabled or hidden.
            if (row.control->CanFocus()) row.control->SetFocus();
            return;
        }
    }
    try {
        LeaveOut unchecked(SettingsRequest, {});
        QvSNMPVarList& list = SettingsRequest->Request.VarList;
        for (const SettingRow& row : Rows)
            if (row.variable >= 0 && !row.box->Checked()) list.GetVar(row.variable)->access |= ACC_INVALID;
        SettingsRequest->Set(0, true, nullptr);
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
    // The settings are read back even after a failed set; only a failed read stops the port steps.
    if (!SettingsRequest->Get()) return;
    // The read may have changed the Web or Telnet state, so the port rules run again before the
    // ports are handled.
    WebStateComBoChange(WebStateComBo);
    TelStateComBoChange(TelStateComBo);
    // Web comes first, then Telnet, each through its own binder.
    WritePort(WebStateComBo, CheckBox7, WebPortEdit, WebPortRequest);
    WritePort(TelStateComBo, CheckBox9, TelPortEdit, TelnetPortRequest);
}

// Opens the shared form through ShowFeatureForm, owned by the main window, with this caption text.
void DeviceControl1Click(TObject*) {
    ShowFeatureForm(Layer2ControlForm, MainWindowOwner(), "Layer 2 Device Global Settings: ");
}
