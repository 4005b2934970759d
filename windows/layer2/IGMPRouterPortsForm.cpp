/*
 * Gives the shared router-ports window the IGMP router port table, its size, caption and two
 * flags. The class adds nothing to TSnoopingRouterPortsForm.
 */
#include "windows/layer2/IGMPRouterPortsForm.h"

#include "mib/Oid_model.h"

TIGMPRouterPortsForm* IGMPRouterPortsForm = nullptr;

namespace {

const RouterPortsWindow kIgmpRouterPorts{
    .name = "IGMPRouterPortsForm",
    .designedCaption = "IGMP Router ports",
    .width = 659,
    .height = 496,
    .table = IgmpSnoopingRouterPortTable,
    .guardsBusyBinder = true,
    .refusesCloseWhileReading = false,
};

}  // namespace

TIGMPRouterPortsForm::TIGMPRouterPortsForm(TComponent* AOwner) : TSnoopingRouterPortsForm(AOwner, kIgmpRouterPorts) {}

void IGMPRouterPorts1Click(TObject*) {
    ShowFeatureForm(IGMPRouterPortsForm, MainWindowOwner(), "IGMP Snooping Router Ports: ");
}
