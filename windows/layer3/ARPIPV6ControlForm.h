#pragma once
// The IPv6 neighbour cache, keyed by address, MAC address and interface
// name: static neighbours are added through a dialog, entries deleted with
// Route Status "destroy". Its binder reads and writes synchronously.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TListView;
class TObject;
class TStaticText;
class TARPIPv6ControlEditForm;

// The neighbour cache table's objects.
enum Ipv6NeighborColumn {
    i6nAddress,
    i6nMacAddress,
    i6nInterfaceName,
    i6nReachState,
    i6nRouteStatus,
    Ipv6NeighborColumnCount
};

class TARPIPV6ControlForm : public TFeatureForm {
public:
    explicit TARPIPV6ControlForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1Click(TObject* Sender);
    void ListView1Change();

    TListView* ListView1;
    TStatusBar* StatusBar1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;

    QvSNMPRequest2Edits* Ipv6NeighborRequest = nullptr;
    TARPIPv6ControlEditForm* EditForm = nullptr;

protected:
    void DoClose(TCloseAction& action) override;
};

extern TARPIPV6ControlForm* ARPIPV6ControlForm;

// Layer 3 > IPv6 Static Route Management > Neighbor Cache Table.
void ARPControlIPv61Click(TObject* Sender);
