/*
 * Shows the agent's time range table and edits its rows: a name, the weekdays, and a daily start
 * and end time. One binder reads the table into the list and binds each column to the controls
 * below it. Add creates a row from the controls, Edit rewrites the selected row, and Delete
 * destroys it; each is followed by a re-read once the set has been sent. DataComplete is cleared
 * when a read or a write starts and is set again only when a read finishes. Refresh, Add, Edit and
 * Delete will not start while it is clear or the binder is busy.
 */
#include "windows/system/TimeRangeForm.h"

#include "mib/Oid_timerange.h"
#include "shell/FocusIfEnabled.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"

TTimeRangeForm* TimeRangeForm = nullptr;

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 420;
// The status box item that is used when an existing row is rewritten.
constexpr int kActiveItem = 0;

}  // namespace

// Lays out the controls and routes their events. The binder is created later, in FormCreate.
TTimeRangeForm::TTimeRangeForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("TimeRangeForm");
    SetCaption("Time Range Form");
    StatusBar1 = PlaceStatusBar();

    ListView1 = Place<TListView>(this, "ListView1", 8, 8, 480, 180);
    StaticText1 = Place<TStaticText>(this, "StaticText1", 500, 8, 80, 17, "0");
    StaticText1->SetBorderStyle(sbsSunken);
    StaticText1->SetAlignment(taCenter);
    Label1 = Place<TLabel>(this, "Label1", 8, 202, 40, 13, "Name");
    edtName = Place<TEdit>(this, "edtName", 56, 198, 140, 21);
    Label6 = Place<TLabel>(this, "Label6", 220, 202, 40, 13, "Status");
    cbxStatus = Place<TComboBox>(this, "cbxStatus", 264, 198, 120, 21);
    cbxStatus->SetStyle(csDropDownList);
    // The status box is hidden but still bound: each write sets its item in code, never by the
    // user.
    Label6->SetVisible(false);
    cbxStatus->SetVisible(false);

    GroupBox1 = Place<TGroupBox>(this, "GroupBox1", 8, 228, 480, 70, "Weekdays");
    const struct {
        TCheckBox** box;
        const char* name;
        const char* caption;
        int left;
        int top;
    } days[] = {
        {&CheckBox1, "CheckBox1", "Monday", 10, 18},     {&CheckBox2, "CheckBox2", "Tuesday", 125, 18},
        {&CheckBox3, "CheckBox3", "Wednesday", 240, 18}, {&CheckBox4, "CheckBox4", "Thursday", 355, 18},
        {&CheckBox5, "CheckBox5", "Friday", 10, 42},     {&CheckBox6, "CheckBox6", "Saturday", 125, 42},
        {&CheckBox7, "CheckBox7", "Sunday", 240, 42},    {&CheckBox8, "CheckBox8", "None", 355, 42},
    };
    // Places each box in the weekday group and stores it through the field pointer given in its
    // row.
    for (const auto& day : days)
        *day.box = Place<TCheckBox>(GroupBox1, day.name, day.left, day.top, 105, 17, day.caption);
    // The unused eighth day bit still has a bound box, but that box is never shown.
    CheckBox8->SetVisible(false);

    GroupBox2 = Place<TGroupBox>(this, "GroupBox2", 8, 304, 480, 56, "Daily");
    Label2 = Place<TLabel>(GroupBox2, "Label2", 8, 24, 56, 13, "Start Time");
    edtStart = Place<TEdit>(GroupBox2, "edtStart", 66, 20, 70, 21);
    Label4 = Place<TLabel>(GroupBox2, "Label4", 140, 24, 96, 13, "(Time hh:mm:ss )");
    Label3 = Place<TLabel>(GroupBox2, "Label3", 240, 24, 52, 13, "End Time");
    edtEnd = Place<TEdit>(GroupBox2, "edtEnd", 294, 20, 70, 21);
    Label5 = Place<TLabel>(GroupBox2, "Label5", 368, 24, 96, 13, "(Time hh:mm:ss )");

    btnGet = Place<TButton>(this, "btnGet", 500, 32, 80, 25, "Refresh");
    btnSet = Place<TButton>(this, "btnSet", 500, 64, 80, 25, "Edit");
    btnAdd = Place<TButton>(this, "btnAdd", 500, 96, 80, 25, "Add");
    btnDelete = Place<TButton>(this, "btnDelete", 500, 128, 80, 25, "Delete");
    btnStop = Place<TButton>(this, "btnStop", 500, 160, 80, 25, "Stop");
    btnClose = Place<TButton>(this, "btnClose", 500, 192, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    btnGet->OnClick = [this](TObject* s) { btnGetClick(s); };
    btnSet->OnClick = [this](TObject* s) { btnSetClick(s); };
    btnAdd->OnClick = [this](TObject* s) { btnAddClick(s); };
    btnDelete->OnClick = [this](TObject* s) { btnDeleteClick(s); };
    btnStop->OnClick = [this](TObject* s) { btnStopClick(s); };
    btnClose->OnClick = [this](TObject* s) { btnCloseClick(s); };
    ListView1->OnClick = [this](TObject* s) { ListView1Click(s); };
    // A row chosen by keyboard or by code is taken up as a click is.
    ListView1->OnSelectItem = [this](TObject* s, TListItem*, bool) { ListView1Click(s); };
    ListView1->OnChange = [this](TObject* s, TListItem*, TItemChange) { ListView1Change(s); };
    // Closing the window is refused with this message while a read is running.
    RefuseCloseWhileReading("Get data not complete");
}

