#pragma once
// The OSPF ECMP hash: the ECMP state and the packet fields the
// equal-cost multipath hash uses, each enabled or disabled. A check box per
// object selects it for the next write; of source IP, CRC low and CRC high
// at most one is selected at a time.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TCheckBox;
class TComboBox;
class TLabel;

// The ECMP settings' objects.
enum EcmpColumn { ecDestinationIp, ecSourceIp, ecCrcLow, ecCrcHigh, ecTcpUdpPort, ecState, EcmpColumnCount };

class TECMPManagementForm : public TFeatureForm {
public:
    explicit TECMPManagementForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void ClearButtonClick(TObject* Sender);
    void CheckBox2Click(TObject* Sender);
    void CheckBox3Click(TObject* Sender);
    void CheckBox4Click(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    // One write of the checked objects only; false (after its message)
    // when no box is checked and nothing went out.
    bool SetCheckedObjects();

    // CheckBox1 .. CheckBox6, record 0 .. 5.
    TCheckBox* CheckBoxes[EcmpColumnCount];
    TLabel* Labels[EcmpColumnCount];
    TComboBox* DestIPcbx;
    TComboBox* IPSourcecbx;
    TComboBox* CRCLowcbx;
    TComboBox* CRCHighcbx;
    TComboBox* TCP_UDPPortcbx;
    TComboBox* Statecbx;
    TButton* GetButton;
    TButton* SetButton;
    TButton* ClearButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* EcmpRequest = nullptr;

private:
    // Checking one of boxes 2 to 4 unchecks the other two.
    void ExcludeOthers(int checked);
    void ShowCaughtFailure(const std::exception& error);
};

extern TECMPManagementForm* ECMPManagementForm;

// Layer 3 > OSPF ECMP Management.
void OSPFECMPManagement1Click(TObject* Sender);
