/*
 * Builds the pool dialog as twelve rows of check box, label and value control, in table order, and
 * writes one pool through the owning pool table window's binder. The table window sets EditMode
 * and calls ShowModal, and FormActivate then shapes the rows for Add or Edit. btnSetClick marks
 * each row that must not be sent as ACC_INVALID in the binder's variable list, checks the rows
 * left, and sends a Set followed by a fresh Get. On every path after it changes the access words,
 * it hands them back through the table window's RestoreAccess, because the table's walk uses the
 * same list.
 */
#include "windows/layer3/DHCPPoolEdtForm.h"

#include "shell/FocusIfEnabled.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/DHCPPoolForm.h"
#include "windows/layer3/WriteChecks.h"

// Set by the pool table window when it creates the dialog, and cleared by the destructor.
TDHCPPoolEdtForm* DHCPPoolEdtForm = nullptr;

namespace {

constexpr int kWidth = 429;
constexpr int kHeight = 465;
constexpr int kRowTop = 12;
// Row i sits at kRowTop + i * kRowStep, so the Status row (index 11) sits at 12 + 11 * 32 = 364.
constexpr int kRowStep = 32;

}  // namespace

TDHCPPoolEdtForm::TDHCPPoolEdtForm(TComponent* AOwner)
    : TFeatureForm(AOwner, kWidth, kHeight), PoolForm(dynamic_cast<TDHCPPoolForm*>(AOwner)) {
    SetName("DHCPPoolEdtForm");
    SetCaption("DHCP Pool Edit");
    SetPosition(poScreenCenter);

    // Check box, label and value control of each object, in table order.
    const char* const boxes[] = {"cbxName", "cbxAddress", "cbxMask",   "cbxDomain", "cbxNType",  "cbxNState",
                                 "cbxDay",  "cbxHour",    "cbxMinute", "cbxBoot",   "cbxServer", "cbxNStatus"};
    const char* const labels[] = {
        "Name",      "Network Address", "Network Address Mask", "Domain Name", "NetBIOS Node Type", "Lease State",
        "Lease Day", "Lease Hour",      "Lease Minute",         "Boot File",   "Next Server",       "Status"};
    const char* const values[] = {"edtName", "edtAddress", "edMask",    "edtDomain", "cbxType",   "cbxState",
                                  "edtDay",  "edtHour",    "edtMinute", "edtBoot",   "edtServer", "cbxStatus"};
    // Node type, lease state and status are the three drop-down rows. The static_casts below rely
    // on this table matching the kind of each row.
    const bool combo[] = {false, false, false, false, true, true, false, false, false, false, false, true};
    for (int i = 0; i < 12; ++i) {
        const int top = kRowTop + i * kRowStep;
        Rows[i].box = Place<TCheckBox>(this, boxes[i], 8, top + 2, 17, 17);
        Rows[i].label = Place<TLabel>(this, nullptr, 30, top + 4, 130, 13, labels[i]);
        if (combo[i])
            Rows[i].value = Place<TComboBox>(this, values[i], 164, top, 150, 21);
        else
            Rows[i].value = Place<TEdit>(this, values[i], 164, top, 150, 21);
    }
    // The named pointers alias the rows, so Rows[i] and the named control are the same object.
    cbxName = Rows[dpName].box;
    cbxAddress = Rows[dpAddress].box;
    cbxMask = Rows[dpMask].box;
    cbxDomain = Rows[dpDomain].box;
    cbxNType = Rows[dpNodeType].box;
    cbxNState = Rows[dpLeaseState].box;
    cbxDay = Rows[dpLeaseDay].box;
    cbxHour = Rows[dpLeaseHour].box;
    cbxMinute = Rows[dpLeaseMinute].box;
    cbxBoot = Rows[dpBootFile].box;
    cbxServer = Rows[dpNextServer].box;
    cbxNStatus = Rows[dpStatus].box;
    edtName = static_cast<TEdit*>(Rows[dpName].value);
    edtAddress = static_cast<TEdit*>(Rows[dpAddress].value);
    edMask = static_cast<TEdit*>(Rows[dpMask].value);
    edtDomain = static_cast<TEdit*>(Rows[dpDomain].value);
    cbxType = static_cast<TComboBox*>(Rows[dpNodeType].value);
    cbxState = static_cast<TComboBox*>(Rows[dpLeaseState].value);
    edtDay = static_cast<TEdit*>(Rows[dpLeaseDay].value);
    edtHour = static_cast<TEdit*>(Rows[dpLeaseHour].value);
    edtMinute = static_cast<TEdit*>(Rows[dpLeaseMinute].value);
    edtBoot = static_cast<TEdit*>(Rows[dpBootFile].value);
    edtServer = static_cast<TEdit*>(Rows[dpNextServer].value);
    cbxStatus = static_cast<TComboBox*>(Rows[dpStatus].value);
    for (TComboBox* box : {cbxType, cbxState, cbxStatus}) box->SetStyle(csDropDownList);
    // Name is always part of the request and cannot be unchecked, because it names the pool
    // instance.
    cbxName->SetChecked(true);
    cbxName->SetEnabled(false);
    // Status is chosen in code rather than by the user, so its box is disabled and its row stays
    // hidden in both modes.
    cbxNStatus->SetEnabled(false);
    ShowRows(dpStatus, dpStatus, false);

    // The buttons stand in a column right of the rows, so that an Add,
    // which shows the Name row alone, keeps them all.
    btnSet = Place<TButton>(this, "btnSet", 330, 12, 85, 25, "Set Checked");
    btnCheck = Place<TButton>(this, "btnCheck", 330, 44, 85, 25, "Check All");
    ClearBtnButton = Place<TButton>(this, "ClearBtnButton", 330, 76, 85, 25, "Clear Checks");
    CloseBTN = Place<TButton>(this, "CloseBTN", 330, 108, 85, 25, "Close");

    OnActivate = [this](TObject* s) { FormActivate(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnCheck->OnClick = [this](TObject* s) { btnCheckClick(s); };
    ClearBtnButton->OnClick = [this](TObject* s) { ClearBtnButtonClick(s); };
    CloseBTN->OnClick = [this](TObject* s) { CloseBTNClick(s); };
}

void TDHCPPoolEdtForm::ShowRows(int first, int last, bool visible) {
    for (int i = first; i <= last; ++i) {
        Rows[i].box->SetVisible(visible);
        Rows[i].label->SetVisible(visible);
        Rows[i].value->SetVisible(visible);
    }
}

TDHCPPoolEdtForm::~TDHCPPoolEdtForm() {
    if (DHCPPoolEdtForm == this) DHCPPoolEdtForm = nullptr;
}

void TDHCPPoolEdtForm::FormActivate(TObject* Sender) {
    // Clearing first means no check from an earlier showing carries over into this one.
    ClearBtnButtonClick(Sender);
    if (EditMode == 0) {
        edtName->SetEnabled(true);
        edtName->SetText("");
        ShowRows(dpAddress, dpNextServer, false);
        ShowRows(dpStatus, dpStatus, false);
        // CloseBTN sits at 108, so the Add window is 178 high and still shows all four buttons.
        SetHeight(CloseBTN->Top() + 70);
        if (PoolForm) SetTop(PoolForm->Top() + 80);
        // An Add sends only the Name with the CreateAndGo status.
        SelectRowStatus(cbxStatus, CreateAndGoItem);
        btnSet->SetCaption("Add");
    } else {
        edtName->SetEnabled(false);
        ShowRows(dpAddress, dpNextServer, true);
        btnSet->SetCaption("Edit");
        // An Edit also selects CreateAndGo, but btnSetClick drops the Status row, so this choice
        // is never sent in that mode.
        SelectRowStatus(cbxStatus, CreateAndGoItem);
        // The Status row sits at 364, so the Edit window is 404 high.
        SetHeight(cbxStatus->Top() + 40);
    }
}

void TDHCPPoolEdtForm::btnCheckClick(TObject*) {
    // Only Address through Next Server can be checked, because Name is fixed and Status is hidden.
    for (int i = dpAddress; i <= dpNextServer; ++i) Rows[i].box->SetChecked(true);
}

void TDHCPPoolEdtForm::ClearBtnButtonClick(TObject*) {
    for (int i = dpAddress; i <= dpNextServer; ++i) Rows[i].box->SetChecked(false);
}

void TDHCPPoolEdtForm::CloseBTNClick(TObject*) {
    Close();
}

bool TDHCPPoolEdtForm::CheckedValuesHold(const QvSNMPVarList& list) {
    // Addresses, choices and numbers: empty, they would reach the switch as 0.
    for (int i : {dpAddress, dpMask, dpNodeType, dpLeaseState, dpLeaseDay, dpLeaseHour, dpLeaseMinute, dpNextServer}) {
        // Only rows the list still counts as writable are tested. Domain name and boot file are
        // not in the list above, so they may be left empty.
        if (list.IsWritable(i) && Rows[i].value->Text().empty()) {
            ShowMessage("Some Checked fields are empty.");
            FocusIfEnabled(dynamic_cast<TWinControl*>(Rows[i].value));
            return false;
        }
    }
    // Hours must read 0 to 23 and minutes 0 to 59. For example, an hour of 24 fails here and puts
    // the focus on the hour box.
    const std::pair<int, int> bounds[] = {{dpLeaseHour, 23}, {dpLeaseMinute, 59}};
    for (const auto& [i, most] : bounds) {
        if (list.IsWritable(i) && !CheckNumberText(Rows[i].value->Text(), 0, most)) {
            FocusIfEnabled(dynamic_cast<TWinControl*>(Rows[i].value));
            return false;
        }
    }
    // Once every row has passed, the shared layer 3 check decides on the list as a whole.
    return layer3::CheckSomethingToWrite(list);
}

void TDHCPPoolEdtForm::btnSetClick(TObject*) {
    // Without a binder there is nothing to write through, so the dialog just closes.
    QvSNMPRequest2Edits* binder = PoolForm ? PoolForm->PoolRequest : nullptr;
    if (!binder) {
        Close();
        return;
    }
    // A pool without a name would be created at instance 0.
    if (EditMode == 0 && edtName->Text().empty()) {
        ShowMessage("Please input Pool Name.");
        FocusIfEnabled(edtName);
        return;
    }
    try {
        binder->Request.Active = true;
        QvSNMPVarList& vars = binder->Request.VarList;
        // In Add mode every row from Address to Next Server is dropped, leaving only Name and
        // Status. In Edit mode only the unchecked rows are dropped.
        for (int i = dpAddress; i <= dpNextServer; ++i)
            if (EditMode == 0 || !Rows[i].box->Checked()) vars.GetVar(i)->access = ACC_INVALID;
        // An edit drops Status as well, so it never changes the row status.
        if (EditMode != 0) vars.GetVar(dpStatus)->access = ACC_INVALID;
        if (!CheckedValuesHold(vars)) {
            // The access words are put back before returning, so the table walk still reads every
            // column.
            PoolForm->RestoreAccess();
            return;
        }
        // The report is reset, so a message read after a failure belongs to this call.
        binder->Request.LastReport = QvSNMPError();
        const bool sent = binder->Set(0, true, nullptr);
        // The access words are restored before the Get, so the re-read covers all columns.
        PoolForm->RestoreAccess();
        if (!sent) {
            // Nothing went out: the table window is ready and says why.
            PoolForm->ShowResult(binder->Request.LastReport.message);
            // Returning here leaves the dialog open with the user's entries, so they can be
            // corrected and sent again.
            return;
        }
        binder->Request.LastReport = QvSNMPError();
        // The table is read back so the list shows the written pool.
        if (!binder->Get())
            PoolForm->ShowResult(binder->Request.LastReport.message);
        else if (EditMode != 0)
            PoolForm->DataComplete = false;
        Close();
    } catch (const std::exception& e) {
        PoolForm->RestoreAccess();
        // A thrown failure is shown in the table window's status bar, and the dialog stays open.
        PoolForm->ShowResult(e.what());
    }
}
