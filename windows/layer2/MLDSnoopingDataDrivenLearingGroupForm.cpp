/*
 * Describes the MLD snooping data-driven learning group window with one constant table, which the
 * constructor hands to the shared data-driven group form, and opens the window from its menu
 * handler.
 */
#include "windows/layer2/MLDSnoopingDataDrivenLearingGroupForm.h"

#include "mib/Oid_mldsnooping.h"

TMLDSnoopingDataDrivenLearingGroupForm* MLDSnoopingDataDrivenLearingGroupForm = nullptr;

namespace {

const DataDrivenGroupWindow kWindow{
    .name = "MLDSnoopingDataDrivenLearingGroupForm",
    .designedCaption = "MLD Snooping Data Driven Learing Group",
    .width = 668,
    .height = 407,
    .table = MldSnoopingDataDrivenLearningGroupTable,
    .addressFormat = "%s{l32}",
    .addressDisabled = true,
};

}  // namespace

TMLDSnoopingDataDrivenLearingGroupForm::TMLDSnoopingDataDrivenLearingGroupForm(TComponent* AOwner)
    : TDataDrivenLearningGroupForm(AOwner, kWindow) {}

void DataDrivenLearningGroupTable2Click(TObject*) {
    // Opens the window through the shared helper, passing the caption prefix used in its title.
    ShowFeatureForm(MLDSnoopingDataDrivenLearingGroupForm, MainWindowOwner(),
                    "MLD Snooping Data Driven Learning Group Table: ");
}
