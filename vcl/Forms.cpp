/*
 * Implements forms as top-level Qt windows or as children embedded in another control, along with
 * the application object that tracks the active form and the screen object. A form's frame widget
 * passes close, activation, move and resize requests back to the form. Geometry flows both ways
 * between the form's outer bounds (which include a computed frame) and the Qt widget (which holds
 * only the client area and the menu bar); FPushing stops each direction from echoing back.
 * Activation runs through TApplication, where late window-system reports are filtered against the
 * last activation asked for. Posted messages, form releases and the nested event loops of
 * ShowModal all ride on the Qt event queue.
 */
#include "vcl/Forms.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "vcl/ControlsQt.h"
#include "vcl/Dialogs.h"
#include "vcl/Menus.h"

namespace {

// Every live form in construction order: each constructor appends itself and each destructor
// erases itself. Being function-local static, the list exists before the first form needs it;
// TScreen indexes into it.
std::vector<TForm*>& AllForms() {
    static std::vector<TForm*> forms;
    return forms;
}

// The top-level widget of a form: passes the window system's requests on.
class FormWidget : public QWidget {
public:
    // Set by the TForm constructor right after the base is built; the null checks cover events
    // that arrive before that.
    TForm* Form = nullptr;

protected:
    // The window system's close request is always refused at the Qt level; the form decides
    // through Close, which may query, hide, minimize, release or end the application.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (Form && Form->CanFireEvents()) TControl::RunHandler([this] { Form->Close(); });
    }
    // Only a visible top-level form reports activation; embedded or hidden forms never reach the
    // application.
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::ActivationChange && isActiveWindow() && Form && Form->CanFireEvents() &&
            Form->Visible() && !Form->Parent())
            Application->WindowActivated(Form);
    }
    // Only a top-level window feeds its geometry back; an embedded form's widget is moved by the
    // form itself.
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        if (Form && isWindow()) Form->WindowGeometryChanged();
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (Form && isWindow()) Form->WindowGeometryChanged();
    }
};

// Carries posted messages and form releases through the event queue. The
// target is watched, so nothing is delivered to a destroyed control.
const QEvent::Type kPostedEvent = QEvent::Type(QEvent::registerEventType());

// Target is a QPointer, so it turns null if the widget dies between posting and delivery. Release
// set means the control is deleted instead of receiving Message.
struct PostedEvent : QEvent {
    PostedEvent(QWidget* target, const TMessage& message, bool release)
        : QEvent(kPostedEvent), Target(target), Message(message), Release(release) {}
    QPointer<QWidget> Target;
    TMessage Message;
    bool Release;
};

class PostedEventDispatcher : public QObject {
public:
    // Built on first use and never deleted here, so events posted at any time have a receiver.
    static PostedEventDispatcher* Instance() {
        static auto* dispatcher = new PostedEventDispatcher;
        return dispatcher;
    }
    // Drops the event when the widget is gone, no longer maps to a TWinControl, or now belongs to
    // a control with another widget. Every event of this type counts as handled.
    bool event(QEvent* event) override {
        if (event->type() != kPostedEvent) return QObject::event(event);
        auto* posted = static_cast<PostedEvent*>(event);
        if (!posted->Target) return true;
        auto* control = dynamic_cast<TWinControl*>(ControlOfWidget(posted->Target));
        if (!control || control->Widget() != posted->Target) return true;
        if (posted->Release) {
            delete control;
        } else if (control->CanFireEvents()) {
            TControl::RunHandler([&] { control->Dispatch(posted->Message); });
        }
        return true;
    }
};

// The widget is captured rather than the control, so delivery can tell whether the target still
// lives.
void Post(TWinControl* target, const TMessage& message, bool release) {
    QCoreApplication::postEvent(PostedEventDispatcher::Instance(),
                                new PostedEvent(target->Widget(), message, release));
}

}  // namespace

// Returns before anything is dispatched; the message is handled on a later turn of the event loop
// and its Result is lost.
bool PostMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!window) return false;
    Post(window, TMessage{msg, wParam, lParam, 0}, false);
    return true;
}

