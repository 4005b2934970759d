#pragma once
// The DHCP server's address pools: one row per pool, keyed by its name.
// Pools are added (by name alone) and edited (the checked fields only) in
// the pool dialog, and deleted at once with the status "destroy".
#include <cstdint>
#include <string>
#include <vector>

#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TDHCPPoolEdtForm;
class TListItem;
class TListView;
class TObject;
class TStaticText;
class TStatusBar;

// The pool table's objects, in table order.
enum DHCPPoolColumn {
    dpName,
    dpAddress,
    dpMask,
    dpDomain,
    dpNodeType,
    dpLeaseState,
    dpLeaseDay,
    dpLeaseHour,
    dpLeaseMinute,
    dpBootFile,
    dpNextServer,
    dpStatus,
    DHCPPoolColumnCount
};

class TDHCPPoolForm : public TFeatureForm {
public:
    explicit TDHCPPoolForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnRefreshClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnEditClick(TObject* Sender);
    void ListView1DblClick(TObject* Sender);
    void btnDelClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ListView1Change();

    // Every write ends by putting the table's own access words back.
    void RestoreAccess();
    // A failure of this window: ready again, the message in panel 0.
    void ShowResult(const std::string& message);

    TStatusBar* stbResult;
    TListView* ListView1;
    TStaticText* StaticText1;
    TButton* btnRefresh;
    TButton* btnEdit;
    TButton* btnAdd;
    TButton* btnDel;
    TButton* btnStop;
    TButton* btnClose;

    QvSNMPRequest2Edits* PoolRequest = nullptr;
    std::vector<std::uint8_t> SavedAccess;

private:
    void SaveAccess();
    void WalkDone();
};

extern TDHCPPoolForm* DHCPPoolForm;

// Layer 3 > DHCP Management > DHCP Server > Pool Table.
void DHCPServerPoolTable1Click(TObject* Sender);
