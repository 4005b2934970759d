#pragma once
// The MLD snooping groups learnt from data traffic.
#include "windows/layer2/DataDrivenLearningGroupForm.h"

class TMLDSnoopingDataDrivenLearingGroupForm : public TDataDrivenLearningGroupForm {
public:
    explicit TMLDSnoopingDataDrivenLearingGroupForm(TComponent* AOwner);
};

extern TMLDSnoopingDataDrivenLearingGroupForm* MLDSnoopingDataDrivenLearingGroupForm;

// Layer 2 > MLD Snooping > Data Driven Learning Group Table.
void DataDrivenLearningGroupTable2Click(TObject* Sender);
