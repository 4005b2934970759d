/*
 * Drives the route redistribution window. Its constructor lays out the list, the buttons and the
 * entry area. FormCreate binds one request object to the list and to every entry control, then
 * starts the first read. Clicking a row copies its type into the radio buttons, and the two
 * protocol combo boxes then decide which types, which metric label and whether a map name are
 * offered. Set, Add and Delete check the chosen protocols and type, name the columns to leave out,
 * and start a write through that same request; Refresh starts a new read.
 */
#include "windows/layer3/RouteRedistributForm.h"

#include <cstdint>
#include <string>

#include "mib/Oid_layer3.h"
#include "shell/FocusIfEnabled.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

// Handed to ShowFeatureForm by the menu handler at the end of this file.
TRouteRedistributForm* RouteRedistributForm = nullptr;

namespace {

constexpr int kWidth = 572;
constexpr int kHeight = 390;

// Captions of the type radio buttons, type value 1 first; the row's type
// texts differ in the two "inter" types.
const char* const kTypeCaptions[10] = {"other",    "all",      "type-1",   "type-2",   "internal",
                                       "external", "inter+E1", "inter+E2", "extType1", "extType2"};
// Matched against a row's type column in ListView1Click, so these texts must follow the row's
// spelling. Index i is type value i + 1, as in the captions: a row reading "inter-E2" checks
// RadioButtons[7].
const char* const kTypeTexts[10] = {"other",    "all",      "type-1",   "type-2",   "internal",
                                    "external", "inter-E1", "inter-E2", "extType1", "extType2"};

// Which type radio buttons (value 1 .. 10) a rule may have.
struct TypeChoices {
    // enabled[i] governs RadioButtons[i], the type value i + 1. Src_ComboBoxChange copies each
    // entry into that button's Enabled state.
    bool enabled[10];
};
// Into RIP or BGP from OSPF: every type but the OSPF-only ones.
constexpr TypeChoices kFromOspf = {{true, true, false, false, true, true, true, true, true, true}};
// Into RIP or BGP from anything else: "all" alone.
constexpr TypeChoices kAllOnly = {{false, true, false, false, false, false, false, false, false, false}};
// Into OSPF: "type-1" and "type-2".
constexpr TypeChoices kIntoOspf = {{false, false, true, true, false, false, false, false, false, false}};

// The leading decimal digits of a text, an empty text reading as 0, as an
// unsigned 32-bit value.
std::uint32_t LeadingUnsigned(const std::string& text) {
    std::uint32_t value = 0;
    // Reading stops at the first non-digit, so "12ab" reads 12 and "-5" reads 0. Past 4294967295
    // the value wraps modulo 2^32: "4294967296" reads 0. That is why CheckMetricBound checks the
    // whole text's range first.
    for (char c : text) {
        if (c < '0' || c > '9') break;
        value = value * 10 + std::uint32_t(c - '0');
    }
    return value;
}

}  // namespace

