/*
 * Builds menu command entries for each kind, keeps a process-wide table that finds them by handler
 * name, and runs an entry by its kind.
 */
#include "shell/MenuCommand.h"

#include "shell/AppContext.h"
#include "vcl/SysUtils.h"

MenuCommand WindowCommand(const char* item, const char* handler, TCommandOpener open, const char* windowClass)
{
    MenuCommand command;
    command.item = item;
    command.handler = handler;
    command.kind = CommandKind::Window;
    command.open = open;
    command.windowClass = windowClass;
    return command;
}

MenuCommand GenericCommand(const char* item, const char* handler, GenericWindow window)
{
    MenuCommand command;
    command.item = item;
    command.handler = handler;
    command.kind = CommandKind::Generic;
    command.generic = std::move(window);
    return command;
}

MenuCommand BrowserCommand(const char* item, const char* handler, const char* page)
{
    MenuCommand command;
    command.item = item;
    command.handler = handler;
    command.kind = CommandKind::Browser;
    command.page = page;
    return command;
}

MenuCommand EmptyCommand(const char* item, const char* handler)
{
    MenuCommand command;
    command.item = item;
    command.handler = handler;
    // The kind is left at MenuCommand's default.
    return command;
}

MenuCommand MainCommand(const char* item, const char* handler, TCommandOpener open)
{
    // A main-window command is a window command with an empty window class and kind Main.
    MenuCommand command = WindowCommand(item, handler, open, "");
    command.kind = CommandKind::Main;
    return command;
}

void TCommandRegistry::Register(const std::vector<MenuCommand>& table)
{
    for (const MenuCommand& command : table) {
        // Duplicates throw even within one table; the entries before the duplicate stay
        // registered.
        if (FindHandler(command.handler))
            throw Exception(std::string("Menu command registered twice: ") + command.handler);
        // Entries are kept by address, so each table must outlive the registry.
        FCommands.push_back(&command);
    }
}

const MenuCommand* TCommandRegistry::FindHandler(const std::string& handler) const
{
    for (const MenuCommand* command : FCommands)
        if (handler == command->handler) return command;
    return nullptr;
}

TCommandRegistry& Commands()
{
    // Built on first call and shared by every caller.
    static TCommandRegistry registry;
    return registry;
}

void RunCommand(const MenuCommand& command, TObject* Sender)
{
    switch (command.kind) {
    case CommandKind::Window:
    case CommandKind::Main:
        // A command without an opener, or a browser command without LaunchMibBrowser, does
        // nothing.
        if (command.open) command.open(Sender);
        break;
    case CommandKind::Generic:
        OpenGenericWindow(command.generic);
        break;
    case CommandKind::Browser:
        if (App.LaunchMibBrowser) App.LaunchMibBrowser(command.page, 0);
        break;
    case CommandKind::Empty:
        break;
    }
}
