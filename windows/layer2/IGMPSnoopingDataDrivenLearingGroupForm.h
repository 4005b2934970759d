#pragma once
// The IGMP snooping groups learnt from data traffic.
#include "windows/layer2/DataDrivenLearningGroupForm.h"

class TIGMPSnoopingDataDrivenLearingGroupForm : public TDataDrivenLearningGroupForm {
public:
    explicit TIGMPSnoopingDataDrivenLearingGroupForm(TComponent* AOwner);
};

extern TIGMPSnoopingDataDrivenLearingGroupForm* IGMPSnoopingDataDrivenLearingGroupForm;

// Layer 2 > IGMP Snooping > Data Driven Learning Group Table.
void DataDrivenLearningGroupTable1Click(TObject* Sender);
