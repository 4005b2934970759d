/*
 * Builds the common controls on Qt widgets: a report-style list view over a flat QTreeWidget, a
 * tab-driven page control, a self-painted status bar, a progress bar and an image list. The list
 * view keeps its own columns and items and pushes their texts, check states and widths to the
 * widget. FPushing marks those pushes so that the widget's change signals are ignored, and
 * FSuppress silences OnChanging and OnChange while rows are removed. Rows appended in fast bursts
 * wait as pending nodes until a timer tick, or any call that needs them in the widget, runs
 * FlushRows. The page control keeps its page list, active page and tab bar in step through
 * UpdateTabs and PlacePages.
 */
#include "vcl/ComCtrls.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <algorithm>
#include <limits>
#include <set>

#include "vcl/ControlsQt.h"
#include "vcl/SysUtils.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// This raises the same message as the list classes' own bounds checks.
[[noreturn]] void BadIndex(int index) {
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
}

// Any alignment other than right or center maps to left.
Qt::Alignment HorizontalAlignment(TAlignment a) {
    return a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
}

// Rows that stream in go into the widget at most this often (milliseconds),
// once so many of them came one after the other.
constexpr int kRowBatchInterval = 100;
// Once a burst reaches this many rows, further appended rows are held back until the next timer
// tick.
constexpr int kRowsBeforeHolding = 32;

// Room a column needs around its text.
constexpr int kColumnPadding = 16;
// This is extra width for the first column when check boxes share it.
constexpr int kCheckBoxRoom = 20;
// The rows a column given no width is fitted to: enough for the values a
// table shows, few enough to stay cheap while a long walk streams in.
constexpr int kFittedRows = 20;

// The delegate draws every cell through the standard delegate and, when the owner's GridLines is
// on, adds light grey right and bottom edges. Neighbouring cells' edges together form the grid.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(TCustomListView* owner, QObject* parent) : QStyledItemDelegate(parent), FOwner(owner) {}

    // The keyboard's current row draws no frame of its own: the style fills
    // it like a selection, and a list with nothing selected would seem to
    // have its first row chosen.
    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem plain(option);
        plain.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(p, plain, index);
        if (!FOwner->GridLines()) return;
        // save and restore keep the grey pen from reaching later painting.
        p->save();
        p->setPen(QColor(0xD0, 0xD0, 0xD0));
        const QRect& r = option.rect;
        p->drawLine(r.right(), r.top(), r.right(), r.bottom());
        p->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        p->restore();
    }

private:
    TCustomListView* FOwner;
};

class ListViewWidget : public QTreeWidget {
public:
    explicit ListViewWidget(TCustomListView* owner) : FOwner(owner) {}

protected:
    // A selection change by the user first asks OnChanging of every row it
    // would change.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* event) const override {
        auto command = QTreeWidget::selectionCommand(index, event);
        // Without an OnChanging handler, or while events are suppressed, the widget's own command
        // stands. FRefusedRow is mutable because this override is const.
        if (!event || !index.isValid() || !FOwner->OnChanging || FOwner->EventsSuppressed()) return command;
        switch (event->type()) {
        case QEvent::MouseButtonRelease:
            // A refused press would otherwise be applied on release.
            if (index.row() == FRefusedRow) return QItemSelectionModel::NoUpdate;
            return command;
        case QEvent::MouseButtonPress:
            // A new press starts afresh, so a row refused earlier may be tried again.
            FRefusedRow = -1;
            [[fallthrough]];
        case QEvent::MouseMove:
        case QEvent::KeyPress:
            break;
        default:
            return command;
        }
        TListItem* target = FOwner->ItemOfRow(index.row());
        // Only a command that would newly select a row is asked about; deselecting, or touching a
        // row that is already selected, passes unasked.
        if (!target || target->Selected() || (command & QItemSelectionModel::Select) == 0) return command;
        // In single-select mode the selected row, the lowest one, is also asked, since it would
        // lose its selection. Either refusal blocks the whole command.
        TListItem* losing = FOwner->MultiSelect() ? nullptr : FOwner->Selected();
        if ((losing && !FOwner->AllowChange(losing, ctState)) || !FOwner->AllowChange(target, ctState)) {
            FRefusedRow = index.row();
            return QItemSelectionModel::NoUpdate;
        }
        return command;
    }

    // A click on no row clears the selection, as in the platform's lists.
    void mousePressEvent(QMouseEvent* e) override {
        // ClearSelection may itself be refused through OnChanging; the press is still passed on
        // either way.
        if (e->button() == Qt::LeftButton && !itemAt(e->position().toPoint())) FOwner->ClearSelection();
        QTreeWidget::mousePressEvent(e);
    }

    // The control's hint also shows over the rows.
    bool viewportEvent(QEvent* e) override {
        // Only a control with a hint takes over tooltips; otherwise the viewport handles them as
        // usual.
        if (e->type() == QEvent::ToolTip && !toolTip().isEmpty()) {
            QToolTip::showText(static_cast<QHelpEvent*>(e)->globalPos(), toolTip(), this);
            return true;
        }
        return QTreeWidget::viewportEvent(e);
    }

private:
    TCustomListView* FOwner;
    mutable int FRefusedRow = -1;
};

QTreeWidget* TreeOf(const TCustomListView* view) { return WidgetAs<QTreeWidget>(view); }

// A row's text in a column: its caption, a sub-item, or nothing.
std::string CellText(const TListItem* item, int column) {
    return column == 0                                ? item->Caption()
           : column - 1 < item->SubItems()->Count() ? item->SubItems()->Strings(column - 1)
                                                      : std::string();
}
QTreeWidgetItem* NodeOf(void* node) { return static_cast<QTreeWidgetItem*>(node); }

// Only top-level ranges count. The set removes duplicates and sorts, so ranges 2..3 and 3..5 give
// 2,3,4,5.
std::vector<int> RowsOf(const QItemSelection& selection) {
    std::set<int> rows;
    for (const QItemSelectionRange& range : selection)
        if (!range.parent().isValid())
            for (int r = range.top(); r <= range.bottom(); ++r) rows.insert(r);
    return {rows.begin(), rows.end()};
}

