/*
 * One window design for the tables that bind an address and a MAC address to ports, shaped by a
 * PortBindingDesign: size, MIB table, key count, address format and check, status items and port
 * rules. FormCreate builds one blocking binder bound to the two edits, the hidden status combo and
 * the port picker, then reads. Add, Edit and Delete all end in Write. Write selects a status item,
 * decides by a PortsInWrite rule whether the Ports column goes into the write, sets, puts the
 * column back and re-reads. ResetEditor returns the editor to its no-row state after each read or
 * lost selection.
 */
#include "windows/security/PortBindingTableForm.h"

#include <algorithm>

#include "mib/Oid_stacking.h"
#include "shell/PortHelpers.h"
#include "shell/StackingPortUitForm.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"
#include "shell/FocusIfEnabled.h"

namespace {

constexpr int kButtonLeft = 580;
constexpr int kButtonWidth = 90;
// Port boxes per stack unit: unit 1 owns boxes 0..63, and unit 3 starts at box 128.
constexpr int kPortsPerUnit = 64;

// A sub-item of a stack unit row, "" when the row has fewer.
std::string UnitCell(TListItem* row, MainWindowUnitRecord record) {
    TStrings* cells = row->SubItems();
    const int index = UnitListSubItem(record);
    // An index past the row's sub-items yields "" instead of reading out of range.
    return index < cells->Count() ? cells->Strings(index) : std::string();
}

}  // namespace

