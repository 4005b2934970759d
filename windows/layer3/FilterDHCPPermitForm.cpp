/*
 * The DHCP server filter permit table shows a list view of rows keyed by server IP and client MAC,
 * with each row's ports in a port picker page. Add checks the keys and ports, sets the hidden
 * status combo to CreateAndGo and writes. Edit writes the same way without touching the status.
 * Delete writes DestroyItem with the ports left out. After each write that starts, the table is
 * refreshed through btnGetClick, which also resets the buttons, keys and pickers.
 */
#include "windows/layer3/FilterDHCPPermitForm.h"

#include <algorithm>

#include "mib/Oid_model.h"
#include "mib/Oid_stacking.h"
#include "shell/PortHelpers.h"
#include "shell/StackingPortUitForm.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TFilterDHCPPermitForm* FilterDHCPPermitForm = nullptr;

namespace {

constexpr int kWidth = 676;
constexpr int kHeight = 430;
// Each unit's check boxes start at (unit - 1) * 64 in the picker's box list, so unit 3 begins at
// box 128.
constexpr int kBoxesPerUnit = 64;

}  // namespace

TFilterDHCPPermitForm::TFilterDHCPPermitForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("FilterDHCPPermitForm");
    SetCaption("DHCP Permit Table Form");
    StatusBar1 = PlaceStatusBar();
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 560, 120);
    Label1 = Place<TLabel>(this, "Label1", 8, 140, 60, 13, "IP Address");
    edtIpAddr = Place<TEdit>(this, "edtIpAddr", 72, 136, 120, 21);
    Label2 = Place<TLabel>(this, "Label2", 206, 140, 70, 13, "MAC Address");
    edtMacAddr = Place<TEdit>(this, "edtMacAddr", 280, 136, 120, 21);
    Label3 = Place<TLabel>(this, "Label3", 414, 140, 30, 13, "Mode");
    cbxMode = Place<TComboBox>(this, "cbxMode", 448, 136, 100, 21);
    // The mode label and combo are placed but never shown or bound.
    Label3->SetVisible(false);
    cbxMode->SetVisible(false);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 166, 560, 218);

    StaticText1 = Place<TStaticText>(this, "StaticText1", 580, 8, 80, 17, "0");
    StaticText1->SetAutoSize(false);
    StaticText1->SetWidth(80);
    StaticText1->SetHeight(17);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    btnGet = Place<TButton>(this, "btnGet", 580, 32, 80, 25, "Refresh");
    btnEdit = Place<TButton>(this, "btnEdit", 580, 64, 80, 25, "Edit");
    btnAdd = Place<TButton>(this, "btnAdd", 580, 96, 80, 25, "Add");
    btnDelete = Place<TButton>(this, "btnDelete", 580, 128, 80, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", 580, 160, 80, 25, "Close");
    Button1 = Place<TButton>(this, "Button1", 580, 192, 80, 25, "Stop");
    Button1->SetVisible(false);
    ComboStatus = Place<TComboBox>(this, "ComboStatus", 580, 224, 80, 21);
    ComboStatus->SetStyle(csDropDownList);
    // ComboStatus is bound to the status column and set only by SelectRowStatus before writes, so
    // it is never shown.
    ComboStatus->SetVisible(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject*, TListItem*, TItemChange) { ListView1Change(); };
}

void TFilterDHCPPermitForm::FormCreate(TObject*) {
    // The picker must exist before BindPicker binds the ports column to it below.
    Ports = AddPicker("Ports", PageControl1);
    try {
        PermitRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        PermitRequest->Request.VarList = QvSNMPVarList(DhcpServerFilterPermitTable, MVT_UMV, 2);
        PermitRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        PermitRequest->BindFormatted(dfServerIp, "%s{l16}", edtIpAddr);
        PermitRequest->BindFormatted(dfClientMac, "%s{l12}", edtMacAddr);
        PermitRequest->BindEdit(dfStatus, ComboStatus);
        BindPicker(PermitRequest, dfPorts, Ports);
        PermitRequest->SetStatusPanel(StatusLine());
        PermitRequest->Mode = 0;
        StartGet(PermitRequest);
        // This check sits inside the try, so after a setup failure the counter keeps its "0"
        // caption from the constructor.
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        if (PermitRequest) PermitRequest->ShowStatus(e.what());
    }
    // Edit and Delete wait for a row click in ListView1Click.
    btnEdit->SetEnabled(false);
    btnDelete->SetEnabled(false);
}

void TFilterDHCPPermitForm::ListView1Change() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TFilterDHCPPermitForm::ClearKeys() {
    for (TEdit* edit : {edtIpAddr, edtMacAddr}) {
        // Both key edits are re-enabled, since a selected row leaves them disabled.
        EnableControl(edit);
        edit->SetText("");
    }
}

void TFilterDHCPPermitForm::ListView1Click(TObject*) {
    // With a row selected, the keys are locked and only Edit and Delete work. A click on empty
    // space clears keys and ports and enables Add again.
    const bool row = ListView1->Selected() != nullptr;
    btnEdit->SetEnabled(row);
    btnDelete->SetEnabled(row);
    btnAdd->SetEnabled(!row);
    if (row) {
        edtIpAddr->SetEnabled(false);
        edtMacAddr->SetEnabled(false);
    } else {
        ClearKeys();
        ClearPickers();
    }
}

