// Placeholder until the front panels are hosted: the main window builds none.
#include "shell/MainForm.h"

void TMainForm::FormActivate(TObject*) {}
void TMainForm::RefreshPanel1Click(TObject*) {}
void TMainForm::BuildPanels() {}
void TMainForm::BuildStandalonePanel() {}
void TMainForm::AddUnitPanel(const std::string&, const std::string&) {}
void TMainForm::ClosePanels() {}
void TMainForm::SetPortPopupMenus() {}
void TMainForm::HookPortButtons() {}
void TMainForm::ReleasePortButtons() {}
void TMainForm::PortButtonClick(TObject*) {}
