/*
 * Gathers the menu commands of the system and monitoring windows into one table. The table is
 * built on the first call and kept until the program ends, so the reference it returns stays
 * valid.
 */
#include "windows/system/SystemCommands.h"

#include "windows/system/MonitoringGenericCommands.h"
#include "windows/system/SystemGenericCommands.h"
#include "windows/system/SystemWindowGroups.h"

// One row a command; the menu tree finds each by its handler name.
const std::vector<MenuCommand>& SystemCommands()
{
    static const std::vector<MenuCommand> table = [] {
        std::vector<MenuCommand> rows = SystemWindowCommands();
        for (MenuCommand& row : MonitoringWindowCommands()) rows.push_back(std::move(row));
        // The generic tables are shared statics, so their rows are copied rather than moved, and
        // they follow the window rows.
        for (const std::vector<MenuCommand>* part : {&SystemGenericCommands(), &MonitoringGenericCommands()})
            rows.insert(rows.end(), part->begin(), part->end());
        return rows;
    }();
    return table;
}
