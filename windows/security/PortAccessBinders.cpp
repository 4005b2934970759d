/*
 * Two helpers shared by the port-access windows: building a blocking binder, and running a step
 * with its exceptions turned into a status line.
 */
#include "windows/security/PortAccessBinders.h"

#include <exception>

#include "shell/FeatureForm.h"
#include "snmp/QvSNMPRequest2Edits.h"

QvSNMPRequest2Edits* NewBlockingBinder(TFeatureForm* form, MibDefinitionTable table, std::uint8_t itemType,
                                       int keyCount, TStatusPanel* status, int timeout) {
    auto* binder = form->OwnBinder(new QvSNMPRequest2Edits(form));
    binder->Request.VarList = QvSNMPVarList(table, itemType, keyCount);
    binder->Mode = 0;
    // A zero or negative timeout keeps the request's own time-out.
    if (timeout > 0) binder->Request.Timeout = timeout;
    binder->SetStatusPanel(status);
    return binder;
}

bool StatusOnFault(QvSNMPRequest2Controls* binder, const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const std::exception& e) {
        // With a null binder the fault is swallowed, and only the false return tells of it.
        if (binder) binder->ShowStatus(e.what());
        return false;
    }
}
