// File system and remote copy.
#include "mib/Oid_filesystem.h"

#include "mib/CatalogueRecords.h"

namespace {

// Media ID labels start at 0, so a value of 2 reads as c. Only the six values 0 to 5 have a record
// here.
const OptionListRecord DriveInformationTableMediaIdRecords[] = {
    {0, "a"}, {1, "b"}, {2, "c"}, {3, "d"}, {4, "e"}, {5, "f"}, {},
};
QvOptionList DriveInformationTableMediaIdOptions(DriveInformationTableMediaIdRecords, 1, false);

// The drive-change drive ID and the copy destination drive ID each wrap the shared
// DriveLetterRecords array through their own list objects.
QvOptionList DriveChangeControlDriveChangeDriveIdOptions(DriveLetterRecords, 1, false);
// Stack drive IDs start at 1 and run through 26 letters, so a value of 3 reads as c. Media ID, by
// contrast, maps 2 to c.
const OptionListRecord StackDriveInformationTableDriveIdRecords[] = {
    {1, "a"}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}, {6, "f"}, {7, "g"}, {8, "h"}, {9, "i"},
    {10, "j"}, {11, "k"}, {12, "l"}, {13, "m"}, {14, "n"}, {15, "o"}, {16, "p"}, {17, "q"},
    {18, "r"}, {19, "s"}, {20, "t"}, {21, "u"}, {22, "v"}, {23, "w"}, {24, "x"}, {25, "y"},
    {26, "z"}, {},
};
QvOptionList StackDriveInformationTableDriveIdOptions(StackDriveInformationTableDriveIdRecords, 1, false);

// Directory entry attribute: 1 means dir and 2 means file.
const OptionListRecord DirectoryInformationTableAttributeRecords[] = {
    {1, "dir"}, {2, "file"}, {},
};
QvOptionList DirectoryInformationTableAttributeOptions(DirectoryInformationTableAttributeRecords, 1, false);

// Rename and copy activity share NoneStartRecords but each has its own list object.
QvOptionList FileRenameRenameActivityOptions(NoneStartRecords, 1, false);
QvOptionList FileCopyControlActivityOptions(NoneStartRecords, 1, false);
QvOptionList FileCopyControlDestinationDriveIdOptions(DriveLetterRecords, 1, false);
// The three remote-copy tables share the LoadType, Ipv4AddressType and OtherStart arrays. Each
// column still gets a separate list object, so the file table and the file-system table never
// point at the same list.
QvOptionList RcpFileTableLoadTypeOptions(LoadTypeRecords, 1, false);
QvOptionList RcpFileTableServerAddressTypeOptions(Ipv4AddressTypeRecords, 1, false);
QvOptionList RcpFileTableControlOptions(OtherStartRecords, 1, false);
QvOptionList RcpFileSystemTableLoadTypeOptions(LoadTypeRecords, 1, false);
QvOptionList RcpFileSystemTableServerAddressTypeOptions(Ipv4AddressTypeRecords, 1, false);
// Boot Up Image is decoded with TruthValueRecords and appears only in the file-system table.
QvOptionList RcpFileSystemTableBootUpImageOptions(TruthValueRecords, 1, false);
QvOptionList RcpFileSystemTableControlOptions(OtherStartRecords, 1, false);
QvOptionList RcpServerTableAddressTypeOptions(Ipv4AddressTypeRecords, 1, false);

}  // namespace

