/*
 * The OSPF ECMP hash window shows six settings objects, each in a drop-down combo bound to one
 * scalar binder, with a check box per row choosing which objects the next write carries. Refresh
 * reads all six. Set Checked leaves the unchecked objects out of one write and then reads again.
 * Clear Checked unchecks every box. Boxes 2 to 4 (source IP, CRC low, CRC high) exclude one
 * another through ExcludeOthers.
 */
#include "windows/layer3/ECMPManagementForm.h"

#include <string>

#include "mib/Oid_layer3.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/WriteChecks.h"

TECMPManagementForm* ECMPManagementForm = nullptr;

namespace {

constexpr int kWidth = 418;
constexpr int kHeight = 245;

// The rows of the window, record order: check box, label, combo box.
struct EcmpRow {
    // The component name of the row's check box.
    const char* checkBox;
    // The label text shown to the check box's right.
    const char* label;
    const char* comboBox;
};
// Indexed by EcmpColumn: for example, entry 2 (ecCrcLow) gives CheckBox3, "CRC Low" and CRCLowcbx.
constexpr EcmpRow kRows[EcmpColumnCount] = {
    {"CheckBox1", "Destination IP", "DestIPcbx"},    {"CheckBox2", "IP Source", "IPSourcecbx"},
    {"CheckBox3", "CRC Low", "CRCLowcbx"},           {"CheckBox4", "CRC High", "CRCHighcbx"},
    {"CheckBox5", "TCP/UDP Port", "TCP_UDPPortcbx"}, {"CheckBox6", "ECMP State", "Statecbx"},
};

}  // namespace

