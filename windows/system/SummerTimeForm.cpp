/*
 * Edits the summer time group in a generic SNMP editor panel. Its four rule rows (repeating start
 * and end, annual start and end) are each replaced by a panel of combo boxes and edits, each bound
 * to single octets of the rule value. The status combo picks which pair is shown: repeating,
 * annual, or neither when disabled. Requests choose their rows by toggling ACC_INVALID on each
 * row's variable. Refresh reads the status first and then the offset and the chosen pair; Set
 * validates the input, writes the status alone, then writes the offset and the chosen pair.
 */
#include "windows/system/SummerTimeForm.h"

#include "mib/Oid_time.h"
#include "shell/CtrlBtnPanel.h"
#include "shell/EditsPanel.h"
#include "shell/SNMPEditorPanel.h"
#include "snmp/QvOptionList.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Buttons.h"
#include "vcl/Dialogs.h"
#include "vcl/ExtCtrls.h"
#include "vcl/Graphics.h"
#include "vcl/StdCtrls.h"

TSummerTimeForm* SummerTimeForm = nullptr;

namespace {

// Month values run 1 to 12, so a combo's ItemIndex is one less; DayFitsMonth and the month checks
// rely on that. Like the other two lists, this one ends with an empty record.
const OptionListRecord kMonthRecords[] = {
    {1, "Jan"}, {2, "Feb"}, {3, "Mar"},  {4, "Apr"},  {5, "May"},  {6, "Jun"}, {7, "Jul"},
    {8, "Aug"}, {9, "Sep"}, {10, "Oct"}, {11, "Nov"}, {12, "Dec"}, {},
};
// Weekday values run from 1 for Sun to 7 for Sat.
const OptionListRecord kWeekdayRecords[] = {
    {1, "Sun"}, {2, "Mon"}, {3, "Tue"}, {4, "Wed"}, {5, "Thu"}, {6, "Fri"}, {7, "Sat"}, {},
};
// The last week of the month is 255, not 5.
const OptionListRecord kWeekRecords[] = {
    {1, "1st"}, {2, "2nd"}, {3, "3rd"}, {4, "4th"}, {255, "last"}, {},
};

// The parts of a repeating rule point, left to right: octet, syntax, options, hint.
struct RulePart {
    // This is the offset of the part within the row's rule value.
    int octet;
    // This is the syntax the part is read and written as; the repeating weekday alone is 16-bit,
    // so it spans two octets.
    int syntax;
    // When set, the part becomes a combo box over these options; when null, the part becomes an
    // edit.
    QvOptionList* options;
    // This is the tooltip text for an edit part; it is null for combo parts.
    const char* hint;
};

// This width is set before the rule panels are built, so each panel copies the width its edit had
// by then.
constexpr int kEditWidth = 240;
// These are item positions in the status combo. CheckSummerTimeInput compares ItemIndex with them,
// while the other methods compare the combo's text with "repeating" and "annual".
constexpr int kStatusDisable = 0;
constexpr int kStatusRepeating = 1;
constexpr int kStatusAnnual = 2;

// The number in an edit; -1 when it is empty or not a number.
int NumberOf(TControl* edit) {
    const std::string text = edit->Text();
    // Allowing at most nine digits keeps value * 10 within int, since the largest accepted text,
    // 999999999, fits. A sign, a space or any other non-digit gives -1.
    if (text.empty() || text.size() > 9) return -1;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return -1;
        value = value * 10 + (c - '0');
    }
    return value;
}

int ItemOf(TControl* combo) {
    // This returns -1 when no item is chosen.
    return static_cast<TComboBox*>(combo)->ItemIndex();
}

bool RowChecked(TEditsPanel* rows, int row) {
    return rows->Rows[std::size_t(row)].CheckBox->Checked();
}

}  // namespace

QvOptionList MonthOptions(kMonthRecords, 1, false);
QvOptionList WeekdayOptions(kWeekdayRecords, 1, false);
QvOptionList WeekOptions(kWeekRecords, 1, false);

