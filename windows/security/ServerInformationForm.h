#pragma once
// The authentication server hosts: one row per server address and
// protocol, with the server's port, key, time-out and retry count. The key
// is never shown in clear.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TStaticText;

class TServerInformationForm : public TFeatureForm {
public:
    explicit TServerInformationForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void EditButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void ListView1Change(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ClearEdits();

    TListView* ListView1;
    TEdit* IPEdit;
    TComboBox* ProtocolComboBox;
    TEdit* PortEdit;
    TEdit* KeyEdit;
    TEdit* TimeoutEdit;
    TEdit* RetryCEdit;
    TComboBox* RowComboBox;
    TStaticText* Static;
    TButton* GetButton;
    TButton* EditButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* ServerRequest = nullptr;

private:
    void ResetButtons();
    void ShowRowCount();
    void MaskKeyColumn();
    // Port, key, time-out and retry count that are empty stay out of a write.
    void LeaveOutEmptyFields();
    // The server's address and protocol are set and the address is one.
    bool CheckKey(bool focus);
    void ReadAgain();
    void ShowWriteFailure(const std::exception& e);
};

extern TServerInformationForm* ServerInformationForm;

// Security > AAC > Server Information.
void ServerInformation1Click(TObject* Sender);
