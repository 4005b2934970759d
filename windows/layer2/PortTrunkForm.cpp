/*
 * Lists the switch's port trunks and adds, changes and deletes them through a single SNMP request
 * bound to the trunk table. The constructor lays out the controls, including a hidden master-port
 * edit and a hidden row-status combo that carry the bound values. FormCreate builds the member and
 * active port pickers, binds every control to its column and refreshes. Selecting a row switches
 * the buttons to edit mode and splits the stored master port into the unit and port edits. Add and
 * Set rebuild the master port from those edits, validate it and the ticked members, then write and
 * refresh; Delete writes destroy with the other columns left out.
 */
#include "windows/layer2/PortTrunkForm.h"

#include "mib/Oid_model.h"
#include "mib/Oid_stacking.h"
#include "platform/System.h"
#include "shell/PortHelpers.h"
#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Classes.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/StdCtrls.h"
#include "vcl/SysUtils.h"
#include "windows/layer2/RowLetGo.h"

// Shared instance shown by PortTrunk2Click; it starts null.
TPortTrunkForm* PortTrunkForm = nullptr;

namespace {

// The trunk table's objects, in table order.
enum TrunkColumn { ptIndex, ptMasterPort, ptMemberPorts, ptFloodingPort, ptTrunkType, ptTrunkState, ptActivePorts };

// Combo_State's items, in the option list's order.
constexpr int kStateEnable = 0;
// Add writes createAndGo first and follows with enable when the visible status combo says so.
constexpr int kStateCreateAndGo = 2;
// Used only by Delete, through SelectRowStatus.
constexpr int kStateDestroy = 4;

constexpr int kWidth = 655;
constexpr int kHeight = 516;
constexpr int kTimeout = 300;
// Twelve unit tabs of 64 boxes each in stacking mode. A master port number is (unit - 1) * 64 +
// port, so unit 2 port 5 is 69, and its box index is 68.
constexpr int kUnits = 12;
constexpr int kBoxesPerUnit = 64;
// Boxes per row on each unit tab.
constexpr int kColumns = 12;
// A trunk takes two to eight members; the ninth ticked box is unticked and refused.
constexpr int kMaxMembers = 8;

// Returns an empty string for a sub-item the row lacks, so short rows compare as empty rather than
// indexing past the end.
std::string Cell(TListItem* row, int subItem) {
    TStrings* cells = row->SubItems();
    return subItem < cells->Count() ? cells->Strings(subItem) : std::string();
}

// Boxes are zero-based: port n of the picker is box n - 1.
TCheckBox* Box(TStackingPortUitForm* picker, int index) {
    return static_cast<TCheckBox*>(picker->PortCheckBoxes->Items(index));
}

// Focuses only a control that is enabled and can take focus, so a validation message never tries
// to focus a disabled field.
void Focus(TWinControl* control) {
    if (control->Enabled() && control->CanFocus()) control->SetFocus();
}

}  // namespace

