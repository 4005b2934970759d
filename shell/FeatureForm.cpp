/*
 * Implements the frame shared by the purpose-built windows. StartGet and StartSet clear the last
 * report before each request. When a request cannot be sent, they mark the window ready
 * themselves; otherwise the done hook sets the flag when the request ends. LeaveOut, the pickers
 * and the row-selection guard each keep their own state. TearDown frees that state in a fixed
 * order, from DoClose or, for a window deleted without closing, from the destructor.
 */
#include "shell/FeatureForm.h"

#include "shell/PortHelpers.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"

TFeatureForm::TFeatureForm(TComponent* AOwner, int designedWidth, int designedHeight, bool keepLoadedSize)
    : TBasicForm(AOwner, designedWidth, designedHeight) {
    if (keepLoadedSize) {
        // Puts the designed size back over the size the base constructor set.
        SetWidth(designedWidth);
        SetHeight(designedHeight);
    }
}

TFeatureForm::TFeatureForm(TComponent* AOwner, TDesignedClient client, bool keepLoadedSize)
    : TBasicForm(AOwner, client) {
    if (keepLoadedSize) {
        SetClientWidth(client.width);
        SetClientHeight(client.height);
    }
}

TFeatureForm::~TFeatureForm() {
    // Deleted without being closed: the window's own part is gone already,
    // so none of its list view's events may run while the binders go.
    if (RowList) {
        RowList->OnSelectItem = nullptr;
        RowList->OnChange = nullptr;
        RowList->OnClick = nullptr;
        // Cleared first, so TearDown does not deselect the list either.
        RowList = nullptr;
    }
    TearDown();
}

TComponent* MainWindowOwner() {
    // Falls back to Application itself, which may be null, when there is no main window.
    if (Application && Application->MainForm()) return Application->MainForm();
    return Application;
}

TComponent* ApplicationOwner() {
    return Application;
}

// ---- the done hook and requests that end ----

void TFeatureForm::SetDoneHook(QvSNMPRequest2Controls* binder, bool onSet) {
    // One hook serves both directions. A null report or a code of 0 leaves the status line as it
    // is.
    auto done = [this](QvSNMPRequest2Controls* ended, QvSNMPError* report) {
        DataComplete = true;
        if (report && report->code != 0) ended->ShowStatus(report->message);
    };
    binder->GetFinished = done;
    if (onSet) binder->SetFinished = done;
}

namespace {

// What a request that could not be sent reports.
std::string UnsentMessage(const QvSNMPRequest2Controls* binder) {
    const QvSNMPError& report = binder->Request.LastReport;
    return report.code != 0 ? report.message : MessageOfCode(QVERR_CLASS_FAILED);
}

}  // namespace

bool TFeatureForm::StartGet(QvSNMPRequest2Controls* binder) {
    // Cleared before the attempt, so a report left by an earlier request is not shown for this
    // one.
    binder->Request.LastReport = QvSNMPError();
    if (binder->Get()) return true;
    // The window is marked ready here, so RefuseCloseWhileReading does not keep refusing after a
    // request that never went out.
    DataComplete = true;
    binder->ShowStatus(UnsentMessage(binder));
    return false;
}

bool TFeatureForm::StartSet(QvSNMPRequest2Controls* binder, std::uint8_t refreshAfterSet, bool prepare) {
    binder->Request.LastReport = QvSNMPError();
    if (binder->Set(refreshAfterSet, prepare, nullptr)) return true;
    DataComplete = true;
    // The status line is written only while the request is Active; otherwise only the flag is set.
    if (binder->Request.Active) binder->ShowStatus(UnsentMessage(binder));
    return false;
}

void TFeatureForm::ShowFailure(QvSNMPRequest2Controls* binder, const std::exception& error) {
    DataComplete = true;
    if (binder) binder->ShowStatus(error.what());
}

// ---- objects left out of a write ----

TFeatureForm::LeaveOut::LeaveOut(QvSNMPRequest2Controls* binder, std::initializer_list<int> indexes) : binder_(binder) {
    QvSNMPVarList& list = binder_->Request.VarList;
    // Every word is saved by position before any is changed, so the destructor restores the
    // originals even when indexes repeat. Indexes outside the list are ignored.
    for (int i = 0; i < list.GetCount(); ++i) saved_.push_back(list.GetVar(i)->access);
    for (int index : indexes)
        if (index >= 0 && index < list.GetCount()) list.GetVar(index)->access |= ACC_INVALID;
}

