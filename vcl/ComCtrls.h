#pragma once
// Common controls: list views, page controls, status bars, progress bars
// and image lists.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Controls.h"
#include "vcl/StdCtrls.h"

class QTimer;
class TCustomListView;
class TListColumn;
class TListItem;
class TListItems;

enum TViewStyle { vsIcon, vsSmallIcon, vsList, vsReport };
enum TItemChange { ctText, ctImage, ctState };

// Column widths that size a column to its caption or to its widest cell.
constexpr int ColumnHeaderWidth = -2;
constexpr int ColumnTextWidth = -1;

using TLVSelectItemEvent = std::function<void(TObject* Sender, TListItem* Item, bool Selected)>;
using TLVChangeEvent = std::function<void(TObject* Sender, TListItem* Item, TItemChange Change)>;
using TLVChangingEvent =
    std::function<void(TObject* Sender, TListItem* Item, TItemChange Change, bool& AllowChange)>;
using TLVColumnClickEvent = std::function<void(TObject* Sender, TListColumn* Column)>;

class TListColumn : public TPersistent {
public:
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    // In pixels; 0 hides the column. A column given no width, or given
    // ColumnHeaderWidth, fits its caption and its first rows' texts and grows
    // as those come in; ColumnTextWidth sizes it once to its contents.
    int Width() const { return FWidth; }
    void SetWidth(int width);
    // Auto-sized columns share the room the other columns leave.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    // Shows every character of the column's cells as this one (0: as they
    // are); the cells keep their real texts.
    char PasswordChar() const { return FPasswordChar; }
    void SetPasswordChar(char passwordChar);
    int Index() const;

private:
    friend class TListColumns;
    friend class TCustomListView;
    explicit TListColumn(TCustomListView* view) : FView(view) {}
    TCustomListView* FView;
    std::string FCaption;
    int FWidth = 50;
    bool FFitted = true;
    bool FAutoSize = false;
    TAlignment FAlignment = taLeftJustify;
    char FPasswordChar = 0;
};

class TListColumns : public TPersistent {
public:
    explicit TListColumns(TCustomListView* view) : FView(view) {}
    ~TListColumns() override;
    int Count() const { return int(FColumns.size()); }
    // Raises EListError for a bad index.
    TListColumn* Items(int index) const;
    TListColumn* operator[](int index) const { return Items(index); }
    TListColumn* Add();
    void Delete(int index);
    void Clear();
    void BeginUpdate() { ++FUpdating; }
    void EndUpdate();

private:
    friend class TListColumn;
    void Changed();
    TCustomListView* FView;
    std::vector<std::unique_ptr<TListColumn>> FColumns;
    int FUpdating = 0;
};

// One row: its caption is the first column, SubItems the following ones.
class TListItem : public TPersistent {
public:
    ~TListItem() override;
    const std::string& Caption() const { return FCaption; }
    void SetCaption(const std::string& caption);
    TStrings* SubItems() const { return FSubItems.get(); }
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    bool Selected() const;
    void SetSelected(bool selected);
    bool Focused() const;
    void SetFocused(bool focused);
    int Index() const { return FIndex; }
    TCustomListView* ListView() const { return FView; }
    void Delete();
    void MakeVisible();
    int ImageIndex = -1;
    // Free for the program's use; not owned.
    void* Data = nullptr;

private:
    friend class TListColumn;
    friend class TListItems;
    friend class TCustomListView;
    TListItem(TCustomListView* view, void* node);
    // Columns first to last (-1: all), without a change event.
    void ShowTexts(int first = 0, int last = -1);
    TCustomListView* FView;
    void* FNode;  // the widget's row
    std::string FCaption;
    std::unique_ptr<TControlStrings> FSubItems;
    bool FChecked = false;
    int FIndex = 0;
};

class TListItems : public TPersistent {
public:
    explicit TListItems(TCustomListView* view) : FView(view) {}
    ~TListItems() override;
    int Count() const { return int(FItems.size()); }
    // Raises EListError for a bad index.
    TListItem* Item(int index) const;
    TListItem* operator[](int index) const { return Item(index); }
    TListItem* Add() { return Insert(Count()); }
    TListItem* Insert(int index);
    void Delete(int index);
    void Clear();
    int IndexOf(const TListItem* item) const;
    void BeginUpdate();
    void EndUpdate();

private:
    friend class TCustomListView;
    void Renumber(int from);
    TCustomListView* FView;
    std::vector<std::unique_ptr<TListItem>> FItems;
    int FUpdating = 0;
};

// A list of rows in columns (report style). A selection change fires
// OnSelectItem for the row that loses it, then for the row that gains it,
// whether the user or the program made it; OnChange follows every change of
// a row's texts, selection or check mark.
class TCustomListView : public TWinControl {
public:
    explicit TCustomListView(TComponent* AOwner);
    ~TCustomListView() override;

    TListColumns* Columns() const { return FColumns.get(); }
    TListItems* Items() const { return FItems.get(); }

