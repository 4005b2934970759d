#pragma once
// The 802.1Q static multicast table: per multicast MAC address and
// filtering database the egress ports. Entries are added with status
// "permanent", their ports changed, and deleted by writing "invalid".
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

// The static multicast table's objects.
enum MulticastStaticColumn { msIndex, msAddress, msReceivePort, msEgressPorts, msStatus, MulticastStaticColumnCount };

class TMulticastFilterInformationForm : public TFeatureForm {
public:
    explicit TMulticastFilterInformationForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void LV_dot1qStaticMulticastEntryClick(TObject* Sender);
    void ClearInputs();

    TListView* LV_dot1qStaticMulticastEntry;
    TLabel* Label1;
    TEdit* ED_MulticastVID;
    TLabel* Label2;
    TEdit* ED_MACAddress;
    TLabel* Label3;
    TComboBox* Status;
    TPageControl* PageControl1;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TStaticText* ST_Count;
    TButton* btnDelete;
    TButton* AddBtn;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* MulticastRequest = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;

    // The status list's "invalid", which removes an entry.
    static constexpr int InvalidItem = 1;

private:
    void EntryState();
    void ShowRowCount();
};

extern TMulticastFilterInformationForm* MulticastFilterInformationForm;

// VLAN > 802.1Q > Static Filtering > Multicast Information.
void MulticastInformation1Click(TObject* Sender);
