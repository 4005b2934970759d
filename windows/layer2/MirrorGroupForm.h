#pragma once
// The port mirror groups: each group copies what its ingress ports receive
// and its egress ports send to one target port. A group is created by its
// number alone and filled in by a later Set.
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

// The mirror group table's objects.
enum MirrorGroupColumn {
    mgGroupId,
    mgRowStatus,
    mgState,
    mgTargetPort,
    mgIngressPorts,
    mgEgressPorts,
    MirrorGroupColumnCount
};

class TMirrorGroupForm : public TFeatureForm {
public:
    explicit TMirrorGroupForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ClearEditor();

    TListView* ListView1;
    TLabel* Label1;
    TEdit* ED_GroupID;
    TLabel* Label2;
    TComboBox* CBoxStatus;
    TLabel* Label3;
    TComboBox* groupStateComboBox;
    TLabel* Label4;
    TEdit* TargetEdit;
    TPageControl* PageControl1;
    TLabel* Label5;
    TStaticText* StaticText1;
    TButton* RefreshBtn;
    TButton* btnSet;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* IngressPorts = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;

private:
    void NoRowButtons();
    void ShowRowCount();
    // Add mode: only the group number can be typed.
    void LockRowControls();
};

extern TMirrorGroupForm* MirrorGroupForm;

// Layer 2 > Port Management > Mirror Group Table.
void MirrorGroupTable1Click(TObject* Sender);