// Maps 0 to 6 onto Monday to Sunday; i must be in that range. The hidden None box is never
// returned.
TCheckBox* TTimeRangeForm::Weekday(int i) const {
    TCheckBox* const boxes[] = {CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7};
    return boxes[i];
}

void TTimeRangeForm::FormCreate(TObject*) {
    try {
        TimeRangeRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        TimeRangeRequest->Request.VarList = QvSNMPVarList(TimeRangeTable, MVT_UMV, 1);
        TimeRangeRequest->AttachListView(ListView1, true);
        SetRowList(ListView1);
        GuardRowSelection(nullptr, [this] {
            // The binder enables what it shows: the row's name stays fixed.
            edtName->SetEnabled(false);
            cbxStatus->SetEnabled(false);
        });
        TimeRangeRequest->BindFormatted(trName, "%s", edtName);
        // Bit 0 (0x80) is Sunday, then Monday to Saturday, then the unused bit.
        TimeRangeRequest->BindCheckBoxes(trSelectDays, "0,1,2,3,4,5,6,7", CheckBox7, CheckBox1, CheckBox2, CheckBox3,
                                         CheckBox4, CheckBox5, CheckBox6, CheckBox8);
        TimeRangeRequest->BindFormatted(trStartTime, "%s", edtStart);
        TimeRangeRequest->BindFormatted(trEndTime, "%s", edtEnd);
        TimeRangeRequest->BindEdit(trStatus, cbxStatus);
        TimeRangeRequest->SetStatusPanel(StatusLine());
        // Every finished read arrives here, and RangeReadDone opens the form for writes again.
        TimeRangeRequest->GetFinished = [this](QvSNMPRequest2Controls* binder, QvSNMPError* report) {
            RangeReadDone(binder, report);
        };
        btnSet->SetEnabled(false);
        btnDelete->SetEnabled(false);
        if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
        StartGet(TimeRangeRequest);
    } catch (const std::exception& e) {
        ShowFailure(TimeRangeRequest, e);
        // If the binder could not be created, there is nothing to report through, so the error
        // text goes straight to the status line.
        if (!TimeRangeRequest) StatusLine()->SetText(e.what());
    }
}

// Marks the data as complete, shows the error of a failed read, and enables the day boxes. The
// visibility test leaves any hidden box disabled.
void TTimeRangeForm::RangeReadDone(QvSNMPRequest2Controls* binder, QvSNMPError* report) {
    DataComplete = true;
    // A failed read says so, rather than standing under an earlier "Ok!".
    if (report && report->code != 0) binder->ShowStatus(report->message);
    for (int i = 0; i < 7; ++i)
        if (Weekday(i)->Visible()) Weekday(i)->SetEnabled(true);
}

// Empties every input and enables the name and status controls for a new row. Setting item -1
// leaves the status box with nothing chosen.
void TTimeRangeForm::ClearRangeEditor() {
    cbxStatus->SetEnabled(true);
    cbxStatus->SetItemIndex(-1);
    edtStart->SetText("");
    edtEnd->SetText("");
    edtName->SetEnabled(true);
    edtName->SetText("");
    for (int i = 0; i < 7; ++i)
        if (Weekday(i)->Visible()) Weekday(i)->SetChecked(false);
}

void TTimeRangeForm::ListView1Change(TObject*) {
    StaticText1->SetCaption(std::to_string(ListView1->Items()->Count()));
}

// With no row chosen, only Add can apply, so Edit and Delete are disabled.
void TTimeRangeForm::NoRowButtons() {
    btnSet->SetEnabled(false);
    btnDelete->SetEnabled(false);
    btnAdd->SetEnabled(true);
}

