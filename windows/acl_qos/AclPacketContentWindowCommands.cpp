#include "windows/acl_qos/AclQosWindowGroups.h"

#include "windows/acl_qos/PktContentMaskForm.h"
#include "windows/acl_qos/PktContentRuleForm.h"
#include "windows/acl_qos/UserDefinedInformationRuleForm.h"
#include "windows/acl_qos/UserMaskInfoForm.h"

// ACL packet content and payload profile and rule windows.
std::vector<MenuCommand> AclPacketContentWindowCommands()
{
    return {
        WindowCommand("PacketContentMask1", "PacketContentMask1Click", PacketContentMask1Click, "TPktContentMaskForm"),
        WindowCommand("PacketContentRule1", "PacketContentRule1Click", PacketContentRule1Click, "TPktContentRuleForm"),
        // Hidden in the menu; complete all the same.
        WindowCommand("PayloadMaskInformation1", "PayloadMaskInformation1Click", PayloadMaskInformation1Click,
                      "TUserMaskInfoForm"),
        WindowCommand("PayloadRule1", "PayloadRule1Click", PayloadRule1Click, "TUserDefinedInformationRuleForm"),
    };
}
