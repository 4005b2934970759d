/*
 * Reads and writes the two log save settings, the method and the time interval, through one binder
 * over a scalar variable list. FormCreate binds the two controls and starts a get. The method box
 * decides whether the interval edit is open. A set first checks the method, which leaves the
 * interval out for other methods, and then checks the interval when that method uses it. The
 * values are then read back in every case except a refused interval or a busy binder.
 */
#include "windows/system/LogSaveControlForm.h"

#include "mib/Oid_model.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "shell/FocusIfEnabled.h"

TLogSaveControlForm* LogSaveControlForm = nullptr;

namespace {

enum LogSaveColumn { lsMethod, lsTimeInterval };

// Index of time-interval in the method list; the only method that opens the interval edit.
constexpr int kTimeIntervalItem = 0;
constexpr int kWidth = 330;
constexpr int kHeight = 170;

}  // namespace

TLogSaveControlForm::TLogSaveControlForm(TComponent* AOwner)
    : TFeatureForm(AOwner, kWidth, kHeight, /*keepLoadedSize=*/true) {
    SetName("LogSaveControlForm");
    SetCaption("Log Save Control");
    StatusBar1 = PlaceStatusBar();

    Label1 = Place<TLabel>(this, "Label1", 16, 20, 90, 13, "Method");
    cbxLogSaveMethod = Place<TComboBox>(this, "cbxLogSaveMethod", 120, 16, 120, 21);
    cbxLogSaveMethod->SetStyle(csDropDownList);
    Label2 = Place<TLabel>(this, "Label2", 16, 52, 90, 13, "Time Interval");
    EdLogSavetimeInterval = Place<TEdit>(this, "EdLogSavetimeInterval", 120, 48, 120, 21);
    btnRefresh = Place<TButton>(this, "btnRefresh", 16, 88, 80, 25, "Refresh");
    btnSet = Place<TButton>(this, "btnSet", 120, 88, 80, 25, "Set");
    btnClose = Place<TButton>(this, "btnClose", 224, 88, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnRefresh->OnClick = [this](TObject* s) { btnRefreshClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    cbxLogSaveMethod->OnChange = [this](TObject* s) { cbxLogSaveMethodChange(s); };
}

void TLogSaveControlForm::FormCreate(TObject* Sender) {
    try {
        LogSaveRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        LogSaveRequest->Request.VarList = QvSNMPVarList(LogSaveControl, SVT_SV, 0);
        LogSaveRequest->BindEdit(lsMethod, cbxLogSaveMethod);
        LogSaveRequest->BindFormatted(lsTimeInterval, "%i{n0x65535l5a}", EdLogSavetimeInterval);
        LogSaveRequest->SetStatusPanel(StatusLine());
        LogSaveRequest->Mode = 0;
        LogSaveRequest->Get();
    } catch (const std::exception& e) {
        ShowFailure(LogSaveRequest, e);
    }
    // Set even when the get failed. The call after it opens or locks the interval edit for
    // whatever method the box now shows.
    DataComplete = true;
    cbxLogSaveMethodChange(Sender);
}

void TLogSaveControlForm::cbxLogSaveMethodChange(TObject*) {
    // No selection (-1) also locks the edit.
    const bool interval = cbxLogSaveMethod->ItemIndex() == kTimeIntervalItem;
    if (interval)
        EnableControl(EdLogSavetimeInterval);
    else
        DisableControl(EdLogSavetimeInterval);
}

void TLogSaveControlForm::btnRefreshClick(TObject* Sender) {
    // A missing binder only skips the get; the interval edit's state is still updated.
    if (LogSaveRequest && LogSaveRequest->Busy) return;
    try {
        if (LogSaveRequest) LogSaveRequest->Get();
    } catch (const std::exception& e) {
        ShowFailure(LogSaveRequest, e);
    }
    cbxLogSaveMethodChange(Sender);
}

bool TLogSaveControlForm::CheckSaveMethod() {
    const int method = cbxLogSaveMethod->ItemIndex();
    if (method < 0) {
        ShowMessage("You should choose Log Save Method.");
        FocusIfEnabled(cbxLogSaveMethod);
        return false;
    }
    // For any other method the interval is left out, so the value in its locked box is not
    // written.
    if (method != kTimeIntervalItem) LogSaveRequest->Request.VarList.GetVar(lsTimeInterval)->access |= ACC_INVALID;
    return true;
}

bool TLogSaveControlForm::CheckInterval() {
    // By value: "", "00" and "0" would all be written as 0.
    const std::string text = EdLogSavetimeInterval->Text();
    // find_first_not_of returns npos for "" as well, so an empty box is refused with the zero
    // message; "007" goes on to the number check.
    if (text.find_first_not_of('0') == std::string::npos) {
        ShowMessage("Time Interval Can't be 0!");
        return false;
    }
    return CheckNumberText(text, 1, 65535);
}

void TLogSaveControlForm::btnSetClick(TObject* Sender) {
    if (!LogSaveRequest || LogSaveRequest->Busy) return;
    {
        // Whatever CheckSaveMethod leaves out comes back on every way out.
        LeaveOut restore(LogSaveRequest, {});
        if (CheckSaveMethod()) {
            // Returning here skips the refresh below; focus goes back to the interval box.
            if (cbxLogSaveMethod->ItemIndex() == kTimeIntervalItem && !CheckInterval()) {
                FocusIfEnabled(EdLogSavetimeInterval);
                return;
            }
            try {
                LogSaveRequest->Set(1, true, nullptr);
            } catch (const std::exception& e) {
                ShowFailure(LogSaveRequest, e);
            }
        }
    }
    // Runs after the LeaveOut scope has closed, also when no method was chosen, and reads the
    // values back into the controls.
    btnRefreshClick(Sender);
}

void TLogSaveControlForm::btnCloseClick(TObject*) {
    Close();
}

void SystemLogSaveControl1Click(TObject*) {
    ShowFeatureForm(LogSaveControlForm, ApplicationOwner(), "System Log Save Settings: ");
}
