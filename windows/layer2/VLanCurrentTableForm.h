#pragma once
// The 802.1Q current VLAN table: each VLAN's current egress and untagged
// ports on two port pickers that only show, and the count of VLAN deletions.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TGroupBox;
class TLabel;
class TListItem;
class TListView;
class TObject;
class TPageControl;
class TStackingPortUitForm;
class TStaticText;

class TVLanCurrentTableForm : public TFeatureForm {
public:
    explicit TVLanCurrentTableForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void LV_dot1qVlanCurrentEntrySelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ClearInputs();

    TListView* LV_dot1qVlanCurrentEntry;
    TGroupBox* GroupBox1;
    TLabel* Label1;
    TStaticText* VlanNumDeletes;
    TLabel* Label2;
    TStaticText* StaticText1;
    TPageControl* PageControl1;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TStaticText* ST_Count2;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* VlanCurrentRequest = nullptr;
    QvSNMPRequest2Edits* VlanDeletesRequest = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;
    TStackingPortUitForm* UntaggedPorts = nullptr;

private:
    void ShowRowCount();
};

extern TVLanCurrentTableForm* VLanCurrentTableForm;

// VLAN > 802.1Q > 802.1Q VLAN > Current Table.
void CurrentForm1Click(TObject* Sender);