// Synchronous: the handler runs now and the Result it writes is returned; a null window gives 0.
LRESULT SendMessage(HWND window, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (!window) return 0;
    TMessage message{msg, wParam, lParam, 0};
    window->Dispatch(message);
    return message.Result;
}

// ---- TForm ---------------------------------------------------------------------------

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner, new FormWidget) {
    // The FormWidget handed to the base is the frame; FClient is where children live, placed below
    // the menu bar by BoundsChanged.
    auto* frame = static_cast<FormWidget*>(Widget());
    frame->Form = this;
    FClient = new QWidget(frame);
    FClient->setAutoFillBackground(false);
    FClient->show();
    FVisible = false;
    AllForms().push_back(this);
    // Outer size including frame and caption, so the client area comes out smaller.
    SetBounds(0, 0, 320, 240);
    // OnCreate runs after the whole constructor chain, at the latest on the
    // event loop's next turn.
    QTimer::singleShot(0, frame, [this] { AfterConstruction(); });
}

// BeginDestroy comes first so the menu's destroy callback and AfterConstruction see IsDestroying.
// Quitting a running modal loop lets the ShowModal waiting on it return.
TForm::~TForm() {
    BeginDestroy();
    if (FModalLoop) FModalLoop->quit();
    if (FMenu) {
        FMenu->Items()->DetachView(FMenuBar);
        FMenu->UnsubscribeDestroy(FMenuTicket);
    }
    std::erase(AllForms(), this);
    Application->FormDestroyed(this);
}

// OnCreate fires once, whether ShowWindow, ShowModal or the constructor's zero timer gets here
// first.
void TForm::AfterConstruction() {
    if (FCreated || IsDestroying()) return;
    FCreated = true;
    Fire(OnCreate, this);
}

QWidget* TForm::ClientWidget() const { return FClient; }

// Embedded and borderless forms have no frame; sizeable styles have 4 px borders, all others 3.
int TForm::BorderSize() const {
    if (Parent() || FBorderStyle == bsNone) return 0;
    return (FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin) ? 4 : 3;
}

int TForm::MenuBarHeight() const { return FMenuBar && FMenu ? FMenuBar->height() : 0; }

int TForm::FrameWidth() const { return 2 * BorderSize(); }

// Example: a top-level bsSizeable form with a 20 px menu bar gives 2*4 + 19 + 20 = 47.
int TForm::FrameHeight() const {
    int caption = 0;
    if (!Parent() && FBorderStyle != bsNone)
        caption = (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) ? 15 : 19;
    return 2 * BorderSize() + caption + MenuBarHeight();
}

// FPushing blocks re-entry and stops the move and resize events caused here from coming back
// through WindowGeometryChanged. A top-level widget gets only client size plus menu, since the
// window system draws the frame.
void TForm::BoundsChanged() {
    if (FPushing) return;
    FPushing = true;
    int menu = MenuBarHeight();
    QWidget* frame = Widget();
    if (Parent()) {
        frame->setGeometry(Left(), Top(), Width(), Height());
    } else {
        frame->move(Left(), Top());
        frame->resize(ClientWidth(), ClientHeight() + menu);
    }
    if (FMenuBar) FMenuBar->setGeometry(0, 0, ClientWidth(), menu);
    FClient->setGeometry(0, menu, ClientWidth(), ClientHeight());
    FPushing = false;
    AlignControls();
}

// Inverse of BoundsChanged. Example: bsSizeable, 20 px menu, widget 304x213 gives width 304 + 8 =
// 312 and height 213 - 20 + 47 = 240.
void TForm::WindowGeometryChanged() {
    if (FPushing || Parent() || IsDestroying()) return;
    QWidget* frame = Widget();
    int width = frame->width() + FrameWidth();
    int height = frame->height() - MenuBarHeight() + FrameHeight();
    FPushing = true;
    SetBounds(frame->x(), frame->y(), width, height);
    FPushing = false;
    FClient->setGeometry(0, MenuBarHeight(), ClientWidth(), ClientHeight());
    if (FMenuBar) FMenuBar->setGeometry(0, 0, ClientWidth(), MenuBarHeight());
    AlignControls();
}

