/*
 * Sets up the IPv4 IP-MAC-port binding window by handing one fixed design to the shared
 * port-binding table form, and opens that window from the menu.
 */
#include "windows/security/IPMACBindingForm.h"

#include "mib/Oid_mgmtsecurity.h"
#include "shell/TextChecks.h"

TIPMACBindingForm* IPMACBindingForm = nullptr;

namespace {

// Rejects text that is not an IPv4 address and shows the given message; the design below carries
// this check.
bool CheckIpv4Address(const std::string& text) {
    return CheckIPv4Text(text, "Please input a valid ip");
}

const PortBindingDesign kDesign{
    "IPMACBindingForm", 684, 494, IpMacPortBindingTable, 1, "%s{l16}",
    ibStatus, TFeatureForm::CreateAndGoItem, TFeatureForm::DestroyItem, "Edit",
    CheckIpv4Address, PortsInWrite::IfAnyChecked, PortsInWrite::Always, false,
};

}  // namespace

TIPMACBindingForm::TIPMACBindingForm(TComponent* AOwner) : TPortBindingTableForm(AOwner, kDesign) {}

void BindingTable1Click(TObject*) {
    ShowFeatureForm(IPMACBindingForm, ApplicationOwner(), "IP-MAC-Port Binding Binding Table: ");
}
