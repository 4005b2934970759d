#pragma once
// The RMON probe's basic information: the capabilities it offers, its
// software and hardware revisions, and the reset control.
#include <string>

#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TStaticText;

class TProbeBasicInformationForm : public TFeatureForm {
public:
    explicit TProbeBasicInformationForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    TLabel* Label1;
    TStaticText* stCap;
    TEdit* edtCap;
    TLabel* Label2;
    TStaticText* stSoftware;
    TLabel* Label3;
    TStaticText* stHardware;
    TLabel* Label4;
    TComboBox* cbxReset;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* ProbeRequest = nullptr;
};

// The capabilities the window names, whatever the switch reports: empty
// until the first window is made.
extern std::string ProbeCapabilityNames;

extern TProbeBasicInformationForm* ProbeBasicInformationForm;

// RMON > Probe Configuration > Probe Basic Information.
void ProbeBasicInformation1Click(TObject* Sender);
