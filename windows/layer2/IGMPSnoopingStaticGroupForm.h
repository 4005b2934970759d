#pragma once
// The IGMP snooping static groups: per VLAN and group address the member
// ports, added, changed and deleted through the row's RowStatus.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TObject;
class TPageControl;
class TStackingPortUitForm;
class TStaticText;

// The static group table's objects.
enum StaticGroupColumn { sgVlanId, sgGroupAddress, sgMemberPorts, sgRowStatus, StaticGroupColumnCount };

class TIGMPSnoopingStaticGroupForm : public TFeatureForm {
public:
    explicit TIGMPSnoopingStaticGroupForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void LV_IGMPStaticGroupEntryClick(TObject* Sender);
    void ClearEditor();

    TListView* LV_IGMPStaticGroupEntry;
    TLabel* Label1;
    TEdit* VlanIDEdit;
    TLabel* Label2;
    TEdit* RepalceIPEdit;
    TComboBox* CBoxStatus;
    TLabel* Label3;
    TStaticText* StaticText1;
    TPageControl* PageControl1;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* MemberPorts = nullptr;

private:
    void NoRowButtons();
    void ShowRowCount();
};

extern TIGMPSnoopingStaticGroupForm* IGMPSnoopingStaticGroupForm;

// Layer 2 > IGMP Snooping > Static Group Table.
void StaticGroupGroup1Click(TObject* Sender);
