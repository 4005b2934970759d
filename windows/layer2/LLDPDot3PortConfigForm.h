#pragma once
// LLDP > LLDP Dot3 > Port Configuration Table: per port the IEEE 802.3
// extension TLVs transmitted, one row changed at a time; the TLVs are
// picked in a check-box dialog.
#include "windows/layer2/LldpTlvConfigForm.h"

class TObject;

// The TLV dialog and binder of this window are the shared design's.
using TLLDPDot3PortConfigurationForm = TLldpTlvDialog;
using LLDPDot3PortConfigNewRequest2Edits = LldpTlvRequest2Edits;

class TLLDPDot3PortConfigForm : public TLldpTlvConfigForm {
public:
    explicit TLLDPDot3PortConfigForm(TComponent* AOwner);
    // The dialog goes with the window, and its global with it.
    ~TLLDPDot3PortConfigForm() override;
};

extern TLLDPDot3PortConfigForm* LLDPDot3PortConfigForm;
extern TLLDPDot3PortConfigurationForm* LLDPDot3PortConfigurationForm;

void PortConfigTable1Click(TObject* Sender);
