#pragma once
// The policy route table: named rules that send the packets of one access
// profile and rule to a next hop. A rule is created by its name alone and
// then given its values; every write waits for the agent's answer and is
// followed by a fresh read of the table.
#include <functional>

#include "shell/FeatureForm.h"

class QvSNMPError;
class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TStaticText;

// The policy route table's objects.
enum PolicyRouteColumn { prName, prProfileId, prAccessId, prNextHop, prRowStatus, PolicyRouteColumnCount };

class TPolicyRouteForm : public TFeatureForm {
public:
    explicit TPolicyRouteForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ClearEntry();
    // The binder's completion hooks.
    void GetDone(QvSNMPRequest2Controls* binder, QvSNMPError* report);
    void SetDone(QvSNMPRequest2Controls* binder, QvSNMPError* report);

    TListView* ListView1;
    TStaticText* StaticText1;
    TLabel* Label1;
    TEdit* NameEdit;
    TLabel* Label2;
    TEdit* PIDEdit;
    TLabel* Label3;
    TEdit* AIDEdit;
    TLabel* Label4;
    TEdit* HopEdit;
    TLabel* Label5;
    TComboBox* StateComboBox;
    TButton* RefreshButton;
    TButton* SetButton;
    TButton* StopButton;
    TButton* CloseButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* PolicyRouteRequest = nullptr;
    // A write's answer is awaited: its hook starts the read of the table.
    bool ReadAfterSet = false;

private:
    // The guards of Set, Add and Delete, then the entry's own checks when
    // given; true when the button may write.
    bool PassGuards(bool needsRow, const std::function<bool()>& entryHolds = nullptr);
    // The rule's name is given.
    bool CheckName();
    // A name, and values the switch takes; empty values pass when a
    // write leaves them out.
    bool CheckEntry(bool emptyLeftOut);
    // The write sent: the entry cleared, the read waits for the answer. Not
    // sent: the step ends at once, the report in the status line.
    void AwaitAnswerThenRead(bool sent);
    void DisableValueEdits();
    void ShowRowCount();
};

extern TPolicyRouteForm* PolicyRouteForm;

// Layer 3 > Policy Route.
void PolicyRoute1Click(TObject* Sender);
