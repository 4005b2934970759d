/*
 * Shows message dialogs with a QMessageBox, or hands each one to a test answerer instead.
 * ShowMessage, MessageDlg and MessageBox each build a TDialogRecord and pass it to Show, which
 * returns the answerer's result when one is installed and otherwise runs the box and maps the
 * clicked button back to a result. The answerer and the modal form hook are function-local
 * statics; each setter returns the one it replaced.
 */
#include "vcl/Dialogs.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "vcl/Forms.h"

namespace {

TDialogAnswerer& Answerer() {
    static TDialogAnswerer answerer;
    return answerer;
}

TModalFormHook& ModalHook() {
    static TModalFormHook hook;
    return hook;
}

// One row per dialog button: its bit in TMsgDlgButtons, the Qt button shown for it, and the result
// returned when it is clicked.
struct ButtonMap {
    TMsgDlgBtn Button;
    QMessageBox::StandardButton Qt;
    int Result;
};

// In the order the buttons appear.
constexpr ButtonMap kButtons[] = {
    {mbYes, QMessageBox::Yes, mrYes},          {mbNo, QMessageBox::No, mrNo},
    {mbOK, QMessageBox::Ok, mrOk},             {mbCancel, QMessageBox::Cancel, mrCancel},
    {mbAbort, QMessageBox::Abort, mrAbort},    {mbRetry, QMessageBox::Retry, mrRetry},
    {mbIgnore, QMessageBox::Ignore, mrIgnore}, {mbAll, QMessageBox::YesToAll, mrAll},
    {mbNoToAll, QMessageBox::NoToAll, mrNoToAll}, {mbYesToAll, QMessageBox::YesToAll, mrYesToAll},
    {mbHelp, QMessageBox::Help, mrNone},
};

const char* TypeCaption(TMsgDlgType type) {
    switch (type) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirm";
    default: return nullptr;
    }
}

// An installed answerer takes the whole dialog: nothing is shown and its return value is the
// answer.
int Show(const TDialogRecord& record) {
    if (Answerer()) return Answerer()(record);
    Application->Initialize();
    // Indexed by record.Type, so the order follows TMsgDlgType: warning, error, information,
    // confirmation, then mtCustom with no icon.
    static const QMessageBox::Icon kIcons[] = {QMessageBox::Warning, QMessageBox::Critical, QMessageBox::Information,
                                              QMessageBox::Question, QMessageBox::NoIcon};
    QMessageBox box(kIcons[record.Type], QString::fromStdString(record.Caption), QString::fromStdString(record.Text));
    QMessageBox::StandardButton first = QMessageBox::NoButton;
    bool hasCancel = false;
    // Buttons are added in kButtons order, whatever order the bits came in, and the first one
    // added becomes the default; mbYes | mbNo | mbCancel makes Yes the default.
    for (const ButtonMap& b : kButtons) {
        if (!(record.Buttons & b.Button)) continue;
        box.addButton(b.Qt);
        if (first == QMessageBox::NoButton) first = b.Qt;
        hasCancel = hasCancel || b.Button == mbCancel;
    }
    // With no known bit set (Buttons of 0), an OK button is shown so the box can still be closed.
    if (first == QMessageBox::NoButton) {
        box.addButton(QMessageBox::Ok);
        first = QMessageBox::Ok;
    }
    box.setDefaultButton(first);
    if (hasCancel) box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    auto* clicked = box.clickedButton();
    // When nothing was clicked, chosen is NoButton, which matches no row and ends in mrCancel.
    QMessageBox::StandardButton chosen = clicked ? box.standardButton(clicked) : QMessageBox::NoButton;
    // mbOK is accepted even when it was not requested, because it may be the fallback added above.
    for (const ButtonMap& b : kButtons)
        if (b.Qt == chosen && (record.Buttons & b.Button || b.Button == mbOK)) return b.Result;
    return mrCancel;
}

// The low nibble picks the buttons; MB_OK (0) and any unknown value give OK alone.
TMsgDlgButtons ButtonsOfFlags(unsigned flags) {
    switch (flags & 0x0F) {
    case MB_OKCANCEL: return mbOK | mbCancel;
    case MB_ABORTRETRYIGNORE: return mbAbort | mbRetry | mbIgnore;
    case MB_YESNOCANCEL: return mbYes | mbNo | mbCancel;
    case MB_YESNO: return mbYes | mbNo;
    case MB_RETRYCANCEL: return mbRetry | mbCancel;
    default: return mbOK;
    }
}

// The second nibble picks the type, so MB_YESNO | MB_ICONQUESTION (0x24) gives mtConfirmation with
// Yes and No.
TMsgDlgType TypeOfFlags(unsigned flags) {
    switch (flags & 0xF0) {
    case MB_ICONSTOP: return mtError;
    case MB_ICONQUESTION: return mtConfirmation;
    case MB_ICONWARNING: return mtWarning;
    case MB_ICONINFORMATION: return mtInformation;
    default: return mtCustom;
    }
}

}  // namespace

void ShowMessage(const std::string& message) {
    Show(TDialogRecord{dkShowMessage, mtCustom, Application->Title(), message, mbOK});
}

int MessageDlg(const std::string& message, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
    const char* caption = TypeCaption(type);
    return Show(TDialogRecord{dkMessageDlg, type, caption ? caption : Application->Title(), message, buttons});
}

// Show's result is returned unchanged because the ID answers equal the modal results (IDYES and
// mrYes are both 6).
int MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    return Show(TDialogRecord{dkMessageBox, TypeOfFlags(flags), caption.empty() ? Application->Title() : caption,
                              text, ButtonsOfFlags(flags)});
}

int MessageBox(HWND, const std::string& text, const std::string& caption, unsigned flags) {
    return MessageBox(text, caption, flags);
}

// The old answerer is moved out before the new one is stored, so a test can put it back with the
// returned value.
TDialogAnswerer SetDialogAnswerer(TDialogAnswerer answerer) {
    TDialogAnswerer previous = std::move(Answerer());
    Answerer() = std::move(answerer);
    return previous;
}

TModalFormHook SetModalFormHook(TModalFormHook hook) {
    TModalFormHook previous = std::move(ModalHook());
    ModalHook() = std::move(hook);
    return previous;
}

// Runs through RunHandler, so an exception from the hook is displayed by Application and does not
// leave ShowModal.
void RunModalFormHook(TForm* form) {
    if (ModalHook()) TControl::RunHandler([form] { ModalHook()(form); });
}
