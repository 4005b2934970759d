/*
 * Implements the helpers the ACL profile and rule forms share. Refusals show a message, try to
 * focus a control and return false, so a check can end with its result. Row lookups compare a
 * row's caption and first sub-item as plain text. The leave-out helpers OR ACC_INVALID into
 * variables of the binder's request, and AnyVarToWrite reports whether any writable variable past
 * the keys is still unmarked. The Follow handlers grey or enable groups of controls from a combo
 * box choice through the form's DisableControl and EnableControl.
 */
#include "windows/acl_qos/AclWindowShared.h"

#include <algorithm>

#include "shell/AppContext.h"
#include "shell/BasicForm.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Controls.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"

namespace {

// Port boxes that count: twelve units of 64 in a stack, else one unit.
constexpr int kStackPortBoxes = 768;
// CheckPortChosen scans at most this many boxes, or fewer when the picker has fewer.
constexpr int kUnitPortBoxes = 64;

// Sub-item -1 reads the caption; an index past the row's sub-items gives empty text, e.g. sub-item
// 3 of a row with two sub-items yields "".
std::string CellOf(const TListItem* row, int subItem) {
    if (subItem < 0) return row->Caption();
    const TStrings* cells = row->SubItems();
    return subItem < cells->Count() ? cells->Strings(subItem) : std::string();
}

bool AnyRow(const TCustomListView* list, const std::function<bool(const TListItem*)>& match) {
    // A null list counts as no match; the loop stops at the first row the predicate accepts.
    if (!list) return false;
    const TListItems* rows = list->Items();
    for (int i = 0; i < rows->Count(); ++i)
        if (match(rows->Item(i))) return true;
    return false;
}

void LeaveOutVar(QvSNMPRequest2Controls* binder, int var) {
    QvSNMPVarList& list = binder->Request.VarList;
    // Indices outside the variable list are ignored; a valid one keeps its other access bits.
    if (var >= 0 && var < list.GetCount()) list.GetVar(var)->access |= ACC_INVALID;
}

bool IsCheckControl(const TControl* control) {
    return dynamic_cast<const TCheckBox*>(control) || dynamic_cast<const TRadioButton*>(control);
}

// Greyed without losing a check mark.
void Grey(TBasicForm& form, TControl* control) {
    if (!control) return;
    // DisableControl unchecks a box (see the note in FollowEnabledChoice), so check controls only
    // get SetEnabled(false).
    if (IsCheckControl(control))
        control->SetEnabled(false);
    else
        form.DisableControl(control);
}

void Ungrey(TBasicForm& form, TControl* control) {
    // Null is ignored; check controls and others alike go through EnableControl.
    if (control) form.EnableControl(control);
}

}  // namespace

// Creates the count label and seven buttons as children of form and writes each through its
// pointer in fields, so every field pointer must be non-null.
void PlaceRuleColumn(TWinControl* form, const RuleColumnDesign& design, const RuleColumnFields& fields) {
    auto place = [&](auto* control, const char* name, int top, int height, const char* caption) {
        control->SetParent(form);
        control->SetName(name);
        control->SetBounds(design.left, top, design.width, height);
        control->SetCaption(caption);
        return control;
    };
    TStaticText* count = place(new TStaticText(form), "StaticText1", 8, 17, "0");
    count->SetAutoSize(false);
    // Bounds are set again once AutoSize is off, keeping the design width and the 17-pixel height.
    count->SetBounds(design.left, 8, design.width, 17);
    count->SetAlignment(taCenter);
    count->SetBorderStyle(sbsSunken);
    *fields.count = count;
    struct Row {
        TButton** field;
        const char* name;
        const char* caption;
    };
    const Row rows[] = {
        {fields.get, "GetButton", "Refresh"},
        {fields.edit, "EditButton", "Edit"},
        {fields.add, "AddButton", "Add"},
        {fields.remove, "DeleteButton", "Delete"},
        {fields.check, design.checkName, "Check All"},
        {fields.uncheck, design.uncheckName, "Clear Checks"},
        {fields.close, "btnClose", "Close"},
    };
    // Buttons start under the label (8 + 17 = 25, plus 7); with step 32 the seventh, Close, lands
    // at 32 + 6 × 32 = 224.
    int top = 32;
    for (const Row& row : rows) {
        *row.field = place(new TButton(form), row.name, top, 25, row.caption);
        top += design.step;
    }
}