void TForm::TextChanged() { Widget()->setWindowTitle(QString::fromStdString(FText)); }

void TForm::SetBorderStyle(TFormBorderStyle style) {
    int cw = ClientWidth(), ch = ClientHeight();
    FBorderStyle = style;
    ApplyWindowFlags();
    // The client area keeps its size; the frame around it changes.
    SetBounds(Left(), Top(), cw + FrameWidth(), ch + FrameHeight());
}

void TForm::SetBorderIcons(TBorderIcons icons) {
    FBorderIcons = icons;
    ApplyWindowFlags();
}

// Only stored; PlaceOnScreen reads it each time the top-level form is shown.
void TForm::SetPosition(TPosition position) { FPosition = position; }

// While the form is hidden or embedded the state is only stored; ShowWindow applies it on the next
// show.
void TForm::SetWindowState(TWindowState state) {
    FWindowState = state;
    if (!FVisible || Parent()) return;
    if (state == wsMinimized)
        Widget()->showMinimized();
    else if (state == wsMaximized)
        Widget()->showMaximized();
    else
        Widget()->showNormal();
}

void TForm::SetFormStyle(TFormStyle style) {
    FFormStyle = style;
    ApplyWindowFlags();
}

// Embedded forms keep the flags their parent gives them. The maximize button needs a sizeable
// style, and minimize is left off for bsDialog.
void TForm::ApplyWindowFlags() {
    if (Parent()) return;
    Qt::WindowFlags flags = Qt::Window;
    if (FBorderStyle == bsNone) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        if (FBorderIcons & biSystemMenu) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        bool sizeable = FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin;
        if ((FBorderIcons & biMinimize) && FBorderStyle != bsDialog) flags |= Qt::WindowMinimizeButtonHint;
        if ((FBorderIcons & biMaximize) && sizeable) flags |= Qt::WindowMaximizeButtonHint;
    }
    if (FFormStyle == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    QWidget* frame = Widget();
    // Qt hides a widget whose flags are set, so flags are set only when they differ, and a shown
    // window is shown again.
    if (frame->windowFlags() == flags) return;
    bool shown = frame->isVisible();
    frame->setWindowFlags(flags);
    if (shown) frame->show();
}

// The client area keeps its size while a menu bar appears or goes; the outer height changes by the
// bar's height. The bar is at least 20 px scaled by PixelsPerInch/96 (30 px at 144) or the font
// height plus 8.
void TForm::SetMenu(TMainMenu* menu) {
    if (menu == FMenu) return;
    if (FMenu) {
        FMenu->Items()->DetachView(FMenuBar);
        FMenu->UnsubscribeDestroy(FMenuTicket);
    }
    int cw = ClientWidth(), ch = ClientHeight();
    FMenu = menu;
    if (menu) {
        if (!FMenuBar) {
            auto* bar = new QMenuBar(Widget());
            bar->setNativeMenuBar(false);
            QFontMetrics fm(bar->font());
            bar->resize(cw, std::max(20 * Screen->PixelsPerInch() / 96, fm.height() + 8));
            FMenuBar = bar;
        }
        FMenuBar->show();
        menu->Items()->AttachView(FMenuBar);
        // If the menu dies first, the form drops it and shrinks to keep its client size; during
        // the form's own destruction nothing is done.
        FMenuTicket = menu->SubscribeDestroy([this](TComponent*) {
            if (IsDestroying()) return;
            int w = ClientWidth(), h = ClientHeight();
            FMenu->Items()->DetachView(FMenuBar);
            FMenu = nullptr;
            FMenuBar->hide();
            SetBounds(Left(), Top(), w + FrameWidth(), h + FrameHeight());
        });
    } else if (FMenuBar) {
        FMenuBar->hide();
    }
    SetBounds(Left(), Top(), cw + FrameWidth(), ch + FrameHeight());
    // Run directly so the bar and client widget are placed for the new menu height.
    BoundsChanged();
}

