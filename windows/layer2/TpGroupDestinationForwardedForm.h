#pragma once
// The 802.1Q group table: per VLAN and group MAC address the egress ports
// and the ports learnt by GMRP, shown on two pickers. Read only.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TListView;
class TObject;
class TPageControl;
class TStackingPortUitForm;
class TStaticText;

// The group table's objects.
enum TpGroupColumn { tgVlanId, tgGroupAddress, tgEgressPorts, tgLearntPorts, TpGroupColumnCount };

class TTpGroupDestinationForwardedForm : public TFeatureForm {
public:
    explicit TTpGroupDestinationForwardedForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    TListView* LV_dot1qTpGroupEntry;
    TPageControl* PageControl1;
    TButton* RefreshBtn;
    TButton* btnClose;
    TStaticText* StaticText1;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* TpGroupRequest = nullptr;
    TStackingPortUitForm* EgressPorts = nullptr;
    TStackingPortUitForm* LearntPorts = nullptr;
};

extern TTpGroupDestinationForwardedForm* TpGroupDestinationForwardedForm;

// VLAN > 802.1Q > Forwarding/Filtering > Tp Group Destination Forwarded (hidden).
void TpGroupDestinationForwarded1Click(TObject* Sender);
