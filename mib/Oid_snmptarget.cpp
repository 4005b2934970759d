// SNMP targets, notifications and communities.
#include "mib/Oid_snmptarget.h"

#include "mib/CatalogueRecords.h"

namespace {

// Describes the SNMP target, community, notify and notify filter tables, plus three target
// scalars. Each column with an option list gets its own QvOptionList in the anonymous namespace.
// Most wrap the shared StorageTypeRecords or RowStatusRecords, and three wrap local arrays.
// Several tables reuse another table's column OID as their first, not-accessible record. Every
// record array and table ends in an empty record.
QvOptionList SnmpTargetAddressTableStorageTypeOptions(StorageTypeRecords, 1, false);
QvOptionList SnmpTargetAddressTableRowStatusOptions(RowStatusRecords, 1, false);
// Security levels 1 to 3, ordered from no authentication to authentication with privacy.
const OptionListRecord SnmpTargetParametersTableSecurityLevelRecords[] = {
    {1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}, {},
};
QvOptionList SnmpTargetParametersTableSecurityLevelOptions(SnmpTargetParametersTableSecurityLevelRecords, 1, false);

QvOptionList SnmpTargetParametersTableStorageTypeOptions(StorageTypeRecords, 1, false);
QvOptionList SnmpTargetParametersTableRowStatusOptions(RowStatusRecords, 1, false);
// The community table's Status column uses RowStatusRecords, the same as the Row Status columns
// elsewhere; only its label differs.
QvOptionList SnmpCommunityTableStorageTypeOptions(StorageTypeRecords, 1, false);
QvOptionList SnmpCommunityTableStatusOptions(RowStatusRecords, 1, false);
const OptionListRecord SnmpNotifyTableTypeRecords[] = {
    {1, "trap"}, {2, "inform"}, {},
};
QvOptionList SnmpNotifyTableTypeOptions(SnmpNotifyTableTypeRecords, 1, false);

QvOptionList SnmpNotifyTableStorageTypeOptions(StorageTypeRecords, 1, false);
QvOptionList SnmpNotifyTableRowStatusOptions(RowStatusRecords, 1, false);
QvOptionList SnmpNotifyFilterProfileTableStorageTypeOptions(StorageTypeRecords, 1, false);
QvOptionList SnmpNotifyFilterProfileTableRowStatusOptions(RowStatusRecords, 1, false);
const OptionListRecord SnmpNotifyFilterTableTypeRecords[] = {
    {1, "included"}, {2, "excluded"}, {},
};
QvOptionList SnmpNotifyFilterTableTypeOptions(SnmpNotifyFilterTableTypeRecords, 1, false);

QvOptionList SnmpNotifyFilterTableStorageTypeOptions(StorageTypeRecords, 1, false);
QvOptionList SnmpNotifyFilterTableRowStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// Only .1, .4 and .5 are scalars here. Sub-identifiers .2 and .3 hold the address and parameters
// tables defined next.
constexpr DescriptorRecord SnmpTargetGeneralInformation[] = {
    Var("1.3.6.1.6.3.12.1.1", "Target Spin Lock", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.6.3.12.1.4", "Unavailable Contexts", SYN_COUNTER, ACC_READONLY),
    Var("1.3.6.1.6.3.12.1.5", "Unknown Contexts", SYN_COUNTER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(SnmpTargetGeneralInformation));

// Name is the first column and is marked ACC_NOTACCESS_IMPLIED. TAddress is declared SYN_BITSTR,
// while TDomain is an object identifier.
constexpr DescriptorRecord SnmpTargetAddressTable[] = {
    Var("1.3.6.1.6.3.12.1.2.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS_IMPLIED),
    Var("1.3.6.1.6.3.12.1.2.1.2", "TDomain", SYN_OBJECTID, ACC_READWRITE),
    Var("1.3.6.1.6.3.12.1.2.1.3", "TAddress", SYN_BITSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.12.1.2.1.4", "Timeout", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.6.3.12.1.2.1.5", "Retry Count", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.6.3.12.1.2.1.6", "Tag List", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.12.1.2.1.7", "Params", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.12.1.2.1.8", "Storage Type", SYN_INTEGER, ACC_READWRITE, &SnmpTargetAddressTableStorageTypeOptions),
    Var("1.3.6.1.6.3.12.1.2.1.9", "Row Status", SYN_INTEGER, ACC_READWRITE, &SnmpTargetAddressTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SnmpTargetAddressTable));

// Also led by an ACC_NOTACCESS_IMPLIED Name. Its OID 1.3.6.1.6.3.12.1.3.1.1 reappears as the first
// record of SnmpNotifyFilterProfileTable.
constexpr DescriptorRecord SnmpTargetParametersTable[] = {
    Var("1.3.6.1.6.3.12.1.3.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS_IMPLIED),
    Var("1.3.6.1.6.3.12.1.3.1.2", "MP Model", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.6.3.12.1.3.1.3", "Security Model", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.6.3.12.1.3.1.4", "Security Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.12.1.3.1.5", "Security Level", SYN_INTEGER, ACC_READWRITE, &SnmpTargetParametersTableSecurityLevelOptions),
    Var("1.3.6.1.6.3.12.1.3.1.6", "Storage Type", SYN_INTEGER, ACC_READWRITE, &SnmpTargetParametersTableStorageTypeOptions),
    Var("1.3.6.1.6.3.12.1.3.1.7", "Row Status", SYN_INTEGER, ACC_READWRITE, &SnmpTargetParametersTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SnmpTargetParametersTable));

// Sits under 1.3.6.1.6.3.18, not the .12 and .13 branches used by the other tables here. Its
// ACC_NOTACCESS_IMPLIED first column is labeled Index, and a separate Name column is read-write.
constexpr DescriptorRecord SnmpCommunityTable[] = {
    Var("1.3.6.1.6.3.18.1.1.1.1", "Index", SYN_DISPLAYSTR, ACC_NOTACCESS_IMPLIED),
    Var("1.3.6.1.6.3.18.1.1.1.2", "Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.18.1.1.1.3", "Security Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.18.1.1.1.4", "Context Engine ID", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.18.1.1.1.5", "Context Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.18.1.1.1.6", "Transport Tag", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.18.1.1.1.7", "Storage Type", SYN_INTEGER, ACC_READWRITE, &SnmpCommunityTableStorageTypeOptions),
    Var("1.3.6.1.6.3.18.1.1.1.8", "Status", SYN_INTEGER, ACC_READWRITE, &SnmpCommunityTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SnmpCommunityTable));

constexpr DescriptorRecord SnmpCommunityTargetAddressTable[] = {
    Var("1.3.6.1.6.3.12.1.2.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS_IMPLIED),
    Var("1.3.6.1.6.3.18.1.2.1.1", "TMask", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.18.1.2.1.2", "MMS", SYN_INTEGER, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(SnmpCommunityTargetAddressTable));

// Led by its own ACC_NOTACCESS_IMPLIED Name. Type is the only column here backed by a local record
// array, with the trap and inform codes.
constexpr DescriptorRecord SnmpNotifyTable[] = {
    Var("1.3.6.1.6.3.13.1.1.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS_IMPLIED),
    Var("1.3.6.1.6.3.13.1.1.1.2", "Tag", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.13.1.1.1.3", "Type", SYN_INTEGER, ACC_READWRITE, &SnmpNotifyTableTypeOptions),
    Var("1.3.6.1.6.3.13.1.1.1.4", "Storage Type", SYN_INTEGER, ACC_READWRITE, &SnmpNotifyTableStorageTypeOptions),
    Var("1.3.6.1.6.3.13.1.1.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &SnmpNotifyTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SnmpNotifyTable));

// Starts with the target parameters table's Name OID. The profile's own Name follows at
// 1.3.6.1.6.3.13.1.2.1.1 and is read-write here.
constexpr DescriptorRecord SnmpNotifyFilterProfileTable[] = {
    Var("1.3.6.1.6.3.12.1.3.1.1", "Target Params Name", SYN_DISPLAYSTR, ACC_NOTACCESS_IMPLIED),
    Var("1.3.6.1.6.3.13.1.2.1.1", "Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.13.1.2.1.2", "Storage Type", SYN_INTEGER, ACC_READWRITE, &SnmpNotifyFilterProfileTableStorageTypeOptions),
    Var("1.3.6.1.6.3.13.1.2.1.3", "Row Status", SYN_INTEGER, ACC_READWRITE, &SnmpNotifyFilterProfileTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SnmpNotifyFilterProfileTable));

// Has two leading not-accessible columns. The first is the profile Name OID from the table above,
// marked ACC_NOTACCESS here instead of read-write. The second is Subtree, an ACC_NOTACCESS_IMPLIED
// object identifier, so the implied marking sits on the second of the two.
constexpr DescriptorRecord SnmpNotifyFilterTable[] = {
    Var("1.3.6.1.6.3.13.1.2.1.1", "Profile Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.6.3.13.1.3.1.1", "Subtree", SYN_OBJECTID, ACC_NOTACCESS_IMPLIED),
    Var("1.3.6.1.6.3.13.1.3.1.2", "Mask", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.13.1.3.1.3", "Type", SYN_INTEGER, ACC_READWRITE, &SnmpNotifyFilterTableTypeOptions),
    Var("1.3.6.1.6.3.13.1.3.1.4", "Storage Type", SYN_INTEGER, ACC_READWRITE, &SnmpNotifyFilterTableStorageTypeOptions),
    Var("1.3.6.1.6.3.13.1.3.1.5", "Row Status", SYN_INTEGER, ACC_READWRITE, &SnmpNotifyFilterTableRowStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(SnmpNotifyFilterTable));
