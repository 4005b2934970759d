#pragma once
// The VLAN management table: every kind of VLAN of the switch with its
// seven port bitmaps on port pickers that only show, and the VLAN's
// advertisement state, its one setting.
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

class TVlanForm : public TFeatureForm {
public:
    explicit TVlanForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void Button1Click(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void LV_dot1qVlanStaticEntrySelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void LV_dot1qVlanStaticEntryClick(TObject* Sender);
    void ClearInputs();

    TListView* LV_dot1qVlanStaticEntry;
    TLabel* Label1;
    TEdit* ED_VLANID;
    TLabel* Label2;
    TEdit* ED_VLANName;
    TLabel* Label3;
    TComboBox* cbxType;
    TLabel* Label4;
    TComboBox* cbxStatus;
    TPageControl* PageControl1;
    TStatusBar* StatusBar1;
    TButton* RefreshBtn;
    TStaticText* ST_Count2;
    TButton* Button1;
    TButton* btnClose;
    TButton* SetButton;

    QvSNMPRequest2Edits* VlanRequest = nullptr;
    // Member, static, static tagged, static untagged, forbidden, current
    // tagged and current untagged ports, in the table's order.
    TStackingPortUitForm* PortPickers[7] = {};

private:
    void ShowRowCount();
};

extern TVlanForm* VlanForm;

// VLAN > VLAN Management > VLAN Table.
void VLANTable1Click(TObject* Sender);