TPortTrunkForm::TPortTrunkForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("PortTrunkForm");
    SetCaption("Port Trunk");
    StatusBar1 = PlaceStatusBar();

    LV_PortTrunk = Place<TListView>(this, "LV_PortTrunk", 8, 8, 540, 150);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 560, 8, 80, 17, "0");
    Place<TLabel>(this, "Label1", 8, 172, 70, 13, "Index(1-32)");
    ED_Index = Place<TEdit>(this, "ED_Index", 80, 168, 60, 21);
    Place<TLabel>(this, "Label2", 156, 172, 66, 13, "Trunk Type");
    Combo_Type = Place<TComboBox>(this, "Combo_Type", 224, 168, 90, 21);
    Place<TLabel>(this, "Label3", 330, 172, 40, 13, "Status");
    ComboBox1 = Place<TComboBox>(this, "ComboBox1", 372, 168, 90, 21);
    ComboBox1->Items()->Add("enable");
    ComboBox1->Items()->Add("disable");
    Place<TLabel>(this, "Label4", 8, 202, 70, 13, "Master Port");
    Place<TLabel>(this, "Label5", 80, 202, 40, 13, "Unit : ");
    UnitEdit = Place<TEdit>(this, "UnitEdit", 120, 198, 40, 21);
    Place<TLabel>(this, "Label6", 170, 202, 40, 13, "Port : ");
    PortEdit = Place<TEdit>(this, "PortEdit", 210, 198, 40, 21);
    Place<TLabel>(this, "Label7", 270, 202, 80, 13, "Flooding Port");
    ST_FloodingPort = Place<TStaticText>(this, "ST_FloodingPort", 354, 202, 60, 17);
    ED_MasterPort = Place<TEdit>(this, "ED_MasterPort", 430, 198, 40, 21);
    // Hidden: holds the absolute master port bound to ptMasterPort. It is filled from the unit and
    // port edits before a write and read back when a row is selected.
    ED_MasterPort->SetVisible(false);
    Combo_State = Place<TComboBox>(this, "Combo_State", 480, 198, 90, 21);
    for (TComboBox* box : {Combo_Type, Combo_State}) box->SetStyle(csDropDownList);
    // Hidden: holds the bound row status. ComboBox1 is the visible enable/disable choice, kept in
    // step by Combo_StateChange and the write handlers.
    Combo_State->SetVisible(false);

    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 228, 639, 240);
    MemberSheet = new TTabSheet(this);
    MemberSheet->SetPageControl(PageControl1);
    MemberSheet->SetCaption("Member Ports");
    ActiveSheet = new TTabSheet(this);
    ActiveSheet->SetPageControl(PageControl1);
    ActiveSheet->SetCaption("Active Ports");
    StackingPortPanel = Place<TPanel>(MemberSheet, "StackingPortPanel", 0, 0, 630, 210);
    StackingPortPanel->SetAlign(alClient);
    StackingPortPanel2 = Place<TPanel>(ActiveSheet, "StackingPortPanel2", 0, 0, 630, 210);
    StackingPortPanel2->SetAlign(alClient);

    BT_Get = Place<TButton>(this, "BT_Get", 560, 32, 80, 25, "Refresh");
    SetBtn = Place<TButton>(this, "SetBtn", 560, 62, 80, 25, "Set");
    BT_Set = Place<TButton>(this, "BT_Set", 560, 92, 80, 25, "Add");
    BT_Delete = Place<TButton>(this, "BT_Delete", 560, 122, 80, 25, "Delete");
    BT_Close = Place<TButton>(this, "BT_Close", 560, 152, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    SetBtn->OnClick = [this](TObject* s) { SetBtnClick(s); };
    BT_Set->OnClick = [this](TObject* s) { BT_SetClick(s); };
    BT_Delete->OnClick = [this](TObject* s) { BT_DeleteClick(s); };
    BT_Close->OnClick = [this](TObject* s) { BT_CloseClick(s); };
    // Both the unit and port edits share one digit-only key filter.
    UnitEdit->OnKeyPress = [this](TObject* s, char& key) { UnitEditKeyPress(s, key); };
    PortEdit->OnKeyPress = [this](TObject* s, char& key) { UnitEditKeyPress(s, key); };
    Combo_State->OnChange = [this](TObject* s) { Combo_StateChange(s); };
    OnRowLetGo(LV_PortTrunk, [this](TObject* s) { LV_PortTrunkClick(s); });
    // Keeps the count label in step with every change to the list.
    LV_PortTrunk->OnChange = [this](TObject*, TListItem*, TItemChange) { ShowRowCount(); };
    // The window is never refused its close: every request is synchronous.
    DataComplete = true;
}

