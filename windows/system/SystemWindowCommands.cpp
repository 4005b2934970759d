/*
 * Lists the system windows that have their own form. Each entry pairs a menu item name and a
 * handler name with the function that opens the window and the form's class name.
 */
#include "windows/system/CurrentTimeForm.h"
#include "windows/system/HostTableForm.h"
#include "windows/system/LogSaveControlForm.h"
#include "windows/system/SummerTimeForm.h"
#include "windows/system/SystemLogHostForm.h"
#include "windows/system/SystemWindowGroups.h"
#include "windows/system/TimeRangeForm.h"

// System log servers and log saving, current time, summer time, time ranges, trusted hosts and ping windows.
std::vector<MenuCommand> SystemWindowCommands() {
    // A new list is built on every call and returned by value. SystemCommands calls it once, when
    // it builds its cached table.
    return {
        WindowCommand("SystemLogServerTable1", "SystemLogServerTable1Click", SystemLogServerTable1Click,
                      "TSystemLogHostForm"),
        WindowCommand("SystemLogSaveControl1", "SystemLogSaveControl1Click", SystemLogSaveControl1Click,
                      "TLogSaveControlForm"),
        WindowCommand("Time1", "Time1Click", Time1Click, "TCurrentTimeForm"),
        WindowCommand("SummerTime1", "SummerTime1Click", SummerTime1Click, "TSummerTimeForm"),
        WindowCommand("TimeRange1", "TimeRange1Click", TimeRange1Click, "TTimeRangeForm"),
        WindowCommand("TrustHostTable1", "TrustHostTable1Click", TrustHostTable1Click, "THostTableForm"),
    };
}
