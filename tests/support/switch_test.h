#pragma once
// What the tests that talk to the simulated switch share: handling events
// until something holds, and pointing new requests at the switch.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "SimProcess.h"
#include "platform/System.h"
#include "request_log.h"
#include "snmp/QvSNMPRequest2Controls.h"
#include "snmp/QvSNMPSession.h"
#include "snmplib/Snmp.h"
#include "test_support.h"
#include "vcl/Forms.h"

namespace kvxtest {

// Handles events until `done` holds or `ms` milliseconds passed.
inline bool PumpUntil(const std::function<bool()>& done, std::uint32_t ms = 10000) {
    const std::uint32_t start = platform::GetTickCount();
    while (!done()) {
        if (platform::GetTickCount() - start > ms) return false;
        Application->ProcessMessages();
        platform::Sleep(1);
    }
    return true;
}

// Handles events until the session awaits nothing: every request sent has
// had its reply, or its time-out, handled. A switch logs a request before it
// answers it, so what it answered is in its log by then, and what a late
// reply set off has been answered too.
inline bool WaitForAllReplies(std::uint32_t ms = 10000) {
    return PumpUntil([] { return !GlobalSession || !GlobalSession->outstanding(); }, ms);
}

// Lets replies arrive until the binder is idle.
inline bool WaitWhileBusy(const QvSNMPRequest2Controls& binder) {
    return PumpUntil([&] { return !binder.Busy; });
}

// Starts the switch with `args`; the session is made once per test program,
// as in the program itself.
inline std::unique_ptr<SimProcess> StartSwitch(const std::vector<std::string>& args) {
    auto sim = std::make_unique<SimProcess>(args);
    if (sim->ready() && !GlobalSession) CreateGlobalSession(tempDir());
    return sim;
}

// Every request made from now on addresses the switch with this version.
inline void AddressSwitch(const SimProcess& sim, std::uint8_t version) {
    DefaultDevice = {"127.0.0.1", static_cast<std::uint16_t>(sim.port())};
    DefaultSecurity.version = version;
}

}  // namespace kvxtest
