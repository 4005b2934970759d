#pragma once
// The global settings of MAC-based access: state, method, password and
// clear-all action, the MBA VLAN's name and member ports, and the request to
// delete the VLAN name. Four blocking binders, one per group of objects.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TObject;
class TPageControl;
class TStackingPortUitForm;

// The global settings' objects.
enum MbaGlobalColumn { mgState, mgMethod, mgPassword, mgClearAllAction, MbaGlobalColumnCount };
// The MBA VLAN's objects.
enum MbaVlanColumn { mvName, mvMemberPorts, MbaVlanColumnCount };

class TMBAControlForm : public TFeatureForm {
public:
    explicit TMBAControlForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void DelBtnClick(TObject* Sender);
    void BT_CloseClick(TObject* Sender);

    TLabel* Label2;
    TComboBox* Cbox_State;
    TLabel* Label3;
    TComboBox* Cbox_Method;
    TLabel* Password;
    TEdit* edtPassWord;
    TLabel* Label4;
    TComboBox* Cbox_ClearAllAction;
    TLabel* Label1;
    TEdit* edtName;
    TLabel* Label5;
    TComboBox* cbxDel;
    TEdit* Edit1;
    TPageControl* PageControl1;
    TButton* BT_Get;
    TButton* SetBtn;
    TButton* DelBtn;
    TButton* BT_Close;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* GlobalRequest = nullptr;
    QvSNMPRequest2Edits* VlanRequest = nullptr;
    QvSNMPRequest2Edits* DeleteRequest = nullptr;
    QvSNMPRequest2Edits* NameRequest = nullptr;
    TStackingPortUitForm* MemberPorts = nullptr;


private:
    // The VLAN part of Set, by the name the switch holds.
    void SetVlan();
};

extern TMBAControlForm* MBAControlForm;

// Security > MBA Management > Global Settings.
void MBAControl1Click(TObject* Sender);
