/*
 * Lists the port VLAN table and writes the settings of one port at a time. One binder, keyed by
 * the port alone, fills the list. The selected row's PVID goes to an integer edit, and the frame
 * types, ingress filtering and GVRP status go to drop-down lists. Refresh and Set both refuse with
 * the same message while the binder is busy. After a set, the row of the same port is selected
 * again by matching its caption.
 */
#include "windows/layer2/VLanPortInfomationForm.h"

#include "mib/BridgeMibDefinitions.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TVLanPortInfomationForm* VLanPortInfomationForm = nullptr;

namespace {

// The port VLAN table's objects.
enum { kPort, kPvid, kFrameTypes, kIngressFiltering, kGvrpStatus };

// Shown by both Refresh and Set while the binder is still busy.
const char* const kBusy = "Refresh Not Complete";

}  // namespace

TVLanPortInfomationForm::TVLanPortInfomationForm(TComponent* AOwner) : TFeatureForm(AOwner, 602, 440) {
    SetName("VLanPortInfomationForm");
    SetCaption("VLAN Port Information Form");
    StatusBar1 = PlaceStatusBar();

    LV_dot1qPortVlanEntry = Place<TListView>(this, "LV_dot1qPortVlanEntry", 8, 8, 490, 280);
    Label1 = Place<TLabel>(this, "Label1", 8, 302, 140, 13, "Port VLAN ID");
    PortVLanID = Place<TEdit>(this, "PortVLanID", 156, 298, 100, 21);
    Label2 = Place<TLabel>(this, "Label2", 8, 330, 140, 13, "Acceptable Frame Types");
    AcceptableFrameTypes = Place<TComboBox>(this, "AcceptableFrameTypes", 156, 326, 170, 21);
    Label3 = Place<TLabel>(this, "Label3", 8, 358, 140, 13, "Ingress Filtering");
    IngressFiltering = Place<TComboBox>(this, "IngressFiltering", 156, 354, 100, 21);
    Label4 = Place<TLabel>(this, "Label4", 270, 302, 80, 13, "GVRP Status");
    GvrpStatus = Place<TComboBox>(this, "GvrpStatus", 356, 298, 100, 21);
    // Drop-down lists, so these three values must be picked and cannot be typed.
    for (TComboBox* box : {AcceptableFrameTypes, IngressFiltering, GvrpStatus}) box->SetStyle(csDropDownList);

    ST_Count = Place<TStaticText>(this, "ST_Count", 510, 8, 80, 17, "0");
    RefreshBtn = Place<TButton>(this, "RefreshBtn", 510, 32, 80, 25, "Refresh");
    SetBtn = Place<TButton>(this, "SetBtn", 510, 64, 80, 25, "Set");
    btnClose = Place<TButton>(this, "btnClose", 510, 96, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    LV_dot1qPortVlanEntry->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
}

void TVLanPortInfomationForm::FormCreate(TObject*) {
    try {
        PortVlanRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        // One key object, so each row stands for one port.
        PortVlanRequest->Request.VarList = QvSNMPVarList(VlanPortTable, MVT_FMV, 1);
        PortVlanRequest->AttachListView(LV_dot1qPortVlanEntry, true);
        SetRowList(LV_dot1qPortVlanEntry);
        // Passed nullptr, so no clearing action is given here, unlike the other windows, which
        // empty their inputs at this point.
        GuardRowSelection(nullptr);
        // The same integer format as in the user priorities window: a letter cannot be typed into
        // the PVID edit.
        PortVlanRequest->BindFormatted(kPvid, "%i{}", PortVLanID);
        PortVlanRequest->BindEdit(kFrameTypes, AcceptableFrameTypes);
        PortVlanRequest->BindEdit(kIngressFiltering, IngressFiltering);
        PortVlanRequest->BindEdit(kGvrpStatus, GvrpStatus);
        PortVlanRequest->SetStatusPanel(StatusLine());
        StartGet(PortVlanRequest);
        if (LV_dot1qPortVlanEntry->Items()->Count() == 0) ST_Count->SetCaption("0");
        // The PVID edit is emptied after the read starts, so no value shows before a row is
        // chosen.
        PortVLanID->SetText("");
        ShowRowCount();
    } catch (const std::exception& e) {
        ShowFailure(PortVlanRequest, e);
    }
}

void TVLanPortInfomationForm::ShowRowCount() {
    ST_Count->SetCaption(std::to_string(LV_dot1qPortVlanEntry->Items()->Count()));
}

void TVLanPortInfomationForm::RefreshBtnClick(TObject*) {
    if (!PortVlanRequest) return;
    // Refuses while a read or write is running instead of starting a second one.
    if (PortVlanRequest->Busy) {
        ShowMessage(kBusy);
        return;
    }
    try {
        StartGet(PortVlanRequest);
        ShowRowCount();
    } catch (const std::exception& e) {
        ShowFailure(PortVlanRequest, e);
    }
}

void TVLanPortInfomationForm::SetBtnClick(TObject*) {
    if (!PortVlanRequest) return;
    if (PortVlanRequest->Busy) {
        ShowMessage(kBusy);
        return;
    }
    if (!RowSelected()) return;
    // The caption is copied as a string before the set, so the port can still be found by its text
    // after the rows change.
    const std::string port = LV_dot1qPortVlanEntry->Selected()->Caption();
    try {
        PortVlanRequest->PrepareSet();
        StartSet(PortVlanRequest, 1, true);
        // The same port stays shown until the re-read replaces the rows.
        for (int i = 0; i < LV_dot1qPortVlanEntry->Items()->Count(); ++i) {
            TListItem* row = LV_dot1qPortVlanEntry->Items()->Item(i);
            // Matching is by caption text: the first equal row is selected, and if none matches,
            // nothing is selected.
            if (row->Caption() == port) {
                row->SetSelected(true);
                break;
            }
        }
    } catch (const std::exception& e) {
        ShowFailure(PortVlanRequest, e);
    }
}

void TVLanPortInfomationForm::btnCloseClick(TObject*) {
    Close();
}

// Menu handler: opens the window under ApplicationOwner with this caption prefix.
void PortsInfo1Click(TObject*) {
    ShowFeatureForm(VLanPortInfomationForm, ApplicationOwner(), "802.1Q Port Information Table: ");
}
