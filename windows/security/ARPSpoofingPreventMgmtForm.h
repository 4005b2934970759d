#pragma once
// ARP spoofing prevention: gateway addresses with their MAC addresses and
// the ports the gateway is guarded on.
#include "windows/security/PortBindingTableForm.h"

// The columns of the ARP spoofing prevention table, in the catalogue's order.
enum ArpSpoofingColumn { asGatewayIp, asMac, asPorts, asStatus, ArpSpoofingColumnCount };

class TARPSpoofingPreventMgmtForm : public TPortBindingTableForm {
public:
    explicit TARPSpoofingPreventMgmtForm(TComponent* AOwner);
};

extern TARPSpoofingPreventMgmtForm* ARPSpoofingPreventMgmtForm;

// Security > ARP Spoofing Prevention.
void ARPSpoofingPrevention1Click(TObject* Sender);
