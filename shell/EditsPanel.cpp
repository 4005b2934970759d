/*
 * Builds and manages the rows of a generic editor from a binder's variable list. The constructor
 * gives each variable a row kind and creates a check box, a label and an edit or combo box for it,
 * binding the value control through the binder. It then locks read-only and key rows and lays the
 * rows out in the scroll box. Lock state drives the rest: a locked row's check box is hidden and
 * disabled, which ActiveCheckCount, IsRowEmpty and ArrangeCtrlBtn all read. Hiding a row sets the
 * variable's ACC_HIDDEN bit, which ArrangeRows checks.
 */
#include "shell/EditsPanel.h"

#include <algorithm>

#include "shell/CtrlBtnPanel.h"
#include "shell/SNMPPanel.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "snmp/QvSNMPVarList.h"
#include "vcl/Buttons.h"
#include "vcl/StdCtrls.h"

namespace {

constexpr int kRowsTop = 20;
constexpr int kRowGap = 5;
constexpr int kCheckBoxLeft = 20;
constexpr int kCheckBoxWidth = 20;
constexpr int kSpacing = 5;
constexpr int kMargin = 40;

// The binder's variable list.
QvSNMPVarList& VarList(QvSNMPRequest2Edits* binder) { return binder->Request.VarList; }

}  // namespace

TEditsPanel::TEditsPanel(TComponent* AOwner, QvSNMPRequest2Edits* binder) : TPanel(AOwner), Binder(binder) {
    auto* parent = dynamic_cast<TWinControl*>(AOwner);
    // The scroll box is owned by the panel's owner, not by the panel, but it sits inside the panel
    // and fills it.
    ScrollBox = new TScrollBox(AOwner);
    ScrollBox->SetParent(this);
    ScrollBox->SetAlign(alClient);
    EditWidth = 121;
    DefaultChecked = false;
    if (parent) SetParent(parent);
    if (Binder) {
        BuildRows();
        CreateRowControls();
    } else {
        // Without a binder only the end element exists, so RowCount is 0 and no row controls are
        // made.
        Rows.assign(1, UISnmpVar{});
    }
    // Row controls are created and first laid out with no parent, then moved into the scroll box
    // here.
    for (UISnmpVar& row : Rows) {
        if (row.Kind == rkEnd) break;
        row.LabelCtrl->SetParent(ScrollBox);
        row.CheckBox->SetParent(ScrollBox);
        row.ValueCtrl->SetParent(ScrollBox);
    }
    // Locks the read-only rows again so they take these colours; until now they carried the
    // initial DisabledColor.
    SetDisabledColors(clBlack, clBtnFace);
}

QvSNMPVar* TEditsPanel::Var(int index) const { return VarList(Binder).GetVar(index); }

void TEditsPanel::BuildRows() {
    Rows.clear();
    const QvSNMPVarList& list = VarList(Binder);
    // The extra element holds the end marker of kind 0.
    Rows.resize(std::size_t(list.GetCount()) + 1);
    for (int i = 0; i < list.GetCount(); ++i) {
        const QvSNMPVar* var = list.GetVar(i);
        const bool writable = list.IsWritable(i);
        const bool options = var->options != nullptr;
        UISnmpVar& row = Rows[std::size_t(i)];
        // A variable with an options list becomes a combo box when writable and a read-only edit
        // otherwise. Without options it is a plain edit, writable or not.
        row.Kind = writable ? (options ? rkCombo : rkEdit) : (options ? rkReadOnlyOptions : rkReadOnlyEdit);
        row.Format = var->syntax == SYN_IPADDRESS ? "%s{I}" : "%s";
    }
    Rows.back() = UISnmpVar{};
}

