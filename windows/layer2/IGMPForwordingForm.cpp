/*
 * Configures the shared snooping group window for the IGMP forwarding table. It has three editors,
 * for VLAN, source and group, and one page of member ports.
 */
#include "windows/layer2/IGMPForwordingForm.h"

#include "mib/Oid_model.h"

TIGMPForwordingForm* IGMPForwordingForm = nullptr;

namespace {

const SnoopingGroupWindow kWindow{
    .name = "IGMPForwordingForm",
    .designedCaption = "IGMP Forwording Table",
    .width = 696,
    .height = 432,
    .table = IgmpSnoopingForwardingTable,
    .editors = {{"stVlanID", "VLAN ID", fwVlanId, nullptr, 50},
                {"stSRCIP", "Source IP", fwSource, nullptr, 100},
                {"stGroupAddr", "Group Address", fwGroup, nullptr, 100}},
    .pages = {{"Static Ports", fwMemberPorts}},
    .hasStop = true,
    .hasReadyFlag = true,
    .lockBoxesOfRow = false,
    .enableBoxesAfterRead = true,
};

}  // namespace

// All layout and behavior come from kWindow through TSnoopingGroupForm; this class adds nothing.
TIGMPForwordingForm::TIGMPForwordingForm(TComponent* AOwner) : TSnoopingGroupForm(AOwner, kWindow) {}

void IGMPForwardingTable1Click(TObject*) {
    ShowFeatureForm(IGMPForwordingForm, MainWindowOwner(), "IGMP Snooping Forwording Table: ");
}