TFeatureForm::LeaveOut::~LeaveOut() {
    QvSNMPVarList& list = binder_->Request.VarList;
    // Restores by position up to the shorter of the list and the saved words; variables added
    // since keep their own access.
    for (int i = 0; i < list.GetCount() && i < int(saved_.size()); ++i) list.GetVar(i)->access = saved_[i];
}

void TFeatureForm::SelectRowStatus(TComboBox* status, int item) {
    if (status) status->SetItemIndex(item);
}

// ---- port pickers ----

TStackingPortUitForm* TFeatureForm::AddPicker(const std::string& caption, TPageControl* pages) {
    // The port text is built once, by the first picker, and shared by every binding.
    if (PortNumbers.empty()) PortNumbers = AllPortNumbersText();
    auto* picker = new TStackingPortUitForm(this);
    AddPortPage(caption, picker, pages);
    Pickers.push_back(picker);
    return picker;
}

void TFeatureForm::BindPicker(QvSNMPRequest2Edits* binder, int index, TStackingPortUitForm* picker) {
    binder->BindControlList(index, PortNumbers.c_str(), picker->PortCheckBoxes);
}

void TFeatureForm::ClearPickers() {
    for (TStackingPortUitForm* picker : Pickers) picker->ClearPortChecks();
}

void TFeatureForm::FreePickers() {
    std::vector<TStackingPortUitForm*> pickers;
    // Swapped out first, so Pickers is already empty while the pickers are deleted, and a second
    // call frees nothing.
    pickers.swap(Pickers);
    for (TStackingPortUitForm* picker : pickers) {
        for (TList** list : {&picker->PortCheckBoxes, &picker->UnitTabs}) {
            // Each list is emptied, freed and its field set to null before the picker itself is
            // deleted. A list that is already null is skipped.
            if (!*list) continue;
            (*list)->Clear();
            delete *list;
            *list = nullptr;
        }
        delete picker;
    }
}

// ---- row selection ----

void TFeatureForm::GuardRowSelection(std::function<void()> noRow, std::function<void()> rowShown) {
    if (!RowList) return;
    // The handler in place is kept and runs inside the wrapper; calling this again wraps the
    // wrapper.
    TLVSelectItemEvent shown = RowList->OnSelectItem;
    RowList->OnSelectItem = [this, shown, noRow, rowShown](TObject* sender, TListItem* item, bool selected) {
        // Cleared before the handler runs, so a throw leaves RowSelected false for the newly
        // selected row.
        if (selected) SelectedRowShown = false;
        try {
            if (shown) shown(sender, item, selected);
            SelectedRowShown = selected;
            if (selected && rowShown) rowShown();
        } catch (const Exception&) {
            SelectedRowShown = false;
            if (Application) Application->HandleException(std::current_exception());
            if (noRow) noRow();
        }
    };
}

bool TFeatureForm::RowSelected() const {
    return RowList && RowList->Selected() && SelectedRowShown;
}

// ---- design ----

TStatusBar* TFeatureForm::PlaceStatusBar() {
    StatusBar = new TStatusBar(this);
    StatusBar->SetParent(this);
    StatusBar->SetName("StatusBar1");
    StatusBar->SetAlign(alBottom);
    StatusBar->Panels()->Add();
    return StatusBar;
}

TStatusPanel* TFeatureForm::StatusLine() const {
    return StatusBar ? StatusBar->Panels()->Items(0) : nullptr;
}

// ---- closing ----

void TFeatureForm::RefuseCloseWhileReading(const std::string& wording) {
    OnCloseQuery = [this, wording](TObject*, bool& canClose) {
        // Once the window is ready, the close goes ahead with canClose left as it was.
        if (DataComplete) return;
        ShowMessage(wording);
        canClose = false;
    };
}

std::string TFeatureForm::DialogCaption(const std::string& title, bool add) {
    return title + AgentAddressText + (add ? " (Add)" : " (Edit)");
}

void TFeatureForm::DoClose(TCloseAction& action) {
    TForm::DoClose(action);
    // The base runs the close handlers first; a close they cancel with caNone keeps the pickers
    // and binders.
    if (action != caNone) TearDown();
}

void TFeatureForm::TearDown() {
    // No selection event may run while the pickers and binders go.
    if (RowList && RowList->Selected()) RowList->SetSelected(nullptr);
    // Dropped so a later TearDown from the destructor leaves the list alone; FreePickers then
    // finds nothing to free.
    RowList = nullptr;
    FreePickers();
    FreeBinders();
}
