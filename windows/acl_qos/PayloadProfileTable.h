#pragma once
// The payload (user defined) access profile table that the "Payload Mask
// Information" window reads and writes. The switch publishes no object
// identifiers for it; the window reads it at a placeholder root beside the
// payload rule table, 1.3.6.1.4.1.32473.11.5.2.2.1.
#include "snmp/MibTypes.h"

// The table's objects, in variable order: the entry ID (key), the ports,
// the five offset groups and the row status.
enum PayloadProfileColumn {
    ppEntryId,
    ppPorts,
    ppGroup0to15,
    ppGroup16to31,
    ppGroup32to47,
    ppGroup48to63,
    ppGroup64to79,
    ppRowStatus,
    PayloadProfileColumnCount
};

extern const DescriptorRecord PayloadProfileTable[PayloadProfileColumnCount + 1];
