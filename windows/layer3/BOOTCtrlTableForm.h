#pragma once
// The DHCP/BOOTP relay servers: one row per interface name and server
// address. Rows are added in the new server dialog (four servers per
// interface at most) and removed by writing their State "invalid".
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TComboBox;
class TListItem;
class TListView;
class TNewBootpCtrlForm;
class TObject;
class TStaticText;

// The relay server table's objects, in table order.
enum BootpRelayColumn { brInterfaceName, brServerIp, brState, BootpRelayColumnCount };

class TBOOTCtrlTableForm : public TFeatureForm {
public:
    explicit TBOOTCtrlTableForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void AddBtnClick(TObject* Sender);
    void DeleteBtnClick(TObject* Sender);
    void btnStopClick(TObject* Sender);
    void CloseBtnClick(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ListView1Change();

    // State items: "other", "invalid", "valid".
    static constexpr int InvalidItem = 1;
    static constexpr int ValidItem = 2;

    TListView* ListView1;
    TStatusBar* StatusBar1;
    TStaticText* StaticText1;
    TButton* RefreshBtn;
    TButton* AddBtn;
    TButton* btnStop;
    TButton* DeleteBtn;
    TButton* CloseBtn;
    TComboBox* ComboBox1;

    QvSNMPRequest2Edits* RelayRequest = nullptr;
};

extern TBOOTCtrlTableForm* BOOTCtrlTableForm;

// Layer 3 > DHCP Management > Relay Management > Control Table.
void BOOTPCtrlTable1Click(TObject* Sender);
