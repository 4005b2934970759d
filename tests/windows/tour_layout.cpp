/*
 * Checks a shown form's layout and records findings: texts without room in their control, controls
 * reaching outside their parent's child area, buttons too near the window's right or bottom edge,
 * controls running under a status bar, list columns too narrow for their header or first rows, and
 * stacking picker port boxes not whole in view. A Walker first collects the reachable status bars,
 * then walks the reachable controls depth first, building dotted paths. Each finding is matched
 * against the accepted list, which can attach an excuse. CheckForm returns one window's result,
 * and CheckWindow adds it to totals kept for the process that the reporting functions read.
 */
#include "tour_layout.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOption>
#include <QTreeWidget>

#include <algorithm>
#include <fstream>
#include <utility>

#include "shell/StackingPortUitForm.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Forms.h"
#include "vcl/StdCtrls.h"

namespace tourlayout {
namespace {

// Findings an operator accepts: window class ("" for any), the end of the
// control's path, the start of the finding, and why.
struct Accepted {
    const char* window;
    const char* controlEnd;
    const char* whatStart;
    const char* reason;
};
// An entry matches when its window is empty or equals the form's class, the finding's control path
// ends with controlEnd, and its text starts with whatStart.
const Accepted AcceptedFindings[] = {
    {"", "TMsgPanel.TStatusBar", "reaches outside its parent",
     "the message bar is as high as its panel; the panel's bevel covers its outer pixel row"},
};

// The size test comes first, so the offset below never underflows: "ab" against "abc" is simply
// false.
bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Rows of a list whose cells must show whole: those the kit sizes its
// columns by.
constexpr int kRowsChecked = 20;
// Left and right margin of a group box's caption.
constexpr int kGroupCaptionMargin = 8;
// The least room between a button and the window's right or bottom edge.
constexpr int kButtonEdgeMargin = 4;

std::string Quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

// A control without a name is shown by class and caption, as "TButton(Close)", or by class alone
// when the caption is empty.
std::string NameOf(const TControl* control)
{
    if (!control->Name().empty()) return control->Name();
    const std::string caption = control->Caption();
    return control->ClassName() + (caption.empty() ? "" : "(" + caption + ")");
}

QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// Gives, for example, "needs 14 px, has 10".
std::string Fits(int needed, int room)
{
    return "needs " + std::to_string(needed) + " px, has " + std::to_string(room);
}

// The area a parent gives its children: a group box's lies below the top
// line of the frame the style draws.
QRect ChildArea(const TWinControl* parent)
{
    // Only the top is taken in; the area keeps the box's full width and runs to its bottom.
    if (auto* group = qobject_cast<QGroupBox*>(parent->Widget())) {
        // The group box's top margin ends at its frame's top line.
        const int top = group->contentsMargins().top();
        return QRect(0, top, parent->Width(), parent->Height() - top);
    }
    return ToQRect(parent->ClientRect());
}

// Children of a scroll box may reach out of view: that is what it scrolls for.
bool Scrolled(const TControl* control)
{
    for (const TWinControl* p = control->Parent(); p; p = p->Parent())
        if (dynamic_cast<const TScrollBox*>(p)) return true;
    return false;
}

// The control's rectangle in the form's client coordinates.
QRect InForm(const TControl* control, const TForm* form)
{
    QRect r = ToQRect(control->BoundsRect());
    for (const TWinControl* p = control->Parent(); p && p != form; p = p->Parent()) r.translate(p->Left(), p->Top());
    return r;
}

// The part of the control an operator can see without scrolling.
QRect VisiblePart(const TControl* control, const TForm* form)
{
    QRect r = ToQRect(control->BoundsRect());
    for (const TWinControl* p = control->Parent(); p; p = p->Parent()) {
        r &= ChildArea(p);
        if (p == form) break;
        r.translate(p->Left(), p->Top());
    }
    return r;
}

// The text a control shows, the room it needs and the room it has.
struct TextRoom {
    QString text;
    QSize needed;
    QSize room;
};

QStyleOptionButton ButtonOption(QWidget* widget, const QString& text)
{
    QStyleOptionButton option;
    option.initFrom(widget);
    option.rect = widget->rect();
    option.text = text;
    return option;
}

// As the kit sizes texts: the widest line, a font height per line.
QSize TextSize(const QWidget* widget, const QString& text)
{
    const QFontMetrics fm = widget->fontMetrics();
    const QStringList lines = text.split('\n');
    int widest = 0;
    for (const QString& line : lines) widest = std::max(widest, fm.horizontalAdvance(line));
    return QSize(widest, fm.height() * int(lines.size()));
}

// A button's text as shown: "&" marks the shortcut letter, "&&" shows one.
QString Shown(QString text) { return text.replace("&&", "\x01").remove('&').replace('\x01', '&'); }

// The room a label gives its text, as QLabel lays it out: inside its frame
// and margin, less its indent on the sides the text is aligned to (a framed
// label with no indent of its own indents by half an "x").
QRect LabelTextRoom(const QLabel* label)
{
    const int margin = label->margin();
    QRect room = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    int indent = label->indent();
    // With an x 7 px wide and margin 0, a framed label indents by 3 px; a frameless label with
    // indent -1 gets none.
    if (indent < 0 && label->frameWidth() > 0) indent = label->fontMetrics().horizontalAdvance(u'x') / 2 - margin;
    if (indent <= 0) return room;
    // visualAlignment resolves leading and trailing for right-to-left layouts; an axis that is
    // only centred loses no room.
    const Qt::Alignment align = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
    if (align & Qt::AlignLeft) room.setLeft(room.left() + indent);
    if (align & Qt::AlignRight) room.setRight(room.right() - indent);
    if (align & Qt::AlignTop) room.setTop(room.top() + indent);
    if (align & Qt::AlignBottom) room.setBottom(room.bottom() - indent);
    return room;
}

// Gives at most one text per control; widget kinds not listed here give none, so their text goes
// unchecked.
std::vector<TextRoom> TextsOf(TControl* control)
{
    QWidget* w = control->Widget();
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        QStyleOptionButton option = ButtonOption(button, button->text());
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        QSize needed = TextSize(button, Shown(button->text()));
        // An icon adds its width and 4 px to the room the text needs.
        if (!button->icon().isNull()) needed.rwidth() += button->iconSize().width() + 4;
        return {{button->text(), needed, contents.size()}};
    }
    if (auto* box = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton option = ButtonOption(box, box->text());
        const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        return {{box->text(), TextSize(box, Shown(box->text())), contents.size()}};
    }
    if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        QStyleOptionButton option = ButtonOption(radio, radio->text());
        const QRect contents = radio->style()->subElementRect(QStyle::SE_RadioButtonContents, &option, radio);
        return {{radio->text(), TextSize(radio, Shown(radio->text())), contents.size()}};
    }
    if (auto* label = qobject_cast<QLabel*>(w)) {
        const QRect contents = LabelTextRoom(label);
        if (label->wordWrap()) {
            // A wrapped label is measured at its room's width with a tall bound, so only its
            // height can fail.
            const int height = label->fontMetrics()
                                   .boundingRect(QRect(0, 0, contents.width(), 100000), Qt::TextWordWrap, label->text())
                                   .height();
            return {{label->text(), QSize(contents.width(), height), contents.size()}};
        }
        return {{label->text(), TextSize(label, label->text()), contents.size()}};
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        // The room is the whole box, and the title needs one more space plus the caption margin on
        // each side.
        QSize needed = TextSize(group, Shown(group->title()) + ' ');
        needed.rwidth() += 2 * kGroupCaptionMargin;
        return {{group->title(), needed, group->size()}};
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.rect = combo->rect();
        option.editable = combo->isEditable();
        option.currentText = combo->currentText();
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                           combo);
        // Only the current text is measured, with 4 px more when the box is editable.
        const int margins = combo->isEditable() ? 4 : 0;
        const QSize needed(combo->fontMetrics().horizontalAdvance(combo->currentText()) + margins,
                           combo->fontMetrics().height());
        return {{combo->currentText(), needed, field.size()}};
    }
    return {};
}

