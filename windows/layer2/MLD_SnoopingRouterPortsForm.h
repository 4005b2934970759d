#pragma once
// The MLD snooping router ports per VLAN.
#include "windows/layer2/SnoopingRouterPortsForm.h"

class TMLD_SnoopingRouterPortsForm : public TSnoopingRouterPortsForm {
public:
    explicit TMLD_SnoopingRouterPortsForm(TComponent* AOwner);
};

extern TMLD_SnoopingRouterPortsForm* MLD_SnoopingRouterPortsForm;

// Layer 2 > MLD Snooping > Router Ports.
void RouterPorts1Click(TObject* Sender);