// Leaving the top level hides the window first so OnHide and FormHidden run, then FVisible is
// restored for the embedded form. Becoming top level hides the widget and reapplies window flags.
void TForm::SetParent(TWinControl* AParent) {
    if (AParent == Parent()) return;
    int cw = ClientWidth(), ch = ClientHeight();
    bool wasVisible = FVisible;
    if (!Parent() && wasVisible && AParent) HideWindow();
    FVisible = wasVisible;
    TWinControl::SetParent(AParent);
    if (!AParent) {
        Widget()->hide();
        ApplyWindowFlags();
    }
    // An embedded form has no frame; its client area keeps its size.
    SetBounds(Left(), Top(), cw + FrameWidth(), ch + FrameHeight());
    BoundsChanged();
}

bool TForm::Active() const { return Application->ActiveForm() == this; }

// Only the four centering positions move the form. It centers on the chosen form when that form is
// visible and not this one, else on the screen, clamped at 0; e.g. screen 1024 wide, form 320
// gives x = 352.
void TForm::PlaceOnScreen() {
    TForm* center = nullptr;
    switch (FPosition) {
    case poMainFormCenter: center = Application->MainForm(); break;
    case poOwnerFormCenter:
        center = dynamic_cast<TForm*>(Owner());
        if (!center) center = Application->MainForm();
        break;
    case poScreenCenter:
    case poDesktopCenter: break;
    default: return;
    }
    int x, y;
    if (center && center != this && center->Visible()) {
        x = center->Left() + (center->Width() - Width()) / 2;
        y = center->Top() + (center->Height() - Height()) / 2;
    } else {
        x = (Screen->Width() - Width()) / 2;
        y = (Screen->Height() - Height()) / 2;
    }
    SetBounds(std::max(0, x), std::max(0, y), Width(), Height());
}

// OnShow runs before the window appears and may hide or destroy the form, hence the alive and
// FVisible checks. ExpectActivation precedes FormActivated so late reports about other windows are
// ignored.
void TForm::ShowWindow(bool modal) {
    AfterConstruction();
    if (Parent()) {
        FVisible = true;
        PushVisible();
        Fire(OnShow, this);
        return;
    }
    QPointer<QWidget> alive(Widget());
    FVisible = true;
    Fire(OnShow, this);
    if (!alive || !FVisible) return;
    ApplyWindowFlags();
    PlaceOnScreen();
    Widget()->setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    if (FWindowState == wsMaximized)
        Widget()->showMaximized();
    else if (FWindowState == wsMinimized)
        Widget()->showMinimized();
    else
        Widget()->show();
    Widget()->raise();
    Widget()->activateWindow();
    Application->ExpectActivation(this);
    Application->FormActivated(this);
}

// OnHide runs while still shown; modality is reset so a later Show is not modal, and FormHidden
// hands activation on.
void TForm::HideWindow() {
    if (!FVisible) return;
    FVisible = false;
    if (Parent()) {
        PushVisible();
        Fire(OnHide, this);
        return;
    }
    QPointer<QWidget> alive(Widget());
    Fire(OnHide, this);
    if (!alive) return;
    Widget()->hide();
    Widget()->setWindowModality(Qt::NonModal);
    Application->FormHidden(this);
}

// Showing a form that is already visible only raises and activates it again.
void TForm::SetVisible(bool visible) {
    if (visible == FVisible) {
        if (visible && !Parent()) {
            Widget()->raise();
            Widget()->activateWindow();
            Application->ExpectActivation(this);
            Application->FormActivated(this);
        }
        return;
    }
    if (visible)
        ShowWindow(false);
    else
        HideWindow();
    // An embedded form takes or gives back its room among aligned siblings.
    if (Parent() && Align() != alNone) Parent()->AlignControls();
}

