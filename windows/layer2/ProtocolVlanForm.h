#pragma once
// The protocol-based VLANs: per VLAN ID its name, the frame or protocol kind
// that joins traffic to it (or a user-defined protocol number with its
// encapsulation) and whether it is advertised. Rows are added and deleted;
// the binder reads and writes synchronously.
#include <vector>

#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TObject;

// The protocol VLAN table's objects.
enum ProtocolVlanColumn {
    pvVlanId,
    pvName,
    pvProtocolType,
    pvAdvertisement,
    pvUserProtocol,
    pvEncapType,
    pvRowStatus,
    ProtocolVlanColumnCount
};

class TProtocolVlanForm : public TFeatureForm {
public:
    explicit TProtocolVlanForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetClick(TObject* Sender);
    void AddClick(TObject* Sender);
    void DeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ProtocolTypeChange(TObject* Sender);

    TListView* ListView1;
    TLabel* Label1;
    TEdit* Index;
    TLabel* Label2;
    TEdit* Name;
    TLabel* Label3;
    TComboBox* ProtocolType;
    TLabel* Label4;
    TComboBox* Advertisement;
    TLabel* Label5;
    TEdit* UserProtocol;
    TLabel* Label6;
    TComboBox* Encap;
    TLabel* Label7;
    TComboBox* RowStatus;
    TButton* Get;
    TButton* Edit;
    TButton* Add;
    TButton* Delete;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* ProtocolVlanRequest = nullptr;
    // The access words as designed, put back after every write.
    std::vector<int> SavedAccess;

private:
    void ClearEntry();
    void NoRowState();
    void SaveAccess();
    void RestoreAccess();
    void LeaveOutOfWrite(int index);
    void PutBack(int index);
    void ShowError(const std::exception& error);
};

extern TProtocolVlanForm* ProtocolVlanForm;

// VLAN > Protocol VLAN (the hidden item).
void ProtocolVLAN1Click(TObject* Sender);
