#pragma once
// Controls: the visual components and the containers that lay them out.
//
// How a control wraps its Qt widget (every control class follows this):
// - The widget is made in the control's constructor and handed over once
//   through the protected base constructor, e.g.
//       TEdit::TEdit(TComponent* AOwner) : TWinControl(AOwner, new QLineEdit) { ... }
//   TControl owns it from then on and deletes it; window code never sees it.
// - Geometry is ours: Left/Top/Width/Height are kept here and pushed to the
//   widget with setGeometry; Align is computed by TWinControl::AlignControls.
//   Children are placed into the parent's ClientWidget() (a form's client
//   area below its menu bar, a scroll box's scrolled area ...).
// - Visible, Enabled, Color, Font, Hint/ShowHint and Cursor are pushed by
//   TControl; a control with its own look overrides ApplyColor/ApplyFont.
// - Input reaches the control through one event filter (installed on the
//   widget and on any inner widget passed to HookWidget): mouse clicks give
//   OnClick/OnDblClick/OnMouseDown/Up/Move, keys give OnKeyDown/OnKeyPress
//   (a changed or zeroed key is honoured), the context menu opens PopupMenu,
//   Tab moves the focus in our TabOrder. A control whose click comes from
//   a Qt signal (buttons, check boxes) sets ClicksFromMouse = false and
//   calls Click() from the signal.
// - Handlers run through Fire(...): an exception escaping a handler is shown
//   by Application (a message box) and the program goes on; nothing fires
//   while the control or one of its parents is being destroyed.
// - Properties with effects are a getter named as the property and a setter
//   named Set + property (Width()/SetWidth()); plain data (Tag) and events
//   (OnClick ...) are public fields.
// Qt-side helpers for the class library's own sources are in vcl/ControlsQt.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/Classes.h"
#include "vcl/Graphics.h"
#include "vcl/Messages.h"
#include "vcl/SysUtils.h"

class QWidget;
class QObject;
class TWinControl;
class TPopupMenu;

// Results of a modal form, a dialog or a button with ModalResult.
using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

// Border of a form; controls with a border use bsNone and bsSingle.
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
using TBorderStyle = TFormBorderStyle;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

using TCursor = int;
constexpr TCursor crDefault = 0;
constexpr TCursor crNone = -1;
constexpr TCursor crArrow = -2;
constexpr TCursor crCross = -3;
constexpr TCursor crIBeam = -4;
constexpr TCursor crSizeNESW = -6;
constexpr TCursor crSizeNS = -7;
constexpr TCursor crSizeNWSE = -8;
constexpr TCursor crSizeWE = -9;
constexpr TCursor crUpArrow = -10;
constexpr TCursor crHourGlass = -11;
constexpr TCursor crDrag = -12;
constexpr TCursor crNoDrop = -13;
constexpr TCursor crHSplit = -14;
constexpr TCursor crVSplit = -15;
constexpr TCursor crNo = -18;
constexpr TCursor crAppStart = -19;
constexpr TCursor crHelp = -20;
constexpr TCursor crHandPoint = -21;
constexpr TCursor crSizeAll = -22;

enum TShiftStateFlag : unsigned {
    ssShift = 1,
    ssAlt = 2,
    ssCtrl = 4,
    ssLeft = 8,
    ssRight = 16,
    ssMiddle = 32,
    ssDouble = 64
};
using TShiftState = unsigned;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// Virtual key codes given to OnKeyDown/OnKeyUp.
enum : std::uint16_t {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_F1 = 0x70,
    VK_F5 = 0x74,
    VK_F12 = 0x7B,
};

using TKeyEvent = std::function<void(TObject* Sender, std::uint16_t& Key, TShiftState Shift)>;
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;
using TMouseEvent = std::function<void(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y)>;
using TMouseMoveEvent = std::function<void(TObject* Sender, TShiftState Shift, int X, int Y)>;

class TControl : public TComponent {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    // A control without parent is not on screen. Moving it to another parent
    // keeps its bounds (relative to the new parent).
    virtual void SetParent(TWinControl* AParent);

