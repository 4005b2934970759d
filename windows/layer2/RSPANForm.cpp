/*
 * Edits the RSPAN table, whose rows are keyed by VLAN ID and hold source ingress and egress port
 * sets, a redirect port, a mirror group ID and a row status. The three port sets are edited in
 * pickers on a page control. Reads and writes run asynchronously through StartGet and StartSet.
 * Refresh and the row writes clear DataComplete first and refuse to start while it is false or the
 * request is busy, and a failure sets it back to true. When any row has a mirror group other than
 * "0", the window is in group mode: only grouped rows may have their source ports and group edited
 * and written. Add and Delete write only the VLAN ID and the row status, while Set writes the
 * other columns.
 */
#include "windows/layer2/RSPANForm.h"

#include <cstdlib>

#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TRSPANForm* RSPANForm = nullptr;

namespace {

constexpr int kWidth = 646;
constexpr int kHeight = 483;
// The list's sub-item of the mirror group ID (sub-items are records 1 to 5).
constexpr int kGroupSubItem = 4;

// A whole decimal number, sign allowed.
bool ReadNumber(const std::string& text, long& value) {
    // Empty text fails. The whole string must be consumed, so "3 " or "3a" is refused, while "+3"
    // gives 3.
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtol(text.c_str(), &end, 10);
    return end && *end == '\0';
}

}  // namespace

TRSPANForm::TRSPANForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("RSPANForm");
    SetCaption("RSPAN Table");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 530, 190);
    Label1 = Place<TLabel>(this, "Label1", 550, 8, 80, 13, "Samples");
    StaticText1 = Place<TStaticText>(this, "StaticText1", 550, 26, 80, 17, "0");
    RefreshBtn = Place<TButton>(this, "RefreshBtn", 550, 52, 80, 25, "Refresh");
    btnSet = Place<TButton>(this, "btnSet", 550, 84, 80, 25, "Set");
    btnAdd = Place<TButton>(this, "btnAdd", 550, 116, 80, 25, "Add");
    btnDelete = Place<TButton>(this, "btnDelete", 550, 148, 80, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 550, 180, 80, 25, "Close");

    Label2 = Place<TLabel>(this, "Label2", 8, 212, 50, 13, "VLAN ID");
    ED_VLANID = Place<TEdit>(this, "ED_VLANID", 64, 208, 60, 21);
    Label3 = Place<TLabel>(this, "Label3", 140, 212, 96, 13, "Mirror Group ID");
    MirrorIDEdit = Place<TEdit>(this, "MirrorIDEdit", 240, 208, 60, 21);
    Label4 = Place<TLabel>(this, "Label4", 320, 212, 34, 13, "Status");
    CBoxStatus = Place<TComboBox>(this, "CBoxStatus", 360, 208, 100, 21);
    CBoxStatus->SetStyle(csDropDownList);
    // The status is chosen by code only (createAndGo or destroy), so its combo and label stay
    // hidden.
    Label4->SetVisible(false);
    CBoxStatus->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 238, 622, 190);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    // Run by the binder before it shows a row: a row let go clears the entry.
    ListView1->OnSelectItem = [this](TObject* s, TListItem*, bool selected) {
        if (!selected && !ListView1->Selected()) ListView1Click(s);
    };
    // Keeps the "Samples" count equal to the number of list rows.
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
    RefuseCloseWhileReading("Get data not complete");
}

