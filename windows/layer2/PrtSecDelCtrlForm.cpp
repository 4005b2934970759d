/*
 * Deletes one port security entry on the switch, given by VLAN name, MAC address and port. The
 * user types a unit and a port, and CheckPort turns them into one port number, (unit - 1) * 64 +
 * port, in the hidden edtPort that the binder writes. Before Set, the hidden activity combo is set
 * to its start item. Whether Set passes or not, the window reads the switch again. A linked list
 * of present stack units, rebuilt after each read, gives each unit's port count for the port
 * check. The list comes from the main window's unit list, or is a single unit 1 when stacking is
 * off.
 */
#include "windows/layer2/PrtSecDelCtrlForm.h"

#include "mib/Oid_stacking.h"
#include "shell/PortHelpers.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"
#include "windows/layer2/TablePortNumbers.h"

TPrtSecDelCtrlForm* PrtSecDelCtrlForm = nullptr;

namespace {

constexpr int kWidth = 434;
constexpr int kHeight = 192;
constexpr int kUnits = 12;
// The limit of a unit the stack does not list.
constexpr int kUnknownUnitPorts = 50;
constexpr int kStartItem = 1;  // "start"

// A whole number, or false.
bool ReadInt(const std::string& text, long& value) {
    std::int64_t wide = 0;
    if (!TryStrToInt64(text, wide)) return false;
    // The 64-bit result is narrowed to long.
    value = long(wide);
    return true;
}

std::string SubItem(TListItem* row, int index) {
    TStrings* cells = row->SubItems();
    // A missing cell reads as an empty string, so it never matches "no-exist" or a model name.
    return index >= 0 && index < cells->Count() ? cells->Strings(index) : std::string();
}

}  // namespace

