#pragma once
// The IGMP snooping router ports per VLAN.
#include "windows/layer2/SnoopingRouterPortsForm.h"

class TIGMPRouterPortsForm : public TSnoopingRouterPortsForm {
public:
    explicit TIGMPRouterPortsForm(TComponent* AOwner);
};

extern TIGMPRouterPortsForm* IGMPRouterPortsForm;

// Layer 2 > IGMP Snooping > Router Ports.
void IGMPRouterPorts1Click(TObject* Sender);
