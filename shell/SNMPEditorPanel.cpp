/*
 * Wires a frame's buttons to an editor of rows and sends the ticked rows in one set. ApplySet
 * flags every unticked row's variable with ACC_INVALID and refuses when an included row is empty.
 * It restores those flags and the binder's mode afterwards, even when the set throws. Check All
 * and Clear Checks change only enabled boxes, then switch the host frame's Set button by how many
 * stay ticked. Format changes unbind an edit row and bind it again with the new format.
 */
#include "shell/SNMPEditorPanel.h"

#include <algorithm>
#include <vector>

#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPVarList.h"
#include "vcl/Buttons.h"
#include "vcl/Dialogs.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace {
// The row whose emptiness never blocks a set.
constexpr int kExemptRow = 17;
// Tag of a dialog's Set button; ApplySet closes that button's form after a set that was not
// refused.
constexpr int kDialogSetTag = 1;
}  // namespace

TSNMPEditorPanel::TSNMPEditorPanel(TComponent* AOwner, QvSNMPRequest2Edits* binder)
    : TSNMPPanel(AOwner, nullptr, binder) {
    EditsPanel = new TEditsPanel(ClientPanel, binder);
    BtnPanel->btnSetChecked->OnClick = [this](TObject* sender) { ApplySet(sender); };
    // Set starts disabled; CheckAll enables it once at least one row is ticked.
    BtnPanel->btnSetChecked->SetEnabled(false);
    BtnPanel->btnCheckAll->OnClick = [this](TObject* sender) { CheckAll(sender); };
    BtnPanel->btnClearChecks->OnClick = [this](TObject* sender) { ClearChecks(sender); };
    EditsPanel->ArrangeCtrlBtn(BtnPanel);
    ShowClient(EditsPanel);
}

void TSNMPEditorPanel::SetEditWidth(int width) {
    EditsPanel->SetEditWidth(width, 2);
    // ShowClient runs again so the frame's size follows the resized rows.
    ShowClient(EditsPanel);
    // The owner form is refitted only once FitOwnerForm has recorded it.
    if (OwnerForm) FitOwnerForm(OwnerForm);
}

TWinControl* TSNMPEditorPanel::UnbindEditRow(int index) {
    // Unbinding comes first, so a row that then throws here is left unbound.
    Binder->Unbind(index);
    const UISnmpVar& row = EditsPanel->Rows[std::size_t(index)];
    if (row.Kind == rkReadOnlyEdit || row.Kind == rkEdit) return row.ValueCtrl;
    if (row.Kind == rkCombo) throw Exception("Can not set Var format to a ComboBox!");
    throw Exception("Unknow UI Control type!");
}

void TSNMPEditorPanel::SetVarFormat(int index, const std::string& format) {
    TWinControl* edit = UnbindEditRow(index);
    Binder->BindFormatted(index, format.c_str(), edit);
}

void TSNMPEditorPanel::ApplySet(TObject* Sender) {
    QvSNMPVarList& list = Binder->Request.VarList;
    // The mode is saved and forced to 0 for the set; Restore puts it back.
    const std::uint8_t mode = Binder->Mode;
    Binder->Mode = 0;
    // Only rows present in both the variable list and the editor are visited.
    const int count = std::min(list.GetCount(), EditsPanel->RowCount());
    std::vector<int> leftOut;
    bool someEmpty = false;
    for (int i = 0; i < count; ++i) {
        QvSNMPVar* var = list.GetVar(i);
        // Only the flags set here are remembered and cleared later; a variable that was already
        // invalid stays invalid.
        if (!EditsPanel->Rows[std::size_t(i)].CheckBox->Checked()) {
            var->access |= ACC_INVALID;
            leftOut.push_back(i);
        }
        // A row blocks the set only when its variable is not invalid, its editor is empty, and it
        // is not row 17.
        if (!(var->access & ACC_INVALID) && EditsPanel->IsRowEmpty(i) && i != kExemptRow) someEmpty = true;
    }
    // The flags and the mode come back whatever the set raised.
    struct Restore {
        QvSNMPRequest2Edits* binder;
        std::uint8_t mode;
        const std::vector<int>& leftOut;
        // The destructor runs on leaving the block, both normally and when an exception other than
        // Exception escapes.
        ~Restore() {
            for (int i : leftOut) binder->Request.VarList.GetVar(i)->access &= ~ACC_INVALID;
            binder->Mode = mode;
        }
    };
    {
        Restore restore{Binder, mode, leftOut};
        try {
            // PrepareSet runs even when the set is then refused for empty rows.
            Binder->PrepareSet();
            if (someEmpty)
                MessageDlg("Some items are empty!", mtWarning, mbOK);
            else
                Binder->Set(0, false, "", nullptr);
        } catch (const Exception& e) {
            // Errors of the set go to the binder's status target instead of propagating.
            Binder->ShowStatus(e.Message);
        }
    }
    auto* sender = dynamic_cast<TControl*>(Sender);
    // The form closes after the flags are restored, and only if nothing was refused; a set that
    // raised Exception still closes it.
    if (!someEmpty && sender && sender->Tag == kDialogSetTag)
        if (TForm* form = GetParentForm(sender)) form->Close();
}

void TSNMPEditorPanel::CheckAll(TObject* Sender) {
    for (int i = 0; i < EditsPanel->RowCount(); ++i) {
        TCheckBox* box = EditsPanel->Rows[std::size_t(i)].CheckBox;
        // Disabled boxes keep their state, such as the key rows that the add dialog fixes as
        // ticked.
        if (box->Enabled()) box->SetChecked(true);
    }
    // Set is enabled only if at least one box ends ticked; otherwise the button keeps its state.
    if (EditsPanel->CheckedCount() >= 1)
        if (TSNMPPanel* frame = EditsPanel->HostFrame()) frame->BtnPanel->btnSetChecked->SetEnabled(true);
}

void TSNMPEditorPanel::ClearChecks(TObject* Sender) {
    for (int i = 0; i < EditsPanel->RowCount(); ++i) {
        TCheckBox* box = EditsPanel->Rows[std::size_t(i)].CheckBox;
        if (box->Enabled()) box->SetChecked(false);
    }
    // Set is disabled only when no box stays ticked, so disabled ticked boxes keep it enabled.
    if (EditsPanel->CheckedCount() == 0)
        if (TSNMPPanel* frame = EditsPanel->HostFrame()) frame->BtnPanel->btnSetChecked->SetEnabled(false);
}
