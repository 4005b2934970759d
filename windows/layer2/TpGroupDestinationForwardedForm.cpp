/*
 * Shows the 802.1Q group table read-only: one binder walks the table into the list view and ties
 * the egress and GMRP-learnt port columns to two pickers on a page control. The form reads once
 * when created and again on Refresh, and the count label follows the list's item changes.
 */
#include "windows/layer2/TpGroupDestinationForwardedForm.h"

#include "mib/BridgeMibDefinitions.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"

TTpGroupDestinationForwardedForm* TpGroupDestinationForwardedForm = nullptr;

TTpGroupDestinationForwardedForm::TTpGroupDestinationForwardedForm(TComponent* AOwner)
    : TFeatureForm(AOwner, 696, 460) {
    SetName("TpGroupDestinationForwardedForm");
    SetCaption("Tp Group Destination Forwarded");
    StatusBar1 = PlaceStatusBar();

    LV_dot1qTpGroupEntry = Place<TListView>(this, "LV_dot1qTpGroupEntry", 8, 8, 576, 160);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 176, 676, 230);
    RefreshBtn = Place<TButton>(this, "RefreshBtn", 600, 8, 80, 25, "Refresh");
    btnClose = Place<TButton>(this, "btnClose", 600, 40, 80, 25, "Close");
    StaticText1 = Place<TStaticText>(this, "StaticText1", 600, 72, 80, 17, "0");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // Each item change rewrites the row count.
    LV_dot1qTpGroupEntry->OnChange = [this](TObject*, TListItem*, TItemChange) {
        StaticText1->SetCaption(std::to_string(LV_dot1qTpGroupEntry->Items()->Count()));
    };
}

void TTpGroupDestinationForwardedForm::FormCreate(TObject*) {
    // Marked ready at once; no handler here waits on it.
    DataComplete = true;
    // The pickers must exist before BindPicker ties the columns to them.
    EgressPorts = AddPicker("Egress Ports", PageControl1);
    LearntPorts = AddPicker("GMRP Learning Ports", PageControl1);
    try {
        TpGroupRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        TpGroupRequest->Request.VarList = QvSNMPVarList(MulticastFilteringInformationTable, MVT_UMV, 2);
        TpGroupRequest->AttachListView(LV_dot1qTpGroupEntry, true);
        SetRowList(LV_dot1qTpGroupEntry);
        // No callback on a selection change.
        GuardRowSelection(nullptr);
        BindPicker(TpGroupRequest, tgEgressPorts, EgressPorts);
        BindPicker(TpGroupRequest, tgLearntPorts, LearntPorts);
        TpGroupRequest->SetStatusPanel(StatusLine());
        TpGroupRequest->Get();
        // Sets the count directly when the read left no rows, as the change handler only runs on
        // item changes.
        if (LV_dot1qTpGroupEntry->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        // Shown only when the binder exists.
        if (TpGroupRequest) TpGroupRequest->ShowStatus(e.what());
    }
}

void TTpGroupDestinationForwardedForm::RefreshBtnClick(TObject*) {
    if (!TpGroupRequest) return;
    try {
        // Set even while busy; only the Get is skipped then.
        TpGroupRequest->Request.Active = true;
        // A walk under way already brings the rows: a second Refresh adds none.
        if (!TpGroupRequest->Busy) TpGroupRequest->Get();
    } catch (const std::exception& e) {
        TpGroupRequest->ShowStatus(e.what());
    }
}

void TTpGroupDestinationForwardedForm::btnCloseClick(TObject*) {
    Close();
}

void TpGroupDestinationForwarded1Click(TObject*) {
    ShowFeatureForm(TpGroupDestinationForwardedForm, MainWindowOwner(), "Tp Group Destination Forwarded: ");
}
