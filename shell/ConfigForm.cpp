/*
 * A configuration window that takes one of three shapes, fixed once chosen: a single editor panel,
 * a single table panel, or a page control whose pages each hold one. Each panel's binder is
 * appended to RequestList as the panel is made, and each page's Tag is its index, so the active
 * page picks its binder from that list. A posted message refreshes the current binder once the
 * window is running, and page changes refresh it again. The binders are stopped and deleted on
 * close or destruction.
 */
#include "shell/ConfigForm.h"

#include "snmp/BinderLifetime.h"

#include "platform/System.h"
#include "shell/SNMPEditorPanel.h"
#include "shell/SNMPListViewPanel.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"

TConfigForm* ConfigForm = nullptr;

namespace {
// ftNone until the first SetEditor, SetListView or SetPages call; RefuseReshape then blocks any
// other.
enum : std::uint8_t { ftNone = 0, ftEditor = 1, ftTable = 2, ftPages = 3 };
// The page control's fixed tab height setting; no caller sets it.
constexpr int kTabHeight = 0;
}  // namespace

TConfigForm::TConfigForm(TComponent* AOwner) : TForm(AOwner) {
    SetCaption("ConfigForm");
    SetClientWidth(159);
    SetClientHeight(105);
    Font()->SetName("MS Sans Serif");
    Font()->SetHeight(-11);
    OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
    RequestList = new TList;
    SetPosition(poMainFormCenter);
    FormType = ftNone;
    // Posted, not called: the refresh runs from the message loop, after the caller has had the
    // chance to set the form's shape.
    PostMessage(Handle(), WM_CONFIGFORM_REFRESH, 0, 0);
}

// A window deleted without being closed still frees its binders, while
// their controls are alive.
TConfigForm::~TConfigForm() {
    DeleteBinders();
    // The global pointer is cleared only when it still names this window.
    if (ConfigForm == this) ConfigForm = nullptr;
}

void TConfigForm::RefuseReshape() const {
    if (FormType != ftNone) throw Exception("Can not change Type of a Config Form!");
}

void TConfigForm::GrowClientTo(const TControl* control) {
    // The client area only grows, never shrinks, to the control's outer size.
    if (ClientWidth() < control->Width()) SetClientWidth(control->Width());
    if (ClientHeight() < control->Height()) SetClientHeight(control->Height());
}

TSNMPEditorPanel* TConfigForm::SetEditor(QvSNMPRequest2Edits* binder) {
    RefuseReshape();
    FormType = ftEditor;
    TSNMPEditorPanel* frame = CreateEditorPanel(this, this, binder);
    GrowClientTo(frame);
    return frame;
}

TSNMPListViewPanel* TConfigForm::SetListView(QvSNMPRequest2Edits* binder, int addVar, const char* addText,
                                             int delVar, const char* delText) {
    RefuseReshape();
    FormType = ftTable;
    TSNMPListViewPanel* frame = CreateListViewPanel(this, this, binder, addVar, addText, delVar, delText);
    GrowClientTo(frame);
    return frame;
}

void TConfigForm::SetPages() {
    RefuseReshape();
    FormType = ftPages;
    PageControl = new TPageControl(this);
    PageControl->SetParent(this);
    PageControl->SetMultiLine(true);
    PageControl->OnChange = [this](TObject* sender) { PageChanged(sender); };
}

void TConfigForm::FitPage(TControl* frame, TTabSheet* sheet) {
    // The page control is unaligned while sizes change, then aligned to the client again once the
    // form has grown.
    PageControl->SetAlign(alNone);
    if (sheet->Width() < frame->Width()) sheet->SetWidth(frame->Width());
    if (sheet->Height() < frame->Height()) sheet->SetHeight(frame->Height());
    if (PageControl->Width() < sheet->Width()) PageControl->SetWidth(sheet->Width());
    // kTabHeight is 0, so the page control is made only as tall as the sheet.
    if (PageControl->Height() < sheet->Height() + kTabHeight) PageControl->SetHeight(sheet->Height() + kTabHeight);
    sheet->SetAlign(alClient);
    GrowClientTo(PageControl);
    PageControl->SetAlign(alClient);
}

namespace {
// A new page of the page control, tagged with its position.
TTabSheet* AddSheet(TPageControl* pages, const std::string& caption) {
    auto* sheet = new TTabSheet(pages);
    sheet->SetCaption(caption);
    // Tag is the page count before this sheet is added, its zero-based index, which matches the
    // RequestList entry its panel's binder takes.
    sheet->Tag = pages->PageCount();
    sheet->SetAlign(alNone);
    sheet->SetPageControl(pages);
    return sheet;
}
}  // namespace

