#pragma once
// The daylight saving rule: a status (disable, repeating, annual), an
// offset in minutes and the start and end of the chosen rule. Built on the
// generic editor: each rule row's value is a panel of part controls over
// one octet string, and only the chosen rule's rows are shown.
#include <array>
#include <vector>

#include "shell/FeatureForm.h"
#include "vcl/Controls.h"

class QvOptionList;
class QvSNMPRequest2Edits;
class TComboBox;
class TPanel;
class TSNMPEditorPanel;

// The summer time table's variables, one editor row each.
enum SummerTimeRow { stStatus, stOffset, stRepeatStart, stRepeatEnd, stAnnualStart, stAnnualEnd, SummerTimeRowCount };

class TSummerTimeForm : public TFeatureForm {
public:
    explicit TSummerTimeForm(TComponent* AOwner);

    void RefreshSummerTime(TObject* Sender);
    void SetSummerTime(TObject* Sender);
    void ShowRowsForMode(TObject* Sender);
    bool CheckSummerTimeInput();
    bool CheckOffset();
    // 0 when the checked rows are good; -1 a part unset, -2 a time out of
    // range, -3 the same month at both ends.
    int CheckRepeatingRows();
    // 0 when the checked rows are good; -1 a part unset, -2 a day the month
    // lacks, -3 a time out of range, -4 the same month at both ends.
    int CheckAnnualRows();

    TComboBox* StatusCombo() const;

    QvSNMPRequest2Edits* SummerTimeBinder = nullptr;
    TSNMPEditorPanel* SummerTimeEditor = nullptr;
    // Rows 2 to 5: the row's panel first, then its part controls in the
    // order they were made (left to right).
    std::array<std::vector<TControl*>, 4> RuleControlLists;
    // The editor's own "Set Checked" handler.
    TNotifyEvent SavedSetChecked;

private:
    void BuildRulePanel(int row);
    void SetIncluded(int row, bool included);
};

// A day the month (item 0 to 11) has; an annual rule recurs every year, so
// February has 28.
bool DayFitsMonth(int day, int monthIndex);
// Empties the panel's caption when one of its part controls is empty, so the
// editor counts the row as empty; else "-".
void MarkRulePanel(const std::vector<TControl*>& controls);

extern TSummerTimeForm* SummerTimeForm;
extern QvOptionList MonthOptions;
extern QvOptionList WeekdayOptions;
extern QvOptionList WeekOptions;

// Configuration > Time Management > Summer Time.
void SummerTime1Click(TObject* Sender);
