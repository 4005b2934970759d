#pragma once
// CoS bandwidth control: the minimum and maximum rate of every port and
// class of service, read asynchronously; one rate of the selected row is
// set at a time, 0 ("No Limit") or 64 to 1024000 Kbit/s.
#include "shell/FeatureForm.h"

class CoSBrandWidthNewRequest2Edits;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TObject;
class TStaticText;

class TCoSBrandwidthctrlForm : public TFeatureForm {
public:
    explicit TCoSBrandwidthctrlForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void CheckBox1Click(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    // Checks the typed rate and puts it into the chosen column's text;
    // false when it is refused.
    bool ApplyRate();

    static constexpr const char* NoRateTypeMessage = "Please choose a rate type!";

    TListView* ListView1;
    TLabel* PortEditLabel;
    TStaticText* PortText;
    TLabel* ClassIDLabel;
    TStaticText* ClassIDText;
    TStaticText* RXText;
    TStaticText* TXText;
    TLabel* TypeLabel;
    TComboBox* Typecbx;
    TLabel* RateLabel;
    TEdit* rateEdit;
    TLabel* UnitLabel;
    TCheckBox* NOLIMITRBT;
    TButton* GetButton;
    TButton* EditButton;
    TButton* StopButton;
    TButton* CloseButton;
    TStaticText* StaticText1;
    TStatusBar* StatusBar1;

    CoSBrandWidthNewRequest2Edits* Request = nullptr;

private:
    void ShowRowCount();
    void StartRead();
};

extern TCoSBrandwidthctrlForm* CoSBrandwidthctrlForm;

// Layer 2 > QoS > CoS Bandwidth Control Settings.
void CoSBandwidthControlSettings1Click(TObject* Sender);
