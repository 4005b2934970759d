// Multicast and snooping tables of Oid_layer3 (Layer 3: IP interfaces, routes, relays and
// routing protocols).
#include "mib/Oid_layer3.h"

#include "mib/CatalogueRecords.h"

namespace {

// The State column below holds this object's address, which is a constant only because the object
// has static storage at namespace scope, as a constexpr table needs.
QvOptionList DvmrpInterfaceTableStateOptions(RowStatusRecords, 1, false);

}  // namespace

// Entries run Var(OID, label, syntax, access, optional options). The not-accessible Interface
// Index leads the array, and the empty {} ends it.
constexpr DescriptorRecord DvmrpInterfaceTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.3.12.1.1", "Interface Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.3.12.1.2", "Local Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.12.1.3", "Metric", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.12.1.4", "Probe", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.12.1.5", "Neighbor Timeout", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.70.8.3.12.1.6", "State", SYN_INTEGER, ACC_READWRITE, &DvmrpInterfaceTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DvmrpInterfaceTable));
