#pragma once
// The 802.1Q forward-all table: per VLAN all forwarding ports, the static
// ports and the forbidden ports on three pickers; the static and forbidden
// ports can be changed.
#include "shell/FeatureForm.h"

class QvSNMPRequest2Edits;
class TButton;
class TListView;
class TObject;
class TPageControl;
class TStackingPortUitForm;
class TStaticText;

// The forward-all table's objects.
enum ForwardAllColumn { faVlanId, faAllPorts, faStaticPorts, faForbiddenPorts, ForwardAllColumnCount };

class TMulticastForwardingInformationForm : public TFeatureForm {
public:
    explicit TMulticastForwardingInformationForm(TComponent* AOwner);

    void FormCreate(TObject* Sender);
    void RefreshBtnClick(TObject* Sender);
    void SetBtnClick(TObject* Sender);
    void btnCloseClick(TObject* Sender);

    TListView* LV_dot1qForwardUnregisteredEntry;
    TPageControl* PageControl1;
    TButton* RefreshBtn;
    TButton* SetBtn;
    TStaticText* ST_Count;
    TButton* btnClose;
    TStatusBar* StatusBar1;

    QvSNMPRequest2Edits* ForwardAllRequest = nullptr;
    TStackingPortUitForm* ForwardPorts = nullptr;
    TStackingPortUitForm* StaticPorts = nullptr;
    TStackingPortUitForm* ForbiddenPorts = nullptr;

private:
    void ShowRowCount();
    void ShowSetState();
};

extern TMulticastForwardingInformationForm* MulticastForwardingInformationForm;

// VLAN > 802.1Q > Forwarding/Filtering > Multicast Forwarding Information (hidden).
void MulticastForwardingInformation1Click(TObject* Sender);
