#include "windows/security/ARPSpoofingPreventMgmtForm.h"

#include "mib/Oid_model.h"
#include "shell/TextChecks.h"

TARPSpoofingPreventMgmtForm* ARPSpoofingPreventMgmtForm = nullptr;

namespace {

// The status list has three items: "active", "createAndGo", "destroy".
constexpr int kCreateAndGoItem = 1;
constexpr int kDestroyItem = 2;

bool CheckGatewayAddress(const std::string& text) {
    return CheckIPv4Text(text, "Please input a valid IP", "Please input a valid   IP");
}

// Both the gateway and its MAC address are the entry's key, so a selected
// entry locks both: Set and Delete name exactly that entry.
const PortBindingDesign kDesign{
    "ARPSpoofingPreventMgmtForm", 683, 468, ArpSpoofingPreventionTable, 2, "%s{l16}",
    asStatus, kCreateAndGoItem, kDestroyItem, "Set",
    CheckGatewayAddress, PortsInWrite::IfCheckedOnPresentUnit, PortsInWrite::Always, true,
};

}  // namespace

TARPSpoofingPreventMgmtForm::TARPSpoofingPreventMgmtForm(TComponent* AOwner)
    : TPortBindingTableForm(AOwner, kDesign) {}

void ARPSpoofingPrevention1Click(TObject*) {
    ShowFeatureForm(ARPSpoofingPreventMgmtForm, ApplicationOwner(), "ARP Spoofing Prevention Management Table: ");
}
