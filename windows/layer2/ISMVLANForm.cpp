/*
 * Edits the IGMP snooping multicast VLAN table through one SNMP binder that fills both the list
 * view and the editor controls. FormCreate builds four port pickers, binds each table object to an
 * edit, combo box or picker, and starts the first read. The form then stays in add mode until a
 * row is selected. Add, Set and Delete each return early when their guard refuses. Otherwise they
 * set the binder active, write inside a LeaveOut scope that drops the objects with nothing to
 * send, clear DataComplete and read the table again. The count caption follows every list change,
 * and Stop only clears the binder's Active flag.
 */
#include "windows/layer2/ISMVLANForm.h"

#include <algorithm>

#include "mib/Oid_model.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer2/SnoopingRowWrites.h"

// Starts null; IGMPMulticastVLAN1Click hands it to ShowFeatureForm together with the main window
// owner.
TISMVLANForm* ISMVLANForm = nullptr;

namespace {

// One message serves three places: the close guard, Add when the last read is unfinished, and the
// shared row-write guard used by Set and Delete.
const char* const kNotReady = "Get data not complete";
// Index 1, the second item of the Replace Priority box. FormCreate selects it at the end of every
// create, even after a failed start.
constexpr int kFalseItem = 1;
constexpr int kNone = -1;  // an index LeaveOut passes over

// Returns true at the first ticked box. A picker with no boxes, or none ticked, gives false. Each
// item is cast to TCheckBox, so PortCheckBoxes must hold only check boxes.
bool AnyTicked(TStackingPortUitForm* picker) {
    for (int i = 0; i < picker->PortCheckBoxes->Count(); ++i)
        if (static_cast<TCheckBox*>(picker->PortCheckBoxes->Items(i))->Checked()) return true;
    return false;
}

// True when the port text holds any character other than '0' and space. "0 0 1 0" gives true;
// "0000", "0 0" and the empty string that SelectedRowValue returns for a missing value all give
// false.
bool HasPort(const std::string& bitmap) {
    return std::any_of(bitmap.begin(), bitmap.end(), [](char c) { return c != '0' && c != ' '; });
}

}  // namespace

// Lays out the controls at fixed positions on a 680 by 566 form and wires the events. No SNMP work
// happens here; it waits for FormCreate.
TISMVLANForm::TISMVLANForm(TComponent* AOwner) : TFeatureForm(AOwner, 680, 566) {
    SetName("ISMVLANForm");
    SetCaption("IGMP Snooping Multicast VLAN");
    StatusBar1 = PlaceStatusBar();

    lvISMVLAN = Place<TListView>(this, "lvISMVLAN", 8, 8, 572, 170);
    Label1 = Place<TLabel>(this, "Label1", 8, 192, 96, 13, "VLAN ID (2-4094)");
    ED_VLANID = Place<TEdit>(this, "ED_VLANID", 108, 188, 56, 21);
    Label2 = Place<TLabel>(this, "Label2", 176, 192, 64, 13, "VLAN Name");
    ED_VLANName = Place<TEdit>(this, "ED_VLANName", 244, 188, 120, 21);
    Label3 = Place<TLabel>(this, "Label3", 376, 192, 64, 13, "VLAN State");
    cbxVLANState = Place<TComboBox>(this, "cbxVLANState", 444, 188, 96, 21);
    Label4 = Place<TLabel>(this, "Label4", 8, 220, 96, 13, "Remap Priority");
    RemapPriorityEdit = Place<TEdit>(this, "RemapPriorityEdit", 108, 216, 56, 21);
    Label5 = Place<TLabel>(this, "Label5", 176, 220, 96, 13, "Replace Priority");
    CBoxRaplacePriority = Place<TComboBox>(this, "CBoxRaplacePriority", 276, 216, 88, 21);
    Label6 = Place<TLabel>(this, "Label6", 376, 220, 104, 13, "Replace Source IP");
    edtSourceIP = Place<TEdit>(this, "edtSourceIP", 484, 216, 120, 21);
    Label7 = Place<TLabel>(this, "Label7", 8, 248, 96, 13, "Range State");
    cbxRangeState = Place<TComboBox>(this, "cbxRangeState", 108, 244, 96, 21);
    Label8 = Place<TLabel>(this, "Label8", 216, 248, 72, 13, "Range Name");
    edtRangeName = Place<TEdit>(this, "edtRangeName", 292, 244, 180, 21);
    cbxStatus = Place<TComboBox>(this, "cbxStatus", 484, 244, 100, 21);
    // Drop-down lists, so each box holds either one of its listed items or nothing.
    for (TComboBox* box : {cbxVLANState, CBoxRaplacePriority, cbxRangeState, cbxStatus}) box->SetStyle(csDropDownList);
    // The row status box stays hidden. FormCreate binds it to mvRowStatus, and only code sets it:
    // CreateAndGoItem for Add, DestroyItem for Delete.
    cbxStatus->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 274, 660, 230);

    ST_Count2 = Place<TStaticText>(this, "ST_Count2", 592, 8, 76, 17, "0");
    RefreshBtn = Place<TButton>(this, "RefreshBtn", 592, 32, 76, 25, "Refresh");
    SetBtn = Place<TButton>(this, "SetBtn", 592, 60, 76, 25, "Set");
    AddBtn = Place<TButton>(this, "AddBtn", 592, 88, 76, 25, "Add");
    DeleteBtn = Place<TButton>(this, "DeleteBtn", 592, 116, 76, 25, "Delete");
    btnStop = Place<TButton>(this, "btnStop", 592, 144, 76, 25, "Stop");
    btnClose = Place<TButton>(this, "btnClose", 592, 172, 76, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    lvISMVLAN->OnSelectItem = [this](TObject* s, TListItem* i, bool sel) { lvISMVLANSelectItem(s, i, sel); };
    // Any list change, including the rows a read adds or removes, refreshes the count caption.
    lvISMVLAN->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    RefuseCloseWhileReading(kNotReady);
}

