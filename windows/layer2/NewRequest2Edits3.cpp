#include "windows/layer2/NewRequest2Edits3.h"

#include "windows/layer2/LldpNamesText.h"

namespace {

// Capabilities supported and enabled in the remote systems table.
constexpr int kCapabilityObjects[] = {10, 11};

}  // namespace

// Rows go straight into the list: no pending messages run between them.
void NewRequest2Edits3::RowReceived()
{
    if (!ListView) return;
    DecodeRemoteCapabilities(this);
    AddRow();
}

void DecodeRemoteCapabilities(NewRequest2Edits3* binder)
{
    for (int object : kCapabilityObjects) {
        QvSNMPVar* var = binder->Request.VarList.GetVar(object);
        var->value = NamesTextOfHex(var->value, RemoteCapabilityNames);
    }
}
