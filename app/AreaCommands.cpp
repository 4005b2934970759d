/*
 * Puts the main window's three commands and every area's command table into the shared command
 * registry, in a fixed order, but only while the registry is still empty, so calling it again adds
 * no duplicates. The three main-window commands pass straight through to MainForm, which must
 * exist by the time one of them runs.
 */
#include "app/AreaCommands.h"

#include "app/MainForm.h"
#include "shell/MenuCommand.h"
#include "windows/acl_qos/AclQosCommands.h"
#include "windows/layer2/Layer2Commands.h"
#include "windows/layer3/Layer3Commands.h"
#include "windows/security/SecurityCommands.h"
#include "windows/system/SystemCommands.h"

namespace {

void RefreshPanel(TObject* sender) { MainForm->RefreshPanel1Click(sender); }
void Help(TObject* sender) { MainForm->Help2Click(sender); }
void About(TObject* sender) { MainForm->About1Click(sender); }

// The main window's own commands. "RefreshPanel1Click" serves both
// "Refresh Panel" items (RefreshPanel1, and the hidden RefreshPanel2).
const std::vector<MenuCommand>& MainWindowCommands()
{
    static const std::vector<MenuCommand> table = {
        MainCommand("RefreshPanel1", "RefreshPanel1Click", RefreshPanel),
        MainCommand("Help2", "Help2Click", Help),
        MainCommand("About1", "About1Click", About),
    };
    return table;
}

}  // namespace

void RegisterAllCommands()
{
    TCommandRegistry& registry = Commands();
    // Any entry at all counts as already registered, so every later call returns at once.
    if (!registry.All().empty()) return;
    for (const std::vector<MenuCommand>* table :
         {&MainWindowCommands(), &Layer2Commands(), &Layer3Commands(), &AclQosCommands(), &SecurityCommands(),
          &SystemCommands()})
        registry.Register(*table);
}
