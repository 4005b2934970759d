// Stacking, units and front-panel objects tables of Oid_model (the main model file: the family
// arc 1.3.6.1.4.1.32473.11.70.8.2 and many feature arcs).
#include "mib/Oid_model.h"

#include "mib/CatalogueRecords.h"

namespace {

// Defines the option lists and null-terminated descriptor arrays for the STP version scalar, the
// RMON global state, and the port information and port control tables. Each Options object wraps a
// record array of code/label pairs that ends in an empty `{}` record. Each descriptor array lists
// Var(OID, label, syntax, access, optional option-list pointer) entries and also ends in `{}`. The
// Single* and PortLinkStatus arrays reuse the column OIDs and option-list objects of the full
// tables, so a change to a shared list shows in every view that points at it. Each descriptor
// array is followed by a compile-time static_assert.
QvOptionList StpVersionOptions(StpVersionRecords, 1, false);
QvOptionList RmonGlobalStateOptions(DisabledEnabledRecords, 1, false);
// Medium type codes for the information table. PortControlTableMediumTypeRecords holds the same
// two entries as a separate array, so editing one array leaves the other unchanged.
const OptionListRecord PortInformationTableMediumTypeRecords[] = {
    {1, "copper"}, {2, "fiber"}, {},
};
QvOptionList PortInformationTableMediumTypeOptions(PortInformationTableMediumTypeRecords, 1, false);

// Codes are explicit values, not array positions. Code 1 is not listed, and 0 and 2 through 10
// each have one label, so a new entry needs its own number rather than relying on where it sits.
const OptionListRecord PortInformationTableTypeRecords[] = {
    {0, "portType-none"}, {2, "portType-100Base-T"}, {3, "portType-100Base-X"},
    {4, "portType-1000Base-T"}, {5, "portType-1000Base-X"}, {6, "portType-10GBase-R"},
    {7, "portType-10GBase-CX4"}, {8, "portType-SIO"}, {9, "portType-module-empty"},
    {10, "portType-user-last"}, {},
};
QvOptionList PortInformationTableTypeOptions(PortInformationTableTypeRecords, 1, false);

// Built over LinkStatusRecords from the included catalogue header. This one object is pointed to
// by PortInformationTable, SinglePortInformation and PortLinkStatus.
QvOptionList PortInformationTableLinkStatusOptions(LinkStatusRecords, 1, false);
// Names every code from 0 to 18 with no gaps. The trailing `{}` ends the array and is not one of
// the codes.
const OptionListRecord PortInformationTableNwayStatusRecords[] = {
    {0, "link-down"}, {1, "full-10Mbps-8023x"}, {2, "full-10Mbps-none"}, {3, "half-10Mbps-backp"},
    {4, "half-10Mbps-none"}, {5, "full-100Mbps-8023x"}, {6, "full-100Mbps-none"},
    {7, "half-100Mbps-backp"}, {8, "half-100Mbps-none"}, {9, "full-1Gigabps-8023x"},
    {10, "full-1Gigabps-none"}, {11, "half-1Gigabps-backp"}, {12, "half-1Gigabps-none"},
    {13, "full-10Gigabps-8023x"}, {14, "full-10Gigabps-none"}, {15, "half-10Gigabps-8023x"},
    {16, "half-10Gigabps-none"}, {17, "empty"}, {18, "err-disabled"}, {},
};
QvOptionList PortInformationTableNwayStatusOptions(PortInformationTableNwayStatusRecords, 1, false);

const OptionListRecord PortInformationTableErrorDisableReasonRecords[] = {
    {1, "err-none"}, {2, "storm-control"}, {3, "lbd-control"}, {},
};
QvOptionList PortInformationTableErrorDisableReasonOptions(PortInformationTableErrorDisableReasonRecords, 1, false);

const OptionListRecord PortControlTableMediumTypeRecords[] = {
    {1, "copper"}, {2, "fiber"}, {},
};
QvOptionList PortControlTableMediumTypeOptions(PortControlTableMediumTypeRecords, 1, false);

QvOptionList PortControlTableAdministrationStateOptions(OtherDisabledEnabledRecords, 1, false);
// Codes 1 to 6 and 8 to 10 are listed but 7 is not, so each label must stay paired with its number
// when entries are added or reordered.
const OptionListRecord PortControlTableNwayStateRecords[] = {
    {1, "other"}, {2, "nway-enabled"}, {3, "nway-disabled-10Mbps-Half"},
    {4, "nway-disabled-10Mbps-Full"}, {5, "nway-disabled-100Mbps-Half"},
    {6, "nway-disabled-100Mbps-Full"}, {8, "nway-disabled-1Gigabps-Full"},
    {9, "nway-disabled-1Gigabps-Full-master"}, {10, "nway-disabled-1Gigabps-Full-slave"}, {},
};
QvOptionList PortControlTableNwayStateOptions(PortControlTableNwayStateRecords, 1, false);

// Flow control, lock and MAC notify each get their own list object, although all three read
// OtherDisabledEnabledRecords, as does the administration state list above.
QvOptionList PortControlTableFlowControlStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList PortControlTableLockStateOptions(OtherDisabledEnabledRecords, 1, false);
QvOptionList PortControlTableMacNotifyStateOptions(OtherDisabledEnabledRecords, 1, false);
const OptionListRecord PortControlTableAutoNegotiationRestartRecords[] = {
    {1, "restart"}, {2, "norestart"}, {},
};
QvOptionList PortControlTableAutoNegotiationRestartOptions(PortControlTableAutoNegotiationRestartRecords, 1, false);

}  // namespace

