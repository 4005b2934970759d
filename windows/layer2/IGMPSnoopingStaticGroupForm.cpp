/*
 * Lists the IGMP snooping static group table and adds, changes and deletes its rows through one
 * binder. FormCreate adds the member-port picker, binds the list, the VLAN and address edits, the
 * picker and the hidden status combo, and starts the first read. Each write picks a RowStatus item
 * in the combo and goes through the shared row-write helpers. Afterwards the editor is cleared and
 * the buttons fall back to Add mode, and DataComplete gates Refresh and every write.
 */
#include "windows/layer2/IGMPSnoopingStaticGroupForm.h"

#include "mib/Oid_model.h"
#include "shell/StackingPortUitForm.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer2/SnoopingRowWrites.h"

TIGMPSnoopingStaticGroupForm* IGMPSnoopingStaticGroupForm = nullptr;

namespace {

// Index of the status combo item that Set selects before writing a changed row.
constexpr int kActiveItem = 0;
const char* const kNotReady = "Get data not complete";

}  // namespace

TIGMPSnoopingStaticGroupForm::TIGMPSnoopingStaticGroupForm(TComponent* AOwner) : TFeatureForm(AOwner, 667, 432) {
    SetName("IGMPSnoopingStaticGroupForm");
    SetCaption("IGMP Snooping Static Group Table");
    StatusBar1 = PlaceStatusBar();

    LV_IGMPStaticGroupEntry = Place<TListView>(this, "LV_IGMPStaticGroupEntry", 8, 8, 556, 150);
    Label1 = Place<TLabel>(this, "Label1", 8, 172, 44, 13, "VLAN ID");
    VlanIDEdit = Place<TEdit>(this, "VlanIDEdit", 56, 168, 60, 21);
    Label2 = Place<TLabel>(this, "Label2", 132, 172, 84, 13, "Group Address");
    RepalceIPEdit = Place<TEdit>(this, "RepalceIPEdit", 220, 168, 120, 21);
    CBoxStatus = Place<TComboBox>(this, "CBoxStatus", 356, 168, 100, 21);
    CBoxStatus->SetStyle(csDropDownList);
    // Hidden: the buttons choose the status, never the operator.
    CBoxStatus->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 196, 645, 190);

    Label3 = Place<TLabel>(this, "Label3", 576, 8, 48, 13, "Samples");
    StaticText1 = Place<TStaticText>(this, "StaticText1", 576, 24, 76, 17, "0");
    btnGet = Place<TButton>(this, "btnGet", 576, 48, 76, 25, "Refresh");
    btnSet = Place<TButton>(this, "btnSet", 576, 80, 76, 25, "Set");
    btnAdd = Place<TButton>(this, "btnAdd", 576, 112, 76, 25, "Add");
    btnDelete = Place<TButton>(this, "btnDelete", 576, 144, 76, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 576, 176, 76, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // A click lands after the binder has shown the row; letting a row go
    // is a click on the empty part of the list.
    LV_IGMPStaticGroupEntry->OnSelectItem = [this](TObject* s, TListItem*, bool selected) {
        if (!selected) LV_IGMPStaticGroupEntryClick(s);
    };
    // Rows are recounted both before and after each item change.
    LV_IGMPStaticGroupEntry->OnChanging = [this](TObject*, TListItem*, TItemChange, bool&) { ShowRowCount(); };
    LV_IGMPStaticGroupEntry->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    RefuseCloseWhileReading(kNotReady);
}

