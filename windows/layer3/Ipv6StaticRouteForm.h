#pragma once
// The IPv6 static routes, keyed by destination, prefix length, interface
// name and next hop: added (an ordinary route or the default route) through
// one dialog, deleted with Row Status "destroy". The window has no ready
// flag: only the binder's busy state holds its buttons back.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TListItem;
class TListView;
class TObject;
class TStaticText;
class TIpv6StaticRouteEditForm;

// The IPv6 static route table's objects.
enum Ipv6StaticRouteColumn {
    i6rDestination,
    i6rPrefixLength,
    i6rInterfaceName,
    i6rNextHop,
    i6rMetric,
    i6rProtocol,
    i6rRowStatus,
    i6rBackupState,
    Ipv6StaticRouteColumnCount
};

class TIpv6StaticRouteForm : public TFeatureForm {
public:
    explicit TIpv6StaticRouteForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnAddDefaultClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ListView1Change();

    TListView* ListView1;
    TStatusBar* StatusBar1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnAdd;
    TButton* btnAddDefault;
    TButton* btnDelete;
    TButton* btnClose;

    QvSNMPRequest2Edits* Ipv6StaticRouteRequest = nullptr;
    TIpv6StaticRouteEditForm* EditForm = nullptr;

protected:
    void DoClose(TCloseAction& action) override;
};

extern TIpv6StaticRouteForm* Ipv6StaticRouteForm;

// Layer 3 > IPv6 Static Route Management > Route Table.
void IPv6StaticRoute1Click(TObject* Sender);
