#include "windows/system/SystemCommands.h"

#include "windows/system/MonitoringGenericCommands.h"
#include "windows/system/SystemGenericCommands.h"

// One row a command; the menu tree finds each by its handler name.
const std::vector<MenuCommand>& SystemCommands()
{
    static const std::vector<MenuCommand> table = [] {
        std::vector<MenuCommand> rows = {
            // ---- purpose-built windows ----
            // ---- end of purpose-built windows ----
        };
        for (const std::vector<MenuCommand>* part : {&SystemGenericCommands(), &MonitoringGenericCommands()})
            rows.insert(rows.end(), part->begin(), part->end());
        return rows;
    }();
    return table;
}
