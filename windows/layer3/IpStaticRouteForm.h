#pragma once
// The IPv4 static routes, keyed by destination, mask and next hop: routes
// are added (an ordinary one or the default route) through one dialog and
// deleted by writing their Status "invalid".
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TListItem;
class TListView;
class TObject;
class TStaticText;
class TIpStaticRouteEditForm;

// The static route table's objects.
enum IpStaticRouteColumn {
    isrDestination,
    isrMask,
    isrNextHop,
    isrBackupState,
    isrMetric,
    isrStatus,
    isrWeight,
    isrInterfaceName,
    IpStaticRouteColumnCount
};

class TIpStaticRouteForm : public TFeatureForm {
public:
    explicit TIpStaticRouteForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void GetButtonClick(TObject* Sender);
    void AddButtonClick(TObject* Sender);
    void btnDefaultRouteClick(TObject* Sender);
    void DeleteButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ListView1Change();

    TListView* ListView1;
    TStatusBar* StatusBar1;
    TStaticText* StaticText1;
    TButton* GetButton;
    TButton* AddButton;
    TButton* btnDefaultRoute;
    TButton* DeleteButton;
    TButton* CloseButton;

    QvSNMPRequest2Edits* IpStaticRouteRequest = nullptr;
    TIpStaticRouteEditForm* EditForm = nullptr;

protected:
    void DoClose(TCloseAction& action) override;

private:
    void ShowDialog(int mode, const std::string& suffix);
};

extern TIpStaticRouteForm* IpStaticRouteForm;

// Layer 3 > IP Management > IP Static Route Table.
void IPStaticRoutingtable1Click(TObject* Sender);