bool RefuseInput(const std::string& message, TWinControl* focus) {
    ShowMessage(message);
    return FocusAfterRefusal(focus);
}

bool FocusAfterRefusal(TWinControl* focus) {
    // SetFocus can throw even after CanFocus succeeds, so the exception is swallowed.
    if (focus && focus->CanFocus()) {
        try {
            focus->SetFocus();
        } catch (const Exception&) {
            // A form that is not shown takes no focus; the refusal stands.
        }
    }
    // Always false, so a caller can return this as its failed check.
    return false;
}

bool CheckCheckedFieldsFilled(std::initializer_list<CheckedField> fields, const std::string& message) {
    for (const CheckedField& field : fields)
        if (field.box && field.box->Checked() && field.value->Text().empty()) return RefuseInput(message, field.value);
    return true;
}

bool IntTextInRange(const std::string& text, int low, int high) {
    // Non-numeric text becomes -1 and fails any range starting at 0 or above; both bounds are
    // inclusive, so "100" passes 0..100.
    const int value = StrToIntDef(text, -1);
    return value >= low && value <= high;
}

void BindColumns(QvSNMPRequest2Edits* binder, std::initializer_list<ColumnBinding> bindings) {
    for (const ColumnBinding& b : bindings) {
        // A null format chooses BindEdit; bindings apply in list order.
        if (b.format)
            binder->BindFormatted(b.column, b.format, b.control);
        else
            binder->BindEdit(b.column, b.control);
    }
}

bool ListHasRow(const TCustomListView* list, const std::string& caption) {
    // Exact text comparison, so "1" and "01" are different rows.
    return AnyRow(list, [&](const TListItem* row) { return row->Caption() == caption; });
}

bool ListHasRow(const TCustomListView* list, const std::string& caption, const std::string& firstSubItem) {
    return AnyRow(list, [&](const TListItem* row) {
        // A row with no sub-items reads "" here and matches only an empty firstSubItem.
        return row->Caption() == caption && CellOf(row, 0) == firstSubItem;
    });
}

bool CheckNewRule(const TCustomListView* list, TWinControl* profileEdit, TWinControl* accessEdit,
                  const std::string& duplicateMessage, const TCheckBox* permitBox, TWinControl* permitChoice) {
    // The duplicate test comes first, so a duplicate is reported even with Permit unchecked;
    // profileEdit, accessEdit and permitBox must be non-null.
    if (ListHasRow(list, profileEdit->Text(), accessEdit->Text())) return RefuseInput(duplicateMessage, profileEdit);
    if (!permitBox->Checked()) return RefuseInput("Permit option must be checked.", permitChoice);
    return true;
}

std::string RowCountText(const TCustomListView* list) {
    // A null list reads "0".
    return std::to_string(list ? list->Items()->Count() : 0);
}

bool CheckPortChosen(const TStackingPortUitForm* picker) {
    const TList* boxes = picker ? picker->PortCheckBoxes : nullptr;
    // Only the exact text "enabled" selects the 768 limit.
    const int counted = StackingModeText == "enabled" ? kStackPortBoxes : kUnitPortBoxes;
    // E.g. 40 boxes with stacking off scans 40; 900 with stacking on scans 768.
    const int count = boxes ? std::min(boxes->Count(), counted) : 0;
    for (int i = 0; i < count; ++i) {
        const auto* box = static_cast<const TCheckBox*>(boxes->Items(i));
        if (box && box->Checked()) return true;
    }
    // No control is given, so the refusal moves no focus.
    return RefuseInput("You must choose at least 1 port!");
}

