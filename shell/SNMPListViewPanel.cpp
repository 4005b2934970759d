/*
 * Turns the editor frame into a table view: the list of rows fills the client area, while the
 * editor rows wait hidden and move into a modal dialog for adding or editing a row. OpenRowDialog
 * builds each dialog and FitRowDialog fits it. CloseRowDialog tears it down, returns the rows to
 * this frame, hands the binder back to the owner window and reads the table again. Delete sends
 * one set holding the key variables and the RowStatus column. The list's events keep the Edit and
 * Delete buttons, the sample count and a per-row hint current.
 */
#include "shell/SNMPListViewPanel.h"

#include <algorithm>
#include <cstdint>

#include "platform/System.h"
#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "shell/ListViewPanel.h"
#include "shell/AppContext.h"
#include "shell/MsgPanel.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPVarList.h"
#include "vcl/Buttons.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int kDialogSetTag = 1;
// Upper bound on waiting for a running read before the edit dialog opens.
constexpr std::uint32_t kEditDialogWaitMs = 1000;

// Takes text out of a combo box's items; returns its position, -1 when absent.
int RemoveItem(TComboBox* combo, const std::string& text) {
    // A null combo, as for a status row never set, reports absent.
    if (!combo) return -1;
    const int position = combo->Items()->IndexOf(text);
    if (position >= 0) combo->Items()->Delete(position);
    return position;
}

}  // namespace

TSNMPListViewPanel::TSNMPListViewPanel(TComponent* AOwner, QvSNMPRequest2Edits* binder)
    : TSNMPEditorPanel(AOwner, binder) {
    // The list shares the client panel with the editor; ShowClient decides which of them shows.
    ListViewPanel = new TListViewPanel(ClientPanel, binder);
    TListView* view = ListViewPanel->ListView;
    view->OnDblClick = [this](TObject* sender) { ListViewDblClick(sender); };
    view->OnClick = [this](TObject* sender) { ListViewClick(sender); };
    view->OnChange = [this](TObject* sender, TListItem* item, TItemChange change) {
        ListViewChange(sender, item, change);
    };
    view->OnMouseMove = [this](TObject* sender, TShiftState shift, int x, int y) { ShowRowHint(sender, shift, x, y); };

    // Refresh is wired again, replacing the base frame's handler, so the button also disables Edit
    // and Delete and updates the sample count.
    BtnPanel->btnRefresh->OnClick = [this](TObject* sender) { RefreshList(sender); };
    BtnPanel->btnEdit->OnClick = [this](TObject* sender) { EditClick(sender); };
    BtnPanel->btnAdd->OnClick = [this](TObject* sender) { AddClick(sender); };
    BtnPanel->btnStop->OnClick = [this](TObject* sender) { StopClick(sender); };
    BtnPanel->btnDelete->OnClick = [this](TObject* sender) { DeleteSelected(sender); };

    ListViewPanel->ArrangeCtrlBtn(BtnPanel);
    // When every row is read-only by AllRowsReadOnly, Edit is hidden and the remaining buttons are
    // rearranged.
    if (EditsPanel->AllRowsReadOnly()) {
        BtnPanel->btnEdit->Hide();
        BtnPanel->ArrangeButtons();
    }
    ShowClient(ListViewPanel);
    // The default hook empties the rows so the add dialog starts blank; assigning OnBeforeAdd
    // replaces it.
    OnBeforeAdd = [this](TObject*) { EditsPanel->ClearRows(); };
}

TComboBox* TSNMPListViewPanel::RowCombo(int index) const {
    // Out-of-range indexes and rows that are not combo boxes both give null.
    if (index < 0 || index >= EditsPanel->RowCount()) return nullptr;
    return dynamic_cast<TComboBox*>(EditsPanel->Rows[std::size_t(index)].ValueCtrl);
}

void TSNMPListViewPanel::SetAddStatus(int index, const std::string& text) {
    SetRowStatusButton(index, text, "TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:", ListViewPanel->AddVar,
                       ListViewPanel->AddText, BtnPanel->btnAdd);
}

void TSNMPListViewPanel::SetDeleteStatus(int index, const std::string& text) {
    SetRowStatusButton(index, text, "TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:",
                       ListViewPanel->DelVar, ListViewPanel->DelText, BtnPanel->btnDelete);
}

