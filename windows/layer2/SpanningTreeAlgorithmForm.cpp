/*
 * Reads and writes the switch's global spanning tree state through one binder that links a single
 * MIB object to a combo box. FormCreate builds the binder and starts the first read, and Refresh
 * repeats that read. Set sends the chosen state, asking first and showing a modal progress window
 * when enabling, then always reads again. When the binder was never made, Refresh and Set do
 * nothing.
 */
#include "windows/layer2/SpanningTreeAlgorithmForm.h"

#include "mib/Oid_model.h"
#include "shell/ProgressForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "vcl/Timer.h"

// Starts null; the menu handler below passes it to ShowFeatureForm.
TSpanningTreeAlgorithmForm* SpanningTreeAlgorithmForm = nullptr;

TSpanningTreeAlgorithmForm::TSpanningTreeAlgorithmForm(TComponent* AOwner)
    : TFeatureForm(AOwner, TDesignedClient{361, 115}) {
    SetName("SpanningTreeAlgorithmForm");
    SetCaption("Spanning Tree Algorithm");
    StatusBar1 = PlaceStatusBar();

    Label1 = Place<TLabel>(this, "Label1", 12, 20, 140, 13, "Spanning Tree Algorithm");
    ComboBox1 = Place<TComboBox>(this, "ComboBox1", 156, 16, 100, 21);
    // The column ends above the status bar along the client's bottom.
    GetButton = Place<TButton>(this, "GetButton", 272, 6, 80, 25, "Refresh");
    SetButton = Place<TButton>(this, "SetButton", 272, 36, 80, 25, "Set");
    btnClose = Place<TButton>(this, "btnClose", 272, 66, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TSpanningTreeAlgorithmForm::FormCreate(TObject*) {
    try {
        // Owned by the main window: its message boxes belong there.
        auto* owner = dynamic_cast<TWinControl*>(MainWindowOwner());
        // Falls back to the form itself when the main window owner is not a window control.
        StateRequest = OwnBinder(new QvSNMPRequest2Edits(owner ? owner : this));
        StateRequest->Request.VarList = QvSNMPVarList(SpanningTreeGlobalState, SVT_SV, 0);
        // Index 0 of the one-object list feeds the combo box, whose item text Set compares.
        StateRequest->BindEdit(0, ComboBox1);
        StateRequest->SetStatusPanel(StatusLine());
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
        // A failed setup skips the first read.
        return;
    }
    StartRead();
}

void TSpanningTreeAlgorithmForm::StartRead() {
    if (!StateRequest) return;
    try {
        // A Get refused without an exception shows the binder's last report instead.
        if (!StateRequest->Get()) StateRequest->ShowStatus(StateRequest->Request.LastReport.message);
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TSpanningTreeAlgorithmForm::GetButtonClick(TObject*) {
    StartRead();
}

void TSpanningTreeAlgorithmForm::SetButtonClick(TObject*) {
    if (!StateRequest) return;
    const int item = ComboBox1->ItemIndex();
    // No item chosen (the read failed): nothing is sent, no question.
    const std::string choice = item >= 0 ? ComboBox1->Items()->Strings(item) : std::string();
    // Only these exact item texts lead to a write; any other text sends nothing but still
    // re-reads.
    if (choice == "disabled") {
        try {
            StateRequest->Set(1, true, nullptr);
        } catch (const std::exception& e) {
            StatusLine()->SetText(e.what());
        }
    } else if (choice == "enabled") {
        if (MessageDlg("To enable STP may take a long time. Do you want to go on?", mtConfirmation, mbOKCancel) ==
            mrOk) {
            try {
                // A fresh progress window for each enabling; it is freed below even when the set
                // throws, since the delete sits outside the try.
                ProgressForm = new TProgressForm(Application, nullptr);
                ProgressForm->SetCaption("Enable STP Progress");
                ProgressForm->LB_Prompt->SetCaption("Enable STP is doing...");
                // Raised before the write so that the long wait covers this set.
                StateRequest->Request.Timeout = EnableTimeout;
                StateRequest->Set(0, true, nullptr);
                ProgressForm->ProgressTimer->SetInterval(1000);
                // Blocks until the progress window closes.
                ProgressForm->ShowModal();
            } catch (const std::exception& e) {
                StatusLine()->SetText(e.what());
            }
            delete ProgressForm;
            ProgressForm = nullptr;
        }
    }
    // Runs after every click, so the combo box shows the switch's state again, also after a
    // cancelled or failed write.
    StartRead();
}

void TSpanningTreeAlgorithmForm::btnCloseClick(TObject*) {
    Close();
}

void SpanningTreeAlgorithm1Click(TObject*) {
    ShowFeatureForm(SpanningTreeAlgorithmForm, MainWindowOwner(), "Spanning Tree Algorithm: ");
}
