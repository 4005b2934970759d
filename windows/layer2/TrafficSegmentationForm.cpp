/*
 * Lists the traffic segmentation table and writes the forward ports of one row. One binder fills
 * the list view, a hidden static text with each row's port number and a port picker; clicking a
 * row decodes that number into unit and port and enables Set. DataComplete and the binder's busy
 * flag together decide whether Refresh or Set may start, and Stop marks the window ready and makes
 * the request inactive.
 */
#include "windows/layer2/TrafficSegmentationForm.h"

#include <cstdlib>

#include "shell/StackingPortUitForm.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "windows/layer2/TablePortNumbers.h"
#include "windows/layer2/RowLetGo.h"

TTrafficSegmentationForm* TrafficSegmentationForm = nullptr;

namespace {

constexpr int kWidth = 649;
constexpr int kHeight = 462;

}  // namespace

TTrafficSegmentationForm::TTrafficSegmentationForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("TrafficSegmentationForm");
    SetCaption("Traffic Segmentation Form");
    StatusBar1 = PlaceStatusBar();

    LV_TrafficForward = Place<TListView>(this, "LV_TrafficForward", 8, 8, 530, 180);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 550, 8, 80, 17, "0");
    BT_Get = Place<TButton>(this, "BT_Get", 550, 32, 80, 25, "Refresh");
    BT_Set = Place<TButton>(this, "BT_Set", 550, 64, 80, 25, "Set");
    StopBtn = Place<TButton>(this, "StopBtn", 550, 96, 80, 25, "Stop");
    btnClose = Place<TButton>(this, "btnClose", 550, 128, 80, 25, "Close");

    // Hidden: it only carries the selected row's port number, which the row click decodes.
    ST_Port = Place<TStaticText>(this, "ST_Port", 300, 202, 40, 17);
    ST_Port->SetVisible(false);
    Label2 = Place<TLabel>(this, "Label2", 8, 202, 40, 13, "Unit : ");
    Combo_Unit = Place<TEdit>(this, "Combo_Unit", 52, 198, 50, 21);
    // The unit label and edit share the port ones' place but stay hidden, though the row click
    // still fills the unit edit.
    Label2->SetVisible(false);
    Combo_Unit->SetVisible(false);
    Combo_Unit->SetReadOnly(true);
    Label1 = Place<TLabel>(this, "Label1", 8, 202, 40, 13, "Port : ");
    Combo_Port = Place<TEdit>(this, "Combo_Port", 52, 198, 50, 21);
    Combo_Port->SetReadOnly(true);
    PageControl1 = Place<TPageControl>(this, "PageControl1", 8, 228, 622, 180);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    BT_Get->OnClick = [this](TObject* s) { BT_GetClick(s); };
    BT_Set->OnClick = [this](TObject* s) { BT_SetClick(s); };
    StopBtn->OnClick = [this](TObject* s) { StopBtnClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    LV_TrafficForward->OnClick = [this](TObject* s) { LV_TrafficForwardClick(s); };
    // The same handler runs when a row is let go, so the entry follows the selection either way.
    OnRowLetGo(LV_TrafficForward, [this](TObject* s) { LV_TrafficForwardClick(s); });
    LV_TrafficForward->OnChange = [this](TObject* s, TListItem*, TItemChange) { LV_TrafficForwardChange(s); };
}

