// Policy routes.
#include "mib/Oid_policyroute.h"

#include "mib/CatalogueRecords.h"

namespace {

// Describes the policy route table. Its Row Status column uses a QvOptionList built over the
// shared RowStatusRecords. Each record gives a column's OID, label, syntax and access, and the
// table ends in an empty record.
QvOptionList PolicyRouteTableRowStatusOptions(RowStatusRecords, 1, false);

}  // namespace

constexpr DescriptorRecord PolicyRouteTable[] = {
    Var("1.3.6.1.4.1.32473.12.32.3.1.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.32.3.1.1.2", "Profile ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.32.3.1.1.3", "Access ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.32.3.1.1.4", "Next Hop", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.32.3.1.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &PolicyRouteTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PolicyRouteTable));
