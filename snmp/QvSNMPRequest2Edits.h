#pragma once
// The binder of every window: ties the variables of its request to the
// window's controls (labels, edits under value formats, combo boxes, radio
// groups, check boxes for booleans or bits, rows of edits for addresses and
// dates, port-list edits) and, for tables, to a list view. After each row a
// read delivers the values go into the controls; before each set the
// controls are composed back into the value texts.
//
// A bound control or list view that is destroyed before the binder is
// forgotten at once: it is no longer shown, composed, enabled or unhooked.
//
// Before a Set, a value composed from a control that may not be written is
// refused, with nothing sent: an edit under a numeric format ("%i{n1x4094}",
// "%u", "%n,") that is empty or outside its range gets the format's range
// message, a combo box whose text is none of its options (nothing chosen,
// or a text typed into an editable box) "Please choose <label>.", and the
// control gets the focus. Not checked: a variable the set leaves out, a
// value the window wrote itself after composing, and an empty control of a
// variable the window declared MayStayEmpty.
#include <functional>
#include <string>
#include <vector>

#include "snmp/QvEditConstraint.h"
#include "snmp/QvSNMPRequest2Controls.h"

class QvOptionList;
class TCheckBox;
class TComponent;
class TControl;
class TCustomListView;
class TList;
class TListItem;
class TRadioGroup;
class TStaticText;

using QvBinderHook = std::function<void()>;
using QvSelectItemEvent = std::function<void(TObject* sender, TListItem* item, bool selected)>;

// One binding: a variable, or a part of its octet image, and its controls.
struct ControlBinding {
    int varIndex = 0;
    int byteOffset = 0;          // 0 for a whole variable
    int syntax = 0;              // the syntax the bound value is read as
    QvOptionList* options = nullptr;  // shared, not owned
    int controlCount = 0;
    std::vector<int> bitNumbers;      // one per control for bit bindings, else empty
    std::vector<TControl*> controls;  // nullptr once a control is destroyed
};

class QvSNMPRequest2Edits : public QvSNMPRequest2Controls {
public:
    explicit QvSNMPRequest2Edits(TWinControl* owner);
    ~QvSNMPRequest2Edits() override;

    void BeforeGet() override;
    void BeforeSet() override;
    void RowReceived() override;
    void PrepareSet() override;
    void AfterGet() override;
    void AfterSet() override;
    std::string RefusedInput(const std::string& SkipList) override;
    // The list view's selection handler (see AttachListView).
    virtual void SelectionChanged(TObject* sender, TListItem* item, bool selected);

    // Bindings; index is the variable's position in Request.VarList. The
    // first five return the binding's position in Bindings.
    int Bind(int index, TControl* control);
    int BindStaticText(int index, TStaticText* text);
    // A combo box is filled with the variable's options and keeps the style
    // its window gave it.
    int BindEdit(int index, TWinControl* comboBox);
    int BindRadioGroup(int index, TRadioGroup* group, int columns);
    int BindPart(int index, int byteOffset, int syntax, QvOptionList* options, TWinControl* control);
    // One control per field of the format ("%s{e.l3a}%s{e.l3a}..."), then
    // optionally the custom check of the fields with option Z:
    //   BindFormatted(2, "%s{Z}", EditVid, IsHex4);
    template <class... More>
    void BindFormatted(int index, const char* format, TControl* control, More... more) {
        std::vector<TControl*> controls{control};
        QvCheckFunction check = nullptr;
        (Collect(controls, check, more), ...);
        BindFormattedList(index, format, controls, check);
    }
    template <class... More>
    void BindPartFormatted(int index, int byteOffset, int syntax, QvOptionList* options, const char* format,
                           TControl* control, More... more) {
        std::vector<TControl*> controls{control};
        (controls.push_back(more), ...);
        BindPartFormattedList(index, byteOffset, syntax, options, format, controls);
    }
    // Check box k stands for bit k of the bit list "0,1,9" (bit 0 is the
    // most significant bit of the first byte); one to eight boxes.
    template <class... More>
    void BindCheckBoxes(int index, const char* bitNumbers, TCheckBox* first, More... more) {
        static_assert(sizeof...(More) < 8, "at most eight check boxes");
        std::vector<TControl*> boxes{AsControl(first), AsControl(more)...};
        AddBitBinding(index, bitNumbers, boxes);
    }
    void BindControlList(int index, const char* bitNumbers, TList* checkBoxes);
    void BindFormattedList(int index, const char* format, const std::vector<TControl*>& controls,
                           QvCheckFunction check = nullptr);
    void BindPartFormattedList(int index, int byteOffset, int syntax, QvOptionList* options, const char* format,
                               const std::vector<TControl*>& controls);
    // Removes every binding of the variable and gives its controls their
    // own events and input checks back.
    void Unbind(int index);