// monthIndex is a zero-based combo index. Index 1 is Feb with 28 days; 3, 5, 8 and 10 are Apr,
// Jun, Sep and Nov with 30; all others have 31. For example, day 31 with index 3 fails, and so
// does day 29 with index 1.
bool DayFitsMonth(int day, int monthIndex) {
    int length = 31;
    if (monthIndex == 1) length = 28;
    if (monthIndex == 3 || monthIndex == 5 || monthIndex == 8 || monthIndex == 10) length = 30;
    return day >= 1 && day <= length;
}

// controls is one rule list: the panel first, then its parts. The panel's caption becomes "-" when
// every combo box and edit holds text, and "" as soon as one is empty. The colon label is not in
// the list, so it never counts.
void MarkRulePanel(const std::vector<TControl*>& controls) {
    if (controls.empty()) return;
    auto* panel = static_cast<TPanel*>(controls.front());
    for (std::size_t i = 1; i < controls.size(); ++i) {
        TControl* part = controls[i];
        const bool input = dynamic_cast<TComboBox*>(part) || dynamic_cast<TEdit*>(part);
        if (input && part->Text().empty()) {
            panel->SetCaption("");
            return;
        }
    }
    panel->SetCaption("-");
}

TSummerTimeForm::TSummerTimeForm(TComponent* AOwner) : TFeatureForm(AOwner, 300, 200, /*keepLoadedSize=*/true) {
    SetName("SummerTimeForm");
    SetCaption("Summer Time");

    // The binder is made here, not in OnCreate, because the editor panel is built over it and the
    // rule panels rebind its rows.
    SummerTimeBinder = OwnBinder(new QvSNMPRequest2Edits(this));
    SummerTimeBinder->Request.VarList = QvSNMPVarList(SummerTime, SVT_SV, 0);
    SummerTimeBinder->Mode = 0;

    SummerTimeEditor = new TSNMPEditorPanel(this, SummerTimeBinder);
    SummerTimeEditor->SetParent(this);
    SummerTimeEditor->FitOwnerForm(this);
    SummerTimeEditor->SetEditWidth(kEditWidth);
    SummerTimeEditor->SetVarFormat(stOffset, "%i{n30x120l3}");

    // Rule panels replace their rows before the buttons are wired and the first layout is done.
    for (int row = stRepeatStart; row <= stAnnualEnd; ++row) BuildRulePanel(row);

    TCtrlBtnPanel* buttons = SummerTimeEditor->BtnPanel;
    buttons->btnRefresh->OnClick = [this](TObject* s) { RefreshSummerTime(s); };
    // The panel's own set handler is kept so SetSummerTime can run it after its checks, once for
    // each pass.
    SavedSetChecked = buttons->btnSetChecked->OnClick;
    buttons->btnSetChecked->OnClick = [this](TObject* s) { SetSummerTime(s); };
    StatusCombo()->OnChange = [this](TObject* s) { ShowRowsForMode(s); };

    TEditsPanel* rows = SummerTimeEditor->EditsPanel;
    SetClientWidth(SummerTimeEditor->Width());
    SetClientHeight(SummerTimeEditor->Height());
    // The repeating rows are shown in the first layout, before any value has been read.
    rows->SetRowText(stStatus, "repeating");
    ShowRowsForMode(this);
    rows->ArrangeRows(2, 1);
    SummerTimeEditor->ShowClient(rows);
    // Sizes are taken again after the rows are arranged and shown, so the form follows the
    // editor's final size.
    SetClientWidth(SummerTimeEditor->Width());
    SetClientHeight(SummerTimeEditor->Height());
    // The first read brings in the real status, which may hide the repeating rows again.
    RefreshSummerTime(this);
    SummerTimeEditor->SetAlign(alClient);
}

TComboBox* TSummerTimeForm::StatusCombo() const {
    // The status row's value control is its combo box; the cast depends on that.
    return static_cast<TComboBox*>(SummerTimeEditor->EditsPanel->Rows[stStatus].ValueCtrl);
}

