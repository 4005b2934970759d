#pragma once
// Standard controls: labels, static texts, edits, memos, combo boxes, check
// boxes, radio buttons, buttons and group boxes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "vcl/Controls.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
enum TTextLayout { tlTop, tlCenter, tlBottom };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
enum TComboBoxStyle { csDropDown, csSimple, csDropDownList };
enum TStaticBorderStyle { sbsNone, sbsSingle, sbsSunken };


// A string list that tells its control after every change (or after the
// outermost EndUpdate), so the control can bring its widget in step.
class TControlStrings : public TStringList {
public:
    explicit TControlStrings(std::function<void()> changed) : FChangedHook(std::move(changed)) {}

protected:
    void Changed() override;

private:
    std::function<void()> FChangedHook;
};

// A text shown on its parent; sized to its text while AutoSize is set.
class TLabel : public TControl {
public:
    explicit TLabel(TComponent* AOwner);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout layout);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wordWrap);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent);

protected:
    void TextChanged() override;
    void ApplyFont() override;
    void ApplyColor() override;

private:
    void AdjustSize();
    void PushAlignment();

    bool FAutoSize = true;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FWordWrap = false;
    bool FTransparent = false;
};

// A text in a window of its own, optionally with a sunken border.
class TStaticText : public TWinControl {
public:
    explicit TStaticText(TComponent* AOwner);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TStaticBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TStaticBorderStyle style);

protected:
    void TextChanged() override;
    void ApplyFont() override;
    int FrameWidth() const override;
    int FrameHeight() const override { return FrameWidth(); }

private:
    void AdjustSize();

    bool FAutoSize = true;
    TAlignment FAlignment = taLeftJustify;
    TStaticBorderStyle FBorderStyle = sbsNone;
};

// Common part of the single-line edit and the memo. Setting the text from
// code fires OnChange, as typing does; an unchanged text fires nothing.
class TCustomEdit : public TWinControl {
public:
    // 0: no limit. The limit applies to typing only; text set from code is
    // kept whole.
    int MaxLength() const { return FMaxLength; }
    virtual void SetMaxLength(int maxLength);
    bool ReadOnly() const { return FReadOnly; }
    virtual void SetReadOnly(bool readOnly) = 0;
    virtual void SelectAll() = 0;
    void Clear() { SetText(""); }

    TNotifyEvent OnChange;

protected:
    TCustomEdit(TComponent* AOwner, QWidget* widget);
    // Runs OnChange; for the widget's change signal.
    void Change();
    void ApplyColor() override;
    int FMaxLength = 0;
    bool FReadOnly = false;
};

class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* AOwner);

    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetMaxLength(int maxLength) override;
    void SetReadOnly(bool readOnly) override;
    void SelectAll() override;
    // 0 shows the text; any other character hides it.
    char PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char ch);
    bool AutoSelect = true;

private:
    char FPasswordChar = 0;
};

// A multi-line edit; Lines is its text line by line.
class TMemo : public TCustomEdit {
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    std::string Text() const override;
    void SetText(const std::string& text) override;
    void SetReadOnly(bool readOnly) override;
    void SelectAll() override;
    TStrings* Lines() const { return FLines.get(); }
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle style);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wordWrap);
    bool WantTabs() const override { return FWantTabs; }
    void SetWantTabs(bool wantTabs) { FWantTabs = wantTabs; }
    bool WantReturns() const override { return true; }

private:
    std::unique_ptr<TStrings> FLines;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    bool FWantTabs = false;
};

// Setting ItemIndex or Text from code fires nothing; a choice or an edit
// by the user fires OnChange (and OnClick for a choice from the list).
class TComboBox : public TWinControl {
public:
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    TComboBoxStyle Style() const { return FStyle; }
    void SetStyle(TComboBoxStyle style);
    TStrings* Items() const { return FItems.get(); }
    // -1: no item chosen. In an editable box, the item whose text is typed.
    int ItemIndex() const;
    void SetItemIndex(int index);
    // The chosen item's text; an editable combo box's typed text. Setting
    // it on a drop-down list chooses the item of that text (none if absent).
    std::string Text() const override;
    void SetText(const std::string& text) override;
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int count);
    int MaxLength() const { return FMaxLength; }
    void SetMaxLength(int maxLength);
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    void Clear();

    TNotifyEvent OnChange;
    TNotifyEvent OnDropDown;

protected:
    void ApplyColor() override;

private:
    void ItemsChanged();
    void ShowEditText(const std::string& text);

    std::unique_ptr<TControlStrings> FItems;
    TComboBoxStyle FStyle = csDropDown;
    int FDropDownCount = 8;
    int FMaxLength = 0;
    bool FSorted = false;
    bool FSyncing = false;
};

// Setting Checked from code fires OnClick when the state changes.
class TCheckBox : public TWinControl {
public:
    explicit TCheckBox(TComponent* AOwner);

    bool Checked() const { return FState == cbChecked; }
    void SetChecked(bool checked) { SetState(checked ? cbChecked : cbUnchecked); }
    TCheckBoxState State() const { return FState; }
    void SetState(TCheckBoxState state);
    bool AllowGrayed() const { return FAllowGrayed; }
    void SetAllowGrayed(bool allow);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);

protected:
    void TextChanged() override;
    void ApplyColor() override;

private:
    void PushState();

    TCheckBoxState FState = cbUnchecked;
    bool FAllowGrayed = false;
    TAlignment FAlignment = taRightJustify;
};

// Radio buttons with the same parent exclude each other. Becoming checked
// (by the user or from code) fires OnClick.
class TRadioButton : public TWinControl {
public:
    explicit TRadioButton(TComponent* AOwner);

    bool Checked() const;
    void SetChecked(bool checked);

protected:
    void TextChanged() override;
    void ApplyColor() override;

private:
    void UncheckSiblings();
};

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* AOwner);

    // Return anywhere on the form clicks the default button, Escape the
    // cancel button.
    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    // Given to the form when clicked (a non-zero value ends its ShowModal).
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result) { FModalResult = result; }
    void Click() override;
    bool DialogKey(std::uint16_t key) override;

protected:
    TButton(TComponent* AOwner, QWidget* widget);
    void TextChanged() override;

private:
    void Init();

    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = 0;
};

// A frame with a caption around other controls.
class TGroupBox : public TWinControl {
public:
    explicit TGroupBox(TComponent* AOwner);
    TRect AlignRect() const override;

protected:
    TGroupBox(TComponent* AOwner, QWidget* widget);
    void TextChanged() override;
};
