/*
 * Builds the Cordon engine control window. One SNMP binder maps the five scalar objects onto two
 * edits and three boxes. Set checks the ticked thresholds and chooses which threshold goes first.
 * It then writes each ticked object in its own request by switching that object's access word to
 * read-write for one Set. Afterwards it restores the access words saved at creation and reads
 * again. The hidden lbFalling keeps the falling threshold of the last successful read, which is
 * what the order is judged against.
 */
#include "windows/security/CordonCtrlForm.h"

#include <string>

#include "mib/Oid_mgmtsecurity.h"
#include "snmp/MibTypes.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TCordonCtrlForm* CordonCtrlForm = nullptr;

namespace {

// Indexes into the scalar list, in its order; ccCurrentStatus is only ever displayed, never put
// into a write.
enum CordonColumn { ccRising, ccFalling, ccMode, ccAlarm, ccCurrentStatus };

// The access word that lets one object into a write; SetCheckedOneByOne gives it to one object at
// a time.
constexpr int kReadWrite = 6;

// The integer a text stands for; -1 for a text that is none.
int NumberOrMinusOne(const std::string& text) {
    try {
        std::size_t used = 0;
        // `used` counts the characters parsed, so "50x" gives -1, not 50, while leading spaces are
        // accepted. stoi throws on empty or non-numeric text and on values beyond int, and each of
        // these also yields -1.
        const int value = std::stoi(text, &used);
        return used == text.size() ? value : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

}  // namespace

TCordonCtrlForm::TCordonCtrlForm(TComponent* AOwner) : TFeatureForm(AOwner, 420, 270) {
    SetName("CordonCtrlForm");
    SetCaption("Cordon Control");
    stbStatus = PlaceStatusBar();

    ckRising = Place<TCheckBox>(this, "ckRising", 12, 16, 17, 17);
    lblRising = Place<TLabel>(this, "lblRising", 36, 16, 120, 13, "Rising Threshold");
    edtRising = Place<TEdit>(this, "edtRising", 170, 12, 120, 21);
    ckFalling = Place<TCheckBox>(this, "ckFalling", 12, 46, 17, 17);
    lblFalling = Place<TLabel>(this, "lblFalling", 36, 46, 120, 13, "Falling Threshold");
    edtFalling = Place<TEdit>(this, "edtFalling", 170, 42, 120, 21);
    ckMode = Place<TCheckBox>(this, "ckMode", 12, 76, 17, 17);
    lblMode = Place<TLabel>(this, "lblMode", 36, 76, 120, 13, "Mode");
    cbxMode = Place<TComboBox>(this, "cbxMode", 170, 72, 120, 21);
    ckAlarm = Place<TCheckBox>(this, "ckAlarm", 12, 106, 17, 17);
    lblAlarm = Place<TLabel>(this, "lblAlarm", 36, 106, 120, 13, "Alarm State");
    cbxAlarm = Place<TComboBox>(this, "cbxAlarm", 170, 102, 120, 21);
    lblCurrentState = Place<TLabel>(this, "lblCurrentState", 36, 136, 120, 13, "Current State");
    cbxCurrentState = Place<TComboBox>(this, "cbxCurrentState", 170, 132, 120, 21);
    for (TComboBox* box : {cbxMode, cbxAlarm, cbxCurrentState}) box->SetStyle(csDropDownList);
    // Shown but never editable; btnGetClick disables it again after every read.
    cbxCurrentState->SetEnabled(false);
    // Hidden store of the falling threshold from the last successful read; its initial caption
    // parses to -1.
    lbFalling = Place<TLabel>(this, "lbFalling", 300, 46, 60, 13, "lbFalling");
    lbFalling->SetVisible(false);

    btnGet = Place<TButton>(this, "btnGet", 316, 12, 90, 25, "Refresh");
    btnSet = Place<TButton>(this, "btnSet", 316, 44, 90, 25, "Set");
    btnCheckAll = Place<TButton>(this, "btnCheckAll", 316, 76, 90, 25, "Check All");
    btnClearCheck = Place<TButton>(this, "btnClearCheck", 316, 108, 90, 25, "Clear Checks");
    btnClose = Place<TButton>(this, "btnClose", 316, 170, 90, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    btnCheckAll->OnClick = [this](TObject* s) { btnCheckAllClick(s); };
    btnClearCheck->OnClick = [this](TObject* s) { btnClearCheckClick(s); };
    // Every tick change enables or disables Set, so Set is clickable only while something is
    // ticked.
    for (TCheckBox* box : {ckRising, ckFalling, ckMode, ckAlarm})
        box->OnClick = [this](TObject* s) { ChangeSetState(s); };
}

void TCordonCtrlForm::FormCreate(TObject*) {
    // Starts disabled because no box is ticked yet.
    btnSet->SetEnabled(false);
    try {
        CordonRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        CordonRequest->Request.VarList = QvSNMPVarList(CordonEngineThresholds, SVT_SV, 0);
        CordonRequest->BindFormatted(ccRising, "%i{n20x100l3}", edtRising);
        CordonRequest->BindFormatted(ccFalling, "%i{n20x100l3}", edtFalling);
        CordonRequest->BindEdit(ccMode, cbxMode);
        CordonRequest->BindEdit(ccAlarm, cbxAlarm);
        CordonRequest->BindEdit(ccCurrentStatus, cbxCurrentState);
        CordonRequest->SetStatusPanel(StatusLine());
        // Saved before any Set alters the access words, so RestoreAccessWords can put them back
        // after each write.
        SaveAccessWords();
        CordonRequest->Mode = 0;
        btnGetClick(this);
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TCordonCtrlForm::SaveAccessWords() {
    SavedAccess.clear();
    const QvSNMPVarList& list = CordonRequest->Request.VarList;
    for (int i = 0; i < list.GetCount(); ++i) SavedAccess.push_back(list.GetVar(i)->access);
}

void TCordonCtrlForm::RestoreAccessWords() {
    QvSNMPVarList& list = CordonRequest->Request.VarList;
    for (int i = 0; i < list.GetCount() && i < int(SavedAccess.size()); ++i) list.GetVar(i)->access = SavedAccess[i];
}

void TCordonCtrlForm::btnGetClick(TObject*) {
    // Also returns when the binder was never made, for example when FormCreate threw while
    // creating it.
    if (!CordonRequest || CordonRequest->Busy) return;
    try {
        // Only a successful read updates lbFalling; after a failed one it keeps the earlier value
        // or, before any success, its initial caption, which counts as no reading.
        if (CordonRequest->Get()) lbFalling->SetCaption(edtFalling->Text());
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
    cbxCurrentState->SetEnabled(false);
}

void TCordonCtrlForm::ChangeSetState(TObject*) {
    btnSet->SetEnabled(ckRising->Checked() || ckFalling->Checked() || ckAlarm->Checked() || ckMode->Checked());
}

void TCordonCtrlForm::btnCheckAllClick(TObject*) {
    for (TCheckBox* box : {ckRising, ckFalling, ckMode, ckAlarm}) box->SetChecked(true);
    ChangeSetState(this);
}

void TCordonCtrlForm::btnClearCheckClick(TObject*) {
    for (TCheckBox* box : {ckRising, ckFalling, ckMode, ckAlarm}) box->SetChecked(false);
    ChangeSetState(this);
}

bool TCordonCtrlForm::CheckThresholds() {
    const struct {
        TCheckBox* box;
        TEdit* edit;
        const char* message;
    } thresholds[] = {
        {ckRising, edtRising, "Rising Threshold should between 20-100"},
        {ckFalling, edtFalling, "Falling Threshold should between 20-100"},
    };
    for (const auto& threshold : thresholds) {
        if (!threshold.box->Checked()) continue;
        const int value = NumberOrMinusOne(threshold.edit->Text());
        // Text that is not a whole number becomes -1 and so fails the range as well; unticked
        // thresholds are not checked at all.
        if (value < 20 || value > 100) {
            ShowMessage(threshold.message);
            return false;
        }
    }
    return true;
}

void TCordonCtrlForm::SetCheckedOneByOne() {
    QvSNMPVarList& list = CordonRequest->Request.VarList;
    // All four writable objects are first kept out of any write; ccCurrentStatus keeps its own
    // access word.
    for (int i : {ccRising, ccFalling, ccMode, ccAlarm}) list.GetVar(i)->access = ACC_INVALID;
    std::vector<int> order;
    // Only the two thresholds can swap places; mode and alarm always follow them in that order.
    const int first = FallingFirst ? ccFalling : ccRising;
    const int second = FallingFirst ? ccRising : ccFalling;
    for (int threshold : {first, second})
        if ((threshold == ccRising ? ckRising : ckFalling)->Checked()) order.push_back(threshold);
    if (ckMode->Checked()) order.push_back(ccMode);
    if (ckAlarm->Checked()) order.push_back(ccAlarm);
    try {
        for (int variable : order) {
            list.GetVar(variable)->access = kReadWrite;
            // One request per ticked object. A throw stops the remaining writes, but earlier ones
            // stay done, and the failing object keeps kReadWrite until RestoreAccessWords runs.
            CordonRequest->Set(0, true, "");
            list.GetVar(variable)->access = ACC_INVALID;
        }
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TCordonCtrlForm::btnSetClick(TObject*) {
    // Thresholds are checked before the busy test, so a bad value is reported even while a request
    // runs.
    if (!CheckThresholds()) return;
    if (!CordonRequest || CordonRequest->Busy) return;
    // Without a falling threshold read (the first read failed), the rising
    // one goes first.
    const int lastFalling = NumberOrMinusOne(lbFalling->Caption());
    // For example, with a last-read falling threshold of 40, rising ticked to 30 and falling
    // ticked to 25: 25 < 40, so falling is written first and rising never drops below falling.
    // Raising both to 80 and 60 keeps rising first.
    FallingFirst = ckRising->Checked() && ckFalling->Checked() && lastFalling >= 0 &&
                   NumberOrMinusOne(edtFalling->Text()) < lastFalling;
    SetCheckedOneByOne();
    // Undoes the per-object access marks, then the reread shows what the switch actually kept.
    RestoreAccessWords();
    btnGetClick(this);
    // Cleared so that a later direct call of SetCheckedOneByOne writes rising first.
    FallingFirst = false;
}

void TCordonCtrlForm::btnCloseClick(TObject*) {
    Close();
}

void ProtectControl1Click(TObject*) {
    // Shown with the main window as owner.
    ShowFeatureForm(CordonCtrlForm, MainWindowOwner(), "Cordon Control Settings: ");
}
