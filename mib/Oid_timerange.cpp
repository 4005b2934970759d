// Time ranges.
#include "mib/Oid_timerange.h"

#include "mib/CatalogueRecords.h"

namespace {

QvOptionList TimeRangeTableStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// Rows are named by the not-accessible Name column; Select Days is a bit string, start and end
// times are display strings, and Status uses the shared row-status records.
constexpr DescriptorRecord TimeRangeTable[] = {
    Var("1.3.6.1.4.1.32473.12.50.3.1.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.50.3.1.1.2", "Select Days", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.50.3.1.1.3", "Start Time", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.50.3.1.1.4", "End Time", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.50.3.1.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &TimeRangeTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(TimeRangeTable));
