/*
 * Gives the MLD snooping router ports window its layout and table through one constant, and opens
 * the window from its menu handler.
 */
#include "windows/layer2/MLD_SnoopingRouterPortsForm.h"

#include "mib/Oid_mldsnooping.h"

TMLD_SnoopingRouterPortsForm* MLD_SnoopingRouterPortsForm = nullptr;

namespace {

const RouterPortsWindow kMldRouterPorts{
    .name = "MLD_SnoopingRouterPortsForm",
    .designedCaption = "MLD Snooping Router Ports Form",
    .width = 671,
    .height = 472,
    .table = MldSnoopingRouterPortTable,
    .guardsBusyBinder = false,
    .refusesCloseWhileReading = true,
};

}  // namespace

TMLD_SnoopingRouterPortsForm::TMLD_SnoopingRouterPortsForm(TComponent* AOwner)
    : TSnoopingRouterPortsForm(AOwner, kMldRouterPorts) {}

void RouterPorts1Click(TObject*) {
    ShowFeatureForm(MLD_SnoopingRouterPortsForm, MainWindowOwner(), "MLD Snooping Router Ports: ");
}
