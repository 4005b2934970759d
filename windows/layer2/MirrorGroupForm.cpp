/*
 * Lists the mirror group table through one binder and edits the selected group below the list,
 * with ingress and egress port pickers on a page control. The window has two modes. With no row
 * selected, only the group number can be typed and Add is the only row button. With a row
 * selected, the number is locked, while target port, state and pickers open for Set and Delete.
 * Add and Delete write only the row status; Set writes the row and then reads the table again.
 */
#include "windows/layer2/MirrorGroupForm.h"

#include "mib/Oid_model.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer2/SnoopingRowWrites.h"

TMirrorGroupForm* MirrorGroupForm = nullptr;

namespace {

// Shown when a close or a write is tried before the table read finishes.
const char* const kNotReady = "Get data not complete";

}  // namespace

TMirrorGroupForm::TMirrorGroupForm(TComponent* AOwner) : TFeatureForm(AOwner, 658, 483) {
    SetName("MirrorGroupForm");
    SetCaption("Mirror Group Table");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 548, 170);
    Label1 = Place<TLabel>(this, "Label1", 8, 192, 48, 13, "Group ID");
    ED_GroupID = Place<TEdit>(this, "ED_GroupID", 60, 188, 40, 21);
    Label3 = Place<TLabel>(this, "Label3", 116, 192, 72, 13, "Group State");
    groupStateComboBox = Place<TComboBox>(this, "groupStateComboBox", 192, 188, 96, 21);
    Label4 = Place<TLabel>(this, "Label4", 304, 192, 64, 13, "Target Port");
    TargetEdit = Place<TEdit>(this, "TargetEdit", 372, 188, 48, 21);
    Label2 = Place<TLabel>(this, "Label2", 436, 192, 36, 13, "Status");
    CBoxStatus = Place<TComboBox>(this, "CBoxStatus", 476, 188, 100, 21);
    for (TComboBox* box : {groupStateComboBox, CBoxStatus}) box->SetStyle(csDropDownList);
    // The status box stays hidden because the code fills in its value before each write,
    // create-and-go or destroy.
    Label2->SetVisible(false);
    CBoxStatus->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 218, 634, 219);

    Label5 = Place<TLabel>(this, "Label5", 566, 8, 48, 13, "Samples");
    StaticText1 = Place<TStaticText>(this, "StaticText1", 566, 24, 76, 17, "0");
    RefreshBtn = Place<TButton>(this, "RefreshBtn", 566, 48, 76, 25, "Refresh");
    btnSet = Place<TButton>(this, "btnSet", 566, 80, 76, 25, "Set");
    btnAdd = Place<TButton>(this, "btnAdd", 566, 112, 76, 25, "Add");
    btnDelete = Place<TButton>(this, "btnDelete", 566, 144, 76, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 566, 176, 76, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnSelectItem = [this](TObject* s, TListItem*, bool selected) {
        if (!selected) ListView1Click(s);
    };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    RefuseCloseWhileReading(kNotReady);
}

