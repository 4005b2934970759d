/*
 * Makes the shared statistics window into the MAC-based access diagnostics window with its own
 * name, caption, a 696 by 480 design and the diagnostics table.
 */
#include "windows/security/DiagnosticsInformationForm.h"

#include "mib/Oid_macauth.h"

TDiagnosticsInformationForm* DiagnosticsInformationForm = nullptr;

TDiagnosticsInformationForm::TDiagnosticsInformationForm(TComponent* AOwner)
    : TAuthStatisticsForm(AOwner, "DiagnosticsInformationForm", "DiagnosticsInformation  Form", 696, 480,
                          MbaDiagnosticsTable) {}

// Shows it with the main window as owner.
void DiagnosticsInformation1Click(TObject*) {
    ShowFeatureForm(DiagnosticsInformationForm, MainWindowOwner(), "Diagnostics Information: ");
}
