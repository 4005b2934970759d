/*
 * Supplies the menu commands for the IP-MAC binding ACL Ethernet and IP mask and rule windows and
 * the CoS bandwidth control window, each tying a menu item and its handler name to the handler and
 * the form class name.
 */
#include "windows/acl_qos/AclQosWindowGroups.h"

#include "windows/acl_qos/IBPACLEtherMaskForm.h"
#include "windows/acl_qos/IBPEtherRuleForm.h"
#include "windows/acl_qos/IBPIPMaskForm.h"
#include "windows/acl_qos/IBPIPRuleForm.h"
#include "windows/acl_qos/CoSBrandwidthctrlForm.h"

// IP-MAC binding ACL lists, CoS bandwidth, QoS and CPU interface filtering windows.
std::vector<MenuCommand> QosBindingWindowCommands()
{
    // Five entries, each giving the menu item name, its click handler's name, the handler itself
    // and the form's class name.
    return {
        WindowCommand("IPMACBindingEthernetMask1", "IPMACBindingEthernetMask1Click", IPMACBindingEthernetMask1Click,
                      "TIBPACLEtherMaskForm"),
        WindowCommand("IPMACBindingEthernetRule1", "IPMACBindingEthernetRule1Click", IPMACBindingEthernetRule1Click,
                      "TIBPEtherRuleForm"),
        WindowCommand("IPMACBindingIPMask1", "IPMACBindingIPMask1Click", IPMACBindingIPMask1Click, "TIBPIPMaskForm"),
        WindowCommand("IPMACBindingIPRule1", "IPMACBindingIPRule1Click", IPMACBindingIPRule1Click, "TIBPIPRuleForm"),
        WindowCommand("CoSBandwidthControlSettings1", "CoSBandwidthControlSettings1Click",
                      CoSBandwidthControlSettings1Click, "TCoSBrandwidthctrlForm"),
    };
}
