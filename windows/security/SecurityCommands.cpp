/*
 * Joins the area's purpose-built window groups for AAC, port access and IP-MAC binding with its
 * generic rows into one command table. The table is built once, on first use, and returned by
 * reference.
 */
#include "windows/security/SecurityCommands.h"

#include "windows/security/SecurityGenericCommands.h"
#include "windows/security/SecurityWindowGroups.h"

namespace {

void Append(std::vector<MenuCommand>& table, const std::vector<MenuCommand>& rows)
{
    table.insert(table.end(), rows.begin(), rows.end());
}

std::vector<MenuCommand> BuildTable()
{
    std::vector<MenuCommand> table;
    Append(table, AacWindowCommands());
    Append(table, PortAccessWindowCommands());
    Append(table, IpMacBindingWindowCommands());
    Append(table, SecurityGenericCommands());
    return table;
}

}  // namespace

// One row a command; the menu tree finds each by its handler name.
const std::vector<MenuCommand>& SecurityCommands()
{
    // Built on the first call only; every later call returns this same vector.
    static const std::vector<MenuCommand> table = BuildTable();
    return table;
}
