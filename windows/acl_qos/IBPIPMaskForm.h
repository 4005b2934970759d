#pragma once
// The IP-MAC binding IP access profiles, read only.
#include "windows/acl_qos/IbpListForm.h"

// The columns of its table, in the catalogue's order.
enum IbpIpMaskColumn { imProfileId, imSourceMacMask, imSourceIpMask, IbpIpMaskColumnCount };

class TIBPIPMaskForm : public TIbpListForm {
public:
    explicit TIBPIPMaskForm(TComponent* AOwner);
};

extern TIBPIPMaskForm* IBPIPMaskForm;

void IPMACBindingIPMask1Click(TObject* Sender);