TPrtSecDelCtrlForm::TPrtSecDelCtrlForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("PrtSecDelCtrlForm");
    SetCaption("Port Sercurity Delete Control Form");
    StatusBar1 = PlaceStatusBar();

    Label1 = Place<TLabel>(this, "Label1", 12, 16, 34, 13, "VLAN");
    edtVlan = Place<TEdit>(this, "edtVlan", 52, 12, 140, 21);
    Label2 = Place<TLabel>(this, "Label2", 12, 48, 34, 13, "MAC");
    edtMac = Place<TEdit>(this, "edtMac", 52, 44, 140, 21);
    edtPort = Place<TEdit>(this, "edtPort", 52, 76, 60, 21);
    edtPort->SetVisible(false);
    cbxOper = Place<TComboBox>(this, "cbxOper", 120, 76, 72, 21);
    cbxOper->SetStyle(csDropDownList);
    cbxOper->SetVisible(false);
    GroupBox1 = Place<TGroupBox>(this, "GroupBox1", 206, 4, 120, 80, "Port");
    Label3 = Place<TLabel>(GroupBox1, "Label3", 10, 22, 40, 13, "Unit : ");
    UnitEdit = Place<TEdit>(GroupBox1, "UnitEdit", 54, 18, 56, 21);
    Label4 = Place<TLabel>(GroupBox1, "Label4", 10, 50, 40, 13, "Port : ");
    PortEdit = Place<TEdit>(GroupBox1, "PortEdit", 54, 46, 56, 21);
    btnRefresh = Place<TButton>(this, "btnRefresh", 340, 8, 80, 25, "Refresh");
    btnSet = Place<TButton>(this, "btnSet", 340, 40, 80, 25, "Set");
    btnClose = Place<TButton>(this, "btnClose", 340, 72, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnRefresh->OnClick = [this](TObject* s) { btnRefreshClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    // Typing or loading a port number fills the visible Unit and Port fields from it.
    edtPort->OnChange = [this](TObject* s) { edtPortChange(s); };
}

TPrtSecDelCtrlForm::~TPrtSecDelCtrlForm() {
    // The unit list is a plain linked list of new'd nodes that this form owns.
    FreeUnitList();
}

void TPrtSecDelCtrlForm::FormCreate(TObject*) {
    try {
        DeleteRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        DeleteRequest->Request.VarList = QvSNMPVarList(PortSecurityDeleteMibTable, SVT_SV, 0);
        DeleteRequest->BindFormatted(pdVlanName, "%s{l32}", edtVlan);
        DeleteRequest->BindFormatted(pdPort, "%i", edtPort);
        DeleteRequest->BindFormatted(pdMacAddress, "%s{l12}", edtMac);
        DeleteRequest->BindEdit(pdActivity, cbxOper);
        DeleteRequest->SetStatusPanel(StatusLine());
        DeleteRequest->Mode = 0;
        DeleteRequest->Get();
        // Called explicitly so the Unit and Port fields reflect the port number that was just
        // read.
        edtPortChange(nullptr);
    } catch (const std::exception& e) {
        if (DeleteRequest) DeleteRequest->ShowStatus(e.what());
    }
    // Runs after the try, so the unit list is built even when the read failed.
    BuildUnitList();
}

void TPrtSecDelCtrlForm::edtPortChange(TObject*) {
    long n = 0;
    // Text that is not a number leaves the Unit and Port fields as they were.
    if (!ReadInt(edtPort->Text(), n)) return;
    std::string unit, port;
    UnitAndPortOf(n, unit, port);
    UnitEdit->SetText(unit);
    PortEdit->SetText(port);
}

// ---- the stack's units ----

void TPrtSecDelCtrlForm::AppendUnit(int unit, const std::string& model) {
    auto* node = new SecurityEreaseLockUnitInfoList{unit, PortCountOfModel(model), model, nullptr};
    // Walks to the tail so the units keep the order of the unit list's rows.
    SecurityEreaseLockUnitInfoList** end = &UnitInfoList;
    while (*end) end = &(*end)->Next;
    *end = node;
}

void TPrtSecDelCtrlForm::BuildUnitList() {
    FreeUnitList();
    if (!App.Stacking()) {
        // With stacking off, the switch is one unit whose port count comes from the module model.
        AppendUnit(1, ModuleModelName);
        return;
    }
    // The main window reads the stack at start-up; before that, read it here.
    if (UnitCount == 0 && App.UnitTableRequest) {
        try {
            if (!App.UnitTableRequest->Get() && StatusLine())
                StatusLine()->SetText(App.UnitTableRequest->Request.LastReport.message);
        } catch (const std::exception& e) {
            if (StatusLine()) StatusLine()->SetText(e.what());
        }
    }
    // With no unit list, UnitInfoList stays empty, and every unit then falls back to the 50-port
    // limit.
    if (!UnitList) return;
    for (int r = 0; r < UnitList->Items()->Count(); ++r) {
        TListItem* row = UnitList->Items()->Item(r);
        if (SubItem(row, UnitListSubItem(muExistState)) == "no-exist") continue;
        // A caption that is not a number becomes unit -1, which PortCountOfUnit never matches.
        AppendUnit(StrToIntDef(row->Caption(), -1), SubItem(row, UnitListSubItem(muModuleName)));
    }
}

void TPrtSecDelCtrlForm::FreeUnitList() {
    while (UnitInfoList) {
        SecurityEreaseLockUnitInfoList* next = UnitInfoList->Next;
        delete UnitInfoList;
        UnitInfoList = next;
    }
}

int TPrtSecDelCtrlForm::PortCountOfUnit(int unit) const {
    if (unit < 1 || unit > 64) return -1;
    // If an ID appears twice, the first node wins.
    for (const SecurityEreaseLockUnitInfoList* node = UnitInfoList; node; node = node->Next)
        if (node->UnitID == unit) return node->PortCount;
    return -1;
}

// ---- buttons ----

void TPrtSecDelCtrlForm::btnRefreshClick(TObject*) {
    // The list is rebuilt after the read, because BuildUnitList may itself read the unit table.
    FreeUnitList();
    try {
        if (DeleteRequest) DeleteRequest->Get();
        edtPortChange(nullptr);
    } catch (const std::exception& e) {
        if (DeleteRequest) DeleteRequest->ShowStatus(e.what());
    }
    BuildUnitList();
}

void TPrtSecDelCtrlForm::Focus(TEdit* edit) {
    // SetFocus is called only on an enabled edit.
    if (edit->Enabled()) edit->SetFocus();
}

bool TPrtSecDelCtrlForm::CheckPort() {
    long unit = 0;
    if (!ReadInt(UnitEdit->Text(), unit) || unit <= 0) {
        Focus(UnitEdit);
        return false;
    }
    if (unit > kUnits) {
        // The window shows this message itself, and InputPasses then adds its own port message.
        ShowMessage("Unit should be less than 13.");
        Focus(UnitEdit);
        return false;
    }
    long port = 0;
    if (!ReadInt(PortEdit->Text(), port) || port <= 0) {
        Focus(PortEdit);
        return false;
    }
    const int count = PortCountOfUnit(int(unit));
    // For example, a unit not listed gets 50 ports, so port 51 fails while port 50 passes.
    const int limit = count < 0 ? kUnknownUnitPorts : count;
    if (port > limit) {
        // On an out-of-range port both fields are reset to "0".
        UnitEdit->SetText("0");
        PortEdit->SetText("0");
        Focus(PortEdit);
        return false;
    }
    // For example, unit 3 and port 10 give 2 * 64 + 10 = 138.
    edtPort->SetText(std::to_string((unit - 1) * 64 + port));
    return true;
}

// The checks of Set in their order; a failure shows its message and stops.
bool TPrtSecDelCtrlForm::InputPasses() {
    if (edtVlan->Text().empty()) {
        ShowMessage("You should input VLAN name.");
        return false;
    }
    if (UnitEdit->Text().empty()) {
        ShowMessage("The Unit should not be empty.");
        Focus(UnitEdit);
        return false;
    }
    if (PortEdit->Text().empty()) {
        ShowMessage("The Port should not be empty.");
        Focus(PortEdit);
        return false;
    }
    if (!CheckPort()) {
        ShowMessage("You should input valid port.");
        return false;
    }
    // Runs last, so a bad MAC is reported only after the VLAN and the port pass.
    return CheckHexText(edtMac->Text(), 12, "You should input valid MAC address.");
}

void TPrtSecDelCtrlForm::btnSetClick(TObject*) {
    if (InputPasses() && DeleteRequest) {
        // Selects the start action (item 1), so the write asks the switch to carry out the delete.
        cbxOper->SetItemIndex(kStartItem);
        try {
            DeleteRequest->Set(1, true, nullptr);
        } catch (const std::exception& e) {
            DeleteRequest->ShowStatus(e.what());
        }
    }
    // Passed or not, the window shows the switch's values again.
    btnRefreshClick(nullptr);
}

void TPrtSecDelCtrlForm::btnCloseClick(TObject*) {
    Close();
}

void PortSercurityDelete1Click(TObject*) {
    ShowFeatureForm(PrtSecDelCtrlForm, ApplicationOwner(), "Port Security Delete: ");
}
