/*
 * Describes the read-only list of IP-MAC binding Ethernet masks for TIbpListForm, which builds the
 * form from kDesign.
 */
#include "windows/acl_qos/IBPACLEtherMaskForm.h"

#include "mib/Oid_acl.h"

TIBPACLEtherMaskForm* IBPACLEtherMaskForm = nullptr;

namespace {

// Gives the form's name and size, the table, the refresh button's name and one profile-ID and
// ethernet-type control each. It ends with -1 where the rule forms pass their port column.
const IbpListDesign kDesign{
    "IBPACLEtherMaskForm", 535, 357, IpMacBindingEthernetMaskTable, 1, "BT_Get",
    {
        {"edtID", "Profile ID", emProfileId, "%i{n1x14l2}"},
        {"cbxEtherType", "Use Ethernet Type", emEthernetType, nullptr},
    },
    -1,
};

}  // namespace

TIBPACLEtherMaskForm::TIBPACLEtherMaskForm(TComponent* AOwner) : TIbpListForm(AOwner, kDesign) {}

void IPMACBindingEthernetMask1Click(TObject*) {
    ShowFeatureForm(IBPACLEtherMaskForm, ApplicationOwner(), "ACL IP-MAC Binding Ethernet Mask: ");
}
