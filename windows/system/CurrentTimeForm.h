#pragma once
// The switch's clock: its time capabilities, the current time (which the
// window sets) and whether the clock is reset on reboot.
#include <cstdint>
#include <string>

#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class QvSNMPRequest2Controls;
struct QvSNMPError;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TObject;
class TStaticText;

class TCurrentTimeForm : public TFeatureForm {
public:
    explicit TCurrentTimeForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    // The get-done hook: the capability names from the octet in tempText.
    void ShowTimeCapacity(QvSNMPRequest2Controls* binder, QvSNMPError* report);

    TStaticText* tempText;
    TLabel* Label1;
    TEdit* timecapacityEdit;
    TLabel* Label2;
    TEdit* currentclockEdit;
    TLabel* Label3;
    TComboBox* cbxReset;
    TButton* GetButton;
    TButton* SetButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* CurrentTimeRequest = nullptr;
    std::string CapacityText;
};

// The leading hexadecimal digits (either case) as an unsigned number; 0 for none.
std::uint32_t HexPrefixValue(const std::string& text);
// A clock text the switch can take: "y-m-d,h:m:s.d" with an optional zone
// ",+h:m" or ",-h:m", every field present, in range and a real date.
bool IsClockText(const std::string& text);

extern TCurrentTimeForm* CurrentTimeForm;

// Configuration > Time Management > Current Time.
void Time1Click(TObject* Sender);