void LeaveOutUnchecked(QvSNMPRequest2Controls* binder, std::initializer_list<CheckedVar> fields) {
    for (const CheckedVar& field : fields)
        if (field.box && !field.box->Checked()) LeaveOutVar(binder, field.var);
}

void LeaveOutVars(QvSNMPRequest2Controls* binder, const std::vector<int>& vars) {
    for (int var : vars) LeaveOutVar(binder, var);
}

bool AnyVarToWrite(const QvSNMPRequest2Controls* binder) {
    const QvSNMPVarList& list = binder->Request.VarList;
    // Key variables never count. E.g. keyCount 2 and an unmarked write-only variable at index 3
    // gives true.
    for (int i = list.keyCount; i < list.GetCount(); ++i) {
        const int access = list.GetVar(i)->access;
        if ((access & ACC_WRITEONLY) && !(access & ACC_INVALID)) return true;
    }
    return false;
}

bool PriorityLeftOut(bool rowSelected, const std::string& rowEnablePriority, bool enablePriorityChecked,
                     const std::string& enablePriorityChoice) {
    const bool choiceDisabled = enablePriorityChoice == "disabled";
    if (!rowSelected) return !enablePriorityChecked || choiceDisabled;
    // An empty cell returns false whatever the box and the choice say.
    if (rowEnablePriority.empty()) return false;
    // E.g. row cell "enabled" with the box unchecked: the cell decides and is not "disabled", so
    // the pair is written.
    return enablePriorityChecked ? choiceDisabled : rowEnablePriority == "disabled";
}

void LeaveOutPriority(QvSNMPRequest2Controls* binder, const PriorityFields& fields) {
    const TListItem* row = fields.list ? fields.list->Selected() : nullptr;
    // With no list or no selection the cell reads empty; enableSubItem -1 would read the caption.
    const std::string cell = row ? CellOf(row, fields.enableSubItem) : std::string();
    const bool checked = fields.enableBox && fields.enableBox->Checked();
    // A missing box counts as unchecked and a missing combo as the choice "", which is not
    // "disabled".
    const std::string choice = fields.enableChoice ? fields.enableChoice->Text() : std::string();
    if (PriorityLeftOut(row != nullptr, cell, checked, choice))
        LeaveOutVars(binder, {fields.priorityVar, fields.replacePriorityVar});
}

void FollowEnabledChoice(TBasicForm& form, const std::string& choice, std::initializer_list<TCheckBox*> boxes,
                         std::initializer_list<TControl*> values) {
    // Only the exact text "enabled" enables; empty or any other text greys.
    const bool enabled = choice == "enabled";
    for (TCheckBox* box : boxes) {
        if (!box) continue;
        if (enabled) {
            // The box is enabled before it is checked, and the check is set again even if the user
            // had cleared it.
            box->SetEnabled(true);
            box->SetChecked(true);
        } else {
            form.DisableControl(box);  // unchecked, then disabled
        }
    }
    for (TControl* value : values) {
        // Values go through Grey, so check controls among them keep their mark while the boxes
        // above lose theirs.
        if (enabled)
            Ungrey(form, value);
        else
            Grey(form, value);
    }
}

void FollowPermitChoice(TBasicForm& form, const std::string& choice, const PermitGroups& groups) {
    if (choice == "deny" || choice == "mirror") {
        // permitOnly is greyed before mirror is handled, so a control in both ends enabled for
        // "mirror".
        for (TControl* control : groups.permitOnly) Grey(form, control);
        for (TControl* control : groups.mirror) {
            if (choice == "mirror")
                Ungrey(form, control);
            else
                Grey(form, control);
        }
    } else if (choice == "permit") {
        // mirror is greyed before enabledForPermit is enabled, so a control in both ends enabled;
        // afterPermit runs last and may override either.
        for (TControl* control : groups.mirror) Grey(form, control);
        for (TControl* control : groups.enabledForPermit) Ungrey(form, control);
        if (groups.afterPermit) groups.afterPermit();
    }
}