void TEditsPanel::CreateRowControls() {
    for (int i = 0; i < RowCount(); ++i) {
        UISnmpVar& row = Rows[std::size_t(i)];
        row.CheckBox = new TCheckBox(this);
        row.CheckBox->SetWidth(kCheckBoxWidth);
        row.CheckBox->Tag = i;
        // A click only updates the host frame's Set Checked button.
        row.CheckBox->OnClick = [this](TObject* sender) { RowCheckClick(sender); };
        row.CheckBox->SetTabStop(false);

        row.LabelCtrl = new TLabel(this);
        row.LabelCtrl->SetAutoSize(true);
        row.LabelCtrl->SetCaption(Var(i)->label);
        row.LabelCtrl->Tag = i;

        if (row.Kind == rkCombo) {
            auto* combo = new TComboBox(this);
            combo->SetStyle(csDropDownList);
            combo->Tag = i;
            row.ValueCtrl = combo;
            Binder->BindEdit(i, combo);
        } else {
            auto* edit = new TEdit(this);
            edit->Tag = i;
            row.ValueCtrl = edit;
            // A read-only options row ignores its stored format and is bound with plain "%s".
            Binder->BindFormatted(i, row.Kind == rkReadOnlyOptions ? "%s" : row.Format.c_str(), edit);
        }
    }
    // Locks come before layout with no default tick, so every unlocked row starts unchecked.
    ApplyRowLocks(false);
    ArrangeRows(2, true);
}

void TEditsPanel::SetEditWidth(int width, int layout) {
    EditWidth = width;
    ArrangeRows(static_cast<unsigned char>(layout), true);
}

void TEditsPanel::ArrangeRows(unsigned char layout, unsigned char resize) {
    // All value controls share one left edge past the widest label: 20 + 20 + 5 + widest + 5. A
    // widest label of 80 puts them at 130.
    const int valueLeft = kCheckBoxLeft + kCheckBoxWidth + kSpacing + MaxLabelWidth() + kSpacing;
    int y = kRowsTop;
    int right = 0, bottom = 0;
    for (int i = 0; i < RowCount(); ++i) {
        UISnmpVar& row = Rows[std::size_t(i)];
        TWinControl* value = row.ValueCtrl;
        // Hidden rows get EditWidth too, so a row shown later already has the current width.
        value->SetWidth(EditWidth);
        if (Var(i)->access & ACC_HIDDEN) continue;
        // From the second row on, y steps by this row's height plus 5, after a short control is
        // raised to 21. The first row stays at 20. With 21-high rows the tops are 20, 46, 72.
        if (i > 0) {
            if (value->Height() < 20) value->SetHeight(21);
            y += value->Height() + kRowGap;
        }
        value->SetTop(y);
        // The check box and label are centred on the value control: a 21-high edit and a 17-high
        // box put the box 2 below y.
        row.CheckBox->SetTop(y + (value->Height() - row.CheckBox->Height()) / 2);
        row.LabelCtrl->SetTop(y + (value->Height() - row.LabelCtrl->Height()) / 2);
        row.CheckBox->SetLeft(kCheckBoxLeft);
        row.LabelCtrl->SetLeft(row.CheckBox->Left() + row.CheckBox->Width() + kSpacing);
        value->SetLeft(valueLeft);
        right = std::max(right, value->Left() + value->Width());
        bottom = std::max(bottom, value->Top() + value->Height());
    }
    // Alignment is dropped so the computed size holds. For example, a right edge of 130 + 121 =
    // 251 gives a width of 291.
    if (resize) {
        SetAlign(alNone);
        SetWidth(right + kMargin);
        SetHeight(bottom + kMargin);
    }
}

