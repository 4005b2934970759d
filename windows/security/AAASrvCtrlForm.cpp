/*
 * Builds the window that adds a server host to an AAC server group or removes it, writing the
 * group, address, protocol and operation as one row of the server control table. The constructor
 * only lays out controls and wires events. FormCreate then makes the SNMP binder, binds the four
 * fields to table columns and starts a read, so MemberRequest stays null until then. btnSetClick
 * refuses to write until every field is filled and the address is valid IPv4.
 */
#include "windows/security/AAASrvCtrlForm.h"

#include "mib/Oid_mgmtsecurity.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "shell/FocusIfEnabled.h"

// Null until the window is first shown; ServerControl1Click hands it to ShowFeatureForm.
TAAASrvCtrlForm* AAASrvCtrlForm = nullptr;

namespace {

// Column indexes passed to BindFormatted and BindEdit, so their order must follow the table's
// columns.
enum MemberColumn { smGroupName, smIpAddress, smProtocol, smRowState };

}  // namespace

TAAASrvCtrlForm::TAAASrvCtrlForm(TComponent* AOwner) : TFeatureForm(AOwner, 420, 220) {
    SetName("AAASrvCtrlForm");
    SetCaption("Server Control Form");
    stbResult = PlaceStatusBar();

    lblSrvGrpName = Place<TLabel>(this, "lblSrvGrpName", 12, 16, 190, 13, "Server Group Name");
    edtSrvGrpName = Place<TEdit>(this, "edtSrvGrpName", 210, 12, 180, 21);
    lblSrvHostIP = Place<TLabel>(this, "lblSrvHostIP", 12, 46, 190, 13, "Server IP Address");
    edtSrvIP = Place<TEdit>(this, "edtSrvIP", 210, 42, 180, 21);
    lblAuthPtcl = Place<TLabel>(this, "lblAuthPtcl", 12, 76, 190, 13, "Server Authentication Protocol");
    cbxAuthPtcl = Place<TComboBox>(this, "cbxAuthPtcl", 210, 72, 180, 21);
    lblSrvRowState = Place<TLabel>(this, "lblSrvRowState", 12, 106, 190, 13, "Operate");
    cbxOper = Place<TComboBox>(this, "cbxOper", 210, 102, 180, 21);
    for (TComboBox* box : {cbxAuthPtcl, cbxOper}) box->SetStyle(csDropDownList);
    // Hidden: it gives the binder a list to attach its rows to, not something the user picks from.
    lvOper = Place<TListView>(this, "lvOper", 12, 12, 100, 40);
    lvOper->SetViewStyle(vsReport);
    lvOper->SetVisible(false);
    btnSet = Place<TButton>(this, "btnSet", 210, 140, 80, 25, "Set");
    btnClose = Place<TButton>(this, "btnClose", 310, 140, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
}

void TAAASrvCtrlForm::FormCreate(TObject*) {
    try {
        MemberRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        MemberRequest->Request.VarList = QvSNMPVarList(AacServerControlTable, MVT_UMV, 3);
        MemberRequest->AttachListView(lvOper, true);
        SetRowList(lvOper);
        MemberRequest->BindFormatted(smGroupName, "%s{l15}", edtSrvGrpName);
        MemberRequest->BindFormatted(smIpAddress, "%s{l16}", edtSrvIP);
        MemberRequest->BindEdit(smProtocol, cbxAuthPtcl);
        MemberRequest->BindEdit(smRowState, cbxOper);
        MemberRequest->SetStatusPanel(StatusLine());
        // The read starts only after every field is bound; a throw anywhere above leaves its
        // message on the status line instead of raising it.
        StartGet(MemberRequest);
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TAAASrvCtrlForm::btnSetClick(TObject*) {
    // Returns when FormCreate never made the binder, for example when its creation threw.
    if (!MemberRequest) return;
    // Checked in the order listed: the first missing field shows its message and stops the click,
    // so only one message appears at a time.
    const struct {
        bool missing;
        const char* message;
    } checks[] = {
        {edtSrvGrpName->Text().empty(), "Please input Server Group Name."},
        {edtSrvIP->Text().empty(), "Please input Server IP Address."},
        {cbxAuthPtcl->ItemIndex() < 0, "Please choose Server Authentication Protocol."},
        {cbxOper->ItemIndex() < 0, "Please choose Operate."},
    };
    for (const auto& check : checks) {
        if (!check.missing) continue;
        ShowMessage(check.message);
        return;
    }
    // The address becomes part of the row's instance: a malformed one
    // addresses another row, or none.
    if (!CheckIPv4Text(edtSrvIP->Text(), "Please input a valid ip")) {
        FocusIfEnabled(edtSrvIP);
        return;
    }
    // A fault raised while starting the write goes to the status line, like one from FormCreate.
    try {
        MemberRequest->Request.Active = true;
        StartSet(MemberRequest, 0, true);
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TAAASrvCtrlForm::btnCloseClick(TObject*) {
    Close();
}

// Shows the single window, owned by the application, with this text as the title it passes.
void ServerControl1Click(TObject*) {
    ShowFeatureForm(AAASrvCtrlForm, ApplicationOwner(), "AAC Server Settings: ");
}
