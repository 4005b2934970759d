#pragma once
// The NLB multicast forwarding entries: per VLAN and MAC address the egress
// ports, on a port picker. Add creates an entry from its VLAN and address
// alone; Set writes the selected entry's ports; Delete destroys the entry
// in the edits. The binder's Busy alone holds the buttons back.
#include "mib/Oid_model.h"
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListItem;
class TListView;
class TObject;
class TPageControl;
class TStackingPortUitForm;
class TStaticText;

// The window's table: the catalogue's NlbFdbTable.
inline const MibDefinitionTable NLBMulticastFdbMibTable = NlbFdbTable;

enum NLBMulticastFdbColumn { nfVlanIndex, nfMacAddress, nfEgressPorts, nfRowStatus, NLBMulticastFdbColumnCount };

class TNLBUnicastFDBForm : public TFeatureForm {
public:
    explicit TNLBUnicastFDBForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void LV_dot1qStaticUnicastEntryClick(TObject* Sender);
    void LV_dot1qStaticUnicastEntryChange(TObject* Sender);
    void ClearNlbEntry();

    TStaticText* ST_Count;
    TLabel* lbl1;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TButton* AddBtn;
    TButton* DeleteBtn;
    TButton* CloseButton;
    TListView* LV_dot1qStaticUnicastEntry;
    TLabel* Label8;
    TEdit* ED_UnicastVID;
    TLabel* Label9;
    TEdit* UnicastAddress;
    TLabel* Label10;
    TComboBox* UStatus;
    TPageControl* pgc1;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* NlbRequest = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;

private:
    // An entry's key as typed: the VLAN and a MAC address of twelve
    // hexadecimal digits; else nothing may be sent, as no key would be made.
    bool KeyIsComplete();
    void ShowInPanel(const std::string& text);
    void SetEditsEnabled(bool enabled);
};

extern TNLBUnicastFDBForm* NLBUnicastFDBForm;

// Layer 2 > NLB Multicast FDB Settings.
void MulticastFdbTable1Click(TObject* Sender);
