#pragma once
// The double VLAN global state. The switch resets its system configuration
// when the state changes, so Set asks first and then shows a progress
// window while the switch works.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TLabel;
class TObject;

class TDVStateForm : public TFeatureForm {
public:
    explicit TDVStateForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    TLabel* Label1;
    TComboBox* cbxState;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* StateRequest = nullptr;

private:
    void ShowError(const std::exception& error);
};

extern TDVStateForm* DVStateForm;

// VLAN > Double VLAN > Global Settings.
void GlobalState1Click(TObject* Sender);
