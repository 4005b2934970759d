/*
 * Binds each control object to a Qt widget and translates between the two. A registry maps every
 * hooked widget to its control, and one shared event filter looks the watched widget up there and
 * turns Qt mouse, context-menu and key input into the control's handlers. Tab, Return and Escape
 * are routed through the parent form. TControl keeps its own geometry, visibility, colour and font
 * and pushes them to the widget only once it has a parent. TWinControl owns the child and tab
 * lists, lays out aligned children, and passes colour and font on to children that inherit them.
 */
#include "vcl/ControlsQt.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <algorithm>
#include <unordered_map>

#include "vcl/Forms.h"
#include "vcl/Menus.h"

// ---- widget registry and input routing -----------------------------------------------

namespace {

// Built on first use as a function-local static. Keys are hooked widgets and values the control
// that hooked them, so one control can own several entries.
std::unordered_map<const QObject*, TControl*>& Registry() {
    static std::unordered_map<const QObject*, TControl*> registry;
    return registry;
}

// Stamped into each control's FCreationOrder by pre-increment, so the first control gets 1.
// AlignControls orders same-kind siblings by it.
std::uint64_t g_creationCounter = 0;
// Set only while KeyPress resends a rewritten key, so that the resent event reaches the widget
// instead of being handled again.
bool g_sendingRewrittenKey = false;

struct KeyMap {
    int Qt;
    std::uint16_t Vk;
};
// Keys whose Qt code and virtual key differ. Both Tab and Backtab give VK_TAB, and both Return and
// Enter give VK_RETURN.
constexpr KeyMap kKeys[] = {
    {Qt::Key_Backspace, VK_BACK}, {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},  {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},     {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},    {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},        {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},          {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},  {Qt::Key_Delete, VK_DELETE},
};

// Tries the table first, then ranges. Digits and letters keep their Qt code, and function keys are
// offset from VK_F1, so Qt::Key_F3 gives VK_F1 + 2. Anything else returns 0, which callers treat
// as no virtual key.
std::uint16_t VirtualKeyOf(int key) {
    for (const KeyMap& k : kKeys)
        if (k.Qt == key) return k.Vk;
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || (key >= Qt::Key_A && key <= Qt::Key_Z)) return std::uint16_t(key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) return std::uint16_t(VK_F1 + (key - Qt::Key_F1));
    return 0;
}

// Works in the other direction, for a character from OnKeyPress. Control characters map to their
// Qt keys and a lowercase letter to the key of its letter ('c' gives Qt::Key_C). Any other
// character passes through as its unsigned byte value.
int QtKeyOfChar(char ch) {
    switch (ch) {
    case '\r': return Qt::Key_Return;
    case '\b': return Qt::Key_Backspace;
    case 27: return Qt::Key_Escape;
    case '\t': return Qt::Key_Tab;
    default:
        if (ch >= 'a' && ch <= 'z') return ch - 'a' + Qt::Key_A;
        return (unsigned char)ch;
    }
}

// Any button other than right or middle, extra buttons included, is reported as the left one.
TMouseButton ButtonOf(Qt::MouseButton b) {
    return b == Qt::RightButton ? mbRight : b == Qt::MiddleButton ? mbMiddle : mbLeft;
}

}  // namespace

// Walks up the QObject parent chain, so a widget nested inside a control's widget still resolves
// to that control. The nearest registered ancestor wins, and nullptr means none is registered.
TControl* ControlOfWidget(const QObject* widget) {
    auto& reg = Registry();
    for (const QObject* o = widget; o; o = o->parent()) {
        auto it = reg.find(o);
        if (it != reg.end()) return it->second;
    }
    return nullptr;
}

// Folds modifiers and held buttons into one set. Key events pass modifiers only.
TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons) {
    TShiftState s = 0;
    if (modifiers & Qt::ShiftModifier) s |= ssShift;
    if (modifiers & Qt::AltModifier) s |= ssAlt;
    if (modifiers & Qt::ControlModifier) s |= ssCtrl;
    if (buttons & Qt::LeftButton) s |= ssLeft;
    if (buttons & Qt::RightButton) s |= ssRight;
    if (buttons & Qt::MiddleButton) s |= ssMiddle;
    return s;
}