void TTrafficSegmentationForm::FormCreate(TObject*) {
    ForwardPorts = AddPicker("Ports", PageControl1);
    try {
        SegmentationRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        SegmentationRequest->Request.VarList = QvSNMPVarList(TrafficSegmentationMibTable, MVT_UMV, 1);
        SegmentationRequest->AttachListView(LV_TrafficForward, true);
        SetRowList(LV_TrafficForward);
        // Both selection callbacks rerun the row click, which clears the entry when no row is
        // selected.
        GuardRowSelection([this] { LV_TrafficForwardClick(nullptr); }, [this] { LV_TrafficForwardClick(nullptr); });
        SegmentationRequest->BindStaticText(tsPort, ST_Port);
        BindPicker(SegmentationRequest, tsForwardPorts, ForwardPorts);
        SegmentationRequest->SetStatusPanel(StatusLine());
        SetDoneHook(SegmentationRequest);
        StartGet(SegmentationRequest);
        // Shows the count once after the read has been started.
        LV_TrafficForwardChange(nullptr);
    } catch (const std::exception& e) {
        ShowFailureInPanel(e);
    }
    // Set stays off until a row click, also after a failed setup.
    BT_Set->SetEnabled(false);
}

void TTrafficSegmentationForm::ShowFailureInPanel(const std::exception& error) {
    // Marks the window ready so that a failure does not leave Refresh and Set refused by Reading.
    DataComplete = true;
    if (StatusLine()) StatusLine()->SetText(error.what());
}

void TTrafficSegmentationForm::ClearEntry() {
    ClearPickers();
    Combo_Unit->SetText("");
    Combo_Port->SetText("");
    BT_Set->SetEnabled(false);
}

void TTrafficSegmentationForm::LV_TrafficForwardClick(TObject*) {
    if (!RowSelected()) {
        ClearEntry();
        return;
    }
    std::string unit, port;
    // Port numbers run 64 to a unit: a caption of 70 gives unit 2 port 6, and an unreadable
    // caption gives 0, shown as unit 0 port 0.
    UnitAndPortOf(std::strtol(ST_Port->Caption().c_str(), nullptr, 10), unit, port);
    Combo_Unit->SetText(unit);
    Combo_Port->SetText(port);
    BT_Set->SetEnabled(true);
}

void TTrafficSegmentationForm::LV_TrafficForwardChange(TObject*) {
    StaticText1->SetCaption(std::to_string(LV_TrafficForward->Items()->Count()));
}

void TTrafficSegmentationForm::BT_GetClick(TObject*) {
    if (!SegmentationRequest) return;
    if (Reading()) {
        ShowMessage("Refresh not complete");
        return;
    }
    SegmentationRequest->Request.Active = true;
    // Not ready until the read ends, so a second Refresh or a Set is refused meanwhile.
    DataComplete = false;
    try {
        StartGet(SegmentationRequest);
        // The entry and Set are cleared once the read is under way; a row must be clicked again.
        ClearEntry();
    } catch (const std::exception& e) {
        ShowFailureInPanel(e);
    }
}

void TTrafficSegmentationForm::BT_SetClick(TObject*) {
    if (!SegmentationRequest) return;
    if (Reading()) {
        ShowMessage("Refresh not complete");
        return;
    }
    // With no row selected nothing is sent and no message is shown.
    if (!RowSelected()) return;
    SegmentationRequest->Request.Active = true;
    try {
        // The binder reads the table again once the write succeeded.
        StartSet(SegmentationRequest, 1, true);
    } catch (const std::exception& e) {
        if (StatusLine()) StatusLine()->SetText(e.what());
    }
    // Runs whether the write started or threw, so another Set needs a new row click.
    ClearEntry();
}

// Also the read a Set starts by itself, which leaves DataComplete alone: a
// second walk would clear the list under the running one.
bool TTrafficSegmentationForm::Reading() const {
    // Callers test the binder for null before calling this.
    return !DataComplete || SegmentationRequest->Busy;
}

void TTrafficSegmentationForm::StopBtnClick(TObject*) {
    // Marks the window ready and makes the request inactive, so Refresh is accepted again.
    DataComplete = true;
    if (SegmentationRequest) SegmentationRequest->Request.Active = false;
}

void TTrafficSegmentationForm::btnCloseClick(TObject*) {
    Close();
}

void TrafficSegmentationTable1Click(TObject*) {
    ShowFeatureForm(TrafficSegmentationForm, ApplicationOwner(), "Traffic Segmentation Table: ");
}