// A selected row can be edited or deleted but not added again. Its name stays locked because the
// name is the row's instance. Losing the selection clears the editor for a new entry.
void TTimeRangeForm::ListView1Click(TObject*) {
    if (ListView1->Selected()) {
        btnSet->SetEnabled(true);
        btnDelete->SetEnabled(true);
        btnAdd->SetEnabled(false);
        edtName->SetEnabled(false);
        cbxStatus->SetEnabled(false);
    } else {
        NoRowButtons();
        ClearRangeEditor();
    }
}

void TTimeRangeForm::btnGetClick(TObject*) {
    // Does nothing, and shows no message, while a read is running or a write is still waiting for
    // its re-read.
    if (!TimeRangeRequest || !DataComplete || TimeRangeRequest->Busy) return;
    DataComplete = false;
    TimeRangeRequest->Request.Active = true;
    try {
        StartGet(TimeRangeRequest);
    } catch (const std::exception& e) {
        ShowFailure(TimeRangeRequest, e);
    }
    // The editor is cleared immediately, whether or not the read started.
    ClearRangeEditor();
}

void TTimeRangeForm::btnStopClick(TObject*) {
    if (TimeRangeRequest) TimeRangeRequest->Request.Active = false;
}

// Requires at least one day from Monday to Sunday and both times. Only emptiness is checked, not
// the hh:mm:ss form. The first missing input is named in a message.
bool TTimeRangeForm::CheckRangeInputs() {
    bool someDay = false;
    for (int i = 0; i < 7; ++i) someDay = someDay || Weekday(i)->Checked();
    if (!someDay) {
        ShowMessage("Please select the weekdays");
        return false;
    }
    if (edtStart->Text().empty()) {
        ShowMessage("Please select the daily start time");
        return false;
    }
    if (edtEnd->Text().empty()) {
        ShowMessage("Please select the daily end time");
        return false;
    }
    return true;
}

// Sends the bound controls with the given row status: CreateAndGoItem to add, kActiveItem to
// rewrite, DestroyItem to delete. DataComplete is cleared first, so other actions wait for the
// re-read.
void TTimeRangeForm::WriteRange(int statusItem) {
    DataComplete = false;
    TimeRangeRequest->Request.Active = true;
    try {
        SelectRowStatus(cbxStatus, statusItem);
        // The read waits for the set's reply: one request at a time per binder.
        if (StartSet(TimeRangeRequest, 0, true)) StartGet(TimeRangeRequest);
    } catch (const std::exception& e) {
        ShowFailure(TimeRangeRequest, e);
    }
}

void TTimeRangeForm::btnAddClick(TObject*) {
    if (!TimeRangeRequest) return;
    if (!DataComplete || TimeRangeRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    // The create status is put in the box even if a check below then stops the add; WriteRange
    // sets it again before sending.
    SelectRowStatus(cbxStatus, CreateAndGoItem);
    // A range without a name would be created at instance 0.
    if (edtName->Text().empty()) {
        ShowMessage("Please input the time range name");
        FocusIfEnabled(edtName);
        return;
    }
    if (!CheckRangeInputs()) return;
    WriteRange(CreateAndGoItem);
}

void TTimeRangeForm::btnSetClick(TObject*) {
    // Edit needs a selected row and does nothing without one.
    if (!TimeRangeRequest || !ListView1->Selected()) return;
    if (!DataComplete || TimeRangeRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    if (!CheckRangeInputs()) return;
    WriteRange(kActiveItem);
    // The buttons and the editor are reset at once, without waiting for the re-read's reply.
    NoRowButtons();
    ClearRangeEditor();
}

void TTimeRangeForm::btnDeleteClick(TObject*) {
    // Delete skips the input checks and sends the bound columns with the destroy status.
    if (!TimeRangeRequest || !ListView1->Selected()) return;
    if (!DataComplete || TimeRangeRequest->Busy) {
        ShowMessage("Get data not complete");
        return;
    }
    WriteRange(DestroyItem);
    // Resets the count only if the list is already empty at this moment.
    if (ListView1->Items()->Count() == 0) StaticText1->SetCaption("0");
    NoRowButtons();
    ClearRangeEditor();
}

void TTimeRangeForm::btnCloseClick(TObject*) {
    Close();
}

// Opens the window under the application's owner, whereas the log server window uses the main
// window's owner.
void TimeRange1Click(TObject*) {
    ShowFeatureForm(TimeRangeForm, ApplicationOwner(), "Time Range: ");
}
