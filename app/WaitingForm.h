#pragma once
// The waiting window shown while the front panels are built: a bar that
// moves once a second, and the build itself run from its first activation.
#include "vcl/Forms.h"

class TProgressBar;
class TTimer;

class TWaitingForm : public TForm {
public:
    explicit TWaitingForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    // Runs the panel build once, then posts itself WM_CLOSE.
    void FormActivate(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);

    TProgressBar* ProgressBar1 = nullptr;
    TTimer* Timer1 = nullptr;
    bool Started = false;
};

// The window while it is shown; nullptr otherwise.
extern TWaitingForm* WaitingForm;