// Shapes with no case here fall back to the arrow. SetCursor handles crDefault before this is
// reached.
Qt::CursorShape ToQtCursor(TCursor cursor) {
    switch (cursor) {
    case crNone: return Qt::BlankCursor;
    case crCross: return Qt::CrossCursor;
    case crIBeam: return Qt::IBeamCursor;
    case crSizeNESW: return Qt::SizeBDiagCursor;
    case crSizeNS: case crVSplit: return Qt::SizeVerCursor;
    case crSizeNWSE: return Qt::SizeFDiagCursor;
    case crSizeWE: case crHSplit: return Qt::SizeHorCursor;
    case crUpArrow: return Qt::UpArrowCursor;
    case crHourGlass: return Qt::WaitCursor;
    case crDrag: return Qt::DragMoveCursor;
    case crNoDrop: case crNo: return Qt::ForbiddenCursor;
    case crAppStart: return Qt::BusyCursor;
    case crHelp: return Qt::WhatsThisCursor;
    case crHandPoint: return Qt::PointingHandCursor;
    case crSizeAll: return Qt::SizeAllCursor;
    default: return Qt::ArrowCursor;
    }
}

// One filter for all controls: turns Qt input into the controls' events.
class ControlEventFilter : public QObject {
public:
    // Created once and never deleted. The first call also connects to the application's focus
    // changes, so each move onto a windowed control that can fire events is reported to its parent
    // form.
    static ControlEventFilter* Instance() {
        static ControlEventFilter* filter = [] {
            auto* f = new ControlEventFilter;
            QObject::connect(qApp, &QApplication::focusChanged, f, [](QWidget*, QWidget* now) {
                auto* control = dynamic_cast<TWinControl*>(ControlOfWidget(now));
                if (!control || !control->CanFireEvents()) return;
                if (TForm* form = GetParentForm(control)) form->FocusMoved(control);
            });
            return f;
        }();
        return filter;
    }

    // Unregistered widgets, and controls whose chain is being destroyed, pass through untouched.
    // Returning true stops Qt from delivering the event further.
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto it = Registry().find(watched);
        if (it == Registry().end()) return false;
        TControl* control = it->second;
        if (!control->CanFireEvents()) return false;
        QPointer<QObject> alive(watched);
        bool consumed = Dispatch(control, static_cast<QWidget*>(watched), event);
        // A handler may have destroyed the control and its widget.
        return consumed || !alive;
    }

