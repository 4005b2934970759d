#pragma once
// The dialog that adds or edits an IP interface through the table window's
// binder: one check box per object chooses what a write sends, and an Add
// first checks the address, the mask, the subnet, the name and the VLAN's
// rule of one primary interface before its secondary ones.
#include <string>

#include "shell/BasicForm.h"

class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TObject;
class TIpCtrlForm;

// The address rules of an interface, in the order they are applied; a rule
// refuses an address only when it is not allowed.
struct IPv4AddressRule {
    char name[33];
    int allowed;
};
extern const IPv4AddressRule IPv4AddressRules[11];

// An interface address that passes every refused rule.
bool CheckInterfaceAddress(const std::string& text);
// The address with the parts beyond the mask's 255s set to 0 ("10.1.0.0"
// for 10.1.2.3 and 255.255.0.0); every part kept for another mask.
std::string SubnetKey(const std::string& address, const std::string& mask);

class TIPCtrlEdtForm : public TBasicForm {
public:
    // The owner is the table window whose binder the controls are bound to.
    explicit TIPCtrlEdtForm(TIpCtrlForm* AOwner);

    void FormActivate(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void CheckButtonClick(TObject* Sender);
    void UncheckButtonClick(TObject* Sender);
    void cbxSecondaryChange(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    int EditMode = 0;  // 0 Add, 1 Edit

    TCheckBox* InterfaceNameCheckBox;
    TEdit* edtInterface;
    TLabel* lblIndex;
    TEdit* edtIndex;
    TCheckBox* IPAddressCheckBox;
    TEdit* edtIPAddr;
    TCheckBox* SubnetMaskCheckBox;
    TEdit* edtMask;
    TCheckBox* VLANNameCheckBox;
    TEdit* edtVlan;
    TCheckBox* SecondaryCheckBox;
    TComboBox* cbxSecondary;
    TCheckBox* ModeCheckBox;
    TComboBox* cbxMode;
    TCheckBox* AdminStateCheckBox;
    TComboBox* cbxAdmin;
    TLabel* lblIpv6Addr;
    TEdit* edtIpv6Addr;
    TLabel* lblIpv6Prefix;
    TEdit* edtIPv6Prefix;
    TCheckBox* StateCheckBox;
    TComboBox* cbxState;
    TCheckBox* ProxyARPCheckBox;
    TComboBox* ProxyARPComboBox;
    TCheckBox* LocalProxyArpCheckBox;
    TComboBox* ProxyARPStateComboBox;
    TCheckBox* ipV6LKAutoStateCheckBox;
    TComboBox* cbxAutoState;
    TCheckBox* DHCPv6CheckBox;
    TComboBox* ClientStatecbx;
    TCheckBox* DirectedBroadcastStateCheckBox;
    TComboBox* DirectedBroadcastStateCBX;
    TCheckBox* MTUCheckBox;
    TEdit* IPMTUEdit;
    TLabel* lblIpv4Admin;
    TComboBox* cbxIpv4Admin;
    TLabel* lblIpv6Admin;
    TComboBox* cbxIpv6Admin;
    TLabel* lblIpv6OperState;
    TComboBox* cbxIpv6OperState;
    TButton* btnSet;
    TButton* CheckButton;
    TButton* UncheckButton;
    TButton* btnClose;

private:
    bool AddChecks();
    bool AddressChecks();
    bool VlanChecks();
    bool ChosenCombos();
    // Every value the checked boxes send is one the switch takes.
    bool CheckedValuesHold();
    void Write(bool leaveOutAddress);
    TIpCtrlForm* Table;
};

extern TIPCtrlEdtForm* IPCtrlEdtForm;
