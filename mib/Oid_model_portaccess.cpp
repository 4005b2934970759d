// Port access control and authentication tables of Oid_model (the main model file: the family
// arc 1.3.6.1.4.1.32473.11.70.8.2 and many feature arcs).
#include "mib/Oid_model.h"

#include "mib/CatalogueRecords.h"

namespace {

QvOptionList ArpSpoofingPreventionTableStatusOptions(CreateDestroyRecords, 1, false);

}  // namespace

constexpr DescriptorRecord ArpSpoofingPreventionTable[] = {
    Var("1.3.6.1.4.1.32473.12.62.3.1.1.1", "Gateway IP", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.62.3.1.1.2", "MAC", SYN_MACADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.62.3.1.1.3", "Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.62.3.1.1.4", "Status", SYN_INTEGER, ACC_READWRITE, &ArpSpoofingPreventionTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(ArpSpoofingPreventionTable));
