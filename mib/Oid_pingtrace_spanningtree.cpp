// Spanning tree and Layer 2 control tables of Oid_pingtrace (ping and traceroute, MSTP port
// state).
#include "mib/Oid_pingtrace.h"

#include "mib/CatalogueRecords.h"

namespace {

// STP Port Enable uses the shared EnabledDisabledRecords, while LBD and BPDU Filtering use
// DisabledEnabledRecords. These are two distinct shared arrays, so moving a column from one to the
// other changes which values it shows.
QvOptionList MstpPortTableStpPortEnableOptions(EnabledDisabledRecords, 1, false);
QvOptionList MstpPortTableMigrationOptions(TruthValueRecords, 1, false);
// Edge port values start at 1: 1 "true", 2 "false", 3 "auto".
const OptionListRecord MstpPortTableAdminEdgePortRecords[] = {
    {1, "true"}, {2, "false"}, {3, "auto"}, {},
};
QvOptionList MstpPortTableAdminEdgePortOptions(MstpPortTableAdminEdgePortRecords, 1, false);

const OptionListRecord MstpPortTableOperationEdgePortRecords[] = {
    {1, "true"}, {2, "false"}, {3, "auto"}, {},
};
QvOptionList MstpPortTableOperationEdgePortOptions(MstpPortTableOperationEdgePortRecords, 1, false);

// P2P values start at 0, so "true" is 0 here but 1 in the edge port lists. For example, a value of
// 1 reads "false" for Admin P2P but "true" for Admin Edge Port.
const OptionListRecord MstpPortTableAdminP2PRecords[] = {
    {0, "true"}, {1, "false"}, {2, "auto"}, {},
};
QvOptionList MstpPortTableAdminP2POptions(MstpPortTableAdminP2PRecords, 1, false);

// Kept as a separate array from the admin list, even though its pairs are the same.
const OptionListRecord MstpPortTableOperationP2PRecords[] = {
    {0, "true"}, {1, "false"}, {2, "auto"}, {},
};
QvOptionList MstpPortTableOperationP2POptions(MstpPortTableOperationP2PRecords, 1, false);

QvOptionList MstpPortTableLbdOptions(DisabledEnabledRecords, 1, false);
QvOptionList MstpPortTableBpduFilteringOptions(DisabledEnabledRecords, 1, false);
QvOptionList MstpPortTableRestrictedRoleOptions(TruthValueRecords, 1, false);
QvOptionList MstpPortTableRestrictedTcnOptions(TruthValueRecords, 1, false);

}  // namespace

// Index at .1 is followed by thirteen columns, .2 to .14. Operation Edge Port and Operation P2P
// are read-only yet carry option lists, just like their writable Admin counterparts.
constexpr DescriptorRecord MstpPortTable[] = {
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.2", "Operation HelloTime", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.3", "Admin HelloTime", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.4", "STP Port Enable", SYN_INTEGER, ACC_READWRITE, &MstpPortTableStpPortEnableOptions),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.5", "External Path Cost", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.6", "Migration", SYN_INTEGER, ACC_READWRITE, &MstpPortTableMigrationOptions),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.7", "Admin Edge Port", SYN_INTEGER, ACC_READWRITE, &MstpPortTableAdminEdgePortOptions),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.8", "Operation Edge Port", SYN_INTEGER, ACC_READONLY, &MstpPortTableOperationEdgePortOptions),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.9", "Admin P2P", SYN_INTEGER, ACC_READWRITE, &MstpPortTableAdminP2POptions),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.10", "Operation P2P", SYN_INTEGER, ACC_READONLY, &MstpPortTableOperationP2POptions),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.11", "LBD", SYN_INTEGER, ACC_READWRITE, &MstpPortTableLbdOptions),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.12", "BPDU Filtering", SYN_INTEGER, ACC_READWRITE, &MstpPortTableBpduFilteringOptions),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.13", "Restricted Role", SYN_INTEGER, ACC_READWRITE, &MstpPortTableRestrictedRoleOptions),
    Var("1.3.6.1.4.1.32473.12.15.2.4.1.14", "Restricted TCN", SYN_INTEGER, ACC_READWRITE, &MstpPortTableRestrictedTcnOptions),
    {},
};
// Compile-time end check for the port table.
static_assert(EndsAtItsNullRecord(MstpPortTable));
