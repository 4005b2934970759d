/*
 * Lists the four menu commands that open dedicated forms: the Dot3 control and pause tables, the
 * RMON probe's basic information and the equipment basic information. Each command ties a menu
 * item name and click handler name to the handler function and the form class name.
 */
#include "windows/system/SystemWindowGroups.h"

#include "windows/system/Dot3ControlForm.h"
#include "windows/system/Dot3PauseForm.h"
#include "windows/system/EquipmentBasicInfoForm.h"
#include "windows/system/ProbeBasicInformationForm.h"

// Dot3 control and pause, RMON probe, equipment and agent windows.
std::vector<MenuCommand> MonitoringWindowCommands()
{
    // A fresh vector is built on each call, unlike the static generic table.
    return {
        WindowCommand("dot3ControlTable1", "dot3ControlTable1Click", dot3ControlTable1Click, "Tdot3ControlForm"),
        WindowCommand("dot3PauseTable1", "dot3PauseTable1Click", dot3PauseTable1Click, "Tdot3PauseForm"),
        WindowCommand("ProbeBasicInformation1", "ProbeBasicInformation1Click", ProbeBasicInformation1Click,
                      "TProbeBasicInformationForm"),
        WindowCommand("Test1", "Test1Click", Test1Click, "TEquipmentBasicInfoForm"),
    };
}