void TSNMPListViewPanel::SetRowStatusButton(int index, const std::string& text, const char* error, int& var,
                                            std::string& varText, TBitBtn* button) {
    TComboBox* combo = RowCombo(index);
    // The status text must already be an option of the row's combo; otherwise nothing changes and
    // Exception carries the error followed by the text.
    if (!combo || combo->Items()->IndexOf(text) < 0) throw Exception(error + text);
    // var and varText are AddVar and AddText, or DelVar and DelText, which the dialogs and
    // DeleteSelected read later.
    var = index;
    varText = text;
    button->Show();
    BtnPanel->ArrangeButtons();
}

void TSNMPListViewPanel::SetVarFormat(int index, const std::string& format, TControlCheck check) {
    TWinControl* edit = UnbindEditRow(index);
    Binder->BindFormattedList(index, format.c_str(), {edit}, check);
}

void TSNMPListViewPanel::UpdateSampleCount() {
    try {
        // Any failure while reading the count leaves the caption as it was.
        BtnPanel->ST_Samples->SetCaption(IntToStr(ListViewPanel->ListView->Items()->Count()));
    } catch (...) {
    }
}

void TSNMPListViewPanel::RefreshList(TObject* Sender) {
    // In mode 1, a read already running is left alone and nothing else changes.
    if (Binder->Mode == 1 && Binder->Busy) return;
    // The list is read again and the selection may change, so Edit and Delete stay off until the
    // next click.
    BtnPanel->btnEdit->SetEnabled(false);
    BtnPanel->btnDelete->SetEnabled(false);
    RefreshClick(Sender);
    UpdateSampleCount();
}

void TSNMPListViewPanel::ListViewChange(TObject* Sender, TListItem* Item, int Change) { UpdateSampleCount(); }

void TSNMPListViewPanel::ListViewClick(TObject* Sender) {
    try {
        // Any click on the list makes the request inactive; Add, the edit dialog and Refresh make
        // it active again.
        Binder->Request.Active = false;
        const bool selected = ListViewPanel->ListView->Selected() != nullptr;
        BtnPanel->btnEdit->SetEnabled(selected);
        BtnPanel->btnDelete->SetEnabled(selected);
        // Without a selection, the editor rows are emptied.
        if (!selected) EditsPanel->ClearRows();
    } catch (...) {
        ShowMessage("Please select a entry ");
    }
}

void TSNMPListViewPanel::ListViewDblClick(TObject* Sender) {
    try {
        TBitBtn* edit = BtnPanel->btnEdit;
        // The double-click runs whatever handler Edit has, even while Edit is hidden or disabled;
        // errors are swallowed.
        if (ListViewPanel->ListView->Selected() && edit->OnClick) edit->OnClick(edit);
    } catch (...) {
    }
}

void TSNMPListViewPanel::ShowRowHint(TObject* Sender, TShiftState Shift, int X, int Y) {
    TListView* view = ListViewPanel->ListView;
    TListItem* item = view->GetItemAt(X, Y);
    if (!item) {
        view->SetShowHint(false);
        return;
    }
    // The longest column caption sets the padding of every line.
    std::size_t longest = 0;
    for (int c = 0; c < view->Columns()->Count(); ++c)
        longest = std::max(longest, view->Columns()->Items(c)->Caption().size());
    std::string hint;
    for (int c = 0; c < view->Columns()->Count(); ++c) {
        const std::string& caption = view->Columns()->Items(c)->Caption();
        std::string text;
        // Column 0 is the item's caption; column c takes sub-item c-1, which is empty when the row
        // has fewer.
        if (c == 0)
            text = item->Caption();
        else if (c - 1 < item->SubItems()->Count())
            text = item->SubItems()->Strings(c - 1);
        // A masked column stays masked in the hint.
        if (const char mask = view->Columns()->Items(c)->PasswordChar()) text.assign(text.size(), mask);
        // Each caption is padded with one tab for each character it is short of the longest: with
        // captions of 4 and 7 characters, the shorter one gets 3 tabs, then two spaces before the
        // value.
        hint += caption + std::string(longest - caption.size(), '\t') + "  " + text + "\n";
    }
    view->SetHint(hint);
    view->SetShowHint(true);
}

void TSNMPListViewPanel::AddClick(TObject* Sender) {
    // Active is set before the hook and the dialog, because a list click left it off.
    Binder->Request.Active = true;
    if (OnBeforeAdd) OnBeforeAdd(this);
    ShowAddDialog();
}

void TSNMPListViewPanel::EditClick(TObject* Sender) { ShowEditDialog(); }

