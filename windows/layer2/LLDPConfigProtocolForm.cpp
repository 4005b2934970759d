/*
 * Opens the LLDP Dot1 protocol configuration table in the shared TLldpDot1TxForm window, which
 * this file only configures. It uses an "Index" key label, refreshStopsFirst false and
 * failureBlanksKeys true, the reverse of both VLAN-keyed Dot1 windows.
 */
#include "windows/layer2/LLDPConfigProtocolForm.h"

#include "mib/Oid_lldp.h"

TLLDPConfigProtocolForm* LLDPConfigProtocolForm = nullptr;

namespace {

const LldpDot1TxDesign kDesign = {
    .formName = "LLDPConfigProtocolForm",
    .width = 462,
    .height = 467,
    .table = LldpDot1ProtocolConfigurationTable,
    .indexLabel = "Index",
    .refreshStopsFirst = false,
    .failureBlanksKeys = true,
};

}  // namespace

TLLDPConfigProtocolForm::TLLDPConfigProtocolForm(TComponent* AOwner) : TLldpDot1TxForm(AOwner, kDesign) {}

void Protocol1Click(TObject*)
{
    ShowFeatureForm(LLDPConfigProtocolForm, ApplicationOwner(), "LLDP Dot1 Configuration Protocol Table: ");
}
