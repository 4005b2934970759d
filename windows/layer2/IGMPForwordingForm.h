#pragma once
// The IGMP snooping forwarding table: per VLAN, group and source the member ports.
#include "windows/layer2/SnoopingGroupForm.h"

class TIGMPForwordingForm : public TSnoopingGroupForm {
public:
    explicit TIGMPForwordingForm(TComponent* AOwner);
};

extern TIGMPForwordingForm* IGMPForwordingForm;

// Layer 2 > IGMP Snooping > Forwarding Table.
void IGMPForwardingTable1Click(TObject* Sender);
