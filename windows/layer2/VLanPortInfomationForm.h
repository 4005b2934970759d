#pragma once
// The 802.1Q port information: each bridge port's VLAN settings (PVID,
// acceptable frame types, ingress filtering, GVRP status), set port by port.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TObject;
class TStaticText;

class TVLanPortInfomationForm : public TFeatureForm {
public:
    explicit TVLanPortInfomationForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    TListView* LV_dot1qPortVlanEntry;
    TLabel* Label1;
    TEdit* PortVLanID;
    TLabel* Label2;
    TComboBox* AcceptableFrameTypes;
    TLabel* Label3;
    TComboBox* IngressFiltering;
    TLabel* Label4;
    TComboBox* GvrpStatus;
    TStaticText* ST_Count;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* PortVlanRequest = nullptr;

private:
    void ShowRowCount();
};

extern TVLanPortInfomationForm* VLanPortInfomationForm;

// VLAN > 802.1Q > 802.1Q Bridge > Port Information.
void PortsInfo1Click(TObject* Sender);
