#pragma once
// The equipment's capacity and stacking topology; sets the stack mode and
// the force-master role.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TBitBtn;
class TButton;
class TComboBox;
class TEdit;
class TLabel;

class TEquipmentBasicInfoForm : public TFeatureForm {
public:
    explicit TEquipmentBasicInfoForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void BitBtn1Click(TObject* Sender);
    void bbtnSetClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);

    TLabel* Label1;
    TEdit* Edit1;
    TLabel* Label5;
    TComboBox* cbxStackMode;
    TLabel* Label6;
    TComboBox* cbxTopology;
    TLabel* Label7;
    TComboBox* ForceMasterRoleComboBox;
    TBitBtn* BitBtn1;
    TBitBtn* bbtnSet;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* EquipmentRequest = nullptr;

    // The request time-out from the first Set on, in 10 ms units.
    static constexpr int SetTimeout = 500;
};

extern TEquipmentBasicInfoForm* EquipmentBasicInfoForm;

// Configuration > Equipment Management > Basic Information.
void Test1Click(TObject* Sender);
