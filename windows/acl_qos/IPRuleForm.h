#pragma once
// The IPv4 access rules: lists them, adds, changes and deletes a rule. A
// rule belongs to an IPv4 profile through its first key and carries the
// packet values to match, its action (permit, deny or mirror), what a
// permitted packet gets, and the ports it applies to. Every optional field
// has a check box: an unchecked field stays out of the write.
#include <string>

#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TObject;
class TPageControl;
class TStackingPortUitForm;
class TStaticText;

// The IPv4 rule table's columns, in the catalogue's order.
enum IpRuleColumn {
    irProfileId,
    irAccessId,
    irRuleVlan,
    irSourceIp,
    irDestinationIp,
    irDscp,
    irProtocol,
    irIcmp,
    irIgmp,
    irSourcePort,
    irDestinationPort,
    irFlagBits,
    irProtocolId,
    irUserMask,
    irEnablePriority,
    irPriority,
    irReplacePriority,
    irEnableReplaceDscp,
    irReplaceDscp,
    irPermit,
    irPorts,
    irRxRate,
    irRowStatus,
    irTimeRange,
    irSourceMac,
    irOwner,
    irType,
    irCode,
    irMirrorGroupId,
    IpRuleColumnCount
};

class TIPRuleForm : public TFeatureForm {
public:
    explicit TIPRuleForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void CheckButtonClick(TObject* Sender);
    void UncheckButtonClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void PermitComboBoxChange(TObject* Sender);
    void PriorityComboBoxChange(TObject* Sender);
    void EnableReplComboBoxChange(TObject* Sender);

    void ClearRuleFields();
    bool CheckRuleInput();
    bool CheckPortChosen();
    void LeaveOutByRuleProtocol();
    void LeaveOutPriority();

    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* EditButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* CheckButton;
    TButton* UncheckButton;
    TButton* btnClose;
    TPageControl* PageControl1;
    TStatusBar* StatusBar1;

    TEdit* IPRuleEdit;
    TEdit* AccessIDEdit;
    TCheckBox* cbxVlan;
    TEdit* VLANEdit;
    TCheckBox* cbxSourceIP;
    TEdit* SourceIPEdit;
    TCheckBox* cbxDestIP;
    TEdit* DestIPEdit;
    TCheckBox* cbxDscp;
    TEdit* DSCPEdit;
    TCheckBox* cbxProtocol;
    TComboBox* ProtocolComboBox;
    TCheckBox* cbxRuleIcmp;
    TComboBox* RuleIcmpComboBox;
    TCheckBox* cbxRuleIgmp;
    TComboBox* RuleIgmpComboBox;
    TCheckBox* cbxSourcePort;
    TEdit* SourcePortEdit;
    TCheckBox* cbxDestPort;
    TEdit* DestPortEdit;
    TCheckBox* cbxFBs;
    TEdit* FlagEdit;
    TCheckBox* cbxProtocolID;
    TEdit* ProtocolIDEdit;
    TCheckBox* cbxUserMask;
    TEdit* UserMaskEdit;
    TCheckBox* cbxType;
    TEdit* TypeEdit;
    TCheckBox* cbxCode;
    TEdit* CodeEdit;
    TCheckBox* cbxPermit;
    TComboBox* PermitComboBox;
    TCheckBox* MirrorIDCheckBox;
    TEdit* MirrorIDEdit;
    TCheckBox* cbxEnablePriority;
    TComboBox* PriorityComboBox;
    TCheckBox* cbxPriority;
    TEdit* PriorityEdit;
    TCheckBox* cbxReplacePriority;
    TComboBox* ReplaceComboBox;
    TCheckBox* cbxEnableReplaceDscp;
    TComboBox* EnableReplComboBox;
    TCheckBox* cbxValue;
    TEdit* DSCPValueEdit;
    TCheckBox* cbxRxRate;
    TEdit* RxRateEdit;
    TCheckBox* cbxTimeRange;
    TEdit* edtTimeRange;
    TComboBox* OwnerComboBox;
    TEdit* SrcMacAddressEdit;
    TLabel* RowStatusLabel;
    TComboBox* RowComboBox;

    QvSNMPRequest2Edits* RuleRequest = nullptr;
    TStackingPortUitForm* PortPicker = nullptr;

private:
    void NoRowButtons();
    void ShowRowCount();
    // Add and Edit: the checked fields, the ports and the row status.
    void SendRule();
    // A failure raised while sending or reading: the resets and its message.
    void ShowSendFailure(const std::string& message);
};

extern TIPRuleForm* IPRuleForm;

// Layer 2 > ACL > IP Rule.
void IPRule1Click(TObject* Sender);