    // An empty text in the variable's controls is written as it composes
    // (an empty text, 0 for a number) instead of being refused.
    void MayStayEmpty(int index);

    void SetOwnerWindow(TWinControl* window);
    void EnableControls(bool enabled);
    // -1: every variable.
    void ValuesToControls(int index);
    void ControlsToValues(int index);

    // The table in a list view: hidden columns (write-only, hidden) first
    // with width 0, then the shown ones; a selected row goes back into the
    // variables and the bound controls.
    void AttachListView(TCustomListView* listView, bool autoSelect);
    void BuildColumns();
    void AddRow();
    void SelectedRowToValues();

    QvBinderHook BeforeGetHook;
    QvBinderHook BeforeSetHook;
    QvBinderHook AfterGetHook;
    QvBinderHook AfterSetHook;
    QvSelectItemEvent SavedSelectItem;
    TCustomListView* ListView = nullptr;
    std::vector<ControlBinding*> Bindings;
    QvEditConstraint* Constraints;
    bool AutoSelect = true;

    // The variables shown as list-view columns, in column order: the order
    // the list's columns were built in, which leaving a variable out of a
    // write (access 0x20) afterwards does not change.
    std::vector<int> ColumnVariables() const;

protected:
    int AddBinding(int index, int byteOffset, int syntax, QvOptionList* options, TControl* control, int columns);
    void AddMultiBinding(int index, int byteOffset, int syntax, QvOptionList* options,
                         const std::vector<TControl*>& controls);
    void AddBitBinding(int index, const char* bitNumbers, const std::vector<TControl*>& controls);
    void OnBoundControlEvent(TObject* sender);

private:
    // A control bound at least once, with its wrapped event.
    struct BoundControl {
        TControl* control;
        int destroyTicket;
        int uses;
        bool hooked;
        TNotifyEvent saved;
    };
    static void Collect(std::vector<TControl*>& controls, QvCheckFunction&, TControl* control) {
        controls.push_back(control);
    }
    static void Collect(std::vector<TControl*>&, QvCheckFunction& check, QvCheckFunction function) {
        check = function;
    }
    static TControl* AsControl(TCheckBox* box);
    ControlBinding* MakeBinding(int index, int byteOffset, int syntax, QvOptionList* options,
                                const std::vector<TControl*>& controls);
    void Retain(TControl* control);
    void Release(TControl* control);
    void ControlDestroyed(TControl* control);
    void FreeBinding(ControlBinding* binding);
    void ShowBinding(const ControlBinding& binding);
    std::string ComposePart(const ControlBinding& binding, int varSyntax);
    std::string PortListReference(int varIndex) const;

    // The variables as the access words order them now.
    std::vector<int> ColumnVariablesByAccess() const;

    std::vector<BoundControl> boundControls;
    int listViewTicket = 0;
    // The column order of the attached list, fixed when its columns are built.
    std::vector<int> listColumns;
    // Value texts from before PrepareSet emptied them, for port lists.
    std::vector<std::string> valuesBeforePrepare;

    // A value ControlsToValues composed from a control that may not be
    // written; the next Set refuses it while the variable still holds it.
    struct InputRefusal {
        int varIndex;
        std::string value;
        TControl* control;
        std::string message;
    };
    std::vector<InputRefusal> inputRefusals;
    std::vector<int> mayStayEmpty;
    // Why the binding's controls may not be written, and the first control
    // at fault; an empty reason when they may.
    std::string RefusalOf(const ControlBinding& binding, TControl*& at) const;
    bool IsBoundTo(int varIndex, const TControl* control) const;
    // The binding's own list; for a whole variable without one, the variable's.
    QvOptionList* OptionsOf(const ControlBinding& binding) const;
};
