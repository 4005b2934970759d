#pragma once
// The design of the three LLDP dot1 TX windows (VLAN Name, Protocol VLAN,
// Protocol): a table of TX settings per port and VLAN or protocol, walked
// once at a time; Set writes the selected row's TX setting and the table
// is read again after the reply. What differs comes as data.
#include "shell/FeatureForm.h"
#include "snmp/MibTypes.h"

class QvSNMPError;
class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TLabel;
class TListView;
class TObject;
class TStaticText;
class TStatusBar;

struct LldpDot1TxDesign {
    const char* formName;
    int width;
    int height;
    MibDefinitionTable table;
    const char* indexLabel;
    // Refresh first stops a walk that may still run (VLAN Name, Protocol VLAN).
    bool refreshStopsFirst;
    // A failed Refresh blanks the key fields too (Protocol).
    bool failureBlanksKeys;
};

class TLldpDot1TxForm : public TFeatureForm {
public:
    TLldpDot1TxForm(TComponent* AOwner, const LldpDot1TxDesign& design);

    void FormCreate(TObject* Sender);
    void RefreshButtonClick(TObject* Sender);
    void SetButtonClick(TObject* Sender);
    void StopButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change(TObject* Sender);

    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* RefreshButton;
    TButton* SetButton;
    TButton* StopButton;
    TButton* CloseButton;
    TLabel* Label1;
    TStaticText* PortNumberText;
    TLabel* Label2;
    TStaticText* IndexText;
    TLabel* Label3;
    TComboBox* TXComboBox;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* Binder = nullptr;

private:
    void ShowRowCount();
    void SetDone(QvSNMPError* report);
    const LldpDot1TxDesign& FDesign;
};

// The row fields blanked, Set disabled, the row count shown.
void ClearRowFields(TLldpDot1TxForm* form);
