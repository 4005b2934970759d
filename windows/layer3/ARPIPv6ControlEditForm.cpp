/*
 * The add dialog for the IPv6 neighbour cache. Its edits and combo boxes are bound to the owning
 * table window's binder, so what they hold when Set is pressed is what that binder writes. Each
 * activation clears the fields and selects createAndGo in the disabled status box. Set checks the
 * three texts, writes and rereads through the table window, and closes.
 */
#include "windows/layer3/ARPIPv6ControlEditForm.h"

#include <exception>

#include "shell/FeatureForm.h"
#include "shell/LabelledRows.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/ARPIPV6ControlForm.h"

TARPIPv6ControlEditForm* ARPIPv6ControlEditForm = nullptr;

TARPIPv6ControlEditForm::TARPIPv6ControlEditForm(TARPIPV6ControlForm* AOwner)
    : TBasicForm(AOwner, 360, 230), Table(AOwner) {
    SetName("ARPIPv6ControlEditForm");
    SetCaption("IPV6 ARP Control Edit");
    SetPosition(poOwnerFormCenter);
    LabelledRows rows(this, 16, 16, 96, 116, 228);
    Label1 = rows.Add("Label1", "IPv6 Address", edtAddress, "edtAddress");
    Label2 = rows.Add("Label2", "MAC Address", edtMac, "edtMac");
    Label3 = rows.Add("Label3", "Interface Name", edtInterface, "edtInterface");
    Label5 = rows.Add("Label5", "Status", cbxRowStatus, "cbxRowStatus");
    // The buttons go under the shown rows; the hidden one follows them.
    const int buttonsTop = rows.Top() + 16;
    Label4 = rows.Add("Label4", "Reach State", cbxState, "cbxState");
    for (TComboBox* box : {cbxRowStatus, cbxState}) box->SetStyle(csDropDownList);
    Label4->SetVisible(false);
    cbxState->SetVisible(false);
    // Neither combo box is for the user: the reach state stays hidden and empty, and the status is
    // chosen in code.
    cbxState->SetEnabled(false);
    cbxRowStatus->SetEnabled(false);

    btnSet = new TButton(this);
    btnSet->SetParent(this);
    btnSet->SetName("btnSet");
    btnSet->SetBounds(90, buttonsTop, 80, 25);
    btnSet->SetCaption("Set");
    btnClose = new TButton(this);
    btnClose->SetParent(this);
    btnClose->SetName("btnClose");
    btnClose->SetBounds(190, buttonsTop, 80, 25);
    btnClose->SetCaption("Close");

    OnActivate = [this](TObject* s) { FormActivate(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TARPIPv6ControlEditForm::FormActivate(TObject*) {
    // This runs on every activation, not once, so each opening starts as a fresh add with
    // createAndGo chosen.
    TFeatureForm::SelectRowStatus(cbxRowStatus, TFeatureForm::CreateAndGoItem);
    cbxRowStatus->SetEnabled(false);
    edtAddress->SetText("");
    edtMac->SetText("");
    edtInterface->SetText("");
    cbxState->SetItemIndex(-1);
    cbxState->SetEnabled(false);
}

// The checks run in order on address, MAC and interface and stop at the first failure. The focus
// helper returns false, so a failed check can focus its field and fail in one return. The empty
// address and MAC cases show their message without moving focus.
bool TARPIPv6ControlEditForm::Checks() {
    auto focus = [](TWinControl* control) {
        if (control->CanFocus()) control->SetFocus();
        return false;
    };
    if (edtAddress->Text().empty()) {
        ShowMessage("Please Set IPv6 Address");
        return false;
    }
    if (!CheckHexText(edtAddress->Text(), 32, "Please input a valid IPv6 address")) return focus(edtAddress);
    if (edtMac->Text().empty()) {
        ShowMessage("Please Set MAC Address");
        return false;
    }
    if (!CheckMacText(edtMac->Text())) return focus(edtMac);
    if (edtInterface->Text().empty()) {
        ShowMessage("Please input an index first");
        return focus(edtInterface);
    }
    return true;
}

void TARPIPv6ControlEditForm::btnSetClick(TObject*) {
    if (!Checks()) return;
    // The binder pointer is null when the table window's creation failed or after it closed; then
    // nothing can be written and the dialog just closes.
    QvSNMPRequest2Edits* binder = Table->Ipv6NeighborRequest;
    if (!binder) {
        Close();
        return;
    }
    try {
        // Route Status "createAndGo" alone: the keys name the row.
        if (Table->StartSet(binder, 0, true)) Table->StartGet(binder);
    } catch (const std::exception& e) {
        Table->ShowFailure(binder, e);
    }
    // The dialog closes after success and failure alike; any error is shown through the table
    // window.
    Close();
}

void TARPIPv6ControlEditForm::btnCloseClick(TObject*) {
    Close();
}