// A busy click is ignored without resetting anything.
void TFilterDHCPPermitForm::btnGetClick(TObject*) {
    if (!PermitRequest || PermitRequest->Busy) return;
    try {
        StartGet(PermitRequest);
    } catch (const std::exception& e) {
        PermitRequest->ShowStatus(e.what());
    }
    btnEdit->SetEnabled(false);
    // Add is disabled as well, and a click on empty list space enables it again.
    btnAdd->SetEnabled(false);
    btnDelete->SetEnabled(false);
    ClearKeys();
    ClearPickers();
}

bool TFilterDHCPPermitForm::AnyPortChecked() const {
    // Without a unit list or picker boxes there is nothing to check, so the method reports false.
    if (!UnitList || !Ports || !Ports->PortCheckBoxes) return false;
    TList* boxes = Ports->PortCheckBoxes;
    // The walk stops at UnitCount or the list's length, whichever is smaller.
    const int rows = std::min(UnitCount, UnitList->Items()->Count());
    for (int r = 0; r < rows; ++r) {
        TListItem* row = UnitList->Items()->Item(r);
        TStrings* cells = row->SubItems();
        const int modelCell = UnitListSubItem(muModuleName);
        // A row too short to hold the model cell gives an empty model name.
        const std::string model = modelCell < cells->Count() ? cells->Strings(modelCell) : std::string();
        if (model == "Not_Exist") continue;
        // A caption that is not a number gives 0 and is skipped with the units below 1.
        const int unit = std::atoi(row->Caption().c_str());
        if (unit < 1) continue;
        const int first = (unit - 1) * kBoxesPerUnit;
        // For example, unit 2 with a 28-port model checks boxes 64 to 91, cut short where the box
        // list ends.
        const int last = std::min(first + PortCountOfModel(model), boxes->Count());
        for (int box = first; box < last; ++box)
            if (static_cast<TCheckBox*>(boxes->Items(box))->Checked()) return true;
    }
    return false;
}

bool TFilterDHCPPermitForm::KeysValid() {
    // The IP is checked before the MAC. Focus moves only to an enabled edit, since both are
    // disabled while a row is selected.
    if (!CheckIPv4Text(edtIpAddr->Text(), "Please input a valid IP")) {
        if (edtIpAddr->Enabled()) edtIpAddr->SetFocus();
        return false;
    }
    if (!CheckMacText(edtMacAddr->Text())) {
        if (edtMacAddr->Enabled()) edtMacAddr->SetFocus();
        return false;
    }
    return true;
}

// Disables Edit and Delete, clears the keys and shows the error. The port picker keeps its checks.
void TFilterDHCPPermitForm::FailedWrite(const std::exception& error) {
    btnEdit->SetEnabled(false);
    btnDelete->SetEnabled(false);
    ClearKeys();
    PermitRequest->ShowStatus(error.what());
}

void TFilterDHCPPermitForm::WritePorts() {
    try {
        // When StartSet throws, the refresh below is skipped and FailedWrite runs instead.
        StartSet(PermitRequest, 0, true);
        btnGetClick(this);
    } catch (const std::exception& e) {
        FailedWrite(e);
    }
}

void TFilterDHCPPermitForm::btnAddClick(TObject*) {
    if (!PermitRequest || PermitRequest->Busy) return;
    if (!KeysValid()) return;
    if (!AnyPortChecked()) {
        ShowMessage("Please select at least one port to add.");
        return;
    }
    // The status is set only for Add. Edit leaves ComboStatus as it is.
    SelectRowStatus(ComboStatus, CreateAndGoItem);
    WritePorts();
}

void TFilterDHCPPermitForm::btnEditClick(TObject*) {
    if (!PermitRequest || PermitRequest->Busy) return;
    if (!KeysValid()) return;
    if (!AnyPortChecked()) {
        ShowMessage("Please select at least one port to edit.");
        return;
    }
    WritePorts();
}

void TFilterDHCPPermitForm::btnDeleteClick(TObject*) {
    if (!PermitRequest || PermitRequest->Busy) return;
    try {
        // The ports column stays left out until the end of the try block, which covers the status
        // change and the write.
        LeaveOut write(PermitRequest, {dfPorts});
        SelectRowStatus(ComboStatus, DestroyItem);
        StartSet(PermitRequest, 0, true);
    } catch (const std::exception& e) {
        FailedWrite(e);
        return;
    }
    // The refresh runs only after a write that started, because a failure returns above.
    btnGetClick(this);
    // Sets the counter to "0" when the list is empty right after the refresh.
    if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
}

void TFilterDHCPPermitForm::Button1Click(TObject*) {}

void TFilterDHCPPermitForm::btnCloseClick(TObject*) {
    Close();
}

void FilterDHCPPermitTable1Click(TObject*) {
    // Shown under the application owner, with a caption prefix for the agent.
    ShowFeatureForm(FilterDHCPPermitForm, ApplicationOwner(), "DHCP Server Filter Permit Table: ");
}
