/*
 * Lists the commands that open the ACL IPv4 mask and rule windows; AclQosCommands appends these
 * rows first.
 */
#include "windows/acl_qos/AclQosWindowGroups.h"
#include "windows/acl_qos/IPMaskInformationForm.h"
#include "windows/acl_qos/IPRuleForm.h"

// ACL IPv4 profile and rule windows.
std::vector<MenuCommand> AclIpv4WindowCommands()
{
    return {
        WindowCommand("IPMaskInformation1", "IPMaskInformation1Click", IPMaskInformation1Click,
                      "TIPMaskInformationForm"),
        WindowCommand("IPRule1", "IPRule1Click", IPRule1Click, "TIPRuleForm"),
    };
}