TSNMPEditorPanel* TConfigForm::AddEditorPage(const std::string& caption, QvSNMPRequest2Edits* binder) {
    if (FormType != ftPages) throw Exception("Can not add editor page to a none-page pannel!");
    TTabSheet* sheet = AddSheet(PageControl, caption);
    TSNMPEditorPanel* frame = CreateEditorPanel(this, sheet, binder);
    FitPage(frame, sheet);
    return frame;
}

TSNMPListViewPanel* TConfigForm::AddListViewPage(const std::string& caption, QvSNMPRequest2Edits* binder,
                                                 int addVar, const char* addText, int delVar,
                                                 const char* delText) {
    if (FormType != ftPages) throw Exception("Can not add listview page to a none-page pannel!");
    TTabSheet* sheet = AddSheet(PageControl, caption);
    TSNMPListViewPanel* frame = CreateListViewPanel(this, sheet, binder, addVar, addText, delVar, delText);
    FitPage(frame, sheet);
    return frame;
}

TSNMPEditorPanel* TConfigForm::CreateEditorPanel(TForm* form, TWinControl* parent, QvSNMPRequest2Edits* binder) {
    // The binder is listed before the panel exists, so RequestList order follows the order of Set
    // and Add calls.
    RequestList->Add(binder);
    auto* frame = new TSNMPEditorPanel(parent, binder);
    frame->FitOwnerForm(form);
    return frame;
}

TSNMPListViewPanel* TConfigForm::CreateListViewPanel(TForm* form, TWinControl* parent, QvSNMPRequest2Edits* binder,
                                                     int addVar, const char* addText, int delVar,
                                                     const char* delText) {
    RequestList->Add(binder);
    auto* frame = new TSNMPListViewPanel(parent, binder);
    frame->FitOwnerForm(form);
    // Add and delete statuses are set only for a non-empty text.
    if (addText && *addText) frame->SetAddStatus(addVar, addText);
    if (delText && *delText) frame->SetDeleteStatus(delVar, delText);
    return frame;
}

QvSNMPRequest2Edits* TConfigForm::CurrentBinder() const {
    if (!RequestList) return nullptr;
    int entry = -1;
    if (FormType == ftEditor || FormType == ftTable) {
        // A single-panel form always uses the first listed binder.
        entry = 0;
    } else if (FormType == ftPages) {
        // No pages or no active page gives no binder, as does an index past the end of
        // RequestList.
        if (!PageControl || PageControl->PageCount() == 0 || !PageControl->ActivePage()) return nullptr;
        entry = int(PageControl->ActivePage()->Tag);
    }
    if (entry < 0 || entry >= RequestList->Count()) return nullptr;
    return static_cast<QvSNMPRequest2Edits*>(RequestList->Items(entry));
}

void TConfigForm::RefreshCurrent(TObject* Sender) {
    QvSNMPRequest2Edits* binder = CurrentBinder();
    if (!binder) return;
    // The request is switched on before each Get; a failure surfaces in the binder's status text
    // instead of leaving this method.
    binder->Request.Active = true;
    try {
        binder->Get();
    } catch (const Exception& e) {
        binder->ShowStatus(e.Message);
    }
}

// A page whose binder is still reading is left alone, as Refresh does.
void TConfigForm::PageChanged(TObject* Sender) {
    QvSNMPRequest2Edits* binder = CurrentBinder();
    if (binder && binder->Busy) return;
    RefreshCurrent(Sender);
}

void TConfigForm::Dispatch(TMessage& message) {
    // Only the refresh message is handled here; every other goes to TForm.
    if (message.Msg == WM_CONFIGFORM_REFRESH)
        RefreshCurrent(this);
    else
        TForm::Dispatch(message);
}

void TConfigForm::DeleteBinders() {
    if (!RequestList) return;
    for (int i = 0; i < RequestList->Count(); ++i) {
        auto* binder = static_cast<QvSNMPRequest2Edits*>(RequestList->Items(i));
        if (binder) StopAndDeleteBinder(binder);
    }
    // The list is deleted and nulled, so the second call, from the destructor after a close,
    // returns at once.
    delete RequestList;
    RequestList = nullptr;
}

void TConfigForm::FormClose(TObject* Sender, TCloseAction& Action) { DeleteBinders(); }
