#pragma once
// The IPv6 access rules: lists the rules of the IPv6 profiles and adds,
// changes and deletes them. A rule matches packets by traffic class and
// flow label, or by source and destination address, and by TCP or UDP
// ports; it permits, denies or mirrors them on the ports chosen on "Ports".
// Add and Edit write the fields whose box is checked, the ports and the row
// status (its box is hidden and stays checked). Reads and writes are
// synchronous.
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

// The IPv6 rule table's objects, in table order.
enum AclIpv6RuleColumn {
    i6rProfileId,
    i6rAccessId,
    i6rClass,
    i6rFlowLabel,
    i6rSourceAddress,
    i6rDestinationAddress,
    i6rEnablePriority,
    i6rPriority,
    i6rReplacePriority,
    i6rPermit,
    i6rPorts,
    i6rRxRate,
    i6rRowStatus,
    i6rTimeRange,
    i6rOwner,
    i6rProtocol,
    i6rSourcePort,
    i6rDestinationPort,
    i6rMirrorGroup,
    AclIpv6RuleColumnCount
};

class TIpv6RuleForm : public TFeatureForm {
public:
    explicit TIpv6RuleForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void PermitComboBoxChange(TObject* Sender);
    void PriorityComboBoxChange(TObject* Sender);
    void cbxProtocolChange(TObject* Sender);
    void CheckButtonClick(TObject* Sender);
    void UncheckButtonClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    void ClearRuleFields();
    bool CheckRuleInput();

    TListView* ListView1;
    TLabel* RuleIDLabel;
    TEdit* edtRuleID;
    TLabel* AccessIDLabel;
    TEdit* edtRuleAccessID;
    TCheckBox* cbxRuleClass;
    TEdit* edtRuleClass;
    TCheckBox* cbxRuleFlowlabel;
    TEdit* edtRuleFlowlabel;
    TCheckBox* cbxRuleSrcIpv6addr;
    TEdit* edtRuleSrcIpv6addr;
    TCheckBox* cbxRuleDstIpv6addr;
    TEdit* edtRuleDstIpv6addr;
    TCheckBox* cbxEnablePriority;
    TComboBox* PriorityComboBox;
    TCheckBox* cbxPriority;
    TEdit* PriorityEdit;
    TCheckBox* cbxReplacePriority;
    TComboBox* ReplaceComboBox;
    TCheckBox* cbxPermit;
    TComboBox* PermitComboBox;
    TCheckBox* cbxRxRate;
    TEdit* RxRateEdit;
    TCheckBox* cbxRow;
    TLabel* RowStatusLabel;
    TComboBox* RowComboBox;
    TCheckBox* cbxTimeRange;
    TEdit* edtTimeRange;
    TLabel* OwnerLabel;
    TComboBox* OwnerComboBox;
    TCheckBox* ProtocolCheckBox;
    TComboBox* cbxProtocol;
    TCheckBox* SourcePortCheckBox;
    TEdit* edtSourcePort;
    TCheckBox* DestinationPortCheckBox;
    TEdit* edtDestinationPort;
    TCheckBox* MirrorGroupIDCheckBox;
    TEdit* edtMirrorGroupID;
    TPageControl* pgc1;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* EditButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* CheckButton;
    TButton* UncheckButton;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* Ipv6RuleRequest = nullptr;
    TStackingPortUitForm* Ports = nullptr;

private:
    // Edit and Delete disabled, the two ID edits and Add enabled.
    void NoRowButtons();
    void ShowRowCount();
    // Unchecked fields and the priority pair left out, one Set, the words
    // restored, then Refresh; a raised failure resets the window.
    void SendRule();
    void FailedWrite(const std::exception& error);
};

extern TIpv6RuleForm* Ipv6RuleForm;

// Layer 2 > ACL > IPv6 Rule.
void IPv6Rule1Click(TObject* Sender);
