// 802.3ad link aggregation.
#include "mib/Oid_lacp.h"

#include "mib/CatalogueRecords.h"

namespace {

// Both Aggregate Or Individual columns are read-only and are decoded with TruthValueRecords
// through separate list objects.
QvOptionList Dot3adAggregatorTableAggregateOrIndividualOptions(TruthValueRecords, 1, false);
QvOptionList Dot3adAggregatorPortTableAggregateOrIndividualOptions(TruthValueRecords, 1, false);

}  // namespace

// Actor Administration value Key (.6) is the only writable column; all others apart from the
// not-accessible index are read-only. The MAC Address, Actor System ID and Partner System ID
// columns use SYN_MACADDRESS.
constexpr DescriptorRecord Dot3adAggregatorTable[] = {
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.2", "MAC Address", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.3", "Actor System Priority", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.4", "Actor System ID", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.5", "Aggregate Or Individual", SYN_INTEGER, ACC_READONLY, &Dot3adAggregatorTableAggregateOrIndividualOptions),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.6", "Actor Administration value Key", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.7", "Actor Operational Value Key", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.8", "Partner System ID", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.9", "Partner System Priority", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.10", "Partner Operational Value Key", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.11", "Collector Max Delay", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Dot3adAggregatorTable));

// The Index record has the same oid string as Dot3adAggregatorTable's Index, which lies under
// .1.1.1, not under this table's .1.1.2.1 base. The Ports label is padded with trailing spaces and
// is stored exactly as written.
constexpr DescriptorRecord Dot3adAggregatorPortList[] = {
    Var("1.3.6.1.4.1.32473.12.4.1.1.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.4.1.1.2.1.1", "Ports                ", SYN_BITSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(Dot3adAggregatorPortList));

// Columns run without gaps from .1 to .24. Five of them are writable: Actor Administration Key
// (.4), Partner Administration System ID (.8), Partner Administration Key (.10) and the actor and
// partner administration states (.20, .22). The four state columns, .20 to .23, are bit strings.
constexpr DescriptorRecord Dot3adAggregatorPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.2", "Actor System Priority", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.3", "Actor System ID", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.4", "Actor Administration Key", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.5", "Actor Operation Key", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.6", "Partner Administration System Priority", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.7", "Partner Operation System Priority", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.8", "Partner Administration System ID", SYN_MACADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.9", "Partner Operation System ID", SYN_MACADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.10", "Partner Administration Key", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.11", "Partner Operation Key", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.12", "Selected Aggregate ID", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.13", "Attached Aggregate ID", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.14", "Actor Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.15", "Actor Port Priority", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.16", "Partner Administration Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.17", "Partner Operation Port", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.18", "Partner Administration Port Priority", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.19", "Partner Operation Port Priority", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.20", "Actor Administration State", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.21", "Actor Operation State", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.22", "Partner Administration State", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.23", "Partner Operation State", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.4.1.2.1.1.24", "Aggregate Or Individual", SYN_INTEGER, ACC_READONLY, &Dot3adAggregatorPortTableAggregateOrIndividualOptions),
    {},
};
static_assert(EndsAtItsNullRecord(Dot3adAggregatorPortTable));
