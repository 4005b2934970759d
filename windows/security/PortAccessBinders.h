#pragma once
// What the MAC-based access, guest VLAN and authentication statistics
// windows share: binders that block until the reply, with the window's
// status line, and steps whose raised faults end in that status line.
#include <cstdint>
#include <functional>

#include "snmp/MibTypes.h"

class QvSNMPRequest2Controls;
class QvSNMPRequest2Edits;
class TFeatureForm;
class TStatusPanel;

// The time-out of the settings windows' requests, in units of 10 ms.
constexpr int kPortAccessTimeout = 300;

// The switch takes a new VLAN name only once the name it holds is deleted.
constexpr const char* kVlanNameHeldMessage = "Can't change the VLAN name,delete previous name first!";

// A binder owned by `form` over `table`, blocking (mode 0), its status
// lines to `status`; the session's time-out unless `timeout` is given.
QvSNMPRequest2Edits* NewBlockingBinder(TFeatureForm* form, MibDefinitionTable table, std::uint8_t itemType,
                                       int keyCount, TStatusPanel* status, int timeout = 0);

// Runs `step`; a fault it raises goes to the binder's status line and
// false is returned. A request that fails at the SNMP level raises nothing:
// the binder has reported it itself.
bool StatusOnFault(QvSNMPRequest2Controls* binder, const std::function<void()>& step);
