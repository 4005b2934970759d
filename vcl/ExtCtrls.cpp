/*
 * Implements panels, radio groups, shapes, images, scroll boxes and splitters on top of TControl
 * and TWinControl. Each control hands the base a private QWidget subclass (or a QScrollArea).
 * Their paint and mouse handlers read the owning control's properties through a back pointer, so
 * setters mostly store a value and call Invalidate, AlignControls or a rearrangement. Frame3D and
 * DrawBevel draw panel edges in the same order in which TCustomPanel::AlignRect adds up its inset.
 * A scroll box keeps children in an inner widget whose size UpdateScrollRange recomputes whenever
 * a watcher sees children change.
 */
#include "vcl/ExtCtrls.h"

#include <QEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPainter>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>

#include "vcl/ControlsQt.h"

namespace {

// Draws a 3D edge of the given width inside r and narrows r by it.
void Frame3D(QPainter& p, QRect& r, const QColor& topLeft, const QColor& bottomRight, int width) {
    // Each pass draws a one-pixel ring on the outermost row and column (right() and bottom() are
    // the last pixels) and then shrinks r by one; it stops early once r is empty.
    for (int i = 0; i < width && r.width() > 0 && r.height() > 0; ++i) {
        p.setPen(topLeft);
        p.drawLine(r.left(), r.top(), r.right(), r.top());
        p.drawLine(r.left(), r.top(), r.left(), r.bottom());
        p.setPen(bottomRight);
        p.drawLine(r.right(), r.top(), r.right(), r.bottom());
        p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
        r.adjust(1, 1, -1, -1);
    }
}

void DrawBevel(QPainter& p, QRect& r, TBevelCut cut, int width) {
    QColor light = ToQColor(clBtnHighlight), dark = ToQColor(clBtnShadow);
    // bvRaised has light at the top-left and bvLowered swaps the colours; bvSpace only takes the
    // room, and bvNone neither draws nor narrows r.
    if (cut == bvRaised) Frame3D(p, r, light, dark, width);
    else if (cut == bvLowered) Frame3D(p, r, dark, light, width);
    else if (cut == bvSpace) r.adjust(width, width, -width, -width);
}

class PanelWidget : public QWidget {
public:
    explicit PanelWidget(TCustomPanel* owner) : FOwner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QRect r = rect();
        // Drawing order is border, outer bevel, BorderWidth gap, inner bevel; the caption is then
        // drawn centred vertically in what is left.
        if (FOwner->BorderStyle() == bsSingle) Frame3D(p, r, Qt::black, Qt::black, 1);
        DrawBevel(p, r, FOwner->BevelOuter(), FOwner->BevelWidth());
        r.adjust(FOwner->BorderWidth(), FOwner->BorderWidth(), -FOwner->BorderWidth(), -FOwner->BorderWidth());
        DrawBevel(p, r, FOwner->BevelInner(), FOwner->BevelWidth());
        std::string caption = FOwner->Caption();
        if (caption.empty()) return;
        p.setFont(ToQFont(*FOwner->Font()));
        p.setPen(palette().color(QPalette::WindowText));
        Qt::Alignment h = FOwner->Alignment() == taLeftJustify    ? Qt::AlignLeft
                          : FOwner->Alignment() == taRightJustify ? Qt::AlignRight
                                                                  : Qt::AlignHCenter;
        p.drawText(r, int(h | Qt::AlignVCenter | Qt::TextSingleLine), QString::fromStdString(caption));
    }

private:
    TCustomPanel* FOwner;
};