// Creates the member and active pickers in their tab panels and records each present unit in
// Units, which CheckMasterPort relies on. In stacking mode both pickers get twelve tabs whose
// first box is (u - 1) * 64 + 1, so Unit3 starts at 129, and each unit-list row not marked
// no-exist shows its model's ports. Otherwise one Unit1 tab shows ModuleModelName's ports.
void TPortTrunkForm::BuildPickers() {
    PortNumbers = AllPortNumbersText();
    MemberPorts = new TStackingPortUitForm(this);
    ActivePorts = new TStackingPortUitForm(this);
    Pickers = {MemberPorts, ActivePorts};
    const std::pair<TStackingPortUitForm*, TPanel*> places[] = {{MemberPorts, StackingPortPanel},
                                                                {ActivePorts, StackingPortPanel2}};
    for (const auto& [picker, panel] : places) {
        picker->SetParent(panel);
        picker->SetAlign(alClient);
        picker->Show();
    }
    if (App.Stacking()) {
        for (const auto& [picker, panel] : places)
            for (int u = 1; u <= kUnits; ++u)
                TStackingPortUitForm::AddUnitTab(picker, "Unit" + std::to_string(u), (u - 1) * kBoxesPerUnit + 1,
                                                 kBoxesPerUnit, kColumns, 0);
        // The unit table is fetched only when no unit is known yet; a failed fetch is reported,
        // but building continues.
        if (UnitCount == 0 && App.UnitTableRequest) {
            if (!App.UnitTableRequest->Get()) StatusLine()->SetText(App.UnitTableRequest->Request.LastReport.message);
        }
        // Without a unit list the method stops with Units empty, and CheckMasterPort then refuses
        // every master port.
        if (!UnitList) return;
        for (int r = 0; r < UnitList->Items()->Count(); ++r) {
            TListItem* row = UnitList->Items()->Item(r);
            if (Cell(row, UnitListSubItem(muExistState)) == "no-exist") continue;
            const std::string model = Cell(row, UnitListSubItem(muModuleName));
            const int ports = PortCountOfModel(model);
            const int firstPort = StrToIntDef(Cell(row, UnitListSubItem(muStartPort)), 0);
            for (const auto& [picker, panel] : places)
                TStackingPortUitForm::ShowUnitPorts(picker, row->Caption(), model, firstPort, ports, kColumns);
            Units.push_back({StrToIntDef(row->Caption(), -1), ports, model});
        }
    } else {
        const int ports = PortCountOfModel(ModuleModelName);
        for (const auto& [picker, panel] : places) {
            TStackingPortUitForm::AddUnitTab(picker, "Unit1", 1, kBoxesPerUnit, kColumns, 0);
            TStackingPortUitForm::ShowUnitPorts(picker, "1", ModuleModelName, 1, ports, kColumns);
        }
        // The standalone switch is unit 1, with its own model's port count.
        Units.push_back({1, ports, ModuleModelName});
    }
}

