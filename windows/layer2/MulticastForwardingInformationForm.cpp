/*
 * Shows the forward-all table in a list, one row per VLAN, with three port pickers on a page
 * control. It reads the table through one binder and writes the selected row back. The constructor
 * places the controls and wires the events. FormCreate runs on the create event: it builds the
 * pickers and the binder, ties the list's columns to the pickers and starts the first read.
 * Refresh reads again unless a read is already under way, and Set writes the selected row.
 * ShowSetState enables Set only while a row is selected; it runs on selection changes and from
 * FormCreate, Refresh and Set.
 */
#include "windows/layer2/MulticastForwardingInformationForm.h"

#include "mib/BridgeMibDefinitions.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

TMulticastForwardingInformationForm* MulticastForwardingInformationForm = nullptr;

TMulticastForwardingInformationForm::TMulticastForwardingInformationForm(TComponent* AOwner)
    : TFeatureForm(AOwner, 696, 514) {
    SetName("MulticastForwardingInformationForm");
    SetCaption("MulticastForwardingInformationForm");
    StatusBar1 = PlaceStatusBar();

    LV_dot1qForwardUnregisteredEntry = Place<TListView>(this, "LV_dot1qForwardUnregisteredEntry", 8, 8, 576, 180);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 196, 676, 260);
    RefreshBtn = Place<TButton>(this, "RefreshBtn", 600, 8, 80, 25, "Refresh");
    SetBtn = Place<TButton>(this, "SetBtn", 600, 40, 80, 25, "Set");
    ST_Count = Place<TStaticText>(this, "ST_Count", 600, 72, 80, 17, "0");
    btnClose = Place<TButton>(this, "btnClose", 600, 96, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // Set writes the selected VLAN's ports: on only while a row is shown.
    LV_dot1qForwardUnregisteredEntry->OnSelectItem = [this](TObject*, TListItem*, bool) { ShowSetState(); };
}

void TMulticastForwardingInformationForm::ShowSetState() {
    // The state is recomputed from the selection each time, so it needs no stored flag.
    SetBtn->SetEnabled(RowSelected());
}

void TMulticastForwardingInformationForm::FormCreate(TObject*) {
    DataComplete = true;
    // The three pickers must exist before BindPicker below ties each of them to its column.
    ForwardPorts = AddPicker("Forward Ports", PageControl1);
    StaticPorts = AddPicker("Static Ports", PageControl1);
    ForbiddenPorts = AddPicker("Forbidden Ports", PageControl1);
    try {
        // If the binder's construction throws, ForwardAllRequest stays null, which is why the
        // catch and the click handlers check it first.
        ForwardAllRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        ForwardAllRequest->Request.VarList = QvSNMPVarList(MulticastForwardingTable, MVT_FMV, 1);
        ForwardAllRequest->AttachListView(LV_dot1qForwardUnregisteredEntry, true);
        SetRowList(LV_dot1qForwardUnregisteredEntry);
        // Both callbacks recompute Set's state, so a row lost or regained by a read changes the
        // button too.
        GuardRowSelection([this] { ShowSetState(); }, [this] { ShowSetState(); });
        BindPicker(ForwardAllRequest, faAllPorts, ForwardPorts);
        BindPicker(ForwardAllRequest, faStaticPorts, StaticPorts);
        BindPicker(ForwardAllRequest, faForbiddenPorts, ForbiddenPorts);
        ForwardAllRequest->SetStatusPanel(StatusLine());
        ForwardAllRequest->Get();
        // Only an empty list sets the count here; otherwise ST_Count changes only through
        // ShowRowCount, which Refresh and Set call.
        if (LV_dot1qForwardUnregisteredEntry->Items()->Count() == 0) ST_Count->SetCaption("0");
    } catch (const std::exception& e) {
        // The binder may be null here if the error came from building it.
        if (ForwardAllRequest) ForwardAllRequest->ShowStatus(e.what());
    }
    // This runs after a failure too, so Set starts disabled when no row is selected.
    ShowSetState();
}

void TMulticastForwardingInformationForm::ShowRowCount() {
    // The caption is the list's row count, for example "3" for three rows.
    ST_Count->SetCaption(std::to_string(LV_dot1qForwardUnregisteredEntry->Items()->Count()));
}

void TMulticastForwardingInformationForm::RefreshBtnClick(TObject*) {
    // No binder exists when FormCreate failed to build it, so there is nothing to read.
    if (!ForwardAllRequest) return;
    try {
        ForwardAllRequest->Request.Active = true;
        // A walk under way already brings the rows: a second Refresh adds none.
        if (!ForwardAllRequest->Busy) ForwardAllRequest->Get();
        ShowRowCount();
    } catch (const std::exception& e) {
        ForwardAllRequest->ShowStatus(e.what());
    }
    ShowSetState();
}

void TMulticastForwardingInformationForm::SetBtnClick(TObject*) {
    // Nothing is written without a binder and a selected row, since the row gives the entry being
    // written.
    if (!ForwardAllRequest || !RowSelected()) return;
    try {
        // Only the static and forbidden ports are writable: the forward
        // ports' boxes are never sent.
        ForwardAllRequest->Request.Active = true;
        ForwardAllRequest->Set(1, true, nullptr);
        ShowRowCount();
        ShowSetState();
    } catch (const std::exception& e) {
        ForwardAllRequest->ShowStatus(e.what());
    }
}

void TMulticastForwardingInformationForm::btnCloseClick(TObject*) {
    Close();
}

void MulticastForwardingInformation1Click(TObject*) {
    // The form is opened through the shared global pointer, with the main window as its owner.
    ShowFeatureForm(MulticastForwardingInformationForm, MainWindowOwner(), "Multicast Forwarding Information: ");
}