// The picker must exist before BindPicker uses it. Whether binding succeeds or throws, the buttons
// end in Add mode with createAndGo selected.
void TIGMPSnoopingStaticGroupForm::FormCreate(TObject*) {
    MemberPorts = AddPicker("Member Ports", PageControl1);
    try {
        Request = OwnBinder(new QvSNMPRequest2Edits(this));
        Request->Request.VarList = QvSNMPVarList(IgmpSnoopingStaticGroupTable, MVT_UMV, 2);
        Request->AttachListView(LV_IGMPStaticGroupEntry, true);
        SetRowList(LV_IGMPStaticGroupEntry);
        // Both callbacks rerun the click handler with no sender, so the buttons follow the
        // selection.
        GuardRowSelection([this] { LV_IGMPStaticGroupEntryClick(nullptr); },
                          [this] { LV_IGMPStaticGroupEntryClick(nullptr); });
        Request->BindFormatted(sgVlanId, "%i{n1x4094l4}", VlanIDEdit);
        Request->BindFormatted(sgGroupAddress, "%s{l16}", RepalceIPEdit);
        BindPicker(Request, sgMemberPorts, MemberPorts);
        Request->BindEdit(sgRowStatus, CBoxStatus);
        Request->SetStatusPanel(StatusLine());
        SetDoneHook(Request);
        StartGet(Request);
        ShowRowCount();
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
    NoRowButtons();
    SelectRowStatus(CBoxStatus, CreateAndGoItem);
}

// Unlocks both key edits, resets their color and text, empties the picker and returns the status
// to createAndGo, the state Add expects.
void TIGMPSnoopingStaticGroupForm::ClearEditor() {
    ClearPickers();
    for (TEdit* edit : {VlanIDEdit, RepalceIPEdit}) {
        edit->SetEnabled(true);
        edit->SetColor(clWindow);
        edit->SetText("");
    }
    SelectRowStatus(CBoxStatus, CreateAndGoItem);
}

void TIGMPSnoopingStaticGroupForm::NoRowButtons() {
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
}

void TIGMPSnoopingStaticGroupForm::ShowRowCount() {
    StaticText1->SetCaption(std::to_string(LV_IGMPStaticGroupEntry->Items()->Count()));
}

// A selected row enables Set and Delete and disables Add; without one the editor is cleared for a
// new entry.
void TIGMPSnoopingStaticGroupForm::LV_IGMPStaticGroupEntryClick(TObject*) {
    if (RowSelected()) {
        btnSet->SetEnabled(true);
        btnDelete->SetEnabled(true);
        btnAdd->SetEnabled(false);
        return;
    }
    ClearEditor();
    NoRowButtons();
}

// Does nothing while a read is outstanding. A busy binder ends the click with the editor
// untouched, while a missing binder still clears it. The buttons go to Add mode unless the click
// returned early.
void TIGMPSnoopingStaticGroupForm::btnGetClick(TObject*) {
    if (!DataComplete) return;
    try {
        if (Request && !ReadAgainUnlessBusy(*this, Request)) return;
        ClearEditor();
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
    NoRowButtons();
}

// Without a selection Set only clears the editor. While reading it shows the not-ready message and
// keeps the editor. Otherwise the status goes to the active item and the row goes to
// SetThenReadAgain.
void TIGMPSnoopingStaticGroupForm::btnSetClick(TObject*) {
    if (!RowSelected()) {
        ClearEditor();
        return;
    }
    if (!DataComplete) {
        ShowMessage(kNotReady);
        return;
    }
    if (Request) {
        try {
            SelectRowStatus(CBoxStatus, kActiveItem);
            SetThenReadAgain(*this, Request);
        } catch (const std::exception& e) {
            ShowFailure(Request, e);
        }
        NoRowButtons();
    }
    // Reached with or without a binder, so a ready, selected click always ends with a cleared
    // editor.
    ClearEditor();
}

void TIGMPSnoopingStaticGroupForm::btnAddClick(TObject*) {
    // The checks run in order: ready, VLAN ID present, address present, address is valid IPv4. The
    // first failure shows its message and writes nothing, and focus moves only into an enabled
    // edit.
    if (RefusesRowWrite(*this, Request, kNotReady)) return;
    if (VlanIDEdit->Text().empty()) {
        ShowMessage("Multicast VLAN ID need to input.");
        VlanIDEdit->SetFocus();
        return;
    }
    if (RepalceIPEdit->Text().empty()) {
        ShowMessage("Multicast Group IP Address need to input.");
        if (RepalceIPEdit->Enabled()) RepalceIPEdit->SetFocus();
        return;
    }
    if (!CheckIPv4Text(RepalceIPEdit->Text(), "Please input a valid IP")) {
        ShowMessage("IP Address in not valid.");
        if (RepalceIPEdit->Enabled()) RepalceIPEdit->SetFocus();
        return;
    }
    try {
        // The empty list masks no object, so the new row is sent whole with createAndGo.
        WriteRowStatus(*this, Request, CBoxStatus, CreateAndGoItem, {});
        ClearEditor();
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
}

void TIGMPSnoopingStaticGroupForm::btnDeleteClick(TObject*) {
    // Unlike Add, this needs a selected row.
    if (RefusesSelectedRowWrite(*this, Request, kNotReady)) return;
    try {
        // The status alone: a removal names nothing else.
        WriteRowStatus(*this, Request, CBoxStatus, DestroyItem, {sgMemberPorts});
        ClearEditor();
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
    // The buttons fall back to Add mode even when the write threw.
    NoRowButtons();
}

void TIGMPSnoopingStaticGroupForm::btnCloseClick(TObject*) {
    Close();
}

// Menu handler: shows the single static group window with this caption prefix.
void StaticGroupGroup1Click(TObject*) {
    ShowFeatureForm(IGMPSnoopingStaticGroupForm, MainWindowOwner(), "IGMP Snooping Static Group Table: ");
}
