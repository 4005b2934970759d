#pragma once
// Eighteen switch-wide settings, one row each (check box, label, value);
// "Set Checked" writes only the checked rows. The Web and Telnet TCP ports
// are read only while their service is enabled, and read again after a
// pause when they were not written.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TObject;
class TWinControl;

class TLayer2ControlForm : public TFeatureForm {
public:
    explicit TLayer2ControlForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void CheckButtonClick(TObject* Sender);
    void ClearButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void WebStateComBoChange(TObject* Sender);
    void TelStateComBoChange(TObject* Sender);

    TComboBox* IGMPComBo;
    TComboBox* SnoopingComBo;
    TComboBox* RmonComBo;
    TComboBox* CleanComBo;
    TEdit* VlanEdit;
    TEdit* edtMVlanID;
    TComboBox* cbxMACNotify;
    TEdit* edtNotifySize;
    TEdit* edtNotifyInterval;
    TComboBox* WebStateComBo;
    TEdit* WebPortEdit;
    TComboBox* TelStateComBo;
    TEdit* TelPortEdit;
    TComboBox* IPConfigComBo;
    TComboBox* CliPagingComBo;
    TComboBox* LLDPStatecbx;
    TComboBox* LLDPfwdmsgStatecbx;
    TComboBox* PortMirrorComboBox;
    TLabel* lbPOE;
    TComboBox* cbxPOE;
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox3;
    TCheckBox* CheckBox4;
    TCheckBox* CheckBox5;
    TCheckBox* CheckBox6;
    TCheckBox* CheckBox7;
    TCheckBox* CheckBox8;
    TCheckBox* CheckBox9;
    TCheckBox* CheckBox10;
    TCheckBox* CheckBox11;
    TCheckBox* CheckBox12;
    TCheckBox* CheckBox13;
    TCheckBox* CheckBox14;
    TCheckBox* CheckBox15;
    TCheckBox* CheckBox16;
    TCheckBox* CheckBox17;
    TCheckBox* CheckBox18;
    TCheckBox* CheckBox19;
    TButton* GetButton;
    TButton* SetButton;
    TButton* CheckButton;
    TButton* ClearButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* SettingsRequest = nullptr;
    QvSNMPRequest2Edits* WebPortRequest = nullptr;
    QvSNMPRequest2Edits* TelnetPortRequest = nullptr;

private:
    // One row of the window: its box and value control, and the settings
    // variable it shows (-1 for the two port rows, which have binders of their own).
    struct SettingRow {
        TCheckBox* box;
        TWinControl* control;
        int variable;
    };
    // In write order: the sixteen settings, then the Web and the Telnet port.
    std::vector<SettingRow> Rows;

    bool AnyBusy() const;
    void ReadSequence();
    void ServiceRule(TComboBox* state, TEdit* port, TCheckBox* box);
    void WritePort(TComboBox* state, TCheckBox* box, TEdit* port, QvSNMPRequest2Edits* binder);
    void SetPortBoxes(bool checked);
};

extern TLayer2ControlForm* Layer2ControlForm;

// Layer 2 > Layer 2 Device Global Settings.
void DeviceControl1Click(TObject* Sender);
