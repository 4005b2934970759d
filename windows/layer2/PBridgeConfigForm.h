#pragma once
// The 802.1p basic configuration: the bridge's device capabilities and
// whether traffic classes are enabled. Read only.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TLabel;
class TObject;
class TStaticText;

class TPBridgeConfigForm : public TFeatureForm {
public:
    explicit TPBridgeConfigForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void BT_CloseClick(TObject* Sender);

    TLabel* Label1;
    TStaticText* Edit_DeviceCapabilities;
    TLabel* Label2;
    TComboBox* TrafficClassesState;
    TLabel* Label3;
    TComboBox* GmrpStatus;
    TButton* BT_Get;
    TButton* BT_Set;
    TButton* BT_Close;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* CapabilitiesRequest = nullptr;
    QvSNMPRequest2Edits* TrafficClassesRequest = nullptr;

private:
    void StartRead(QvSNMPRequest2Edits* binder);
};

extern TPBridgeConfigForm* PBridgeConfigForm;

// VLAN > 802.1p > Basic Configuration.
void BasicConfigure2Click(TObject* Sender);