class StatusBarWidget : public QWidget {
public:
    explicit StatusBarWidget(TStatusBar* owner) : FOwner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(palette().color(QPalette::WindowText));
        // Simple text replaces all panels while it is shown.
        if (FOwner->ShowsSimpleText()) {
            p.drawText(rect().adjusted(3, 0, -3, 0), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                       Q(FOwner->SimpleText()));
            return;
        }
        QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
        for (int i = 0; i < FOwner->Panels()->Count(); ++i) {
            TStatusPanel* panel = FOwner->Panels()->Items(i);
            TRect t = FOwner->PanelRect(i);
            // Each panel gets a sunken frame, dark on the top and left and light on the bottom and
            // right. A panel 2 px wide or narrower is skipped.
            QRect r(t.Left, t.Top + 2, t.Width() - 2, t.Height() - 2);
            if (r.width() <= 0) continue;
            p.setPen(dark);
            p.drawLine(r.topLeft(), r.topRight());
            p.drawLine(r.topLeft(), r.bottomLeft());
            p.setPen(light);
            p.drawLine(r.bottomLeft(), r.bottomRight());
            p.drawLine(r.topRight(), r.bottomRight());
            p.setPen(palette().color(QPalette::WindowText));
            p.drawText(r.adjusted(3, 1, -3, -1),
                       int(HorizontalAlignment(panel->Alignment()) | Qt::AlignVCenter | Qt::TextSingleLine),
                       Q(panel->Text()));
        }
    }

private:
    TStatusBar* FOwner;
};

class PageControlWidget : public QWidget {
public:
    // The tab bar is a child of the frame widget, and TabsOf reaches it through this member.
    explicit PageControlWidget(TPageControl* owner) : Tabs(new QTabBar(this)), FOwner(owner) {
        Tabs->setDrawBase(false);
        Tabs->setUsesScrollButtons(true);
        Tabs->setExpanding(false);
    }
    QTabBar* const Tabs;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        TRect d = FOwner->DisplayRect();
        // The raised frame is drawn 2 px outside DisplayRect, around the area the pages fill.
        QRect r(d.Left - 2, d.Top - 2, d.Width() + 3, d.Height() + 3);
        p.setPen(ToQColor(clBtnHighlight));
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.setPen(ToQColor(clBtnShadow));
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }

private:
    TPageControl* FOwner;
};

// static_cast relies on the widget being the PageControlWidget that the TPageControl constructor
// creates.
QTabBar* TabsOf(const TPageControl* control) { return static_cast<PageControlWidget*>(control->Widget())->Tabs; }

}  // namespace

// ---- list view columns ------------------------------------------------------------------

void TListColumn::SetCaption(const std::string& caption) {
    FCaption = caption;
    FView->ColumnsChanged();
}

void TListColumn::SetWidth(int width) {
    // ColumnHeaderWidth marks the column as fitted: its width becomes the larger of the caption
    // and the first kFittedRows rows, and it keeps growing as rows arrive and is refitted on each
    // layout. ColumnTextWidth measures every row once and leaves the column unfitted. Any other
    // value is taken as a width, with negatives clamped to 0.
    FFitted = width == ColumnHeaderWidth;
    if (width == ColumnHeaderWidth)
        width = FView->FittedWidth(Index());
    else if (width == ColumnTextWidth)
        width = FView->ColumnContentWidth(Index()) + FView->ColumnPadding(Index());
    FWidth = std::max(0, width);
    FView->ColumnsChanged();
}

void TListColumn::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    FView->ColumnsChanged();
}

void TListColumn::SetAlignment(TAlignment alignment) {
    FAlignment = alignment;
    FView->ColumnsChanged();
}

void TListColumn::SetPasswordChar(char passwordChar) {
    // The mask is applied only when texts are pushed to the widget, so every row is shown again to
    // apply it.
    if (passwordChar == FPasswordChar) return;
    FPasswordChar = passwordChar;
    TListItems* items = FView->Items();
    for (int i = 0; i < items->Count(); ++i) items->Item(i)->ShowTexts();
}

std::string TCustomListView::DisplayText(int column, const std::string& text) const {
    // Columns outside the list show their text unmasked. A mask keeps the length in bytes: "abc"
    // with '*' shows "***".
    if (column < 0 || column >= FColumns->Count()) return text;
    char mask = FColumns->Items(column)->PasswordChar();
    return mask ? std::string(text.size(), mask) : text;
}

