#pragma once
// The IP-MAC binding IP access rules and their ports, read only.
#include "windows/acl_qos/IbpListForm.h"

// The columns of its table, in the catalogue's order.
enum IbpIpRuleColumn { irProfileId, irAccessId, irMacAddress, irIpAddress, irPermit, irPort, IbpIpRuleColumnCount };

class TIBPIPRuleForm : public TIbpListForm {
public:
    explicit TIBPIPRuleForm(TComponent* AOwner);
};

extern TIBPIPRuleForm* IBPIPRuleForm;

void IPMACBindingIPRule1Click(TObject* Sender);