// Two records carry the label Type (.3 and .6), so only the oid tells them apart. Media ID is the
// only column here with an option list.
constexpr DescriptorRecord DriveInformationTable[] = {
    Var("1.3.6.1.4.1.32473.12.14.2.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.14.2.1.1.2", "Media ID", SYN_INTEGER, ACC_READONLY, &DriveInformationTableMediaIdOptions),
    Var("1.3.6.1.4.1.32473.12.14.2.1.1.3", "Type", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.14.2.1.1.4", "Size", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.14.2.1.1.5", "Partition", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.14.2.1.1.6", "Type", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(DriveInformationTable));

// These two records are scalars under .2.3 rather than table columns. Unit ID is a plain integer,
// and only the drive ID has labels.
constexpr DescriptorRecord DriveChangeControl[] = {
    Var("1.3.6.1.4.1.32473.12.14.2.3.1", "Unit ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.14.2.3.2", "Drive Change Drive ID", SYN_INTEGER, ACC_READWRITE, &DriveChangeControlDriveChangeDriveIdOptions),
    {},
};
static_assert(EndsAtItsNullRecord(DriveChangeControl));

// Rows are keyed by Unit ID and Index, both not-accessible. The remaining columns follow
// DriveInformationTable's layout shifted up by one number, with Drive ID at .3 where Media ID sits
// at .2. This table also has two records labelled Type.
constexpr DescriptorRecord StackDriveInformationTable[] = {
    Var("1.3.6.1.4.1.32473.12.14.2.4.1.1", "Unit ID", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.14.2.4.1.2", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.14.2.4.1.3", "Drive ID", SYN_INTEGER, ACC_READONLY, &StackDriveInformationTableDriveIdOptions),
    Var("1.3.6.1.4.1.32473.12.14.2.4.1.4", "Type", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.14.2.4.1.5", "Size", SYN_INTEGER, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.14.2.4.1.6", "Partition", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.14.2.4.1.7", "Type", SYN_DISPLAYSTR, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(StackDriveInformationTable));

// Name is the not-accessible key. Time is a display string, not TimeTicks, so it is shown as text.
constexpr DescriptorRecord DirectoryInformationTable[] = {
    Var("1.3.6.1.4.1.32473.12.14.3.3.2.1.1", "Name", SYN_DISPLAYSTR, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.14.3.3.2.1.2", "Attribute", SYN_INTEGER, ACC_READONLY, &DirectoryInformationTableAttributeOptions),
    Var("1.3.6.1.4.1.32473.12.14.3.3.2.1.3", "Time", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.14.3.3.2.1.4", "Size", SYN_INTEGER, ACC_READONLY),
    {},
};
static_assert(EndsAtItsNullRecord(DirectoryInformationTable));

// These three writable scalars have no index column.
constexpr DescriptorRecord FileRename[] = {
    Var("1.3.6.1.4.1.32473.12.14.4.1.1", "Source Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.14.4.1.2", "Target Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.14.4.1.3", "Rename Activity", SYN_INTEGER, ACC_READWRITE, &FileRenameRenameActivityOptions),
    {},
};
static_assert(EndsAtItsNullRecord(FileRename));

// This group holds a single writable name and has no option list.
constexpr DescriptorRecord FileDelete[] = {
    Var("1.3.6.1.4.1.32473.12.14.4.2.1", "Delete Name", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(FileDelete));

// Destination Unit ID is a plain integer. Destination Drive ID is decoded with the
// DriveLetterRecords list defined for this table.
constexpr DescriptorRecord FileCopyControl[] = {
    Var("1.3.6.1.4.1.32473.12.14.5.1", "Source Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.14.5.2", "Destination Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.14.5.3", "Activity", SYN_INTEGER, ACC_READWRITE, &FileCopyControlActivityOptions),
    Var("1.3.6.1.4.1.32473.12.14.5.4", "Destination Unit ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.14.5.5", "Destination Drive ID", SYN_INTEGER, ACC_READWRITE, &FileCopyControlDestinationDriveIdOptions),
    {},
};
static_assert(EndsAtItsNullRecord(FileCopyControl));

// Columns .10 and .11 have no record, and Control sits at .12. Unit ID is an octet string here,
// unlike the integer Unit ID columns of the drive tables. Type is the only read-only column
// besides the not-accessible index.
constexpr DescriptorRecord RcpFileTable[] = {
    Var("1.3.6.1.4.1.32473.12.82.1.1.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.82.1.1.1.2", "Load Type", SYN_INTEGER, ACC_READWRITE, &RcpFileTableLoadTypeOptions),
    Var("1.3.6.1.4.1.32473.12.82.1.1.1.3", "Type", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.82.1.1.1.4", "Server User Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.82.1.1.1.5", "Server Address Type", SYN_INTEGER, ACC_READWRITE, &RcpFileTableServerAddressTypeOptions),
    Var("1.3.6.1.4.1.32473.12.82.1.1.1.6", "Server Address", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.82.1.1.1.7", "Server Path File Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.82.1.1.1.8", "Unit ID", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.82.1.1.1.9", "Control ID", SYN_INTEGER, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.82.1.1.1.12", "Control", SYN_INTEGER, ACC_READWRITE, &RcpFileTableControlOptions),
    {},
};
static_assert(EndsAtItsNullRecord(RcpFileTable));

// Column .11 has no record. Device Path File Name at .8 has no counterpart in RcpFileTable, which
// shifts Unit ID to .9 and puts Boot Up Image at .10.
constexpr DescriptorRecord RcpFileSystemTable[] = {
    Var("1.3.6.1.4.1.32473.12.82.1.2.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.82.1.2.1.2", "Load Type", SYN_INTEGER, ACC_READWRITE, &RcpFileSystemTableLoadTypeOptions),
    Var("1.3.6.1.4.1.32473.12.82.1.2.1.3", "File Type", SYN_DISPLAYSTR, ACC_READONLY),
    Var("1.3.6.1.4.1.32473.12.82.1.2.1.4", "Server User Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.82.1.2.1.5", "Server Address Type", SYN_INTEGER, ACC_READWRITE, &RcpFileSystemTableServerAddressTypeOptions),
    Var("1.3.6.1.4.1.32473.12.82.1.2.1.6", "Server Address", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.82.1.2.1.7", "Server Path File Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.82.1.2.1.8", "Device Path File Name", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.82.1.2.1.9", "Unit ID", SYN_OCTETSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.82.1.2.1.10", "Boot Up Image", SYN_INTEGER, ACC_READWRITE, &RcpFileSystemTableBootUpImageOptions),
    Var("1.3.6.1.4.1.32473.12.82.1.2.1.12", "Control", SYN_INTEGER, ACC_READWRITE, &RcpFileSystemTableControlOptions),
    {},
};
static_assert(EndsAtItsNullRecord(RcpFileSystemTable));

// The server address is a display string whose form is chosen by the Address Type column, decoded
// with Ipv4AddressTypeRecords.
constexpr DescriptorRecord RcpServerTable[] = {
    Var("1.3.6.1.4.1.32473.12.82.1.3.1.1", "Index", SYN_INTEGER, ACC_NOTACCESS),
    Var("1.3.6.1.4.1.32473.12.82.1.3.1.2", "Address Type", SYN_INTEGER, ACC_READWRITE, &RcpServerTableAddressTypeOptions),
    Var("1.3.6.1.4.1.32473.12.82.1.3.1.3", "Address", SYN_DISPLAYSTR, ACC_READWRITE),
    Var("1.3.6.1.4.1.32473.12.82.1.3.1.4", "User Name", SYN_DISPLAYSTR, ACC_READWRITE),
    {},
};
static_assert(EndsAtItsNullRecord(RcpServerTable));
