#pragma once
// LLDP > Configuration > Port Configuration: per port the administration
// status, the notification and the basic TLVs transmitted, one row changed
// at a time; the TLVs are picked in a check-box dialog.
#include "windows/layer2/LldpTlvConfigForm.h"

class TObject;

// The TLV dialog and binder of this window are the shared design's.
using TLLDPPortConfigurationForm = TLldpTlvDialog;
using NewRequest2Edits = LldpTlvRequest2Edits;

class TLLDPPortConfigForm : public TLldpTlvConfigForm {
public:
    explicit TLLDPPortConfigForm(TComponent* AOwner);
    // The dialog goes with the window, and its global with it.
    ~TLLDPPortConfigForm() override;
};

extern TLLDPPortConfigForm* LLDPPortConfigForm;
extern TLLDPPortConfigurationForm* LLDPPortConfigurationForm;

void PortConfig2Click(TObject* Sender);