TECMPManagementForm::TECMPManagementForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("ECMPManagementForm");
    SetCaption("ECMPManagementFormUnit");
    StatusBar1 = PlaceStatusBar();

    TComboBox* combos[EcmpColumnCount];
    for (int i = 0; i < EcmpColumnCount; ++i) {
        // The rows are 26 pixels apart, so row 0 starts at top 12 and row 5 at 142.
        const int top = 12 + i * 26;
        CheckBoxes[i] = Place<TCheckBox>(this, kRows[i].checkBox, 16, top + 2, 17, 17);
        Labels[i] =
            Place<TLabel>(this, ("Label" + std::to_string(i + 1)).c_str(), 40, top + 4, 110, 13, kRows[i].label);
        combos[i] = Place<TComboBox>(this, kRows[i].comboBox, 156, top, 120, 21);
        combos[i]->SetStyle(csDropDownList);
    }
    // The combos are handed out by EcmpColumn, matching the records they are bound to in
    // FormCreate.
    DestIPcbx = combos[ecDestinationIp];
    IPSourcecbx = combos[ecSourceIp];
    CRCLowcbx = combos[ecCrcLow];
    CRCHighcbx = combos[ecCrcHigh];
    TCP_UDPPortcbx = combos[ecTcpUdpPort];
    Statecbx = combos[ecState];

    GetButton = Place<TButton>(this, "GetButton", 304, 12, 96, 25, "Refresh");
    SetButton = Place<TButton>(this, "SetButton", 304, 44, 96, 25, "Set Checked");
    ClearButton = Place<TButton>(this, "ClearButton", 304, 76, 96, 25, "Clear Checked");
    CloseButton = Place<TButton>(this, "CloseButton", 304, 108, 96, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    ClearButton->OnClick = [this](TObject* s) { ClearButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
    // Only the three mutually exclusive boxes get click handlers. Boxes 1, 5 and 6 check freely.
    CheckBoxes[ecSourceIp]->OnClick = [this](TObject* s) { CheckBox2Click(s); };
    CheckBoxes[ecCrcLow]->OnClick = [this](TObject* s) { CheckBox3Click(s); };
    CheckBoxes[ecCrcHigh]->OnClick = [this](TObject* s) { CheckBox4Click(s); };
}

// Reports through the binder when one exists, otherwise through the status line, which covers a
// throw from the binder's own construction.
void TECMPManagementForm::ShowCaughtFailure(const std::exception& error) {
    if (EcmpRequest)
        EcmpRequest->ShowStatus(error.what());
    else if (StatusLine())
        StatusLine()->SetText(error.what());
}

void TECMPManagementForm::FormCreate(TObject*) {
    try {
        EcmpRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        EcmpRequest->Request.VarList = QvSNMPVarList(EcmpSettings, SVT_SV, 0);
        EcmpRequest->BindEdit(ecDestinationIp, DestIPcbx);
        EcmpRequest->BindEdit(ecSourceIp, IPSourcecbx);
        EcmpRequest->BindEdit(ecCrcLow, CRCLowcbx);
        EcmpRequest->BindEdit(ecCrcHigh, CRCHighcbx);
        EcmpRequest->BindEdit(ecTcpUdpPort, TCP_UDPPortcbx);
        EcmpRequest->BindEdit(ecState, Statecbx);
        EcmpRequest->SetStatusPanel(StatusLine());
        EcmpRequest->Mode = 0;
        // Applies the exclusion once at creation, as if box 2 had been clicked.
        CheckBox2Click(CheckBoxes[ecSourceIp]);
        EcmpRequest->Get();
    } catch (const std::exception& e) {
        ShowCaughtFailure(e);
    }
}

void TECMPManagementForm::ExcludeOthers(int checked) {
    // Unchecking a box leaves the other two as they are.
    if (!CheckBoxes[checked]->Checked()) return;
    for (int other : {ecSourceIp, ecCrcLow, ecCrcHigh})
        if (other != checked) CheckBoxes[other]->SetChecked(false);
}

void TECMPManagementForm::CheckBox2Click(TObject*) {
    ExcludeOthers(ecSourceIp);
}

void TECMPManagementForm::CheckBox3Click(TObject*) {
    ExcludeOthers(ecCrcLow);
}

void TECMPManagementForm::CheckBox4Click(TObject*) {
    ExcludeOthers(ecCrcHigh);
}

void TECMPManagementForm::GetButtonClick(TObject*) {
    if (!EcmpRequest || EcmpRequest->Busy) return;
    try {
        EcmpRequest->Get();
    } catch (const std::exception& e) {
        ShowCaughtFailure(e);
    }
}

void TECMPManagementForm::ClearButtonClick(TObject*) {
    // Only the selection boxes are unchecked; the combos keep their values.
    for (TCheckBox* box : CheckBoxes) box->SetChecked(false);
}

void TECMPManagementForm::SetButtonClick(TObject*) {
    if (!EcmpRequest || EcmpRequest->Busy) return;
    // When nothing was written, no read follows.
    if (!SetCheckedObjects()) return;
    // Not caught: a failed read is the default error box's.
    EcmpRequest->Get();
}

bool TECMPManagementForm::SetCheckedObjects() {
    // A checked box maps to -1 and an unchecked box to its record. For example, with only box 1
    // checked the list is {-1, 1, 2, 3, 4, 5}, so only the destination IP is written.
    auto unchecked = [this](int record) { return CheckBoxes[record]->Checked() ? -1 : record; };
    try {
        // The LeaveOut object lives until the end of the try block, which covers the check and the
        // write.
        LeaveOut write(EcmpRequest,
                       {unchecked(0), unchecked(1), unchecked(2), unchecked(3), unchecked(4), unchecked(5)});
        if (!layer3::CheckSomethingToWrite(EcmpRequest->Request.VarList)) return false;
        EcmpRequest->Set(0, true, nullptr);
    } catch (const std::exception& e) {
        ShowCaughtFailure(e);
    }
    // True is returned even after a caught failure, so SetButtonClick still reads again.
    return true;
}

void TECMPManagementForm::CloseButtonClick(TObject*) {
    Close();
}

void OSPFECMPManagement1Click(TObject*) {
    ShowFeatureForm(ECMPManagementForm, ApplicationOwner(), "OSPF ECMP Management: ");
}