class Walker {
public:
    // Status bars are collected before the walk, so each control meets every bar, even one that
    // comes later in the tree.
    Walker(TForm* form, const std::string& where) : FForm(form), FWhere(where)
    {
        Collect(form, [this](TControl* c) {
            if (auto* bar = dynamic_cast<TStatusBar*>(c)) FStatusBars.push_back(bar);
        });
    }

    // CheckForm builds a fresh Walker for each window and runs it once.
    Result Run()
    {
        Walk(FForm, NameOf(FForm));
        return std::move(FResult);
    }

private:
    // The children an operator can see or reach: a page's sheet counts
    // while its tab shows.
    static bool Reachable(const TControl* child)
    {
        // A sheet whose tab still shows can be reached by its tab even while hidden; a sheet
        // outside a page control goes by Visible.
        if (auto* sheet = dynamic_cast<const TTabSheet*>(child); sheet && sheet->PageControl())
            return sheet->Visible() || sheet->TabVisible();
        return child->Visible();
    }

    template <class Visit>
    static void Collect(TControl* control, const Visit& visit)
    {
        // Pre-order: a control that cannot be reached is skipped along with everything inside it.
        visit(control);
        if (auto* w = dynamic_cast<TWinControl*>(control))
            for (int i = 0; i < w->ControlCount(); ++i)
                if (Reachable(w->Controls(i))) Collect(w->Controls(i), visit);
    }

