// SFlow.
#include "mib/Oid_sflow.h"

#include "mib/CatalogueRecords.h"

namespace {

// Describes the sFlow agent: general scalars plus receiver, flow sampler and counter poller
// tables, all under 1.3.6.1.4.1.32473.12.36.1. The scalars take .1 to .3 and .7, while the tables
// occupy .4, .5 and .6. Each table's Row Status has its own QvOptionList over the shared
// RowStatusRecords, and Agent State uses EnabledDisabledRecords.
QvOptionList SFlowGeneralInformationAgentStateOptions(EnabledDisabledRecords, 1, false);
QvOptionList SFlowReceiverTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList SFlowFlowSamplerTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList SFlowCounterPollerTableRowStatusOptions(RowStatusRecords, 1, false);

}  // namespace

constexpr DescriptorRecord SFlowGeneralInformation[] = {
    Var("1.3.6.1.4.1.32473.12.36.1.1", "Version", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.36.1.2", "Agent Address", SYN_IPADDRESS, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.36.1.3", "Agent State", SYN_INTEGER, ACC_READWRITE, &SFlowGeneralInformationAgentStateOptions),
    Var("1.3.6.1.4.1.32473.12.36.1.7", "IPv6 Address", SYN_IPV6ADDRESS, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(SFlowGeneralInformation));

// Owner is marked ACC_NOTACCESS as well as Index, so two leading columns carry that access code.
// Address and IPv6 Address are separate read-write columns at .5 and .8.
constexpr DescriptorRecord SFlowReceiverTable[] = {
    Var("1.3.6.1.4.1.32473.12.36.1.4.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.36.1.4.1.2", "Owner", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.36.1.4.1.3", "Timeout", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.36.1.4.1.4", "Maximum Datagram Size", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.36.1.4.1.5", "Address", SYN_IPADDRESS, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.36.1.4.1.6", "Port", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.36.1.4.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &SFlowReceiverTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.36.1.4.1.8", "IPv6 Address", SYN_IPV6ADDRESS, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(SFlowReceiverTable));

// Sub-identifier .2 is skipped, so Receiver at .3 follows Data Source directly, and both are
// ACC_NOTACCESS. The RX and TX sampling rates sit apart at .4 and .7, with Row Status between them
// at .6.
constexpr DescriptorRecord SFlowFlowSamplerTable[] = {
    Var("1.3.6.1.4.1.32473.12.36.1.5.1.1", "Data Source", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.36.1.5.1.3", "Receiver", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.36.1.5.1.4", "Packet Sampling RX Rate", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.36.1.5.1.5", "Maximum Header Size", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.36.1.5.1.6", "Row Status", SYN_INTEGER, ACC_READWRITE, &SFlowFlowSamplerTableRowStatusOptions),
    Var("1.3.6.1.4.1.32473.12.36.1.5.1.7", "Packet Sampling TX Rate", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(SFlowFlowSamplerTable));

constexpr DescriptorRecord SFlowCounterPollerTable[] = {
    Var("1.3.6.1.4.1.32473.12.36.1.6.1.1", "Data Source", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.36.1.6.1.3", "Receiver", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.36.1.6.1.4", "Interval", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.36.1.6.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &SFlowCounterPollerTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SFlowCounterPollerTable));
