// The port popup's two windows, the MIB browser launcher, help and About.
#include <memory>

#include "mib/Oid_model.h"
#include "platform/Help.h"
#include "platform/Paths.h"
#include "app/AboutForm.h"
#include "shell/ConfigForm.h"
#include "shell/EditsPanel.h"
#include "app/MainForm.h"
#include "app/MibBrowser.h"
#include "shell/SNMPEditorPanel.h"
#include "snmp/QvSNMPRequest2Edits.h"
#include "vcl/Buttons.h"
#include "vcl/Menus.h"

namespace {

const char* const kHelpFile = "KVX2000_R2.8.hlp";

// A generic editor of one row of a port table at the pressed button's port.
void OpenPortWindow(TMainForm* main, const char* title, MibDefinitionTable table, int extraWidth) {
    // PopupComponent is the control the popup was opened on; a component that is not a speed
    // button opens nothing.
    auto* button = dynamic_cast<TSpeedButton*>(main->PortInfoPopupMenu->PopupComponent);
    if (!button) return;
    // All buttons are released first, so only the pressed one marks the port this window is for.
    main->ReleasePortButtons();
    button->SetDown(true);
    App.WindowTitleText = title;

    auto* form = new TConfigForm(Application);
    auto* binder = new QvSNMPRequest2Edits(form);
    binder->Request.VarList = QvSNMPVarList(table, MVT_SV, 0);
    // The button's Hint is used as the table row's instance.
    binder->Request.VarList.instance = button->Hint();
    TSNMPEditorPanel* editor = form->SetEditor(binder);

    // For example, 50 at scale 1.25 gives 62 after truncation, and 50 at scale 1.0 stays 50.
    const int extra = static_cast<int>(main->ScreenScale * extraWidth);
    editor->SetEditWidth(editor->EditsPanel->Rows[0].ValueCtrl->Width() + extra);
    form->SetWidth(form->Width() + extra);

    const std::string& hint = button->Hint();
    const std::size_t point = hint.find('.');
    // The medium is the one character after the first '.'. For example, the hint "3.1" gives "1"
    // and the caption ends "/ Port 3". Without a '.', or with another character, the caption is
    // not changed.
    const std::string medium = point == std::string::npos ? "" : hint.substr(point + 1, 1);
    if (medium == "1" || medium == "2")
        form->SetCaption(App.WindowTitleText + ": " + main->AgentAddress + " / " + "Port" + " " +
                         hint.substr(0, point));
    form->ShowModal();
    // Deleted right after the modal run, although Application was passed as its owner.
    delete form;
}

// Aggregate initialisation, so the order must stay the member order of MibBrowserSettings.
MibBrowserSettings BrowserSettingsOf(const TMainForm* main) {
    return {main->AgentAddress,        main->ReadCommunityText, main->WriteCommunityText, main->VersionText,
            main->PortText,            main->ContextEngineIDText, main->SecurityModelText, main->SecurityNameText,
            main->SecurityLevelText,   main->AuthProtocolText,  main->PrivProtocolText,   main->AuthPasswordText,
            main->PrivPasswordText,    main->ContextNameText};
}

}  // namespace

void TMainForm::PortInformation2Click(TObject*) {
    OpenPortWindow(this, "Port Information Table", SinglePortInformation, 50);
}

void TMainForm::PortConfiguration1Click(TObject*) {
    OpenPortWindow(this, "Port Configuration", SinglePortConfiguration, 82);
}

std::string TMainForm::BuildBrowserCommand(const std::string& page) {
    return MibBrowserCommandLine(BrowserSettingsOf(this), page);
}

// Started with one argument per part (no shell); a program that cannot be
// found or started is not reported.
void TMainForm::LaunchMibBrowser(const char* page, int) {
    // A null page becomes an empty one, which yields no program, so nothing is started. The option
    // argument is ignored.
    StartMibBrowser(BrowserSettingsOf(this), page ? page : "");
}

void TMainForm::Help2Click(TObject*) {
    platform::OpenHelpFile(platform::ExecutableDir() + kHelpFile);
}

void TMainForm::About1Click(TObject*) {
    std::unique_ptr<TAboutForm> window(new TAboutForm(Application));
    // Forget is declared after window, so AboutForm is cleared before the window is deleted.
    AboutForm = window.get();
    const struct Forget {
        ~Forget() { AboutForm = nullptr; }
    } forget;
    window->ShowModal();
}