    void Report(const std::string& path, const std::string& what)
    {
        // Fields in order: where, window class, control path, finding, excuse; if more than one
        // accepted entry matches, the last one's reason is kept.
        Finding f{FWhere, FForm->ClassName(), path, what, ""};
        for (const Accepted& a : AcceptedFindings)
            if ((!*a.window || f.window == a.window) && EndsWith(f.control, a.controlEnd) &&
                f.what.rfind(a.whatStart, 0) == 0)
                f.excuse = a.reason;
        FResult.findings.push_back(std::move(f));
    }

    void Walk(TControl* control, const std::string& path)
    {
        // The form itself and zero-sized controls are neither checked nor counted, yet their
        // children are still walked.
        if (control != FForm && control->Width() > 0 && control->Height() > 0) {
            ++FResult.checked;
            CheckControl(control, path);
        }
        // The cast is tried on every control, the form included.
        if (auto* picker = dynamic_cast<TStackingPortUitForm*>(control)) CheckPicker(picker, path);
        if (auto* w = dynamic_cast<TWinControl*>(control))
            for (int i = 0; i < w->ControlCount(); ++i)
                if (TControl* child = w->Controls(i); Reachable(child)) Walk(child, path + "." + NameOf(child));
    }

    void CheckControl(TControl* control, const std::string& path)
    {
        // A text is reported at most once: wide first, and high only when the width fits.
        for (const TextRoom& t : TextsOf(control)) {
            if (t.text.isEmpty()) continue;
            if (t.needed.width() > t.room.width())
                Report(path, "text " + Quoted(t.text) + " wide: " + Fits(t.needed.width(), t.room.width()));
            else if (t.needed.height() > t.room.height())
                Report(path, "text " + Quoted(t.text) + " high: " + Fits(t.needed.height(), t.room.height()));
        }
        if (auto* list = dynamic_cast<TCustomListView*>(control)) CheckList(list, path);
        // Lists are checked even inside a scroll box; only the position checks below are skipped
        // there.
        if (Scrolled(control)) return;
        const QRect area = ChildArea(control->Parent());
        const QRect bounds = ToQRect(control->BoundsRect());
        if (!area.contains(bounds))
            Report(path, "reaches outside its parent: " + RectText(bounds) + " in " + RectText(area));
        const QRect inForm = InForm(control, FForm);
        if (qobject_cast<QPushButton*>(control->Widget())) CheckButtonMargin(inForm, path);
        for (TStatusBar* bar : FStatusBars) {
            // IsInside counts a control as inside itself, so a bar is never compared with itself,
            // its ancestors or its contents.
            if (IsInside(bar, control) || IsInside(control, bar) || OnOtherPages(bar, control)) continue;
            const QRect barRect = VisiblePart(bar, FForm);
            if (!inForm.intersects(barRect)) continue;
            // Only the outermost control that runs under the bar.
            if (control->Parent() != FForm && InForm(control->Parent(), FForm).intersects(barRect) &&
                !IsInside(bar, control->Parent()))
                continue;
            Report(path, "runs under the status bar: " + RectText(inForm) + " over " + RectText(barRect));
        }
    }

    // A button keeps a margin from the window's right and bottom edges.
    void CheckButtonMargin(const QRect& inForm, const std::string& path)
    {
        // Left plus width is one past the last pixel: an 80 px button at left 220 on a 300 px
        // client leaves 0.
        const int right = FForm->ClientWidth() - (inForm.left() + inForm.width());
        const int bottom = FForm->ClientHeight() - (inForm.top() + inForm.height());
        if (right < kButtonEdgeMargin)
            Report(path, "button at the window's right edge: margin " + std::to_string(right) + " px, wants " +
                             std::to_string(kButtonEdgeMargin));
        if (bottom < kButtonEdgeMargin)
            Report(path, "button at the window's bottom edge: margin " + std::to_string(bottom) + " px, wants " +
                             std::to_string(kButtonEdgeMargin));
    }

    static bool IsInside(const TControl* control, const TControl* container)
    {
        for (const TControl* p = control; p; p = p->Parent())
            if (p == container) return true;
        return false;
    }

    // Two controls on different pages of one page control never show together.
    static bool OnOtherPages(const TControl* a, const TControl* b)
    {
        const TControl* common = a->Parent();
        while (common && !IsInside(b, common)) common = common->Parent();
        return dynamic_cast<const TPageControl*>(common) != nullptr;
    }