// Picker building has its own try, so a failure there still lets the request be built; the pickers
// are bound only when they were created. A failure while building the request stops before the
// first refresh.
void TPortTrunkForm::FormCreate(TObject*) {
    try {
        BuildPickers();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
    PageControl1->SetActivePage(MemberSheet);
    try {
        TrunkRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        TrunkRequest->Request.VarList = QvSNMPVarList(PortTrunkTable, MVT_UMV, 1);
        TrunkRequest->Request.Timeout = kTimeout;
        TrunkRequest->Mode = 0;
        TrunkRequest->AttachListView(LV_PortTrunk, true);
        SetRowList(LV_PortTrunk);
        // Both callbacks rerun the row handler, so the edit fields and buttons follow the
        // selection.
        GuardRowSelection([this] { LV_PortTrunkClick(LV_PortTrunk); }, [this] { LV_PortTrunkClick(LV_PortTrunk); });
        TrunkRequest->BindFormatted(ptIndex, "%i{n1x32}", ED_Index);
        TrunkRequest->BindFormatted(ptMasterPort, "%i", ED_MasterPort);
        if (MemberPorts) BindPicker(TrunkRequest, ptMemberPorts, MemberPorts);
        TrunkRequest->BindStaticText(ptFloodingPort, ST_FloodingPort);
        TrunkRequest->BindEdit(ptTrunkType, Combo_Type);
        TrunkRequest->BindEdit(ptTrunkState, Combo_State);
        if (ActivePorts) BindPicker(TrunkRequest, ptActivePorts, ActivePorts);
        TrunkRequest->SetStatusPanel(StatusLine());
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
        return;
    }
    if (LV_PortTrunk->Items()->Count() == 0) StaticText1->SetCaption("0");
    // First read, which also puts the form in add mode.
    BT_GetClick(BT_Get);
}

void TPortTrunkForm::ClearInputs() {
    UnitEdit->SetText("");
    PortEdit->SetText("");
    ST_FloodingPort->SetCaption("");
    ClearPickers();
}

// Add mode: the index is editable and blank, inputs and pickers are cleared, and only Add is
// enabled.
void TPortTrunkForm::NoRowState() {
    ED_Index->SetEnabled(true);
    ED_Index->SetColor(clWindow);
    ED_Index->SetText("");
    ClearInputs();
    SetBtn->SetEnabled(false);
    BT_Delete->SetEnabled(false);
    BT_Set->SetEnabled(true);
}

void TPortTrunkForm::ShowRowCount() {
    StaticText1->SetCaption(std::to_string(LV_PortTrunk->Items()->Count()));
}

void TPortTrunkForm::BT_GetClick(TObject*) {
    if (!TrunkRequest) return;
    try {
        TrunkRequest->Get();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
    // Runs even after a failed read, so the form always returns to add mode.
    NoRowState();
}

// Takes the master port from the hidden ED_MasterPort rather than from the row's cells.
void TPortTrunkForm::LV_PortTrunkClick(TObject*) {
    TListItem* row = LV_PortTrunk->Selected();
    if (!row || !SelectedRowShown) {
        NoRowState();
        return;
    }
    ED_Index->SetEnabled(false);
    ED_Index->SetColor(clBtnFace);
    SetBtn->SetEnabled(true);
    BT_Delete->SetEnabled(true);
    BT_Set->SetEnabled(false);
    // Splits the absolute master port. 69 gives port 69 % 64 = 5 and unit 69 / 64 + 1 = 2. A
    // multiple of 64 such as 128 is the last port of unit 128 / 64 = 2, shown as port 64. Zero,
    // and so also unparsable text, shows unit 0, port 0.
    const int master = StrToIntDef(ED_MasterPort->Text(), 0);
    if (master % kBoxesPerUnit != 0) {
        PortEdit->SetText(std::to_string(master % kBoxesPerUnit));
        UnitEdit->SetText(std::to_string(master / kBoxesPerUnit + 1));
    } else {
        UnitEdit->SetText(std::to_string(master / kBoxesPerUnit));
        PortEdit->SetText(master == 0 ? "0" : "64");
    }
    // Sub-item 4 is the state, after the master, members, flooding port and type sub-items; any
    // text other than enable or disable leaves ComboBox1 as it was.
    const std::string state = Cell(row, 4);
    if (state == "disable")
        ComboBox1->SetItemIndex(1);
    else if (state == "enable")
        ComboBox1->SetItemIndex(0);
}

void TPortTrunkForm::UnitEditKeyPress(TObject*, char& Key) {
    // Digits and backspace pass; any other key is swallowed by zeroing it and signalled with a
    // beep.
    if ((Key >= '0' && Key <= '9') || Key == '\b') return;
    Key = 0;
    platform::Beep(800, 100);
}

void TPortTrunkForm::Combo_StateChange(TObject*) {
    const std::string text = Combo_State->Text();
    // Mirrors the hidden state into the visible combo; other state texts leave it unchanged.
    if (text == "enable") ComboBox1->SetItemIndex(0);
    if (text == "disable") ComboBox1->SetItemIndex(1);
}

// Checks the master port against Units. A port of zero or less blames the port edit; no known unit
// or an unlisted unit blames the unit edit. A port beyond the unit's count blames the port edit,
// so unit 1 with 28 ports and port 30 is refused. The first node with the unit's id decides.
bool TPortTrunkForm::CheckMasterPort(int unit, int port) {
    TWinControl* wrong = nullptr;
    if (port <= 0) {
        wrong = PortEdit;
    } else if (Units.empty()) {
        wrong = UnitEdit;
    } else {
        wrong = UnitEdit;
        for (const UnitNode& node : Units) {
            if (node.id != unit) continue;
            wrong = node.portCount >= port ? nullptr : PortEdit;
            break;
        }
    }
    if (!wrong) return true;
    ShowMessage("set valid master port");
    Focus(wrong);
    return false;
}

// Counts ticked member boxes into MemberCount. In stacking mode it scans every unit's 768 boxes;
// otherwise it scans only the unit's own 64, so unit 2 checks boxes 64 to 127. Indexes past the
// picker's box count are skipped, and without a picker the check fails with no message.
bool TPortTrunkForm::CheckMembers(int unit) {
    MemberCount = 0;
    if (!MemberPorts) return false;
    const int boxes = MemberPorts->PortCheckBoxes->Count();
    const int first = App.Stacking() ? 0 : (unit - 1) * kBoxesPerUnit;
    const int last = App.Stacking() ? kUnits * kBoxesPerUnit - 1 : (unit - 1) * kBoxesPerUnit + kBoxesPerUnit - 1;
    for (int i = first; i <= last; ++i) {
        if (i < 0 || i >= boxes || !Box(MemberPorts, i)->Checked()) continue;
        if (++MemberCount > kMaxMembers) {
            Box(MemberPorts, i)->SetChecked(false);
            ShowMessage("The trunk member can't over eight!");
            return false;
        }
    }
    if (MemberCount < 2) {
        ShowMessage("You must choose at least two members!");
        return false;
    }
    return true;
}

// Returns to add mode after a failed write, but ED_Index keeps its text, unlike NoRowState.
void TPortTrunkForm::AfterFailure(const std::exception& error) {
    ClearInputs();
    SetBtn->SetEnabled(false);
    BT_Delete->SetEnabled(false);
    BT_Set->SetEnabled(true);
    StatusLine()->SetText(error.what());
}

// "Add": a new trunk.
void TPortTrunkForm::BT_SetClick(TObject*) {
    // Checks run in order: the index is present and not already a row caption, the unit and port
    // are present, the master port is valid, and a type is chosen. The first failure shows a
    // message, focuses the field and stops.
    if (!TrunkRequest) return;
    if (ED_Index->Text().empty()) {
        ShowMessage("The index should not be empty.");
        Focus(ED_Index);
        return;
    }
    for (int i = 0; i < LV_PortTrunk->Items()->Count(); ++i) {
        if (LV_PortTrunk->Items()->Item(i)->Caption() == ED_Index->Text()) {
            ShowMessage("The Index must be different!");
            Focus(ED_Index);
            return;
        }
    }
    if (UnitEdit->Text().empty()) {
        ShowMessage("The Unit should not be empty.");
        Focus(UnitEdit);
        return;
    }
    if (PortEdit->Text().empty()) {
        ShowMessage("The Port should not be empty.");
        Focus(PortEdit);
        return;
    }
    const int unit = StrToIntDef(UnitEdit->Text(), -1);
    const int port = StrToIntDef(PortEdit->Text(), -1);
    if (!CheckMasterPort(unit, port)) return;
    if (Combo_Type->ItemIndex() < 0) {
        ShowMessage("Please choose trunk type.");
        Focus(Combo_Type);
        return;
    }
    try {
        // Unit 2 port 5 gives master 69. It must not be any listed row's master, in sub-item 0,
        // and its box, index 68, must be ticked.
        const int master = (unit - 1) * kBoxesPerUnit + port;
        for (int i = 0; i < LV_PortTrunk->Items()->Count(); ++i) {
            if (Cell(LV_PortTrunk->Items()->Item(i), 0) == std::to_string(master)) {
                ShowMessage("The master port must be different!");
                Focus(UnitEdit);
                return;
            }
        }
        if (master - 1 >= MemberPorts->PortCheckBoxes->Count() || !Box(MemberPorts, master - 1)->Checked()) {
            ShowMessage("Master port must be checked.");
            Focus(PortEdit);
            return;
        }
        ED_MasterPort->SetText(std::to_string(master));
        // The hidden master edit and the createAndGo state are set before the member check and
        // stay set if that check refuses.
        Combo_State->SetItemIndex(kStateCreateAndGo);
        if (!CheckMembers(unit)) return;
        // The first write creates the row; the second, sent only when enable is chosen, writes
        // enable to the now existing row.
        TrunkRequest->Set(0, true, nullptr);
        if (ComboBox1->Text() == "enable") {
            Combo_State->SetItemIndex(kStateEnable);
            TrunkRequest->Set(0, true, nullptr);
        }
        // The refresh rebuilds the list and returns to add mode.
        BT_GetClick(BT_Get);
    } catch (const std::exception& e) {
        AfterFailure(e);
    }
}

// "Set": changes the selected trunk.
void TPortTrunkForm::SetBtnClick(TObject*) {
    // Unlike Add, neither the index nor the master port is checked against other rows, since the
    // row being changed already holds them.
    if (!TrunkRequest) return;
    if (ED_Index->Text().empty()) {
        ShowMessage("Please select trunk group.");
        return;
    }
    if (UnitEdit->Text().empty()) {
        ShowMessage("The Unit Edit should not be empty");
        Focus(UnitEdit);
        return;
    }
    if (PortEdit->Text().empty()) {
        ShowMessage("The Port Edit should not be empty");
        Focus(PortEdit);
        return;
    }
    try {
        // The visible choice's item index is used as the hidden state's item index, so item 0 in
        // both is enable.
        Combo_State->SetItemIndex(ComboBox1->ItemIndex());
        const int unit = StrToIntDef(UnitEdit->Text(), -1);
        const int port = StrToIntDef(PortEdit->Text(), -1);
        if (!CheckMasterPort(unit, port)) return;
        const int master = (unit - 1) * kBoxesPerUnit + port;
        ED_MasterPort->SetText(std::to_string(master));
        if (master - 1 >= MemberPorts->PortCheckBoxes->Count() || !Box(MemberPorts, master - 1)->Checked()) {
            ShowMessage("Master port must be checked.");
            Focus(PortEdit);
            return;
        }
        if (!CheckMembers(unit)) return;
        TrunkRequest->Set(0, true, nullptr);
        ComboBox1->SetItemIndex(Combo_State->ItemIndex());
        ED_Index->SetEnabled(true);
        ED_Index->SetColor(clWindow);
        ED_Index->SetText("");
        BT_GetClick(BT_Get);
    } catch (const std::exception& e) {
        AfterFailure(e);
    }
}

// "Delete": the state object alone, with destroy; nothing is asked.
void TPortTrunkForm::BT_DeleteClick(TObject*) {
    if (!TrunkRequest) return;
    if (ED_Index->Text().empty()) {
        ShowMessage("Please select trunk group.");
        Focus(ED_Index);
        return;
    }
    try {
        {
            // stateOnly keeps the listed columns out of the write; the braces end its lifetime
            // before the refresh reads all columns again.
            LeaveOut stateOnly(TrunkRequest, {ptIndex, ptMasterPort, ptMemberPorts, ptFloodingPort, ptTrunkType});
            SelectRowStatus(Combo_State, kStateDestroy);
            TrunkRequest->Set(0, true, nullptr);
        }
        BT_GetClick(BT_Get);
        if (LV_PortTrunk->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        // NoRowState clears the inputs too, so the form ends in add mode with a blank index.
        ClearInputs();
        NoRowState();
        StatusLine()->SetText(e.what());
    }
}

void TPortTrunkForm::BT_CloseClick(TObject*) {
    Close();
}

// Shows the shared instance with this title prefix.
void PortTrunk2Click(TObject*) {
    ShowFeatureForm(PortTrunkForm, ApplicationOwner(), "Port Trunk: ");
}