    TViewStyle ViewStyle() const { return FViewStyle; }
    void SetViewStyle(TViewStyle style);
    // Captions cannot be edited in place either way.
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool readOnly) { FReadOnly = readOnly; }
    bool RowSelect() const { return FRowSelect; }
    void SetRowSelect(bool rowSelect) { FRowSelect = rowSelect; }
    bool GridLines() const { return FGridLines; }
    void SetGridLines(bool gridLines);
    // False keeps the selection visible while the list has no focus.
    bool HideSelection() const { return FHideSelection; }
    void SetHideSelection(bool hide);
    bool Checkboxes() const { return FCheckboxes; }
    void SetCheckboxes(bool checkboxes);
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool multiSelect);
    bool ShowColumnHeaders() const { return FShowColumnHeaders; }
    void SetShowColumnHeaders(bool show);
    // Blank room inside the frame, in pixels; 0 unless set.
    int BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(int width);

    // The first selected row, nullptr when none; setting nullptr clears
    // the selection.
    TListItem* Selected() const;
    void SetSelected(TListItem* item);
    int SelCount() const;
    int ItemIndex() const;
    void SetItemIndex(int index);
    TListItem* ItemFocused() const;
    void ClearSelection();
    void Clear() { FItems->Clear(); }
    // The row at a point of the control, nullptr when none is there.
    TListItem* GetItemAt(int x, int y) const;

    TLVSelectItemEvent OnSelectItem;
    TLVChangeEvent OnChange;
    TLVChangingEvent OnChanging;
    TLVColumnClickEvent OnColumnClick;

    // For the widget side (list view internals).
    TListItem* ItemOfRow(int row) const;
    bool AllowChange(TListItem* item, TItemChange change);
    void ItemChanged(TListItem* item, TItemChange change);
    void SelectionChanged(const std::vector<int>& deselectedRows, const std::vector<int>& selectedRows);
    void CheckToggled(TListItem* item, bool checked);
    bool EventsSuppressed() const { return FSuppress > 0; }

protected:
    void BoundsChanged() override;
    void ApplyColor() override;

private:
    friend class TListColumns;
    friend class TListColumn;
    friend class TListItems;
    friend class TListItem;
    void ColumnsChanged();
    // The text column `column` shows for `text`.
    std::string DisplayText(int column, const std::string& text) const;
    void LayoutColumns();
    void PushPalette();
    // The widest text of the column's first `rows` rows (-1: all of them).
    int ColumnContentWidth(int column, int rows = -1) const;
    // Room a column needs around its texts.
    int ColumnPadding(int column) const;
    // The width a fitted column needs for its caption and first rows.
    int FittedWidth(int column) const;
    // Widens the fitted columns from `first` on to what row `row` shows.
    void FitColumnsToRow(int row, int first);
    // Rows appended while many earlier ones still stream in (a walk) are kept
    // out of the widget and go in together a few times a second: each row
    // the widget takes alone makes it lay out and paint all of its rows again.
    // They are the last FPendingRows items; whatever works on the widget's
    // rows by position puts them in first.
    void RowAdded();
    void RowTick();
    void FlushRows();
    bool RowsHeldBack() const;

    std::unique_ptr<TListColumns> FColumns;
    std::unique_ptr<TListItems> FItems;
    TViewStyle FViewStyle = vsIcon;
    bool FReadOnly = false;
    bool FRowSelect = false;
    bool FGridLines = false;
    bool FHideSelection = true;
    bool FCheckboxes = false;
    bool FMultiSelect = false;
    bool FShowColumnHeaders = true;
    int FBorderWidth = 0;
    int FSuppress = 0;
    bool FPushing = false;
    QTimer* FRowTimer = nullptr;  // owned by the widget
    bool FRowsSinceTick = false;
    int FBurstRows = 0;
    int FPendingRows = 0;
};

class TListView : public TCustomListView {
public:
    using TCustomListView::TCustomListView;
};

class TPageControl;

// One page of a page control; its caption is the tab's text. A page whose
// tab is hidden can still be shown by making the page itself visible.
class TTabSheet : public TWinControl {
public:
    explicit TTabSheet(TComponent* AOwner);
    ~TTabSheet() override;

    TPageControl* PageControl() const { return FPageControl; }
    void SetPageControl(TPageControl* pageControl);
    void SetParent(TWinControl* AParent) override;
    bool TabVisible() const { return FTabVisible; }
    void SetTabVisible(bool visible);
    // Position among all pages; TabIndex among the pages whose tab shows
    // (-1 for a hidden tab).
    int PageIndex() const;
    void SetPageIndex(int index);
    int TabIndex() const;

protected:
    void TextChanged() override;

private:
    friend class TPageControl;
    TPageControl* FPageControl = nullptr;
    bool FTabVisible = true;
};

// Pages behind tabs. Only a choice of tab by the user fires OnChanging and
// OnChange; setting ActivePage from code fires nothing.
class TPageControl : public TWinControl {
public:
    explicit TPageControl(TComponent* AOwner);
    ~TPageControl() override;

