#pragma once
// The Cordon engine's control settings: rising and falling utilisation
// thresholds, mode and alarm state. Each ticked object is written in an
// SNMP set of its own, the falling threshold first when it goes below the
// falling threshold last read, so the switch never sees falling above rising.
#include <vector>

#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;

class TCordonCtrlForm : public TFeatureForm {
public:
    explicit TCordonCtrlForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void btnCheckAllClick(TObject* Sender);
    void btnClearCheckClick(TObject* Sender);
    void ChangeSetState(TObject* Sender);

    void SaveAccessWords();
    void RestoreAccessWords();
    bool CheckThresholds();
    void SetCheckedOneByOne();

    TLabel* lblRising;
    TEdit* edtRising;
    TLabel* lblFalling;
    TEdit* edtFalling;
    TLabel* lblMode;
    TComboBox* cbxMode;
    TLabel* lblAlarm;
    TComboBox* cbxAlarm;
    TLabel* lblCurrentState;
    TComboBox* cbxCurrentState;
    TCheckBox* ckRising;
    TCheckBox* ckFalling;
    TCheckBox* ckMode;
    TCheckBox* ckAlarm;
    TLabel* lbFalling;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnClose;
    TButton* btnCheckAll;
    TButton* btnClearCheck;
    TStatusBar* stbStatus;

    QvSNMPRequest2Edits* CordonRequest = nullptr;
    std::vector<int> SavedAccess;
    bool FallingFirst = false;
};

extern TCordonCtrlForm* CordonCtrlForm;

// Security > Cordon Engine > Control Settings.
void ProtectControl1Click(TObject* Sender);
