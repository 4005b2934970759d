// Placeholder until the port popup, MIB browser, help and About come.
#include "shell/MainForm.h"

void TMainForm::PortInformation2Click(TObject*) {}
void TMainForm::PortConfiguration1Click(TObject*) {}
std::string TMainForm::BuildBrowserCommand(const std::string&) { return {}; }
void TMainForm::LaunchMibBrowser(const char*, int) {}
void TMainForm::Help2Click(TObject*) {}
void TMainForm::About1Click(TObject*) {}
