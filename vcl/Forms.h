#pragma once
// Forms, the application object and the screen.
//
// Order of a form's events: OnCreate (once, after the constructor: run by
// AfterConstruction, which Application->CreateForm, Show, ShowModal and the
// event loop's first turn call if the creator did not), then OnShow, then
// OnActivate, for Show and ShowModal alike and before a modal loop runs.
// OnActivate fires whenever the form becomes the application's active form,
// also when a modal form it opened has closed; message boxes do not count.
#include <cstdint>
#include <exception>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "vcl/Controls.h"
#include "vcl/Messages.h"

class TMainMenu;
class QEventLoop;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
using TBorderIcons = unsigned;

enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Caption/SetCaption (from TControl) is the window title.
    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position);
    TWindowState WindowState() const { return FWindowState; }
    void SetWindowState(TWindowState state);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle style);
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* menu);

    // Setting a non-zero result ends ShowModal (after OnCloseQuery/OnClose).
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result);
    bool Modal() const { return FModal; }
    bool Active() const;

    // Runs OnCreate once; see the top of this file.
    void AfterConstruction();
    void Show();
    // A modal form gets ModalResult mrCancel; otherwise OnCloseQuery and
    // OnClose decide: caHide hides, caFree releases, caNone keeps it open.
    // Closing the main form ends the application.
    void Close();
    // Raises EInvalidOperation "Cannot make a visible window modal" for a
    // visible form.
    TModalResult ShowModal();
    // Destroys the form once the event loop runs again; deleting it before
    // that is safe (the pending release is then dropped).
    void Release();
    // OnCloseQuery's answer (true without handler).
    bool CloseQuery();
    void SetVisible(bool visible) override;
    void SetParent(TWinControl* AParent) override;

    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);
    // Handles WM_CLOSE and WM_NEXTDLGCTL; override for own messages and
    // pass the rest to TForm::Dispatch.
    void Dispatch(TMessage& message) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // For the class library: the focus moved to control (see Controls.cpp),
    // a control left the form, the application (de)activated the form.
    void FocusMoved(TWinControl* control);
    void ControlRemoved(TControl* control);
    void Activated();
    void Deactivated();
    QWidget* ClientWidget() const override;
    // Qt told us of a user's move or resize of the window.
    void WindowGeometryChanged();

protected:
    // Runs OnClose; a derived form may act once the action is known.
    virtual void DoClose(TCloseAction& action);
public:

protected:
    int FrameWidth() const override;
    int FrameHeight() const override;
    void BoundsChanged() override;
    void TextChanged() override;

private:
    int BorderSize() const;
    int MenuBarHeight() const;
    void ApplyWindowFlags();
    void PlaceOnScreen();
    void ShowWindow(bool modal);
    void HideWindow();
    void CloseModal();
    void RestoreParentedClientSize(int clientWidth, int clientHeight);

    QWidget* FClient = nullptr;
    QWidget* FMenuBar = nullptr;
    TMainMenu* FMenu = nullptr;
    int FMenuTicket = 0;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons = biSystemMenu | biMinimize | biMaximize;
    TPosition FPosition = poDesigned;
    TWindowState FWindowState = wsNormal;
    TFormStyle FFormStyle = fsNormal;
    TModalResult FModalResult = mrNone;
    bool FModal = false;
    bool FCreated = false;
    bool FPushing = false;
    bool FInExit = false;
    bool FReleasing = false;
    QEventLoop* FModalLoop = nullptr;
    TWinControl* FActiveControl = nullptr;
    TWinControl* FFocusedControl = nullptr;
};

// The running program: its title, message loop and forms.
class TApplication : public TComponent {
public:
    TApplication();
    ~TApplication() override;

    // Attaches to the program's QApplication, or creates one when none
    // exists yet (the program's main).
    void Initialize(int* argc = nullptr, char** argv = nullptr);
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& title) { FTitle = title; }
    // The first form made with CreateForm.
    TForm* MainForm() const { return FMainForm; }
    TForm* ActiveForm() const { return FActiveForm; }

    // Creates a form owned by the application and runs its OnCreate. The
    // reference is assigned before the constructor runs, so that the
    // constructor and what it calls can use it (MainForm); it is reset when
    // the constructor throws. The first form made here is the main form.
    template <class T>
    void CreateForm(T*& reference) {
        void* memory = ::operator new(sizeof(T));
        reference = static_cast<T*>(memory);
        try {
            new (memory) T(this);
        } catch (...) {
            reference = nullptr;
            ::operator delete(memory);
            throw;
        }
        if (!FMainForm) FMainForm = reference;
        reference->AfterConstruction();
    }
    // Shows the main form and runs the message loop until Terminate.
    void Run();
    // Handles every pending event and returns.
    void ProcessMessages();
    // Waits for one event, handles it and what is pending, and returns.
    void HandleMessage();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // The default display of an exception escaping a handler: a message box
    // with the exception's text; the program goes on. OnException replaces it.
    void HandleException(std::exception_ptr error);
    void ShowException(const std::string& message);
    std::function<void(std::exception_ptr)> OnException;

    // For the class library: a form made active by the program, or by the
    // window system (a report that may come late).
    void FormActivated(TForm* form);
    void ExpectActivation(TForm* form);
    void WindowActivated(TForm* form);
    void FormHidden(TForm* form);
    void FormDestroyed(TForm* form);
    // Forms shown, most recent last.
    const std::vector<TForm*>& ShownForms() const { return FShownForms; }

private:
    std::string FTitle;
    TForm* FMainForm = nullptr;
    TForm* FActiveForm = nullptr;
    std::vector<TForm*> FShownForms;
    TForm* FExpectedActivation = nullptr;
    unsigned FExpectationSerial = 0;
    bool FTerminated = false;
    bool FOwnsQApplication = false;
};

// The screen: its size and resolution, the cursor of the whole program.
class TScreen : public TComponent {
public:
    TScreen();
    // 96 unless set (tests choose 96 or 120; KVX_PIXELS_PER_INCH for the program).
    int PixelsPerInch() const;
    void SetPixelsPerInch(int ppi);
    int Width() const;
    int Height() const;
    TCursor Cursor() const { return FCursor; }
    // Anything but crDefault overrides every control's cursor.
    void SetCursor(TCursor cursor);
    TForm* ActiveForm() const;
    int FormCount() const;
    TForm* Forms(int index) const;

private:
    TCursor FCursor = crDefault;
};

extern TApplication* Application;
extern TScreen* Screen;
