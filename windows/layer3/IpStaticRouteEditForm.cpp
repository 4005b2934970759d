/*
 * Collects one IPv4 static route in a modal dialog and writes it through the binder owned by the
 * table window, TIpStaticRouteForm, whose FormCreate binds these edits to the route table's
 * columns. FormActivate resets the fields on each showing according to RouteDialogMode: an
 * ordinary add leaves destination and mask editable, a default-route add fixes them at 0.0.0.0.
 * SetButtonClick runs the checks for that mode, leaves empty optional fields out of the write, and
 * asks the table to send the set and re-read. Each refusal goes through Refuse, which shows the
 * message and returns focus to the offending control.
 */
#include "windows/layer3/IpStaticRouteEditForm.h"

#include <exception>

#include "shell/AppContext.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer3/IpStaticRouteForm.h"
#include "windows/layer3/WriteChecks.h"

// The single instance, set by the table window when it creates the dialog and cleared when that
// window closes.
TIpStaticRouteEditForm* IpStaticRouteEditForm = nullptr;

namespace {

constexpr int kStatusValid = 1;  // "valid" in the Status combo box

const char* const kDefaultRouteQuestion =
    "If you want to add a default route which Destination ip and Mask both are 0.0.0.0, you should use Add "
    "Default Route button. If not, you can not add a static route with 0.0.0.0 as Mask. Do you want to add a "
    "defaut route?";

}  // namespace

