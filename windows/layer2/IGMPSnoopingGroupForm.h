#pragma once
// The IGMP snooping groups: per VLAN, group and source the include and exclude ports.
#include "windows/layer2/SnoopingGroupForm.h"

class TIGMPSnoopingGroupForm : public TSnoopingGroupForm {
public:
    explicit TIGMPSnoopingGroupForm(TComponent* AOwner);
};

extern TIGMPSnoopingGroupForm* IGMPSnoopingGroupForm;

// Layer 2 > IGMP Snooping > Group Table.
void IGMPSnoopingGroupTable1Click(TObject* Sender);
