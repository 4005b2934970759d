// Tables of Oid_filesystem by their plain names, with every way a window opens them.
#include "mib/registry/CatalogueRegistry.h"
#include "mib/registry/Registration.h"
#include "mib/Oid_filesystem.h"

// Drive, directory and file-control entries come from File System menu paths, and the three RCP
// tables come from RCP menu paths. Add throws std::logic_error if any of these names is already
// registered.
void RegisterOidFilesystem(CatalogueRegistry& registry)
{
    const char* const file = "Oid_filesystem";
    registry.Add("Drive Information Table", file, DriveInformationTable,
                 {{MVT_FMV, 1, "menu Configuration > File System > Drive Control > Drive Information"}});
    registry.Add("Drive Change Control", file, DriveChangeControl,
                 {{SVT_SV, 0, "menu Configuration > File System > Drive Control > Drive Change Control"}});
    // The stack drive table takes two keys, where the plain drive table takes one.
    registry.Add("Stack Drive Information Table", file, StackDriveInformationTable,
                 {{MVT_FMV, 2, "menu Configuration > File System > Drive Control > Drive Information Stack"}});
    registry.Add("Directory Information Table", file, DirectoryInformationTable,
                 {{MVT_FMV, 1, "menu Configuration > File System > Drive Control > Directory Information"}});
    // File Rename, File Delete and File Copy Control are scalars, each opened with SVT_SV and no
    // keys.
    registry.Add("File Rename", file, FileRename,
                 {{SVT_SV, 0, "menu Configuration > File System > File Control > File Rename"}});
    registry.Add("File Delete", file, FileDelete,
                 {{SVT_SV, 0, "menu Configuration > File System > File Control > File Delete"}});
    registry.Add("File Copy Control", file, FileCopyControl,
                 {{SVT_SV, 0, "menu Configuration > File System > File Control > Copy Control"}});
    // The RCP file and file system tables use MVT_UMV and the RCP server table uses MVT_FMV. All
    // three take one key.
    registry.Add("RCP File Table", file, RcpFileTable,
                 {{MVT_UMV, 1, "menu Configuration > RCP > File Table"}});
    registry.Add("RCP File System Table", file, RcpFileSystemTable,
                 {{MVT_UMV, 1, "menu Configuration > RCP > File System Table"}});
    registry.Add("RCP Server Table", file, RcpServerTable,
                 {{MVT_FMV, 1, "menu Configuration > RCP > Server Configuration Table"}});
}
