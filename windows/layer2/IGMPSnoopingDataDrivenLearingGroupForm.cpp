/*
 * Gives the shared data-driven learning group window its IGMP settings: table, size, caption and
 * group address format.
 */
#include "windows/layer2/IGMPSnoopingDataDrivenLearingGroupForm.h"

#include "mib/Oid_model.h"

TIGMPSnoopingDataDrivenLearingGroupForm* IGMPSnoopingDataDrivenLearingGroupForm = nullptr;

namespace {

// addressDisabled is false, so unlike the MLD window the group address edit is not designed
// disabled.
const DataDrivenGroupWindow kWindow{
    .name = "IGMPSnoopingDataDrivenLearingGroupForm",
    .designedCaption = "IGMP Snooping Data Driven Learning Group Table",
    .width = 647,
    .height = 406,
    .table = IgmpSnoopingDataDrivenLearningGroupTable,
    .addressFormat = "%s{l16}",
    .addressDisabled = false,
};

}  // namespace

TIGMPSnoopingDataDrivenLearingGroupForm::TIGMPSnoopingDataDrivenLearingGroupForm(TComponent* AOwner)
    : TDataDrivenLearningGroupForm(AOwner, kWindow) {}

void DataDrivenLearningGroupTable1Click(TObject*) {
    ShowFeatureForm(IGMPSnoopingDataDrivenLearingGroupForm, MainWindowOwner(),
                    "IGMP Snooping Data Driven Learning Group Table: ");
}
