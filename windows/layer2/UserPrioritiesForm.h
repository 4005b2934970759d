#pragma once
// 802.1p user priorities to traffic classes: per bridge port and user
// priority the mapped traffic class, changed one mapping at a time.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TEdit;
class TLabel;
class TListView;
class TObject;
class TStaticText;

// The traffic class table's objects.
enum UserPriorityColumn { upPortNumber, upPriority, upMappedClass, UserPriorityColumnCount };

class TUserPrioritiesForm : public TFeatureForm {
public:
    explicit TUserPrioritiesForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ClearInputs();

    TListView* ListView1;
    TLabel* Label1;
    TStaticText* PortNumberText;
    TLabel* Label2;
    TStaticText* IndexText;
    TLabel* Label3;
    TEdit* ClassEdit;
    TButton* RefreshButton;
    TButton* SetButton;
    TButton* StopButton;
    TButton* CloseButton;
    TStaticText* StaticText1;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* TrafficClassRequest = nullptr;

private:
    void ShowRowCount();
    void KeyLabelsDisabled();
};

extern TUserPrioritiesForm* UserPrioritiesForm;

// VLAN > 802.1p > Priority Information > User Priorities To Traffic Class.
void UserPrioritiesToTrafficClassClick(TObject* Sender);
