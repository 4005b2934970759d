#pragma once
// The router ports of IGMP or MLD snooping per VLAN: static and forbidden
// ports written, dynamic ports learnt by the switch only shown. The IGMP
// and the MLD window share this design; what differs is data.
#include "shell/FeatureForm.h"
#include "snmp/MibTypes.h"

class QvSNMPRequest2Edits;
class TButton;
class TLabel;
class TListView;
class TObject;
class TPageControl;
class TStackingPortUitForm;
class TStaticText;

// The router port table's objects (IGMP and MLD alike).
enum RouterPortsColumn { rpVlanId, rpStaticPorts, rpDynamicPorts, rpForbiddenPorts, RouterPortsColumnCount };

// Where the IGMP and the MLD window differ.
struct RouterPortsWindow {
    const char* name;
    const char* designedCaption;
    int width;
    int height;
    MibDefinitionTable table;
    // IGMP: Refresh and Set wait for a running request of the binder to
    // end, and Set wants a selected row.
    bool guardsBusyBinder;
    // MLD: no closing before the read has ended.
    bool refusesCloseWhileReading;
};

class TSnoopingRouterPortsForm : public TFeatureForm {
public:
    TSnoopingRouterPortsForm(TComponent* AOwner, const RouterPortsWindow& window);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnSetClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ClearEditor();

    const RouterPortsWindow& Window;
    TListView* ListView1;
    TLabel* Label1;
    TStaticText* stVlanID;
    TPageControl* PageControl1;
    TLabel* Label2;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnSet;
    TButton* btnStop;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* Request = nullptr;
    TStackingPortUitForm* StaticPorts = nullptr;
    TStackingPortUitForm* ForbiddenPorts = nullptr;
    TStackingPortUitForm* DynamicPorts = nullptr;

private:
    void ShowRowCount();
};
