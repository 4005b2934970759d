#pragma once
// Registers the main window's own commands and every area's command table
// once; the main menu looks its items' commands up there.
void RegisterAllCommands();
