/*
 * Describes the read-only list of IP-MAC binding IP masks for TIbpListForm, which builds the form
 * from kDesign.
 */
#include "windows/acl_qos/IBPIPMaskForm.h"

#include "mib/Oid_acl.h"

TIBPIPMaskForm* IBPIPMaskForm = nullptr;

namespace {

// Gives the name and size, the table, the refresh button's name and controls for profile ID,
// source MAC mask and source IP mask. It ends with -1, meaning no port column is given.
const IbpListDesign kDesign{
    "IBPIPMaskForm", 657, 347, IpMacBindingIpMaskTable, 1, "BT_Get",
    {
        {"edtID", "Profile ID", imProfileId, "%i{n1x14l2}"},
        {"edtSrcMacMask", "Source MAC Address Mask", imSourceMacMask, "%s"},
        {"edtSrcIPMask", "Source IP Address Mask", imSourceIpMask, "%s"},
    },
    -1,
};

}  // namespace

TIBPIPMaskForm::TIBPIPMaskForm(TComponent* AOwner) : TIbpListForm(AOwner, kDesign) {}

void IPMACBindingIPMask1Click(TObject*) {
    ShowFeatureForm(IBPIPMaskForm, ApplicationOwner(), "ACL IP-MAC Binding IP Mask: ");
}