private:
    // The source may be an inner widget, so the position is carried through the shared top-level
    // window into the control's own widget coordinates.
    static TPoint ControlPoint(TControl* control, QWidget* source, const QPointF& pos) {
        QPoint p = source->mapTo(control->Widget()->window(), pos.toPoint());
        p = control->Widget()->mapFrom(control->Widget()->window(), p);
        return TPoint{p.x(), p.y()};
    }

    bool Dispatch(TControl* control, QWidget* source, QEvent* event) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease: {
            auto* me = static_cast<QMouseEvent*>(event);
            TPoint p = ControlPoint(control, source, me->position());
            // The changed button is ORed in because on release buttons() no longer holds it.
            TShiftState shift = ShiftStateOf(me->modifiers(), me->buttons() | me->button());
            // A double click reports a second mouse-down with ssDouble, then OnDblClick for the
            // left button only. It is never followed by a Click.
            if (event->type() == QEvent::MouseButtonDblClick) {
                control->Fire(control->OnMouseDown, control, ButtonOf(me->button()), shift | ssDouble, p.X, p.Y);
                if (me->button() == Qt::LeftButton) control->Fire(control->OnDblClick, control);
            } else if (event->type() == QEvent::MouseButtonPress) {
                control->Fire(control->OnMouseDown, control, ButtonOf(me->button()), shift, p.X, p.Y);
            } else {
                // OnMouseUp may destroy the source widget, and the click is then skipped.
                QPointer<QObject> alive(source);
                control->Fire(control->OnMouseUp, control, ButtonOf(me->button()), shift, p.X, p.Y);
                // Click needs ClicksFromMouse, the left button, a release inside the client rect
                // and an enabled control. Dragging off before release therefore cancels it.
                if (alive && control->ClicksFromMouse && me->button() == Qt::LeftButton &&
                    control->ClientRect().Contains(p) && control->Enabled())
                    control->Click();
            }
            // Mouse events are never consumed, so the widget still does its own handling.
            return false;
        }
        case QEvent::MouseMove: {
            auto* me = static_cast<QMouseEvent*>(event);
            TPoint p = ControlPoint(control, source, me->position());
            control->Fire(control->OnMouseMove, control, ShiftStateOf(me->modifiers(), me->buttons()), p.X, p.Y);
            return false;
        }
        case QEvent::ContextMenu: {
            // The nearest control up the parent chain that has a popup menu shows it, with
            // PopupComponent set to the control actually clicked. Without one the event goes on to
            // the widget.
            for (TControl* c = control; c; c = c->Parent()) {
                if (TPopupMenu* menu = c->PopupMenu()) {
                    auto* ce = static_cast<QContextMenuEvent*>(event);
                    menu->PopupComponent = control;
                    menu->Popup(ce->globalPos().x(), ce->globalPos().y());
                    return true;
                }
            }
            return false;
        }
        case QEvent::KeyPress:
            if (auto* w = dynamic_cast<TWinControl*>(control)) return KeyPress(w, static_cast<QKeyEvent*>(event));
            return false;
        case QEvent::KeyRelease:
            if (auto* w = dynamic_cast<TWinControl*>(control)) {
                auto* ke = static_cast<QKeyEvent*>(event);
                std::uint16_t key = VirtualKeyOf(ke->key());
                // Only a key that maps to a virtual key reaches OnKeyUp. The event is consumed
                // only when Fire returns true and key is then 0.
                if (key && w->Fire(w->OnKeyUp, w, key, ShiftStateOf(ke->modifiers())) && key == 0) return true;
            }
            return false;
        default:
            return false;
        }
    }

    // Works in order: tab navigation, then OnKeyDown, then dialog keys, then OnKeyPress on the
    // character. Any handler may destroy the control, hence the alive checks after each.
    static bool KeyPress(TWinControl* control, QKeyEvent* ke) {
        // The resent rewritten event goes straight on to the widget.
        if (g_sendingRewrittenKey) return false;
        QPointer<QWidget> alive(control->Widget());
        TShiftState shift = ShiftStateOf(ke->modifiers());
        // Tab with Ctrl or Alt is left to the widget. A plain or shifted Tab moves focus unless
        // the control wants tabs.
        bool tab = (ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) && !(shift & (ssCtrl | ssAlt));
        if (tab && !control->WantTabs()) {
            TWinControl* root = GetParentForm(control);
            if (!root) return false;
            // Backtab or any Shift goes backward through the form's tab order.
            bool back = ke->key() == Qt::Key_Backtab || (shift & ssShift);
            TControl::RunHandler([&] { root->SelectNext(control, !back, true); });
            return true;
        }
        std::uint16_t key = VirtualKeyOf(ke->key());
        if (key) {
            control->Fire(control->OnKeyDown, control, key, shift);
            if (!alive) return true;
            // A key of 0 after OnKeyDown counts as swallowed.
            if (key == 0) return true;
            // Return (unless the control wants it) and Escape are offered to the whole form. The
            // first control whose DialogKey takes it consumes the event.
            if ((key == VK_RETURN && !control->WantReturns()) || key == VK_ESCAPE) {
                bool taken = false;
                if (TForm* form = GetParentForm(control))
                    TControl::RunHandler([&] { taken = form->BroadcastDialogKey(key); });
                if (!alive || taken) return true;
            }
        }
        QString text = ke->text();
        // OnKeyPress sees only single characters within Latin-1, and only when a handler is set.
        // Any other text passes through.
        if (text.size() != 1 || text[0].unicode() > 255 || !control->OnKeyPress) return false;
        char original = char(text[0].unicode());
        // A Tab reaching here (with Ctrl or Alt, or for a control that wants tabs) is never shown
        // to OnKeyPress.
        if (original == '\t') return false;
        char ch = original;
        control->Fire(control->OnKeyPress, control, ch);
        if (!alive) return true;
        if (ch == 0) return true;
        // An unchanged character lets the widget handle the original event.
        if (ch == original) return false;
        // A changed character is delivered as a fresh key event with the same modifiers, and the
        // original is dropped. For example, a handler turning 'a' into 'b' sends Qt::Key_B with
        // text "b".
        QKeyEvent rewritten(QEvent::KeyPress, QtKeyOfChar(ch), ke->modifiers(), QString(QChar((unsigned char)ch)));
        g_sendingRewrittenKey = true;
        QApplication::sendEvent(control->Widget(), &rewritten);
        g_sendingRewrittenKey = false;
        return true;
    }
};

