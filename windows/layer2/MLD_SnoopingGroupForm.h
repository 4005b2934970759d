#pragma once
// The MLD snooping groups: per VLAN, group and source the include and exclude ports.
#include "windows/layer2/SnoopingGroupForm.h"

class TMLD_SnoopingGroupForm : public TSnoopingGroupForm {
public:
    explicit TMLD_SnoopingGroupForm(TComponent* AOwner);
};

extern TMLD_SnoopingGroupForm* MLD_SnoopingGroupForm;

// Layer 2 > MLD Snooping > Group Table.
void SnoopingGroupInformation1Click(TObject* Sender);
