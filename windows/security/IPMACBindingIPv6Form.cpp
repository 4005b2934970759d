#include "windows/security/IPMACBindingIPv6Form.h"

#include "mib/Oid_mgmtsecurity.h"
#include "shell/TextChecks.h"

TIPMACBindingIPv6Form* IPMACBindingIPv6Form = nullptr;

namespace {

// The address is the row's instance, sixteen octets: a shorter text would
// name another row, or none.
bool CheckIpv6Address(const std::string& text) {
    return CheckHexText(text, 32, "Please input a valid IPv6 address");
}

const PortBindingDesign kDesign{
    "IPMACBindingIPv6Form", 685, 450, IpMacPortBindingIpv6Table, 1, "%s{l32}",
    i6RowStatus, TFeatureForm::CreateAndGoItem, TFeatureForm::DestroyItem, "Edit",
    CheckIpv6Address, PortsInWrite::IfAnyChecked, PortsInWrite::Always, false,
};

}  // namespace

TIPMACBindingIPv6Form::TIPMACBindingIPv6Form(TComponent* AOwner) : TPortBindingTableForm(AOwner, kDesign) {}

void IPv6Table2Click(TObject*) {
    ShowFeatureForm(IPMACBindingIPv6Form, ApplicationOwner(), "IP-MAC-Port Binding IPv6 Table: ");
}