// ---- TControl ---------------------------------------------------------------------------

TControl::TControl(TComponent* AOwner) : TControl(AOwner, new QWidget) {}

// The control takes the widget over: the destructor deletes it.
TControl::TControl(TComponent* AOwner, QWidget* widget) : TComponent(AOwner) { Init(widget); }

// The widget stays hidden until SetParent pushes the visible state. Mouse tracking lets
// OnMouseMove fire without a button held, and any change to the font object re-applies it through
// FontChanged.
void TControl::Init(QWidget* widget) {
    FCreationOrder = ++g_creationCounter;
    FWidget = widget;
    FWidget->hide();
    FFont = std::make_unique<TFont>();
    FFont->OnChange = [this](TObject*) { FontChanged(); };
    HookWidget(FWidget);
    FWidget->setMouseTracking(true);
    ApplyFont();
}

// BeginDestroy runs first, so the widget stops signalling and leaves the registry before the
// parent is unlinked and the widget deleted.
TControl::~TControl() {
    TControl::BeginDestroy();
    if (FPopupMenu) FPopupMenu->UnsubscribeDestroy(FPopupTicket);
    if (FParent) FParent->RemoveControl(this);
    FParent = nullptr;
    delete FWidget;
    FWidget = nullptr;
}

// Returns at once if destruction has already begun. Removes every registry entry pointing at this
// control, inner widgets included, so the filter no longer finds it.
void TControl::BeginDestroy() {
    if (IsDestroying()) return;
    if (FWidget) {
        FWidget->blockSignals(true);
        std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
    }
    TComponent::BeginDestroy();
}

// Maps the given widget to this control and erases the entry when Qt destroys that widget. It is
// used for the main widget and can serve inner widgets too.
void TControl::HookWidget(QWidget* inner) {
    Registry()[inner] = this;
    inner->installEventFilter(ControlEventFilter::Instance());
    QObject::connect(inner, &QObject::destroyed, [inner] { Registry().erase(inner); });
}

// False while this control, any ancestor, or the owner of any of them is being destroyed, so no
// handler fires during teardown.
bool TControl::CanFireEvents() const {
    for (const TControl* c = this; c; c = c->FParent)
        if (c->IsDestroying() || (c->Owner() && c->Owner()->IsDestroying())) return false;
    return true;
}

// Exceptions from handler code go to the application's handler instead of unwinding through Qt's
// event dispatch.
void TControl::RunHandler(const std::function<void()>& body) {
    try {
        body();
    } catch (...) {
        Application->HandleException(std::current_exception());
    }
}

// A windowed control may not become a child of itself or of any of its descendants. Putting a
// panel into a container it holds throws.
void TControl::SetParent(TWinControl* AParent) {
    if (AParent == FParent) return;
    if (AParent == this || (AParent && dynamic_cast<TWinControl*>(this) &&
                            static_cast<TWinControl*>(this)->ContainsControl(AParent)))
        throw EInvalidOperation("Control '" + Name() + "' cannot have itself as parent");
    TWinControl* old = FParent;
    if (old) old->RemoveControl(this);
    FParent = AParent;
    // The Qt parent is the new parent's client widget, which need not be its main widget.
    FWidget->setParent(AParent ? AParent->ClientWidget() : nullptr);
    if (AParent) {
        AParent->InsertControl(this);
        // Inherited font and colour are refreshed from the new parent.
        if (FParentFont) ParentFontChanged();
        if (FParentColor) ParentColorChanged();
    }
    PushGeometry();
    PushVisible();
    // The old parent realigns only if this control took part in its alignment.
    if (old && FAlign != alNone) old->AlignControls();
    if (AParent) AParent->AlignControls();
}

void TControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
    AWidth = std::max(0, AWidth);
    AHeight = std::max(0, AHeight);
    // Negative sizes are clamped before the comparison, so SetBounds(0, 0, -5, 10) stores a width
    // of 0. An unchanged rectangle does nothing.
    if (ALeft == FLeft && ATop == FTop && AWidth == FWidth && AHeight == FHeight) return;
    bool resized = AWidth != FWidth || AHeight != FHeight;
    FLeft = ALeft;
    FTop = ATop;
    FWidth = AWidth;
    FHeight = AHeight;
    BoundsChanged();
    if (FParent && FAlign != alNone) FParent->AlignControls();
    // OnResize fires after realignment, and only when the size changes, not on a move.
    if (resized) Fire(OnResize, this);
}

void TControl::BoundsChanged() { PushGeometry(); }

void TControl::PushGeometry() {
    // An unparented control keeps its bounds in fields only; SetParent pushes them later.
    if (FWidget && FParent) FWidget->setGeometry(FLeft, FTop, FWidth, FHeight);
}

void TControl::PushVisible() {
    if (FWidget && FParent) FWidget->setVisible(FVisible);
}

// Subtracts the frame size and clamps the result at 0. The setters add the frame back, so
// SetClientWidth(100) sets Width to 100 plus the frame.
int TControl::ClientWidth() const { return std::max(0, FWidth - FrameWidth()); }
int TControl::ClientHeight() const { return std::max(0, FHeight - FrameHeight()); }
void TControl::SetClientWidth(int v) { SetWidth(v + FrameWidth()); }
void TControl::SetClientHeight(int v) { SetHeight(v + FrameHeight()); }

TPoint TControl::ClientToScreen(const TPoint& p) const {
    QPoint q = FWidget->mapToGlobal(QPoint(p.X, p.Y));
    return TPoint{q.x(), q.y()};
}

TPoint TControl::ScreenToClient(const TPoint& p) const {
    QPoint q = FWidget->mapFromGlobal(QPoint(p.X, p.Y));
    return TPoint{q.x(), q.y()};
}

void TControl::SetAlign(TAlign align) {
    if (align == FAlign) return;
    FAlign = align;
    if (FParent) FParent->AlignControls();
}

// Hidden controls are left out of alignment, so the parent realigns when an aligned control
// appears or disappears.
void TControl::SetVisible(bool visible) {
    if (visible == FVisible) return;
    FVisible = visible;
    PushVisible();
    if (FParent && FAlign != alNone) FParent->AlignControls();
    VisibleChanged();
}

// True only if this control and every ancestor are visible and the topmost ancestor is a form. An
// unparented control that is not a form is never showing.
bool TControl::Showing() const {
    for (const TControl* c = this; c; c = c->FParent) {
        if (!c->FVisible) return false;
        if (!c->FParent) return c->InheritsFrom<TForm>();
    }
    return false;
}

void TControl::SetEnabled(bool enabled) {
    if (enabled == FEnabled) return;
    FEnabled = enabled;
    FWidget->setEnabled(enabled);
}

// Setting a colour explicitly stops inheriting, even when the value is unchanged. Children that
// inherit take the new colour.
void TControl::SetColor(TColor color) {
    FParentColor = false;
    if (color == FColor) return;
    FColor = color;
    ApplyColor();
    if (auto* w = dynamic_cast<TWinControl*>(this))
        for (int i = 0; i < w->ControlCount(); ++i)
            if (w->Controls(i)->FParentColor) w->Controls(i)->ParentColorChanged();
}

void TControl::SetParentColor(bool parentColor) {
    FParentColor = parentColor;
    if (parentColor) ParentColorChanged();
}

// Copies the parent's colour and passes it on, recursively, through children that still inherit.
void TControl::ParentColorChanged() {
    if (!FParent) return;
    FColor = FParent->FColor;
    ApplyColor();
    if (auto* w = dynamic_cast<TWinControl*>(this))
        for (int i = 0; i < w->ControlCount(); ++i)
            if (w->Controls(i)->FParentColor) w->Controls(i)->ParentColorChanged();
}

void TControl::ApplyColor() {
    QPalette pal = FWidget->palette();
    pal.setColor(QPalette::Window, ToQColor(FColor));
    FWidget->setPalette(pal);
    // Only windowed controls fill their background; others let their parent show through. clNone
    // turns filling off.
    FWidget->setAutoFillBackground(dynamic_cast<TWinControl*>(this) != nullptr && FColor != clNone);
}

