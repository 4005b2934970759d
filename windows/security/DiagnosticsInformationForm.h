#pragma once
// MAC-based access diagnostics: per MAC address and port, how often the
// authenticator entered each state and what the back end answered.
#include "windows/security/AuthStatisticsForm.h"

class TDiagnosticsInformationForm : public TAuthStatisticsForm {
public:
    explicit TDiagnosticsInformationForm(TComponent* AOwner);

};

extern TDiagnosticsInformationForm* DiagnosticsInformationForm;

// Security > MBA Management > Diagnostics Information (hidden item).
void DiagnosticsInformation1Click(TObject* Sender);
