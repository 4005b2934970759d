#pragma once
// The Ethernet access rules: lists the rules of the Ethernet profiles and
// adds, changes and deletes them. A rule matches frames by VLAN name, MAC
// addresses, 802.1p priority and Ethernet type, and permits, denies or
// mirrors them on the ports chosen on "Static Ports". Add and Edit write
// the fields whose box is checked, the ports and the row status. Reads and
// writes are synchronous.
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

// The Ethernet rule table's objects, in table order.
enum AclEthernetRuleColumn {
    erMaskId,
    erAccessId,
    erVlanName,
    erSourceMac,
    erDestinationMac,
    er8021p,
    erEthernetType,
    erEnablePriority,
    erPriority,
    erReplacePriority,
    erPermit,
    erPorts,
    erRxRate,
    erRowStatus,
    erTimeRange,
    erOwner,
    erMirrorGroup,
    erReplaceDscpState,
    erReplaceDscpValue,
    AclEthernetRuleColumnCount
};

class TEthernetInformationRuleForm : public TFeatureForm {
public:
    explicit TEthernetInformationRuleForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void PermitComboBoxChange(TObject* Sender);
    void EnablePriorityComboBoxChange(TObject* Sender);
    void EnableReplComboBoxChange(TObject* Sender);
    void AddCheckButtonClick(TObject* Sender);
    void CleanCheButtonClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    void ClearRuleFields();
    bool CheckRuleInput();

    TListView* ListView1;
    TLabel* MaskIDLabel;
    TEdit* MaskIDEdit;
    TLabel* AccessLabel;
    TEdit* AccessEdit;
    TCheckBox* cbxVlan;
    TEdit* VlanRuleEdit;
    TCheckBox* cbxSource;
    TEdit* SourceMACEdit;
    TCheckBox* cbxDestination;
    TEdit* DestMACEdit;
    TCheckBox* cbxIEEE802dot1P;
    TEdit* IEEE8021pEdit;
    TCheckBox* cbxEtherType;
    TEdit* EthTypeEdit;
    TCheckBox* cbxEnablePriority;
    TComboBox* EnablePriorityComboBox;
    TCheckBox* cbxPriority;
    TEdit* PriorityEdit;
    TCheckBox* cbxReplacePriority;
    TComboBox* ReplacePriorityComboBox;
    TCheckBox* cbxPermit;
    TComboBox* PermitComboBox;
    TCheckBox* cbxRxRate;
    TEdit* RxRateEdit;
    TLabel* RowStatusLabel;
    TComboBox* RowComboBox;
    TCheckBox* cbxTimeRange;
    TEdit* edtTimeRange;
    TLabel* OwnerLabel;
    TComboBox* RuleOwnerComboBox;
    TCheckBox* MirrorIDCheckBox;
    TEdit* MirrorIDEdit;
    TCheckBox* cbxEnableReplaceDscp;
    TComboBox* EnableReplComboBox;
    TCheckBox* cbxValue;
    TEdit* ReplaceDSCPEdit;
    TPageControl* PageControl1;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* EditButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* AddCheckButton;
    TButton* CleanCheButton;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* EthernetRuleRequest = nullptr;
    TStackingPortUitForm* StaticPorts = nullptr;

private:
    // Edit and Delete disabled, the two ID edits and Add enabled.
    void NoRowButtons();
    void ShowRowCount();
    // The fields whose unchecked box leaves their variable out of a write.
    void LeaveOutUncheckedFields();
    void LeaveOutPriority();
    // One Set of the controls' row, the words restored, then Refresh; a
    // raised failure resets the window and goes to the status line.
    void SendRule(bool add);
    void FailedWrite(const std::exception& error, bool add);
};

extern TEthernetInformationRuleForm* EthernetInformationRuleForm;

// Layer 2 > ACL > Ethernet Rule.
void RuleOfEthernetInformation1Click(TObject* Sender);
