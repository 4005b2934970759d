// PIM.
#include "mib/Oid_pim.h"

#include "mib/CatalogueRecords.h"

namespace {

// Global state values begin at 0 with "other", then 1 "disabled" and 2 "enabled". This is a local
// list, separate from the shared EnabledDisabledRecords used by the interface State column below.
const OptionListRecord PimGlobalStateRecords[] = {
    {0, "other"}, {1, "disabled"}, {2, "enabled"}, {},
};
QvOptionList PimGlobalStateOptions(PimGlobalStateRecords, 1, false);

// PIM interface modes numbered 1 to 3, with "sparseDense" at 3.
const OptionListRecord PimInformationTableModeRecords[] = {
    {1, "dense"}, {2, "sparse"}, {3, "sparseDense"}, {},
};
QvOptionList PimInformationTableModeOptions(PimInformationTableModeRecords, 1, false);

// The interface State column uses the shared EnabledDisabledRecords, unlike the global state
// column above.
QvOptionList PimInformationTableStateOptions(EnabledDisabledRecords, 1, false);
// The candidate RP, register checksum and static RP tables all take row status labels from the
// shared RowStatusRecords, each through its own QvOptionList object.
QvOptionList PimCandidateRpTableRowStatusOptions(RowStatusRecords, 1, false);
// Last-hop SPT switch-over has two values: 1 "never" and 2 "immediately".
const OptionListRecord PimSptManagementLastHopSptSwitchOverRecords[] = {
    {1, "never"}, {2, "immediately"}, {},
};
QvOptionList PimSptManagementLastHopSptSwitchOverOptions(PimSptManagementLastHopSptSwitchOverRecords, 1, false);

QvOptionList PimRegisterChecksumTableStatusOptions(RowStatusRecords, 1, false);
QvOptionList PimStaticRpTableRowStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// A scalar group like this one ends its OID in a column number directly. A table such as
// PimInformationTable inserts an entry level (.3.1) before the column number.
constexpr DescriptorRecord PimGlobalState[] = {
    Var("1.3.6.1.4.1.32473.12.52.1.1", "Global State", SYN_INTEGER, ACC_READWRITE, &PimGlobalStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PimGlobalState));

// PimTimers sits at .52.2.1 and .52.2.2, under the same .52.2 branch that holds
// PimInformationTable at .52.2.3.1.
constexpr DescriptorRecord PimTimers[] = {
    Var("1.3.6.1.4.1.32473.12.52.2.1", "Probe Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.52.2.2", "Suppression Time", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(PimTimers));

// Interface is the ACC_NOTACCESS column. Address, Net Mask and Designated Router are read-only
// SYN_IPADDRESS values, while the two intervals, DR Priority, Mode and State are writable.
constexpr DescriptorRecord PimInformationTable[] = {
    Var("1.3.6.1.4.1.32473.12.52.2.3.1.1", "Interface", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.52.2.3.1.2", "Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.52.2.3.1.3", "Net Mask", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.52.2.3.1.4", "Designated Router", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.52.2.3.1.5", "Hello Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.52.2.3.1.6", "Join Prune Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.52.2.3.1.7", "DR Priority", SYN_GAUGE, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.52.2.3.1.8", "Mode", SYN_INTEGER, ACC_READWRITE, &PimInformationTableModeOptions),
    Var("1.3.6.1.4.1.32473.12.52.2.3.1.9", "State", SYN_INTEGER, ACC_READWRITE, &PimInformationTableStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PimInformationTable));

// Two writable scalars at .52.3.1.1 and .52.3.1.2; the candidate BSR table is placed beneath them
// at .52.3.1.3.1.
constexpr DescriptorRecord PimCandidateBsrInformation[] = {
    Var("1.3.6.1.4.1.32473.12.52.3.1.1", "Boot Strap Period", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.52.3.1.2", "Hash Mask Length", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(PimCandidateBsrInformation));

constexpr DescriptorRecord PimCandidateBsrTable[] = {
    Var("1.3.6.1.4.1.32473.12.52.3.1.3.1.1", "Interface", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.52.3.1.3.1.2", "IP Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.52.3.1.3.1.3", "Subnet Mask", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.52.3.1.3.1.4", "Priority", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(PimCandidateBsrTable));

constexpr DescriptorRecord PimCandidateRpManagement[] = {
    Var("1.3.6.1.4.1.32473.12.52.3.2.1", "Hold Time", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.52.3.2.2", "Priority", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.52.3.2.3", " Wildcard Prefix-Cnt", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(PimCandidateRpManagement));

// Group Address and Group Mask are both ACC_NOTACCESS. Interface here is a writable
// SYN_DISPLAYSTR, whereas the Interface columns of the other PIM tables are ACC_NOTACCESS
// integers.
constexpr DescriptorRecord PimCandidateRpTable[] = {
    Var("1.3.6.1.4.1.32473.12.52.3.2.4.1.1", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.52.3.2.4.1.2", "Group Mask", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.52.3.2.4.1.3", "Interface", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.52.3.2.4.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &PimCandidateRpTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PimCandidateRpTable));

// A single record at .52.3.4.3 holds the switch-over option.
constexpr DescriptorRecord PimSptManagement[] = {
    Var("1.3.6.1.4.1.32473.12.52.3.4.3", "Last Hop SPT Switch over", SYN_INTEGER, ACC_READWRITE, &PimSptManagementLastHopSptSwitchOverOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PimSptManagement));

// The Status column uses RowStatusRecords, even though its label is not "Row Status".
constexpr DescriptorRecord PimRegisterChecksumTable[] = {
    Var("1.3.6.1.4.1.32473.12.52.3.5.1.1", "RP Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.52.3.5.1.2", "Status", SYN_INTEGER, ACC_READWRITE, &PimRegisterChecksumTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PimRegisterChecksumTable));

// Three ACC_NOTACCESS address columns come before the only writable column, Row Status.
constexpr DescriptorRecord PimStaticRpTable[] = {
    Var("1.3.6.1.4.1.32473.12.52.3.6.1.1", "Group Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.52.3.6.1.2", "Group Mask", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.52.3.6.1.3", "Address", SYN_IPADDRESS, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.52.3.6.1.4", "Row Status", SYN_INTEGER, ACC_READWRITE, &PimStaticRpTableRowStatusOptions),
    {},
};
// Compile-time end check; new rows must stay above the {} record.
static_assert(EndsAtItsNullRecord(PimStaticRpTable));
