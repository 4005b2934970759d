/*
 * Builds the double VLAN global state window: one drop-down bound to a single scalar, plus
 * Refresh, Set and Close buttons. FormCreate creates the binder and reads the state straight away.
 * Set asks for confirmation, writes, and after a successful write shows a modal progress window,
 * which is deleted whether ShowModal returns or throws. Errors caught in Refresh and Set are
 * written to the status line.
 */
#include "windows/layer2/DVStateForm.h"

#include "mib/Oid_doublevlan.h"
#include "shell/ProgressForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

TDVStateForm* DVStateForm = nullptr;

TDVStateForm::TDVStateForm(TComponent* AOwner) : TFeatureForm(AOwner, TDesignedClient{339, 146}) {
    SetName("DVStateForm");
    SetCaption("Double VLAN Configuration");
    StatusBar1 = PlaceStatusBar();

    Label1 = Place<TLabel>(this, "Label1", 12, 18, 80, 13, "Global State");
    cbxState = Place<TComboBox>(this, "cbxState", 100, 14, 120, 21);
    cbxState->SetStyle(csDropDownList);
    btnGet = Place<TButton>(this, "btnGet", 244, 8, 80, 25, "Refresh");
    btnSet = Place<TButton>(this, "btnSet", 244, 40, 80, 25, "Set");
    btnClose = Place<TButton>(this, "btnClose", 244, 72, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TDVStateForm::FormCreate(TObject*) {
    // The flag is marked complete before the first read.
    DataComplete = true;
    StateRequest = OwnBinder(new QvSNMPRequest2Edits(this));
    StateRequest->Request.VarList = QvSNMPVarList(DoubleVlanGlobalState, SVT_SV, 0);
    StateRequest->BindEdit(0, cbxState);
    StateRequest->SetStatusPanel(StatusLine());
    StateRequest->Get();
}

void TDVStateForm::ShowError(const std::exception& error) {
    // If there is no status line, the error text is not shown anywhere.
    if (StatusLine()) StatusLine()->SetText(error.what());
}

void TDVStateForm::btnGetClick(TObject*) {
    try {
        // Active is set again before every Get.
        StateRequest->Request.Active = true;
        StateRequest->Get();
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void TDVStateForm::btnSetClick(TObject*) {
    // Any answer other than OK returns before anything is written.
    if (MessageDlg("Config Double VLAN need to reset system config, Are you sure?", mtConfirmation, mbOKCancel) != mrOk)
        return;
    try {
        StateRequest->Request.Active = true;
        // When Set returns false, nothing more happens here: no progress window and no message.
        if (!StateRequest->Set(1, true, nullptr)) return;
        // The application owns it; no parent form, as every caller passes.
        ProgressForm2 = new TProgressForm2(Application, nullptr);
        ProgressForm2->SetCaption("Set Double VLAN State");
        ProgressForm2->LB_Prompt->SetCaption("Change Double VLAN State is doing...");
        // The inner catch deletes the progress window and nulls the global before rethrowing, so
        // the outer catch reports an error with no window left over; the normal path does the same
        // cleanup after ShowModal returns.
        try {
            ProgressForm2->ShowModal();
        } catch (...) {
            delete ProgressForm2;
            ProgressForm2 = nullptr;
            throw;
        }
        delete ProgressForm2;
        ProgressForm2 = nullptr;
    } catch (const std::exception& e) {
        ShowError(e);
    }
}

void TDVStateForm::btnCloseClick(TObject*) {
    Close();
}

void GlobalState1Click(TObject*) {
    // Owned by the application, whereas the aggregator window is owned by the main window.
    ShowFeatureForm(DVStateForm, ApplicationOwner(), "Double VLAN Global Settings: ");
}
