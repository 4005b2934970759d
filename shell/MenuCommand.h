#pragma once
// Menu commands as data. A row of an area's command table names its menu
// item (the component name) and its handler name, and says what the command
// does: open a purpose-built window, open the generic configuration window
// over a descriptor table, start the suite's MIB browser at a page, do
// nothing, or run one of the main window's own commands.
#include <string>
#include <vector>

#include "shell/GenericWindow.h"

class TObject;

enum class CommandKind { Window, Generic, Browser, Empty, Main };

using TCommandOpener = void (*)(TObject* Sender);

struct MenuCommand {
    const char* item = nullptr;     // component name of the menu item
    const char* handler = nullptr;  // handler name ("StaticForm1Click")
    CommandKind kind = CommandKind::Empty;
    TCommandOpener open = nullptr;  // Window and Main
    const char* windowClass = "";   // Window: the form class it opens
    GenericWindow generic;          // Generic
    const char* page = nullptr;     // Browser: the page switch ("/TBridge_Port")
};

// A purpose-built window's opener.
MenuCommand WindowCommand(const char* item, const char* handler, TCommandOpener open, const char* windowClass);
// The generic configuration window over a descriptor table.
MenuCommand GenericCommand(const char* item, const char* handler, GenericWindow window);
// The MIB browser at a page switch, option 0.
MenuCommand BrowserCommand(const char* item, const char* handler, const char* page);
// A handler that does nothing.
MenuCommand EmptyCommand(const char* item, const char* handler);
// A command of the main window itself.
MenuCommand MainCommand(const char* item, const char* handler, TCommandOpener open);

// Every command of the run, registered by the areas at start-up.
class TCommandRegistry {
public:
    // Raises Exception when a handler name is registered twice.
    void Register(const std::vector<MenuCommand>& table);
    const MenuCommand* FindHandler(const std::string& handler) const;
    const std::vector<const MenuCommand*>& All() const { return FCommands; }
    void Clear() { FCommands.clear(); }

private:
    std::vector<const MenuCommand*> FCommands;
};

TCommandRegistry& Commands();

// Runs the command as its menu item's click would.
void RunCommand(const MenuCommand& command, TObject* Sender);
