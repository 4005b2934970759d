#pragma once
// The multicast groups that IGMP or MLD snooping learnt from data traffic,
// per VLAN with their router ports; a group can be cleared. The IGMP and
// the MLD window share this design; what differs is data.
#include "shell/FeatureForm.h"
#include "snmp/MibTypes.h"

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

// The data-driven group table's objects (IGMP and MLD alike).
enum DataDrivenGroupColumn { ddVlanId, ddAddress, ddRouterPorts, ddClearGroup, DataDrivenGroupColumnCount };

// Where the IGMP and the MLD window differ.
struct DataDrivenGroupWindow {
    const char* name;
    const char* designedCaption;
    int width;
    int height;
    MibDefinitionTable table;
    const char* addressFormat;
    // MLD: the group address edit is designed disabled as well.
    bool addressDisabled;
};

class TDataDrivenLearningGroupForm : public TFeatureForm {
public:
    TDataDrivenLearningGroupForm(TComponent* AOwner, const DataDrivenGroupWindow& window);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ClearEditor();

    const DataDrivenGroupWindow& Window;
    TListView* ListView1;
    TLabel* Label1;
    TStaticText* stVID;
    TLabel* Label2;
    TEdit* edtIPAddress;
    TLabel* Label3;
    TComboBox* CBoxClear;
    TLabel* Label4;
    TEdit* edtUptime;
    TLabel* Label5;
    TEdit* edtExpiryTime;
    TPageControl* PageControl1;
    TLabel* Label6;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnSet;
    TButton* StopButton;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* RouterPorts = nullptr;

private:
    void ShowRowCount();
};
