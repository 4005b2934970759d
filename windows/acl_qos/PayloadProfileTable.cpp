/*
 * Describes the payload profile table's eight variables in column order, ends the array with an
 * empty record, and checks both facts at compile time.
 */
#include "windows/acl_qos/PayloadProfileTable.h"

#include "mib/CatalogueRecords.h"

namespace {

// Row status choices built from the shared row status records; only the Mask Row Status descriptor
// uses them.
QvOptionList PayloadProfileRowStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// The order must match PayloadProfileColumn, because the windows use those enum values as indices
// into this array.
constexpr DescriptorRecord PayloadProfileTable[] = {
    Var("1.3.6.1.4.1.32473.11.5.2.2.1.1", "Mask Entry ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.5.2.2.1.2", "Ports", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.5.2.2.1.3", "Filtered Port(s) [0 to 15]", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.5.2.2.1.4", "Filtered Port(s) [16 to 31]", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.5.2.2.1.5", "Filtered Port(s) [32 to 47]", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.5.2.2.1.6", "Filtered Port(s) [48 to 63]", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.5.2.2.1.7", "Filtered Port(s) [64 to 79]", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.11.5.2.2.1.8", "Mask Row Status", SYN_INTEGER, ACC_READWRITE, &PayloadProfileRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PayloadProfileTable));
static_assert(HasRecordCount(PayloadProfileTable, PayloadProfileColumnCount));