void TSummerTimeForm::BuildRulePanel(int row) {
    UISnmpVar& cell = SummerTimeEditor->EditsPanel->Rows[std::size_t(row)];
    std::vector<TControl*>& list = RuleControlLists[std::size_t(row - stRepeatStart)];
    // The row is unbound first so the binder lets go of the edit before it is deleted below.
    SummerTimeBinder->Unbind(row);
    TWinControl* edit = cell.ValueCtrl;
    auto* panel = new TPanel(this);
    panel->SetBevelInner(bvNone);
    panel->SetBevelOuter(bvNone);
    // The panel sits first in the row's list, so part i lands at list index i + 1, which the check
    // methods read.
    list.push_back(panel);
    cell.Kind = rkPanel;
    panel->SetParent(edit->Parent());
    panel->SetBounds(edit->Left(), edit->Top(), edit->Width(), edit->Height());
    panel->SetEnabled(edit->Enabled());
    delete edit;
    // The editor row now points at the panel, which takes over the deleted edit's place, size and
    // enabled state.
    cell.ValueCtrl = panel;

    const int w = panel->Width();
    const int h = panel->Height();
    const bool repeating = row == stRepeatStart || row == stRepeatEnd;
    // Left to right; the combo boxes first where the octet is an option.
    const std::vector<RulePart> parts = repeating ? std::vector<RulePart>{{3, SYN_UINT8, &MonthOptions, nullptr},
                                                                          {0, SYN_UINT8, &WeekOptions, nullptr},
                                                                          {1, SYN_UINT16, &WeekdayOptions, nullptr},
                                                                          {4, SYN_UINT8, nullptr, "Hour"},
                                                                          {5, SYN_UINT8, nullptr, "Minute"}}
                                                  : std::vector<RulePart>{{0, SYN_UINT8, nullptr, "Day"},
                                                                          {1, SYN_UINT8, &MonthOptions, nullptr},
                                                                          {2, SYN_UINT8, nullptr, "Hour"},
                                                                          {3, SYN_UINT8, nullptr, "Minute"}};
    // With a 240-pixel panel, a repeating row gets 48 pixels per part and an annual row gets 60.
    const int step = repeating ? w / 5 : w / 4;
    TControl* hour = nullptr;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const RulePart& part = parts[i];
        const int left = int(i) * step;
        TWinControl* control = nullptr;
        if (part.options) {
            auto* combo = new TComboBox(panel);
            combo->SetParent(panel);
            combo->SetStyle(csDropDownList);
            // Repeating combos fill their whole step. The annual month combo, the second part,
            // starts at its step and is 4 pixels narrower.
            combo->SetBounds(left + (repeating ? 0 : 4 * (i >= 2)), 0, repeating ? step : step - 4, h);
            SummerTimeBinder->BindPart(row, part.octet, part.syntax, part.options, combo);
            control = combo;
        } else {
            auto* input = new TEdit(panel);
            input->SetParent(panel);
            // Every repeating edit, and each annual edit after the second part, starts 4 pixels
            // in. For a repeating row at 240, the hour edit sits at 148 and is 44 wide, ending at
            // 192 where the minute edit begins at 196.
            const int shift = (repeating || i >= 2) ? 4 : 0;
            input->SetBounds(left + shift, 0, step - 4, h);
            input->SetHint(part.hint);
            input->SetShowHint(true);
            SummerTimeBinder->BindPartFormatted(row, part.octet, part.syntax, nullptr, "%i", input);
            control = input;
            // Each part list has exactly one Hour edit, so hour is always set by the time the
            // colon is placed.
            if (std::string(part.hint) == "Hour") hour = input;
        }
        list.push_back(control);
    }
    auto* colon = new TLabel(panel);
    colon->SetParent(panel);
    colon->SetCaption(":");
    colon->Font()->SetBold(true);
    // The colon goes just right of the hour edit, in the 4-pixel gap before the minute edit.
    colon->SetBounds(hour->Left() + hour->Width(), 2, 4, h - 2);
}

// Setting ACC_INVALID on the row's variable takes it out of the binder's requests, and clearing
// the flag puts it back in.
void TSummerTimeForm::SetIncluded(int row, bool included) {
    QvSNMPVar* var = SummerTimeBinder->Request.VarList.GetVar(row);
    if (included)
        var->access &= ~ACC_INVALID;
    else
        var->access |= ACC_INVALID;
}

