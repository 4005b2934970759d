#pragma once
// The switch's named time ranges: weekdays and a daily start and end time
// each. Other features name a range by its "Name".
#include "shell/FeatureForm.h"

class QvSNMPRequest2Controls;
class QvSNMPRequest2Edits;
struct QvSNMPError;
class TButton;
class TCheckBox;
class TComboBox;
class TEdit;
class TGroupBox;
class TLabel;
class TListView;
class TObject;
class TStaticText;

// The time range table's columns.
enum TimeRangeColumn { trName, trSelectDays, trStartTime, trEndTime, trStatus, TimeRangeColumnCount };

class TTimeRangeForm : public TFeatureForm {
public:
    explicit TTimeRangeForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void ClearRangeEditor();
    // The get-done hook: the window is ready again, also after a stop or a failure.
    void RangeReadDone(QvSNMPRequest2Controls* binder, QvSNMPError* report);

    TListView* ListView1;
    TStaticText* StaticText1;
    TLabel* Label1;
    TEdit* edtName;
    TGroupBox* GroupBox1;
    TCheckBox* CheckBox1;
    TCheckBox* CheckBox2;
    TCheckBox* CheckBox3;
    TCheckBox* CheckBox4;
    TCheckBox* CheckBox5;
    TCheckBox* CheckBox6;
    TCheckBox* CheckBox7;
    TCheckBox* CheckBox8;
    TGroupBox* GroupBox2;
    TLabel* Label2;
    TEdit* edtStart;
    TLabel* Label3;
    TEdit* edtEnd;
    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TComboBox* cbxStatus;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnStop;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* TimeRangeRequest = nullptr;

private:
    // Monday to Sunday as the window lists them: CheckBox1 to CheckBox7.
    TCheckBox* Weekday(int i) const;
    // The weekday, start and end checks shared by Add and Edit.
    bool CheckRangeInputs();
    // Selects the status item, sets and reads again.
    void WriteRange(int statusItem);
    void NoRowButtons();
};

extern TTimeRangeForm* TimeRangeForm;

// Configuration > Time Management > Time Range.
void TimeRange1Click(TObject* Sender);
