#include "snmp/BinderLifetime.h"

#include <cstdint>

#include "platform/System.h"
#include "snmp/QvSNMPRequest2Controls.h"
#include "snmp/QvSNMPRequest2Leds.h"
#include "vcl/Forms.h"

namespace {

// One try lasts Timeout × 10 ms; a walk's last reply may need every retry.
std::uint32_t WaitBoundMs(const QvSNMPRequest& request)
{
    const int tries = request.Retries + 1;
    return std::uint32_t(request.Timeout) * 10u * std::uint32_t(tries > 0 ? tries : 1) + 1000u;
}

}  // namespace

bool AwaitIdle(QvSNMPRequest2Controls* binder)
{
    const std::uint32_t bound = WaitBoundMs(binder->Request);
    const std::uint32_t start = platform::GetTickCount();
    while (binder->Busy && platform::GetTickCount() - start < bound) {
        if (Application) Application->ProcessMessages();
        if (binder->Busy) platform::Sleep(1);
    }
    return !binder->Busy;
}

void StopAndDeleteBinder(QvSNMPRequest2Controls* binder)
{
    // An LED binder would otherwise start its next poll while it waits.
    if (auto* leds = dynamic_cast<QvSNMPRequest2Leds*>(binder)) leds->StopPolling();
    binder->Request.Active = false;
    AwaitIdle(binder);
    delete binder;
}
