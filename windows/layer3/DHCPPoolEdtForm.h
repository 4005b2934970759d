#pragma once
// The pool dialog: Add (the Name row alone) or Edit (the fields whose boxes
// are checked) of one DHCP pool, through the pool table window's binder.
#include "shell/FeatureForm.h"

class TButton;
class TCheckBox;
class TComboBox;
class TDHCPPoolForm;
class TEdit;
class TLabel;
class TObject;
class QvSNMPVarList;

class TDHCPPoolEdtForm : public TFeatureForm {
public:
    // Owned by the pool table window, whose binder it writes through.
    explicit TDHCPPoolEdtForm(TComponent* AOwner);
    ~TDHCPPoolEdtForm() override;

    void FormActivate(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCheckClick(TObject* Sender);
    void ClearBtnButtonClick(TObject* Sender);
    void CloseBTNClick(TObject* Sender);

    // 0 Add, 1 Edit: set by the table window before every showing.
    int EditMode = 0;

    TCheckBox* cbxName;
    TCheckBox* cbxAddress;
    TCheckBox* cbxMask;
    TCheckBox* cbxDomain;
    TCheckBox* cbxNType;
    TCheckBox* cbxNState;
    TCheckBox* cbxDay;
    TCheckBox* cbxHour;
    TCheckBox* cbxMinute;
    TCheckBox* cbxBoot;
    TCheckBox* cbxServer;
    TCheckBox* cbxNStatus;
    TEdit* edtName;
    TEdit* edtAddress;
    TEdit* edMask;
    TEdit* edtDomain;
    TComboBox* cbxType;
    TComboBox* cbxState;
    TEdit* edtDay;
    TEdit* edtHour;
    TEdit* edtMinute;
    TEdit* edtBoot;
    TEdit* edtServer;
    TComboBox* cbxStatus;
    TButton* btnSet;
    TButton* btnCheck;
    TButton* ClearBtnButton;
    TButton* CloseBTN;

    // One row per table object: its check box, label and value control.
    struct Row {
        TCheckBox* box;
        TLabel* label;
        TControl* value;
    };
    Row Rows[12] = {};

private:
    TDHCPPoolForm* PoolForm;
    void ShowRows(int first, int last, bool visible);
    // Every value the checked rows send is one the switch takes.
    bool CheckedValuesHold(const QvSNMPVarList& list);
};

extern TDHCPPoolEdtForm* DHCPPoolEdtForm;
