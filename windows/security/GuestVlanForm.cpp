/*
 * Builds the 802.1X guest VLAN window on three blocking binders. One carries the VLAN's name and
 * ports, one reads the name the switch holds now into the hidden Edit1, and one writes the delete
 * object. Set compares the typed name with the held one before writing name and ports in separate
 * requests. Delete writes the delete object, then rereads the settings and name.
 */
#include "windows/security/GuestVlanForm.h"

#include <exception>

#include "mib/Oid_pae.h"
#include "shell/FocusIfEnabled.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/security/PortAccessBinders.h"

TGuestVlanForm* GuestVlanForm = nullptr;

namespace {

// Kept at every screen resolution.
constexpr int kWidth = 653;
constexpr int kHeight = 285;

}  // namespace

TGuestVlanForm::TGuestVlanForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight, true) {
    SetName("GuestVlanForm");
    SetCaption("Guest VLAN");
    StatusBar1 = PlaceStatusBar();

    Label1 = Place<TLabel>(this, "Label1", 8, 12, 40, 13, "Name");
    edtName = Place<TEdit>(this, "edtName", 52, 8, 160, 21);
    // The name the switch holds now.
    Edit1 = Place<TEdit>(this, "Edit1", 224, 8, 120, 21);
    // The placeholder text is replaced by the first name read. If that read fails, the text stays,
    // and Set then refuses any name that differs from it.
    Edit1->SetText("Guest Vlan Name");
    Edit1->SetVisible(false);
    cbxDel = Place<TComboBox>(this, "cbxDel", 352, 8, 100, 21);
    cbxDel->SetStyle(csDropDownList);
    cbxDel->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 36, 541, 192);

    BT_Get = Place<TButton>(this, "BT_Get", 557, 36, 80, 25, "Refresh");
    SetBtn = Place<TButton>(this, "SetBtn", 557, 68, 80, 25, "Set");
    DelBtn = Place<TButton>(this, "DelBtn", 557, 100, 80, 25, "Delete");
    BT_Close = Place<TButton>(this, "BT_Close", 557, 132, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    DelBtn->OnClick = [this](TObject* s) { DelBtnClick(s); };
    BT_Close->OnClick = [this](TObject* s) { BT_CloseClick(s); };
}

void TGuestVlanForm::FormCreate(TObject*) {
    GuestPorts = AddPicker("Guest VLAN Ports", PageControl1);
    // Tracks the binder being made so that a throw's message lands on that binder's status; a
    // throw before the first binder exists shows nothing.
    QvSNMPRequest2Edits* current = nullptr;
    try {
        current = GuestVlanRequest =
            NewBlockingBinder(this, GuestVlanSettings, SVT_SV, 0, StatusLine(), kPortAccessTimeout);
        BindPicker(GuestVlanRequest, gvPorts, GuestPorts);
        GuestVlanRequest->BindFormatted(gvName, "%s", edtName);

        current = NameRequest = NewBlockingBinder(this, GuestVlanName, SVT_SV, 0, StatusLine(), kPortAccessTimeout);
        NameRequest->BindFormatted(0, "%s", Edit1);

        current = DeleteRequest =
            NewBlockingBinder(this, GuestVlanDelete, SVT_SV, 0, StatusLine(), kPortAccessTimeout);
        DeleteRequest->BindEdit(0, cbxDel);

        // The delete state is not read at opening.
        current = GuestVlanRequest;
        // The read comes only after all three binders exist.
        ReadGuestVlan();
    } catch (const std::exception& e) {
        if (current) current->ShowStatus(e.what());
    }
    DataComplete = true;
}

void TGuestVlanForm::ReadGuestVlan() {
    GuestVlanRequest->Get();
    NameRequest->Get();
}

void TGuestVlanForm::BT_GetClick(TObject*) {
    // A missing or busy settings binder also skips the delete read, because this return leaves the
    // whole handler.
    if (!GuestVlanRequest || GuestVlanRequest->Busy) return;
    StatusOnFault(GuestVlanRequest, [this] { ReadGuestVlan(); });
    if (!DeleteRequest || DeleteRequest->Busy) return;
    StatusOnFault(DeleteRequest, [this] { DeleteRequest->Get(); });
}

void TGuestVlanForm::SetBtnClick(TObject* Sender) {
    if (!GuestVlanRequest || GuestVlanRequest->Busy) return;
    // A typed name the switch would not take is refused, not dropped: the
    // text stays for the user to put right.
    if (!Edit1->Text().empty() && edtName->Text() != Edit1->Text()) {
        ShowMessage(kVlanNameHeldMessage);
        FocusIfEnabled(edtName);
        return;
    }
    StatusOnFault(GuestVlanRequest, [this] {
        if (!Edit1->Text().empty()) {
            // The switch holds this name: only the ports change.
            LeaveOut portsOnly(GuestVlanRequest, {gvName});
            GuestVlanRequest->Set(0, true, "");
            return;
        }
        // A new name travels alone, its ports after it.
        {
            // Scoped so the name is back in the list before the ports-only write below.
            LeaveOut nameOnly(GuestVlanRequest, {gvPorts});
            GuestVlanRequest->Set(0, true, "");
        }
        LeaveOut portsOnly(GuestVlanRequest, {gvName});
        GuestVlanRequest->Set(0, true, "");
    });
    // Rereads after the write whether or not it succeeded.
    BT_GetClick(Sender);
}

void TGuestVlanForm::DelBtnClick(TObject*) {
    if (!DeleteRequest || DeleteRequest->Busy) return;
    // The hidden box is set right before the write so the binder sends that item.
    cbxDel->SetItemIndex(1);  // "start"
    StatusOnFault(DeleteRequest, [this] { DeleteRequest->Set(0, true, ""); });
    // A fault of this read is not the window's to catch: it reaches the
    // application's error report.
    ReadGuestVlan();
}

void TGuestVlanForm::BT_CloseClick(TObject*) {
    Close();
}

void GuestVLAN1Click(TObject*) {
    // Shows the window with the main window as owner.
    ShowFeatureForm(GuestVlanForm, MainWindowOwner(), "802.1X Guest VLAN: ");
}
