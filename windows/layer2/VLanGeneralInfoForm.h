#pragma once
// The 802.1Q basic configuration: the bridge's VLAN version and limits,
// and the global GVRP status, its one setting.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TLabel;
class TObject;
class TStaticText;

class TVLanGeneralInfoForm : public TFeatureForm {
public:
    explicit TVLanGeneralInfoForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    TLabel* Label1;
    TStaticText* VlanVersionNumber;
    TLabel* Label2;
    TStaticText* MaxVlanId;
    TLabel* Label3;
    TStaticText* MaxSupportedVlans;
    TLabel* Label4;
    TStaticText* CurrentNumOfVlans;
    TLabel* Label5;
    TComboBox* GvrpStatus;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* BasicInfoRequest = nullptr;
};

extern TVLanGeneralInfoForm* VLanGeneralInfoForm;

// VLAN > 802.1Q > 802.1Q Bridge > Basic Configuration.
void BasicConfigureClick(TObject* Sender);