// Hidden rows are also unchecked, so a rule pair not in use is never counted by the checks or
// sent. Any status text other than the two modes hides all four rows.
void TSummerTimeForm::ShowRowsForMode(TObject*) {
    TEditsPanel* rows = SummerTimeEditor->EditsPanel;
    const std::string mode = StatusCombo()->Text();
    const bool repeating = mode == "repeating";
    const bool annual = mode == "annual";
    for (int row = stRepeatStart; row <= stAnnualEnd; ++row) {
        const bool shown = (row <= stRepeatEnd) ? repeating : annual;
        if (shown) {
            rows->ShowRow(row);
        } else {
            rows->HideRow(row);
            rows->UncheckRow(row);
        }
    }
    rows->ArrangeRows(2, 0);
}

// This makes two reads. The first carries only the status, so the combo holds the device's mode
// before rows are shown or hidden. The second adds the offset and that mode's pair, with the
// status still included.
void TSummerTimeForm::RefreshSummerTime(TObject* Sender) {
    SetIncluded(stStatus, true);
    for (int row = stOffset; row <= stAnnualEnd; ++row) SetIncluded(row, false);
    SummerTimeBinder->Request.Active = true;
    try {
        SummerTimeBinder->Get();
    } catch (const std::exception& e) {
        SummerTimeBinder->ShowStatus(e.what());
    }
    ShowRowsForMode(Sender);
    SetIncluded(stOffset, true);
    const std::string mode = StatusCombo()->Text();
    if (mode == "repeating") {
        SetIncluded(stRepeatStart, true);
        SetIncluded(stRepeatEnd, true);
    } else if (mode == "annual") {
        SetIncluded(stAnnualStart, true);
        SetIncluded(stAnnualEnd, true);
    }
    try {
        SummerTimeBinder->Get();
    } catch (const std::exception& e) {
        SummerTimeBinder->ShowStatus(e.what());
    }
}

bool TSummerTimeForm::CheckOffset() {
    TEditsPanel* rows = SummerTimeEditor->EditsPanel;
    TControl* edit = rows->Rows[stOffset].ValueCtrl;
    // An unchecked or empty offset row passes. Otherwise only 30, 60, 90 and 120 pass, so 45 or
    // any non-digit text raises the message.
    if (!RowChecked(rows, stOffset) || edit->Text().empty()) return true;
    const int offset = NumberOf(edit);
    if (offset == 30 || offset == 60 || offset == 90 || offset == 120) return true;
    ShowMessage("Summer Time Offset must chosed from {30, 60, 90, 120}.");
    return false;
}

// Only checked rows are tested. It returns -1 when a part is unset or not a number, -2 for an hour
// over 23 or a minute of 60 or more, and -3 when both rows are checked with the same month, such
// as Mar to Mar.
int TSummerTimeForm::CheckRepeatingRows() {
    TEditsPanel* rows = SummerTimeEditor->EditsPanel;
    int months[2] = {-1, -1};
    for (int row = stRepeatStart; row <= stRepeatEnd; ++row) {
        if (!RowChecked(rows, row)) continue;
        const auto& parts = RuleControlLists[std::size_t(row - stRepeatStart)];
        // parts[0] is the panel, so month, week, weekday, hour and minute sit at 1 to 5 in build
        // order.
        const int month = ItemOf(parts[1]);
        const int week = ItemOf(parts[2]);
        const int weekday = ItemOf(parts[3]);
        const int hour = NumberOf(parts[4]);
        const int minute = NumberOf(parts[5]);
        if (month < 0 || week < 0 || weekday < 0 || hour < 0 || minute < 0) return -1;
        if (hour > 23 || minute >= 60) return -2;
        months[row - stRepeatStart] = month;
    }
    if (RowChecked(rows, stRepeatStart) && RowChecked(rows, stRepeatEnd) && months[0] == months[1]) return -3;
    return 0;
}