void TForm::Show() { SetVisible(true); }

// OnActivate may destroy the form or move activation away, which skips restoring focus.
void TForm::Activated() {
    QPointer<QWidget> alive(Widget());
    Fire(OnActivate, this);
    if (!alive || !Active()) return;
    // The focus goes back to the form's active control, or to the first one.
    TWinControl* target = FActiveControl;
    if (!target) target = FindNextControl(nullptr, true, true);
    if (target && target->CanFocus()) RunHandler([target] { target->SetFocus(); });
}

void TForm::Deactivated() { Fire(OnDeactivate, this); }

// canClose starts true; an OnCloseQuery handler may clear it.
bool TForm::CloseQuery() {
    bool canClose = true;
    Fire(OnCloseQuery, this, canClose);
    return canClose;
}

void TForm::DoClose(TCloseAction& action) { Fire(OnClose, this, action); }

// A modal form only records mrCancel; ShowModal then runs the query and OnClose through
// CloseModal. For the main form every action but caNone ends the application; any action other
// than caHide or caMinimize, such as caFree, hides and releases.
void TForm::Close() {
    if (FModal) {
        SetModalResult(mrCancel);
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    QPointer<QWidget> alive(Widget());
    DoClose(action);
    if (!alive || action == caNone) return;
    if (Application->MainForm() == this) {
        Application->Terminate();
    } else if (action == caHide) {
        Hide();
    } else if (action == caMinimize) {
        SetWindowState(wsMinimized);
    } else {
        Hide();
        Release();
    }
}

// mrNone never ends the loop; any other result quits the current nested loop of ShowModal.
void TForm::SetModalResult(TModalResult result) {
    FModalResult = result;
    if (FModal && result != mrNone && FModalLoop) FModalLoop->quit();
}

// A refused query or caNone resets the result to mrNone, so ShowModal waits again. caFree posts
// the release, so ShowModal still returns the result first.
void TForm::CloseModal() {
    TCloseAction action = caNone;
    QPointer<QWidget> alive(Widget());
    if (CloseQuery()) {
        action = caHide;
        DoClose(action);
    }
    if (!alive) return;
    if (action == caNone)
        FModalResult = mrNone;
    else if (action == caFree)
        Release();
}

// Each nested loop ends when a result is set or the form dies; CloseModal then confirms or resets
// the result. FModalLoop points at a local loop and is cleared only while the form lives. A
// destroyed form returns mrCancel without touching members.
TModalResult TForm::ShowModal() {
    if (FVisible || FModal || Parent()) throw EInvalidOperation("Cannot make a visible window modal");
    AfterConstruction();
    QPointer<QWidget> alive(Widget());
    FModal = true;
    FModalResult = mrNone;
    ShowWindow(true);
    if (alive && FModalResult == mrNone) RunModalFormHook(this);
    while (alive) {
        if (FModalResult != mrNone) {
            CloseModal();
            if (!alive || FModalResult != mrNone) break;
            continue;
        }
        if (Application->Terminated()) {
            FModalResult = mrCancel;
            continue;
        }
        QEventLoop loop;
        FModalLoop = &loop;
        loop.exec();
        if (alive) FModalLoop = nullptr;
    }
    if (!alive) return mrCancel;
    TModalResult result = FModalResult;
    FModal = false;
    HideWindow();
    return result;
}

// Deletion goes through the posted event so handlers still on the stack return first; FReleasing
// makes repeated calls post once.
void TForm::Release() {
    if (FReleasing) return;
    FReleasing = true;
    Post(this, TMessage{}, true);
}

// On an active form SetFocus lets FocusMoved record the control; otherwise it is stored for
// Activated to focus later.
void TForm::SetActiveControl(TWinControl* control) {
    if (control && (!ContainsControl(control) || !control->CanFocus()))
        throw EInvalidOperation("Cannot focus a disabled or invisible window");
    if (control && Active())
        control->SetFocus();
    else
        FActiveControl = FFocusedControl = control;
}

// The previous control's OnExit runs before the new one's OnEnter. If the exit handler moves
// focus, FFocusedControl holds the final target, which alone gets OnEnter.
void TForm::FocusMoved(TWinControl* control) {
    if (control == this) return;
    FFocusedControl = control;
    // A focus change made by an exit handler (taking the focus back) is
    // settled when the handler returns.
    if (FInExit || FActiveControl == control) return;
    TWinControl* previous = FActiveControl;
    if (previous) {
        QPointer<QWidget> alive(Widget());
        FInExit = true;
        previous->DoExit();
        if (!alive) return;
        FInExit = false;
        TWinControl* target = FFocusedControl;
        FActiveControl = target;
        if (target && target != previous) target->DoEnter();
        return;
    }
    FActiveControl = control;
    control->DoEnter();
}

// Clears references to the removed control or anything inside it, so neither pointer dangles.
void TForm::ControlRemoved(TControl* control) {
    auto covers = [control](TWinControl* c) {
        if (!c) return false;
        if (c == control) return true;
        auto* w = dynamic_cast<TWinControl*>(control);
        return w && w->ContainsControl(c);
    };
    if (covers(FActiveControl)) FActiveControl = nullptr;
    if (covers(FFocusedControl)) FFocusedControl = nullptr;
}

// As in the Windows message, a nonzero low word of LParam means WParam is the control to focus;
// otherwise WParam zero goes forward and nonzero backward. Other messages are ignored.
void TForm::Dispatch(TMessage& message) {
    switch (message.Msg) {
    case WM_CLOSE: Close(); break;
    case WM_NEXTDLGCTL:
        if (message.LParam & 0xFFFF) {
            if (auto* target = reinterpret_cast<TWinControl*>(message.WParam)) target->SetFocus();
        } else {
            SelectNext(FActiveControl, message.WParam == 0, true);
        }
        break;
    default: break;
    }
}

// ---- TApplication ---------------------------------------------------------------------

TApplication::TApplication() : TComponent(nullptr) {}

TApplication::~TApplication() {
    // The entry point destroys the forms before it returns. Forms still here
    // mean the process is ending from inside Qt or a library (exit() after a
    // lost display connection) or after Qt went: the widgets are left alone,
    // since what they would touch may be gone already.
    while (ComponentCount() > 0) RemoveComponent(Components(ComponentCount() - 1));
}

// A QApplication is created only when none exists, with a default argv when none is given; static
// storage is needed because Qt keeps references to argc and argv. Closing windows never ends Qt's
// loop; only Terminate ends Run.
void TApplication::Initialize(int* argc, char** argv) {
    if (!QApplication::instance()) {
        static int defaultArgc = 1;
        static char name[] = "kvx2024g";
        static char* defaultArgv[] = {name, nullptr};
        if (!argc || !argv) {
            argc = &defaultArgc;
            argv = defaultArgv;
        }
        new QApplication(*argc, argv);
        FOwnsQApplication = true;
    }
    qApp->setQuitOnLastWindowClosed(false);
}

// Shows the main form if it is hidden, then pumps events until Terminate.
void TApplication::Run() {
    Initialize();
    if (FMainForm && !FMainForm->Visible()) FMainForm->Show();
    while (!FTerminated) HandleMessage();
}

void TApplication::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

// Blocks until at least one event arrives; the event Terminate posts wakes it.
void TApplication::HandleMessage() {
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TApplication::Terminate() {
    FTerminated = true;
    // Wake the loops: Run's and every modal form's.
    for (TForm* form : AllForms())
        if (form->Modal()) form->SetModalResult(mrCancel);
    QCoreApplication::postEvent(qApp, new QEvent(QEvent::User));
}

// An OnException handler replaces the default message box entirely; otherwise the text comes from
// Exception::Message, what(), or stays "Unknown exception".
void TApplication::HandleException(std::exception_ptr error) {
    if (OnException) {
        OnException(error);
        return;
    }
    std::string message = "Unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const Exception& e) {
        message = e.Message;
    } catch (const std::exception& e) {
        message = e.what();
    } catch (...) {
    }
    ShowException(message);
}

void TApplication::ShowException(const std::string& message) {
    std::string text = message;
    // A period is added when the last byte sorts above '.', e.g. "Failed" becomes "Failed.";
    // "Done.", "Error!" and "(x)" stay as they are.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
    MessageBox(text, FTitle, MB_OK | MB_ICONSTOP);
}

// FShownForms is kept in activation order with the most recent at the back. The previous form's
// OnDeactivate may activate another form, hence the check before Activated.
void TApplication::FormActivated(TForm* form) {
    if (FActiveForm == form || form->IsDestroying()) return;
    TForm* previous = FActiveForm;
    FActiveForm = form;
    std::erase(FShownForms, form);
    FShownForms.push_back(form);
    if (previous) previous->Deactivated();
    if (FActiveForm == form) form->Activated();
}

// The serial makes sure only the latest expectation's timer clears it, one second later.
void TApplication::ExpectActivation(TForm* form) {
    FExpectedActivation = form;
    unsigned serial = ++FExpectationSerial;
    // A window system that never reports the activation does not block others.
    QTimer::singleShot(1000, qApp, [this, serial] {
        if (serial == FExpectationSerial) FExpectedActivation = nullptr;
    });
}

void TApplication::WindowActivated(TForm* form) {
    // Reports of activations we asked for earlier arrive late: only the
    // form we activated last, and no form behind a modal one, may take over.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != form->Widget()) return;
    if (FExpectedActivation && FExpectedActivation != form) return;
    FExpectedActivation = nullptr;
    FormActivated(form);
}

void TApplication::FormHidden(TForm* form) {
    std::erase(FShownForms, form);
    if (FActiveForm != form) return;
    FActiveForm = nullptr;
    form->Deactivated();
    // The most recently active form that is still shown takes over.
    for (auto it = FShownForms.rbegin(); it != FShownForms.rend(); ++it) {
        TForm* next = *it;
        if (next->Visible() && !next->IsDestroying()) {
            next->Widget()->activateWindow();
            ExpectActivation(next);
            FormActivated(next);
            break;
        }
    }
}

// Drops every reference the application holds to the form.
void TApplication::FormDestroyed(TForm* form) {
    if (FExpectedActivation == form) FExpectedActivation = nullptr;
    std::erase(FShownForms, form);
    if (FActiveForm == form) FActiveForm = nullptr;
    if (FMainForm == form) FMainForm = nullptr;
}

// ---- TScreen ----------------------------------------------------------------------------

TScreen::TScreen() : TComponent(nullptr) {}

int TScreen::PixelsPerInch() const { return ScreenPixelsPerInch(); }
void TScreen::SetPixelsPerInch(int ppi) { SetScreenPixelsPerInch(ppi); }

// Falls back to 1024x768 when Qt reports no primary screen.
int TScreen::Width() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : 1024;
}

int TScreen::Height() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : 768;
}

// At most one override cursor is pushed at a time: the previous one is popped before a new one
// goes on, and crDefault pushes none.
void TScreen::SetCursor(TCursor cursor) {
    if (cursor == FCursor) return;
    if (FCursor != crDefault) QApplication::restoreOverrideCursor();
    FCursor = cursor;
    if (cursor != crDefault) QApplication::setOverrideCursor(QCursor(ToQtCursor(cursor)));
}

TForm* TScreen::ActiveForm() const { return Application->ActiveForm(); }
int TScreen::FormCount() const { return int(AllForms().size()); }

// Indexes the same registry in construction order, throwing for indexes outside 0..FormCount()-1.
TForm* TScreen::Forms(int index) const {
    if (index < 0 || index >= FormCount())
        throw EListError("List index out of bounds (" + std::to_string(index) + ")");
    return AllForms()[size_t(index)];
}

namespace {
TApplication g_application;
TScreen g_screen;
}  // namespace

TApplication* Application = &g_application;
TScreen* Screen = &g_screen;
