#pragma once
// Modal waiting dialogs shown after a setting that keeps the switch busy
// for a long time: a bar that advances once a second and closes the
// dialog after a fixed number of ticks. The bar measures time only.
#include "vcl/Forms.h"

class TLabel;
class TProgressBar;
class TTimer;

// Closes when the bar reaches TickLimit (30 of 76): at the 31st tick.
class TProgressForm2 : public TForm {
public:
    // Callers pass the application and no parent form.
    TProgressForm2(TComponent* AOwner, TForm* parentForm);

    void ProgressTimerTimer(TObject* Sender);

    TLabel* LB_Prompt = nullptr;
    TProgressBar* ProgressBar = nullptr;
    TTimer* ProgressTimer = nullptr;
    int TickLimit = 30;
};

// Closes when the bar is full (50): at the 51st tick.
class TProgressForm : public TForm {
public:
    TProgressForm(TComponent* AOwner, TForm* parentForm);

    void ProgressTimerTimer(TObject* Sender);

    TProgressBar* ProgressBar = nullptr;
    TTimer* ProgressTimer = nullptr;
    TLabel* LB_Prompt = nullptr;
};

// The dialog of each class while a caller shows it.
extern TProgressForm2* ProgressForm2;
extern TProgressForm* ProgressForm;
