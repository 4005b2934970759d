/*
 * Gathers the menu commands of the AAC windows, six in all. Each entry links a menu item's name
 * and its handler's name to the handler and to the class name of the form it opens.
 */
#include "windows/security/SecurityWindowGroups.h"

#include "windows/security/AAASrvCtrlForm.h"
#include "windows/security/CordonCtrlForm.h"
#include "windows/security/EnableMethodForm.h"
#include "windows/security/LoginMethodListForm.h"
#include "windows/security/SSLManagementForm.h"
#include "windows/security/ServerInformationForm.h"

// AAC method lists, server hosts and groups, SSL, SSH and Cordon engine windows.
std::vector<MenuCommand> AacWindowCommands()
{
    // ServerControl1Click is the handler defined with TAAASrvCtrlForm, the window that adds a host
    // to a server group or removes it.
    return {
        WindowCommand("LoginMethodControl1", "LoginMethodControl1Click", LoginMethodControl1Click,
                      "TLoginMethodListForm"),
        WindowCommand("EnableMethodControl1", "EnableMethodControl1Click", EnableMethodControl1Click,
                      "TEnableMethodForm"),
        WindowCommand("ServerInformation1", "ServerInformation1Click", ServerInformation1Click,
                      "TServerInformationForm"),
        WindowCommand("ServerControl1", "ServerControl1Click", ServerControl1Click, "TAAASrvCtrlForm"),
        WindowCommand("SSLManagement1", "SSLManagement1Click", SSLManagement1Click, "TSSLManagementForm"),
        WindowCommand("ProtectControl1", "ProtectControl1Click", ProtectControl1Click, "TCordonCtrlForm"),
    };
}
