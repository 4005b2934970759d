/*
 * Shows the compound authentication guest VLAN table in a list and writes its rows through one
 * blocking binder, GuestVlanRequest. That binder is bound to the VLAN ID edit, the hidden status
 * combo and a port picker tab. FormCreate builds the binder and does the first read. Refresh, Add,
 * Edit and Delete each check the binder's Busy flag and run their work through StatusOnFault, so a
 * raised fault ends in the status line. Button states follow the selection: NoRowButtons runs
 * after every read and ListView1Click on a click, while ListView1Change puts the row count into
 * StaticText1.
 */
#include "windows/security/MultpAuthGuestVlanForm.h"

#include <exception>
#include <string>
#include <utility>

#include "mib/Oid_macauth.h"
#include "shell/FocusIfEnabled.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/MessageTables.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"
#include "windows/security/PortAccessBinders.h"

// The window that GuestVLANTable1Click passes to ShowFeatureForm; it starts null.
TMultpAuthGuestVlanForm* MultpAuthGuestVlanForm = nullptr;

namespace {

constexpr int kWidth = 672;
constexpr int kHeight = 560;
// The range CheckVlanId accepts before an Add, and also the two numbers put into the range
// message.
constexpr int kLowestVlanId = 1;
constexpr int kHighestVlanId = 4094;

// The common message a value format shows for a number outside its range:
// " Please enter a number between [MIN] and [MAX]!".
constexpr int kNumberRangeMessage = 8;

// That message for the given range.
std::string RangeMessage(int low, int high) {
    // Only the first [MIN] and the first [MAX] are replaced, and a text lacking one keeps it as it
    // is. With 1 and 4094 the message reads " Please enter a number between 1 and 4094!".
    std::string text = CommonMessages->Text(kNumberRangeMessage);
    for (auto [field, value] : {std::pair{std::string("[MIN]"), low}, std::pair{std::string("[MAX]"), high}}) {
        const std::size_t at = text.find(field);
        if (at != std::string::npos) text.replace(at, field.size(), std::to_string(value));
    }
    return text;
}

}  // namespace

