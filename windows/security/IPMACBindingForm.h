#pragma once
// The IPv4 IP-MAC-port bindings: an IPv4 address, a MAC address and ports.
#include "windows/security/PortBindingTableForm.h"

// The columns of the IPv4 binding table, in the catalogue's order ("Ports"
// stands before "Status").
enum IpMacBindingColumn { ibIpIndex, ibMacAddress, ibPorts, ibStatus, ibMode, ibAclStatus, IpMacBindingColumnCount };

class TIPMACBindingForm : public TPortBindingTableForm {
public:
    explicit TIPMACBindingForm(TComponent* AOwner);
};

extern TIPMACBindingForm* IPMACBindingForm;

// Security > IP-MAC-Port Binding > Binding Table.
void BindingTable1Click(TObject* Sender);