    int Left() const { return FLeft; }
    int Top() const { return FTop; }
    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    void SetLeft(int v) { SetBounds(v, FTop, FWidth, FHeight); }
    void SetTop(int v) { SetBounds(FLeft, v, FWidth, FHeight); }
    void SetWidth(int v) { SetBounds(FLeft, FTop, v, FHeight); }
    void SetHeight(int v) { SetBounds(FLeft, FTop, FWidth, v); }
    virtual void SetBounds(int ALeft, int ATop, int AWidth, int AHeight);
    TRect BoundsRect() const { return Bounds(FLeft, FTop, FWidth, FHeight); }
    void SetBoundsRect(const TRect& r) { SetBounds(r.Left, r.Top, r.Width(), r.Height()); }
    // The inner area; equal to the bounds' size unless the control has a frame.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int v);
    void SetClientHeight(int v);
    TRect ClientRect() const { return Rect(0, 0, ClientWidth(), ClientHeight()); }
    TPoint ClientToScreen(const TPoint& p) const;
    TPoint ScreenToClient(const TPoint& p) const;

    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool visible);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Visible together with every parent.
    bool Showing() const;
    bool Enabled() const { return FEnabled; }
    virtual void SetEnabled(bool enabled);

    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool parentColor);
    // Changing the font through this pointer ends ParentFont.
    TFont* Font() const { return FFont.get(); }
    void SetFont(const TFont* font) { FFont->Assign(font); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool parentFont);

    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& hint);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool showHint);
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* menu);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);

    // The control's text: a label's or button's caption, an edit's text, a
    // form's title. Caption and Text are two names for it.
    virtual std::string Text() const { return FText; }
    virtual void SetText(const std::string& text);
    std::string Caption() const { return Text(); }
    void SetCaption(const std::string& caption) { SetText(caption); }

    void BringToFront();
    void SendToBack();
    void Invalidate();
    void Repaint();
    void Refresh() { Repaint(); }
    void Update();
    // Runs OnClick (through Fire).
    virtual void Click();

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TNotifyEvent OnResize;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    // The Qt widget; for the class library's own sources (see ControlsQt.h).
    QWidget* Widget() const { return FWidget; }
    // The widget that child controls are placed into.
    virtual QWidget* ClientWidget() const { return FWidget; }
    // Creation order: Align lays out controls of one kind in this order.
    std::uint64_t CreationOrder() const { return FCreationOrder; }

    // Return/Escape not taken by the focused control are offered to every
    // control of the form until one takes it (a default or cancel button).
    virtual bool DialogKey(std::uint16_t key) { return false; }

    // Runs a handler; an escaping exception goes to Application's display.
    // Returns false when nothing ran (no handler, or the control is dying).
    template <class Handler, class... Args>
    bool Fire(const Handler& handler, Args&&... args) {
        if (!handler || !CanFireEvents()) return false;
        RunHandler([&] { handler(std::forward<Args>(args)...); });
        return true;
    }
    // False while this control or a parent is being destroyed.
    bool CanFireEvents() const;
    static void RunHandler(const std::function<void()>& body);

    // Mouse clicks on the widget give OnClick; off for controls whose click
    // comes from a Qt signal.
    bool ClicksFromMouse = true;

protected:
    // For classes that make their own widget (see the top of this file).
    TControl(TComponent* AOwner, QWidget* widget);
    // Blocks the widget's signals and events and tells the destroy
    // subscribers. A control class with its own destructor calls it first.
    void BeginDestroy() override;
    // Also route input of an inner widget (a combo box's line edit, a view's
    // viewport) to this control.
    void HookWidget(QWidget* inner);
    // Pushes the bounds to the widget; the parent realigns afterwards.
    virtual void BoundsChanged();
    virtual void ApplyColor();
    virtual void ApplyFont();
    // Text changed by SetText; the default does nothing more.
    virtual void TextChanged() {}
    virtual void VisibleChanged() {}
    // Non-client size (frame) in pixels, for ClientWidth/ClientHeight.
    virtual int FrameWidth() const { return 0; }
    virtual int FrameHeight() const { return 0; }
    // The font and colour a child with ParentFont/ParentColor takes.
    void ParentFontChanged();
    void ParentColorChanged();
    std::string FText;

