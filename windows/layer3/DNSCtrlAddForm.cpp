/*
 * Adds one DNS relay row. FormActivate clears the name and the address and fixes the state at
 * "valid". btnAddClick checks both fields, stops any running walk of the table window, and starts
 * a set through that window's binder, whose name, address and state columns are bound to these
 * controls. The dialog closes after every attempt that gets past the checks, and a thrown failure
 * goes to the binder's status.
 */
#include "windows/layer3/DNSCtrlAddForm.h"

#include "shell/FocusIfEnabled.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/DNSCtrlForm.h"

TDNSCtrlAddForm* DNSCtrlAddForm = nullptr;

namespace {

constexpr int kWidth = 357;
constexpr int kHeight = 143;

}  // namespace

TDNSCtrlAddForm::TDNSCtrlAddForm(TComponent* AOwner)
    : TFeatureForm(AOwner, kWidth, kHeight), TableForm(dynamic_cast<TDNSCtrlForm*>(AOwner)) {
    SetName("DNSCtrlAddForm");
    SetCaption("DNS Control Add");
    Label1 = Place<TLabel>(this, "Label1", 12, 16, 80, 13, "Domain Name");
    edtName = Place<TEdit>(this, "edtName", 100, 12, 150, 21);
    Label2 = Place<TLabel>(this, "Label2", 12, 46, 80, 13, "IP Address");
    edtIP = Place<TEdit>(this, "edtIP", 100, 42, 150, 21);
    edtIP->SetMaxLength(16);
    Label3 = Place<TLabel>(this, "Label3", 12, 76, 80, 13, "State");
    cbxState = Place<TComboBox>(this, "cbxState", 100, 72, 150, 21);
    cbxState->SetStyle(csDropDownList);
    btnAdd = Place<TButton>(this, "btnAdd", 264, 12, 80, 25, "Add");
    btnClose = Place<TButton>(this, "btnClose", 264, 44, 80, 25, "Close");

    OnActivate = [this](TObject* s) { FormActivate(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

TDNSCtrlAddForm::~TDNSCtrlAddForm() {
    if (DNSCtrlAddForm == this) DNSCtrlAddForm = nullptr;
}

void TDNSCtrlAddForm::FormActivate(TObject*) {
    cbxState->SetEnabled(false);
    // The state is reset to valid on each showing, because a delete in the table window leaves
    // this combo at invalid.
    cbxState->SetItemIndex(ValidItem);
    edtName->SetText("");
    edtIP->SetText("");
}

void TDNSCtrlAddForm::btnAddClick(TObject*) {
    // Without a table window or binder, nothing is sent and the dialog stays open.
    if (!TableForm || !TableForm->DnsRequest) return;
    QvSNMPRequest2Edits* binder = TableForm->DnsRequest;
    // The name and the address name the row: without a name it would be
    // created at an empty instance, a malformed address would reach another.
    if (edtName->Text().empty()) {
        ShowMessage("Please input Domain Name.");
        FocusIfEnabled(edtName);
        return;
    }
    // CheckIPv4Text shows its own message, so only the focus is moved here.
    if (!CheckIPv4Text(edtIP->Text(), "Please input a valid IP")) {
        edtIP->SetFocus();
        return;
    }
    try {
        // StopWalk may clear Active, so Active is set again before the set starts.
        TableForm->StopWalk();
        binder->Request.Active = true;
        TableForm->StartSet(binder, 1, true);
    } catch (const std::exception& e) {
        binder->ShowStatus(e.what());
    }
    // The dialog closes even after a thrown failure.
    Close();
}

void TDNSCtrlAddForm::btnCloseClick(TObject*) {
    Close();
}
