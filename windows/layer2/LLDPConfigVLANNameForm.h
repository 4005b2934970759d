#pragma once
// LLDP > LLDP Dot1 > Configuration > VLAN Name: the VLAN Name TLV's TX setting per port and VLAN.
#include "windows/layer2/LldpDot1TxForm.h"

class TObject;

class TLLDPConfigVLANNameForm : public TLldpDot1TxForm {
public:
    explicit TLLDPConfigVLANNameForm(TComponent* AOwner);
};

extern TLLDPConfigVLANNameForm* LLDPConfigVLANNameForm;

void VLanName1Click(TObject* Sender);