// The pickers are created before the try block because BindPicker needs them. Inside the try the
// binder is configured, every object bound and the first read started. A throw at any step leaves
// the later objects unbound and is reported by ShowFailure. AddMode and the two item selections at
// the end run in both cases.
void TISMVLANForm::FormCreate(TObject*) {
    SourcePorts = AddPicker("Source Ports", PageControl1);
    MemberPorts = AddPicker("Member Ports", PageControl1);
    TaggedMemberPorts = AddPicker("Tagged Member Ports", PageControl1);
    UntaggedSourcePorts = AddPicker("Untagged Source Ports", PageControl1);
    try {
        // If this line throws, Request stays null. That is why SelectedRowValue, RefreshBtnClick
        // and btnStopClick test it before use.
        Request = OwnBinder(new QvSNMPRequest2Edits(this));
        Request->Request.VarList = QvSNMPVarList(IgmpSnoopingMulticastVlanTable, MVT_UMV, 1);
        Request->AttachListView(lvISMVLAN, true);
        SetRowList(lvISMVLAN);
        // Whenever the guard fires, this call acts as a deselection, so the form falls back to
        // AddMode.
        GuardRowSelection([this] { lvISMVLANSelectItem(nullptr, nullptr, false); });
        Request->BindFormatted(mvVlanId, "%s", ED_VLANID);
        Request->BindFormatted(mvVlanName, "%s", ED_VLANName);
        BindPicker(Request, mvSourcePorts, SourcePorts);
        BindPicker(Request, mvMemberPorts, MemberPorts);
        Request->BindFormatted(mvReplaceSourceIp, "%s{I}", edtSourceIP);
        Request->BindFormatted(mvRangeName, "%s{l32}", edtRangeName);
        Request->BindEdit(mvRangeState, cbxRangeState);
        Request->BindEdit(mvVlanState, cbxVLANState);
        Request->BindEdit(mvRowStatus, cbxStatus);
        BindPicker(Request, mvUntagSourcePorts, UntaggedSourcePorts);
        Request->BindFormatted(mvRemapPriority, "%i{n0x8l1}", RemapPriorityEdit);
        Request->BindEdit(mvReplacePriority, CBoxRaplacePriority);
        BindPicker(Request, mvTagMemberPorts, TaggedMemberPorts);
        Request->SetStatusPanel(StatusLine());
        // The done hook is attached before StartGet, so the first read already reports through it.
        SetDoneHook(Request);
        StartGet(Request);
        ShowRowCount();
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
    // Runs after success and failure alike. The editor starts empty, with Set and Delete disabled
    // and Add enabled.
    AddMode();
    // Preselects createAndGo in the hidden status box so that the first Add creates a row.
    SelectRowStatus(cbxStatus, CreateAndGoItem);
    CBoxRaplacePriority->SetItemIndex(kFalseItem);
}

// Empties the pickers, the four text edits and the range and VLAN state boxes. The remap priority
// edit, the replace priority box and the hidden status box keep their values.
void TISMVLANForm::ClearEditor() {
    ClearPickers();
    ShowRowCount();
    for (TEdit* edit : {ED_VLANID, ED_VLANName, edtSourceIP, edtRangeName}) edit->SetText("");
    cbxRangeState->SetItemIndex(-1);
    cbxVLANState->SetItemIndex(-1);
}

void TISMVLANForm::NoRowButtons() {
    SetBtn->SetEnabled(false);
    DeleteBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
}

void TISMVLANForm::ShowRowCount() {
    ST_Count2->SetCaption(std::to_string(lvISMVLAN->Items()->Count()));
}

// Needs both the event flag and a selected item. Any deselection, or a Selected event with no item
// left, falls to AddMode and wipes the editor. A selection unlocks range state, source IP and
// range name, and swaps Add for Set and Delete.
void TISMVLANForm::lvISMVLANSelectItem(TObject*, TListItem*, bool Selected) {
    if (Selected && lvISMVLAN->Selected()) {
        SetBtn->SetEnabled(true);
        DeleteBtn->SetEnabled(true);
        AddBtn->SetEnabled(false);
        cbxRangeState->SetEnabled(true);
        edtSourceIP->SetEnabled(true);
        edtRangeName->SetEnabled(true);
        return;
    }
    AddMode();
}

// The range, the replacement address and the state belong to an existing
// multicast VLAN: with no row they are emptied and locked.
void TISMVLANForm::AddMode() {
    // ClearEditor empties these controls first, and the loops below also lock them. As long as
    // they stay empty, Add's checks leave their objects out of a new row's write.
    ClearEditor();
    NoRowButtons();
    for (TComboBox* box : {cbxRangeState, cbxVLANState}) {
        box->SetItemIndex(-1);
        box->SetEnabled(false);
    }
    for (TEdit* edit : {edtSourceIP, edtRangeName}) {
        edit->SetText("");
        edit->SetEnabled(false);
    }
}

// Finds the column that shows variable, using the binder's column order. Column 0 is the row
// caption and column n is SubItems[n-1]. With columns {mvVlanId, mvVlanName, mvSourcePorts},
// mvSourcePorts is column 2 and reads SubItems[1]. No selected row, no binder, a variable not
// shown, or too few sub-items each give the empty string.
std::string TISMVLANForm::SelectedRowValue(int variable) const {
    TListItem* row = lvISMVLAN->Selected();
    if (!row || !Request) return std::string();
    const std::vector<int> columns = Request->ColumnVariables();
    const auto at = std::find(columns.begin(), columns.end(), variable);
    if (at == columns.end()) return std::string();
    const int column = int(at - columns.begin());
    if (column == 0) return row->Caption();
    return column - 1 < row->SubItems()->Count() ? row->SubItems()->Strings(column - 1) : std::string();
}

// Example: with no box ticked and the row showing "0000", the result is true and the list is left
// out. With no box ticked but the row showing "0100", the result is false and the empty list goes
// into the write.
bool TISMVLANForm::NothingToWrite(int variable, TStackingPortUitForm* picker) const {
    return !AnyTicked(picker) && !HasPort(SelectedRowValue(variable));
}

// A new row needs both an ID and a name; if either is missing, a message is shown and the method
// returns before any write. Each of the four optional fields is left out when its text is empty.
// With only the source IP empty, the list is {mvReplaceSourceIp, kNone, kNone, kNone}. A throw
// goes to the binder's status line, not to ShowFailure.
void TISMVLANForm::AddMulticastVlan() {
    if (ED_VLANID->Text().empty()) {
        ShowMessage("Please specify VLAN ID");
        return;
    }
    if (ED_VLANName->Text().empty()) {
        ShowMessage("Please specify VLAN Name");
        return;
    }
    try {
        LeaveOut write(Request, {edtSourceIP->Text().empty() ? mvReplaceSourceIp : kNone,
                                 edtRangeName->Text().empty() ? mvRangeName : kNone,
                                 cbxRangeState->Text().empty() ? mvRangeState : kNone,
                                 cbxVLANState->Text().empty() ? mvVlanState : kNone});
        StartSet(Request, 0, true);
    } catch (const std::exception& e) {
        Request->ShowStatus(e.what());
    }
}

// Unlike Add, nothing is checked first, and the replacement source IP is not in the leave-out list
// even when its edit is empty. Each port list goes through NothingToWrite, which compares the
// picker with the selected row.
void TISMVLANForm::SetMulticastVlan() {
    try {
        LeaveOut write(Request, {edtRangeName->Text().empty() ? mvRangeName : kNone,
                                 cbxRangeState->Text().empty() ? mvRangeState : kNone,
                                 cbxVLANState->Text().empty() ? mvVlanState : kNone,
                                 NothingToWrite(mvSourcePorts, SourcePorts) ? mvSourcePorts : kNone,
                                 NothingToWrite(mvMemberPorts, MemberPorts) ? mvMemberPorts : kNone,
                                 NothingToWrite(mvUntagSourcePorts, UntaggedSourcePorts) ? mvUntagSourcePorts : kNone,
                                 NothingToWrite(mvTagMemberPorts, TaggedMemberPorts) ? mvTagMemberPorts : kNone});
        StartSet(Request, 0, true);
    } catch (const std::exception& e) {
        Request->ShowStatus(e.what());
    }
}

// Of the thirteen table objects, only mvVlanId and mvRowStatus are missing from this list.
void TISMVLANForm::DeleteMulticastVlan() {
    try {
        // The status alone: a removal names nothing else.
        LeaveOut write(Request,
                       {mvVlanName, mvSourcePorts, mvMemberPorts, mvReplaceSourceIp, mvRangeName, mvRangeState,
                        mvVlanState, mvUntagSourcePorts, mvRemapPriority, mvReplacePriority, mvTagMemberPorts});
        StartSet(Request, 0, true);
    } catch (const std::exception& e) {
        Request->ShowStatus(e.what());
    }
}

// While DataComplete is false or the binder is busy, the click is ignored with no message. Active
// is set again because Stop clears it. AddMode then resets the editor, also after a failed start.
void TISMVLANForm::RefreshBtnClick(TObject*) {
    if (!DataComplete) return;
    try {
        if (Request && Request->Busy) return;
        DataComplete = false;
        Request->Request.Active = true;
        StartGet(Request);
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
    AddMode();
}

void TISMVLANForm::AddBtnClick(TObject*) {
    // Unlike Refresh, a refused Add tells the user why.
    if (!DataComplete || !Request || Request->Busy) {
        ShowMessage(kNotReady);
        return;
    }
    try {
        {
            // A new multicast VLAN gets its source and member ports later.
            LeaveOut write(Request, {mvSourcePorts, mvMemberPorts});
            // Set before AddMulticastVlan, since the hidden status box may still hold DestroyItem
            // from an earlier Delete.
            SelectRowStatus(cbxStatus, CreateAndGoItem);
            Request->Request.Active = true;
            AddMulticastVlan();
            // Cleared even when AddMulticastVlan stopped at a missing ID or name, so the re-read
            // below follows every accepted click.
            DataComplete = false;
        }
        // Issued after the inner block has ended, so neither LeaveOut scope is alive during the
        // read.
        StartGet(Request);
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
    AddMode();
}

void TISMVLANForm::SetBtnClick(TObject*) {
    // The shared row-write guard decides whether a write may start; kNotReady is its message.
    if (RefusesSelectedRowWrite(*this, Request, kNotReady)) return;
    try {
        Request->Request.Active = true;
        SetMulticastVlan();
        DataComplete = false;
        StartGet(Request);
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
    AddMode();
}

void TISMVLANForm::DeleteBtnClick(TObject*) {
    if (RefusesSelectedRowWrite(*this, Request, kNotReady)) return;
    try {
        // The hidden status box must hold DestroyItem before the write, since DeleteMulticastVlan
        // keeps mvRowStatus in.
        SelectRowStatus(cbxStatus, DestroyItem);
        Request->Request.Active = true;
        DeleteMulticastVlan();
        DataComplete = false;
        StartGet(Request);
        if (lvISMVLAN->Items()->Count() == 0) ST_Count2->SetCaption("0");
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
    AddMode();
}

void TISMVLANForm::btnStopClick(TObject*) {
    // Only clears Active. Refresh, Add, Set and Delete each set it again before starting their
    // requests.
    if (Request) Request->Request.Active = false;
}

void TISMVLANForm::btnCloseClick(TObject*) {
    Close();
}

// Opens the form with the main window as owner, whereas the LLDP windows use the application
// owner.
void IGMPMulticastVLAN1Click(TObject*) {
    ShowFeatureForm(ISMVLANForm, MainWindowOwner(), "IGMP Snooping Multicast VLAN Table: ");
}
