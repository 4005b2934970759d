#pragma once
// Descriptor tables of Oid_filesystem (file system and remote copy).
// Each table is ended by a record whose oid is null; the comment gives its base OID.
#include "snmp/MibTypes.h"

// System, time, files and monitoring
extern const DescriptorRecord DriveInformationTable[];  // 1.3.6.1.4.1.32473.12.14.2.1.1
extern const DescriptorRecord DriveChangeControl[];  // 1.3.6.1.4.1.32473.12.14.2.3
extern const DescriptorRecord StackDriveInformationTable[];  // 1.3.6.1.4.1.32473.12.14.2.4.1
extern const DescriptorRecord DirectoryInformationTable[];  // 1.3.6.1.4.1.32473.12.14.3.3.2.1
extern const DescriptorRecord FileRename[];  // 1.3.6.1.4.1.32473.12.14.4.1
extern const DescriptorRecord FileDelete[];  // 1.3.6.1.4.1.32473.12.14.4.2
extern const DescriptorRecord FileCopyControl[];  // 1.3.6.1.4.1.32473.12.14.5
extern const DescriptorRecord RcpFileTable[];  // 1.3.6.1.4.1.32473.12.82.1.1.1
extern const DescriptorRecord RcpFileSystemTable[];  // 1.3.6.1.4.1.32473.12.82.1.2.1
extern const DescriptorRecord RcpServerTable[];  // 1.3.6.1.4.1.32473.12.82.1.3.1