void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel* column) {
    if (!Binder) throw Exception("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL!");
    for (TControl* control : {static_cast<TControl*>(column->lblSamples), static_cast<TControl*>(column->ST_Samples),
                              static_cast<TControl*>(column->btnEdit), static_cast<TControl*>(column->btnAdd),
                              static_cast<TControl*>(column->btnDelete), static_cast<TControl*>(column->btnStop)})
        control->Hide();
    for (TControl* control : {column->btnRefresh, column->btnSetChecked, column->btnCheckAll, column->btnClearChecks,
                              column->btnClose})
        control->Show();
    // True when every row is read-only or a key, and also with no rows. Then only Refresh and
    // Close remain.
    if (AllRowsReadOnly()) {
        column->btnSetChecked->Hide();
        column->btnCheckAll->Hide();
        column->btnClearChecks->Hide();
    } else if (ActiveCheckCount() <= 1) {
        column->btnCheckAll->Hide();
        column->btnClearChecks->Hide();
        column->btnSetChecked->SetCaption("Set");
        column->btnSetChecked->SetEnabled(true);
        // Boxes are hidden only when at most one is ticked, so several ticks made by the user keep
        // them shown.
        if (CheckedCount() <= 1)
            for (int i = 0; i < RowCount(); ++i) Rows[std::size_t(i)].CheckBox->Hide();
        // With the check boxes hidden every row is ticked: "Set" sends every writable row.
        for (int i = 0; i < RowCount(); ++i) {
            TCheckBox* box = Rows[std::size_t(i)].CheckBox;
            // A box still shown and enabled is unticked; hidden or disabled boxes, including those
            // of locked rows, are ticked.
            box->SetChecked(!(box->Visible() && box->Enabled()));
        }
    }
    // Restacks the column so the hidden buttons leave no gaps.
    column->ArrangeButtons();
}

void TEditsPanel::HideRow(int index) {
    // The bit lives on the variable, so ArrangeRows skips this row on its next layout.
    Var(index)->access |= ACC_HIDDEN;
    UISnmpVar& row = Rows[std::size_t(index)];
    row.ValueCtrl->Hide();
    row.CheckBox->Hide();
    row.LabelCtrl->Hide();
}

void TEditsPanel::ShowRow(int index) {
    Var(index)->access &= ~ACC_HIDDEN;
    UISnmpVar& row = Rows[std::size_t(index)];
    row.ValueCtrl->Show();
    row.CheckBox->Show();
    row.LabelCtrl->Show();
}

void TEditsPanel::UncheckRow(int index) { Rows[std::size_t(index)].CheckBox->SetChecked(false); }

void TEditsPanel::SetRowText(int index, const std::string& text) {
    TWinControl* value = Rows[std::size_t(index)].ValueCtrl;
    // A combo box takes the first item equal to the text. With no match its selection is cleared,
    // yet the variable still stores the text.
    if (auto* combo = dynamic_cast<TComboBox*>(value)) {
        int found = -1;
        for (int k = 0; k < combo->Items()->Count() && found < 0; ++k)
            if (combo->Items()->Strings(k) == text) found = k;
        combo->SetItemIndex(found);
    } else {
        value->SetText(text);
    }
    Var(index)->value = text;
}

void TEditsPanel::ClearRow(int index) {
    TWinControl* value = Rows[std::size_t(index)].ValueCtrl;
    if (auto* combo = dynamic_cast<TComboBox*>(value))
        combo->SetItemIndex(-1);
    else
        value->SetText("");
    Var(index)->value.clear();
}

void TEditsPanel::ClearRows() {
    // Stops at the shorter of the variable list and the rows.
    for (int i = 0; i < VarList(Binder).GetCount() && i < RowCount(); ++i) ClearRow(i);
}

void TEditsPanel::LockRow(int index) { SetRowLock(index, true); }

void TEditsPanel::UnlockRow(int index) { SetRowLock(index, false); }