// This is a linear search of the owning view's columns; -1 when this column is not among them.
int TListColumn::Index() const {
    auto& list = FView->FColumns->FColumns;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

TListColumns::~TListColumns() = default;

TListColumn* TListColumns::Items(int index) const {
    if (index < 0 || index >= Count()) BadIndex(index);
    return FColumns[size_t(index)].get();
}

TListColumn* TListColumns::Add() {
    FColumns.push_back(std::unique_ptr<TListColumn>(new TListColumn(FView)));
    Changed();
    return FColumns.back().get();
}

void TListColumns::Delete(int index) {
    // Items is called only for its bounds check, so a bad index raises before anything is erased.
    Items(index);
    FColumns.erase(FColumns.begin() + index);
    Changed();
}

void TListColumns::Clear() {
    FColumns.clear();
    Changed();
}

void TListColumns::EndUpdate() {
    // Column changes made inside an update bracket are sent once, when the outermost EndUpdate
    // brings the count back to zero.
    if (FUpdating > 0 && --FUpdating == 0) Changed();
}

void TListColumns::Changed() {
    if (FUpdating == 0) FView->ColumnsChanged();
}

// ---- list view items -----------------------------------------------------------------------

namespace {
// A row's sub-item texts. Remembers the first one a change touched, so that
// a row filled one cell at a time sends each cell to the widget once rather
// than every cell again for each.
class TListItemTexts : public TControlStrings {
public:
    using TControlStrings::TControlStrings;
    // Every editing override records the lowest index it touched before passing the change on.
    void SetStrings(int index, const std::string& text) override {
        Touch(index);
        TControlStrings::SetStrings(index, text);
    }
    void Insert(int index, const std::string& text) override {
        Touch(index);
        TControlStrings::Insert(index, text);
    }
    void Delete(int index) override {
        Touch(index);
        TControlStrings::Delete(index);
    }
    void Clear() override {
        Touch(0);
        TControlStrings::Clear();
    }
    // The first sub-item changed since the last call; 0 when not known.
    int TakeFirstChanged() {
        int first = FFirst == kNone ? 0 : FFirst;
        FFirst = kNone;
        return first;
    }

private:
    static constexpr int kNone = std::numeric_limits<int>::max();
    // The minimum keeps the earliest touched index; Clear touches 0, so every column is shown
    // again.
    void Touch(int index) { FFirst = std::min(FFirst, std::max(0, index)); }
    int FFirst = kNone;
};
}  // namespace

// The sub-item list's callback pushes columns from the first changed sub-item onward. Sub-item i
// shows in column i+1, hence the +1. It then reports ctText.
TListItem::TListItem(TCustomListView* view, void* node)
    : FView(view), FNode(node), FSubItems(std::make_unique<TListItemTexts>([this] {
          ShowTexts(static_cast<TListItemTexts*>(FSubItems.get())->TakeFirstChanged() + 1);
          FView->ItemChanged(this, ctText);
      })) {}

TListItem::~TListItem() = default;

void TListItem::SetCaption(const std::string& caption) {
    // An unchanged caption does nothing, and OnChanging can veto a new one. Only column 0 is
    // pushed.
    if (caption == FCaption) return;
    if (!FView->AllowChange(this, ctText)) return;
    FCaption = caption;
    ShowTexts(0, 0);
    FView->ItemChanged(this, ctText);
}

// Columns from `first` to `last` (-1: all of them); a column beyond the
// texts shows nothing.
void TListItem::ShowTexts(int first, int last) {
    QTreeWidgetItem* node = NodeOf(FNode);
    // FPushing makes the view ignore the itemChanged signals that setText raises.
    FView->FPushing = true;
    int count = FSubItems->Count();
    // The range also covers the node's existing columns so that stale cells are blanked. With 2
    // sub-items, a 5-column node and last -1, columns 0 to 4 are written and columns 3 and 4 are
    // emptied.
    int end = std::max(count + 1, node->columnCount());
    if (last >= 0) end = std::min(end, last + 1);
    for (int c = first; c < end; ++c) {
        if (c == 0)
            node->setText(0, Q(FView->DisplayText(0, FCaption)));
        else if (c <= count)
            node->setText(c, Q(FView->DisplayText(c, FSubItems->Strings(c - 1))));
        else
            node->setText(c, QString());
    }
    FView->FPushing = false;
    // Only rows within kFittedRows widen fitted columns, which matches what FittedWidth measures.
    if (FIndex < kFittedRows) FView->FitColumnsToRow(FIndex, first);
}

void TListItem::SetChecked(bool checked) {
    // Checking is not offered to OnChanging. The state is stored even with check boxes hidden, so
    // SetCheckboxes can show it later.
    if (checked == FChecked) return;
    FChecked = checked;
    if (FView->FCheckboxes) {
        FView->FPushing = true;
        NodeOf(FNode)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        FView->FPushing = false;
    }
    FView->ItemChanged(this, ctState);
}

bool TListItem::Selected() const { return NodeOf(FNode)->isSelected(); }

void TListItem::SetSelected(bool selected) {
    if (selected == Selected()) return;
    if (!FView->AllowChange(this, ctState)) return;
    // Pending rows are flushed first so that FIndex names the same row in the widget.
    FView->FlushRows();
    QTreeWidget* tree = TreeOf(FView);
    QModelIndex index = tree->model()->index(FIndex, 0);
    // In single-select mode, selecting replaces the old selection. Deselecting leaves the current
    // row alone, while selecting also makes the row current without changing the selection.
    QItemSelectionModel::SelectionFlags flags =
        !selected ? QItemSelectionModel::Deselect
                  : FView->FMultiSelect ? QItemSelectionModel::Select : QItemSelectionModel::ClearAndSelect;
    tree->selectionModel()->select(index, flags | QItemSelectionModel::Rows);
    if (selected) tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

bool TListItem::Focused() const { return TreeOf(FView)->currentItem() == NodeOf(FNode); }

void TListItem::SetFocused(bool focused) {
    FView->FlushRows();
    QTreeWidget* tree = TreeOf(FView);
    // An invalid index clears the current row when focus is taken away.
    QModelIndex index = focused ? tree->model()->index(FIndex, 0) : QModelIndex();
    tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
}

void TListItem::Delete() { FView->FItems->Delete(FIndex); }

void TListItem::MakeVisible() {
    FView->FlushRows();
    TreeOf(FView)->scrollToItem(NodeOf(FNode));
}

TListItems::~TListItems() = default;

TListItem* TListItems::Item(int index) const {
    if (index < 0 || index >= Count()) BadIndex(index);
    return FItems[size_t(index)].get();
}

TListItem* TListItems::Insert(int index) {
    // Count() is accepted and appends. An append during a held-back burst only counts as pending;
    // any other insert first flushes pending rows so that widget rows and FItems line up.
    if (index < 0 || index > Count()) BadIndex(index);
    const bool later = index == Count() && FView->RowsHeldBack();
    if (!later) FView->FlushRows();
    auto* node = new QTreeWidgetItem;
    auto item = std::unique_ptr<TListItem>(new TListItem(FView, node));
    // The check state is set on the new node before it reaches the widget, pushed or pending.
    if (FView->FCheckboxes) node->setCheckState(0, Qt::Unchecked);
    if (later) {
        ++FView->FPendingRows;
    } else {
        FView->FPushing = true;
        TreeOf(FView)->insertTopLevelItem(index, node);
        FView->FPushing = false;
    }
    FItems.insert(FItems.begin() + index, std::move(item));
    // Every item from the insert point on gets its new FIndex.
    Renumber(index);
    FView->RowAdded();
    return FItems[size_t(index)].get();
}

void TListItems::Delete(int index) {
    TListItem* item = Item(index);
    FView->FlushRows();
    // FSuppress keeps the selection change from removing the node from firing OnChanging, OnChange
    // or OnSelectItem.
    ++FView->FSuppress;
    delete TreeOf(FView)->takeTopLevelItem(index);
    // The node is deleted before the item, and the item's node pointer is cleared before the erase
    // destroys the item.
    item->FNode = nullptr;
    FItems.erase(FItems.begin() + index);
    Renumber(index);
    --FView->FSuppress;
}

void TListItems::Clear() {
    FView->FlushRows();
    ++FView->FSuppress;
    TreeOf(FView)->clear();
    FItems.clear();
    --FView->FSuppress;
}

int TListItems::IndexOf(const TListItem* item) const {
    // An item from another view, or one with no node, gives -1.
    return item && item->FView == FView && item->FNode ? item->FIndex : -1;
}

void TListItems::BeginUpdate() {
    // Painting is turned off on the first open bracket and back on only when the outermost one
    // closes.
    if (FUpdating++ == 0) TreeOf(FView)->setUpdatesEnabled(false);
}

void TListItems::EndUpdate() {
    if (FUpdating > 0 && --FUpdating == 0) TreeOf(FView)->setUpdatesEnabled(true);
}

void TListItems::Renumber(int from) {
    // Items before `from` keep their indexes; each later one gets its position.
    for (size_t i = size_t(from); i < FItems.size(); ++i) FItems[i]->FIndex = int(i);
}

// ---- TCustomListView ---------------------------------------------------------------------------

TCustomListView::TCustomListView(TComponent* AOwner)
    : TWinControl(AOwner, new ListViewWidget(this)),
      FColumns(std::make_unique<TListColumns>(this)),
      FItems(std::make_unique<TListItems>(this)) {
    QTreeWidget* tree = TreeOf(this);
    tree->setRootIsDecorated(false);
    tree->setItemsExpandable(false);
    tree->setUniformRowHeights(true);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Header sections may shrink to 0, rows are whole-row selected and read-only, and single
    // selection is the default until MultiSelect changes it.
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setItemDelegate(new GridDelegate(this, tree));
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionsMovable(false);
    tree->header()->setMinimumSectionSize(0);
    // Mouse tracking lets move events reach the viewport without a button held.
    tree->viewport()->setMouseTracking(true);
    HookWidget(tree->viewport());
    QObject::connect(tree->selectionModel(), &QItemSelectionModel::selectionChanged, tree,
                     [this](const QItemSelection& selected, const QItemSelection& deselected) {
                         SelectionChanged(RowsOf(deselected), RowsOf(selected));
                     });
    // Only a user's toggle of the column 0 check box is taken, since pushes run with FPushing set.
    QObject::connect(tree, &QTreeWidget::itemChanged, tree, [this, tree](QTreeWidgetItem* node, int column) {
        if (FPushing || !FCheckboxes || column != 0) return;
        if (TListItem* item = ItemOfRow(tree->indexOfTopLevelItem(node)))
            CheckToggled(item, node->checkState(0) == Qt::Checked);
    });
    // A resize by the user keeps its width and stops fitting. Resizes made by LayoutColumns run
    // with FPushing set and are ignored.
    QObject::connect(tree->header(), &QHeaderView::sectionResized, tree, [this](int index, int, int size) {
        if (FPushing || index >= FColumns->Count()) return;
        TListColumn* column = FColumns->Items(index);
        column->FWidth = size;
        column->FFitted = false;  // the user's width stays
    });
    QObject::connect(tree->header(), &QHeaderView::sectionClicked, tree, [this](int index) {
        // The header always has at least one section, so a click with no columns defined is
        // ignored.
        if (index < FColumns->Count()) Fire(OnColumnClick, this, FColumns->Items(index));
    });
    SetTabStop(true);
    SetColor(clWindow);
    SetBounds(0, 0, 250, 150);
    ColumnsChanged();
    PushPalette();
}

TCustomListView::~TCustomListView() {
    BeginDestroy();
    // The timer is deleted first so that no tick can flush rows while the rest is torn down.
    delete FRowTimer;
    FlushRows();  // the widget deletes them
    // The suppression keeps item destruction from firing OnChange or OnChanging.
    ++FSuppress;
    FItems.reset();
}

void TCustomListView::SetViewStyle(TViewStyle style) {
    FViewStyle = style;
    ColumnsChanged();
}

void TCustomListView::SetGridLines(bool gridLines) {
    FGridLines = gridLines;
    Invalidate();
    // The delegate reads GridLines on each paint, so repainting the viewport is enough.
    TreeOf(this)->viewport()->update();
}

void TCustomListView::SetHideSelection(bool hide) {
    FHideSelection = hide;
    PushPalette();
}

void TCustomListView::SetCheckboxes(bool checkboxes) {
    if (checkboxes == FCheckboxes) return;
    FCheckboxes = checkboxes;
    FPushing = true;
    for (int i = 0; i < FItems->Count(); ++i) {
        TListItem* item = FItems->Item(i);
        QTreeWidgetItem* node = NodeOf(item->FNode);
        if (checkboxes)
            node->setCheckState(0, item->FChecked ? Qt::Checked : Qt::Unchecked);
        else
            node->setData(0, Qt::CheckStateRole, QVariant());
    }
    FPushing = false;
}

void TCustomListView::SetMultiSelect(bool multiSelect) {
    FMultiSelect = multiSelect;
    TreeOf(this)->setSelectionMode(multiSelect ? QAbstractItemView::ExtendedSelection
                                               : QAbstractItemView::SingleSelection);
}

void TCustomListView::SetBorderWidth(int width) {
    FBorderWidth = std::max(0, width);
    Widget()->setContentsMargins(FBorderWidth, FBorderWidth, FBorderWidth, FBorderWidth);
    // The margins shrink the room that auto-sized columns share, so layout runs again.
    LayoutColumns();
}

void TCustomListView::SetShowColumnHeaders(bool show) {
    FShowColumnHeaders = show;
    ColumnsChanged();
}

TListItem* TCustomListView::Selected() const {
    // The lowest selected row is returned; with nothing selected, ItemOfRow(-1) gives nullptr.
    QModelIndexList rows = TreeOf(this)->selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& index : rows)
        if (first < 0 || index.row() < first) first = index.row();
    return ItemOfRow(first);
}

void TCustomListView::SetSelected(TListItem* item) {
    if (item)
        item->SetSelected(true);
    else
        ClearSelection();
}

int TCustomListView::SelCount() const { return int(TreeOf(this)->selectionModel()->selectedRows().size()); }

int TCustomListView::ItemIndex() const {
    TListItem* item = Selected();
    return item ? item->Index() : -1;
}

void TCustomListView::SetItemIndex(int index) {
    // An index outside the items clears the selection instead of raising.
    if (index < 0 || index >= FItems->Count())
        ClearSelection();
    else
        FItems->Item(index)->SetSelected(true);
}

TListItem* TCustomListView::ItemFocused() const {
    QTreeWidget* tree = TreeOf(this);
    return tree->currentItem() ? ItemOfRow(tree->indexOfTopLevelItem(tree->currentItem())) : nullptr;
}

void TCustomListView::ClearSelection() {
    QTreeWidget* tree = TreeOf(this);
    for (const QModelIndex& index : tree->selectionModel()->selectedRows())
        if (TListItem* item = ItemOfRow(index.row()); item && !AllowChange(item, ctState)) return;
    tree->selectionModel()->clearSelection();
}

TListItem* TCustomListView::GetItemAt(int x, int y) const {
    QTreeWidget* tree = TreeOf(this);
    // x and y are in the control's coordinates. Points on the header or frame, outside the
    // viewport, give nullptr.
    QPoint p = tree->viewport()->mapFrom(tree, QPoint(x, y));
    if (!tree->viewport()->rect().contains(p)) return nullptr;
    QTreeWidgetItem* node = tree->itemAt(p);
    return node ? ItemOfRow(tree->indexOfTopLevelItem(node)) : nullptr;
}

TListItem* TCustomListView::ItemOfRow(int row) const {
    // Pending rows are always at the end of FItems, so the widget's rows and FItems share their
    // indexes up to the widget's count.
    return row >= 0 && row < FItems->Count() ? FItems->FItems[size_t(row)].get() : nullptr;
}

bool TCustomListView::AllowChange(TListItem* item, TItemChange change) {
    // With no handler, or while suppressed, every change is allowed without asking.
    if (!OnChanging || FSuppress > 0) return true;
    bool allow = true;
    Fire(OnChanging, this, item, change, allow);
    return allow;
}

void TCustomListView::ItemChanged(TListItem* item, TItemChange change) {
    if (FSuppress == 0) Fire(OnChange, this, item, change);
}

// Rows are looked up again after each handler: a handler may change the list.
void TCustomListView::SelectionChanged(const std::vector<int>& deselectedRows, const std::vector<int>& selectedRows) {
    if (FSuppress > 0) return;
    // Deselections are reported before selections.
    for (bool selected : {false, true}) {
        for (int row : selected ? selectedRows : deselectedRows) {
            TListItem* item = ItemOfRow(row);
            if (!item) continue;
            ItemChanged(item, ctState);
            if ((item = ItemOfRow(row))) Fire(OnSelectItem, this, item, selected);
        }
    }
}

void TCustomListView::CheckToggled(TListItem* item, bool checked) {
    // A check state the item already holds sends nothing. Toggles by the user are not vetoable.
    if (item->FChecked == checked) return;
    item->FChecked = checked;
    ItemChanged(item, ctState);
}

void TCustomListView::BoundsChanged() {
    TWinControl::BoundsChanged();
    LayoutColumns();
}

void TCustomListView::ApplyColor() {
    TWinControl::ApplyColor();
    QPalette pal = Widget()->palette();
    pal.setColor(QPalette::Base, ToQColor(Color()));
    Widget()->setPalette(pal);
}

// Without HideSelection the selection looks the same with or without focus.
void TCustomListView::PushPalette() {
    QPalette pal = Widget()->palette();
    QPalette::ColorRole roles[] = {QPalette::Highlight, QPalette::HighlightedText};
    for (QPalette::ColorRole role : roles)
        pal.setColor(QPalette::Inactive, role,
                     FHideSelection ? pal.color(QPalette::Active, role == QPalette::Highlight ? QPalette::Base
                                                                                              : QPalette::Text)
                                    : pal.color(QPalette::Active, role));
    Widget()->setPalette(pal);
}

void TCustomListView::ColumnsChanged() {
    QTreeWidget* tree = TreeOf(this);
    int count = FColumns->Count();
    FPushing = true;
    // The widget keeps at least one column, so captions still show when no columns are defined.
    tree->setColumnCount(std::max(1, count));
    QTreeWidgetItem* header = tree->headerItem();
    for (int i = 0; i < count; ++i) {
        TListColumn* column = FColumns->Items(i);
        header->setText(i, Q(column->Caption()));
        header->setTextAlignment(i, HorizontalAlignment(column->Alignment()) | Qt::AlignVCenter);
    }
    FPushing = false;
    // Headers show only in report style, with at least one column and ShowColumnHeaders on.
    tree->setHeaderHidden(!FShowColumnHeaders || FViewStyle != vsReport || count == 0);
    LayoutColumns();
}

// Fitted columns take their texts' widths, fixed ones keep theirs;
// auto-sized ones share what is left.
void TCustomListView::LayoutColumns() {
    QTreeWidget* tree = TreeOf(this);
    int count = FColumns->Count();
    int fixed = 0, autoCount = 0;
    for (int i = 0; i < count; ++i) {
        TListColumn* column = FColumns->Items(i);
        // Fitted, non-auto columns are refitted first, so that their widths count in `fixed`.
        if (column->FFitted && !column->AutoSize()) column->FWidth = FittedWidth(i);
        if (column->AutoSize())
            ++autoCount;
        else
            fixed += column->Width();
    }
    // For example, at width 300 with frame 1, no border, 100 px of fixed columns and two auto
    // columns, room is 198 and each auto column gets 99 unless its caption needs more.
    int room = Width() - 2 * (tree->frameWidth() + FBorderWidth) - fixed;
    FPushing = true;
    for (int i = 0; i < count; ++i) {
        TListColumn* column = FColumns->Items(i);
        if (column->AutoSize()) {
            int minimum = QFontMetrics(tree->header()->font()).horizontalAdvance(Q(column->Caption())) + kColumnPadding;
            // The caption width sets a floor, which also applies when room is zero or negative.
            column->FWidth = std::max(minimum, room / autoCount);
        }
        tree->header()->resizeSection(i, column->Width());
    }
    FPushing = false;
}

// A short list goes in row by row. Once a burst of rows (rows that follow
// each other within the interval) is long, the rows that follow wait for the
// end of the interval and go in together.
void TCustomListView::RowAdded() {
    // Rows of a hidden list are never held back; each one goes straight into the widget.
    if (!Widget()->isVisible()) return;  // nothing is laid out or painted anyway
    if (!FRowTimer) {
        FRowTimer = new QTimer(Widget());
        FRowTimer->setInterval(kRowBatchInterval);
        QObject::connect(FRowTimer, &QTimer::timeout, Widget(), [this] { RowTick(); });
    }
    // For example, 40 rows appended at once: the first starts the timer and the burst. Rows up to
    // the 32nd go in one by one, and rows 33 to 40 wait for the tick.
    if (FRowTimer->isActive()) {
        FRowsSinceTick = true;
    } else {
        FRowsSinceTick = false;
        FBurstRows = 0;
        FRowTimer->start();
    }
    ++FBurstRows;
}

bool TCustomListView::RowsHeldBack() const {
    return FRowTimer && FRowTimer->isActive() && FBurstRows >= kRowsBeforeHolding;
}

void TCustomListView::FlushRows() {
    if (FPendingRows == 0) return;
    QList<QTreeWidgetItem*> nodes;
    // The pending nodes are the last FPendingRows items, appended in one call.
    for (int i = FItems->Count() - FPendingRows; i < FItems->Count(); ++i) nodes.append(NodeOf(FItems->Item(i)->FNode));
    FPendingRows = 0;
    QTreeWidget* tree = TreeOf(this);
    FPushing = true;
    tree->insertTopLevelItems(tree->topLevelItemCount(), nodes);
    FPushing = false;
}

void TCustomListView::RowTick() {
    FlushRows();
    // A tick with no new rows since the last one stops the timer, so the next row starts a fresh
    // burst count.
    if (!FRowsSinceTick) FRowTimer->stop();  // the burst is over
    FRowsSinceTick = false;
}

int TCustomListView::ColumnContentWidth(int column, int rows) const {
    QFontMetrics fm(Widget()->font());
    int widest = 0;
    // rows < 0 measures every row; otherwise only the first `rows`.
    const int end = rows < 0 ? FItems->Count() : std::min(rows, FItems->Count());
    for (int i = 0; i < end; ++i) {
        widest = std::max(widest, fm.horizontalAdvance(Q(DisplayText(column, CellText(FItems->Item(i), column)))));
    }
    return widest;
}

int TCustomListView::ColumnPadding(int column) const {
    // The first column also holds the check boxes.
    return kColumnPadding + (FCheckboxes && column == 0 ? kCheckBoxRoom : 0);
}

int TCustomListView::FittedWidth(int column) const {
    const int caption = QFontMetrics(TreeOf(this)->header()->font())
                            .horizontalAdvance(Q(FColumns->Items(column)->Caption()));
    // For example, a 40 px caption and a widest text of 60 px among the first 20 rows give 76, or
    // 96 for column 0 with check boxes.
    return std::max(caption, ColumnContentWidth(column, kFittedRows)) + ColumnPadding(column);
}

void TCustomListView::FitColumnsToRow(int row, int first) {
    QFontMetrics fm(Widget()->font());
    TListItem* item = FItems->Item(row);
    bool wider = false;
    for (int c = first; c < FColumns->Count(); ++c) {
        TListColumn* column = FColumns->Items(c);
        // Columns only grow here, starting at `first`, since earlier cells did not change. Layout
        // runs only when something widened.
        if (!column->FFitted || column->AutoSize()) continue;
        const int needed = fm.horizontalAdvance(Q(DisplayText(c, CellText(item, c)))) + ColumnPadding(c);
        if (needed > column->FWidth) {
            column->FWidth = needed;
            wider = true;
        }
    }
    if (wider) LayoutColumns();
}

// ---- TTabSheet / TPageControl ---------------------------------------------------------------------

TTabSheet::TTabSheet(TComponent* AOwner) : TWinControl(AOwner) {}

TTabSheet::~TTabSheet() {
    BeginDestroy();
    // The sheet leaves its page control, so the control's list holds no pointer to it.
    if (FPageControl) FPageControl->RemovePage(this);
    FPageControl = nullptr;
}

void TTabSheet::SetPageControl(TPageControl* pageControl) { SetParent(pageControl); }

void TTabSheet::SetParent(TWinControl* AParent) {
    TPageControl* old = FPageControl;
    TWinControl::SetParent(AParent);
    // A parent that is not a page control leaves the sheet with none.
    auto* now = dynamic_cast<TPageControl*>(AParent);
    if (now == old) return;
    if (old) old->RemovePage(this);
    FPageControl = now;
    if (now) now->InsertPage(this);
}

void TTabSheet::SetTabVisible(bool visible) {
    if (visible == FTabVisible) return;
    FTabVisible = visible;
    if (!FPageControl) return;
    TPageControl* pc = FPageControl;
    // Hiding the active page's tab moves to the next visible tab. Showing a tab in a control with
    // no active page activates this page.
    if (!visible && pc->FActivePage == this)
        pc->SetActivePage(pc->FindNextPage(this, true));
    else if (visible && !pc->FActivePage)
        pc->SetActivePage(this);
    pc->UpdateTabs();
}

int TTabSheet::PageIndex() const {
    if (!FPageControl) return -1;
    auto& pages = FPageControl->FPages;
    return int(std::find(pages.begin(), pages.end(), this) - pages.begin());
}

void TTabSheet::SetPageIndex(int index) {
    if (!FPageControl) return;
    auto& pages = FPageControl->FPages;
    std::erase(pages, this);
    // For example, pages A,B,C and B.SetPageIndex(5): the erase leaves A,C, the clamp gives 2, and
    // the result is A,C,B.
    index = std::clamp(index, 0, int(pages.size()));
    pages.insert(pages.begin() + index, this);
    FPageControl->UpdateTabs();
}

int TTabSheet::TabIndex() const {
    if (!FPageControl || !FTabVisible) return -1;
    // Only visible tabs before this page count: with A hidden and B, C shown, C's tab index is 1.
    int tab = 0;
    for (TTabSheet* page : FPageControl->FPages) {
        if (page == this) return tab;
        if (page->FTabVisible) ++tab;
    }
    return -1;
}

void TTabSheet::TextChanged() {
    if (FPageControl) FPageControl->UpdateTabs();
}

TPageControl::TPageControl(TComponent* AOwner) : TWinControl(AOwner, new PageControlWidget(this)) {
    QTabBar* tabs = TabsOf(this);
    // The tab bar stays hidden until some page has a visible tab.
    tabs->hide();
    QObject::connect(tabs, &QTabBar::currentChanged, tabs, [this](int index) { TabChosen(index); });
    SetTabStop(true);
    SetBounds(0, 0, 289, 193);
}

TPageControl::~TPageControl() {
    BeginDestroy();
    // Pages are detached so that their later destructors do not call RemovePage on this control.
    for (TTabSheet* page : FPages) page->FPageControl = nullptr;
    FPages.clear();
}

TTabSheet* TPageControl::Pages(int index) const {
    if (index < 0 || index >= PageCount()) BadIndex(index);
    return FPages[size_t(index)];
}

void TPageControl::SetActivePage(TTabSheet* page) {
    // A page of another control, or the page that is already active, is ignored.
    if (page && page->FPageControl != this) return;
    if (page == FActivePage) return;
    TTabSheet* old = FActivePage;
    FActivePage = page;
    if (page) {
        page->SetVisible(true);
        page->BringToFront();
    }
    if (old) old->SetVisible(false);
    UpdateTabs();
}

int TPageControl::ActivePageIndex() const { return FActivePage ? FActivePage->PageIndex() : -1; }

void TPageControl::SetActivePageIndex(int index) {
    SetActivePage(index >= 0 && index < PageCount() ? FPages[size_t(index)] : nullptr);
}

int TPageControl::TabIndex() const { return FActivePage ? FActivePage->TabIndex() : -1; }

TTabSheet* TPageControl::FindNextPage(TTabSheet* current, bool goForward) const {
    int n = PageCount();
    if (n == 0) return nullptr;
    auto it = std::find(FPages.begin(), FPages.end(), current);
    // A current page not in the list starts the search at the edge, so forward first tries index 0
    // and backward index n-1.
    int start = it == FPages.end() ? (goForward ? n - 1 : 0) : int(it - FPages.begin());
    for (int step = 1; step <= n; ++step) {
        // The double modulo wraps negatives: from start 0 going back, (-1 % 3 + 3) % 3 gives 2.
        // The current page and pages with hidden tabs are skipped; nullptr when no other page
        // qualifies.
        int i = ((start + (goForward ? step : -step)) % n + n) % n;
        if (FPages[size_t(i)]->TabVisible() && FPages[size_t(i)] != current) return FPages[size_t(i)];
    }
    return nullptr;
}

void TPageControl::SelectNextPage(bool goForward) {
    if (TTabSheet* next = FindNextPage(FActivePage, goForward)) SetActivePage(next);
}

TRect TPageControl::DisplayRect() const {
    QTabBar* tabs = TabsOf(this);
    int top = tabs->count() > 0 ? tabs->sizeHint().height() : 0;
    // Pages sit 4 px inside the frame and below the tab bar. The max keeps width and height from
    // going negative.
    return Rect(4, top + 4, std::max(4, Width() - 4), std::max(top + 4, Height() - 4));
}

TRect TPageControl::AlignRect() const { return DisplayRect(); }

void TPageControl::BoundsChanged() {
    TWinControl::BoundsChanged();
    PlacePages();
}

void TPageControl::InsertPage(TTabSheet* page) {
    FPages.push_back(page);
    // New pages start hidden. The first one with a visible tab becomes active.
    page->SetVisible(false);
    if (!FActivePage && page->TabVisible()) SetActivePage(page);
    UpdateTabs();
}

void TPageControl::RemovePage(TTabSheet* page) {
    if (FActivePage == page) {
        FActivePage = nullptr;
        // During the control's own destruction only the list is updated, with no page switching or
        // tab rebuild.
        if (!IsDestroying()) SetActivePage(FindNextPage(page, true));
    }
    std::erase(FPages, page);
    if (!IsDestroying()) UpdateTabs();
}

void TPageControl::UpdateTabs() {
    QTabBar* tabs = TabsOf(this);
    // FSyncing keeps the currentChanged signals that the rebuild raises from being taken as a
    // user's choice.
    FSyncing = true;
    while (tabs->count() > 0) tabs->removeTab(tabs->count() - 1);
    for (TTabSheet* page : FPages)
        if (page->TabVisible()) tabs->addTab(Q(page->Caption()));
    if (TabIndex() >= 0) tabs->setCurrentIndex(TabIndex());
    tabs->setVisible(tabs->count() > 0);
    FSyncing = false;
    PlacePages();
}

void TPageControl::PlacePages() {
    QTabBar* tabs = TabsOf(this);
    if (tabs->count() > 0) tabs->setGeometry(2, 0, std::max(0, Width() - 4), tabs->sizeHint().height());
    TRect d = DisplayRect();
    // Every page gets the display rect; the active one is visible, and SetActivePage hides the
    // others.
    for (TTabSheet* page : FPages) page->SetBounds(d.Left, d.Top, d.Width(), d.Height());
    Invalidate();
}

void TPageControl::TabChosen(int tabIndex) {
    if (FSyncing || IsDestroying()) return;
    TTabSheet* chosen = nullptr;
    for (TTabSheet* page : FPages)
        if (page->TabIndex() == tabIndex) chosen = page;
    if (!chosen || chosen == FActivePage) return;
    bool allow = true;
    Fire(OnChanging, this, allow);
    // A vetoed change rebuilds the tabs so that the bar points at the active page again.
    if (!allow) {
        UpdateTabs();
        return;
    }
    SetActivePage(chosen);
    Fire(OnChange, this);
}

// ---- TStatusBar ---------------------------------------------------------------------------------

// A panel that shows what it showed is not painted again: the pollers write
// their status after every read.
void TStatusPanel::SetText(const std::string& text) {
    // The existing rule keeps repeated identical status writes from repainting.
    if (text == FText) return;
    FText = text;
    FBar->Invalidate();
}

void TStatusPanel::SetWidth(int width) {
    width = std::max(0, width);
    if (width == FWidth) return;
    FWidth = width;
    FBar->Invalidate();
}

void TStatusPanel::SetAlignment(TAlignment alignment) {
    if (alignment == FAlignment) return;
    FAlignment = alignment;
    FBar->Invalidate();
}

int TStatusPanel::Index() const {
    auto& list = FBar->Panels()->FPanels;
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return int(i);
    return -1;
}

TStatusPanels::~TStatusPanels() = default;

TStatusPanel* TStatusPanels::Items(int index) const {
    if (index < 0 || index >= Count()) BadIndex(index);
    return FPanels[size_t(index)].get();
}

TStatusPanel* TStatusPanels::Add() {
    FPanels.push_back(std::unique_ptr<TStatusPanel>(new TStatusPanel(FBar)));
    FBar->Invalidate();
    return FPanels.back().get();
}

void TStatusPanels::Delete(int index) {
    Items(index);
    FPanels.erase(FPanels.begin() + index);
    FBar->Invalidate();
}

void TStatusPanels::Clear() {
    FPanels.clear();
    FBar->Invalidate();
}

TStatusBar::TStatusBar(TComponent* AOwner)
    : TWinControl(AOwner, new StatusBarWidget(this)), FPanels(std::make_unique<TStatusPanels>(this)) {
    SetBounds(0, 0, 200, 19);
    // The bar docks to the bottom of its parent.
    SetAlign(alBottom);
}

TStatusBar::~TStatusBar() { BeginDestroy(); }

void TStatusBar::SetSimpleText(const std::string& text) {
    if (text == FSimpleText) return;
    FSimpleText = text;
    Invalidate();
}

void TStatusBar::SetSimplePanel(bool simple) {
    if (simple == FSimplePanel) return;
    FSimplePanel = simple;
    Invalidate();
}

TRect TStatusBar::PanelRect(int index) const {
    // Items is called only to raise for a bad index.
    FPanels->Items(index);
    int left = 0;
    for (int i = 0; i < index; ++i) left += FPanels->Items(i)->Width();
    bool last = index == FPanels->Count() - 1;
    // The last panel stretches to the client width. With panels 50, 80 and 30 on a 300 px bar,
    // panel 1 spans 50 to 130 and panel 2 spans 130 to 300.
    int right = last ? std::max(left, ClientWidth()) : left + FPanels->Items(index)->Width();
    return Rect(left, 0, right, ClientHeight());
}

// ---- TProgressBar ----------------------------------------------------------------------------------

TProgressBar::TProgressBar(TComponent* AOwner) : TWinControl(AOwner, new QProgressBar) {
    WidgetAs<QProgressBar>(this)->setTextVisible(false);
    SetBounds(0, 0, 150, 16);
    Push();
}

void TProgressBar::SetMin(int value) {
    FMin = value;
    // Raising Min past Max drags Max and Position along: min 0, max 100 and position 50, then
    // SetMin(120), give 120 for all three.
    FMax = std::max(FMax, FMin);
    FPosition = std::clamp(FPosition, FMin, FMax);
    Push();
}

void TProgressBar::SetMax(int value) {
    FMax = value;
    // Lowering Max below Min drags Min and Position down in the same way.
    FMin = std::min(FMin, FMax);
    FPosition = std::clamp(FPosition, FMin, FMax);
    Push();
}

void TProgressBar::SetPosition(int value) {
    FPosition = std::clamp(value, FMin, FMax);
    Push();
}

void TProgressBar::StepIt() {
    int next = FPosition + FStep;
    // Passing Max wraps to Min: with range 0..100, step 10 and position 95, the next position is
    // 0. Landing exactly on Max stays there.
    FPosition = next > FMax ? FMin : std::clamp(next, FMin, FMax);
    Push();
}

// StepBy clamps to the range and never wraps.
void TProgressBar::StepBy(int delta) { SetPosition(FPosition + delta); }

void TProgressBar::SetOrientation(TProgressBarOrientation orientation) {
    FOrientation = orientation;
    WidgetAs<QProgressBar>(this)->setOrientation(orientation == pbVertical ? Qt::Vertical : Qt::Horizontal);
}

void TProgressBar::Push() {
    auto* bar = WidgetAs<QProgressBar>(this);
    bar->setRange(FMin, FMax);
    bar->setValue(FPosition);
}

// ---- TImageList ------------------------------------------------------------------------------------

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}
TImageList::~TImageList() = default;

