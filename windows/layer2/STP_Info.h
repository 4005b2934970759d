#pragma once
// The bridge-wide spanning tree settings: version, timers, hops, hold
// count, BPDU forwarding, loopback detection and the NNI BPDU address.
// Checks the 802.1D timer rules before it writes, leaves Hello Time out
// under mstp, and keeps the main window's STP version in step.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TListView;
class TObject;

class TSTP_Info : public TFeatureForm {
public:
    explicit TSTP_Info(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void BT_SetClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void Combo_STPVersionChange(TObject* Sender);

    TLabel* Label1;
    TComboBox* Combo_STPVersion;
    TLabel* Label2;
    TEdit* ET_AgingTime;
    TLabel* Label3;
    TEdit* ET_HelloTime;
    TLabel* Label4;
    TEdit* ET_ForwardDelay;
    TLabel* Label5;
    TEdit* ET_Priority;
    TLabel* Label6;
    TEdit* ED_TxHoldCount;
    TLabel* Label7;
    TComboBox* Combo_BPDU;
    TLabel* Label8;
    TComboBox* Combo_LBD;
    TLabel* Label9;
    TEdit* ET_LBDRecover;
    TLabel* Label10;
    TComboBox* NNIBPDUADDRESSComboBox;
    TLabel* Label11;
    TLabel* Label12;
    TLabel* lbMSTPState;
    TListView* ListView1;
    TButton* BT_Get;
    TButton* BT_Set;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* SettingsRequest = nullptr;
    QvSNMPRequest2Edits* RowRequest = nullptr;
    QvSNMPRequest2Edits* StateRequest = nullptr;

private:
    void HelloTimeForMstp();
    void HelloTimeEnabled();
    // The version option the combo's text names, letter case aside, as the
    // write takes it; the text itself when it names none.
    std::string ChosenVersion() const;
    // A failed synchronous read: its report to the status line; false.
    bool Read(QvSNMPRequest2Edits* binder);
    bool Refuse(const std::string& message);
};

extern TSTP_Info* STP_Info;

// Bridge > Spanning Tree > Global Settings.
void Information2Click(TObject* Sender);
