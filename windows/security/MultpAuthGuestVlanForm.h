#pragma once
// The compound authentication guest VLANs: a table of VLAN IDs and their
// member ports, with Add (the row by its status alone, then its ports),
// Edit (the ports) and Delete.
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

// The compound authentication guest VLAN table's objects.
enum CompoundGuestVlanColumn { cgVlanId, cgPorts, cgStatus, CompoundGuestVlanColumnCount };

class TMultpAuthGuestVlanForm : public TFeatureForm {
public:
    explicit TMultpAuthGuestVlanForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void ADDButtonClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void DelBtnClick(TObject* Sender);
    void BT_CloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);

    TListView* ListView1;
    TStaticText* StaticText1;
    TLabel* Label1;
    TEdit* VIDEdit;
    TComboBox* cbxDel;
    TPageControl* PageControl1;
    TButton* BT_Get;
    TButton* ADDButton;
    TButton* SetBtn;
    TButton* DelBtn;
    TButton* BT_Close;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* GuestVlanRequest = nullptr;
    TStackingPortUitForm* GuestPorts = nullptr;

    // The items of cbxDel, the status column's three options.
    static constexpr int CreateAndGoOption = 1;
    static constexpr int DestroyOption = 2;

private:
    // The table again; the VLAN ID emptied and, with no row selected any
    // more, the buttons of no row.
    void ReadTable();
    // Add on; Edit and Delete off: they write the selected row only.
    void NoRowButtons();
    // The VLAN ID of an Add lies in 1..4094; otherwise the value format's
    // range message, the focus on the edit and false.
    bool CheckVlanId();
};

extern TMultpAuthGuestVlanForm* MultpAuthGuestVlanForm;

// Security > Compound Authentication > Guest VLAN Table.
void GuestVLANTable1Click(TObject* Sender);