TMultpAuthGuestVlanForm::TMultpAuthGuestVlanForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("MultpAuthGuestVlanForm");
    SetCaption("Multiple Authentication Guest VLAN");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 560, 180);
    ListView1->SetGridLines(true);
    Label1 = Place<TLabel>(this, "Label1", 8, 202, 90, 13, "Guest VLAN ID");
    VIDEdit = Place<TEdit>(this, "VIDEdit", 104, 198, 80, 21);
    cbxDel = Place<TComboBox>(this, "cbxDel", 200, 198, 100, 21);
    cbxDel->SetStyle(csDropDownList);
    // Never shown: it only carries the row status item that Add and Delete select before their
    // writes, being bound to cgStatus.
    cbxDel->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 228, 652, 270);

    StaticText1 = Place<TStaticText>(this, "StaticText1", 580, 8, 80, 17);
    StaticText1->SetAutoSize(false);
    StaticText1->SetWidth(80);
    StaticText1->SetHeight(17);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    BT_Get = Place<TButton>(this, "BT_Get", 580, 32, 80, 25, "Refresh");
    ADDButton = Place<TButton>(this, "ADDButton", 580, 64, 80, 25, "Add");
    SetBtn = Place<TButton>(this, "SetBtn", 580, 96, 80, 25, "Edit");
    DelBtn = Place<TButton>(this, "DelBtn", 580, 128, 80, 25, "Delete");
    BT_Close = Place<TButton>(this, "BT_Close", 580, 160, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    ADDButton->OnClick = [this](TObject* s) { ADDButtonClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    DelBtn->OnClick = [this](TObject* s) { DelBtnClick(s); };
    BT_Close->OnClick = [this](TObject* s) { BT_CloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
}

void TMultpAuthGuestVlanForm::FormCreate(TObject* Sender) {
    GuestPorts = AddPicker("Guest VLAN Ports", PageControl1);
    try {
        // A mode-0 binder owned by the form, with one key column and the port-access time-out of
        // 300 × 10 ms, that is 3 s.
        GuestVlanRequest = NewBlockingBinder(this, CompoundAuthenticationGuestVlanTable, MVT_UMV, 1, StatusLine(),
                                             kPortAccessTimeout);
        GuestVlanRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        // A row whose ports cannot be shown leaves the inputs empty.
        GuardRowSelection([this] {
            ClearPickers();
            VIDEdit->SetText("");
            NoRowButtons();
        });
        BindPicker(GuestVlanRequest, cgPorts, GuestPorts);
        GuestVlanRequest->BindFormatted(cgVlanId, "%i{n1x4094l4}", VIDEdit);
        GuestVlanRequest->BindEdit(cgStatus, cbxDel);
        GuestVlanRequest->Get();
        // Puts the row count into StaticText1 after the first read.
        ListView1Change(Sender);
    } catch (const std::exception& e) {
        // When construction of the binder itself raised, there is no binder to show the fault.
        if (GuestVlanRequest) GuestVlanRequest->ShowStatus(e.what());
    }
    // Runs after a fault too, so the window always opens with Add enabled and Edit and Delete
    // disabled.
    NoRowButtons();
    DataComplete = true;
}

void TMultpAuthGuestVlanForm::ReadTable() {
    NoRowButtons();
    GuestVlanRequest->Get();
    VIDEdit->SetText("");
}

void TMultpAuthGuestVlanForm::BT_GetClick(TObject*) {
    // A read asked for while the binder is still busy is dropped, not queued.
    if (!GuestVlanRequest || GuestVlanRequest->Busy) return;
    VIDEdit->SetText("");
    // The read empties the list first: no row is selected after it.
    NoRowButtons();
    StatusOnFault(GuestVlanRequest, [this] { GuestVlanRequest->Get(); });
    // Runs even when the read failed, so the counter matches what the list holds.
    ListView1Change(nullptr);
}

void TMultpAuthGuestVlanForm::NoRowButtons() {
    SetBtn->SetEnabled(false);
    DelBtn->SetEnabled(false);
    ADDButton->SetEnabled(true);
}

void TMultpAuthGuestVlanForm::ListView1Click(TObject*) {
    const bool row = RowSelected();
    SetBtn->SetEnabled(row);
    DelBtn->SetEnabled(row);
    // Add is offered only with no row selected; Edit and Delete only with one.
    ADDButton->SetEnabled(!row);
}

bool TMultpAuthGuestVlanForm::CheckVlanId() {
    // Text that is not a number becomes 0 and so fails the range test: "abc" and "4095" are both
    // refused.
    const int id = StrToIntDef(VIDEdit->Text(), 0);
    if (id >= kLowestVlanId && id <= kHighestVlanId) return true;
    ShowMessage(RangeMessage(kLowestVlanId, kHighestVlanId));
    FocusIfEnabled(VIDEdit);
    return false;
}

void TMultpAuthGuestVlanForm::ListView1Change(TObject*) {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

// The writes work on the row whose VLAN ID stands in VIDEdit: the prepare
// step of each set takes the instance from the controls.
void TMultpAuthGuestVlanForm::ADDButtonClick(TObject* Sender) {
    if (!GuestVlanRequest || GuestVlanRequest->Busy) return;
    if (!CheckVlanId()) return;
    StatusOnFault(GuestVlanRequest, [this] {
        {
            // The row comes into being by its status alone ...
            LeaveOut statusOnly(GuestVlanRequest, {cgPorts});
            // Because cbxDel is bound to cgStatus, the index chosen here is the value the status
            // column writes.
            cbxDel->SetItemIndex(CreateAndGoOption);
            GuestVlanRequest->Set(0, true, "");
        }
        {
            // ... then gets its member ports.
            LeaveOut portsOnly(GuestVlanRequest, {cgStatus});
            GuestVlanRequest->Set(0, true, "");
        }
        // Reads back inside the guarded step, so a fault in either Set skips this read.
        ReadTable();
    });
    // Runs whether or not a step faulted, so the list, counter and buttons are refreshed after any
    // outcome.
    BT_GetClick(Sender);
}

void TMultpAuthGuestVlanForm::SetBtnClick(TObject*) {
    // Unlike Add, Edit does not range-check the VLAN ID before writing.
    if (!GuestVlanRequest || GuestVlanRequest->Busy || !RowSelected()) return;
    StatusOnFault(GuestVlanRequest, [this] {
        {
            LeaveOut portsOnly(GuestVlanRequest, {cgStatus});
            GuestVlanRequest->Set(0, true, "");
        }
        ReadTable();
    });
}

void TMultpAuthGuestVlanForm::DelBtnClick(TObject* Sender) {
    if (!GuestVlanRequest || GuestVlanRequest->Busy || !RowSelected()) return;
    StatusOnFault(GuestVlanRequest, [this] {
        // No question first.
        LeaveOut statusOnly(GuestVlanRequest, {cgPorts});
        // The destroy item of the status column; no ReadTable inside, because the BT_GetClick
        // below does the read.
        cbxDel->SetItemIndex(DestroyOption);
        GuestVlanRequest->Set(0, true, "");
    });
    BT_GetClick(Sender);
}

void TMultpAuthGuestVlanForm::BT_CloseClick(TObject*) {
    Close();
}

void GuestVLANTable1Click(TObject*) {
    // Opens the window through the global pointer, with the caption prefix for its status lines.
    ShowFeatureForm(MultpAuthGuestVlanForm, ApplicationOwner(), "Compound Authentication Guest VLAN Table: ");
}
