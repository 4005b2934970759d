#pragma once
// The IP-MAC binding Ethernet access profiles, read only.
#include "windows/acl_qos/IbpListForm.h"

// The columns of its table, in the catalogue's order.
enum IbpEtherMaskColumn { emProfileId, emEthernetType, IbpEtherMaskColumnCount };

class TIBPACLEtherMaskForm : public TIbpListForm {
public:
    explicit TIBPACLEtherMaskForm(TComponent* AOwner);
};

extern TIBPACLEtherMaskForm* IBPACLEtherMaskForm;

void IPMACBindingEthernetMask1Click(TObject* Sender);
