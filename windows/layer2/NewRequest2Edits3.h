#pragma once
// The binder of the LLDP remote table: each row's two capabilities values
// become capability names, in a neighbour's bit order, before the row is
// shown.
#include "snmp/QvSNMPRequest2Edits.h"

class NewRequest2Edits3 : public QvSNMPRequest2Edits {
public:
    using QvSNMPRequest2Edits::QvSNMPRequest2Edits;
    void RowReceived() override;
};

// The values of the capabilities objects of the received row, as names.
void DecodeRemoteCapabilities(NewRequest2Edits3* binder);
