#pragma once
// LLDP > Local System  Data > System Data: the switch's own chassis and
// system data, its two capabilities values shown as capability names.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TEdit;
class TLabel;
class TObject;
class TStaticText;
class TStatusBar;

class TLLDPLocSysDataForm : public TFeatureForm {
public:
    explicit TLLDPLocSysDataForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);

    TStaticText* subtypeText;
    TStaticText* IDText;
    TStaticText* sysNameText;
    TStaticText* sysDescText;
    TEdit* CapSupportEdit;
    TEdit* capEnableEdit;
    TStaticText* tempText1;
    TStaticText* tempText2;
    TButton* GetButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* Binder = nullptr;
};

extern TLLDPLocSysDataForm* LLDPLocSysDataForm;

// The capability edits from the raw values in the hidden texts.
void DecodeCapabilities(TLLDPLocSysDataForm* form);

void SystemData1Click(TObject* Sender);