std::string TSNMPListViewPanel::DialogCaption(const std::string& suffix) const {
    std::string caption;
    // The title follows whatever holds the frame: a form's caption, a tab sheet's caption with the
    // agent address, or the owner form's caption; otherwise it is only the suffix.
    if (auto* form = dynamic_cast<TForm*>(Parent()))
        caption = form->Caption();
    else if (auto* sheet = dynamic_cast<TTabSheet*>(Parent()))
        caption = sheet->Caption() + ": " + AgentAddressText;
    else if (OwnerForm)
        caption = OwnerForm->Caption();
    return caption + suffix;
}

TSNMPPanel* TSNMPListViewPanel::OpenRowDialog(const std::string& suffix) {
    // The dialog is owned by the application and deleted by CloseRowDialog.
    auto* dialog = new TForm(Application);
    dialog->SetCaption(DialogCaption(suffix));
    // The binder works against the dialog while it is open; CloseRowDialog hands it back to
    // OwnerForm.
    Binder->SetOwnerWindow(dialog);
    // Passing MsgPanel makes the dialog's frame create no bar of its own and point the binder's
    // status at this table's bar.
    auto* frame = new TSNMPPanel(dialog, MsgPanel, Binder);
    TCtrlBtnPanel* column = frame->BtnPanel;
    // The dialog's buttons act on this panel's rows and checks.
    column->btnSetChecked->OnClick = [this](TObject* sender) { ApplySet(sender); };
    // Tag 1 lets ApplySet close the dialog after a set that was not refused.
    column->btnSetChecked->Tag = kDialogSetTag;
    column->btnCheckAll->OnClick = [this](TObject* sender) { CheckAll(sender); };
    column->btnClearChecks->OnClick = [this](TObject* sender) { ClearChecks(sender); };
    return frame;
}

void TSNMPListViewPanel::FitRowDialog(TSNMPPanel* frame) {
    EditsPanel->ArrangeCtrlBtn(frame->BtnPanel);
    EditsPanel->ArrangeRows(2, true);
    // Refresh is hidden in the dialog, and the column is rearranged without it.
    frame->BtnPanel->btnRefresh->Hide();
    frame->BtnPanel->ArrangeButtons();
    frame->ShowClient(EditsPanel);
    // The frame's parent is the dialog form made in OpenRowDialog, hence the cast.
    frame->FitOwnerForm(static_cast<TForm*>(frame->Parent()));
}

void TSNMPListViewPanel::CloseRowDialog(TSNMPPanel* frame) {
    TForm* dialog = frame->OwnerForm;
    // The rows go back hidden and unaligned into this client panel, scrolled to the top, so they
    // are not left under a deleted parent.
    EditsPanel->Hide();
    EditsPanel->SetAlign(alNone);
    EditsPanel->SetParent(ClientPanel);
    EditsPanel->ScrollBox->VertScrollBar()->SetPosition(0);
    // The frame is deleted before the dialog that owns it.
    delete frame;
    delete dialog;
    Binder->SetOwnerWindow(OwnerForm);
    // The table is read again so the list shows the outcome of the add or edit.
    RefreshList(BtnPanel->btnRefresh);
}

void TSNMPListViewPanel::ShowAddDialog() {
    TSNMPPanel* frame = OpenRowDialog(" (Add)");
    for (int i = 0; i < EditsPanel->RowCount(); ++i) {
        // Key rows are forced ticked with their boxes disabled, so CheckAll and ClearChecks cannot
        // change them.
        if (!EditsPanel->IsKeyRow(i)) continue;
        // The new row's index values: typed by the user, always sent.
        UISnmpVar& row = EditsPanel->Rows[std::size_t(i)];
        EditsPanel->UnlockRow(i);
        row.CheckBox->SetChecked(true);
        row.CheckBox->Show();
        row.CheckBox->SetEnabled(false);
        row.ValueCtrl->SetEnabled(true);
    }
    const int addVar = ListViewPanel->AddVar;
    // When the add status is set, the RowStatus row is fixed to AddText, ticked and locked against
    // editing.
    if (addVar >= 0 && addVar < EditsPanel->RowCount()) {
        UISnmpVar& row = EditsPanel->Rows[std::size_t(addVar)];
        row.ValueCtrl->SetEnabled(false);
        row.CheckBox->SetEnabled(false);
        row.CheckBox->SetChecked(true);
        EditsPanel->SetRowText(addVar, ListViewPanel->AddText);
    }
    FitRowDialog(frame);
    // The selection is cleared, and Edit and Delete stay off until the list is clicked again.
    ListViewPanel->ListView->ClearSelection();
    BtnPanel->btnEdit->SetEnabled(false);
    BtnPanel->btnDelete->SetEnabled(false);
    // ShowModal blocks until ApplySet or Close ends the dialog; teardown follows at once.
    frame->OwnerForm->ShowModal();
    CloseRowDialog(frame);
}

