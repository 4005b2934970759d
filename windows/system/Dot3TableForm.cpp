/*
 * Holds the shared logic of the dot3 table windows. Two binders are used: PortRequest fills
 * ListView1 with every port in the background, and CounterRequest reads the selected port's
 * counters at once into the hidden lvChart. ShowCounters then copies that row into ListView2.
 * DataComplete is false while a port list read runs and is set again by PortListRead. Refresh
 * waits for it, and the subclass hooks (BindPortControls, EnablePortControls, ClearPortControls,
 * PortClicked, Created) are called at fixed points of that flow. The timer repeats the counter
 * read for the last clicked port.
 */
#include "windows/system/Dot3TableForm.h"

#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "vcl/Timer.h"

// Values in milliseconds, one per cbxInterval item in the same order; item 0 turns the auto
// refresh off.
const std::vector<std::pair<const char*, unsigned>> TDot3TableForm::Intervals = {
    {"none", 0}, {"2s", 2000}, {"5s", 5000}, {"10s", 10000}, {"30s", 30000}, {"1m", 60000},
};

TDot3TableForm::TDot3TableForm(TComponent* AOwner, const Dot3Design& design)
    : TFeatureForm(AOwner, design.width, design.height), design_(design) {
    SetName(design.name);
    SetCaption(design.designedCaption);
    SetPosition(poDesigned);
    SetLeft(design.left);
    SetTop(design.top);
    StatusBar1 = PlaceStatusBar();

    // The right-hand 120 pixels are kept for the button column. For example, a width of 450 gives
    // a 330-wide list and buttons at 350.
    const int listWidth = design.width - 120;
    const int buttonLeft = listWidth + 20;
    ListView1 = Place<TListView>(this, "ListView1", 8, 8, listWidth, 200);
    ListView1->SetViewStyle(vsReport);
    ListView1->SetRowSelect(true);
    ListView1->SetReadOnly(true);
    ListView1->SetHideSelection(false);

    btnGet = Place<TButton>(this, "btnGet", buttonLeft, 8, 80, 25, "Refresh");
    btnClose = Place<TButton>(this, "btnClose", buttonLeft, 40, 80, 25, "Close");
    StaticText1 = Place<TStaticText>(this, "StaticText1", buttonLeft, 183, 80, 20);
    StaticText1->SetAutoSize(false);
    StaticText1->SetBorderStyle(sbsSunken);
    StaticText1->SetAlignment(taCenter);

    Label1 = Place<TLabel>(this, "Label1", 8, 222, 110, 13);
    countersTop_ = 252;
    // There is one 20-pixel row per counter plus 22 for the header. Two counters make it 62 high.
    ListView2 = Place<TListView>(this, "ListView2", 8, countersTop_, listWidth, 22 + 20 * int(design.counterNames.size()));
    ListView2->SetViewStyle(vsReport);
    ListView2->SetGridLines(true);
    ListView2->SetReadOnly(true);
    TListColumn* name = ListView2->Columns()->Add();
    name->SetCaption("Name");
    name->SetWidth(design.nameColumnWidth);
    TListColumn* value = ListView2->Columns()->Add();
    value->SetCaption("Value");
    value->SetAutoSize(true);
    for (const char* counter : design.counterNames) {
        TListItem* row = ListView2->Items()->Add();
        row->SetCaption(counter);
        row->SubItems()->Add("");
    }
    // Hidden, at the counters' place. It only receives the raw counter row, which ShowCounters
    // reads.
    lvChart = Place<TListView>(this, "lvChart", 8, countersTop_, 100, 40);
    lvChart->SetViewStyle(vsReport);
    lvChart->SetVisible(false);

    // For two counters: 252 + 62 + 14 = 328.
    const int intervalTop = countersTop_ + ListView2->Height() + 14;
    Label2 = Place<TLabel>(this, "Label2", 8, intervalTop + 4, 90, 13, "Interval Time");
    cbxInterval = Place<TComboBox>(this, "cbxInterval", 104, intervalTop, 100, 21);
    cbxInterval->SetStyle(csDropDownList);
    for (const auto& interval : Intervals) cbxInterval->Items()->Add(interval.first);
    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetEnabled(false);

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    cbxInterval->OnChange = [this](TObject* s) { cbxIntervalChange(s); };
    Timer1->OnTimer = [this](TObject* s) { Timer1Timer(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
}

void TDot3TableForm::FormCreate(TObject*) {
    Timer1->SetEnabled(false);
    // Starts with auto refresh off; the timer is only enabled by a later interval choice.
    cbxInterval->SetItemIndex(0);
    try {
        PortRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        // The whole port table, read row by row into ListView1.
        PortRequest->Request.VarList = QvSNMPVarList(design_.portTable, MVT_FMV, 1);
        PortRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        BindPortControls();
        PortRequest->SetStatusPanel(StatusLine());
        PortRequest->GetFinished = [this](QvSNMPRequest2Controls* binder, QvSNMPError* report) {
            PortListRead(binder, report);
        };

        CounterRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        // Only a template here; ListView1Click rebuilds it with the clicked port's index.
        CounterRequest->Request.VarList = QvSNMPVarList(design_.counterTable, MVT_SV, 0);
        CounterRequest->AttachListView(lvChart, true);
        CounterRequest->SetStatusPanel(StatusLine());

        // Started in the background, so the list may still be empty here. ListView1Change updates
        // the count as rows arrive.
        StartGet(PortRequest);
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    } catch (const std::exception& e) {
        // A failed setup counts as an ended read, so Refresh is not blocked for good.
        DataComplete = true;
        StatusLine()->SetText(e.what());
    }
    // Runs whether the setup succeeded or threw.
    Created();
}

void TDot3TableForm::PortListRead(QvSNMPRequest2Controls*, QvSNMPError* report) {
    // A failed or stopped read says so, rather than standing under an
    // earlier "Ok!"; the rows read so far stay.
    if (report && report->code != 0) StatusLine()->SetText(report->message);
    // Lets btnGetClick start another read.
    DataComplete = true;
    EnablePortControls();
}

void TDot3TableForm::cbxIntervalChange(TObject*) {
    const int item = cbxInterval->ItemIndex();
    if (item < 0 || item >= int(Intervals.size())) return;
    const unsigned interval = Intervals[std::size_t(item)].second;
    // The "none" item only stops the timer.
    if (interval == 0) {
        Timer1->SetEnabled(false);
        return;
    }
    // For example, item 2 ("5s") ticks every 5000 ms.
    Timer1->SetInterval(interval);
    Timer1->SetEnabled(true);
}

void TDot3TableForm::ClearDisplay() {
    Timer1->SetEnabled(false);
    // Clearing also switches auto refresh back to "none".
    cbxInterval->SetItemIndex(0);
    for (int i = 0; i < ListView2->Items()->Count(); ++i) ListView2->Items()->Item(i)->SubItems()->SetStrings(0, "");
    ClearPortControls();
    lvChart->Items()->Clear();
}

void TDot3TableForm::ShowCounters() {
    // An empty read leaves nothing to show, and clearing also stops the timer, so a failing tick
    // does not repeat the message.
    if (lvChart->Items()->Count() == 0) {
        ShowMessage("Get data not completed!");
        ClearDisplay();
        return;
    }
    const TListItem* read = lvChart->Items()->Item(0);
    for (int i = 0; i < ListView2->Items()->Count(); ++i) {
        // ListView2 row 0 takes the read row's caption and row i takes sub-item i-1. For the pause
        // window, "In Pause Frame" gets the caption and "Out Pause Frame" gets SubItems[0]. A
        // missing sub-item gives an empty value.
        const std::string value = i == 0 ? read->Caption()
                                  : i - 1 < read->SubItems()->Count() ? read->SubItems()->Strings(i - 1)
                                                                      : std::string();
        ListView2->Items()->Item(i)->SubItems()->SetStrings(0, value);
    }
}

void TDot3TableForm::ListView1Click(TObject*) {
    const TListItem* port = ListView1->Selected();
    if (!port) {
        ClearDisplay();
        return;
    }
    PortClicked(false);
    try {
        // The counters of this port: the port's index after each object.
        CounterRequest->Request.VarList = QvSNMPVarList(design_.counterTable, MVT_SV, 0);
        CounterRequest->Request.VarList.AppendToOids(port->Caption());
        CounterRequest->Mode = 0;
        // A synchronous read: lvChart is filled when it returns, so ShowCounters can run straight
        // after.
        CounterRequest->Get();
        ShowCounters();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
    // Also reached after a failed read, so subclasses always get the "after" call.
    PortClicked(true);
}

void TDot3TableForm::Timer1Timer(TObject*) {
    // Skips a tick while a read is still running rather than stacking reads.
    if (!CounterRequest || CounterRequest->Busy) return;
    try {
        // Cleared first so that a read returning nothing shows up as an empty lvChart in
        // ShowCounters.
        lvChart->Items()->Clear();
        // Reuses the VarList of the last clicked port.
        CounterRequest->Get();
        ShowCounters();
    } catch (const std::exception& e) {
        StatusLine()->SetText(e.what());
    }
}

void TDot3TableForm::btnGetClick(TObject*) {
    // Ignored while a list read is still running.
    if (!PortRequest || !DataComplete || PortRequest->Busy) return;
    try {
        ClearDisplay();
        DataComplete = false;
        PortRequest->Request.Active = true;
        StartGet(PortRequest);
    } catch (const std::exception& e) {
        DataComplete = true;
        StatusLine()->SetText(e.what());
    }
}

void TDot3TableForm::ListView1Change(TObject*) {
    // Rows are counted as the background read adds them.
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

void TDot3TableForm::btnCloseClick(TObject*) {
    // Stops the ticks before the window closes.
    Timer1->SetEnabled(false);
    Close();
}

void TDot3TableForm::DoClose(TCloseAction& action) {
    // No tick may read while the binders go.
    Timer1->SetEnabled(false);
    TFeatureForm::DoClose(action);
}
