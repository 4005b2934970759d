/*
 * Describes the read-only list of IP-MAC binding Ethernet rules for TIbpListForm, which builds the
 * form from kDesign.
 */
#include "windows/acl_qos/IBPEtherRuleForm.h"

#include "mib/Oid_acl.h"

TIBPEtherRuleForm* IBPEtherRuleForm = nullptr;

namespace {

// Gives the name and size, the rule table, the refresh button's name, and mask ID, access ID, rule
// type and permit controls, each with its column and format. The permit combo takes none. It ends
// with erPort.
const IbpListDesign kDesign{
    "IBPEtherRuleForm", 650, 481, IpMacBindingEthernetRuleTable, 2, "btnRefresh",
    {
        {"edtMaskID", "Mask ID", erProfileId, "%i{n1x14}"},
        {"edtAccessID", "Access ID", erAccessId, "%i{n1x128}"},
        {"edtRuleType", "Rule Type", erRuleType, "%s"},
        {"cbxPermit", "Permit", erPermit, nullptr},
    },
    erPort,
};

}  // namespace

TIBPEtherRuleForm::TIBPEtherRuleForm(TComponent* AOwner) : TIbpListForm(AOwner, kDesign) {}

void IPMACBindingEthernetRule1Click(TObject*) {
    ShowFeatureForm(IBPEtherRuleForm, ApplicationOwner(), "ACL IP-MAC Binding Ethernet Rule: ");
}