class ShapeWidget : public QWidget {
public:
    explicit ShapeWidget(TShape* owner) : FOwner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        TPen* pen = FOwner->Pen();
        TBrush* brush = FOwner->Brush();
        // psClear gives no stroke at all; any other pen is at least one pixel wide, so a Width of
        // 0 still draws.
        int pw = pen->Style() == psClear ? 0 : std::max(1, pen->Width());
        if (pw) {
            QPen qpen(ToQColor(pen->Color()), pw);
            qpen.setJoinStyle(Qt::MiterJoin);
            p.setPen(qpen);
        } else {
            p.setPen(Qt::NoPen);
        }
        p.setBrush(brush->Style() == bsClear ? QBrush(Qt::NoBrush) : QBrush(ToQColor(brush->Color())));
        // A shape that said it covers the control covers it, however thin.
        if (testAttribute(Qt::WA_OpaquePaintEvent)) p.fillRect(rect(), ToQColor(brush->Color()));
        double w = width(), h = height();
        TShapeType shape = FOwner->Shape();
        bool square = shape == stSquare || shape == stRoundSquare || shape == stCircle;
        double x = 0, y = 0;
        // Square kinds use the smaller side and are centred; a 100x60 control gives a 60x60 square
        // at x 20.
        if (square) {
            double side = std::min(w, h);
            x = (w - side) / 2;
            y = (h - side) / 2;
            w = h = side;
        }
        // The rectangle is inset by half the pen so the stroke stays inside the widget; a 65x65
        // shape with a 1-pixel pen gives (0.5, 0.5, 64, 64).
        QRectF r(x + pw / 2.0, y + pw / 2.0, w - pw, h - pw);
        switch (shape) {
        case stEllipse:
        case stCircle:
            p.setRenderHint(QPainter::Antialiasing);
            p.drawEllipse(r);
            break;
        case stRoundRect:
        case stRoundSquare:
            p.setRenderHint(QPainter::Antialiasing);
            // The corner radius is a quarter of the shorter side.
            p.drawRoundedRect(r, std::min(w, h) / 4, std::min(w, h) / 4);
            break;
        default:
            p.drawRect(r);
            break;
        }
    }

private:
    TShape* FOwner;
};

class ImageWidget : public QWidget {
public:
    explicit ImageWidget(TImage* owner) : FOwner(owner) {}

protected:
    void paintEvent(QPaintEvent*) override {
        const QImage& image = QImageOf(*FOwner->Picture()->Bitmap());
        // An empty picture paints nothing, leaving the background as it is.
        if (image.isNull()) return;
        QPainter p(this);
        // DestRect decides size and position from Stretch, Proportional and Center.
        TRect d = FOwner->DestRect();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(d.Left, d.Top, d.Width(), d.Height()), image);
    }

private:
    TImage* FOwner;
};

// Keeps the scrolled area of a scroll box in step with its children.
class ScrollAreaWatcher : public QObject {
public:
    ScrollAreaWatcher(TScrollBox* box, QObject* parent) : QObject(parent), FBox(box) {}

protected:
    // Installed on the inner widget; each added child gets the same filter, so its own moves,
    // resizes, shows and hides also reach this function. Returning false never swallows an event.
    bool eventFilter(QObject* watched, QEvent* e) override {
        switch (e->type()) {
        case QEvent::ChildAdded:
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(e)->child()))
                child->installEventFilter(this);
            [[fallthrough]];
        case QEvent::ChildRemoved:
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            // Skipped during destruction, when children are being removed and the box is half torn
            // down.
            if (!FBox->IsDestroying()) FBox->UpdateScrollRange();
            break;
        default:
            break;
        }
        return false;
    }

private:
    TScrollBox* FBox;
};

class SplitterWidget : public QWidget {
public:
    explicit SplitterWidget(TSplitter* owner) : FOwner(owner) {}

protected:
    void enterEvent(QEnterEvent*) override {
        bool vertical = FOwner->Align() == alTop || FOwner->Align() == alBottom;
        setCursor(vertical ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() != Qt::LeftButton) return;
        FDragging = true;
        // Global positions keep the delta correct while the splitter itself moves as its neighbour
        // is resized and realigned.
        FLast = e->globalPosition().toPoint();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!FDragging) return;
        QPoint now = e->globalPosition().toPoint();
        bool vertical = FOwner->Align() == alTop || FOwner->Align() == alBottom;
        int delta = vertical ? now.y() - FLast.y() : now.x() - FLast.x();
        // FLast is only moved when a step was applied, so small moves are not lost.
        if (delta == 0) return;
        FOwner->MoveBy(delta);
        FLast = now;
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        if (!FDragging || e->button() != Qt::LeftButton) return;
        FDragging = false;
        // OnMoved fires once per drag, at release, not for each step.
        FOwner->Fire(FOwner->OnMoved, FOwner);
    }

