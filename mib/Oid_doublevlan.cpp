// Double VLAN.
#include "mib/Oid_doublevlan.h"

#include "mib/CatalogueRecords.h"

namespace {

// The global state uses DisabledEnabledRecords, a different shared array from the
// EnabledDisabledRecords used by the DHCPv6 and DNS files.
QvOptionList DoubleVlanGlobalStateOptions(DisabledEnabledRecords, 1, false);
QvOptionList DoubleVlanTableStatusOptions(RowStatusRecords, 1, false);

}  // namespace

constexpr DescriptorRecord DoubleVlanGlobalState[] = {
    Var("1.3.6.1.4.1.32473.12.28.1.1", "Global State", SYN_INTEGER, ACC_READWRITE, &DoubleVlanGlobalStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DoubleVlanGlobalState));

// Records appear in the order .1 to .5, then .7, .6 and .9, and there is no record for .8. A
// reader walking the array to {} meets them in this listed order, not in OID order. The port
// columns are bit strings; Unknown Ports is the only read-only data column.
constexpr DescriptorRecord DoubleVlanTable[] = {
    Var("1.3.6.1.4.1.32473.12.28.3.1.1.1", "VLAN ID Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.28.3.1.1.2", "Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.28.3.1.1.3", "TPID", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.28.3.1.1.4", "Uplink Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.28.3.1.1.5", "Access Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.28.3.1.1.7", "Delete Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.28.3.1.1.6", "Unknown Ports", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.28.3.1.1.9", "Status", SYN_INTEGER, ACC_READWRITE, &DoubleVlanTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DoubleVlanTable));
