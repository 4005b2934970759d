#pragma once
// The traffic segmentation table: one row per port with the ports it may
// forward to, changed on a port picker and written with Set.
#include "mib/Oid_model.h"
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TEdit;
class TLabel;
class TListItem;
class TListView;
class TObject;
class TPageControl;
class TStackingPortUitForm;
class TStaticText;

// The window's table: the catalogue's TrafficSegmentationTable.
inline const MibDefinitionTable TrafficSegmentationMibTable = TrafficSegmentationTable;

enum TrafficSegmentationColumn { tsPort, tsForwardPorts, TrafficSegmentationColumnCount };

class TTrafficSegmentationForm : public TFeatureForm {
public:
    explicit TTrafficSegmentationForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void BT_GetClick(TObject* Sender);
    void BT_SetClick(TObject* Sender);
    void StopBtnClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void LV_TrafficForwardClick(TObject* Sender);
    void LV_TrafficForwardChange(TObject* Sender);

    TListView* LV_TrafficForward;
    TStaticText* StaticText1;
    TStaticText* ST_Port;
    TLabel* Label1;
    TEdit* Combo_Port;
    TLabel* Label2;
    TEdit* Combo_Unit;
    TPageControl* PageControl1;
    TButton* BT_Get;
    TButton* BT_Set;
    TButton* StopBtn;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* SegmentationRequest = nullptr;
    TStackingPortUitForm* ForwardPorts = nullptr;

private:
    void ClearEntry();
    bool Reading() const;
    void ShowFailureInPanel(const std::exception& error);
};

extern TTrafficSegmentationForm* TrafficSegmentationForm;

// Layer 2 > Traffic Segmentation Table.
void TrafficSegmentationTable1Click(TObject* Sender);
