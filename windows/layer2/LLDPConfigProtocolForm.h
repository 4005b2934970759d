#pragma once
// LLDP > LLDP Dot1 > Configuration > Protocol: the Protocol TLV's TX setting per port and protocol.
#include "windows/layer2/LldpDot1TxForm.h"

class TObject;

class TLLDPConfigProtocolForm : public TLldpDot1TxForm {
public:
    explicit TLLDPConfigProtocolForm(TComponent* AOwner);
};

extern TLLDPConfigProtocolForm* LLDPConfigProtocolForm;

void Protocol1Click(TObject* Sender);
