/*
 * The dialog that adds a relay server row. Set (the button named DeleteBtn) checks the interface
 * name, the per-interface server limit counted from the table window's list view, and the IPv4
 * address. It then selects "valid" in the table window's status combo box, writes through the
 * table window's binder, starts a re-read and closes. Each activation clears and enables both
 * edits.
 */
#include "windows/layer3/NewBootpCtrlForm.h"

#include "shell/FocusIfEnabled.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/BOOTCtrlTableForm.h"

TNewBootpCtrlForm* NewBootpCtrlForm = nullptr;

namespace {

constexpr int kWidth = 391;
constexpr int kHeight = 118;

}  // namespace

TNewBootpCtrlForm::TNewBootpCtrlForm(TComponent* AOwner)
    : TFeatureForm(AOwner, kWidth, kHeight), TableForm(dynamic_cast<TBOOTCtrlTableForm*>(AOwner)) {
    SetName("NewBootpCtrlForm");
    SetCaption("New DHCP Ctrl Entry");
    Label1 = Place<TLabel>(this, "Label1", 12, 16, 90, 13, "Interface Name");
    Edit1 = Place<TEdit>(this, "Edit1", 110, 12, 150, 21);
    Label2 = Place<TLabel>(this, "Label2", 12, 48, 90, 13, "DHCP Server IP");
    Edit2 = Place<TEdit>(this, "Edit2", 110, 44, 150, 21);
    DeleteBtn = Place<TButton>(this, "DeleteBtn", 290, 12, 80, 25, "Set");
    BitBtn1 = Place<TButton>(this, "BitBtn1", 290, 44, 80, 25, "Close");

    OnActivate = [this](TObject* s) { FormActivate(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    BitBtn1->OnClick = [this](TObject* s) { BitBtn1Click(s); };
}

TNewBootpCtrlForm::~TNewBootpCtrlForm() {
    // The global is cleared only if it still points at this dialog.
    if (NewBootpCtrlForm == this) NewBootpCtrlForm = nullptr;
}

void TNewBootpCtrlForm::FormActivate(TObject*) {
    for (TEdit* edit : {Edit1, Edit2}) {
        EnableControl(edit);
        edit->SetText("");
    }
}

// Counts the list rows whose caption equals the name exactly. For example, two rows captioned
// "vlan1" give 2 for "vlan1".
int TNewBootpCtrlForm::ServersOf(const std::string& interfaceName) const {
    TListItems* rows = TableForm->ListView1->Items();
    int count = 0;
    for (int i = 0; i < rows->Count(); ++i)
        if (rows->Item(i)->Caption() == interfaceName) ++count;
    return count;
}

void TNewBootpCtrlForm::DeleteBtnClick(TObject*) {
    if (!TableForm || !TableForm->RelayRequest) return;
    QvSNMPRequest2Edits* binder = TableForm->RelayRequest;
    try {
        // Without a name the server would be added at an empty interface.
        if (Edit1->Text().empty()) {
            ShowMessage("Please input Interface Name.");
            FocusIfEnabled(Edit1);
            return;
        }
        // With four servers already on the interface the fifth is refused, since 4 >= MaxServers.
        if (ServersOf(Edit1->Text()) >= MaxServers) {
            MessageDlg("One interface can support four bootp servers at most.", mtWarning, mbOK);
            return;
        }
        // The address names the row: a malformed one would reach another.
        if (!CheckIPv4Text(Edit2->Text(), "Please input a valid IP")) {
            Edit2->SetFocus();
            return;
        }
        // The row status written is whatever this combo box holds, so "valid" is selected before
        // the write.
        TableForm->ComboBox1->SetItemIndex(TBOOTCtrlTableForm::ValidItem);
        binder->Request.Active = true;
        // If the write was not sent, the dialog stays open with the entries kept.
        if (!TableForm->StartSet(binder, 0, true)) return;
        // The table window is marked busy before the re-read starts.
        TableForm->DataComplete = false;
        TableForm->StartGet(binder);
        Edit1->SetText("");
        Edit2->SetText("");
        Close();
    } catch (const std::exception& e) {
        TableForm->ShowFailure(binder, e);
    }
}

void TNewBootpCtrlForm::BitBtn1Click(TObject*) {
    Close();
}
