/*
 * Shows and sets the switch's clock through one SNMP binder that reads a single row of three
 * values: the time-capability octet, the current clock and the reset-on-reboot choice. FormCreate
 * builds and binds the binder, hooks ShowTimeCapacity as its get-done handler and starts the first
 * read. That handler turns the raw octet, held in a hidden static text, into capability names in a
 * disabled edit. Set checks the typed clock with IsClockText before anything is written, and
 * Refresh reads the row again.
 */
#include "windows/system/CurrentTimeForm.h"

#include <vector>

#include "mib/Oid_time.h"
#include "shell/TextChecks.h"
#include "snmp/QvSNMPErrors.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/ComCtrls.h"
#include "vcl/Dialogs.h"
#include "vcl/StdCtrls.h"
#include "shell/FocusIfEnabled.h"

TCurrentTimeForm* CurrentTimeForm = nullptr;

namespace {

// Column positions in the read row: 0 goes to the hidden tempText, 1 to the clock edit and 2 to
// the reset combo box.
enum CurrentTimeColumn { ctTimeCapacity, ctCurrentClock, ctClockResetOnReboot };

// The capability bits of the first octet, in the order they are listed.
const struct {
    // A single bit mask tested against the octet's value.
    std::uint32_t bit;
    // Every name after the first starts with a comma, so that the names join into a
    // comma-separated list.
    const char* name;
} kCapabilities[] = {
    {0x80, "systemTime"},
    {0x40, ",SNTP"},
    {0x20, ",SummerTime"},
    {0x10, ",realTimeClock"},
};

// The window's size, handed to TFeatureForm.
constexpr int kWidth = 580;
constexpr int kHeight = 190;

}  // namespace

std::uint32_t HexPrefixValue(const std::string& text) {
    return HexTextToInt(text);
}

