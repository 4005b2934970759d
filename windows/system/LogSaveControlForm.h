#pragma once
// How the switch saves its log: at a time interval, on demand or when a log
// entry is triggered. The interval is only open to edit for the first.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TObject;

class TLogSaveControlForm : public TFeatureForm {
public:
    explicit TLogSaveControlForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnRefreshClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void cbxLogSaveMethodChange(TObject* Sender);
    // False (after its message) when no method is chosen; leaves the
    // interval out of the write for any method but "time-interval".
    bool CheckSaveMethod();
    // An interval of 1 to 65535; else its message, nothing sent.
    bool CheckInterval();

    TLabel* Label1;
    TComboBox* cbxLogSaveMethod;
    TLabel* Label2;
    TEdit* EdLogSavetimeInterval;
    TButton* btnRefresh;
    TButton* btnSet;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* LogSaveRequest = nullptr;
};

extern TLogSaveControlForm* LogSaveControlForm;

// Configuration > System Log > Save Settings.
void SystemLogSaveControl1Click(TObject* Sender);
