// IGMP (router side).
#include "mib/Oid_igmp.h"

#include "mib/CatalogueRecords.h"

namespace {

// The interface and cache tables both wrap RowStatusRecords through separate lists. Only the
// interface table's Status column is writable.
QvOptionList IgmpV3InterfaceTableStatusOptions(RowStatusRecords, 1, false);
QvOptionList IgmpV3CacheTableStatusOptions(RowStatusRecords, 1, false);
// Source filter mode: 1 means include and 2 means exclude.
const OptionListRecord IgmpV3CacheTableSourceFilterModeRecords[] = {
    {1, "include"}, {2, "exclude"}, {},
};
QvOptionList IgmpV3CacheTableSourceFilterModeOptions(IgmpV3CacheTableSourceFilterModeRecords, 1, false);

// The check-subscriber Status uses EnabledDisabledRecords rather than RowStatus and is the only
// writable column of that table.
QvOptionList IgmpV3CheckSubscriberSourceTableStatusOptions(EnabledDisabledRecords, 1, false);

}  // namespace

// Columns .2, .8 and .10 to .13 have no record. The two labels marked (0.1s) hold tenths of a
// second, so a value of 100 means 10 seconds, while Query Interval is in whole seconds. Version
// and Robustness are gauges without option lists.
constexpr DescriptorRecord IgmpV3InterfaceTable[] = {
    Var("1.3.6.1.4.1.32473.12.18.1.4.1.1", "IF Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.18.1.4.1.3", "Querier", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.18.1.4.1.4", "Query Interval (s)", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.18.1.4.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &IgmpV3InterfaceTableStatusOptions),
    Var("1.3.6.1.4.1.32473.12.18.1.4.1.6", "Version", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.18.1.4.1.7", "Query Max Response Time (0.1s)", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.18.1.4.1.9", "Querier Expiry Time", SYN_TIMETICKS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.18.1.4.1.14", "Robustness", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.18.1.4.1.15", "Last Member Query Interval (0.1s)", SYN_GAUGE, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpV3InterfaceTable));

// Rows are keyed by interface index and group address, both not-accessible. Every other column is
// read-only, including Status, so its RowStatus labels only decode values that are read. The
// expiry time and the two host timers are TimeTicks.
constexpr DescriptorRecord IgmpV3CacheTable[] = {
    Var("1.3.6.1.4.1.32473.12.18.1.6.1.2", "Cache IF Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.18.1.6.1.3", "Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.18.1.6.1.4", "Last Reporter", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.18.1.6.1.6", "Expiry Time", SYN_TIMETICKS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.18.1.6.1.7", "Status", SYN_INTEGER, ACC_READONLY, &IgmpV3CacheTableStatusOptions),
    Var("1.3.6.1.4.1.32473.12.18.1.6.1.8", "Version1 Host Timer", SYN_TIMETICKS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.18.1.6.1.9", "Version2 Host Timer", SYN_TIMETICKS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.18.1.6.1.10", "Source Filter Mode", SYN_INTEGER, ACC_READONLY, &IgmpV3CacheTableSourceFilterModeOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpV3CacheTable));

// All three key columns are not-accessible, which leaves Source Timer as the only readable value.
constexpr DescriptorRecord IgmpV3SourceListTable[] = {
    Var("1.3.6.1.4.1.32473.12.18.1.10.1.2", "IF Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.18.1.10.1.3", "Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.18.1.10.1.4", "Host Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.18.1.10.1.5", "Source Timer", SYN_TIMETICKS, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpV3SourceListTable));

// Address and Net Mask are read-only, so Status is the only column that can be written.
constexpr DescriptorRecord IgmpV3CheckSubscriberSourceTable[] = {
    Var("1.3.6.1.4.1.32473.12.18.1.11.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.18.1.11.1.2", "Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.18.1.11.1.3", "Net Mask", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.18.1.11.1.4", "Status", SYN_INTEGER, ACC_READWRITE, &IgmpV3CheckSubscriberSourceTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(IgmpV3CheckSubscriberSourceTable));
