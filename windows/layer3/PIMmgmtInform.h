#pragma once
// The PIM-SM register timers: the register probe time and the register
// suppression time. The agent takes only pairs whose probe time is below
// half the suppression time and checks each single write against the
// other timer's current value, so the two are written one at a time in
// the order that keeps every pair on the way valid.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TEdit;
class TLabel;

// The register timers' objects.
enum PimRegisterColumn { pimProbeTime, pimSuppressionTime, PimRegisterColumnCount };

class TPIMmgmtInform : public TFeatureForm {
public:
    explicit TPIMmgmtInform(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtoClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void SetRegisterTimers();

    TLabel* Label1;
    TEdit* ProtimeEdit;
    TLabel* Label2;
    TEdit* SuptimeEdit;
    TButton* GetButton;
    TButton* SetButton;
    TButton* CloseButton;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* PimRegisterRequest = nullptr;

private:
    // One timer written with the other held back for that one write.
    void SetAlone(int timer);
    void ShowCaughtFailure(const std::exception& error);
};

extern TPIMmgmtInform* PIMmgmtInform;

// Layer 3 > PIM > PIM SM > PIM Information Management.
void PIMInformation1Click(TObject* Sender);