void TRSPANForm::FormCreate(TObject*) {
    // The pickers must exist before the binds below refer to them.
    IngressPorts = AddPicker("Ingress Ports", PageControl1);
    EgressPorts = AddPicker("Egress Ports", PageControl1);
    RedirectPorts = AddPicker("Redirect Port", PageControl1);

    try {
        RspanRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        RspanRequest->Request.VarList = QvSNMPVarList(RspanMibTable, MVT_UMV, 1);
        RspanRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        GuardRowSelection([this] { ListView1Click(nullptr); }, [this] { ListView1Click(nullptr); });
        RspanRequest->BindFormatted(rsVlanId, "%i{n1x4094l4}", ED_VLANID);
        BindPicker(RspanRequest, rsSourceIngress, IngressPorts);
        BindPicker(RspanRequest, rsSourceEgress, EgressPorts);
        BindPicker(RspanRequest, rsRedirect, RedirectPorts);
        RspanRequest->BindEdit(rsRowStatus, CBoxStatus);
        RspanRequest->BindFormatted(rsMirrorGroupId, "%i", MirrorIDEdit);
        RspanRequest->SetStatusPanel(StatusLine());
        SetDoneHook(RspanRequest);
        StartGet(RspanRequest);
        ListView1Change(nullptr);
    } catch (const std::exception& e) {
        ShowFailureInPanel(e);
    }
    // Runs even after a failed start: no row chosen, mirror group locked, source checks off and
    // status set to createAndGo.
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
    EnableEdit(MirrorIDEdit, false);
    for (TStackingPortUitForm* picker : Pickers) picker->DisablePortChecks();
    SelectRowStatus(CBoxStatus, CreateAndGoItem);
}

void TRSPANForm::ShowFailureInPanel(const std::exception& error) {
    // Clearing the reading flag lets Refresh, Set, Add and Delete run again after a failure.
    DataComplete = true;
    if (StatusLine()) StatusLine()->SetText(error.what());
}

void TRSPANForm::EnableEdit(TEdit* edit, bool enabled) {
    edit->SetEnabled(enabled);
    // A disabled edit takes the menu colour so that it looks greyed.
    edit->SetColor(enabled ? clWindow : clMenu);
}

void TRSPANForm::ClearEntry() {
    ClearPickers();
    for (TStackingPortUitForm* picker : Pickers) picker->DisablePortChecks();
    EnableEdit(MirrorIDEdit, false);
    MirrorIDEdit->SetText("");
    ED_VLANID->SetText("");
    // VLAN ID is editable again so that a new key can be typed for Add.
    EnableEdit(ED_VLANID, true);
    btnSet->SetEnabled(false);
    SelectRowStatus(CBoxStatus, CreateAndGoItem);
}

void TRSPANForm::NoRowButtons() {
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
}

// A row whose mirror group ID is not "0".
bool TRSPANForm::InGroup(TListItem* row) {
    TStrings* cells = row->SubItems();
    // A row with fewer than five sub-items counts as not grouped. For example, "3" is grouped and
    // "0" is not.
    return cells->Count() > kGroupSubItem && cells->Strings(kGroupSubItem) != "0";
}

bool TRSPANForm::GroupMode() const {
    for (int i = 0; i < ListView1->Items()->Count(); ++i)
        if (InGroup(ListView1->Items()->Item(i))) return true;
    return false;
}

void TRSPANForm::RowShown() {
    EnableEdit(ED_VLANID, false);
    btnSet->SetEnabled(true);
    btnDelete->SetEnabled(true);
    btnAdd->SetEnabled(false);
    EnableEdit(MirrorIDEdit, true);
    RedirectPorts->EnablePortChecks();
    if (!GroupMode()) {
        // The binder enabled every bound box; outside group mode the source
        // sets stay as the last clearing left them.
        IngressPorts->DisablePortChecks();
        EgressPorts->DisablePortChecks();
        return;
    }
    // For example, with rows in groups 0 and 3, selecting the group 0 row locks its source pickers
    // and mirror ID.
    const bool grouped = InGroup(ListView1->Selected());
    for (TStackingPortUitForm* picker : {IngressPorts, EgressPorts})
        grouped ? picker->EnablePortChecks() : picker->DisablePortChecks();
    EnableEdit(MirrorIDEdit, grouped);
}

void TRSPANForm::ListView1Click(TObject*) {
    if (RowSelected()) {
        RowShown();
        return;
    }
    ClearEntry();
    NoRowButtons();
}

