#pragma once
// The protocol groups: each row ties a frame template (frame type and a
// two-octet protocol value) to a group ID. Rows are added and deleted; the
// binder reads and writes synchronously.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TObject;
class TStaticText;

// The protocol group table's objects.
enum ProtocolGroupColumn { pgFrameType, pgProtocolValue, pgGroupId, pgRowStatus, ProtocolGroupColumnCount };

class TProtocolVLANGroupForm : public TFeatureForm {
public:
    explicit TProtocolVLANGroupForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);

    TListView* ListView1;
    TStaticText* Static;
    TLabel* Label1;
    TComboBox* TypeComboBox;
    TLabel* Label2;
    TEdit* ValueEdit;
    TLabel* Label3;
    TEdit* IDEdit;
    TLabel* Label4;
    TComboBox* RowComboBox;
    TButton* GetButton;
    TButton* AddButton;
    TButton* DeleteButton;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* ProtocolGroupRequest = nullptr;

    // The status combo box's own items: 0 "active", 1 "createAndGo", 2 "destroy".
    static constexpr int GroupCreateItem = 1;
    static constexpr int GroupDestroyItem = 2;

private:
    void ClearEntry();
    void NoRowState();
    void ShowRowCount();
    void ShowError(const std::exception& error);
};

extern TProtocolVLANGroupForm* ProtocolVLANGroupForm;

// VLAN > Protocol VLAN > Group Table.
void ProtocolVLANGroup1Click(TObject* Sender);