// Table keeps the owner so the set, the re-read and the failure display all go through the table
// window.
TIpStaticRouteEditForm::TIpStaticRouteEditForm(TIpStaticRouteForm* AOwner) : TBasicForm(AOwner, 300, 300), Table(AOwner) {
    SetName("IpStaticRouteEditForm");
    SetCaption("Ip Static Route Edit");
    auto label = [this](const char* name, int top, const char* caption) {
        auto* l = new TLabel(this);
        l->SetParent(this);
        l->SetName(name);
        l->SetBounds(16, top + 4, 90, 13);
        l->SetCaption(caption);
        return l;
    };
    auto edit = [this](const char* name, int top) {
        auto* e = new TEdit(this);
        e->SetParent(this);
        e->SetName(name);
        e->SetBounds(112, top, 160, 21);
        return e;
    };
    Label1 = label("Label1", 16, "Destination");
    DesEdit = edit("DesEdit", 16);
    Label2 = label("Label2", 44, "Mask");
    MaskEdit = edit("MaskEdit", 44);
    Label3 = label("Label3", 72, "Next Hop");
    NextHopEdit = edit("NextHopEdit", 72);
    Label4 = label("Label4", 100, "Bakeup State");
    BakeupComboBox = new TComboBox(this);
    BakeupComboBox->SetParent(this);
    BakeupComboBox->SetName("BakeupComboBox");
    BakeupComboBox->SetBounds(112, 100, 160, 21);
    Label5 = label("Label5", 128, "Metric");
    MetricEdit = edit("MetricEdit", 128);
    Label6 = label("Label6", 156, "Status");
    cbxStatus = new TComboBox(this);
    cbxStatus->SetParent(this);
    cbxStatus->SetName("cbxStatus");
    cbxStatus->SetBounds(112, 156, 160, 21);
    // Drop-down list style allows picking only; ItemIndex stays -1 until something is picked,
    // which SetButtonClick reads as leaving the backup state out.
    for (TComboBox* box : {BakeupComboBox, cbxStatus}) box->SetStyle(csDropDownList);
    weightLabel = label("weightLabel", 184, "Weight");
    edtWeight = edit("edtWeight", 184);
    // Shown once the weight is bound.
    weightLabel->SetVisible(false);
    edtWeight->SetVisible(false);

    SetButton = new TButton(this);
    SetButton->SetParent(this);
    SetButton->SetName("SetButton");
    SetButton->SetBounds(60, 224, 80, 25);
    SetButton->SetCaption("Set");
    CloseButton = new TButton(this);
    CloseButton->SetParent(this);
    CloseButton->SetName("CloseButton");
    CloseButton->SetBounds(160, 224, 80, 25);
    CloseButton->SetCaption("Close");

    OnActivate = [this](TObject* s) { FormActivate(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

void TIpStaticRouteEditForm::FormActivate(TObject*) {
    // Cleared on every showing so a value picked last time is not sent again.
    BakeupComboBox->SetItemIndex(-1);
    BakeupComboBox->SetEnabled(true);
    const bool add = RouteDialogMode == rdmAdd;
    DesEdit->SetText(add ? "" : "0.0.0.0");
    MaskEdit->SetText(add ? "" : "0.0.0.0");
    DesEdit->SetEnabled(add);
    MaskEdit->SetEnabled(add);
    NextHopEdit->SetText("");
    MetricEdit->SetText("");
    edtWeight->SetText("");
    // Status is always "valid" and locked here: this dialog only creates routes.
    cbxStatus->SetItemIndex(kStatusValid);
    cbxStatus->SetEnabled(false);
}

// Always returns false so a check can end with return Refuse(...); a null message shows nothing,
// used after CheckIPv4Text, which is handed its own message text.
bool TIpStaticRouteEditForm::Refuse(const char* message, TWinControl* control) {
    if (message) ShowMessage(message);
    if (control && control->CanFocus()) control->SetFocus();
    return false;
}

bool TIpStaticRouteEditForm::AddChecks(bool& closed) {
    const std::string destination = DesEdit->Text();
    if (destination.empty()) return Refuse("Destination IP should be Set!", DesEdit);
    if (destination.size() > 16) return Refuse("IP should be 16 bit", DesEdit);
    if (destination == "0.0.0.0") {
        // Either answer writes nothing: OK leaves for the Add Default Route button.
        if (MessageDlg(kDefaultRouteQuestion, mtConfirmation, mbOKCancel) == mrOk) {
            closed = true;
            Close();
        } else if (DesEdit->CanFocus()) {
            DesEdit->SetFocus();
        }
        return false;
    }
    if (destination == "255.255.255.255") return Refuse("Destination ip can not be 255.255.255.255", DesEdit);
    if (!CheckIPv4Text(destination, "Please input a valid ip")) return Refuse(nullptr, DesEdit);
    const std::string mask = MaskEdit->Text();
    if (mask.empty()) return Refuse("Mask should be Set", MaskEdit);
    if (mask.size() > 16) return Refuse("IP should be 16 bit", MaskEdit);
    if (mask != "255.0.0.0" && mask != "255.255.0.0" && mask != "255.255.255.0" && mask != "255.255.255.255")
        return Refuse("Please input a valid mask", MaskEdit);
    // With destination and mask passed, the next-hop, metric and weight checks shared with
    // default-route mode decide the result.
    return NextHopChecks();
}

// Used alone in default-route mode, where destination and mask are locked at 0.0.0.0.
bool TIpStaticRouteEditForm::NextHopChecks() {
    const std::string nextHop = NextHopEdit->Text();
    if (nextHop.empty()) return Refuse("Next Hop should be Set", NextHopEdit);
    if (nextHop.size() > 16) return Refuse("Next Hop should be 16 bit", NextHopEdit);
    if (nextHop == "0.0.0.0") return Refuse("Next Hop can not be 0.0.0.0", NextHopEdit);
    if (nextHop == AgentAddressText) return Refuse("Next Hop can not be itself", NextHopEdit);
    if (!CheckIPv4Text(nextHop, "Please input a valid ip")) return Refuse(nullptr, NextHopEdit);
    const std::string metric = MetricEdit->Text();
    if (!layer3::RouteMetricHolds(metric)) return Refuse(layer3::kRouteMetricRange, MetricEdit);
    // The edit takes any one digit; the switch takes 0 to 4.
    const std::string weight = edtWeight->Text();
    if (!weight.empty() && !layer3::DecimalIn(weight, 0, 4)) return Refuse("Weight should between 0-4", edtWeight);
    return true;
}

void TIpStaticRouteEditForm::SetButtonClick(TObject*) {
    // Status is forced back to "valid" before checking, since the table window's Delete sets this
    // same combo box to invalid.
    cbxStatus->SetItemIndex(kStatusValid);
    bool closed = false;
    // closed is filled by AddChecks but only passed decides whether to go on; a closed dialog
    // returns like any refusal.
    const bool passed = RouteDialogMode == rdmAdd ? AddChecks(closed) : NextHopChecks();
    if (!passed) return;

    QvSNMPRequest2Edits* binder = Table->IpStaticRouteRequest;
    try {
        bool sent = false;
        {
            // Empty fields are not sent; Status "valid" creates the route.
            TFeatureForm::LeaveOut write(binder, {MetricEdit->Text().empty() ? isrMetric : -1,
                                                  edtWeight->Text().empty() ? isrWeight : -1,
                                                  BakeupComboBox->ItemIndex() < 0 ? isrBackupState : -1});
            // Inside the braces so write's destructor runs before the re-read; -1 in its list
            // stands for a field that is filled and so not left out.
            binder->Request.Active = true;
            sent = Table->StartSet(binder, 0, true);
        }
        // Re-read only if the set was sent; DataComplete is cleared first so the table's buttons
        // stay refused until the read ends.
        if (sent) {
            Table->DataComplete = false;
            Table->StartGet(binder);
        }
    } catch (const std::exception& e) {
        Table->ShowFailure(binder, e);
    }
    // The dialog closes after any attempt that passed the checks, whether it was sent, not sent or
    // threw.
    Close();
}

void TIpStaticRouteEditForm::CloseButtonClick(TObject*) {
    Close();
}
