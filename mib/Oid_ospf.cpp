// OSPFv2 areas.
#include "mib/Oid_ospf.h"

#include "mib/CatalogueRecords.h"

namespace {

// Stub metric Status wraps the shared RowStatusRecords, while its Type column has the local
// three-value list below.
QvOptionList OspfAreaStubMetricTableStatusOptions(RowStatusRecords, 1, false);
const OptionListRecord OspfAreaStubMetricTableTypeRecords[] = {
    {1, "ospfMetric"}, {2, "comparableCost"}, {3, "nonComparable"}, {},
};
QvOptionList OspfAreaStubMetricTableTypeOptions(OspfAreaStubMetricTableTypeRecords, 1, false);

// The LSDB type values are only 3 and 7, so the list is sparse and the values between them have no
// label. Entries are matched by value, not by position.
const OptionListRecord OspfAreaRangeTableLsdbTypeRecords[] = {
    {3, "summaryLink"}, {7, "nssaExternalLink"}, {},
};
QvOptionList OspfAreaRangeTableLsdbTypeOptions(OspfAreaRangeTableLsdbTypeRecords, 1, false);

QvOptionList OspfAreaRangeTableStatusOptions(RowStatusRecords, 1, false);
// Effect has two values, 1 and 2, for the writable Effect column of the range table.
const OptionListRecord OspfAreaRangeTableEffectRecords[] = {
    {1, "advertiseMatching"}, {2, "doNotAdvertiseMatching"}, {},
};
QvOptionList OspfAreaRangeTableEffectOptions(OspfAreaRangeTableEffectRecords, 1, false);

}  // namespace

// Area ID and TOS form the index. Metric is the only read-write column; Status and Type are
// read-only, each with its own option list.
constexpr DescriptorRecord OspfAreaStubMetricTable[] = {
    Var("1.3.6.1.2.1.14.3.1.1", "Area ID", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.14.3.1.2", "TOS", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.14.3.1.3", "Metric", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.2.1.14.3.1.4", "Status", SYN_INTEGER, ACC_READONLY, &OspfAreaStubMetricTableStatusOptions),
    Var("1.3.6.1.2.1.14.3.1.5", "Type", SYN_INTEGER, ACC_READONLY, &OspfAreaStubMetricTableTypeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(OspfAreaStubMetricTable));

// Three index columns: Area ID, LSDB Type and Net. Mask is read-only, and Status and Effect are
// the writable columns.
constexpr DescriptorRecord OspfAreaRangeTable[] = {
    Var("1.3.6.1.2.1.14.14.1.1", "Area ID", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.14.14.1.2", "LSDB Type", SYN_INTEGER, ACC_NOTACCESS, &OspfAreaRangeTableLsdbTypeOptions),
    Var("1.3.6.1.2.1.14.14.1.3", "Net", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.2.1.14.14.1.4", "Mask", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.2.1.14.14.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &OspfAreaRangeTableStatusOptions),
    Var("1.3.6.1.2.1.14.14.1.6", "Effect", SYN_INTEGER, ACC_READWRITE, &OspfAreaRangeTableEffectOptions),
    {},
};
static_assert(EndsAtItsNullRecord(OspfAreaRangeTable));
