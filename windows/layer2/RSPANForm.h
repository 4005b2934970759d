#pragma once
// The RSPAN table: one row per RSPAN VLAN with its source ingress, source
// egress and redirect ports on three port pickers and its mirror group.
// Add creates a row from its VLAN ID alone; Set writes the selected row's
// port sets and group; Delete removes the selected row.
#include "mib/Oid_model.h"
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

// The window's table: the catalogue's RspanTable.
inline const MibDefinitionTable RspanMibTable = RspanTable;

// The RSPAN table's records, in table order.
enum RspanColumn {
    rsVlanId,
    rsSourceIngress,
    rsSourceEgress,
    rsRedirect,
    rsRowStatus,
    rsMirrorGroupId,
    RspanColumnCount
};

class TRSPANForm : public TFeatureForm {
public:
    explicit TRSPANForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);

    // Any row of the list in a mirror group.
    bool GroupMode() const;

    TListView* ListView1;
    TLabel* Label1;
    TStaticText* StaticText1;
    TLabel* Label2;
    TEdit* ED_VLANID;
    TLabel* Label3;
    TEdit* MirrorIDEdit;
    TLabel* Label4;
    TComboBox* CBoxStatus;
    TPageControl* PageControl1;
    TButton* RefreshBtn;
    TButton* btnSet;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* RspanRequest = nullptr;
    TStackingPortUitForm* IngressPorts = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;
    TStackingPortUitForm* RedirectPorts = nullptr;

private:
    static bool InGroup(TListItem* row);
    void ClearEntry();
    bool MayWriteRow();
    void WriteRowStatus(int statusItem);
    void NoRowButtons();
    void RowShown();
    void EnableEdit(TEdit* edit, bool enabled);
    void ShowFailureInPanel(const std::exception& error);
};

extern TRSPANForm* RSPANForm;

// Layer 2 > RSPAN > RSPAN Table.
void RSPANTable1Click(TObject* Sender);
