// SNMP message processing statistics.
#include "mib/Oid_mpd.h"

#include "mib/CatalogueRecords.h"

// Three read-only counters. None has an option list, so each Var call ends at its access argument.
constexpr DescriptorRecord SnmpMessageProcessingStatistics[] = {
    Var("1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.6.3.11.2.1.2", "Invalid Message", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(SnmpMessageProcessingStatistics));
