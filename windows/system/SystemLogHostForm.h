#pragma once
// The system log servers (up to four hosts the switch sends its log to
// over UDP): listed here, added and edited in LogHostEditForm, whose
// controls are bound to this window's binder.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TListItem;
class TListView;
class TObject;
class TStaticText;

// The server table's columns.
enum SystemLogHostColumn {
    shIndex,
    shIpAddress,
    shFacility,
    shSeverity,
    shUdpPort,
    shState,
    shRowStatus,
    SystemLogHostColumnCount
};

class TSystemLogHostForm : public TFeatureForm {
public:
    explicit TSystemLogHostForm(TComponent* AOwner);
    ~TSystemLogHostForm() override;

    void FormCreate(TObject* Sender);
    void FormActivate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ListView1DblClick(TObject* Sender);
    void EditSelectedServer();

    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* EditButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* LogHostRequest = nullptr;

private:
    void RowButtons(bool enabled);
    void ZeroWhenEmpty();
    void ShowDialog(int mode);
};

extern TSystemLogHostForm* SystemLogHostForm;

// Configuration > System Log > Server Table.
void SystemLogServerTable1Click(TObject* Sender);
