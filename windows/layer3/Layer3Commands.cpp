/*
 * Builds the Layer 3 menu command table once, on the first call, by joining six groups in order:
 * the purpose-built windows' openers first, then the generic commands. The function-local static
 * makes every later call return the same vector.
 */
#include "windows/layer3/Layer3Commands.h"

#include "windows/layer3/Layer3GenericCommands.h"
#include "windows/layer3/Layer3WindowGroups.h"

namespace {

void Append(std::vector<MenuCommand>& table, std::vector<MenuCommand> rows)
{
    for (MenuCommand& row : rows) table.push_back(std::move(row));
}

std::vector<MenuCommand> BuildTable()
{
    std::vector<MenuCommand> table;
    Append(table, IpInterfaceWindowCommands());
    Append(table, DhcpDnsWindowCommands());
    Append(table, RoutingWindowCommands());
    Append(table, IpManagementGenericCommands());
    Append(table, DhcpDnsGenericCommands());
    Append(table, RoutingGenericCommands());
    return table;
}

}  // namespace

// One row a command; the menu tree finds each by its handler name.
const std::vector<MenuCommand>& Layer3Commands()
{
    static const std::vector<MenuCommand> table = BuildTable();
    return table;
}
