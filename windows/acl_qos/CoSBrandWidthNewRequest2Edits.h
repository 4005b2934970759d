#pragma once
// The CoS bandwidth binder: a rate of 0 means no limit on the switch and is
// listed as "No Limit". Written back, that text reads as 0 again (a static
// text that does not begin with digits converts to 0).
#include "snmp/QvSNMPRequest2Edits.h"

// The columns of the CoS bandwidth table, in the catalogue's order.
enum CoSBandwidthColumn { cbPort, cbClassId, cbMinRate, cbMaxRate, CoSBandwidthColumnCount };

class CoSBrandWidthNewRequest2Edits : public QvSNMPRequest2Edits {
public:
    using QvSNMPRequest2Edits::QvSNMPRequest2Edits;

    // Each row into the list with its zero rates as "No Limit"; the rows
    // come from the event pump already, so no messages are let run here.
    // Without a list nothing is shown.
    void RowReceived() override;
};
