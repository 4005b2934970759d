#pragma once
// The double VLAN table: VLAN ID, name, TPID and the uplink, access, delete
// and unknown port sets on four pickers. The global state, read once at
// opening, decides what the window may do: "enabled" adds, changes and
// deletes; any other state only shows; an unreadable state leaves Close.
#include <vector>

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

// The double VLAN table's objects.
enum DoubleVlanColumn {
    dvVlanId,
    dvName,
    dvTpid,
    dvUplinkPorts,
    dvAccessPorts,
    dvDeletePorts,
    dvUnknownPorts,
    dvStatus,
    DoubleVlanColumnCount
};

class TDoubleVLANForm : public TFeatureForm {
public:
    explicit TDoubleVLANForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void CloseBtnClick(TObject* Sender);
    void lvDoubleVLANClick(TObject* Sender);
    void lvDoubleVLANChange(TObject* Sender);

    TListView* lvDoubleVLAN;
    TStaticText* StaticText1;
    TLabel* Label1;
    TLabel* lbState;
    TLabel* lbmsg;
    TLabel* Label2;
    TEdit* edtID;
    TLabel* Label3;
    TEdit* edtName;
    TLabel* Label4;
    TEdit* edtTPID;
    TLabel* Label5;
    TComboBox* cbxStatus;
    TPageControl* PageControl1;
    TButton* RefreshBtn;
    TButton* AddBtn;
    TButton* SetBtn;
    TButton* DeleteBtn;
    TButton* btnStop;
    TButton* CloseBtn;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* StateRequest = nullptr;
    QvSNMPRequest2Edits* DoubleVlanRequest = nullptr;
    TStackingPortUitForm* UplinkPorts = nullptr;
    TStackingPortUitForm* AccessPorts = nullptr;
    TStackingPortUitForm* DeletePorts = nullptr;
    TStackingPortUitForm* UnknownPorts = nullptr;
    // The table's access words as designed.
    std::vector<int> SavedAccess;

private:
    bool ReadState();
    void SetUpTable();
    void ClearEntry();
    bool Enabled() const;
    // The shared test of Add, Set and Delete.
    bool MayWrite();
    void PutBack(std::initializer_list<int> indexes);
    void AfterWrite();
};

extern TDoubleVLANForm* DoubleVLANForm;

// VLAN > Double VLAN > Control Table.
void DoubleVlanControlTable1Click(TObject* Sender);
