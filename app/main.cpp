// Entry point of kvx2024g.
#include <exception>

#include "app/AreaCommands.h"
#include "app/MainForm.h"
#include "app/StartUp.h"
#include "panels/PanelForms.h"
#include "snmplib/SignalCleanup.h"
#include "vcl/Forms.h"
#include "vcl/SysUtils.h"

int main(int argc, char** argv)
{
    // SIGINT, SIGTERM and SIGHUP leave no private folder of the SNMP layer behind.
    snmplib::InstallSignalCleanup();
    try {
        Application->Initialize(&argc, argv);
        for (int i = 1; i < argc; ++i)
            StartupParameters.push_back(argv[i]);
        Application->SetTitle("KVX2024G");
        RegisterPanelModels();
        RegisterAllCommands();
        Application->CreateForm(MainForm);
        Application->Run();
    } catch (const EStartupEnded&) {
        // "No parameter input" was shown already.
    } catch (const Exception&) {
        Application->HandleException(std::current_exception());
    }
    // The main window and its panels go before the catalogue's statics.
    Application->DestroyComponents();
    return 0;
}
