/*
 * Shows and writes the MAC-based access settings through four blocking binders: the global
 * settings, the VLAN's name and member ports, a delete request, and a separate read of the name
 * the switch holds. FormCreate builds and binds all four, then reads them. Refresh reads them
 * again. Set writes the globals, then writes the VLAN according to how the typed name compares
 * with the held one. Delete writes the delete request and then refreshes. Edit1, Label5 and cbxDel
 * stay hidden and only carry values for the name read and the delete request.
 */
#include "windows/security/MBAControlForm.h"

#include <exception>

#include "mib/Oid_macauth.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/security/PortAccessBinders.h"

TMBAControlForm* MBAControlForm = nullptr;

namespace {

constexpr int kWidth = 672;
constexpr int kHeight = 500;

}  // namespace

TMBAControlForm::TMBAControlForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("MBAControlForm");
    SetCaption("MBA Control");
    StatusBar1 = PlaceStatusBar();

    Label2 = Place<TLabel>(this, "Label2", 8, 12, 100, 13, "State");
    Cbox_State = Place<TComboBox>(this, "Cbox_State", 120, 8, 140, 21);
    Label3 = Place<TLabel>(this, "Label3", 290, 12, 100, 13, "Method");
    Cbox_Method = Place<TComboBox>(this, "Cbox_Method", 400, 8, 140, 21);
    Password = Place<TLabel>(this, "Password", 8, 44, 100, 13, "Password");
    edtPassWord = Place<TEdit>(this, "edtPassWord", 120, 40, 140, 21);
    edtPassWord->SetPasswordChar('*');
    Label4 = Place<TLabel>(this, "Label4", 290, 44, 100, 13, "Clear All Action");
    Cbox_ClearAllAction = Place<TComboBox>(this, "Cbox_ClearAllAction", 400, 40, 140, 21);
    // Drop-down lists only, so each box holds one of its items and never typed text.
    for (TComboBox* box : {Cbox_State, Cbox_Method, Cbox_ClearAllAction}) box->SetStyle(csDropDownList);
    Label1 = Place<TLabel>(this, "Label1", 8, 76, 100, 13, "VLAN Name");
    edtName = Place<TEdit>(this, "edtName", 120, 72, 140, 21);
    Label5 = Place<TLabel>(this, "Label5", 290, 76, 100, 13, "VLAN Name Delete State");
    cbxDel = Place<TComboBox>(this, "cbxDel", 400, 72, 140, 21);
    cbxDel->SetStyle(csDropDownList);
    // The user never picks the delete state: DelBtnClick selects it before each write.
    Label5->SetVisible(false);
    cbxDel->SetVisible(false);
    // The name the switch holds now, read on its own before a VLAN write.
    Edit1 = Place<TEdit>(this, "Edit1", 400, 104, 140, 21);
    // NameRequest's reads overwrite this text, and SetVlan reads again before it looks at it.
    Edit1->SetText("Vlan Name");
    Edit1->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 140, 652, 300);

    BT_Get = Place<TButton>(this, "BT_Get", 580, 8, 80, 25, "Refresh");
    SetBtn = Place<TButton>(this, "SetBtn", 580, 40, 80, 25, "Set");
    DelBtn = Place<TButton>(this, "DelBtn", 580, 72, 80, 25, "Delete");
    BT_Close = Place<TButton>(this, "BT_Close", 580, 104, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    DelBtn->OnClick = [this](TObject* s) { DelBtnClick(s); };
    BT_Close->OnClick = [this](TObject* s) { BT_CloseClick(s); };
}

