#pragma once
// The IP-MAC binding Ethernet access rules and their ports, read only.
#include "windows/acl_qos/IbpListForm.h"

// The columns of its table, in the catalogue's order.
enum IbpEtherRuleColumn { erProfileId, erAccessId, erRuleType, erPermit, erPort, IbpEtherRuleColumnCount };

class TIBPEtherRuleForm : public TIbpListForm {
public:
    explicit TIBPEtherRuleForm(TComponent* AOwner);
};

extern TIBPEtherRuleForm* IBPEtherRuleForm;

void IPMACBindingEthernetRule1Click(TObject* Sender);