    int PageCount() const { return int(FPages.size()); }
    // Raises EListError for a bad index.
    TTabSheet* Pages(int index) const;
    TTabSheet* ActivePage() const { return FActivePage; }
    void SetActivePage(TTabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    // Index of the active page's tab, -1 when none.
    int TabIndex() const;
    // The page after (or before) current whose tab shows, wrapping around.
    TTabSheet* FindNextPage(TTabSheet* current, bool goForward) const;
    void SelectNextPage(bool goForward);
    // Kept for the windows' designs; the tabs stay in one row that scrolls.
    bool MultiLine() const { return FMultiLine; }
    void SetMultiLine(bool multiLine) { FMultiLine = multiLine; }

    TRect AlignRect() const override;
    // The area the pages cover.
    TRect DisplayRect() const;

    TNotifyEvent OnChange;
    std::function<void(TObject* Sender, bool& AllowChange)> OnChanging;

protected:
    void BoundsChanged() override;

private:
    friend class TTabSheet;
    void InsertPage(TTabSheet* page);
    void RemovePage(TTabSheet* page);
    void UpdateTabs();
    void PlacePages();
    void TabChosen(int tabIndex);

    std::vector<TTabSheet*> FPages;
    TTabSheet* FActivePage = nullptr;
    bool FMultiLine = false;
    bool FSyncing = false;
};

class TStatusBar;

// One panel of a status bar (not a control).
class TStatusPanel : public TPersistent {
public:
    const std::string& Text() const { return FText; }
    void SetText(const std::string& text);
    int Width() const { return FWidth; }
    void SetWidth(int width);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    int Index() const;
    TStatusBar* StatusBar() const { return FBar; }

private:
    friend class TStatusPanels;
    explicit TStatusPanel(TStatusBar* bar) : FBar(bar) {}
    TStatusBar* FBar;
    std::string FText;
    int FWidth = 50;
    TAlignment FAlignment = taLeftJustify;
};

class TStatusPanels : public TPersistent {
public:
    explicit TStatusPanels(TStatusBar* bar) : FBar(bar) {}
    ~TStatusPanels() override;
    int Count() const { return int(FPanels.size()); }
    // Raises EListError for a bad index.
    TStatusPanel* Items(int index) const;
    TStatusPanel* operator[](int index) const { return Items(index); }
    TStatusPanel* Add();
    void Delete(int index);
    void Clear();

private:
    friend class TStatusPanel;
    TStatusBar* FBar;
    std::vector<std::unique_ptr<TStatusPanel>> FPanels;
};

// Panels side by side, the last one reaching the right edge. A bar without
// panels (or with SimplePanel set) shows SimpleText across its width.
class TStatusBar : public TWinControl {
public:
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;

    TStatusPanels* Panels() const { return FPanels.get(); }
    const std::string& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const std::string& text);
    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool simple);
    bool ShowsSimpleText() const { return FSimplePanel || FPanels->Count() == 0; }
    // Where panel index is drawn, in the bar's coordinates.
    TRect PanelRect(int index) const;

private:
    std::unique_ptr<TStatusPanels> FPanels;
    std::string FSimpleText;
    bool FSimplePanel = false;
};

enum TProgressBarOrientation { pbHorizontal, pbVertical };

class TProgressBar : public TWinControl {
public:
    explicit TProgressBar(TComponent* AOwner);

    int Min() const { return FMin; }
    void SetMin(int value);
    int Max() const { return FMax; }
    void SetMax(int value);
    // Kept between Min and Max.
    int Position() const { return FPosition; }
    void SetPosition(int value);
    int Step() const { return FStep; }
    void SetStep(int step) { FStep = step; }
    // Advances by Step; past Max it starts again at Min.
    void StepIt();
    void StepBy(int delta);
    bool Smooth() const { return FSmooth; }
    void SetSmooth(bool smooth) { FSmooth = smooth; }
    TProgressBarOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TProgressBarOrientation orientation);

private:
    void Push();

    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FStep = 10;
    bool FSmooth = false;
    TProgressBarOrientation FOrientation = pbHorizontal;
};

// Pictures of one size, drawn by index.
class TImageList : public TComponent {
public:
    explicit TImageList(TComponent* AOwner);
    ~TImageList() override;

    int Width() const { return FWidth; }
    void SetWidth(int width);
    int Height() const { return FHeight; }
    void SetHeight(int height);
    int Count() const { return int(FImages.size()); }
    // A picture wider than Width gives one image per Width pixels. Pixels
    // that are white in mask (when given) become transparent. Returns the
    // index of the first image added.
    int Add(const TBitmap* image, const TBitmap* mask = nullptr);
    // As Add; pixels of maskColor become transparent.
    int AddMasked(const TBitmap* image, TColor maskColor);
    // Loads a picture file and adds it; raises EConvertError when unreadable.
    int AddFromFile(const std::string& fileName);
    void Delete(int index);
    void Clear();
    // The image into bitmap, which takes the list's image size. Raises
    // EListError for a bad index.
    void GetBitmap(int index, TBitmap* bitmap) const;
    void Draw(TCanvas* canvas, int x, int y, int index, bool enabled = true) const;

private:
    int AddImage(const TBitmap* image, const TBitmap* mask, TColor maskColor);
    void Check(int index) const;

    int FWidth = 16;
    int FHeight = 16;
    std::vector<std::unique_ptr<TBitmap>> FImages;
};
