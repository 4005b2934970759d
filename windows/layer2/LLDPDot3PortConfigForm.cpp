/*
 * Opens the LLDP Dot3 port configuration table in the shared TLldpTlvConfigForm window, with its
 * TLV check-box dialog, both set up by the design below. The create handler runs the base
 * FormCreate and then publishes the base's Dialog through the LLDPDot3PortConfigurationForm
 * global. The destructor sets that global back to null.
 */
#include "windows/layer2/LLDPDot3PortConfigForm.h"

#include "mib/Oid_lldp.h"

TLLDPDot3PortConfigForm* LLDPDot3PortConfigForm = nullptr;
TLLDPDot3PortConfigurationForm* LLDPDot3PortConfigurationForm = nullptr;

namespace {

// The port configuration design with one editable object and other names;
// powerViaMDI has a box the user does not see.
const LldpTlvWindowDesign kDesign = {
    .formName = "LLDPDot3PortConfigForm",
    .width = 495,
    .height = 497,
    .table = LldpDot3PortConfigurationTable,
    .tlvObject = 1,
    .names = Dot3TlvNames,
    .statusLists = false,
    .dialog = {.formName = "LLDPDot3PortConfigurationForm",
               .width = 295,
               .height = 191,
               .title = "LLDP Dot3 Port Configuration Table Setting: ",
               .boxNames = {"macPhyConfigStatuscbx", "powerViaMDIcbx", "linkAggregationcbx", "maxFrameSizecbx"},
               .hiddenBox = 1},
};

}  // namespace

TLLDPDot3PortConfigForm::TLLDPDot3PortConfigForm(TComponent* AOwner) : TLldpTlvConfigForm(AOwner, kDesign)
{
    OnCreate = [this](TObject* s) {
        FormCreate(s);
        // Read only after FormCreate has run, so the global holds whatever Dialog the base has set
        // by then.
        LLDPDot3PortConfigurationForm = Dialog;
    };
}

TLLDPDot3PortConfigForm::~TLLDPDot3PortConfigForm() { LLDPDot3PortConfigurationForm = nullptr; }

void PortConfigTable1Click(TObject*)
{
    ShowFeatureForm(LLDPDot3PortConfigForm, ApplicationOwner(), "LLDP Dot3 Port Configuration Table: ");
}
