#pragma once
// The DNS relay's static table: one row per domain name and address that
// the switch answers itself. Rows are added in the add dialog (State
// "valid") and removed by writing their State "invalid". No ready flag:
// the binder's Busy alone holds the buttons back.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TDNSCtrlAddForm;
class TListItem;
class TListView;
class TObject;
class TStaticText;

// The DNS relay static table's objects, in table order.
enum DnsRelayColumn { drDomainName, drIpAddress, drState, DnsRelayColumnCount };

class TDNSCtrlForm : public TFeatureForm {
public:
    explicit TDNSCtrlForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void btnGetClick(TObject* Sender);
    void btnAddClick(TObject* Sender);
    void btnDeleteClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);
    void ListView1SelectItem(TObject* Sender, TListItem* Item, bool Selected);
    void ListView1Change();

    // A walk under way is stopped and let end, so that the write that
    // follows is sent.
    void StopWalk();

    TListView* ListView1;
    TStatusBar* StatusBar1;
    TStaticText* StaticText1;
    TButton* btnGet;
    TButton* btnAdd;
    TButton* btnDelete;
    TButton* btnClose;

    QvSNMPRequest2Edits* DnsRequest = nullptr;
};

extern TDNSCtrlForm* DNSCtrlForm;

// Layer 3 > DNS Relay > Control Table.
void DNSCtrlTable1Click(TObject* Sender);
