/*
 * Opens the LLDP Dot1 VLAN name configuration table in the shared TLldpDot1TxForm window. Its
 * design differs from the protocol VLAN one only in name, size and table, and the menu title
 * differs too.
 */
#include "windows/layer2/LLDPConfigVLANNameForm.h"

#include "mib/Oid_lldp.h"

TLLDPConfigVLANNameForm* LLDPConfigVLANNameForm = nullptr;

namespace {

const LldpDot1TxDesign kDesign = {
    .formName = "LLDPConfigVLANNameForm",
    .width = 449,
    .height = 470,
    .table = LldpDot1VlanNameConfigurationTable,
    .indexLabel = "VLAN ID",
    .refreshStopsFirst = true,
    .failureBlanksKeys = false,
};

}  // namespace

TLLDPConfigVLANNameForm::TLLDPConfigVLANNameForm(TComponent* AOwner) : TLldpDot1TxForm(AOwner, kDesign) {}

void VLanName1Click(TObject*)
{
    ShowFeatureForm(LLDPConfigVLANNameForm, ApplicationOwner(), "LLDP Dot1 Configuration VLAN Name Table: ");
}
