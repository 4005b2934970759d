#pragma once
// What the access profile and access rule windows share: refusing an input
// with a message and the focus, the duplicate test over the list's rows,
// the port choice, leaving unchecked fields and the priority pair out of a
// write, and the permit, priority and DSCP choices that enable or grey
// groups of controls.
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class QvSNMPRequest2Controls;
class QvSNMPRequest2Edits;
class TBasicForm;
class TButton;
class TCheckBox;
class TComboBox;
class TControl;
class TCustomListView;
class TStackingPortUitForm;
class TStaticText;
class TWinControl;

// ---- the rule windows' button column ----

// The column on the right of a rule window: the sunken row count "0" at the
// top, then Refresh, Edit, Add, Delete, Check All, Clear Checks and Close,
// `step` pixels apart. The check buttons' names are the window's own.
struct RuleColumnDesign {
    int left;
    int width;
    int step;
    const char* checkName;
    const char* uncheckName;
};
// Where the window keeps each of them.
struct RuleColumnFields {
    TStaticText** count;
    TButton** get;
    TButton** edit;
    TButton** add;
    TButton** remove;
    TButton** check;
    TButton** uncheck;
    TButton** close;
};
void PlaceRuleColumn(TWinControl* form, const RuleColumnDesign& design, const RuleColumnFields& fields);

// ---- refusals ----

// Shows `message` (ShowMessage), gives `focus` the focus when it can take
// it, and returns false.
bool RefuseInput(const std::string& message, TWinControl* focus = nullptr);
// Gives `focus` the focus when it can take it and returns false: the end of
// a check that has shown its own message (CheckIPv4Text, CheckHexText).
bool FocusAfterRefusal(TWinControl* focus);
// A field of a rule or profile: its check box and the control holding its
// value.
struct CheckedField {
    TCheckBox* box;
    TWinControl* value;
};
// The first field, in the given order, whose box is checked and whose
// control shows no text: `message`, the focus to that control, false. An
// empty field would otherwise go out as 0 or as an empty text.
bool CheckCheckedFieldsFilled(std::initializer_list<CheckedField> fields, const std::string& message);
// The text as an integer, -1 when it is none; true when that lies in
// low..high. The bound checks of the rule windows ("RX Rate should ...").
bool IntTextInRange(const std::string& text, int low, int high);

// ---- binding ----

// A column and its control: with a value format BindFormatted, without one
// BindEdit (combo boxes).
struct ColumnBinding {
    int column;
    TWinControl* control;
    const char* format;
};
void BindColumns(QvSNMPRequest2Edits* binder, std::initializer_list<ColumnBinding> bindings);

// ---- the list's rows ----

// A row whose caption reads `caption` (a profile's one key), as texts.
bool ListHasRow(const TCustomListView* list, const std::string& caption);
// A row whose caption reads `caption` and sub-item 0 `firstSubItem` (a
// rule's profile ID and access ID), as texts.
bool ListHasRow(const TCustomListView* list, const std::string& caption, const std::string& firstSubItem);
// The Add gate of the rule windows, after their field checks: a row with
// the two IDs' texts (`duplicateMessage`, focus to `profileEdit`), then the
// permit box unchecked ("Permit option must be checked.", focus to
// `permitChoice`). True when the rule may be added.
bool CheckNewRule(const TCustomListView* list, TWinControl* profileEdit, TWinControl* accessEdit,
                  const std::string& duplicateMessage, const TCheckBox* permitBox, TWinControl* permitChoice);
// The number of rows as the count text shows it ("0" when empty).
std::string RowCountText(const TCustomListView* list);

// ---- ports ----

// Counts the checked boxes among the picker's first 768 when stacking is
// "enabled", else its first 64; none: "You must choose at least 1 port!"
// and false.
bool CheckPortChosen(const TStackingPortUitForm* picker);

// ---- leaving fields out of one write ----
// These set bit 0x20 only: run them under a TFeatureForm::LeaveOut, which
// writes every saved access word back.

// A field's check box and its variable.
struct CheckedVar {
    TCheckBox* box;
    int var;
};
// Each variable whose box is unchecked is left out.
void LeaveOutUnchecked(QvSNMPRequest2Controls* binder, std::initializer_list<CheckedVar> fields);
void LeaveOutVars(QvSNMPRequest2Controls* binder, const std::vector<int>& vars);

// Whether the next set carries any object: a writable variable past the
// keys that is not left out. A set without one is not sent.
bool AnyVarToWrite(const QvSNMPRequest2Controls* binder);

// Whether "Priority" and "Replace Priority" stay out of a write:
//   no row selected: the Enable Priority box unchecked, or checked with
//     the choice "disabled";
//   a row selected whose Enable Priority cell is not empty: the box checked
//     with the choice "disabled", or unchecked with the cell "disabled";
//   a row whose cell is empty: never (their own boxes decide).
bool PriorityLeftOut(bool rowSelected, const std::string& rowEnablePriority, bool enablePriorityChecked,
                     const std::string& enablePriorityChoice);
// The window's side of it: the selected row of `list` and its Enable
// Priority cell at sub-item `enableSubItem`; the two variables are left out
// when PriorityLeftOut says so.
struct PriorityFields {
    const TCustomListView* list;
    int enableSubItem;
    const TCheckBox* enableBox;
    const TComboBox* enableChoice;
    int priorityVar;
    int replacePriorityVar;
};
void LeaveOutPriority(QvSNMPRequest2Controls* binder, const PriorityFields& fields);

// ---- choices that enable groups of controls ----
// "Disabled" is TBasicForm::DisableControl for edits and combo boxes (menu
// colour); "enabled" is TBasicForm::EnableControl (window colour).

// The priority and replace-DSCP handlers (PriorityComboBoxChange,
// EnableReplComboBoxChange): "enabled" enables and checks `boxes` and
// enables `values`; any other text unchecks and disables `boxes` and
// disables `values`.
void FollowEnabledChoice(TBasicForm& form, const std::string& choice, std::initializer_list<TCheckBox*> boxes,
                         std::initializer_list<TControl*> values);

// The permit handler's groups (PermitComboBoxChange).
struct PermitGroups {
    // Disabled for "deny" and "mirror"; check boxes keep their check.
    std::vector<TControl*> permitOnly;
    // Enabled again for "permit" (those that follow another choice are left
    // to afterPermit).
    std::vector<TControl*> enabledForPermit;
    // Enabled for "mirror" only, disabled otherwise (boxes keep their check).
    std::vector<TControl*> mirror;
    // Runs last for "permit": the priority and DSCP handlers.
    std::function<void()> afterPermit;
};
// "deny"/"mirror": permitOnly disabled, then mirror enabled for "mirror" and
// disabled for "deny". "permit": mirror disabled, enabledForPermit enabled,
// then afterPermit. Any other text: nothing.
void FollowPermitChoice(TBasicForm& form, const std::string& choice, const PermitGroups& groups);
