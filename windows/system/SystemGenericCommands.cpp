/*
 * Lists the generic windows of the system log, time management and trusted host items as menu
 * commands. Each row pairs a menu item name and a handler name with the window's title and
 * variable table, and sometimes its height.
 */
#include "windows/system/SystemGenericCommands.h"

#include "mib/Oid_model.h"
#include "mib/Oid_time.h"

const std::vector<MenuCommand>& SystemGenericCommands()
{
    // The static table is built on the first call and lives until the program ends, so callers may
    // keep the returned reference. Each handler name must match the one the menu tree looks up.
    static const std::vector<MenuCommand> table = {
        // "Configuration" > "System Log"
        GenericCommand("SystemLogState1", "SystemLogState1Click",
                       {.title = "System Log Global Settings: ", .table = SystemLogGlobalState, .height = GrownBy(20)}),
        GenericCommand("SystemLogClearControl1", "SystemLogClearControl1Click",
                       {.title = "System Log Clear Log: ", .table = ClearLog}),
        GenericCommand("SystemLogClearDangerousLog1", "SystemLogClearDangerousLog1Click",
                       {.title = "System Log Clear Dangerous Log: ", .table = ClearDangerousLog}),

        // "Configuration" > "Time Management"
        GenericCommand("CurrentTime1", "CurrentTime1Click", {.title = "System Time: ", .table = SystemTime}),
        GenericCommand("NetworkTime1", "NetworkTime1Click", {.title = "Network Time: ", .table = NetworkTime}),

        // "Configuration" > "Agent Management"
        GenericCommand("DeleteAll1", "DeleteAll1Click",
                       {.title = "Delete All Trusted Hosts: ", .table = DeleteAllTrustedHosts}),
        // Its menu item is hidden for good; the command is reached by its handler.
        GenericCommand("PingTest1", "PingTest1Click",
                       {.title = "Ping Test: ", .table = PingTest, .height = GrownBy(20)}),
    };
    return table;
}
