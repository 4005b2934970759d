#pragma once
// The Ethernet access profiles: lists the masks that say which fields of an
// Ethernet frame the rules of a profile compare, adds a profile and deletes
// one. A profile is never changed in place: the hidden Set button stays
// hidden. Reads and writes are synchronous.
#include "shell/FeatureForm.h"
#include "vcl/ComCtrls.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListItem;
class TListView;
class TObject;
class TStaticText;

// The Ethernet profile table's objects, in table order.
enum AclEthernetMaskColumn {
    emMaskId,
    emUseVlan,
    emMacMaskState,
    emMacMaskSource,
    emMacMaskDestination,
    emUse8021p,
    emUseEthernetType,
    emRowStatus,
    emOwner,
    emUnusedEntries,
    AclEthernetMaskColumnCount
};

class TEthernetMaskInformationForm : public TFeatureForm {
public:
    explicit TEthernetMaskInformationForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void BT_DeleteClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Changing(TObject* Sender, TListItem* Item, TItemChange Change, bool& AllowChange);
    void btnCloseClick(TObject* Sender);

    void ClearMaskFields();
    bool CheckMaskInput();
    void SendMaskRow();

    TListView* ListView1;
    TLabel* Label1;
    TEdit* IDEdit;
    TLabel* Label2;
    TComboBox* UseVLanComBo;
    TLabel* Label3;
    TComboBox* MacMaskStateComBo;
    TLabel* Label4;
    TEdit* MacAddMaskSourceEdit;
    TLabel* Label5;
    TEdit* MacMaskDstEdit;
    TLabel* Label6;
    TComboBox* Use8021pComBo;
    TLabel* Label7;
    TComboBox* UseEthTypeCombo;
    TLabel* Label8;
    TComboBox* RowStatusComBo;
    TLabel* Label9;
    TComboBox* OwnerCombo;
    TLabel* Label10;
    TEdit* EntryEdit;
    TStaticText* StaticText1;
    TButton* BT_Get;
    TButton* SetBtn;
    TButton* AddBtn;
    TButton* BT_Delete;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* EthernetMaskRequest = nullptr;

private:
    // Add and IDEdit enabled, Delete disabled.
    void NoRowButtons();
    // The read-only columns' controls greyed again after a row was shown.
    void GreyReadOnly();
    void ShowRowCount();
};

extern TEthernetMaskInformationForm* EthernetMaskInformationForm;

// Layer 2 > ACL > Ethernet Mask.
void EthernetMask1Click(TObject* Sender);
