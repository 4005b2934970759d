#include "windows/layer2/LLDPPortConfigForm.h"

#include "mib/Oid_lldp.h"

TLLDPPortConfigForm* LLDPPortConfigForm = nullptr;
TLLDPPortConfigurationForm* LLDPPortConfigurationForm = nullptr;

namespace {

const LldpTlvWindowDesign kDesign = {
    .formName = "LLDPPortConfigForm",
    .width = 699,
    .height = 533,
    .table = LldpPortConfigurationTable,
    .tlvObject = 3,
    .names = BasicTlvNames,
    .statusLists = true,
    .dialog = {.formName = "LLDPPortConfigurationForm",
               .width = 286,
               .height = 180,
               .title = "Port Configuration Table Setting: ",
               .boxNames = {"portDescCBX", "sysNameCBX", "sysDescCBX", "sysCapCBX"},
               .hiddenBox = -1},
};

}  // namespace

TLLDPPortConfigForm::TLLDPPortConfigForm(TComponent* AOwner) : TLldpTlvConfigForm(AOwner, kDesign)
{
    OnCreate = [this](TObject* s) {
        FormCreate(s);
        LLDPPortConfigurationForm = Dialog;
    };
}

TLLDPPortConfigForm::~TLLDPPortConfigForm() { LLDPPortConfigurationForm = nullptr; }

void PortConfig2Click(TObject*)
{
    ShowFeatureForm(LLDPPortConfigForm, ApplicationOwner(), "LLDP Port Configuration Table: ");
}