TPortBindingTableForm::TPortBindingTableForm(TComponent* AOwner, const PortBindingDesign& design)
    : TFeatureForm(AOwner, design.width, design.height), Design(design) {
    SetName(design.formName);
    StatusBar1 = PlaceStatusBar();
    StatusBar1->Panels()->Items(0)->SetWidth(50);

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, kButtonLeft - 16, 170);
    IpAddrLabel = Place<TLabel>(this, "IpAddrLabel", 8, 192, 70, 13, "IP Address");
    edtIpAddr = Place<TEdit>(this, "edtIpAddr", 82, 188, 240, 21);
    MacAddrLabel = Place<TLabel>(this, "MacAddrLabel", 336, 192, 76, 13, "MAC Address");
    edtMacAddr = Place<TEdit>(this, "edtMacAddr", 416, 188, 140, 21);
    // The tab area fills the rest of the window: a design 560 high gives it 560 − 218 − 70 = 272.
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 218, design.width - 32, design.height - 218 - 70);

    StaticText1 = Place<TStaticText>(this, "StaticText1", kButtonLeft, 8, kButtonWidth, 17, "0");
    StaticText1->SetAutoSize(false);
    StaticText1->SetBounds(kButtonLeft, 8, kButtonWidth, 17);
    StaticText1->SetAlignment(taCenter);
    StaticText1->SetBorderStyle(sbsSunken);
    btnGet = Place<TButton>(this, "btnGet", kButtonLeft, 32, kButtonWidth, 25, "Refresh");
    btnAdd = Place<TButton>(this, "btnAdd", kButtonLeft, 64, kButtonWidth, 25, "Add");
    btnEdit = Place<TButton>(this, "btnEdit", kButtonLeft, 96, kButtonWidth, 25, design.editCaption);
    btnDelete = Place<TButton>(this, "btnDelete", kButtonLeft, 128, kButtonWidth, 25, "Delete");
    btnClose = Place<TButton>(this, "btnClose", kButtonLeft, 160, kButtonWidth, 25, "Close");
    Button1 = Place<TButton>(this, "Button1", kButtonLeft, 192, kButtonWidth, 25, "Stop");
    Button1->SetVisible(false);
    // Hidden; it only carries the status item Write selects, being bound to the design's status
    // variable.
    ComboStatus = Place<TComboBox>(this, "ComboStatus", kButtonLeft, 160, kButtonWidth, 21);
    ComboStatus->SetStyle(csDropDownList);
    ComboStatus->SetVisible(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnEdit->OnClick = [this](TObject* s) { btnEditClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    Button1->OnClick = [this](TObject* s) { Button1Click(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
}

void TPortBindingTableForm::FormCreate(TObject*) {
    // Reads and writes wait for their answers: the binder's busy flag is
    // the only guard.
    DataComplete = true;
    Ports = AddPicker("Ports", PageControl1);
    try {
        Request = OwnBinder(new QvSNMPRequest2Edits(this));
        Request->Request.VarList = QvSNMPVarList(Design.table, MVT_UMV, Design.keyCount);
        Request->AttachListView(ListView1, true);
        SetRowList(ListView1);
        GuardRowSelection([this] { ResetEditor(); }, [this] { ListView1Click(ListView1); });
        Request->BindFormatted(pbAddress, Design.addressFormat, edtIpAddr);
        Request->BindFormatted(pbMacAddress, "%s{l12}", edtMacAddr);
        Request->BindEdit(Design.statusVariable, ComboStatus);
        BindPicker(Request, pbPorts, Ports);
        Request->SetStatusPanel(StatusLine());
        // Mode 0 is the blocking mode, as in NewBlockingBinder.
        Request->Mode = 0;
        Request->Get();
        ShowRowCount();
    } catch (const std::exception& e) {
        if (Request) Request->ShowStatus(e.what());
        // The row count is shown on failure too.
        ShowRowCount();
    }
    // Runs after either path: no row counts as selected right after creation.
    btnEdit->SetEnabled(false);
    btnDelete->SetEnabled(false);
}

void TPortBindingTableForm::ShowRowCount() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TPortBindingTableForm::ResetEditor() {
    btnEdit->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
    EnableControl(edtIpAddr);
    edtIpAddr->SetText("");
    EnableControl(edtMacAddr);
    edtMacAddr->SetText("");
    ClearPickers();
}

void TPortBindingTableForm::ReadTable() {
    try {
        // Made active before every read, as Write does before its set.
        Request->Request.Active = true;
        Request->Get();
    } catch (const std::exception& e) {
        Request->ShowStatus(e.what());
    }
    // Both run even after a faulted read, so the counter and the editor reflect the list as it
    // stands.
    ShowRowCount();
    ResetEditor();
}

void TPortBindingTableForm::btnGetClick(TObject*) {
    if (!Request || Request->Busy) return;
    ReadTable();
}

void TPortBindingTableForm::ListView1Click(TObject*) {
    if (!RowSelected()) {
        ResetEditor();
        return;
    }
    btnEdit->SetEnabled(true);
    btnDelete->SetEnabled(true);
    // The address of an existing entry is its key: not edited.
    DisableControl(edtIpAddr);
    // Only designs with lockWholeRow also freeze the MAC address and Add. The others let a
    // selected row's MAC address be edited and leave Add as ResetEditor left it.
    if (Design.lockWholeRow) {
        btnAdd->SetEnabled(false);
        DisableControl(edtMacAddr);
    }
}

void TPortBindingTableForm::ListView1Change(TObject*) {
    ShowRowCount();
}

bool TPortBindingTableForm::CheckInputs() {
    // The design's check shows its own message, so only the focus is set here.
    if (!Design.checkAddress(edtIpAddr->Text())) {
        FocusIfEnabled(edtIpAddr);
        return false;
    }
    if (!CheckMacText(edtMacAddr->Text())) {
        FocusIfEnabled(edtMacAddr);
        return false;
    }
    return true;
}

void TPortBindingTableForm::LeavePortsOutIfNone() {
    bool any = false;
    TList* boxes = Ports->PortCheckBoxes;
    // Stops at the first checked box; a picker with no boxes also leaves Ports out.
    for (int k = 0; k < boxes->Count() && !any; ++k) any = static_cast<TCheckBox*>(boxes->Items(k))->Checked();
    SetPortsAccess(any ? ACC_READWRITE : ACC_INVALID);
}

void TPortBindingTableForm::LeavePortsOutUnlessOnPresentUnit() {
    // Out by default: with no unit list, or no present unit with a checked box, Ports stays out of
    // the write.
    SetPortsAccess(ACC_INVALID);
    if (!UnitList) return;
    TList* boxes = Ports->PortCheckBoxes;
    // Only as many rows as both UnitCount and the list allow are looked at.
    const int rows = std::min(UnitCount, UnitList->Items()->Count());
    for (int r = 0; r < rows; ++r) {
        TListItem* row = UnitList->Items()->Item(r);
        const std::string model = UnitCell(row, muModuleName);
        // A unit counts as absent by either its model name or its existence state.
        if (model == "Not_Exist" || UnitCell(row, muExistState) == "no-exist") continue;
        // A caption that is not a number gives 0, which the next test skips.
        const int id = StrToIntDef(row->Caption(), 0);
        if (id < 1) continue;
        const int first = (id - 1) * kPortsPerUnit;
        // Example: unit 2 with a 28-port model looks at boxes 64..91, cut short at the last box
        // the picker has.
        const int last = std::min(first + PortCountOfModel(model), boxes->Count());
        for (int k = first; k < last; ++k) {
            if (static_cast<TCheckBox*>(boxes->Items(k))->Checked()) {
                SetPortsAccess(ACC_READWRITE);
                // Leaves only this unit's loop; the remaining rows are still walked, but nothing
                // in them sets access back to invalid.
                break;
            }
        }
    }
}

void TPortBindingTableForm::SetPortsAccess(int word) {
    // Looked up each time: a write gives the list its variables anew.
    Request->Request.VarList.GetVar(pbPorts)->access = word;
}

void TPortBindingTableForm::DecidePorts(PortsInWrite rule) {
    switch (rule) {
    case PortsInWrite::Always:
        SetPortsAccess(ACC_READWRITE);
        break;
    case PortsInWrite::IfAnyChecked:
        LeavePortsOutIfNone();
        break;
    case PortsInWrite::IfCheckedOnPresentUnit:
        LeavePortsOutUnlessOnPresentUnit();
        break;
    }
}

void TPortBindingTableForm::Write(int statusItem, PortsInWrite ports) {
    // A negative item leaves ComboStatus as it stands.
    if (statusItem >= 0) SelectRowStatus(ComboStatus, statusItem);
    try {
        DecidePorts(ports);
        Request->Request.Active = true;
        Request->Set(0, true, nullptr);
        // Ports goes back into the list, so the next write starts with it included whatever the
        // rule chose.
        SetPortsAccess(ACC_READWRITE);
        // Re-reads and resets the editor through ReadTable, unless the binder is busy.
        btnGetClick(nullptr);
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        // Restored on failure as well, before the editor is cleared and the fault shown.
        SetPortsAccess(ACC_READWRITE);
        btnEdit->SetEnabled(false);
        btnDelete->SetEnabled(false);
        EnableControl(edtIpAddr);
        edtIpAddr->SetText("");
        EnableControl(edtMacAddr);
        edtMacAddr->SetText("");
        Request->ShowStatus(e.what());
    }
}

void TPortBindingTableForm::btnAddClick(TObject*) {
    if (!Request || Request->Busy) return;
    if (!CheckInputs()) return;
    // Add writes with the design's creation item and its own port rule.
    Write(Design.createItem, Design.portsOnAdd);
}

void TPortBindingTableForm::btnEditClick(TObject*) {
    // Edit and Delete name the selected entry only.
    if (!Request || Request->Busy || !RowSelected()) return;
    if (!CheckInputs()) return;
    // The status as the selected row has it.
    Write(-1, Design.portsOnEdit);
}

void TPortBindingTableForm::btnDeleteClick(TObject*) {
    if (!Request || Request->Busy || !RowSelected()) return;
    // Delete always carries Ports and skips the input checks.
    Write(Design.destroyItem, PortsInWrite::Always);
}

void TPortBindingTableForm::btnCloseClick(TObject*) {
    Close();
}

void TPortBindingTableForm::Button1Click(TObject*) {
    // The hidden Stop button: reads and writes wait for their answer, so
    // there is nothing to stop.
}