TRouteRedistributForm::TRouteRedistributForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("RouteRedistributForm");
    // The menu handler's caption replaces this one.
    SetCaption("Route Redistribution Table");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 464, 184);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 484, 8, 76, 17, "0");
    RefreshBtn = Place<TButton>(this, "RefreshBtn", 484, 32, 76, 25, "Refresh");
    EditBtn = Place<TButton>(this, "EditBtn", 484, 64, 76, 25, "Set");
    AddBtn = Place<TButton>(this, "AddBtn", 484, 96, 76, 25, "Add");
    DeleteBtn = Place<TButton>(this, "DeleteBtn", 484, 128, 76, 25, "Delete");
    CloseBtn = Place<TButton>(this, "CloseBtn", 484, 160, 76, 25, "Close");

    Label1 = Place<TLabel>(this, "Label1", 8, 200, 120, 13, "Destination Protocol");
    DST_ComboBox = Place<TComboBox>(this, "DST_ComboBox", 8, 216, 120, 21);
    Label2 = Place<TLabel>(this, "Label2", 140, 200, 120, 13, "Source Protocol");
    Src_ComboBox = Place<TComboBox>(this, "Src_ComboBox", 140, 216, 120, 21);
    Label5 = Place<TLabel>(this, "Label5", 272, 200, 140, 13, "Metric (0..16)");
    MetricEdit = Place<TEdit>(this, "MetricEdit", 272, 216, 120, 21);
    Label4 = Place<TLabel>(this, "Label4", 404, 200, 100, 13, "Map Name");
    MapNameEdit = Place<TEdit>(this, "MapNameEdit", 404, 216, 156, 21);
    StComboBox = Place<TComboBox>(this, "StComboBox", 404, 240, 120, 21);
    StComboBox->SetVisible(false);

    GroupBox2 = Place<TGroupBox>(this, "GroupBox2", 8, 246, 552, 84, "Type");
    // Two rows of five. Button i sits at x = 12 + (i % 5) * 108 and y = 22 + (i / 5) * 28, so
    // RadioButtons[7] lands at 228, 50. All ten share RadioButton1Click, which finds the sender in
    // the array.
    for (int i = 0; i < 10; ++i) {
        const std::string name = "RadioButton" + std::to_string(i + 1);
        RadioButtons[i] = Place<TRadioButton>(GroupBox2, name.c_str(), 12 + (i % 5) * 108, 22 + (i / 5) * 28, 100, 17,
                                              kTypeCaptions[i]);
        RadioButtons[i]->OnClick = [this](TObject* s) { RadioButton1Click(s); };
    }
    // The "other" type, value 1, is never offered, and ResetEntry leaves it alone.
    RadioButtons[0]->SetVisible(false);
    // ComboBox3 is the control bound to rrType. It stays hidden and only takes the index chosen
    // through the radio buttons.
    ComboBox3 = Place<TComboBox>(GroupBox2, "ComboBox3", 440, 50, 100, 21);
    for (TComboBox* box : {Src_ComboBox, DST_ComboBox, StComboBox, ComboBox3}) box->SetStyle(csDropDownList);
    ComboBox3->SetVisible(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    RefreshBtn->OnClick = [this](TObject* s) { RefreshBtnClick(s); };
    EditBtn->OnClick = [this](TObject* s) { EditBtnClick(s); };
    AddBtn->OnClick = [this](TObject* s) { AddBtnClick(s); };
    DeleteBtn->OnClick = [this](TObject* s) { DeleteBtnClick(s); };
    CloseBtn->OnClick = [this](TObject* s) { CloseBtnClick(s); };
    Src_ComboBox->OnChange = [this](TObject* s) { Src_ComboBoxChange(s); };
    // Both protocol boxes share one handler, since the offered types and metric bound depend on
    // the pair.
    DST_ComboBox->OnChange = [this](TObject* s) { Src_ComboBoxChange(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Changing(s); };
}

void TRouteRedistributForm::FormCreate(TObject*) {
    try {
        // If this first step throws, RouteRedistRequest stays null. That is why every handler
        // below tests it before use.
        RouteRedistRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        RouteRedistRequest->Request.VarList = QvSNMPVarList(RouteRedistributionTable, MVT_UMV, 2);
        RouteRedistRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        RouteRedistRequest->BindEdit(rrSourceProtocol, Src_ComboBox);
        RouteRedistRequest->BindEdit(rrDestinationProtocol, DST_ComboBox);
        RouteRedistRequest->BindEdit(rrType, ComboBox3);
        RouteRedistRequest->BindFormatted(rrMetric, "%u{n0x4294967295l10}", MetricEdit);
        RouteRedistRequest->BindEdit(rrStatus, StComboBox);
        RouteRedistRequest->BindFormatted(rrMapName, "%s", MapNameEdit);
        RouteRedistRequest->SetStatusPanel(StatusLine());
        // StartGet only starts the read; rows arrive later. The count set below may therefore show
        // 0 before they do.
        StartGet(RouteRedistRequest);
    } catch (const std::exception& e) {
        ShowCaughtFailure(e);
    }
    if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    // No row is selected yet, so Add is the only writing button.
    EditBtn->SetEnabled(false);
    DeleteBtn->SetEnabled(false);
}

void TRouteRedistributForm::ShowCaughtFailure(const std::exception& error) {
    // A caught failure is never swallowed: it replaces the last "Ok!".
    if (RouteRedistRequest)
        RouteRedistRequest->ShowStatus(error.what());
    else if (StatusLine())
        StatusLine()->SetText(error.what());
}

void TRouteRedistributForm::ShowRowCount() {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TRouteRedistributForm::ListView1Changing(TObject*) {
    ShowRowCount();
}

void TRouteRedistributForm::NoRowButtons() {
    DeleteBtn->SetEnabled(false);
    EditBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
}

// A click on empty space deselects: the buttons go back to Add only and the entry is emptied.
void TRouteRedistributForm::ListView1Click(TObject*) {
    TListItem* row = ListView1->Selected();
    if (!row) {
        NoRowButtons();
        ResetEntry();
        return;
    }
    DeleteBtn->SetEnabled(true);
    EditBtn->SetEnabled(true);
    AddBtn->SetEnabled(false);
    // The type is the row's third column.
    const std::string type = row->SubItems()->Count() > 1 ? row->SubItems()->Strings(1) : std::string();
    // SubItems begin at the second column, so Strings(1) is the third. Two cases check no button
    // and leave an earlier check in place: a row with fewer sub items, or a text missing from
    // kTypeTexts.
    for (int i = 0; i < 10; ++i)
        if (type == kTypeTexts[i]) {
            RadioButtons[i]->SetChecked(true);
            break;
        }
    // Re-applies the protocol rules so that the enabled types and the metric label match the row's
    // protocols.
    Src_ComboBoxChange(Src_ComboBox);
}

void TRouteRedistributForm::RadioButton1Click(TObject* Sender) {
    for (int i = 0; i < 10; ++i)
        if (Sender == RadioButtons[i] && RadioButtons[i]->Checked()) {
            ComboBox3->SetItemIndex(i);
            break;
        }
}

void TRouteRedistributForm::Src_ComboBoxChange(TObject*) {
    const std::string source = Src_ComboBox->Text();
    const std::string destination = DST_ComboBox->Text();
    // Equal protocols stop here with only the message. The type buttons, metric label and map name
    // stay as the previous choice left them.
    if (destination == source) {
        ShowMessage("Source protocol can't be same with destination protocol.");
        return;
    }
    const bool intoBgp = destination == "bgp";
    MapNameEdit->SetEnabled(intoBgp);
    MapNameEdit->SetColor(intoBgp ? clWindow : clMenu);

    const TypeChoices* choices = nullptr;
    if (destination == "rip" || intoBgp) {
        Label5->SetCaption(intoBgp ? "Metric (0-4294967295)" : "Metric (0-16)");
        // From ospf into rip or bgp, every type but type-1 and type-2 is offered. From any other
        // source, only "all" is offered.
        choices = source == "ospf" ? &kFromOspf : &kAllOnly;
    } else if (destination == "ospf") {
        Label5->SetCaption("Metric (0-16777214)");
        choices = &kIntoOspf;
    }
    // A destination other than rip, bgp or ospf changes neither the type buttons nor the metric
    // label.
    if (choices)
        for (int i = 0; i < 10; ++i) RadioButtons[i]->SetEnabled(choices->enabled[i]);
}

bool TRouteRedistributForm::CheckMetricBound() {
    // Past 32 bits the leading digits would wrap to a small metric.
    if (!MetricEdit->Text().empty() && !CheckNumberText(MetricEdit->Text(), 0, 4294967295LL)) {
        FocusIfEnabled(MetricEdit);
        return false;
    }
    // An empty metric reads 0 and passes every bound. Into bgp nothing beyond the 32-bit range is
    // checked. For example, 17 into rip is refused, and so is 16777215 into ospf.
    const std::uint32_t metric = LeadingUnsigned(MetricEdit->Text());
    const std::string destination = DST_ComboBox->Text();
    const char* refusal = nullptr;
    if (destination == "rip" && metric > 16)
        refusal = "Metric out of Bound (0-16)";
    else if (destination == "ospf" && metric > 16777214)
        refusal = "Metric out of Bound (0-16777214)";
    if (!refusal) return true;
    ShowMessage(refusal);
    if (MetricEdit->CanFocus()) SetActiveControl(MetricEdit);
    return false;
}

bool TRouteRedistributForm::CheckRuleChosen(bool typeToo) {
    // Without both protocols the rule's instance would be 0.0; without a
    // type the hidden combo box would send 0 or an earlier rule's type.
    const std::pair<TComboBox*, const char*> protocols[] = {
        {Src_ComboBox, "Please choose Source Protocol."},
        {DST_ComboBox, "Please choose Destination Protocol."},
    };
    for (const auto& [combo, message] : protocols) {
        // A box counts as chosen only when its text is one of its items, so a box cleared to index
        // -1 fails.
        if (combo->Items()->IndexOf(combo->Text()) < 0) {
            ShowMessage(message);
            FocusIfEnabled(combo);
            return false;
        }
    }
    if (!typeToo) return true;
    // A checked button also fails unless ComboBox3 holds its index. For example, RadioButtons[3]
    // checked while ComboBox3 still holds 5 fails.
    for (int i = 0; i < 10; ++i)
        if (RadioButtons[i]->Checked() && ComboBox3->ItemIndex() == i) return true;
    ShowMessage("Please choose Type.");
    return false;
}

// Leaves ComboBox3 and StComboBox untouched; they keep their last values until a radio click or a
// write sets them.
void TRouteRedistributForm::ResetEntry() {
    Src_ComboBox->SetItemIndex(-1);
    DST_ComboBox->SetItemIndex(-1);
    MetricEdit->SetText("");
    MapNameEdit->SetText("");
    // The hidden "other" keeps its state.
    for (int i = 1; i < 10; ++i) {
        RadioButtons[i]->SetEnabled(true);
        RadioButtons[i]->SetChecked(false);
    }
}

void TRouteRedistributForm::EditBtnClick(TObject*) {
    // Runs before the try, so a failed check leaves the selection and the entry as they were.
    if (!RouteRedistRequest || !CheckRuleChosen(true)) return;
    try {
        // An empty metric is never sent; the map name only while it may be given.
        LeaveOut write(RouteRedistRequest,
                       {MetricEdit->Text().empty() ? int(rrMetric) : -1, MapNameEdit->Enabled() ? -1 : int(rrMapName)});
        // This return also skips the clearing below, so a refused metric keeps the row and entry
        // for correcting. The LeaveOut object lives to the end of this block, so it covers the
        // StartSet.
        if (!CheckMetricBound()) return;
        RouteRedistRequest->Request.Active = true;
        StartSet(RouteRedistRequest, 1, true);
    } catch (const std::exception& e) {
        ShowCaughtFailure(e);
    }
    // Reached after a started write and after a caught failure alike. The row is deselected and
    // the entry emptied without waiting for the answer.
    NoRowButtons();
    ListView1->SetSelected(nullptr);
    ResetEntry();
}

void TRouteRedistributForm::AddBtnClick(TObject*) {
    if (!RouteRedistRequest || !CheckRuleChosen(true)) return;
    try {
        // Unlike Set, Add also leaves out an empty map name.
        LeaveOut write(RouteRedistRequest,
                       {MetricEdit->Text().empty() ? int(rrMetric) : -1,
                        MapNameEdit->Text().empty() || !MapNameEdit->Enabled() ? int(rrMapName) : -1});
        if (!CheckMetricBound()) return;
        // The hidden status box asks for the new row in the same write as its values.
        SelectRowStatus(StComboBox, CreateAndGoItem);
        RouteRedistRequest->Request.Active = true;
        StartSet(RouteRedistRequest, 1, true);
    } catch (const std::exception& e) {
        ShowCaughtFailure(e);
    }
    // The entry area keeps its contents for the next rule.
    DeleteBtn->SetEnabled(false);
    EditBtn->SetEnabled(false);
    AddBtn->SetEnabled(true);
}

void TRouteRedistributForm::DeleteBtnClick(TObject*) {
    // Only the protocols are checked, since they name the row; no type is needed to remove it.
    if (!RouteRedistRequest || !CheckRuleChosen(false)) return;
    try {
        SelectRowStatus(StComboBox, DestroyItem);
        // The status alone: a removal names nothing else.
        LeaveOut write(RouteRedistRequest, {rrType, rrMetric, rrMapName});
        RouteRedistRequest->Request.Active = true;
        StartSet(RouteRedistRequest, 1, true);
    } catch (const std::exception& e) {
        ShowCaughtFailure(e);
    }
    NoRowButtons();
    // The count is zeroed here only when the list is already empty; otherwise the list's change
    // handler updates it.
    if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    ResetEntry();
}

void TRouteRedistributForm::RefreshBtnClick(TObject*) {
    if (RouteRedistRequest) {
        try {
            RouteRedistRequest->Request.Active = true;
            StartGet(RouteRedistRequest);
        } catch (const std::exception& e) {
            ShowCaughtFailure(e);
        }
    }
    // The buttons and entry are reset even when there is no request to read with.
    NoRowButtons();
    ResetEntry();
}

void TRouteRedistributForm::CloseBtnClick(TObject*) {
    Close();
}

void RouteRedistributionTable1Click(TObject*) {
    ShowFeatureForm(RouteRedistributForm, MainWindowOwner(), "Route Redistribute: ");
}
