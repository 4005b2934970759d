/*
 * The dialog that adds an IPv6 static route, in one of two modes that the table window sets before
 * showing it. Every activation resets the fields for the current mode. Set first runs Checks, then
 * writes through the table window's binder and re-reads the table if the write went out, and
 * closes the dialog. The binder reads its values from this dialog's edits, because the table
 * window's FormCreate binds its columns to them.
 */
#include "windows/layer3/Ipv6StaticRouteEditForm.h"

#include <exception>

#include "shell/FeatureForm.h"
#include "shell/LabelledRows.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/Ipv6StaticRouteForm.h"
#include "windows/layer3/WriteChecks.h"

TIpv6StaticRouteEditForm* Ipv6StaticRouteEditForm = nullptr;

namespace {

constexpr int kBackupNone = 2;  // "none" in the Backup State combo box
const char* const kBadIpv6 = "Please input a valid IPv6 address";

}  // namespace

// Table is kept so that Set can reach the binder and use the table window's StartSet, StartGet and
// ShowFailure.
TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(TIpv6StaticRouteForm* AOwner)
    : TBasicForm(AOwner, 360, 330), Table(AOwner) {
    SetName("Ipv6StaticRouteEditForm");
    SetCaption("IPv6 Static Route Edit");
    SetPosition(poOwnerFormCenter);
    LabelledRows rows(this, 16, 16, 96, 116, 228);
    Label1 = rows.Add("Label1", "Destination", edtDst, "edtDst");
    Label2 = rows.Add("Label2", "Prefix Length", edtPrefix, "edtPrefix");
    Label3 = rows.Add("Label3", "Interface Name", edtInterface, "edtInterface");
    Label4 = rows.Add("Label4", "Next Hop", edtNextHop, "edtNextHop");
    Label5 = rows.Add("Label5", "Metric", edtMetric, "edtMetric");
    Label8 = rows.Add("Label8", "Backup State", cbxBackup, "cbxBackup");
    Label7 = rows.Add("Label7", "Status", cbxStatus, "cbxStatus");
    for (TComboBox* box : {cbxBackup, cbxStatus}) box->SetStyle(csDropDownList);
    // The buttons go under the shown rows; the hidden ones follow them.
    const int buttonsTop = rows.Top() + 16;
    // Protocol and Weight are still created because the table window binds i6rProtocol to
    // edtProtocol, so that edit must exist even though it is hidden.
    Label6 = rows.Add("Label6", "Protocol", edtProtocol, "edtProtocol");
    Label9 = rows.Add("Label9", "Weight", edtWeight, "edtWeight");
    for (TControl* hidden : {static_cast<TControl*>(Label6), static_cast<TControl*>(edtProtocol),
                             static_cast<TControl*>(Label9), static_cast<TControl*>(edtWeight)})
        hidden->SetVisible(false);
    edtProtocol->SetEnabled(false);
    // The status is set only by code, as createAndGo on activation or destroy by the table
    // window's Delete, so the user never picks it.
    cbxStatus->SetEnabled(false);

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

void TIpv6StaticRouteEditForm::FormActivate(TObject*) {
    // This must run on every activation. The table window's Delete selects "destroy" in this same
    // combo box, and without the reset the next Add would write destroy.
    TFeatureForm::SelectRowStatus(cbxStatus, TFeatureForm::CreateAndGoItem);
    cbxStatus->SetEnabled(false);
    const bool add = RouteDialogMode == rdmAdd;
    // In rdmAddDefault mode the destination is 32 '0' characters and the prefix is "0", and both
    // are locked. Only the next hop, interface and metric are typed.
    edtDst->SetText(add ? "" : std::string(32, '0'));
    edtPrefix->SetText(add ? "" : "0");
    edtDst->SetEnabled(add);
    edtPrefix->SetEnabled(add);
    edtInterface->SetText("");
    edtNextHop->SetText("");
    edtProtocol->SetText("");
    edtMetric->SetText("");
    edtProtocol->SetEnabled(false);
    cbxBackup->SetItemIndex(kBackupNone);
}

// Returns false so that a check can read "return Refuse(...)". A null message is used where the
// check was already given its own text. The control is focused only when it can take focus.
bool TIpv6StaticRouteEditForm::Refuse(const char* message, TWinControl* control) {
    if (message) ShowMessage(message);
    if (control && control->CanFocus()) control->SetFocus();
    return false;
}

bool TIpv6StaticRouteEditForm::Checks() {
    const std::string destination = edtDst->Text();
    // The destination and prefix are checked only in add mode; in default mode they are preset and
    // disabled.
    if (RouteDialogMode == rdmAdd) {
        if (destination.empty()) return Refuse("Please Set Destination Address", nullptr);
        if (!CheckHexText(destination, 32, kBadIpv6)) return Refuse(nullptr, edtDst);
        if (edtPrefix->Text().empty()) return Refuse("Please Set Prefix length", nullptr);
        if (!layer3::DecimalIn(edtPrefix->Text(), 0, 128)) return Refuse("Prefix should between 0-128", edtPrefix);
    }
    const std::string nextHop = edtNextHop->Text();
    if (nextHop.empty()) return Refuse("Please Set Next Hop Address", nullptr);
    if (!CheckHexText(nextHop, 32, kBadIpv6)) return Refuse(nullptr, edtNextHop);
    // This is a plain text comparison. In default mode a next hop of 32 zeros equals the preset
    // destination and is refused.
    if (nextHop == destination) return Refuse("Duplicate IP address, Please input a valid Next Hop", edtNextHop);
    const std::string metric = edtMetric->Text();
    if (!layer3::RouteMetricHolds(metric)) return Refuse(layer3::kRouteMetricRange, edtMetric);
    return true;
}

void TIpv6StaticRouteEditForm::btnSetClick(TObject*) {
    if (!Checks()) return;
    // A null binder means the table window's FormCreate failed before the binder was made. The
    // dialog then just closes without writing.
    QvSNMPRequest2Edits* binder = Table->Ipv6StaticRouteRequest;
    if (!binder) {
        Close();
        return;
    }
    try {
        bool sent = false;
        {
            // Row Status "createAndGo" and the Backup State; the metric when given.
            TFeatureForm::LeaveOut write(binder, {edtMetric->Text().empty() ? i6rMetric : -1});
            // The inner braces end the LeaveOut before the re-read, so the read covers every
            // column. The re-read starts only when StartSet reports that the write was sent.
            sent = Table->StartSet(binder, 0, true);
        }
        if (sent) Table->StartGet(binder);
    } catch (const std::exception& e) {
        Table->ShowFailure(binder, e);
    }
    // Once Checks pass, the dialog closes on every path, whether the write was sent, refused or
    // threw.
    Close();
}

void TIpv6StaticRouteEditForm::btnCloseClick(TObject*) {
    Close();
}
