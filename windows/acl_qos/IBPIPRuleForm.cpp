/*
 * Describes the read-only list of IP-MAC binding IP rules for TIbpListForm, which builds the form
 * from kDesign.
 */
#include "windows/acl_qos/IBPIPRuleForm.h"

#include "mib/Oid_acl.h"

TIBPIPRuleForm* IBPIPRuleForm = nullptr;

namespace {

// Gives the name and size, the rule table, the refresh button's name and the mask ID, access ID,
// MAC, IP and permit controls, each with its column and format. Permit is a combo without a
// format. It ends with irPort.
const IbpListDesign kDesign{
    "IBPIPRuleForm", 692, 489, IpMacBindingIpRuleTable, 2, "btnRefresh",
    {
        {"edtMaskID", "Mask ID", irProfileId, "%i{n1x14}"},
        {"edtAccessID", "Access ID", irAccessId, "%i{n1x128}"},
        {"edtSrcMac", "MAC Address", irMacAddress, "%s"},
        {"edtSrcIP", "IP Address", irIpAddress, "%s"},
        {"cbxPermit", "Permit", irPermit, nullptr},
    },
    irPort,
};

}  // namespace

TIBPIPRuleForm::TIBPIPRuleForm(TComponent* AOwner) : TIbpListForm(AOwner, kDesign) {}

void IPMACBindingIPRule1Click(TObject*) {
    ShowFeatureForm(IBPIPRuleForm, ApplicationOwner(), "ACL IP-MAC Binding IP Rule: ");
}
