#pragma once
// Message dialogs, and the seam through which tests answer them and drive
// modal forms.
#include <functional>
#include <string>

#include "vcl/Controls.h"

class TForm;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn : unsigned {
    mbYes = 1,
    mbNo = 2,
    mbOK = 4,
    mbCancel = 8,
    mbAbort = 16,
    mbRetry = 32,
    mbIgnore = 64,
    mbAll = 128,
    mbNoToAll = 256,
    mbYesToAll = 512,
    mbHelp = 1024
};
using TMsgDlgButtons = unsigned;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel;
constexpr TMsgDlgButtons mbOKCancel = mbOK | mbCancel;
constexpr TMsgDlgButtons mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// MessageBox flags and answers (answers equal the modal results).
constexpr unsigned MB_OK = 0x00;
constexpr unsigned MB_OKCANCEL = 0x01;
constexpr unsigned MB_ABORTRETRYIGNORE = 0x02;
constexpr unsigned MB_YESNOCANCEL = 0x03;
constexpr unsigned MB_YESNO = 0x04;
constexpr unsigned MB_RETRYCANCEL = 0x05;
constexpr unsigned MB_ICONHAND = 0x10;
constexpr unsigned MB_ICONSTOP = 0x10;
constexpr unsigned MB_ICONERROR = 0x10;
constexpr unsigned MB_ICONQUESTION = 0x20;
constexpr unsigned MB_ICONEXCLAMATION = 0x30;
constexpr unsigned MB_ICONWARNING = 0x30;
constexpr unsigned MB_ICONASTERISK = 0x40;
constexpr unsigned MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// A plain message with OK, titled with the application title.
void ShowMessage(const std::string& message);
// Titled "Warning", "Error", "Information", "Confirm" (mtCustom: the
// application title); returns mrOk, mrCancel, mrYes, mrNo ... (mrCancel
// when closed without a choice).
int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext = 0);
// An empty caption means the application title. Returns IDOK, IDYES ...
int MessageBox(const std::string& text, const std::string& caption, unsigned flags = MB_OK);
int MessageBox(HWND owner, const std::string& text, const std::string& caption, unsigned flags = MB_OK);

// ---- test seam ------------------------------------------------------------

enum TDialogKind { dkShowMessage, dkMessageDlg, dkMessageBox };

// What a dialog would have shown. Buttons are TMsgDlgButtons for every kind
// (a MessageBox's MB_ flags are given as the matching buttons).
struct TDialogRecord {
    TDialogKind Kind;
    TMsgDlgType Type;
    std::string Caption;
    std::string Text;
    TMsgDlgButtons Buttons;
};

// Installed, the answerer replaces every dialog: it gets the record and
// returns the answer (mrOk, mrYes ...). Pass an empty function to show real
// dialogs again. Returns the answerer installed before.
using TDialogAnswerer = std::function<int(const TDialogRecord&)>;
TDialogAnswerer SetDialogAnswerer(TDialogAnswerer answerer);

// Called with each form shown modally, after its OnCreate, OnShow and
// OnActivate and before its modal loop: it may set ModalResult or Close the
// form at once, or arrange to do it later. Returns the hook installed before.
using TModalFormHook = std::function<void(TForm* form)>;
TModalFormHook SetModalFormHook(TModalFormHook hook);
// For TForm::ShowModal.
void RunModalFormHook(TForm* form);