void TEditsPanel::SetRowLock(int index, bool locked) {
    UISnmpVar& row = Rows[std::size_t(index)];
    row.CheckBox->SetEnabled(!locked);
    row.CheckBox->SetVisible(!locked);
    // An unlocked row's tick follows DefaultChecked; a locked row is always unticked and hidden.
    row.CheckBox->SetChecked(!locked && DefaultChecked);
    // Edits are made read-only rather than disabled; any other value control, such as a combo box,
    // is disabled.
    if (auto* edit = dynamic_cast<TEdit*>(row.ValueCtrl)) {
        edit->SetReadOnly(locked);
        edit->SetTabStop(!locked);
    } else {
        row.ValueCtrl->SetEnabled(!locked);
    }
    row.ValueCtrl->Font()->SetColor(locked ? DisabledFontColor : clBlack);
    row.ValueCtrl->SetColor(locked ? DisabledColor : clWhite);
}

void TEditsPanel::ApplyRowLocks(bool defaultChecked) {
    // Stored first because SetRowLock reads it for every unlocked row.
    DefaultChecked = defaultChecked;
    for (int i = 0; i < RowCount(); ++i) {
        if (IsRowReadOnly(i) || IsKeyRow(i))
            LockRow(i);
        else
            UnlockRow(i);
    }
}

void TEditsPanel::SetDisabledColors(TColor fontColor, TColor color) {
    DisabledFontColor = fontColor;
    DisabledColor = color;
    // Only read-only rows are locked again to take the new colours; a writable key row keeps the
    // colours it was locked with.
    for (int i = 0; i < RowCount(); ++i)
        if (IsRowReadOnly(i)) LockRow(i);
}

void TEditsPanel::SetRowPasswordChar(int index, char ch) {
    if (auto* edit = dynamic_cast<TEdit*>(Rows[std::size_t(index)].ValueCtrl)) edit->SetPasswordChar(ch);
}

bool TEditsPanel::IsRowReadOnly(int index) const { return !VarList(Binder).IsWritable(index); }

// The first keyCount variables are the key rows.
bool TEditsPanel::IsKeyRow(int index) const { return index < VarList(Binder).keyCount; }

// A panel row (kind 5) is tested by its caption like any other text.
bool TEditsPanel::IsRowEmpty(int index) const {
    const UISnmpVar& row = Rows[std::size_t(index)];
    // A value control tagged 99 never counts as empty, and neither does a row whose check box is
    // hidden.
    if (row.ValueCtrl->Tag == 99) return false;
    if (!row.CheckBox->Visible()) return false;
    return row.ValueCtrl->Text().empty();
}

bool TEditsPanel::AllRowsReadOnly() const {
    for (int i = 0; i < RowCount(); ++i)
        if (!IsRowReadOnly(i) && !IsKeyRow(i)) return false;
    return true;
}

int TEditsPanel::ActiveCheckCount() const {
    int count = 0;
    for (int i = 0; i < RowCount(); ++i) {
        const TCheckBox* box = Rows[std::size_t(i)].CheckBox;
        // Counts only the boxes a user can tick; a locked row's box is hidden and disabled.
        if (box->Visible() && box->Enabled()) ++count;
    }
    return count;
}

int TEditsPanel::CheckedCount() const {
    int count = 0;
    for (int i = 0; i < RowCount(); ++i)
        if (Rows[std::size_t(i)].CheckBox->Checked()) ++count;
    return count;
}

int TEditsPanel::MaxLabelWidth() const {
    int widest = 0;
    for (int i = 0; i < RowCount(); ++i) widest = std::max(widest, Rows[std::size_t(i)].LabelCtrl->Width());
    return widest;
}

TSNMPPanel* TEditsPanel::HostFrame() const {
    // The owner and parent is the frame's client panel, so the frame is two parents up. Returns
    // null when that control is not a TSNMPPanel.
    return Parent() ? dynamic_cast<TSNMPPanel*>(Parent()->Parent()) : nullptr;
}

void TEditsPanel::RowCheckClick(TObject* Sender) {
    // Set Checked is enabled only while at least one row is ticked; with no host frame nothing
    // changes.
    if (TSNMPPanel* frame = HostFrame()) frame->BtnPanel->btnSetChecked->SetEnabled(CheckedCount() >= 1);
}