void TMirrorGroupForm::FormCreate(TObject*) {
    // The pickers are added before the binder so that BindPicker below has them to bind.
    IngressPorts = AddPicker("Ingress Ports", PageControl1);
    EgressPorts = AddPicker("Egress Ports", PageControl1);
    try {
        Request = OwnBinder(new QvSNMPRequest2Edits(this));
        Request->Request.VarList = QvSNMPVarList(MirrorGroupTable, MVT_UMV, 1);
        Request->AttachListView(ListView1, true);
        SetRowList(ListView1);
        GuardRowSelection([this] { ListView1Click(nullptr); }, [this] { ListView1Click(nullptr); });
        Request->BindFormatted(mgGroupId, "%i{n1x4l1}", ED_GroupID);
        Request->BindEdit(mgRowStatus, CBoxStatus);
        Request->BindEdit(mgState, groupStateComboBox);
        Request->BindFormatted(mgTargetPort, "%i{n0x768l3}", TargetEdit);
        BindPicker(Request, mgIngressPorts, IngressPorts);
        BindPicker(Request, mgEgressPorts, EgressPorts);
        Request->SetStatusPanel(StatusLine());
        SetDoneHook(Request);
        StartGet(Request);
        // The read has only just started, so the editor opens in add mode with the row controls
        // locked.
        LockRowControls();
        ShowRowCount();
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
    // Runs after both success and failure, so the row buttons always start in add mode with the
    // status set to create-and-go.
    NoRowButtons();
    SelectRowStatus(CBoxStatus, CreateAndGoItem);
}

void TMirrorGroupForm::LockRowControls() {
    // The std::initializer_list type is written out because a braced list of two different pointer
    // types cannot deduce one element type.
    for (TWinControl* control : std::initializer_list<TWinControl*>{TargetEdit, groupStateComboBox}) {
        control->SetEnabled(false);
        control->SetColor(clMenu);
    }
    for (TStackingPortUitForm* picker : Pickers) picker->DisablePortChecks();
}

// Returns the editor to add mode: inputs emptied, group number editable, status set to
// create-and-go and row controls locked again.
void TMirrorGroupForm::ClearEditor() {
    ClearPickers();
    ED_GroupID->SetText("");
    ED_GroupID->SetEnabled(true);
    ED_GroupID->SetColor(clWindow);
    btnSet->SetEnabled(false);
    TargetEdit->SetText("");
    SelectRowStatus(CBoxStatus, CreateAndGoItem);
    LockRowControls();
}

void TMirrorGroupForm::NoRowButtons() {
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
}

void TMirrorGroupForm::ShowRowCount() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TMirrorGroupForm::ListView1Click(TObject*) {
    // With no row selected, the editor drops back to add mode and only Add stays enabled.
    if (!RowSelected()) {
        ClearEditor();
        NoRowButtons();
        return;
    }
    // The group number names the row being changed.
    ED_GroupID->SetEnabled(false);
    ED_GroupID->SetColor(clMenu);
    btnSet->SetEnabled(true);
    btnDelete->SetEnabled(true);
    btnAdd->SetEnabled(false);
    for (TWinControl* control : std::initializer_list<TWinControl*>{TargetEdit, groupStateComboBox}) {
        control->SetEnabled(true);
        control->SetColor(clWindow);
    }
    for (TStackingPortUitForm* picker : Pickers) picker->EnablePortChecks();
}

void TMirrorGroupForm::RefreshBtnClick(TObject*) {
    if (!DataComplete) return;
    try {
        // When ReadAgainUnlessBusy returns false, the handler returns at once and skips both the
        // clear and the button reset.
        if (Request && !ReadAgainUnlessBusy(*this, Request)) return;
        ClearEditor();
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
    NoRowButtons();
}

void TMirrorGroupForm::btnSetClick(TObject*) {
    if (!DataComplete) {
        ShowMessage(kNotReady);
        return;
    }
    // Set without a selected row only clears the editor.
    if (Request && RowSelected()) {
        try {
            SetThenReadAgain(*this, Request);
        } catch (const std::exception& e) {
            ShowFailure(Request, e);
        }
        NoRowButtons();
    }
    // Cleared after every Set, whether it failed or not, so the next row must be picked again.
    ClearEditor();
}

void TMirrorGroupForm::btnAddClick(TObject*) {
    if (RefusesRowWrite(*this, Request, kNotReady)) return;
    // The group number is the row key, so it is the one field Add needs.
    if (ED_GroupID->Text().empty()) {
        ShowMessage("Group ID need to input.");
        ED_GroupID->SetFocus();
        return;
    }
    try {
        // Created by its status alone; the switch fills in the rest.
        WriteRowStatus(*this, Request, CBoxStatus, CreateAndGoItem,
                       {mgState, mgTargetPort, mgIngressPorts, mgEgressPorts});
        // Cleared only on success; a failed Add keeps the typed number for another try.
        ClearEditor();
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
}

void TMirrorGroupForm::btnDeleteClick(TObject*) {
    if (RefusesSelectedRowWrite(*this, Request, kNotReady)) return;
    try {
        // The status alone: a removal names nothing else.
        WriteRowStatus(*this, Request, CBoxStatus, DestroyItem, {mgState, mgTargetPort, mgIngressPorts, mgEgressPorts});
        ClearEditor();
    } catch (const std::exception& e) {
        ShowFailure(Request, e);
    }
    NoRowButtons();
}

void TMirrorGroupForm::btnCloseClick(TObject*) {
    Close();
}

void MirrorGroupTable1Click(TObject*) {
    ShowFeatureForm(MirrorGroupForm, MainWindowOwner(), "Mirror Group Table: ");
}
