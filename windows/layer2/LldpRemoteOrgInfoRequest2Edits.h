#pragma once
// The binder of the remote organizationally defined information table. Its
// OUI key is three octets with no length sub-identifier in the row
// instance, so the OUI, subtype and index keys are read from the instance
// here before the row is shown.
#include "snmp/QvSNMPRequest2Edits.h"

class TComponent;

class LldpRemoteOrgInfoRequest2Edits : public QvSNMPRequest2Edits {
public:
    using QvSNMPRequest2Edits::QvSNMPRequest2Edits;
    void RowReceived() override;

    // For the generic window's binder factory.
    static QvSNMPRequest2Edits* Make(TComponent* owner);
};