void TControl::SetParentFont(bool parentFont) {
    FParentFont = parentFont;
    if (parentFont) ParentFontChanged();
}

// The flag keeps FontChanged, if the assignment triggers it, from clearing FParentFont.
void TControl::ParentFontChanged() {
    if (!FParent) return;
    FApplyingParentFont = true;
    FFont->Assign(FParent->FFont.get());
    FApplyingParentFont = false;
}

// A font change made on this control directly ends inheritance. Either way, children that inherit
// are refreshed.
void TControl::FontChanged() {
    if (!FApplyingParentFont) FParentFont = false;
    ApplyFont();
    if (auto* w = dynamic_cast<TWinControl*>(this))
        for (int i = 0; i < w->ControlCount(); ++i)
            if (w->Controls(i)->FParentFont) w->Controls(i)->ParentFontChanged();
}

// The font colour is the text of an enabled control only: a disabled one
// draws its text in the scheme's grey, whatever its font says.
void TControl::ApplyFont() {
    FWidget->setFont(ToQFont(*FFont));
    QPalette pal = FWidget->palette();
    const QColor text = ToQColor(FFont->Color());
    const QColor grey = ToQColor(clGrayText);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        pal.setColor(QPalette::Active, role, text);
        pal.setColor(QPalette::Inactive, role, text);
        pal.setColor(QPalette::Disabled, role, grey);
    }
    FWidget->setPalette(pal);
}

// The tooltip stays empty while ShowHint is off. The text is kept so SetShowHint can restore it.
void TControl::SetHint(const std::string& hint) {
    FHint = hint;
    FWidget->setToolTip(FShowHint ? QString::fromStdString(hint) : QString());
}

void TControl::SetShowHint(bool showHint) {
    FShowHint = showHint;
    SetHint(FHint);
}

// The destroy subscription clears FPopupMenu if the menu goes away first. The ticket removes it
// when the menu changes or this control is destroyed.
void TControl::SetPopupMenu(TPopupMenu* menu) {
    if (menu == FPopupMenu) return;
    if (FPopupMenu) FPopupMenu->UnsubscribeDestroy(FPopupTicket);
    FPopupMenu = menu;
    if (menu) FPopupTicket = menu->SubscribeDestroy([this](TComponent*) { FPopupMenu = nullptr; });
    FWidget->setContextMenuPolicy(menu ? Qt::DefaultContextMenu : Qt::DefaultContextMenu);
}

void TControl::SetCursor(TCursor cursor) {
    FCursor = cursor;
    // crDefault unsets the widget's cursor, so Qt uses the parent's.
    if (cursor == crDefault)
        FWidget->unsetCursor();
    else
        FWidget->setCursor(ToQtCursor(cursor));
}

// TextChanged runs only when the text really changes.
void TControl::SetText(const std::string& text) {
    if (text == FText) return;
    FText = text;
    TextChanged();
}

void TControl::BringToFront() {
    FWidget->raise();
}

void TControl::SendToBack() {
    FWidget->lower();
}

void TControl::Invalidate() { FWidget->update(); }
void TControl::Repaint() { FWidget->repaint(); }
void TControl::Update() { FWidget->update(); }

void TControl::Click() { Fire(OnClick, this); }

// ---- TWinControl -------------------------------------------------------------------------

TWinControl::TWinControl(TComponent* AOwner) : TWinControl(AOwner, new QWidget) {}

// Applies the colour once the object is a TWinControl, so the background is filled.
TWinControl::TWinControl(TComponent* AOwner, QWidget* widget) : TControl(AOwner, widget) { ApplyColor(); }

TWinControl::~TWinControl() {
    // BeginDestroy comes first so children see a parent being destroyed and fire nothing. Each
    // child's destructor removes it from FControls, which ends the loop below.
    BeginDestroy();
    // Children go with their parent, the last put in first.
    while (!FControls.empty()) delete FControls.back();
}