private:
    TSplitter* FOwner;
    bool FDragging = false;
    QPoint FLast;
};

QScrollArea* AreaOf(const TScrollBox* box) { return WidgetAs<QScrollArea>(box); }

}  // namespace

// ---- TCustomPanel -------------------------------------------------------------------

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner, new PanelWidget(this)) {
    // The default size; SetBounds also pushes it to the widget.
    SetBounds(0, 0, 185, 41);
}

void TCustomPanel::SetBevelInner(TBevelCut cut) {
    FBevelInner = cut;
    Changed();
}

void TCustomPanel::SetBevelOuter(TBevelCut cut) {
    FBevelOuter = cut;
    Changed();
}

void TCustomPanel::SetBevelWidth(int width) {
    // At least one pixel; BorderWidth may be 0, but a negative value is raised to 0.
    FBevelWidth = std::max(1, width);
    Changed();
}

void TCustomPanel::SetBorderWidth(int width) {
    FBorderWidth = std::max(0, width);
    Changed();
}

void TCustomPanel::SetBorderStyle(TBorderStyle style) {
    // Only bsSingle and bsNone are kept; every other style becomes bsNone.
    FBorderStyle = style == bsSingle ? bsSingle : bsNone;
    Changed();
}

void TCustomPanel::SetAlignment(TAlignment alignment) {
    // Alignment only moves the caption and does not change the inset, so no realign is needed.
    FAlignment = alignment;
    Invalidate();
}

// Bevels and borders change AlignRect, so aligned children are laid out again as well as
// repainted.
void TCustomPanel::Changed() {
    Invalidate();
    AlignControls();
}

TRect TCustomPanel::AlignRect() const {
    // Example: BorderWidth 2, bsSingle, a raised outer bevel of width 1 and no inner bevel give an
    // inset of 2 + 1 + 1 = 4. The std::max calls keep the rectangle from turning inside out when
    // the control is smaller than twice the inset.
    int inset = FBorderWidth + (FBorderStyle == bsSingle ? 1 : 0);
    if (FBevelOuter != bvNone) inset += FBevelWidth;
    if (FBevelInner != bvNone) inset += FBevelWidth;
    TRect r = ClientRect();
    return Rect(r.Left + inset, r.Top + inset, std::max(r.Left + inset, r.Right - inset),
                std::max(r.Top + inset, r.Bottom - inset));
}

// ---- TRadioGroup -----------------------------------------------------------------------

TRadioGroup::TRadioGroup(TComponent* AOwner)
    : TGroupBox(AOwner), FItems(std::make_unique<TControlStrings>([this] { ItemsChanged(); })) {
    // Clicks come from the radio buttons' clicked signal via ButtonClicked, not from the mouse on
    // the group.
    ClicksFromMouse = false;
}

TRadioGroup::~TRadioGroup() {
    // BeginDestroy comes first, as for every control with its own destructor; the item list is
    // then freed in the body, before the members are destroyed.
    BeginDestroy();
    FItems.reset();
}

// Rebuilds every button from the strings on each change; the buttons are children of the group
// widget, so they sit in its own area rather than in ClientWidget's children.
void TRadioGroup::ItemsChanged() {
    for (QWidget* b : FButtons) {
        b->hide();
        b->deleteLater();  // a button may be the sender of the running click
    }
    FButtons.clear();
    for (int i = 0; i < FItems->Count(); ++i) {
        auto* button = new QRadioButton(QString::fromStdString(FItems->Strings(i)), Widget());
        // Exclusivity is kept by PushChecks from FItemIndex, not by Qt, so the index and the
        // checks cannot drift apart.
        button->setAutoExclusive(false);
        QObject::connect(button, &QRadioButton::clicked, button, [this, i] { ButtonClicked(i); });
        button->show();
        FButtons.push_back(button);
    }
    // An index past the new item count becomes -1, so no button is checked.
    if (FItemIndex >= int(FButtons.size())) FItemIndex = -1;
    PushChecks();
    ArrangeButtons();
}

