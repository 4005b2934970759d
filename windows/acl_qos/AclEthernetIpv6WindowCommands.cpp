/*
 * Lists the commands that open the ACL Ethernet mask and rule windows and the IPv6 profile and
 * rule windows; AclQosCommands appends them second in its table.
 */
#include "windows/acl_qos/AclQosWindowGroups.h"

#include "windows/acl_qos/EthernetInformationRuleForm.h"
#include "windows/acl_qos/EthernetMaskInformationForm.h"
#include "windows/acl_qos/IPv6ProfileForm.h"
#include "windows/acl_qos/Ipv6RuleForm.h"

// ACL Ethernet and IPv6 profile and rule windows.
std::vector<MenuCommand> AclEthernetIpv6WindowCommands()
{
    // Each row gives a menu item's name, its handler's name, the handler itself and the name of
    // the form class it opens.
    return {
        WindowCommand("EthernetMask1", "EthernetMask1Click", EthernetMask1Click, "TEthernetMaskInformationForm"),
        WindowCommand("RuleOfEthernetInformation1", "RuleOfEthernetInformation1Click", RuleOfEthernetInformation1Click,
                      "TEthernetInformationRuleForm"),
        WindowCommand("IPv6MaskInformation1", "IPv6MaskInformation1Click", IPv6MaskInformation1Click,
                      "TIPv6ProfileForm"),
        WindowCommand("IPv6Rule1", "IPv6Rule1Click", IPv6Rule1Click, "TIpv6RuleForm"),
    };
}
