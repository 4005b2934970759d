#pragma once
// Front-panel objects of the family arc that only the panels use.
#include "snmp/MibTypes.h"

// The KVX-1024P's LED display mode: "disabled" (1) lights the port LEDs by
// link, "enabled" (2) by power over Ethernet.
inline constexpr char FrontPanelLedDisplayModeOid[] = "1.3.6.1.4.1.32473.11.70.8.2.1.1.7";
extern const DescriptorRecord FrontPanelLedDisplayMode[];  // 1.3.6.1.4.1.32473.11.70.8.2.1.1
