#pragma once
// The 802.1Q static VLAN table: lists, creates, changes and deletes static
// VLANs, each with its name and its egress, forbidden egress and untagged
// ports on three port pickers, and shows the next free local VLAN index.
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

class TVlanStaticForm : public TFeatureForm {
public:
    explicit TVlanStaticForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void LV_dot1qVlanStaticEntrySelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ClearInputs();

    TListView* LV_dot1qVlanStaticEntry;
    TLabel* Label1;
    TEdit* ED_VLANID;
    TLabel* Label2;
    TEdit* ED_VLANName;
    TLabel* Label3;
    TStaticText* NextFreeLocalVlanIndex;
    TLabel* Label4;
    TComboBox* Status;
    TPageControl* PageControl1;
    TStaticText* ST_Count2;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TButton* AddBtn;
    TButton* DeleteBtn;
    TButton* btnStop;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* VlanStaticRequest = nullptr;
    QvSNMPRequest2Edits* NextFreeIndexRequest = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;
    TStackingPortUitForm* ForbiddenPorts = nullptr;
    TStackingPortUitForm* UntaggedPorts = nullptr;

private:
    void NoRowButtons();
    void ShowRowCount();
};

extern TVlanStaticForm* VlanStaticForm;

// VLAN > 802.1Q > 802.1Q VLAN > Static Table.
void StaticForm1Click(TObject* Sender);