void TSNMPListViewPanel::ShowEditDialog() {
    if (Binder->Mode == 1) {
        // Lets a running read end, for at most a second.
        Binder->Request.Active = false;
        const std::uint32_t start = platform::GetTickCount();
        // The wait compares tick differences, so a wrap of the counter still measures right;
        // messages are pumped so the read can finish.
        while (Binder->Busy && platform::GetTickCount() - start < kEditDialogWaitMs) {
            Application->ProcessMessages();
            platform::Sleep(1);
        }
    }
    // A click on the list made the request inactive; the dialog's set must
    // go out in either mode.
    Binder->Request.Active = true;
    TSNMPPanel* frame = OpenRowDialog(" (Edit)");
    // In the edit dialog, Set waits for a check, unlike in the add dialog.
    frame->BtnPanel->btnSetChecked->SetEnabled(false);
    EditsPanel->ApplyRowLocks(false);
    FitRowDialog(frame);

    // "createAndGo" and "destroy" cannot be chosen while editing.
    struct Removed {
        int row;
        int position;
        std::string text;
    };
    // Slot 0 takes the add status out of the add row's combo, slot 1 the delete status out of the
    // delete row's combo; a row of -1 has no combo.
    Removed removed[2] = {{ListViewPanel->AddVar, -1, ListViewPanel->AddText},
                          {ListViewPanel->DelVar, -1, ListViewPanel->DelText}};
    for (Removed& r : removed) {
        TComboBox* combo = r.row == -1 ? nullptr : RowCombo(r.row);
        r.position = RemoveItem(combo, r.text);
        // A row whose combo is left with no options is hidden for the dialog.
        if (combo && combo->Items()->Count() == 0) EditsPanel->HideRow(r.row);
    }

    frame->OwnerForm->ShowModal();

    for (Removed& r : removed) {
        TComboBox* combo = r.row == -1 ? nullptr : RowCombo(r.row);
        // Rows are shown again by the same emptiness test, before the texts return.
        if (combo && combo->Items()->Count() == 0) EditsPanel->ShowRow(r.row);
    }
    // Texts go back in reverse order so both return to their recorded places when they share one
    // combo: the delete text was removed second, from the shortened list, so it is reinserted
    // first.
    for (int k = 1; k >= 0; --k) {
        TComboBox* combo = removed[k].row == -1 ? nullptr : RowCombo(removed[k].row);
        if (combo && removed[k].position >= 0) combo->Items()->Insert(removed[k].position, removed[k].text);
    }
    CloseRowDialog(frame);
}

void TSNMPListViewPanel::DeleteSelected(TObject* Sender) {
    // Only OK goes on; Cancel or closing the box sends nothing.
    if (MessageDlg("Are you sure to delete it?", mtConfirmation, mbOKCancel) != mrOk) return;
    QvSNMPVarList& list = Binder->Request.VarList;
    const std::uint8_t mode = Binder->Mode;
    // The mode stays 0 through the set and the refresh, and returns at the end.
    Binder->Mode = 0;
    Binder->Request.Active = true;
    const int delVar = ListViewPanel->DelVar;
    // The set carries only the row's index and the RowStatus column.
    for (int i = list.keyCount; i < list.GetCount(); ++i)
        if (i != delVar) list.GetVar(i)->access |= ACC_INVALID;
    try {
        Binder->PrepareSet();
        // DelText goes into the RowStatus variable only after PrepareSet, and only when that index
        // is in range.
        if (delVar >= 0 && delVar < list.GetCount()) list.GetVar(delVar)->value = ListViewPanel->DelText;
        Binder->Set(0, false, "", nullptr);
    } catch (const Exception& e) {
        // A failed set is reported on the status bar; the flags are cleared all the same.
        Binder->ShowStatus(e.Message);
    }
    for (int i = list.keyCount; i < list.GetCount(); ++i)
        if (i != delVar) list.GetVar(i)->access &= ~ACC_INVALID;
    TBitBtn* refresh = BtnPanel->btnRefresh;
    // The refresh runs through the button's handler, which for this panel is RefreshList.
    if (refresh->OnClick) refresh->OnClick(refresh);
    // The mode returns only after the refresh, so RefreshList's mode-1 busy check never skips that
    // refresh.
    Binder->Mode = mode;
}
