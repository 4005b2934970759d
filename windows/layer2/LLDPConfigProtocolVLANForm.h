#pragma once
// LLDP > LLDP Dot1 > Configuration > Protocol VLAN: the Protocol VLAN TLV's TX setting per port and VLAN.
#include "windows/layer2/LldpDot1TxForm.h"

class TObject;

class TLLDPConfigProtocolVLANForm : public TLldpDot1TxForm {
public:
    explicit TLLDPConfigProtocolVLANForm(TComponent* AOwner);
};

extern TLLDPConfigProtocolVLANForm* LLDPConfigProtocolVLANForm;

void PotocolVlan1Click(TObject* Sender);