void TRadioGroup::SetItemIndex(int index) {
    // Out-of-range values are clamped, so 99 selects the last item and -5 gives -1; Click runs
    // only when an item ends up selected.
    index = std::clamp(index, -1, FItems->Count() - 1);
    if (index == FItemIndex) return;
    FItemIndex = index;
    PushChecks();
    if (index >= 0) Click();
}

void TRadioGroup::SetColumns(int columns) {
    // One to sixteen columns; more columns than items leave empty columns.
    FColumns = std::clamp(columns, 1, 16);
    ArrangeButtons();
}

void TRadioGroup::ButtonClicked(int index) {
    if (index == FItemIndex) {
        // A non-exclusive button unchecks itself when clicked again, so the checks are pushed back
        // without firing Click.
        PushChecks();  // a click on the checked button keeps it checked
        return;
    }
    FItemIndex = index;
    PushChecks();
    Click();
}

void TRadioGroup::PushChecks() {
    for (size_t i = 0; i < FButtons.size(); ++i) {
        auto* b = static_cast<QRadioButton*>(FButtons[i]);
        // Signals are blocked so setting the check does not come back as a click.
        QSignalBlocker block(b);
        b->setChecked(int(i) == FItemIndex);
    }
}

// Column by column, as many rows as the columns need, the rows sharing the
// height below the caption.
void TRadioGroup::ArrangeButtons() {
    if (FButtons.empty()) return;
    int count = int(FButtons.size());
    // Worked example: 5 items in 2 columns give 3 rows. A width of 200 gives buttons 95 wide; a
    // height of 105 with a 15-pixel font leaves 85, so rows are 28 high, starting at 15 + 1 + (85
    // % 3) / 2 = 16. Item 3 lands at column 1, row 0: x 103, y 16.
    int perColumn = (count + FColumns - 1) / FColumns;
    int fontHeight = QFontMetrics(ToQFont(*Font())).height();
    int buttonWidth = std::max(0, (Width() - 10) / FColumns);
    int rest = std::max(0, Height() - fontHeight - 5);
    int buttonHeight = rest / perColumn;
    int topMargin = fontHeight + 1 + (rest % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        FButtons[size_t(i)]->setGeometry((i / perColumn) * buttonWidth + 8, (i % perColumn) * buttonHeight + topMargin,
                                         buttonWidth, buttonHeight);
}

void TRadioGroup::BoundsChanged() {
    TGroupBox::BoundsChanged();
    ArrangeButtons();
}

void TRadioGroup::ApplyFont() {
    TGroupBox::ApplyFont();
    ArrangeButtons();
}

// ---- TShape ---------------------------------------------------------------------------------

TShape::TShape(TComponent* AOwner) : TControl(AOwner, new ShapeWidget(this)) {
    FBrush.OnChange = [this](TObject*) { Changed(); };
    FPen.OnChange = [this](TObject*) { Changed(); };
    SetBounds(0, 0, 65, 65);
    Changed();
}

void TShape::SetShape(TShapeType shape) {
    FShape = shape;
    Changed();
}

// A filled rectangle paints every pixel of the control, so when only the
// shape changed (a blinking LED) nothing beneath it is painted again.
void TShape::Changed() {
    // Opaque only for a filled rectangle; other shapes leave corners that show the parent.
    Widget()->setAttribute(Qt::WA_OpaquePaintEvent, FShape == stRectangle && FBrush.Style() != bsClear);
    Invalidate();
}

// ---- TImage ---------------------------------------------------------------------------------

TImage::TImage(TComponent* AOwner) : TControl(AOwner, new ImageWidget(this)) {
    FPicture.OnChange = [this](TObject*) { PictureChanged(); };
    SetBounds(0, 0, 105, 105);
}

TCanvas* TImage::Canvas() {
    // Invalidated before the canvas is handed out, because the caller is about to draw on it.
    Invalidate();
    return FPicture.Bitmap()->Canvas();
}

void TImage::SetStretch(bool stretch) {
    FStretch = stretch;
    Invalidate();
}

void TImage::SetCenter(bool center) {
    FCenter = center;
    Invalidate();
}

void TImage::SetProportional(bool proportional) {
    FProportional = proportional;
    Invalidate();
}

void TImage::SetTransparent(bool transparent) {
    FTransparent = transparent;
    Invalidate();
}

void TImage::SetAutoSize(bool autoSize) {
    FAutoSize = autoSize;
    // Turning AutoSize on resizes to the picture at once.
    PictureChanged();
}

void TImage::PictureChanged() {
    // An empty picture never shrinks the control to zero.
    if (FAutoSize && FPicture.Width() > 0 && FPicture.Height() > 0)
        SetBounds(Left(), Top(), FPicture.Width(), FPicture.Height());
    Invalidate();
}

TRect TImage::DestRect() const {
    int pw = FPicture.Width(), ph = FPicture.Height();
    int cw = Width(), ch = Height();
    int w = pw, h = ph;
    if (FStretch) {
        w = cw;
        h = ch;
    }
    // Scales only when stretching or when the picture is larger than the control, keeping its
    // aspect ratio. Example: a 200x100 picture in a 100x100 control: 100*100 is not greater than
    // 100*200, so w = 100 and h = 100*100/200 = 50; with Center that gives y 25.
    if (FProportional && pw > 0 && ph > 0 && (FStretch || pw > cw || ph > ch)) {
        if (cw * ph > ch * pw) {
            h = ch;
            w = pw * ch / ph;
        } else {
            w = cw;
            h = ph * cw / pw;
        }
    }
    int x = 0, y = 0;
    if (FCenter) {
        x = (cw - w) / 2;
        y = (ch - h) / 2;
    }
    return Bounds(x, y, w, h);
}

// ---- TScrollBox ---------------------------------------------------------------------------------

int TControlScrollBar::Position() const {
    QScrollArea* area = AreaOf(FBox);
    return (FVertical ? area->verticalScrollBar() : area->horizontalScrollBar())->value();
}

void TControlScrollBar::SetPosition(int position) {
    QScrollArea* area = AreaOf(FBox);
    (FVertical ? area->verticalScrollBar() : area->horizontalScrollBar())->setValue(position);
}

int TControlScrollBar::Range() const {
    QScrollArea* area = AreaOf(FBox);
    return (FVertical ? area->verticalScrollBar() : area->horizontalScrollBar())->maximum();
}

// Range is the Qt bar's maximum, which is 0 when the inner widget fits.
bool TControlScrollBar::IsScrollBarVisible() const { return Range() > 0 && FBox->AutoScroll(); }

TScrollBox::TScrollBox(TComponent* AOwner) : TWinControl(AOwner, new QScrollArea) {
    QScrollArea* area = AreaOf(this);
    FInner = new QWidget;
    area->setWidget(FInner);
    // Not resizable: the inner widget's size is set only by UpdateScrollRange.
    area->setWidgetResizable(false);
    // Clicks on the viewport and on the inner area reach this control's events.
    HookWidget(area->viewport());
    HookWidget(FInner);
    // The watcher is parented to the inner widget and goes with it.
    FInner->installEventFilter(new ScrollAreaWatcher(this, FInner));
    SetBorderStyle(bsSingle);
    SetAutoScroll(true);
    SetBounds(0, 0, 185, 41);
}

TScrollBox::~TScrollBox() { BeginDestroy(); }

// Children are placed into the scrolled inner widget, not the scroll area itself.
QWidget* TScrollBox::ClientWidget() const { return FInner; }

void TScrollBox::SetAutoScroll(bool autoScroll) {
    FAutoScroll = autoScroll;
    Qt::ScrollBarPolicy policy = autoScroll ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
    AreaOf(this)->setHorizontalScrollBarPolicy(policy);
    AreaOf(this)->setVerticalScrollBarPolicy(policy);
    UpdateScrollRange();
}

void TScrollBox::SetBorderStyle(TBorderStyle style) {
    // Every style other than bsNone becomes bsSingle, a 2-pixel sunken panel.
    FBorderStyle = style == bsNone ? bsNone : bsSingle;
    QScrollArea* area = AreaOf(this);
    if (FBorderStyle == bsNone) {
        area->setFrameStyle(QFrame::NoFrame);
    } else {
        area->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        area->setLineWidth(2);
    }
    // The frame changes the client area, so children are realigned and the range recomputed.
    AlignControls();
    UpdateScrollRange();
}

TRect TScrollBox::AlignRect() const { return ClientRect(); }

void TScrollBox::BoundsChanged() {
    TWinControl::BoundsChanged();
    UpdateScrollRange();
}

// The scrolled area covers the visible area and every visible child; the
// scroll bars take their room only when that is larger.
void TScrollBox::UpdateScrollRange() {
    // FInner is still null while the constructor's own setters run before it exists.
    if (!FInner || IsDestroying()) return;
    int extentX = 0, extentY = 0;
    for (int i = 0; i < ControlCount(); ++i) {
        TControl* c = Controls(i);
        // Hidden children do not extend the scrolled area.
        if (!c->Visible()) continue;
        extentX = std::max(extentX, c->Left() + c->Width());
        extentY = std::max(extentY, c->Top() + c->Height());
    }
    int cw = ClientWidth(), ch = ClientHeight();
    if (FAutoScroll) {
        int bar = AreaOf(this)->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
        // One bar may make the other necessary, so vertical is decided twice. Example: client
        // 200x100, bar 16, children reaching 150x250: vertical is true, horizontal is 150 > 184,
        // false, so the inner size becomes 184x250.
        bool vertical = extentY > ch;
        bool horizontal = extentX > cw - (vertical ? bar : 0);
        vertical = extentY > ch - (horizontal ? bar : 0);
        cw = std::max(extentX, cw - (vertical ? bar : 0));
        ch = std::max(extentY, ch - (horizontal ? bar : 0));
    }
    // Resizes only on a real change, since the resize itself comes back to the watcher.
    if (FInner->width() != cw || FInner->height() != ch) FInner->resize(cw, ch);
}

void TScrollBox::ScrollInView(TControl* control) {
    if (control && control->Widget()) AreaOf(this)->ensureWidgetVisible(control->Widget(), 0, 0);
}

// ---- TSplitter ---------------------------------------------------------------------------------

TSplitter::TSplitter(TComponent* AOwner) : TControl(AOwner, new SplitterWidget(this)) {
    SetBounds(0, 0, 3, 100);
    SetAlign(alLeft);
}

TControl* TSplitter::FindControl() const {
    if (!Parent()) return nullptr;
    for (int i = 0; i < Parent()->ControlCount(); ++i) {
        TControl* c = Parent()->Controls(i);
        // Only a visible neighbour with the same Align whose edge touches the splitter counts;
        // none found means dragging does nothing.
        if (c == this || !c->Visible() || c->Align() != Align()) continue;
        switch (Align()) {
        case alLeft: if (c->Left() + c->Width() == Left()) return c; break;
        case alRight: if (c->Left() == Left() + Width()) return c; break;
        case alTop: if (c->Top() + c->Height() == Top()) return c; break;
        case alBottom: if (c->Top() == Top() + Height()) return c; break;
        default: break;
        }
    }
    return nullptr;
}

void TSplitter::MoveBy(int delta) {
    TControl* c = FindControl();
    if (!c) return;
    switch (Align()) {
    // For alLeft and alTop a positive delta grows the neighbour; for alRight and alBottom it
    // shrinks it. The size never goes below FMinSize, so a width of 100 dragged +10 becomes 110.
    case alLeft: c->SetWidth(std::max(FMinSize, c->Width() + delta)); break;
    case alRight: c->SetWidth(std::max(FMinSize, c->Width() - delta)); break;
    case alTop: c->SetHeight(std::max(FMinSize, c->Height() + delta)); break;
    case alBottom: c->SetHeight(std::max(FMinSize, c->Height() - delta)); break;
    default: break;
    }
}
