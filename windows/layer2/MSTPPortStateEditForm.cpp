/*
 * Builds the modal dialog that edits one spanning tree port: fourteen label and control pairs laid
 * out in two columns, plus Set and Close buttons. The controls are only created here; the port
 * state window binds them to its table binder and writes them back when Set calls its
 * SetSelectedPort. On activation the key and the operational fields are greyed out. The global
 * pointer is cleared when the dialog is destroyed, but only if it still points at this dialog.
 */
#include "windows/layer2/MSTPPortStateEditForm.h"

#include <type_traits>

#include "vcl/StdCtrls.h"
#include "windows/layer2/MSTPPortStateForm.h"

TMSTPPortStateEditForm* MSTPPortStateEditForm = nullptr;

namespace {

constexpr int kWidth = 500;
constexpr int kHeight = 330;

}  // namespace

TMSTPPortStateEditForm::TMSTPPortStateEditForm(TComponent* AOwner) : TBasicForm(AOwner, kWidth, kHeight) {
    SetName("MSTPPortStateEditForm");
    SetCaption("MSTP Port State Information");

    // Two columns of label and control, in the table's order.
    int row = 0;
    // Places one label and one control at the next grid cell and creates the control as the
    // pointer's own type, so one lambda serves both edits and combo boxes. Example: the fifth call
    // (row 4) lands at left 8, top 80; the sixth (row 5) at left 253, top 80.
    auto place = [this, &row](const char* name, const char* label, auto*& field) {
        using Control = std::remove_pointer_t<std::remove_reference_t<decltype(field)>>;
        const int left = (row % 2) * 245 + 8;
        const int top = (row / 2) * 34 + 12;
        auto* caption = new TLabel(this);
        caption->SetParent(this);
        caption->SetBounds(left, top + 4, 120, 13);
        caption->SetCaption(label);
        field = new Control(this);
        field->SetParent(this);
        field->SetName(name);
        field->SetBounds(left + 125, top, 105, 21);
        ++row;
    };
    place("edtPortIndex", "Port Index", edtPortIndex);
    place("edtOperHelloTime", "Operate Hello Time", edtOperHelloTime);
    place("edtAdminHelloTime", "Admin Hello Time", edtAdminHelloTime);
    place("cbxPortEnable", "Port Enable", cbxPortEnable);
    place("edtExtPathCost", "External Path Cost", edtExtPathCost);
    place("cbxMigration", "Migration", cbxMigration);
    place("cbxAdminEdgePort", "Admin Edge", cbxAdminEdgePort);
    place("cbxOperEdgePort", "Operate Edge", cbxOperEdgePort);
    place("cbxAdminP2P", "Admin P2P", cbxAdminP2P);
    place("cbxOperP2P", "Operate P2P", cbxOperP2P);
    place("cbxSTPlbd", "Loopback Detection", cbxSTPlbd);
    place("cbxBPDUFlt", "BPDU Filtering", cbxBPDUFlt);
    place("cbxSTPRole", "Restricted Role", cbxSTPRole);
    place("cbxSTPTCN", "Restricted TCN", cbxSTPTCN);
    // Restricted Role and TCN stay editable: their text can be typed.
    for (TComboBox* box : {cbxPortEnable, cbxMigration, cbxAdminEdgePort, cbxOperEdgePort, cbxAdminP2P, cbxOperP2P,
                           cbxSTPlbd, cbxBPDUFlt})
        box->SetStyle(csDropDownList);

    // The buttons sit below the grid: fourteen controls fill seven rows, and the last row starts
    // at top 216 and ends at 237.
    btnEdit = new TButton(this);
    btnEdit->SetParent(this);
    btnEdit->SetName("btnEdit");
    btnEdit->SetBounds(160, 262, 80, 25);
    btnEdit->SetCaption("Set");
    btnClose = new TButton(this);
    btnClose->SetParent(this);
    btnClose->SetName("btnClose");
    btnClose->SetBounds(260, 262, 80, 25);
    btnClose->SetCaption("Close");

    OnActivate = [this](TObject* s) { FormActivate(s); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

TMSTPPortStateEditForm::~TMSTPPortStateEditForm() {
    // The global is cleared only when it names this dialog, so a newer dialog held in it is left
    // alone.
    if (MSTPPortStateEditForm == this) MSTPPortStateEditForm = nullptr;
}

// The key and the operational values are shown, never edited.
void TMSTPPortStateEditForm::FormActivate(TObject*) {
    for (TWinControl* control : {static_cast<TWinControl*>(edtPortIndex), static_cast<TWinControl*>(edtOperHelloTime),
                                 static_cast<TWinControl*>(cbxOperEdgePort), static_cast<TWinControl*>(cbxOperP2P)})
        control->SetEnabled(false);
}

// Set is handed to the port state window, whose binder holds the row; if that window no longer
// exists, the dialog simply closes.
void TMSTPPortStateEditForm::btnEditClick(TObject*) {
    // A write still under way keeps the dialog open.
    if (MSTPPortStateForm && !MSTPPortStateForm->SetSelectedPort()) return;
    Close();
}

void TMSTPPortStateEditForm::btnCloseClick(TObject*) {
    Close();
}
