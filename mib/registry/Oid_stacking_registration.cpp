// Tables of Oid_stacking by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_stacking.h"

// Adds ten Oid_stacking tables to the caller's registry, covering power, fans, units, stacking
// mode, front-panel LEDs and SNMP counters.
void RegisterOidStacking(CatalogueRegistry& registry)
{
    const char* const file = "Oid_stacking";
    registry.Add("Power Table", file, PowerTable,
                 {{MVT_FMV, 1, "menu Configuration > Equipment Management > Power Table"}});
    // Fan Table carries 2, while Power Table and both unit tables carry 1.
    registry.Add("Fan Table", file, FanTable,
                 {{MVT_FMV, 2, "menu Configuration > Equipment Management > Fan Table"}});
    // This entry names TEquipmentBasicInfoForm directly, while its neighbours give Equipment
    // Management menu paths.
    registry.Add("Equipment Basic Information", file, EquipmentBasicInformation,
                 {{SVT_SV, 0, "TEquipmentBasicInfoForm"}});
    registry.Add("Unit Information", file, UnitInformation,
                 {{SVT_SV, 0, "menu Configuration > Equipment Management > Unit Information"}});
    // This entry and Main Window Unit Table share the same description, so both are tied to the
    // main window reading the stack units.
    registry.Add("Stacking Mode", file, StackingMode,
                 {{SVT_SV, 0, "the main window when it reads the stack units"}});
    registry.Add("Unit Table", file, UnitTable,
                 {{MVT_FMV, 1, "menu Configuration > Equipment Management > Unit Table"}});
    // It has the same kind and number as Unit Table but a separate name and identifier, so the
    // main window and the menu keep separate registrations.
    registry.Add("Main Window Unit Table", file, MainWindowUnitTable,
                 {{MVT_FMV, 1, "the main window when it reads the stack units"}});
    // These are the only MVT_SV entries in this function. Both carry 0 and share the description
    // every front panel.
    registry.Add("Switch Front Panel LED Status", file, SwitchFrontPanelLedStatus,
                 {{MVT_SV, 0, "every front panel"}});
    registry.Add("Unit Front Panel LED Status", file, UnitFrontPanelLedStatus,
                 {{MVT_SV, 0, "every front panel"}});
    registry.Add("SNMP Counters", file, SnmpCounters,
                 {{SVT_SV, 0, "menu Configuration > MIB II > SNMP Counters"}});
}