void TImageList::SetWidth(int width) {
    if (width == FWidth) return;
    // Any size change discards every stored image, and sizes below 1 become 1.
    FWidth = std::max(1, width);
    Clear();
}

void TImageList::SetHeight(int height) {
    if (height == FHeight) return;
    FHeight = std::max(1, height);
    Clear();
}

int TImageList::Add(const TBitmap* image, const TBitmap* mask) { return AddImage(image, mask, clNone); }

int TImageList::AddMasked(const TBitmap* image, TColor maskColor) { return AddImage(image, nullptr, maskColor); }

int TImageList::AddFromFile(const std::string& fileName) {
    TBitmap picture;
    picture.LoadFromFile(fileName);
    return Add(&picture);
}

int TImageList::AddImage(const TBitmap* image, const TBitmap* mask, TColor maskColor) {
    // A null or empty image adds nothing and gives -1. Otherwise the index of the first new image
    // is returned.
    if (!image || image->Empty()) return -1;
    QImage source = QImageOf(*image).convertToFormat(QImage::Format_ARGB32);
    QImage maskImage = mask && !mask->Empty() ? QImageOf(*mask).convertToFormat(QImage::Format_RGB32) : QImage();
    QRgb key = maskColor == clNone ? 0 : (ToQColor(maskColor).rgb() & 0xFFFFFF);
    int first = Count();
    // The image is cut into FWidth-wide tiles from its top FHeight rows. A 64 px strip with width
    // 16 gives 4 images; a 40 px one gives 2, dropping the last 8 columns. An image narrower than
    // FWidth still gives one tile.
    int tiles = std::max(1, source.width() / FWidth);
    for (int t = 0; t < tiles; ++t) {
        QImage tile(FWidth, FHeight, QImage::Format_ARGB32);
        tile.fill(Qt::transparent);
        QPainter(&tile).drawImage(0, 0, source, t * FWidth, 0, FWidth, FHeight);
        for (int y = 0; y < FHeight; ++y) {
            auto* line = reinterpret_cast<QRgb*>(tile.scanLine(y));
            for (int x = 0; x < FWidth; ++x) {
                // Pixels that are white in the mask, or whose RGB equals the mask colour, become
                // fully transparent; alpha is ignored in the colour match.
                bool masked = !maskImage.isNull() && maskImage.valid(t * FWidth + x, y) &&
                              (maskImage.pixel(t * FWidth + x, y) & 0xFFFFFF) == 0xFFFFFF;
                if (masked || (maskColor != clNone && (line[x] & 0xFFFFFF) == key)) line[x] = 0;
            }
        }
        auto bitmap = std::make_unique<TBitmap>();
        QImageOf(*bitmap) = tile;
        FImages.push_back(std::move(bitmap));
    }
    return first;
}

void TImageList::Check(int index) const {
    if (index < 0 || index >= Count()) BadIndex(index);
}

void TImageList::Delete(int index) {
    Check(index);
    FImages.erase(FImages.begin() + index);
}

void TImageList::Clear() { FImages.clear(); }

void TImageList::GetBitmap(int index, TBitmap* bitmap) const {
    Check(index);
    if (bitmap) bitmap->Assign(FImages[size_t(index)].get());
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index, bool enabled) const {
    Check(index);
    if (!canvas) return;
    if (enabled) {
        canvas->Draw(x, y, FImages[size_t(index)].get());
        return;
    }
    TBitmap grey;
    grey.Assign(FImages[size_t(index)].get());
    QImage& img = QImageOf(grey);
    for (int row = 0; row < img.height(); ++row) {
        auto* line = reinterpret_cast<QRgb*>(img.scanLine(row));
        for (int col = 0; col < img.width(); ++col) {
            // Disabled images are drawn grey, brightened halfway to white with alpha kept: a pixel
            // with gray level 100 becomes 177.
            int g = (qGray(line[col]) + 255) / 2;
            line[col] = qRgba(g, g, g, qAlpha(line[col]));
        }
    }
    canvas->Draw(x, y, &grey);
}
