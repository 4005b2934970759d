#pragma once
// The IPv6 IP-MAC-port bindings: an IPv6 address, a MAC address and ports.
#include "windows/security/PortBindingTableForm.h"

// The columns of the IPv6 binding table, in the catalogue's order.
enum IpMacBindingIpv6Column {
    i6Address,
    i6MacAddress,
    i6Ports,
    i6Mode,
    i6AclStatus,
    i6RowStatus,
    IpMacBindingIpv6ColumnCount
};

class TIPMACBindingIPv6Form : public TPortBindingTableForm {
public:
    explicit TIPMACBindingIPv6Form(TComponent* AOwner);
};

extern TIPMACBindingIPv6Form* IPMACBindingIPv6Form;

// Security > IP-MAC-Port Binding > IPv6 Table.
void IPv6Table2Click(TObject* Sender);
