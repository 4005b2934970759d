#pragma once
// The switch's IP interfaces, one row per interface keyed by its name.
// Interfaces are added and edited through one dialog bound to this window's
// binder; the system interface, and a primary interface that still has
// others on its VLAN, cannot be deleted.
#include <string>
#include <vector>

#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TListItem;
class TListView;
class TObject;
class TStaticText;
class TIPCtrlEdtForm;

// The IP interface table's objects.
enum IpCtrlColumn {
    icInterfaceName,
    icIndex,
    icIpAddress,
    icSubnetMask,
    icVlanName,
    icSecondary,
    icMode,
    icAdminState,
    icIpv6LinkLocalAddress,
    icIpv6LinkLocalPrefixLength,
    icState,
    icProxyArp,
    icLocalProxyArp,
    icIpv6LinkLocalAutoState,
    icDhcpv6ClientState,
    icDirectedBroadcastState,
    icIpMtu,
    IpCtrlColumnCount
};

class TIpCtrlForm : public TFeatureForm {
public:
    explicit TIpCtrlForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnRefreshClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void btnDelClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ListView1Change();

    // The text of a row's cell under the column headed `label` ("" without one).
    std::string CellText(TListItem* row, const std::string& label) const;
    // Every record's access word back as the table defines it.
    void RestoreSavedAccess();

    TStatusBar* stbResult;
    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* btnRefresh;
    TButton* btnAdd;
    TButton* btnDel;
    TButton* btnEdit;
    TButton* btnStop;
    TButton* btnClose;

    QvSNMPRequest2Edits* IpCtrlRequest = nullptr;
    TIPCtrlEdtForm* EditForm = nullptr;
    std::vector<int> SavedAccess;

protected:
    void DoClose(TCloseAction& action) override;

private:
    void TakeSavedAccess();
};

extern TIpCtrlForm* IpCtrlForm;

// Layer 3 > IP Management > IP Control Table.
void IPControlTable1Click(TObject* Sender);
