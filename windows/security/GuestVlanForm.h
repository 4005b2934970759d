#pragma once
// The 802.1X guest VLAN: its name and member ports, written so that the
// switch never gets a second name, and the request to delete it.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TObject;
class TPageControl;
class TStackingPortUitForm;

// The guest VLAN's objects.
enum GuestVlanColumn { gvName, gvPorts, GuestVlanColumnCount };

class TGuestVlanForm : public TFeatureForm {
public:
    explicit TGuestVlanForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void DelBtnClick(TObject* Sender);
    void BT_CloseClick(TObject* Sender);

    TLabel* Label1;
    TEdit* edtName;
    TEdit* Edit1;
    TComboBox* cbxDel;
    TPageControl* PageControl1;
    TButton* BT_Get;
    TButton* SetBtn;
    TButton* DelBtn;
    TButton* BT_Close;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* GuestVlanRequest = nullptr;
    QvSNMPRequest2Edits* NameRequest = nullptr;
    QvSNMPRequest2Edits* DeleteRequest = nullptr;
    TStackingPortUitForm* GuestPorts = nullptr;

private:
    // The guest VLAN, then the name the switch holds.
    void ReadGuestVlan();
};

extern TGuestVlanForm* GuestVlanForm;

// Security > 802.1X > Guest VLAN.
void GuestVLAN1Click(TObject* Sender);
