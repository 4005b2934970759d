/*
 * Opens the LLDP Dot1 protocol VLAN configuration table in the shared TLldpDot1TxForm window, set
 * up only by the design below. It uses a "VLAN ID" key label with refreshStopsFirst true and
 * failureBlanksKeys false, the same flags as the VLAN name window.
 */
#include "windows/layer2/LLDPConfigProtocolVLANForm.h"

#include "mib/Oid_lldp.h"

TLLDPConfigProtocolVLANForm* LLDPConfigProtocolVLANForm = nullptr;

namespace {

const LldpDot1TxDesign kDesign = {
    .formName = "LLDPConfigProtocolVLANForm",
    .width = 460,
    .height = 471,
    .table = LldpDot1ProtocolVlanConfigurationTable,
    .indexLabel = "VLAN ID",
    .refreshStopsFirst = true,
    .failureBlanksKeys = false,
};

}  // namespace

TLLDPConfigProtocolVLANForm::TLLDPConfigProtocolVLANForm(TComponent* AOwner) : TLldpDot1TxForm(AOwner, kDesign) {}

void PotocolVlan1Click(TObject*)
{
    ShowFeatureForm(LLDPConfigProtocolVLANForm, ApplicationOwner(), "LLDP Dot1 Configuration Protocol VLAN  Table: ");
}