private:
    friend class TWinControl;
    friend class TForm;
    friend class ControlEventFilter;
    void Init(QWidget* widget);
    void PushGeometry();
    void PushVisible();
    void FontChanged();

    TWinControl* FParent = nullptr;
    QWidget* FWidget = nullptr;
    std::unique_ptr<TFont> FFont;
    int FLeft = 0, FTop = 0, FWidth = 0, FHeight = 0;
    TAlign FAlign = alNone;
    bool FVisible = true;
    bool FEnabled = true;
    TColor FColor = clBtnFace;
    bool FParentColor = true;
    bool FParentFont = true;
    bool FApplyingParentFont = false;
    std::string FHint;
    bool FShowHint = false;
    TPopupMenu* FPopupMenu = nullptr;
    int FPopupTicket = 0;
    TCursor FCursor = crDefault;
    std::uint64_t FCreationOrder = 0;
};

// A control that can hold other controls and take the keyboard focus.
class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* AOwner);
    ~TWinControl() override;

    int ControlCount() const { return int(FControls.size()); }
    // Children in the order they were put into this control.
    TControl* Controls(int index) const;
    bool ContainsControl(const TControl* control) const;

    // Lays the aligned children out: alTop, alBottom, alLeft, alRight, then
    // alClient, each kind in creation order, the first one outermost.
    void AlignControls();
    void DisableAlign() { ++FAlignDisabled; }
    void EnableAlign();
    // The area aligned children share; a frame or bevel narrows it.
    virtual TRect AlignRect() const { return ClientRect(); }

    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool tabStop);
    // Position among the parent's focusable children; -1 without parent.
    int TabOrder() const;
    void SetTabOrder(int order);
    // On a form, visible and enabled up to (not including) the form.
    bool CanFocus() const;
    bool Focused() const;
    // Raises EInvalidOperation "Cannot focus a disabled or invisible window"
    // when CanFocus() is false or the form is not shown.
    virtual void SetFocus();
    // The next focusable control after current (nullptr: from the start),
    // in tab order across nested containers, wrapping around.
    TWinControl* FindNextControl(TWinControl* current, bool goForward, bool checkTabStop) const;
    void SelectNext(TWinControl* current, bool goForward, bool checkTabStop);

    // The control as a message target (PostMessage(Handle(), ...)).
    HWND Handle() { return this; }
    // Messages posted or sent to this control; a class overrides it for its
    // own messages and passes the others on to its base. A control passes
    // WM_NEXTDLGCTL on to its form.
    virtual void Dispatch(TMessage& message);

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyEvent OnKeyUp;
    TKeyPressEvent OnKeyPress;

    // Runs OnEnter/OnExit; called by the form's focus tracking.
    virtual void DoEnter();
    virtual void DoExit();
    // A control that takes Tab or Return itself (a memo).
    virtual bool WantTabs() const { return false; }
    virtual bool WantReturns() const { return false; }
    // Offers the key to every child, depth first, until one takes it.
    bool BroadcastDialogKey(std::uint16_t key);

protected:
    TWinControl(TComponent* AOwner, QWidget* widget);
    void BoundsChanged() override;

private:
    friend class TControl;
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void CollectTabOrder(std::vector<TWinControl*>& out, bool checkTabStop) const;

    std::vector<TControl*> FControls;
    std::vector<TWinControl*> FTabList;
    bool FTabStop = false;
    int FAlignDisabled = 0;
    bool FAligning = false;
};

// The plain container control (a custom control drawing nothing itself).
class TCustomControl : public TWinControl {
public:
    using TWinControl::TWinControl;
};

// The form a control sits on (the outermost one), nullptr when none.
class TForm;
TForm* GetParentForm(const TControl* control);

// Raised for an operation a control cannot do in its state.
class EInvalidOperation : public Exception {
public:
    using Exception::Exception;
};
