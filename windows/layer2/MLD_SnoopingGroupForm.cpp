/*
 * Configures the MLD snooping group window through one constant table given to the shared snooping
 * group form, and opens the window from its menu handler.
 */
#include "windows/layer2/MLD_SnoopingGroupForm.h"

#include "mib/Oid_mldsnooping.h"

TMLD_SnoopingGroupForm* MLD_SnoopingGroupForm = nullptr;

namespace {

const SnoopingGroupWindow kWindow{
    .name = "MLD_SnoopingGroupForm",
    .designedCaption = "MLD Snooping Group  Information",
    .width = 678,
    .height = 437,
    .table = MldSnoopingGroupTable,
    .editors = {{"VIDEdit", "VLAN ID", sgcVlanId, "%i", 50},
                {"edtIPAddress", "Group Address", sgcGroup, "%s{l32}", 180},
                {"edtMAC", "Source Address", sgcSource, "%s{l32}", 180}},
    .pages = {{"Include Member Ports", sgcIncludePorts}, {"Exclude Member Ports", sgcExcludePorts}},
    .hasStop = false,
    .hasReadyFlag = false,
    .lockBoxesOfRow = false,
    .enableBoxesAfterRead = false,
};

}  // namespace

TMLD_SnoopingGroupForm::TMLD_SnoopingGroupForm(TComponent* AOwner) : TSnoopingGroupForm(AOwner, kWindow) {}

void SnoopingGroupInformation1Click(TObject*) {
    ShowFeatureForm(MLD_SnoopingGroupForm, MainWindowOwner(), "MLD Snooping Group Table: ");
}