void TRSPANForm::ListView1Change(TObject*) {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TRSPANForm::RefreshBtnClick(TObject*) {
    // Ignored silently while a read or write is outstanding, unlike Set, Add and Delete, which
    // show a message.
    if (!DataComplete || !RspanRequest || RspanRequest->Busy) return;
    DataComplete = false;
    RspanRequest->Request.Active = true;
    try {
        StartGet(RspanRequest);
        ClearEntry();
    } catch (const std::exception& e) {
        ShowFailureInPanel(e);
    }
    // The buttons go back to the no-row state even when the read could not start.
    NoRowButtons();
}

void TRSPANForm::btnSetClick(TObject*) {
    if (!RowSelected() || !RspanRequest) return;
    if (!DataComplete || RspanRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    EnableEdit(ED_VLANID, false);
    // The row status is always left out, so Set never creates or destroys a row.
    std::vector<int> leftOut{rsRowStatus};  // a Set never changes the row's status
    const std::string groupText = MirrorIDEdit->Text();
    if (groupText == "0" || groupText.empty()) {
        // An empty or "0" group is not written, so the row keeps its group. Otherwise only 1 to 4
        // passes, and "5" is refused.
        leftOut.push_back(rsMirrorGroupId);
    } else {
        long group = 0;
        if (!ReadNumber(groupText, group) || group < 1 || group > 4) {
            ShowMessage("Please input a number between 1-4.");
            return;
        }
    }
    // In group mode an ungrouped row's source sets are not written, which matches the pickers
    // RowShown has disabled.
    if (GroupMode() && !InGroup(ListView1->Selected())) {
        leftOut.push_back(rsSourceIngress);
        leftOut.push_back(rsSourceEgress);
    }
    try {
        RspanRequest->Request.Active = true;
        bool sent = false;
        {
            // Every access word saved and put back when `write` goes.
            LeaveOut write(RspanRequest, {});
            // Marks each left-out column invalid on top of its saved access word, and the LeaveOut
            // guard puts every word back at the end of the block.
            for (int index : leftOut) RspanRequest->Request.VarList.GetVar(index)->access |= ACC_INVALID;
            sent = StartSet(RspanRequest, 0, true);
        }
        // The read waits its turn behind the write (one request at a time).
        if (sent) StartGet(RspanRequest);
    } catch (const std::exception& e) {
        ShowFailureInPanel(e);
    }
    NoRowButtons();
    ClearEntry();
}

// Add's and Delete's refusal while a read is outstanding.
bool TRSPANForm::MayWriteRow() {
    if (!DataComplete) {
        ShowMessage("Get data not complete");
        return false;
    }
    // A missing request refuses without a message.
    if (!RspanRequest) return false;
    if (RspanRequest->Busy) {
        ShowMessage("Get data not complete");
        return false;
    }
    return true;
}

// The row's VLAN ID (its instance) and the status item alone, then a read.
void TRSPANForm::WriteRowStatus(int statusItem) {
    try {
        // The hidden status combo carries the row action that the binder writes.
        SelectRowStatus(CBoxStatus, statusItem);
        DataComplete = false;
        RspanRequest->Request.Active = true;
        bool sent = false;
        {
            // Only the key and the status are written. For Add the key is the typed VLAN ID, and
            // for Delete it is the ID that the selected row put into the entry.
            LeaveOut write(RspanRequest, {rsSourceIngress, rsSourceEgress, rsRedirect, rsMirrorGroupId});
            sent = StartSet(RspanRequest, 0, true);
        }
        if (sent) StartGet(RspanRequest);
        // The entry is cleared while the read is still outstanding.
        ClearEntry();
    } catch (const std::exception& e) {
        ShowFailureInPanel(e);
    }
}

void TRSPANForm::btnAddClick(TObject*) {
    if (!MayWriteRow()) return;
    if (ED_VLANID->Text().empty()) {
        ShowMessage("VLAN ID need to input.");
        ED_VLANID->SetFocus();
        return;
    }
    WriteRowStatus(CreateAndGoItem);
}

void TRSPANForm::btnDeleteClick(TObject*) {
    if (!MayWriteRow() || !RowSelected()) return;
    WriteRowStatus(DestroyItem);
    // Delete then drops back to the no-row buttons, since its row is gone.
    NoRowButtons();
}

void TRSPANForm::btnCloseClick(TObject*) {
    Close();
}

// The menu handler that opens this window under the title prefix "RSPAN Table: ".
void RSPANTable1Click(TObject*) {
    ShowFeatureForm(RSPANForm, ApplicationOwner(), "RSPAN Table: ");
}