void TMBAControlForm::FormCreate(TObject*) {
    // The port picker must exist before BindPicker ties it to the VLAN's member ports.
    MemberPorts = AddPicker("Ports", PageControl1);
    // Tracks the binder being built or read, so that a failure's message appears on that binder's
    // status.
    QvSNMPRequest2Edits* current = nullptr;
    try {
        current = GlobalRequest = NewBlockingBinder(this, MbaGlobalSettings, SVT_SV, 0, StatusLine(), kPortAccessTimeout);
        GlobalRequest->BindEdit(mgState, Cbox_State);
        GlobalRequest->BindEdit(mgMethod, Cbox_Method);
        GlobalRequest->BindFormatted(mgPassword, "%s{l32}", edtPassWord);
        GlobalRequest->BindEdit(mgClearAllAction, Cbox_ClearAllAction);

        current = VlanRequest = NewBlockingBinder(this, MbaGuestVlanSettings, SVT_SV, 0, StatusLine(), kPortAccessTimeout);
        VlanRequest->BindFormatted(mvName, "%s", edtName);
        BindPicker(VlanRequest, mvMemberPorts, MemberPorts);

        current = DeleteRequest = NewBlockingBinder(this, MbaGuestVlanDelete, SVT_SV, 0, StatusLine(), kPortAccessTimeout);
        DeleteRequest->BindEdit(0, cbxDel);

        current = NameRequest = NewBlockingBinder(this, MbaGuestVlanName, SVT_SV, 0, StatusLine(), kPortAccessTimeout);
        NameRequest->BindFormatted(0, "%s", Edit1);

        // The held name is read first. A throw ends the loop, so the binders after the failing one
        // stay unread, and DataComplete is set all the same.
        for (QvSNMPRequest2Edits* binder : {NameRequest, GlobalRequest, VlanRequest, DeleteRequest}) {
            current = binder;
            binder->Get();
        }
    } catch (const std::exception& e) {
        if (current) current->ShowStatus(e.what());
    }
    DataComplete = true;
}

void TMBAControlForm::BT_GetClick(TObject*) {
    // Reads all four binders. A missing or busy binder stops the loop, so the binders after it are
    // not read this time. Each read runs inside StatusOnFault with its own binder.
    for (QvSNMPRequest2Edits* binder : {VlanRequest, DeleteRequest, NameRequest, GlobalRequest}) {
        if (!binder || binder->Busy) return;
        StatusOnFault(binder, [binder] { binder->Get(); });
    }
}

void TMBAControlForm::SetBtnClick(TObject*) {
    // A missing or busy global binder cancels the whole Set, the VLAN part included. A busy VLAN
    // binder skips only the VLAN part, after the globals have been written.
    if (!GlobalRequest || GlobalRequest->Busy) return;
    // Every global object as the controls show it, the password and the
    // clear-all action included.
    StatusOnFault(GlobalRequest, [this] { GlobalRequest->Set(0, true, ""); });
    if (!VlanRequest || VlanRequest->Busy) return;
    StatusOnFault(VlanRequest, [this] { SetVlan(); });
}

void TMBAControlForm::SetVlan() {
    // The switch takes a new name only once the held one is deleted.
    NameRequest->Get();
    // There are three cases. If a name is held, the typed name must match it, and then only the
    // ports are written. If no name is held and none is typed, nothing is written. Otherwise the
    // name and ports are written together. Example: with "guest" held and "guest2" typed, the
    // message is shown and nothing is sent.
    const std::string held = Edit1->Text();
    if (!held.empty()) {
        if (edtName->Text() != held) {
            ShowMessage(kVlanNameHeldMessage);
            return;
        }
        // portsOnly leaves mvName out of this Set, so the switch is never sent a name it already
        // holds.
        LeaveOut portsOnly(VlanRequest, {mvName});
        VlanRequest->Set(0, true, "");
    } else if (edtName->Text().empty()) {
        // No VLAN on the switch and none named: there is nothing to write.
        return;
    } else {
        VlanRequest->Set(0, true, "");
    }
}

void TMBAControlForm::DelBtnClick(TObject* Sender) {
    if (!DeleteRequest || DeleteRequest->Busy) return;
    // Whatever was read into the hidden box, each delete write carries its second item.
    cbxDel->SetItemIndex(1);  // "start"
    StatusOnFault(DeleteRequest, [this] { DeleteRequest->Set(0, true, ""); });
    // Afterwards all four binders are read back through Refresh, with Sender passed on.
    BT_GetClick(Sender);
}

void TMBAControlForm::BT_CloseClick(TObject*) {
    Close();
}

void MBAControl1Click(TObject*) {
    // The window's owner is the main window here; the binding windows use ApplicationOwner.
    ShowFeatureForm(MBAControlForm, MainWindowOwner(), "MBA Global Settings: ");
}
