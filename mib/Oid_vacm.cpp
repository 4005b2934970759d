// View-based access control.
#include "mib/Oid_vacm.h"

#include "mib/CatalogueRecords.h"

namespace {

// Every column here gets its own QvOptionList even where the records are shared:
// StorageTypeRecords back three lists and RowStatusRecords back three.
QvOptionList VacmSecurityGroupTableStorageTypeOptions(StorageTypeRecords, 1, false);
QvOptionList VacmSecurityGroupTableStatusOptions(RowStatusRecords, 1, false);
// Levels 1 to 3 run from neither authentication nor privacy to both.
const OptionListRecord VacmAccessTableSecurityLevelRecords[] = {
    {1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}, {},
};
QvOptionList VacmAccessTableSecurityLevelOptions(VacmAccessTableSecurityLevelRecords, 1, false);

// Codes for the read-write Context Match column of VacmAccessTable.
const OptionListRecord VacmAccessTableContextMatchRecords[] = {
    {1, "exact"}, {2, "prefix"}, {},
};
QvOptionList VacmAccessTableContextMatchOptions(VacmAccessTableContextMatchRecords, 1, false);

QvOptionList VacmAccessTableStorageTypeOptions(StorageTypeRecords, 1, false);
QvOptionList VacmAccessTableStatusOptions(RowStatusRecords, 1, false);
// Codes for the Family Type column of VacmViewTreeFamilyTable.
const OptionListRecord VacmViewTreeFamilyTableFamilyTypeRecords[] = {
    {1, "included"}, {2, "excluded"}, {},
};
QvOptionList VacmViewTreeFamilyTableFamilyTypeOptions(VacmViewTreeFamilyTableFamilyTypeRecords, 1, false);

QvOptionList VacmViewTreeFamilyTableFamilyStorageTypeOptions(StorageTypeRecords, 1, false);
QvOptionList VacmViewTreeFamilyTableStatusOptions(RowStatusRecords, 1, false);

}  // namespace

// Model and Name are not accessible; Group Name, Storage Type and Status are writable.
constexpr DescriptorRecord VacmSecurityGroupTable[] = {
    Var("1.3.6.1.6.3.16.1.2.1.1", "Model", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.6.3.16.1.2.1.2", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.6.3.16.1.2.1.3", "Group Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.16.1.2.1.4", "Storage Type", SYN_INTEGER, ACC_READWRITE, &VacmSecurityGroupTableStorageTypeOptions),
    Var("1.3.6.1.6.3.16.1.2.1.5", "Status", SYN_INTEGER, ACC_READWRITE, &VacmSecurityGroupTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(VacmSecurityGroupTable));

constexpr DescriptorRecord VacmAccessTable[] = {
    Var("1.3.6.1.6.3.16.1.2.1.3", "Group Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.6.3.16.1.4.1.1", "Context Prefix", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.6.3.16.1.4.1.2", "Security Model", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.6.3.16.1.4.1.3", "Security Level", SYN_INTEGER, ACC_NOTACCESS, &VacmAccessTableSecurityLevelOptions),
    Var("1.3.6.1.6.3.16.1.4.1.4", "Context Match", SYN_INTEGER, ACC_READWRITE, &VacmAccessTableContextMatchOptions),
    Var("1.3.6.1.6.3.16.1.4.1.5", "Read View Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.16.1.4.1.6", "Write View Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.16.1.4.1.7", "Notify View Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.16.1.4.1.8", "Storage Type", SYN_INTEGER, ACC_READWRITE, &VacmAccessTableStorageTypeOptions),
    Var("1.3.6.1.6.3.16.1.4.1.9", "Status", SYN_INTEGER, ACC_READWRITE, &VacmAccessTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(VacmAccessTable));

// View Name and Subtree name each row. Mask is declared a display string, and Family Type, Family
// Storage Type and Status are writable columns with option lists.
constexpr DescriptorRecord VacmViewTreeFamilyTable[] = {
    Var("1.3.6.1.6.3.16.1.5.2.1.1", "View Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.6.3.16.1.5.2.1.2", "Subtree", SYN_OBJECTID, ACC_NOTACCESS),
    Var("1.3.6.1.6.3.16.1.5.2.1.3", "Mask", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.6.3.16.1.5.2.1.4", "Family Type", SYN_INTEGER, ACC_READWRITE, &VacmViewTreeFamilyTableFamilyTypeOptions),
    Var("1.3.6.1.6.3.16.1.5.2.1.5", "Family Storage Type", SYN_INTEGER, ACC_READWRITE, &VacmViewTreeFamilyTableFamilyStorageTypeOptions),
    Var("1.3.6.1.6.3.16.1.5.2.1.6", "Status", SYN_INTEGER, ACC_READWRITE, &VacmViewTreeFamilyTableStatusOptions),
    {},
};
static_assert(EndsAtItsNullRecord(VacmViewTreeFamilyTable));