    // For example "20,20 80x25".
    static std::string RectText(const QRect& r)
    {
        return std::to_string(r.left()) + "," + std::to_string(r.top()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    }

    void CheckList(TCustomListView* list, const std::string& path)
    {
        auto* tree = qobject_cast<QTreeWidget*>(list->Widget());
        // Only report views backed by a tree widget have columns to measure.
        if (!tree || list->ViewStyle() != vsReport) return;
        QHeaderView* header = tree->header();
        QStyle* style = tree->style();
        const int headerMargin = style->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        // Each cell keeps the focus frame margin plus 1 px on both sides; in the first column, a
        // check box adds its indicator width and spacing.
        const int cellMargin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
        const int checkRoom = style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, tree) +
                              style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, tree);
        // Columns run only as far as both the column list and the header have entries; zero-sized
        // sections count as hidden.
        for (int c = 0; c < list->Columns()->Count() && c < header->count(); ++c) {
            const int size = header->sectionSize(c);
            if (size <= 0) continue;
            const QString caption = QString::fromStdString(list->Columns()->Items(c)->Caption());
            if (!tree->isHeaderHidden()) {
                const int needed = header->fontMetrics().horizontalAdvance(caption) + 2 * headerMargin;
                if (needed > size) Report(path, "column " + Quoted(caption) + " header " + Fits(needed, size));
            }
            // At most one row is reported per column: the first that does not fit.
            for (int r = 0; r < std::min(kRowsChecked, tree->topLevelItemCount()); ++r) {
                const QString text = tree->topLevelItem(r)->text(c);
                int needed = tree->fontMetrics().horizontalAdvance(text) + 2 * cellMargin;
                if (c == 0 && list->Checkboxes()) needed += checkRoom;
                if (needed > size) {
                    Report(path, "column " + Quoted(caption) + " row " + std::to_string(r + 1) + " " +
                                     Quoted(text) + " " + Fits(needed, size));
                    break;
                }
            }
        }
    }

    // Every shown box of a shown unit page whole in view.
    void CheckPicker(TStackingPortUitForm* picker, const std::string& path)
    {
        std::string cut;
        int cutCount = 0;
        // Unit u owns port boxes u*64 through u*64+63, so unit 2 holds boxes 128-191.
        for (int u = 0; picker->UnitTabs && u < picker->UnitTabs->Count(); ++u) {
            auto* sheet = static_cast<TTabSheet*>(picker->UnitTabs->Items(u));
            if (!Reachable(sheet)) continue;
            for (int i = u * 64; i < (u + 1) * 64 && i < picker->PortCheckBoxes->Count(); ++i) {
                auto* box = static_cast<TControl*>(picker->PortCheckBoxes->Items(i));
                if (!box->Visible()) continue;
                QRect seen = VisiblePart(box, FForm);
                const QRect whole = InForm(box, FForm);
                for (TStatusBar* bar : FStatusBars)
                    if (seen.intersects(VisiblePart(bar, FForm))) seen = QRect();
                if (seen == whole) continue;
                // All cut boxes are counted, but only the first 8 are named, with " ..." after
                // them.
                if (++cutCount <= 8) cut += " " + sheet->Caption() + ":" + box->Caption();
            }
        }
        if (cutCount)
            Report(path, std::to_string(cutCount) + " port boxes not whole on their page:" + cut +
                             (cutCount > 8 ? " ..." : ""));
    }

    TForm* FForm;
    std::string FWhere;
    std::vector<TStatusBar*> FStatusBars;
    Result FResult;
};

// Function-local static, shared by every CheckWindow call in the process; CheckForm leaves it
// untouched.
Result& Totals()
{
    static Result totals;
    return totals;
}

}  // namespace

Result CheckForm(TForm* form, const std::string& where) { return Walker(form, where).Run(); }

// Adds the window's count and moves its findings into the totals.
void CheckWindow(TForm* form, const std::string& where)
{
    Result one = CheckForm(form, where);
    Totals().checked += one.checked;
    for (Finding& f : one.findings) Totals().findings.push_back(std::move(f));
}

int ControlsChecked() { return Totals().checked; }

// Excused findings stay in the totals and in the file, but are not counted here.
int ControlsClipped()
{
    return int(std::count_if(Totals().findings.begin(), Totals().findings.end(),
                             [](const Finding& f) { return f.excuse.empty(); }));
}

// Writes one line per finding with five tab-separated fields: where, window, control, finding,
// excuse. Tabs and line breaks inside where, control and finding become spaces so that each line
// keeps five columns. The file is rewritten on each call.
void WriteFindings(const std::filesystem::path& file)
{
    const auto field = [](std::string text) {
        std::replace_if(text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
        return text;
    };
    std::ofstream out(file);
    for (const Finding& f : Totals().findings)
        out << field(f.where) << '\t' << f.window << '\t' << field(f.control) << '\t' << field(f.what) << '\t'
            << f.excuse << '\n';
}

}  // namespace tourlayout
