#pragma once
// The rows of a generic editor: one row per variable of the binder's list,
// each a check box (send this variable in the next set), the variable's
// label and an edit or a combo box bound to the variable.
#include <string>
#include <vector>

#include "vcl/ExtCtrls.h"

class QvSNMPRequest2Edits;
struct QvSNMPVar;
class TCheckBox;
class TCtrlBtnPanel;
class TLabel;
class TScrollBox;
class TSNMPPanel;

// Row kinds: 1 read-only edit, 2 writable edit, 3 writable combo box,
// 4 read-only edit of an enumeration, 5 a panel put in by a window (its
// caption counts as the row's text). 0 ends the row table.
enum TEditsRowKind { rkEnd = 0, rkReadOnlyEdit = 1, rkEdit = 2, rkCombo = 3, rkReadOnlyOptions = 4, rkPanel = 5 };

struct UISnmpVar {
    int Kind = rkEnd;
    std::string Format;
    TWinControl* ValueCtrl = nullptr;
    TCheckBox* CheckBox = nullptr;
    TLabel* LabelCtrl = nullptr;
};

class TEditsPanel : public TPanel {
public:
    // The owner is the frame's client panel and also the parent.
    TEditsPanel(TComponent* AOwner, QvSNMPRequest2Edits* binder);

    // Chooses the visible buttons of a column for this editor.
    virtual void ArrangeCtrlBtn(TCtrlBtnPanel* column);

    void SetEditWidth(int width, int layout);
    // Layout 2: the shown rows one under the other; resize sizes the panel
    // to them (40 pixels beyond the last right and bottom edges).
    void ArrangeRows(unsigned char layout, unsigned char resize);
    // Neither lays the rows out again.
    void HideRow(int index);
    void ShowRow(int index);
    void UncheckRow(int index);
    void SetRowText(int index, const std::string& text);
    void ClearRow(int index);
    void ClearRows();
    void LockRow(int index);
    void UnlockRow(int index);
    // Locks read-only and key rows, unlocks the others with this check state.
    void ApplyRowLocks(bool defaultChecked);
    void SetDisabledColors(TColor fontColor, TColor color);
    // Shows an edit row's text masked (one ch per character; 0 shows it);
    // the value is still read and written as text. Other rows are left alone.
    void SetRowPasswordChar(int index, char ch);

    bool IsRowReadOnly(int index) const;
    bool IsKeyRow(int index) const;
    bool IsRowEmpty(int index) const;
    bool AllRowsReadOnly() const;
    int ActiveCheckCount() const;
    int CheckedCount() const;
    int MaxLabelWidth() const;
    int RowCount() const { return int(Rows.size()) - 1; }

    void RowCheckClick(TObject* Sender);
    // The frame that hosts this panel now (a window's or a dialog's).
    TSNMPPanel* HostFrame() const;

    // One element per variable, then the end element of kind 0.
    std::vector<UISnmpVar> Rows;
    TScrollBox* ScrollBox = nullptr;
    int EditWidth = 121;
    TColor DisabledFontColor = clBlack;
    TColor DisabledColor = clBlack;
    QvSNMPRequest2Edits* Binder = nullptr;
    bool DefaultChecked = false;

private:
    void BuildRows();
    void CreateRowControls();
    void SetRowLock(int index, bool locked);
    QvSNMPVar* Var(int index) const;
};