// An out-of-range index throws EListError with the index in the message.
TControl* TWinControl::Controls(int index) const {
    if (index < 0 || index >= ControlCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return FControls[size_t(index)];
}

// True for the control itself as well as for any descendant.
bool TWinControl::ContainsControl(const TControl* control) const {
    for (const TControl* c = control; c; c = c->Parent())
        if (c == this) return true;
    return false;
}

// Windowed children also join the end of the tab list.
void TWinControl::InsertControl(TControl* control) {
    FControls.push_back(control);
    if (auto* w = dynamic_cast<TWinControl*>(control)) {
        FTabList.push_back(w);
        return;
    }
    // Controls without a window of their own are drawn on their parent,
    // beneath every windowed sibling.
    for (QObject* child : ClientWidget()->children()) {
        // Takes the first child that is a sibling's main widget; inner widgets of a sibling are
        // passed over.
        auto* sibling = dynamic_cast<TWinControl*>(ControlOfWidget(child));
        if (sibling && sibling != this && sibling->Widget() == child) {
            control->Widget()->stackUnder(sibling->Widget());
            break;
        }
    }
}

// Removes the control from both lists and tells the parent form.
void TWinControl::RemoveControl(TControl* control) {
    std::erase(FControls, control);
    // By address: a windowed control that is being destroyed calls this from
    // ~TControl, when it no longer is a TWinControl to dynamic_cast.
    std::erase_if(FTabList, [control](TWinControl* w) { return static_cast<TControl*>(w) == control; });
    if (TForm* form = GetParentForm(this)) form->ControlRemoved(control);
}

// Calls nest: alignment resumes only when the count returns to zero, so two disables need two
// enables. A call at zero does nothing.
void TWinControl::EnableAlign() {
    if (FAlignDisabled > 0 && --FAlignDisabled == 0) AlignControls();
}

// Re-entry is blocked because each SetBounds on an aligned child asks this parent to realign.
// Kinds are placed in a fixed order, each cutting its strip from the remaining rect, and
// earlier-created controls go nearer the edge. With two top controls of heights 20 and 30, the
// first sits at the rect's top, the second 20 lower, and the top then moves down by 50.
void TWinControl::AlignControls() {
    if (FAligning || FAlignDisabled > 0 || IsDestroying()) return;
    FAligning = true;
    TRect r = AlignRect();
    static constexpr TAlign kOrder[] = {alTop, alBottom, alLeft, alRight, alClient};
    for (TAlign kind : kOrder) {
        std::vector<TControl*> list;
        for (TControl* c : FControls)
            if (c->FAlign == kind && c->FVisible) list.push_back(c);
        std::stable_sort(list.begin(), list.end(),
                         [](TControl* a, TControl* b) { return a->FCreationOrder < b->FCreationOrder; });
        for (TControl* c : list) {
            int w = c->FWidth, h = c->FHeight;
            switch (kind) {
            case alTop:
                c->SetBounds(r.Left, r.Top, r.Width(), h);
                r.Top += h;
                break;
            case alBottom:
                c->SetBounds(r.Left, r.Bottom - h, r.Width(), h);
                r.Bottom -= h;
                break;
            case alLeft:
                c->SetBounds(r.Left, r.Top, w, r.Height());
                r.Left += w;
                break;
            case alRight:
                c->SetBounds(r.Right - w, r.Top, w, r.Height());
                r.Right -= w;
                break;
            // alClient fills whatever is left, so several client controls overlap.
            default:
                c->SetBounds(r.Left, r.Top, r.Width(), r.Height());
                break;
            }
        }
    }
    FAligning = false;
}

// A windowed control realigns its children after its own bounds change.
void TWinControl::BoundsChanged() {
    TControl::BoundsChanged();
    AlignControls();
}

// Turning TabStop off leaves a strongly focusable widget focusable by click, and leaves any other
// policy as it is.
void TWinControl::SetTabStop(bool tabStop) {
    FTabStop = tabStop;
    Widget()->setFocusPolicy(tabStop ? Qt::StrongFocus : Widget()->focusPolicy() == Qt::StrongFocus
                                                               ? Qt::ClickFocus
                                                               : Widget()->focusPolicy());
}

// Returns -1 when unparented or not in the parent's tab list, which holds only windowed children.
int TWinControl::TabOrder() const {
    if (!Parent()) return -1;
    auto& list = Parent()->FTabList;
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : int(it - list.begin());
}

// The order is clamped, so 10 among three other siblings becomes 3, the last place.
void TWinControl::SetTabOrder(int order) {
    if (!Parent()) return;
    auto& list = Parent()->FTabList;
    std::erase(list, this);
    order = std::clamp(order, 0, int(list.size()));
    list.insert(list.begin() + order, this);
}

bool TWinControl::CanFocus() const {
    TForm* form = GetParentForm(this);
    if (!form) return false;
    // The form's own state does not count: a form may pick its active
    // control before it is shown.
    for (const TControl* c = this; c && c != static_cast<TControl*>(form); c = c->Parent())
        if (!c->Visible() || !c->Enabled()) return false;
    return true;
}

// The focus widget resolves to its nearest registered control, so focus in a child control does
// not count here.
bool TWinControl::Focused() const {
    QWidget* focus = QApplication::focusWidget();
    return focus && ControlOfWidget(focus) == this;
}

// Throws unless CanFocus holds and the form itself is visible and enabled.
void TWinControl::SetFocus() {
    TForm* form = GetParentForm(this);
    if (!CanFocus() || !form->Visible() || !form->Enabled())
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    Widget()->setFocus(Qt::OtherFocusReason);
    // Qt may have reported the move already, and an exit handler then taken
    // the focus back to a control of this form: that move is settled.
    auto* now = dynamic_cast<TWinControl*>(ControlOfWidget(QApplication::focusWidget()));
    if (now && now != this && GetParentForm(now) == form) return;
    form->FocusMoved(this);
}

// Goes depth first in each parent's tab order. A hidden or disabled control drops out with all its
// children, while a container without focus still contributes its children. checkTabStop false
// ignores TabStop.
void TWinControl::CollectTabOrder(std::vector<TWinControl*>& out, bool checkTabStop) const {
    for (TWinControl* c : FTabList) {
        if (!c->Visible() || !c->Enabled()) continue;
        bool focusable = c->Widget()->focusPolicy() != Qt::NoFocus;
        if (focusable && (c->FTabStop || !checkTabStop)) out.push_back(c);
        c->CollectTabOrder(out, checkTabStop);
    }
}

// Wraps round: going backward from index 0 of 3 gives (0 + 3 - 1) % 3 = 2, the last. A current
// control not in the list starts from the first going forward, or the last going backward.
TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const {
    std::vector<TWinControl*> list;
    CollectTabOrder(list, checkTabStop);
    if (list.empty()) return nullptr;
    auto it = std::find(list.begin(), list.end(), current);
    if (it == list.end()) return goForward ? list.front() : list.back();
    int i = int(it - list.begin());
    int n = int(list.size());
    return list[size_t(goForward ? (i + 1) % n : (i + n - 1) % n)];
}

void TWinControl::SelectNext(TWinControl* current, bool goForward, bool checkTabStop) {
    TWinControl* next = FindNextControl(current, goForward, checkTabStop);
    // Nothing happens when the only candidate is current.
    if (next && next != current && next->CanFocus()) next->SetFocus();
}

// Goes depth first through visible, enabled controls, and the first that takes the key stops the
// search.
bool TWinControl::BroadcastDialogKey(std::uint16_t key) {
    for (size_t i = 0; i < FControls.size(); ++i) {
        TControl* c = FControls[i];
        if (!c->Visible() || !c->Enabled()) continue;
        if (c->DialogKey(key)) return true;
        if (auto* w = dynamic_cast<TWinControl*>(c); w && w->BroadcastDialogKey(key)) return true;
    }
    return false;
}

// Only WM_NEXTDLGCTL is handled, by passing it to the parent form; a form does not pass it to
// itself.
void TWinControl::Dispatch(TMessage& message) {
    if (message.Msg != WM_NEXTDLGCTL) return;
    TForm* form = GetParentForm(this);
    if (form && form != static_cast<TControl*>(this)) form->Dispatch(message);
}

void TWinControl::DoEnter() { Fire(OnEnter, this); }
void TWinControl::DoExit() { Fire(OnExit, this); }

// Keeps overwriting while it climbs, so the outermost form in the chain is returned, not the
// nearest. Returns nullptr when there is none.
TForm* GetParentForm(const TControl* control) {
    TForm* form = nullptr;
    for (const TControl* c = control; c; c = c->Parent())
        if (auto* f = dynamic_cast<const TForm*>(c)) form = const_cast<TForm*>(f);
    return form;
}
