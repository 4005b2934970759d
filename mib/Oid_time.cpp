// Time, SNTP and summer time.
#include "mib/Oid_time.h"

#include "mib/CatalogueRecords.h"

namespace {

// Clock Reset On Reboot uses the shared truth-value records and is read-only.
QvOptionList CurrentTimeClockResetOnRebootOptions(TruthValueRecords, 1, false);
// Codes 0 to 2; codes 1 and 2 match the captions of the Repeat and Annual start and end records in
// SummerTime.
const OptionListRecord SummerTimeSummerTimeStatusRecords[] = {
    {0, "disable"}, {1, "repeating"}, {2, "annual"}, {},
};
QvOptionList SummerTimeSummerTimeStatusOptions(SummerTimeSummerTimeStatusRecords, 1, false);

QvOptionList NetworkTimeNetworkTimeStateOptions(DisabledEnabledRecords, 1, false);
// Codes 1 and 2 match the Server1 and Server2 address records of NetworkTime, and 0 is shown as
// system; the Time Source column is read-only.
const OptionListRecord NetworkTimeTimeSourceRecords[] = {
    {0, "system"}, {1, "server1"}, {2, "server2"}, {},
};
QvOptionList NetworkTimeTimeSourceOptions(NetworkTimeTimeSourceRecords, 1, false);

}  // namespace

// The clock caption carries its own input example, and Time Capacity is a bit string.
constexpr DescriptorRecord CurrentTime[] = {
    Var("1.3.6.1.4.1.32473.12.10.1", "Time Capacity", SYN_BITSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.10.2", "Current Clock(Example 1992-5-26,13:30:15.0)", SYN_DATETIME, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.10.3", "Clock Reset On Reboot", SYN_INTEGER, ACC_READONLY, &CurrentTimeClockResetOnRebootOptions),
    {},
};
static_assert(EndsAtItsNullRecord(CurrentTime));

// The zone range -779..839 appears only in the caption text; nothing in this record limits the
// value that is written.
constexpr DescriptorRecord SystemTime[] = {
    Var("1.3.6.1.4.1.32473.12.10.10.1", "Current Time", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.10.10.2", "System UpTime", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.10.10.3", "System BootTime", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.10.10.4", "System Time Zone [ -779..839]", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(SystemTime));

// Start and end points are octet strings, one pair for the repeating mode and one for the annual
// mode.
constexpr DescriptorRecord SummerTime[] = {
    Var("1.3.6.1.4.1.32473.12.10.12.1", "Summer Time Status", SYN_INTEGER, ACC_READWRITE, &SummerTimeSummerTimeStatusOptions),
    Var("1.3.6.1.4.1.32473.12.10.12.2", "Summer Time Offset", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.10.12.3", "Repeat Summer Time Start", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.10.12.4", "Repeat Summer Time End", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.10.12.5", "Annual Summer Time Start", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.10.12.6", "Annual Summer Time End", SYN_OCTETSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(SummerTime));

// Declared after SummerTime though its OID .11 comes before .12; the poll range of 30 to 99999
// seconds, like the zone range, appears only in the caption.
constexpr DescriptorRecord NetworkTime[] = {
    Var("1.3.6.1.4.1.32473.12.10.11.1", "Network Time State", SYN_INTEGER, ACC_READWRITE, &NetworkTimeNetworkTimeStateOptions),
    Var("1.3.6.1.4.1.32473.12.10.11.2", "Time Source", SYN_INTEGER, ACC_READONLY, &NetworkTimeTimeSourceOptions),
    Var("1.3.6.1.4.1.32473.12.10.11.3", "Server1 IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.10.11.4", "Server2 IP Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.10.11.5", "Poll Interval[30....99999(sec)]", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(NetworkTime));
