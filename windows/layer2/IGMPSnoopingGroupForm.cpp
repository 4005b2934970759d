/*
 * Sets up the shared snooping group window for the IGMP group table. It has source and group
 * editors, up-time and expiry-time editors, and pages for include and exclude ports.
 */
#include "windows/layer2/IGMPSnoopingGroupForm.h"

#include "mib/Oid_model.h"

TIGMPSnoopingGroupForm* IGMPSnoopingGroupForm = nullptr;

namespace {

// The two time editors carry -1 where the other editors name a table column.
const SnoopingGroupWindow kWindow{
    .name = "IGMPSnoopingGroupForm",
    .designedCaption = "IGMP Snooping Group Table",
    .width = 644,
    .height = 393,
    .table = IgmpSnoopingGroupTable,
    .editors = {{"stSourceIP", "Source IP Address", sgcSource, nullptr, 100},
                {"stGroupIP", "Group IP Address", sgcGroup, nullptr, 100},
                {"edtUptime", "Up Time", -1, "", 80},
                {"edtpExpiryTime", "Expiry Time", -1, "", 80}},
    .pages = {{"Include Member Ports", sgcIncludePorts}, {"Exclude Member Ports", sgcExcludePorts}},
    .hasStop = false,
    .hasReadyFlag = true,
    .lockBoxesOfRow = true,
    .enableBoxesAfterRead = false,
};

}  // namespace

TIGMPSnoopingGroupForm::TIGMPSnoopingGroupForm(TComponent* AOwner) : TSnoopingGroupForm(AOwner, kWindow) {}

void IGMPSnoopingGroupTable1Click(TObject*) {
    ShowFeatureForm(IGMPSnoopingGroupForm, MainWindowOwner(), "IGMP Snooping Group Table: ");
}
