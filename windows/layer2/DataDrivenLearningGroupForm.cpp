/*
 * Builds a table window over data driven learning groups, shaped by a DataDrivenGroupWindow: its
 * size, name, caption, table, address format and whether the address box is disabled. The
 * constructor lays out the controls. FormCreate builds the binder, binds the VLAN ID, address,
 * router port picker and clear-group box, and starts the walk. Set writes the selected row, waits
 * until the binder is idle and walks again, while Refresh only walks. DataComplete and the
 * binder's Busy flag block overlapping reads and writes, and Stop both clears Active and marks the
 * data complete.
 */
#include "windows/layer2/DataDrivenLearningGroupForm.h"

#include "shell/StackingPortUitForm.h"
#include "snmp/BinderLifetime.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TDataDrivenLearningGroupForm::TDataDrivenLearningGroupForm(TComponent* AOwner, const DataDrivenGroupWindow& window)
    : TFeatureForm(AOwner, window.width, window.height), Window(window) {
    SetName(window.name);
    SetCaption(window.designedCaption);
    StatusBar1 = PlaceStatusBar();

    // The button column starts 92 pixels in from the width; a width of 600 puts the buttons at 508
    // and makes the list 508 - 16 = 492 wide.
    const int buttons = window.width - 92;
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, buttons - 16, 150);
    Label1 = Place<TLabel>(this, "Label1", 8, 172, 44, 13, "VLAN ID");
    stVID = Place<TStaticText>(this, "stVID", 56, 172, 40, 17);
    Label2 = Place<TLabel>(this, "Label2", 104, 172, 96, 13, "Group IP Address");
    edtIPAddress = Place<TEdit>(this, "edtIPAddress", 204, 168, 200, 21);
    // The address is always read-only, and is also disabled when the descriptor asks for it.
    edtIPAddress->SetReadOnly(true);
    if (window.addressDisabled) edtIPAddress->SetEnabled(false);
    Label3 = Place<TLabel>(this, "Label3", 416, 172, 64, 13, "Clear Group");
    CBoxClear = Place<TComboBox>(this, "CBoxClear", 484, 168, 80, 21);
    CBoxClear->SetStyle(csDropDownList);
    Label4 = Place<TLabel>(this, "Label4", 8, 196, 44, 13, "Up Time");
    edtUptime = Place<TEdit>(this, "edtUptime", 56, 192, 80, 21);
    Label5 = Place<TLabel>(this, "Label5", 144, 196, 64, 13, "Expiry Time");
    edtExpiryTime = Place<TEdit>(this, "edtExpiryTime", 212, 192, 80, 21);
    // Shown by no version of the switch: kept out of sight and out of reach.
    for (TControl* hidden : std::initializer_list<TControl*>{Label4, edtUptime, Label5, edtExpiryTime})
        hidden->SetVisible(false);
    for (TEdit* edit : {edtUptime, edtExpiryTime}) {
        edit->SetEnabled(false);
        edit->SetReadOnly(true);
    }
    // The tabs fill the width less 20 and the height below 198 less 60; a height of 500 gives 500
    // - 198 - 60 = 242.
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 198, window.width - 20, window.height - 198 - 60);

    Label6 = Place<TLabel>(this, "Label6", buttons, 8, 48, 13, "Samples");
    StaticText1 = Place<TStaticText>(this, "StaticText1", buttons, 24, 76, 17, "0");
    btnGet = Place<TButton>(this, "btnGet", buttons, 48, 76, 25, "Refresh");
    btnSet = Place<TButton>(this, "btnSet", buttons, 80, 76, 25, "Set");
    StopButton = Place<TButton>(this, "StopButton", buttons, 112, 76, 25, "Stop");
    btnClose = Place<TButton>(this, "btnClose", buttons, 144, 76, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    StopButton->OnClick = [this](TObject* s) { StopButtonClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // From this event, only a lost selection reaches ListView1Click; the two callbacks given to
    // GuardRowSelection in FormCreate also call it.
    ListView1->OnSelectItem = [this](TObject* s, TListItem*, bool selected) {
        if (!selected) ListView1Click(s);
    };
    // Recounts both before and after each item change.
    ListView1->OnChanging = [this](TObject*, TListItem*, TItemChange, bool&) { ShowRowCount(); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
}

void TDataDrivenLearningGroupForm::FormCreate(TObject*) {
    // The picker page is added before the try, so it exists even when building the binder throws.
    RouterPorts = AddPicker("Router Ports", PageControl1);
    try {
        Request = OwnBinder(new QvSNMPRequest2Edits(this));
        // Walks Window.table as MVT_UMV with two key columns.
        Request->Request.VarList = QvSNMPVarList(Window.table, MVT_UMV, 2);
        Request->AttachListView(ListView1, true);
        SetRowList(ListView1);
        GuardRowSelection([this] { ListView1Click(nullptr); }, [this] { ListView1Click(nullptr); });
        // The same column enum serves every window, while the address format comes from each
        // window's descriptor.
        Request->BindStaticText(ddVlanId, stVID);
        Request->BindFormatted(ddAddress, Window.addressFormat, edtIPAddress);
        BindPicker(Request, ddRouterPorts, RouterPorts);
        Request->BindEdit(ddClearGroup, CBoxClear);
        Request->SetStatusPanel(StatusLine());
        SetDoneHook(Request);
        // The set's own report stays: a refused or lost set is shown as the
        // binder shows it, then the window is ready for the re-read.
        Request->SetFinished = [this](QvSNMPRequest2Controls* binder, QvSNMPError* report) {
            // A null report, or one with code 0, counts as success and shows nothing.
            if (report && report->code != 0) binder->OnSetError(report);
            DataComplete = true;
        };
        // Once the walk starts, Set stays off until a row is selected, and the router port checks
        // are disabled.
        StartGet(Request);
        ShowRowCount();
        btnSet->SetEnabled(false);
        RouterPorts->DisablePortChecks();
    } catch (const std::exception& e) {
        // Not ready until Stop.
        if (Request) Request->ShowStatus(e.what());
    }
}

void TDataDrivenLearningGroupForm::ClearEditor() {
    // Empties the pickers, the VLAN ID and the three edits, and disables Set; the clear-group box
    // keeps its value.
    ClearPickers();
    stVID->SetCaption("");
    for (TEdit* edit : {edtIPAddress, edtUptime, edtExpiryTime}) edit->SetText("");
    btnSet->SetEnabled(false);
}

void TDataDrivenLearningGroupForm::ShowRowCount() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TDataDrivenLearningGroupForm::ListView1Click(TObject*) {
    // With no row selected, the editor is emptied, which also disables Set.
    if (!RowSelected()) {
        ClearEditor();
        return;
    }
    btnSet->SetEnabled(true);
    // The router ports only show.
    RouterPorts->DisablePortChecks();
}

void TDataDrivenLearningGroupForm::btnGetClick(TObject*) {
    // A stopped walk may still be ending: its binder is not shared.
    if (!DataComplete || (Request && Request->Busy)) {
        ShowMessage("Get data not complete!");
        return;
    }
    if (!Request) return;
    try {
        // Cleared before StartGet; if StartGet throws, DataComplete stays false until Stop.
        DataComplete = false;
        Request->Request.Active = true;
        StartGet(Request);
        ClearEditor();
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
        ClearEditor();
    }
}

void TDataDrivenLearningGroupForm::btnSetClick(TObject*) {
    if (!DataComplete || (Request && Request->Busy)) {
        ShowMessage("Get data not complete");
        return;
    }
    // Without a selected row nothing is written and DataComplete is left untouched.
    if (!Request || !RowSelected()) return;
    try {
        DataComplete = false;
        Request->Request.Active = true;
        // If nothing was sent, the method returns with DataComplete still false; it is not reset
        // here.
        const bool sent = StartSet(Request, 0, true);
        ClearEditor();
        if (!sent) return;
        // The table is read again once the agent has answered the set.
        AwaitIdle(Request);
        // While the method waited, the SetFinished handler may have set DataComplete back to true,
        // so it is cleared again before the re-read.
        if (OwnedBinders.empty()) return;  // closed meanwhile
        DataComplete = false;
        StartGet(Request);
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
        ClearEditor();
    }
}

void TDataDrivenLearningGroupForm::StopButtonClick(TObject*) {
    // Stop also marks the data complete, so Refresh and Set are accepted again; both still check
    // Busy, which holds them off while a stopped walk is still ending.
    if (Request) Request->Request.Active = false;
    DataComplete = true;
}

void TDataDrivenLearningGroupForm::btnCloseClick(TObject*) {
    Close();
}
