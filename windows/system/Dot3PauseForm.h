#pragma once
// The dot3 pause window: each port's pause admin and operation modes, the
// clicked port's admin mode to set, and its pause frame counters.
#include "windows/system/Dot3TableForm.h"

class TEdit;

class Tdot3PauseForm : public TDot3TableForm {
public:
    explicit Tdot3PauseForm(TComponent* AOwner);

    void btnSetClick(TObject* Sender);
    void btnStopClick(TObject* Sender);

    TComboBox* cbxAdminMode;
    TEdit* edtIndex;
    TButton* btnSet;
    TButton* btnStop;

protected:
    void BindPortControls() override;
    void EnablePortControls() override;
    void ClearPortControls() override;
    void PortClicked(bool countersRead) override;
    void Created() override;
};

extern Tdot3PauseForm* dot3PauseForm;

// Configuration > EtherLike-MIB > Dot3 Pause Table.
void dot3PauseTable1Click(TObject* Sender);