// This single writable scalar sits outside the 1.3.6.1.4.1.32473.11.70.8.2 family arc, under the
// ...32473.12.15 arc.
constexpr DescriptorRecord StpVersion[] = {
    Var("1.3.6.1.4.1.32473.12.15.1.2", "STP Version", SYN_INTEGER, ACC_READWRITE, &StpVersionOptions),
    {},
};
// The build stops here whenever EndsAtItsNullRecord returns false for this array. Every descriptor
// array in this file is paired with the same check, so a new array should get one too.
static_assert(EndsAtItsNullRecord(StpVersion));

constexpr DescriptorRecord RmonGlobalState[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.1.2.4", "State", SYN_INTEGER, ACC_READWRITE, &RmonGlobalStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(RmonGlobalState));

// Columns .1 to .7 of the entry under ...8.2.3.1.1. Index and Medium Type are ACC_NOTACCESS, and
// Medium Type still carries an option list.
constexpr DescriptorRecord PortInformationTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.1.1.2", "Medium Type", SYN_INTEGER, ACC_NOTACCESS, &PortInformationTableMediumTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.1.1.3", "Unit ID", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.1.1.4", "Type", SYN_INTEGER, ACC_READONLY, &PortInformationTableTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.1.1.5", "Link Status", SYN_INTEGER, ACC_READONLY, &PortInformationTableLinkStatusOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.1.1.6", "Nway Status", SYN_INTEGER, ACC_READONLY, &PortInformationTableNwayStatusOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.1.1.7", "Error Disable Reason", SYN_INTEGER, ACC_READONLY, &PortInformationTableErrorDisableReasonOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PortInformationTable));

// Uses the same OIDs, syntaxes, access modes and option lists as columns .3 to .7 of
// PortInformationTable and leaves out the two not-accessible columns. When a column changes, both
// arrays must be kept in step.
constexpr DescriptorRecord SinglePortInformation[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.1.1.3", "Unit ID", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.1.1.4", "Type", SYN_INTEGER, ACC_READONLY, &PortInformationTableTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.1.1.5", "Link Status", SYN_INTEGER, ACC_READONLY, &PortInformationTableLinkStatusOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.1.1.6", "Nway Status", SYN_INTEGER, ACC_READONLY, &PortInformationTableNwayStatusOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.1.1.7", "Error Disable Reason", SYN_INTEGER, ACC_READONLY, &PortInformationTableErrorDisableReasonOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SinglePortInformation));

// Holds only the Link Status column (.5) of PortInformationTable, with the same option-list
// object.
constexpr DescriptorRecord PortLinkStatus[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.1.1.5", "Link Status", SYN_INTEGER, ACC_READONLY, &PortInformationTableLinkStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(PortLinkStatus));

// Column numbers run from .1 to .8 and then jump to .11 and .12; .9 and .10 are not described. The
// last column is SYN_BITSTR and has no option list, unlike the enumerated integer columns before
// it.
constexpr DescriptorRecord PortControlTable[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.2", "Medium Type", SYN_INTEGER, ACC_NOTACCESS, &PortControlTableMediumTypeOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.3", "Unit Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.4", "Administration State", SYN_INTEGER, ACC_READWRITE, &PortControlTableAdministrationStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.5", "Nway State", SYN_INTEGER, ACC_READWRITE, &PortControlTableNwayStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.6", "Flow Control State", SYN_INTEGER, ACC_READWRITE, &PortControlTableFlowControlStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.7", "Lock State", SYN_INTEGER, ACC_READWRITE, &PortControlTableLockStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.8", "MAC Notify State", SYN_INTEGER, ACC_READWRITE, &PortControlTableMacNotifyStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.11", "Auto Negotiation Restart", SYN_INTEGER, ACC_READWRITE, &PortControlTableAutoNegotiationRestartOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.12", "Auto Negotiation Capability Advertised Bits", SYN_BITSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(PortControlTable));

// Columns .3 to .8 of PortControlTable, without the two not-accessible index columns and without
// .11 and .12. Auto-negotiation restart and the advertised bits therefore appear only in the full
// table.
constexpr DescriptorRecord SinglePortConfiguration[] = {
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.3", "Unit Index", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.4", "Administration State", SYN_INTEGER, ACC_READWRITE, &PortControlTableAdministrationStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.5", "Nway State", SYN_INTEGER, ACC_READWRITE, &PortControlTableNwayStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.6", "Flow Control State", SYN_INTEGER, ACC_READWRITE, &PortControlTableFlowControlStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.7", "Lock State", SYN_INTEGER, ACC_READWRITE, &PortControlTableLockStateOptions),
    Var("1.3.6.1.4.1.32473.11.70.8.2.3.2.1.8", "MAC Notify State", SYN_INTEGER, ACC_READWRITE, &PortControlTableMacNotifyStateOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SinglePortConfiguration));