// It returns -1 for a missing part, -2 for a day past the month's length (such as 31 with Apr), -3
// for a bad hour or minute, and -4 for the same month at both ends.
int TSummerTimeForm::CheckAnnualRows() {
    TEditsPanel* rows = SummerTimeEditor->EditsPanel;
    int months[2] = {-1, -1};
    for (int row = stAnnualStart; row <= stAnnualEnd; ++row) {
        if (!RowChecked(rows, row)) continue;
        // The annual rows hold lists 2 and 3, since the lists are indexed from stRepeatStart.
        // Their parts run day, month, hour and minute at 1 to 4.
        const auto& parts = RuleControlLists[std::size_t(row - stRepeatStart)];
        const int day = NumberOf(parts[1]);
        const int month = ItemOf(parts[2]);
        const int hour = NumberOf(parts[3]);
        const int minute = NumberOf(parts[4]);
        if (day < 0 || month < 0 || hour < 0 || minute < 0) return -1;
        if (!DayFitsMonth(day, month)) return -2;
        if (hour > 23 || minute >= 60) return -3;
        months[row - stAnnualStart] = month;
    }
    if (RowChecked(rows, stAnnualStart) && RowChecked(rows, stAnnualEnd) && months[0] == months[1]) return -4;
    return 0;
}

// The status ItemIndex decides which rule checks run. Index 0 skips them, 1 and 2 run the
// repeating or annual checks, and any other index, including none chosen, returns false. Only when
// the status row is checked does an empty choice get its own message.
bool TSummerTimeForm::CheckSummerTimeInput() {
    TEditsPanel* rows = SummerTimeEditor->EditsPanel;
    const int status = StatusCombo()->ItemIndex();
    if (RowChecked(rows, stStatus) && status < 0) {
        ShowMessage("Please choose Summer Time Status.");
        return false;
    }
    if (!CheckOffset()) return false;
    int result = 0;
    int sameMonth = 0;
    switch (status) {
        case kStatusDisable: return true;
        case kStatusRepeating:
            result = CheckRepeatingRows();
            sameMonth = -3;
            break;
        case kStatusAnnual:
            result = CheckAnnualRows();
            sameMonth = -4;
            break;
        default: return false;
    }
    if (result == 0) return true;
    // Each mode's same-month code gets its own message, while all other failure codes share one.
    ShowMessage(result == sameMonth ? "From month and To month should not be the same." : "Time error.");
    return false;
}

void TSummerTimeForm::SetSummerTime(TObject* Sender) {
    // Nothing is sent unless every check passes.
    if (!CheckSummerTimeInput()) return;
    // The rule panel captions are brought up to date before either write.
    for (const auto& list : RuleControlLists) MarkRulePanel(list);
    TEditsPanel* rows = SummerTimeEditor->EditsPanel;
    // A set that would carry nothing is not sent.
    auto anyChecked = [&](std::initializer_list<int> included) {
        for (int row : included)
            if (RowChecked(rows, row)) return true;
        return false;
    };

    // The status first, alone.
    SetIncluded(stStatus, true);
    for (int row = stOffset; row <= stAnnualEnd; ++row) SetIncluded(row, false);
    // The first pass runs the saved handler with only the status included, and only when the
    // status row is checked.
    if (SavedSetChecked && anyChecked({stStatus})) SavedSetChecked(Sender);

    // Then the offset and the chosen rule's start and end.
    const std::string mode = StatusCombo()->Text();
    SetIncluded(stOffset, true);
    for (int row = stRepeatStart; row <= stAnnualEnd; ++row) SetIncluded(row, false);
    std::vector<int> included{stOffset};
    if (mode == "repeating") {
        SetIncluded(stRepeatStart, true);
        SetIncluded(stRepeatEnd, true);
        included.insert(included.end(), {stRepeatStart, stRepeatEnd});
    } else if (mode == "annual") {
        SetIncluded(stAnnualStart, true);
        SetIncluded(stAnnualEnd, true);
        included.insert(included.end(), {stAnnualStart, stAnnualEnd});
    }
    // The status is left out of the second pass because the first pass already wrote it. With
    // disable chosen, this pass carries only the offset.
    SetIncluded(stStatus, false);
    bool some = false;
    for (int row : included) some = some || RowChecked(rows, row);
    // The pass is skipped when none of its rows is checked, such as an unchecked offset in disable
    // mode.
    if (SavedSetChecked && some) SavedSetChecked(Sender);
}

void SummerTime1Click(TObject*) {
    ShowFeatureForm(SummerTimeForm, ApplicationOwner(), "Summer Time: ");
}