namespace {

// The numbers of a text, each followed by its separator: the separators
// must be exactly `shape`, the numbers plain digits.
bool SplitNumbers(const std::string& text, const std::string& shape, std::vector<long>& numbers) {
    // Position in text; each field starts where the previous separator ended.
    std::size_t at = 0;
    // There is one more number than separators, so "--,::." gives seven numbers.
    for (std::size_t field = 0; field <= shape.size(); ++field) {
        const std::size_t start = at;
        while (at < text.size() && at - start < 6 && text[at] >= '0' && text[at] <= '9') ++at;
        // An empty field, such as "2007--26", fails. The loop above reads at most six digits per
        // field, so a seventh digit counts as a separator and fails at the check below.
        if (at == start) return false;
        numbers.push_back(std::stol(text.substr(start, at - start)));
        // The last number must end the text, so trailing characters fail.
        if (field == shape.size()) return at == text.size();
        if (at >= text.size() || text[at] != shape[field]) return false;
        ++at;
    }
    // Only reached if the loop ends without returning, which its final field prevents.
    return false;
}

bool IsLeapYear(long year) {
    // Example: 2000 and 2024 are leap years; 1900 and 2100 are not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysOfMonth(long year, long month) {
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // month must be between 1 and 12, which IsClockText checks before calling this.
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

}  // namespace

bool IsClockText(const std::string& text) {
    std::string clock = text;
    std::vector<long> zone;
    // The zone, when given, follows the second comma with its sign.
    const std::size_t comma = text.find(',');
    // With one comma or none there is no zone; only a second comma starts one.
    const std::size_t zoneComma = comma == std::string::npos ? comma : text.find(',', comma + 1);
    if (zoneComma != std::string::npos) {
        clock = text.substr(0, zoneComma);
        const std::string rest = text.substr(zoneComma + 1);
        if (rest.empty() || (rest[0] != '+' && rest[0] != '-')) return false;
        // For example, "+8:0" gives the zone {8, 0}. Zone hours above 13 or minutes above 59 fail.
        if (!SplitNumbers(rest.substr(1), ":", zone) || zone[0] > 13 || zone[1] > 59) return false;
    }
    std::vector<long> f;  // year, month, day, hour, minute, second, tenths
    if (!SplitNumbers(clock, "--,::.", f)) return false;
    // Example: "2007-5-26,15:30:15.0" gives f = {2007, 5, 26, 15, 30, 15, 0}, which passes every
    // check below.
    if (f[0] < 1 || f[0] > 65535 || f[1] < 1 || f[1] > 12) return false;
    // The day is checked against the real month length, so "2007-2-29" fails and "2008-2-29"
    // passes.
    if (f[2] < 1 || f[2] > DaysOfMonth(f[0], f[1])) return false;
    return f[3] <= 23 && f[4] <= 59 && f[5] <= 59 && f[6] <= 9;
}

TCurrentTimeForm::TCurrentTimeForm(TComponent* AOwner) : TFeatureForm(AOwner, kWidth, kHeight) {
    SetName("CurrentTimeForm");
    SetCaption("Current Time");
    StatusBar1 = PlaceStatusBar();

    // Hidden; the binder writes the raw capability text here, and ShowTimeCapacity decodes it into
    // timecapacityEdit.
    tempText = Place<TStaticText>(this, "tempText", 400, 8, 40, 17);
    tempText->SetVisible(false);
    Label1 = Place<TLabel>(this, "Label1", 16, 20, 150, 13, "Time Capacity");
    timecapacityEdit = Place<TEdit>(this, "timecapacityEdit", 300, 16, 260, 21);
    // Display only; the user never edits the capability names.
    DisableControl(timecapacityEdit);
    Label2 = Place<TLabel>(this, "Label2", 16, 52, 280, 13, "Current Clock(Example  2007-5-26,15:30:15.0)");
    currentclockEdit = Place<TEdit>(this, "currentclockEdit", 300, 48, 260, 21);
    Label3 = Place<TLabel>(this, "Label3", 16, 84, 150, 13, "Clock Reset On Reboot");
    cbxReset = Place<TComboBox>(this, "cbxReset", 300, 80, 260, 21);
    cbxReset->SetStyle(csDropDownList);
    DisableControl(cbxReset);
    GetButton = Place<TButton>(this, "GetButton", 190, 116, 80, 25, "Refresh");
    SetButton = Place<TButton>(this, "SetButton", 280, 116, 80, 25, "Set");
    CloseButton = Place<TButton>(this, "CloseButton", 370, 116, 80, 25, "Close");

    OnCreate = [this](TObject* s) { FormCreate(s); };
    GetButton->OnClick = [this](TObject* s) { GetButtonClick(s); };
    SetButton->OnClick = [this](TObject* s) { SetButtonClick(s); };
    CloseButton->OnClick = [this](TObject* s) { CloseButtonClick(s); };
}

void TCurrentTimeForm::FormCreate(TObject*) {
    try {
        // The binder is stored before any of the binding calls below can throw, so the catch can
        // report through it.
        CurrentTimeRequest = OwnBinder(new QvSNMPRequest2Edits(this));
        CurrentTimeRequest->Request.VarList = QvSNMPVarList(CurrentTime, SVT_SV, 0);
        CurrentTimeRequest->BindStaticText(ctTimeCapacity, tempText);
        // The clock column is bound with a format; the clock edit is where the user types the time
        // to be set.
        CurrentTimeRequest->BindFormatted(ctCurrentClock, "%s{l22}", currentclockEdit);
        CurrentTimeRequest->BindEdit(ctClockResetOnReboot, cbxReset);
        CurrentTimeRequest->SetStatusPanel(StatusLine());
        // Runs when each read ends, for the first read and for every Refresh.
        CurrentTimeRequest->GetFinished = [this](QvSNMPRequest2Controls* binder, QvSNMPError* report) {
            ShowTimeCapacity(binder, report);
        };
        StartGet(CurrentTimeRequest);
    } catch (const std::exception& e) {
        ShowFailure(CurrentTimeRequest, e);
    }
    // Reading and writing enable the bound controls; these two only show.
    DisableControl(cbxReset);
}

void TCurrentTimeForm::ShowTimeCapacity(QvSNMPRequest2Controls* binder, QvSNMPError* report) {
    // Marks the read as ended, whatever its outcome.
    DataComplete = true;
    // A failed read says so, rather than standing under an earlier "Ok!".
    if (report && report->code != 0) binder->ShowStatus(report->message);
    DisableControl(cbxReset);
    try {
        // With no octet read, the capability edit keeps its earlier text.
        if (tempText->Caption().empty()) return;
        CapacityText.assign(1, ' ');  // (not = " ": GCC 12 warns falsely there)
        // Example: the octet C0 has bits 0x80 and 0x40 set, so CapacityText becomes "
        // systemTime,SNTP".
        const std::uint32_t octet = HexPrefixValue(tempText->Caption());
        for (const auto& capability : kCapabilities)
            if (octet & capability.bit) CapacityText += capability.name;
        timecapacityEdit->SetText(CapacityText);
    } catch (const std::exception& e) {
        binder->ShowStatus(e.what());
    }
}

// If FormCreate never stored a binder, Refresh does nothing.
void TCurrentTimeForm::GetButtonClick(TObject*) {
    if (!CurrentTimeRequest) return;
    try {
        // The request is marked active before each read is started.
        CurrentTimeRequest->Request.Active = true;
        StartGet(CurrentTimeRequest);
    } catch (const std::exception& e) {
        ShowFailure(CurrentTimeRequest, e);
    }
}

void TCurrentTimeForm::SetButtonClick(TObject*) {
    // Validation runs before the binder check, so bad input is reported even without a binder.
    if (currentclockEdit->Text().empty()) {
        ShowMessage("The Current Edit should not be empty!");
        FocusIfEnabled(currentclockEdit);
        return;
    }
    if (!IsClockText(currentclockEdit->Text())) {
        // Fields the switch cannot take would be written as 0 or as typed.
        ShowMessage("Invalid Current Clock! Example 2007-5-26,15:30:15.0");
        FocusIfEnabled(currentclockEdit);
        return;
    }
    // Only reached with a clock text that IsClockText accepts.
    if (!CurrentTimeRequest) return;
    try {
        CurrentTimeRequest->Request.Active = true;
        StartSet(CurrentTimeRequest, 0, true);
    } catch (const std::exception& e) {
        ShowFailure(CurrentTimeRequest, e);
    }
}

void TCurrentTimeForm::CloseButtonClick(TObject*) {
    Close();
}

// Opens the one shared CurrentTimeForm instance; the prefix is passed on to ShowFeatureForm.
void Time1Click(TObject*) {
    ShowFeatureForm(CurrentTimeForm, ApplicationOwner(), "Current Time: ");
}
