#pragma once
// The IGMP snooping multicast VLANs: a VLAN that carries multicast traffic
// from source ports to member ports, with its name, state, tagging, a
// replacement source address, an address range and priority remapping.
// Each write sends only what the editor holds: empty optional fields and
// port lists that were and are empty are left out.
#include <string>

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

// The multicast VLAN table's objects.
enum MulticastVlanColumn {
    mvVlanId,
    mvVlanName,
    mvSourcePorts,
    mvMemberPorts,
    mvReplaceSourceIp,
    mvRangeName,
    mvRangeState,
    mvVlanState,
    mvRowStatus,
    mvUntagSourcePorts,
    mvRemapPriority,
    mvReplacePriority,
    mvTagMemberPorts,
    MulticastVlanColumnCount
};

class TISMVLANForm : public TFeatureForm {
public:
    explicit TISMVLANForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void lvISMVLANSelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ClearEditor();
    // No row selected: only what a new multicast VLAN takes is open.
    void AddMode();

    void AddMulticastVlan();
    void SetMulticastVlan();
    void DeleteMulticastVlan();

    TListView* lvISMVLAN;
    TLabel* Label1;
    TEdit* ED_VLANID;
    TLabel* Label2;
    TEdit* ED_VLANName;
    TLabel* Label3;
    TComboBox* cbxVLANState;
    TLabel* Label4;
    TEdit* RemapPriorityEdit;
    TLabel* Label5;
    TComboBox* CBoxRaplacePriority;
    TLabel* Label6;
    TEdit* edtSourceIP;
    TLabel* Label7;
    TComboBox* cbxRangeState;
    TLabel* Label8;
    TEdit* edtRangeName;
    TComboBox* cbxStatus;
    TPageControl* PageControl1;
    TStaticText* ST_Count2;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TButton* AddBtn;
    TButton* DeleteBtn;
    TButton* btnStop;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* SourcePorts = nullptr;
    TStackingPortUitForm* MemberPorts = nullptr;
    TStackingPortUitForm* TaggedMemberPorts = nullptr;
    TStackingPortUitForm* UntaggedSourcePorts = nullptr;

private:
    void NoRowButtons();
    void ShowRowCount();
    // A port list with no ticked box whose selected row has no port either:
    // nothing to write. A list the user emptied is written.
    bool NothingToWrite(int variable, TStackingPortUitForm* picker) const;
    std::string SelectedRowValue(int variable) const;
};

extern TISMVLANForm* ISMVLANForm;

// Layer 2 > IGMP Snooping > Multicast VLAN.
void IGMPMulticastVLAN1Click(TObject* Sender);
